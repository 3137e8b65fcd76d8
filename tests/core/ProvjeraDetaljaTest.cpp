/*
 * Checks the limits PrvaGreskaUlaza sets for neighbouring spans, mesh sheets, their laps and the
 * concrete cover, by changing the default input row by row and comparing the message returned.
 */
#include "core/ZopraProjekt.h"

#include <gtest/gtest.h>

#include <limits>

using namespace zopra;

TEST(PrvaGreskaUlaza, DetaljiKojiNeMoguPostojati) {
  const char* susjed = "Raspon susjednog polja mora biti između 0 i 20 m.";
  const char* list = "Dimenzije lista mreže ne smiju biti veće od 20 m.";
  const char* preklop = "Preklop mreža mora biti između 0 i polovine kraće stranice lista.";
  const char* slojevi = "Zaštitni slojevi gornje i donje armature zauzimaju cijelu debljinu zopre.";
  // Rows sit on both sides of a limit, and a null message means the input is accepted. The lap may
  // reach half the shorter sheet side: 2.15 / 2 = 1.075 passes and 1.08 fails, while a 1.0 x 3.0
  // sheet refuses 0.6 because its length is now the shorter side. Two covers of 40 mm fit into 81
  // mm but not into 80.
  const struct {
    const char* opis;
    void (*mijenjaj)(TUlaz&);
    const char* poruka;
  } slucajevi[] = {
      {"susjed 20 m", [](TUlaz& u) { u.Rub[3] = {1, 20}; }, nullptr},
      {"susjed 20,01 m", [](TUlaz& u) { u.Rub[4] = {1, 20.01}; }, susjed},
      {"susjed negativan", [](TUlaz& u) { u.Rub[1].LSusjed = -1; }, susjed},
      {"susjed NaN", [](TUlaz& u) { u.Rub[2].LSusjed = std::numeric_limits<double>::quiet_NaN(); },
       susjed},
      {"list 20 x 2,15", [](TUlaz& u) { u.MrezaL = 20; }, nullptr},
      {"list 20,01 m", [](TUlaz& u) { u.MrezaL = 20.01; }, list},
      {"list beskonačan", [](TUlaz& u) { u.MrezaL = std::numeric_limits<double>::infinity(); },
       list},
      {"preklop 0", [](TUlaz& u) { u.Preklop = 0; }, nullptr},
      {"preklop pola širine", [](TUlaz& u) { u.Preklop = u.MrezaB / 2; }, nullptr},
      {"preklop iznad pola širine", [](TUlaz& u) { u.Preklop = 1.08; }, preklop},
      {"preklop negativan", [](TUlaz& u) { u.Preklop = -0.01; }, preklop},
      {"preklop iznad pola duljine", [](TUlaz& u) { u.MrezaL = 1.0; u.MrezaB = 3.0; u.Preklop = 0.6; },
       preklop},
      {"h = 2 cnom + 1 mm", [](TUlaz& u) { u.h = 0.081; u.cnom = 40; u.FiMax = 8; }, nullptr},
      {"h = 2 cnom", [](TUlaz& u) { u.h = 0.08; u.cnom = 40; u.FiMax = 8; }, slojevi},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TUlaz u;
    ZadaniUlaz(u);
    s.mijenjaj(u);
    // A null message becomes nullopt, so accepted input must return no message at all, not an
    // empty one.
    EXPECT_EQ(PrvaGreskaUlaza(u), s.poruka ? std::optional<std::string>(s.poruka) : std::nullopt);
  }
}

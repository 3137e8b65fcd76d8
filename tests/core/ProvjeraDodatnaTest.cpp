/*
 * Checks the ranges PrvaGreskaUlaza allows for loads, materials, deflection and bar diameters,
 * whether cover and reinforcement fit into the slab, and which message comes first when two rules
 * are broken. Rows change a fresh default input and expect one message, or none. The mesh rows
 * depend on the built-in catalogue being loaded beforehand.
 */
#include "core/ZopraProjekt.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zopra;

TEST(PrvaGreskaUlaza, DodatnaPravilaGraniceIPoredak) {
  const char* tezina = "Zapreminska težina betona mora biti između 20 i 30 kN/m3.";
  const char* gama = "Koeficijenti gamaG i gamaQ moraju biti između 1,0 i 2,0.";
  const char* psi = "Koeficijent psi2 mora biti između 0 i 1.";
  const char* fyk = "Granica popuštanja čelika fyk mora biti između 400 i 600 MPa.";
  const char* alfa = "Koeficijent alfa,cc mora biti između 0,8 i 1,0.";
  const char* puzanje = "Koeficijent puzanja mora biti između 0 i 10.";
  const char* wk = "Granična širina pukotine mora biti između 0,1 i 0,5 mm.";
  const char* progib = "Granični progib mora biti između L/100 i L/1000.";
  const char* promjer = "Neispravan najmanji ili najveći promjer šipke.";
  const char* visina = "Zaštitni sloj i armatura ne stanu u debljinu zopre.";
  // Limits are inclusive, as the first two rows show by standing on them. The depth left is h -
  // cnom - 1.5 x the diameter, which meshes increase by 20 mm, and it must be above zero: with a
  // 29 mm cover and 14 mm bars, 80 - 29 - 1.5 x 34 = 0 is refused.
  const struct {
    const char* opis;
    void (*mijenjaj)(TUlaz&);
    const char* poruka;
  } slucajevi[] = {
      {"granice prolaze", [](TUlaz& u) {
         // GamaG takes its lower limit here and GamaQ its upper; the next row swaps them, so both
         // ends of both ranges are covered.
         u.GamaBet = 20; u.GamaG = 1.0; u.GamaQ = 2.0; u.Psi2 = 0; u.fyk = 400; u.AlfaCC = 0.8;
         u.Puzanje = 0; u.wk = 0.1; u.Progib = 1000; u.FiMin = 6; u.FiMax = 25;
       }, nullptr},
      {"druge granice", [](TUlaz& u) {
         u.GamaBet = 30; u.GamaG = 2.0; u.GamaQ = 1.0; u.Psi2 = 1; u.fyk = 600; u.AlfaCC = 1.0;
         // Equal smallest and largest diameters are accepted; a largest one below the smallest is
         // not.
         u.Puzanje = 10; u.wk = 0.5; u.Progib = 100; u.FiMin = u.FiMax = 25;
       }, nullptr},
      {"GamaBet 0", [](TUlaz& u) { u.GamaBet = 0; }, tezina},
      {"GamaG 0", [](TUlaz& u) { u.GamaG = 0; }, gama},
      {"GamaQ 2,01", [](TUlaz& u) { u.GamaQ = 2.01; }, gama},
      {"Psi2 -0,1", [](TUlaz& u) { u.Psi2 = -0.1; }, psi},
      {"fyk 0", [](TUlaz& u) { u.fyk = 0; }, fyk},
      {"fyk 601", [](TUlaz& u) { u.fyk = 601; }, fyk},
      {"AlfaCC 0", [](TUlaz& u) { u.AlfaCC = 0; }, alfa},
      {"Puzanje -1", [](TUlaz& u) { u.Puzanje = -1; }, puzanje},
      {"wk 0", [](TUlaz& u) { u.wk = 0; }, wk},
      {"Progib 0", [](TUlaz& u) { u.Progib = 0; }, progib},
      {"FiMin 7", [](TUlaz& u) { u.FiMin = 7; }, promjer},
      {"FiMax < FiMin", [](TUlaz& u) { u.FiMin = 12; u.FiMax = 10; }, promjer},
      {"FiMax 0", [](TUlaz& u) { u.FiMax = 0; }, promjer},
      // bars: 80 - 35 - 1,5 x 14 = 24 mm of effective depth left in the worst case
      {"tanka s debelim pokrovom", [](TUlaz& u) { u.h = 0.08; u.cnom = 35; }, nullptr},
      // meshes add the thickest catalogue mesh (10 + 10 mm): 80 - 28 - 1,5 x 34 = 1 mm
      {"mreže, 1 mm ostaje", [](TUlaz& u) { u.h = 0.08; u.cnom = 28; u.TipArmature = 1; },
       nullptr},
      {"mreže, ništa ne ostaje", [](TUlaz& u) { u.h = 0.08; u.cnom = 29; u.TipArmature = 2; },
       visina},
      {"najveći promjer 25", [](TUlaz& u) {
         u.h = 0.1; u.cnom = 33; u.FiMax = 25; u.TipArmature = 1;  // 100 - 33 - 1,5 x 45 < 0
       }, visina},
      {"NaN", [](TUlaz& u) { u.fyk = std::nan(""); }, fyk},
      {"stara pravila prva", [](TUlaz& u) { u.Jahaci = 17; u.fyk = 0; },
       "Broj jahača mora biti između 0 i 16 kom/m2."},
  };
  // The catalogue is shared by the whole program and other tests may empty it; the mesh rows need
  // its thickest mesh, so it is loaded before the loop.
  UgradeneMreze();
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TUlaz u;
    ZadaniUlaz(u);
    s.mijenjaj(u);
    // One message comes back even when two rules are broken: in the last row the chair count is
    // reported and the zero fyk is not.
    EXPECT_EQ(PrvaGreskaUlaza(u), s.poruka ? std::optional<std::string>(s.poruka) : std::nullopt);
  }
}

#include "core/ZopraProjekt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace zopra;

namespace {

// One input: the default slab changed by mijenjaj, and the message expected (nullptr: valid).
struct TSlucaj {
  const char* opis;
  void (*mijenjaj)(TUlaz&);
  const char* poruka;
};

void ProvjeriSlucajeve(const std::vector<TSlucaj>& slucajevi) {
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TUlaz u;
    ZadaniUlaz(u);
    s.mijenjaj(u);
    EXPECT_EQ(PrvaGreskaUlaza(u), s.poruka ? std::optional<std::string>(s.poruka) : std::nullopt);
  }
}

}  // namespace

TEST(PrvaGreskaUlaza, GraniceProlazeIPrvoPraviloPobjeduje) {
  const char* lx = "Raspon Lx mora biti između 0,5 i 20 m.";
  const char* oslonac = "Neispravna širina oslonca.";
  const char* mreza = "Neispravne dimenzije lista mreže ili preklopa.";
  const char* u_sipke = "Razmak U-šipki mora biti između 5 i 40 cm.";
  const char* jahaci = "Broj jahača mora biti između 0 i 16 kom/m2.";
  ProvjeriSlucajeve({
      {"zadano", [](TUlaz&) {}, nullptr},
      {"Lx = 0,5",
       [](TUlaz& u) {
         u.Lx = 0.5;
         u.t = 0.25;
       },
       nullptr},
      {"Lx = 20", [](TUlaz& u) { u.Lx = 20; }, nullptr},
      {"Lx = 0,49", [](TUlaz& u) { u.Lx = 0.49; }, lx},
      {"Lx = 20,01", [](TUlaz& u) { u.Lx = 20.01; }, lx},
      {"Lx i h",
       [](TUlaz& u) {
         u.Lx = 0.4;
         u.h = 2.0;
       },
       lx},
      {"Ly = 20,01", [](TUlaz& u) { u.Ly = 20.01; }, "Raspon Ly mora biti između 0,5 i 20 m."},
      {"h = 0,08", [](TUlaz& u) { u.h = 0.08; }, nullptr},
      {"h = 1,0", [](TUlaz& u) { u.h = 1.0; }, nullptr},
      {"h = 0,079", [](TUlaz& u) { u.h = 0.079; }, "Debljina zopre mora biti između 0,08 i 1,0 m."},
      {"t = Lmin/2", [](TUlaz& u) { u.t = 2.25; }, nullptr},
      {"t = Lmin/2 + 1 mm", [](TUlaz& u) { u.t = 2.251; }, oslonac},
      {"t < 0", [](TUlaz& u) { u.t = -0.01; }, oslonac},
      {"cnom = 10 i 80", [](TUlaz& u) { u.cnom = 80; }, nullptr},
      {"cnom = 9", [](TUlaz& u) { u.cnom = 9; }, "Zaštitni sloj mora biti između 10 i 80 mm."},
      {"gDod = q = 0",
       [](TUlaz& u) {
         u.gDod = 0;
         u.q = 0;
       },
       nullptr},
      {"q < 0", [](TUlaz& u) { u.q = -1; }, "Opterećenje ne smije biti negativno."},
      {"preklop = širina", [](TUlaz& u) { u.Preklop = u.MrezaB; }, mreza},
      // Past its own rule such a lap meets the later bound on laps.
      {"preklop 1 mm manji", [](TUlaz& u) { u.Preklop = u.MrezaB - 0.001; },
       "Preklop mreža mora biti između 0 i polovine kraće stranice lista."},
      {"MrezaL < 1", [](TUlaz& u) { u.MrezaL = 0.99; }, mreza},
      {"MrezaB < 0,5",
       [](TUlaz& u) {
         u.MrezaB = 0.49;
         u.Preklop = 0.1;
       },
       mreza},
      {"RazmakU 5 cm", [](TUlaz& u) { u.RazmakU = 50; }, nullptr},
      {"RazmakU 40 cm", [](TUlaz& u) { u.RazmakU = 400; }, nullptr},
      {"RazmakU 4,9 cm", [](TUlaz& u) { u.RazmakU = 49; }, u_sipke},
      {"Jahaci 0", [](TUlaz& u) { u.Jahaci = 0; }, nullptr},
      {"Jahaci 16", [](TUlaz& u) { u.Jahaci = 16; }, nullptr},
      {"Jahaci 16,5", [](TUlaz& u) { u.Jahaci = 16.5; }, jahaci},
  });
}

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
  UgradeneMreze();  // the depth rule of the mesh kinds reads the thickest catalogue mesh
  ProvjeriSlucajeve({
      {"granice prolaze",
       [](TUlaz& u) {
         u.GamaBet = 20;
         u.GamaG = 1.0;
         u.GamaQ = 2.0;
         u.Psi2 = 0;
         u.fyk = 400;
         u.AlfaCC = 0.8;
         u.Puzanje = 0;
         u.wk = 0.1;
         u.Progib = 1000;
         u.FiMin = 6;
         u.FiMax = 25;
       },
       nullptr},
      {"druge granice",
       [](TUlaz& u) {
         u.GamaBet = 30;
         u.GamaG = 2.0;
         u.GamaQ = 1.0;
         u.Psi2 = 1;
         u.fyk = 600;
         u.AlfaCC = 1.0;
         u.Puzanje = 10;
         u.wk = 0.5;
         u.Progib = 100;
         u.FiMin = u.FiMax = 25;
       },
       nullptr},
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
      {"FiMax < FiMin",
       [](TUlaz& u) {
         u.FiMin = 12;
         u.FiMax = 10;
       },
       promjer},
      {"FiMax 0", [](TUlaz& u) { u.FiMax = 0; }, promjer},
      // bars: 80 - 35 - 1,5 x 14 = 24 mm of effective depth left in the worst case
      {"tanka s debelim pokrovom",
       [](TUlaz& u) {
         u.h = 0.08;
         u.cnom = 35;
       },
       nullptr},
      // meshes add the thickest catalogue mesh (10 + 10 mm): 80 - 28 - 1,5 x 34 = 1 mm
      {"mreže, 1 mm ostaje",
       [](TUlaz& u) {
         u.h = 0.08;
         u.cnom = 28;
         u.TipArmature = 1;
       },
       nullptr},
      {"mreže, ništa ne ostaje",
       [](TUlaz& u) {
         u.h = 0.08;
         u.cnom = 29;
         u.TipArmature = 2;
       },
       visina},
      {"najveći promjer 25",
       [](TUlaz& u) {
         u.h = 0.1;
         u.cnom = 33;
         u.FiMax = 25;
         u.TipArmature = 1;  // 100 - 33 - 1,5 x 45 < 0
       },
       visina},
      {"NaN", [](TUlaz& u) { u.fyk = std::nan(""); }, fyk},
      {"XF4, zadnji razred", [](TUlaz& u) { u.RazredIzlozenosti = 14; }, nullptr},
      {"razred izloženosti 15", [](TUlaz& u) { u.RazredIzlozenosti = 15; },
       "Neispravan razred izloženosti."},
      {"stara pravila prva",
       [](TUlaz& u) {
         u.Jahaci = 17;
         u.fyk = 0;
       },
       "Broj jahača mora biti između 0 i 16 kom/m2."},
  });
}

TEST(PrvaGreskaUlaza, DetaljiKojiNeMoguPostojati) {
  const char* susjed = "Raspon susjednog polja mora biti između 0 i 20 m.";
  const char* list = "Dimenzije lista mreže ne smiju biti veće od 20 m.";
  const char* preklop = "Preklop mreža mora biti između 0 i polovine kraće stranice lista.";
  const char* slojevi = "Zaštitni slojevi gornje i donje armature zauzimaju cijelu debljinu zopre.";
  ProvjeriSlucajeve({
      {"susjed 20 m",
       [](TUlaz& u) {
         u.Rub[3] = {1, 20};
       },
       nullptr},
      {"susjed 20,01 m",
       [](TUlaz& u) {
         u.Rub[4] = {1, 20.01};
       },
       susjed},
      {"susjed negativan", [](TUlaz& u) { u.Rub[1].LSusjed = -1; }, susjed},
      {"susjed NaN", [](TUlaz& u) { u.Rub[2].LSusjed = std::numeric_limits<double>::quiet_NaN(); },
       susjed},
      {"list 20 x 2,15", [](TUlaz& u) { u.MrezaL = 20; }, nullptr},
      {"list 20,01 m", [](TUlaz& u) { u.MrezaL = 20.01; }, list},
      {"list beskonačan", [](TUlaz& u) { u.MrezaL = std::numeric_limits<double>::infinity(); },
       list},
      {"preklop 0, šipke", [](TUlaz& u) { u.Preklop = 0; }, nullptr},
      {"preklop 0, mreže",
       [](TUlaz& u) {
         u.TipArmature = 1;
         u.Preklop = 0;
       },
       "Preklop mreža mora biti veći od 0: listovi bez preklopa ne prenose silu."},
      {"preklop 1 cm, mreže i šipke",
       [](TUlaz& u) {
         u.TipArmature = 2;
         u.Preklop = 0.01;
       },
       nullptr},
      {"preklop pola širine", [](TUlaz& u) { u.Preklop = u.MrezaB / 2; }, nullptr},
      {"preklop iznad pola širine", [](TUlaz& u) { u.Preklop = 1.08; }, preklop},
      {"preklop negativan", [](TUlaz& u) { u.Preklop = -0.01; }, preklop},
      {"preklop iznad pola duljine",
       [](TUlaz& u) {
         u.MrezaL = 1.0;
         u.MrezaB = 3.0;
         u.Preklop = 0.6;
       },
       preklop},
      {"h = 2 cnom + 1 mm",
       [](TUlaz& u) {
         u.h = 0.081;
         u.cnom = 40;
         u.FiMax = 8;
       },
       nullptr},
      {"h = 2 cnom",
       [](TUlaz& u) {
         u.h = 0.08;
         u.cnom = 40;
         u.FiMax = 8;
       },
       slojevi},
  });
}

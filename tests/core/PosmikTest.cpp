#include "ProracunPomoc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace zopra;
using namespace zopra::test;

TEST(Posmik, ZadanaZopraKOgranicenNa2) {
  const TRezultat r = Izracunaj(ZadanaZopra());
  // Edge 3: d = 148 mm, k = 1 + sqrt(200/148) = 2,16 -> 2; the bars end in the support short
  // of lbd + d, so rhoL = 0 (8/225 mm would give 0,00151 and 0,173 MPa, below vmin anyway):
  // vmin = 0,035 x 2^1,5 x 5 = 0,49497 MPa; VRd,c = 0,49497 x 148 = 73,256 kN/m.
  EXPECT_DOUBLE_EQ(r.dV[3], 148);
  EXPECT_EQ(r.RoL[3], 0.0);
  EXPECT_NEAR(r.VRdc[3], 73.256, 1e-3);
  EXPECT_NEAR(r.VEd[3], r.kVRub[3] * 13.275, 1e-9);
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(r.PosmikOK[i]);
}

TEST(Posmik, MjerodavnaLokacijaPremaRubu) {
  TUlaz u = ZadanaZopra();
  u.TipArmature = 1;
  PostaviRubove(u, "1000");
  const TRezultat r = Izracunaj(u);
  EXPECT_EQ(r.dV[1], r.Lok[2].d);  // clamped and loaded: its top reinforcement
  EXPECT_EQ(r.dV[2], r.Lok[0].d);  // simply supported with U-bars: the bottom bars crossing it
  EXPECT_EQ(r.dV[3], r.Lok[1].d);
  EXPECT_NEAR(r.RoL[1], r.Lok[2].AsStv / (10 * r.Lok[2].d), 1e-12);
}

// The short edges of a one-way slab carry the plate's shear, checked as the long edges are.
TEST(Posmik, KraciRubJednosmjerneNosiPosmikPloceARoLNajvise002) {
  TUlaz u = ZadanaZopra();
  u.Lx = 6;
  u.Ly = 13;
  u.h = 0.12;
  u.q = 25;
  u.FiMax = 25;
  u.Beton = "C50/60";  // a strong concrete lets the bending design exceed 2 %
  u.fck = 50;
  PostaviRubove(u, "1111");
  const TRezultat r = Izracunaj(u);
  ASSERT_TRUE(r.JedanSmjer);
  EXPECT_GT(r.VEd[3], 0.5 * r.VEd[1]);
  EXPECT_FALSE(r.PosmikOK[3]);
  ASSERT_GT(r.Lok[2].AsStv / (10 * r.Lok[2].d), 0.02);
  EXPECT_EQ(r.RoL[1], 0.02);
  // rhoL held at 0,02: 0,12 x 2 x (100 x 0,02 x 50)^(1/3) = 0,24 x 4,6416 = 1,11398 MPa
  EXPECT_NEAR(r.VRdc[1] / r.dV[1], 1.11398, 1e-5);
  EXPECT_FALSE(r.PosmikOK[1]);
  EXPECT_FALSE(r.Zadovoljava);
  const std::string poruka =
      "GREŠKA: poprečna sila uz rub lijevi (x=0) VEd = 132,8 kN/m > VRd,c = 100,3 kN/m.";
  EXPECT_NE(std::find(r.Poruke.begin(), r.Poruke.end(), poruka), r.Poruke.end());
}

TEST(Posmik, DebelaPlocaKIspod2IPorukePoRedoslijeduRubova) {
  TUlaz u = ZadanaZopra();
  u.Lx = u.Ly = 8;
  u.h = 0.4;
  u.q = 30;
  PostaviRubove(u, "1000");
  const TRezultat r = Izracunaj(u);
  // Edge 1, clamped: top bars 14/75 mm (20,525 cm2/m) at d = 400 - 20 - 7 = 373 mm;
  // rhoL = 0,005503, k = 1 + sqrt(200/373) = 1,732;
  // 0,12 x 1,732 x (100 x 0,005503 x 25)^(1/3) = 0,4981 > vmin = 0,3990 MPa; x 373 = 185,78 kN/m
  ASSERT_EQ(r.Lok[2].Opis, "%%c14/7,5");
  EXPECT_DOUBLE_EQ(r.dV[1], 373);
  EXPECT_NEAR(r.RoL[1], 0.0055027, 1e-7);
  EXPECT_NEAR(r.VRdc[1], 185.78, 0.01);
  std::vector<std::string> greske;
  for (const std::string& p : r.Poruke) {
    if (p.rfind("GREŠKA: poprečna sila", 0) == 0) greske.push_back(p);
  }
  ASSERT_EQ(greske.size(), 4u);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_FALSE(r.PosmikOK[i]);
    EXPECT_NE(greske[static_cast<std::size_t>(i - 1)].find(std::string(NaziviRubova[i])),
              std::string::npos);
  }
}

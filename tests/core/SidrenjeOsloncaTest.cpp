// Anchorage of the bottom steel in the support of a simply supported edge, and which steel the
// shear check may count.
#include "ProracunPomoc.h"
#include "core/calc/Interno.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace zopra;
using namespace zopra::test;
using namespace zopra::calc;

namespace {

bool ImaPoruku(const TRezultat& r, const std::string& pocetak) {
  return std::any_of(r.Poruke.begin(), r.Poruke.end(),
                     [&](const std::string& p) { return p.starts_with(pocetak); });
}

}  // namespace

// The chain of 9.2.1.4 and 8.4 worked by hand for C25/30 and B500 (fctd = 1,1970 MPa,
// fbd = 2,25 fctd = 2,6932 MPa).
TEST(SidrenjeOslonca, LancemJednadzbiRucno) {
  const double fctd = 0.7 * 0.30 * std::pow(25.0, 2.0 / 3.0) / 1.5, fbd = 2.25 * fctd;
  const double fyd = 500 / 1.15;
  const struct {
    const char* opis;
    double vEd, d, z, as, fi, razmak, cnom, t;  // kN/m, mm, mm, cm2/m, mm, mm, mm, m
    bool kuka;
    double lbd;  // m, by hand
    bool stane;
  } slucajevi[] = {
      // F_E = 30 x 150 / 140 = 32,143 kN/m; sigma = 321,43 / 5,236 = 61,39 MPa;
      // lb,rqd = 2,5 x 61,39 / 2,6932 = 57,0 mm: lb,min = 100 mm governs; 100 - 20 = 80 mm.
      {"uski oslonac", 30, 150, 140, 5.236, 10, 150, 20, 0.10, false, 0.100, false},
      {"isti, oslonac 0,15 m", 30, 150, 140, 5.236, 10, 150, 20, 0.15, false, 0.100, true},
      // F_E = 150 x 200 / 180 = 166,67; sigma = 1666,7 / 4,524 = 368,4 MPa; lb,rqd = 3 x 368,4
      // / 2,6932 = 410,4 mm; p = 150 / 0,3 = 0,5 MPa: alfa5 = 0,98; cd = min(119, 40) > 36:
      // alfa1 = 0,7 -> 0,7 x 0,98 x 410,4 = 281,5 mm > 300 - 40 = 260 mm.
      {"kuka", 150, 200, 180, 4.524, 12, 250, 40, 0.30, true, 0.2815, false},
      {"ravna", 150, 200, 180, 4.524, 12, 250, 40, 0.30, false, 0.4022, false},
      {"kuka, oslonac 0,35 m", 150, 200, 180, 4.524, 12, 250, 40, 0.35, true, 0.2823, true},
      // At cnom 30 mm, cd = min(119, 30) = 30 < 3 fi = 36: alfa1 = 1,0 despite the hook.
      {"kuka bez betona oko savijanja", 150, 200, 180, 4.524, 12, 250, 30, 0.35, true, 0.4034,
       false},
      // The tie force above fyd As is held at fyd: lb,rqd = 2 x 434,78 / 2,6932 = 322,9 mm.
      {"naprezanje do fyd", 400, 200, 180, 2.513, 8, 200, 25, 0.40, false, 0.3229 * 0.96, true},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    const double fE = SilaVlacnogZategaOslonca(-s.vEd, s.d, s.z);
    const double sigma = NaprezanjeSidrenja(fE, s.as, fyd);
    const double lbRqd = OsnovnaDuljinaPriNaprezanju(s.fi, sigma, fbd);
    const double cd = std::min((s.razmak - s.fi) / 2, s.cnom);
    const double lbd =
        ProracunskaDuljinaSidrenja(Alfa1Oblika(s.kuka, cd, s.fi), Alfa5Pritiska(s.vEd / s.t / 1000),
                                   lbRqd, NajmanjaDuljinaSidrenja(lbRqd, s.fi));
    EXPECT_NEAR(lbd, s.lbd, 5e-4);
    EXPECT_EQ(lbd <= RaspolozivaDuljinaUOsloncu(s.t, s.cnom), s.stane);
  }
  EXPECT_DOUBLE_EQ(Alfa5Pritiska(20), 0.7);  // never below 0,7
  EXPECT_DOUBLE_EQ(Alfa5Pritiska(0), 1.0);
  EXPECT_DOUBLE_EQ(NajmanjaDuljinaSidrenja(0.5, 8), 0.15);   // 0,3 lb,rqd
  EXPECT_DOUBLE_EQ(NajmanjaDuljinaSidrenja(0.1, 16), 0.16);  // 10 fi
  // A 90-degree hook counts when its tail past a 4 fi mandrel is 5 fi: 7,5 fi high.
  EXPECT_TRUE(KukaJeStandardna(0.075, 10));
  EXPECT_FALSE(KukaJeStandardna(0.07, 10));
}

// Whole slabs: the default slab on supports of decreasing width, in bars and in meshes.
TEST(SidrenjeOslonca, UskiOslonacINultaSirinaPadaju) {
  const struct {
    const char* opis;
    std::uint8_t tip;
    double t;
    bool prolazi;
  } slucajevi[] = {
      {"šipke, t = 0,25", 0, 0.25, true},
      {"šipke, t = 0,10: 10 - 2 cm < lb,min 10 cm", 0, 0.10, false},
      {"šipke, t = 0", 0, 0.0, false},
      {"mreže, t = 0,25", 1, 0.25, true},
      {"mreže, t = 0", 1, 0.0, false},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TUlaz u = ZadanaZopra();
    u.TipArmature = s.tip;
    u.t = s.t;
    const TRezultat r = Izracunaj(u);
    for (int rub = 1; rub <= 4; ++rub) {
      const TSidrenjeOslonca& a = r.SidrenjeOslonca[rub];
      ASSERT_TRUE(a.Provjereno);
      EXPECT_EQ(a.OK, s.prolazi);
      EXPECT_NEAR(a.Raspolozivo, s.t - 0.02, 1e-12);
      EXPECT_GE(a.Lbd, std::max(0.1, a.Fi / 100) - 1e-12);  // never below lb,min
      EXPECT_EQ(a.Mreza, s.tip == 1);
    }
    EXPECT_EQ(r.Zadovoljava, s.prolazi);
    const std::string poruka =
        "GREŠKA: " + std::string(s.tip == 1 ? "žice donje mreže" : "donje šipke");
    EXPECT_EQ(ImaPoruku(r, poruka), !s.prolazi) << testing::PrintToString(r.Poruke);
  }
}

// Only simply supported edges that carry load are checked; the hook the schedule gives the bars
// decides alpha1.
TEST(SidrenjeOslonca, SamoSlobodnoOslonjeniNosiviRubovi) {
  TUlaz u = ZadanaZopra();
  u.t = 0;
  PostaviRubove(u, "1111");
  TRezultat r = Izracunaj(u);
  for (int rub = 1; rub <= 4; ++rub) EXPECT_FALSE(r.SidrenjeOslonca[rub].Provjereno);
  EXPECT_FALSE(ImaPoruku(r, "GREŠKA: donje šipke"));

  u = ZadanaZopra();
  u.Lx = 3;
  u.Ly = 9;  // one-way: the strip carries nothing onto edges 3 and 4, the plate's ends do
  r = Izracunaj(u);
  ASSERT_TRUE(r.JedanSmjer);
  EXPECT_TRUE(r.SidrenjeOslonca[1].Provjereno);
  EXPECT_TRUE(r.SidrenjeOslonca[3].Provjereno);
  const TPozicija& x = r.Pozicije.front();
  ASSERT_EQ(x.Lokacija, 0);
  EXPECT_EQ(r.SidrenjeOslonca[1].Kuka, x.KukaA >= 7.5 * x.Fi / 1000);
}

// Bottom bars ending in a support count in rho,l only when they reach lbd + d beyond its face;
// the top bars of a clamped edge count when they reach that far into the field.
TEST(SidrenjeOslonca, RoLBrojiSamoUsidrenuArmaturu) {
  TUlaz u = ZadanaZopra();
  PostaviRubove(u, "1000");
  TRezultat r = Izracunaj(u);
  // Edge 2: 0,25 - 0,02 = 0,23 m in the support, lbd 0,10 + d 0,15: too short, rho,l = 0 and
  // vmin decides: 0,035 x 2^1,5 x 5 x d.
  EXPECT_FALSE(r.RoLBroji[2]);
  EXPECT_NEAR(r.RoLProduljenje[2], 0.23, 1e-12);
  EXPECT_NEAR(r.RoLPotrebno[2], r.SidrenjeOslonca[2].Lbd + r.dV[2] / 1000, 1e-12);
  EXPECT_EQ(r.RoL[2], 0.0);
  EXPECT_NEAR(r.VRdc[2], 0.035 * std::pow(2.0, 1.5) * 5 * r.dV[2], 1e-9);
  // Edge 1: top bars reach L/3 = 1,5 m from the axis, 1,375 m beyond the face.
  EXPECT_TRUE(r.RoLBroji[1]);
  EXPECT_NEAR(r.RoL[1], r.Lok[2].AsStv / (10 * r.Lok[2].d), 1e-12);
  // A support wide enough to hold lbd + d: the bottom bars count.
  u.t = 0.45;
  u.Lx = u.Ly = 6;
  r = Izracunaj(u);
  EXPECT_TRUE(r.RoLBroji[2]);
  EXPECT_NEAR(r.RoL[2], r.Lok[0].AsStv / (10 * r.Lok[0].d), 1e-12);
}

// A thin slab leaves the top bars of a clamped edge without a neighbour no room for a hook: their
// straight end must hold lbd beyond the support's face. A wide support holds it.
TEST(SidrenjeOslonca, RavniKrajGornjihSipkiTrebaLbd) {
  TUlaz u = ZadanaZopra();
  u.Lx = u.Ly = 3;
  u.h = 0.08;
  u.cnom = 25;
  u.FiMin = u.FiMax = 8;
  u.q = 1;
  u.gDod = 0.5;
  u.Jahaci = 0;
  PostaviRubove(u, "1000");
  for (const double t : {0.25, 0.5}) {
    SCOPED_TRACE(t);
    u.t = t;
    const TRezultat r = Izracunaj(u);
    const TLokacija& l = r.Lok[2];
    ASSERT_TRUE(l.Aktivna && l.Fi > 0);
    ASSERT_EQ(l.VisinaKuke, 0.0);
    // 8 mm in good bond: lbd = 2 x 434,78 / 2,6932 = 322,9 mm; the bar ends where its hook
    // would stand, 25 + 15 mm inside the outer face: t - 0,040 from the support's face, 0,21 m at
    // t = 0,25 and 0,46 m at t = 0,5.
    EXPECT_NEAR(UgradnjaRavnogKraja(u.t, l.DuljinaSusjed), t - 0.040, 1e-9);
    const bool kratko = t < 0.3;
    EXPECT_EQ(ImaPoruku(r, "GREŠKA: gornje šipke %%c8 uz rub lijevi (x=0) završavaju ravno"),
              kratko)
        << testing::PrintToString(r.Poruke);
    if (kratko) {
      EXPECT_FALSE(r.Zadovoljava);
    }
  }
}

// Creep and shrinkage of the concrete (EN 1992-1-1, 3.1.4 and Annex B), the deflection the
// shrinkage curvature adds and the share of the deflection after the partitions.
#include "ProracunPomoc.h"
#include "core/ZopraOptimizacija.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace zopra;
using namespace zopra::test;

namespace {

constexpr double Beskonacno = std::numeric_limits<double>::infinity();

}  // namespace

// Table 3.2: eps,cd,0 [per mille] of cement class N, by fck and RH, to its two decimals.
TEST(Skupljanje, OsnovnoSusenjemPremaTablici32) {
  const struct {
    double fck;
    double vrijednosti[6];  // RH 20, 40, 60, 80, 90, 100 %
  } redovi[] = {
      {20, {0.62, 0.58, 0.49, 0.30, 0.17, 0.00}}, {40, {0.48, 0.46, 0.38, 0.24, 0.13, 0.00}},
      {60, {0.38, 0.36, 0.30, 0.19, 0.10, 0.00}}, {80, {0.30, 0.28, 0.24, 0.15, 0.08, 0.00}},
      {90, {0.27, 0.25, 0.21, 0.13, 0.07, 0.00}},
  };
  const double vlaznosti[] = {20, 40, 60, 80, 90, 100};
  for (const auto& red : redovi) {
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE(red.fck);
      SCOPED_TRACE(vlaznosti[i]);
      EXPECT_NEAR(1000 * OsnovnoSkupljanjeSusenjem(red.fck, vlaznosti[i], 1), red.vrijednosti[i],
                  0.005 + 1e-9);
    }
  }
}

// Published values: phi(t, t0) of fib's structuralcodes test set (50 years), and the total
// shrinkage of a C30/37 member of h0 = 1000 mm at RH 70 % (kh = 0,70, eps,ca = 0,05 per mille).
TEST(PuzanjeISkupljanje, ObjavljeneVrijednosti) {
  const struct {
    double h0, fck, rh;
    std::uint8_t cement;
    double t0, t, fi;
  } puzanja[] = {
      {138.5, 35, 50, 2, 7, 18263, 2.567},
      {136.5, 30, 55, 1, 7, 18263, 3.083},
  };
  for (const auto& s : puzanja) {
    SCOPED_TRACE(s.fi);
    EXPECT_NEAR(KoeficijentPuzanja(s.fck, s.rh, s.h0, s.cement, s.t0, s.t), s.fi, 0.001 * s.fi);
  }
  const double epsCs =
      SkupljanjeSusenjem(30, 70, 1000, 1, Beskonacno) + AutogenoSkupljanje(30, Beskonacno);
  EXPECT_NEAR(epsCs, 30.35e-5, 0.01e-5);
  EXPECT_DOUBLE_EQ(AutogenoSkupljanje(30, Beskonacno), 5e-5);
}

// The development in time: nothing at loading or before drying starts, growing to the final
// value; early loading and a slow cement creep more, a slab drying from both faces more than one
// drying from one.
TEST(PuzanjeISkupljanje, RazvojUVremenuIUvjeti) {
  const double konacno = KoeficijentPuzanja(25, 50, 180, 1, 28, Beskonacno);
  EXPECT_EQ(KoeficijentPuzanja(25, 50, 180, 1, 28, 28), 0.0);
  const double sezdeset = KoeficijentPuzanja(25, 50, 180, 1, 28, 60);
  EXPECT_GT(sezdeset, 0.0);
  EXPECT_LT(sezdeset, KoeficijentPuzanja(25, 50, 180, 1, 28, 10000));
  EXPECT_LT(KoeficijentPuzanja(25, 50, 180, 1, 28, 10000), konacno);
  EXPECT_GT(KoeficijentPuzanja(25, 50, 180, 1, 7, Beskonacno), konacno);
  // a slow cement is younger at the same age: it creeps more than a rapid one
  EXPECT_GT(KoeficijentPuzanja(25, 50, 180, 0, 28, Beskonacno),
            KoeficijentPuzanja(25, 50, 180, 2, 28, Beskonacno));
  EXPECT_EQ(NazivnaVelicina(180, true), 180.0);
  EXPECT_EQ(NazivnaVelicina(180, false), 360.0);
  EXPECT_GT(KoeficijentPuzanja(25, 50, 180, 1, 28, Beskonacno),
            KoeficijentPuzanja(25, 50, 360, 1, 28, Beskonacno));
  EXPECT_EQ(SkupljanjeSusenjem(25, 50, 180, 1, PocetakSusenja()), 0.0);
  EXPECT_LT(SkupljanjeSusenjem(25, 50, 180, 1, 60), SkupljanjeSusenjem(25, 50, 180, 1, Beskonacno));
  // indoors the final shrinkage of usual floor slabs lies near half a per mille
  const TRezultat r = Izracunaj(ZadanaZopra());
  EXPECT_EQ(r.h0, 180.0);
  EXPECT_NEAR(r.EpsCs, 0.488, 0.001);
  EXPECT_NEAR(r.EpsCs, r.EpsCd + r.EpsCa, 1e-12);
}

// Typed values stand for the computed ones; the computed stay in the result beside them.
TEST(PuzanjeISkupljanje, UpisaneVrijednostiZamjenjujuIzracunate) {
  TUlaz u = ZadanaZopra();
  u.PuzanjeUpisano = u.SkupljanjeUpisano = true;
  u.Puzanje = 1.5;
  u.Skupljanje = 0.2;
  const TRezultat r = Izracunaj(u);
  EXPECT_EQ(r.Puzanje, 1.5);
  EXPECT_EQ(r.EpsCs, 0.2);
  EXPECT_NEAR(r.EcEff, r.Ecm / 2.5, 1e-9);
  EXPECT_NEAR(r.PuzanjeIzracunato, Izracunaj(ZadanaZopra()).Puzanje, 1e-12);
}

// A one-way strip under the shrinkage curvature deflects by its closed form: free ends k L2/8,
// one end clamped L2/27, both clamped nothing; the curvature mixes the two states by zeta.
TEST(ProgibSkupljanja, TrakaZatvorenimOblikom) {
  const struct {
    const char* rubovi;
    double k;
  } slucajevi[] = {{"0000", 1.0 / 8}, {"1000", 1.0 / 27}, {"1100", 0.0}};
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.rubovi);
    TUlaz u = ZadanaZopra();
    u.Ly = 10;  // one-way over Lx = 4,5 m, bounded by edges 1 and 2
    PostaviRubove(u, s.rubovi);
    const TRezultat r = Izracunaj(u);
    ASSERT_TRUE(r.JedanSmjer);
    EXPECT_NEAR(r.KoefSkupljanja, s.k * 4.5 * 4.5, 1e-12);
    EXPECT_NEAR(r.KapaCs, r.Zeta * r.KapaCsII + (1 - r.Zeta) * r.KapaCsI, 1e-15);
    EXPECT_NEAR(r.wCs, s.k * 4.5 * 4.5 * r.KapaCs * 1000, 1e-9);
    EXPECT_GT(r.KapaCsII, r.KapaCsI);
  }
}

// A simply supported square plate under a uniform imposed curvature k both ways deflects as a
// membrane: w = (1 + nu) k W with W,max = 0,07367 a2 (series). The plate's estimate from its
// unit-load solution is that or up to a fifth more, never less.
TEST(ProgibSkupljanja, SlobodnoOslonjenaKvadratnaPloca) {
  TUlaz u = ZadanaZopra();
  u.Lx = u.Ly = 5;
  const TRezultat r = Izracunaj(u);
  const double niz = 1.2 * 0.07367 * 25;
  EXPECT_GE(r.KoefSkupljanja, niz);
  EXPECT_LE(r.KoefSkupljanja, 1.2 * niz);
  // clamped all round the plate cannot bend under a uniform curvature
  PostaviRubove(u, "1111");
  EXPECT_NEAR(Izracunaj(u).KoefSkupljanja, 0.0, 0.02 * niz);
}

// 7.4.1(5): a slab that keeps L/250 but not L/500 after its partitions are built fails with
// them (Zadovoljava, the ultimate limit state, holds) and passes without them.
TEST(Pregrade, ProlaziL250APadaNaL500) {
  TUlaz u = ZadanaZopra();
  u.Lx = 4;
  u.q = 5;  // cracked by its characteristic load
  const TRezultat r = Izracunaj(u);
  ASSERT_TRUE(r.ProgibOK);
  EXPECT_FALSE(r.PregradeOK);
  EXPECT_GT(r.wPregrade, r.wLimPregrade);
  EXPECT_NEAR(r.wLimPregrade, 4000.0 / 500, 1e-12);
  EXPECT_NEAR(r.wPregrade, r.w - r.wDoPregrada, 1e-12);
  EXPECT_GT(r.wDoPregrada, 0.0);
  EXPECT_LT(r.PuzanjePregrada, r.Puzanje);
  EXPECT_LT(r.EpsCsPregrada, r.EpsCs);
  EXPECT_TRUE(r.Zadovoljava);
  EXPECT_FALSE(r.ProjektOK);
  const auto pale = NeispunjeneProvjere(r);
  EXPECT_NE(std::ranges::find(pale, TProvjera::Pregrade), pale.end());
  EXPECT_EQ(r.Poruke.back(), "Upozorenje: progib nakon izvedbe pregradnih zidova w = " +
                                 FmtZarez(1, r.wPregrade) + " mm > L/500 = 8,0 mm.");

  u.PregradniZidovi = false;
  const TRezultat bez = Izracunaj(u);
  EXPECT_TRUE(bez.PregradeOK);
  EXPECT_EQ(bez.w, r.w);
  // later partitions see less of the deflection
  u.PregradniZidovi = true;
  u.StarostPregrada = 365;
  EXPECT_LT(Izracunaj(u).wPregrade, r.wPregrade);
}

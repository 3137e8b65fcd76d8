#include "tests/core/ProracunPomoc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace zopra;
using namespace zopra::test;

TEST(RaspucaniPresjek, RavnotezaPrvihMomenataIMomentTromosti) {
  const struct {
    double alfa, d, as;
  } slucajevi[] = {{6.35, 150, 5}, {22.2, 95, 10.5}, {6.0, 800, 60}, {30, 40, 0.5}};
  for (const auto& s : slucajevi) {
    const TRaspucaniPresjek p = RaspucaniPresjek(s.alfa, s.d, s.as);
    const double as = 100 * s.as;  // mm2/m
    // the compressed concrete and the transformed steel have equal first moments
    EXPECT_NEAR(1000 * p.x * p.x / 2, s.alfa * as * (s.d - p.x), 1e-6 * s.alfa * as * s.d);
    EXPECT_DOUBLE_EQ(p.z, s.d - p.x / 3);
    EXPECT_NEAR(p.III, 1000 * std::pow(p.x, 3) / 3 + s.alfa * as * std::pow(s.d - p.x, 2),
                1e-9 * p.III);
  }
  const TRaspucaniPresjek bez = RaspucaniPresjek(6, 150, 0);
  EXPECT_EQ(bez.x, 0.0);
  EXPECT_EQ(bez.z, 150.0);
  EXPECT_EQ(bez.III, 0.0);
}

namespace {

// Location of the default slab (h = 180 mm, cnom 20) with d = 150 mm and the given bars.
struct TSlucajGSU {
  TUlaz u = ZadanaZopra();
  TRezultat r = Izracunaj(u);
  TLokacija l;

  TSlucajGSU(int mreza, double fi, double razmak, double mqp) {
    l.d = 150;
    l.Mqp = mqp;
    l.Mk = 1.3 * mqp;
    PostaviArmaturu(l, mreza, true, fi, razmak);
    ProvjeraGSU(u, r, l);
  }
};

}  // namespace

TEST(ProvjeraGSU, NeraspucanaLokacijaImaNaprezanjaBezPukotine) {
  const TSlucajGSU s(-1, 10, 150, 10);  // Mcr = 1000 x 180^2 x 2,565 / 6 = 13,85 kNm/m
  EXPECT_NEAR(s.l.Mcr, 1000 * 180.0 * 180 * s.r.fctm / 6 / 1e6, 1e-12);
  EXPECT_FALSE(s.l.Raspucano);
  EXPECT_GT(s.l.SigmaS, 0);
  EXPECT_GT(s.l.SigmaSk, s.l.SigmaS);
  EXPECT_EQ(s.l.wk, 0.0);
  EXPECT_TRUE(s.l.PukotineOK);
  EXPECT_TRUE(s.l.NaprezanjaOK);
}

TEST(ProvjeraGSU, RijetkeSipkeRazmakPukotina13hMinusX) {
  // c = 180 - 150 - 5 = 25 mm, c + phi/2 = 30: bars at 300 > 150 mm crack over 1,3 (h - x)
  const TSlucajGSU sipke(-1, 10, 300, 20);
  ASSERT_TRUE(sipke.l.Raspucano);
  EXPECT_NEAR(sipke.l.SrMax, 1.3 * (180 - sipke.l.x), 1e-9);
  EXPECT_GT(sipke.l.wk, 0);
  // with a mesh the bond formula applies whatever the bar spacing
  const TSlucajGSU mreza(6, 10, 300, 20);
  const TLokacija& l = mreza.l;
  ASSERT_TRUE(l.Raspucano);
  const double hcEff = std::min({90.0, (180 - l.x) / 3, 2.5 * 30});
  const double c = std::max(30 - l.FiEkv / 2, 20.0);
  EXPECT_NEAR(l.SrMax, 3.4 * c + 0.17 * l.FiEkv / (100 * l.AsStv / (1000 * hcEff)), 1e-9);
}

TEST(ProvjeraGSU, PrekoracenjaDajuUpozorenjaBezRusenjaOcjene) {
  TUlaz u = ZadanaZopra();
  u.Lx = u.Ly = 6.5;
  u.h = 0.16;
  u.q = 5;
  u.wk = 0.1;
  const TRezultat r = Izracunaj(u);
  EXPECT_TRUE(r.Zadovoljava);
  EXPECT_FALSE(r.ProgibOK);
  EXPECT_FALSE(r.Lok[0].PukotineOK);
  EXPECT_EQ(r.Poruke.front(), "Upozorenje: Polje, donja zona, smjer x - širina pukotine wk = " +
                                  FmtZarez(3, r.Lok[0].wk) + " mm > 0,10 mm.");
  EXPECT_EQ(r.Poruke.back(), "Upozorenje: progib w = " + FmtZarez(1, r.w) +
                                 " mm > L/250 = 26,0 mm.");
}

TEST(Progib, NeraspucanoZetaNulaIKrutostPremaNi) {
  const TRezultat dva = Izracunaj(ZadanaZopra());
  EXPECT_LT(dva.MqpW, dva.McrW);
  EXPECT_EQ(dva.Zeta, 0.0);
  EXPECT_EQ(dva.w, dva.wI);
  EXPECT_NEAR(dva.wI, dva.wEl * 3.5, 1e-12);
  EXPECT_NEAR(dva.KrutostD, dva.Ecm * 1000 * std::pow(0.18, 3) / (12 * 0.96), 1e-6);
  EXPECT_NEAR(dva.wLim, 4500.0 / 250, 1e-12);

  TUlaz u = ZadanaZopra();
  u.Ly = 10;
  const TRezultat jedan = Izracunaj(u);
  EXPECT_NEAR(jedan.KrutostD, jedan.Ecm * 1000 * std::pow(0.18, 3) / 12, 1e-6);
}

TEST(Progib, RaspucanoInterpolira) {
  TUlaz u = ZadanaZopra();
  u.Lx = u.Ly = 6.5;
  u.h = 0.16;
  u.q = 5;
  const TRezultat r = Izracunaj(u);
  ASSERT_GT(r.MqpW, r.McrW);
  EXPECT_NEAR(r.Zeta, 1 - 0.5 * std::pow(r.McrW / r.MqpW, 2), 1e-12);
  EXPECT_NEAR(r.w, r.Zeta * r.wII + (1 - r.Zeta) * r.wI, 1e-12);
  EXPECT_GT(r.wII, r.wI);
}

TEST(Vitkost, KoeficijentSustavaPremaUpetimKrajevimaGlavnogRaspona) {
  const struct {
    double lx, ly;
    const char* rubovi;
    double k;
  } slucajevi[] = {
      {4.5, 6, "1100", 1.5}, {4.5, 6, "1000", 1.3}, {4.5, 6, "0011", 1.0},
      {6, 4.5, "0011", 1.5}, {6, 4.5, "0110", 1.3}, {4.5, 10, "0000", 1.0},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.rubovi);
    TUlaz u = ZadanaZopra();
    u.Lx = s.lx;
    u.Ly = s.ly;
    PostaviRubove(u, s.rubovi);
    const TRezultat r = Izracunaj(u);
    EXPECT_EQ(r.KSustava, s.k);
    const TLokacija& m = r.Lok[r.XKraci ? 0 : 1];
    EXPECT_NEAR(r.LdStv, 1000 * r.Lmin / m.d, 1e-9);
    EXPECT_EQ(r.VitkostOK, r.LdStv <= r.LdGr);
  }
}

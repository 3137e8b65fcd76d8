#include "ProracunPomoc.h"
#include "core/ZopraOptimizacija.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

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

// Location of the default slab (h = 180 mm, cnom 20) with d = 150 mm and the given bars; the
// hand-worked values take the typed creep coefficient 2,5 (Ec,eff = Ecm / 3,5).
TUlaz SUpisanimPuzanjem() {
  TUlaz u = ZadanaZopra();
  u.PuzanjeUpisano = true;
  return u;
}

struct TSlucajGSU {
  TUlaz u = SUpisanimPuzanjem();
  TRezultat r = Izracunaj(u);
  TLokacija l;

  TSlucajGSU(int mreza, double fi, double razmak, double mqp)
      : TSlucajGSU(mreza, fi, razmak, mqp, 1.3 * mqp) {}
  TSlucajGSU(int mreza, double fi, double razmak, double mqp, double mk) {
    l.d = 150;
    l.Mqp = mqp;
    l.Mk = mk;
    PostaviArmaturu(l, mreza, true, fi, razmak);
    ProvjeraGSULokacije(u, r, l);
  }
};

}  // namespace

TEST(ProvjeraGSULokacije, NeraspucanaLokacijaImaNaprezanjaBezPukotine) {
  // fctm = 0,3 x 25^(2/3) = 0,3 x 8,54988 = 2,564964 MPa;
  // Mcr = b h^2 / 6 x fctm = 1000 x 180^2 / 6 x 2,564964 = 13 850 805 Nmm = 13,8508 kNm/m
  const TSlucajGSU s(-1, 10, 150, 10);
  EXPECT_NEAR(s.l.Mcr, 13.8508, 1e-4);
  EXPECT_FALSE(s.l.Raspucano);
  EXPECT_GT(s.l.SigmaS, 0);
  EXPECT_GT(s.l.SigmaSk, s.l.SigmaS);
  EXPECT_EQ(s.l.wk, 0.0);
  EXPECT_TRUE(s.l.PukotineOK);
  EXPECT_TRUE(s.l.NaprezanjaOK);
}

TEST(ProvjeraGSULokacije, RijetkeSipkeRazmakPukotina13hMinusX) {
  // c = 180 - 150 - 5 = 25 mm, c + phi/2 = 30: bars at 300 > 150 mm crack over 1,3 (h - x).
  // As = 261,80 mm2/m, alfa = Es / (Ecm / 3,5) = 200000 / 8993,09 = 22,2393;
  // 500 x^2 + 5822,2 x - 5822,2 x 150 = 0 gives x = 36,375 mm;
  // sr,max = 1,3 x (180 - 36,375) = 186,713 mm
  const TSlucajGSU sipke(-1, 10, 300, 20);
  ASSERT_TRUE(sipke.l.Raspucano);
  EXPECT_NEAR(sipke.l.x, 36.375, 1e-3);
  EXPECT_NEAR(sipke.l.SrMax, 186.713, 1e-3);
  EXPECT_GT(sipke.l.wk, 0);
  // With a mesh the bond formula applies whatever the bar spacing. Q-335 (8/150) and 10/300:
  // phi,eq = (8^2 x 6,667 + 10^2 x 3,333) / (8 x 6,667 + 10 x 3,333) = 8,7692 mm;
  // As = 335,10 + 261,80 = 596,90 mm2/m, x = 51,213 mm; hc,ef = min(90; 128,79 / 3; 75) =
  // 42,929 mm, rho,p,eff = 596,90 / 42 929 = 0,013904; c = max(30 - 4,385; 20) = 25,615 mm;
  // sr,max = 3,4 x 25,615 + 0,17 x 8,7692 / 0,013904 = 87,092 + 107,216 = 194,308 mm
  const TSlucajGSU mreza(6, 10, 300, 20);
  const TLokacija& l = mreza.l;
  ASSERT_TRUE(l.Raspucano);
  EXPECT_NEAR(l.FiEkv, 8.7692, 1e-4);
  EXPECT_NEAR(l.x, 51.213, 1e-3);
  EXPECT_NEAR(l.SrMax, 194.308, 1e-3);
}

// A mesh whose wires lie farther apart than 5 (c + phi/2) cracks over the larger of (7.11) and
// 1,3 (h - x). h = 500 mm, d = 470 mm, wires 20/300: c = 20 mm, limit 5 x 30 = 150 mm;
// As = 1047,2 mm2/m, x = 126,49 mm, 1,3 (h - x) = 485,56 mm; hc,ef = min(250; 124,5; 75) = 75 mm,
// rho,p,eff = 0,013963: (7.11) = 3,4 x 20 + 0,17 x 20 / 0,013963 = 311,5 mm. The same wires at
// 150 mm are not sparse and keep (7.11).
TEST(ProvjeraGSULokacije, RijetkaMrezaRazmakPukotinaVeciOdDva) {
  TUlaz u = SUpisanimPuzanjem();
  u.h = 0.5;
  const TRezultat r = Izracunaj(u);
  DodajMrezu("X-20/300", 20, 300, 20, 300);
  DodajMrezu("X-20/150", 20, 150, 20, 150);
  const int rijetka = static_cast<int>(Mreze.size()) - 2;
  const struct {
    int mreza;
    double srMax;
  } slucajevi[] = {{rijetka, 485.56}, {rijetka + 1, -1}};
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.mreza);
    TLokacija l;
    l.d = 470;
    l.Mqp = 120;  // above Mcr = 106,9 kNm/m
    l.Mk = 150;
    PostaviArmaturu(l, s.mreza, true, 0, 0);
    ProvjeraGSULokacije(u, r, l);
    ASSERT_TRUE(l.Raspucano);
    const double rhoP = 100 * l.AsStv / (1000 * std::min({250.0, (500 - l.x) / 3, 75.0}));
    const double vezom = 3.4 * 20 + 0.17 * 20 / rhoP;
    if (s.srMax > 0) {
      EXPECT_NEAR(l.x, 126.49, 0.01);
      EXPECT_NEAR(vezom, 311.5, 0.1);
      EXPECT_NEAR(l.SrMax, s.srMax, 0.01);
    } else {
      EXPECT_NEAR(l.SrMax, vezom, 1e-9);
    }
  }
  UgradeneMreze();
}

TEST(ProvjeraGSULokacije, SirinaPukotineRucniPrimjer) {
  // 10/150 mm (5,236 cm2/m), d = 150 mm, h = 180 mm, C25/30, Es/EcEff = 22,24, Es/Ecm = 6,354:
  // x = 48,60 mm, z = 133,80 mm; hc,ef = min(90; 43,80; 75) = 43,80 mm, rho,p,eff = 0,011954;
  // c = 25 mm, sr,max = 3,4 x 25 + 0,17 x 10 / 0,011954 = 227,21 mm.
  const struct {
    double mqp, sigmaS, eps, wk;  // kNm/m, MPa, -, mm
  } slucajevi[] = {
      // (285,48 - 0,4 x 2,565 / 0,011954 x (1 + 6,354 x 0,011954)) / 200000 = 9,656e-4
      {20, 285.477, 9.6565e-4, 0.21941},
      // 199,83 MPa: the difference 5,374e-4 falls below 0,6 x 199,83 / 200000 = 5,995e-4
      {14, 199.834, 5.9950e-4, 0.13621},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.mqp);
    const TSlucajGSU g(-1, 10, 150, s.mqp);
    ASSERT_TRUE(g.l.Raspucano);
    EXPECT_NEAR(g.l.x, 48.596, 1e-3);
    EXPECT_NEAR(g.l.SigmaS, s.sigmaS, 1e-3);
    EXPECT_NEAR(g.l.SigmaC, 2 * s.mqp * 1e6 / (1000 * 48.596 * 133.801), 1e-3);
    EXPECT_NEAR(g.l.SrMax, 227.212, 1e-3);
    EXPECT_NEAR(g.l.wk, s.wk, 1e-5);
    EXPECT_NEAR(g.l.wk, g.l.SrMax * s.eps, 1e-5);
    EXPECT_TRUE(g.l.PukotineOK);  // below 0,3 mm
  }
}

TEST(ProvjeraGSULokacije, GraniceNaprezanjaINulteSile) {
  // 10/150 mm at d = 150 mm: the short-term lever arm gives sigma,s,k = 0,8 fyk = 400 MPa, the
  // long-term section sigma,c = 0,45 fck = 11,25 MPa, each at its boundary moment.
  const double as = 100 * AsSipki(10, 150);
  const TSlucajGSU osnova(-1, 10, 150, 1);
  const TRaspucaniPresjek kratko = RaspucaniPresjek(osnova.r.Es / osnova.r.Ecm, 150, as / 100);
  const TRaspucaniPresjek dugo = RaspucaniPresjek(osnova.r.Es / osnova.r.EcEff, 150, as / 100);
  const double mkGr = 400 * as * kratko.z / 1e6, mqpGr = 11.25 * 1000 * dugo.x * dugo.z / 2e6;
  const struct {
    const char* opis;
    double mqp, mk;
    bool naprezanja;
  } slucajevi[] = {
      {"sigma,s,k na granici", 0, mkGr * (1 - 1e-9), true},
      {"sigma,s,k iznad", 0, mkGr * (1 + 1e-9), false},
      {"sigma,c na granici", mqpGr * (1 - 1e-9), 0, true},
      {"sigma,c iznad", mqpGr * (1 + 1e-9), 0, false},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    EXPECT_EQ(TSlucajGSU(-1, 10, 150, s.mqp, s.mk).l.NaprezanjaOK, s.naprezanja);
  }
  // no moment at all: nothing but the cracking moment is computed
  const TSlucajGSU nula(-1, 10, 150, 0, 0);
  EXPECT_GT(nula.l.Mcr, 0);
  EXPECT_EQ(nula.l.x, 0.0);
  EXPECT_EQ(nula.l.SigmaSk, 0.0);
  // no reinforcement: likewise
  const TSlucajGSU bez(-1, 0, 0, 20);
  EXPECT_EQ(bez.l.SigmaS, 0.0);
  EXPECT_EQ(bez.l.wk, 0.0);
  EXPECT_TRUE(bez.l.PukotineOK && bez.l.NaprezanjaOK);
}

TEST(ProvjeraGSULokacije, PrekoracenjaDajuUpozorenjaBezRusenjaOcjene) {
  TUlaz u = SUpisanimPuzanjem();
  u.Lx = u.Ly = 6.5;
  u.h = 0.16;
  u.q = 5;
  u.wk = 0.1;
  const TRezultat r = Izracunaj(u);
  EXPECT_TRUE(r.Zadovoljava);
  EXPECT_FALSE(r.ProgibOK);
  EXPECT_FALSE(r.Lok[0].PukotineOK);
  EXPECT_EQ(r.Poruke.front(),
            "Upozorenje: Polje, donja zona, smjer x - širina pukotine wk = 0,105 mm > 0,10 mm.");
  EXPECT_EQ(r.Poruke.back(),
            "Upozorenje: progib nakon izvedbe pregradnih zidova w = 51,8 mm > L/500 = 13,0 mm.");
}

TEST(Progib, NeraspucanoZetaNulaIKrutostPremaNi) {
  const TRezultat dva = Izracunaj(ZadanaZopra());
  EXPECT_LT(dva.MkW, dva.McrW);
  EXPECT_EQ(dva.Zeta, 0.0);
  EXPECT_EQ(dva.KapaCs, dva.KapaCsI);
  EXPECT_NEAR(dva.w, dva.wI + dva.wCs, 1e-12);
  EXPECT_NEAR(dva.wI, dva.wEl * (1 + dva.Puzanje), 1e-12);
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
  EXPECT_NEAR(r.Zeta, 1 - 0.5 * std::pow(r.McrW / r.MkW, 2), 1e-12);
  EXPECT_NEAR(r.KapaCs, r.Zeta * r.KapaCsII + (1 - r.Zeta) * r.KapaCsI, 1e-15);
  EXPECT_NEAR(r.w, r.Zeta * r.wII + (1 - r.Zeta) * r.wI + r.wCs, 1e-12);
  EXPECT_GT(r.wII, r.wI);
}

// Cracked by the characteristic moment only: the deflection is that of a cracked slab (zeta from
// Mk), as the crack check treats the section, not of an uncracked one.
TEST(Progib, RaspucanoOdMkRaspodjeljujePremaMk) {
  TUlaz u = ZadanaZopra();
  u.Lx = u.Ly = 5.5;
  u.h = 0.16;
  u.q = 5;
  const TRezultat r = Izracunaj(u);
  ASSERT_LT(r.MqpW, r.McrW);
  ASSERT_GT(r.MkW, r.McrW);
  EXPECT_TRUE(r.Lok[static_cast<std::size_t>(r.XKraci ? 0 : 1)].RaspucanoOdMk);
  EXPECT_NEAR(r.Zeta, 1 - 0.5 * std::pow(r.McrW / r.MkW, 2), 1e-12);
  EXPECT_GT(r.Zeta, 0.25);
  EXPECT_GT(r.w, r.wI);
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

TEST(Vitkost, GranicnaVitkostRucniPrimjeri) {
  const struct {
    const char* opis;
    double lx, ly, h, q;
    double ldGr;
    bool ok;
  } slucajevi[] = {
      // rho = 2,770 / (10 x 156) = 0,001776 < rho0 = 0,005:
      // 11 + 7,5 x 2,816 + 16 x 1,816^1,5 = 71,27; x 2,872 / 2,770 = 73,90
      {"zadana", 4.5, 6, 0.18, 3, 73.90, true},
      // rho = 8,178 / (10 x 133) = 0,006149 > rho0: 11 + 7,5 x 0,8132 = 17,10; x 8,796 / 8,178
      {"jako armirana", 7, 7, 0.16, 8, 18.39, false},
      // AsMin governs: rho = 3,668 / (10 x 275) = 0,001334: 112,03; As,stv / As1 = 10,8 -> 1,5
      {"ograničenje 1,5", 2, 2.5, 0.3, 3, 168.05, true},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TUlaz u = ZadanaZopra();
    u.Lx = s.lx;
    u.Ly = s.ly;
    u.h = s.h;
    u.q = s.q;
    const TRezultat r = Izracunaj(u);
    EXPECT_NEAR(r.LdGr, s.ldGr, 0.01);
    EXPECT_EQ(r.VitkostOK, s.ok);
  }
}

TEST(ProvjeraGSULokacije, KarakteristicniMomentOdlucujeORaspucavanju) {
  // 10/150 mm at d = 150 mm, Mcr = 13,8508 kNm/m. Cracked by Mk = 15 while Mqp = 12 < Mcr: the
  // crack follows from the quasi-permanent stress of the cracked section (alfa = 22,2393):
  // x = 48,596 mm, z = 133,801 mm, sigma,s = 12e6 / (523,60 x 133,801) = 171,29 MPa;
  // hc,ef = min(90; 131,40 / 3; 75) = 43,801 mm, rho,p,eff = 0,011954;
  // eps = max(171,29 - 0,4 x 2,565 / 0,011954 x (1 + 6,354 x 0,011954); 0,6 x 171,29) / Es
  //     = 102,77 / 200 000 = 0,00051386; sr,max = 3,4 x 25 + 0,17 x 10 / 0,011954 = 227,21 mm;
  // wk = 0,11675 mm
  const struct {
    const char* opis;
    double mqp, mk;
    bool raspucano, odMk;
  } slucajevi[] = {
      {"oba ispod Mcr", 12, 13.8, false, false},
      {"samo Mk iznad", 12, 15, true, true},
      {"Mqp iznad", 14, 15, true, false},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    const TLokacija l = TSlucajGSU(-1, 10, 150, s.mqp, s.mk).l;
    EXPECT_EQ(l.Raspucano, s.raspucano);
    EXPECT_EQ(l.RaspucanoOdMk, s.odMk);
    EXPECT_EQ(l.wk > 0, s.raspucano);
  }
  const TLokacija l = TSlucajGSU(-1, 10, 150, 12, 15).l;
  EXPECT_NEAR(l.SigmaS, 171.29, 0.01);
  EXPECT_NEAR(l.SrMax, 227.21, 0.01);
  EXPECT_NEAR(l.wk, 0.11675, 1e-5);
  EXPECT_FALSE(l.wk <= 0.1);  // above a limit of 0,1 mm that the uncracked reading passed
}

TEST(ProvjeraGSULokacije, TlacnoNaprezanjeKarakteristicnePremaRazreduIzlozenosti) {
  // 12/100 mm at d = 150 mm, short-term section (alfa = 6,354): x = 39,798 mm, z = 136,734 mm;
  // sigma,c = 2 Mk / (b x z): Mk = 40 gives 14,70 MPa, Mk = 42 gives 15,44 MPa > 0,6 x 25 = 15.
  const struct {
    const char* razred;
    double mk;
    bool ok;
  } slucajevi[] = {
      {"XD3", 40, true},  {"XD3", 42, false}, {"XS1", 42, false},
      {"XF2", 42, false}, {"XC4", 42, true},  {"X0", 42, true},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(std::string(s.razred) + " Mk " + std::to_string(s.mk));
    TUlaz u = ZadanaZopra();
    u.RazredIzlozenosti = static_cast<std::uint8_t>(IndeksIzlozenosti(s.razred));
    const TRezultat r = Izracunaj(u);
    TLokacija l;
    l.d = 150;
    l.Mqp = 0.7 * s.mk;
    l.Mk = s.mk;
    PostaviArmaturu(l, -1, true, 12, 100);
    ProvjeraGSULokacije(u, r, l);
    EXPECT_NEAR(l.SigmaCk, 2 * s.mk * 1e6 / (1000 * 39.798 * 136.734), 1e-3);
    EXPECT_EQ(l.SigmaCkOK, s.ok);
    EXPECT_EQ(l.NaprezanjaOK, s.ok);  // the other stresses stay within their limits
  }
}

TEST(ProvjeraGSULokacije, RazredIzlozenostiUZopriPorukeIProvjere) {
  // A short span of a thin slab under a heavy load: sigma,c,k of the field exceeds 0,6 fck.
  TUlaz u = ZadanaZopra();
  u.Lx = u.Ly = 4.0;
  u.h = 0.12;
  u.q = 12;
  u.Beton = "C20/25";
  u.fck = 20;
  u.RazredIzlozenosti = static_cast<std::uint8_t>(IndeksIzlozenosti("XD3"));
  const TRezultat r = Izracunaj(u);
  const TLokacija& x = r.Lok[0];
  ASSERT_GT(x.SigmaCk, 12.0);
  EXPECT_FALSE(x.SigmaCkOK);
  EXPECT_NE(std::ranges::find(r.Poruke, "Upozorenje: Polje, donja zona, smjer x - sigma,c = " +
                                            FmtZarez(1, x.SigmaCk) +
                                            " MPa > 0,6 fck = 12,0 MPa u karakterističnoj "
                                            "kombinaciji (razred izloženosti XD3)."),
            r.Poruke.end());
  const auto pale = NeispunjeneProvjere(r);
  EXPECT_NE(std::ranges::find(pale, TProvjera::Naprezanja), pale.end());
  u.RazredIzlozenosti = static_cast<std::uint8_t>(IndeksIzlozenosti("XC3"));
  EXPECT_TRUE(Izracunaj(u).Lok[0].SigmaCkOK);
}

TEST(ProvjeraGSUSvihLokacija, GranicaPukotineIznadPreporukeRazredaUpozorava) {
  const struct {
    const char* razred;
    double wk;
    bool upozorenje;
  } slucajevi[] = {
      {"X0", 0.4, false},  {"XC1", 0.4, false}, {"XC1", 0.5, true},
      {"XC2", 0.3, false}, {"XC2", 0.4, true},  {"XS3", 0.35, true},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(std::string(s.razred) + " " + std::to_string(s.wk));
    TUlaz u = ZadanaZopra();
    u.RazredIzlozenosti = static_cast<std::uint8_t>(IndeksIzlozenosti(s.razred));
    u.wk = s.wk;
    const TRezultat r = Izracunaj(u);
    EXPECT_EQ(r.wkUGraniciRazreda, !s.upozorenje);
    const double wMax = s.razred == std::string("X0") || s.razred == std::string("XC1") ? 0.4 : 0.3;
    EXPECT_EQ(r.wMax, wMax);
    const std::string poruka = "Upozorenje: granična širina pukotine " + FmtZarez(2, s.wk) +
                               " mm veća je od preporučene wmax = " + FmtZarez(1, wMax) +
                               " mm za razred izloženosti " + s.razred + ".";
    EXPECT_EQ(std::ranges::find(r.Poruke, poruka) != r.Poruke.end(), s.upozorenje);
    // a limit of the input, not a failure of the slab: a thicker slab would not mend it
    EXPECT_TRUE(NeispunjeneProvjere(r).empty());
  }
}

TEST(Vitkost, RasponPreko7mSPregradnimZidovimaSmanjujeGranicu) {
  const struct {
    const char* opis;
    double lx, ly;
    bool zidovi;
    double faktor;
  } slucajevi[] = {
      {"8 m sa zidovima", 8, 9, true, 7.0 / 8},
      {"8 m bez zidova", 8, 9, false, 1},
      {"7 m sa zidovima", 7, 9, true, 1},
      {"jedan smjer 7,5 m", 7.5, 16, true, 7.0 / 7.5},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TUlaz u = ZadanaZopra();
    u.Lx = s.lx;
    u.Ly = s.ly;
    u.h = 0.3;
    u.PregradniZidovi = s.zidovi;
    const TRezultat r = Izracunaj(u);
    EXPECT_DOUBLE_EQ(r.FaktorRaspona, s.faktor);
    u.PregradniZidovi = false;
    const TRezultat bez = Izracunaj(u);
    EXPECT_NEAR(r.LdGr, bez.LdGr * s.faktor, 1e-9);
    EXPECT_EQ(r.VitkostOK, r.LdStv <= r.LdGr);
  }
}

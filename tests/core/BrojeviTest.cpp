/*
 * Pins down how numbers are formatted, parsed and rounded, the steel quantities, and the default
 * input. Tests share no state; where cases are many, a table of inputs and expected results runs
 * through a loop.
 */
#include "core/ZopraTypes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zopra;

// A tie goes away from zero, where rounding to even would give 2 for 2.5. The stored double
// decides: 9.95 lies just below the tie and gives 9.9. A negative value that rounds to zero loses
// its sign.
TEST(FmtTocka, PoloviceIduOdNuleNeovisnoOLokalu) {
  const struct {
    int decimala;
    double x;
    const char* tocka;
    const char* zarez;
  } slucajevi[] = {
      {0, 2.5, "3", "3"},
      {2, 0.125, "0.13", "0,13"},
      {0, -2.5, "-3", "-3"},
      {2, 0.3, "0.30", "0,30"},
      {4, -0.3, "-0.3000", "-0,3000"},
      {1, 0.05, "0.1", "0,1"},
      {2, 0.145, "0.14", "0,14"},  // stored just below the half
      {0, 0.4, "0", "0"},
      {2, -0.001, "0.00", "0,00"},
      {3, 1234567.0, "1234567.000", "1234567,000"},
      {1, 9.95, "9.9", "9,9"},
      {1, 99.96, "100.0", "100,0"},
      {0, 0, "0", "0"},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.x);
    EXPECT_EQ(FmtTocka(s.decimala, s.x), s.tocka);
    EXPECT_EQ(FmtZarez(s.decimala, s.x), s.zarez);
  }
}

TEST(FmtRazmakCm, DecimalaSamoKadaTreba) {
  EXPECT_EQ(FmtRazmakCm(150), "15");
  EXPECT_EQ(FmtRazmakCm(175), "17,5");
  EXPECT_EQ(FmtRazmakCm(125), "12,5");
  EXPECT_EQ(FmtRazmakCm(75), "7,5");
}

// An excess of 1e-10 is dropped, but 1e-8 already lifts 29 to 30.
TEST(CeilEps, ZanemarujeZaokruzivanjeIznadCijelogBroja) {
  const struct {
    double x;
    int n;
  } slucajevi[] = {{4.0000000001, 4}, {4.01, 5}, {0, 0}, {-1.5, -1}, {4.0, 4}, {29.0 + 1e-8, 30}};
  for (const auto& s : slucajevi) EXPECT_EQ(CeilEps(s.x), s.n) << s.x;
}

// The fallback -7 is a result no valid row gives, so a rejected text can't pass for a parsed one.
TEST(CitajBroj, PrihvacaZarezITockuAOstaloDajeZadano) {
  const struct {
    const char* tekst;
    double ocekivano;
  } slucajevi[] = {
      {"  2,5 ", 2.5}, {"2.5", 2.5},  {"\t-0,25\r", -0.25},
      {"+3", 3},       {"1e3", 1000}, {"2.5m", -7},
      {"", -7},        {"   ", -7},   {"1.234,5", -7},
      {"1 234", -7},   {"inf", -7},   {"nan", -7},
      {"0x10", -7},    {"1e999", -7}, {"--1", -7},
      {"+-1", -7},     {".5", 0.5},   {",", -7},
  };
  for (const auto& s : slucajevi) EXPECT_EQ(CitajBroj(s.tekst, -7), s.ocekivano) << s.tekst;
}

TEST(Armatura, PovrsineIMaseSipkiIMreza) {
  // One bar has 78.54 mm2; at 150 mm spacing that is 523.6 mm2, or 5.236 cm2, per metre.
  EXPECT_NEAR(AsSipki(10, 150), 5.236, 5e-4);
  EXPECT_EQ(AsSipki(10, 0), 0);
  EXPECT_NEAR(MasaSipke(10), 0.6165, 5e-5);
  const TMreza q335{"Q-335", 8, 150, 8, 150};
  EXPECT_NEAR(AsUzduzne(q335), 3.351, 5e-4);
  EXPECT_DOUBLE_EQ(AsPoprecne(q335), AsUzduzne(q335));
  EXPECT_NEAR(MasaMreze(q335), 5.261, 5e-4);
  EXPECT_EQ(MaxR(2, 2), 2);
  EXPECT_EQ(MinR(-1, -1), -1);
}

TEST(FckRazreda, ImeBezObziraNaVelicinuSlovaInaceC25) {
  EXPECT_EQ(FckRazreda("C12/15"), 12);
  EXPECT_EQ(FckRazreda("c50/60"), 50);
  EXPECT_EQ(FckRazreda(""), 25);
  // The digits alone don't count: an unlisted class gives 25, not 28.
  EXPECT_EQ(FckRazreda("C28/35"), 25);
}

TEST(ZadaniUlaz, ZadanaZopra) {
  TUlaz u;
  // Set to other values first, so the checks prove that the call overwrites old data.
  u.Rub[2] = {1, 3.0};
  u.Naziv = "x";
  ZadaniUlaz(u);
  EXPECT_EQ(u.Naziv, "POZ 101 - Zopra");
  EXPECT_EQ(u.Lx, 4.5);
  EXPECT_EQ(u.Ly, 6.0);
  EXPECT_EQ(u.h, 0.18);
  EXPECT_EQ(u.t, 0.25);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(u.Rub[i], (TRub{0, 0.0}));
  EXPECT_EQ(u.Beton, "C25/30");
  EXPECT_EQ(u.fck, 25);
  EXPECT_EQ(u.FiMin, 8);
  EXPECT_EQ(u.FiMax, 14);
  EXPECT_TRUE(u.Konstruktivna);
  EXPECT_EQ(u.RazmakU, 150);
  EXPECT_EQ(u.Jahaci, 4);
  EXPECT_EQ(NaziviRubova[1], "lijevi (x=0)");
  EXPECT_EQ(NaziviRubova[4], "gornji (y=Ly)");
}

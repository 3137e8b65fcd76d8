#include "ProracunPomoc.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zopra;
using namespace zopra::test;

TEST(Sile, TrakaUJednomSmjeruPoTabliciRubnihUvjeta) {
  const double L = 4.5;
  const struct {
    const char* rubovi;
    double polje, m1, m2, v1, v2, progib;
  } slucajevi[] = {
      {"1100", 1.0 / 24, -1.0 / 12, -1.0 / 12, 0.5, 0.5, 1.0 / 384},
      {"1000", 9.0 / 128, -1.0 / 8, 0, 0.625, 0.375, 1.0 / 185},
      {"0100", 9.0 / 128, 0, -1.0 / 8, 0.375, 0.625, 1.0 / 185},
      {"0000", 1.0 / 8, 0, 0, 0.5, 0.5, 5.0 / 384},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.rubovi);
    TUlaz u = ZadanaZopra();
    u.Ly = 10;
    PostaviRubove(u, s.rubovi);
    const TRezultat r = Izracunaj(u);
    ASSERT_TRUE(r.JedanSmjer);
    EXPECT_DOUBLE_EQ(r.kMx, s.polje * L * L);
    EXPECT_EQ(r.kMy, 0.0);
    EXPECT_DOUBLE_EQ(r.kMRub[1], s.m1 * L * L);
    EXPECT_DOUBLE_EQ(r.kMRub[2], s.m2 * L * L);
    EXPECT_DOUBLE_EQ(r.kVRub[1], s.v1 * L);
    EXPECT_DOUBLE_EQ(r.kVRub[2], s.v2 * L);
    EXPECT_DOUBLE_EQ(r.kW, s.progib * std::pow(L, 4));
    EXPECT_EQ(r.Ni, 0.0);
    EXPECT_TRUE(r.NosiviRub[1] && r.NosiviRub[2]);
    EXPECT_FALSE(r.NosiviRub[3] || r.NosiviRub[4]);
    EXPECT_EQ(r.kMRub[3] + r.kMRub[4] + r.kVRub[3] + r.kVRub[4], 0.0);
    EXPECT_EQ(r.FD.Nx, 0);  // no plate solution for a strip
  }
}

TEST(Sile, TrakaUSmjeruYNoseRubovi3I4ARazdjelnaJeSmjerX) {
  TUlaz u = ZadanaZopra();
  u.Lx = 10;
  u.Ly = 4.5;
  PostaviRubove(u, "0010");
  const TRezultat r = Izracunaj(u);
  EXPECT_FALSE(r.XKraci);
  EXPECT_DOUBLE_EQ(r.kMy, 9.0 / 128 * 4.5 * 4.5);
  EXPECT_EQ(r.kMx, 0.0);
  EXPECT_DOUBLE_EQ(r.kMRub[3], -4.5 * 4.5 / 8);
  EXPECT_DOUBLE_EQ(r.kVRub[3], 0.625 * 4.5);
  EXPECT_FALSE(r.NosiviRub[1] || r.NosiviRub[2]);
  EXPECT_TRUE(r.Lok[0].Razdjelna);
  EXPECT_FALSE(r.Lok[1].Razdjelna);
}

TEST(Sile, PlocaUzimaKoeficijenteIzRjesenjaMrezom) {
  TUlaz u = ZadanaZopra();
  PostaviRubove(u, "1000");
  const TRezultat r = Izracunaj(u);
  ASSERT_FALSE(r.JedanSmjer);
  EXPECT_EQ(r.FD.Nx, 30);  // 30 intervals along the shorter span of 4,5 m
  EXPECT_EQ(r.FD.Ny, 40);
  EXPECT_EQ(r.FD.Nu, 0.2);
  EXPECT_EQ(r.Ni, 0.2);
  EXPECT_EQ(r.kMx, r.FD.MxMax);
  EXPECT_EQ(r.kMy, r.FD.MyMax);
  EXPECT_EQ(r.kW, r.FD.WMax);
  EXPECT_LT(r.kMRub[1], 0.0);
  EXPECT_EQ(r.kMRub[2], 0.0);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(r.kVRub[i], r.FD.VRub[i]);
    EXPECT_TRUE(r.NosiviRub[i]);
  }
  EXPECT_DOUBLE_EQ(r.Lok[2].k, -r.kMRub[1]);
  EXPECT_DOUBLE_EQ(r.Lok[2].MEd, -r.kMRub[1] * r.pEd);
}

TEST(Sile, AktivneLokacijePremaOslanjanjuIVrstiArmature) {
  const struct {
    const char* opis;
    std::uint8_t tip;
    bool konstruktivna;
    double ly;
    const char* rubovi;
    const char* aktivne;        // locations 0..5
    const char* konstruktivne;  // locations 0..5
  } slucajevi[] = {
      {"šipke, bez konstruktivne", 0, false, 6, "0000", "110000", "000000"},
      {"šipke, konstruktivna", 0, true, 6, "0000", "111111", "001111"},
      {"šipke, upet rub 1", 0, false, 6, "1000", "111000", "000000"},
      {"mreže, slobodni rubovi s U", 1, false, 6, "1000", "111111", "000111"},
      {"jedan smjer, upeti nenosivi rubovi", 0, false, 10, "0011", "110011", "000011"},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TUlaz u = ZadanaZopra();
    u.TipArmature = s.tip;
    u.Konstruktivna = s.konstruktivna;
    u.Ly = s.ly;
    PostaviRubove(u, s.rubovi);
    const TRezultat r = Izracunaj(u);
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE(i);
      const TLokacija& l = r.Lok[static_cast<std::size_t>(i)];
      EXPECT_EQ(l.Aktivna, s.aktivne[i] == '1');
      EXPECT_EQ(l.Konstruktivna, s.konstruktivne[i] == '1');
      if (l.Konstruktivna) {
        EXPECT_EQ(l.MEd, 0.0);
      }
    }
  }
}

TEST(Sile, NaziviSmjeroviIURubovi) {
  TUlaz u = ZadanaZopra();
  u.TipArmature = 2;
  PostaviRubove(u, "0100");
  const TRezultat r = Izracunaj(u);
  EXPECT_EQ(r.Lok[0].Naziv, "Polje, donja zona, smjer x");
  EXPECT_EQ(r.Lok[1].Naziv, "Polje, donja zona, smjer y");
  EXPECT_EQ(r.Lok[2].Naziv, "Rub lijevi (x=0), gornja zona + U");
  EXPECT_EQ(r.Lok[3].Naziv, "Ležaj desni (x=Lx), gornja zona");
  EXPECT_EQ(r.Lok[5].Naziv, "Rub gornji (y=Ly), gornja zona + U");
  EXPECT_TRUE(r.Lok[2].UStremen);
  EXPECT_FALSE(r.Lok[3].UStremen);
  const int smjerovi[] = {0, 1, 0, 0, 1, 1};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(r.Lok[static_cast<std::size_t>(i)].Smjer, smjerovi[i]);
    EXPECT_EQ(r.Lok[static_cast<std::size_t>(i)].Rub, i < 2 ? 0 : i - 1);
  }
}

TEST(Sile, NajveciRazmakPremaVrstiLokacije) {
  // h = 0,18 m: main 2h capped at 250, structural 3h capped at 400, distribution (in the field,
  // where the moment is largest) 3h capped at 400; h = 0,10 m stays below every cap.
  const struct {
    double h, glavna, konstruktivna, razdjelna;
  } slucajevi[] = {{0.18, 250, 400, 400}, {0.10, 200, 300, 300}};
  for (const auto& s : slucajevi) {
    TUlaz u = ZadanaZopra();
    u.h = s.h;
    u.Ly = 10;
    const TRezultat r = Izracunaj(u);
    EXPECT_DOUBLE_EQ(r.Lok[0].sMax, s.glavna);
    EXPECT_DOUBLE_EQ(r.Lok[2].sMax, s.konstruktivna);
    EXPECT_DOUBLE_EQ(r.Lok[1].sMax, s.razdjelna);
  }
}

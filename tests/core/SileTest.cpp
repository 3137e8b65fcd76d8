#include "ProracunPomoc.h"
#include "core/ZopraWoodArmer.h"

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
    // The strip carries nothing onto the short edges; the plate solved beside it does.
    ASSERT_GT(r.FD.Nx, 0);
    EXPECT_GT(r.kVRub[3], 0.1 * L);
    EXPECT_GT(r.kVRub[4], 0.1 * L);
  }
}

// Mirror of the x strip: with the short span in y, the load goes to edges 3 and 4 and the x bars
// become distribution bars. The clamped edge 3 gets -4.5 x 4.5 / 8 = -2.53 and takes five eighths
// of the load.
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
  // Exact equality is intended here: the coefficients are taken over from the grid solution
  // without any further arithmetic.
  EXPECT_EQ(r.kMx, r.FD.MxMax);
  EXPECT_EQ(r.kMy, r.FD.MyMax);
  EXPECT_EQ(r.kW, r.FD.WMax);
  EXPECT_LT(r.kMRub[1], 0.0);
  EXPECT_EQ(r.kMRub[2], 0.0);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(r.kVRub[i], r.FD.VRub[i]);
    EXPECT_TRUE(r.NosiviRub[i]);
  }
  // Edge moments are negative, but a location stores the positive value its top bars are sized
  // for, so the sign flips between kMRub and k.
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
      {"jedan smjer, upeti kraći rubovi", 0, false, 10, "0011", "110011", "000000"},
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
  // Only the clamped edge 2 is named as a support; the simply supported edges get the name with U
  // and the UStremen flag.
  EXPECT_EQ(r.Lok[2].Naziv, "Rub lijevi (x=0), gornja zona + U");
  EXPECT_EQ(r.Lok[3].Naziv, "Ležaj desni (x=Lx), gornja zona");
  EXPECT_EQ(r.Lok[5].Naziv, "Rub gornji (y=Ly), gornja zona + U");
  EXPECT_TRUE(r.Lok[2].UStremen);
  EXPECT_FALSE(r.Lok[3].UStremen);
  const int smjerovi[] = {0, 1, 0, 0, 1, 1};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(r.Lok[static_cast<std::size_t>(i)].Smjer, smjerovi[i]);
    // Field locations have edge 0; for the rest, location 2 gives edge 1 and location 5 gives edge
    // 4.
    EXPECT_EQ(r.Lok[static_cast<std::size_t>(i)].Rub, i < 2 ? 0 : i - 1);
  }
}

TEST(Sile, NajveciRazmakPremaVrstiLokacije) {
  // h = 0,18 m: main 2h capped at 250, structural 3h capped at 400, distribution (in the field,
  // where the moment is largest) 3h capped at 400; h = 0,10 m stays below every cap.
  const struct {
    // Worked for 0.18 m: 2h = 360 is cut to 250 and 3h = 540 to 400. For 0.10 m the values 200 and
    // 300 stand uncapped.
    double h, glavna, konstruktivna, razdjelna;
  } slucajevi[] = {{0.18, 250, 400, 400}, {0.10, 200, 300, 300}};
  for (const auto& s : slucajevi) {
    TUlaz u = ZadanaZopra();
    u.h = s.h;
    // The long span makes y the distribution direction, which puts location 1 under the third
    // limit.
    u.Ly = 10;
    const TRezultat r = Izracunaj(u);
    EXPECT_DOUBLE_EQ(r.Lok[0].sMax, s.glavna);
    EXPECT_DOUBLE_EQ(r.Lok[2].sMax, s.konstruktivna);
    EXPECT_DOUBLE_EQ(r.Lok[1].sMax, s.razdjelna);
  }
}

// Imposed load on alternate fields, strip continuous at its ends. The field takes the permanent
// load with half the imposed one on the strip as entered, and the other half on the strip with
// its continuous ends simply supported; the supports and reactions keep the full load. Each
// neighbour is the strip's mirror image (its span, its far end supported as the strip's), so the
// supports keep the clamped values.
TEST(Sile, TrakaSKontinuiranimKrajemPoRucnojFormuli) {
  const double L = 4.5;
  const struct {
    const char* opis;
    TRub prvi, drugi;
    double polje, poljeOslobodjeno, mPrvi, mDrugi, progib, progibOslobodjeno;
  } slucajevi[] = {
      {"oba kraja kontinuirana",
       {1, 4.5, true},
       {1, 4.5, true},
       1.0 / 24,
       1.0 / 8,
       -1.0 / 12,
       -1.0 / 12,
       1.0 / 384,
       5.0 / 384},
      {"drugi upet u oslonac",
       {1, 4.5, true},
       {1, 0.0},
       1.0 / 24,
       9.0 / 128,
       -1.0 / 12,
       -1.0 / 12,
       1.0 / 384,
       1.0 / 185},
      {"drugi slobodno oslonjen",
       {0, 0.0},
       {1, 4.5},
       9.0 / 128,
       1.0 / 8,
       0,
       -1.0 / 8,
       1.0 / 185,
       5.0 / 384},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TUlaz u = ZadanaZopra();
    u.Ly = 10;
    u.Rub[1] = s.prvi;
    u.Rub[2] = s.drugi;
    const TRezultat r = Izracunaj(u);
    ASSERT_TRUE(r.JedanSmjer && r.SahovskiRaspored);
    const double gk = u.GamaBet * u.h + u.gDod;
    const double pola[] = {u.GamaQ * u.q / 2, u.q / 2, u.Psi2 * u.q / 2};
    const double stalno[] = {u.GamaG * gk + pola[0], gk + pola[1], gk + pola[2]};
    const double polje[] = {r.Lok[0].MEd, r.Lok[0].Mk, r.Lok[0].Mqp};
    // The strip's moment; the plate's twisting near the short edges may add a little.
    for (int c = 0; c < 3; ++c) {
      const double traka = (s.polje * stalno[c] + s.poljeOslobodjeno * pola[c]) * L * L;
      EXPECT_GE(polje[c], traka - 1e-9);
      EXPECT_LE(polje[c], 1.02 * traka);
    }
    EXPECT_GE(r.kMxOslobodjeno, s.poljeOslobodjeno * L * L - 1e-12);
    EXPECT_GT(r.Lok[1].MEd, 0.0);  // the plate bends along the longer side too
    // Supports: the envelope of the full load and the alternating half with the released strip.
    const double mPrvi = -s.mPrvi * L * L, mDrugi = -s.mDrugi * L * L;
    EXPECT_NEAR(r.Lok[2].MEd,
                mPrvi * (r.pEd - pola[0]) + std::max(mPrvi, r.kMRubOslobodjeno[1]) * pola[0], 1e-9);
    EXPECT_NEAR(r.Lok[3].MEd,
                mDrugi * (r.pEd - pola[0]) + std::max(mDrugi, r.kMRubOslobodjeno[2]) * pola[0],
                1e-9);
    EXPECT_GE(r.VEd[1] + r.VEd[2], L * r.pEd - 1e-9);  // each reaction its own envelope
    const double w = (s.progib * (r.pqp - pola[2]) + s.progibOslobodjeno * pola[2]) *
                     std::pow(L, 4) / r.KrutostD * 1000.0;
    EXPECT_NEAR(r.wEl, w, 1e-9 * w);
  }
}

// Continuous short edges of a one-way slab: the strip does not reach them, the plate beside it
// does. The imposed load alternates over them; the main field keeps the strip's moment under the
// full load, the short edges' supports take the plate's envelope.
TEST(Sile, TrakaSKontinuiranimKracimRubovimaPoljeOstajeTraka) {
  TUlaz u = ZadanaZopra();
  u.Ly = 10;
  u.Rub[1] = {1, 0.0};
  u.Rub[3] = u.Rub[4] = {1, 4.5};
  const TRezultat r = Izracunaj(u);
  ASSERT_TRUE(r.JedanSmjer);
  EXPECT_TRUE(r.SahovskiRaspored);
  EXPECT_DOUBLE_EQ(r.Lok[0].MEd, r.kMx * r.pEd);
  EXPECT_EQ(r.wEl, r.kW * r.pqp / r.KrutostD * 1000.0);
  for (int rub : {3, 4}) {
    const TLokacija& l = r.Lok[static_cast<std::size_t>(rub + 1)];
    EXPECT_FALSE(l.Konstruktivna);
    EXPECT_GE(l.MEd, std::fabs(r.FD.MRub[rub]) * r.pEd - 1e-9);
    EXPECT_GT(r.VEd[rub], 0.0);
  }
}

// A plate against its two solutions on the same grid: the slab as entered under the full load
// for the supports and shears, and the sum of both parts for the field and the deflection. The
// neighbours mirror the slab, so the supports keep the clamped values.
TEST(Sile, PlocaSKontinuiranimRubovimaZbrojDvajuRjesenja) {
  const struct {
    const char* opis;
    double lx, ly;
    TRub rubovi[4];
    bool oslobodjeno[4];  // clamped in the released plate
  } slucajevi[] = {
      {"kvadrat, sva četiri kontinuirana",
       5.0,
       5.0,
       {{1, 5, true}, {1, 5, true}, {1, 5, true}, {1, 5, true}},
       {}},
      {"mješoviti rubovi",
       4.5,
       6.0,
       {{1, 4.5, true}, {1, 0}, {0, 0}, {1, 6}},
       {false, true, false, false}},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TUlaz u = ZadanaZopra();
    u.Lx = s.lx;
    u.Ly = s.ly;
    for (int i = 1; i <= 4; ++i) u.Rub[i] = s.rubovi[i - 1];
    const TRezultat r = Izracunaj(u);
    ASSERT_TRUE(r.SahovskiRaspored);
    TRezFD c, o;
    RijesiFD(s.lx, s.ly, 0.2, u.Rub[1].TipRuba == 1, u.Rub[2].TipRuba == 1, u.Rub[3].TipRuba == 1,
             u.Rub[4].TipRuba == 1, 30, c);
    RijesiFD(s.lx, s.ly, 0.2, s.oslobodjeno[0], s.oslobodjeno[1], s.oslobodjeno[2],
             s.oslobodjeno[3], 30, o);
    ASSERT_EQ(o.Nx, c.Nx);
    ASSERT_EQ(o.Ny, c.Ny);
    // The field steel takes the twisting moments: the largest bottom Wood–Armer moments.
    const TNajveciWA wc = NajveciWoodArmer(c), wo = NajveciWoodArmer(o);
    EXPECT_EQ(r.kMxOslobodjeno, wo.M.DonjiX);
    EXPECT_EQ(r.kMyOslobodjeno, wo.M.DonjiY);
    EXPECT_EQ(r.kWOslobodjeno, o.WMax);
    const double qEd = u.GamaQ * u.q / 2, qqp = u.Psi2 * u.q / 2;
    const double mx = wc.M.DonjiX, my = wc.M.DonjiY, mxO = wo.M.DonjiX, myO = wo.M.DonjiY;
    EXPECT_NEAR(r.Lok[0].MEd, mx * (r.pEd - qEd) + mxO * qEd, 1e-12);
    EXPECT_NEAR(r.Lok[1].MEd, my * (r.pEd - qEd) + myO * qEd, 1e-12);
    EXPECT_NEAR(r.Lok[0].Mk, mx * (r.pk - u.q / 2) + mxO * u.q / 2, 1e-12);
    EXPECT_NEAR(r.Lok[1].Mqp, my * (r.pqp - qqp) + myO * qqp, 1e-12);
    EXPECT_GT(r.Lok[0].MEd, c.MxMax * r.pEd);
    EXPECT_GT(r.Lok[1].MEd, c.MyMax * r.pEd);
    for (int i = 1; i <= 4; ++i) {
      // Supports: the envelope of the full load and the alternating half on the released plate.
      if (u.Rub[i].TipRuba == 1) {
        EXPECT_NEAR(r.Lok[i + 1].MEd,
                    -c.MRub[i] * (r.pEd - qEd) + std::max(-c.MRub[i], -o.MRub[i]) * qEd, 1e-12);
      }
      EXPECT_NEAR(r.VEd[i], c.VRub[i] * (r.pEd - qEd) + std::max(c.VRub[i], o.VRub[i]) * qEd,
                  1e-12);
    }
    EXPECT_NEAR(r.wEl, (c.WMax * (r.pqp - qqp) + o.WMax * qqp) / r.KrutostD * 1000.0, 1e-12);
    EXPECT_EQ(r.MqpW, r.Lok[r.XKraci ? 0 : 1].Mqp);  // the deflection's cracking uses the same
  }
}

// Solutions solved once and handed in give the result of solving them anew; a solution of other
// edges is ignored.
TEST(Sile, PredaneObjePloceDajuIstiRezultat) {
  TUlaz u = ZadanaZopra();
  u.Rub[1] = {1, 4.0};
  u.Rub[4] = {1, 0.0};
  const TRezultat sam = Izracunaj(u);
  const TPloceUlaza ploce = PloceUlaza(u);
  // Edge 1 is continuous and gets released; edge 4 has no neighbouring span and stays clamped.
  EXPECT_EQ(ploce.Oslobodjena.Upet[1], false);
  EXPECT_EQ(ploce.Oslobodjena.Upet[4], true);
  TUlaz drugi = u;
  drugi.Rub[1] = {0, 0.0};
  // The second set was solved with edge 1 simply supported, so it does not fit u. The results must
  // still equal sam, which shows that the plates are solved again instead of being used.
  for (const TPloceUlaza& p : {ploce, PloceUlaza(drugi)}) {
    TRezultat r;
    Proracunaj(u, r, p);
    EXPECT_EQ(r.kMxOslobodjeno, sam.kMxOslobodjeno);
    EXPECT_EQ(r.kMyOslobodjeno, sam.kMyOslobodjeno);
    EXPECT_EQ(r.Lok[0].MEd, sam.Lok[0].MEd);
    EXPECT_EQ(r.wEl, sam.wEl);
    EXPECT_EQ(r.MasaSipki, sam.MasaSipki);
  }
  // Nx stays 0 when no released plate was solved.
  EXPECT_EQ(PloceUlaza(drugi).Oslobodjena.Nx, 0);  // no continuous edge, nothing to release
}

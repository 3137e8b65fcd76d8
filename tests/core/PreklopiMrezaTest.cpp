// Laps of welded-mesh sheets: the table of least laps of distribution wires, the lap of main
// wires at their design stress, and which wires of a zone are which.
#include "ProracunPomoc.h"
#include "core/calc/Interno.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace zopra;
using namespace zopra::test;
using namespace zopra::calc;

// Table 8.4 for every wire diameter of the built-in catalogue, at the pitches it has.
TEST(PreklopiMreza, RazdjelneZicePoTablici) {
  const struct {
    double fi, korak, l0;  // mm, mm, m
  } slucajevi[] = {
      {4.2, 150, 0.15}, {4.2, 250, 0.25},  // up to 6 mm: 150 mm and one pitch
      {5, 100, 0.15},   {6, 150, 0.15},   {6, 250, 0.25},
      {6.5, 100, 0.25}, {6.5, 150, 0.30},  // above 6 to 8,5 mm: 250 mm and two pitches
      {7, 150, 0.30},   {8, 100, 0.25},   {8, 150, 0.30},
      {9, 100, 0.35},   {9, 150, 0.35},  // above 8,5 to 12 mm: 350 mm and two pitches
      {10, 150, 0.35},  {12, 200, 0.40},  {14, 150, 0.0},  // beyond the table: lapped as main wires
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(testing::Message() << "fi " << s.fi << " korak " << s.korak);
    EXPECT_DOUBLE_EQ(PreklopRazdjelnihZica(s.fi, s.korak), s.l0);
  }
}

// Main wires of C25/30 and B500 in good bond: lb,rqd = fi/4 x 434,78 / 2,6932 = 40,359 fi at
// fyd; every row of a zone laps in one section, so l0 = 1,5 lb,rqd >= max(15 fi; 200 mm), as a
// bar lapped with all its neighbours (eq. 8.10, 8.11).
TEST(PreklopiMreza, GlavneZiceNaProracunskomNaprezanju) {
  TUlaz u;
  ZadaniUlaz(u);
  TRezultat r;
  r.fyd = 500 / 1.15;
  r.fctd = 0.7 * 0.30 * std::pow(25.0, 2.0 / 3.0) / 1.5;
  const struct {
    double fi, udio, l0;  // mm, sigma,sd / fyd, m
  } slucajevi[] =
      {
          {4.2, 1.0, 0.2543}, {5, 1.0, 0.3027}, {6, 1.0, 0.3632}, {6.5, 1.0, 0.3935},
          {7, 1.0, 0.4238},   {8, 1.0, 0.4843}, {9, 1.0, 0.5448}, {10, 1.0, 0.6054},
          {9, 0.8, 0.4359},   // the default 0,30 m falls short of a 9 mm wire at 0,8 fyd
          {4.2, 0.5, 0.200},  // 127 mm at half of fyd: l0,min
          {16, 0.5, 0.4843},  // 15 fi = 240 mm < 484 mm
      };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(testing::Message() << "fi " << s.fi << " udio " << s.udio);
    const double lbRqd = OsnovnaDuljinaSidrenja(u, r, false, s.fi) * s.udio;
    EXPECT_NEAR(DuljinaPreklopaSipki(Alfa6Preklopa(100), lbRqd, s.fi), s.l0, 5e-5);
  }
  // Two-layer laps of main wires all in one section only up to 1200 mm2/m (8.7.5.1(6)).
  EXPECT_TRUE(PreklopJeDopustenUJednomPresjeku(1200));
  EXPECT_FALSE(PreklopJeDopustenUJednomPresjeku(1201));
}

// A fabric heavier than 1200 mm2/m lapped in two layers, all sheets in one section: refused.
TEST(PreklopiMreza, TeskaMrezaNeSmijeSvaUJednomPresjeku) {
  TUlaz u = ZadanaZopra();
  u.TipArmature = 1;
  u.Lx = u.Ly = 8.0;
  u.h = 0.30;
  u.q = 25;
  const TKatalogMreza katalog = {{"T-1", 12, 75, 12, 75}};  // 1508 mm2/m both ways
  TRezultat r;
  Proracunaj(u, r, katalog);
  ASSERT_EQ(r.MrezaDonja, 0);
  EXPECT_DOUBLE_EQ(std::round(r.PreklopiMreza[0][0].AsPoM), 1508);
  EXPECT_FALSE(r.Zadovoljava);
  EXPECT_TRUE(std::any_of(r.Poruke.begin(), r.Poruke.end(), [](const std::string& p) {
    return p.starts_with("GREŠKA: mreža T-1, donja zona - glavne uzdužne žice (As/s = 1508");
  })) << testing::PrintToString(r.Poruke);
}

// Which wires are main: both of a two-way slab's bottom mesh, the main direction of a one-way
// slab's, the wires across a clamped edge's strip; the lap laid is the larger of the need and
// the entered lap, and the sheets lie with it.
TEST(PreklopiMreza, GlavneIRazdjelneZonePolozeneSVecim) {
  const struct {
    const char* opis;
    double lx, ly;
    const char* rubovi;
    bool dvaSmjera;
  } slucajevi[] = {
      {"dva smjera, upet rub 1", 4.5, 6.0, "1000", true},
      {"jedan smjer, upet rub 1", 3.0, 9.0, "1000", false},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TUlaz u = ZadanaZopra();
    u.TipArmature = 1;
    u.Lx = s.lx;
    u.Ly = s.ly;
    u.Preklop = 0.05;
    PostaviRubove(u, s.rubovi);
    const TRezultat r = Izracunaj(u);
    const auto& donja = r.PreklopiMreza[0];
    ASSERT_TRUE(donja[0].Postoji && donja[1].Postoji);
    EXPECT_TRUE(donja[0].Glavne);
    EXPECT_EQ(donja[1].Glavne, s.dvaSmjera);
    if (!s.dvaSmjera) {
      EXPECT_DOUBLE_EQ(donja[1].Potrebno, PreklopRazdjelnihZica(donja[1].Fi, donja[1].Korak));
    }
    ASSERT_TRUE(r.PreklopiMreza[1][0].Postoji);
    EXPECT_TRUE(r.PreklopiMreza[1][0].Glavne);   // across the clamped edge
    EXPECT_FALSE(r.PreklopiMreza[1][1].Glavne);  // along it
    for (const auto& zona : r.PreklopiMreza)
      for (const TPreklopMreze& p : zona) {
        if (!p.Postoji) continue;
        EXPECT_GE(p.Potrebno, 0.15);  // no wire is lapped less than the table's least
        EXPECT_DOUBLE_EQ(p.Polozeno, std::max(p.Potrebno, u.Preklop));
      }
  }
}

// A sheet too small for the lap its wires need: laid at half its side, and the design fails.
TEST(PreklopiMreza, PremaliListZaPreklopPada) {
  TUlaz u = ZadanaZopra();
  u.TipArmature = 1;
  u.q = 10;
  u.MrezaL = 1.0;
  u.MrezaB = 0.5;
  u.Preklop = 0.05;
  const TRezultat r = Izracunaj(u);
  const TPreklopMreze& poprecne = r.PreklopiMreza[0][1];
  ASSERT_TRUE(poprecne.Glavne);
  ASSERT_GT(poprecne.Potrebno, 0.25);
  EXPECT_DOUBLE_EQ(poprecne.Polozeno, 0.25);
  EXPECT_FALSE(r.Zadovoljava);
  const std::string pocetak = "GREŠKA: mreža " +
                              Mreze[static_cast<std::size_t>(r.MrezaDonja)].Naziv +
                              ", donja zona - potreban preklop poprečnih žica";
  EXPECT_TRUE(std::any_of(r.Poruke.begin(), r.Poruke.end(), [&](const std::string& p) {
    return p.starts_with(pocetak);
  })) << testing::PrintToString(r.Poruke);
}

// The share of the largest moment over a lap, by hand: a span as a beam with its ends' moments,
// a top strip falling linearly from the edge's axis to the strip's end.
TEST(PreklopiMreza, UdioMomentaNaMjestuPreklopa) {
  TUlaz u = ZadanaZopra();
  u.Lx = 8.0;
  TRezultat r;
  LokacijaRuba(r, 1).DuljinaPolje = 1.5;
  LokacijaRuba(r, 1).DuljinaSusjed = 0.5;
  const struct {
    const char* rubovi;
    int zona;
    double od, doo, udio;
  } slucajevi[] = {
      {"0000", 0, 1.6, 2.0, 4 * 0.25 * 0.75},  // simply supported: 4 xi (1 - xi) at xi = 0,25
      {"0000", 0, 3.8, 4.3, 1.0},              // over midspan
      {"0000", 0, 6.4, 6.0, 4 * 0.75 * 0.25},  // either order of the ends
      // Clamped at both ends: (xi (1 - xi) / 2 - 1/12) / (1/24) at xi = 0,25.
      {"1100", 0, 1.6, 2.0, 0.25},
      // Clamped at x = 0 alone: the peak 9/128 at xi = 5/8.
      {"1000", 0, 4.9, 5.1, 1.0},
      {"1000", 0, 7.0, 7.6, (0.875 * 0.125 / 2 - 0.125 * 0.125) / (9.0 / 128)},
      {"1000", 1, 0.75, 1.0, 0.5},    // into the field: 1 - 0,75 / 1,5
      {"1000", 1, -0.4, -0.25, 0.5},  // into the neighbour: 1 - 0,25 / 0,5
      {"1000", 1, -0.1, 0.3, 1.0},    // over the axis
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(testing::Message() << s.rubovi << " zona " << s.zona << " " << s.od);
    PostaviRubove(u, s.rubovi);
    EXPECT_NEAR(UdioMomentaPreklopa(u, r, s.zona, true, s.od, s.doo), s.udio, 1e-9);
  }
}

// Three sheets over a 12 m simply supported span, their laps at 5,7 and 11,4 m: the first near
// midspan, where main wires at fyd would carry more than 0,8 fyd. Shortening the first piece to
// 3,31 m moves both laps to where the moment is at most 0,8 of its peak (x <= 3,31 and x >= 8,69
// m), with no fourth sheet; distribution wires are left where they lie.
TEST(PreklopiMreza, PreklopGlavnihZicaIzvanNajvecegMomenta) {
  for (const bool glavne : {true, false}) {
    SCOPED_TRACE(glavne);
    TUlaz u = ZadanaZopra();
    u.Lx = 12.0;
    TRezultat r;
    r.fyd = 434.8;
    TPreklopMreze& p = r.PreklopiMreza[0][0];
    p.Glavne = glavne;
    p.SigmaSd = r.fyd;
    PolozListove(u, r, 6, true, false, 0.02, 0, 12.0, 0, 2.0, 0.3, 0.3, 0);
    ASSERT_EQ(r.Listovi.size(), 3u);
    EXPECT_NEAR(r.Listovi[0].Dx, glavne ? 3.31 : 6.0, 1e-9);
    EXPECT_NEAR(r.Listovi[2].X + r.Listovi[2].Dx, 12.0, 1e-9);
    for (std::size_t i = 0; i + 1 < r.Listovi.size(); ++i)  // every lap at least 0,30 m
      EXPECT_GE(r.Listovi[i].X + r.Listovi[i].Dx - r.Listovi[i + 1].X, 0.3 - 1e-9);
    if (glavne) {
      EXPECT_LE(p.UdioMomenta, 0.8 + 1e-9);
    }
  }
}

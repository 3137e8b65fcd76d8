#include "core/ZopraCalc.h"

#include <gtest/gtest.h>

using namespace zopra;

namespace {

class Listovi : public ::testing::Test {
 protected:
  void SetUp() override {
    UgradeneMreze();
    ZadaniUlaz(u);  // sheets 6,0 x 2,15 m, lap 0,3 m
  }
  TUlaz u;
  TRezultat r;
};

}  // namespace

// The default 4,5 x 6,0 slab to the cover: 4,71 x 6,21 m, length along x.
TEST_F(Listovi, DonjaMrezaZadaneZopre) {
  const int n = PolozListove(u, r, 6, true, false, 0.024, -0.105, 4.605, -0.105, 6.105);
  EXPECT_EQ(n, 4);
  ASSERT_EQ(r.Listovi.size(), 4u);
  const double y[] = {0, 1.85, 3.70, 5.55}, dy[] = {2.15, 2.15, 2.15, 0.66};
  for (std::size_t i = 0; i < 4; ++i) {
    const TListMreze& l = r.Listovi[i];
    EXPECT_EQ(l.Mreza, 6);
    EXPECT_NEAR(l.X, -0.105, 1e-12);
    EXPECT_NEAR(l.Y, -0.105 + y[i], 1e-12);
    EXPECT_NEAR(l.Dx, 4.71, 1e-12);
    EXPECT_NEAR(l.Dy, dy[i], 1e-12);
    EXPECT_TRUE(l.UzduzneX);
    EXPECT_FALSE(l.Gornja);
    EXPECT_DOUBLE_EQ(l.Visina, 0.024);
  }
}

// A strip 1,2 m across edge 3 and 5,5 m along it, sheet length across the edge (along y).
TEST_F(Listovi, KratkiKomadiSeRezuIzJednogLista) {
  const int n = PolozListove(u, r, 13, false, true, 0.15, 0, 5.5, -0.1, 1.1);
  EXPECT_EQ(n, 1);  // 3 pieces, 5 per sheet
  ASSERT_EQ(r.Listovi.size(), 3u);
  const double x[] = {0, 1.85, 3.70}, dx[] = {2.15, 2.15, 1.80};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(r.Listovi[i].X, x[i], 1e-12);
    EXPECT_NEAR(r.Listovi[i].Dx, dx[i], 1e-12);
    EXPECT_NEAR(r.Listovi[i].Y, -0.1, 1e-12);
    EXPECT_NEAR(r.Listovi[i].Dy, 1.2, 1e-12);
  }
}

TEST_F(Listovi, ViseRedovaUzduzSaPreklopom) {
  // 12,5 x 2,0 m: rows at 0, 5,7 and 11,4 m; the last 1,1 m long, its one piece a sheet alone.
  const int n = PolozListove(u, r, 6, true, false, 0.024, 0, 12.5, 0, 2.0);
  EXPECT_EQ(n, 3);
  ASSERT_EQ(r.Listovi.size(), 3u);
  EXPECT_NEAR(r.Listovi[1].X, 5.7, 1e-12);
  EXPECT_NEAR(r.Listovi[2].X, 11.4, 1e-12);
  EXPECT_NEAR(r.Listovi[2].Dx, 1.1, 1e-12);
  EXPECT_NEAR(r.Listovi[2].Dy, 2.0, 1e-12);
}

TEST_F(Listovi, RekapitulacijaZbrajaIstuMrezuUIstojZoni) {
  DodajURekap(u, r, 6, true, 2);
  DodajURekap(u, r, 6, false, 4);
  DodajURekap(u, r, 6, true, 1);
  ASSERT_EQ(r.MrezeRekap.size(), 2u);
  const double masaLista = MasaMreze(MrezaKataloga(Mreze, 6)) * 6.0 * 2.15;  // Q-335, 67,9 kg
  EXPECT_EQ(r.MrezeRekap[0].Listova, 3);
  EXPECT_TRUE(r.MrezeRekap[0].Gornja);
  EXPECT_NEAR(r.MrezeRekap[0].Masa, 3 * masaLista, 1e-9);
  EXPECT_EQ(r.MrezeRekap[1].Listova, 4);
  EXPECT_NEAR(r.MrezeRekap[1].Masa, 4 * masaLista, 1e-9);
}

// Default slab in both mesh kinds, by hand: the bottom mesh over 4,71 x 6,21 m, less the U-bars'
// webs at its four edges, in four pieces; R-131 strips 1,24 m (edges 1, 2: 0,09 + 1,15) and 1,59 m
// (edges 3, 4: 0,09 + 1,50) across the edge, between the inner faces of the crossing supports;
// three pieces of each strip cut from one sheet. Sheet masses: 6,0 x 2,15 m x MasaMreze (Q-283
// 4,439, Q-196 3,083, R-131 1,463 kg/m2).
TEST_F(Listovi, ZadanaZopraUObjeVrsteMreza) {
  struct TKomad {
    double x, y, dx, dy;
  };
  const TKomad gornji[] = {
      {-0.09, 0.125, 1.24, 2.15}, {-0.09, 1.975, 1.24, 2.15}, {-0.09, 3.825, 1.24, 2.05},
      {3.35, 0.125, 1.24, 2.15},  {3.35, 1.975, 1.24, 2.15},  {3.35, 3.825, 1.24, 2.05},
      {0.125, -0.09, 2.15, 1.59}, {1.975, -0.09, 2.15, 1.59}, {3.825, -0.09, 0.55, 1.59},
      {0.125, 4.5, 2.15, 1.59},   {1.975, 4.5, 2.15, 1.59},   {3.825, 4.5, 0.55, 1.59},
  };
  const struct {
    std::uint8_t tip;
    int donja;
    double visinaDonje, masaDonje;
    double r;  // the wire's radius: the border wires keep cnom to the outer faces
    // and lie inside the webs of the 8 mm U-bars (with bars, inside the bottom bars' hooks too)
    double hrbat;
    // The last piece, 0,66 - 2 (r + hrbat) cut up to the whole centimetre, ending at the cover.
    double posljednji;
  } slucajevi[] = {
      {1, 5, 0.023, 229.06, 0.003, 0.008, 0.64},    // 20 + 6/2 mm
      {2, 2, 0.0225, 159.07, 0.0025, 0.016, 0.63},  // 20 + 5/2 mm
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(static_cast<int>(s.tip));
    u.TipArmature = s.tip;
    Proracunaj(u, r);
    ASSERT_EQ(r.MrezaDonja, s.donja);
    ASSERT_EQ(r.Listovi.size(), 16u);
    for (std::size_t i = 0; i < 4; ++i) {
      const TListMreze& l = r.Listovi[i];
      EXPECT_EQ(l.Mreza, s.donja);
      EXPECT_FALSE(l.Gornja);
      EXPECT_TRUE(l.UzduzneX);
      EXPECT_NEAR(l.Y,
                  i < 3 ? -0.105 + s.hrbat + s.r + 1.85 * static_cast<double>(i)
                        : 6.105 - s.hrbat - s.r - s.posljednji,
                  1e-9);
      EXPECT_NEAR(l.Dy, i < 3 ? 2.15 : s.posljednji, 1e-9);
      EXPECT_NEAR(l.Visina, s.visinaDonje, 1e-12);
    }
    for (std::size_t i = 0; i < 12; ++i) {
      SCOPED_TRACE(i);
      const TListMreze& l = r.Listovi[i + 4];
      const TKomad& o = gornji[i];
      EXPECT_EQ(l.Mreza, 13);
      EXPECT_TRUE(l.Gornja);
      EXPECT_EQ(l.UzduzneX, i < 6);  // wires across the edge
      EXPECT_NEAR(l.X, o.x, 1e-9);
      EXPECT_NEAR(l.Y, o.y, 1e-9);
      EXPECT_NEAR(l.Dx, o.dx, 1e-9);
      EXPECT_NEAR(l.Dy, o.dy, 1e-9);
      EXPECT_NEAR(l.Visina, i < 6 ? 0.1575 : 0.1483, 1e-12);  // d of the strip
    }
    ASSERT_EQ(r.MrezeRekap.size(), 2u);
    EXPECT_EQ(r.MrezeRekap[0].Mreza, s.donja);
    EXPECT_EQ(r.MrezeRekap[0].Listova, 4);
    EXPECT_NEAR(r.MrezeRekap[0].Masa, s.masaDonje, 0.01);
    EXPECT_EQ(r.MrezeRekap[1].Mreza, 13);
    EXPECT_TRUE(r.MrezeRekap[1].Gornja);
    EXPECT_EQ(r.MrezeRekap[1].Listova, 4);
    EXPECT_NEAR(r.MrezeRekap[1].Masa, 75.47, 0.01);
    EXPECT_NEAR(r.MasaMreza, s.masaDonje + 75.47, 0.02);
  }
}

// Sizes are decided as cut, rounded once: a row whose length is 1,20 m but for the sum's last
// bit takes five pieces from a 6 m sheet, and two pieces cut to 2,755 m are one mark whatever
// the last bit of their sums.
TEST_F(Listovi, VelicinaKomadaPremaRezanju) {
  // Five pieces across 8,9 m (at 0, 1,85, ... 7,40 m, the last 1,50 m wide), all 1,2 m along y.
  const double duz = 0.1 + 1.1000000000000002;  // 1,2000000000000002 m
  ASSERT_NE(duz, 1.2);
  const int n = PolozListove(u, r, 13, false, true, 0.15, 0, 8.9, 0, duz);
  EXPECT_EQ(r.Listovi.size(), 5u);
  EXPECT_EQ(n, 1);  // all five from one sheet
  r.Listovi = {TListMreze{6, 0, 0, 2.755, 2.15, true},
               TListMreze{6, 0, 3, 2.754999999999999, 2.15, true}};
  OznaciKomade(r);
  EXPECT_EQ(r.Listovi[0].Oznaka, r.Listovi[1].Oznaka);
  EXPECT_EQ(DimenzijeKomada(r.Listovi[1]), "2,76x2,15");
}

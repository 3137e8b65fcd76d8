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
  // 12,5 x 2,0 m: rows at 0, 5,7 and 11,4 m; the last 1,1 m long. No cutting: longer than L/2.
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
  const double masaLista = MasaMreze(Mreze[6]) * 6.0 * 2.15;  // Q-335, 67,9 kg
  EXPECT_EQ(r.MrezeRekap[0].Listova, 3);
  EXPECT_TRUE(r.MrezeRekap[0].Gornja);
  EXPECT_NEAR(r.MrezeRekap[0].Masa, 3 * masaLista, 1e-9);
  EXPECT_EQ(r.MrezeRekap[1].Listova, 4);
  EXPECT_NEAR(r.MrezeRekap[1].Masa, 4 * masaLista, 1e-9);
}

// Default slab in meshes: the bottom Q-283 in four sheets, R-131 strips over the four edges
// cut from one sheet each.
TEST_F(Listovi, ZadanaZopraUMrezama) {
  u.TipArmature = 1;
  Proracunaj(u, r);
  ASSERT_EQ(r.MrezaDonja, 5);
  ASSERT_EQ(r.Listovi.size(), 16u);
  const TListMreze& prvaGornja = r.Listovi[4];  // edge 1: from -S = -0,09 to P = 1,15
  EXPECT_TRUE(prvaGornja.Gornja);
  EXPECT_TRUE(prvaGornja.UzduzneX);
  EXPECT_NEAR(prvaGornja.X, -0.09, 1e-12);
  EXPECT_NEAR(prvaGornja.Dx, 1.24, 1e-12);
  EXPECT_NEAR(prvaGornja.Y, 0.125, 1e-12);
  const TListMreze& treciRub = r.Listovi[10];  // edge 3, sheet length along y
  EXPECT_FALSE(treciRub.UzduzneX);
  EXPECT_NEAR(treciRub.Dy, 0.09 + 1.5, 1e-12);
  ASSERT_EQ(r.MrezeRekap.size(), 2u);
  EXPECT_EQ(r.MrezeRekap[0].Mreza, 5);
  EXPECT_EQ(r.MrezeRekap[0].Listova, 4);
  EXPECT_EQ(r.MrezeRekap[1].Mreza, 13);
  EXPECT_EQ(r.MrezeRekap[1].Listova, 4);
  EXPECT_NEAR(r.MasaMreza, r.MrezeRekap[0].Masa + r.MrezeRekap[1].Masa, 1e-9);
}

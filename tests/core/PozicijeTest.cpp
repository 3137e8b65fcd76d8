#include "ProracunPomoc.h"
#include "core/ZopraCalc.h"
#include "core/calc/Interno.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace zopra;
using zopra::test::Izracunaj;
using zopra::test::PostaviRubove;

TEST(RasporedSipki, KrajnjeSipkeNaRubovimaSirine) {
  const struct {
    double s, k;
    int komada;
    double razmak;
  } slucajevi[] = {
      {0.15, 4.25, 30, 4.25 / 29},
      {0.15, 4.5, 31, 0.15},  // 4,5 / 0,15 is 30 only up to round-off
      {0.2, 0.1, 2, 0.1},
      {0.15, 1e-8, 2, 1e-8},  // a round-off above zero: one interval, not a division by zero
      {0.15, 0, 1, 0},
      {0.15, -0.3, 1, 0},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(testing::Message() << s.s << " / " << s.k);
    const TRaspored r = RasporedSipki(s.s, s.k);
    EXPECT_EQ(r.Komada, s.komada);
    EXPECT_DOUBLE_EQ(r.Razmak, s.razmak);
  }
}

TEST(DodajPoziciju, BrojiZaokruzujeIIspravljaOblik) {
  TRezultat r;
  TPozicija p;
  p.Fi = 10, p.Oblik = 1, p.Komada = 5;
  p.X1 = 0, p.Y1 = 0, p.X2 = 3.0, p.Y2 = 4.0;
  p.KukaA = 0.125, p.KukaB = 0.375;  // halves go to the even hundredth
  DodajPoziciju(r, p);
  p.KukaA = p.KukaB = 0.004;  // hooks that round away make a straight bar
  DodajPoziciju(r, p);
  p.Fi = 0;
  DodajPoziciju(r, p);
  p.Fi = 10, p.Komada = 0;
  DodajPoziciju(r, p);

  ASSERT_EQ(r.Pozicije.size(), 2u);
  EXPECT_EQ(r.Pozicije[0].Broj, 1);
  EXPECT_EQ(r.Pozicije[1].Broj, 2);
  EXPECT_DOUBLE_EQ(r.Pozicije[0].Duljina, 5.0);
  EXPECT_DOUBLE_EQ(r.Pozicije[0].KukaA, 0.12);
  EXPECT_DOUBLE_EQ(r.Pozicije[0].KukaB, 0.38);
  EXPECT_EQ(r.Pozicije[0].Oblik, 1);
  EXPECT_EQ(r.Pozicije[1].Oblik, 0);
}

namespace {

// Expected position: schedule values and the plan line of its first bar.
struct TOcekivana {
  double fi;
  int oblik;
  double duljina, kukaA, kukaB;
  int komada;
  double razmak;
  const char* opis;
  int lokacija;
  double x1, y1, x2, y2, korakX, korakY, visina;
  bool gornja;
};

void UsporediPozicije(const TRezultat& r, const std::vector<TOcekivana>& ocekivane) {
  ASSERT_EQ(r.Pozicije.size(), ocekivane.size());
  for (std::size_t i = 0; i < ocekivane.size(); ++i) {
    const TPozicija& p = r.Pozicije[i];
    const TOcekivana& o = ocekivane[i];
    SCOPED_TRACE(o.opis);
    EXPECT_EQ(p.Broj, static_cast<int>(i) + 1);
    EXPECT_EQ(p.Fi, o.fi);
    EXPECT_EQ(p.Oblik, o.oblik);
    EXPECT_NEAR(p.Duljina, o.duljina, 1e-9);
    EXPECT_NEAR(p.KukaA, o.kukaA, 1e-9);
    EXPECT_NEAR(p.KukaB, o.kukaB, 1e-9);
    EXPECT_EQ(p.Komada, o.komada);
    EXPECT_NEAR(p.Razmak, o.razmak, 1e-9);
    EXPECT_EQ(p.Opis, o.opis);
    EXPECT_EQ(p.Lokacija, o.lokacija);
    EXPECT_NEAR(p.X1, o.x1, 1e-9);
    EXPECT_NEAR(p.Y1, o.y1, 1e-9);
    EXPECT_NEAR(p.X2, o.x2, 1e-9);
    EXPECT_NEAR(p.Y2, o.y2, 1e-9);
    EXPECT_NEAR(p.KorakX, o.korakX, 1e-9);
    EXPECT_NEAR(p.KorakY, o.korakY, 1e-9);
    EXPECT_NEAR(p.Visina, o.visina, 1e-9);
    EXPECT_EQ(p.Gornja, o.gornja);
  }
}

class ZadanaZopra : public ::testing::Test {
 protected:
  void SetUp() override {
    UgradeneMreze();
    ZadaniUlaz(u);
  }
  TUlaz u;
  TRezultat r;
};

}  // namespace

// 4,5 x 6,0 m, h = 0,18, t = 0,25, cnom = 20 mm, all edges simply supported: x bars 8/17,5
// (d = 156), y bars 8/22,5 (d = 148), structural top bars 8/40 with distribution bars 8/25; the
// top bars reach 0,2 L past the support's face: 0,2 x 4,5 + 0,125 = 1,025 and 0,2 x 6,0 + 0,125
// = 1,325 from the axis, up to 5 cm.
TEST_F(ZadanaZopra, SipkePozicijuPoPoziciju) {
  Proracunaj(u, r);
  // Hooks stand cnom + 4 mm inside the outer faces (the top ones 15 mm); bottom hooks end cnom
  // under the top face, top hooks a radius above the bottom bars (20 + 16 + 4 mm), from each
  // bar's own level, whole cm down. Distribution bars stop 8 mm short of the crossing edges' top
  // bars, which take over their task in the corners.
  const double k = 0.125, h = 0.125 - 0.02 - 0.004, xk = 4.5 + h, yk = 6.0 + h;
  UsporediPozicije(
      r, {
             {8, 1, 4.70, 0.13, 0.13, 34, 0.175, "donja zona, smjer x", 0, -h, k, xk, k, 0,
              5.75 / 33, 0.024, false},
             {8, 1, 6.20, 0.12, 0.12, 20, 0.225, "donja zona, smjer y", 1, k, -h, k, yk, 4.25 / 19,
              0, 0.032, false},
             {8, 1, 1.14, 0.11, 0, 16, 0.4, "gornja zona, lijevi (x=0)", 2, -0.09, k, 1.05, k, 0,
              5.75 / 15, 0.156, true},
             {8, 1, 1.14, 0.11, 0, 16, 0.4, "gornja zona, desni (x=Lx)", 3, 4.59, k, 3.45, k, 0,
              5.75 / 15, 0.156, true},
             {8, 1, 1.44, 0.10, 0, 12, 0.4, "gornja zona, donji (y=0)", 4, k, -0.09, k, 1.35,
              4.25 / 11, 0, 0.148, true},
             {8, 1, 1.44, 0.10, 0, 12, 0.4, "gornja zona, gornji (y=Ly)", 5, k, 6.09, k, 4.65,
              4.25 / 11, 0, 0.148, true},
             {8, 0, 3.28, 0, 0, 5, 0.25, "razdjelna gornja, lijevi (x=0)", 2, 0.025, 1.358, 0.025,
              4.642, 1.0 / 4, 0, 0.148, true},
             {8, 0, 3.28, 0, 0, 5, 0.25, "razdjelna gornja, desni (x=Lx)", 3, 3.475, 1.358, 3.475,
              4.642, 1.0 / 4, 0, 0.148, true},
             {8, 0, 2.38, 0, 0, 7, 0.25, "razdjelna gornja, donji (y=0)", 4, 1.058, 0.025, 3.442,
              0.025, 0, 1.3 / 6, 0.14, true},
             {8, 0, 2.38, 0, 0, 7, 0.25, "razdjelna gornja, gornji (y=Ly)", 5, 1.058, 4.675, 3.442,
              4.675, 0, 1.3 / 6, 0.14, true},
             // Corner bars under the top layers (y under x: 124 and 132 mm), straight from over
             // the support (inside the hooks' bends) to 1,35 m + lbd, in rows up to 1,35 m.
             {8, 0, 1.74, 0.00, 0.00, 6, 0.25, "kutna armatura, K1 (x=0, y=0), smjer x", 6, -0.065,
              0.146, 1.67287290415, 0.146, 0, 0.2408, 0.132, true},
             {8, 0, 1.74, 0.00, 0.00, 6, 0.25, "kutna armatura, K1 (x=0, y=0), smjer y", 7, 0.146,
              -0.065, 0.146, 1.67287290415, 0.2408, 0, 0.124, true},
             {8, 0, 1.74, 0.00, 0.00, 6, 0.25, "kutna armatura, K2 (x=Lx, y=0), smjer x", 8, 4.565,
              0.146, 2.82712709585, 0.146, 0, 0.2408, 0.132, true},
             {8, 0, 1.74, 0.00, 0.00, 6, 0.25, "kutna armatura, K2 (x=Lx, y=0), smjer y", 9, 3.15,
              -0.065, 3.15, 1.67287290415, 0.2408, 0, 0.124, true},
             {8, 0, 1.74, 0.00, 0.00, 6, 0.25, "kutna armatura, K3 (x=0, y=Ly), smjer x", 10,
              -0.065, 4.65, 1.67287290415, 4.65, 0, 0.2408, 0.132, true},
             {8, 0, 1.74, 0.00, 0.00, 6, 0.25, "kutna armatura, K3 (x=0, y=Ly), smjer y", 11, 0.146,
              6.065, 0.146, 4.32712709585, 0.2408, 0, 0.124, true},
             {8, 0, 1.74, 0.00, 0.00, 6, 0.25, "kutna armatura, K4 (x=Lx, y=Ly), smjer x", 12,
              4.565, 4.65, 2.82712709585, 4.65, 0, 0.2408, 0.132, true},
             {8, 0, 1.74, 0.00, 0.00, 6, 0.25, "kutna armatura, K4 (x=Lx, y=Ly), smjer y", 13, 3.15,
              6.065, 3.15, 4.32712709585, 0.2408, 0, 0.124, true},
             // Chairs of three heights, each where the room takes it: 7,5 cm up to the corner
             // bars, 8 cm and 10 cm under the strips' distribution bars.
             {8, 3, 0.20, 0.075, 0.15, 26, 0, "jahači - držači gornje armature (4 kom/m2)", -1, 0,
              0, 0.2, 0, 0, 0, 0.04, true},
             {8, 3, 0.20, 0.08, 0.15, 8, 0, "jahači - držači gornje armature (4 kom/m2)", -1, 0, 0,
              0.2, 0, 0, 0, 0.04, true},
             {8, 3, 0.20, 0.10, 0.15, 15, 0, "jahači - držači gornje armature (4 kom/m2)", -1, 0, 0,
              0.2, 0, 0, 0, 0.04, true},
         });
  EXPECT_EQ(OpisOblika(r.Pozicije[0]), "2 kuke 13 cm gore");
  EXPECT_EQ(OpisOblika(r.Pozicije[2]), "kuka 11 cm dolje");
  EXPECT_TRUE(r.Listovi.empty());
  EXPECT_TRUE(r.MrezeRekap.empty());
}

// Meshes: bottom Q-283, strips R-131 with U-bars 8/15 along every (simply supported) edge.
TEST_F(ZadanaZopra, MrezeUSipkeIJahaci) {
  u.TipArmature = 1;
  Proracunaj(u, r);
  ASSERT_EQ(r.MrezaDonja, 5);
  // The web cnom + 4 mm inside the face; the legs of edges 1 and 2 on the bottom mesh (20 + 12 +
  // 4 mm) and under the top strips (180 - 20 - 12 - 4 mm, 10 cm down); those of edges 3 and 4 one
  // diameter inside them.
  const double k = 0.125, w = 0.125 - 0.02 - 0.004;
  UsporediPozicije(
      r, {
             {8, 2, 0.38, 0.10, 0, 40, 0.15, "U-šipke, lijevi (x=0)", 2, -w, k, 0.275, k, 0,
              5.75 / 39, 0.036, true},
             {8, 2, 0.38, 0.10, 0, 40, 0.15, "U-šipke, desni (x=Lx)", 3, 4.5 + w, k, 4.225, k, 0,
              5.75 / 39, 0.036, true},
             {8, 2, 0.38, 0.08, 0, 30, 0.15, "U-šipke, donji (y=0)", 4, k, -w, k, 0.275, 4.25 / 29,
              0, 0.044, true},
             {8, 2, 0.38, 0.08, 0, 30, 0.15, "U-šipke, gornji (y=Ly)", 5, k, 6.0 + w, k, 5.725,
              4.25 / 29, 0, 0.044, true},
             // Corner bars under the U-bars' upper legs, over zones of 2,1 x 2,7 m: the strips'
             // and U-bars' steel does not resist the twisting moment as far.
             {8, 0, 2.05, 0.00, 0.00, 10, 0.225, "kutna armatura, K1 (x=0, y=0), smjer x", 6,
              -0.076, 0.146, 1.97287290415, 0.146, 0, 0.200444444444, 0.116, true},
             {8, 0, 2.35, 0.00, 0.00, 8, 0.225, "kutna armatura, K1 (x=0, y=0), smjer y", 7, 0.146,
              -0.076, 0.146, 2.27287290415, 0.214857142857, 0, 0.108, true},
             {8, 0, 2.05, 0.00, 0.00, 10, 0.225, "kutna armatura, K2 (x=Lx, y=0), smjer x", 8,
              4.576, 0.146, 2.52712709585, 0.146, 0, 0.200444444444, 0.116, true},
             {8, 0, 2.35, 0.00, 0.00, 8, 0.225, "kutna armatura, K2 (x=Lx, y=0), smjer y", 9, 2.85,
              -0.076, 2.85, 2.27287290415, 0.214857142857, 0, 0.108, true},
             {8, 0, 2.05, 0.00, 0.00, 10, 0.225, "kutna armatura, K3 (x=0, y=Ly), smjer x", 10,
              -0.076, 4.05, 1.97287290415, 4.05, 0, 0.200444444444, 0.116, true},
             {8, 0, 2.35, 0.00, 0.00, 8, 0.225, "kutna armatura, K3 (x=0, y=Ly), smjer y", 11,
              0.146, 6.076, 0.146, 3.72712709585, 0.214857142857, 0, 0.108, true},
             {8, 0, 2.05, 0.00, 0.00, 10, 0.225, "kutna armatura, K4 (x=Lx, y=Ly), smjer x", 12,
              4.576, 4.05, 2.52712709585, 4.05, 0, 0.200444444444, 0.116, true},
             {8, 0, 2.35, 0.00, 0.00, 8, 0.225, "kutna armatura, K4 (x=Lx, y=Ly), smjer y", 13,
              2.85, 6.076, 2.85, 3.72712709585, 0.214857142857, 0, 0.108, true},
             // Chairs clear of the U-bars' reach, up to the corner bars or the strips' wires.
             {8, 3, 0.20, 0.06, 0.15, 34, 0, "jahači - držači gornje armature (4 kom/m2)", -1, 0, 0,
              0.2, 0, 0, 0, 0.036, true},
             {8, 3, 0.20, 0.07, 0.15, 9, 0, "jahači - držači gornje armature (4 kom/m2)", -1, 0, 0,
              0.2, 0, 0, 0, 0.036, true},
             {8, 3, 0.20, 0.11, 0.15, 4, 0, "jahači - držači gornje armature (4 kom/m2)", -1, 0, 0,
              0.2, 0, 0, 0, 0.036, true},
         });
  EXPECT_EQ(OpisOblika(r.Pozicije[0]), "U 38/10/38 cm");
}

// Meshes + bars: Q-196 with 8 mm bars in both bottom directions, strips as above.
TEST_F(ZadanaZopra, MrezePlusSipkeDonjeSipkeMeduZicama) {
  u.TipArmature = 2;
  Proracunaj(u, r);
  ASSERT_EQ(r.MrezaDonja, 2);
  ASSERT_EQ(r.Pozicije.size(), 16u);  // with the corner bars of the four corners
  const TPozicija& x = r.Pozicije[0];
  EXPECT_EQ(x.Opis, "donja zona, smjer x");
  EXPECT_EQ(x.Komada, 14);
  EXPECT_DOUBLE_EQ(x.Razmak, 0.475);
  EXPECT_NEAR(x.KukaA, 0.12, 1e-12);
  EXPECT_EQ(r.Pozicije[1].Opis, "donja zona, smjer y");
  // On the bottom mesh Q-196 (2 x 5 mm) and both bottom bars (2 x 8 mm): 20 + 10 + 16 + 4 mm.
  EXPECT_NEAR(r.Pozicije[2].Visina, 0.050, 1e-12);
  // Chairs clear of the U-bars' reach, under the corner bars there: bent to 5 mm.
  EXPECT_EQ(r.Pozicije[14].Oblik, 3);
  EXPECT_NEAR(r.Pozicije[14].KukaA, 0.04, 1e-12);
  EXPECT_NEAR(r.Pozicije[15].KukaA, 0.095, 1e-12);
  EXPECT_EQ(OpisOblika(r.Pozicije[14]), "jahač H=4 cm");
}

TEST_F(ZadanaZopra, KontinuiraniRubBezKukeISRavnomGornjomSipkom) {
  u.Rub[2] = {1, 6.0};
  Proracunaj(u, r);
  const TPozicija& donja = r.Pozicije[0];
  EXPECT_EQ(donja.Opis, "donja zona, smjer x");
  EXPECT_GT(donja.KukaA, 0);
  EXPECT_EQ(donja.KukaB, 0);
  EXPECT_EQ(OpisOblika(donja), "kuka 13 cm gore");
  const TPozicija& gornja = r.Pozicije[3];
  ASSERT_EQ(gornja.Opis, "gornja zona, desni (x=Lx)");
  EXPECT_EQ(gornja.Oblik, 0);
  EXPECT_EQ(OpisOblika(gornja), "ravna");
  EXPECT_DOUBLE_EQ(gornja.X1, 4.5 + 2.0);  // LSusjed/3 into the neighbour
  // Into the own field d past where the moment of the two fields stops hogging: 1,395 + 0,154,
  // beyond Lx/3.
  EXPECT_DOUBLE_EQ(gornja.Duljina, 3.55);
  // Its distribution bars span both fields: 1,55 + 2,0 less 25 mm at each end.
  const TPozicija& razdjelna = r.Pozicije[7];
  ASSERT_EQ(razdjelna.Opis, "razdjelna gornja, desni (x=Lx)");
  ASSERT_DOUBLE_EQ(razdjelna.Razmak, 0.25);
  EXPECT_EQ(razdjelna.Komada, 15);  // 3,50 / 0,25: 14 intervals
  EXPECT_DOUBLE_EQ(razdjelna.X1, 4.5 - 1.55 + 0.025);
  EXPECT_DOUBLE_EQ(razdjelna.KorakX, 3.50 / 14);
}

// A bar that the covers and the layers below it leave no room for fails the design, each such
// position named once; a hook short by a few millimetres counts although it rounds to 0,00 m.
TEST_F(ZadanaZopra, PretankaZopraZaKukeJeGreska) {
  const struct {
    const char* opis;
    double h, cnom;
    std::vector<int> bezMjesta;  // positions named, in order
  } slucajevi[] = {
      // 4 mm between the covers for 10 mm x and 8 mm y bars: hooks of -6 and -14 mm; the 8 mm
      // top bars over the four edges and their distribution bars do not fit either.
      {"h 0,08, cnom 38", 0.08, 38, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      // 20 mm between the covers for 12 mm x and 10 mm y bars: the y hook is -2 mm, and the top
      // layers would run through the bottom ones.
      {"h 0,18, cnom 80", 0.18, 80, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
      // 24 mm for 12 mm x and 8 mm y bars: hooks that round to 0 on bottom bars that fit, but
      // 4 mm left for 8 mm top bars.
      {"h 0,18, cnom 78", 0.18, 78, {3, 4, 5, 6, 7, 8, 9, 10}},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    u.h = s.h, u.cnom = s.cnom;
    u.Jahaci = 0;  // no chairs: their own check would also fail the thinnest slabs
    Proracunaj(u, r);
    std::vector<int> imenovane;
    for (const TPozicija& p : r.Pozicije) {
      const std::string poruka = "GREŠKA: pozicija " + std::to_string(p.Broj) + " (" + p.Opis +
                                 ") - debljina zopre nije dovoljna za zaštitne slojeve i armaturu.";
      if (std::find(r.Poruke.begin(), r.Poruke.end(), poruka) != r.Poruke.end())
        imenovane.push_back(p.Broj);
    }
    EXPECT_EQ(imenovane, s.bezMjesta);
    EXPECT_EQ(r.Zadovoljava, s.bezMjesta.empty());
  }
}

// On a narrow slab the U-bars' legs stop inside the opposite edge's cover and hooks, never past
// its outer face: Lx 1,0 m with 0,2 m supports, the legs of edge 1 (2 h + 2 cm = 1,25 m from
// the outer face) would reach x = 1,15 m where the face is at 1,10 m.
TEST(UPozicija, KrakoviStajuPrijeSuprotnogRuba) {
  for (const double lx : {1.0, 0.5}) {
    SCOPED_TRACE(lx);
    TUlaz u = test::ZadanaZopra();
    u.TipArmature = 1;
    u.Lx = lx;
    u.Ly = 3.0;
    u.h = 0.6;
    u.t = 0.2;
    PostaviRubove(u, "0111");
    const TRezultat r = Izracunaj(u);
    const auto up = std::find_if(r.Pozicije.begin(), r.Pozicije.end(), [](const TPozicija& p) {
      return p.Oblik == 2 && p.Lokacija == 2;
    });
    ASSERT_NE(up, r.Pozicije.end());
    const double lice = u.Lx + u.t / 2 - u.cnom / 1000;  // the outer face of edge 2, less cover
    EXPECT_LE(std::max(up->X1, up->X2) + up->Fi / 2000, lice + 1e-9);
    // and inside the hooks of the bottom bars standing at edge 2
    EXPECT_LE(std::max(up->X1, up->X2),
              calc::PrviUzRub(u, r, 2, calc::TSlojReda::Gornji, up->Fi / 2000) + 1e-9);
  }
}

// One rule says where the slab has an outer face: at an edge without a neighbouring field.
// Clamped or simply supported, an edge with a neighbour has concrete beyond it: the bottom bars
// end straight cnom short of the support's far face, the top bars run on into the neighbour, no
// U-bars close it and the rows along it reach its axis (t = 0). At a face the bottom bars hook
// up, the top bars hook down, the U-bars close it and every row keeps the cover.
TEST(VanjskaPloha, SvakaSipkaSlijediJednoPravilo) {
  const struct {
    int tip;
    double lSusjed;
  } rubovi[] = {{0, 0.0}, {0, 4.0}, {1, 0.0}, {1, 4.0}};
  for (const auto& s : rubovi) {
    for (const std::uint8_t vrsta : {std::uint8_t{0}, std::uint8_t{1}}) {
      SCOPED_TRACE(testing::Message() << "rub 2: tip " << s.tip << ", susjed " << s.lSusjed
                                      << ", armatura " << int(vrsta));
      TUlaz u = test::ZadanaZopra();
      u.TipArmature = vrsta;
      u.t = 0;
      u.Rub[2] = {static_cast<std::uint8_t>(s.tip), s.lSusjed};
      const TRezultat r = Izracunaj(u);
      const bool ploha = !(s.lSusjed > 0);
      ASSERT_EQ(calc::RubJePloha(u, 2), ploha);
      const double c = u.cnom / 1000, lice = u.Lx;  // the outer face at t = 0
      for (const TPozicija& p : r.Pozicije) {
        if (p.Oblik == 3) continue;  // chairs have their own tests
        SCOPED_TRACE(p.Opis);
        const double rs = p.Fi / 2000;
        if (p.Lokacija == 0) {  // bottom bars across edge 2
          EXPECT_EQ(p.KukaB > 0, ploha);
          EXPECT_NEAR(std::max(p.X1, p.X2), lice - c - (ploha ? rs : 0), 1e-9);
        }
        if (p.Lokacija == 3 && p.Opis.rfind("gornja zona", 0) == 0) {  // top bars over edge 2
          EXPECT_EQ(p.KukaA > 0, ploha);
          if (!ploha) {
            EXPECT_GT(std::max(p.X1, p.X2), lice + 0.2);
          }
        }
        if (p.Lokacija == 3 && p.Oblik == 2) {
          EXPECT_TRUE(ploha) << "U-šipke bez vanjske plohe";
        }
        // The last bar of every row along edge 2 (bars running in y).
        if (std::abs(p.X1 - p.X2) < 1e-9 && p.Lokacija != 3) {
          const double zadnja = p.X1 + (p.Komada - 1) * p.KorakX;
          if (ploha) {
            EXPECT_LE(zadnja + rs, lice - c + 1e-9);
          } else if (!p.Gornja) {
            EXPECT_NEAR(zadnja, lice, 1e-9);
          }
        }
      }
      const bool imaU = std::any_of(r.Pozicije.begin(), r.Pozicije.end(), [](const TPozicija& p) {
        return p.Oblik == 2 && p.Lokacija == 3;
      });
      EXPECT_EQ(imaU, vrsta != 0 && s.tip == 0 && ploha);
      for (const TListMreze& l : r.Listovi) {
        if (!l.Gornja) {
          EXPECT_LE(l.X + l.Dx, lice - c + 1e-9);
        }
      }
    }
  }
}

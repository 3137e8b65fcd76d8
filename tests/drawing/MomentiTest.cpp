// Bending-moment diagrams: ordinates, labels and the two sections of a two-way slab.
#include "drawing/ZopraCrtez.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zopra {
namespace {

std::vector<const TElement*> Natpisi(const TCrtez& c) {
  std::vector<const TElement*> n;
  for (const TElement& e : c.Elementi) {
    if (e.Vrsta == veNatpis) n.push_back(&e);
  }
  return n;
}

std::vector<const TElement*> Ordinate(const TCrtez& c) {
  std::vector<const TElement*> o;
  for (const TElement& e : c.Elementi) {
    if (e.Vrsta == veLinija && e.Sloj == SlojDijagram) o.push_back(&e);
  }
  return o;
}

TRezultat JednosmjernaTraka(double kM1, double kM2) {
  TRezultat r;
  r.JedanSmjer = true;
  r.XKraci = true;
  r.Lmin = 4;
  r.pEd = 10;
  r.kMRub[1] = kM1;
  r.kMRub[2] = kM2;
  return r;
}

TEST(Momenti, SlobodnoOslonjenaTrakaJeParabolaSNatpisomUSredini) {
  TUlaz u;
  u.Lx = 4;
  u.Ly = 10;
  TCrtez c(50);
  CrtajMomente(u, JednosmjernaTraka(0, 0), c);
  EXPECT_DOUBLE_EQ(c.Mjerilo, 4000.0 / 110);  // texts sized to the 4 m strip drawn
  const double H = c.VisinaTeksta();
  // base line, 2 supports, filled polygon, outline, 19 ordinates (i = 2..38)
  ASSERT_GE(c.Elementi.size(), 5u);
  const TElement& ispuna = c.Elementi[3];
  EXPECT_TRUE(ispuna.Ispunjeno);
  EXPECT_EQ(ispuna.Boja, BojaIspuneDijagrama);
  ASSERT_EQ(ispuna.Tocke.size(), 41u + 2);
  EXPECT_FALSE(c.Elementi[4].Ispunjeno);
  EXPECT_EQ(c.Elementi[4].Boja, BojaCrvena);
  EXPECT_EQ(Ordinate(c).size(), 19u);
  // p L^2 / 8 = 20 kNm/m, plotted 0,22 * 4000 below the base at x = 2000.
  EXPECT_DOUBLE_EQ(ispuna.Tocke[21].Y, -880);
  const auto natpisi = Natpisi(c);
  ASSERT_EQ(natpisi.size(), 2u);  // the maximum and the caption
  EXPECT_EQ(natpisi[0]->Tekst, "20,00");
  EXPECT_DOUBLE_EQ(natpisi[0]->Tocke[0].X, 2000);
  EXPECT_DOUBLE_EQ(natpisi[0]->Tocke[0].Y, -880 - 1.6 * H);
  EXPECT_EQ(natpisi[1]->Tekst, "MEd,x [kNm/m] - traka b = 1 m");
  EXPECT_DOUBLE_EQ(natpisi[1]->Tocke[0].Y, 880 + 2 * H);
  EXPECT_DOUBLE_EQ(natpisi[1]->Visina, 1.2 * H);
}

// With the imposed load on alternate fields the field peak the diagram prints is the field's
// design moment, not the full-load one; the support moments keep the full load.
TEST(Momenti, SahovskiRasporedCrtaPoljeSProracunskimMomentom) {
  TUlaz u;
  u.Lx = 4;
  u.Ly = 10;
  TRezultat r = JednosmjernaTraka(1.0 / 12 * 16, 1.0 / 12 * 16);  // both ends clamped, L = 4 m
  r.SahovskiRaspored = true;
  r.Lok[0].k = 16.0 / 24;  // p L^2 / 24 = 6,67 kNm/m under the full load
  r.Lok[0].MEd = 9.5;
  TCrtez c(50);
  CrtajMomente(u, r, c);
  const auto natpisi = Natpisi(c);
  ASSERT_GE(natpisi.size(), 2u);
  EXPECT_EQ(natpisi[0]->Tekst, "9,50");
  EXPECT_EQ(natpisi[1]->Tekst, "-13,33");  // p L^2 / 12 over the support, unchanged
  EXPECT_NE(natpisi.back()->Tekst.find("šahovski"), std::string::npos);
}

// Over a support the diagram prints the moment the support steel was designed for: the envelope
// of the full load and the alternating imposed load (or the two-field moment) where it governs,
// the full load's k p where the location has no design moment of its own.
TEST(Momenti, LezajCrtaProracunskiMomentOvojnice) {
  TUlaz u;
  u.Lx = 4;
  u.Ly = 10;
  TRezultat r = JednosmjernaTraka(1.0 / 12 * 16, 1.0 / 12 * 16);  // both ends clamped, L = 4 m
  r.Lok[2].MEd = 15.0;  // edge 1: the envelope asks more than p L^2 / 12 = 13,33
  r.Lok[3].Konstruktivna = true;
  r.Lok[3].MEd = 99.0;  // structural steel's moment is never drawn
  TCrtez c(50);
  CrtajMomente(u, r, c);
  const auto natpisi = Natpisi(c);
  ASSERT_EQ(natpisi.size(), 4u);
  EXPECT_EQ(natpisi[0]->Tekst, "6,67");  // the field as under the full load
  EXPECT_EQ(natpisi[1]->Tekst, "-15,00");
  EXPECT_EQ(natpisi[2]->Tekst, "-13,33");
}

TEST(Momenti, UpetiKrajDobivaNegativniNatpisNadOsnovicom) {
  const struct {
    double kM1, kM2;
    int poravnanje;
    double x;
  } slucajevi[] = {
      {-2, 0, 0, 1},  // clamped at the left end (k = -L^2 / 8): label left-aligned there
      {0, 2, 2, 2},   // clamped at the right (the sign of kMRub does not matter)
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.poravnanje);
    TUlaz u;
    u.Lx = 4;
    u.Ly = 10;
    TCrtez c(50);
    CrtajMomente(u, JednosmjernaTraka(s.kM1, s.kM2), c);
    const double H = c.VisinaTeksta();
    const auto natpisi = Natpisi(c);
    ASSERT_EQ(natpisi.size(), 3u);
    const TElement& kraj = *natpisi[1];
    EXPECT_EQ(kraj.Tekst, "-20,00");
    EXPECT_EQ(kraj.Poravnanje, s.poravnanje);
    EXPECT_DOUBLE_EQ(kraj.Tocke[0].X, s.x == 1 ? 0.5 * H : 4000 - 0.5 * H);
    EXPECT_DOUBLE_EQ(kraj.Tocke[0].Y, 880 + 0.5 * H);  // the largest ordinate, above the base
    // The largest sagging moment, 9 p L^2 / 128 = 11,25, lies at 3/8 of the span from the clamp.
    EXPECT_EQ(natpisi[0]->Tekst, "11,25");
    EXPECT_DOUBLE_EQ(natpisi[0]->Tocke[0].X, s.x == 1 ? 2500 : 1500);
  }
}

TEST(Momenti, GranicaNatpisaKrajaIJednakiMaksimumi) {
  TCrtez c(50);
  CrtajDijagram(c, {-0.01, 5, 5, -0.0100001}, "N", 0, 0, 300);
  auto natpisi = Natpisi(c);
  ASSERT_EQ(natpisi.size(), 3u);
  EXPECT_EQ(natpisi[0]->Tekst, "5,00");
  EXPECT_DOUBLE_EQ(natpisi[0]->Tocke[0].X, 100);  // the first of two equal maxima
  EXPECT_EQ(natpisi[1]->Tekst, "-0,01");
  EXPECT_EQ(natpisi[1]->Poravnanje, 2);  // only the end below -0,01

  c.Obrisi();
  CrtajDijagram(c, {0, 0, 0}, "Nula", 0, 0, 300);
  natpisi = Natpisi(c);
  ASSERT_EQ(natpisi.size(), 1u);
  EXPECT_EQ(natpisi[0]->Tekst, "Nula");
  for (const TTocka& t : c.Elementi[3].Tocke) EXPECT_EQ(t.Y, 0);  // on the base line
  EXPECT_DOUBLE_EQ(natpisi[0]->Tocke[0].Y, 0.22 * 300 + 2 * c.VisinaTeksta());
}

// Each end of a diagram carries its edge's support as the static system draws it: a hatched wall
// (a thick line and hatch lines) at a clamped edge, a triangle at a simply supported one.
TEST(Momenti, OsloncaKrajevaPremaRubovima) {
  const auto oslonci = [](const TCrtez& c, double x) {
    int trokuta = 0, linija = 0;
    for (const TElement& e : c.Elementi) {
      if (e.Sloj != SlojOslonci || std::abs(e.Tocke[0].X - x) > 1e-6) continue;
      (e.Vrsta == veLinija ? linija : trokuta) += 1;
    }
    return std::pair{trokuta, linija};
  };
  // One-way strip along x (edges 1 and 2 at its ends), then a two-way slab (edges 3 and 4 at the
  // ends of the y section, which starts at Lx + 0,25 max(Lx, Ly)).
  TUlaz u;
  u.Lx = 4;
  u.Ly = 10;
  u.Rub[1].TipRuba = 1;
  TCrtez c(50);
  CrtajMomente(u, JednosmjernaTraka(-2, 0), c);
  EXPECT_EQ(oslonci(c, 0), (std::pair{0, 6}));     // clamped: a wall and five hatch lines
  EXPECT_EQ(oslonci(c, 4000), (std::pair{1, 0}));  // simply supported: one triangle

  TUlaz d;
  d.Lx = 4.8;
  d.Ly = 6;
  d.Rub[4].TipRuba = 1;
  TRezultat r;
  r.pEd = 10;
  r.FD.Nx = 4;
  r.FD.Ny = 4;
  r.FD.Mx.assign(5, std::vector<double>(5, 0.1));
  r.FD.My.assign(5, std::vector<double>(5, 0.1));
  CrtajMomente(d, r, c);
  const double y0 = 4800 + 0.25 * 6000;
  EXPECT_EQ(oslonci(c, 0), (std::pair{1, 0}));
  EXPECT_EQ(oslonci(c, 4800), (std::pair{1, 0}));
  EXPECT_EQ(oslonci(c, y0), (std::pair{1, 0}));
  EXPECT_EQ(oslonci(c, y0 + 6000), (std::pair{0, 6}));
  // The walls' hatching points away from the field.
  for (const TElement& e : c.Elementi) {
    if (e.Sloj == SlojOslonci && e.Vrsta == veLinija && e.Tocke[0].X == y0 + 6000 &&
        e.Tocke[1].X != e.Tocke[0].X) {
      EXPECT_GT(e.Tocke[1].X, e.Tocke[0].X);
    }
  }
}

// The arrangement's phrase is whole in every title.
TEST(Momenti, NaslovSahovskogRasporedaJeCijeli) {
  TUlaz u;
  u.Lx = 4;
  u.Ly = 10;
  TRezultat r = JednosmjernaTraka(0, 0);
  r.SahovskiRaspored = true;
  TCrtez c(50);
  CrtajMomente(u, r, c);
  EXPECT_EQ(Natpisi(c).back()->Tekst,
            "MEd,x [kNm/m] - traka b = 1 m; polje: šahovski raspored uporabnog opterećenja");
}

TEST(Momenti, DvosmjernaPlocaCrtaDvaPresjeka) {
  TUlaz u;
  u.Lx = 4.8;
  u.Ly = 6;
  TRezultat r;
  r.pEd = 10;
  r.FD.Nx = 12;
  r.FD.Ny = 16;
  r.FD.Mx.assign(13, std::vector<double>(17, 0));
  r.FD.My.assign(13, std::vector<double>(17, 0));
  for (int i = 0; i <= 12; ++i) r.FD.Mx[static_cast<std::size_t>(i)][8] = 0.01 * i * (12 - i);
  for (int j = 0; j <= 16; ++j) r.FD.My[6][static_cast<std::size_t>(j)] = 0.005 * j * (16 - j);
  TCrtez c(50);
  CrtajMomente(u, r, c);
  EXPECT_DOUBLE_EQ(c.Mjerilo, 6000.0 / 110);

  std::vector<const TElement*> ispune;
  for (const TElement& e : c.Elementi) {
    if (e.Ispunjeno) ispune.push_back(&e);
  }
  ASSERT_EQ(ispune.size(), 2u);
  EXPECT_EQ(ispune[0]->Tocke.size(), 13u + 2);
  EXPECT_EQ(ispune[1]->Tocke.size(), 17u + 2);
  EXPECT_DOUBLE_EQ(ispune[1]->Tocke[0].X, 4800 + 0.25 * 6000);
  EXPECT_DOUBLE_EQ(ispune[1]->Tocke.back().X, 4800 + 1500 + 6000);
  // One ordinate scale: the larger moment (3,60 in x) is drawn deeper than 3,20 in y, the
  // largest at 0,22 of the shorter span.
  const auto dubina = [](const TElement* e) {
    double d = 0;
    for (const TTocka& t : e->Tocke) d = std::max(d, -t.Y);
    return d;
  };
  EXPECT_NEAR(dubina(ispune[0]), 0.22 * 4800, 1e-9);
  EXPECT_NEAR(dubina(ispune[1]), 0.22 * 4800 * 3.2 / 3.6, 1e-9);

  // x diagram: ordinates at i = 2, 4, 6, 8, 10; y diagram at j = 2..14.
  const auto ordinate = Ordinate(c);
  ASSERT_EQ(ordinate.size(), 5u + 7);
  EXPECT_DOUBLE_EQ(ordinate[0]->Tocke[0].X, 800);
  EXPECT_DOUBLE_EQ(ordinate[4]->Tocke[0].X, 4000);

  const auto natpisi = Natpisi(c);
  ASSERT_EQ(natpisi.size(), 4u);
  EXPECT_EQ(natpisi[0]->Tekst, "3,60");  // 0,36 * 10 at i = 6
  EXPECT_EQ(natpisi[1]->Tekst, "MEd,x [kNm/m] u presjeku y = Ly/2");
  EXPECT_EQ(natpisi[2]->Tekst, "3,20");
  EXPECT_EQ(natpisi[3]->Tekst, "MEd,y [kNm/m] u presjeku x = Lx/2");
}

TEST(Momenti, DvosmjernaPlocaBezRjesenjaNeCrtaNista) {
  TUlaz u;
  u.Lx = 4.8;
  u.Ly = 6;
  TRezultat r;
  r.FD.Nx = 12;
  r.FD.Ny = 16;  // counts without matrices: nothing to read
  TCrtez c(50);
  CrtajMomente(u, r, c);
  EXPECT_TRUE(c.Elementi.empty());
}

}  // namespace
}  // namespace zopra

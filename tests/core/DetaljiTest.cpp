#include "core/ZopraCalc.h"
#include "core/calc/Interno.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zopra;

namespace {

// Materials of C25/30 with B500: fctd = 1,197 MPa, fyd = 434,78 MPa.
TRezultat Materijali() {
  TRezultat r;
  r.fyd = 500 / 1.15;
  r.fctd = 0.7 * 0.30 * std::pow(25.0, 2.0 / 3.0) / 1.5;
  return r;
}

TUlaz Zadani() {
  TUlaz u;
  ZadaniUlaz(u);
  return u;
}

}  // namespace

TEST(Sidrenje, LosePrianjanjeGornjihSipkiDebljePloce) {
  const TRezultat r = Materijali();
  const double lbDobro = 12.0 / 4 * r.fyd / (2.25 * r.fctd) / 1000;  // 0,484 m
  const struct {
    const char* opis;
    double h;
    bool gornja;
    double lb;
  } slucajevi[] = {
      {"donja, h = 0,30", 0.30, false, lbDobro},
      {"gornja, h = 0,25", 0.25, true, lbDobro},
      {"gornja, h = 0,30: eta1 = 0,7", 0.30, true, lbDobro / 0.7},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TUlaz u = Zadani();
    u.h = s.h;
    EXPECT_NEAR(OsnovnaDuljinaSidrenja(u, r, s.gornja, 12), s.lb, 1e-12);
    EXPECT_NEAR(DuljinaSidrenja(u, r, s.gornja, 12), s.lb, 1e-12);
    EXPECT_NEAR(DuljinaPreklopa(u, r, s.gornja, 12), 1.5 * s.lb, 1e-12);
  }
  TUlaz u = Zadani();
  u.h = 0.30;
  EXPECT_GT(DuljinaSidrenja(u, r, true, 12), DuljinaSidrenja(u, r, false, 12));
}

TEST(Sidrenje, NajmanjeDuljineKadJePrianjanjeJako) {
  TRezultat r = Materijali();
  r.fctd = 100;  // lb,rqd of millimetres: the minima govern
  const TUlaz u = Zadani();
  EXPECT_DOUBLE_EQ(DuljinaSidrenja(u, r, false, 8), 0.1);
  EXPECT_DOUBLE_EQ(DuljinaSidrenja(u, r, false, 25), 0.25);  // 10 fi
  EXPECT_DOUBLE_EQ(DuljinaPreklopa(u, r, false, 8), 0.2);
  EXPECT_DOUBLE_EQ(DuljinaPreklopa(u, r, false, 20), 0.3);  // 15 fi
  // Half the bars in a section: alpha6 = 50/25 to the power 0,5 (eq. 8.10).
  r.fctd = Materijali().fctd;
  EXPECT_NEAR(DuljinaPreklopa(u, r, false, 12, 50),
              std::sqrt(2.0) * OsnovnaDuljinaSidrenja(u, r, false, 12), 1e-12);
}

TEST(OblikSipke, RazvijenaDuljinaIOpis) {
  const struct {
    std::uint8_t oblik;
    double duljina, kukaA, kukaB;
    bool gornja;
    double razvijeno;
    const char* opis;
  } slucajevi[] = {
      {0, 4.25, 0, 0, true, 4.25, "ravna"},
      {1, 4.71, 0.13, 0.13, false, 4.97, "2 kuke 13 cm gore"},
      {1, 4.71, 0.13, 0, false, 4.84, "kuka 13 cm gore"},
      {1, 0.99, 0, 0.14, true, 1.13, "kuka 14 cm dolje"},
      {2, 0.38, 0.11, 0, true, 0.87, "U 38/11/38 cm"},
      {3, 0.20, 0.10, 0.15, true, 0.70, "jahač H=10 cm"},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TPozicija p;
    p.Oblik = s.oblik, p.Duljina = s.duljina, p.KukaA = s.kukaA, p.KukaB = s.kukaB;
    p.Gornja = s.gornja;
    EXPECT_NEAR(DuljinaSipke(p), s.razvijeno, 1e-12);
    EXPECT_EQ(OpisOblika(p), s.opis);
  }
}

// Detailing lengths of one active top location over edge 2 of the default 4,5 x 6,0 slab
// (t = 0,25, cnom = 20 mm, h = 0,18) with 12 mm bars.
class DuljineGornje : public ::testing::Test {
 protected:
  void SetUp() override {
    UgradeneMreze();
    r = Materijali();
    r.Lmin = 4.5;
    for (int i = 1; i <= 4; ++i) r.NosiviRub[i] = true;
    l().Aktivna = true;
    l().Rub = 2;
    l().Fi = 12;
    l().d = 154;  // the outer layer: 180 - 20 - 6 mm
  }
  TLokacija& l() { return r.Lok[3]; }
  TUlaz u = Zadani();
  TRezultat r;
};

TEST_F(DuljineGornje, RavnaSipkaNadUpetimRubomSaSusjedom) {
  u.Rub[2] = {1, 6.0};
  calc::DuljineArmature(u, r, Mreze);
  EXPECT_DOUBLE_EQ(l().DuljinaPolje, 1.5);   // Lx/3
  EXPECT_DOUBLE_EQ(l().DuljinaSusjed, 2.0);  // LSusjed/3
  EXPECT_EQ(l().VisinaKuke, 0);

  u.Rub[2] = {1, 1.0};  // lbd = 0,484 m governs into the short neighbour, up to 0,50
  calc::DuljineArmature(u, r, Mreze);
  EXPECT_DOUBLE_EQ(l().DuljinaSusjed, 0.5);
}

TEST_F(DuljineGornje, KukaNaRubuPloceBezSusjeda) {
  const struct {
    const char* opis;
    std::uint8_t tipRuba;
    bool konstruktivna;
    double polje;
  } slucajevi[] = {
      {"upet u oslonac", 1, false, 1.5},
      {"konstruktivna nad slobodnim", 0, true, 1.05},  // 0,2 Lx + t/2
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    u.Rub[2] = {s.tipRuba, 0};
    l().Konstruktivna = s.konstruktivna;
    calc::DuljineArmature(u, r, Mreze);
    EXPECT_DOUBLE_EQ(l().DuljinaPolje, s.polje);
    EXPECT_NEAR(l().DuljinaSusjed, 0.125 - 0.020 - 0.015, 1e-12);  // not rounded
    // Without bottom layers, from the bar's level down to cnom above the underside:
    // 0,154 - 0,020, whole cm down.
    EXPECT_NEAR(l().VisinaKuke, 0.13, 1e-12);
  }
  // On 14 mm bottom bars both ways, which hook up at edge 2: the hook stands inside theirs
  // (0,125 - 0,020 - 0,014 - 0,006 from the edge axis) and ends a radius above them
  // (0,154 - 0,020 - 0,028 - 0,006 = 0,100, whole cm down).
  for (int i : {0, 1}) {
    r.Lok[static_cast<std::size_t>(i)].Aktivna = true;
    r.Lok[static_cast<std::size_t>(i)].Fi = 14;
    r.Lok[static_cast<std::size_t>(i)].Razmak = 150;
  }
  calc::DuljineArmature(u, r, Mreze);
  EXPECT_NEAR(l().DuljinaSusjed, 0.125 - 0.020 - 0.014 - 0.006, 1e-12);
  EXPECT_NEAR(l().VisinaKuke, 0.10, 1e-12);
}

// Structural top steel over a simply supported edge reaches 0,2 L from the support's face, so
// 0,2 L + t/2 from the axis; a mesh strip keeps its 0,25 L where that is longer.
TEST_F(DuljineGornje, KonstruktivnaNadSlobodnimRubomOdLicaOslonca) {
  const struct {
    const char* opis;
    std::uint8_t tipArmature;
    double lx, t, polje;
  } slucajevi[] = {
      {"šipke, t = 0,25", 0, 4.5, 0.25, 1.05},           // 0,900 + 0,125 up to 5 cm
      {"šipke, široki oslonac", 0, 3.0, 0.50, 0.85},     // 0,600 + 0,250; was 0,60: inside the wall
      {"mreža, 0,25 L mjerodavno", 1, 4.5, 0.25, 1.15},  // 1,125 > 1,025
      {"mreža, široki oslonac", 1, 3.0, 0.50, 0.85},     // 0,850 > 0,750
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    u.Lx = s.lx;
    u.t = s.t;
    u.TipArmature = s.tipArmature;
    u.Rub[2] = {0, 0};
    l().Konstruktivna = true;
    l().Fi = s.tipArmature == 0 ? 12 : 0;
    l().Mreza = s.tipArmature == 0 ? -1 : 6;
    calc::DuljineArmature(u, r, Mreze);
    EXPECT_DOUBLE_EQ(l().DuljinaPolje, s.polje);
    EXPECT_GE(l().DuljinaPolje - s.t / 2, 0.2 * s.lx - 1e-12);  // from the support's face
  }
}

TEST_F(DuljineGornje, MrezeIUSipke) {
  u.TipArmature = 1;
  l().Fi = 0;
  l().Mreza = 6;
  l().UStremen = true;
  calc::DuljineArmature(u, r, Mreze);
  EXPECT_DOUBLE_EQ(l().DuljinaPolje, 1.15);  // 0,25 x 4,5 = 1,125 up to 5 cm
  EXPECT_DOUBLE_EQ(l().DuljinaU, 0.40);      // 2 h + 2 cm = 0,38 up to 5 cm
  EXPECT_NEAR(l().VisinaKuke, 0.13, 1e-12);

  u.t = 0.40;  // a wide support: the legs reach 5 cm past it
  calc::DuljineArmature(u, r, Mreze);
  EXPECT_DOUBLE_EQ(l().DuljinaU, 0.45);

  u.Rub[2] = {1, 3.0};  // continuous: the strip reaches as far into the neighbour
  calc::DuljineArmature(u, r, Mreze);
  EXPECT_DOUBLE_EQ(l().DuljinaPolje, 1.5);
  EXPECT_DOUBLE_EQ(l().DuljinaSusjed, 1.5);
  EXPECT_EQ(l().VisinaKuke, 0);
}

TEST_F(DuljineGornje, NenosiviRubJednosmjerneMjeriSeKracimRasponom) {
  u.Lx = 10, u.Ly = 4.5;
  r.JedanSmjer = true;
  r.Lmin = 4.5;
  r.NosiviRub[2] = false;
  u.Rub[2] = {1, 0};
  calc::DuljineArmature(u, r, Mreze);
  EXPECT_DOUBLE_EQ(l().DuljinaPolje, 1.5);  // Lmin/3, not Lx/3
}

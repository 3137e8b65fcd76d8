#include "core/ZopraCalc.h"
#include "core/calc/Interno.h"

#include <gtest/gtest.h>

using namespace zopra;

namespace {

// A 4,0 x 3,2 m slab on 0,2 m supports with 10 mm top bars over edge 1 only, reaching 1,1 m
// into the field and 0,1 m over the support; 10 mm bottom bars both ways.
class Jahaci : public ::testing::Test {
 protected:
  void SetUp() override {
    ZadaniUlaz(u);
    u.Lx = 4.0, u.Ly = 3.2, u.t = 0.2, u.h = 0.18;
    r.Lok[0].Fi = r.Lok[1].Fi = 10;
    TLokacija& l = r.Lok[2];
    l.Aktivna = true;
    l.Fi = 10;
    l.FiRazdjelne = 8;
    l.DuljinaPolje = 1.1;
    l.DuljinaSusjed = 0.1;
    l.d = 1000 * u.h - u.cnom - l.Fi / 2;  // the outer layer
  }
  const TPozicija* Jahac() const {
    for (const TPozicija& p : r.Pozicije)
      if (p.Oblik == 3) return &p;
    return nullptr;
  }
  TUlaz u;
  TRezultat r;
};

}  // namespace

TEST_F(Jahaci, CetiriPoM2DajuMrezu50cmUnutarPodrucja) {
  calc::PostaviJahace(u, r, Mreze);
  // Cells clear of the support: x from 0,1 to 1,1 less the 5 cm grid's first column, 20 x 60.
  EXPECT_NEAR(r.AJahaca, 3.0, 1e-9);
  ASSERT_EQ(r.JahaciTocke.size(), 12u);  // 2 columns x 6 rows, 0,5 m apart
  const double xs[] = {0.35, 0.85};
  for (std::size_t i = 0; i < r.JahaciTocke.size(); ++i) {
    EXPECT_NEAR(r.JahaciTocke[i].X, xs[i % 2], 1e-12);
    EXPECT_NEAR(r.JahaciTocke[i].Y, 0.35 + 0.5 * static_cast<double>(i / 2), 1e-12);
  }
  const TPozicija* p = Jahac();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Komada, 12);  // the placed points, each in the model
  EXPECT_EQ(p->Opis, "jahači - držači gornje armature (4 kom/m2)");
  EXPECT_EQ(p->Lokacija, -1);
  EXPECT_DOUBLE_EQ(r.HJahaca, 0.09);  // 180 - 40 - 20 - 18 - 8 = 94 mm, whole cm
  EXPECT_DOUBLE_EQ(p->KukaA, 0.09);
  EXPECT_DOUBLE_EQ(p->Visina, 0.044);  // on the bottom layers: 20 + 20 + 4 mm
  EXPECT_DOUBLE_EQ(DuljinaSipke(*p), 0.2 + 2 * 0.09 + 2 * 0.15);
}

TEST_F(Jahaci, NajmanjeTriCentimetraInaceNemaMjesta) {
  // 25 mm top bars on 25 mm distribution bars: the room is 1000 h - 40 - 20 - 50 - 8 mm. A
  // chair of 3 cm in less room would lift the top reinforcement into its cover.
  const struct {
    const char* opis;
    double h, visina;
    bool greska;
  } slucajevi[] = {
      {"30 mm", 0.148, 0.03, false},
      {"22 mm: nema mjesta", 0.140, 0, true},
      {"-8 mm: nema mjesta", 0.110, 0, true},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    r = TRezultat{};
    SetUp();
    u.h = s.h;
    r.Zadovoljava = true;
    r.Lok[2].Fi = r.Lok[2].FiRazdjelne = 25;
    r.Lok[2].d = 1000 * u.h - u.cnom - 12.5;
    calc::PostaviJahace(u, r, Mreze);
    EXPECT_DOUBLE_EQ(r.HJahaca, s.visina);
    EXPECT_EQ(Jahac() == nullptr, s.greska);
    EXPECT_EQ(r.Zadovoljava, !s.greska);
    EXPECT_EQ(r.Poruke.size(), s.greska ? 1u : 0u);
  }
}

TEST_F(Jahaci, BezGornjeArmatureIliBezJahacaNemaPozicije) {
  u.Jahaci = 0;
  calc::PostaviJahace(u, r, Mreze);
  EXPECT_EQ(Jahac(), nullptr);
  u.Jahaci = 4;
  r.Lok[2].Aktivna = false;
  calc::PostaviJahace(u, r, Mreze);
  EXPECT_EQ(Jahac(), nullptr);
  EXPECT_TRUE(r.JahaciTocke.empty());
}

#include "core/ZopraCalc.h"
#include "core/calc/Interno.h"

#include <gtest/gtest.h>

using namespace zopra;

TEST(Kolicine, RekapitulacijaPoPromjeruUzlazno) {
  TUlaz u;
  ZadaniUlaz(u);
  TRezultat r;
  const auto pozicija = [](double fi, double duljina, int komada) {
    TPozicija p;
    p.Fi = fi, p.Duljina = duljina, p.Komada = komada, p.KukaA = 0.1, p.KukaB = 0.1;
    return p;
  };
  r.Pozicije = {pozicija(12, 3.0, 10), pozicija(10, 2.0, 5), pozicija(8, 1.0, 4),
                pozicija(10.001, 1.0, 10)};
  r.MrezeRekap = {{5, false, 4, 229.0}, {13, true, 4, 75.5}};
  calc::Kolicine(u, r);

  ASSERT_EQ(r.SipkeRekap.size(), 3u);
  EXPECT_EQ(r.SipkeRekap[0].Fi, 8);
  EXPECT_EQ(r.SipkeRekap[1].Fi, 10);  // both 10 mm positions in one line
  EXPECT_EQ(r.SipkeRekap[2].Fi, 12);
  EXPECT_NEAR(r.SipkeRekap[1].Duljina, 5 * 2.2 + 10 * 1.2, 1e-12);
  EXPECT_NEAR(r.SipkeRekap[1].Masa, MasaSipke(10) * 11 + MasaSipke(10.001) * 12, 1e-12);
  double masa = 0;
  for (const TSipkaStavka& s : r.SipkeRekap) masa += s.Masa;
  EXPECT_NEAR(r.MasaSipki, masa, 1e-12);
  EXPECT_NEAR(r.MasaMreza, 304.5, 1e-12);
  EXPECT_NEAR(r.VBetona, 4.75 * 6.25 * 0.18, 1e-12);
  EXPECT_NEAR(r.AOplate, 4.25 * 5.75, 1e-12);
}

// The default slab, every bar 8 mm (0,3946 kg/m), lengths by hand from the schedule (bottom
// hooks standing cnom + 4 mm inside the outer faces, their tips cnom under the top face; top
// hooks ending a radius above the bottom bars; U-bars around all layers, those of edges 3 and 4
// inside those of edges 1 and 2; whole cm down; the chairs that are placed):
// bars: 34 x 4,96 + 20 x 6,44 + 2 x 16 x 1,10 + 2 x 12 x 1,39 + 2 x 5 x 3,58 + 2 x 6 x 2,68
//       + corners 4 x 14 x 1,74 + chairs 26 x 0,65 (H 7,5 cm) + 8 x 0,66 (H 8 cm)
//       + 15 x 0,70 (H 10 cm) = 556,72 m;
// meshes: U-bars 2 x 40 x 0,86 + 2 x 30 x 0,84 + corners 4 x (10 x 2,05 + 8 x 2,35)
//       + chairs 34 x 0,62 + 9 x 0,64 + 4 x 0,72 = 306,12 m;
// meshes + bars: 14 x 4,94 + 10 x 6,42 + 80 x 0,82 + 60 x 0,80 + corners 4 x (11 x 2,04 +
//       9 x 2,34) + chairs 43 x 0,58 + 4 x 0,69 = 448,66 m.
TEST(Kolicine, ZadanaZopraUSvimVrstama) {
  UgradeneMreze();
  const struct {
    std::uint8_t tip;
    double duljina;
  } slucajevi[] = {{0, 556.72}, {1, 306.12}, {2, 448.66}};
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(static_cast<int>(s.tip));
    TUlaz u;
    ZadaniUlaz(u);
    u.TipArmature = s.tip;
    TRezultat r;
    Proracunaj(u, r);
    ASSERT_EQ(r.SipkeRekap.size(), 1u);
    EXPECT_EQ(r.SipkeRekap[0].Fi, 8);
    EXPECT_NEAR(r.SipkeRekap[0].Duljina, s.duljina, 1e-9);
    EXPECT_NEAR(r.MasaSipki, 0.39458 * s.duljina, 0.01);
    EXPECT_NEAR(r.VBetona, 5.34375, 1e-12);  // 4,75 x 6,25 x 0,18
    EXPECT_NEAR(r.AOplate, 24.4375, 1e-12);  // 4,25 x 5,75
    if (s.tip == 0) {
      EXPECT_EQ(r.MasaMreza, 0);
    }
  }
}

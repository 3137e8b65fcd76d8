// The bending schedule: shape codes, outside dimensions, mandrels and cutting lengths against
// values worked by hand (deduction per 90° bend (2 - pi/2) R, R = (mandrel + fi) / 2).
#include "core/ZopraSavijanje.h"

#include <gtest/gtest.h>

namespace zopra {
namespace {

TPozicija Pozicija(std::uint8_t oblik, double fi, double duljina, double kukaA, double kukaB) {
  TPozicija p;
  p.Oblik = oblik;
  p.Fi = fi;
  p.Duljina = duljina;
  p.KukaA = kukaA;
  p.KukaB = kukaB;
  return p;
}

TEST(SavijanjePozicije, RucnoIzracunateDuljineRezanja) {
  const struct {
    const char* opis;
    TPozicija poz;
    const char* sifra;
    double trn, razvijena, rezanje;  // mm, m, m
    std::array<double, 5> mjere;     // m, outside dimensions
  } slucajevi[] = {
      {"ravna Ø10", Pozicija(0, 10, 4.0, 0, 0), "00", 0, 4.0, 4.0, {4.0, 0, 0, 0, 0}},
      // R = 30 mm: 3,15 - 0,4292 * 0,030 = 3,13712
      {"kuka na kraju Ø12",
       Pozicija(1, 12, 3.0, 0, 0.15),
       "11",
       48,
       3.15,
       3.1371239,
       {3.006, 0.156, 0, 0, 0}},
      {"kuka na početku Ø12",
       Pozicija(1, 12, 3.0, 0.15, 0),
       "11",
       48,
       3.15,
       3.1371239,
       {3.006, 0.156, 0, 0, 0}},
      // R = 20 mm, two bends: 4,96 - 2 * 0,0085841
      {"dvije kuke Ø8",
       Pozicija(1, 8, 4.70, 0.13, 0.13),
       "21",
       32,
       4.96,
       4.9428319,
       {0.134, 4.708, 0.134, 0, 0}},
      // 7 fi above 16 mm: mandrel 140, R = 80 mm
      {"dvije kuke Ø20",
       Pozicija(1, 20, 5.0, 0.25, 0.25),
       "21",
       140,
       5.5,
       5.4313274,
       {0.26, 5.02, 0.26, 0, 0}},
      // U: legs 0,45, web 0,14; R = 25 mm
      {"U Ø10",
       Pozicija(2, 10, 0.45, 0.14, 0),
       "21",
       40,
       1.04,
       1.0185398,
       {0.455, 0.15, 0.455, 0, 0}},
      // chair: feet 0,15, legs 0,10, top 0,20; four bends at R = 20 mm
      {"jahač Ø8",
       Pozicija(3, 8, 0.20, 0.10, 0.15),
       "44",
       32,
       0.70,
       0.6656637,
       {0.154, 0.108, 0.208, 0.108, 0.154}},
      // a hooked shape whose hooks were rounded away is straight
      {"kuka bez duljine", Pozicija(1, 10, 2.0, 0, 0), "00", 0, 2.0, 2.0, {2.0, 0, 0, 0, 0}},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    const TSavijanje b = SavijanjePozicije(s.poz);
    EXPECT_EQ(b.Sifra, s.sifra);
    EXPECT_DOUBLE_EQ(b.Trn, s.trn);
    EXPECT_NEAR(b.Razvijena, s.razvijena, 1e-9);
    EXPECT_NEAR(b.Rezanje, s.rezanje, 1e-6);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(b.Mjere[i], s.mjere[i], 1e-9) << i;
  }
}

// EN 1992-1-1 Table 8.1N: 4 fi up to 16 mm, 7 fi above.
TEST(PromjerTrna, GranicaNaSesnaestMilimetara) {
  EXPECT_DOUBLE_EQ(PromjerTrna(6), 24);
  EXPECT_DOUBLE_EQ(PromjerTrna(16), 64);
  EXPECT_DOUBLE_EQ(PromjerTrna(18), 126);
  EXPECT_DOUBLE_EQ(PromjerTrna(25), 175);
}

}  // namespace
}  // namespace zopra

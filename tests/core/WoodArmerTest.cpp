// Design moments with the twisting moments: the Wood–Armer rules worked by hand, the corner
// twisting moment of the plate solution against the Navier series, and the field steel that
// takes both.
#include "ProracunPomoc.h"
#include "core/ZopraWoodArmer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace zopra;
using namespace zopra::test;

namespace {

TEST(WoodArmer, ObaLicaSGranamaNegativnihMomenata) {
  struct TSlucaj {
    const char* Opis;
    double mx, my, mxy;
    TWoodArmer Ocekivano;
  };
  // Worked by hand; "branch" marks where a moment came out negative and the other took
  // mxy²/|m| in place of |mxy|.
  const TSlucaj slucajevi[] = {
      {"polje: donje mx + |mxy|, gornje nista", 10, 5, 3, {13, 8, 0, 0}},
      {"kut slobodno oslonjenih rubova: |mxy| na oba lica", 0, 0, 5, {5, 5, 5, 5}},
      {"donje y negativno: mx* = 2 + 16/8", 2, -8, 4, {4, 0, 2, 12}},
      {"donje x negativno: my* = 1 + 4/6", -6, 1, 2, {0, 1 + 4.0 / 6, 8, 1}},
      {"gornje x negativno: my* = 1 + 4/3", 3, -1, -2, {5, 1, 0, 1 + 4.0 / 3}},
      {"gornje x negativno, grana daje negativno y: 0", 6, 1, 2, {8, 3, 0, 0}},
      {"nad upetim rubom: donje nista", -12, -2, 1, {0, 0, 13, 3}},
      {"predznak mxy ne mijenja nista", 2, -8, -4, {4, 0, 2, 12}},
  };
  for (const TSlucaj& s : slucajevi) {
    SCOPED_TRACE(s.Opis);
    const TWoodArmer w = WoodArmer(s.mx, s.my, s.mxy);
    EXPECT_NEAR(w.DonjiX, s.Ocekivano.DonjiX, 1e-12);
    EXPECT_NEAR(w.DonjiY, s.Ocekivano.DonjiY, 1e-12);
    EXPECT_NEAR(w.GornjiX, s.Ocekivano.GornjiX, 1e-12);
    EXPECT_NEAR(w.GornjiY, s.Ocekivano.GornjiY, 1e-12);
  }
}

// |mxy| at the corner of the simply supported a × b plate, p = D = 1, from the Navier series:
//   mxy(0, 0) = (1 − ν) w,xy = (1 − ν) 16/(π⁴ a b) Σ 1/(m²/a² + n²/b²)²   over odd m, n.
double NavierKutniMxy(double a, double b, double nu) {
  double s = 0;
  for (int m = 2999; m >= 1; m -= 2) {
    for (int n = 2999; n >= 1; n -= 2) {
      const double k = m * m / (a * a) + n * n / (b * b);
      s += 1 / (k * k);
    }
  }
  return (1 - nu) * 16 / (std::pow(std::numbers::pi, 4) * a * b) * s;
}

TEST(WoodArmer, KutniMomentTorzijeOslonjenePlocePremaNavieru) {
  for (double omjer : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(omjer);
    TRezFD fd;
    RijesiFD(4.0 * omjer, 4.0, 0.2, false, false, false, false, 30, fd);
    const double navier = NavierKutniMxy(4.0 * omjer, 4.0, 0.2);
    for (const auto& [i, j] : {std::pair{0, 0}, {fd.Nx, 0}, {0, fd.Ny}, {fd.Nx, fd.Ny}}) {
      const double mxy =
          std::fabs(fd.Mxy[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
      EXPECT_NEAR(mxy / navier, 1.0, 0.03) << i << "," << j;
      // At the corner mx = my = 0: both faces take |mxy| in both directions.
      const TWoodArmer w =
          WoodArmer(fd.Mx[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)],
                    fd.My[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)], mxy);
      EXPECT_NEAR(w.GornjiX, mxy, 1e-9);
      EXPECT_NEAR(w.GornjiY, mxy, 1e-9);
    }
    const TNajveciWA n = NajveciWoodArmer(fd);
    EXPECT_NEAR(n.MxyMax / navier, 1.0, 0.03);
  }
}

// The field bottom of a two-way slab is designed for the largest bottom Wood–Armer moment: never
// below the plate's largest mx alone, and the moment at every node within what is designed.
TEST(WoodArmer, DonjaArmaturaPoljaZaNajveciWoodArmerMoment) {
  for (const char* rubovi : {"0000", "1100", "1111"}) {
    SCOPED_TRACE(rubovi);
    TUlaz u = ZadanaZopra();
    PostaviRubove(u, rubovi);
    const TRezultat r = Izracunaj(u);
    ASSERT_FALSE(r.JedanSmjer);
    EXPECT_GE(r.Lok[0].k, r.kMx);
    EXPECT_GE(r.Lok[1].k, r.kMy);
    for (std::size_t i = 0; i < r.FD.Mx.size(); ++i) {
      for (std::size_t j = 0; j < r.FD.Mx[i].size(); ++j) {
        const TWoodArmer w = WoodArmer(r.FD.Mx[i][j], r.FD.My[i][j], r.FD.Mxy[i][j]);
        ASSERT_LE(w.DonjiX * r.pEd, r.Lok[0].MEd * (1 + 1e-12)) << i << "," << j;
        ASSERT_LE(w.DonjiY * r.pEd, r.Lok[1].MEd * (1 + 1e-12)) << i << "," << j;
      }
    }
  }
}

}  // namespace

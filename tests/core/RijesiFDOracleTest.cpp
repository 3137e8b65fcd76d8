// The plate solver against oracles it does not share code with: the Navier double series of the
// simply supported rectangle, summed here, and the textbook values of the clamped square
// (Timoshenko & Woinowsky-Krieger, Table 35). The finite-difference scheme is of second order, so
// its error must fall by about four each time the grid spacing is halved.
#include "core/ZopraFD.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zopra {
namespace {

constexpr double Pi = std::numbers::pi;

double U(const TMatrica& t, int i, int j) {
  return t[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

// sin(k·π/2) for odd k.
double SinusPola(int k) { return (k / 2) % 2 == 0 ? 1.0 : -1.0; }

// Navier series at the centre of the simply supported a × b plate, p = D = 1:
//   w  = 16/π⁶ Σ sin(mπ/2)·sin(nπ/2) / (m·n·(m²/a² + n²/b²)²)          over odd m, n
//   mx = 16/π⁴ Σ sin·sin·(m²/a² + ν·n²/b²) / (m·n·(m²/a² + n²/b²)²)
// Terms fall as 1/k⁵ and 1/k³ (alternating); 2000 terms in each direction leave far less than the
// finite-difference errors tested below.
struct TNavier {
  double w = 0, mx = 0, my = 0;
};

TNavier NavierSrediste(double a, double b, double nu) {
  TNavier r;
  constexpr int NajviseClanova = 3999;
  const double pi6 = std::pow(Pi, 6);
  // Summed from the small terms up.
  for (int m = NajviseClanova; m >= 1; m -= 2) {
    for (int n = NajviseClanova; n >= 1; n -= 2) {
      const double k = m * m / (a * a) + n * n / (b * b);
      const double c = SinusPola(m) * SinusPola(n) * 16 / (pi6 * m * n * k * k);
      r.w += c;
      r.mx += c * Pi * Pi * (m * m / (a * a) + nu * n * n / (b * b));
      r.my += c * Pi * Pi * (n * n / (b * b) + nu * m * m / (a * a));
    }
  }
  return r;
}

// Kirchhoff edge shear V = |w_xxx + (2 − ν)·w_xyy| at the middle of an edge of the simply
// supported unit square, p = D = 1. From the Navier series,
//   V = 16/π³ Σ_n sin(nπ/2)/n · Σ_m (m² + (2 − ν)·n²)/(m² + n²)²     over odd m, n.
// The inner sum falls only as 1/m², so it is taken in closed form: with
//   S1(c) = Σ_m 1/(m² + c²) = π·tanh(πc/2)/(4c),   S2(c) = Σ_m 1/(m² + c²)² = −S1'(c)/(2c),
// the inner sum is S1(n) + (1 − ν)·n²·S2(n). The outer sum alternates with terms ~ 1/n².
double NavierRubnaSila(double nu) {
  double v = 0;
  for (int n = 200001; n >= 1; n -= 2) {
    const double c = n, t = std::tanh(Pi * c / 2), ch = std::cosh(Pi * c / 2);
    const double sech2 = std::isfinite(ch) ? 1 / (ch * ch) : 0.0;
    const double s1 = Pi * t / (4 * c);
    const double s2 = Pi * t / (8 * c * c * c) - Pi * Pi * sech2 / (16 * c * c);
    v += SinusPola(n) / c * (s1 + (1 - nu) * c * c * s2);
  }
  return 16 / (Pi * Pi * Pi) * v;
}

// Bound on the relative error of a second-order scheme on a grid of spacing h along the span L:
// a central second difference of the half-wave sin(πx/L) errs by (πh/L)²/12 of its value, and
// the stencils of w, of the moments and of the edge shear compose a few such differences.
double GranicaGreske(double h, double l) { return (Pi * h / l) * (Pi * h / l); }

// The error must fall as h²: halving h divides it by 4; 3.5..4.5 allows the next (h⁴) term.
void OcekujDrugiRed(double greska, double greskaPolaH, const char* sto) {
  SCOPED_TRACE(sto);
  ASSERT_NE(greskaPolaH, 0.0);
  const double omjer = greska / greskaPolaH;
  EXPECT_GE(omjer, 3.5);
  EXPECT_LE(omjer, 4.5);
}

TEST(RijesiFDOracle, OslonjenaKvadratnaPlocaKonvergiraPremaNavieru) {
  const double nu = 0.2;
  const TNavier nav = NavierSrediste(1, 1, nu);
  const double vNav = NavierRubnaSila(nu);
  // The textbook centre deflection of the simply supported square, 0.00406·p·a⁴/D.
  EXPECT_NEAR(nav.w, 0.00406, 0.000005);

  double proslaW = 0, proslaM = 0, proslaV = 0;
  for (int n : {10, 20, 40}) {
    SCOPED_TRACE(n);
    TRezFD r;
    RijesiFD(1, 1, nu, false, false, false, false, n, r);
    const int ic = r.Nx / 2, jc = r.Ny / 2;
    const double ew = (U(r.W, ic, jc) - nav.w) / nav.w;
    const double em = (U(r.Mx, ic, jc) - nav.mx) / nav.mx;
    const double ev = (r.VRub[1] - vNav) / vNav;
    const double granica = GranicaGreske(r.Dx, 1);
    EXPECT_LT(std::abs(ew), granica);
    EXPECT_LT(std::abs(em), granica);
    EXPECT_LT(std::abs(ev), granica);
    EXPECT_EQ(r.WMax, U(r.W, ic, jc));
    EXPECT_NEAR(U(r.My, ic, jc), U(r.Mx, ic, jc), 1e-12);
    if (proslaW != 0) {
      OcekujDrugiRed(proslaW, ew, "W");
      OcekujDrugiRed(proslaM, em, "Mx");
      OcekujDrugiRed(proslaV, ev, "VRub");
    }
    proslaW = ew;
    proslaM = em;
    proslaV = ev;
  }
}

TEST(RijesiFDOracle, OslonjenaPloca2x1KonvergiraPremaNavieru) {
  const double nu = 0.2;
  const TNavier nav = NavierSrediste(2, 1, nu);
  double proslaW = 0, proslaMx = 0, proslaMy = 0;
  for (int n : {8, 16, 32}) {
    SCOPED_TRACE(n);
    TRezFD r;
    RijesiFD(2, 1, nu, false, false, false, false, n, r);
    ASSERT_EQ(r.Nx, 2 * r.Ny);
    const int ic = r.Nx / 2, jc = r.Ny / 2;
    const double ew = (U(r.W, ic, jc) - nav.w) / nav.w;
    const double emx = (U(r.Mx, ic, jc) - nav.mx) / nav.mx;
    const double emy = (U(r.My, ic, jc) - nav.my) / nav.my;
    const double granica = GranicaGreske(r.Dy, 1);
    EXPECT_LT(std::abs(ew), granica);
    EXPECT_LT(std::abs(emx), granica);
    EXPECT_LT(std::abs(emy), granica);
    if (proslaW != 0) {
      OcekujDrugiRed(proslaW, ew, "W");
      OcekujDrugiRed(proslaMx, emx, "Mx");
      OcekujDrugiRed(proslaMy, emy, "My");
    }
    proslaW = ew;
    proslaMx = emx;
    proslaMy = emy;
  }
}

TEST(RijesiFDOracle, UpetaKvadratnaPlocaKonvergiraPremaUdzbeniku) {
  // No closed series here: the grid solutions at h, h/2 and h/4 must converge at second order,
  // and their Richardson extrapolation (4·f(h/2) − f(h))/3 must give the series values of the
  // clamped square, w = 0.0012653·p·a⁴/D at the centre (the table's 0.00126 cut to three digits)
  // and m = −0.0513·p·a² at the middle of an edge, to half a unit of their last digit.
  TRezFD r;
  double w[3], m[3];
  const int mreze[3] = {16, 32, 64};
  for (int k = 0; k < 3; ++k) {
    RijesiFD(1, 1, 0.2, true, true, true, true, mreze[k], r);
    w[k] = r.WMax;
    m[k] = r.MRub[1];
    EXPECT_EQ(r.MRub[1], U(r.Mx, 0, r.Ny / 2));
  }
  OcekujDrugiRed(w[0] - w[1], w[1] - w[2], "W");
  OcekujDrugiRed(m[0] - m[1], m[1] - m[2], "MRub");
  EXPECT_NEAR((4 * w[2] - w[1]) / 3, 0.0012653, 0.00000005);
  EXPECT_NEAR((4 * m[2] - m[1]) / 3, -0.0513, 0.00005);
}

}  // namespace
}  // namespace zopra

// The band system of the plate solver: its storage, the assembled stencil and the elimination,
// the last against a dense solve with partial pivoting written here.
#include "core/fd/Traka.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace zopra::fd {
namespace {

TNiz1<double> Faktori(double f1, double f2, double f3, double f4) {
  TNiz1<double> f;
  f[1] = f1;
  f[2] = f2;
  f[3] = f3;
  f[4] = f4;
  return f;
}

TEST(FDTraka, CuvaSamoPojas) {
  const struct {
    int nx, ny, n, stupaca;
  } slucajevi[] = {
      {30, 30, 29 * 29, 4 * 29 + 1},
      {60, 30, 59 * 29, 4 * 59 + 1},  // 1711 unknowns at N = 30 and a side ratio of 2
      {30, 60, 29 * 59, 4 * 29 + 1},  // the band follows Nx whichever side is longer
      {90, 90, 7921, 357},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(std::to_string(s.nx) + " x " + std::to_string(s.ny));
    const TSustavFD sus =
        SastaviSustav(s.nx, s.ny, 1.0 / s.nx, 1.0 / s.ny, Faktori(-1, -1, -1, -1));
    EXPECT_EQ(sus.A.n, s.n);
    EXPECT_EQ(sus.A.m, 2 * (s.nx - 1));
    EXPECT_EQ(sus.A.Sirina(), s.stupaca);
    EXPECT_EQ(sus.A.a.size(), static_cast<std::size_t>(s.n) * static_cast<std::size_t>(s.stupaca));
    EXPECT_EQ(sus.b, std::vector<double>(static_cast<std::size_t>(s.n), 1.0));
  }
}

TEST(FDTraka, SastavljeniSustavJeSimetricanSaZbrojemRetkaNulaUnutra) {
  const int nx = 10, ny = 8;
  const double dx = 0.3, dy = 0.25;
  const double a = 1 / std::pow(dx, 4), b = 1 / std::pow(dy, 4), c = 1 / (dx * dx * dy * dy);
  const double dijag = 6 * a + 6 * b + 8 * c;
  // Edge 1 clamped, 2 simply supported, 3 clamped, 4 simply supported.
  const TSustavFD s = SastaviSustav(nx, ny, dx, dy, Faktori(+1, -1, +1, -1));
  const TTraka& A = s.A;
  const int nu = nx - 1;
  for (int r = 0; r < A.n; ++r) {
    double zbroj = 0;
    for (int k = std::max(0, r - A.m); k <= std::min(A.n - 1, r + A.m); ++k) {
      ASSERT_DOUBLE_EQ(A(r, k), A(k, r)) << r << "," << k;
      zbroj += A(r, k);
    }
    const int i = r % nu + 1, j = r / nu + 1;
    if (i >= 3 && i <= nx - 3 && j >= 3 && j <= ny - 3) {
      // Far from the edges the 13-point stencil of ∇⁴ annihilates a constant.
      EXPECT_NEAR(zbroj, 0.0, 1e-12 * dijag) << i << "," << j;
      EXPECT_DOUBLE_EQ(A(r, r), dijag);
    }
  }
  // Next to an edge the node two steps out folds back onto the diagonal with the edge's factor.
  const auto red = [&](int i, int j) { return (j - 1) * nu + (i - 1); };
  EXPECT_DOUBLE_EQ(A(red(1, 4), red(1, 4)), dijag + a);            // clamped edge 1
  EXPECT_DOUBLE_EQ(A(red(nx - 1, 4), red(nx - 1, 4)), dijag - a);  // supported edge 2
  EXPECT_DOUBLE_EQ(A(red(5, 1), red(5, 1)), dijag + b);            // clamped edge 3
  EXPECT_DOUBLE_EQ(A(red(5, ny - 1), red(5, ny - 1)), dijag - b);  // supported edge 4
  EXPECT_DOUBLE_EQ(A(red(1, 1), red(1, 1)), dijag + a + b);        // corner 1-3
  EXPECT_DOUBLE_EQ(A(red(nx - 1, ny - 1), red(nx - 1, ny - 1)), dijag - a - b);
  // Neighbours: along x one column away, along y nx − 1 columns away, two steps at ±2 and ±m.
  EXPECT_DOUBLE_EQ(A(red(5, 4), red(6, 4)), -4 * a - 4 * c);
  EXPECT_DOUBLE_EQ(A(red(5, 4), red(5, 5)), -4 * b - 4 * c);
  EXPECT_DOUBLE_EQ(A(red(5, 4), red(6, 5)), 2 * c);
  EXPECT_DOUBLE_EQ(A(red(5, 4), red(7, 4)), a);
  EXPECT_DOUBLE_EQ(A(red(5, 4), red(5, 6)), b);
  EXPECT_EQ(red(5, 6) - red(5, 4), A.m);
  EXPECT_DOUBLE_EQ(A(red(5, 4), red(7, 5)), 0.0);
}

// Dense Gaussian elimination with partial pivoting: the reference solve.
std::vector<double> GustoRjesenje(const TTraka& A, std::vector<double> b) {
  const int n = A.n;
  std::vector<std::vector<double>> g(static_cast<std::size_t>(n),
                                     std::vector<double>(static_cast<std::size_t>(n), 0.0));
  for (int r = 0; r < n; ++r)
    for (int c = std::max(0, r - A.m); c <= std::min(n - 1, r + A.m); ++c)
      g[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = A(r, c);
  const auto z = [](int k) { return static_cast<std::size_t>(k); };
  for (int k = 0; k < n; ++k) {
    int p = k;
    for (int r = k + 1; r < n; ++r)
      if (std::abs(g[z(r)][z(k)]) > std::abs(g[z(p)][z(k)])) p = r;
    std::swap(g[z(k)], g[z(p)]);
    std::swap(b[z(k)], b[z(p)]);
    for (int r = k + 1; r < n; ++r) {
      const double f = g[z(r)][z(k)] / g[z(k)][z(k)];
      for (int c = k; c < n; ++c) g[z(r)][z(c)] -= f * g[z(k)][z(c)];
      b[z(r)] -= f * b[z(k)];
    }
  }
  std::vector<double> x(z(n));
  for (int r = n - 1; r >= 0; --r) {
    double s = b[z(r)];
    for (int c = r + 1; c < n; ++c) s -= g[z(r)][z(c)] * x[z(c)];
    x[z(r)] = s / g[z(r)][z(r)];
  }
  return x;
}

TEST(FDTraka, EliminacijaUPojasuDajeIstoKaoGustoRjesenje) {
  const struct {
    const char* opis;
    int nx, ny;
    TNiz1<double> f;
  } slucajevi[] = {
      {"oslonjena 8 x 8", 8, 8, Faktori(-1, -1, -1, -1)},
      {"upeta 10 x 8", 10, 8, Faktori(1, 1, 1, 1)},
      {"mješovita 12 x 8", 12, 8, Faktori(1, -1, 1, -1)},
      {"mješovita 8 x 14", 8, 14, Faktori(-1, 1, -1, 1)},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TSustavFD sus = SastaviSustav(s.nx, s.ny, 2.0 / s.nx, 1.5 / s.ny, s.f);
    const std::vector<double> ocekivano = GustoRjesenje(sus.A, sus.b);
    RijesiTraku(sus.A, sus.b);
    double najveci = 0;
    for (double v : ocekivano) najveci = std::max(najveci, std::abs(v));
    ASSERT_GT(najveci, 0.0);
    for (std::size_t k = 0; k < ocekivano.size(); ++k)
      ASSERT_NEAR(sus.b[k], ocekivano[k], 1e-11 * najveci) << k;
  }
}

// The elimination exactly as written for one pivot row at a time: for r = 0..n−1, for each row
// s = r+1..min(r+m, n−1) whose entry (s, r) is not exactly 0, f = entry(s, r)/pivot, entry(s, k)
// −= f·entry(r, k) for k = r..last, rhs(s) −= f·rhs(r); then back substitution.
void DoslovnaEliminacija(TTraka& A, std::vector<double>& b) {
  const int n = A.n, m = A.m;
  const auto z = [](int k) { return static_cast<std::size_t>(k); };
  for (int r = 0; r < n; ++r) {
    const double pivot = A(r, r);
    const int last = std::min(r + m, n - 1);
    for (int s = r + 1; s <= last; ++s) {
      double f = A(s, r);
      if (f == 0.0) continue;
      f = f / pivot;
      for (int k = r; k <= last; ++k) A(s, k) -= f * A(r, k);
      b[z(s)] -= f * b[z(r)];
    }
  }
  for (int r = n - 1; r >= 0; --r) {
    const int last = std::min(r + m, n - 1);
    double zbroj = 0;
    for (int k = r + 1; k <= last; ++k) zbroj += A(r, k) * b[z(k)];
    b[z(r)] = (b[z(r)] - zbroj) / A(r, r);
  }
}

bool IstiBitovi(const std::vector<double>& x, const std::vector<double>& y) {
  return x.size() == y.size() && std::memcmp(x.data(), y.data(), x.size() * sizeof(double)) == 0;
}

TEST(FDTraka, EliminacijaJeBitPoBitDoslovniAlgoritam) {
  // The solver takes two pivot rows per pass over the rows below; that must change no rounding.
  for (const auto& [nx, ny] : {std::pair{8, 8}, {9, 8}, {30, 30}, {60, 30}, {30, 60}, {16, 9}}) {
    SCOPED_TRACE(std::to_string(nx) + " x " + std::to_string(ny));
    TSustavFD s = SastaviSustav(nx, ny, 1.7 / nx, 1.1 / ny, Faktori(1, -1, -1, 1));
    TTraka A = s.A;
    std::vector<double> b = s.b;
    DoslovnaEliminacija(A, b);
    RijesiTraku(s.A, s.b);
    EXPECT_TRUE(IstiBitovi(s.b, b));
    // The program's path assembles each row as the elimination reaches it: the same bits.
    EXPECT_TRUE(IstiBitovi(RijesiSustav(nx, ny, 1.7 / nx, 1.1 / ny, Faktori(1, -1, -1, 1)), b));
    for (int r = 0; r < A.n; ++r)  // the upper factor, diagonal included
      for (int c = r; c <= std::min(A.n - 1, r + A.m); ++c) ASSERT_EQ(s.A(r, c), A(r, c));
  }
  // Random diagonally dominant bands with many exact zeros below the diagonal, so that every
  // combination of skipped and applied multipliers of a pair of pivot rows occurs; odd and even
  // orders, half band-widths from 0 up.
  std::mt19937 gen(12345);
  std::uniform_real_distribution<double> vrijednost(-1.0, 1.0);
  std::bernoulli_distribution nula(0.4);
  for (int m = 0; m <= 5; ++m) {
    for (int n : {1, 2, 3, 7, 24, 25}) {
      SCOPED_TRACE("n = " + std::to_string(n) + ", m = " + std::to_string(m));
      TTraka A(n, m);
      std::vector<double> b(static_cast<std::size_t>(n));
      for (int r = 0; r < n; ++r) {
        for (int c = std::max(0, r - m); c <= std::min(n - 1, r + m); ++c)
          A(r, c) = c == r ? 4.0 * (m + 1) : (nula(gen) ? 0.0 : vrijednost(gen));
        b[static_cast<std::size_t>(r)] = vrijednost(gen);
      }
      TTraka D = A;
      std::vector<double> d = b;
      DoslovnaEliminacija(D, d);
      RijesiTraku(A, b);
      EXPECT_TRUE(IstiBitovi(b, d));
      for (int r = 0; r < n; ++r)  // the upper factor, diagonal included
        for (int c = r; c <= std::min(n - 1, r + m); ++c) ASSERT_EQ(A(r, c), D(r, c));
    }
  }
}

TEST(FDTraka, RedakSMnoziteljemTocnoNulaSePreskace) {
  // [1 ∞; 0 1]·x = [1 1]: the multiplier of row 1 is exactly 0, so row 1 stays untouched and
  // x1 = 1. Updating it anyway would write 0·∞ = NaN into its diagonal.
  TTraka A(2, 1);
  A(0, 0) = 1;
  A(0, 1) = std::numeric_limits<double>::infinity();
  A(1, 0) = 0;
  A(1, 1) = 1;
  std::vector<double> b{1, 1};
  RijesiTraku(A, b);
  EXPECT_EQ(b[1], 1.0);
  EXPECT_EQ(A(1, 1), 1.0);
  // −0 is exactly 0 as well.
  TTraka B(2, 1);
  B(0, 0) = 1;
  B(0, 1) = std::numeric_limits<double>::infinity();
  B(1, 0) = -0.0;
  B(1, 1) = 2;
  std::vector<double> c{1, 1};
  RijesiTraku(B, c);
  EXPECT_EQ(c[1], 0.5);
}

TEST(FDTraka, BezPivotiranjaIPrekoPojasa) {
  // A tridiagonal matrix whose elimination has no zero multiplier: the plain band algorithm
  // with m = 1, checked against the hand solution of [2 1 0; 1 2 1; 0 1 2]·x = [1 1 1].
  TTraka A(3, 1);
  for (int r = 0; r < 3; ++r) A(r, r) = 2;
  A(0, 1) = A(1, 0) = A(1, 2) = A(2, 1) = 1;
  std::vector<double> b{1, 1, 1};
  RijesiTraku(A, b);
  EXPECT_DOUBLE_EQ(b[0], 0.5);
  EXPECT_DOUBLE_EQ(b[1], 0.0);
  EXPECT_DOUBLE_EQ(b[2], 0.5);
}

}  // namespace
}  // namespace zopra::fd

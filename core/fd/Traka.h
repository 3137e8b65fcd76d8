// The band system of the plate solver: storage, assembly of the 13-point biharmonic stencil and
// its elimination. Private to core/fd and the solver benchmark; nothing else includes it.
#pragma once

#include "core/ZopraTypes.h"

#include <cstddef>
#include <vector>

namespace zopra::fd {

// A square matrix of order n of which only the band |c − r| ≤ m is stored: n rows of 2m+1
// doubles, row after row, entry (r, c) in column c − r + m of row r. Row-major so that one row of
// the elimination is one contiguous run of memory. Entries outside the band do not exist.
struct TTraka {
  int n = 0;  // order (unknowns)
  int m = 0;  // half band-width
  std::vector<double> a;

  TTraka() = default;
  TTraka(int red, int poluSirina)
      : n(red),
        m(poluSirina),
        a(static_cast<std::size_t>(red) * static_cast<std::size_t>(2 * poluSirina + 1), 0.0) {}

  int Sirina() const { return 2 * m + 1; }
  // Entry (r, c); the caller keeps |c − r| ≤ m.
  double& operator()(int r, int c) { return a[Indeks(r, c)]; }
  double operator()(int r, int c) const { return a[Indeks(r, c)]; }

 private:
  std::size_t Indeks(int r, int c) const {
    return static_cast<std::size_t>(r) * static_cast<std::size_t>(Sirina()) +
           static_cast<std::size_t>(c - r + m);
  }
};

// Where a node named by (i, j) lies after the mirror rules of the edges: a node left of x = 0
// takes its image across edge 1, then one right of x = Lx its image across edge 2, then below
// y = 0 across edge 3, then above y = Ly across edge 4 (in this order, each test once). The
// factor is the product of the reflection factors met: +1 per clamped edge (symmetric ghost,
// zero slope), −1 per simply supported edge (antisymmetric ghost, zero curvature).
struct TOdraz {
  int i = 0, j = 0;
  double Faktor = 1;
};

// faktor[k] is the reflection factor of edge k (+1 clamped, −1 simply supported).
inline TOdraz Odrazi(int i, int j, int nx, int ny, const TNiz1<double>& faktor) {
  TOdraz o{i, j, 1.0};
  if (o.i < 0) {
    o.i = -o.i;
    o.Faktor *= faktor[1];
  }
  if (o.i > nx) {
    o.i = 2 * nx - o.i;
    o.Faktor *= faktor[2];
  }
  if (o.j < 0) {
    o.j = -o.j;
    o.Faktor *= faktor[3];
  }
  if (o.j > ny) {
    o.j = 2 * ny - o.j;
    o.Faktor *= faktor[4];
  }
  return o;
}

// The discrete plate equation ∇⁴w = 1 on an nx × ny grid of spacing dx × dy (m) with the given
// edge factors. The unknowns are w at the interior nodes, numbered k = (j−1)·(nx−1) + (i−1) with
// i fastest, so n = (nx−1)·(ny−1) and the half band-width is m = 2·(nx−1). The matrix is
// symmetric positive definite for either support of each edge.
struct TSustavFD {
  TTraka A;
  std::vector<double> b;  // right-hand side: 1 in every row
};

TSustavFD SastaviSustav(int nx, int ny, double dx, double dy, const TNiz1<double>& faktor);

// Gaussian elimination restricted to the band, without pivoting or scaling; a row whose
// multiplier is exactly 0 is skipped. On return b holds the solution and the upper half of A its
// upper factor (the entries left of the diagonal are as they were given).
void RijesiTraku(TTraka& A, std::vector<double>& b);

// The plate system of SastaviSustav solved by the same elimination, to the same bits, without
// ever holding the whole band: each row is assembled when the elimination reaches it, and only
// the upper half of the band is kept for the back substitution. Returns w at the interior nodes.
std::vector<double> RijesiSustav(int nx, int ny, double dx, double dy, const TNiz1<double>& faktor);

}  // namespace zopra::fd

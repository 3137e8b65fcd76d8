#include "core/fd/Traka.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace zopra::fd {

namespace {

// One term of the 13-point stencil of ∇⁴w: node offset and coefficient.
struct TClan {
  int di, dj;
  double koef;
};

// y[k] −= f·x[k] for k = 0..duljina−1. The rows never overlap. Written four at a time with the
// loads before the stores so that the compiler pairs them into vector operations at -O2 too;
// each element still gets exactly one subtraction of one product, as the plain loop would.
inline void OduzmiVisekratnik(double* y, const double* x, double f, int duljina) {
  int k = 0;
  for (; k + 4 <= duljina; k += 4) {
    const double x0 = x[k], x1 = x[k + 1], x2 = x[k + 2], x3 = x[k + 3];
    const double y0 = y[k], y1 = y[k + 1], y2 = y[k + 2], y3 = y[k + 3];
    y[k] = y0 - f * x0;
    y[k + 1] = y1 - f * x1;
    y[k + 2] = y2 - f * x2;
    y[k + 3] = y3 - f * x3;
  }
  for (; k < duljina; ++k) y[k] -= f * x[k];
}

// y[k] = (y[k] − f·x[k]) − g·z[k]: two consecutive pivot rows applied in one pass over y, in the
// order and with the roundings of two separate passes.
inline void OduzmiDvaVisekratnika(double* y, const double* x, double f, const double* z, double g,
                                  int duljina) {
  int k = 0;
  for (; k + 4 <= duljina; k += 4) {
    const double x0 = x[k], x1 = x[k + 1], x2 = x[k + 2], x3 = x[k + 3];
    const double z0 = z[k], z1 = z[k + 1], z2 = z[k + 2], z3 = z[k + 3];
    const double y0 = y[k], y1 = y[k + 1], y2 = y[k + 2], y3 = y[k + 3];
    y[k] = (y0 - f * x0) - g * z0;
    y[k + 1] = (y1 - f * x1) - g * z1;
    y[k + 2] = (y2 - f * x2) - g * z2;
    y[k + 3] = (y3 - f * x3) - g * z3;
  }
  for (; k < duljina; ++k) y[k] = (y[k] - f * x[k]) - g * z[k];
}

// The rows of the band as raw memory, entry (r, c) at row(r) + (c − r + m). Row r lives in slot
// r mod slots: the whole band when slots = n, a ring of the rows in work otherwise.
struct TRedci {
  double* a;
  int m, w, slots;
  double* Redak(int r) const { return a + static_cast<std::ptrdiff_t>(r % slots) * w; }
  double* operator()(int r, int c) const { return Redak(r) + (c - r + m); }
};

// One step of the elimination for row s and pivot row r whose diagonal is pivot and whose band
// ends at column last: f = entry(s, r); when it is exactly 0 the row is left alone, otherwise
// f = f/pivot, entry(s, k) −= f·entry(r, k) for k = r..last and rhs(s) −= f·rhs(r).
inline void EliminirajRedak(const TRedci& e, std::vector<double>& b, int r, int s, double pivot,
                            int last) {
  double* red = e(s, r);
  double f = *red;
  if (f == 0.0) return;
  f = f / pivot;
  OduzmiVisekratnik(red, e(r, r), f, last - r + 1);
  b[static_cast<std::size_t>(s)] -= f * b[static_cast<std::size_t>(r)];
}

// The 13 terms of the stencil for the spacings dx, dy (m).
std::array<TClan, 13> Clanovi(double dx, double dy) {
  const double dx2 = dx * dx, dy2 = dy * dy;
  const double dx4 = dx2 * dx2, dy4 = dy2 * dy2, dxy = dx2 * dy2;
  return {{
      {0, 0, 6 / dx4 + 6 / dy4 + 8 / dxy},
      {-1, 0, -4 / dx4 - 4 / dxy},
      {1, 0, -4 / dx4 - 4 / dxy},
      {0, -1, -4 / dy4 - 4 / dxy},
      {0, 1, -4 / dy4 - 4 / dxy},
      {-1, -1, 2 / dxy},
      {1, -1, 2 / dxy},
      {-1, 1, 2 / dxy},
      {1, 1, 2 / dxy},
      {-2, 0, 1 / dx4},
      {2, 0, 1 / dx4},
      {0, -2, 1 / dy4},
      {0, 2, 1 / dy4},
  }};
}

// Adds the stencil of unknown r to its band row: red[c − r + m] is entry (r, c), zero before.
void SastaviRedak(int r, int nx, int ny, const std::array<TClan, 13>& clanovi,
                  const TNiz1<double>& faktor, double* red) {
  const int nu = nx - 1, m = 2 * nu;
  const int i = r % nu + 1, j = r / nu + 1;
  for (const TClan& c : clanovi) {
    const TOdraz o = Odrazi(i + c.di, j + c.dj, nx, ny, faktor);
    // A boundary node has w = 0 whatever its support: the term drops out.
    if (o.i <= 0 || o.i >= nx || o.j <= 0 || o.j >= ny) continue;
    red[(o.j - 1) * nu + (o.i - 1) - r + m] += c.koef * o.Faktor;
  }
}

// The elimination of RijesiTraku on rows that izvor(r, red) hands in as the elimination reaches
// them (red: the 2m+1 entries of row r, zeroed). Only a ring of m+2 full rows is held; each row
// leaves it as its upper half, entries (r, r..r+m), into gornji (m+1 a row), which is all the
// back substitution reads. On return b holds the solution.
// Always inlined: it is compiled into each instruction-set clone of its callers.
template <class TIzvor>
__attribute__((always_inline)) inline void Eliminiraj(int n, int m, TIzvor&& izvor,
                                                      std::vector<double>& b,
                                                      std::vector<double>& gornji) {
  assert(b.size() == static_cast<std::size_t>(n));
  const auto z = [](int k) { return static_cast<std::size_t>(k); };
  const int w = 2 * m + 1, slots = std::min(n, m + 2);
  std::vector<double> prsten(z(slots) * z(w));
  const TRedci e{prsten.data(), m, w, slots};
  const auto B = [&b, &z](int k) -> double& { return b[z(k)]; };
  gornji.assign(z(n) * z(m + 1), 0.0);

  int sljedeci = 0;  // the next row to come in
  const auto Ucitaj = [&](int doRetka) {
    for (; sljedeci <= std::min(doRetka, n - 1); ++sljedeci) {
      double* red = e.Redak(sljedeci);
      std::fill(red, red + w, 0.0);
      izvor(sljedeci, red);
    }
  };
  const auto Spremi = [&](int r) {
    const double* od = e(r, r);
    std::copy(od, od + m + 1, gornji.begin() + static_cast<std::ptrdiff_t>(z(r) * z(m + 1)));
  };

  // Forward elimination, pivot rows r = 0..n−1 in order. Pivot rows are taken two at a time
  // (r and q = r+1) so that each row below them is read and written once for both: row q is
  // first eliminated with pivot r alone, which gives the second pivot; every row s of both bands
  // then gets its pivot-r update and its pivot-q update entry by entry, each multiplier read
  // after the update that precedes it in the one-pivot-at-a-time order. The operations on every
  // entry, their order and their roundings are those of taking the pivots one at a time.
  int r = 0;
  for (; m >= 1 && r + 1 < n; r += 2) {  // with m = 0 there is nothing to eliminate
    const int q = r + 1;
    Ucitaj(q + m);  // rows r..q+m: the whole ring
    const double* pr = e(r, r);
    const double pivotR = *pr;
    const int lastR = std::min(r + m, n - 1);
    EliminirajRedak(e, b, r, q, pivotR, lastR);
    const double* pq = e(q, q);
    const double pivotQ = *pq;
    const int lastQ = std::min(q + m, n - 1);  // lastR or lastR + 1

    for (int s = q + 1; s <= lastR; ++s) {
      double* red = e(s, r);  // red[k − r] is entry (s, k)
      double f = red[0];
      if (f != 0.0) {
        f = f / pivotR;
        red[0] -= f * pr[0];
        red[1] -= f * pr[1];
        B(s) -= f * B(r);
      }
      double g = red[1];  // entry (s, q) after the pivot-r update
      if (g != 0.0) {
        g = g / pivotQ;
        B(s) -= g * B(q);
      }
      if (f != 0.0 && g != 0.0) {
        red[1] -= g * pq[0];
        OduzmiDvaVisekratnika(red + 2, pr + 2, f, pq + 1, g, lastR - r - 1);
        if (lastQ > lastR) red[lastQ - r] -= g * pq[lastQ - q];
      } else if (f != 0.0) {
        OduzmiVisekratnik(red + 2, pr + 2, f, lastR - r - 1);
      } else if (g != 0.0) {
        OduzmiVisekratnik(red + 1, pq, g, lastQ - q + 1);
      }
    }
    // The last row of the band of q lies beyond the band of r.
    if (lastQ > lastR) EliminirajRedak(e, b, q, lastQ, pivotQ, lastQ);
    Spremi(r);
    Spremi(q);
  }
  for (; r < n; ++r) {  // a last pivot row without a partner
    Ucitaj(r + m);
    const double pivot = *e(r, r);
    const int last = std::min(r + m, n - 1);
    for (int s = r + 1; s <= last; ++s) EliminirajRedak(e, b, r, s, pivot, last);
    Spremi(r);
  }

  // Back substitution on the upper factor.
  for (r = n - 1; r >= 0; --r) {
    const double* red = gornji.data() + z(r) * z(m + 1);
    const int last = std::min(r + m, n - 1);
    double zbroj = 0;
    for (int k = r + 1; k <= last; ++k) zbroj += red[k - r] * B(k);
    B(r) = (B(r) - zbroj) / red[0];
  }
}

}  // namespace

TSustavFD SastaviSustav(int nx, int ny, double dx, double dy, const TNiz1<double>& faktor) {
  assert(nx >= 2 && ny >= 2 && dx > 0 && dy > 0);
  const int nu = nx - 1;  // unknowns per grid line
  const int n = nu * (ny - 1);
  TSustavFD s{TTraka(n, 2 * nu), std::vector<double>(static_cast<std::size_t>(n), 1.0)};
  const std::array<TClan, 13> clanovi = Clanovi(dx, dy);
  const TRedci e{s.A.a.data(), s.A.m, s.A.Sirina(), n};
  for (int r = 0; r < n; ++r) SastaviRedak(r, nx, ny, clanovi, faktor, e.Redak(r));
  return s;
}

// The elimination is most of the work of a calculation. It is built for three instruction sets
// and the widest the processor has is chosen when the program loads; every element still gets
// the same multiplications and subtractions in the same order (the file is compiled without
// contraction into fused multiply-adds), so the solution is the same to the last bit on any
// of them.
__attribute__((target_clones("avx512f", "avx2", "default"))) std::vector<double> RijesiSustav(
    int nx, int ny, double dx, double dy, const TNiz1<double>& faktor) {
  assert(nx >= 2 && ny >= 2 && dx > 0 && dy > 0);
  const int nu = nx - 1;
  const int n = nu * (ny - 1);
  const std::array<TClan, 13> clanovi = Clanovi(dx, dy);
  std::vector<double> x(static_cast<std::size_t>(n), 1.0);
  std::vector<double> gornji;
  Eliminiraj(
      n, 2 * nu, [&](int r, double* red) { SastaviRedak(r, nx, ny, clanovi, faktor, red); }, x,
      gornji);
  return x;
}

__attribute__((target_clones("avx512f", "avx2", "default"))) void RijesiTraku(
    TTraka& A, std::vector<double>& b) {
  const int n = A.n, m = A.m, w = A.Sirina();
  const auto redak = [&A, w](int r) {
    return A.a.data() + static_cast<std::ptrdiff_t>(r) * static_cast<std::ptrdiff_t>(w);
  };
  std::vector<double> gornji;
  Eliminiraj(
      n, m, [&](int r, double* red) { std::copy(redak(r), redak(r) + w, red); }, b, gornji);
  for (int r = 0; r < n; ++r)
    std::copy_n(gornji.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(m + 1),
                m + 1, redak(r) + m);
}

}  // namespace zopra::fd

#include "core/fd/Traka.h"

#include <algorithm>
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

// Access to the rows of the band as raw memory: &entry(r, c) = a + r·w + (c − r + m).
struct TRedci {
  double* a;
  int m, w;
  double* operator()(int r, int c) const {
    return a + static_cast<std::ptrdiff_t>(r) * w + (c - r + m);
  }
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

}  // namespace

TSustavFD SastaviSustav(int nx, int ny, double dx, double dy, const TNiz1<double>& faktor) {
  assert(nx >= 2 && ny >= 2 && dx > 0 && dy > 0);
  const int nu = nx - 1;  // unknowns per grid line
  const int n = nu * (ny - 1);
  TSustavFD s{TTraka(n, 2 * nu), std::vector<double>(static_cast<std::size_t>(n), 1.0)};

  const double dx2 = dx * dx, dy2 = dy * dy;
  const double dx4 = dx2 * dx2, dy4 = dy2 * dy2, dxy = dx2 * dy2;
  const TClan clanovi[] = {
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
  };

  for (int j = 1; j <= ny - 1; ++j) {
    for (int i = 1; i <= nx - 1; ++i) {
      const int r = (j - 1) * nu + (i - 1);
      for (const TClan& c : clanovi) {
        const TOdraz o = Odrazi(i + c.di, j + c.dj, nx, ny, faktor);
        // A boundary node has w = 0 whatever its support: the term drops out.
        if (o.i <= 0 || o.i >= nx || o.j <= 0 || o.j >= ny) continue;
        s.A(r, (o.j - 1) * nu + (o.i - 1)) += c.koef * o.Faktor;
      }
    }
  }
  return s;
}

void RijesiTraku(TTraka& A, std::vector<double>& b) {
  const int n = A.n, m = A.m;
  assert(b.size() == static_cast<std::size_t>(n));
  const TRedci e{A.a.data(), m, A.Sirina()};
  const auto B = [&b](int k) -> double& { return b[static_cast<std::size_t>(k)]; };

  // Forward elimination, pivot rows r = 0..n−1 in order. Pivot rows are taken two at a time
  // (r and q = r+1) so that each row below them is read and written once for both: row q is
  // first eliminated with pivot r alone, which gives the second pivot; every row s of both bands
  // then gets its pivot-r update and its pivot-q update entry by entry, each multiplier read
  // after the update that precedes it in the one-pivot-at-a-time order. The operations on every
  // entry, their order and their roundings are those of taking the pivots one at a time.
  int r = 0;
  for (; m >= 1 && r + 1 < n; r += 2) {  // with m = 0 there is nothing to eliminate
    const int q = r + 1;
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
  }
  for (; r < n; ++r) {  // a last pivot row without a partner
    const double pivot = *e(r, r);
    const int last = std::min(r + m, n - 1);
    for (int s = r + 1; s <= last; ++s) EliminirajRedak(e, b, r, s, pivot, last);
  }

  // Back substitution.
  for (r = n - 1; r >= 0; --r) {
    const double* red = e(r, r);
    const int last = std::min(r + m, n - 1);
    double zbroj = 0;
    for (int k = r + 1; k <= last; ++k) zbroj += red[k - r] * B(k);
    B(r) = (B(r) - zbroj) / red[0];
  }
}

}  // namespace zopra::fd

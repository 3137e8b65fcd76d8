#include "core/ZopraFD.h"
#include "core/fd/Traka.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <vector>

namespace zopra {

namespace {

// Interval count along a span of length l for the target spacing h0: nearest integer (halves to
// the even neighbour), an odd count raised by one, the result kept within 8..90.
std::int32_t BrojIntervala(double l, double h0) {
  double k = std::nearbyint(l / h0);
  // Kept within int range before the conversion; anything this large ends at 90 anyway.
  if (!(k <= 1e6)) k = 1e6;
  if (!(k >= 0)) k = 0;
  auto broj = static_cast<std::int32_t>(k);
  if (broj % 2 != 0) ++broj;
  return std::clamp(broj, std::int32_t{8}, std::int32_t{90});
}

TMatrica NovaMatrica(std::int32_t nx, std::int32_t ny) {
  return TMatrica(static_cast<std::size_t>(nx) + 1,
                  std::vector<double>(static_cast<std::size_t>(ny) + 1, 0.0));
}

double& U(TMatrica& t, int i, int j) {
  return t[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}
double U(const TMatrica& t, int i, int j) {
  return t[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

// Deflections from the solution vector (0 on the boundary) and WMax.
void Progibi(const std::vector<double>& x, TRezFD& rez) {
  const int nx = rez.Nx, ny = rez.Ny, nu = nx - 1;
  rez.W = NovaMatrica(nx, ny);
  rez.WMax = 0;
  for (int i = 0; i <= nx; ++i) {
    for (int j = 0; j <= ny; ++j) {
      if (i == 0 || i == nx || j == 0 || j == ny) continue;
      const double w = x[static_cast<std::size_t>((j - 1) * nu + (i - 1))];
      U(rez.W, i, j) = w;
      if (w > rez.WMax) rez.WMax = w;
    }
  }
}

// Moments Mx, My, Mxy at every node (ghost values through WCvor of rez's own deflections), MxMax
// and MyMax; returns the
// Laplacian of w at every node for the edge shears.
TMatrica Momenti(TRezFD& rez) {
  const int nx = rez.Nx, ny = rez.Ny;
  const double dx2 = rez.Dx * rez.Dx, dy2 = rez.Dy * rez.Dy, nu = rez.Nu;
  rez.Mx = NovaMatrica(nx, ny);
  rez.My = NovaMatrica(nx, ny);
  rez.Mxy = NovaMatrica(nx, ny);
  TMatrica lap = NovaMatrica(nx, ny);
  rez.MxMax = 0;
  rez.MyMax = 0;
  for (int i = 0; i <= nx; ++i) {
    for (int j = 0; j <= ny; ++j) {
      const double w = WCvor(rez, i, j);
      const double wxx = (WCvor(rez, i + 1, j) - 2 * w + WCvor(rez, i - 1, j)) / dx2;
      const double wyy = (WCvor(rez, i, j + 1) - 2 * w + WCvor(rez, i, j - 1)) / dy2;
      const double mx = -(wxx + nu * wyy);
      const double my = -(wyy + nu * wxx);
      U(rez.Mx, i, j) = mx;
      U(rez.My, i, j) = my;
      U(rez.Mxy, i, j) = (1 - nu) *
                         (WCvor(rez, i + 1, j + 1) - WCvor(rez, i + 1, j - 1) -
                          WCvor(rez, i - 1, j + 1) + WCvor(rez, i - 1, j - 1)) /
                         (4 * rez.Dx * rez.Dy);
      U(lap, i, j) = wxx + wyy;
      if (mx > rez.MxMax) rez.MxMax = mx;
      if (my > rez.MyMax) rez.MyMax = my;
    }
  }
  return lap;
}

// Most negative normal moment along each edge; a simply supported edge keeps 0.
void RubniMomenti(TRezFD& rez) {
  const int nx = rez.Nx, ny = rez.Ny;
  for (int k = 1; k <= 4; ++k) rez.MRub[k] = 0;
  for (int j = 0; j <= ny; ++j) {
    rez.MRub[1] = std::min(rez.MRub[1], U(rez.Mx, 0, j));
    rez.MRub[2] = std::min(rez.MRub[2], U(rez.Mx, nx, j));
  }
  for (int i = 0; i <= nx; ++i) {
    rez.MRub[3] = std::min(rez.MRub[3], U(rez.My, i, 0));
    rez.MRub[4] = std::min(rez.MRub[4], U(rez.My, i, ny));
  }
}

// Kirchhoff effective shear |∂(∇²w)/∂n + ∂Mxy/∂t| along each edge, corner nodes excluded: a
// second-order one-sided difference of the Laplacian across the edge plus the central difference
// of the twisting moment along it. VRub[k] is its largest value on edge k.
void RubnePoprecneSile(const TMatrica& lap, TRezFD& rez) {
  const int nx = rez.Nx, ny = rez.Ny;
  const double dx = rez.Dx, dy = rez.Dy;
  const TMatrica& mxy = rez.Mxy;
  for (int k = 1; k <= 4; ++k) rez.VRub[k] = 0;
  for (int j = 1; j <= ny - 1; ++j) {
    const double g1 = (-3 * U(lap, 0, j) + 4 * U(lap, 1, j) - U(lap, 2, j)) / (2 * dx);
    const double t1 = (U(mxy, 0, j + 1) - U(mxy, 0, j - 1)) / (2 * dy);
    const double g2 = (3 * U(lap, nx, j) - 4 * U(lap, nx - 1, j) + U(lap, nx - 2, j)) / (2 * dx);
    const double t2 = (U(mxy, nx, j + 1) - U(mxy, nx, j - 1)) / (2 * dy);
    rez.VRub[1] = std::max(rez.VRub[1], std::abs(g1 + t1));
    rez.VRub[2] = std::max(rez.VRub[2], std::abs(g2 + t2));
  }
  for (int i = 1; i <= nx - 1; ++i) {
    const double g3 = (-3 * U(lap, i, 0) + 4 * U(lap, i, 1) - U(lap, i, 2)) / (2 * dy);
    const double t3 = (U(mxy, i + 1, 0) - U(mxy, i - 1, 0)) / (2 * dx);
    const double g4 = (3 * U(lap, i, ny) - 4 * U(lap, i, ny - 1) + U(lap, i, ny - 2)) / (2 * dy);
    const double t4 = (U(mxy, i + 1, ny) - U(mxy, i - 1, ny)) / (2 * dx);
    rez.VRub[3] = std::max(rez.VRub[3], std::abs(g3 + t3));
    rez.VRub[4] = std::max(rez.VRub[4], std::abs(g4 + t4));
  }
}

// w at the interior nodes, numbered (j−1)·(nx−1) + (i−1), with the unknowns numbered along the
// shorter side: the band's half width is twice the node count across it, and the elimination's
// work grows with its square. A grid longer in x is solved as its transpose (x and y swapped,
// edges 1, 2 with 3, 4 — the plate equation is the same either way) and read back.
std::vector<double> Rjesenje(int nx, int ny, double dx, double dy, const TNiz1<double>& faktor) {
  if (nx <= ny) return fd::RijesiSustav(nx, ny, dx, dy, faktor);
  TNiz1<double> okrenuti;
  okrenuti[1] = faktor[3];
  okrenuti[2] = faktor[4];
  okrenuti[3] = faktor[1];
  okrenuti[4] = faktor[2];
  const std::vector<double> t = fd::RijesiSustav(ny, nx, dy, dx, okrenuti);
  std::vector<double> x(t.size());
  const auto ux = static_cast<std::size_t>(nx - 1), uy = static_cast<std::size_t>(ny - 1);
  for (std::size_t j = 0; j < uy; ++j)
    for (std::size_t i = 0; i < ux; ++i) x[j * ux + i] = t[i * uy + j];
  return x;
}

}  // namespace

void MrezaFD(double lx, double ly, int n, std::int32_t& nx, std::int32_t& ny) {
  n = std::max(n, 8);
  const double h0 = lx >= ly ? ly / n : lx / n;
  nx = BrojIntervala(lx, h0);
  ny = BrojIntervala(ly, h0);
}

void RijesiFD(double lx, double ly, double nu, bool upet1, bool upet2, bool upet3, bool upet4,
              int n, TRezFD& rez) {
  assert(lx > 0 && ly > 0);
  rez.Lx = lx;
  rez.Ly = ly;
  rez.Nu = nu;
  rez.Upet[1] = upet1;
  rez.Upet[2] = upet2;
  rez.Upet[3] = upet3;
  rez.Upet[4] = upet4;
  MrezaFD(lx, ly, n, rez.Nx, rez.Ny);
  rez.Dx = lx / rez.Nx;
  rez.Dy = ly / rez.Ny;

  TNiz1<double> faktor;
  for (int k = 1; k <= 4; ++k) faktor[k] = rez.Upet[k] ? 1.0 : -1.0;

  Progibi(Rjesenje(rez.Nx, rez.Ny, rez.Dx, rez.Dy, faktor), rez);

  const TMatrica lap = Momenti(rez);
  RubniMomenti(rez);
  RubnePoprecneSile(lap, rez);
}

double WCvor(const TRezFD& rez, int i, int j) {
  const int nx = rez.Nx, ny = rez.Ny;
  if (rez.W.size() != static_cast<std::size_t>(nx) + 1) return 0.0;  // not solved
  assert(i >= -2 * nx && i <= 2 * nx && j >= -2 * ny && j <= 2 * ny);
  TNiz1<double> faktor;
  for (int k = 1; k <= 4; ++k) faktor[k] = rez.Upet[k] ? 1.0 : -1.0;
  const fd::TOdraz o = fd::Odrazi(i, j, nx, ny, faktor);
  if (o.i < 0 || o.i > nx || o.j < 0 || o.j > ny) return 0.0;
  return o.Faktor * U(rez.W, o.i, o.j);
}

}  // namespace zopra

// Finite-difference solution of the Kirchhoff plate equation D * lap(lap(w)) = p for a unit load
// (p = 1) and unit rigidity (D = 1) on a rectangle whose edges are simply supported or clamped.
// Everything returned is a coefficient: moments and edge shears scale with p, deflections with p/D.
#pragma once

#include "core/ZopraTypes.h"

#include <vector>

namespace zopra {

// Nodal values, indexed [i][j]: i along x (0..Nx), j along y (0..Ny).
using TMatrica = std::vector<std::vector<double>>;

struct TRezFD {
  std::int32_t Nx = 0, Ny = 0;            // grid intervals, even, 8..90
  double Dx = 0, Dy = 0;                  // grid spacing, m
  double Lx = 0, Ly = 0;                  // spans, m
  double Nu = 0;                          // Poisson's ratio
  TNiz1<bool> Upet;                       // clamped flag of edges 1..4
  TMatrica W, Mx, My, Mxy;                // deflection [m4], moments [m2]; sagging moments positive
  double WMax = 0, MxMax = 0, MyMax = 0;  // never below 0
  TNiz1<double> MRub;                     // most negative edge moment per edge, never above 0 [m2]
  TNiz1<double> VRub;  // largest Kirchhoff edge shear per edge, corners excluded [m]
};

// Grid counts for the requested number of intervals n along the shorter side (n below 8 counts
// as 8): the target spacing h0 is the shorter span over n; each count is the nearest integer to
// span/h0 (halves to the even neighbour), raised by one when odd, then kept within 8..90.
// 6 x 4 m, n = 30: 45 -> 46, so 46 x 30. A square gives n x n for even n, (n+1) x (n+1) for odd.
void MrezaFD(double lx, double ly, int n, std::int32_t& nx, std::int32_t& ny);

// Solves the plate for a unit load on the grid of MrezaFD and fills every field of rez, replacing
// its matrices. upetK is true when edge K is clamped (edges: 1 x = 0, 2 x = Lx, 3 y = 0,
// 4 y = Ly). Spans must be positive; there is no error path. The band of the system is
// 4·(Nx−1)+1 wide whichever side is longer, so the work grows as Nx³·Ny. Keeps no state between
// calls.
void RijesiFD(double lx, double ly, double nu, bool upet1, bool upet2, bool upet3, bool upet4,
              int n, TRezFD& rez);

// Deflection of node (i, j) of the solution rez (its W, Nx, Ny and Upet). Outside the grid the
// node is mirrored across the edges, left, right, bottom, top in this order, times +1 per clamped
// edge (symmetric ghost: w(-1, j) = w(1, j)) and -1 per simply supported edge (antisymmetric
// ghost: w(-1, j) = -w(1, j)); beyond a corner both factors apply.
// For -2*Nx <= i <= 2*Nx and -2*Ny <= j <= 2*Ny; 0 for a record that was never solved.
double WCvor(const TRezFD& rez, int i, int j);

}  // namespace zopra

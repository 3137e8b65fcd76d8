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
  std::int32_t Nx = 0, Ny = 0;  // grid intervals, even, 8..90
  double Dx = 0, Dy = 0;        // grid spacing, m
  double Lx = 0, Ly = 0;        // spans, m
  double Nu = 0;                // Poisson's ratio
  TNiz1<bool> Upet;             // clamped flag of edges 1..4
  TMatrica W, Mx, My, Mxy;      // deflection [m4], moments [m2]; sagging moments positive
  double WMax = 0, MxMax = 0, MyMax = 0;  // never below 0
  TNiz1<double> MRub;  // most negative edge moment per edge, never above 0 [m2]
  TNiz1<double> VRub;  // largest Kirchhoff edge shear per edge, corners excluded [m]
};

// Grid counts for the requested number of intervals n along the shorter side: nearest integers
// (ties to even), odd counts raised by one, each limited to 8..90.
void MrezaFD(double lx, double ly, int n, std::int32_t& nx, std::int32_t& ny);

// Solves the plate for a unit load and fills every field of rez. Spans must be positive.
void RijesiFD(double lx, double ly, double nu, bool upet1, bool upet2, bool upet3, bool upet4,
              int n, TRezFD& rez);

// Deflection of node (i, j) of the last solve, mirrored across the edges outside the grid
// (clamped edge: symmetric ghost, simply supported edge: antisymmetric ghost).
double WCvor(int i, int j);

}  // namespace zopra

// The layers of the reinforcement as rows of straight bodies, and an index of them by plan cell:
// what a chair or a spacer between the layers stands on and carries.
#pragma once

#include "core/ZopraCalc.h"
#include "core/calc/Interno.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zopra::calc {

// A row of parallel straight bodies: the bars of a position, or the wires of one direction of a
// mesh piece. Their axes run along x (UzX) or y, at Prvi + k Korak across (k < Broj), from Od to
// Do along, at level Z, of radius R [m]. The hooks at the bars' ends stand outside the span where
// chairs stand and are left out.
struct TRed {
  bool UzX = true, Gornji = false;
  double Prvi = 0, Korak = 0;
  int Broj = 0;
  double Od = 0, Do = 0, Z = 0, R = 0;

  double Os(int k) const { return Prvi + k * Korak; }
  // The level of the bodies' face towards the slab's middle: a chair's top bar meets a top row's
  // underside, its feet a bottom row's top.
  double Lice() const { return Gornji ? Z - R : Z + R; }
  // The axes within [a, b] across: indices od..doK (none when od > doK).
  void OsiIzmedju(double a, double b, int& od, int& doK) const {
    if (!(Korak > 0)) {
      od = a <= Prvi && Prvi <= b ? 0 : 1, doK = 0;
      return;
    }
    // Indices beyond the row are clamped before they become integers: a spacing of a hair
    // would otherwise overflow them.
    const auto indeks = [&](double k) { return static_cast<int>(std::clamp(k, -1.0, Broj + 1.0)); };
    od = std::max(0, indeks(std::ceil((a - Prvi) / Korak - 1e-9)));
    doK = std::min(Broj - 1, indeks(std::floor((b - Prvi) / Korak + 1e-9)));
  }
  // The axis nearest to coordinate c across.
  double NajblizaOs(double c) const {
    if (!(Korak > 0)) return Prvi;
    return Os(static_cast<int>(std::clamp(std::round((c - Prvi) / Korak), 0.0, Broj - 1.0)));
  }
  // Some body of the row, grown by its radius, reaches into rectangle o.
  bool U(const TPravokutnik& o) const {
    const double duzOd = UzX ? o.X1 : o.Y1, duzDo = UzX ? o.X2 : o.Y2;
    if (!(Od - R < duzDo && Do + R > duzOd)) return false;
    const double poOd = UzX ? o.Y1 : o.X1, poDo = UzX ? o.Y2 : o.X2;
    // Wholly beside the row across: no axis can lie within (and no division is needed to see it).
    if (!(Prvi - R < poDo && Os(std::max(Broj - 1, 0)) + R > poOd)) return false;
    int od = 0, doK = 0;
    OsiIzmedju(poOd - R + 1e-12, poDo + R - 1e-12, od, doK);
    return od <= doK;
  }
};

// The rows of the bars of every position (U-bars and chairs, which carry no chair, are none) and
// of the wires of every mesh piece.
std::vector<TRed> RedoviArmature(const TRezultat& r, const TKatalogMreza& katalog);

// The rows by square cells of the plan, each cell listing once, in the rows' own order, every row
// whose bodies reach within `doseg` of the cell: the rows near any place of a cell are read from
// it without a search, a copy or a sort. Built once per slab.
class TIndeksRedova {
 public:
  TIndeksRedova(const std::vector<TRed>& redovi, double doseg);
  // The rows that may reach within `doseg` of (x, y); none beyond all of them.
  const std::vector<const TRed*>& Blizu(double x, double y) const;

 private:
  static constexpr double Celija = 0.5;  // m
  long long Indeks(double x, double y) const;
  double x0_ = 0, y0_ = 0;
  long long nx_ = 0, ny_ = 0;
  std::vector<std::vector<const TRed*>> celije_;
  std::vector<const TRed*> nijedan_;
};

// Plan rectangle of every bar of position p, grown by its radius [m].
TPravokutnik ObuhvatPozicije(const TPozicija& p);

// Straight bars laid between the layers where the room there is below the smallest bent chair: see
// PodlozneSipke.cpp. False where the room takes no bar of the standard series either.
bool PolozPodlozneSipke(const TUlaz& u, TRezultat& r, const std::vector<TPravokutnik>& podrucja,
                        const std::vector<TRed>& redovi, double vrhDonjih);

}  // namespace zopra::calc

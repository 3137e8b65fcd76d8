// The bending schedule of a bar position: its shape code of ISO 3766 (adopted in Croatia as
// HRN EN ISO 3766), the bending dimensions A–E, the mandrel diameter of EN 1992-1-1 Table 8.1N and
// the cutting length, which is shorter than the developed length by the bend deductions.
#pragma once

#include "core/ZopraCalc.h"

#include <array>
#include <string>

namespace zopra {

struct TSavijanje {
  // "00" straight, "11" one 90° bend (a bar with one hook), "21" two 90° bends in one plane and
  // one sense (a bar with two hooks, a U-bar), "44" four 90° bends (a chair).
  std::string Sifra;
  // Bending dimensions in the order along the bar [m], outside dimensions as ISO 3766 measures
  // them (to the outer face of the bar at each bend); unused ones 0.
  std::array<double, 5> Mjere{};
  int Pregiba = 0;       // 90° bends
  double Trn = 0;        // mandrel diameter [mm]; 0 for a straight bar
  double Razvijena = 0;  // developed length [m]: the centre-line legs with sharp corners, as the
                         // masses of the schedule take it (DuljinaSipke)
  double Rezanje = 0;    // cutting length [m]: the centre line with its bends around the mandrel
};

// Mandrel diameter [mm] of a bend, hook or loop of a bar of diameter fi [mm], EN 1992-1-1 Table
// 8.1N: 4 fi for fi <= 16 mm, 7 fi above.
double PromjerTrna(double fi);
// The shortening of the centre line by one 90° bend [m] around mandrel trn [mm] of a bar fi [mm]:
// the two tangents (2 R) replaced by the quarter circle (pi R / 2), R = (trn + fi) / 2.
double OdbitakPregiba(double fi, double trn);
// The bending schedule line of position p.
TSavijanje SavijanjePozicije(const TPozicija& p);

}  // namespace zopra

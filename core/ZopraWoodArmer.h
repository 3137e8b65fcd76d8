// Design moments of a plate element from its moment field mx, my, mxy (Wood–Armer): the moments
// the reinforcement of each face and direction must resist so that no direction in the plane
// is under-reinforced. Any consistent unit (kNm/m, or m2 per unit load).
#pragma once

#include "core/ZopraFD.h"

#include <vector>

namespace zopra {

// The four design moments of one point, each never below 0. Bottom moments are sagging (bottom
// face in tension), top ones hogging, given as their magnitude.
struct TWoodArmer {
  double DonjiX = 0, DonjiY = 0, GornjiX = 0, GornjiY = 0;
};

// From mx, my (sagging positive) and mxy (its sign does not matter):
//   bottom mx* = mx + |mxy|, my* = my + |mxy|; where one comes out negative it is 0 and the other
//   mx* = mx + |mxy²/my| (or my* = my + |mxy²/mx|);
//   top    mx* = -mx + |mxy|, my* = -my + |mxy| likewise, with the other -mx + |mxy²/my|.
// A face whose two moments both come out negative needs no steel there.
TWoodArmer WoodArmer(double mx, double my, double mxy);

// The design moments at every node of a plate solution, indexed [i][j] as its matrices.
using TMatricaWA = std::vector<std::vector<TWoodArmer>>;
TMatricaWA WoodArmerMreze(const TRezFD& fd);

// The largest of each of the four over every node of the plate, and the largest |mxy|.
struct TNajveciWA {
  TWoodArmer M;
  double MxyMax = 0;
};
TNajveciWA NajveciWoodArmer(const TRezFD& fd);

}  // namespace zopra

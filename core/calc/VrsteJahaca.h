// The few chair heights a site lays one slab with.
#pragma once

#include "core/ZopraCalc.h"

#include <cstddef>
#include <vector>

namespace zopra::calc {

// The most chair heights one slab is laid with: more than three, bent to half centimetres, a
// site cannot tell apart.
inline constexpr std::size_t NajviseVrsta = 3;

// Of the heights [m] of the chairs standing at `mjesta`, each of grid point `tocke`, at most
// NajviseVrsta: the set that the most chairs can take where they stand or by moving within the
// reach of their search (to a room of a chair standing there), of equally good sets the one the
// most chairs take where they stand, then the lower heights.
std::vector<double> OdaberiVisineJahaca(const std::vector<TTocka>& mjesta,
                                        const std::vector<TTocka>& tocke,
                                        const std::vector<double>& visine);

}  // namespace zopra::calc

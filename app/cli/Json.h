// The input and result records as JSON with their own field names: per-edge arrays of four with
// edge 1 first, the six locations as objects, reals in full precision.
#pragma once

#include "core/ZopraCalc.h"

#include <nlohmann/json.hpp>

namespace zopra {

nlohmann::ordered_json UlazUJson(const TUlaz& u);
// With matrice the plate solution carries its nodal matrices W, Mx, My and Mxy.
nlohmann::ordered_json RezultatUJson(const TRezultat& r, bool matrice);

}  // namespace zopra

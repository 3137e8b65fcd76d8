// Shared fixtures of the calculation tests: the default slab with changes, and its result.
#pragma once

#include "core/ZopraCalc.h"

#include <string>
#include <vector>

namespace zopra::test {

// The default slab, with the built-in mesh catalogue in place.
inline TUlaz ZadanaZopra() {
  UgradeneMreze();
  TUlaz u;
  ZadaniUlaz(u);
  return u;
}

inline TRezultat Izracunaj(const TUlaz& u) {
  TRezultat r;
  Proracunaj(u, r);
  return r;
}

// Edge types 1..4 as a string such as "1100" (1 = clamped).
inline void PostaviRubove(TUlaz& u, const char* tipovi) {
  for (int i = 1; i <= 4; ++i) u.Rub[i].TipRuba = tipovi[i - 1] == '1' ? 1 : 0;
}

}  // namespace zopra::test

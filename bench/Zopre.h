// The slabs the benchmarks time: the default slab, 20 x 10 m two-way slabs of each reinforcement
// kind, and the largest mesh layout valid input allows.
#pragma once

#include "core/ZopraTypes.h"

namespace zopra::bench {

inline TUlaz Zadana() {
  UgradeneMreze();
  TUlaz u;
  ZadaniUlaz(u);
  return u;
}

// 20 x 10 m, 0,35 m: a side ratio of exactly 2 is still carried in two directions.
inline TUlaz Velika(int tipArmature) {
  TUlaz u = Zadana();
  u.Lx = 20, u.Ly = 10, u.h = 0.35;
  u.TipArmature = static_cast<std::uint8_t>(tipArmature);
  return u;
}

// 20 x 20 m on knife-edge supports, clamped into 20 m neighbours all round, 1,0 x 0,5 m sheets
// lapped 0,25 m, 16 chairs per m2: thousands of sheet pieces and the densest chair grid.
inline TUlaz NajveciRaspored() {
  TUlaz u = Zadana();
  u.Lx = u.Ly = 20, u.h = 0.5, u.t = 0;
  for (int i = 1; i <= 4; ++i) u.Rub[i] = {1, 20};
  u.TipArmature = 1;
  u.MrezaL = 1, u.MrezaB = 0.5, u.Preklop = 0.25;
  u.Jahaci = 16;
  return u;
}

}  // namespace zopra::bench

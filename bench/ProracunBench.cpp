// The whole design of one slab, from input to quantities, for slabs that stress the detailing:
// the default slab, 20 x 10 m two-way slabs of each reinforcement kind, and the largest mesh
// layout valid input allows (smallest sheets with the largest lap over the largest slab).
#include "core/ZopraCalc.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zopra;

TUlaz Zadana() {
  UgradeneMreze();
  TUlaz u;
  ZadaniUlaz(u);
  return u;
}

TUlaz Velika(int tipArmature) {
  TUlaz u = Zadana();
  u.Lx = 20, u.Ly = 10, u.h = 0.35;
  u.TipArmature = static_cast<std::uint8_t>(tipArmature);
  return u;
}

// 20 x 20 m on knife-edge supports, clamped into 20 m neighbours all round, 1,0 x 0,5 m sheets
// lapped 0,25 m, 16 chairs per m2: thousands of sheet pieces and the densest chair grid.
TUlaz NajveciRaspored() {
  TUlaz u = Zadana();
  u.Lx = u.Ly = 20, u.h = 0.5, u.t = 0;
  for (int i = 1; i <= 4; ++i) u.Rub[i] = {1, 20};
  u.TipArmature = 1;
  u.MrezaL = 1, u.MrezaB = 0.5, u.Preklop = 0.25;
  u.Jahaci = 16;
  return u;
}

void Proracun(benchmark::State& stanje, const TUlaz& u) {
  TRezultat r;
  for (auto _ : stanje) {
    Proracunaj(u, r);
    benchmark::DoNotOptimize(r.MasaSipki);
  }
  stanje.counters["pozicija"] = static_cast<double>(r.Pozicije.size());
  stanje.counters["listova"] = static_cast<double>(r.Listovi.size());
  stanje.counters["jahaca"] = static_cast<double>(r.JahaciTocke.size());
}

BENCHMARK_CAPTURE(Proracun, ZadanaZopra, Zadana())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Proracun, Sipke20x10, Velika(0))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Proracun, Mreze20x10, Velika(1))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Proracun, MrezePlusSipke20x10, Velika(2))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Proracun, NajveciRasporedListova, NajveciRaspored())
    ->Unit(benchmark::kMillisecond);

}  // namespace

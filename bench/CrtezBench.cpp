// Building the reinforcement sheet with its schedules (every label placed), without writing it:
// the default slab and the densest layout valid input allows (thousands of sheet pieces, the
// densest chair grid). The densest sheet must build well under a second.
#include "Zopre.h"
#include "core/ZopraCalc.h"
#include "drawing/ZopraCrtez.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zopra;
using namespace zopra::bench;

void NacrtArmature(benchmark::State& stanje, const TUlaz& u) {
  TRezultat r;
  Proracunaj(u, r);
  std::size_t elemenata = 0;
  for (auto _ : stanje) {
    TCrtez crtez(50);
    CrtajNacrtArmature(u, r, crtez, true);
    elemenata = crtez.Elementi.size();
    benchmark::DoNotOptimize(crtez.Elementi.data());
  }
  stanje.counters["elemenata"] = static_cast<double>(elemenata);
}

}  // namespace

BENCHMARK_CAPTURE(NacrtArmature, ZadanaZopra, Zadana())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NacrtArmature, NajveciRaspored, NajveciRaspored())->Unit(benchmark::kMillisecond);

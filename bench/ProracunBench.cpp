// The whole design of one slab, from input to quantities, for slabs that stress the detailing:
// the default slab, 20 x 10 m two-way slabs of each reinforcement kind, and the largest mesh
// layout valid input allows (smallest sheets with the largest lap over the largest slab).
#include "Zopre.h"
#include "core/ZopraCalc.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zopra;
using namespace zopra::bench;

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

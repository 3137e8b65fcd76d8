// What chair placement costs in the whole calculation: the densest chair grid valid input allows
// (1,0 x 0,5 m sheets, 16 chairs/m2) on square mesh slabs of 4, 12 and 20 m, each with its chairs
// and without (Jahaci = 0): the difference is the placement, which should grow with the chairs
// it places, i.e. with the area, and not faster.
#include "Zopre.h"
#include "core/ZopraCalc.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zopra;
using namespace zopra::bench;

TUlaz Gusta(double l, bool jahaci) {
  TUlaz u = NajveciRaspored();
  u.Lx = u.Ly = l;
  for (int i = 1; i <= 4; ++i) u.Rub[i] = {1, l};
  if (!jahaci) u.Jahaci = 0;
  return u;
}

void Jahaci(benchmark::State& stanje, const TUlaz& u) {
  TRezultat r;
  for (auto _ : stanje) {
    Proracunaj(u, r);
    benchmark::DoNotOptimize(r.JahaciTocke.data());
  }
  stanje.counters["jahaca"] = static_cast<double>(r.JahaciTocke.size());
}

BENCHMARK_CAPTURE(Jahaci, Gusta4m, Gusta(4, true))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Jahaci, Gusta4mBezJahaca, Gusta(4, false))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Jahaci, Gusta12m, Gusta(12, true))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Jahaci, Gusta12mBezJahaca, Gusta(12, false))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Jahaci, Gusta20m, Gusta(20, true))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Jahaci, Gusta20mBezJahaca, Gusta(20, false))->Unit(benchmark::kMillisecond);

}  // namespace

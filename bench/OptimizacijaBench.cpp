// The thinnest-slab search over all three reinforcement kinds, for the default slab and a
// 20 x 10 m slab: NajmanjaDebljina (the plate solved once for all thicknesses and kinds) against
// the same search calling the ordinary calculation, which solves the plate every time. Counter
// "proracuna": calculations run by one search.
#include "core/ZopraOptimizacija.h"
#include "core/ZopraProjekt.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zopra;

TUlaz Zadana() {
  UgradeneMreze();
  TUlaz u;
  ZadaniUlaz(u);
  return u;
}

TUlaz Velika() {
  TUlaz u = Zadana();
  u.Lx = 20, u.Ly = 10, u.h = 0.35;
  return u;
}

void Pretraga(benchmark::State& stanje, const TUlaz& u) {
  int proracuna = 0;
  for (auto _ : stanje) {
    const TNajmanjeDebljine n = NajmanjaDebljina(u);
    proracuna = n.Proracuna;
    benchmark::DoNotOptimize(n.Vrste[0].h);
  }
  stanje.counters["proracuna"] = proracuna;
}

// The same search with a fresh plate solve in every calculation.
void PretragaBezPonovneUporabe(benchmark::State& stanje, const TUlaz& u) {
  int proracuna = 0;
  for (auto _ : stanje) {
    proracuna = 0;
    TRezultat r;
    for (std::uint8_t tip = 0; tip < 3; ++tip) {
      TUlaz v = u;
      v.TipArmature = tip;
      for (int mm = 80; mm <= 1000; mm += 10) {
        v.h = mm / 1000.0;
        if (PrvaGreskaUlaza(v)) continue;
        Proracunaj(v, r);
        ++proracuna;
        if (NeispunjeneProvjere(r).empty()) break;
      }
    }
    benchmark::DoNotOptimize(r.MasaSipki);
  }
  stanje.counters["proracuna"] = proracuna;
}

void Usporedba(benchmark::State& stanje, const TUlaz& u) {
  for (auto _ : stanje) {
    const TUsporedbaVrsta t = UsporediVrste(u);
    benchmark::DoNotOptimize(t.Vrste[0].MasaSipki);
  }
}

BENCHMARK_CAPTURE(Pretraga, ZadanaZopra, Zadana())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PretragaBezPonovneUporabe, ZadanaZopra, Zadana())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pretraga, Zopra20x10, Velika())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PretragaBezPonovneUporabe, Zopra20x10, Velika())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Usporedba, ZadanaZopra, Zadana())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Usporedba, Zopra20x10, Velika())->Unit(benchmark::kMillisecond);

}  // namespace

// The IFC model of the largest valid mesh sheet layout (20 x 20 m, 1,0 x 0,5 m sheets, some
// 44 MB), built and written to a file piece by piece as zopra-cli writes it: the throughput of
// the whole export (goal: 150 MB/s). IzvozBench times the same model built in memory.
#include "Zopre.h"
#include "core/ZopraCalc.h"
#include "ifc/ZopraIFC.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace zopra;
namespace fs = std::filesystem;

void IfcNajvecegRasporeda(benchmark::State& stanje) {
  const TUlaz u = bench::NajveciRaspored();
  TRezultat r;
  Proracunaj(u, r);
  const fs::path p = fs::temp_directory_path() / "zopra_bench_najveci.ifc";
  const TVrijemeIzvoza vrijeme = SadasnjeVrijeme();
  std::uintmax_t bajtova = 0;
  for (auto _ : stanje) {
    SpremiIfc(u, r, p, vrijeme);
    bajtova = fs::file_size(p);
  }
  stanje.SetBytesProcessed(static_cast<std::int64_t>(bajtova) * stanje.iterations());
  stanje.counters["listova"] = static_cast<double>(r.Listovi.size());
  fs::remove(p);
}

BENCHMARK(IfcNajvecegRasporeda)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The three exports of a calculated slab, in memory (the bytes the file would receive), as MB/s
// of output: the RTF report with its pictures, the DXF of the reinforcement plan with its tables,
// and the IFC model, for the default slab and for the largest mesh layout valid input allows.
#include "Zopre.h"
#include "core/ZopraCalc.h"
#include "drawing/ZopraCrtez.h"
#include "drawing/ZopraDXF.h"
#include "ifc/ZopraIFC.h"
#include "report/ZopraIzvjestaj.h"
#include "report/ZopraRTF.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using namespace zopra;
using namespace zopra::bench;
using namespace std::chrono_literals;

TRezultat Izracunaj(const TUlaz& u) {
  TRezultat r;
  Proracunaj(u, r);
  return r;
}

std::string Rtf(const TUlaz& u, const TRezultat& r) {
  TIzvjestaj iz;
  IzvjestajProracuna(u, r, iz, 2025y / 6 / 30);
  return RtfIzvjestaja(iz, u.Naziv, SlikeIzvjestaja(u, r));
}

std::string Dxf(const TUlaz& u, const TRezultat& r) {
  TCrtez crtez(50);
  CrtajNacrtArmature(u, r, crtez, true);
  return DxfTekst(crtez);
}

std::string Ifc(const TUlaz& u, const TRezultat& r) {
  static const TVrijemeIzvoza vrijeme = SadasnjeVrijeme();
  return IfcModel(u, r, "zopra.ifc", vrijeme);
}

void Izvoz(benchmark::State& stanje, std::string (*izvoz)(const TUlaz&, const TRezultat&),
           const TUlaz& u) {
  const TRezultat r = Izracunaj(u);
  std::size_t bajtova = 0;
  for (auto _ : stanje) {
    const std::string izlaz = izvoz(u, r);
    bajtova = izlaz.size();
    benchmark::DoNotOptimize(izlaz.data());
  }
  stanje.SetBytesProcessed(static_cast<std::int64_t>(stanje.iterations() * bajtova));
  stanje.counters["bajtova"] = static_cast<double>(bajtova);
}

BENCHMARK_CAPTURE(Izvoz, Rtf_ZadanaZopra, Rtf, Zadana())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Izvoz, Rtf_NajveciRaspored, Rtf, NajveciRaspored())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Izvoz, DxfNacrta_ZadanaZopra, Dxf, Zadana())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Izvoz, DxfNacrta_NajveciRaspored, Dxf, NajveciRaspored())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Izvoz, Ifc_ZadanaZopra, Ifc, Zadana())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Izvoz, Ifc_NajveciRaspored, Ifc, NajveciRaspored())
    ->Unit(benchmark::kMillisecond);

}  // namespace

// What F9 does in the window, without the window: the calculation, the report and its text, and
// the three drawings rendered to EMF pictures, for the default slab and a 20 x 10 m two-way mesh
// slab. The parts are timed on their own as well, to show where the time goes.
#include "Zopre.h"
#include "core/ZopraCalc.h"
#include "drawing/ZopraCrtez.h"
#include "drawing/ZopraEMF.h"
#include "report/ZopraIzvjestaj.h"
#include "report/ZopraRTF.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace zopra;
using namespace zopra::bench;
using namespace std::chrono_literals;

constexpr std::chrono::year_month_day Datum = 2025y / 6 / 30;

// The pictures at the sizes of the batch front end and, for the plan, of the report's figure.
constexpr double StatickiSirina = 200, StatickiVisina = 200, MomentiSirina = 300,
                 MomentiVisina = 160;

struct TIzlazF9 {
  TRezultat Rezultat;
  TIzvjestaj Izvjestaj;
  std::string Tekst;
  TEmfSlika Staticki, Momenti, Nacrt;
};

void Crtezi(const TUlaz& u, TIzlazF9& f) {
  TCrtez crtez(50);
  CrtajStatickiSustav(u, f.Rezultat, crtez);
  f.Staticki = EmfSlika(crtez, StatickiSirina, StatickiVisina);
  CrtajMomente(u, f.Rezultat, crtez);
  f.Momenti = EmfSlika(crtez, MomentiSirina, MomentiVisina);
  const TVelicinaSlike nacrt = OkvirSlike(2);
  CrtajNacrtArmature(u, f.Rezultat, crtez, true);
  f.Nacrt = EmfSlika(crtez, nacrt.Sirina, nacrt.Visina);
}

void Izvjestaj(const TUlaz& u, TIzlazF9& f) {
  IzvjestajProracuna(u, f.Rezultat, f.Izvjestaj, Datum);
  f.Tekst = IzvjestajUTekst(f.Izvjestaj);
}

void CijeliF9(benchmark::State& stanje, const TUlaz& u) {
  TIzlazF9 f;
  for (auto _ : stanje) {
    Proracunaj(u, f.Rezultat);
    Izvjestaj(u, f);
    Crtezi(u, f);
    benchmark::DoNotOptimize(f.Nacrt.Bajtovi.data());
  }
  stanje.counters["tekst_B"] = static_cast<double>(f.Tekst.size());
  stanje.counters["emf_B"] = static_cast<double>(f.Staticki.Bajtovi.size() +
                                                 f.Momenti.Bajtovi.size() + f.Nacrt.Bajtovi.size());
}

void SamoIzvjestaj(benchmark::State& stanje, const TUlaz& u) {
  TIzlazF9 f;
  Proracunaj(u, f.Rezultat);
  for (auto _ : stanje) {
    Izvjestaj(u, f);
    benchmark::DoNotOptimize(f.Tekst.data());
  }
}

void SamoCrtezi(benchmark::State& stanje, const TUlaz& u) {
  TIzlazF9 f;
  Proracunaj(u, f.Rezultat);
  for (auto _ : stanje) {
    Crtezi(u, f);
    benchmark::DoNotOptimize(f.Nacrt.Bajtovi.data());
  }
}

BENCHMARK_CAPTURE(CijeliF9, ZadanaZopra, Zadana())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CijeliF9, Mreze20x10, Velika(1))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SamoIzvjestaj, ZadanaZopra, Zadana())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SamoIzvjestaj, Mreze20x10, Velika(1))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SamoCrtezi, ZadanaZopra, Zadana())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SamoCrtezi, Mreze20x10, Velika(1))->Unit(benchmark::kMillisecond);

}  // namespace

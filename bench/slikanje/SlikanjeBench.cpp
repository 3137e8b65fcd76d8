// How the window's drawing views keep up: one frame of the reinforcement plan painted onto a
// view-sized image as the view paints it (IgrajEmfNaZaslonu), fitted and zoomed in 8 times, for the
// default slab and the densest valid layout; and F9 in the window up to the first painted page (the
// report, or the plan when the plan page is the one shown). Run under the offscreen platform; the
// medians of five runs are what counts.
#include "Zopre.h"
#include "app/emf/EmfIgrac.h"
#include "app/glavna/CrtezPogled.h"
#include "app/glavna/Glavna.h"
#include "core/ZopraCalc.h"
#include "drawing/ZopraCrtez.h"
#include "drawing/ZopraEMF.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

using namespace zopra;
using namespace zopra::bench;

// The plan view of a 1366 x 768 window.
const QSize Pogled(1000, 640);

TEmfSlika Nacrt(const TUlaz& u) {
  TRezultat r;
  Proracunaj(u, r);
  TCrtez crtez(50);
  CrtajNacrtArmature(u, r, crtez, true);
  return EmfSlika(crtez, 420, 594);
}

void Okvir(benchmark::State& stanje, const TUlaz& u, double zoom) {
  const TEmfSlika slika = Nacrt(u);
  const TEmfCitanje zapisi = CitajEmf(slika.Bajtovi);
  QImage platno(Pogled, QImage::Format_ARGB32_Premultiplied);
  const QRect cilj = PravokutnikSlike(Pogled, PikseliSlike(slika.Velicina), zoom, {});
  for (auto _ : stanje) {
    QPainter slikar(&platno);
    slikar.fillRect(platno.rect(), Qt::white);
    slikar.setRenderHint(QPainter::Antialiasing);
    IgrajEmfNaZaslonu(slikar, QRectF(cilj), zapisi);
  }
  stanje.counters["emf_kB"] = static_cast<double>(slika.Bajtovi.size()) / 1024;
}

// A repaint of the plan view as the window does it: the first one renders the picture into the
// view's cache, the ones after (an expose, panning at this zoom) copy it.
void PogledPonovno(benchmark::State& stanje, const TUlaz& u, double zoomKorak) {
  TCrtezPogled pogled;
  pogled.resize(Pogled);
  pogled.PostaviSliku(Nacrt(u));
  for (double z = 1; z < zoomKorak; z *= 1.25) {
    QWheelEvent kotac(QPointF(500, 320), QPointF(500, 320), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&pogled, &kotac);
  }
  QImage platno(Pogled, QImage::Format_ARGB32_Premultiplied);
  pogled.render(&platno);  // the cache filled
  for (auto _ : stanje) {
    pogled.render(&platno);
    benchmark::DoNotOptimize(platno.bits());
  }
}

// F9 with the page shown: the calculation, every page filled, and the shown page painted.
void F9DoSlike(benchmark::State& stanje, const TUlaz& u, int stranica) {
  TfrmGlavna prozor;
  prozor.resize(1366, 768);
  prozor.PostaviKontrole(u);
  prozor.Stranice()->setCurrentIndex(stranica);
  prozor.show();
  for (auto _ : stanje) {
    prozor.Izracunaj();
    const QPixmap slika = prozor.Stranice()->currentWidget()->grab();
    benchmark::DoNotOptimize(slika.cacheKey());
  }
}

// Resident memory of the process now, MB (VmRSS of /proc/self/status).
double RezidentnoMb() {
  std::ifstream status("/proc/self/status");
  for (std::string red; std::getline(status, red);)
    if (red.starts_with("VmRSS:")) return std::stod(red.substr(6)) / 1024;
  return 0;
}

// The window's resident memory after the first F9 on a slab and after ten: what a calculation
// used goes back, so the second figure is not above the first.
void RezidentnoNakonF9(benchmark::State& stanje, const TUlaz& u) {
  for (auto _ : stanje) {
    TfrmGlavna prozor;
    prozor.resize(1366, 768);
    prozor.PostaviKontrole(u);
    prozor.Stranice()->setCurrentIndex(StranicaNacrt);
    prozor.show();
    prozor.Izracunaj();
    benchmark::DoNotOptimize(prozor.Stranice()->currentWidget()->grab().cacheKey());
    stanje.counters["MB_nakon_1"] = RezidentnoMb();
    for (int i = 1; i < 10; ++i) {
      prozor.Izracunaj();
      benchmark::DoNotOptimize(prozor.Stranice()->currentWidget()->grab().cacheKey());
    }
    stanje.counters["MB_nakon_10"] = RezidentnoMb();
  }
}

BENCHMARK_CAPTURE(Okvir, ZadanaPrilagodjeno, Zadana(), 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Okvir, NajgusciPrilagodjeno, NajveciRaspored(), 1.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Okvir, NajgusciZumirano8x, NajveciRaspored(), 8.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PogledPonovno, NajgusciPrilagodjeno, NajveciRaspored(), 1.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PogledPonovno, NajgusciZumirano2x, NajveciRaspored(), 2.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(F9DoSlike, ZadanaIzvjestaj, Zadana(), StranicaProracun)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(F9DoSlike, ZadanaNacrt, Zadana(), StranicaNacrt)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(F9DoSlike, NajgusciNacrt, NajveciRaspored(), StranicaNacrt)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RezidentnoNakonF9, Zadana, Zadana())->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(RezidentnoNakonF9, Najgusci, NajveciRaspored())
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  UgradeneMreze();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

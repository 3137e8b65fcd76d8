// The diagonal that marks a mesh sheet in plan is broken where a text or a position mark lies on
// it, so that no label is struck through by it.
#include "drawing/crtez/Interno.h"
#include "drawing/crtez/Natpisi.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zopra::nacrt {

namespace {

// The mesh sheet's diagonal in plan (CrtajList): a thin line of the mesh layer; the mesh cut in
// section is a 0,5 mm line.
bool JeDijagonalaLista(const TElement& e) {
  return e.Vrsta == veLinija && e.Sloj == SlojMreze && e.Debljina < 0.3 && e.Tocke.size() == 2;
}

// The parameter interval [t0, t1] of the segment a-b inside the box; false when none.
bool IntervalUOkviru(const TOkvir& o, TTocka a, TTocka b, double& t0, double& t1) {
  t0 = 0, t1 = 1;
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  const auto rez = [&](double p, double q) {
    if (p == 0) return q >= 0;
    const double t = q / p;
    if (p < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    return true;
  };
  return rez(-dx, a.X - o.MinX) && rez(dx, o.MaxX - a.X) && rez(-dy, a.Y - o.MinY) &&
         rez(dy, o.MaxY - a.Y) && t0 < t1;
}

}  // namespace

void PrekiniDijagonaleIspodNatpisa(TCrtez& crtez) {
  const double razmak = 0.3 * crtez.VisinaTeksta();
  std::vector<TOkvir> okviri;
  for (const TElement& e : crtez.Elementi) {
    if (!MozeSeNacrtati(e)) continue;
    if ((e.Vrsta == veNatpis && !e.Tekst.empty()) || JeOznaka(e)) {
      const TOkvir o = OkvirElementa(e);
      okviri.push_back({o.MinX - razmak, o.MinY - razmak, o.MaxX + razmak, o.MaxY + razmak});
    }
  }
  if (okviri.empty()) return;
  const TGranice g = crtez.Granice();
  TProstorniIndeks indeks({g.MinX, g.MinY, g.MaxX, g.MaxY}, 4 * crtez.VisinaTeksta());
  for (std::size_t i = 0; i < okviri.size(); ++i)
    indeks.Dodaj(static_cast<std::int32_t>(i), okviri[i]);
  std::vector<TElement> dijelovi;
  for (TElement& e : crtez.Elementi) {
    if (!JeDijagonalaLista(e) || !MozeSeNacrtati(e)) continue;
    const TTocka a = e.Tocke[0], b = e.Tocke[1];
    // The parts of the diagonal under texts, merged, then what lies between them.
    std::vector<std::pair<double, double>> prekidi;
    const TOkvir o{std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
    for (const std::int32_t j : indeks.Kandidati(o)) {
      double t0 = 0, t1 = 0;
      if (IntervalUOkviru(okviri[static_cast<std::size_t>(j)], a, b, t0, t1))
        prekidi.emplace_back(t0, t1);
    }
    if (prekidi.empty()) continue;
    std::sort(prekidi.begin(), prekidi.end());
    std::vector<std::pair<double, double>> vidljivo;
    double od = 0;
    for (const auto& [t0, t1] : prekidi) {
      if (t0 > od) vidljivo.emplace_back(od, t0);
      od = std::max(od, t1);
    }
    if (od < 1) vidljivo.emplace_back(od, 1.0);
    const auto tocka = [&](double t) {
      return TTocka{a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)};
    };
    if (vidljivo.empty()) {
      e.Tocke.clear();  // wholly under texts: drawn nowhere
      continue;
    }
    e.Tocke = {tocka(vidljivo[0].first), tocka(vidljivo[0].second)};
    for (std::size_t k = 1; k < vidljivo.size(); ++k) {
      TElement d = e;
      d.Tocke = {tocka(vidljivo[k].first), tocka(vidljivo[k].second)};
      dijelovi.push_back(std::move(d));
    }
  }
  for (TElement& d : dijelovi) crtez.Elementi.push_back(std::move(d));
}

}  // namespace zopra::nacrt

// U-bars nested in the welded mesh, as sites lay them: each leg lies among the wires that run
// its way (between two of them), the wires crossing it pass under or over it, the web stands at
// the cover of the slab's face and the mesh sheets end inside it. The U is then as tall as the
// cover and the crossing wires allow, and the meshes keep their depth. A leg never shares a level
// with a crossing wire or a crossing U-leg; where no row of U-bars at the nominal spacing or
// closer finds room between the wires, the U-bars lie on the bottom layers and under the top
// layers instead. Bottom bars among the meshes are dodged as wires are; where top bars are added
// to the meshes, the upper legs stay under all top layers.
#include "core/calc/Interno.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zopra::calc {

namespace {

constexpr double Beskonacno = std::numeric_limits<double>::infinity();
// Bodies that touch do not clash; round-off of the sums below is far under this [m].
constexpr double Dodir = 1e-9;
// A leg laid beside a wire keeps this much more than touching, for the ties [m].
constexpr double ZazorUPlanu = 0.001;

struct TRaspon {
  double Od = 0, Do = 0;
};

// A straight body near the U-bars of an edge, in the edge's frame: `Uz` the coordinate along the
// edge, `Od`..`Do` its reach across the edge (along the legs) for a body running across it, or
// along the edge for one running along it; Z its axis height, R its radius [m].
struct TTijelo {
  double Uz = 0, Od = 0, Do = 0, Z = 0, R = 0;
};

bool ImaUSipke(const TLokacija& l) { return l.Aktivna && l.UStremen && l.FiU > 0 && l.RazmakU > 0; }

// Wires of the laid sheets, split into those running across edge rub (the legs' way) and those
// running along it.
void ZiceUzRub(const std::vector<TListMreze>& listovi, const TKatalogMreza& katalog, int rub,
               std::vector<TTijelo>& istiSmjer, std::vector<TTijelo>& poprijeko) {
  const bool nogeUzX = rub <= 2;
  for (const TListMreze& l : listovi) {
    const TMreza& m = MrezaKataloga(katalog, l.Mreza);
    const double pomak = (m.FiUzduzne + m.FiPoprecne) / 2000;
    for (const bool uzduzne : {true, false}) {
      const bool uzX = uzduzne == l.UzduzneX;
      const double fi = (uzduzne ? m.FiUzduzne : m.FiPoprecne) / 1000;
      const double razmak = (uzduzne ? m.RazmakUzduzne : m.RazmakPoprecne) / 1000;
      const double z = uzduzne ? l.Visina : (l.Gornja ? l.Visina - pomak : l.Visina + pomak);
      const double preko0 = uzX ? l.Y : l.X, sirina = uzX ? l.Dy : l.Dx;
      const double duz0 = uzX ? l.X : l.Y, duljina = uzX ? l.Dx : l.Dy;
      // The wires the model lays: the first on the sheet's border, one per spacing.
      const int n = razmak > 0 && std::isfinite(sirina) && sirina >= 0
                        ? static_cast<int>(std::trunc(sirina / razmak + 1e-6)) + 1
                        : 1;
      for (int k = 0; k < n; ++k) {
        const double preko = preko0 + k * razmak;
        (uzX == nogeUzX ? istiSmjer : poprijeko)
            .push_back({preko, duz0, duz0 + duljina, z, fi / 2});
      }
    }
  }
}

// The legs of U-bars already laid at edges 1 and 2 cross those of edges 3 and 4 in the corners.
void KrakoviDrugihRubova(const TRezultat& r, int rub, std::vector<TTijelo>& poprijeko) {
  if (rub <= 2) return;
  for (const TPozicija& p : r.Pozicije) {
    if (p.Oblik != 2 || p.Lokacija > 3) continue;
    for (int k = 0; k < p.Komada; ++k) {
      const double y = p.Y1 + k * p.KorakY;
      const auto [od, kraj] = std::minmax(p.X1, p.X2);
      for (const double z : {p.Visina, p.Visina + p.KukaA})
        poprijeko.push_back({y, od, kraj, z, p.Fi / 2000});
    }
  }
}

// The straight parts of the bottom bars laid, split as the wires are.
void DonjeSipke(const TRezultat& r, int rub, std::vector<TTijelo>& istiSmjer,
                std::vector<TTijelo>& poprijeko) {
  for (const TPozicija& p : r.Pozicije) {
    if (p.Gornja || p.Oblik > 1) continue;
    const bool uzX = std::abs(p.Y2 - p.Y1) < std::abs(p.X2 - p.X1);
    for (int k = 0; k < p.Komada; ++k) {
      const double x1 = p.X1 + k * p.KorakX, x2 = p.X2 + k * p.KorakX;
      const double y1 = p.Y1 + k * p.KorakY, y2 = p.Y2 + k * p.KorakY;
      const auto [od, kraj] = uzX ? std::minmax(x1, x2) : std::minmax(y1, y2);
      const TTijelo t{uzX ? y1 : x1, od, kraj, p.Visina, p.Fi / 2000};
      (uzX == (rub <= 2) ? istiSmjer : poprijeko).push_back(t);
    }
  }
}

// Heights of a leg axis [m] left between the bottom cover and strop (the top cover, or the
// underside of the top layers) once every body crossing the legs has its own level: the crossing
// wires, bars and legs over the legs' reach (doseg) along the row (red).
std::vector<TRaspon> SlobodneVisine(const TUlaz& u, const std::vector<TTijelo>& poprijeko,
                                    TRaspon doseg, TRaspon red, double ru, double strop) {
  std::vector<TRaspon> zauzeto;
  for (const TTijelo& t : poprijeko) {
    const bool uDosegu = t.Uz + t.R > doseg.Od - ru && t.Uz - t.R < doseg.Do + ru;
    const bool duzReda = t.Do > red.Od - ru && t.Od < red.Do + ru;
    if (uDosegu && duzReda) zauzeto.push_back({t.Z - t.R - ru, t.Z + t.R + ru});
  }
  std::sort(zauzeto.begin(), zauzeto.end(),
            [](const TRaspon& a, const TRaspon& b) { return a.Od < b.Od; });
  std::vector<TRaspon> slobodno;
  double od = u.cnom / 1000 + ru;
  const double najvise = strop - ru;
  for (const TRaspon& z : zauzeto) {
    if (od > najvise + Dodir) break;
    if (z.Od > od - Dodir) slobodno.push_back({od, std::clamp(z.Od, od, najvise)});  // touching
    od = std::max(od, z.Do);
  }
  if (najvise > od - Dodir) slobodno.push_back({od, std::max(od, najvise)});
  return slobodno;
}

// Places along the edge a U-bar may not take: beside a wire running its way whose level meets a
// leg or the web (from a below to b above, axes) within its reach.
std::vector<TRaspon> ZauzetaMjesta(const std::vector<TTijelo>& istiSmjer, TRaspon doseg, double web,
                                   double a, double b, double ru) {
  std::vector<TRaspon> mjesta;
  for (const TTijelo& t : istiSmjer) {
    const double rr = t.R + ru;
    const bool preklapa = t.Do > doseg.Od && t.Od < doseg.Do;
    const bool krak =
        preklapa && (std::abs(t.Z - a) < rr - Dodir || std::abs(t.Z - b) < rr - Dodir);
    const bool hrbat = t.Do > web - ru && t.Od < web + ru && t.Z > a - rr && t.Z < b + rr;
    if (krak || hrbat) mjesta.push_back({t.Uz - rr - ZazorUPlanu, t.Uz + rr + ZazorUPlanu});
  }
  std::sort(mjesta.begin(), mjesta.end(),
            [](const TRaspon& x, const TRaspon& y) { return x.Od < y.Od; });
  return mjesta;
}

bool Slobodno(const std::vector<TRaspon>& mjesta, double w) {
  auto i = std::upper_bound(mjesta.begin(), mjesta.end(), w,
                            [](double v, const TRaspon& m) { return v < m.Od; });
  // Intervals may overlap: look back over every one that starts before w.
  for (auto j = mjesta.begin(); j != i; ++j)
    if (w < j->Do) return false;
  return true;
}

// A row of U-bars across red at steps no wider than s that keeps clear of the places taken: the
// widest step first, in millimetres down to half of s, the first bar at most half a step from the
// row's start and the last from its end.
bool RedMeduZicama(const std::vector<TRaspon>& mjesta, TRaspon red, double s, TUSipkeRuba& u) {
  const double sirina = red.Do - red.Od;
  if (!(sirina >= 0) || !(s > 0)) return false;
  const int najviseMm = static_cast<int>(std::floor(1000 * s + 1e-6));
  for (int korakMm = najviseMm; 2 * korakMm >= najviseMm && korakMm > 0; --korakMm) {
    const double korak = korakMm / 1000.0;
    for (int pomakMm = 0; pomakMm <= korakMm / 2; ++pomakMm) {
      const double prvi = red.Od + pomakMm / 1000.0;
      if (prvi > red.Do + Dodir) break;
      const int n = static_cast<int>(std::floor((red.Do - prvi) / korak + 1e-9)) + 1;
      if (red.Do - (prvi + (n - 1) * korak) > korak / 2 + Dodir) continue;
      bool sve = true;
      for (int k = 0; k < n && sve; ++k) sve = Slobodno(mjesta, prvi + k * korak);
      if (!sve) continue;
      u.Prvi = prvi, u.Korak = n > 1 ? korak : 0, u.Komada = n;
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<TListMreze> ListoviZaUSipke(const TUlaz& u, TRezultat& r,
                                        const TKatalogMreza& katalog) {
  bool ima = false;
  for (int rub = 1; rub <= 4; ++rub) ima = ima || ImaUSipke(LokacijaRuba(r, rub));
  if (!ima) return {};
  // The sheets do not depend on where the U-bars lie along the edges, only on their webs: laid
  // once here to find the wires, and again after the bars.
  PolozMreze(u, r, katalog);
  std::vector<TListMreze> listovi = std::move(r.Listovi);
  r.Listovi.clear();
  r.MrezeRekap.clear();
  r.PreklopiMreza = {};
  return listovi;
}

double KrajDonjeMreze(const TUlaz& u, const TRezultat& r, int rub, double rz) {
  const double doLica = RubJePloha(u, rub) ? rz : 0;
  if (!ImaUSipke(LokacijaRuba(r, rub))) return KrajUzRub(u, rub, doLica);
  // Inside the web: the wire along the edge touches it.
  const double hrbat = OsHrptaU(u, r, rub) - u.cnom / 1000 + LokacijaRuba(r, rub).FiU / 2000;
  return KrajUzRub(u, rub, std::max(doLica, hrbat + rz));
}

TUSipkeRuba USipkeUMrezi(const TUlaz& u, const TRezultat& r, const TKatalogMreza& katalog,
                         const std::vector<TListMreze>& listovi, int rub, double najmanjaVisina) {
  TUSipkeRuba rez;
  const TLokacija& l = LokacijaRuba(r, rub);
  if (!ImaUSipke(l) || listovi.empty()) return rez;
  // Top bars added to the meshes are laid after the U-bars: the legs stay under all top layers
  // there, as stacked. The bottom bars already lie and are dodged like wires.
  bool gornjeSipke = false;
  for (int o = 1; o <= 4; ++o) {
    const TLokacija& g = LokacijaRuba(r, o);
    gornjeSipke = gornjeSipke || (g.Aktivna && (g.Fi > 0 || (g.FiRazdjelne > 0 && g.Mreza < 0)));
  }
  const double strop = gornjeSipke ? DnoGornjihSlojeva(u, r, katalog) : u.h - u.cnom / 1000;
  const double ru = l.FiU / 2000, t2 = u.t / 2, c = u.cnom / 1000;
  // The row along the edge between the crossing edges, as the U position lays it.
  const int poprijeko1 = rub <= 2 ? 3 : 1;
  const TRaspon red{PrviUzRub(u, r, poprijeko1, TSlojReda::Gornji, ru),
                    PrviUzRub(u, r, poprijeko1 + 1, TSlojReda::Gornji, ru)};
  // The legs' reach across the edge, from the web to the leg ends (as the U position sets them).
  const double web = KrajUzRub(u, rub, OsHrptaU(u, r, rub) - c);
  const double raspon = rub <= 2 ? u.Lx : u.Ly;
  const double kraj = KoordinataOdRuba(u, rub, std::min(l.DuljinaU - t2, raspon / 2));
  const TRaspon doseg{std::min(web, kraj) - ru, std::max(web, kraj) + ru};

  std::vector<TTijelo> istiSmjer, poprijeko;
  ZiceUzRub(listovi, katalog, rub, istiSmjer, poprijeko);
  DonjeSipke(r, rub, istiSmjer, poprijeko);
  KrakoviDrugihRubova(r, rub, poprijeko);
  const std::vector<TRaspon> slobodno = SlobodneVisine(u, poprijeko, doseg, red, ru, strop);
  // Crossing wires at the web's plane would meet the web over the U's height.
  const auto hrbatSlobodan = [&](double a, double b) {
    for (const TTijelo& t : poprijeko)
      if (std::abs(t.Uz - web) < t.R + ru - Dodir && t.Do > red.Od && t.Od < red.Do &&
          t.Z + t.R > a - ru + Dodir && t.Z - t.R < b + ru - Dodir)
        return false;
    return true;
  };
  // A U of cm whole centimetres whose legs both find a free level, the lower leg lowest.
  const auto uVisini = [&](int cm, TUSipkeRuba& kandidat) {
    const double h = cm / 100.0;
    for (const TRaspon& dolje : slobodno) {
      for (const TRaspon& gore : slobodno) {
        const double a = std::max(dolje.Od, gore.Od - h);
        if (a > dolje.Do + Dodir || a + h > gore.Do + Dodir || !hrbatSlobodan(a, a + h)) continue;
        const auto mjesta = ZauzetaMjesta(istiSmjer, doseg, web, a, a + h, ru);
        if (!RedMeduZicama(mjesta, red, l.RazmakU / 1000, kandidat)) continue;
        kandidat.UMrezi = true, kandidat.Dno = a, kandidat.Visina = h;
        return true;
      }
    }
    return false;
  };
  // The least height that can be bent: the U-bars of the crossing edges need the room left over
  // in the corners. Where none can, the tallest there is, for the message.
  if (slobodno.empty()) return rez;
  const int najvise =
      static_cast<int>(std::floor(100 * (slobodno.back().Do - slobodno.front().Od) + 1e-6));
  const int najmanje = std::max(1, static_cast<int>(std::ceil(100 * najmanjaVisina - 1e-6)));
  for (int cm = najmanje; cm <= najvise; ++cm)
    if (uVisini(cm, rez)) return rez;
  for (int cm = std::min(najmanje - 1, najvise); cm >= 1; --cm)
    if (uVisini(cm, rez)) return rez;
  return rez;
}

}  // namespace zopra::calc

// Chairs holding the top reinforcement: the area they serve, their plan grid, count and height.
#include "core/calc/Interno.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zopra::calc {

namespace {

// Rectangles under the top reinforcement of every active support location that has bars or a mesh.
std::vector<TPravokutnik> PodrucjaJahaca(const TUlaz& u, const TRezultat& r) {
  std::vector<TPravokutnik> podrucja;
  for (int rub = 1; rub <= 4; ++rub) {
    const TLokacija& l = LokacijaRuba(r, rub);
    if (l.Aktivna && (l.Fi > 0 || l.Mreza >= 0)) podrucja.push_back(PodrucjeGornje(u, r, rub));
  }
  return podrucja;
}

TPravokutnik Obuhvat(const std::vector<TPravokutnik>& podrucja) {
  TPravokutnik o = podrucja.front();
  for (const TPravokutnik& p : podrucja) {
    o.X1 = std::min(o.X1, p.X1), o.X2 = std::max(o.X2, p.X2);
    o.Y1 = std::min(o.Y1, p.Y1), o.Y2 = std::max(o.Y2, p.Y2);
  }
  return o;
}

// Point within rectangle p shrunk by `uvuceno` on every side (sides inclusive).
bool Unutar(const TPravokutnik& p, double x, double y, double uvuceno) {
  return p.X1 + uvuceno <= x && x <= p.X2 - uvuceno && p.Y1 + uvuceno <= y && y <= p.Y2 - uvuceno;
}

bool UNekom(const std::vector<TPravokutnik>& podrucja, double x, double y, double uvuceno) {
  return std::any_of(podrucja.begin(), podrucja.end(),
                     [&](const TPravokutnik& p) { return Unutar(p, x, y, uvuceno); });
}

// Chairs stand in the span only: farther than `odmak` from all four edge axes.
bool IzvanLezajeva(const TUlaz& u, double x, double y, double odmak) {
  return std::abs(x) > odmak && std::abs(x - u.Lx) > odmak && std::abs(y) > odmak &&
         std::abs(y - u.Ly) > odmak;
}

// Area [m2] under the top reinforcement clear of the supports, counted in 5 cm cells.
double PovrsinaJahaca(const TUlaz& u, const std::vector<TPravokutnik>& podrucja,
                      const TPravokutnik& o) {
  const double celija = 0.05;
  long brojCelija = 0;
  for (int m = 0; o.Y1 + celija / 2 + celija * m < o.Y2; ++m) {
    const double y = o.Y1 + celija / 2 + celija * m;
    for (int k = 0; o.X1 + celija / 2 + celija * k < o.X2; ++k) {
      const double x = o.X1 + celija / 2 + celija * k;
      if (UNekom(podrucja, x, y, 0) && IzvanLezajeva(u, x, y, u.t / 2)) ++brojCelija;
    }
  }
  return static_cast<double>(brojCelija) * celija * celija;
}

// Half the chair's length along x (two feet of 0.15 m beside a top bar of 0.2 m), m.
constexpr double PolaJahaca = 0.25;

// A chair over (x, y) stays inside the hooks and U-bar webs that stand at the slab's outer faces
// (cnom plus at most about 35 mm in): its feet along x, its bar of radius r [m] across keep
// cnom + 5 cm to the outer faces of all four edges. Beyond an edge where the next field goes on, a
// chair under the top bars that run on into it stands wholly past the support's far face.
bool JahacUPloci(const TUlaz& u, double x, double y, double r) {
  const double k = u.cnom / 1000 + 0.05 - u.t / 2 - 1e-9, t2 = u.t / 2;
  const auto uSusjedu = [&](int rub, double od, double doKraja) {
    if (RubJePloha(u, rub)) return false;
    return rub == 1 || rub == 3 ? doKraja <= -t2 : od >= (rub == 2 ? u.Lx : u.Ly) + t2;
  };
  const double x1 = x - PolaJahaca, x2 = x + PolaJahaca, y1 = y - r, y2 = y + r;
  const bool uX = (x1 >= k || uSusjedu(1, x1, x2)) && (x2 <= u.Lx - k || uSusjedu(2, x1, x2));
  const bool uY = (y1 >= k || uSusjedu(3, y1, y2)) && (y2 <= u.Ly - k || uSusjedu(4, y1, y2));
  return uX && uY;
}

// A square grid of Jahaci points per m2 anchored at the inner faces of supports 1 and 3; points
// at least 5 cm inside a rectangle and 5 cm clear of the supports, row by row, each with room for
// the whole chair inside the cover.
std::vector<TTocka> TockeJahaca(const TUlaz& u, const std::vector<TPravokutnik>& podrucja,
                                const TPravokutnik& o) {
  const double g = 1 / std::sqrt(u.Jahaci), t2 = u.t / 2, r = u.FiJahaca / 2000.0;
  std::vector<TTocka> tocke;
  const int jOd = static_cast<int>(std::floor((o.Y1 - t2) / g)) - 1;
  const int jDo = static_cast<int>(std::ceil((o.Y2 - t2) / g)) + 1;
  const int iOd = static_cast<int>(std::floor((o.X1 - t2) / g)) - 1;
  const int iDo = static_cast<int>(std::ceil((o.X2 - t2) / g)) + 1;
  for (int j = jOd; j <= jDo; ++j) {
    const double y = (j + 0.5) * g + t2;
    for (int i = iOd; i <= iDo; ++i) {
      const double x = (i + 0.5) * g + t2;
      if (UNekom(podrucja, x, y, 0.05) && IzvanLezajeva(u, x, y, t2 + 0.05) &&
          JahacUPloci(u, x, y, r))
        tocke.push_back({x, y});
    }
  }
  return tocke;
}

// A strip narrower than the grid can hold no grid point, yet its top reinforcement needs holding:
// such a strip gets one row of chairs along its middle, at the grid's step, under the same
// conditions but the 5 cm inset.
void DodajUskePojaseve(const TUlaz& u, const std::vector<TPravokutnik>& podrucja,
                       std::vector<TTocka>& tocke) {
  const double g = 1 / std::sqrt(u.Jahaci), t2 = u.t / 2, r = u.FiJahaca / 2000.0;
  for (const TPravokutnik& p : podrucja) {
    const bool ima = std::any_of(tocke.begin(), tocke.end(),
                                 [&](const TTocka& t) { return Unutar(p, t.X, t.Y, 0); });
    if (ima) continue;
    const bool uzX = p.X2 - p.X1 >= p.Y2 - p.Y1;  // the row along the strip's length
    const double od = uzX ? p.X1 : p.Y1, duljina = uzX ? p.X2 - p.X1 : p.Y2 - p.Y1;
    // Across the strip: its middle, or the nearest place where a chair fits clear of the supports
    // and the edge hooks.
    const double rubni = u.cnom / 1000 + 0.05 - t2, L = uzX ? u.Ly : u.Lx;
    const double polovica = uzX ? r : PolaJahaca;  // the chair's half size across the strip
    const double lo = std::max({uzX ? p.Y1 : p.X1, rubni + polovica, t2 + 0.05 + 1e-6});
    const double hi = std::min({uzX ? p.Y2 : p.X2, L - rubni - polovica, L - t2 - 0.05 - 1e-6});
    if (lo > hi) continue;
    const double sredina = std::clamp(uzX ? (p.Y1 + p.Y2) / 2 : (p.X1 + p.X2) / 2, lo, hi);
    const int n = std::max(CeilEps(duljina / g - 1e-6), 1);
    for (int k = 0; k < n; ++k) {
      const double s = od + (k + 0.5) * duljina / n;
      const double x = uzX ? s : sredina, y = uzX ? sredina : s;
      if (IzvanLezajeva(u, x, y, t2 + 0.05) && JahacUPloci(u, x, y, r)) tocke.push_back({x, y});
    }
  }
}

// Level [m] of the top of the highest body in the bottom zone: the bottom layers and every
// bottom bar and U-bar lower leg of the schedule.
double VrhDonjih(const TUlaz& u, const TRezultat& r, const TKatalogMreza& katalog) {
  double v = VrhDonjihSlojeva(u, r, katalog);
  for (const TPozicija& p : r.Pozicije)
    if (!p.Gornja || p.Oblik == 2) v = std::max(v, p.Visina + p.Fi / 2000);
  return v;
}

// Level [m] of the underside of the lowest body in the top zone: the top layers and every top
// bar and U-bar upper leg of the schedule (a second layer lies lower than its own depth says).
double DnoGornjih(const TUlaz& u, const TRezultat& r, const TKatalogMreza& katalog) {
  double v = DnoGornjihSlojeva(u, r, katalog);
  for (const TPozicija& p : r.Pozicije) {
    if (!p.Gornja) continue;
    const double vrh = p.Oblik == 2 ? p.Visina + p.KukaA : p.Visina;
    v = std::min(v, vrh - p.Fi / 2000);
  }
  return v;
}

}  // namespace

void PostaviJahace(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog) {
  if (u.Jahaci <= 0) return;
  r.JahaciTocke.clear();
  r.HJahaca = r.AJahaca = 0;
  const std::vector<TPravokutnik> podrucja = PodrucjaJahaca(u, r);
  if (podrucja.empty()) return;

  // Clear height between the bottom reinforcement and the top reinforcement less the chair bar,
  // mm: the chairs stand on the highest bottom body and carry the lowest top one, so that they
  // run through no bar of the slab.
  const double donje = VrhDonjih(u, r, katalog);
  const double prostor = 1000 * (DnoGornjih(u, r, katalog) - donje) - u.FiJahaca;
  // A chair is bent no lower than 3 cm: a smaller clear height would lift the top reinforcement
  // out of its place and into its cover.
  if (prostor < 30 - 1e-6) {
    DodajPoruku(r,
                "GREŠKA: između donje i gornje armature nema mjesta za jahače - "
                "povećajte debljinu zopre.");
    r.Zadovoljava = false;
    return;
  }
  r.HJahaca = std::trunc(prostor / 10 + 1e-6) / 100;  // whole cm

  const TPravokutnik o = Obuhvat(podrucja);
  r.AJahaca = PovrsinaJahaca(u, podrucja, o);
  r.JahaciTocke = TockeJahaca(u, podrucja, o);
  DodajUskePojaseve(u, podrucja, r.JahaciTocke);
  // The schedule lists the chairs that are placed, each at a point of the plan and the model: the
  // grid at the rate's step gives the rate wherever the area is wider than a step, and a narrower
  // strip gets its own row, so a count from area x rate would only order chairs nobody places.
  const int komada = static_cast<int>(r.JahaciTocke.size());
  if (komada <= 0) return;
  TPozicija p;
  p.Fi = u.FiJahaca;
  p.Oblik = 3;
  p.Komada = komada;
  p.X2 = 0.2;  // top bar under the top reinforcement
  p.KukaA = r.HJahaca;
  p.KukaB = 0.15;  // feet
  p.Visina = donje + u.FiJahaca / 2000.0;
  p.Gornja = true;
  p.Lokacija = -1;
  p.Opis = "jahači - držači gornje armature (" + FmtZarez(0, u.Jahaci) + " kom/m2)";
  DodajPoziciju(r, std::move(p));
}

}  // namespace zopra::calc

// Chairs holding the top reinforcement: the area they serve, their plan grid, count and height.
#include "core/calc/Interno.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

// Plan rectangle of every bar of position p, grown by its radius [m].
TPravokutnik ObuhvatPozicije(const TPozicija& p) {
  const double n = std::max(p.Komada - 1, 0), rs = p.Fi / 2000;
  const double dx = n * p.KorakX, dy = n * p.KorakY;
  return {std::min({p.X1, p.X2, p.X1 + dx, p.X2 + dx}) - rs,
          std::max({p.X1, p.X2, p.X1 + dx, p.X2 + dx}) + rs,
          std::min({p.Y1, p.Y2, p.Y1 + dy, p.Y2 + dy}) - rs,
          std::max({p.Y1, p.Y2, p.Y1 + dy, p.Y2 + dy}) + rs};
}

bool Sijeku(const TPravokutnik& a, const TPravokutnik& b) {
  return a.X1 < b.X2 && b.X1 < a.X2 && a.Y1 < b.Y2 && b.Y1 < a.Y2;
}

// Some bar of position p, grown by its radius, reaches into rectangle o.
bool SipkaU(const TPozicija& p, const TPravokutnik& o) {
  if (!Sijeku(ObuhvatPozicije(p), o)) return false;
  const double rs = p.Fi / 2000;
  for (int k = 0; k < p.Komada; ++k) {
    const double x1 = p.X1 + k * p.KorakX, x2 = p.X2 + k * p.KorakX;
    const double y1 = p.Y1 + k * p.KorakY, y2 = p.Y2 + k * p.KorakY;
    const TPravokutnik s{std::min(x1, x2) - rs, std::max(x1, x2) + rs, std::min(y1, y2) - rs,
                         std::max(y1, y2) + rs};
    if (Sijeku(s, o)) return true;
  }
  return false;
}

// Plan of the chair over (x, y) [m]: the top bar (0,2 m) or the whole chair, its bar's width
// `sirina`, grown by `oko` on every side.
TPravokutnik TlocrtJahaca(double x, double y, double sirina, bool cijeli, double oko = 0) {
  const double pola = (cijeli ? PolaJahaca : 0.1) + oko, poprijeko = sirina / 2 + oko;
  return {x - pola, x + pola, y - poprijeko, y + poprijeko};
}

// How far beside a chair [m] the layer it holds is looked for: a bar spacing of up to 0,5 m.
constexpr double UzJahac = 0.25;

// Level [m] of the face towards the slab's middle of the innermost wire of mesh sheet `list`
// within rectangle o: the underside of a top sheet's lowest wire, the top of a bottom sheet's
// highest; none there: NaN. The wires as the model lays them: the main ones at the sheet's level
// from its border at their spacing across it, the cross wires on their inner side from its start
// along it.
double LiceListaU(const TListMreze& list, const TKatalogMreza& katalog, const TPravokutnik& o) {
  const TMreza& m = MrezaKataloga(katalog, list.Mreza);
  const double s0 = list.Gornja ? -1.0 : 1.0;  // towards the middle
  double lice = std::numeric_limits<double>::quiet_NaN();
  const auto smjer = [&](bool uzX, double razmakMm, double z, double fi) {
    const double rz = fi / 2000, duljina = uzX ? list.Dx : list.Dy,
                 sirina = uzX ? list.Dy : list.Dx;
    const double s = razmakMm / 1000;
    const int n = s > 0 ? static_cast<int>(std::trunc(sirina / s + 1e-6)) + 1 : 1;
    const double od = uzX ? list.Y : list.X, duz0 = uzX ? list.X : list.Y;
    const double duzOd = uzX ? o.X1 : o.Y1, duzDo = uzX ? o.X2 : o.Y2;
    const double poOd = uzX ? o.Y1 : o.X1, poDo = uzX ? o.Y2 : o.X2;
    if (duz0 - rz >= duzDo || duz0 + duljina + rz <= duzOd) return;
    for (int k = 0; k < n; ++k) {
      const double c = od + k * s;
      if (c + rz > poOd && c - rz < poDo) {
        const double l = z + s0 * rz;
        if (!(s0 * (lice - l) >= 0)) lice = l;
        return;
      }
    }
  };
  const double pomak = (m.FiUzduzne + m.FiPoprecne) / 2000;
  smjer(list.UzduzneX, m.RazmakUzduzne, list.Visina, m.FiUzduzne);
  smjer(!list.UzduzneX, m.RazmakPoprecne, list.Visina + s0 * pomak, m.FiPoprecne);
  return lice;
}

// Where a chair stands [m]: its feet on the highest bottom layer, its top bar under the lowest top
// layer there: of the bars of the schedule and the top mesh strips, those over the chair or
// beside it within a quarter metre (a layer whose bars run along the chair's top bar lies on it
// only where one meets it; the chair holds the layer's level and runs through none of its bars).
struct TRazina {
  double Dno = 0, Vrh = 0;
};

TRazina RazinaJahaca(const TUlaz& u, const TRezultat& r, const TKatalogMreza& katalog, double x,
                     double y) {
  const TPravokutnik cijeli = TlocrtJahaca(x, y, 0, true, UzJahac);
  const TPravokutnik vrh = TlocrtJahaca(x, y, 0, false, UzJahac);
  // No bottom body near (past an edge where the next field goes on): that field's bottom layers.
  TRazina z{-1, u.h - u.cnom / 1000};
  for (const TPozicija& p : r.Pozicije) {
    if (p.Oblik == 2 || p.Oblik == 3) continue;
    if (!p.Gornja && SipkaU(p, cijeli)) z.Dno = std::max(z.Dno, p.Visina + p.Fi / 2000);
    if (p.Gornja && SipkaU(p, vrh)) z.Vrh = std::min(z.Vrh, p.Visina - p.Fi / 2000);
  }
  for (const TListMreze& list : r.Listovi) {
    const double lice = LiceListaU(list, katalog, list.Gornja ? vrh : cijeli);
    if (std::isnan(lice)) continue;
    if (list.Gornja)
      z.Vrh = std::min(z.Vrh, lice);
    else
      z.Dno = std::max(z.Dno, lice);
  }
  if (z.Dno < 0) z.Dno = VrhDonjihSlojeva(u, r, katalog);
  return z;
}

// Within the reach of a U-bar: its legs enclose the layers there and carry the top
// reinforcement, so no chair stands there (a chair there would stand on the lower leg).
bool UDosegu(const TRezultat& r, double x, double y, double rj) {
  const TPravokutnik cijeli = TlocrtJahaca(x, y, 2 * rj, true);
  return std::any_of(r.Pozicije.begin(), r.Pozicije.end(), [&](const TPozicija& p) {
    return p.Oblik == 2 && Sijeku(ObuhvatPozicije(p), cijeli);
  });
}

}  // namespace

void PostaviJahace(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog) {
  if (u.Jahaci <= 0) return;
  r.JahaciTocke.clear();
  r.JahaciPozicije.clear();
  r.HJahaca = r.AJahaca = 0;
  const std::vector<TPravokutnik> podrucja = PodrucjaJahaca(u, r);
  if (podrucja.empty()) return;

  const TPravokutnik o = Obuhvat(podrucja);
  std::vector<TTocka> tocke = TockeJahaca(u, podrucja, o);
  DodajUskePojaseve(u, podrucja, tocke);
  const double rj = u.FiJahaca / 2000.0;
  // Each chair takes the height of the room where it stands, between the highest bottom body and
  // the lowest top body there, less its own bar. It is bent to 5 mm, the next 5 mm down: never
  // taller than the room, so it lifts no bar out of place, and the top layer settles onto it
  // through the gap of less than 5 mm under its own weight and the tying.
  struct TJahac {
    TTocka T;
    double Dno, H;  // level of the feet and height, m
  };
  std::vector<TJahac> jahaci;
  double najmanji = 1e9;
  for (const TTocka& t : tocke) {
    if (UDosegu(r, t.X, t.Y, rj)) continue;
    const TRazina z = RazinaJahaca(u, r, katalog, t.X, t.Y);
    const double prostor = 1000 * (z.Vrh - z.Dno) - u.FiJahaca;  // mm
    najmanji = std::min(najmanji, prostor);
    jahaci.push_back({t, z.Dno, std::floor(prostor / 5 + 1e-6) * 5 / 1000});
  }
  // A chair is bent no lower than 3 cm: a smaller clear height would lift the top reinforcement
  // out of its place and into its cover.
  if (najmanji < 30 - 1e-6) {
    DodajPoruku(r,
                "GREŠKA: između donje i gornje armature nema mjesta za jahače - "
                "povećajte debljinu zopre.");
    r.Zadovoljava = false;
    return;
  }
  r.AJahaca = PovrsinaJahaca(u, podrucja, o);
  // The schedule lists the chairs that are placed, each at a point of the plan and the model: the
  // grid at the rate's step gives the rate wherever the area is wider than a step, and a narrower
  // strip gets its own row, so a count from area x rate would only order chairs nobody places.
  // Chairs of one height standing on one level are one position, the lowest first.
  const auto isti = [](const TJahac& a, const TJahac& b) {
    return std::abs(a.H - b.H) < 1e-9 && std::abs(a.Dno - b.Dno) < 1e-9;
  };
  std::vector<TJahac> vrste = jahaci;
  std::sort(vrste.begin(), vrste.end(), [](const TJahac& a, const TJahac& b) {
    return a.H < b.H - 1e-9 || (a.H < b.H + 1e-9 && a.Dno < b.Dno - 1e-9);
  });
  vrste.erase(std::unique(vrste.begin(), vrste.end(), isti), vrste.end());
  r.JahaciTocke.reserve(jahaci.size());
  r.JahaciPozicije.assign(jahaci.size(), 0);
  for (const TJahac& j : jahaci) r.JahaciTocke.push_back(j.T);
  for (const TJahac& v : vrste) {
    TPozicija p;
    p.Fi = u.FiJahaca;
    p.Oblik = 3;
    p.Komada = static_cast<int>(
        std::count_if(jahaci.begin(), jahaci.end(), [&](const TJahac& j) { return isti(j, v); }));
    p.X2 = 0.2;      // top bar under the top reinforcement
    p.KukaB = 0.15;  // feet
    p.Visina = v.Dno + u.FiJahaca / 2000.0;
    p.Gornja = true;
    p.Lokacija = -1;
    p.Opis = "jahači - držači gornje armature (" + FmtZarez(0, u.Jahaci) + " kom/m2)";
    DodajPoziciju(r, std::move(p));
    TPozicija& dodana = r.Pozicije.back();
    dodana.KukaA = v.H;  // to 5 mm, not rounded to the centimetre like a hook
    for (std::size_t i = 0; i < jahaci.size(); ++i)
      if (isti(jahaci[i], v)) r.JahaciPozicije[i] = dodana.Broj;
    r.HJahaca = std::max(r.HJahaca, v.H);
  }
}

}  // namespace zopra::calc

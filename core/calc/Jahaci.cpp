// Chairs holding the top reinforcement: the area they serve, their plan grid, count and height.
#include "core/calc/Interno.h"
#include "core/calc/MjestaJahaca.h"
#include "core/calc/RedoviArmature.h"
#include "core/calc/VrsteJahaca.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zopra::calc {

namespace {

// The edges (1..4) whose active support location has bars or a mesh on top, and the rectangles
// under that top reinforcement, in the same order.
std::vector<int> RuboviJahaca(const TRezultat& r) {
  std::vector<int> rubovi;
  for (int rub = 1; rub <= 4; ++rub) {
    const TLokacija& l = LokacijaRuba(r, rub);
    if (l.Aktivna && (l.Fi > 0 || l.Mreza >= 0)) rubovi.push_back(rub);
  }
  return rubovi;
}
std::vector<TPravokutnik> PodrucjaJahaca(const TUlaz& u, const TRezultat& r) {
  std::vector<TPravokutnik> podrucja;
  for (const int rub : RuboviJahaca(r)) podrucja.push_back(PodrucjeGornje(u, r, rub));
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

// A chair over (x, y) stays inside the hooks and U-bar webs that stand at the slab's outer faces
// (cnom plus at most about 35 mm in): its feet along its plane (x, or y where uzY), its bar of
// radius r [m] across keep cnom + 5 cm to the outer faces of all four edges. Beyond an edge where
// the next field goes on, a chair under the top bars that run on into it stands wholly past the
// support's far face.
bool JahacUPloci(const TUlaz& u, double x, double y, double r, bool uzY = false) {
  const double k = u.cnom / 1000 + 0.05 - u.t / 2 - 1e-9, t2 = u.t / 2;
  const auto uSusjedu = [&](int rub, double od, double doKraja) {
    if (RubJePloha(u, rub)) return false;
    return rub == 1 || rub == 3 ? doKraja <= -t2 : od >= (rub == 2 ? u.Lx : u.Ly) + t2;
  };
  const double px = uzY ? r : PolaJahaca, py = uzY ? PolaJahaca : r;
  const double x1 = x - px, x2 = x + px, y1 = y - py, y2 = y + py;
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

bool Sijeku(const TPravokutnik& a, const TPravokutnik& b) {
  return a.X1 < b.X2 && b.X1 < a.X2 && a.Y1 < b.Y2 && b.Y1 < a.Y2;
}

TRazina RazinaJahaca(const TUlaz& u, const std::vector<const TRed*>& redovi, double vrhDonjih,
                     const TPolozaj& j) {
  const TPravokutnik cijeli = Tlocrt(j, PolaJahaca, 0, UzJahac);
  const TPravokutnik vrh = Tlocrt(j, PolaVrha, 0, UzJahac);
  TRazina z{-1, u.h - u.cnom / 1000};
  for (const TRed* red : redovi) {
    if (red->Gornji && red->U(vrh)) z.Vrh = std::min(z.Vrh, red->Lice());
    if (!red->Gornji && red->U(cijeli)) z.Dno = std::max(z.Dno, red->Lice());
  }
  if (z.Dno < 0) z.Dno = vrhDonjih;
  return z;
}

// Some axis of a row at `razina` (its face towards the chair there) crosses, in plan, the part of
// the chair from `od` to `doK` along its plane: a row across the plane with an axis there, or, if
// iUzduz, a row along it right under (over) the chair.
bool Krizaju(const std::vector<const TRed*>& redovi, bool gornji, double razina, const TPolozaj& j,
             double od, double doK, bool iUzduz = true) {
  return std::any_of(redovi.begin(), redovi.end(), [&](const TRed* r) {
    const TRed& red = *r;
    if (red.Gornji != gornji || std::abs(red.Lice() - razina) > 1e-9) return false;
    if (red.UzX == j.UzY) {  // across the plane
      if (!(red.Od <= j.Poprijeko() && j.Poprijeko() <= red.Do)) return false;
      int k1 = 0, k2 = 0;
      red.OsiIzmedju(j.Duz() + od, j.Duz() + doK, k1, k2);
      return k1 <= k2;
    }
    return iUzduz && std::abs(red.NajblizaOs(j.Poprijeko()) - j.Poprijeko()) < 1e-9 &&
           red.Od <= j.Duz() + doK && j.Duz() + od <= red.Do;
  });
}

// The chair carries the lowest top body at its top bar and rests with a foot on the highest bottom
// body: bodies of those levels cross it there. Past an edge where the next field goes on, its
// feet stand on that field's bottom layers, which are not laid here.
bool NosiINaslanjaSe(const TUlaz& u, const std::vector<const TRed*>& redovi, const TRazina& z,
                     const TPolozaj& j, bool vrhUzduz) {
  const bool uSusjedu = j.X < 0 || j.X > u.Lx || j.Y < 0 || j.Y > u.Ly;
  const bool stoji = uSusjedu || Krizaju(redovi, false, z.Dno, j, -PolaJahaca, -PolaVrha) ||
                     Krizaju(redovi, false, z.Dno, j, PolaVrha, PolaJahaca);
  return stoji && Krizaju(redovi, true, z.Vrh, j, -PolaVrha, PolaVrha, vrhUzduz);
}

// Within the reach of a U-bar: its legs enclose the layers there and carry the top
// reinforcement, so no chair stands there (a chair there would stand on the lower leg). The
// chair's feet end a bar radius clear of the legs' ends too.
bool UDosegu(const TRezultat& r, const TPolozaj& j, double rj) {
  const TPravokutnik cijeli = Tlocrt(j, PolaJahaca + rj, 2 * rj);
  return std::any_of(r.Pozicije.begin(), r.Pozicije.end(), [&](const TPozicija& p) {
    return p.Oblik == 2 && Sijeku(ObuhvatPozicije(p), cijeli);
  });
}

// How far from a place [m] the rows a chair there may meet are looked for: the farthest place of
// its chair from its grid point, half its length and the reach beside it.
constexpr double DosegIndeksa = 0.5 + PolaJahaca + UzJahac;

// The rows near point t (of the index built to DosegIndeksa) whose bodies reach into o, which
// lies within that reach of t.
std::vector<const TRed*> RedoviU(const TIndeksRedova& indeks, TTocka t, const TPravokutnik& o) {
  std::vector<const TRed*> redovi;
  for (const TRed* red : indeks.Blizu(t.X, t.Y))
    if (red->U(o)) redovi.push_back(red);
  return redovi;
}

// The chairs placed so far, in cells of the plan as wide as the least distance between two chairs
// (half the grid step: closer, a site lays one chair where the plan shows two), to find one that
// near a place.
class TZauzeto {
 public:
  explicit TZauzeto(double razmak) : razmak_(razmak) {}
  bool Blizu(const TPolozaj& j) const {
    const auto [i0, k0] = Celija(j);
    for (long long i = i0 - 1; i <= i0 + 1; ++i)
      for (long long k = k0 - 1; k <= k0 + 1; ++k) {
        const auto c = celije_.find(Kljuc(i, k));
        if (c == celije_.end()) continue;
        for (const TPolozaj& p : c->second)
          if ((p.X - j.X) * (p.X - j.X) + (p.Y - j.Y) * (p.Y - j.Y) < razmak_ * razmak_ - 1e-12)
            return true;
      }
    return false;
  }
  void Dodaj(const TPolozaj& j) {
    const auto [i, k] = Celija(j);
    celije_[Kljuc(i, k)].push_back(j);
  }
  void Ukloni(const TPolozaj& j) {
    const auto c = celije_.find(Kljuc(Celija(j).first, Celija(j).second));
    if (c == celije_.end()) return;
    const auto p = std::find_if(c->second.begin(), c->second.end(), [&](const TPolozaj& q) {
      return q.X == j.X && q.Y == j.Y && q.UzY == j.UzY;
    });
    if (p != c->second.end()) c->second.erase(p);
  }

 private:
  std::pair<long long, long long> Celija(const TPolozaj& j) const {
    return {static_cast<long long>(std::floor(j.X / razmak_)),
            static_cast<long long>(std::floor(j.Y / razmak_))};
  }
  static long long Kljuc(long long i, long long k) { return i * 1000003LL + k; }
  double razmak_;
  std::unordered_map<long long, std::vector<TPolozaj>> celije_;
};

// A chair's height [m] in a room of `prostor` [mm] less its bar: bent to 5 mm, the next 5 mm
// down, never taller than the room, so it lifts no bar out of place; the top layer settles onto
// it through the gap of less than 5 mm under its own weight and the tying.
double VisinaUProstoru(double prostor) { return std::floor(prostor / 5 + 1e-6) * 5 / 1000; }

// A room (z) takes a chair of one of the heights `vrste` [m] (any height where none are given).
bool PristajeVrsti(const TUlaz& u, const TRazina& z, const std::vector<double>& vrste) {
  if (vrste.empty()) return true;
  const double h = VisinaUProstoru(1000 * (z.Vrh - z.Dno) - u.FiJahaca);
  return std::any_of(vrste.begin(), vrste.end(), [&](double v) { return std::abs(v - h) < 1e-9; });
}

// Where the chair of grid point t stands. The site lays a chair across the lowest top layer,
// right under one of its bars, and on the highest bottom layer: where that layer runs across the
// chair, with a foot on one of its bars; where it runs along, right over one. So the chair turns
// square to a top layer near t and moves to the nearest place, by the rows' own spacings and ends,
// where the lowest top layer and the highest bottom layer there both cross it and it stands clear
// of the supports, the U-bars and the cover, and half the grid step from every chair placed
// before, in a room that takes one of the heights `vrste` where those are given: within
// 0,15 m of t first, then within half a metre; in each ring the nearest place across the top
// layer's bars, else the nearest right under one of them. None: no place.
std::optional<TPolozaj> PolozajJahaca(const TUlaz& u, const TRezultat& r,
                                      const TIndeksRedova& sviRedovi, double vrhDonjih,
                                      const std::vector<TPravokutnik>& podrucja,
                                      const TZauzeto& zauzeto, TTocka t,
                                      const std::vector<double>& vrste = {}) {
  const double rj = u.FiJahaca / 2000.0, doseg = 0.5, t2 = u.t / 2;
  const TPolozaj naTocki{t.X, t.Y, false};
  // The rows a chair within reach can meet.
  const TPravokutnik blizu = Tlocrt(naTocki, 0, 0, doseg + PolaJahaca + UzJahac);
  const std::vector<const TRed*> redovi = RedoviU(sviRedovi, t, blizu);
  const TRazina z = RazinaJahaca(u, redovi, vrhDonjih, naTocki);
  // Where a chair may stand at all, by its plan alone.
  const auto uPlanu = [&](const TPolozaj& j) {
    return UNekom(podrucja, j.X, j.Y, 0) && IzvanLezajeva(u, j.X, j.Y, t2 + 0.05) &&
           JahacUPloci(u, j.X, j.Y, rj, j.UzY) && !zauzeto.Blizu(j) && !UDosegu(r, j, rj);
  };
  // Nearest first: within the first ring (no lower bound: the grid point itself is a place),
  // then beyond it; in each ring the first place across the top layer's bars, else the first
  // right under one of them. A ring's places are read once for both, from the rows that reach
  // within the ring.
  // The grid point itself comes first (in a plane parallel to x, then to y): most chairs stand
  // there, and need no other place built.
  for (const bool uzY : {false, true}) {
    const TPolozaj j{t.X, t.Y, uzY};
    const TRazina zj = uzY ? RazinaJahaca(u, redovi, vrhDonjih, j) : z;
    if (uPlanu(j) && PristajeVrsti(u, zj, vrste) && NosiINaslanjaSe(u, redovi, zj, j, false))
      return j;
  }
  TVrijednostiMjesta vrijednosti = VrijednostiMjesta(redovi, z, t, doseg, rj);
  std::optional<double> od;
  for (const double prsten : {0.15, doseg}) {
    const std::vector<const TRed*> uPrstenu =
        prsten < doseg ? RedoviU(sviRedovi, t, Tlocrt(naTocki, 0, 0, prsten + PolaJahaca + UzJahac))
                       : redovi;
    std::optional<TPolozaj> ispodSipke;
    TMjestaPoUdaljenosti mjesta(vrijednosti, od, prsten);
    while (const auto j = mjesta.Sljedece()) {
      if (!uPlanu(*j)) continue;
      const TRazina zj = RazinaJahaca(u, uPrstenu, vrhDonjih, *j);
      if (!PristajeVrsti(u, zj, vrste)) continue;
      if (NosiINaslanjaSe(u, uPrstenu, zj, *j, false)) return j;
      if (!ispodSipke && NosiINaslanjaSe(u, uPrstenu, zj, *j, true)) ispodSipke = j;
    }
    if (ispodSipke) return ispodSipke;
    od = prsten;
  }
  return std::nullopt;
}

// The step of the chairs' square grid [m]: Jahaci of them per m2.
double KorakJahaca(const TUlaz& u) { return 1 / std::sqrt(u.Jahaci); }

// The room of a chair at j, from the rows near it.
TRazina RazinaNa(const TUlaz& u, const TIndeksRedova& indeks, double vrhDonjih, const TPolozaj& j) {
  return RazinaJahaca(u, RedoviU(indeks, {j.X, j.Y}, Tlocrt(j, PolaJahaca, 0, UzJahac)), vrhDonjih,
                      j);
}

// A chair laid: where it stands, the grid point it belongs to, the level of its feet and its
// height [m].
struct TJahac {
  TPolozaj J;
  TTocka Tocka;
  double Dno = 0, H = 0;
};

// At most NajviseVrsta heights: a chair of another height moves, by the same search from its grid
// point, to the nearest place where it carries and whose room takes one of the heights chosen. One
// that finds none is left out where a chair of those heights stands within a grid diagonal (its
// neighbours hold the top layer there); else it keeps its own height and the slab says so.
void SvediNaVrste(const TUlaz& u, TRezultat& r, const TIndeksRedova& indeks, double vrhDonjih,
                  const std::vector<TPravokutnik>& podrucja, TZauzeto& zauzeto,
                  std::vector<TJahac>& jahaci) {
  std::vector<TTocka> mjesta, tocke;
  std::vector<double> visine;
  for (const TJahac& j : jahaci)
    mjesta.push_back({j.J.X, j.J.Y}), tocke.push_back(j.Tocka), visine.push_back(j.H);
  const std::vector<double> vrste = OdaberiVisineJahaca(mjesta, tocke, visine);
  const auto jeVrsta = [&](double h) {
    return std::any_of(vrste.begin(), vrste.end(),
                       [&](double v) { return std::abs(v - h) < 1e-9; });
  };
  std::vector<bool> izostavi(jahaci.size(), false);
  for (std::size_t i = 0; i < jahaci.size(); ++i) {
    TJahac& j = jahaci[i];
    if (jeVrsta(j.H)) continue;
    zauzeto.Ukloni(j.J);
    if (const auto novi =
            PolozajJahaca(u, r, indeks, vrhDonjih, podrucja, zauzeto, j.Tocka, vrste)) {
      const TRazina z = RazinaNa(u, indeks, vrhDonjih, *novi);
      j.J = *novi, j.Dno = z.Dno, j.H = VisinaUProstoru(1000 * (z.Vrh - z.Dno) - u.FiJahaca);
    } else {
      izostavi[i] = true;
    }
    zauzeto.Dodaj(j.J);
  }
  std::vector<TJahac> ostali;
  int vlastitih = 0;
  for (std::size_t i = 0; i < jahaci.size(); ++i) {
    if (!izostavi[i]) {
      ostali.push_back(jahaci[i]);
      continue;
    }
    const TJahac& j = jahaci[i];
    const double g = KorakJahaca(u);
    const bool drziSe = std::any_of(jahaci.begin(), jahaci.end(), [&](const TJahac& k) {
      return &k != &j && jeVrsta(k.H) &&
             std::hypot(k.J.X - j.J.X, k.J.Y - j.J.Y) <= std::sqrt(2.0) * g + 1e-9;
    });
    if (!drziSe) ostali.push_back(j), ++vlastitih;
  }
  jahaci = std::move(ostali);
  if (vlastitih > 0)
    DodajPoruku(r, "Napomena: " + std::to_string(vlastitih) +
                       " jahača nema mjesto na kojem bi nosio gornju armaturu s visinom jedne od " +
                       std::to_string(NajviseVrsta) +
                       " odabranih vrsta - postavljeni su s vlastitom visinom.");
}

// The top reinforcement over an edge that needs chairs (some of it lies in the span) and got none
// says why: the U-bars' legs hold it wherever a chair could stand, or no place there lets a chair
// stand on the bottom layers and carry the top ones inside the cover and clear of the supports.
void NapomenaBezJahaca(const TUlaz& u, TRezultat& r, const std::vector<TPravokutnik>& podrucja,
                       const std::vector<int>& rubovi, const std::vector<TTocka>& tocke,
                       const std::vector<TJahac>& jahaci) {
  const double rj = u.FiJahaca / 2000.0;
  for (std::size_t i = 0; i < podrucja.size(); ++i) {
    const TPravokutnik& p = podrucja[i];
    if (!(PovrsinaJahaca(u, {p}, p) > 0)) continue;
    if (std::any_of(jahaci.begin(), jahaci.end(),
                    [&](const TJahac& j) { return Unutar(p, j.J.X, j.J.Y, 0); }))
      continue;
    bool ima = false, uDosegu = true;
    for (const TTocka& t : tocke) {
      if (!Unutar(p, t.X, t.Y, 0)) continue;
      ima = true;
      uDosegu = uDosegu && UDosegu(r, {t.X, t.Y, false}, rj);
    }
    const std::string zasto =
        ima && uDosegu ? "drže je krakovi U-šipki, gdje god bi jahač stajao"
                       : "nema mjesta na kojem bi jahač stajao na donjoj armaturi i nosio gornju "
                         "unutar zaštitnog sloja i izvan ležaja";
    DodajPoruku(r, "Napomena: gornja armatura uz rub " + std::string(NaziviRubova[rubovi[i]]) +
                       " nema jahača - " + zasto + ".");
  }
}

}  // namespace

void PostaviJahace(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog) {
  if (u.Jahaci <= 0) return;
  r.JahaciTocke.clear();
  r.JahaciPozicije.clear();
  r.JahaciUzY.clear();
  r.HJahaca = r.AJahaca = 0;
  const std::vector<TPravokutnik> podrucja = PodrucjaJahaca(u, r);
  if (podrucja.empty()) return;

  const TPravokutnik o = Obuhvat(podrucja);
  std::vector<TTocka> tocke = TockeJahaca(u, podrucja, o);
  DodajUskePojaseve(u, podrucja, tocke);
  const double rj = u.FiJahaca / 2000.0;
  const std::vector<TRed> redovi = RedoviArmature(r, katalog);
  const TIndeksRedova indeks(redovi, DosegIndeksa);
  const double vrhDonjih = VrhDonjihSlojeva(u, r, katalog);
  // Each chair takes the height of the room where it stands, between the highest bottom body and
  // the lowest top body there, less its own bar (VisinaUProstoru).
  std::vector<TJahac> jahaci;
  // A chair with no place where it carries the top layer and stands on the bottom one is not
  // laid where the chairs around it hold that reinforcement (a corner where the strips of two
  // edges cross, at their ends); alone in its strip it stands on its grid point.
  std::vector<TTocka> bezMjesta;
  TZauzeto zauzeto(KorakJahaca(u) / 2);
  for (const TTocka& t : tocke) {
    if (UDosegu(r, {t.X, t.Y, false}, rj)) continue;
    if (const auto j = PolozajJahaca(u, r, indeks, vrhDonjih, podrucja, zauzeto, t)) {
      jahaci.push_back({*j, t});
      zauzeto.Dodaj(*j);
    } else {
      bezMjesta.push_back(t);
    }
  }
  const auto nose = static_cast<std::ptrdiff_t>(jahaci.size());  // those that carry
  for (const TTocka& t : bezMjesta) {
    const bool drziSe = std::any_of(podrucja.begin(), podrucja.end(), [&](const TPravokutnik& p) {
      return Unutar(p, t.X, t.Y, 0) &&
             std::any_of(jahaci.begin(), jahaci.begin() + nose,
                         [&](const TJahac& j) { return Unutar(p, j.J.X, j.J.Y, 0); });
    });
    const TPolozaj j{t.X, t.Y, false};
    if (!drziSe && !zauzeto.Blizu(j)) jahaci.push_back({j, t}), zauzeto.Dodaj(j);
  }
  double najmanji = 1e9;
  for (TJahac& j : jahaci) {
    const TRazina z = RazinaNa(u, indeks, vrhDonjih, j.J);
    const double prostor = 1000 * (z.Vrh - z.Dno) - u.FiJahaca;  // mm
    najmanji = std::min(najmanji, prostor);
    j.Dno = z.Dno, j.H = VisinaUProstoru(prostor);
  }
  if (najmanji >= 30 - 1e-6) {
    SvediNaVrste(u, r, indeks, vrhDonjih, podrucja, zauzeto, jahaci);
    NapomenaBezJahaca(u, r, podrucja, RuboviJahaca(r), tocke, jahaci);
  }
  r.AJahaca = PovrsinaJahaca(u, podrucja, o);
  // A chair is bent no lower than 3 cm: a smaller clear height would lift the top reinforcement
  // out of its place and into its cover. Where the room is smaller anywhere, straight spacer bars
  // of the room's thickness carry the whole top layer instead; below the thinnest of them the
  // slab is too thin.
  if (najmanji < 30 - 1e-6) {
    if (!PolozPodlozneSipke(u, r, podrucja, redovi, vrhDonjih)) {
      DodajPoruku(r,
                  "GREŠKA: između donje i gornje armature nema mjesta za jahače - "
                  "povećajte debljinu zopre.");
      r.Zadovoljava = r.DetaljiOK = false;
    }
    return;
  }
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
  for (const TJahac& j : jahaci) {
    r.JahaciTocke.push_back({j.J.X, j.J.Y});
    r.JahaciUzY.push_back(j.J.UzY);
  }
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

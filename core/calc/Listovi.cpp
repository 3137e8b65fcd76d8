// Welded-mesh sheets laid over the bottom zone and the top strips, the sheet each piece is cut
// from, the pieces' marks, the cutting plan and the mesh schedule.
#include "core/calc/Interno.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace zopra {

namespace {

// Sizes [m] in whole centimetres, rounded once: first to a tenth of a millimetre, which takes
// away the round-off of the layout's sums (2,754999999999999 is 2,755), then to the nearest
// centimetre, or up to the next one for a length that must fit.
double NaDesetinkuMm(double m) { return std::round(m * 1e4) / 100; }  // cm
long UCijeleCm(double m) { return std::lround(NaDesetinkuMm(m)); }
long UCijeleCmNagore(double m) { return static_cast<long>(std::ceil(NaDesetinkuMm(m))); }

}  // namespace

int PolozListove(const TUlaz& u, TRezultat& r, int m, bool uzduzneX, bool gornja, double visina,
                 double xMin, double xMax, double yMin, double yMax) {
  return PolozListove(u, r, m, uzduzneX, gornja, visina, xMin, xMax, yMin, yMax, u.Preklop,
                      u.Preklop, 0);
}

namespace {

// One piece of a run of pieces along one side of a zone, m from the run's start.
struct TKomadReda {
  double Od = 0, Duljina = 0;
};

// Pieces covering a run of length D [m] from sheets of side S [m] lapped by l [m], each cut at
// whole centimetres (a whole side uncut): the first shortened by `skraceno` [cm], which moves
// every lap; the last ends where the run does, its lap with the one before longer by what the
// rounding up of its length adds (under 1 cm). A run no longer than a sheet is one piece, rounded
// down to the centimetre and centred, so that both ends keep their cover.
std::vector<TKomadReda> KomadiReda(double D, double S, double l, long skraceno) {
  std::vector<TKomadReda> k;
  if (!(D > S + 1e-6)) {
    const double d =
        D >= S - 1e-6 ? S : std::max(std::floor(100 * D + 1e-6) / 100, std::min(D, 0.01));
    k.push_back({(D - d) / 2, d});
    return k;
  }
  double a = 0, e = S - static_cast<double>(skraceno) / 100;
  for (;;) {
    if (a + e >= D - 1e-6) {
      // Up to the centimetre from the exact length (not its rounding): the lap never shrinks.
      const double d = std::min(S, std::ceil(100 * (D - a) - 1e-6) / 100);
      k.push_back({D - d, d});
      return k;
    }
    k.push_back({a, e});
    a += e - l;
    e = S;
  }
}

// The largest share of the zone's moment over the laps of a run starting at `od` [m, plan
// coordinate along the lapped wires]; 0 without laps.
double UdioULaps(const std::vector<TKomadReda>& k, double od,
                 const std::function<double(double, double)>& udio) {
  double najvise = 0;
  for (std::size_t i = 0; i + 1 < k.size(); ++i)
    najvise = std::max(najvise, udio(od + k[i + 1].Od, od + k[i].Od + k[i].Duljina));
  return najvise;
}

// How much the first piece of a run of main wires is shortened [cm] so that its laps lie where
// the share of the largest moment is at most `dovoljno` (there the wires' stress is at most
// 0,8 fyd, 8.7.5.1(4)), with no more pieces than the run needs: the least shortening that does
// it, else the one that brings the laps nearest; 0 where the laps already lie well, without laps
// or without a moment to avoid (distribution wires). Shortening costs offcut, so no more.
long SkracenjePrvog(double D, double S, double l, double od, double dovoljno,
                    const std::function<double(double, double)>& udio) {
  if (!udio || !(D > S + 1e-6)) return 0;
  const std::size_t komada = KomadiReda(D, S, l, 0).size();
  const double visak = static_cast<double>(komada) * S - static_cast<double>(komada - 1) * l - D;
  const long najvise = static_cast<long>(std::floor(100 * std::min(visak, S - 2 * l) + 1e-6));
  long najbolje = 0;
  double najmanji = UdioULaps(KomadiReda(D, S, l, 0), od, udio);
  for (long s = 1; s <= najvise && najmanji > dovoljno + 1e-9; ++s) {
    const std::vector<TKomadReda> k = KomadiReda(D, S, l, s);
    if (k.size() != komada) continue;
    const double u = UdioULaps(k, od, udio);
    if (u < najmanji - 1e-9) najmanji = u, najbolje = s;
  }
  return najbolje;
}

}  // namespace

int PolozListove(const TUlaz& u, TRezultat& r, int m, bool uzduzneX, bool gornja, double visina,
                 double xMin, double xMax, double yMin, double yMax, double preklopDuz,
                 double preklopPop, int zona) {
  // Rows along the sheet length, pieces across it; mapped back to x and y by uzduzneX.
  const double duz = uzduzneX ? xMax - xMin : yMax - yMin;
  const double poprijeko = uzduzneX ? yMax - yMin : xMax - xMin;
  const double duz0 = uzduzneX ? xMin : yMin, poprijeko0 = uzduzneX ? yMin : xMin;
  // The laps of main wires move away from the largest moment where the sheets leave slack.
  auto& preklopi = r.PreklopiMreza[static_cast<std::size_t>(zona)];
  std::function<double(double, double)> udio[2];
  double dovoljno[2] = {1, 1};
  for (int smjer = 0; smjer < 2; ++smjer) {
    const TPreklopMreze& pr = preklopi[static_cast<std::size_t>(smjer)];
    if (!pr.Glavne) continue;
    if (pr.SigmaSd > 0) dovoljno[smjer] = std::min(0.8 * r.fyd / pr.SigmaSd, 1.0);
    const bool uzX = (smjer == 0) == uzduzneX;
    udio[smjer] = [&u, &r, zona, uzX](double od, double doo) {
      return calc::UdioMomentaPreklopa(u, r, zona, uzX, od, doo);
    };
  }
  const std::vector<TKomadReda> redovi =
      KomadiReda(duz, u.MrezaL, preklopDuz,
                 SkracenjePrvog(duz, u.MrezaL, preklopDuz, duz0, dovoljno[0], udio[0]));
  const std::vector<TKomadReda> stupci =
      KomadiReda(poprijeko, u.MrezaB, preklopPop,
                 SkracenjePrvog(poprijeko, u.MrezaB, preklopPop, poprijeko0, dovoljno[1], udio[1]));
  if (udio[0])
    preklopi[0].UdioMomenta = std::max(preklopi[0].UdioMomenta, UdioULaps(redovi, duz0, udio[0]));
  if (udio[1]) {
    preklopi[1].UdioMomenta =
        std::max(preklopi[1].UdioMomenta, UdioULaps(stupci, poprijeko0, udio[1]));
  }
  // Every row along the length is cut from sheets of its own. A row no longer than half a sheet
  // is cut several pieces from one sheet, one after the other along its length; a longer row
  // takes a sheet per piece. The sheets to order are the sheets the pieces are given here.
  const std::int32_t prviList = r.Listovi.empty() ? 1 : r.Listovi.back().List + 1;
  std::int32_t list = prviList - 1;
  for (const TKomadReda& red : redovi) {
    const double a = red.Od, e = red.Duljina;
    // Pieces per sheet on the sizes as cut, in whole centimetres: 6 m holds five 1,20 m pieces
    // whatever the last bit of the sum that gave 1,20.
    const long eCm = UCijeleCmNagore(e), listCm = UCijeleCm(u.MrezaL);
    const int poListu =
        eCm > 0 && listCm >= 2 * eCm ? static_cast<int>(std::min<long>(listCm / eCm, 1000000)) : 1;
    int komad = 0;
    for (const TKomadReda& stupac : stupci) {
      const double b = stupac.Od, w = stupac.Duljina;
      if (komad++ % poListu == 0) ++list;
      TListMreze l{m, 0, 0, 0, 0, uzduzneX, gornja, visina, list};
      l.Zona = zona;
      if (uzduzneX)
        l.X = duz0 + a, l.Y = poprijeko0 + b, l.Dx = e, l.Dy = w;
      else
        l.X = poprijeko0 + b, l.Y = duz0 + a, l.Dx = w, l.Dy = e;
      r.Listovi.push_back(l);
    }
  }
  return list - prviList + 1;
}

void DodajURekap(const TUlaz& u, TRezultat& r, int m, bool gornja, int n,
                 const TKatalogMreza& katalog) {
  const double masaLista = MasaMreze(MrezaKataloga(katalog, m)) * u.MrezaL * u.MrezaB;
  auto stavka = std::find_if(r.MrezeRekap.begin(), r.MrezeRekap.end(), [&](const TMrezaStavka& s) {
    return s.Mreza == m && s.Gornja == gornja;
  });
  if (stavka == r.MrezeRekap.end()) {
    r.MrezeRekap.push_back({m, gornja, n, masaLista * n});
  } else {
    stavka->Listova += n;
    stavka->Masa = masaLista * stavka->Listova;
  }
}

double DuljinaKomada(const TListMreze& l) { return l.UzduzneX ? l.Dx : l.Dy; }
double SirinaKomada(const TListMreze& l) { return l.UzduzneX ? l.Dy : l.Dx; }

std::pair<long, long> KomadUCm(const TListMreze& l) {
  return {UCijeleCm(DuljinaKomada(l)), UCijeleCm(SirinaKomada(l))};
}

void OznaciKomade(TRezultat& r) {
  // Mesh, zone, length and width [cm] of each mark given so far, in the order given.
  std::vector<std::tuple<std::int32_t, bool, long, long>> oznake;
  for (TListMreze& l : r.Listovi) {
    const auto [duljina, sirina] = KomadUCm(l);
    const auto kljuc = std::make_tuple(l.Mreza, l.Gornja, duljina, sirina);
    auto i = std::find(oznake.begin(), oznake.end(), kljuc);
    if (i == oznake.end()) i = oznake.insert(oznake.end(), kljuc);
    l.Oznaka = static_cast<std::int32_t>(i - oznake.begin()) + 1;
  }
}

std::string OznakaKomada(const TListMreze& l) {
  // Appended rather than "M" + ...: GCC 12 at -O2 sees a false overlap in the one-letter insert.
  std::string oznaka(1, 'M');
  oznaka += std::to_string(l.Oznaka);
  return oznaka;
}

std::string DimenzijeKomada(const TListMreze& l) {
  const auto [duljina, sirina] = KomadUCm(l);
  return FmtZarez(2, static_cast<double>(duljina) / 100) + "x" +
         FmtZarez(2, static_cast<double>(sirina) / 100);
}

std::vector<TRezaniList> PlanRezanja(const TUlaz& u, const TRezultat& r) {
  std::vector<TRezaniList> plan;
  for (std::size_t i = 0; i < r.Listovi.size(); ++i) {
    const TListMreze& l = r.Listovi[i];
    if (l.List <= 0) continue;
    // The pieces of one sheet are laid one after another: mostly the last sheet is theirs.
    auto list = !plan.empty() && plan.back().Broj == l.List
                    ? plan.end() - 1
                    : std::find_if(plan.begin(), plan.end(),
                                   [&](const TRezaniList& p) { return p.Broj == l.List; });
    if (list == plan.end()) list = plan.insert(plan.end(), {l.List, l.Mreza, l.Gornja, {}, {}});
    list->Komadi.push_back(i);
  }
  std::sort(plan.begin(), plan.end(),
            [](const TRezaniList& a, const TRezaniList& b) { return a.Broj < b.Broj; });
  // Rectangles thinner than a tenth of a millimetre are the round-off of the subtraction.
  constexpr double Nista = 1e-4;
  for (TRezaniList& list : plan) {
    double duljina = 0;
    for (const std::size_t i : list.Komadi) duljina += DuljinaKomada(r.Listovi[i]);
    if (u.MrezaL - duljina > Nista) list.Ostatak.push_back({u.MrezaL - duljina, u.MrezaB});
    for (const std::size_t i : list.Komadi) {
      const TListMreze& l = r.Listovi[i];
      if (u.MrezaB - SirinaKomada(l) > Nista && DuljinaKomada(l) > Nista)
        list.Ostatak.push_back({DuljinaKomada(l), u.MrezaB - SirinaKomada(l)});
    }
  }
  return plan;
}

namespace calc {

namespace {

// Radius [m] of the thicker wire of mesh m: how far a wire along a sheet's border reaches out.
double PolumjerZice(const TKatalogMreza& katalog, int m) {
  const TMreza& mreza = MrezaKataloga(katalog, m);
  return std::max(mreza.FiUzduzne, mreza.FiPoprecne) / 2000;
}

}  // namespace

void PolozMreze(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog) {
  r.PreklopiMreza = {};
  if (r.MrezaDonja >= 0) {
    // The whole slab to the cover, the sheet length along the main direction; the border wires
    // keep cnom to the outer faces and lie inside the webs of U-bars.
    const TMreza& mreza = MrezaKataloga(katalog, r.MrezaDonja);
    const double visina = (mreza.FiUzduzne / 2 + u.cnom) / 1000;
    const double rz = PolumjerZice(katalog, r.MrezaDonja);
    const auto kraj = [&](int rub) { return KrajDonjeMreze(u, r, rub, rz); };
    const TPravokutnik p{kraj(1), kraj(2), kraj(3), kraj(4)};
    const auto [duz, pop] = PreklopiZone(u, r, katalog, 0, r.MrezaDonja, r.XKraci, p);
    const int n = PolozListove(u, r, r.MrezaDonja, r.XKraci, false, visina, p.X1, p.X2, p.Y1, p.Y2,
                               duz, pop, 0);
    ProvjeriPreklopeGlavnihZica(r, katalog, 0, r.MrezaDonja, r.XKraci);
    DodajURekap(u, r, r.MrezaDonja, false, n, katalog);
  }
  // Strips over the edges, their main wires across the edge.
  for (int rub = 1; rub <= 4; ++rub) {
    const TLokacija& l = LokacijaRuba(r, rub);
    if (!l.Aktivna || l.Mreza < 0) continue;
    TPravokutnik p = PodrucjeGornje(u, r, rub);
    // Along the edge the strip's border wires start inside the cover and inside the hooks and
    // U-bar webs standing at the crossing edges.
    const double rz = PolumjerZice(katalog, l.Mreza);
    const auto prvi = [&](int k) { return PrviUzRub(u, r, k, TSlojReda::Gornji, rz); };
    if (rub <= 2)
      p.Y1 = std::max(p.Y1, prvi(3)), p.Y2 = std::min(p.Y2, prvi(4));
    else
      p.X1 = std::max(p.X1, prvi(1)), p.X2 = std::min(p.X2, prvi(2));
    const auto [duz, pop] = PreklopiZone(u, r, katalog, rub, l.Mreza, rub <= 2, p);
    const int n = PolozListove(u, r, l.Mreza, rub <= 2, true, DubinaGornjeMreze(l, katalog) / 1000,
                               p.X1, p.X2, p.Y1, p.Y2, duz, pop, rub);
    ProvjeriPreklopeGlavnihZica(r, katalog, rub, l.Mreza, rub <= 2);
    DodajURekap(u, r, l.Mreza, true, n, katalog);
  }
  OznaciKomade(r);
}

}  // namespace calc

}  // namespace zopra

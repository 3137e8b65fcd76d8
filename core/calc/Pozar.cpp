// Fire resistance of the slab by the tabulated data for solid slabs (EN 1992-1-2, 5.7): the least
// thickness hs for the separating function and the least axis distance a of the bottom steel,
// which is what the fire reaches first. The slab always rests on its four edges, so the two-way
// columns apply up to ly/lx = 2 and a slab designed as spanning one way takes the one-way column.
#include "core/calc/Interno.h"

#include <algorithm>
#include <cmath>

namespace zopra::calc {

namespace {

// EN 1992-1-2, Table 5.8 (reinforced solid slabs, simply supported; columns 2 and 4 also for
// continuous ones, 5.7.3(1)), mm: hs, then a for one-way, two-way ly/lx <= 1,5 and
// 1,5 < ly/lx <= 2. The values are not nationally determined.
struct TRedTablicePozara {
  int Minuta;
  double hs;
  std::array<double, 3> a;
};
constexpr TRedTablicePozara TablicaPunihPloca[] = {
    {30, 60, {10, 10, 10}},   {60, 80, {20, 10, 15}},   {90, 100, {30, 15, 20}},
    {120, 120, {40, 20, 25}}, {180, 150, {55, 30, 40}}, {240, 175, {65, 40, 50}},
};

const TRedTablicePozara* RedTablice(int minuta) {
  for (const TRedTablicePozara& red : TablicaPunihPloca)
    if (red.Minuta == minuta) return &red;
  return nullptr;
}

// For REI 90 and above the top steel over an intermediate support reaches at least 0,3 leff from
// its axis (EN 1992-1-2, 5.6.3(3) by 5.7.3(1): As,req(x) >= As,req(0) (1 - 2,5 x / leff) for
// x <= 0,3 leff, met by the full support steel up to 0,3 leff).
constexpr int MinutaDugeGornje = 90;
constexpr double DosegGornjeUDijeluRaspona = 0.3;
// Least top steel over an intermediate support where it may be cold worked (welded meshes) or
// the end supports are not restrained by structural top bars (5.7.3(2)): As >= 0,005 Ac.
constexpr double NajmanjiUdioGornjeNadLezajem = 0.005;

// Edges at the two ends of the span of direction s: x spans from edge 1 to edge 2.
std::array<int, 2> RuboviRaspona(int s) { return s == 0 ? std::array{1, 2} : std::array{3, 4}; }

// Why the continuous slab's column may not be taken over the continuous edges of the main span,
// or an empty text when it may.
std::string ZaprekaKontinuiteta(const TUlaz& u, const TRezultat& r, int glavni, int minuta) {
  const double leff = glavni == 0 ? u.Lx : u.Ly;
  const double najmanjeAs = NajmanjiUdioGornjeNadLezajem * u.h * 1e4;  // cm2/m, Ac = h x 1 m
  for (const int rub : RuboviRaspona(glavni)) {
    if (!KontinuiraniRub(u, rub)) continue;
    const TLokacija& l = LokacijaRuba(r, rub);
    const std::string ime = "rub " + std::string(NaziviRubova[rub]);
    if (minuta >= MinutaDugeGornje && l.DuljinaPolje < DosegGornjeUDijeluRaspona * leff - 1e-9)
      return ime + ": gornja armatura seže " + FmtZarez(2, l.DuljinaPolje) +
             " m < 0,3 leff = " + FmtZarez(2, DosegGornjeUDijeluRaspona * leff) +
             " m od osi oslonca";
    const bool mrezaIliNeukrucenKraj = l.Mreza >= 0 || !u.Konstruktivna;
    if (mrezaIliNeukrucenKraj && l.AsStv < najmanjeAs - 1e-9)
      return ime + ": gornja armatura " + FmtZarez(2, l.AsStv) +
             " < 0,005 Ac = " + FmtZarez(2, najmanjeAs) + " cm2/m (" +
             (l.Mreza >= 0 ? "mreže mogu biti od hladno oblikovanog čelika"
                           : "krajnji oslonci bez konstruktivne gornje armature") +
             ")";
  }
  return {};
}

bool KontinuiranaURasponu(const TUlaz& u, int s) {
  const auto rubovi = RuboviRaspona(s);
  return KontinuiraniRub(u, rubovi[0]) || KontinuiraniRub(u, rubovi[1]);
}

// The column of Table 5.8 and the reason, with the continuous slab's rule where it holds.
void OdaberiStupac(const TUlaz& u, const TRezultat& r, TPozar& p) {
  const int glavni = GlavnaDonja(r);
  const std::string omjer = "ly/lx = " + FmtZarez(2, r.Omjer);
  int stupac = r.JedanSmjer ? 0 : (r.Omjer <= 1.5 + 1e-9 ? 1 : 2);
  p.Razlog = r.JedanSmjer ? "nosiva u jednom smjeru (" + omjer + " > 2)"
                          : "nosiva u dva smjera, oslonjena na četiri ruba, " + omjer;
  if (stupac != 1 && KontinuiranaURasponu(u, glavni)) {
    const std::string zapreka = ZaprekaKontinuiteta(u, r, glavni, p.Minuta);
    if (zapreka.empty()) {
      stupac = 1;
      p.Kontinuirana = true;
      p.Razlog +=
          "; kontinuirana preko oslonca glavnog raspona, elastični proračun bez "
          "preraspodjele momenata (5.7.3)";
    } else {
      p.Razlog += "; kontinuitet se ne uzima (" + zapreka + "), polje kao slobodno oslonjeno";
    }
  }
  p.Stupac = stupac;
}

// Axis distance of direction s's bottom steel from the underside, mm: the mesh lies lowest with
// its longitudinal wires under the transverse ones, bars added above it (see the depths); with
// both, their average weighted by area (EN 1992-1-2, 5.2(15)).
double OsniRazmak(const TUlaz& u, const TLokacija& l, const TKatalogMreza& katalog) {
  const double h = DebljinaMm(u);
  if (!(l.Mreza >= 0) || !(l.Fi > 0)) return h - l.d;
  const TMreza& m = MrezaKataloga(katalog, l.Mreza);
  const double aMreze =
      u.cnom + (l.MrezaUzduzne ? m.FiUzduzne / 2 : m.FiUzduzne + m.FiPoprecne / 2);
  const double aSipki = h - l.d;
  const double ukupno = l.AsMreze + l.AsSipki;
  return ukupno > 0 ? (l.AsMreze * aMreze + l.AsSipki * aSipki) / ukupno : aSipki;
}

std::string Klasa(const TPozar& p) { return (p.Odvaja ? "REI " : "R ") + std::to_string(p.Minuta); }

void Poruke(const TUlaz& u, TRezultat& r) {
  const TPozar& p = r.Pozar;
  const std::string uvod = "GREŠKA: otpornost na požar " + Klasa(p) + " - ";
  if (!p.hsOK)
    DodajPoruku(r, uvod + "debljina hs = " + FmtZarez(0, p.hs) + " mm < " + FmtZarez(0, p.hsMin) +
                       " mm (HRN EN 1992-1-2, tablica 5.8): povećajte debljinu zopre ili negorivi "
                       "podni sloj za " +
                       FmtZarez(0, std::ceil(p.hsMin - p.hs - 1e-9)) + " mm.");
  for (std::size_t s = 0; s < 2; ++s) {
    if (!p.Nosiva[s] || p.a[s] >= p.aMin - 1e-9) continue;
    DodajPoruku(r, uvod + "osni razmak donje armature u smjeru " + (s == 0 ? "x" : "y") +
                       " a = " + FmtZarez(1, p.a[s]) + " mm < " + FmtZarez(0, p.aMin) +
                       " mm (HRN EN 1992-1-2, tablica 5.8): povećajte zaštitni sloj cnom = " +
                       FmtZarez(0, u.cnom) + " mm za " +
                       FmtZarez(0, std::ceil(p.aMin - p.a[s] - 1e-9)) + " mm.");
  }
}

}  // namespace

void ProvjeriPozar(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog) {
  TPozar& p = r.Pozar;
  p = TPozar{};
  const int minuta = u.Pozar < MinutePozara.size() ? MinutePozara[u.Pozar] : 0;
  const TRedTablicePozara* red = RedTablice(minuta);
  if (!red) return;
  p.Zahtijevano = true;
  p.Minuta = minuta;
  p.Odvaja = u.PozarOdvaja;
  OdaberiStupac(u, r, p);
  // The separating function needs hs; floor finishes count with their thickness (5.7.1(2)).
  // Load bearing alone keeps the thickness of the ordinary design.
  p.hs = DebljinaMm(u) + (p.Odvaja ? std::max(u.NegorivaObloga, 0.0) : 0.0);
  p.hsMin = p.Odvaja ? red->hs : 0.0;
  p.hsOK = !p.Odvaja || p.hs >= p.hsMin - 1e-9;
  p.aMin = red->a[static_cast<std::size_t>(p.Stupac)];
  const auto glavni = static_cast<std::size_t>(GlavnaDonja(r));
  p.aOK = true;
  for (std::size_t s = 0; s < 2; ++s) {
    const TLokacija& l = r.Lok[s];
    p.Nosiva[s] = l.Aktivna && (!r.JedanSmjer || s == glavni);
    if (!l.Aktivna) continue;
    p.a[s] = OsniRazmak(u, l, katalog);
    if (p.Nosiva[s]) p.aOK = p.aOK && p.a[s] >= p.aMin - 1e-9;
  }
  Poruke(u, r);
}

}  // namespace zopra::calc

// Bar selection, writing the chosen reinforcement into a location, and its text.
#include "core/calc/Interno.h"

#include <algorithm>
#include <cmath>

namespace zopra {

namespace {

constexpr double Tolerancija = 1e-6;  // cm2/m; areas that differ by round-off are equal
constexpr double NajmanjiRazmak = 75.0, KorakRazmaka = 25.0;  // mm

// First (largest) spacing from s0 down to 75 mm at which the diameter gives the area; 0 = none.
double RazmakPromjera(double fi, double s0, double asTrazeno) {
  for (double s = s0; s >= NajmanjiRazmak; s -= KorakRazmaka) {
    if (zopra::AsSipki(fi, s) >= asTrazeno - Tolerancija) return s;
  }
  return 0.0;
}

// Wires of the mesh that carry the location's direction: diameter and spacing, mm.
void ZiceSmjera(const TKatalogMreza& katalog, const TLokacija& l, double& fi, double& razmak) {
  const TMreza& m = MrezaKataloga(katalog, l.Mreza);
  fi = l.MrezaUzduzne ? m.FiUzduzne : m.FiPoprecne;
  razmak = l.MrezaUzduzne ? m.RazmakUzduzne : m.RazmakPoprecne;
}

// Diameter that gives the same crack spacing as mesh wires and bars together, weighted by
// their perimeters per metre; a mesh without a usable spacing adds no wires.
double EkvivalentniPromjer(const TKatalogMreza& katalog, const TLokacija& l) {
  const bool sipke = l.Fi > 0 && l.Razmak > 0;
  if (l.Mreza < 0) return l.Fi;
  double fm = 0, sm = 0;
  ZiceSmjera(katalog, l, fm, sm);
  if (!sipke) return fm;
  if (!(sm > 0)) return l.Fi;
  const double nm = 1000.0 / sm, ns = 1000.0 / l.Razmak;
  return (fm * fm * nm + l.Fi * l.Fi * ns) / (fm * nm + l.Fi * ns);
}

}  // namespace

TOdabirSipki OdaberiSipke(int fiOd, int fiDo, double sMax, double asTrazeno) {
  double s0 = std::floor(sMax / KorakRazmaka) * KorakRazmaka;
  if (s0 < NajmanjiRazmak) s0 = NajmanjiRazmak;
  TOdabirSipki naj;
  double najAs = 1e9;
  for (const int fi : Promjeri) {
    if (fi < fiOd || fi > fiDo) continue;
    const double s = RazmakPromjera(fi, s0, asTrazeno);
    if (s == 0.0) continue;
    const double as = zopra::AsSipki(fi, s);
    const bool manja = as < najAs - Tolerancija;
    const bool jednaka = std::fabs(as - najAs) <= Tolerancija;
    if (manja || (jednaka && s > naj.Razmak)) {
      naj = {true, static_cast<double>(fi), s};
      najAs = as;
    }
  }
  if (!naj.Nadjeno) return {false, static_cast<double>(fiDo), NajmanjiRazmak};
  return naj;
}

void PostaviArmaturu(TLokacija& l, int m, bool uzduzne, double fi, double razmak,
                     const TKatalogMreza& katalog) {
  l.Mreza = m;
  l.MrezaUzduzne = uzduzne;
  l.AsMreze = l.RazmakMreze = 0.0;
  if (m >= 0) {
    const TMreza& mreza = MrezaKataloga(katalog, m);
    l.AsMreze = uzduzne ? AsUzduzne(mreza) : AsPoprecne(mreza);
    l.RazmakMreze = uzduzne ? mreza.RazmakUzduzne : mreza.RazmakPoprecne;
  }
  l.Fi = fi;
  l.Razmak = razmak;
  l.AsSipki = zopra::AsSipki(fi, razmak);
  l.AsStv = l.AsMreze + l.AsSipki;
  l.FiEkv = EkvivalentniPromjer(katalog, l);
  l.AsOK = calc::PokrivaPotrebnu(l);
  l.Opis = OpisArmature(l, katalog);
}

std::string OpisArmature(const TLokacija& l, const TKatalogMreza& katalog) {
  std::string opis;
  if (l.Mreza >= 0) {
    opis = MrezaKataloga(katalog, l.Mreza).Naziv;
    if (!l.MrezaUzduzne) opis += " (poprečne)";
  }
  if (l.Fi > 0 && l.Razmak > 0) {
    if (!opis.empty()) opis += " + ";
    opis += "%%c" + FmtZarez(0, l.Fi) + "/" + FmtRazmakCm(l.Razmak);
  }
  return opis.empty() ? "-" : opis;
}

namespace calc {

bool PokrivaPotrebnu(const TLokacija& l) { return l.AsStv >= l.AsPotr - Tolerancija; }

double PotrebnaRazdjelna(const TLokacija& glavna, const TLokacija& razdjelna) {
  return MaxR(0.2 * glavna.AsStv, razdjelna.As1);
}

double RazmakSporedne(const TUlaz& u, bool najveciMoment) {
  const double h = DebljinaMm(u);
  return najveciMoment ? MinR(3.0 * h, 400.0) : MinR(3.5 * h, 450.0);
}

void OgraniciRazmakRazdjelne(const TUlaz& u, TRezultat& r) {
  for (TLokacija& l : r.Lok)
    if (l.Aktivna && l.Razdjelna && !l.Gornja) l.sMax = MinR(l.sMax, RazmakSporedne(u, true));
}

bool NadUpetimRubom(const TUlaz& u, const TLokacija& l) {
  return l.Rub >= 1 && l.Rub <= 4 && u.Rub[l.Rub].TipRuba == 1;
}

void UpozoriNedostatak(const TProlaz& p, const TLokacija& l, double asTrazeno) {
  if (!p.SPorukama) return;
  DodajPoruku(p.r, "Upozorenje: za \"" + l.Naziv +
                       "\" nije moguće odabrati šipke (As,potr = " + FmtZarez(2, asTrazeno) +
                       " cm2/m). Povećajte debljinu zopre ili najveći promjer.");
}

void OdaberiSipkeLokacije(const TProlaz& p, TLokacija& l, int fiOd, double asTrazeno) {
  const TOdabirSipki s = OdaberiSipke(fiOd, p.u.FiMax, l.sMax, asTrazeno);
  if (!s.Nadjeno) UpozoriNedostatak(p, l, asTrazeno);
  PostaviArmaturu(l, -1, true, s.Fi, s.Razmak, p.Katalog);
}

// Distribution reinforcement of a one-way slab may use bars thinner than the smallest allowed.
void DonjeSipke(const TProlaz& p) {
  TLokacija& d = p.r.Lok[static_cast<std::size_t>(GlavnaDonja(p.r))];
  TLokacija& e = p.r.Lok[static_cast<std::size_t>(SporednaDonja(p.r))];
  OdaberiSipkeLokacije(p, d, p.u.FiMin, d.AsPotr);
  if (e.Razdjelna) {
    e.AsPotr = PotrebnaRazdjelna(d, e);
    OdaberiSipkeLokacije(p, e, std::min(p.u.FiMin, 8), e.AsPotr);
  } else {
    OdaberiSipkeLokacije(p, e, p.u.FiMin, e.AsPotr);
  }
}

// Top bars over a support, with transverse bars of at least 8 mm at most 250 mm under them.
void GornjeSipke(const TProlaz& p, TLokacija& l) {
  OdaberiSipkeLokacije(p, l, p.u.FiMin, l.AsPotr);
  const double sMax = RazmakSporedne(p.u, NadUpetimRubom(p.u, l));
  const TOdabirSipki r = OdaberiSipke(6, p.u.FiMax, sMax, 0.2 * l.AsStv);
  l.FiRazdjelne = MaxR(r.Fi, 8.0);
  l.RazmakRazdjelne = MinR(r.Razmak, 250.0);
}

}  // namespace calc

}  // namespace zopra

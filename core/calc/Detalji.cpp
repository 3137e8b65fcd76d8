// Anchorage and lap lengths (EN 1992-1-1, 8.4 and 8.7), the detailing lengths of the top
// reinforcement and U-bars, and the developed length and shape text of a scheduled bar.
#include "core/calc/Interno.h"

#include <algorithm>
#include <cmath>

namespace zopra {

namespace {

// Bond condition: top bars of a slab thicker than 0,25 m lie in poor bond (more than 250 mm of
// fresh concrete below them settles away from the bar).
double Eta1(const TUlaz& u, bool gornja) { return gornja && u.h > 0.25 ? 0.7 : 1.0; }

// Length in cm as the schedule prints it.
std::string Cm(double m) { return FmtZarez(0, 100 * m); }

}  // namespace

double NaprezanjePrianjanja(const TUlaz& u, const TRezultat& r, bool gornja) {
  const double eta2 = 1.0;  // bars of at most 32 mm
  return 2.25 * Eta1(u, gornja) * eta2 * r.fctd;
}

double OsnovnaDuljinaSidrenja(const TUlaz& u, const TRezultat& r, bool gornja, double fi) {
  return calc::OsnovnaDuljinaPriNaprezanju(fi, r.fyd, NaprezanjePrianjanja(u, r, gornja));
}

double DuljinaSidrenja(const TUlaz& u, const TRezultat& r, bool gornja, double fi) {
  const double lb = OsnovnaDuljinaSidrenja(u, r, gornja, fi);
  return std::max(lb, calc::NajmanjaDuljinaSidrenja(lb, fi));
}

double DuljinaPreklopa(const TUlaz& u, const TRezultat& r, bool gornja, double fi,
                       double postotak) {
  return calc::DuljinaPreklopaSipki(calc::Alfa6Preklopa(postotak),
                                    OsnovnaDuljinaSidrenja(u, r, gornja, fi), fi);
}

double DuljinaSipke(const TPozicija& p) {
  switch (p.Oblik) {
    case 2:
      return p.KukaA + 2 * p.Duljina;  // two legs and the web
    case 3:
      return p.Duljina + 2 * p.KukaA + 2 * p.KukaB;  // top bar, two legs, two feet
    default:
      return p.Duljina + p.KukaA + p.KukaB;
  }
}

std::string VisinaJahacaCm(double m) {
  const double cm = 100 * m;
  return FmtZarez(std::abs(cm - std::round(cm)) < 1e-6 ? 0 : 1, cm);
}

std::string OpisOblika(const TPozicija& p) {
  const std::string smjer = p.Gornja ? " cm dolje" : " cm gore";
  switch (p.Oblik) {
    case 1:
      if (p.KukaA > 0 && p.KukaB > 0) return "2 kuke " + Cm(p.KukaA) + smjer;
      return "kuka " + Cm(std::max(p.KukaA, p.KukaB)) + smjer;
    case 2:
      return "U " + Cm(p.Duljina) + "/" + Cm(p.KukaA) + "/" + Cm(p.Duljina) + " cm";
    case 3:
      return "jahač H=" + VisinaJahacaCm(p.KukaA) + " cm";
    default:
      return "ravna";
  }
}

namespace calc {

bool KontinuiraniRub(const TUlaz& u, int rub) {
  return u.Rub[rub].TipRuba == 1 && u.Rub[rub].LSusjed > 0;
}

bool RubJePloha(const TUlaz& u, int rub) { return !(u.Rub[rub].LSusjed > 0); }

double KoordinataOdRuba(const TUlaz& u, int rub, double unutra) {
  switch (rub) {
    case 1:
    case 3:
      return unutra;
    case 2:
      return u.Lx - unutra;
    default:
      return u.Ly - unutra;
  }
}

double UzRub(const TUlaz& u, int rub, double odmak) {
  const double c = u.cnom / 1000, t2 = u.t / 2;
  const double unutra = RubJePloha(u, rub) ? std::max(t2, c + odmak - t2) : t2;  // from the axis
  return KoordinataOdRuba(u, rub, unutra);
}

double KrajUzRub(const TUlaz& u, int rub, double r) {
  return KoordinataOdRuba(u, rub, u.cnom / 1000 + r - u.t / 2);
}

double NaCmNadolje(double m) { return std::floor(100 * m + 1e-6) / 100; }

TLokacija& LokacijaRuba(TRezultat& r, int rub) { return r.Lok[static_cast<std::size_t>(rub + 1)]; }
const TLokacija& LokacijaRuba(const TRezultat& r, int rub) {
  return r.Lok[static_cast<std::size_t>(rub + 1)];
}

double DebljinaMreze(const TKatalogMreza& katalog, int m) {
  if (m < 0) return 0;
  const TMreza& mreza = MrezaKataloga(katalog, m);
  return mreza.FiUzduzne + mreza.FiPoprecne;
}

double DubinaGornjeMreze(const TLokacija& l, const TKatalogMreza& katalog) {
  if (l.Mreza < 0 || !(l.Fi > 0)) return l.d;
  const TMreza& m = MrezaKataloga(katalog, l.Mreza);
  return l.d + l.Fi / 2 + m.FiPoprecne + m.FiUzduzne / 2;
}

TPravokutnik PodrucjeGornje(const TUlaz& u, const TRezultat& r, int rub) {
  const TLokacija& l = LokacijaRuba(r, rub);
  const double p = l.DuljinaPolje, s = l.DuljinaSusjed, t2 = u.t / 2;
  switch (rub) {
    case 1:
      return {-s, p, t2, u.Ly - t2};
    case 2:
      return {u.Lx - p, u.Lx + s, t2, u.Ly - t2};
    case 3:
      return {t2, u.Lx - t2, -s, p};
    default:
      return {t2, u.Lx - t2, u.Ly - p, u.Ly + s};
  }
}

namespace {

// Lengths are rounded up to a 5 cm module.
double NaGornjih5cm(double m) { return CeilEps(20 * m - 1e-6) / 20.0; }

// Span the top reinforcement over edge `rub` is measured against; an edge that carries nothing in
// a one-way slab takes the shorter span.
double ReferentniRaspon(const TUlaz& u, const TRezultat& r, int rub) {
  if (r.JedanSmjer && !r.NosiviRub[rub]) return r.Lmin;
  return rub <= 2 ? u.Lx : u.Ly;
}

// Diameter the anchorage of the top reinforcement is computed for: the thicker of the mesh's
// main wire and the bars (alone, or added under the mesh, which run as far as its strip).
double PromjerSidrenja(const TKatalogMreza& katalog, const TLokacija& l) {
  const double zica = l.Mreza >= 0 ? MrezaKataloga(katalog, l.Mreza).FiUzduzne : 0.0;
  return std::max(zica, l.Fi > 0 ? l.Fi : 0.0);
}

// The strip ends at the slab's outer face: its hook stands 15 mm inside the cover (a bar thicker
// than 30 mm by its radius) and inside the hooks of the bottom bars there; a mesh strip ends
// where such a hook would stand for its thicker wire. The hook hangs from the bar's own level
// down onto the bottom reinforcement, its tip a radius above the bottom layers and never nearer
// the underside than the cover, the length rounded down to whole centimetres: it passes beside
// the bottom bars' hooks, not through the bottom bars. A second top layer thus gets a shorter
// hook than the first.
void ZavrsiNaRubuPloce(const TUlaz& u, const TRezultat& r, const TKatalogMreza& katalog, int rub,
                       TLokacija& l) {
  const double c = u.cnom / 1000;
  double fi = std::max(l.Fi, 0.0);
  if (l.Mreza >= 0) {
    const TMreza& m = MrezaKataloga(katalog, l.Mreza);
    fi = std::max({fi, m.FiUzduzne, m.FiPoprecne});
  }
  l.DuljinaSusjed = u.t / 2 - OsGornjeKuke(u, r, rub, fi);
  const double donji = VrhDonjihSlojeva(u, r, katalog);
  const double vrh = donji > c ? donji + l.Fi / 2000 : c;
  l.VisinaKuke = std::max(NaCmNadolje(l.d / 1000 - vrh), 0.0);
}

// Structural top reinforcement over a simply supported edge reaches 0,2 x the adjacent span from
// the support's face (EN 1992-1-1, 9.3.1.2(2)): 0,2 L + t/2 from the edge axis, L the axial span
// (on the safe side of the clear one). A wide support would otherwise swallow part of the length.
double DosegNadSlobodnimRubom(const TUlaz& u, double raspon) { return 0.2 * raspon + u.t / 2; }

// Top steel over a clamped edge: L/3 of the span, at least lbd, and over a continuous edge at
// least d past where the two-field moment stops hogging (EN 1992-1-1, 9.2.1.3: the tensile force
// envelope shifted by al = d in slabs without shear reinforcement).
double DosegNadUpetim(const TRezultat& r, const TLokacija& l, int rub, double lbd, double raspon) {
  const double negativno = r.NegativnoPolje[rub] > 0 ? r.NegativnoPolje[rub] + l.d / 1000 : 0.0;
  return std::max({lbd, raspon / 3, negativno});
}
// Into the neighbour: the reach the rule gives (najmanje), and d past its hogging.
double DosegUSusjedno(const TRezultat& r, const TLokacija& l, int rub, double najmanje) {
  const double negativno = r.NegativnoSusjed[rub] > 0 ? r.NegativnoSusjed[rub] + l.d / 1000 : 0.0;
  return std::max(najmanje, negativno);
}

void DuljineMreze(const TUlaz& u, const TRezultat& r, const TKatalogMreza& katalog, int rub,
                  TLokacija& l) {
  const double raspon = ReferentniRaspon(u, r, rub);
  const bool upet = u.Rub[rub].TipRuba == 1;
  const double lbd = DuljinaSidrenja(u, r, true, PromjerSidrenja(katalog, l));
  // The strip over a simply supported edge is a quarter of the span wide, and never shorter than
  // the structural bars it stands for.
  const double slobodni = std::max(0.25 * raspon, DosegNadSlobodnimRubom(u, raspon));
  l.DuljinaPolje = NaGornjih5cm(upet ? DosegNadUpetim(r, l, rub, lbd, raspon) : slobodni);
  if (!RubJePloha(u, rub)) {
    // As far into the neighbour, and past where the moment there stops hogging.
    l.DuljinaSusjed = NaGornjih5cm(DosegUSusjedno(r, l, rub, l.DuljinaPolje));
    l.VisinaKuke = 0;
  } else {
    ZavrsiNaRubuPloce(u, r, katalog, rub, l);
  }
}

void DuljineSipki(const TUlaz& u, const TRezultat& r, const TKatalogMreza& katalog, int rub,
                  TLokacija& l) {
  const double raspon = ReferentniRaspon(u, r, rub);
  const bool upet = u.Rub[rub].TipRuba == 1;
  const double lbd = DuljinaSidrenja(u, r, true, PromjerSidrenja(katalog, l));
  const double lSusjed = u.Rub[rub].LSusjed;
  if (l.Konstruktivna && !upet) {
    l.DuljinaPolje = NaGornjih5cm(DosegNadSlobodnimRubom(u, raspon));
    if (RubJePloha(u, rub)) {
      ZavrsiNaRubuPloce(u, r, katalog, rub, l);
    } else {
      // Over a support the neighbour shares: as far into it by its own span, straight, and
      // anchored there.
      l.DuljinaSusjed = NaGornjih5cm(std::max(lbd, DosegNadSlobodnimRubom(u, lSusjed)));
      l.VisinaKuke = 0;
    }
    return;
  }
  l.DuljinaPolje = NaGornjih5cm(DosegNadUpetim(r, l, rub, lbd, raspon));
  if (!RubJePloha(u, rub)) {
    l.DuljinaSusjed = NaGornjih5cm(DosegUSusjedno(r, l, rub, std::max(lbd, lSusjed / 3)));
    l.VisinaKuke = 0;
  } else {
    ZavrsiNaRubuPloce(u, r, katalog, rub, l);
  }
}

}  // namespace

void DuljineArmature(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog) {
  for (int rub = 1; rub <= 4; ++rub) {
    TLokacija& l = LokacijaRuba(r, rub);
    if (!l.Aktivna) continue;
    if (l.UStremen) l.DuljinaU = std::max(NaGornjih5cm(2 * u.h + 0.02), u.t + 0.05);
    if (u.TipArmature == 0)
      DuljineSipki(u, r, katalog, rub, l);
    else
      DuljineMreze(u, r, katalog, rub, l);
  }
  // A strip longer than its span (the anchorage of a clamped edge's bars over a narrow field)
  // ends where the bars running across the opposite edge start: inside the cover and the hooks
  // standing there, never through that edge's outer face.
  for (int rub = 1; rub <= 4; ++rub) {
    TLokacija& l = LokacijaRuba(r, rub);
    if (!l.Aktivna || !(l.Fi > 0 || l.Mreza >= 0)) continue;
    const int suprotni = rub % 2 == 1 ? rub + 1 : rub - 1;
    const double kraj = PrviUzRub(u, r, suprotni, TSlojReda::Gornji, std::max(l.Fi, 0.0) / 2000);
    const double doseg = rub == 1 || rub == 3 ? kraj : (rub == 2 ? u.Lx : u.Ly) - kraj;
    l.DuljinaPolje = std::min(l.DuljinaPolje, doseg);
  }
}

}  // namespace calc

}  // namespace zopra

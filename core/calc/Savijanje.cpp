// Ultimate bending: effective depths, the section design and one design pass of selection.
#include "core/calc/Interno.h"

#include <cmath>

namespace zopra {

namespace {

bool ImaMrezu(const TLokacija& l) { return l.Mreza >= 0; }
const TMreza& MrezaLokacije(const TKatalogMreza& katalog, const TLokacija& l) {
  return MrezaKataloga(katalog, l.Mreza);
}

// Axis of a layer that carries its direction with the mesh only, measured from the mesh's
// lowest wire: the wire itself when it is the lower one, else above the other wire.
double OsMrezeBezSipki(const TKatalogMreza& katalog, const TLokacija& l) {
  const TMreza& m = MrezaLokacije(katalog, l);
  return l.MrezaUzduzne ? m.FiUzduzne / 2 : m.FiUzduzne + m.FiPoprecne / 2;
}

}  // namespace

double OdmakSloja(const TRezultat& r, int a, int b, int c, const TKatalogMreza& katalog) {
  const TLokacija& la = r.Lok[static_cast<std::size_t>(a)];
  const TLokacija& lb = r.Lok[static_cast<std::size_t>(b)];
  const double e = calc::DebljinaMreze(katalog, ImaMrezu(la) ? la.Mreza : lb.Mreza);
  const double f = la.Aktivna && la.Fi > 0 ? la.Fi : 0.0;
  if (c == a) {
    if (la.Fi > 0) return la.Fi / 2 + e;
    return ImaMrezu(la) ? OsMrezeBezSipki(katalog, la) : 5.0;
  }
  if (lb.Fi > 0) return f + e + lb.Fi / 2;
  return ImaMrezu(lb) ? OsMrezeBezSipki(katalog, lb) : f + 5.0;
}

void ProracunSavijanja(const TUlaz& u, const TRezultat& r, TLokacija& l) {
  const double b = 1000.0, h = calc::DebljinaMm(u), d = l.d;
  l.AsMax = 0.04 * b * h / 100;
  l.AsMin = MaxR(0.26 * r.fctm / u.fyk * b * d, 0.0013 * b * d) / 100;
  l.AsMinPuk = l.Razdjelna || l.Konstruktivna ? 0.0 : AsMinPukotina(u, r);
  l.SavijanjeOK = true;
  // An undefined moment (NaN) takes the design branch below, where it fails the check.
  if (l.MEd <= 0) {
    l.MiEd = l.Omega = l.Ksi = 0.0;
    l.z = 0.95 * d;
    l.As1 = 0.0;
    return;
  }
  l.MiEd = l.MEd * 1e6 / (b * d * d * r.fcd);
  l.SavijanjeOK = l.MiEd <= r.MiLim;
  const double mi = l.SavijanjeOK ? l.MiEd : r.MiLim;
  l.Omega = 1.0 - std::sqrt(1.0 - 2.0 * mi);
  l.Ksi = l.Omega / 0.8;
  l.z = d * (1.0 - l.Omega / 2);
  l.As1 = l.SavijanjeOK ? l.MEd * 1e6 / (l.z * r.fyd) / 100 : l.Omega * b * d * r.fcd / r.fyd / 100;
}

// The stress block once for every check that needs a resistance (ZopraCalc.h).
double MomentNosivosti(const TRezultat& r, double as, double d) {
  if (!(as > 0) || !(d > 0) || !(r.fcd > 0)) return 0;
  const double f = as * 100 * r.fyd;  // N/m
  const double x = f / (0.8 * 1000 * r.fcd);
  return f * MaxR(d - 0.4 * x, 0.0) / 1e6;
}

namespace calc {

namespace {

bool GlavniSmjer(const TRezultat& r, const TLokacija& l) { return (l.Smjer == 0) == r.XKraci; }

// The layer of the main direction lies lowest and carries the larger moment.
void DonjeVisine(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog) {
  const double hc = DebljinaMm(u) - u.cnom;
  const int van = GlavnaDonja(r), unutra = SporednaDonja(r);
  r.Lok[static_cast<std::size_t>(van)].d = hc - OdmakSloja(r, van, unutra, van, katalog);
  r.Lok[static_cast<std::size_t>(unutra)].d = hc - OdmakSloja(r, van, unutra, unutra, katalog);
}

// Top reinforcement of the main direction lies at the top; the other direction lies under the
// thickest top layer of the main direction. A top mesh lays its main wires at the top and its
// cross wires under them; bars added to it lie under the cross wires, tied to the mesh from
// below. The location's depth is then that of the added bars: the mesh wires lie higher, so the
// whole area designed at the bars' depth errs on the safe side, and the bars are laid, hooked
// and carried at the same level the design assumes.
void GornjeVisine(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog) {
  double debljina[2] = {0.0, 0.0};  // TX, TY
  for (int i = 2; i <= 5; ++i) {
    const TLokacija& l = r.Lok[static_cast<std::size_t>(i)];
    if (!l.Aktivna) continue;
    const double sipke = l.Fi > 0 ? l.Fi : 0.0;
    const double t = ImaMrezu(l) ? DebljinaMreze(katalog, l.Mreza) + sipke : sipke;
    debljina[l.Smjer] = MaxR(debljina[l.Smjer], t);
  }
  const double hc = DebljinaMm(u) - u.cnom;
  for (int i = 2; i <= 5; ++i) {
    TLokacija& l = r.Lok[static_cast<std::size_t>(i)];
    const double ispod = GlavniSmjer(r, l) ? 0.0 : debljina[1 - l.Smjer];
    double os = l.Fi / 2;  // from the top of the location's layer down to its depth
    if (ImaMrezu(l))
      os = l.Fi > 0 ? DebljinaMreze(katalog, l.Mreza) + l.Fi / 2
                    : MrezaLokacije(katalog, l).FiUzduzne / 2;
    if (!(os > 0)) os = 5.0;
    l.d = hc - ispod - os;
  }
}

// Bending design of every active location for its depth; the area a pass requires is raised to
// the least areas it was given.
void SavijanjeLokacija(const TUlaz& u, TRezultat& r, const TPragovi* pragovi) {
  for (std::size_t i = 0; i < r.Lok.size(); ++i) {
    TLokacija& l = r.Lok[i];
    if (!l.Aktivna) continue;
    ProracunSavijanja(u, r, l);
    if (pragovi) l.AsMin = MaxR(l.AsMin, pragovi->AsMin[i]);
    const bool izracunata = !(l.Razdjelna || l.Konstruktivna);
    // Distribution steel carries its own moment where it has one (a one-way slab's plate along
    // the longer side); the fifth of the main steel is added once that is chosen.
    l.AsPotr = izracunata ? MaxR(MinimalnaArmatura(l), l.As1) : (l.Razdjelna ? l.As1 : 0.0);
    if (pragovi && izracunata) l.AsPotr = MaxR(l.AsPotr, pragovi->AsPotr[i]);
  }
}

void VisineISavijanje(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog,
                      const TPragovi* pragovi) {
  DonjeVisine(u, r, katalog);
  GornjeVisine(u, r, katalog);
  SavijanjeLokacija(u, r, pragovi);
}

void GornjaArmatura(const TProlaz& p) {
  TRezultat& r = p.r;
  for (int i = 2; i <= 5; ++i) {
    TLokacija& l = r.Lok[static_cast<std::size_t>(i)];
    if (!l.Aktivna) continue;
    if (l.Konstruktivna) l.AsPotr = PotrebnaKonstruktivna(r, l);
    if (l.UStremen) {
      l.FiU = p.u.FiU;
      l.RazmakU = p.u.RazmakU;
    }
    if (p.u.TipArmature == 0) {
      GornjeSipke(p, l);
    } else {
      GornjeMreze(p, l);
    }
  }
}

}  // namespace

double MinimalnaArmatura(const TLokacija& l) { return MaxR(l.AsMin, l.AsMinPuk); }

double PotrebnaKonstruktivna(const TRezultat& r, const TLokacija& l) {
  const int donja = r.JedanSmjer ? GlavnaDonja(r) : l.Smjer;
  return 0.25 * r.Lok[static_cast<std::size_t>(donja)].AsStv;
}

void ProlazProjekta(const TProlaz& p) {
  VisineISavijanje(p.u, p.r, p.Katalog, p.Pragovi);
  if (p.u.TipArmature == 0) {
    DonjeSipke(p);
  } else {
    DonjeMreze(p);
  }
  p.r.MrezaDonja = p.r.Lok[static_cast<std::size_t>(GlavnaDonja(p.r))].Mreza;
  GornjaArmatura(p);
}

void ProcijeniNaVlastitojVisini(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog) {
  VisineISavijanje(u, r, katalog, nullptr);
  TLokacija& e = r.Lok[static_cast<std::size_t>(SporednaDonja(r))];
  if (e.Razdjelna) e.AsPotr = PotrebnaRazdjelna(r.Lok[static_cast<std::size_t>(GlavnaDonja(r))], e);
  for (std::size_t i = 0; i < r.Lok.size(); ++i) {
    TLokacija& l = r.Lok[i];
    if (!l.Aktivna) continue;
    if (i >= 2 && l.Konstruktivna) l.AsPotr = PotrebnaKonstruktivna(r, l);
    l.AsOK = PokrivaPotrebnu(l);
  }
}

void ProvjeriSavijanje(TRezultat& r) {
  for (const TLokacija& l : r.Lok) {
    if (!l.Aktivna) continue;
    if (!l.SavijanjeOK) {
      r.Zadovoljava = false;
      DodajPoruku(r, "GREŠKA: " + l.Naziv + " - mi,Ed = " + FmtZarez(3, l.MiEd) + " > mi,lim = " +
                         FmtZarez(3, r.MiLim) + ". Potrebna je veća debljina zopre.");
    }
    if (l.AsStv > l.AsMax) {
      r.Zadovoljava = false;
      DodajPoruku(r, "GREŠKA: " + l.Naziv + " - As > As,max.");
    }
    if (!l.AsOK) r.Zadovoljava = false;
  }
}

}  // namespace calc

}  // namespace zopra

// Internal forces per unit load (beam strip or plate) and the six design locations.
#include "core/calc/Interno.h"

#include <cmath>

namespace zopra {

namespace calc {

namespace {

bool Upet(const TUlaz& u, int rub) { return u.Rub[rub].TipRuba == 1; }

// One row of the beam-strip table: coefficients of L^2 (moments), L (reactions), L^4 (deflection).
struct TTraka {
  double Polje, MPrvi, MDrugi, VPrvi, VDrugi, Progib;
};

TTraka KoeficijentiTrake(bool upetPrvi, bool upetDrugi) {
  if (upetPrvi && upetDrugi) return {1.0 / 24, -1.0 / 12, -1.0 / 12, 0.5, 0.5, 1.0 / 384};
  if (upetPrvi) return {9.0 / 128, -1.0 / 8, 0.0, 0.625, 0.375, 1.0 / 185};
  if (upetDrugi) return {9.0 / 128, 0.0, -1.0 / 8, 0.375, 0.625, 1.0 / 185};
  return {1.0 / 8, 0.0, 0.0, 0.5, 0.5, 5.0 / 384};
}

// A strip of unit width over the shorter span between the two edges that bound it; the other
// two edges carry nothing.
void SileTrake(const TUlaz& u, TRezultat& r) {
  const double l = r.Lmin;
  const int prvi = r.XKraci ? 1 : 3, drugi = prvi + 1;
  const int prviNenosivi = r.XKraci ? 3 : 1;
  const TTraka k = KoeficijentiTrake(Upet(u, prvi), Upet(u, drugi));
  (r.XKraci ? r.kMx : r.kMy) = k.Polje * l * l;
  (r.XKraci ? r.kMy : r.kMx) = 0.0;
  r.kMRub[prvi] = k.MPrvi * l * l;
  r.kMRub[drugi] = k.MDrugi * l * l;
  r.kVRub[prvi] = k.VPrvi * l;
  r.kVRub[drugi] = k.VDrugi * l;
  for (int i = prviNenosivi; i <= prviNenosivi + 1; ++i) {
    r.NosiviRub[i] = false;
    r.kMRub[i] = r.kVRub[i] = 0.0;
  }
  r.kW = k.Progib * std::pow(l, 4);
  r.Ni = 0.0;
}

constexpr double NiPloce = 0.2;
constexpr int IntervalaPloce = 30;  // along the shorter span

void RijesiPlocu(const TUlaz& u, TRezFD& fd) {
  RijesiFD(u.Lx, u.Ly, NiPloce, Upet(u, 1), Upet(u, 2), Upet(u, 3), Upet(u, 4), IntervalaPloce, fd);
}

void SilePloce(const TUlaz& u, TRezultat& r, const TRezFD* ploca) {
  if (ploca && PlocaPripadaUlazu(*ploca, u)) {
    r.FD = *ploca;
  } else {
    RijesiPlocu(u, r.FD);
  }
  r.kMx = r.FD.MxMax;
  r.kMy = r.FD.MyMax;
  for (int i = 1; i <= 4; ++i) {
    r.kMRub[i] = r.FD.MRub[i];
    r.kVRub[i] = r.FD.VRub[i];
  }
  r.kW = r.FD.WMax;
  r.Ni = NiPloce;
}

// A support location over edge i: designed when clamped and loaded, structural otherwise
// (U-bars over simply supported edges in the mesh kinds), or absent.
void PostaviLezaj(const TUlaz& u, TRezultat& r, int i) {
  TLokacija& l = r.Lok[i + 1];
  const std::string ime(NaziviRubova[i]);
  l.Rub = i;
  l.Gornja = true;
  l.Smjer = i <= 2 ? 0 : 1;
  l.Naziv = "Ležaj " + ime + ", gornja zona";
  const bool nosi = !(r.JedanSmjer && !r.NosiviRub[i]);
  if (Upet(u, i) && nosi) {
    l.Aktivna = true;
    l.k = std::fabs(r.kMRub[i]);
  } else if (!Upet(u, i) && u.TipArmature != 0) {
    l.Aktivna = l.Konstruktivna = l.UStremen = true;
    l.k = 0.0;
    l.Naziv = "Rub " + ime + ", gornja zona + U";
  } else if (Upet(u, i) || u.Konstruktivna) {
    l.Aktivna = l.Konstruktivna = true;
    l.k = 0.0;
  }
}

// Moments of the three combinations and the largest bar spacing, mm.
void PostaviMomente(const TUlaz& u, const TRezultat& r, TLokacija& l) {
  const double h = DebljinaMm(u);
  l.k = std::fabs(l.k);
  l.MEd = l.k * r.pEd;
  l.Mk = l.k * r.pk;
  l.Mqp = l.k * r.pqp;
  if (l.Razdjelna) {
    l.sMax = MinR(3.5 * h, 450.0);
  } else if (l.Konstruktivna) {
    l.sMax = MinR(3.0 * h, 400.0);
  } else {
    l.sMax = MinR(2.0 * h, 250.0);
  }
}

// What the effective depths of the first pass assume: 10 mm bars, the first catalogue mesh.
void PostaviPocetnuArmaturu(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog) {
  for (TLokacija& l : r.Lok) {
    l.Fi = u.TipArmature == 1 ? 0.0 : 10.0;
    l.Razmak = 150.0;
  }
  if (u.TipArmature == 0) return;
  const int prva = katalog.empty() ? -1 : 0;  // an empty catalogue leaves the bars alone
  r.Lok[0].Mreza = r.Lok[1].Mreza = prva;
  r.Lok[0].MrezaUzduzne = r.XKraci;
  r.Lok[1].MrezaUzduzne = !r.XKraci;
  for (int i = 2; i <= 5; ++i) {
    r.Lok[i].Mreza = prva;
    r.Lok[i].MrezaUzduzne = true;
    r.Lok[i].Fi = 0.0;
  }
}

}  // namespace

void IzracunajSile(const TUlaz& u, TRezultat& r, const TRezFD* ploca) {
  if (r.JedanSmjer) {
    SileTrake(u, r);
  } else {
    SilePloce(u, r, ploca);
  }
}

void PostaviLokacije(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog) {
  for (TLokacija& l : r.Lok) {
    l.Aktivna = false;
    l.Mreza = -1;
  }
  TLokacija& x = r.Lok[0];
  x.Naziv = "Polje, donja zona, smjer x";
  x.Smjer = 0;
  x.k = r.kMx;
  x.Razdjelna = r.JedanSmjer && !r.XKraci;
  x.Aktivna = true;
  TLokacija& y = r.Lok[1];
  y.Naziv = "Polje, donja zona, smjer y";
  y.Smjer = 1;
  y.k = r.kMy;
  y.Razdjelna = r.JedanSmjer && r.XKraci;
  y.Aktivna = true;
  for (int i = 1; i <= 4; ++i) PostaviLezaj(u, r, i);
  for (TLokacija& l : r.Lok) PostaviMomente(u, r, l);
  PostaviPocetnuArmaturu(u, r, katalog);
}

}  // namespace calc

TRezFD PlocaUlaza(const TUlaz& u) {
  TRezFD fd;
  TRezultat geometrija;
  calc::IzracunajGeometriju(u, geometrija);
  if (!geometrija.JedanSmjer) calc::RijesiPlocu(u, fd);
  return fd;
}

bool PlocaPripadaUlazu(const TRezFD& ploca, const TUlaz& u) {
  std::int32_t nx = 0, ny = 0;
  MrezaFD(u.Lx, u.Ly, calc::IntervalaPloce, nx, ny);
  if (ploca.Lx != u.Lx || ploca.Ly != u.Ly || ploca.Nu != calc::NiPloce || ploca.Nx != nx ||
      ploca.Ny != ny)
    return false;
  for (int i = 1; i <= 4; ++i)
    if (ploca.Upet[i] != calc::Upet(u, i)) return false;
  return ploca.W.size() == static_cast<std::size_t>(nx) + 1;
}

}  // namespace zopra

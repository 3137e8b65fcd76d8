// Internal forces per unit load (beam strip or plate) and the six design locations.
//
// A continuous edge (clamped into a neighbouring field) is clamped only while the neighbour
// carries the same load. The field moment of a panel is largest with the imposed load on
// alternate fields: the panel loaded, its neighbours not, so that its continuous edges rotate.
// The usual split of that arrangement: the permanent load and half the imposed one on every
// field (continuous edges clamped), plus half the imposed load up on this field and down on the
// neighbours (continuous edges free to rotate, simply supported). Edges clamped into the support
// itself stay clamped in both parts.
#include "core/ZopraWoodArmer.h"
#include "core/calc/Interno.h"

#include <cmath>

namespace zopra {

namespace calc {

namespace {

bool Upet(const TUlaz& u, int rub) { return u.Rub[rub].TipRuba == 1; }
// The edge in the half of the imposed load that alternates between the fields.
bool UpetOslobodjeno(const TUlaz& u, int rub) { return Upet(u, rub) && !KontinuiraniRub(u, rub); }

// Half the imposed load of each combination [kN/m2]: the part that alternates between fields.
void PolovicaKorisnog(const TUlaz& u, TRezultat& r) {
  r.SahovskiRaspored = true;
  r.qEdPola = u.GamaQ * u.q / 2;
  r.qkPola = u.q / 2;
  r.qqpPola = u.Psi2 * u.q / 2;
}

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
  r.kMxWA = r.kMx;
  r.kMyWA = r.kMy;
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
  // Only the two ends of the strip have a neighbour whose load matters.
  if (!KontinuiraniRub(u, prvi) && !KontinuiraniRub(u, drugi)) return;
  PolovicaKorisnog(u, r);
  const TTraka o = KoeficijentiTrake(UpetOslobodjeno(u, prvi), UpetOslobodjeno(u, drugi));
  (r.XKraci ? r.kMxOslobodjeno : r.kMyOslobodjeno) = o.Polje * l * l;
  r.kWOslobodjeno = o.Progib * std::pow(l, 4);
  r.kMRubOslobodjeno[prvi] = std::fabs(o.MPrvi) * l * l;
  r.kMRubOslobodjeno[drugi] = std::fabs(o.MDrugi) * l * l;
  r.kVRubOslobodjeno[prvi] = o.VPrvi * l;
  r.kVRubOslobodjeno[drugi] = o.VDrugi * l;
}

void RijesiPlocu(const TUlaz& u, TRezFD& fd) {
  RijesiFD(u.Lx, u.Ly, NiPloce, Upet(u, 1), Upet(u, 2), Upet(u, 3), Upet(u, 4), IntervalaPloce, fd);
}

bool ImaKontinuiraniRub(const TUlaz& u) {
  for (int i = 1; i <= 4; ++i)
    if (KontinuiraniRub(u, i)) return true;
  return false;
}

// On the grid of the slab as entered, so both parts carry the same discretisation.
void RijesiOslobodjenuPlocu(const TUlaz& u, TRezFD& fd) {
  RijesiFD(u.Lx, u.Ly, NiPloce, UpetOslobodjeno(u, 1), UpetOslobodjeno(u, 2), UpetOslobodjeno(u, 3),
           UpetOslobodjeno(u, 4), IntervalaPloce, fd);
}

// Spans, grid and Poisson's ratio of the plate Proracunaj solves, and the clamped edges given.
bool PlocaPripada(const TRezFD& ploca, const TUlaz& u, bool (*upet)(const TUlaz&, int)) {
  std::int32_t nx = 0, ny = 0;
  MrezaFD(u.Lx, u.Ly, IntervalaPloce, nx, ny);
  if (ploca.Lx != u.Lx || ploca.Ly != u.Ly || ploca.Nu != NiPloce || ploca.Nx != nx ||
      ploca.Ny != ny)
    return false;
  for (int i = 1; i <= 4; ++i)
    if (ploca.Upet[i] != upet(u, i)) return false;
  return ploca.W.size() == static_cast<std::size_t>(nx) + 1;
}

// Field coefficients of the released plate. Its largest values are added to those of the slab
// as entered although the two may lie a few nodes apart: the sum is on the safe side and is what
// the coefficient tables of the hand method give.
void SileOslobodjenePloce(const TUlaz& u, TRezultat& r, const TRezFD* oslobodjena) {
  if (!ImaKontinuiraniRub(u)) return;
  PolovicaKorisnog(u, r);
  TRezFD vlastita;
  const TRezFD* fd = oslobodjena;
  if (!fd || !PlocaPripada(*fd, u, UpetOslobodjeno)) {
    RijesiOslobodjenuPlocu(u, vlastita);
    fd = &vlastita;
  }
  // The released plate's field steel takes its twisting moments too.
  const TNajveciWA wa = NajveciWoodArmer(*fd);
  r.kMxOslobodjeno = wa.M.DonjiX;
  r.kMyOslobodjeno = wa.M.DonjiY;
  r.kWOslobodjeno = fd->WMax;
  for (int i = 1; i <= 4; ++i) {
    r.kMRubOslobodjeno[i] = std::fabs(fd->MRub[i]);
    r.kVRubOslobodjeno[i] = fd->VRub[i];
  }
  r.FDOslobodjena = *fd;
}

// The plate of a one-way slab, and with a continuous edge the released one, for the design of its
// end zones and corners (KrajeviTrake.cpp): given plates that belong to the input are kept.
void PloceTrake(const TUlaz& u, TRezultat& r, const TRezFD* ploca, const TRezFD* oslobodjena) {
  if (ploca && PlocaPripadaUlazu(*ploca, u)) {
    r.FD = *ploca;
  } else {
    RijesiPlocu(u, r.FD);
  }
  if (!ImaKontinuiraniRub(u)) return;
  PolovicaKorisnog(u, r);
  if (oslobodjena && PlocaPripada(*oslobodjena, u, UpetOslobodjeno)) {
    r.FDOslobodjena = *oslobodjena;
  } else {
    RijesiOslobodjenuPlocu(u, r.FDOslobodjena);
  }
}

void SilePloce(const TUlaz& u, TRezultat& r, const TRezFD* ploca, const TRezFD* oslobodjena) {
  if (ploca && PlocaPripadaUlazu(*ploca, u)) {
    r.FD = *ploca;
  } else {
    RijesiPlocu(u, r.FD);
  }
  r.kMx = r.FD.MxMax;
  r.kMy = r.FD.MyMax;
  const TNajveciWA wa = NajveciWoodArmer(r.FD);
  r.kMxy = wa.MxyMax;
  r.kMxWA = wa.M.DonjiX;
  r.kMyWA = wa.M.DonjiY;
  for (int i = 1; i <= 4; ++i) {
    r.kMRub[i] = r.FD.MRub[i];
    r.kVRub[i] = r.FD.VRub[i];
  }
  r.kW = r.FD.WMax;
  r.Ni = NiPloce;
  SileOslobodjenePloce(u, r, oslobodjena);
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
  // Every clamped edge hogs: the short edges of a one-way slab by the plate's moment.
  if (Upet(u, i)) {
    l.Aktivna = true;
    l.k = std::fabs(r.kMRub[i]);
  } else if (!Upet(u, i) && u.TipArmature != 0) {
    l.Aktivna = l.Konstruktivna = true;
    l.UStremen = RubJePloha(u, i);  // U-bars close an outer face, none where concrete goes on
    l.k = 0.0;
    l.Naziv = "Rub " + ime + (l.UStremen ? ", gornja zona + U" : ", gornja zona");
  } else if (u.Konstruktivna) {
    l.Aktivna = l.Konstruktivna = true;
    l.k = 0.0;
  }
}

// Moments of the three combinations and the largest bar spacing, mm. kOslobodjeno is the
// location's coefficient with the continuous edges released: over a clamped edge the
// alternating imposed load can hog more than the full load (EN 1992-1-1 5.1.3), over a released
// one it is 0 and the full load governs.
void PostaviMomente(const TUlaz& u, const TRezultat& r, TLokacija& l, double kOslobodjeno) {
  const double h = DebljinaMm(u);
  l.k = std::fabs(l.k);
  if (l.Konstruktivna) kOslobodjeno = 0.0;  // structural steel has no design moment
  l.MEd = PoljeKombinacije(r, l.k, kOslobodjeno, r.pEd, r.qEdPola);
  l.Mk = PoljeKombinacije(r, l.k, kOslobodjeno, r.pk, r.qkPola);
  l.Mqp = PoljeKombinacije(r, l.k, kOslobodjeno, r.pqp, r.qqpPola);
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

void IzracunajSile(const TUlaz& u, TRezultat& r, const TRezFD* ploca, const TRezFD* oslobodjena,
                   const TNiz1<TRezFD>* susjedi) {
  if (r.JedanSmjer) {
    SileTrake(u, r);
    PloceTrake(u, r, ploca, oslobodjena);
    KrajeviTrake(r);
  } else {
    SilePloce(u, r, ploca, oslobodjena);
  }
  SileKontinuiranihRubova(u, r, susjedi);
}

double PoljeKombinacije(const TRezultat& r, double k, double kOslobodjeno, double p, double qPola) {
  if (!r.SahovskiRaspored) return k * p;
  // Where releasing the edges lowers a value (the secondary direction of an elongated plate can
  // shed load), the imposed load on every field governs: that arrangement is possible too.
  return k * (p - qPola) + MaxR(k, kOslobodjeno) * qPola;
}

void PostaviLokacije(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog) {
  for (TLokacija& l : r.Lok) {
    l.Aktivna = false;
    l.Mreza = -1;
  }
  TLokacija& x = r.Lok[0];
  x.Naziv = "Polje, donja zona, smjer x";
  x.Smjer = 0;
  x.k = r.kMxWA;
  x.Razdjelna = r.JedanSmjer && !r.XKraci;
  x.Aktivna = true;
  TLokacija& y = r.Lok[1];
  y.Naziv = "Polje, donja zona, smjer y";
  y.Smjer = 1;
  y.k = r.kMyWA;
  y.Razdjelna = r.JedanSmjer && r.XKraci;
  y.Aktivna = true;
  for (int i = 1; i <= 4; ++i) PostaviLezaj(u, r, i);
  PostaviMomente(u, r, x, r.kMxOslobodjeno);
  PostaviMomente(u, r, y, r.kMyOslobodjeno);
  for (int i = 1; i <= 4; ++i)
    PostaviMomente(u, r, r.Lok[static_cast<std::size_t>(i + 1)], r.kMRubOslobodjeno[i]);
  PostaviPocetnuArmaturu(u, r, katalog);
}

}  // namespace calc

// Every slab's plate is solved: a one-way slab's ends and corners are designed from it.
TRezFD PlocaUlaza(const TUlaz& u) {
  TRezFD fd;
  calc::RijesiPlocu(u, fd);
  return fd;
}

TRezFD OslobodjenaPlocaUlaza(const TUlaz& u) {
  TRezFD fd;
  if (calc::ImaKontinuiraniRub(u)) calc::RijesiOslobodjenuPlocu(u, fd);
  return fd;
}

TPloceUlaza PloceUlaza(const TUlaz& u) {
  return {PlocaUlaza(u), OslobodjenaPlocaUlaza(u), calc::PloceSusjeda(u)};
}

bool PlocaPripadaUlazu(const TRezFD& ploca, const TUlaz& u) {
  return calc::PlocaPripada(ploca, u, calc::Upet);
}

double ReakcijaRuba(const TRezultat& r, int rub, double p, double qPola) {
  return calc::PoljeKombinacije(r, r.kVRub[rub], r.kVRubOslobodjeno[rub], p, qPola);
}

}  // namespace zopra

// The ends of a one-way slab. A slab whose longer side exceeds twice the shorter spans one way
// only in its central part (EN 1992-1-1, 5.3.1(5)): near its short edges the plate carries load
// onto them too, hogs over them where they are clamped and bends along the longer side beyond
// what the distribution steel of a strip resists. The plate with the entered supports is solved
// for every slab; the design takes, for each quantity, the larger of the strip and the plate:
// - the short edges: support moment and shear of the plate (the strip gives them none);
// - the field bottom along the longer side: the plate's largest bottom Wood–Armer moment, which
//   near a side ratio of 2 lies in the middle as much as at the ends, so the one layer of
//   distribution steel is designed for it over the whole slab (never below a fifth of the main);
// - the main bottom: the strip unless the plate asks more; the long edges: the strip;
// - the corners: the corner zones of Kutovi.cpp, as in a two-way slab.
// The end zones (KrajnjaZona) name the part designed from the plate in the report.
#include "core/ZopraWoodArmer.h"
#include "core/calc/Interno.h"

#include <algorithm>
#include <cmath>

namespace zopra::calc {

namespace {

// The plate's main moment and the strip's may differ by this share before an end zone reaches on.
constexpr double OdstupanjeKrajnjeZone = 0.05;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// The plate's largest main-direction moment [m2] across the short span at station k along the
// longer side.
double GlavniMomentReda(const TRezultat& r, int k) {
  const TRezFD& fd = r.FD;
  double m = 0;
  if (r.XKraci) {
    for (int i = 0; i <= fd.Nx; ++i) m = std::max(m, fd.Mx[Z(i)][Z(k)]);
  } else {
    for (int j = 0; j <= fd.Ny; ++j) m = std::max(m, fd.My[Z(k)][Z(j)]);
  }
  return m;
}

// How far from the short edges [m] the plate's main moment differs from the strip's field moment
// by more than the share allowed, one grid spacing on; at least Lmin/2, at most Lmax/2.
double DosegKrajnjeZone(const TRezultat& r) {
  const TRezFD& fd = r.FD;
  const double traka = r.XKraci ? r.kMx : r.kMy;
  const int n = r.XKraci ? fd.Ny : fd.Nx;
  const double korak = r.XKraci ? fd.Dy : fd.Dx;
  double doseg = r.Lmin / 2;
  for (int k = 0; k <= n; ++k) {
    const double m = GlavniMomentReda(r, k);
    if (std::fabs(m - traka) <= OdstupanjeKrajnjeZone * traka) continue;
    const double odRuba = std::min(k, n - k) * korak;
    doseg = std::max(doseg, odRuba + korak);
  }
  return std::min(doseg, r.Lmax / 2);
}

// The top Wood–Armer coefficient across edge rub at node (i, j) of a plate, 0 when not solved.
double GornjiPreko(const TRezFD& fd, int rub, int i, int j) {
  if (fd.Mx.size() <= Z(i)) return 0;
  const TWoodArmer w = WoodArmer(fd.Mx[Z(i)][Z(j)], fd.My[Z(i)][Z(j)], fd.Mxy[Z(i)][Z(j)]);
  return rub <= 2 ? w.GornjiX : w.GornjiY;
}

// How far from the axis of clamped short edge rub [m] the plate hogs across it without a break
// from the edge, the slab as entered or released, in the middle third of the edge: the corners
// are the corner zones', and nearer a clamped long edge its own hogging draws the cross moment
// (nu mx) negative along the whole slab. The top steel reaches d beyond (Detalji.cpp), as over
// a continuous edge.
double DosegHoganja(const TRezultat& r, int rub) {
  const TRezFD& fd = r.FD;
  const bool poX = rub <= 2;  // the edge lies across x: distances run along x
  const int n = poX ? fd.Nx : fd.Ny, duz = poX ? fd.Ny : fd.Nx;
  const double korak = poX ? fd.Dx : fd.Dy;
  double doseg = 0;
  for (int b = duz / 3; b <= duz - duz / 3; ++b) {
    for (int a = 0; a <= n / 2; ++a) {
      const int k = rub == 1 || rub == 3 ? a : n - a;
      const int i = poX ? k : b, j = poX ? b : k;
      if (!(GornjiPreko(fd, rub, i, j) > 0 || GornjiPreko(r.FDOslobodjena, rub, i, j) > 0)) break;
      doseg = std::max(doseg, a * korak);
    }
  }
  return doseg;
}

// The larger of a coefficient of the strip and the plate's.
void Vece(double& k, double ploca) { k = std::max(k, ploca); }

}  // namespace

void KrajeviTrake(TRezultat& r) {
  const TRezFD& fd = r.FD;
  if (fd.Mx.empty()) return;
  const bool glavniX = r.XKraci;
  const TNajveciWA wa = NajveciWoodArmer(fd);
  r.kMxy = wa.MxyMax;
  Vece(glavniX ? r.kMxWA : r.kMyWA, glavniX ? wa.M.DonjiX : wa.M.DonjiY);
  (glavniX ? r.kMyWA : r.kMxWA) = glavniX ? wa.M.DonjiY : wa.M.DonjiX;
  const TRezFD& fo = r.FDOslobodjena;
  const bool oslobodjena = !fo.Mx.empty();
  if (oslobodjena) {
    const TNajveciWA o = NajveciWoodArmer(fo);
    Vece(glavniX ? r.kMxOslobodjeno : r.kMyOslobodjeno, glavniX ? o.M.DonjiX : o.M.DonjiY);
    (glavniX ? r.kMyOslobodjeno : r.kMxOslobodjeno) = glavniX ? o.M.DonjiY : o.M.DonjiX;
  }
  // The short edges take the plate's support moment and shear; the long ones keep the strip's,
  // whose moment the plate's approaches from below at this side ratio.
  for (int rub = 1; rub <= 4; ++rub) {
    if (r.NosiviRub[rub]) continue;
    r.kMRub[rub] = fd.MRub[rub];
    r.kVRub[rub] = fd.VRub[rub];
    if (!oslobodjena) continue;
    r.kMRubOslobodjeno[rub] = std::fabs(fo.MRub[rub]);
    r.kVRubOslobodjeno[rub] = fo.VRub[rub];
  }
  for (int rub = 1; rub <= 4; ++rub)
    if (!r.NosiviRub[rub] && fd.Upet[rub]) r.NegativnoPolje[rub] = DosegHoganja(r, rub);
  r.KrajnjaZona = DosegKrajnjeZone(r);
}

}  // namespace zopra::calc

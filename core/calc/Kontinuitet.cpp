// Support moment and edge shear over a continuous edge from the two fields either side of it.
//
// The model, an elastic analysis of two fields meeting at the edge:
// - The neighbouring field has this slab's width along the edge, the span entered (LSusjed)
//   across it, the same thickness and concrete (the same plate rigidity D) and carries the same
//   loads. Its side edges lie on the lines of this slab's side edges and are supported alike; its
//   far edge is simply supported unless the user says it is clamped (DaljnjiRubUpet).
// - The support moment is largest with the imposed load on both fields meeting at the edge: the
//   full load on both, as every support moment of the checkerboard arrangement takes it. The
//   field moments keep their own arrangement (Sile.cpp) and are not lowered here.
// - Moment distribution at the edge, every other edge of both fields held as supported: the two
//   fixed-end moments m1 (this field, the edge clamped: the plate or strip solution) and m2 (the
//   neighbour, the edge clamped) are balanced by the fields' rotational stiffnesses k1, k2:
//   m = (k1 m2 + k2 m1) / (k1 + k2). One joint free, so one cycle is exact.
// - The stiffnesses of a plate depend on how the moment varies along the edge. Two readings are
//   taken and the larger moment governs: plate strips under m sin(pi y / b) (the first harmonic
//   across the width b between the side edges), and beam strips (3 D / a far edge simply
//   supported, 4 D / a clamped), the limit of a span short against its width; the beam reading
//   gives the stiffer field the larger share, so it bounds the plate's from the safe side.
// - The moment never falls below the field's own clamped value m1: a shorter neighbour would
//   lower it, but then this field's field moment would rise above what its design takes.
// - The edge shear rises by the shear the added moment m - m1 draws across this field (the larger
//   of the plate and beam readings): V = V1 + (V/m) (m - m1).
// - How far the hogging reaches on either side: a beam strip of each field under the load that
//   reproduces its own fixed-end moment (8 m1 / a^2 with the far edge simply supported,
//   12 m1 / a^2 clamped, the far edge then holding its clamped moment), with the distributed
//   moment at the edge. A moment large against the field's own lifts it off its far support: the
//   whole field hogs, and the user is warned.
// Equal fields with like far edges give m2 = m1: the clamped analysis, unchanged.
#include "core/calc/Interno.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zopra::calc {

namespace {

bool Upet(const TUlaz& u, int rub) { return u.Rub[rub].TipRuba == 1; }
int Suprotni(int rub) { return rub % 2 == 1 ? rub + 1 : rub - 1; }

// Span across edge rub [m].
double RasponPreko(const TUlaz& u, int rub) { return rub <= 2 ? u.Lx : u.Ly; }

// The neighbour of edge rub as a plate: its spans and clamped edges. Edge rub is shared (clamped
// by symmetry of the fixed-end state), the opposite one its far edge, the other two this slab's.
struct TGeometrijaSusjeda {
  double Lx = 0, Ly = 0;
  TNiz1<bool> Upet;
};

TGeometrijaSusjeda GeometrijaSusjeda(const TUlaz& u, int rub) {
  TGeometrijaSusjeda g;
  const double l = u.Rub[rub].LSusjed;
  g.Lx = rub <= 2 ? l : u.Lx;
  g.Ly = rub <= 2 ? u.Ly : l;
  for (int i = 1; i <= 4; ++i) g.Upet[i] = Upet(u, i);
  g.Upet[rub] = true;
  g.Upet[Suprotni(rub)] = u.Rub[rub].DaljnjiRubUpet;
  return g;
}

void RijesiSusjeda(const TGeometrijaSusjeda& g, TRezFD& fd) {
  RijesiFD(g.Lx, g.Ly, NiPloce, g.Upet[1], g.Upet[2], g.Upet[3], g.Upet[4], IntervalaPloce, fd);
}

bool SusjedPripada(const TRezFD& fd, const TGeometrijaSusjeda& g) {
  std::int32_t nx = 0, ny = 0;
  MrezaFD(g.Lx, g.Ly, IntervalaPloce, nx, ny);
  return fd.Lx == g.Lx && fd.Ly == g.Ly && fd.Nu == NiPloce && fd.Nx == nx && fd.Ny == ny &&
         fd.Upet == g.Upet && fd.W.size() == static_cast<std::size_t>(nx) + 1;
}

// Fixed-end moment of the neighbour over edge rub, m2 (magnitude), with the same load.
double MomentSusjeda(const TUlaz& u, const TRezultat& r, int rub, const TNiz1<TRezFD>* susjedi) {
  const TRub& e = u.Rub[rub];
  if (r.JedanSmjer) return e.LSusjed * e.LSusjed / (e.DaljnjiRubUpet ? 12.0 : 8.0);
  const TGeometrijaSusjeda g = GeometrijaSusjeda(u, rub);
  if (susjedi && SusjedPripada((*susjedi)[rub], g)) return std::fabs((*susjedi)[rub].MRub[rub]);
  TRezFD fd;
  RijesiSusjeda(g, fd);
  return std::fabs(fd.MRub[rub]);
}

struct TRaspodjela {
  double Moment = 0, Udio = 0, PosmikPoMomentu = 0;
};

// The governing distribution of one continuous edge (see the model above).
TRaspodjela Raspodijeli(const TUlaz& u, const TRezultat& r, int rub, double m1, double m2) {
  const double a = RasponPreko(u, rub), b = rub <= 2 ? u.Ly : u.Lx;
  const double aS = u.Rub[rub].LSusjed;
  const bool daljnji = u.Rub[rub].DaljnjiRubUpet, suprotni = Upet(u, Suprotni(rub));
  const TOdzivRuba poljeT = OdzivTrake(a, suprotni), susjedT = OdzivTrake(aS, daljnji);
  TRaspodjela d;
  d.PosmikPoMomentu = poljeT.PosmikPoMomentu;
  d.Udio = poljeT.Krutost / (poljeT.Krutost + susjedT.Krutost);
  d.Moment = RaspodijeljeniMoment(m1, poljeT.Krutost, m2, susjedT.Krutost);
  if (r.JedanSmjer) return d;
  const TOdzivRuba poljeP = OdzivPloce(a, b, NiPloce, suprotni);
  const TOdzivRuba susjedP = OdzivPloce(aS, b, NiPloce, daljnji);
  d.PosmikPoMomentu = std::max(d.PosmikPoMomentu, poljeP.PosmikPoMomentu);
  const double mP = RaspodijeljeniMoment(m1, poljeP.Krutost, m2, susjedP.Krutost);
  if (mP > d.Moment) {
    d.Moment = mP;
    d.Udio = poljeP.Krutost / (poljeP.Krutost + susjedP.Krutost);
  }
  return d;
}

// Distance [m] from the edge to the first zero of the moment of a beam strip of span a under
// the load qEff (per unit load) with the hogging end moments kA here and kB at the far end; a when
// it hogs throughout. m(X) = -kA (1 - X) - kB X + qEff a^2 X (1 - X) / 2, X = x / a.
double DosegNegativnog(double a, double qEff, double kA, double kB) {
  const double c = qEff * a * a / 2;
  if (!(c > 0)) return a;
  const double p = c + kA - kB, diskriminanta = p * p - 4 * c * kA;
  if (diskriminanta < 0) return a;
  const double x = (p - std::sqrt(diskriminanta)) / (2 * c);
  return x > 0 && x < 1 ? x * a : a;
}

// The hogging reach of one field of span a whose own fixed-end coefficient is mUpeto, under the
// distributed moment m at this edge.
double DosegPolja(double a, bool daljnjiUpet, double mUpeto, double m) {
  const double qEff = (daljnjiUpet ? 12.0 : 8.0) * mUpeto / (a * a);
  return DosegNegativnog(a, qEff, m, daljnjiUpet ? mUpeto : 0.0);
}

void UpozoriOdizanje(const TUlaz& u, TRezultat& r, int rub) {
  DodajPoruku(r, "Upozorenje: moment nad kontinuiranim rubom " + std::string(NaziviRubova[rub]) +
                     " (susjedno polje L = " + FmtZarez(2, u.Rub[rub].LSusjed) +
                     " m) veći je od onoga koji ova zopra može preuzeti vlastitim opterećenjem: "
                     "zopra je u negativnom momentu preko cijelog raspona, gornja armatura vodi "
                     "se preko cijelog polja, a suprotni ležaj može se odignuti - potrebno ga je "
                     "sidriti ili smanjiti omjer raspona.");
}

}  // namespace

TOdzivRuba OdzivTrake(double a, bool daljnjiUpet) {
  // Slope-deflection of a prismatic member: far end pinned 3 D / a, fixed 4 D / a with half the
  // moment carried over, so the shear is (1 + 1/2) m / a.
  return daljnjiUpet ? TOdzivRuba{4 / a, 1.5 / a} : TOdzivRuba{3 / a, 1 / a};
}

TOdzivRuba OdzivPloce(double a, double b, double nu, bool daljnjiUpet) {
  // w = f(x) sin(al y), al = pi / b, with f'''' - 2 al^2 f'' + al^4 f = 0:
  // f = A ch + B X sh + C sh + E X ch (X = al x). The loaded edge x = 0: f = 0 (A = 0) and
  // mx = -D f'' = -2 D al^2 B; B = 1. The far edge X = al a: f = 0 and f'' = 0 (simply
  // supported) or f' = 0 (clamped), every equation divided by ch(X) so that no term overflows.
  const double al = std::numbers::pi / b, x = al * a, t = std::tanh(x);
  // Rows [C, E | right-hand side] of f(a) = 0 and of the far edge's second condition.
  const double a11 = t, a12 = x, b1 = -x * t;
  const double a21 = daljnjiUpet ? 1.0 : t, a22 = daljnjiUpet ? 1 + x * t : 2 * t + x;
  const double b2 = daljnjiUpet ? -(t + x) : -(2 + x * t);
  const double det = a11 * a22 - a12 * a21;
  const double c = (b1 * a22 - a12 * b2) / det, e = (a11 * b2 - a21 * b1) / det;
  // At x = 0: f' = al (C + E), f''' = al^3 (C + 3 E); Kirchhoff shear
  // V = -D (f''' - (2 - nu) al^2 f').
  const double theta = al * (c + e), m = 2 * al * al;
  const double v = al * al * al * ((c + 3 * e) - (2 - nu) * (c + e));
  return {std::fabs(m / theta), std::fabs(v / m)};
}

double RaspodijeljeniMoment(double m1, double k1, double m2, double k2) {
  return (k1 * m2 + k2 * m1) / (k1 + k2);
}

TNiz1<TRezFD> PloceSusjeda(const TUlaz& u) {
  TNiz1<TRezFD> p;
  TRezultat geometrija;
  IzracunajGeometriju(u, geometrija);
  if (geometrija.JedanSmjer) return p;
  for (int rub = 1; rub <= 4; ++rub)
    if (KontinuiraniRub(u, rub)) RijesiSusjeda(GeometrijaSusjeda(u, rub), p[rub]);
  return p;
}

void SileKontinuiranihRubova(const TUlaz& u, TRezultat& r, const TNiz1<TRezFD>* susjedi) {
  for (int rub = 1; rub <= 4; ++rub) {
    if (!KontinuiraniRub(u, rub) || !r.NosiviRub[rub]) continue;
    const double m1 = std::fabs(r.kMRub[rub]);
    const double m2 = MomentSusjeda(u, r, rub, susjedi);
    r.kMRubUpeto[rub] = m1;
    r.kMRubSusjeda[rub] = m2;
    const TRaspodjela d = Raspodijeli(u, r, rub, m1, m2);
    r.UdioPolja[rub] = d.Udio;
    const double m = std::max(d.Moment, m1);  // a neighbour that asks less leaves the clamped
    if (m > m1) {
      r.kMRub[rub] = -m;
      r.kVRub[rub] += d.PosmikPoMomentu * (m - m1);
    }
    const double a = RasponPreko(u, rub), aS = u.Rub[rub].LSusjed;
    const bool suprotniUpet = Upet(u, Suprotni(rub));
    r.NegativnoPolje[rub] = DosegPolja(a, suprotniUpet, m1, m);
    r.NegativnoSusjed[rub] = DosegPolja(aS, u.Rub[rub].DaljnjiRubUpet, m2, m);
    if (!suprotniUpet && !(r.NegativnoPolje[rub] < a)) UpozoriOdizanje(u, r, rub);
  }
}

}  // namespace zopra::calc

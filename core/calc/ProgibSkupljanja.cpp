// The deflection that shrinkage adds (EN 1992-1-1, 7.4.3(6)) and the share of the deflection
// after the partitions are built (7.4.1(5)).
#include "core/calc/Interno.h"

#include <cmath>
#include <limits>

namespace zopra::calc {

namespace {

constexpr double B = 1000.0;  // mm, strip width

// Uncracked section of width 1000 mm with the steel transformed by alfa: first moment of the
// steel about the centroid S [mm3/m] and second moment I [mm4/m].
struct TNeraspucaniPresjek {
  double S = 0, I = 0;
};
TNeraspucaniPresjek NeraspucaniPresjek(double alfa, double hMm, double d, double asCm2) {
  const double as = 100.0 * asCm2, dodatak = (alfa - 1.0) * as;
  const double a = B * hMm + dodatak;
  const double yc = (B * hMm * hMm / 2.0 + dodatak * d) / a;
  const double i = B * hMm * hMm * hMm / 12.0 + B * hMm * (yc - hMm / 2.0) * (yc - hMm / 2.0) +
                   dodatak * (d - yc) * (d - yc);
  return {as * (d - yc), i};
}

// (7.21) 1/r,cs = eps,cs alfa,e S / I [1/m] for eps,cs dimensionless.
double KrivuljaSkupljanja(double epsCs, double alfa, double s, double i) {
  return i > 0 ? epsCs * alfa * s / i * 1000.0 : 0.0;
}

// Trapezoidal mean of a grid's nodal values.
double Srednja(const TMatrica& v) {
  double zbroj = 0, tezina = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    for (std::size_t j = 0; j < v[i].size(); ++j) {
      const double t =
          (i == 0 || i + 1 == v.size() ? 0.5 : 1.0) * (j == 0 || j + 1 == v[i].size() ? 0.5 : 1.0);
      zbroj += t * v[i][j];
      tezina += t;
    }
  }
  return tezina > 0 ? zbroj / tezina : 0.0;
}

// Deflection of the plate per unit of a uniform curvature imposed in both directions [m2]. By
// reciprocity the mean deflection it gives is the mean of Mx + My under a unit load, exactly for
// any support; the largest takes the unit load's ratio of the largest deflection to the mean
// (for a simply supported strip 0,130 L2 against the exact 0,125 L2, on the safe side).
double KoeficijentPloce(const TRezFD& fd) {
  if (fd.Mx.empty() || fd.My.empty() || fd.W.empty()) return 0.0;
  TMatrica zbroj = fd.Mx;
  for (std::size_t i = 0; i < zbroj.size(); ++i)
    for (std::size_t j = 0; j < zbroj[i].size(); ++j) zbroj[i][j] += fd.My[i][j];
  const double srednjiW = Srednja(fd.W);
  if (!(srednjiW > 0)) return 0.0;
  return MaxR(Srednja(zbroj), 0.0) * fd.WMax / srednjiW;
}

// The strip over the shorter span under a uniform imposed curvature [m2]: free to rotate at both
// ends L2/8; clamped at one end L2/27 (largest at 2L/3 from it); clamped at both nothing.
double KoeficijentTrake(const TUlaz& u, const TRezultat& r) {
  const int prvi = r.XKraci ? 1 : 3;
  const int upetih = (u.Rub[prvi].TipRuba == 1 ? 1 : 0) + (u.Rub[prvi + 1].TipRuba == 1 ? 1 : 0);
  const double l2 = r.Lmin * r.Lmin;
  return upetih == 0 ? l2 / 8.0 : upetih == 1 ? l2 / 27.0 : 0.0;
}

TLokacija const& Glavna(const TRezultat& r) {
  return r.Lok[static_cast<std::size_t>(GlavnaDonja(r))];
}

// Uncracked shrinkage curvature [1/m] for a strain eps,cs [per mille] and creep coefficient fi.
double KrivuljaNeraspucanog(const TUlaz& u, const TRezultat& r, double epsCs, double fi) {
  const TLokacija& m = Glavna(r);
  const double alfa = r.Es * (1.0 + fi) / r.Ecm;
  const TNeraspucaniPresjek p = NeraspucaniPresjek(alfa, DebljinaMm(u), m.d, m.AsStv);
  return KrivuljaSkupljanja(epsCs / 1000.0, alfa, p.S, p.I);
}

constexpr double Beskonacno = std::numeric_limits<double>::infinity();

}  // namespace

double KoeficijentSkupljanja(const TUlaz& u, const TRezultat& r) {
  return r.JedanSmjer ? KoeficijentTrake(u, r) : KoeficijentPloce(r.FD);
}

void ProgibOdSkupljanja(const TUlaz& u, TRezultat& r) {
  const TLokacija& m = Glavna(r);
  const double alfa = r.Es / r.EcEff;
  r.KapaCsI = KrivuljaNeraspucanog(u, r, r.EpsCs, r.Puzanje);
  r.KapaCsII = 0.0;
  if (m.AsStv > 0) {
    const TRaspucaniPresjek p = RaspucaniPresjek(alfa, m.d, m.AsStv);
    r.KapaCsII = KrivuljaSkupljanja(r.EpsCs / 1000.0, alfa, 100.0 * m.AsStv * (m.d - p.x), p.III);
  }
  r.KapaCs = r.Zeta * r.KapaCsII + (1.0 - r.Zeta) * r.KapaCsI;
  r.KoefSkupljanja = KoeficijentSkupljanja(u, r);
  r.wCs = r.KoefSkupljanja * r.KapaCs * 1000.0;
}

void ProvjeriProgibNakonPregrada(const TUlaz& u, TRezultat& r) {
  // Creep and shrinkage up to the installation follow the computed development in time, scaled
  // to the values the calculation takes where the user typed them.
  const double t = u.StarostPregrada, t0 = u.StarostOpterecenja;
  const double fiT = KoeficijentPuzanja(u.fck, u.VlaznostRH, r.h0, u.RazredCementa, t0, t);
  r.PuzanjePregrada = r.PuzanjeIzracunato > 0 ? r.Puzanje * fiT / r.PuzanjeIzracunato : 0.0;
  const double epsT = 1000.0 * (SkupljanjeSusenjem(u.fck, u.VlaznostRH, r.h0, u.RazredCementa, t) +
                                AutogenoSkupljanje(u.fck, t));
  r.EpsCsPregrada = r.EpsCsIzracunato > 0 ? r.EpsCs * epsT / r.EpsCsIzracunato : 0.0;
  // The self weight alone stands on the slab until then, on the slab as entered.
  const double wVlastita = t >= t0 ? r.kW * r.gVl / r.KrutostD * 1000.0 : 0.0;
  r.wDoPregrada =
      wVlastita * (1.0 + r.PuzanjePregrada) +
      r.KoefSkupljanja * KrivuljaNeraspucanog(u, r, r.EpsCsPregrada, r.PuzanjePregrada) * 1000.0;
  r.wPregrade = MaxR(r.w - r.wDoPregrada, 0.0);
  r.wLimPregrade = 1000.0 * r.Lmin / 500.0;
  r.PregradeOK = !u.PregradniZidovi || r.wPregrade <= r.wLimPregrade;
  if (!r.PregradeOK) {
    DodajPoruku(
        r, "Upozorenje: progib nakon izvedbe pregradnih zidova w = " + FmtZarez(1, r.wPregrade) +
               " mm > L/500 = " + FmtZarez(1, r.wLimPregrade) + " mm.");
  }
}

}  // namespace zopra::calc

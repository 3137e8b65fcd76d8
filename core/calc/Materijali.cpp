// Materials, load combinations and the span geometry (the first steps of the calculation).
#include "core/calc/Interno.h"

#include <cmath>
#include <limits>

namespace zopra::calc {

namespace {

// Mean tensile strength, MPa: the power law up to C50/60, the logarithmic law above.
double SrednjaVlacnaCvrstoca(double fck) {
  return fck <= 50.0 ? 0.30 * std::pow(fck, 2.0 / 3.0) : 2.12 * std::log(1.0 + (fck + 8.0) / 10.0);
}

constexpr double Beskonacno = std::numeric_limits<double>::infinity();

void PuzanjeISkupljanje(const TUlaz& u, TRezultat& r) {
  r.h0 = NazivnaVelicina(DebljinaMm(u), u.SusenjeObaLica);
  r.PuzanjeIzracunato = KoeficijentPuzanja(u.fck, u.VlaznostRH, r.h0, u.RazredCementa,
                                           u.StarostOpterecenja, Beskonacno);
  r.EpsCd = 1000.0 * SkupljanjeSusenjem(u.fck, u.VlaznostRH, r.h0, u.RazredCementa, Beskonacno);
  r.EpsCa = 1000.0 * AutogenoSkupljanje(u.fck, Beskonacno);
  r.EpsCsIzracunato = r.EpsCd + r.EpsCa;
  r.Puzanje = u.PuzanjeUpisano ? u.Puzanje : r.PuzanjeIzracunato;
  r.EpsCs = u.SkupljanjeUpisano ? u.Skupljanje : r.EpsCsIzracunato;
}

}  // namespace

void IzracunajMaterijale(const TUlaz& u, TRezultat& r) {
  r.fcd = u.AlfaCC * u.fck / 1.5;
  r.fyd = u.fyk / 1.15;
  r.fctm = SrednjaVlacnaCvrstoca(u.fck);
  r.fctk005 = 0.7 * r.fctm;
  r.fctd = 1.0 * r.fctk005 / 1.5;
  r.Ecm = 22000.0 * std::pow((u.fck + 8.0) / 10.0, 0.3);
  r.Es = 200000.0;
  PuzanjeISkupljanje(u, r);
  r.EcEff = r.Ecm / (1.0 + r.Puzanje);
  r.AlfaE = r.Es / r.Ecm;
  r.MiLim = 0.2952;  // xi,lim 0,45 with lambda 0,8: 0,8 * 0,45 * (1 - 0,4 * 0,45)
}

void IzracunajOpterecenja(const TUlaz& u, TRezultat& r) {
  r.gVl = u.GamaBet * u.h;
  r.gk = r.gVl + u.gDod;
  r.pEd = u.GamaG * r.gk + u.GamaQ * u.q;
  r.pk = r.gk + u.q;
  r.pqp = r.gk + u.Psi2 * u.q;
}

void IzracunajGeometriju(const TUlaz& u, TRezultat& r) {
  r.XKraci = !(u.Lx > u.Ly);
  r.Lmin = r.XKraci ? u.Lx : u.Ly;
  r.Lmax = r.XKraci ? u.Ly : u.Lx;
  r.Omjer = r.Lmax / r.Lmin;
  r.JedanSmjer = r.Omjer > 2.0;
  for (int i = 1; i <= 4; ++i) r.NosiviRub[i] = true;
}

}  // namespace zopra::calc

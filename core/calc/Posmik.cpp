// Shear at the edges of a slab without shear reinforcement (resistance VRd,c of the concrete).
#include "core/calc/Interno.h"

#include <algorithm>
#include <cmath>

namespace zopra::calc {

namespace {

// A clamped edge that carries load is governed by its top reinforcement, any other edge by the
// bottom bars that cross it.
const TLokacija& MjerodavnaLokacija(const TRezultat& r, int rub) {
  const TLokacija& gornja = r.Lok[static_cast<std::size_t>(rub + 1)];
  if (gornja.Aktivna && !gornja.Konstruktivna) return gornja;
  return r.Lok[rub <= 2 ? 0 : 1];
}

// Resistance per metre, kN/m, for d [mm], rhoL [-] and fck [MPa]; CRd,c = 0,18 / 1,5.
double OtpornostBezPoprecne(double d, double roL, double fck) {
  const double k = MinR(1.0 + std::sqrt(200.0 / d), 2.0);
  const double vMin = 0.035 * std::pow(k, 1.5) * std::sqrt(fck);
  const double vRd = MaxR(0.12 * k * std::cbrt(100.0 * roL * fck), vMin);
  return vRd * d;  // N/mm = kN/m
}

// How far the tension steel of l extends beyond the face of the support of edge rub [m], and
// how far it must (lbd + d, EN 1992-1-1, 6.2.2(1), Figure 6.3). Top steel runs from the face
// into the field, anchored at full stress. Bottom steel ends in the support, cnom inside its
// outer face; its anchorage is the one of the tie force at the face where that is checked (a
// simply supported edge), else at full stress.
void ProduljenjeZaRoL(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog, int rub,
                      const TLokacija& l) {
  const double fi = l.Mreza >= 0 ? (l.MrezaUzduzne ? MrezaKataloga(katalog, l.Mreza).FiUzduzne
                                                   : MrezaKataloga(katalog, l.Mreza).FiPoprecne)
                                 : l.Fi;
  double lbd = DuljinaSidrenja(u, r, l.Gornja, std::max(l.Fi, fi));
  if (l.Gornja) {
    r.RoLProduljenje[rub] = l.DuljinaPolje - u.t / 2;
  } else {
    r.RoLProduljenje[rub] = RaspolozivaDuljinaUOsloncu(u.t, u.cnom);
    if (r.SidrenjeOslonca[rub].Provjereno) lbd = r.SidrenjeOslonca[rub].Lbd;
  }
  r.RoLPotrebno[rub] = lbd + l.d / 1000;
  r.RoLBroji[rub] = r.RoLProduljenje[rub] >= r.RoLPotrebno[rub] - 1e-9;
}

}  // namespace

void ProvjeriPosmik(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog) {
  for (int i = 1; i <= 4; ++i) {
    const TLokacija& l = MjerodavnaLokacija(r, i);
    r.VEd[i] = ReakcijaRuba(r, i, r.pEd, r.qEdPola);
    r.dV[i] = l.d;
    ProduljenjeZaRoL(u, r, katalog, i, l);
    r.RoL[i] = r.RoLBroji[i] ? MinR(l.AsStv * 100.0 / (1000.0 * l.d), 0.02) : 0.0;
    r.VRdc[i] = OtpornostBezPoprecne(l.d, r.RoL[i], u.fck);
    r.PosmikOK[i] = r.VEd[i] <= r.VRdc[i];
    if (r.PosmikOK[i]) continue;
    r.Zadovoljava = false;
    DodajPoruku(r, "GREŠKA: poprečna sila uz rub " + std::string(NaziviRubova[i]) +
                       " VEd = " + FmtZarez(1, r.VEd[i]) +
                       " kN/m > VRd,c = " + FmtZarez(1, r.VRdc[i]) + " kN/m.");
  }
}

}  // namespace zopra::calc

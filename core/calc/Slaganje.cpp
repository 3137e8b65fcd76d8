// Where the bodies of the reinforcement lie where they meet, so that no two bars of different
// positions run through each other. Over the depth: the bottom layers, then the top layers from
// the top face down (see the effective depths). At an edge without a neighbouring field, from the
// outer face inwards: the hooks of the bottom bars, the hooks of the top bars touching them, the
// webs of the U-bars touching those. Bars that run across such an edge start inside whatever
// stands at it and reaches their level.
#include "core/calc/Interno.h"

#include <algorithm>

namespace zopra::calc {

namespace {

double Promjer(double fi) { return fi > 0 ? fi / 1000 : 0.0; }  // m

// Bottom bars that end at edge rub: those of the direction across it (x bars at edges 1 and 2).
const TLokacija& DonjaPrema(const TRezultat& r, int rub) { return r.Lok[rub <= 2 ? 0 : 1]; }

// Axis of the hook the top strip of an edge ends with, from its outer face: where the strip's end
// was set, for its thickest bar or mesh wire (a strip of a mesh with bars added under it hangs
// its bars' hooks further in than their own diameter would).
double OsKukeTrake(const TUlaz& u, const TLokacija& l) { return u.t / 2 - l.DuljinaSusjed; }

}  // namespace

double VrhDonjihSlojeva(const TUlaz& u, const TRezultat& r, const TKatalogMreza& katalog) {
  return (u.cnom + std::max(r.Lok[0].Fi, 0.0) + std::max(r.Lok[1].Fi, 0.0) +
          DebljinaMreze(katalog, r.MrezaDonja)) /
         1000;
}

double DnoGornjihSlojeva(const TUlaz& u, const TRezultat& r, const TKatalogMreza& katalog) {
  double v = u.h - u.cnom / 1000;
  for (int rub = 1; rub <= 4; ++rub) {
    const TLokacija& l = LokacijaRuba(r, rub);
    if (!l.Aktivna || !(l.Fi > 0 || l.Mreza >= 0)) continue;
    double dno = 0;  // mm from the underside
    if (l.Mreza < 0) {
      dno = l.d - l.Fi / 2 - std::max(l.FiRazdjelne, 0.0);  // distribution bars under the bars
    } else if (l.Fi > 0) {
      dno = l.d - l.Fi / 2;  // bars added under the mesh
    } else {
      const TMreza& m = MrezaKataloga(katalog, l.Mreza);
      dno = l.d - m.FiUzduzne / 2 - m.FiPoprecne;
    }
    v = std::min(v, dno / 1000);
  }
  return v;
}

double PromjerDonjeKuke(const TUlaz& u, const TRezultat& r, int rub) {
  const TLokacija& l = DonjaPrema(r, rub);
  if (!l.Aktivna || !(l.Razmak > 0) || !RubJePloha(u, rub)) return 0;
  return Promjer(l.Fi);
}

double OsGornjeKuke(const TUlaz& u, const TRezultat& r, int rub, double fi) {
  const double rg = Promjer(fi) / 2;
  return u.cnom / 1000 + std::max({0.015, rg, PromjerDonjeKuke(u, r, rub) + rg});
}

double OsHrptaU(const TUlaz& u, const TRezultat& r, int rub) {
  const TLokacija& l = LokacijaRuba(r, rub);
  const double ru = Promjer(l.FiU) / 2;
  double kuke = u.cnom / 1000 + PromjerDonjeKuke(u, r, rub);
  if (l.Fi > 0 && l.VisinaKuke > 0) kuke = OsKukeTrake(u, l) + Promjer(l.Fi) / 2;
  return kuke + ru;
}

double PrviUzRub(const TUlaz& u, const TRezultat& r, int rub, TSlojReda sloj, double rs) {
  if (sloj == TSlojReda::DonjiPrvi) return UzRub(u, rub, rs);
  const bool gornji = sloj == TSlojReda::Gornji;
  // From the outer face: the cover where it is a concrete face, the hooks standing at the edge
  // (the bottom bars hook up wherever they do not run on into the neighbour).
  const double c = u.cnom / 1000, dk = PromjerDonjeKuke(u, r, rub);
  double od = RubJePloha(u, rub) ? c + rs : -1.0;
  if (dk > 0) od = std::max(od, c + dk + rs);
  const TLokacija& l = LokacijaRuba(r, rub);
  if (gornji && l.Aktivna && l.Fi > 0 && l.VisinaKuke > 0)
    od = std::max(od, OsKukeTrake(u, l) + Promjer(l.Fi) / 2 + rs);
  if (gornji && l.Aktivna && l.UStremen && l.FiU > 0 && l.RazmakU > 0)
    od = std::max(od, OsHrptaU(u, r, rub) + Promjer(l.FiU) / 2 + rs);
  return KoordinataOdRuba(u, rub, std::max(u.t / 2, od - u.t / 2));
}

}  // namespace zopra::calc

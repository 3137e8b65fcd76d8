// Quantities: the bar recapitulation by diameter, steel masses, concrete and formwork.
#include "core/calc/Interno.h"

#include <cmath>
#include <utility>

namespace zopra::calc {

namespace {

// Diameters less than 0.01 apart share one entry. The reference points into rekap, so it holds
// only until the next call, which may append and reallocate.
TSipkaStavka& StavkaPromjera(std::vector<TSipkaStavka>& rekap, double fi) {
  for (TSipkaStavka& s : rekap)
    if (std::abs(s.Fi - fi) < 0.01) return s;
  return rekap.emplace_back(TSipkaStavka{fi, 0, 0});
}

void SortirajPoPromjeru(std::vector<TSipkaStavka>& rekap) {
  for (std::size_t i = 0; i < rekap.size(); ++i)
    for (std::size_t j = i + 1; j < rekap.size(); ++j)
      if (rekap[j].Fi < rekap[i].Fi) std::swap(rekap[i], rekap[j]);
}

}  // namespace

// Needs the finished positions, chairs included, and a filled MrezeRekap; the sums restart from
// zero, so a repeat run doesn't double them.
void Kolicine(const TUlaz& u, TRezultat& r) {
  r.SipkeRekap.clear();
  r.MasaSipki = 0;
  for (const TPozicija& p : r.Pozicije) {
    const double duljina = DuljinaSipke(p) * p.Komada;
    const double masa = MasaSipke(p.Fi) * duljina;
    TSipkaStavka& s = StavkaPromjera(r.SipkeRekap, p.Fi);
    s.Duljina += duljina;
    s.Masa += masa;
    r.MasaSipki += masa;
  }
  SortirajPoPromjeru(r.SipkeRekap);

  r.MasaMreza = 0;
  for (const TMrezaStavka& s : r.MrezeRekap) r.MasaMreza += s.Masa;
  // Lx and Ly run between support axes: concrete reaches t/2 past each, formwork stops t/2 short.
  // Lx = 5 and t = 0.2 give 5.2 and 4.8.
  r.VBetona = (u.Lx + u.t) * (u.Ly + u.t) * u.h;
  r.AOplate = (u.Lx - u.t) * (u.Ly - u.t);
}

}  // namespace zopra::calc

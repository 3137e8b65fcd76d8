// The verdicts of a calculated slab by family of checks, from the flags and numbers of its result.
#include "core/ZopraCalc.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace zopra {

namespace {

// Every design location of the result: the six of the field and the edges, then the two of each
// corner zone. Inactive ones are skipped.
template <typename F>
void ZaSveLokacije(const TRezultat& r, F&& f) {
  for (const TLokacija& l : r.Lok)
    if (l.Aktivna) f(l);
  for (const TKutnaZona& k : r.Kutovi)
    for (const TLokacija& l : k.Lok)
      if (l.Aktivna) f(l);
}

bool Konacni(std::initializer_list<double> brojevi) {
  return std::ranges::all_of(brojevi, [](double x) { return std::isfinite(x); });
}

// The numbers a check or a quantity is made of. A NaN compares false both ways, so a flag
// computed from one could read as a pass; such a result fails as a whole.
bool KonacanRezultat(const TRezultat& r) {
  bool konacni = true;
  ZaSveLokacije(r, [&konacni](const TLokacija& l) {
    konacni = konacni && Konacni({l.MEd, l.d, l.MiEd, l.As1, l.AsMin, l.AsMax, l.AsPotr, l.AsStv,
                                  l.SigmaS, l.SigmaSk, l.SigmaC, l.wk, l.AsMinPuk, l.SigmaCk});
  });
  if (!konacni) return false;
  for (int i = 1; i <= 4; ++i)
    if (!Konacni({r.VEd[i], r.VRdc[i]})) return false;
  return Konacni({r.w, r.wLim, r.wPregrade, r.LdStv, r.LdGr, r.MasaSipki, r.MasaMreza, r.VBetona});
}

}  // namespace

TOcjene OcijeniRezultat(const TRezultat& r) {
  TOcjene o;
  o.RacunOK = KonacanRezultat(r);
  o.SavijanjeOK = o.ArmiranjeOK = o.PukotineOK = o.NaprezanjaOK = o.PosmikOK = true;
  ZaSveLokacije(r, [&o](const TLokacija& l) {
    o.SavijanjeOK = o.SavijanjeOK && l.SavijanjeOK;
    // A depth of nothing makes every section formula meaningless, whatever the flags say.
    o.ArmiranjeOK = o.ArmiranjeOK && l.AsOK && !(l.AsStv > l.AsMax) && l.d > 0;
    o.PukotineOK = o.PukotineOK && l.PukotineOK;
    o.NaprezanjaOK = o.NaprezanjaOK && l.NaprezanjaOK;
  });
  for (int i = 1; i <= 4; ++i) o.PosmikOK = o.PosmikOK && r.PosmikOK[i];
  // The detailing clears the verdict together with its own flag; a verdict cleared for no
  // reason that names itself is a failure of the design all the same.
  const bool nosivostImenovana = !o.SavijanjeOK || !o.PosmikOK;
  if (!r.DetaljiOK || (!r.Zadovoljava && !nosivostImenovana)) o.ArmiranjeOK = false;
  o.ProgibOK = r.ProgibOK;
  o.PregradeOK = r.PregradeOK;
  o.VitkostOK = r.VitkostOK;
  o.PozarOK = !r.Pozar.Zahtijevano || (r.Pozar.hsOK && r.Pozar.aOK);
  return o;
}

bool SveOcjene(const TOcjene& o) {
  return o.RacunOK && o.SavijanjeOK && o.ArmiranjeOK && o.PosmikOK && o.PukotineOK &&
         o.NaprezanjaOK && o.ProgibOK && o.PregradeOK && o.VitkostOK && o.PozarOK;
}

}  // namespace zopra

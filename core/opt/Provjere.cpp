// Which checks a calculated slab fails, read from the flags and numbers of its result.
#include "core/ZopraOptimizacija.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

namespace zopra {

namespace {

bool Konacni(std::initializer_list<double> brojevi) {
  return std::ranges::all_of(brojevi, [](double x) { return std::isfinite(x); });
}

// The numbers a check or a quantity of the tables is made of. A NaN compares false both ways, so
// a flag computed from one could read as a pass; such a result fails as a whole.
bool KonacanRezultat(const TRezultat& r) {
  for (const TLokacija& l : r.Lok) {
    if (!l.Aktivna) continue;
    if (!Konacni({l.MEd, l.d, l.MiEd, l.As1, l.AsMin, l.AsMax, l.AsPotr, l.AsStv, l.SigmaS,
                  l.SigmaSk, l.SigmaC, l.wk, l.AsMinPuk, l.SigmaCk}))
      return false;
  }
  for (int i = 1; i <= 4; ++i)
    if (!Konacni({r.VEd[i], r.VRdc[i]})) return false;
  return Konacni({r.w, r.wLim, r.LdStv, r.LdGr, r.MasaSipki, r.MasaMreza, r.VBetona});
}

// An error message other than those of bending (mi,Ed, As,max) and shear: the detailing's.
bool GreskaArmiranja(const TRezultat& r) {
  for (const std::string& p : r.Poruke) {
    if (!p.starts_with("GREŠKA: ")) continue;
    const bool savijanje = p.find(" - mi,Ed = ") != std::string::npos ||
                           p.find(" - As > As,max.") != std::string::npos;
    if (!savijanje && !p.starts_with("GREŠKA: poprečna sila")) return true;
  }
  return false;
}

}  // namespace

std::string_view NazivProvjere(TProvjera p) {
  switch (p) {
    case TProvjera::Racun:
      return "neispravan broj u proračunu";
    case TProvjera::Savijanje:
      return "savijanje";
    case TProvjera::Armiranje:
      return "armiranje";
    case TProvjera::Posmik:
      return "poprečna sila";
    case TProvjera::Pukotine:
      return "širina pukotina";
    case TProvjera::Naprezanja:
      return "naprezanja u GSU";
    case TProvjera::Progib:
      return "progib";
    case TProvjera::Vitkost:
      return "vitkost";
  }
  return "?";
}

std::vector<TProvjera> NeispunjeneProvjere(const TRezultat& r) {
  bool pala[static_cast<int>(TProvjera::Vitkost) + 1] = {};
  auto padni = [&pala](TProvjera p) { pala[static_cast<int>(p)] = true; };
  if (!KonacanRezultat(r)) padni(TProvjera::Racun);
  for (const TLokacija& l : r.Lok) {
    if (!l.Aktivna) continue;
    if (!l.SavijanjeOK) padni(TProvjera::Savijanje);
    // A depth of nothing makes every section formula meaningless, whatever the flags say.
    if (!l.AsOK || l.AsStv > l.AsMax || !(l.d > 0)) padni(TProvjera::Armiranje);
    if (!l.PukotineOK) padni(TProvjera::Pukotine);
    if (!l.NaprezanjaOK) padni(TProvjera::Naprezanja);
  }
  for (int i = 1; i <= 4; ++i)
    if (!r.PosmikOK[i]) padni(TProvjera::Posmik);
  // The detailing clears the verdict with an error message only (a bar or the chairs without
  // room in the thickness); so does anything else that is neither bending nor shear.
  const bool nosivostImenovana =
      pala[static_cast<int>(TProvjera::Savijanje)] || pala[static_cast<int>(TProvjera::Posmik)];
  if ((!r.Zadovoljava && !nosivostImenovana) || GreskaArmiranja(r)) padni(TProvjera::Armiranje);
  if (!r.ProgibOK) padni(TProvjera::Progib);
  if (!r.VitkostOK) padni(TProvjera::Vitkost);

  std::vector<TProvjera> rez;
  for (int i = 0; i <= static_cast<int>(TProvjera::Vitkost); ++i)
    if (pala[i]) rez.push_back(static_cast<TProvjera>(i));
  return rez;
}

std::string NaziviProvjera(const std::vector<TProvjera>& provjere) {
  if (provjere.empty()) return "-";
  std::string s;
  for (const TProvjera p : provjere) {
    if (!s.empty()) s += ", ";
    s += NazivProvjere(p);
  }
  return s;
}

std::string OpisIshoda(const TIshodDebljine& ishod) {
  if (ishod.GreskaUlaza) return *ishod.GreskaUlaza;
  return NaziviProvjera(ishod.Neispunjene);
}

}  // namespace zopra

// Which checks a calculated slab fails, by the verdicts of its families of checks.
#include "core/ZopraOptimizacija.h"

#include <string>
#include <utility>

namespace zopra {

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
    case TProvjera::Pregrade:
      return "progib nakon pregradnih zidova";
    case TProvjera::Vitkost:
      return "vitkost";
    case TProvjera::Pozar:
      return "otpornost na požar";
  }
  return "?";
}

std::vector<TProvjera> NeispunjeneProvjere(const TRezultat& r) {
  const TOcjene o = OcijeniRezultat(r);
  const std::pair<TProvjera, bool> obitelji[] = {
      {TProvjera::Racun, o.RacunOK},         {TProvjera::Savijanje, o.SavijanjeOK},
      {TProvjera::Armiranje, o.ArmiranjeOK}, {TProvjera::Posmik, o.PosmikOK},
      {TProvjera::Pukotine, o.PukotineOK},   {TProvjera::Naprezanja, o.NaprezanjaOK},
      {TProvjera::Progib, o.ProgibOK},       {TProvjera::Pregrade, o.PregradeOK},
      {TProvjera::Vitkost, o.VitkostOK},     {TProvjera::Pozar, o.PozarOK},
  };
  std::vector<TProvjera> rez;
  for (const auto& [provjera, ok] : obitelji)
    if (!ok) rez.push_back(provjera);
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

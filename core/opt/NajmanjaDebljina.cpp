// The thinnest slab of each reinforcement kind that passes validation and every check.
#include "core/ZopraOptimizacija.h"
#include "core/ZopraProjekt.h"

#include <cmath>
#include <stdexcept>

namespace zopra {

namespace {

constexpr int NajmanjaMm = 80, NajvecaMm = 1000;
static_assert(NajmanjaMm == 80 && NajmanjaDebljinaPretrage == 0.08);
static_assert(NajvecaMm == 1000 && NajvecaDebljinaPretrage == 1.0);

// The thickness of n mm as the same double an engineer typing it would get (0,18 -> 0.18).
double DebljinaIzMm(int mm) { return mm / 1000.0; }

// One thickness: validation first, a calculation only for an input that passes it.
TIshodDebljine Ispitaj(TUlaz u, int mm, const TKatalogMreza& katalog, const TPloceUlaza& ploca,
                       TRezultat& r, int& proracuna) {
  u.h = DebljinaIzMm(mm);
  TIshodDebljine ishod;
  ishod.h = u.h;
  ishod.GreskaUlaza = PrvaGreskaUlaza(u, katalog);
  if (ishod.GreskaUlaza) return ishod;
  IzracunajSKatalogom(u, katalog, &ploca, r);
  ++proracuna;
  ishod.Neispunjene = NeispunjeneProvjere(r);
  return ishod;
}

TNajmanjaDebljina TraziVrstu(TUlaz u, std::uint8_t tip, int korakMm, const TKatalogMreza& katalog,
                             const TPloceUlaza& ploca, int& proracuna) {
  u.TipArmature = tip;
  TNajmanjaDebljina n;
  n.TipArmature = tip;
  TRezultat r;
  std::optional<TIshodDebljine> prethodni;
  for (int mm = NajmanjaMm; mm <= NajvecaMm; mm += korakMm) {
    TIshodDebljine ishod = Ispitaj(u, mm, katalog, ploca, r, proracuna);
    if (ishod.Prolazi()) {
      n.Nadjena = true;
      n.h = ishod.h;
      n.MasaSipki = r.MasaSipki;
      n.MasaMreza = r.MasaMreza;
      n.VBetona = r.VBetona;
      n.Mjerodavna = std::move(prethodni);
      return n;
    }
    prethodni = std::move(ishod);
  }
  n.Mjerodavna = std::move(prethodni);  // the thickest: the search reaches 1,0 m exactly
  return n;
}

}  // namespace

TNajmanjeDebljine NajmanjaDebljina(const TUlaz& u, int korakMm, const TKatalogMreza& katalog) {
  if (korakMm != 10 && korakMm != 5)
    throw std::invalid_argument("Korak debljine može biti 1 cm ili 0,5 cm.");
  TNajmanjeDebljine rez;
  rez.KorakMm = korakMm;
  TUlaz najdeblja = u;
  najdeblja.h = DebljinaIzMm(NajvecaMm);
  // Only a few rules depend on the thickness, and all are eased by a thicker slab; an input the
  // largest thickness does not mend is wrong elsewhere. Each thickness is still validated.
  if (auto greska = PrvaGreskaUlaza(najdeblja, katalog)) {
    rez.GreskaUlaza = std::move(greska);
    return rez;
  }
  const TPloceUlaza ploca = PloceUlaza(u);
  for (std::uint8_t tip = 0; tip < 3; ++tip)
    rez.Vrste[tip] = TraziVrstu(u, tip, korakMm, katalog, ploca, rez.Proracuna);
  return rez;
}

}  // namespace zopra

// The one place where the searches call the calculation.
#include "core/ZopraOptimizacija.h"

#include <stdexcept>

namespace zopra {

void IzracunajSKatalogom(const TUlaz& u, const TKatalogMreza& katalog, const TRezFD* ploca,
                         TRezultat& r) {
  // Results hold indices into the catalogue the calculation read; that is the program-wide one.
  if (&katalog != &Mreze)
    throw std::invalid_argument("Proračun zasad koristi samo programski katalog mreža.");
  Proracunaj(u, r, ploca);
}

}  // namespace zopra

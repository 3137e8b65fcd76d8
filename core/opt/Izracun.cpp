// The one place where the searches call the calculation.
#include "core/ZopraOptimizacija.h"

namespace zopra {

void IzracunajSKatalogom(const TUlaz& u, const TKatalogMreza& katalog, const TRezFD* ploca,
                         TRezultat& r) {
  Proracunaj(u, r, ploca, katalog);
}

}  // namespace zopra

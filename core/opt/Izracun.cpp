// The one place where the searches call the calculation.
#include "core/ZopraOptimizacija.h"

namespace zopra {

void IzracunajSKatalogom(const TUlaz& u, const TKatalogMreza& katalog, const TPloceUlaza* ploce,
                         TRezultat& r) {
  if (ploce) {
    Proracunaj(u, r, *ploce, katalog);
  } else {
    Proracunaj(u, r, katalog);
  }
}

}  // namespace zopra

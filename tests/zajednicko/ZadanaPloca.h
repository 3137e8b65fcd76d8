// The fixture every test folder shares: the default slab (as it is or changed) calculated with
// the built-in mesh catalogue, without touching the program-wide catalogue.
#pragma once

#include "core/ZopraCalc.h"

namespace zopra::test {

// One slab with its result and the catalogue the result's mesh indices refer to.
struct TPloca {
  TUlaz Ulaz;
  TRezultat Rezultat;
  TKatalogMreza Katalog;
};

// The default slab changed by mijenjaj, calculated with the built-in catalogue.
template <typename F>
TPloca IzracunataPloca(F mijenjaj) {
  TPloca p{{}, {}, UgradeniKatalog()};
  ZadaniUlaz(p.Ulaz);
  mijenjaj(p.Ulaz);
  Proracunaj(p.Ulaz, p.Rezultat, p.Katalog);
  return p;
}

// The default slab, calculated once per test program; tests only read it.
inline const TPloca& ZadanaPloca() {
  static const TPloca ploca = IzracunataPloca([](TUlaz&) {});
  return ploca;
}

}  // namespace zopra::test

#include "drawing/ZopraCrtez.h"

namespace zopra {

void CrtajNacrtArmature(const TUlaz& ulaz, const TRezultat& rez, TCrtez& crtez, bool saTablicama,
                        const TKatalogMreza& katalog) {
  (void)ulaz;
  (void)rez;
  (void)saTablicama;
  (void)katalog;
  crtez.Obrisi();
  crtez.Mjerilo = 50;
}

}  // namespace zopra

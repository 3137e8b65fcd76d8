// Pictures the EMF reader and player tests share: the default slab's three drawings and a few
// edge-case ones.
#pragma once

#include "core/ZopraCalc.h"
#include "drawing/ZopraCrtez.h"
#include "drawing/ZopraEMF.h"

#include <string>
#include <vector>

namespace zopra::test {

struct TSlika {
  std::string Ime;
  // Raw EMF bytes, not text: zero bytes can occur inside, so take the length from size(), not from
  // a C string.
  std::string Bajtovi;
};

// Recomputes the default slab on each call and returns five pictures in a fixed order: three real
// drawings, then an empty one and one of hand-placed shapes.
inline std::vector<TSlika> OgledneSlike() {
  TUlaz u;
  ZadaniUlaz(u);
  TRezultat r;
  Proracunaj(u, r);
  std::vector<TSlika> s;
  TCrtez c(50);
  CrtajStatickiSustav(u, r, c);
  s.push_back({"staticki_sustav", EmfSlika(c, 200, 200).Bajtovi});
  CrtajMomente(u, r, c);
  s.push_back({"momenti", EmfSlika(c, 300, 160).Bajtovi});
  CrtajNacrtArmature(u, r, c, true);
  s.push_back({"nacrt_armature", EmfSlika(c, 297, 420).Bajtovi});

  // A fresh drawing drops the reinforcement sheet's elements and any scale the drawing functions
  // set; without it the next picture would not be empty.
  c = TCrtez(50);
  s.push_back({"prazan", EmfSlika(c, 100, 100).Bajtovi});
  c.DodajPravokutnik(SlojOslonci, BojaOslonaca, 0, 0, 3000, 2000, 0.25, true, false);
  // Coordinates run in x, y pairs, so these six numbers are a triangle's three corners.
  c.DodajPoliliniju({0, 0, 1000, 0, 500, 800}, SlojDijagram, BojaIspuneDijagrama, 0.1, true, true);
  c.DodajKrug(SlojPozicije, BojaGornjih, 1500, 1000, 100, 0.25, false);
  c.DodajKrug(SlojJahaci, BojaKota, 2000, 1000, 50, 0.25, true);
  // Text turned by 90 degrees, mixing the %%c diameter code with letters outside ASCII.
  c.DodajNatpis("%%c10/15 čćžšđ ČĆŽŠĐ", 2, 2900, 1500, 125, 90, SlojTekst, BojaCrvena);
  c.DodajNatpis("abc", 0, 100, 1500, 125, 0, SlojTekst, BojaCrna);
  s.push_back({"oblici", EmfSlika(c, 150, 100).Bajtovi});
  return s;
}

}  // namespace zopra::test

// The places near a chair's grid point, by the rows there.
#include "core/calc/MjestaJahaca.h"

#include <cmath>

namespace zopra::calc {

TVrijednostiMjesta VrijednostiMjesta(const std::vector<const TRed*>& redovi, const TRazina& z,
                                     TTocka t, double doseg, double rj) {
  TVrijednostiMjesta v;
  for (const bool uzY : {false, true}) {
    const double duz0 = uzY ? t.Y : t.X, poprijeko0 = uzY ? t.X : t.Y;
    TRedomPoUdaljenosti &duz = v.Duz[uzY], &poprijeko = v.Poprijeko[uzY];
    const auto uDuz = [&](double x) {
      if (std::abs(x - duz0) <= doseg) duz.Dodaj(x, duz0);
    };
    const auto uPoprijeko = [&](double x) {
      if (std::abs(x - poprijeko0) <= doseg) poprijeko.Dodaj(x, poprijeko0);
    };
    uDuz(duz0);
    uPoprijeko(poprijeko0);
    int k1 = 0, k2 = 0;
    for (const TRed* r : redovi) {
      const TRed& red = *r;
      if (red.UzX != uzY) {
        if (red.Gornji || std::abs(red.Lice() - z.Dno) < 1e-9) {
          red.OsiIzmedju(poprijeko0 - doseg, poprijeko0 + doseg, k1, k2);
          for (int k = k1; k <= k2; ++k) uPoprijeko(red.Os(k));
        }
        if (red.Gornji) {
          const double izvan = red.R + UzJahac + 0.001;
          uPoprijeko(red.Prvi - izvan);
          uPoprijeko(red.Os(red.Broj - 1) + izvan);
        }
        continue;
      }
      if (red.Gornji) {
        red.OsiIzmedju(duz0 - doseg - PolaVrha, duz0 + doseg + PolaVrha, k1, k2);
        for (int k = k1; k <= k2; ++k)
          for (const double s : {0.0, -1.0, 1.0}) uDuz(red.Os(k) + s * (PolaVrha - 0.001));
        const double unutra = rj + 0.01, izvan = red.R + UzJahac + 0.001;
        for (const double p : {red.Od + unutra, red.Do - unutra, red.Od - izvan, red.Do + izvan})
          uPoprijeko(p);
      } else if (std::abs(red.Lice() - z.Dno) < 1e-9) {
        red.OsiIzmedju(duz0 - doseg - PolaJahaca, duz0 + doseg + PolaJahaca, k1, k2);
        for (int k = k1; k <= k2; ++k)
          for (const double s : {-1.0, 1.0})
            for (const double doStope :
                 {(PolaJahaca + PolaVrha) / 2, PolaVrha + 0.001, PolaJahaca - 0.001})
              uDuz(red.Os(k) + s * doStope);
      }
    }
    duz.Zapocni();
    poprijeko.Zapocni();
  }
  return v;
}

}  // namespace zopra::calc

// The rule of drawable elements that every writer of a drawing shares.
#include "drawing/ZopraCrtez.h"

#include <cmath>
#include <cstddef>

namespace zopra {
namespace {

std::size_t PotrebneTocke(std::uint8_t vrsta) {
  switch (vrsta) {
    case veLinija:
    case vePolilinija:
      return 2;
    case veNatpis:
    case veKrug:
      return 1;
    default:
      return 0;
  }
}

// Finite and within ±NajvecaVrijednostCrteza; false for NaN.
bool UGranicama(double v) { return std::abs(v) <= NajvecaVrijednostCrteza; }

}  // namespace

bool MozeSeNacrtati(const TElement& e) {
  if (e.Tocke.size() < PotrebneTocke(e.Vrsta)) return false;
  for (const TTocka& t : e.Tocke) {
    if (!UGranicama(t.X) || !UGranicama(t.Y)) return false;
  }
  return UGranicama(e.Visina) && UGranicama(e.Radijus) && std::isfinite(e.Kut);
}

}  // namespace zopra

// Shape codes, bending dimensions, mandrels and cutting lengths of the bar schedule.
#include "core/ZopraSavijanje.h"

#include <algorithm>
#include <numbers>

namespace zopra {

double PromjerTrna(double fi) { return fi <= 16 ? 4 * fi : 7 * fi; }

double OdbitakPregiba(double fi, double trn) {
  const double r = (trn + fi) / 2000;  // centre-line radius [m]
  return (2 - std::numbers::pi / 2) * r;
}

TSavijanje SavijanjePozicije(const TPozicija& p) {
  TSavijanje s;
  s.Razvijena = DuljinaSipke(p);
  // Centre-line legs along the bar; a leg at a bend gains half a bar to its outer face.
  std::array<double, 5> noge{};
  const bool kukaA = p.KukaA > 0, kukaB = p.KukaB > 0;
  if (p.Oblik == 3) {
    s.Sifra = "44";
    noge = {p.KukaB, p.KukaA, p.Duljina, p.KukaA, p.KukaB};
    s.Pregiba = 4;
  } else if (p.Oblik == 2) {
    s.Sifra = "21";
    noge = {p.Duljina, p.KukaA, p.Duljina, 0, 0};
    s.Pregiba = 2;
  } else if (p.Oblik == 1 && kukaA && kukaB) {
    s.Sifra = "21";
    noge = {p.KukaA, p.Duljina, p.KukaB, 0, 0};
    s.Pregiba = 2;
  } else if (p.Oblik == 1 && (kukaA || kukaB)) {
    s.Sifra = "11";
    noge = {p.Duljina, kukaA ? p.KukaA : p.KukaB, 0, 0, 0};
    s.Pregiba = 1;
  } else {
    s.Sifra = "00";
    noge = {s.Razvijena, 0, 0, 0, 0};
  }
  const double pola = p.Fi / 2000;  // half a bar [m]
  const int nogu = s.Pregiba + 1;
  for (int i = 0; i < nogu; ++i) {
    const int pregibaUzNogu = s.Pregiba == 0 ? 0 : (i == 0 || i == nogu - 1 ? 1 : 2);
    s.Mjere[static_cast<std::size_t>(i)] = noge[static_cast<std::size_t>(i)] + pregibaUzNogu * pola;
  }
  s.Trn = s.Pregiba > 0 ? PromjerTrna(p.Fi) : 0;
  s.Rezanje = std::max(0.0, s.Razvijena - s.Pregiba * OdbitakPregiba(p.Fi, s.Trn));
  return s;
}

}  // namespace zopra

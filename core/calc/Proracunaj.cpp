#include "core/ZopraCalc.h"
#include "core/calc/Interno.h"

namespace zopra {

// Placeholder driver: resets the result only.
void Proracunaj(const TUlaz& u, TRezultat& r) {
  r = TRezultat{};
  r.Zadovoljava = true;
  calc::DuljineArmature(u, r);
  calc::PopisPozicija(u, r);
  calc::PolozMreze(u, r);
  calc::Kolicine(u, r);
}

}  // namespace zopra

// Placeholder until the detailing arrives: the calculation runs without schedules.
#include "core/calc/Interno.h"

namespace zopra::calc {

void DuljineArmature(const TUlaz&, TRezultat&) {}
void PopisPozicija(const TUlaz&, TRezultat&) {}
void PolozMreze(const TUlaz&, TRezultat&) {}
void Kolicine(const TUlaz&, TRezultat&) {}

}  // namespace zopra::calc

// Placeholder until the detailing arrives: the calculation runs without schedules.
#include "core/calc/Interno.h"

namespace zopra::calc {

void DuljineArmature(const TUlaz&, TRezultat&) {}
void PopisPozicija(const TUlaz&, TRezultat&) {}
void PolozMreze(const TUlaz&, TRezultat&) {}
void Kolicine(const TUlaz&, TRezultat&) {}

}  // namespace zopra::calc

namespace zopra {

double OsnovnaDuljinaSidrenja(const TUlaz&, const TRezultat&, bool, double) { return 0; }
double DuljinaSidrenja(const TUlaz&, const TRezultat&, bool, double) { return 0; }
double DuljinaPreklopa(const TUlaz&, const TRezultat&, bool, double) { return 0; }
double DuljinaSipke(const TPozicija&) { return 0; }
std::string OpisOblika(const TPozicija&) { return {}; }

}  // namespace zopra

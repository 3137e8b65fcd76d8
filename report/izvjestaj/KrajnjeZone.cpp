// Chapter 3, a one-way slab: which parts are designed as a strip and which from the plate.
#include "core/ZopraWoodArmer.h"
#include "report/izvjestaj/Interno.h"

#include <cmath>

namespace zopra::izvjestaj {

namespace {

bool KraciRub(const TRezultat& r, int rub) { return !r.NosiviRub[rub]; }

std::string KraciRubovi(const TRezultat& r) {
  std::string s;
  for (int k = 1; k <= 4; ++k)
    if (KraciRub(r, k)) s += std::string(s.empty() ? "" : ", ") + std::string(NaziviRubova[k]);
  return s;
}

// "prema traci" or "prema ploči": the part the larger coefficient comes from.
std::string Mjerodavno(double traka, double ploca) {
  return ploca > traka + 1e-9 ? "prema ploči" : "prema traci";
}

}  // namespace

void PisiKrajnjeZone(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r) {
  if (!r.JedanSmjer || r.FD.Mx.empty()) return;
  const bool cijela = r.KrajnjaZona >= r.Lmax / 2 - 1e-9;
  DodajTekst(iz,
             "Krajnje zone (HRN EN 1992-1-1, 5.3.1(5)): zopra nosi kao traka samo u srednjem "
             "dijelu. Uz kraće rubove (" +
                 KraciRubovi(r) +
                 ") ploča prenosi opterećenje i na njih, nad upetim kraćim rubom ima negativni "
                 "moment, a u duljem smjeru moment veći od onoga koji nosi razdjelna armatura. "
                 "Zato je ploča sa zadanim ležajevima riješena i za ovu zopru (metoda konačnih "
                 "razlika, nu = 0,2, mreža " +
                 std::to_string(r.FD.Nx) + " x " + std::to_string(r.FD.Ny) +
                 " polja). Krajnja zona seže najmanje Lmin/2 od osi kraćeg ruba, a dalje dokle "
                 "moment ploče u glavnom smjeru odstupa od momenta trake više od 5 %: a = " +
                 FmtZarez(2, r.KrajnjaZona) + " m" +
                 (cijela ? " - krajnje zone pokrivaju cijelu zopru." : ".") +
                 " Za svaku veličinu mjerodavna je veća od vrijednosti trake i ploče; jedan sloj "
                 "donje armature polja u svakom smjeru dimenzioniran je na najveći moment cijele "
                 "zopre. Gornja armatura nad upetim kraćim rubom seže d dalje od mjesta gdje ploča "
                 "prestaje imati negativni moment; kutovi uz slobodno oslonjeni rub dobivaju kutnu "
                 "armaturu kao zopra nosiva u dva smjera.");
  const TNajveciWA wa = NajveciWoodArmer(r.FD);
  const bool x = r.XKraci;
  const double trakaGlavna = x ? r.kMx : r.kMy;
  const double plocaGlavna = x ? wa.M.DonjiX : wa.M.DonjiY;
  const double plocaDrugi = x ? wa.M.DonjiY : wa.M.DonjiX;
  DodajTablicu(iz, "Mjesto|k traka [m2]|k* ploča [m2]|Dimenzionirano", "4|1|1|2");
  DodajRed(iz, Red({std::string("Polje, donja zona, smjer ") + (x ? "x" : "y") + " (glavni)",
                    FmtZarez(4, trakaGlavna), FmtZarez(4, plocaGlavna),
                    Mjerodavno(trakaGlavna, plocaGlavna)}));
  DodajRed(iz, Red({std::string("Polje, donja zona, smjer ") + (x ? "y" : "x") + " (dulji)", "-",
                    FmtZarez(4, plocaDrugi), "prema ploči, najmanje 20 % glavne"}));
  for (int k = 1; k <= 4; ++k) {
    if (!KraciRub(r, k)) continue;
    const bool upet = u.Rub[k].TipRuba == 1;
    DodajRed(iz, Red({"Kraći rub " + std::string(NaziviRubova[k]) + ", gornja zona", "-",
                      upet ? FmtZarez(4, std::fabs(r.FD.MRub[k])) : "-",
                      upet ? "prema ploči" : "konstruktivno"}));
  }
  DodajTekst(iz,
             "Reakcije kraćih rubova uzete su iz ploče (tablica reakcija), a posmik je na "
             "njima provjeren kao na duljim rubovima.");
}

}  // namespace zopra::izvjestaj

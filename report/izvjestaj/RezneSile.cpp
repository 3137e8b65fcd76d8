// Chapter 3: the static system, the bending moments of the design locations and the reactions.
#include "report/izvjestaj/Interno.h"

namespace zopra::izvjestaj {
namespace {

std::string OpisSustava(const TRezultat& r) {
  if (r.JedanSmjer) {
    return std::string("Omjer stranica je veći od 2 - zopra je nosiva u JEDNOM smjeru (smjer ") +
           (r.XKraci ? "x" : "y") + ", raspon L = " + FmtZarez(2, r.Lmin) +
           " m). Proračun je proveden na gredi jedinične širine (b = 1,0 m) s rubnim uvjetima "
           "ležajeva kraćeg raspona. U drugom smjeru postavlja se razdjelna armatura (min. 20 % "
           "glavne).";
  }
  return "Omjer stranica nije veći od 2 - zopra je nosiva u DVA smjera. Momenti i reakcije "
         "određeni su numerički, metodom konačnih razlika za tanku zopru (Kirchhoff), D x "
         "nabla4(w) = p, Poissonov koeficijent nu = 0,2, mreža " +
         std::to_string(r.FD.Nx) + " x " + std::to_string(r.FD.Ny) +
         " polja. Slobodno oslonjeni rub: w = 0, Mn = 0; upeti rub: w = 0, dw/dn = 0.";
}

// Only locations with a design moment: structural and distribution reinforcement have none.
void PisiMomente(TIzvjestaj& iz, const TRezultat& r) {
  DodajOdjeljak(iz, "3.1 Momenti savijanja (M = k x p)");
  DodajTablicu(iz, "Mjesto|k [m2]|MEd [kNm/m]|Mk [kNm/m]|Mqp [kNm/m]", "4|1|1|1|1");
  for (const auto& l : r.Lok) {
    if (!l.Aktivna || l.Konstruktivna || l.Razdjelna) continue;
    // Support moments read negative while k stays unsigned.
    const std::string predznak = l.Gornja ? "-" : "";
    DodajRed(iz, Red({l.Naziv, FmtZarez(4, l.k), predznak + FmtZarez(2, l.MEd),
                      predznak + FmtZarez(2, l.Mk), predznak + FmtZarez(2, l.Mqp)}));
  }
}

// Edges without a reaction (the unloaded edges of a one-way slab) are left out.
void PisiReakcije(TIzvjestaj& iz, const TRezultat& r) {
  DodajOdjeljak(iz, "3.2 Poprečne sile / reakcije (V = k x p)");
  DodajTablicu(iz, "Rub|k [m]|VEd [kN/m]|Vk [kN/m]", "3|1|1|1");
  for (int k = 1; k <= 4; ++k) {
    if (!(r.kVRub[k] > 0)) continue;
    DodajRed(iz, Red({NaziviRubova[k], FmtZarez(3, r.kVRub[k]), FmtZarez(2, r.VEd[k]),
                      FmtZarez(2, r.kVRub[k] * r.pk)}));
  }
}

}  // namespace

void PisiRezneSile(TIzvjestaj& iz, const TRezultat& r) {
  DodajPoglavlje(iz, "3. STATIČKI SUSTAV I REZNE SILE");
  DodajFormulu(iz, "Omjer stranica:  Ldulji / Lkraći = " + FmtZarez(2, r.Lmax) + " / " +
                       FmtZarez(2, r.Lmin) + " = " + FmtZarez(2, r.Omjer));
  DodajTekst(iz, OpisSustava(r));
  DodajSliku(iz, 0, "Slika 1. Statički sustav zopre");
  PisiMomente(iz, r);
  DodajSliku(iz, 1, "Slika 2. Dijagrami momenata savijanja MEd (GSN)");
  PisiReakcije(iz, r);
}

}  // namespace zopra::izvjestaj

// The fire resistance section of the ultimate limit state chapter: the class asked for, the row
// and column of the tabulated data taken and why, and thickness and axis distances against them.
#include "report/izvjestaj/Interno.h"

namespace zopra::izvjestaj {

namespace {

// The columns of the axis distance in Table 5.8 as the standard numbers them.
constexpr std::string_view NaziviStupaca[] = {
    "3 (jednosmjerne ploče)", "4 (dvosmjerne ploče ly/lx <= 1,5 i kontinuirane ploče)",
    "5 (dvosmjerne ploče 1,5 < ly/lx <= 2)"};

}  // namespace

void PisiOtpornostNaPozar(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r) {
  DodajOdjeljak(iz, "4.3 Otpornost na požar (HRN EN 1992-1-2, 5.7, tablični podaci)");
  const TPozar& p = r.Pozar;
  if (!p.Zahtijevano) {
    DodajTekst(iz, "Otpornost na požar nije zahtijevana (bez zahtjeva).");
    return;
  }
  const std::string klasa = (p.Odvaja ? "REI " : "R ") + std::to_string(p.Minuta);
  DodajTekst(iz, "Zahtijevana otpornost: " + klasa +
                     (p.Odvaja ? " (nosivost R, cjelovitost E i izolacija I)."
                               : " (samo nosivost R; debljina prema HRN EN 1992-1-1)."));
  DodajTekst(iz, "Pune ploče, tablica 5.8, stupac " +
                     std::string(NaziviStupaca[p.Stupac >= 0 && p.Stupac <= 2 ? p.Stupac : 0]) +
                     ": " + p.Razlog + ".");
  DodajTablicu(iz, "Veličina|Postojeće [mm]|Najmanje [mm]|Status", "4|2|2|2");
  if (p.Odvaja) {
    const std::string opis = u.NegorivaObloga > 0 ? "debljina hs (zopra + negorivi podni sloj " +
                                                        FmtZarez(0, u.NegorivaObloga) + " mm)"
                                                  : "debljina hs";
    DodajRed(iz, Red({opis, FmtZarez(0, p.hs), FmtZarez(0, p.hsMin), StatusTekst(p.hsOK)}));
  }
  for (std::size_t s = 0; s < 2; ++s) {
    if (!p.Nosiva[s]) continue;
    const bool ok = p.a[s] >= p.aMin - 1e-9;
    DodajRed(iz, Red({std::string("osni razmak donje armature a, smjer ") + (s == 0 ? "x" : "y"),
                      FmtZarez(1, p.a[s]), FmtZarez(0, p.aMin), StatusTekst(ok)}));
  }
  DodajNapomenu(iz,
                "a = cnom + fi/2 za donji sloj, cnom + fi1 + fi2/2 za gornji; gdje smjer nose "
                "mreža i šipke, prosjek po površini armature (HRN EN 1992-1-2, 5.2(15)). "
                "Razdjelna armatura jednosmjerne zopre ne nosi u požaru.");
}

}  // namespace zopra::izvjestaj

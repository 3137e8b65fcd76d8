// Chapters 1 and 2: the input data as entered and the load combinations derived from it.
#include "report/izvjestaj/Interno.h"

namespace zopra::izvjestaj {
namespace {

std::string SusjednoPolje(const TRub& rub) {
  if (rub.TipRuba != 1) return "-";
  if (rub.LSusjed > 0)
    return "L = " + FmtZarez(2, rub.LSusjed) + " m" +
           (rub.DaljnjiRubUpet ? ", daljnji rub upet" : "");
  return "nema (upeto u oslonac)";
}

void PisiGeometriju(TIzvjestaj& iz, const TUlaz& u) {
  DodajOdjeljak(iz, "1.1 Geometrija");
  DodajTablicu(iz, "Veličina|Oznaka|Vrijednost|Jedinica", "4|1|1|1");
  DodajRed(iz, Red({"Raspon u smjeru x (osni)", "Lx", FmtZarez(2, u.Lx), "m"}));
  DodajRed(iz, Red({"Raspon u smjeru y (osni)", "Ly", FmtZarez(2, u.Ly), "m"}));
  DodajRed(iz, Red({"Debljina zopre", "h", FmtZarez(1, u.h * 100), "cm"}));
  DodajRed(iz, Red({"Širina oslonaca (zidova/greda)", "t", FmtZarez(1, u.t * 100), "cm"}));
  DodajRed(iz, Red({"Zaštitni sloj betona", "cnom", FmtZarez(0, u.cnom), "mm"}));
}

void PisiRubneUvjete(TIzvjestaj& iz, const TUlaz& u) {
  DodajOdjeljak(iz, "1.2 Rubni uvjeti");
  DodajTablicu(iz, "Rub|Oslanjanje|Susjedno polje", "2|2|2");
  for (int k = 1; k <= 4; ++k) {
    const TRub& rub = u.Rub[k];
    DodajRed(
        iz, Red({NaziviRubova[k], NaziviOslanjanja[rub.TipRuba == 1 ? 1 : 0], SusjednoPolje(rub)}));
  }
}

void PisiMaterijal(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r) {
  DodajOdjeljak(iz, "1.3 Materijal");
  DodajTablicu(iz, "Veličina|Oznaka|Vrijednost|Jedinica", "4|1|1|1");
  DodajRed(iz, Red({"Beton " + u.Beton + ", karakteristična čvrstoća", "fck", FmtZarez(1, u.fck),
                    "MPa"}));
  DodajRed(iz, Red({"Proračunska čvrstoća betona (alfa,cc = " + FmtZarez(2, u.AlfaCC) + ")", "fcd",
                    FmtZarez(2, r.fcd), "MPa"}));
  DodajRed(iz, Red({"Srednja vlačna čvrstoća", "fctm", FmtZarez(2, r.fctm), "MPa"}));
  DodajRed(iz, Red({"Modul elastičnosti betona", "Ecm", FmtZarez(0, r.Ecm), "MPa"}));
  DodajRed(iz, Red({"Relativna vlažnost okoline", "RH", FmtZarez(0, u.VlaznostRH), "%"}));
  DodajRed(iz, Red({"Starost betona pri opterećenju (skidanje oplate)", "t0",
                    FmtZarez(0, u.StarostOpterecenja), "dana"}));
  const char* const cementi[] = {"S", "N", "R"};
  DodajRed(iz,
           Red({"Razred cementa", "-", cementi[u.RazredCementa <= 2 ? u.RazredCementa : 1], "-"}));
  DodajRed(iz,
           Red({std::string("Sušenje ") + (u.SusenjeObaLica ? "s obje plohe" : "s jedne plohe") +
                    ", nazivna veličina 2Ac/u",
                "h0", FmtZarez(0, r.h0), "mm"}));
  DodajRed(iz, Red({u.PuzanjeUpisano ? "Koeficijent puzanja (upisan)"
                                     : "Koeficijent puzanja (EN 1992-1-1, Dodatak B)",
                    "fi(t,t0)", FmtZarez(2, r.Puzanje), "-"}));
  DodajRed(iz, Red({u.SkupljanjeUpisano ? "Deformacija skupljanja (upisana)"
                                        : "Deformacija skupljanja eps,cd + eps,ca (3.1.4)",
                    "eps,cs", FmtZarez(3, r.EpsCs), "‰"}));
  DodajRed(iz, Red({"Armatura B500B, granica popuštanja", "fyk", FmtZarez(0, u.fyk), "MPa"}));
  DodajRed(iz, Red({"Proračunska granica popuštanja", "fyd", FmtZarez(1, r.fyd), "MPa"}));
  DodajRed(iz, Red({"Modul elastičnosti čelika", "Es", FmtZarez(0, r.Es), "MPa"}));
}

void PisiUvjeteUporabivosti(TIzvjestaj& iz, const TUlaz& u) {
  DodajOdjeljak(iz, "1.4 Uvjeti uporabivosti");
  DodajTablicu(iz, "Veličina|Oznaka|Vrijednost|Jedinica", "4|1|1|1");
  const std::string_view razred = u.RazredIzlozenosti < NaziviIzlozenosti.size()
                                      ? NaziviIzlozenosti[u.RazredIzlozenosti]
                                      : std::string_view{"?"};
  DodajRed(iz, Red({"Razred izloženosti (preporučena wmax = " +
                        FmtZarez(1, PreporucenaSirinaPukotine(u.RazredIzlozenosti)) + " mm)",
                    "-", razred, "-"}));
  DodajRed(iz, Red({"Granična širina pukotine", "wk", FmtZarez(2, u.wk), "mm"}));
  DodajRed(iz, Red({"Granični progib", "L /", FmtZarez(0, u.Progib), "-"}));
  DodajRed(iz, Red({"Pregradni zidovi osjetljivi na progib", "-", u.PregradniZidovi ? "da" : "ne",
                    "-"}));
  if (u.PregradniZidovi) {
    DodajRed(iz, Red({"Starost betona pri izvedbi pregradnih zidova", "t",
                      FmtZarez(0, u.StarostPregrada), "dana"}));
  }
}

}  // namespace

void PisiUlaznePodatke(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r) {
  DodajPoglavlje(iz, "1. ULAZNI PODACI");
  PisiGeometriju(iz, u);
  PisiRubneUvjete(iz, u);
  PisiMaterijal(iz, u, r);
  PisiUvjeteUporabivosti(iz, u);
}

void PisiOpterecenje(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r) {
  DodajPoglavlje(iz, "2. ANALIZA OPTEREĆENJA");
  DodajTablicu(iz, "Opterećenje|Izračun|Vrijednost [kN/m2]", "3|3|1");
  DodajRed(iz, Red({"Vlastita težina zopre", FmtZarez(1, u.GamaBet) + " x " + FmtZarez(2, u.h),
                    FmtZarez(2, r.gVl)}));
  DodajRed(iz, Red({"Dodatno stalno opterećenje", "zadano", FmtZarez(2, u.gDod)}));
  DodajRed(iz, Red({"Ukupno stalno gk", "", FmtZarez(2, r.gk)}));
  DodajRed(iz, Red({"Uporabno qk", "zadano", FmtZarez(2, u.q)}));

  DodajOdjeljak(iz, "Kombinacije djelovanja");
  DodajFormulu(iz, "GSN:  pEd = gamaG x gk + gamaQ x qk = " + FmtZarez(2, u.GamaG) + " x " +
                       FmtZarez(2, r.gk) + " + " + FmtZarez(2, u.GamaQ) + " x " + FmtZarez(2, u.q) +
                       " = " + FmtZarez(2, r.pEd) + " kN/m2");
  DodajFormulu(iz, "GSU karakteristična:  pk = gk + qk = " + FmtZarez(2, r.pk) + " kN/m2");
  DodajFormulu(iz, "GSU nazovistalna:  pqp = gk + psi2 x qk = " + FmtZarez(2, r.gk) + " + " +
                       FmtZarez(2, u.Psi2) + " x " + FmtZarez(2, u.q) + " = " + FmtZarez(2, r.pqp) +
                       " kN/m2");
}

}  // namespace zopra::izvjestaj

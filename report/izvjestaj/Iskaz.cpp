// Chapter 7: the reinforcement plan, the bar and mesh schedules and the material take-off.
#include "core/ZopraSavijanje.h"
#include "report/izvjestaj/Interno.h"

#include <cassert>
#include <vector>

namespace zopra::izvjestaj {
namespace {

void PisiIskazSipki(TIzvjestaj& iz, const TRezultat& r) {
  DodajOdjeljak(iz, "7.1 Iskaz armature - šipke (B500B)");
  DodajTablicu(iz, "Poz|Opis|Oblik|%%c [mm]|L [m]|n [kom]|Ukupno [m]|Masa [kg]", "1|4|3|1|1|1|1|1");
  for (const auto& p : r.Pozicije) {
    const double l = DuljinaSipke(p), ukupno = l * p.Komada;
    DodajRed(iz, Red({std::to_string(p.Broj), p.Opis, OpisOblika(p), FmtZarez(0, p.Fi),
                      FmtZarez(2, l), std::to_string(p.Komada), FmtZarez(2, ukupno),
                      FmtZarez(2, ukupno * MasaSipke(p.Fi))}));
  }
}

// A bending dimension in cm, blank where the shape has none.
std::string MjeraCm(double m) { return m > 0 ? FmtZarez(1, m * 100) : std::string(); }

// The bending schedule beside the bar schedule: the ISO 3766 shape code and outside dimensions
// A–E the bending shop works to, the mandrel and the length to cut.
void PisiPlanSavijanja(TIzvjestaj& iz, const TRezultat& r) {
  if (r.Pozicije.empty()) return;
  DodajTekst(iz, "Plan savijanja (oblici po HRN EN ISO 3766, vanjske mjere):");
  DodajTablicu(iz, "Poz|Oblik|A [cm]|B [cm]|C [cm]|D [cm]|E [cm]|Trn [mm]|L [m]|L rez. [m]",
               "1|1|1|1|1|1|1|1|1|1");
  for (const auto& p : r.Pozicije) {
    const TSavijanje s = SavijanjePozicije(p);
    DodajRed(iz, Red({std::to_string(p.Broj), s.Sifra, MjeraCm(s.Mjere[0]), MjeraCm(s.Mjere[1]),
                      MjeraCm(s.Mjere[2]), MjeraCm(s.Mjere[3]), MjeraCm(s.Mjere[4]),
                      s.Trn > 0 ? FmtZarez(0, s.Trn) : "-", FmtZarez(2, s.Razvijena),
                      FmtZarez(3, s.Rezanje)}));
  }
  DodajNapomenu(iz,
                "L je razvijena duljina (zbroj osnih mjera), na kojoj su računate mase; duljina "
                "rezanja L rez. manja je za skraćenje osi u svakom pregibu oko trna promjera "
                "4 %%c za %%c <= 16 mm, odnosno 7 %%c za veće (EN 1992-1-1, tablica 8.1N).");
}

void PisiRekapitulacijuSipki(TIzvjestaj& iz, const TRezultat& r) {
  DodajOdjeljak(iz, "7.2 Rekapitulacija šipki");
  DodajTablicu(iz, "%%c [mm]|Ukupna duljina [m]|Masa po metru [kg/m]|Masa [kg]", "1|1|1|1");
  for (const auto& s : r.SipkeRekap) {
    DodajRed(iz, Red({FmtZarez(0, s.Fi), FmtZarez(2, s.Duljina), FmtZarez(3, MasaSipke(s.Fi)),
                      FmtZarez(2, s.Masa)}));
  }
  DodajRed(iz, "UKUPNO|||" + FmtZarez(2, r.MasaSipki));
}

// "%%c8,0/15": wire diameter in mm, spacing in cm.
std::string OpisZica(double fi, double razmak) {
  return "%%c" + FmtZarez(1, fi) + "/" + FmtZarez(0, razmak / 10);
}

// The key to the pieces' marks on the plan: mesh, zone, cut size and how many are laid.
void PisiKomadeMreza(TIzvjestaj& iz, const TRezultat& r, const TKatalogMreza& katalog) {
  std::vector<int> komada;
  for (const TListMreze& l : r.Listovi) {
    if (l.Oznaka <= 0) continue;
    if (komada.size() < static_cast<std::size_t>(l.Oznaka))
      komada.resize(static_cast<std::size_t>(l.Oznaka), 0);
    ++komada[static_cast<std::size_t>(l.Oznaka) - 1];
  }
  if (komada.empty()) return;
  DodajTekst(iz, "Komadi mreža s oznakama na nacrtu armature (plan rezanja je na nacrtu):");
  DodajTablicu(iz, "Oznaka komada|Mreža|Zona|Duljina x širina [m]|Kom", "1|1|1|2|1");
  std::vector<bool> ispisana(komada.size(), false);
  for (const TListMreze& l : r.Listovi) {
    if (l.Oznaka <= 0 || ispisana[static_cast<std::size_t>(l.Oznaka) - 1]) continue;
    ispisana[static_cast<std::size_t>(l.Oznaka) - 1] = true;
    DodajRed(iz, Red({OznakaKomada(l), MrezaKataloga(katalog, l.Mreza).Naziv,
                      l.Gornja ? "gornja" : "donja", DimenzijeKomada(l),
                      std::to_string(komada[static_cast<std::size_t>(l.Oznaka) - 1])}));
  }
}

void PisiIskazMreza(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r,
                    const TKatalogMreza& katalog) {
  DodajOdjeljak(iz, "7.3 Iskaz mreža (B500B)");
  DodajTablicu(iz, "Mreža|Zona|Nosive|Poprečne|Dimenzije lista [m]|Kom|kg/m2|Masa [kg]",
               "1|1|1|1|2|1|1|1");
  const std::string list = FmtZarez(2, u.MrezaL) + " x " + FmtZarez(2, u.MrezaB);
  for (const auto& s : r.MrezeRekap) {
    const TMreza& m = MrezaKataloga(katalog, s.Mreza);
    DodajRed(iz,
             Red({m.Naziv, s.Gornja ? "gornja" : "donja", OpisZica(m.FiUzduzne, m.RazmakUzduzne),
                  OpisZica(m.FiPoprecne, m.RazmakPoprecne), list, std::to_string(s.Listova),
                  FmtZarez(2, MasaMreze(m)), FmtZarez(2, s.Masa)}));
  }
  DodajRed(iz, "UKUPNO|||||||" + FmtZarez(2, r.MasaMreza));
  DodajNapomenu(iz, "Preklopi mreža navedeni su u poglavlju 6 (najmanje " +
                        FmtZarez(0, u.Preklop * 100) + " cm). Broj listova uključuje rezanje.");
  PisiKomadeMreza(iz, r, katalog);
}

void PisiMaterijale(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r) {
  DodajOdjeljak(iz, "7.4 Iskaz materijala");
  DodajTablicu(iz, "Materijal|Količina|Jedinica", "4|1|1");
  DodajRed(iz, Red({"Beton " + u.Beton + " (" + FmtZarez(2, u.Lx + u.t) + " x " +
                        FmtZarez(2, u.Ly + u.t) + " x " + FmtZarez(2, u.h) + ")",
                    FmtZarez(2, r.VBetona), "m3"}));
  DodajRed(iz, Red({"Oplata donje plohe zopre", FmtZarez(2, r.AOplate), "m2"}));
  if (r.MasaSipki > 0)
    DodajRed(iz, Red({"Armatura B500B - šipke", FmtZarez(1, r.MasaSipki), "kg"}));
  if (r.MasaMreza > 0)
    DodajRed(iz, Red({"Armatura B500B - mreže", FmtZarez(1, r.MasaMreza), "kg"}));
  const double masa = r.MasaSipki + r.MasaMreza;
  DodajRed(iz, Red({"Armatura ukupno", FmtZarez(1, masa), "kg"}));
  if (r.VBetona > 0)
    DodajRed(iz, Red({"Utrošak armature", FmtZarez(1, masa / r.VBetona), "kg/m3"}));
}

}  // namespace

void PisiIskaz(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r, const TKatalogMreza& katalog) {
  DodajPoglavlje(iz, "7. NACRT ARMATURE I ISKAZ MATERIJALA");
  DodajSliku(iz, 2, "Slika 3. Plan armature zopre");
  if (!r.Pozicije.empty()) {
    PisiIskazSipki(iz, r);
    PisiPlanSavijanja(iz, r);
    PisiRekapitulacijuSipki(iz, r);
  }
  if (!r.MrezeRekap.empty()) PisiIskazMreza(iz, u, r, katalog);
  PisiMaterijale(iz, u, r);
}

}  // namespace zopra::izvjestaj

// The window's schedule grid: the same positions, totals and masses the report prints, as rows
// of eleven cells ("Poz", "Opis", "Oblik", "fi [mm]", "L [m]", "n [kom]", "Ukupno [m]", "Masa
// [kg]", then the bending schedule's "ISO 3766", "Trn [mm]", "L rez. [m]").
#include "core/ZopraSavijanje.h"
#include "report/ZopraIzvjestaj.h"

#include <string>
#include <vector>

namespace zopra {
namespace {

enum Stupac { Poz, Opis, Oblik, Fi, L, N, Ukupno, Masa, Sifra, Trn, Rezanje, BrojStupaca };

using TRed = std::vector<std::string>;

TRed PrazanRed() { return TRed(BrojStupaca); }

TRed RedSOpisom(std::string opis, int stupac = -1, std::string vrijednost = {}) {
  TRed red = PrazanRed();
  red[Opis] = std::move(opis);
  if (stupac >= 0) red[static_cast<std::size_t>(stupac)] = std::move(vrijednost);
  return red;
}

}  // namespace

std::vector<std::vector<std::string>> RedoviIskaza(const TUlaz& ulaz, const TRezultat& rez,
                                                   const TKatalogMreza& katalog) {
  std::vector<TRed> redovi;
  redovi.push_back({"Poz", "Opis", "Oblik", "fi [mm]", "L [m]", "n [kom]", "Ukupno [m]",
                    "Masa [kg]", "ISO 3766", "Trn [mm]", "L rez. [m]"});

  for (const TPozicija& p : rez.Pozicije) {
    const double l = DuljinaSipke(p), ukupno = l * p.Komada;
    const TSavijanje s = SavijanjePozicije(p);
    redovi.push_back({std::to_string(p.Broj), p.Opis, OpisOblika(p), FmtZarez(0, p.Fi),
                      FmtZarez(2, l), std::to_string(p.Komada), FmtZarez(2, ukupno),
                      FmtZarez(2, ukupno * MasaSipke(p.Fi)), s.Sifra,
                      s.Trn > 0 ? FmtZarez(0, s.Trn) : "-", FmtZarez(3, s.Rezanje)});
  }
  redovi.push_back(PrazanRed());

  if (!rez.SipkeRekap.empty()) {
    redovi.push_back(RedSOpisom("REKAPITULACIJA ŠIPKI"));
    for (const TSipkaStavka& s : rez.SipkeRekap) {
      TRed red = RedSOpisom("fi " + FmtZarez(0, s.Fi));
      red[Ukupno] = FmtZarez(2, s.Duljina);
      red[Masa] = FmtZarez(2, s.Masa);
      redovi.push_back(std::move(red));
    }
    redovi.push_back(RedSOpisom("UKUPNO ŠIPKE", Masa, FmtZarez(2, rez.MasaSipki)));
    redovi.push_back(PrazanRed());
  }

  const std::string list =
      " (" + FmtZarez(2, ulaz.MrezaL) + " x " + FmtZarez(2, ulaz.MrezaB) + " m)";
  for (const TMrezaStavka& s : rez.MrezeRekap) {
    TRed red = RedSOpisom(MrezaKataloga(katalog, s.Mreza).Naziv + list);
    red[Poz] = "M";
    red[Oblik] = s.Gornja ? "gornja" : "donja";
    red[N] = std::to_string(s.Listova);
    red[Masa] = FmtZarez(2, s.Masa);
    redovi.push_back(std::move(red));
  }
  if (!rez.MrezeRekap.empty()) {
    redovi.push_back(RedSOpisom("UKUPNO MREŽE", Masa, FmtZarez(2, rez.MasaMreza)));
    redovi.push_back(PrazanRed());
  }

  redovi.push_back(RedSOpisom("Beton " + ulaz.Beton + " [m3]", Masa, FmtZarez(2, rez.VBetona)));
  redovi.push_back(
      RedSOpisom("Armatura ukupno [kg]", Masa, FmtZarez(1, rez.MasaSipki + rez.MasaMreza)));
  return redovi;
}

}  // namespace zopra

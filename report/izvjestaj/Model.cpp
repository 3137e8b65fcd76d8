// Building the report document block by block, and the small helpers of its tables.
#include "report/ZopraIzvjestaj.h"

#include "core/ZopraTekst.h"

#include <cassert>
#include <utility>

namespace zopra {

// Every text of the document enters through DodajBlok or DodajRed, where control characters of
// user texts (a tab or line break in a title) become blanks for the text report and the RTF alike.
void DodajBlok(TIzvjestaj& iz, TVrstaBloka vrsta, std::string tekst) {
  TBlok b;
  b.Vrsta = vrsta;
  b.Tekst = TekstZaIspis(tekst);
  iz.Blokovi.push_back(std::move(b));
}

void DodajPoglavlje(TIzvjestaj& iz, std::string tekst) {
  DodajBlok(iz, TVrstaBloka::Poglavlje, std::move(tekst));
}
void DodajOdjeljak(TIzvjestaj& iz, std::string tekst) {
  DodajBlok(iz, TVrstaBloka::Odjeljak, std::move(tekst));
}
void DodajTekst(TIzvjestaj& iz, std::string tekst) {
  DodajBlok(iz, TVrstaBloka::Tekst, std::move(tekst));
}
void DodajFormulu(TIzvjestaj& iz, std::string tekst) {
  DodajBlok(iz, TVrstaBloka::Formula, std::move(tekst));
}
void DodajNapomenu(TIzvjestaj& iz, std::string tekst) {
  DodajBlok(iz, TVrstaBloka::Napomena, std::move(tekst));
}
void DodajPrijelom(TIzvjestaj& iz) { DodajBlok(iz, TVrstaBloka::Prijelom, {}); }

void DodajTablicu(TIzvjestaj& iz, std::string zaglavlje, std::string stupci) {
  DodajBlok(iz, TVrstaBloka::Tablica, {});
  iz.Blokovi.back().Stupci = std::move(stupci);
  DodajRed(iz, std::move(zaglavlje));
}

void DodajRed(TIzvjestaj& iz, std::string red) {
  assert(!iz.Blokovi.empty() && iz.Blokovi.back().Vrsta == TVrstaBloka::Tablica);
  if (iz.Blokovi.empty()) return;  // a row without a table has nowhere to go
  iz.Blokovi.back().Redovi.push_back(TekstZaIspis(red));
}

void DodajSliku(TIzvjestaj& iz, std::int32_t brojSlike, std::string naslov) {
  DodajBlok(iz, TVrstaBloka::Slika, std::move(naslov));
  iz.Blokovi.back().BrojSlike = brojSlike;
}

std::string_view StatusTekst(bool ok) { return ok ? "zadovoljava" : "NE ZADOVOLJAVA"; }

std::string StatusProracuna(const TRezultat& rez) {
  if (rez.ProjektOK)
    return "  Proračun završen - zopra zadovoljava.  Armatura: " +
           FmtZarez(1, rez.MasaSipki + rez.MasaMreza) + " kg";
  return "  Proračun završen - ZOPRA NE ZADOVOLJAVA SVE PROVJERE (vidi napomene na kraju "
         "proračuna).";
}

int RastaviRed(std::string_view red, std::vector<std::string>& celije) {
  celije.clear();
  for (;;) {
    const auto bar = red.find('|');
    celije.emplace_back(red.substr(0, bar));
    if (bar == std::string_view::npos) break;
    red.remove_prefix(bar + 1);
  }
  return static_cast<int>(celije.size());
}

}  // namespace zopra

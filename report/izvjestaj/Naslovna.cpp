// The report's title page: the slab, the document status and the project's data as the sheet's
// title block gives them, the revision table, then a page break before the first chapter.
#include "core/ZopraProjekt.h"
#include "core/ZopraTekst.h"
#include "report/izvjestaj/Interno.h"

namespace zopra::izvjestaj {
namespace {

// "a, b": the parts given, joined.
std::string Spoji(const std::string& a, const std::string& b, std::string_view spoj = ", ") {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + std::string(spoj) + b;
}

}  // namespace

void PisiNaslovnu(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r, const std::string& datum) {
  const TPodaciProjekta& p = u.Projekt;
  DodajPoglavlje(iz, "STATIČKI PRORAČUN - " + u.Naziv);
  // A failing design says so at its head, before anyone reads a number of it.
  if (!r.ProjektOK) DodajTekst(iz, std::string(StatusNeZaIzvedbu));
  DodajTekst(iz,
             "Armiranobetonska zopra oslonjena na četiri ruba. Proračun prema HRN EN 1990, "
             "HRN EN 1991-1-1 i HRN EN 1992-1-1 (Eurokod 2). Datum: " +
                 datum);
  // The fields left empty stay out; the content, the date and the status are always there.
  DodajTablicu(iz, "Podatak|Vrijednost", "2|5");
  const auto red = [&](std::string_view naziv, const std::string& vrijednost) {
    if (!vrijednost.empty()) DodajRed(iz, Red({naziv, vrijednost}));
  };
  red("Projektni ured", Spoji(p.Tvrtka, p.AdresaTvrtke));
  red("Investitor", p.Investitor);
  red("Građevina", p.Gradjevina);
  red("Lokacija", p.Lokacija);
  red("Sadržaj", "Statički proračun - " + TekstZaIspis(u.Naziv));
  red("Faza projekta", p.Faza);
  red("Broj projekta", p.BrojProjekta);
  red("ZOP / TD", p.BrojZOP);
  red("Broj nacrta", p.BrojNacrta);
  red("Revizija", p.Revizija);
  red("Datum", p.Datum.empty() ? datum : p.Datum);
  red("Status", StatusDokumenta(p, r.ProjektOK));
  red("Projektant",
      Spoji(p.Projektant, p.Ovlastenje.empty() ? std::string() : "ovlaštenje br. " + p.Ovlastenje));
  red("Kontrolirao", p.Kontrolirao);
  red("Odobrio", p.Odobrio);
  const std::vector<TIzmjena> izmjene = IzmjeneProjekta(p);
  if (!izmjene.empty()) {
    DodajTablicu(iz, "Rev.|Datum|Opis izmjene", "1|2|5");
    for (const TIzmjena& i : izmjene) DodajRed(iz, Red({i.Oznaka, i.Datum, i.Opis}));
  }
  DodajPrijelom(iz);
}

}  // namespace zopra::izvjestaj

// The calculation report of one slab: title, the chapters in order, and the conclusion.
#include "core/ZopraOptimizacija.h"
#include "core/ZopraTekst.h"
#include "report/izvjestaj/Interno.h"

#include <cstdio>
#include <ctime>

namespace zopra {

namespace izvjestaj {

std::string Red(std::initializer_list<std::string_view> celije) {
  std::string red;
  bool prva = true;
  for (const auto c : celije) {
    if (!prva) red += '|';
    // A bar inside a text (a mesh name of the user's catalogue) would split its cell and shift
    // every number after it under the wrong heading; the broken bar looks alike and splits nothing.
    for (const char z : c) {
      if (z == '|') {
        red += "\u00A6";
      } else {
        red += z;
      }
    }
    prva = false;
  }
  return red;
}

void PisiZakljucak(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r) {
  DodajPoglavlje(iz, "8. ZAKLJUČAK");
  // The whole design's verdict: a failed serviceability or detailing check keeps Zadovoljava
  // (the ultimate limit state) yet the slab is not for construction.
  if (r.ProjektOK) {
    DodajTekst(iz, "Zopra zadovoljava sve provedene provjere GSN i GSU uz odabranu armaturu.");
    DodajTekst(iz, "Status dokumenta: " + StatusDokumenta(u.Projekt, true) + ".");
  } else {
    const std::vector<TProvjera> pale = NeispunjeneProvjere(r);
    DodajTekst(iz, "Zopra " + std::string(StatusNeZaIzvedbu) +
                       (pale.empty() ? "" : ". Ne zadovoljava: " + NaziviProvjera(pale)) +
                       " - vidjeti napomene.");
  }
  for (const auto& poruka : r.Poruke) DodajNapomenu(iz, poruka);
}

// The leading "7." of a chapter or "7.3" of a section title: its length with the blank after it,
// 0 for a title without a number.
std::size_t DuljinaBroja(const std::string& naslov, bool odjeljak) {
  std::size_t i = 0;
  const auto znamenke = [&] {
    const std::size_t od = i;
    while (i < naslov.size() && naslov[i] >= '0' && naslov[i] <= '9') ++i;
    return i > od;
  };
  if (!znamenke() || i >= naslov.size() || naslov[i] != '.') return 0;
  ++i;
  if (odjeljak && !znamenke()) return 0;
  return i < naslov.size() && naslov[i] == ' ' ? i + 1 : 0;
}

// Sections are numbered in the order they stand within their chapter, so a section left out
// (no bars, no meshes) leaves no gap: 7.1, 7.2, never 7.2 then 7.4.
void NumerirajOdjeljke(TIzvjestaj& iz) {
  std::string poglavlje;
  int odjeljak = 0;
  for (TBlok& b : iz.Blokovi) {
    if (b.Vrsta == TVrstaBloka::Poglavlje) {
      const std::size_t n = DuljinaBroja(b.Tekst, false);
      poglavlje = n ? b.Tekst.substr(0, n - 2) : std::string();
      odjeljak = 0;
    } else if (b.Vrsta == TVrstaBloka::Odjeljak && !poglavlje.empty()) {
      if (const std::size_t n = DuljinaBroja(b.Tekst, true))
        b.Tekst = poglavlje + "." + std::to_string(++odjeljak) + b.Tekst.substr(n - 1);
    }
  }
}

}  // namespace izvjestaj

std::string FmtDatum(std::chrono::year_month_day datum) {
  char tekst[16];
  std::snprintf(tekst, sizeof tekst, "%02u.%02u.%04d.", static_cast<unsigned>(datum.day()),
                static_cast<unsigned>(datum.month()), static_cast<int>(datum.year()));
  return tekst;
}

std::chrono::year_month_day DanasnjiDatum() {
  const std::time_t sada = std::time(nullptr);
  std::tm lokalno{};
  localtime_r(&sada, &lokalno);
  return std::chrono::year{lokalno.tm_year + 1900} /
         std::chrono::month{static_cast<unsigned>(lokalno.tm_mon + 1)} /
         std::chrono::day{static_cast<unsigned>(lokalno.tm_mday)};
}

void IzvjestajProracuna(const TUlaz& ulaz, const TRezultat& rez, TIzvjestaj& iz,
                        std::chrono::year_month_day datum, const TKatalogMreza& katalog) {
  iz.Blokovi.clear();
  iz.Naslov = TekstZaIspis(ulaz.Naziv);
  izvjestaj::PisiNaslovnu(iz, ulaz, rez, FmtDatum(datum));
  izvjestaj::PisiUlaznePodatke(iz, ulaz, rez);
  izvjestaj::PisiOpterecenje(iz, ulaz, rez);
  izvjestaj::PisiRezneSile(iz, ulaz, rez);
  izvjestaj::PisiNosivost(iz, ulaz, rez);
  izvjestaj::PisiUporabivost(iz, ulaz, rez);
  izvjestaj::PisiOdabranuArmaturu(iz, ulaz, rez);
  izvjestaj::PisiIskaz(iz, ulaz, rez, katalog);
  izvjestaj::PisiZakljucak(iz, ulaz, rez);
  izvjestaj::NumerirajOdjeljke(iz);
}

}  // namespace zopra

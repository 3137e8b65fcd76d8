// The calculation report: a neutral document of blocks (headings, paragraphs, formula lines,
// tables, figures, notes, page breaks), its plain-text rendering for a fixed-pitch font, and the
// content builder that writes the whole report of one slab from its input and result.
#pragma once

#include "core/ZopraCalc.h"
#include "core/ZopraTypes.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zopra {

// Kind of a report block; the values are stable (the RTF writer and the tests rely on them).
enum class TVrstaBloka : std::uint8_t {
  Poglavlje = 0,  // chapter heading; the first block of a report is its title
  Odjeljak = 1,   // section heading
  Tekst = 2,      // paragraph
  Formula = 3,    // formula or calculation line
  Tablica = 4,    // table: Redovi and Stupci
  Slika = 5,      // figure: caption in Tekst, drawing in BrojSlike
  Napomena = 6,   // note
  Prijelom = 7,   // page break
};

// One block of the report. Texts and cells may carry "%%c", the diameter sign, which each
// renderer writes in its own way.
struct TBlok {
  TVrstaBloka Vrsta = TVrstaBloka::Tekst;
  std::string Tekst;                // empty for tables and page breaks
  std::vector<std::string> Redovi;  // table rows, cells separated by "|"; the first is the header
  std::string Stupci;               // table column weights, e.g. "4|1|1|1" (for the RTF writer)
  std::int32_t BrojSlike = -1;      // figure: 0 static system, 1 moment diagrams, 2 plan
};

class TIzvjestaj {
 public:
  std::vector<TBlok> Blokovi;  // in report order
  std::string Naslov;          // document title: the slab's position name
};

// ---- Building: every operation appends one block (DodajRed one row) ----

void DodajBlok(TIzvjestaj& iz, TVrstaBloka vrsta, std::string tekst);
void DodajPoglavlje(TIzvjestaj& iz, std::string tekst);
void DodajOdjeljak(TIzvjestaj& iz, std::string tekst);
void DodajTekst(TIzvjestaj& iz, std::string tekst);
void DodajFormulu(TIzvjestaj& iz, std::string tekst);
void DodajNapomenu(TIzvjestaj& iz, std::string tekst);
void DodajPrijelom(TIzvjestaj& iz);
// A table with its header row, e.g. DodajTablicu(iz, "Rub|Oslanjanje|Susjedno polje", "2|2|2").
void DodajTablicu(TIzvjestaj& iz, std::string zaglavlje, std::string stupci);
// Appends a row to the last block, which must be a table.
void DodajRed(TIzvjestaj& iz, std::string red);
void DodajSliku(TIzvjestaj& iz, std::int32_t brojSlike, std::string naslov);

// "zadovoljava" or "NE ZADOVOLJAVA": the text of every status cell.
std::string_view StatusTekst(bool ok);

// Splits a row at every "|" into celije (cleared first) and returns their count. Empty cells
// count: "a||b|" gives "a", "", "b", ""; a row without a bar, also "", gives one cell.
int RastaviRed(std::string_view red, std::vector<std::string>& celije);

// The whole report as fixed-pitch text, CR LF after every line, "%%c" written as "fi".
// Table columns are as wide as their widest cell in characters (not bytes): the first column
// left-aligned, the others right-aligned, a rule of "-" under the header line.
std::string IzvjestajUTekst(const TIzvjestaj& iz);

// ---- Content ----

// The status line after a calculation: the verdict, and the steel mass of a slab that passes
// every check (ProjektOK: serviceability and detailing included). Begins with two blanks like every
// status text.
std::string StatusProracuna(const TRezultat& rez);

// "05.03.2024.": the date as the report prints it.
std::string FmtDatum(std::chrono::year_month_day datum);
// Today's local date.
std::chrono::year_month_day DanasnjiDatum();

// Empties iz and writes the complete calculation report of the slab: the title with the date,
// eight chapters from the input data to the conclusion, the calculation's messages as notes.
// The mesh schedule names the meshes of katalog, the one the result was calculated with.
void IzvjestajProracuna(const TUlaz& ulaz, const TRezultat& rez, TIzvjestaj& iz,
                        std::chrono::year_month_day datum = DanasnjiDatum(),
                        const TKatalogMreza& katalog = Mreze);

// ---- The schedule grid of the window ----

// The rows of the window's "Iskaz armature" grid, eight cells each, the header row first: the
// bar positions, an empty row, the bar recapitulation with its total and an empty row (when
// there are bars), the mesh schedule with its total and an empty row (when there are meshes),
// then the concrete volume and, last, the total steel mass.
std::vector<std::vector<std::string>> RedoviIskaza(const TUlaz& ulaz, const TRezultat& rez,
                                                   const TKatalogMreza& katalog = Mreze);

}  // namespace zopra

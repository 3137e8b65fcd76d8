// The project file (.zpr) that stores one slab's input, and the validation of that input.
#pragma once

#include "core/ZopraTypes.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zopra {

// The project file's bytes (code page 1250, CR LF): sections Opce, Geometrija, Rub1..Rub4,
// Opterecenje, Materijal, Armatura. fck is never written; it follows from the class name.
std::string ProjektUTekst(const TUlaz& u);
// Writes the project through a temporary file: a failed save leaves the earlier file intact
// and throws std::runtime_error naming the file. The temporary of a save killed earlier goes.
void SpremiProjekt(const TUlaz& u, const std::filesystem::path& p);

// Reads project text (code page 1250 or UTF-8) forgivingly: a missing section or key, or an
// unreadable value, keeps the default (stored files rely on it). Each unreadable value, unknown
// concrete class, repeated key, over-long title (cut to 200 characters), reinforcement kind out
// of range and every line skipped (malformed, or a section or key not known, with its number and
// text) is named in one Croatian line of upozorenja, so that no default passes unseen. A value
// with no safe default (an unknown exposure class, an edge support other than 0 or 1) is named
// there too; UcitajProjekt refuses the file for it.
TUlaz ProjektIzTeksta(std::string_view bajtovi, std::vector<std::string>* upozorenja = nullptr);
// A missing file (or a dangling link) throws std::runtime_error "Datoteka ne postoji: …". Throws
// TOdbijenaDatoteka naming the file when it holds a value with no safe default, is larger than
// NajvecaUlaznaDatoteka, is no regular file, or holds no key of any section of a project (an
// empty file, another format); std::runtime_error when it cannot be read.
TUlaz UcitajProjekt(const std::filesystem::path& p, std::vector<std::string>* upozorenja = nullptr);

// The message of the first rule the input breaks, or nothing when the slab can be calculated
// with the meshes of katalog (the thickest mesh must fit in the slab).
std::optional<std::string> PrvaGreskaUlaza(const TUlaz& u, const TKatalogMreza& katalog = Mreze);

// ---- The project data as documents print them ----

// One row of the revision table: its mark, date and what changed.
struct TIzmjena {
  std::string Oznaka, Datum, Opis;
  bool operator==(const TIzmjena&) const = default;
};
// The filled rows of the revision table in order, each row's text split at its first two ";"
// (blanks around each part dropped): "B; 10.01.2027.; armatura ruba 2" -> B, 10.01.2027., ...
std::vector<TIzmjena> IzmjeneProjekta(const TPodaciProjekta& p);
// "x / y": this sheet's number of the set's count, 1 for either left empty.
std::string ListOdListova(const TPodaciProjekta& p);
// The drawing's content: the project's own, else "Nacrt armature – " and the slab's name.
std::string SadrzajNacrta(const TUlaz& u);

}  // namespace zopra

// zopra-cli over a whole floor: several project files (or folders of .zpr), each slab's outputs
// in a folder of its own under the output folder, and one summary table of all of them.
#pragma once

#include "core/ZopraCalc.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zopra {

// One row of the summary.
struct TStavkaPregleda {
  std::filesystem::path Datoteka;  // the project file
  std::string Mapa;                // the slab's folder under the output folder; empty when none
  bool Ucitan = false;             // the project was read: title, spans, thickness and kind hold
  std::string Naziv;
  double Lx = 0, Ly = 0, h = 0;  // m, as entered
  std::uint8_t TipArmature = 0;
  std::string Ocjena;           // "zadovoljava", "ne zadovoljava", "neispravan ulaz", "greška"
  std::optional<double> Masa;   // kg of steel, bars and meshes; none without a calculation
  std::string PrvaNeispunjena;  // the first failing check, the validation or file message
  bool GreskaUlaza = false;     // the slab fails validation
  bool GreskaDatoteke = false;  // the project could not be read or its outputs written
  std::string Napomena;         // what became of the slab's folder when not written afresh
  bool Zastarjela = false;      // no project: a folder of an earlier summary, kept or removed
};

// The project files named: files as given, folders replaced by their *.zpr files in name order.
// Throws std::runtime_error for a name that does not exist or a folder without projects.
std::vector<std::filesystem::path> ProjektiPregleda(
    const std::vector<std::filesystem::path>& argumenti);

// pregled.csv: UTF-8 with a byte-order mark, ';' between fields, decimal comma, CR LF.
std::string PregledUCsv(const std::vector<TStavkaPregleda>& stavke);
nlohmann::ordered_json PregledUJson(const std::vector<TStavkaPregleda>& stavke);

// Every file a slab's folder may hold, the PNG pictures included: the names that slab's set owns.
extern const std::vector<std::string> ImenaIzlazaZopre;

// A slab's folder name from its project file: the name without its extension as ImeZaPrikaz
// shows it, cut to 200 bytes, never hidden (a leading
// dot becomes '_'), never the summary's own names and never one already in zauzete (compared
// regardless of letter case: "a", "a-2", ...). The name is added to zauzete.
std::string MapaZopre(const std::filesystem::path& projekt, std::vector<std::string>& zauzete);

// Writes a calculated slab's outputs into a folder (the front end's ordinary output writer).
// What it tells of the files it wrote goes to izvjesce; it may be called from several threads at
// once, each time for another folder.
using TPisacIzlaza = std::function<void(const TUlaz&, const TRezultat&,
                                        const std::filesystem::path& mapa, std::ostream& izvjesce)>;

// Loads, validates and calculates every project, writes each slab's outputs through
// pisi into izlaz/<MapaZopre>, then pregled.csv and pregled.json into izlaz in one commit with
// the removal of the folders of slabs refused this time and of projects gone since the last
// summary (their old results would pass for current ones). The floor folder is locked for the
// whole run; a slab's folder is removed only under its own lock, after its own recovery, and
// only when it holds nothing but this program's outputs (else it is kept and the summary says
// why). A slab whose outputs cannot be written keeps its previous folder and is listed as "nije
// osvježeno" with the reason. A slab that fails validation, is no project or cannot be read is
// listed with its message and the run goes on; warnings of loading go to greske. Returns 1 when
// a file could not be read or written, else 2 when a slab was refused (validation, not a
// project), else 0; throws std::runtime_error when the summary cannot be committed.
// The slabs are calculated and written by up to poslova threads at once; what is told and the
// summary keep project order and are the same for any number.
int PokreniPregled(const std::vector<std::filesystem::path>& projekti,
                   const std::filesystem::path& izlaz, const TPisacIzlaza& pisi,
                   std::ostream& izvjesce, std::ostream& greske, int poslova = 1);

}  // namespace zopra

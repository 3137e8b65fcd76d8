// Text at the file boundaries: the program keeps UTF-8; the project file, the mesh catalogue
// and the DXF hold code page 1250. Also the character count that lays out text.
#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zopra {

// UTF-8 -> code page 1250; a character the code page cannot hold becomes '?'.
std::string Utf8U1250(std::string_view utf8);
// Code page 1250 -> UTF-8; the five unassigned bytes become '?'.
std::string Cp1250UUtf8(std::string_view cp1250);
// True for well-formed UTF-8 (shortest forms, no surrogates).
bool JeValjaniUtf8(std::string_view bajtovi);
// Bytes of a text file as UTF-8 (a BOM dropped): valid UTF-8 is taken as it is; a text with valid
// multi-byte sequences and no more broken bytes than such sequences is UTF-8 with each broken
// byte as U+FFFD; anything else is read as code page 1250.
std::string TekstDatotekeUUtf8(std::string_view bajtovi);

// UTF-8 text of the model to UTF-16 for the EMF pictures and the IFC model; "%%c" and "%%C"
// become the diameter sign U+00D8, a byte that is not valid UTF-8 becomes U+FFFD.
std::u16string UTF16Tekst(std::string_view utf8);
// Appends one character to a UTF-8 text.
void DodajUtf8(std::string& utf8, char32_t znak);

// Unicode code points of a UTF-8 text: "Širina" has 6, "%%c" 3. A stray byte counts as one.
std::size_t BrojZnakova(std::string_view utf8);
// Calls f(code point) for each character of a UTF-8 text; a stray byte gives U+FFFD.
template <typename F>
void ZaSvakiZnak(std::string_view utf8, F&& f);
char32_t SljedeciZnak(std::string_view utf8, std::size_t& i);

// The largest project file or mesh catalogue read: 1 MiB, a thousand times a real one. A bigger
// file (or a device such as /dev/zero) is refused before it is read.
inline constexpr std::size_t NajvecaUlaznaDatoteka = std::size_t{1} << 20;

// A file looked at and turned away as input: larger than the bound, not a regular file (a pipe,
// a device, a socket), not a project. Distinct from a file that could not be read at all.
struct TOdbijenaDatoteka : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads a whole regular file of at most najvise bytes. Throws TOdbijenaDatoteka naming the file
// when it is larger or no regular file (a pipe is never waited on), std::runtime_error with the
// reason when it cannot be opened or read.
std::string CitajDatoteku(const std::filesystem::path& p,
                          std::size_t najvise = NajvecaUlaznaDatoteka);
// Writes bytes to a temporary file beside the target, then renames it over the target: a failure
// never leaves a half-written file and never touches the previous one. Throws naming the file.
void PisiDatoteku(const std::filesystem::path& p, std::string_view bajtovi);

// Why a file operation failed, in Croatian, from the system's error number (errno): "na disku
// nema mjesta" for ENOSPC, "datoteka bi bila veća od dopuštene veličine" for EFBIG, …
std::string RazlogGreske(int brojGreske);
// "Datoteku "p" nije moguće spremiti: <razlog>." for the error number (p as ImeZaPrikaz shows it).
std::string PorukaPisanja(const std::filesystem::path& p, int brojGreske);
// Bytes shown as valid UTF-8: every byte outside a well-formed sequence becomes the visible
// text "\xNN" (a file name from the disk may hold any byte; JSON and CSV hold only UTF-8).
std::string VidljiviUtf8(std::string_view bajtovi);
// A name as a summary or a terminal shows it: a byte that is not UTF-8, a control character (C0,
// DEL, C1) and the backslash itself as "\xNN", so that every "\x" shown is an escape and no name
// can move the cursor or colour the terminal.
std::string ImeZaPrikaz(std::string_view bajtovi);
// A path for a message, as VidljiviUtf8.
std::string Prikaz(const std::filesystem::path& p);

// A file being written, buffered by the C library; every failure throws std::runtime_error
// naming the file shown to the user (the target, not its temporary) and the reason.
class TIzlaznaDatoteka {
 public:
  TIzlaznaDatoteka(const std::filesystem::path& put, const std::filesystem::path& prikaz);
  TIzlaznaDatoteka(TIzlaznaDatoteka&& d) noexcept;
  TIzlaznaDatoteka& operator=(TIzlaznaDatoteka&&) = delete;
  TIzlaznaDatoteka(const TIzlaznaDatoteka&) = delete;
  ~TIzlaznaDatoteka();

  void Pisi(std::string_view bajtovi);
  // Flushes and closes; a failure to do so (a full disk often shows only here) throws.
  void Zatvori();
  const std::filesystem::path& Put() const { return put_; }

 private:
  std::FILE* f_ = nullptr;
  std::filesystem::path put_, prikaz_;
};

// Files written together: each is written to a temporary in its target's folder (and synced to
// the disk), and Potvrdi renames them all into place. When anything fails, no new file appears
// and the previous files stay as they were; the destructor removes the temporaries of a set never
// confirmed.
//
// With a journal folder (every target in that folder, its lock held: TBravaMape) the commit also
// survives the process dying or the power failing at any instant: a journal naming, per target,
// its temporary and the backup name of its previous file with the identity (device, inode) of
// each is written and synced before the first rename; each previous file moves to its backup
// before its new one moves in; marking the journal committed is the instant of the commit; then
// the backups and the journal go. A later PospremiMapu finding the journal brings back the
// previous set (or, when someone removed a backup, completes the new one) without guessing, and
// may itself be cut short and repeated. No hard links are needed.
class TSkupDatoteka {
 public:
  TSkupDatoteka();
  explicit TSkupDatoteka(std::filesystem::path mapaDnevnika);
  TSkupDatoteka(const TSkupDatoteka&) = delete;
  TSkupDatoteka& operator=(const TSkupDatoteka&) = delete;
  ~TSkupDatoteka();

  // Writes the whole new content of cilj to its temporary; returns the temporary's path.
  std::filesystem::path Pisi(const std::filesystem::path& cilj, std::string_view bajtovi);
  // Opens the temporary of cilj for writing piece by piece; close it before Potvrdi.
  TIzlaznaDatoteka Otvori(const std::filesystem::path& cilj);
  // A temporary for cilj that another program fills; it must exist at Potvrdi.
  std::filesystem::path Privremena(const std::filesystem::path& cilj);
  // cilj (a file or a folder) disappears with the commit and comes back when it fails.
  void Ukloni(const std::filesystem::path& cilj);
  // Renames every temporary over its target, all or none; throws naming the file that failed.
  void Potvrdi();

  struct TStavka;  // one target: its name, temporary and backup, each file's identity

 private:
  std::filesystem::path mapaDnevnika_;
  std::vector<TStavka> stavke_;
  bool potvrdjen_ = false;
};

// The one writer of an output folder: an advisory lock (flock) on the folder, held while the
// object lives. Another run waiting for it gives up after cekanje with a Croatian message
// (std::runtime_error); a file system without locks on folders gets a lock file instead.
class TBravaMape {
 public:
  TBravaMape(const std::filesystem::path& mapa, std::chrono::milliseconds cekanje);
  TBravaMape(const TBravaMape&) = delete;
  TBravaMape& operator=(const TBravaMape&) = delete;
  ~TBravaMape();

 private:
  int fd_ = -1;
};

// The journal of a commit in a folder.
inline constexpr const char* ImeDnevnika = ".zopra-dnevnik";

// Leftovers of a run that died in mapa (call with its lock held): an unfinished commit is brought
// to one whole set, temporaries and backups of this program's naming (".<name>.<number>.tmp" and
// ".old"; regular files of the running user only, never a folder) are removed. A journal that is
// not a regular file of the running user, or names anything but outputs of this folder and their
// temporaries and backups, is refused and nothing is touched. Throws std::runtime_error when a
// step fails or the journal is refused.
void PospremiMapu(const std::filesystem::path& mapa);

// The most warnings of one kind shown (the loader's, the catalogue's): a flood of bad lines must
// not bury the first ones or hang a message box.
inline constexpr std::size_t NajviseNapomenaVrste = 20;
// The warnings as shown: of each kind (the text with its numbers and quoted parts left out) the
// first poVrsti, then in place of the rest one line "… i još N takvih napomena."; at most
// ukupno lines in all (five kinds' worth unless told), the rest counted on a last line.
std::vector<std::string> OgraniceneNapomene(const std::vector<std::string>& napomene,
                                            std::size_t poVrsti = NajviseNapomenaVrste,
                                            std::size_t ukupno = 5 * (NajviseNapomenaVrste + 1));

// Temporaries of a save of cilj that died (".<name>.<number>.tmp", regular files of the running
// user, older than a minute so that a save under way is left alone) are removed.
void UkloniOstatkeSpremanja(const std::filesystem::path& cilj);

// User text fit for an output: every control character (C0, DEL, C1) becomes a blank, so a
// tab or line break typed into a title cannot break a report line, a table or a drawing text.
std::string TekstZaIspis(std::string_view utf8);

template <typename F>
void ZaSvakiZnak(std::string_view utf8, F&& f) {
  std::size_t i = 0;
  while (i < utf8.size()) f(SljedeciZnak(utf8, i));
}

}  // namespace zopra

// Text at the file boundaries: the program keeps UTF-8; the project file, the mesh catalogue
// and the DXF hold code page 1250. Also the character count that lays out text.
#pragma once

#include <cstdio>
#include <filesystem>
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

// Reads a whole file of at most najvise bytes; throws std::runtime_error naming the file when it
// cannot be read or is larger.
std::string CitajDatoteku(const std::filesystem::path& p,
                          std::size_t najvise = NajvecaUlaznaDatoteka);
// Writes bytes to a temporary file beside the target, then renames it over the target: a failure
// never leaves a half-written file and never touches the previous one. Throws naming the file.
void PisiDatoteku(const std::filesystem::path& p, std::string_view bajtovi);

// Why a file operation failed, in Croatian, from the system's error number (errno): "na disku
// nema mjesta" for ENOSPC, "datoteka bi bila veća od dopuštene veličine" for EFBIG, …
std::string RazlogGreske(int brojGreske);
// "Datoteku "p" nije moguće spremiti: <razlog>." for the error number.
std::string PorukaPisanja(const std::filesystem::path& p, int brojGreske);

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

// Files written together: each is written to a temporary in its target's folder, and Potvrdi
// renames them all into place. When anything fails, no new file appears and the previous files
// stay as they were; the destructor removes the temporaries of a set never confirmed.
class TSkupDatoteka {
 public:
  TSkupDatoteka() = default;
  TSkupDatoteka(const TSkupDatoteka&) = delete;
  TSkupDatoteka& operator=(const TSkupDatoteka&) = delete;
  ~TSkupDatoteka();

  // Writes the whole new content of cilj to its temporary; returns the temporary's path.
  std::filesystem::path Pisi(const std::filesystem::path& cilj, std::string_view bajtovi);
  // Opens the temporary of cilj for writing piece by piece; close it before Potvrdi.
  TIzlaznaDatoteka Otvori(const std::filesystem::path& cilj);
  // A temporary for cilj that another program fills; it must exist at Potvrdi.
  std::filesystem::path Privremena(const std::filesystem::path& cilj);
  // Renames every temporary over its target, all or none; throws naming the file that failed.
  void Potvrdi();

 private:
  struct TStavka {
    std::filesystem::path Cilj, Privremena, Prethodna;  // Prethodna: a link to the old file
    bool Postojala = false;                             // the target existed before the commit
  };
  std::vector<TStavka> stavke_;
  bool potvrdjen_ = false;
};

// User text fit for an output: every control character (C0, DEL, C1) becomes a blank, so a
// tab or line break typed into a title cannot break a report line, a table or a drawing text.
std::string TekstZaIspis(std::string_view utf8);

template <typename F>
void ZaSvakiZnak(std::string_view utf8, F&& f) {
  std::size_t i = 0;
  while (i < utf8.size()) f(SljedeciZnak(utf8, i));
}

}  // namespace zopra

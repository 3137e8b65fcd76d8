// Text at the file boundaries: the program keeps UTF-8; the project file, the mesh catalogue
// and the DXF hold code page 1250. Also the character count that lays out text.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zopra {

// UTF-8 -> code page 1250; a character the code page cannot hold becomes '?'.
std::string Utf8U1250(std::string_view utf8);
// Code page 1250 -> UTF-8; the five unassigned bytes become '?'.
std::string Cp1250UUtf8(std::string_view cp1250);
// True for well-formed UTF-8 (shortest forms, no surrogates).
bool JeValjaniUtf8(std::string_view bajtovi);
// Bytes of a text file as UTF-8: valid UTF-8 is taken as it is (a BOM dropped), anything else
// is read as code page 1250.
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

// Reads a whole file; throws std::runtime_error naming the file when it cannot be read.
std::string CitajDatoteku(const std::filesystem::path& p);
// Writes bytes to a temporary file beside the target, then renames it over the target: a failure
// never leaves a half-written file and never touches the previous one. Throws naming the file.
void PisiDatoteku(const std::filesystem::path& p, std::string_view bajtovi);

template <typename F>
void ZaSvakiZnak(std::string_view utf8, F&& f) {
  std::size_t i = 0;
  while (i < utf8.size()) f(SljedeciZnak(utf8, i));
}

}  // namespace zopra

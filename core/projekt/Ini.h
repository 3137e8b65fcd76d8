// A small ini reader of the project file: sections and keys matched regardless of letter case,
// blanks and tabs around names and values ignored, the first occurrence of a key in the first
// such section wins; a later occurrence is named in Ponavljanja. Every line it cannot take (no
// "key=value", a section heading not closed, a key outside any section) and, once the reader is
// done asking, every key and section never asked for is named with its line in Preskoceni: the
// keys known are exactly those the reader asks for, wherever they are added.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zopra::projekt {

class TIni {
 public:
  explicit TIni(std::string_view utf8);
  std::optional<std::string> Vrijednost(std::string_view sekcija, std::string_view kljuc) const;
  // One Croatian line for each key that repeats one before it in a section of the same name.
  const std::vector<std::string>& Ponavljanja() const { return ponavljanja_; }
  // One Croatian line, with the line's number and text, for each line not taken: malformed,
  // or a key or section never asked for by Vrijednost so far.
  std::vector<std::string> Preskoceni() const;

 private:
  struct TUnos {
    std::string sekcija, kljuc, vrijednost;
    int red = 0;  // line of the file, from 1
    std::string tekst;
    int redSekcije = 0;      // line of its section's heading
    bool ponovljen = false;  // a repeat, named in Ponavljanja
    mutable bool trazen = false;
  };
  struct TRed {
    int red = 0;
    std::string tekst, razlog;
  };
  std::vector<TUnos> unosi_;
  std::vector<TRed> losi_;     // lines that are no key of a section
  std::vector<TRed> sekcije_;  // headings: razlog holds the section's name
  mutable std::vector<std::string> trazeneSekcije_;
  std::vector<std::string> ponavljanja_;
};

// A line of the file as a warning shows it: control characters and invisible blanks (no-break
// space, zero-width characters) as "\xNN" or "\u{NNNN}", cut after 60 bytes.
std::string PrikazReda(std::string_view utf8);

}  // namespace zopra::projekt

// A small ini reader of the project file: sections and keys matched regardless of letter case,
// blanks around values ignored, the first occurrence of a key in the first such section wins; a
// later occurrence is named in Ponavljanja.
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

 private:
  struct TUnos {
    std::string sekcija, kljuc, vrijednost;
    int red = 0;  // line of the file, from 1
  };
  std::vector<TUnos> unosi_;
  std::vector<std::string> ponavljanja_;
};

}  // namespace zopra::projekt

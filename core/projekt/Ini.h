// A small ini reader of the project file: sections and keys matched regardless of letter case,
// blanks around values ignored, the first occurrence of a key in the first such section wins.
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

 private:
  struct TUnos {
    std::string sekcija, kljuc, vrijednost;
  };
  std::vector<TUnos> unosi_;
};

}  // namespace zopra::projekt

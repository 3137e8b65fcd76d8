// Small readers of a built report shared by the report tests.
#pragma once

#include "report/ZopraIzvjestaj.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zopra::test {

using TRedovi = std::vector<std::string>;

// The texts of every block of one kind, in report order.
inline TRedovi Tekstovi(const TIzvjestaj& iz, TVrstaBloka vrsta) {
  TRedovi t;
  for (const auto& b : iz.Blokovi)
    if (b.Vrsta == vrsta) t.push_back(b.Tekst);
  return t;
}

// Some block of the report holds exactly this text.
inline bool Ima(const TIzvjestaj& iz, const std::string& tekst) {
  return std::any_of(iz.Blokovi.begin(), iz.Blokovi.end(),
                     [&](const TBlok& b) { return b.Tekst == tekst; });
}

}  // namespace zopra::test

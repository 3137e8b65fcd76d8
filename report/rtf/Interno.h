// Helpers shared by the files of the RTF writer; nothing outside report/rtf includes this.
#pragma once

#include "report/ZopraIzvjestaj.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace zopra::rtf {

// A real to the nearest integer, halves to the even neighbour (picture sizes, cell edges).
inline long long ZaokruziParno(double x) { return std::llround(std::nearbyint(x)); }

// Appends the lines of a table block: a row definition and a cell line per row, then the
// paragraph that closes the table.
void PisiTablicu(std::vector<std::string>& redovi, const TBlok& blok);
// The paragraph that closes a table (its last line).
inline constexpr std::string_view KrajTablice = "\\pard\\sa120\\fs20\\par";

}  // namespace zopra::rtf

// The glyph widths of the pictures, and the width of a text measured by them: the drawings'
// extents, the DXF limits and the EMF advances all use these.
#include "drawing/ZopraCrtez.h"

#include "core/ZopraTekst.h"

#include <array>

namespace zopra {
namespace {

// Advance widths of U+0020..U+007E in thousandths of the height: Helvetica's standard metrics,
// which Arial shares (taken by glyph name: U+0027 is quotesingle, U+0060 grave).
// clang-format off
constexpr std::array<std::int16_t, 95> SirineAscii = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  //  !"#$%&'()*+,-./
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // 0-9:;<=>?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @A-O
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,   // P-Z[\]^_
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,   // `a-o
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,        // p-z{|}~
};
// clang-format on

}  // namespace

std::int32_t SirinaZnaka(char16_t znak) {
  if (znak >= 0x20 && znak <= 0x7E) return SirineAscii[znak - 0x20];
  // clang-format off
  switch (znak) {
    case u'\u00D8': return 778;                                  // Ø
    case u'\u010C': case u'\u0106': case u'\u0110': return 722;  // Č Ć Đ
    case u'\u0160': return 667;                                  // Š
    case u'\u017D': return 611;                                  // Ž
    case u'\u010D': case u'\u0107': case u'\u0161': case u'\u017E': return 500;  // č ć š ž
    default: return 556;
  }
  // clang-format on
}

double SirinaTeksta(std::string_view tekst, double visina) {
  std::int64_t tisucinki = 0;
  for (const char16_t z : UTF16Tekst(tekst)) tisucinki += SirinaZnaka(z);
  return static_cast<double>(tisucinki) / 1000 * EmPoVisini * visina;
}

}  // namespace zopra

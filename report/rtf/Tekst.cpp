// Escaping of report text for RTF: code page 1250 as \'xx, the rest of Unicode as \uN?.
#include "report/ZopraRTF.h"

#include "core/ZopraTekst.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <unordered_map>

namespace zopra {
namespace {

// Code point -> byte of code page 1250 for the upper half of the code page.
const std::unordered_map<char32_t, unsigned char>& GornjaPolovica1250() {
  static const auto tablica = [] {
    std::unordered_map<char32_t, unsigned char> t;
    for (int b = 128; b < 256; ++b) {
      const std::string utf8 = Cp1250UUtf8(std::string(1, static_cast<char>(b)));
      if (utf8 == "?") continue;  // unassigned in the code page
      std::size_t i = 0;
      t.emplace(SljedeciZnak(utf8, i), static_cast<unsigned char>(b));
    }
    return t;
  }();
  return tablica;
}

void DodajHeks(std::string& izlaz, unsigned char bajt) {
  std::array<char, 3> h{};
  std::snprintf(h.data(), h.size(), "%02x", bajt);
  izlaz += "\\'";
  izlaz += h.data();
}

// "\uN?" for one UTF-16 unit; RTF reads N as a signed 16-bit number.
void DodajUnicode(std::string& izlaz, std::uint32_t jedinica) {
  const auto n = static_cast<std::int16_t>(static_cast<std::uint16_t>(jedinica));
  izlaz += "\\u" + std::to_string(n) + "?";
}

void DodajZnak(std::string& izlaz, char32_t z) {
  switch (z) {
    case U'\n':
      return;
    case U'\r':
      izlaz += "\\line ";
      return;
    case U'\\':
      izlaz += "\\\\";
      return;
    case U'{':
      izlaz += "\\{";
      return;
    case U'}':
      izlaz += "\\}";
      return;
    default:
      break;
  }
  if (z < 128) {
    izlaz += static_cast<char>(z);
  } else if (const auto b = GornjaPolovica1250().find(z); b != GornjaPolovica1250().end()) {
    DodajHeks(izlaz, b->second);
  } else if (z > 0xFFFF) {
    const std::uint32_t v = static_cast<std::uint32_t>(z) - 0x10000;
    DodajUnicode(izlaz, 0xD800 + (v >> 10));
    DodajUnicode(izlaz, 0xDC00 + (v & 0x3FF));
  } else {
    DodajUnicode(izlaz, static_cast<std::uint32_t>(z));
  }
}

}  // namespace

std::string RtfTekst(std::string_view utf8) {
  constexpr std::string_view kodPromjera = "%%c";
  std::string izlaz;
  izlaz.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    if (utf8.substr(i, kodPromjera.size()) == kodPromjera) {
      DodajUnicode(izlaz, 0xD8);  // the diameter sign
      i += kodPromjera.size();
      continue;
    }
    DodajZnak(izlaz, SljedeciZnak(utf8, i));
  }
  return izlaz;
}

}  // namespace zopra

// STEP literals: references, reals and strings with the \X2\ encoding of non-ASCII characters.
#include "core/ZopraTekst.h"
#include "ifc/ZopraIFC.h"

namespace zopra {
namespace {

constexpr char16_t Promjer = u'\u00D8';  // Ø, written for the diameter code "%%c"

// UTF-16 code units of a UTF-8 text, "%%c"/"%%C" as Ø.
std::u16string Utf16(std::string_view utf8) {
  std::u16string izlaz;
  izlaz.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    if (utf8.substr(i, 3) == "%%c" || utf8.substr(i, 3) == "%%C") {
      izlaz.push_back(Promjer);
      i += 3;
      continue;
    }
    char32_t z = SljedeciZnak(utf8, i);
    if (z < 0x10000) {
      izlaz.push_back(static_cast<char16_t>(z));
    } else {  // a surrogate pair
      z -= 0x10000;
      izlaz.push_back(static_cast<char16_t>(0xD800 + (z >> 10)));
      izlaz.push_back(static_cast<char16_t>(0xDC00 + (z & 0x3FF)));
    }
  }
  return izlaz;
}

void DodajHeks4(std::string& izlaz, char16_t z) {
  constexpr std::string_view Heks = "0123456789ABCDEF";
  for (int pomak = 12; pomak >= 0; pomak -= 4) izlaz += Heks[(z >> pomak) & 0xF];
}

}  // namespace

std::string Ref(std::int32_t n) { return "#" + std::to_string(n); }

std::string IfcBroj(double x) { return FmtTocka(5, x); }

std::string IfcTekst(std::string_view utf8) {
  std::string izlaz = "'";
  bool uHeksu = false;  // inside a \X2\ run of code units
  for (const char16_t z : Utf16(utf8)) {
    if (z < 32 || z > 126) {
      if (!uHeksu) izlaz += "\\X2\\";
      uHeksu = true;
      DodajHeks4(izlaz, z);
      continue;
    }
    if (uHeksu) izlaz += "\\X0\\";
    uHeksu = false;
    if (z == u'\'') {
      izlaz += "''";
    } else if (z == u'\\') {
      izlaz += "\\\\";
    } else {
      izlaz += static_cast<char>(z);
    }
  }
  if (uHeksu) izlaz += "\\X0\\";
  return izlaz + "'";
}

}  // namespace zopra

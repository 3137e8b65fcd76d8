// STEP literals: references, reals and strings with the \X2\ encoding of non-ASCII characters.
#include "core/ZopraTekst.h"
#include "ifc/ZopraIFC.h"

namespace zopra {
namespace {

void DodajHeks4(std::string& izlaz, char16_t z) {
  constexpr std::string_view Heks = "0123456789ABCDEF";
  for (int pomak = 12; pomak >= 0; pomak -= 4) izlaz += Heks[(z >> pomak) & 0xF];
}

}  // namespace

std::string Ref(std::int32_t n) { return '#' + std::to_string(n); }

std::string IfcBroj(double x) { return FmtTocka(5, x); }

std::string IfcTekst(std::string_view utf8) {
  std::string izlaz = "'";
  bool uHeksu = false;  // inside a \X2\ run of code units
  for (const char16_t z : UTF16Tekst(utf8)) {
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

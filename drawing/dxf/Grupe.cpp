// Group primitives, text bytes and colour numbers of the DXF writer.
#include "drawing/ZopraDXF.h"
#include "drawing/dxf/Interno.h"

#include "core/ZopraTekst.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace zopra {

namespace dxf {

void Grupa(std::string& d, int kod, std::string_view vrijednost) {
  // The code right-aligned in three characters, as "%3d" would write it; to_chars because a DXF
  // has a group code on every other line and printf was most of the writer's time.
  char kodTekst[16];
  char* kraj = std::to_chars(kodTekst, kodTekst + sizeof kodTekst, kod).ptr;
  for (std::ptrdiff_t n = kraj - kodTekst; n < 3; ++n) d += ' ';
  d.append(kodTekst, kraj);
  d += "\r\n";
  d += vrijednost;
  d += "\r\n";
}

void GrupaReal(std::string& d, int kod, double vrijednost) {
  Grupa(d, kod, FmtTocka(4, vrijednost));
}

void GrupaCijeli(std::string& d, int kod, long vrijednost) {
  Grupa(d, kod, std::to_string(vrijednost));
}

void GrupaTocka(std::string& d, int kod, const TTocka& t) {
  GrupaReal(d, kod, t.X);
  GrupaReal(d, kod + 10, t.Y);
  GrupaReal(d, kod + 20, 0.0);
}

namespace {

// The DXF escape of a character outside code page 1250: "\U+010D" for U+010D.
std::string UnicodeOznaka(char32_t z) {
  if (z > 0xFFFF) return "?";
  char oznaka[16];
  std::snprintf(oznaka, sizeof oznaka, "\\U+%04X", static_cast<unsigned>(z));
  return oznaka;
}

}  // namespace

std::string Cp1250Dxf(std::string_view utf8) {
  std::string bajtovi;
  bajtovi.reserve(utf8.size());
  ZaSvakiZnak(utf8, [&](char32_t z) {
    if (z < 0x20 || z == 0x7F) {
      bajtovi += ' ';
    } else if (z < 0x80) {
      bajtovi += static_cast<char>(z);
    } else {
      std::string znak;
      DodajUtf8(znak, z);
      const std::string jedan = Utf8U1250(znak);
      bajtovi += jedan == "?" ? UnicodeOznaka(z) : jedan;
    }
  });
  return bajtovi;
}

std::string ImeSloja(std::string_view sloj) { return sloj.empty() ? "0" : Cp1250Dxf(sloj); }

}  // namespace dxf

int AciBoja(std::int32_t boja) {
  struct TAci {
    int Indeks, R, G, B;
  };
  static constexpr std::array<TAci, 11> Boje{{{1, 255, 0, 0},
                                              {2, 255, 255, 0},
                                              {3, 0, 255, 0},
                                              {4, 0, 255, 255},
                                              {5, 0, 0, 255},
                                              {6, 255, 0, 255},
                                              {7, 0, 0, 0},
                                              {8, 128, 128, 128},
                                              {9, 192, 192, 192},
                                              {30, 255, 127, 0},
                                              {150, 0, 127, 255}}};
  const int r = boja & 0xFF, g = (boja >> 8) & 0xFF, b = (boja >> 16) & 0xFF;
  int najbliza = Boje[0].Indeks;
  long najmanja = -1;
  for (const TAci& a : Boje) {
    const long dr = r - a.R, dg = g - a.G, db = b - a.B;
    const long udaljenost = dr * dr + dg * dg + db * db;
    // Strictly smaller only: on a tie the earlier colour stays.
    if (najmanja < 0 || udaljenost < najmanja) {
      najmanja = udaljenost;
      najbliza = a.Indeks;
    }
  }
  return najbliza;
}

}  // namespace zopra

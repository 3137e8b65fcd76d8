/*
 * Converts text between UTF-8, UTF-16 and code page 1250, and decides which of the two byte
 * encodings a file's text is in. SljedeciZnak is the strict decoder underneath: it reads one
 * character at the caller's index, moves that index on, and reports malformed input as U+FFFD
 * instead of failing. The UTF-16 conversion, the validity check and the encoding decision each
 * loop over it. Both code page directions share one table, searched by character one way and
 * indexed by byte the other.
 */
#include "core/ZopraTekst.h"

#include <array>

namespace zopra {

namespace {

// Unicode of the bytes 0x80..0xFF of code page 1250; 0 where the code page assigns nothing.
constexpr std::array<char16_t, 128> GornjaPolovica = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021, 0x0000, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

constexpr char32_t Zamjenski = 0xFFFD;

}  // namespace

// The value is not checked, so the caller must pass a real code point. U+010D takes the two-byte
// branch: 0xC0 | 4 and 0x80 | 0x0D give C4 8D.
void DodajUtf8(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::u16string UTF16Tekst(std::string_view utf8) {
  constexpr char16_t ZnakPromjera = u'\u00D8';
  std::u16string izlaz;
  // Enough for the whole result: no sequence yields more UTF-16 units than it has bytes, four
  // bytes giving two units.
  izlaz.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    // Near the end substr returns fewer than three bytes, which simply fail to match.
    if (utf8.substr(i, 3) == "%%c" || utf8.substr(i, 3) == "%%C") {
      izlaz.push_back(ZnakPromjera);
      i += 3;
      continue;
    }
    char32_t z = SljedeciZnak(utf8, i);
    if (z < 0x10000) {
      izlaz.push_back(static_cast<char16_t>(z));
    } else {  // a surrogate pair
      // U+1F600 leaves 0xF600 here: the upper ten bits give D83D, the lower ten DE00.
      z -= 0x10000;
      izlaz.push_back(static_cast<char16_t>(0xD800 + (z >> 10)));
      izlaz.push_back(static_cast<char16_t>(0xDC00 + (z & 0x3FF)));
    }
  }
  return izlaz;
}

// Needs i < s.size(). Each failure advances by a single byte, so a loop over the text always
// progresses and a good character right after a broken sequence is still found.
char32_t SljedeciZnak(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int duljina = 0;
  char32_t c = 0;
  // The smallest code point that needs this length; C0 80 decodes to 0, below 0x80, and is refused
  // as overlong.
  char32_t najmanji = 0;
  if ((b0 & 0xE0) == 0xC0) {
    duljina = 2, c = b0 & 0x1F, najmanji = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    duljina = 3, c = b0 & 0x0F, najmanji = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    duljina = 4, c = b0 & 0x07, najmanji = 0x10000;
  } else {
    ++i;
    return Zamjenski;
  }
  if (i + static_cast<std::size_t>(duljina) > s.size()) {
    ++i;
    return Zamjenski;
  }
  for (int k = 1; k < duljina; ++k) {
    const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return Zamjenski;
    }
    c = (c << 6) | (b & 0x3F);
  }
  // Surrogates and values above 0x10FFFF fit the bit pattern but are not characters, so they are
  // refused too.
  if (c < najmanji || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return Zamjenski;
  }
  i += static_cast<std::size_t>(duljina);
  return c;
}

bool JeValjaniUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t prije = i;
    const char32_t c = SljedeciZnak(s, i);
    // A genuine U+FFFD is three bytes long; a replaced stray byte advances by one.
    if (c == Zamjenski && i - prije != 3) return false;
  }
  return true;
}

std::size_t BrojZnakova(std::string_view s) {
  std::size_t n = 0;
  ZaSvakiZnak(s, [&n](char32_t) { ++n; });
  return n;
}

std::string Utf8U1250(std::string_view utf8) {
  std::string izlaz;
  izlaz.reserve(utf8.size());
  ZaSvakiZnak(utf8, [&izlaz](char32_t c) {
    if (c < 0x80) {
      izlaz += static_cast<char>(c);
      return;
    }
    // U+010D sits at index 0x68 and becomes byte 0xE8. A character the table lacks ends as '?', so
    // this direction can lose text.
    for (std::size_t k = 0; k < GornjaPolovica.size(); ++k) {
      if (GornjaPolovica[k] != 0 && GornjaPolovica[k] == c) {
        izlaz += static_cast<char>(0x80 + k);
        return;
      }
    }
    izlaz += '?';
  });
  return izlaz;
}

std::string Cp1250UUtf8(std::string_view cp1250) {
  std::string izlaz;
  izlaz.reserve(cp1250.size() + cp1250.size() / 4);
  for (const char ch : cp1250) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x80) {
      izlaz += ch;
    } else {
      const char16_t u = GornjaPolovica[b - 0x80u];
      DodajUtf8(izlaz, u != 0 ? u : U'?');
    }
  }
  return izlaz;
}

std::string TekstDatotekeUUtf8(std::string_view bajtovi) {
  // A byte order mark would otherwise count as a good sequence and stay in the text.
  if (bajtovi.substr(0, 3) == "\xEF\xBB\xBF") bajtovi.remove_prefix(3);
  // Count the multi-byte characters that decode and the bytes that do not. A code page 1250
  // text almost never forms a valid sequence (a capital with a diacritic followed by a byte of
  // 0x80..0xBF), while every one of its letters with a diacritic is a stray byte; a UTF-8 text
  // damaged in a few places has many more good sequences than bad bytes.
  std::size_t valjanih = 0, losih = 0;
  std::size_t i = 0;
  while (i < bajtovi.size()) {
    const std::size_t prije = i;
    const char32_t z = SljedeciZnak(bajtovi, i);
    if (i - prije > 1)
      ++valjanih;
    else if (z == Zamjenski)
      ++losih;
  }
  if (losih == 0) return std::string(bajtovi);
  // A tie stays UTF-8. With three good sequences and one bad byte the text is kept and that byte
  // becomes U+FFFD; with one good and five bad it is read as code page 1250.
  if (valjanih == 0 || losih > valjanih) return Cp1250UUtf8(bajtovi);
  std::string izlaz;
  // Each bad byte grows from one byte to the three of U+FFFD.
  izlaz.reserve(bajtovi.size() + 2 * losih);
  ZaSvakiZnak(bajtovi, [&izlaz](char32_t z) { DodajUtf8(izlaz, z); });
  return izlaz;
}

}  // namespace zopra

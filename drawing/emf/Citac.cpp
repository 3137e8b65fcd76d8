// EMF bytes back into records: the file's frame (header, sizes, count, EMR_EOF) first, then the
// contents of the record types we write, each read only after its own size admits it.
#include "drawing/ZopraEmfCitac.h"

#include "core/ZopraTekst.h"

#include <algorithm>
#include <string>
#include <utility>

namespace zopra {
namespace {

// Little-endian reads; the caller has checked that the bytes are there.
std::uint32_t U32(std::string_view b, std::size_t i) {
  std::uint32_t v = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + k])) << (8 * k);
  }
  return v;
}
std::int32_t I32(std::string_view b, std::size_t i) { return static_cast<std::int32_t>(U32(b, i)); }
char16_t U16(std::string_view b, std::size_t i) {
  return static_cast<char16_t>(static_cast<unsigned char>(b[i]) |
                               (static_cast<unsigned char>(b[i + 1]) << 8));
}

TEmfTocka Tocka(std::string_view z, std::size_t i) { return {I32(z, i), I32(z, i + 4)}; }
TEmfPravokutnik Pravokutnik(std::string_view z, std::size_t i) {
  return {I32(z, i), I32(z, i + 4), I32(z, i + 8), I32(z, i + 12)};
}

// Bytes a record of the type needs for its fixed fields, type and size included; 8 for types
// read as type and size only.
std::size_t NajmanjeBajtova(std::uint32_t tip) {
  switch (tip) {
    case EMR_HEADER:
      return VelicinaZaglavljaEmf;
    case EMR_POLYGON:
    case EMR_POLYLINE:
      return 28;  // bounds, point count
    case EMR_MOVETOEX:
    case EMR_LINETO:
      return 16;
    case EMR_SETTEXTALIGN:
    case EMR_SETTEXTCOLOR:
    case EMR_SETMAPMODE:
    case EMR_SETBKMODE:
    case EMR_SELECTOBJECT:
    case EMR_DELETEOBJECT:
      return 12;
    case EMR_CREATEPEN:
      return 28;  // slot, LOGPEN
    case EMR_CREATEBRUSHINDIRECT:
    case EMR_ELLIPSE:
      return 24;  // slot and LOGBRUSH; box
    case EMR_EXTCREATEFONTINDIRECTW:
      return 104;  // slot, LOGFONTW
    case EMR_EXTTEXTOUTW:
      return 76;  // bounds, mode, scales, EMRTEXT
    default:
      return 8;
  }
}

// The points of EMR_POLYGON / EMR_POLYLINE; false when the count runs past the record.
bool CitajTocke(std::string_view z, std::vector<TEmfTocka>& tocke) {
  const std::uint64_t n = U32(z, 24);  // 64 bits: 8 * n must not wrap
  if (28 + 8 * n > z.size()) return false;
  tocke.reserve(static_cast<std::size_t>(n));
  for (std::size_t i = 0; i < n; ++i) tocke.push_back(Tocka(z, 28 + 8 * i));
  return true;
}

// The characters and advances of EMR_EXTTEXTOUTW; false when either runs past the record.
bool CitajTekst(std::string_view z, TEmfTekst& t) {
  t.Sidro = Tocka(z, 36);
  const std::uint64_t c = U32(z, 44), pomakTeksta = U32(z, 48), pomakDx = U32(z, 72);
  if (pomakTeksta + 2 * c > z.size() || pomakDx + 4 * c > z.size()) return false;
  t.Znakovi.reserve(static_cast<std::size_t>(c));
  t.Pomaci.reserve(static_cast<std::size_t>(c));
  for (std::size_t i = 0; i < c; ++i) {
    t.Znakovi.push_back(U16(z, static_cast<std::size_t>(pomakTeksta) + 2 * i));
    t.Pomaci.push_back(I32(z, static_cast<std::size_t>(pomakDx) + 4 * i));
  }
  return true;
}

// Reads the record's contents from its own bytes z; false when they do not fit in it.
bool CitajSadrzaj(std::string_view z, TEmfZapis& zapis) {
  if (z.size() < NajmanjeBajtova(zapis.Tip)) return false;
  switch (zapis.Tip) {
    case EMR_HEADER:
    case EMR_ELLIPSE:
      zapis.Sadrzaj = Pravokutnik(z, 8);
      return true;
    case EMR_POLYGON:
    case EMR_POLYLINE:
      return CitajTocke(z, zapis.Sadrzaj.emplace<std::vector<TEmfTocka>>());
    case EMR_MOVETOEX:
    case EMR_LINETO:
      zapis.Sadrzaj = Tocka(z, 8);
      return true;
    case EMR_SETTEXTALIGN:
    case EMR_SETTEXTCOLOR:
    case EMR_SETMAPMODE:
    case EMR_SETBKMODE:
    case EMR_SELECTOBJECT:
    case EMR_DELETEOBJECT:
      zapis.Sadrzaj = U32(z, 8);
      return true;
    case EMR_CREATEPEN:  // slot, style, width x, width y, colour
      zapis.Sadrzaj = TEmfOlovka{U32(z, 8), I32(z, 16), U32(z, 24)};
      return true;
    case EMR_CREATEBRUSHINDIRECT:  // slot, style, colour, hatch
      zapis.Sadrzaj = TEmfKist{U32(z, 8), U32(z, 16)};
      return true;
    case EMR_EXTCREATEFONTINDIRECTW:  // slot, height, width, escapement, ...
      zapis.Sadrzaj = TEmfFont{U32(z, 8), I32(z, 12), I32(z, 20)};
      return true;
    case EMR_EXTTEXTOUTW:
      return CitajTekst(z, zapis.Sadrzaj.emplace<TEmfTekst>());
    default:
      return true;
  }
}

std::string Broj(std::uint64_t n) { return std::to_string(n); }

TEmfCitanje Odbij(std::string poruka) {
  TEmfCitanje c;
  c.Greska = std::move(poruka);
  return c;
}

}  // namespace

std::string NaslovEmf(std::string_view b) {
  if (b.size() < VelicinaZaglavljaEmf || U32(b, 0) != EMR_HEADER) return {};
  const std::uint64_t zaglavlje = std::min<std::uint64_t>(U32(b, 4), b.size());
  const std::uint64_t znakova = U32(b, 60), pomak = U32(b, 64);
  if (znakova == 0 || pomak < VelicinaZaglavljaEmf || pomak + 2 * znakova > zaglavlje) return {};
  std::u16string opis;
  for (std::uint64_t i = 0; i < znakova; ++i) opis += U16(b, pomak + 2 * i);
  const std::size_t nula = opis.find(u'\0');
  if (nula == std::u16string::npos) return {};
  const std::u16string naslov = opis.substr(nula + 1, opis.find(u'\0', nula + 1) - nula - 1);
  std::string utf8;
  for (const char16_t z : naslov) DodajUtf8(utf8, z);
  return utf8;
}

TEmfCitanje CitajEmf(std::string_view b) {
  if (b.size() < VelicinaZaglavljaEmf || U32(b, 0) != EMR_HEADER || U32(b, 40) != PotpisEmf) {
    return Odbij("Datoteka nije EMF slika: nema EMF zaglavlja.");
  }
  if (U32(b, 48) != b.size()) {
    return Odbij("EMF zaglavlje navodi " + Broj(U32(b, 48)) + " bajtova, a datoteka ih ima " +
                 Broj(b.size()) + ".");
  }
  TEmfCitanje c;
  std::size_t i = 0;
  while (i < b.size()) {
    const std::size_t ostatak = b.size() - i;
    const std::uint32_t velicina = ostatak < 8 ? 0 : U32(b, i + 4);
    if (velicina < 8 || velicina % 4 != 0 || velicina > ostatak) {
      return Odbij("EMF zapis na bajtu " + Broj(i) + " ima neispravnu veličinu " + Broj(velicina) +
                   ": mora biti najmanje 8, djeljiva s 4 i unutar datoteke.");
    }
    TEmfZapis z{U32(b, i), velicina, i, {}};
    if (i > 0 && z.Tip == EMR_HEADER) {
      return Odbij("EMF slika ima drugo zaglavlje na bajtu " + Broj(i) + ".");
    }
    if (!CitajSadrzaj(b.substr(i, velicina), z)) {
      return Odbij("EMF zapis tipa " + Broj(z.Tip) + " na bajtu " + Broj(i) +
                   " navodi više sadržaja nego što stane u njegovih " + Broj(velicina) +
                   " bajtova.");
    }
    c.Zapisi.push_back(std::move(z));
    i += velicina;
  }
  if (c.Zapisi.back().Tip != EMR_EOF) return Odbij("EMF slika ne završava zapisom EMR_EOF.");
  if (U32(b, 52) != c.Zapisi.size()) {
    return Odbij("EMF zaglavlje navodi " + Broj(U32(b, 52)) + " zapisa, a datoteka ih ima " +
                 Broj(c.Zapisi.size()) + ".");
  }
  c.Granice = std::get<TEmfPravokutnik>(c.Zapisi.front().Sadrzaj);
  const TEmfPravokutnik& g = c.Granice;
  if (static_cast<std::int64_t>(g.Desno) < g.Lijevo ||
      static_cast<std::int64_t>(g.Dolje) < g.Gore) {
    return Odbij("EMF slika nema površinu: granice su (" + std::to_string(g.Lijevo) + ", " +
                 std::to_string(g.Gore) + ") – (" + std::to_string(g.Desno) + ", " +
                 std::to_string(g.Dolje) + ").");
  }
  return c;
}

}  // namespace zopra

// Reading an Enhanced Metafile back into records without a graphics library. Every size, count
// and offset is checked against the bytes before it is used, so any file a user opens may be
// given to it: a malformed one gives a message, never a read outside the bytes.
#pragma once

#include "drawing/ZopraEmfZapisi.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zopra {

// Logical units; y grows downwards.
struct TEmfTocka {
  std::int32_t X = 0, Y = 0;
  bool operator==(const TEmfTocka&) const = default;
};

// Inclusive on every side, as the header's bounds and an ellipse's box are.
struct TEmfPravokutnik {
  std::int32_t Lijevo = 0, Gore = 0, Desno = 0, Dolje = 0;
  bool operator==(const TEmfPravokutnik&) const = default;
};

// Colours are COLORREF values: 0x00BBGGRR.
struct TEmfOlovka {
  std::uint32_t Indeks = 0;  // object-table slot
  std::int32_t Debljina = 0;
  std::uint32_t Boja = 0;
};

struct TEmfKist {
  std::uint32_t Indeks = 0;
  std::uint32_t Boja = 0;
};

struct TEmfFont {
  std::uint32_t Indeks = 0;
  std::int32_t Visina = 0;        // negative: character height; positive: cell height
  std::int32_t KutDesetinke = 0;  // escapement, tenths of a degree counter-clockwise
};

// Characters placed one after another at the given advances from the reference point.
struct TEmfTekst {
  TEmfTocka Sidro;
  std::u16string Znakovi;
  std::vector<std::int32_t> Pomaci;  // one per UTF-16 unit, logical units
};

// What a record says, by its type:
//   EMR_HEADER, EMR_ELLIPSE                    TEmfPravokutnik (bounds, box)
//   EMR_POLYGON, EMR_POLYLINE                  std::vector<TEmfTocka>
//   EMR_MOVETOEX, EMR_LINETO                   TEmfTocka
//   EMR_SETTEXTALIGN, EMR_SETTEXTCOLOR, EMR_SETMAPMODE, EMR_SETBKMODE,
//   EMR_SELECTOBJECT, EMR_DELETEOBJECT         std::uint32_t (flags, colour, mode, slot)
//   EMR_CREATEPEN, EMR_CREATEBRUSHINDIRECT, EMR_EXTCREATEFONTINDIRECTW   TEmfOlovka, TEmfKist,
//   TEmfFont EMR_EXTTEXTOUTW                            TEmfTekst anything else (EMR_EOF included)
//   nothing
using TEmfSadrzaj = std::variant<std::monostate, TEmfPravokutnik, std::vector<TEmfTocka>, TEmfTocka,
                                 std::uint32_t, TEmfOlovka, TEmfKist, TEmfFont, TEmfTekst>;

struct TEmfZapis {
  std::uint32_t Tip = 0, Velicina = 0;  // size in bytes, type and size fields included
  std::size_t Pomak = 0;                // byte offset of the record in the metafile
  TEmfSadrzaj Sadrzaj;
};

struct TEmfCitanje {
  std::vector<TEmfZapis> Zapisi;  // header first, EMR_EOF last; empty when Greska is set
  TEmfPravokutnik Granice;        // the picture's bounds from the header, logical units
  std::string Greska;             // why the bytes are not a metafile; empty when they are

  bool Uspjelo() const { return Greska.empty(); }
};

// Splits the bytes into records and reads the ones we write. A metafile is accepted when its
// header comes first with the right signature, states the file's size and record count and
// bounds of positive area; every record is at least 8 bytes, a multiple of 4, inside the file and
// large enough for the counts and offsets it states; EMR_EOF comes last.
TEmfCitanje CitajEmf(std::string_view bajtovi);

// The picture's title from the header's description (the text after the application's name),
// UTF-8; empty when the header has none or it does not lie inside the header.
std::string NaslovEmf(std::string_view bajtovi);

}  // namespace zopra

// The Enhanced Metafile numbers our writer emits and our reader understands: record types, the
// stock objects, the text alignment flags and the header's signature. One table for both sides.
#pragma once

#include <cstdint>

namespace zopra {

// EMF record types we write and read.
enum : std::uint32_t {
  EMR_HEADER = 1,
  EMR_POLYGON = 3,
  EMR_POLYLINE = 4,
  EMR_EOF = 14,
  EMR_SETMAPMODE = 17,
  EMR_SETBKMODE = 18,
  EMR_SETTEXTALIGN = 22,
  EMR_SETTEXTCOLOR = 24,
  EMR_MOVETOEX = 27,
  EMR_SELECTOBJECT = 37,
  EMR_CREATEPEN = 38,
  EMR_CREATEBRUSHINDIRECT = 39,
  EMR_DELETEOBJECT = 40,
  EMR_ELLIPSE = 42,
  EMR_LINETO = 54,
  EMR_EXTCREATEFONTINDIRECTW = 82,
  EMR_EXTTEXTOUTW = 84,
};

// " EMF" at byte 40 of the header.
inline constexpr std::uint32_t PotpisEmf = 0x464D4520;
// The header record with its reference-device fields, the smallest a reader must accept.
inline constexpr std::uint32_t VelicinaZaglavljaEmf = 88;

// Stock objects carry the high bit; we select these two instead of a created pen or brush.
inline constexpr std::uint32_t StockObjekt = 0x80000000;
inline constexpr std::uint32_t NullBrush = 0x80000005;
inline constexpr std::uint32_t NullPen = 0x80000008;

// Text alignment flags: the horizontal ones (TA_LEFT is 0) and TA_BASELINE.
inline constexpr std::uint32_t TaDesno = 2, TaSredina = 6, TaOsnovnaLinija = 24;
// The three alignments we write: baseline with left, centre, right.
inline constexpr std::int32_t PoravnanjeLijevo = TaOsnovnaLinija;
inline constexpr std::int32_t PoravnanjeSredina = TaOsnovnaLinija | TaSredina;
inline constexpr std::int32_t PoravnanjeDesno = TaOsnovnaLinija | TaDesno;

}  // namespace zopra

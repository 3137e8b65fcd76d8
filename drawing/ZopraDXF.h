// ASCII DXF of a drawing, release 12 (AC1009), texts in code page 1250, every line ending in
// CR LF. Coordinates are model millimetres; dash patterns are scaled for plotting at the drawing's
// scale ($LTSCALE = 4 * Mjerilo), texts keep "%%c", the DXF code of the diameter sign.
#pragma once

#include "drawing/ZopraCrtez.h"

#include "core/ZopraTekst.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace zopra {

// AutoCAD Color Index of the nearest of eleven plain colours (1..9, 30 orange, 150 sky blue) by
// squared RGB distance, the earlier one on a tie: black -> 7, 0x909090 and 0x505050 -> 8,
// (255, 128, 0) -> 30, white -> 9. boja = red + 256 * green + 65536 * blue.
int AciBoja(std::int32_t boja);

// The whole DXF file as bytes: HEADER, TABLES (LTYPE, LAYER, STYLE), ENTITIES, EOF.
// Elements that cannot be written soundly are left out: lines, polylines, texts and circles
// without the points they need, and any element with a non-finite number; control characters in
// texts become blanks, so that a text never breaks the line structure.
std::string DxfTekst(const TCrtez& crtez);

// The same bytes written to an open file piece by piece (64 KiB at a time): a sheet of many
// thousand mesh sheets is never held whole. Throws std::runtime_error as the file does.
void PisiDxf(const TCrtez& crtez, TIzlaznaDatoteka& datoteka);

// Writes the DXF to the file through a temporary file; throws std::runtime_error naming the file.
void CrtezUDxf(const TCrtez& crtez, const std::filesystem::path& datoteka);

}  // namespace zopra

// Plays the EMF pictures our writer emits onto a QPainter, stretched into a rectangle, so that
// the screen shows exactly the picture the report embeds.
#pragma once

#include "drawing/ZopraEmfCitac.h"

#include <QFont>
#include <QImage>
#include <QRectF>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

class QPainter;

namespace zopra {

// The records as the Qt-free reader gives them (type, size, offset, contents).
using TEmfZapisPlayera = TEmfZapis;

// The records of a well-formed metafile (see CitajEmf, which also says what is wrong with bytes
// that are not one); nothing for anything else.
std::optional<std::vector<TEmfZapisPlayera>> ZapisiEmf(std::string_view bajtovi);

// The face every text of our pictures is played with, its em pikselaEm pixels: Liberation Sans
// (Debian fonts-liberation), whose glyph widths are the Arial widths the pictures' advances
// are made of. Creates the GUI application a batch program may lack.
QFont FontSlike(int pikselaEm);

// Paints the picture into cilj (its bounds stretched onto the rectangle). False, nothing
// painted, when the bytes are not a well-formed metafile.
bool IgrajEmf(QPainter& slikar, const QRectF& cilj, std::string_view bajtovi);

// The picture on a white image of pikselaPoMm pixels per millimetre of paper; a null image
// for bytes that are not a metafile, and for an image over 32767 pixels on a side.
QImage EmfUSliku(std::string_view bajtovi, double pikselaPoMm);

// Writes the image as PNG through a temporary file in the same folder (PisiDatoteku); throws
// std::runtime_error naming the file.
void SpremiEmfKaoPng(std::string_view bajtovi, double pikselaPoMm,
                     const std::filesystem::path& datoteka);

}  // namespace zopra

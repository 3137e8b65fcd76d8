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
// The same as a window's view shows it, fast at every zoom: records wholly outside the painter's
// clip (or its device) are skipped, a pen that would be under a pixel wide draws a one-pixel
// line (without anti-aliasing where it is under 8 pixels long, too short for a stair to show),
// a line within a pixel that pixel, and a text too small to read (under 3 pixels) shows as a
// light bar in its colour where it stands. emf is read once (CitajEmf) and played as often as the
// view is painted.
bool IgrajEmfNaZaslonu(QPainter& slikar, const QRectF& cilj, const TEmfCitanje& emf);

// The picture on a white image of pikselaPoMm pixels per millimetre of paper; a null image
// for bytes that are not a metafile, and for an image over 32767 pixels on a side.
QImage EmfUSliku(std::string_view bajtovi, double pikselaPoMm);

// Writes the image as PNG through a temporary file in the same folder (PisiDatoteku); throws
// std::runtime_error naming the file.
void SpremiEmfKaoPng(std::string_view bajtovi, double pikselaPoMm,
                     const std::filesystem::path& datoteka);

// The picture as a one-page vector PDF of sirinaMm x visinaMm, at its own size (one logical unit
// 0,05 mm of paper) and centred on the page: a sheet drawn with 2 mm margins (EmfSlika for a box
// 4 mm larger than the sheet) fills the page edge to edge at its scale. Fonts are embedded.
// Written through a temporary file (PisiDatoteku); throws std::runtime_error naming the file.
void SpremiEmfKaoPdf(std::string_view bajtovi, double sirinaMm, double visinaMm,
                     const std::filesystem::path& datoteka);
// The same painted onto a device of its own (a printer), its page of sirinaMm x visinaMm
// starting at the painter's origin, resolution pikselaPoMm. False for bytes that are no metafile.
bool IgrajEmfUMjerilu(QPainter& slikar, std::string_view bajtovi, double sirinaMm, double visinaMm,
                      double pikselaPoMm);

}  // namespace zopra

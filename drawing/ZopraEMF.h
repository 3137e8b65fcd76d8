// Enhanced Metafile output without a graphics library: a record writer with object caches, and
// the rendering of a drawing into a picture of 0,05 mm logical units that fits a box on paper.
#pragma once

#include "core/ZopraTekst.h"  // UTF16Tekst: the texts of the records
#include "drawing/ZopraCrtez.h"
#include "drawing/ZopraEmfZapisi.h"  // the record numbers

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace zopra {

// Logical units per millimetre of paper.
inline constexpr int JedinicaPoMm = 20;

// A real as a 32-bit EMF integer: the nearest integer, halves to the even neighbour, held at the
// int32 limits; NaN gives 0. Every conversion of the writer goes through it, so no number can
// make the cast undefined.
std::int32_t CijeliEmf(double x);

// Writes EMF records into memory. Every record is a run of 32-bit little-endian integers. The
// current pen, brush, font, text colour and alignment are remembered, so that selecting what is
// already selected writes nothing; a replaced object is deleted after its successor is selected.
class TEmfPisac {
 public:
  // A record whose body is the given integers (size 8 + 4 per integer).
  void ZapisSParametrima(std::uint32_t tip, std::initializer_list<std::int32_t> parametri);
  // Next object-table index: 1, 2, 3, ..., never reused.
  std::int32_t NoviObjekt();

  void PostaviOlovku(std::int32_t boja, std::int32_t debljina);
  void BezOlovke();  // always writes, even when no pen is current
  void PostaviKist(std::int32_t boja);
  void BezKista();
  void PostaviFont(std::int32_t visina, std::int32_t kutDesetinke);

  void Linija(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  // Polygon (closed) or polyline of the points; fewer than two points write nothing.
  void Poligon(std::span<const std::int32_t> x, std::span<const std::int32_t> y, bool zatvoreno);
  void Elipsa(std::int32_t lijevo, std::int32_t gore, std::int32_t desno, std::int32_t dolje);
  // Text with its reference point on the baseline; visina is the character height in logical
  // units, kut degrees counter-clockwise, poravnanje 0 left, 1 centre, 2 right.
  void IspisiTekst(std::int32_t x, std::int32_t y, std::u16string_view tekst, std::int32_t visina,
                   double kut, std::int32_t poravnanje, std::int32_t boja);

  // Writes EMR_EOF and returns the whole metafile: the header for a picture of sirina x visina
  // logical units first, then every record. The writer is spent afterwards. A picture with a
  // title (naslov) carries the header's description "Zopra", NUL, the title, NUL, NUL.
  std::string Dovrsi(std::int32_t sirina, std::int32_t visina, std::u16string_view naslov = {});

  const std::string& Tok() const { return Tok_; }
  std::int32_t BrojZapisa() const { return BrojZapisa_; }
  std::int32_t NajveciObjekt() const { return NajveciObjekt_; }

 private:
  void Zapis(std::uint32_t tip, std::uint32_t velicina);
  void Pisi32(std::uint32_t v);
  void Pisi16(std::uint16_t v);

  std::string Tok_;  // records written so far, header excluded
  std::int32_t BrojZapisa_ = 0;
  std::int32_t ZadnjiObjekt_ = 0;
  std::int32_t NajveciObjekt_ = 0;
  std::int32_t BojaOlovke_ = -1;
  std::int32_t DebljinaOlovke_ = 0;
  std::int32_t Olovka_ = -1;
  std::int32_t BojaKista_ = -1;
  std::int32_t Kist_ = -1;
  std::string KljucFonta_;  // "{height}/{escapement}"
  std::int32_t Font_ = -1;
  std::int32_t BojaTeksta_ = -1;
  std::int32_t PoravnanjeTeksta_ = -1;
};

// Size of a picture on paper, millimetres.
struct TVelicinaSlike {
  double Sirina = 0, Visina = 0;
};

struct TEmfSlika {
  std::string Bajtovi;  // the complete metafile, header first
  TVelicinaSlike Velicina;
};

// The drawing as an EMF picture as large as fits sirinaMm x visinaMm with 2 mm margins.
TEmfSlika EmfSlika(const TCrtez& crtez, double sirinaMm, double visinaMm);
// The same appended to a stream at its current position; returns the picture's size.
TVelicinaSlike CrtezUEmf(const TCrtez& crtez, std::ostream& izlaz, double sirinaMm,
                         double visinaMm);
// Writes the picture to a file through a temporary file in the same folder (PisiDatoteku): a
// failure throws std::runtime_error naming the file and leaves an earlier file intact.
TVelicinaSlike SpremiEmf(const TCrtez& crtez, const std::filesystem::path& datoteka,
                         double sirinaMm, double visinaMm);

}  // namespace zopra

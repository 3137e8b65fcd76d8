// EMF records assembled from 32-bit little-endian integers, with the object caches.
#include "drawing/ZopraEMF.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace zopra {
namespace {

constexpr std::uint32_t PomakTeksta = 76;  // string offset inside EMR_EXTTEXTOUTW

}  // namespace

std::int32_t CijeliEmf(double x) {
  if (std::isnan(x)) return 0;
  const double n = std::nearbyint(x);
  if (n <= static_cast<double>(INT32_MIN)) return INT32_MIN;
  if (n >= static_cast<double>(INT32_MAX)) return INT32_MAX;
  return static_cast<std::int32_t>(n);
}

void TEmfPisac::Pisi32(std::uint32_t v) {
  for (int i = 0; i < 4; ++i) Tok_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void TEmfPisac::Pisi16(std::uint16_t v) {
  Tok_.push_back(static_cast<char>(v & 0xFF));
  Tok_.push_back(static_cast<char>(v >> 8));
}

void TEmfPisac::Zapis(std::uint32_t tip, std::uint32_t velicina) {
  Pisi32(tip);
  Pisi32(velicina);
  ++BrojZapisa_;
}

void TEmfPisac::ZapisSParametrima(std::uint32_t tip,
                                  std::initializer_list<std::int32_t> parametri) {
  Zapis(tip, static_cast<std::uint32_t>(8 + 4 * parametri.size()));
  for (const std::int32_t p : parametri) Pisi32(static_cast<std::uint32_t>(p));
}

std::int32_t TEmfPisac::NoviObjekt() {
  ++ZadnjiObjekt_;
  NajveciObjekt_ = std::max(NajveciObjekt_, ZadnjiObjekt_);
  return ZadnjiObjekt_;
}

void TEmfPisac::PostaviOlovku(std::int32_t boja, std::int32_t debljina) {
  if (Olovka_ > 0 && BojaOlovke_ == boja && DebljinaOlovke_ == debljina) return;
  const std::int32_t i = NoviObjekt();
  ZapisSParametrima(EMR_CREATEPEN, {i, 0, debljina, 0, boja});  // PS_SOLID
  ZapisSParametrima(EMR_SELECTOBJECT, {i});
  if (Olovka_ > 0) ZapisSParametrima(EMR_DELETEOBJECT, {Olovka_});
  Olovka_ = i;
  BojaOlovke_ = boja;
  DebljinaOlovke_ = debljina;
}

void TEmfPisac::BezOlovke() {
  ZapisSParametrima(EMR_SELECTOBJECT, {static_cast<std::int32_t>(NullPen)});
  if (Olovka_ > 0) ZapisSParametrima(EMR_DELETEOBJECT, {Olovka_});
  Olovka_ = -1;
  BojaOlovke_ = -1;
}

void TEmfPisac::PostaviKist(std::int32_t boja) {
  if (Kist_ > 0 && BojaKista_ == boja) return;
  const std::int32_t i = NoviObjekt();
  ZapisSParametrima(EMR_CREATEBRUSHINDIRECT, {i, 0, boja, 0});  // BS_SOLID
  ZapisSParametrima(EMR_SELECTOBJECT, {i});
  if (Kist_ > 0) ZapisSParametrima(EMR_DELETEOBJECT, {Kist_});
  Kist_ = i;
  BojaKista_ = boja;
}

void TEmfPisac::BezKista() {
  ZapisSParametrima(EMR_SELECTOBJECT, {static_cast<std::int32_t>(NullBrush)});
  if (Kist_ > 0) ZapisSParametrima(EMR_DELETEOBJECT, {Kist_});
  Kist_ = -1;
  BojaKista_ = -1;
}

void TEmfPisac::PostaviFont(std::int32_t visina, std::int32_t kutDesetinke) {
  std::string kljuc = std::to_string(visina) + "/" + std::to_string(kutDesetinke);
  if (Font_ > 0 && kljuc == KljucFonta_) return;
  const std::int32_t i = NoviObjekt();
  Zapis(EMR_EXTCREATEFONTINDIRECTW, 104);
  Pisi32(static_cast<std::uint32_t>(i));
  // LOGFONTW: a negative height asks for the character height (without internal leading).
  for (const std::int32_t v : {-visina, 0, kutDesetinke, kutDesetinke, 400}) {
    Pisi32(static_cast<std::uint32_t>(v));
  }
  // italic, underline, strike-out, DEFAULT_CHARSET, output and clip precision,
  // ANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS
  for (const unsigned char b : {0, 0, 0, 1, 0, 0, 4, 0x22}) Tok_.push_back(static_cast<char>(b));
  const std::u16string_view lice = u"Arial";
  for (std::size_t k = 0; k < 32; ++k) Pisi16(k < lice.size() ? lice[k] : 0);
  ZapisSParametrima(EMR_SELECTOBJECT, {i});
  if (Font_ > 0) ZapisSParametrima(EMR_DELETEOBJECT, {Font_});
  Font_ = i;
  KljucFonta_ = std::move(kljuc);
}

void TEmfPisac::Linija(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  ZapisSParametrima(EMR_MOVETOEX, {x1, y1});
  ZapisSParametrima(EMR_LINETO, {x2, y2});
}

void TEmfPisac::Poligon(std::span<const std::int32_t> x, std::span<const std::int32_t> y,
                        bool zatvoreno) {
  assert(x.size() == y.size());
  const std::size_t n = std::min(x.size(), y.size());
  if (n < 2) return;
  Zapis(zatvoreno ? EMR_POLYGON : EMR_POLYLINE, static_cast<std::uint32_t>(28 + 8 * n));
  const auto [xMin, xMax] = std::minmax_element(x.begin(), x.begin() + static_cast<long>(n));
  const auto [yMin, yMax] = std::minmax_element(y.begin(), y.begin() + static_cast<long>(n));
  for (const std::int32_t v : {*xMin, *yMin, *xMax, *yMax, static_cast<std::int32_t>(n)}) {
    Pisi32(static_cast<std::uint32_t>(v));
  }
  for (std::size_t i = 0; i < n; ++i) {
    Pisi32(static_cast<std::uint32_t>(x[i]));
    Pisi32(static_cast<std::uint32_t>(y[i]));
  }
}

void TEmfPisac::Elipsa(std::int32_t lijevo, std::int32_t gore, std::int32_t desno,
                       std::int32_t dolje) {
  ZapisSParametrima(EMR_ELLIPSE, {lijevo, gore, desno, dolje});
}

void TEmfPisac::IspisiTekst(std::int32_t x, std::int32_t y, std::u16string_view tekst,
                            std::int32_t visina, double kut, std::int32_t poravnanje,
                            std::int32_t boja) {
  if (tekst.empty()) return;
  PostaviFont(visina, CijeliEmf(kut * 10));
  if (boja != BojaTeksta_) {
    ZapisSParametrima(EMR_SETTEXTCOLOR, {boja});
    BojaTeksta_ = boja;
  }
  const std::int32_t vrijednost = poravnanje == 1   ? PoravnanjeSredina
                                  : poravnanje == 2 ? PoravnanjeDesno
                                                    : PoravnanjeLijevo;
  if (vrijednost != PoravnanjeTeksta_) {
    ZapisSParametrima(EMR_SETTEXTALIGN, {vrijednost});
    PoravnanjeTeksta_ = vrijednost;
  }

  const auto c = static_cast<std::uint32_t>(tekst.size());
  const std::uint32_t dopuna = (c % 2 == 1) ? 2 : 0;  // keeps the advances 4-byte aligned
  const std::uint32_t pomakDx = PomakTeksta + 2 * c + dopuna;
  std::int64_t zbroj = 0;
  for (const char16_t z : tekst) zbroj += SirinaZnaka(z);
  const std::int32_t T = CijeliEmf(static_cast<double>(zbroj) / 1000 * visina);

  Zapis(EMR_EXTTEXTOUTW, pomakDx + 4 * c);
  // Bounds hold the text whatever its alignment.
  for (const std::int32_t v : {x - T, y - visina, x + T, y + visina, 1}) {  // GM_COMPATIBLE
    Pisi32(static_cast<std::uint32_t>(v));
  }
  Pisi32(std::bit_cast<std::uint32_t>(0.0f));  // x and y scale
  Pisi32(std::bit_cast<std::uint32_t>(0.0f));
  for (const std::int32_t v :
       {x, y, static_cast<std::int32_t>(c), static_cast<std::int32_t>(PomakTeksta), 0, 0, 0, -1, -1,
        static_cast<std::int32_t>(pomakDx)}) {
    Pisi32(static_cast<std::uint32_t>(v));
  }
  for (const char16_t z : tekst) Pisi16(z);
  Tok_.append(dopuna, '\0');
  for (const char16_t z : tekst) {
    Pisi32(
        static_cast<std::uint32_t>(CijeliEmf(static_cast<double>(visina) * SirinaZnaka(z) / 1000)));
  }
}

std::string TEmfPisac::Dovrsi(std::int32_t sirina, std::int32_t visina,
                              std::u16string_view naslov) {
  ZapisSParametrima(EMR_EOF, {0, 16, 20});
  std::string zapisi = std::move(Tok_);
  Tok_.clear();
  const auto okvir = [](std::int32_t jedinica) {  // 0,01 mm
    return CijeliEmf(static_cast<double>(jedinica) * 100 / JedinicaPoMm) - 1;
  };
  std::u16string opis;
  if (!naslov.empty()) {
    opis = u"Zopra";
    opis += u'\0';
    opis += naslov;
    opis += std::u16string(2, u'\0');
    if (opis.size() % 2) opis += u'\0';  // the header stays a multiple of 4 bytes
  }
  const auto zaglavlje = static_cast<std::int32_t>(VelicinaZaglavljaEmf + 2 * opis.size());
  Pisi32(EMR_HEADER);
  Pisi32(static_cast<std::uint32_t>(zaglavlje));
  for (const std::int32_t v :
       {0, 0, sirina - 1, visina - 1, 0, 0, okvir(sirina), okvir(visina),
        static_cast<std::int32_t>(PotpisEmf), 0x10000,
        static_cast<std::int32_t>(zapisi.size()) + zaglavlje, BrojZapisa_ + 1}) {
    Pisi32(static_cast<std::uint32_t>(v));
  }
  Pisi16(static_cast<std::uint16_t>(NajveciObjekt_ + 1));  // object-table size
  Pisi16(0);
  // description (its characters and offset), palette, reference device 2000 x 2000 pixels on
  // 100 x 100 mm
  for (const std::int32_t v : {static_cast<std::int32_t>(opis.size()),
                               opis.empty() ? 0 : static_cast<std::int32_t>(VelicinaZaglavljaEmf),
                               0, 2000, 2000, 100, 100})
    Pisi32(static_cast<std::uint32_t>(v));
  for (const char16_t z : opis) Pisi16(static_cast<std::uint16_t>(z));
  std::string rezultat = std::move(Tok_);
  rezultat += zapisi;
  Tok_.clear();
  return rezultat;
}

}  // namespace zopra

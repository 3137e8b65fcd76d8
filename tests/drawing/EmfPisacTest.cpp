// The EMF record writer byte for byte: object caches, polygons, text records and the header.
#include "EmfZapisi.h"
#include "drawing/ZopraEMF.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zopra {
namespace {

using test::Tipovi;
using test::Zapisi;
using V = std::vector<std::uint32_t>;

TEST(EmfPisac, OlovkaSeStvaraSamoKadSePromijeni) {
  TEmfPisac p;
  p.PostaviOlovku(0x0000C8, 5);
  p.Linija(1, 2, 3, 4);
  p.PostaviOlovku(0x0000C8, 5);
  p.Linija(3, 4, 5, 6);
  p.PostaviOlovku(0x0000C8, 7);  // width alone: new pen, select, then delete the old one
  const auto z = Zapisi(p.Tok());
  EXPECT_EQ(Tipovi(z), (V{EMR_CREATEPEN, EMR_SELECTOBJECT, EMR_MOVETOEX, EMR_LINETO, EMR_MOVETOEX,
                          EMR_LINETO, EMR_CREATEPEN, EMR_SELECTOBJECT, EMR_DELETEOBJECT}));
  EXPECT_EQ(z[0].Velicina, 28u);
  EXPECT_EQ(z[0].Cijeli(0), 1);  // index, PS_SOLID, width x, width y, colour
  EXPECT_EQ(z[0].Cijeli(2), 5);
  EXPECT_EQ(z[0].Cijeli(4), 0xC8);
  EXPECT_EQ(z[3].Cijeli(0), 3);
  EXPECT_EQ(z[7].Cijeli(0), 2);
  EXPECT_EQ(z[8].Cijeli(0), 1);
  EXPECT_EQ(p.BrojZapisa(), 9);
}

TEST(EmfPisac, BezOlovkeIBezKistaUvijekPisuAliBrisuSamoJednom) {
  TEmfPisac p;
  p.PostaviOlovku(0, 1);
  p.BezOlovke();
  p.BezOlovke();
  p.PostaviKist(0xFF);
  p.PostaviKist(0xFF);
  p.BezKista();
  const auto z = Zapisi(p.Tok());
  EXPECT_EQ(Tipovi(z), (V{EMR_CREATEPEN, EMR_SELECTOBJECT, EMR_SELECTOBJECT, EMR_DELETEOBJECT,
                          EMR_SELECTOBJECT, EMR_CREATEBRUSHINDIRECT, EMR_SELECTOBJECT,
                          EMR_SELECTOBJECT, EMR_DELETEOBJECT}));
  EXPECT_EQ(static_cast<std::uint32_t>(z[2].Cijeli(0)), NullPen);
  EXPECT_EQ(static_cast<std::uint32_t>(z[4].Cijeli(0)), NullPen);
  EXPECT_EQ(z[5].Velicina, 24u);
  EXPECT_EQ(z[5].Cijeli(0), 2);  // the pen's index is not reused
  EXPECT_EQ(z[5].Cijeli(2), 0xFF);
  EXPECT_EQ(static_cast<std::uint32_t>(z[7].Cijeli(0)), NullBrush);
  // After BezOlovke the same pen must be created again.
  p.PostaviOlovku(0, 1);
  EXPECT_EQ(Zapisi(p.Tok()).back().Tip, EMR_SELECTOBJECT);
}

TEST(EmfPisac, PoligonIPolilinija) {
  TEmfPisac p;
  const std::int32_t x1[] = {5}, y1[] = {6};
  p.Poligon(x1, y1, false);
  EXPECT_TRUE(p.Tok().empty());
  const std::int32_t x[] = {10, -4, 7}, y[] = {3, 9, -2};
  p.Poligon(x, y, true);
  p.Poligon(x, y, false);
  const auto z = Zapisi(p.Tok());
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[0].Tip, EMR_POLYGON);
  EXPECT_EQ(z[0].Velicina, 52u);
  EXPECT_EQ(z[1].Tip, EMR_POLYLINE);
  const std::int32_t tijelo[] = {-4, -2, 10, 9, 3, 10, 3, -4, 9, 7, -2};
  for (std::size_t i = 0; i < std::size(tijelo); ++i) EXPECT_EQ(z[0].Cijeli(i), tijelo[i]) << i;
}

TEST(EmfPisac, TekstNeparneDuljineDobivaDopunu) {
  const struct {
    std::u16string tekst;
    std::uint32_t velicina;
    std::uint32_t dopuna;
  } slucajevi[] = {{u"Ø10", 96, 2}, {u"abcd", 100, 0}, {u"x", 84, 2}};
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.velicina);
    TEmfPisac p;
    p.IspisiTekst(1000, 2000, s.tekst, 100, 0, 1, 0xC8);
    const auto z = Zapisi(p.Tok());
    ASSERT_EQ(Tipovi(z), (V{EMR_EXTCREATEFONTINDIRECTW, EMR_SELECTOBJECT, EMR_SETTEXTCOLOR,
                            EMR_SETTEXTALIGN, EMR_EXTTEXTOUTW}));
    EXPECT_EQ(z[3].Cijeli(0), 30);
    const test::TZapis& t = z[4];
    const auto c = static_cast<std::uint32_t>(s.tekst.size());
    EXPECT_EQ(t.Velicina, s.velicina);
    EXPECT_EQ(t.Cijeli(9), static_cast<std::int32_t>(c));  // after bounds, mode, scales, point
    EXPECT_EQ(t.Cijeli(10), 76);
    EXPECT_EQ(t.Cijeli(16), static_cast<std::int32_t>(76 + 2 * c + s.dopuna));
    std::int32_t zbroj = 0;
    for (std::size_t i = 0; i < c; ++i) {
      const char16_t znak =
          static_cast<char16_t>(static_cast<unsigned char>(t.Tijelo[68 + 2 * i]) |
                                (static_cast<unsigned char>(t.Tijelo[69 + 2 * i]) << 8));
      EXPECT_EQ(znak, s.tekst[i]);
      const std::int32_t pomak = t.Cijeli((68 + 2 * c + s.dopuna) / 4 + i);
      EXPECT_EQ(pomak, std::nearbyint(100.0 * SirinaZnaka(s.tekst[i]) / 1000));
      zbroj += SirinaZnaka(s.tekst[i]);
    }
    const auto T = static_cast<std::int32_t>(std::nearbyint(zbroj / 1000.0 * 100));
    EXPECT_EQ(t.Cijeli(0), 1000 - T);
    EXPECT_EQ(t.Cijeli(1), 1900);
    EXPECT_EQ(t.Cijeli(2), 1000 + T);
    EXPECT_EQ(t.Cijeli(3), 2100);
    EXPECT_EQ(t.Cijeli(4), 1);  // GM_COMPATIBLE
    EXPECT_EQ(t.Cijeli(5), 0);  // 0.0f scales
    EXPECT_EQ(t.Cijeli(7), 1000);
    EXPECT_EQ(t.Cijeli(8), 2000);
    EXPECT_EQ(t.Cijeli(13), 0);
    EXPECT_EQ(t.Cijeli(14), -1);
    EXPECT_EQ(t.Cijeli(15), -1);
  }
}

TEST(EmfPisac, FontTekstaIPredmemorijaBojeIPoravnanja) {
  TEmfPisac p;
  p.IspisiTekst(0, 0, u"", 100, 0, 0, 0);
  EXPECT_TRUE(p.Tok().empty());
  p.IspisiTekst(0, 0, u"A", 103, 90, 2, 0);
  p.IspisiTekst(5, 5, u"B", 103, 90, 2, 0);  // everything cached
  p.IspisiTekst(5, 5, u"C", 103, 0, 7, 0);   // new font, left alignment
  const auto z = Zapisi(p.Tok());
  EXPECT_EQ(Tipovi(z),
            (V{EMR_EXTCREATEFONTINDIRECTW, EMR_SELECTOBJECT, EMR_SETTEXTCOLOR, EMR_SETTEXTALIGN,
               EMR_EXTTEXTOUTW, EMR_EXTTEXTOUTW, EMR_EXTCREATEFONTINDIRECTW, EMR_SELECTOBJECT,
               EMR_DELETEOBJECT, EMR_SETTEXTALIGN, EMR_EXTTEXTOUTW}));
  const test::TZapis& f = z[0];
  EXPECT_EQ(f.Velicina, 104u);
  const std::int32_t logfont[] = {1, -103, 0, 900, 900, 400};
  for (std::size_t i = 0; i < std::size(logfont); ++i) EXPECT_EQ(f.Cijeli(i), logfont[i]) << i;
  EXPECT_EQ(f.Tijelo.substr(24, 8), std::string("\0\0\0\1\0\0\4\x22", 8));
  EXPECT_EQ(f.Tijelo.substr(32, 10), std::string("A\0r\0i\0a\0l\0", 10));
  EXPECT_EQ(f.Tijelo.substr(42), std::string(54, '\0'));
  EXPECT_EQ(z[3].Cijeli(0), 26);
  EXPECT_EQ(z[9].Cijeli(0), 24);
}

TEST(EmfPisac, ZaglavljeNaPocetkuSUkupnimBrojevima) {
  TEmfPisac p;
  for (int i = 0; i < 5; ++i) p.PostaviOlovku(i, 1);  // 5 objects, 4 of them deleted
  p.BezOlovke();
  const std::size_t tok = p.Tok().size();
  const std::int32_t zapisa = p.BrojZapisa();
  const std::string b = p.Dovrsi(6000, 3040);
  ASSERT_EQ(b.size(), 88 + tok + 20);
  const auto z = Zapisi(b);
  ASSERT_EQ(z.size(), static_cast<std::size_t>(zapisa) + 2);
  EXPECT_EQ(z.front().Tip, EMR_HEADER);
  EXPECT_EQ(z.back().Tip, EMR_EOF);
  EXPECT_EQ(z.back().Velicina, 20u);
  const std::int32_t eof[] = {0, 16, 20};
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(z.back().Cijeli(i), eof[i]);
  const test::TZapis& h = z.front();
  EXPECT_EQ(h.Velicina, 88u);
  const std::int32_t zaglavlje[] = {0,
                                    0,
                                    5999,
                                    3039,
                                    0,
                                    0,
                                    29999,
                                    15199,
                                    0x464D4520,
                                    0x10000,
                                    static_cast<std::int32_t>(b.size()),
                                    zapisa + 2};
  for (std::size_t i = 0; i < std::size(zaglavlje); ++i) EXPECT_EQ(h.Cijeli(i), zaglavlje[i]) << i;
  EXPECT_EQ(h.Cijeli(12), 6);  // object-table size 6 in the low half, reserved 0 above
  const std::int32_t ostatak[] = {0, 0, 0, 2000, 2000, 100, 100};
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(h.Cijeli(13 + i), ostatak[i]) << i;
}

TEST(SirinaZnaka, HelveticaINaseSlova) {
  const struct {
    char16_t z;
    std::int32_t sirina;
  } slucajevi[] = {{u' ', 278}, {u'0', 556},    {u'9', 556}, {u'i', 222},  {u'm', 833},
                   {u'W', 944}, {u'\'', 191},   {u'`', 333}, {u'@', 1015}, {u'|', 260},
                   {u'~', 584}, {u'\x7F', 556}, {u'Ø', 778}, {u'Č', 722},  {u'Ć', 722},
                   {u'Đ', 722}, {u'Š', 667},    {u'Ž', 611}, {u'č', 500},  {u'ć', 500},
                   {u'š', 500}, {u'ž', 500},    {u'đ', 556}, {u'\n', 556}};
  for (const auto& s : slucajevi) EXPECT_EQ(SirinaZnaka(s.z), s.sirina) << static_cast<int>(s.z);
}

}  // namespace
}  // namespace zopra

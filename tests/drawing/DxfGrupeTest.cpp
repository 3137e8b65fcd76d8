// Bytes of the DXF primitives: groups, numbers, text in code page 1250 and colour indices.
#include "drawing/ZopraDXF.h"
#include "drawing/dxf/Interno.h"

#include <gtest/gtest.h>

namespace zopra {
namespace {

TEST(DxfGrupa, KodDesnoUTriZnakaIVrijednostSCrLf) {
  const struct {
    int kod;
    const char* vrijednost;
    const char* bajtovi;
  } slucajevi[] = {
      {0, "SECTION", "  0\r\nSECTION\r\n"},
      {8, "ZOPRA", "  8\r\nZOPRA\r\n"},
      {10, "1.0000", " 10\r\n1.0000\r\n"},
      {62, "7", " 62\r\n7\r\n"},
      {4, "", "  4\r\n\r\n"},
      {999, "x", "999\r\nx\r\n"},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.bajtovi);
    std::string d = "prije";
    dxf::Grupa(d, s.kod, s.vrijednost);
    EXPECT_EQ(d, std::string("prije") + s.bajtovi);
  }
}

TEST(DxfGrupa, RealneVrijednostiSCetiriDecimaleITockom) {
  const struct {
    double x;
    const char* tekst;
  } slucajevi[] = {
      {0, "0.0000"},     {200, "200.0000"},   {-0.3, "-0.3000"},
      {0.9, "0.9000"},   {-0.0, "0.0000"},    {1e-5, "0.0000"},
      {-4e-5, "0.0000"}, {0.00005, "0.0001"}, {12345.6789, "12345.6789"},
      {-2.5, "-2.5000"},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.tekst);
    std::string d;
    dxf::GrupaReal(d, 40, s.x);
    EXPECT_EQ(d, std::string(" 40\r\n") + s.tekst + "\r\n");
  }
}

TEST(DxfGrupa, CijeliBrojITocka) {
  std::string d;
  dxf::GrupaCijeli(d, 70, -12);
  EXPECT_EQ(d, " 70\r\n-12\r\n");
  d.clear();
  dxf::GrupaTocka(d, 11, TTocka{1.5, -2});
  EXPECT_EQ(d, " 11\r\n1.5000\r\n 21\r\n-2.0000\r\n 31\r\n0.0000\r\n");
}

TEST(DxfTekstZnakova, HrvatskaSlovaUKodnojStranici1250) {
  const struct {
    const char* utf8;
    std::string bajtovi;
  } slucajevi[] = {
      {"%%c10/15", "%%c10/15"},
      {"Širina ČĆŽĐ čćžđš", "\x8Airina \xC8\xC6\x8E\xD0 \xE8\xE6\x9E\xF0\x9A"},
      {"ø", "\\U+00F8"},  // not in code page 1250
      {"a€b",
       "a\x80"
       "b"},  // the euro sign is
      {"中", "\\U+4E2D"},
      {"\xF0\x9F\x98\x80", "?"},  // beyond the 16-bit escape
      {"a\r\nb\tc", "a  b c"},    // a text never breaks the lines of the file
      {"\xFF", "\\U+FFFD"},       // a stray byte
      {"", ""},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.utf8);
    EXPECT_EQ(dxf::Cp1250Dxf(s.utf8), s.bajtovi);
  }
}

TEST(AciBoja, NajblizaOdJedanaestBojaRanijaNaIzjednacenju) {
  const struct {
    const char* opis;
    std::int32_t boja;
    int aci;
  } slucajevi[] = {
      {"crna", BojaRGB(0, 0, 0), 7},
      {"bijela", BojaRGB(255, 255, 255), 9},
      {"narancasta", BojaRGB(255, 128, 0), 30},
      {"siva oslonaca", BojaOslonaca, 8},
      {"siva kota", BojaKota, 8},
      {"crvena dijagrama", BojaCrvena, 1},
      {"gornje sipke", BojaGornjih, 5},
      {"razdjelne", BojaRazdjelnih, 3},
      {"gornje mreze", BojaGornjihMreza, 6},
      {"donje mreze", BojaDonjihMreza, 30},
      {"ispuna dijagrama", BojaIspuneDijagrama, 9},
      {"ploca", BojaPloce, 9},
      {"nebeska", BojaRGB(0, 127, 255), 150},
      // (255, 64, 0) is 64^2 from red and 63^2 from orange.
      {"blize narancastoj", BojaRGB(255, 64, 0), 30},
      // (0, 0, 64) is 64^2 from black (7) and 191^2 from blue.
      {"tamnoplava", BojaRGB(0, 0, 64), 7},
      // (255, 255, 64): 64^2 from yellow (2), 63^2 + 63^2 + 128^2 from the light grey 9.
      {"zuta", BojaRGB(255, 255, 64), 2},
      // (255, 255, 128): 128^2 from yellow, but only 63^2 + 63^2 + 64^2 from the light grey.
      {"svijetlo zuta", BojaRGB(255, 255, 128), 9},
      // (64, 64, 64): 3 * 64^2 from black (7) and from grey 8; the earlier row wins.
      {"izjednaceno 7 i 8", BojaRGB(64, 64, 64), 7},
      // (160, 160, 160): 3 * 32^2 from both greys; 8 comes first.
      {"izjednaceno 8 i 9", BojaRGB(160, 160, 160), 8},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    EXPECT_EQ(AciBoja(s.boja), s.aci);
  }
}

}  // namespace
}  // namespace zopra

// Bytes of the STEP primitives: GlobalIds, string and real literals, entity lines.
#include "Pomocno.h"
#include "ifc/ZopraIFC.h"

#include <gtest/gtest.h>

#include <set>

namespace zopra {
namespace {

// Checks the smallest pieces of the export against exact expected characters: GUID digits, quoted
// texts, real numbers and numbered entity lines. Bajtovi gives the GUID tests known 16-byte
// patterns in place of random ones, adding the step once per index, modulo 256. The last tests
// fill a TIfcPisac, whose running number links entities to each other, and read its text back as
// lines.
TGuidBajtovi Bajtovi(std::uint8_t prvi, std::uint8_t korak) {
  TGuidBajtovi b{};
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(prvi + korak * i);
  return b;
}

TEST(KodirajGuid, PoznatiVektori) {
  EXPECT_EQ(KodirajGuid(Bajtovi(0, 0)), "0000000000000000000000");
  EXPECT_EQ(KodirajGuid(Bajtovi(255, 0)), "3$$$$$$$$$$$$$$$$$$$$$");
  // 128 bits split into 2 + 21 x 6. Bytes 1, 2, 3 are 00000001 00000010 00000011; cut into sixes
  // they give 0, 16, 8, 3, written 0G83 after the two digits of byte 0.
  EXPECT_EQ(KodirajGuid(Bajtovi(0, 1)), "000G8310K61mW92WiC3GuF");
}

TEST(KodirajGuid, PrvaZnamenkaNosiDvaBitaPrvogBajta) {
  TGuidBajtovi b{};
  b[0] = 0x40;  // 01 000000: the first digit holds the top two bits
  EXPECT_EQ(KodirajGuid(b), "1000000000000000000000");
  // 00 111111: the first digit is 0 and the second 63, the highest value, written $.
  b[0] = 0x3F;
  EXPECT_EQ(KodirajGuid(b), "0$00000000000000000000");
}

TEST(NoviGuid, NavodniciOkoDvadesetDvijeZnamenke) {
  EXPECT_EQ(NoviGuid([] { return Bajtovi(255, 0); }), "'3$$$$$$$$$$$$$$$$$$$$$'");
  const std::string g = NoviGuid();
  ASSERT_EQ(g.size(), 24u);
  EXPECT_EQ(g.front(), '\'');
  EXPECT_EQ(g.back(), '\'');
  // Two bits leave only 0 to 3 for the digit behind the opening quote.
  EXPECT_NE(std::string_view("0123").find(g[1]), std::string_view::npos);
}

TEST(NoviGuid, SlucajniSuRazliciti) {
  std::set<std::string> vidjeni;
  for (int i = 0; i < 1000; ++i) vidjeni.insert(NoviGuid());
  EXPECT_EQ(vidjeni.size(), 1000u);
}

TEST(IfcTekst, ZnakoviIzvanAsciijaUNizovimaX2) {
  // Neighbouring characters outside printable ASCII share one X2 run, four hex digits per UTF-16
  // unit, so čć gives 010D0107. The drawing code %%c, in either case, becomes the diameter sign
  // 00D8.
  const struct {
    const char* ulaz;
    const char* izlaz;
  } slucajevi[] = {
      {"", "''"},
      {"Gradilište", "'Gradili\\X2\\0161\\X0\\te'"},
      {"Građevina", "'Gra\\X2\\0111\\X0\\evina'"},
      {"Etaža", "'Eta\\X2\\017E\\X0\\a'"},
      {"'\\", "'''\\\\'"},  // quote, two apostrophes, two backslashes, quote
      {"a\tb", "'a\\X2\\0009\\X0\\b'"},
      {"Poz 3 %%c10", "'Poz 3 \\X2\\00D8\\X0\\10'"},
      {"%%C8", "'\\X2\\00D8\\X0\\8'"},
      {"čć", "'\\X2\\010D0107\\X0\\'"},
      {"ČĆŽŠĐ", "'\\X2\\010C0106017D01600110\\X0\\'"},
      {"~\x7F", "'~\\X2\\007F\\X0\\'"},
      {"€", "'\\X2\\20AC\\X0\\'"},
      {"\xF0\x9F\x98\x80", "'\\X2\\D83DDE00\\X0\\'"},  // outside the BMP: a surrogate pair
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.ulaz);
    EXPECT_EQ(IfcTekst(s.ulaz), s.izlaz);
  }
}

TEST(IfcTekst, ApostrofIKosaCrtaSuSestZnakova) { EXPECT_EQ(IfcTekst("'\\").size(), 6u); }

TEST(IfcBroj, PetDecimalaSTockom) {
  // Values are rounded, not cut: 12.345678 ends in 68, and 0.000005 goes up to 0.00001.
  const struct {
    double x;
    const char* tekst;
  } slucajevi[] = {
      {4.5, "4.50000"},        {0, "0.00000"},        {-0.1, "-0.10000"},
      {12.345678, "12.34568"}, {0.000005, "0.00001"}, {1e6, "1000000.00000"},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.tekst);
    EXPECT_EQ(IfcBroj(s.x), s.tekst);
  }
}

TEST(TIfcPisac, BrojeviBezRupaOdJedan) {
  TIfcPisac p;
  EXPECT_EQ(p.BrojEntiteta, 0);
  EXPECT_EQ(p.DodajEntitet("IFCDIRECTION((0.,0.,1.))"), 1);
  for (int i = 2; i <= 40; ++i) EXPECT_EQ(p.DodajEntitet("IFCDIRECTION((1.,0.,0.))"), i);
  EXPECT_EQ(p.BrojEntiteta, 40);
  const std::vector<std::string> linije = test::Linije(p.Tekst());
  ASSERT_EQ(linije.size(), 40u);
  EXPECT_EQ(linije[0], "#1=IFCDIRECTION((0.,0.,1.));");
  EXPECT_EQ(linije[39], "#40=IFCDIRECTION((1.,0.,0.));");
  EXPECT_EQ(Ref(17), "#17");
}

TEST(DodajSegment, CetiriEntitetaUnatrag) {
  TIfcPisac p;
  p.DodajEntitet("IFCPERSON($,$,$,$,$,$,$,$)");
  // The points precede the polyline and the polyline the solid, as each refers to numbers already
  // given out. The person added first shifts them by one, so references counted from 1 would fail;
  // the result, 5, is the solid's number.
  EXPECT_EQ(DodajSegment(p, 0, 0.5, 0.03, 4.5, 0.5, 0.03, 0.005), 5);
  const std::vector<std::string> ocekivano = {
      "#1=IFCPERSON($,$,$,$,$,$,$,$);",
      "#2=IFCCARTESIANPOINT((0.00000,0.50000,0.03000));",
      "#3=IFCCARTESIANPOINT((4.50000,0.50000,0.03000));",
      "#4=IFCPOLYLINE((#2,#3));",
      "#5=IFCSWEPTDISKSOLID(#4,0.00500,$,0.,1.);",
  };
  EXPECT_EQ(test::Linije(p.Tekst()), ocekivano);
}

TEST(DodajSvojstvo, OznakaSKodiranimTekstom) {
  TIfcPisac p;
  EXPECT_EQ(DodajSvojstvo(p, "Zaštitni sloj", "25 mm"), 1);
  // 21 and 14 are written as references just as passed, although this writer holds only one entity
  // so far.
  EXPECT_EQ(DodajPostavljanje(p, 21, 14), 2);
  const std::vector<std::string> linije = test::Linije(p.Tekst());
  EXPECT_EQ(linije[0],
            "#1=IFCPROPERTYSINGLEVALUE('Za\\X2\\0161\\X0\\titni sloj',$,IFCLABEL('25 mm'),$);");
  EXPECT_EQ(linije[1], "#2=IFCLOCALPLACEMENT(#21,#14);");
}

}  // namespace
}  // namespace zopra

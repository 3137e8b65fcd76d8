#include "core/ZopraTekst.h"
#include "core/ZopraTypes.h"
#include "zajednicko/PrivremenaMapa.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace zopra;
namespace fs = std::filesystem;

namespace {

struct KatalogMreza : ::testing::Test {
  test::TPrivremenaMapa privremena;
  const fs::path& mapa = privremena.Put();
  void SetUp() override { UgradeneMreze(); }
  void TearDown() override { UgradeneMreze(); }
};

}  // namespace

TEST_F(KatalogMreza, UgradeniKatalog) {
  ASSERT_EQ(Mreze.size(), 26u);
  EXPECT_EQ(MrezaKataloga(Mreze, 0), (TMreza{"Q-131", 5, 150, 5, 150}));
  EXPECT_EQ(MrezaKataloga(Mreze, 12), (TMreza{"Q-785", 10, 100, 10, 100}));
  EXPECT_EQ(MrezaKataloga(Mreze, 17), (TMreza{"R-257", 7, 150, 4.2, 250}));
  EXPECT_EQ(MrezaKataloga(Mreze, 25), (TMreza{"R-785", 10, 100, 6, 250}));
}

TEST(CitajMrezeIzTeksta, PravilaRetka) {
  const struct {
    const char* opis;
    const char* tekst;
    std::vector<TMreza> mreze;
  } slucajevi[] = {
      {"zarez i točka",
       "Q-188;6,0;150;6,0;150\r\nQ-189;6.0;150;6.0;150\r\n",
       {{"Q-188", 6, 150, 6, 150}, {"Q-189", 6, 150, 6, 150}}},
      // A name names one mesh in the schedules: the first line of it holds.
      {"ponovljena oznaka",
       "Q-188;6;150;6;150\r\nQ-188;8;150;8;150\r\n",
       {{"Q-188", 6, 150, 6, 150}}},
      // Read byte by byte, UTF-16 would be only bad lines: it is named and nothing is taken.
      {"UTF-16", "\xFF\xFEQ\0-\0001\0;\0005\0;\0001\0000\0;\0005\0;\0001\0000\0\r\0\n\0", {}},
      {"komentari i prazni", "# x\r\n   \r\n  # y;1;2;3;4\r\n\r\n", {}},
      {"prazno polje otpada", "X;6;;6;150\r\n", {}},
      {"prazna polja pomiču ostala", "X;;6;150;;6;150\r\n", {{"X", 6, 150, 6, 150}}},
      {"razmaci na početku polja", "  Y; 5 ;\t100; 4,2 ;250\n", {{"Y", 5, 100, 4.2, 250}}},
      {"višak polja", "Z;5;100;5;100;9;9\n", {{"Z", 5, 100, 5, 100}}},
      // A number that cannot be read is never a default wire: the line is no mesh.
      {"nečitljivi brojevi", "W;5;b;5;d\nW;a;150;5;150\nW;5;inf;5;150\n", {}},
      {"oznaka do 40 znakova",
       "Q-40-znakova-xxxxxxxxxxxxxxxxxxxxxxxxxxx;5;100;5;100\n",
       {{"Q-40-znakova-xxxxxxxxxxxxxxxxxxxxxxxxxxx", 5, 100, 5, 100}}},
      {"kodna stranica", "\x8A-1;5;100;5;100\n", {{"Š-1", 5, 100, 5, 100}}},
      {"bez završnog prijeloma", "V;5;100;5;100", {{"V", 5, 100, 5, 100}}},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    EXPECT_EQ(CitajMrezeIzTeksta(s.tekst), s.mreze);
  }
}

// Wires of 3..20 mm at 50..500 mm; a line outside (also 1e-320 or 1e400) is skipped with a note
// naming its line in the file, comments and empty lines counted.
TEST(CitajMrezeIzTeksta, ZiceIzvanFizickogRasponaPreskacuSeSNapomenom) {
  const struct {
    const char* tekst;
    const char* napomena;  // empty: the line is a mesh
  } slucajevi[] = {
      {"A;5;1e-320;5;150",
       "Katalog mreža, redak 1 (A): razmak uzdužnih žica mora biti između 50 i 500 mm - redak je "
       "preskočen."},
      {"# komentar\r\n\r\nB;1e400;150;5;150",
       "Katalog mreža, redak 3 (B): promjer uzdužnih žica \"1e400\" nije broj - redak je "
       "preskočen."},
      {"C;5;150;2,99;150",
       "Katalog mreža, redak 1 (C): promjer poprečnih žica mora biti između 3 i 20 mm - redak je "
       "preskočen."},
      {"D;5;150;20,5;150",
       "Katalog mreža, redak 1 (D): promjer poprečnih žica mora biti između 3 i 20 mm - redak je "
       "preskočen."},
      {"E;5;150;5;500,01",
       "Katalog mreža, redak 1 (E): razmak poprečnih žica mora biti između 50 i 500 mm - redak je "
       "preskočen."},
      {"F;5;-150;5;150",
       "Katalog mreža, redak 1 (F): razmak uzdužnih žica mora biti između 50 i 500 mm - redak je "
       "preskočen."},
      {"G;3;50;20;500", ""},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.tekst);
    std::vector<std::string> napomene;
    const std::vector<TMreza> mreze = CitajMrezeIzTeksta(s.tekst, &napomene);
    if (*s.napomena) {
      EXPECT_TRUE(mreze.empty());
      EXPECT_EQ(napomene, std::vector<std::string>{s.napomena});
    } else {
      EXPECT_EQ(mreze.size(), 1u);
      EXPECT_TRUE(napomene.empty());
    }
  }
}

TEST_F(KatalogMreza, PreskoceniRedoviNeUlazeUKatalog) {
  const fs::path p = mapa / "mreze.txt";
  PisiDatoteku(p, "A;5;100;5;100\r\nB;5;0,000001;5;100\r\n");
  std::vector<std::string> napomene;
  EXPECT_TRUE(UcitajMreze(p, &napomene));
  ASSERT_EQ(Mreze.size(), 1u);
  EXPECT_EQ(Mreze[0].Naziv, "A");
  EXPECT_EQ(napomene.size(), 1u);
  PisiDatoteku(p, "B;5;0,000001;5;100\r\n");  // nothing usable: the built-in list returns
  napomene.clear();
  EXPECT_FALSE(UcitajMreze(p, &napomene));
  EXPECT_EQ(Mreze.size(), 26u);
  EXPECT_EQ(napomene.size(), 1u);
}

TEST_F(KatalogMreza, DatotekaBezMrezaVracaUgradeni) {
  const fs::path p = mapa / "mreze.txt";
  EXPECT_FALSE(UcitajMreze(p));  // missing: unchanged
  EXPECT_EQ(Mreze.size(), 26u);
  PisiDatoteku(p, "A;5;100;5;100\r\n");
  EXPECT_TRUE(UcitajMreze(p));
  ASSERT_EQ(Mreze.size(), 1u);
  PisiDatoteku(p, "# samo komentar\r\n");
  EXPECT_FALSE(UcitajMreze(p));
  EXPECT_EQ(Mreze.size(), 26u);
}

TEST_F(KatalogMreza, ZapisaniKatalogSeVracaIsti) {
  const std::string tekst = MrezeUTekst(Mreze);
  EXPECT_EQ(tekst.substr(0, tekst.find("Q-188")),
            "# Katalog mreža: OZNAKA;FiUzdužne[mm];razmak[mm];FiPoprečne[mm];razmak[mm]\n"
            "# Provjerite podatke prema katalogu proizvođača!\n"
            "Q-131;5.0;150;5.0;150\n");
  EXPECT_NE(tekst.find("R-131;5.0;150;4.2;250\n"), std::string::npos);
  EXPECT_EQ(tekst.find('\r'), std::string::npos);
  const fs::path p = mapa / "mreze.txt";
  SpremiMreze(p);
  const std::vector<TMreza> prije = Mreze;
  Mreze.clear();
  EXPECT_TRUE(UcitajMreze(p));
  EXPECT_EQ(Mreze, prije);
  // An older file, code page 1250 with CR LF, reads the same.
  std::string stari = tekst;
  for (std::size_t i = 0; (i = stari.find('\n', i)) != std::string::npos; i += 2)
    stari.insert(i, "\r");
  PisiDatoteku(p, Utf8U1250(stari));
  Mreze.clear();
  EXPECT_TRUE(UcitajMreze(p));
  EXPECT_EQ(Mreze, prije);
}

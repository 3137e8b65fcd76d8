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
       "Q-188;6,0;150;6,0;150\r\nQ-188;6.0;150;6.0;150\r\n",
       {{"Q-188", 6, 150, 6, 150}, {"Q-188", 6, 150, 6, 150}}},
      {"komentari i prazni", "# x\r\n   \r\n  # y;1;2;3;4\r\n\r\n", {}},
      {"prazno polje otpada", "X;6;;6;150\r\n", {}},
      {"prazna polja pomiču ostala", "X;;6;150;;6;150\r\n", {{"X", 6, 150, 6, 150}}},
      {"razmaci na početku polja", "  Y; 5 ;\t100; 4,2 ;250\n", {{"Y", 5, 100, 4.2, 250}}},
      {"višak polja", "Z;5;100;5;100;9;9\n", {{"Z", 5, 100, 5, 100}}},
      {"nečitljivi brojevi", "W;a;b;c;d\n", {{"W", 0, 150, 0, 150}}},
      {"kodna stranica", "\x8A-1;5;100;5;100\n", {{"Š-1", 5, 100, 5, 100}}},
      {"bez završnog prijeloma", "V;5;100;5;100", {{"V", 5, 100, 5, 100}}},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    EXPECT_EQ(CitajMrezeIzTeksta(s.tekst), s.mreze);
  }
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
  EXPECT_EQ(
      tekst.substr(0, tekst.find("Q-188")),
      Utf8U1250("# Katalog mreža: OZNAKA;FiUzdužne[mm];razmak[mm];FiPoprečne[mm];razmak[mm]\r\n"
                "# Provjerite podatke prema katalogu proizvođača!\r\n"
                "Q-131;5.0;150;5.0;150\r\n"));
  EXPECT_NE(tekst.find("R-131;5.0;150;4.2;250\r\n"), std::string::npos);
  const fs::path p = mapa / "mreze.txt";
  SpremiMreze(p);
  const std::vector<TMreza> prije = Mreze;
  Mreze.clear();
  EXPECT_TRUE(UcitajMreze(p));
  EXPECT_EQ(Mreze, prije);
}

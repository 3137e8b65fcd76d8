// The DXF file of a drawing: the whole file of an empty drawing, the header, the layer table,
// elements that cannot be written, the default slab's drawings as groups, and the file on disk.
#include "DxfIsjecci.h"
#include "core/ZopraCalc.h"
#include "core/ZopraTekst.h"
#include "core/ZopraTypes.h"
#include "drawing/ZopraDXF.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include <unistd.h>

namespace zopra {
namespace {

using test::CrLf;
using test::Entiteti;
using test::TablicaSlojeva;

TEST(DxfTekst, PrazanCrtezDajeCijeluDatoteku) {
  const std::string ocekivano = CrLf(R"(  0
SECTION
  2
HEADER
  9
$ACADVER
  1
AC1009
  9
$DWGCODEPAGE
  3
ANSI_1250
  9
$INSBASE
 10
0.0000
 20
0.0000
 30
0.0000
  9
$EXTMIN
 10
0.0000
 20
0.0000
 30
0.0000
  9
$EXTMAX
 10
1.0000
 20
1.0000
 30
0.0000
  9
$LIMMIN
 10
0.0000
 20
0.0000
  9
$LIMMAX
 10
1.0000
 20
1.0000
  9
$LTSCALE
 40
200.0000
  9
$TEXTSTYLE
  7
STANDARD
  0
ENDSEC
  0
SECTION
  2
TABLES
  0
TABLE
  2
LTYPE
 70
2
  0
LTYPE
  2
CONTINUOUS
 70
0
  3
Solid line
 72
65
 73
0
 40
0.0000
  0
LTYPE
  2
DASHED
 70
0
  3
__ __ __
 72
65
 73
2
 40
0.9000
 49
0.6000
 49
-0.3000
  0
ENDTAB
  0
TABLE
  2
LAYER
 70
1
  0
LAYER
  2
0
 70
0
 62
7
  6
CONTINUOUS
  0
ENDTAB
  0
TABLE
  2
STYLE
 70
1
  0
STYLE
  2
STANDARD
 70
0
 40
0.0000
 41
1.0000
 50
0.0000
 71
0
 42
2.5000
  3
arial.ttf
  4

  0
ENDTAB
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
ENDSEC
  0
EOF
)");
  EXPECT_EQ(DxfTekst(TCrtez(50)), ocekivano);
}

TEST(DxfTekst, MjeriloOdredujeLtscaleAGraniceZaglavlje) {
  TCrtez c(20);
  c.DodajLiniju(SlojZopra, BojaCrna, -100, 50, 3000, 2000.25, 0.5);
  const std::string d = DxfTekst(c);
  EXPECT_NE(d.find("$LTSCALE\r\n 40\r\n80.0000\r\n"), std::string::npos);
  EXPECT_NE(d.find("$EXTMIN\r\n 10\r\n-100.0000\r\n 20\r\n50.0000\r\n 30\r\n0.0000\r\n"),
            std::string::npos);
  EXPECT_NE(d.find("$EXTMAX\r\n 10\r\n3000.0000\r\n 20\r\n2000.2500\r\n 30\r\n0.0000\r\n"),
            std::string::npos);
  EXPECT_NE(d.find("$LIMMIN\r\n 10\r\n-100.0000\r\n 20\r\n50.0000\r\n  9\r\n"), std::string::npos);
  EXPECT_NE(d.find("$LIMMAX\r\n 10\r\n3000.0000\r\n 20\r\n2000.2500\r\n  9\r\n"),
            std::string::npos);
}

TEST(DxfSlojevi, AbecednoBezObziraNaVelicinuSlovaSBojomPrvogElementa) {
  TCrtez c(50);
  c.DodajNatpis("a", 0, 0, 0, 125, 0, "tekst", BojaCrvena);
  c.DodajLiniju(SlojZopra, BojaCrna, 0, 0, 1, 1, 0.5);
  c.DodajNatpis("b", 0, 0, 0, 125, 0, SlojTekst, BojaGornjih);
  c.DodajLiniju(SlojArmatura, BojaGornjih, 0, 0, 1, 1, 0.5);
  c.DodajLiniju("Kote", BojaKota, 0, 0, 1, 1, 0.5);
  c.DodajLiniju(SlojArmatura, BojaCrvena, 0, 0, 1, 1, 0.5);
  const std::string d = DxfTekst(c);
  auto sloj = [](const char* ime, const char* aci) {
    return std::string("  0\nLAYER\n  2\n") + ime + "\n 70\n0\n 62\n" + aci + "\n  6\nCONTINUOUS\n";
  };
  EXPECT_EQ(TablicaSlojeva(d),
            CrLf(std::string("  2\nLAYER\n 70\n5\n") + sloj("0", "7") + sloj("ARMATURA", "5") +
                 sloj("Kote", "8") + sloj("tekst", "1") + sloj("ZOPRA", "7")));
  // Each entity keeps its own spelling; readers match layer names without regard to case.
  EXPECT_NE(d.find("  8\r\nTEKST\r\n 62\r\n5\r\n"), std::string::npos);
}

TEST(DxfSlojevi, ElementBezSlojaIdeNaSlojNulaKojiSeNePonavlja) {
  TCrtez c(50);
  c.DodajLiniju("", BojaCrna, 0, 0, 1, 1, 0.5);
  c.DodajLiniju("0", BojaCrvena, 0, 0, 1, 1, 0.5);
  const std::string d = DxfTekst(c);
  EXPECT_EQ(TablicaSlojeva(d),
            CrLf("  2\nLAYER\n 70\n1\n  0\nLAYER\n  2\n0\n 70\n0\n 62\n7\n  6\nCONTINUOUS\n"));
  EXPECT_NE(Entiteti(d).find(CrLf("  0\nLINE\n  8\n0\n 62\n7\n")), std::string::npos);
}

TEST(DxfTekst, NepoznataVrstaNePiseNistaAliOstajeUSlojevima) {
  TCrtez samo(50);
  samo.DodajLiniju(SlojZopra, BojaCrna, 0, 0, 10, 20, 0.5);
  TCrtez c = samo;
  c.DodajLiniju(SlojKote, BojaKota, 0, 0, 30, 40, 0.18);
  c.Elementi.back().Vrsta = 7;
  const std::string d = DxfTekst(c);
  EXPECT_EQ(Entiteti(d), Entiteti(DxfTekst(samo)));
  EXPECT_NE(TablicaSlojeva(d).find("KOTE"), std::string::npos);
  // The extents count only the four known kinds.
  EXPECT_NE(d.find("$EXTMAX\r\n 10\r\n10.0000\r\n 20\r\n20.0000\r\n"), std::string::npos);
}

// The file as (code, value) groups; fails the test on any line that is not a well-formed group.
std::vector<std::pair<int, std::string>> Grupe(const std::string& dxf) {
  std::vector<std::string> linije;
  std::size_t p = 0;
  while (p < dxf.size()) {
    const std::size_t k = dxf.find("\r\n", p);
    EXPECT_NE(k, std::string::npos) << "zadnji redak bez CR LF";
    if (k == std::string::npos) break;
    linije.push_back(dxf.substr(p, k - p));
    p = k + 2;
  }
  EXPECT_EQ(linije.size() % 2, 0u);
  std::vector<std::pair<int, std::string>> grupe;
  for (std::size_t i = 0; i + 1 < linije.size(); i += 2) {
    const std::string& kod = linije[i];
    const bool ispravan = kod.size() == 3 && kod.back() != ' ' &&
                          kod.find_first_not_of(" 0123456789") == std::string::npos;
    EXPECT_TRUE(ispravan) << "redak " << i + 1 << ": '" << kod << "'";
    EXPECT_EQ(linije[i + 1].find_first_of("\r\n"), std::string::npos);
    grupe.emplace_back(ispravan ? std::stoi(kod) : -1, linije[i + 1]);
  }
  return grupe;
}

TEST(DxfTekst, CrteziZadanePloceSuNizoviIspravnihGrupa) {
  TUlaz u;
  ZadaniUlaz(u);
  TRezultat rez;
  Proracunaj(u, rez);
  TCrtez c(50);
  for (auto crtaj : {&CrtajStatickiSustav, &CrtajMomente}) {
    crtaj(u, rez, c);
    const std::string d = DxfTekst(c);
    EXPECT_EQ(d.find("nan"), std::string::npos);
    EXPECT_EQ(d.find("inf"), std::string::npos);
    std::size_t entiteti = 0, vrhovi = 0, ocekivaniVrhovi = 0;
    bool uEntitetima = false;
    for (const auto& [kod, vrijednost] : Grupe(d)) {
      if (kod == 2 && vrijednost == "ENTITIES") uEntitetima = true;
      if (!uEntitetima || kod != 0) continue;
      if (vrijednost == "VERTEX")
        ++vrhovi;
      else if (vrijednost != "SEQEND" && vrijednost != "ENDSEC" && vrijednost != "EOF")
        ++entiteti;
    }
    std::size_t ocekivaniEntiteti = 0;
    for (const TElement& e : c.Elementi) {
      const bool izostavljen =
          e.Vrsta == vePolilinija && e.Ispunjeno && e.Tocke.size() != 3 && e.Tocke.size() != 4;
      if (!izostavljen) ++ocekivaniEntiteti;
      if (e.Vrsta == vePolilinija && !e.Ispunjeno) ocekivaniVrhovi += e.Tocke.size();
      if (e.Vrsta == veKrug && e.Ispunjeno) ocekivaniVrhovi += 2;
    }
    // Each dimension's six elements are one DIMENSION entity.
    ocekivaniEntiteti -= 5 * c.Kote.size();
    EXPECT_GT(entiteti, 10u);
    EXPECT_EQ(entiteti, ocekivaniEntiteti);
    EXPECT_EQ(vrhovi, ocekivaniVrhovi);
  }
}

class DxfDatoteka : public ::testing::Test {
 protected:
  void SetUp() override {
    mapa_ = std::filesystem::temp_directory_path() /
            (std::string("zopra-dxf-") +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
             std::to_string(::getpid()));
    std::filesystem::remove_all(mapa_);
    std::filesystem::create_directories(mapa_);
  }
  void TearDown() override { std::filesystem::remove_all(mapa_); }
  std::filesystem::path mapa_;
};

TEST_F(DxfDatoteka, ZapisujeIstoStoDxfTekstIZamjenjujePostojecu) {
  const auto p = mapa_ / "plan.dxf";
  PisiDatoteku(p, "stari sadržaj");
  TCrtez c(50);
  c.DodajNatpis("Šipke %%c10", 1, 5, 5, 125, 0, SlojTekst, BojaCrna);
  CrtezUDxf(c, p);
  EXPECT_EQ(CitajDatoteku(p), DxfTekst(c));
  // No temporary file stays behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mapa_),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(DxfDatoteka, VelikiCrtezIdeUDatotekuUKomadimaIstihBajtova) {
  // Several pieces of 64 KiB, a NaN element among them: the file holds exactly DxfTekst.
  TCrtez c(50);
  for (int k = 0; k < 3000; ++k) {
    c.DodajLiniju(SlojTekst, BojaCrna, k, 0, k, k % 2 == 0 ? 100.0 : std::nan(""), 0.25);
    c.DodajNatpis("Poz " + std::to_string(k), 1, k, 5, 125, 0, SlojTekst, BojaCrna);
  }
  const std::string ocekivano = DxfTekst(c);
  ASSERT_GT(ocekivano.size(), 4u * 64 * 1024);
  const auto p = mapa_ / "plan.dxf";
  CrtezUDxf(c, p);
  EXPECT_EQ(CitajDatoteku(p, ocekivano.size()), ocekivano);
}

TEST_F(DxfDatoteka, NepostojecaMapaJeGreskaKojaImenujeDatoteku) {
  const auto p = mapa_ / "nema" / "plan.dxf";
  try {
    CrtezUDxf(TCrtez(50), p);
    FAIL() << "nema iznimke";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()),
              "Datoteku \"" + p.string() + "\" nije moguće spremiti: mapa ne postoji.");
  }
  EXPECT_FALSE(std::filesystem::exists(p));
}

}  // namespace
}  // namespace zopra

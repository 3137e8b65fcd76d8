// The groups of each DXF entity, byte for byte: lines, polylines, filled polygons, texts, circles
// and discs.
#include "DxfIsjecci.h"
#include "drawing/ZopraDXF.h"

#include <gtest/gtest.h>

#include <utility>

namespace zopra {
namespace {

using test::CrLf;
using test::Entiteti;

TEST(DxfEntiteti, CrtkanaLinija) {
  TCrtez c(50);
  c.DodajLiniju(SlojOslonci, BojaOslonaca, 0, 0, 1000, -250.5, 0.25, true);
  EXPECT_EQ(Entiteti(DxfTekst(c)), CrLf(R"(  0
LINE
  8
OSLONCI
 62
8
  6
DASHED
 10
0.0000
 20
0.0000
 30
0.0000
 11
1000.0000
 21
-250.5000
 31
0.0000
)"));
}

TEST(DxfEntiteti, IspunjeniCetverokutJeSolidSZamijenjenimKutovima) {
  TCrtez c(50);
  c.DodajPoliliniju({1, 1, 5, 1, 5, 3, 1, 3}, SlojIspuna, BojaPloce, 0, true, true);
  EXPECT_EQ(Entiteti(DxfTekst(c)), CrLf(R"(  0
SOLID
  8
ISPUNA
 62
9
 10
1.0000
 20
1.0000
 30
0.0000
 11
5.0000
 21
1.0000
 31
0.0000
 12
1.0000
 22
3.0000
 32
0.0000
 13
5.0000
 23
3.0000
 33
0.0000
)"));
}

TEST(DxfEntiteti, IspunjeniTrokutPonavljaTrecuTockuAPeterokutSeIzostavlja) {
  TCrtez c(50);
  c.DodajPoliliniju({0, 0, 4, 0, 2, 3}, SlojDijagram, BojaIspuneDijagrama, 0, true, true);
  c.DodajPoliliniju({0, 0, 4, 0, 5, 2, 2, 4, -1, 2}, SlojDijagram, BojaCrvena, 0, true, true);
  EXPECT_EQ(Entiteti(DxfTekst(c)), CrLf(R"(  0
SOLID
  8
DIJAGRAM
 62
9
 10
0.0000
 20
0.0000
 30
0.0000
 11
4.0000
 21
0.0000
 31
0.0000
 12
2.0000
 22
3.0000
 32
0.0000
 13
2.0000
 23
3.0000
 33
0.0000
)"));
}

TEST(DxfEntiteti, CrtkanaZatvorenaPolilinijaNosiDashedSamoNaPolyline) {
  TCrtez c(50);
  c.DodajPravokutnik(SlojOslonci, BojaOslonaca, 0, 0, 2, 1, 0.25, true, false);
  c.DodajPoliliniju({0, 0, 3, 4}, SlojZopra, BojaCrna, 0.5, false, false);
  std::string vrhovi;
  for (const auto& [x, y] : {std::pair{"0", "0"}, {"2", "0"}, {"2", "1"}, {"0", "1"}})
    vrhovi += std::string("  0\nVERTEX\n  8\nOSLONCI\n 10\n") + x + ".0000\n 20\n" + y +
              ".0000\n 30\n0.0000\n";
  EXPECT_EQ(Entiteti(DxfTekst(c)),
            CrLf("  0\nPOLYLINE\n  8\nOSLONCI\n 62\n8\n  6\nDASHED\n 66\n1\n"
                 " 10\n0.0000\n 20\n0.0000\n 30\n0.0000\n 70\n1\n" +
                 vrhovi + "  0\nSEQEND\n  8\nOSLONCI\n" +
                 "  0\nPOLYLINE\n  8\nZOPRA\n 62\n7\n 66\n1\n"
                 " 10\n0.0000\n 20\n0.0000\n 30\n0.0000\n 70\n0\n"
                 "  0\nVERTEX\n  8\nZOPRA\n 10\n0.0000\n 20\n0.0000\n 30\n0.0000\n"
                 "  0\nVERTEX\n  8\nZOPRA\n 10\n3.0000\n 20\n4.0000\n 30\n0.0000\n"
                 "  0\nSEQEND\n  8\nZOPRA\n"));
}

TEST(DxfEntiteti, NatpisiPoravnanjaIKut) {
  const std::string sidro =
      "  0\nTEXT\n  8\nTEKST\n 62\n7\n 10\n100.0000\n 20\n-20.5000\n 30\n0.0000\n 40\n125.0000\n";
  const std::string drugoSidro = " 11\n100.0000\n 21\n-20.5000\n 31\n0.0000\n";
  const struct {
    const char* opis;
    const char* tekst;
    std::int32_t poravnanje;
    double kut;
    std::string bajtovi;
  } slucajevi[] = {
      {"sredina", "%%c10/15", 1, 0, sidro + "  1\n%%c10/15\n  7\nSTANDARD\n 72\n1\n" + drugoSidro},
      {"lijevo okomito", "Širina", 0, 90, sidro + "  1\n\x8Airina\n 50\n90.0000\n  7\nSTANDARD\n"},
      {"desno", "A-A", 2, 0, sidro + "  1\nA-A\n  7\nSTANDARD\n 72\n2\n" + drugoSidro},
      {"nepoznato poravnanje je lijevo", "x", 3, 0, sidro + "  1\nx\n  7\nSTANDARD\n"},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TCrtez c(50);
    c.DodajNatpis(s.tekst, s.poravnanje, 100, -20.5, c.VisinaTeksta(), s.kut, SlojTekst, BojaCrna);
    EXPECT_EQ(Entiteti(DxfTekst(c)), CrLf(s.bajtovi));
  }
}

TEST(DxfEntiteti, KrugIIspunjeniDisk) {
  TCrtez c(50);
  c.DodajKrug(SlojPozicije, BojaGornjih, 10, 20, 106.25, 0.25, false);
  c.DodajKrug(SlojJahaci, BojaKota, 10, 20, 40, 0.25, true);
  EXPECT_EQ(Entiteti(DxfTekst(c)), CrLf(R"(  0
CIRCLE
  8
POZICIJE
 62
5
 10
10.0000
 20
20.0000
 30
0.0000
 40
106.2500
  0
POLYLINE
  8
JAHACI
 62
8
 66
1
 10
0.0000
 20
0.0000
 30
0.0000
 70
1
 40
40.0000
 41
40.0000
  0
VERTEX
  8
JAHACI
 10
-10.0000
 20
20.0000
 30
0.0000
 42
1.0000
  0
VERTEX
  8
JAHACI
 10
30.0000
 20
20.0000
 30
0.0000
 42
1.0000
  0
SEQEND
  8
JAHACI
)"));
}

}  // namespace
}  // namespace zopra

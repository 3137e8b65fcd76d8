// Bars, chairs and mesh sheets in the model: their centre lines, wire counts and attributes.
#include "Pomocno.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zopra {
namespace {

using test::BrojeciGuid;
using test::Entiteti;
using test::FiksnoVrijeme;
using test::Linije;

TUlaz Ulaz() {
  TUlaz u;
  ZadaniUlaz(u);
  return u;
}

// The entity lines after the steel material, which closes the slab's properties.
std::vector<std::string> LinijeArmature(const TRezultat& r) {
  const std::string m = IfcModel(Ulaz(), r, "p.ifc", FiksnoVrijeme(), BrojeciGuid());
  std::vector<std::string> sve = Entiteti(m, "IFC");
  auto celik = std::find_if(sve.begin(), sve.end(), [](const std::string& l) {
    return l.find("=IFCMATERIAL('B500B');") != std::string::npos;
  });
  return {celik + 1, sve.end()};
}

// "#n" of an entity line.
std::string BrojLinije(const std::string& l) { return l.substr(0, l.find('=')); }

TPozicija Pozicija(std::uint8_t oblik, double kukaA, double kukaB, bool gornja) {
  TPozicija p;
  p.Broj = 3;
  p.Fi = 10;
  p.Oblik = oblik;
  p.Duljina = 4.0;
  p.KukaA = kukaA;
  p.KukaB = kukaB;
  p.Komada = 1;
  p.Opis = "donja x";
  p.X1 = 0.5;
  p.Y1 = 1.0;
  p.X2 = 4.5;
  p.Y2 = 1.0;
  p.Visina = gornja ? 0.15 : 0.03;
  p.Gornja = gornja;
  return p;
}

TEST(IfcSipke, OblikDajeTockeISegmente) {
  const struct {
    const char* opis;
    TPozicija poz;
    std::vector<std::string> tocke;
    const char* kraj;  // end parameter of the swept disk
  } slucajevi[] = {
      {"ravna",
       Pozicija(0, 0, 0, false),
       {"0.50000,1.00000,0.03000", "4.50000,1.00000,0.03000"},
       "1."},
      // One hook: the directrix starts with the straight piece, whichever end the hook is at.
      {"donja, kuka na početku",
       Pozicija(1, 0.1, 0, false),
       {"4.50000,1.00000,0.03000", "0.50000,1.00000,0.03000", "0.50000,1.00000,0.13000"},
       "2."},
      {"donja, kuka na kraju",
       Pozicija(1, 0, 0.1, false),
       {"0.50000,1.00000,0.03000", "4.50000,1.00000,0.03000", "4.50000,1.00000,0.13000"},
       "2."},
      {"gornja, kuka na početku",
       Pozicija(1, 0.1, 0, true),
       {"4.50000,1.00000,0.15000", "0.50000,1.00000,0.15000", "0.50000,1.00000,0.05000"},
       "2."},
      {"gornja, dvije kuke",
       Pozicija(1, 0.1, 0.12, true),
       {"0.50000,1.00000,0.05000", "0.50000,1.00000,0.15000", "4.50000,1.00000,0.15000",
        "4.50000,1.00000,0.03000"},
       "3."},
      {"U-šipka",
       Pozicija(2, 0.12, 0, false),
       {"4.50000,1.00000,0.15000", "0.50000,1.00000,0.15000", "0.50000,1.00000,0.03000",
        "4.50000,1.00000,0.03000"},
       "3."},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TRezultat r;
    r.Pozicije = {s.poz};
    const std::vector<std::string> l = LinijeArmature(r);
    const std::size_t n = s.tocke.size();
    // Points, polyline, solid, representation, product shape, placement, bar.
    ASSERT_GE(l.size(), n + 6);
    for (std::size_t i = 0; i < n; ++i)
      EXPECT_EQ(l[i].substr(l[i].find('=')), "=IFCCARTESIANPOINT((" + s.tocke[i] + "));");
    EXPECT_NE(l[n].find("=IFCPOLYLINE((" + BrojLinije(l[0]) + ","), std::string::npos);
    EXPECT_NE(l[n + 1].find(",0.00500,$,0.," + std::string(s.kraj) + ");"), std::string::npos);
    EXPECT_NE(l[n + 2].find("=IFCSHAPEREPRESENTATION(#18,'Body','AdvancedSweptSolid',("),
              std::string::npos);
    EXPECT_NE(l[n + 4].find("=IFCLOCALPLACEMENT(#26,#17);"), std::string::npos);
    EXPECT_NE(l[n + 5].find("=IFCREINFORCINGBAR("), std::string::npos);
  }
}

TEST(IfcSipke, AtributiSipke) {
  TRezultat r;
  r.Pozicije = {Pozicija(0, 0, 0, false)};
  const std::string sipka = LinijeArmature(r)[7];
  // Placement and shape just before it; the tag is the slab's mark and the position's.
  EXPECT_EQ(sipka.substr(sipka.find(",#6,")),
            ",#6,'Poz 3 \\X2\\00D8\\X0\\10','donja x',$,#" +
                std::to_string(std::stoi(sipka.substr(1)) - 1) + ",#" +
                std::to_string(std::stoi(sipka.substr(1)) - 2) +
                ",'POZ 101-3','B500B',0.01000,0.00007854," + IfcBroj(DuljinaSipke(r.Pozicije[0])) +
                ",.MAIN.,.TEXTURED.);");
}

TEST(IfcSipke, UlogaPoVrsti) {
  const struct {
    const char* opis;
    std::uint8_t oblik;
    const char* tip;
    const char* uloga;
  } slucajevi[] = {
      {"razdjelna armatura", 0, "'Razdjelna'", ".USERDEFINED."},
      {"Razdjelna armatura", 0, "$", ".MAIN."},  // the word in lower case only
      {"rub 1, U", 2, "'U-sipka'", ".EDGE."},
      {"donja x", 1, "$", ".MAIN."},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TRezultat r;
    r.Pozicije = {Pozicija(s.oblik, s.oblik == 0 ? 0 : 0.12, 0, false)};
    r.Pozicije[0].Opis = s.opis;
    const std::vector<std::string> l = LinijeArmature(r);
    const auto sipka = std::find_if(l.begin(), l.end(), [](const std::string& x) {
      return x.find("=IFCREINFORCINGBAR(") != std::string::npos;
    });
    ASSERT_NE(sipka, l.end());
    EXPECT_NE(sipka->find("'," + std::string(s.tip) + ",#"), std::string::npos) << *sipka;
    EXPECT_NE(sipka->find("," + std::string(s.uloga) + ",.TEXTURED.);"), std::string::npos)
        << *sipka;
  }
}

TEST(IfcSipke, KomadaSipkiPomaknutihZaKorak) {
  TRezultat r;
  r.Pozicije = {Pozicija(0, 0, 0, false)};
  r.Pozicije[0].Komada = 3;
  r.Pozicije[0].KorakY = 0.15;
  const std::vector<std::string> l = LinijeArmature(r);
  std::vector<std::string> sipke;
  for (const std::string& x : l)
    if (x.find("=IFCREINFORCINGBAR(") != std::string::npos) sipke.push_back(BrojLinije(x));
  ASSERT_EQ(sipke.size(), 3u);
  EXPECT_EQ(l[16].substr(l[16].find('=')), "=IFCCARTESIANPOINT((0.50000,1.30000,0.03000));");
  const std::string lista = "(" + sipke[0] + "," + sipke[1] + "," + sipke[2] + ")";
  // The steel, the slab the bars reinforce, and the storey.
  ASSERT_GE(l.size(), 3u);
  EXPECT_NE(l[l.size() - 3].find("IFCRELASSOCIATESMATERIAL("), std::string::npos);
  EXPECT_NE(l[l.size() - 3].find(",$,$," + lista + ","), std::string::npos);
  EXPECT_NE(l[l.size() - 2].find(",'Armatura',$," + lista + ",$,#38);"), std::string::npos)
      << l[l.size() - 2];
  EXPECT_NE(l.back().find("(#38," + lista.substr(1) + ",#27);"), std::string::npos);
}

TEST(IfcSipke, JahacNaSvakojTocki) {
  TRezultat r;
  TPozicija j = Pozicija(3, 0.12, 0.15, false);
  j.Fi = 8;
  r.Pozicije = {j};
  r.JahaciTocke = {{1.0, 2.0}, {3.0, 2.0}};
  const std::vector<std::string> l = LinijeArmature(r);
  ASSERT_GT(l.size(), 2 * 12u);
  const char* tocke[] = {"0.75000,2.00000,0.03000", "0.90000,2.00000,0.03000",
                         "0.90000,2.00000,0.15000", "1.10000,2.00000,0.15000",
                         "1.10000,2.00000,0.03000", "1.25000,2.00000,0.03000"};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_NE(l[i].find(tocke[i]), std::string::npos) << i;
  EXPECT_NE(l[7].find(",0.00400,$,0.,5.);"), std::string::npos);
  EXPECT_NE(l[11].find(",'Poz 3 jaha\\X2\\010D\\X0\\ \\X2\\00D8\\X0\\8','donja x','Jahac',"),
            std::string::npos)
      << l[11];
  EXPECT_NE(l[11].find(",.USERDEFINED.,.TEXTURED.);"), std::string::npos);
}

struct IfcListovi : ::testing::Test {
  std::vector<TMreza> stare;
  void SetUp() override {
    stare = Mreze;
    Mreze = {{"Q-257", 7, 150, 7, 150}, {"R-0", 8, 0, 6, 250}};
  }
  void TearDown() override { Mreze = stare; }
};

TEST_F(IfcListovi, BrojZicaIAtributiMreze) {
  const struct {
    bool uzduzneX;
    bool gornja;
    const char* prvaPoprecna;  // first point of the first transverse wire
  } slucajevi[] = {
      {true, false, "1.00000,2.00000,0.04700"},
      {false, true, "1.00000,2.00000,0.13300"},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.uzduzneX);
    TRezultat r;
    const double dx = s.uzduzneX ? 6.0 : 2.15, dy = s.uzduzneX ? 2.15 : 6.0;
    r.Listovi = {{0, 1.0, 2.0, dx, dy, s.uzduzneX, s.gornja, s.gornja ? 0.14 : 0.04}};
    const std::string m = IfcModel(Ulaz(), r, "p.ifc", FiksnoVrijeme(), BrojeciGuid());
    // 15 longitudinal wires across 2.15 m and 41 transverse along 6.0 m, at 150 mm.
    EXPECT_EQ(Entiteti(m, "IFCSWEPTDISKSOLID(").size(), 15u + 41u);
    const std::vector<std::string> mreza = Entiteti(m, "IFCREINFORCINGMESH(");
    ASSERT_EQ(mreza.size(), 1u);
    const std::string zona = s.gornja ? "gornja" : "donja";
    EXPECT_NE(mreza[0].find(",#6,'Q-257','Mre\\X2\\017E\\X0\\a, " + zona + " zona',$,"),
              std::string::npos)
        << mreza[0];
    EXPECT_NE(mreza[0].find(",'Q-257','B500B',6.00000,2.15000,0.00700,0.00700,0.00003848,"
                            "0.00003848,0.15000,0.15000);"),
              std::string::npos)
        << mreza[0];
    const std::vector<std::string> tocke = Entiteti(m, "IFCCARTESIANPOINT((");
    EXPECT_NE(tocke[3 + 2 * 15].find(s.prvaPoprecna), std::string::npos) << tocke[3 + 2 * 15];
  }
}

TEST_F(IfcListovi, RazmakNulaDajeJednuZicuUmjestoDijeljenjaNulom) {
  TRezultat r;
  r.Listovi = {{1, 0, 0, 5.0, 2.0, true, false, 0.04}};
  const std::string m = IfcModel(Ulaz(), r, "p.ifc", FiksnoVrijeme(), BrojeciGuid());
  EXPECT_EQ(Entiteti(m, "IFCSWEPTDISKSOLID(").size(), 1u + 21u);  // 5.0 m at 250 mm: 21
}

}  // namespace
}  // namespace zopra

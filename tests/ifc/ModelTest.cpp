// The whole IFC file of a slab: frame, fixed head, properties, bars, chairs, mesh sheets.
#include "Pomocno.h"
#include "zajednicko/ZadanaPloca.h"

#include "core/ZopraTekst.h"

#include <gtest/gtest.h>

#include <numeric>
#include <regex>
#include <set>

namespace zopra {
namespace {

using test::BrojeciGuid;
using test::Entitet;
using test::Entiteti;
using test::FiksnoVrijeme;
using test::Linije;

// Builds the text of an IFC export in memory and compares it with expected entity lines. The
// fixture refers to one calculated default slab, and Model() exports it with a fixed clock and a
// GUID counter that starts again at 1 on every call, so exact lines can be expected. Tests about
// GlobalIds differing leave the counter out and get the writer's default source. BezArmature
// supplies results without bars or sheets, for counting the fixed part of the file.
struct ZadanaPloca : ::testing::Test {
  const TUlaz& u = test::ZadanaPloca().Ulaz;
  const TRezultat& r = test::ZadanaPloca().Rezultat;
  std::string Model() const { return IfcModel(u, r, "ploca.ifc", FiksnoVrijeme(), BrojeciGuid()); }
};

// A slab with only its design data: no bars, no sheets.
TRezultat BezArmature(int aktivnih) {
  TRezultat r;
  // Each active entry adds one entity to the export. The index goes straight into Lok, so aktivnih
  // must not exceed its size.
  for (int i = 0; i < aktivnih; ++i) {
    r.Lok[static_cast<std::size_t>(i)].Aktivna = true;
    r.Lok[static_cast<std::size_t>(i)].Naziv = "Polje " + std::to_string(i);
    r.Lok[static_cast<std::size_t>(i)].Opis = "%%c10/15";
  }
  return r;
}

TEST_F(ZadanaPloca, OkvirDatotekeIZaglavlje) {
  bool crlf = false;
  const std::vector<std::string> l = Linije(Model(), &crlf);
  EXPECT_TRUE(crlf);
  // Seven header lines, at least one entity and two closing lines make ten, which keeps the fixed
  // indexes below in range.
  ASSERT_GT(l.size(), 9u);
  const std::vector<std::string> zaglavlje(l.begin(), l.begin() + 7);
  const std::vector<std::string> ocekivano = {
      "ISO-10303-21;",
      "HEADER;",
      "FILE_DESCRIPTION(('ViewDefinition [CoordinationView]'),'2;1');",
      "FILE_NAME('ploca.ifc','2024-03-05T14:07:09',(''),(''),'Zopra','Zopra 1.0','');",
      "FILE_SCHEMA(('IFC2X3'));",
      "ENDSEC;",
      "DATA;",
  };
  EXPECT_EQ(zaglavlje, ocekivano);
  EXPECT_EQ(l[7], "#1=IFCPERSON($,'Projektant',$,$,$,$,$,$);");
  EXPECT_EQ(l[l.size() - 2], "ENDSEC;");
  EXPECT_EQ(l.back(), "END-ISO-10303-21;");
}

TEST_F(ZadanaPloca, ImeDatotekeKodiranoUZaglavlju) {
  const std::string m = IfcModel(u, r, "Ploča 'A'.ifc", FiksnoVrijeme(), BrojeciGuid());
  EXPECT_NE(m.find("FILE_NAME('Plo\\X2\\010D\\X0\\a ''A''.ifc','2024-"), std::string::npos);
}

TEST_F(ZadanaPloca, CistiAsciiBezNanIInf) {
  const std::string m = Model();
  for (const char c : m) ASSERT_TRUE(c == '\r' || c == '\n' || (c >= 32 && c <= 126));
  // The match must follow a bracket or comma, where a bare number stands, so a quoted text that
  // begins with "inf" does not trip it.
  EXPECT_FALSE(std::regex_search(m, std::regex("[(,]-?(nan|inf)", std::regex::icase)));
}

TEST_F(ZadanaPloca, NepromjenjivaGlavaModela) {
  const std::string m = Model();
  // Entities refer to each other by number, so one more in the head would shift the rows after it.
  // The slab reaches half of t past its spans: with Lx = 6 and t = 0.3 the centre is at 3 and the
  // width 6.3, from -0.15 to 6.15.
  const struct {
    int n;
    std::string linija;
  } slucajevi[] = {
      {4, "#4=IFCAPPLICATION(#2,'1.0','Zopra - proracun AB zopre','Zopra');"},
      {5, "#5=IFCOWNERHISTORY(#3,#4,$,.ADDED.,$,$,$,1709644029);"},
      {11, "#11=IFCCARTESIANPOINT((0.00000,0.00000,0.00000));"},
      {15, "#15=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#14,$);"},
      {16,
       "#16=IFCPROJECT('0000000000000000000001',#5," + IfcTekst(u.Naziv) + ",$,$,$,$,(#15),#10);"},
      {18,
       "#18=IFCSITE('0000000000000000000002',#5,'Gradili\\X2\\0161\\X0\\te',$,$,#17,$,$,"
       ".ELEMENT.,$,$,$,$,$);"},
      {20,
       "#20=IFCBUILDING('0000000000000000000003',#5,'Gra\\X2\\0111\\X0\\evina',$,$,#19,$,$,"
       ".ELEMENT.,$,$,$);"},
      {22,
       "#22=IFCBUILDINGSTOREY('0000000000000000000004',#5,'Eta\\X2\\017E\\X0\\a',$,$,#21,$,$,"
       ".ELEMENT.,0.);"},
      {25, "#25=IFCRELAGGREGATES('0000000000000000000007',#5,$,$,#20,(#22));"},
      {27, "#27=IFCCARTESIANPOINT((" + IfcBroj(u.Lx / 2) + "," + IfcBroj(u.Ly / 2) + "));"},
      {29, "#29=IFCRECTANGLEPROFILEDEF(.AREA.,$,#28," + IfcBroj(u.Lx + u.t) + "," +
               IfcBroj(u.Ly + u.t) + ");"},
      {30, "#30=IFCEXTRUDEDAREASOLID(#29,#14,#12," + IfcBroj(u.h) + ");"},
      {33, "#33=IFCSLAB('0000000000000000000008',#5," + IfcTekst(u.Naziv) +
               ",'AB zopra h = " + FmtZarez(0, u.h * 100) + " cm',$,#26,#32,$,.FLOOR.);"},
      {34, "#34=IFCMATERIAL(" + IfcTekst("Beton " + u.Beton) + ");"},
      {35, "#35=IFCRELASSOCIATESMATERIAL('0000000000000000000009',#5,$,$,(#33),#34);"},
      {36,
       "#36=IFCPROPERTYSINGLEVALUE('Debljina',$,IFCLABEL('" + FmtZarez(1, u.h * 100) + " cm'),$);"},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.n);
    EXPECT_EQ(Entitet(m, s.n), s.linija);
  }
}

TEST_F(ZadanaPloca, SvakaSipkaIJahacJedanEntitet) {
  const std::string m = Model();
  std::size_t sipki = 0;
  for (const TPozicija& p : r.Pozicije)
    sipki += p.Oblik == 3 ? LinijePozicije(p, r).size() : static_cast<std::size_t>(p.Komada);
  ASSERT_GT(sipki, 0u);
  EXPECT_EQ(Entiteti(m, "IFCREINFORCINGBAR(").size(), sipki);
  EXPECT_EQ(Entiteti(m, "IFCREINFORCINGMESH(").size(), r.Listovi.size());
  EXPECT_EQ(Entiteti(m, "IFCSLAB(").size(), 1u);
  EXPECT_EQ(Entiteti(m, "IFCRELASSOCIATESMATERIAL(").size(), 2u);
  const std::vector<std::string> sadrzaj = Entiteti(m, "IFCRELCONTAINEDINSPATIALSTRUCTURE(");
  ASSERT_EQ(sadrzaj.size(), 1u);
  // The comma after #33 shows that the list goes on past the slab; without reinforcement it reads
  // (#33). The last six characters tie the list to storey #22.
  EXPECT_NE(sadrzaj[0].find(",$,$,(#33,"), std::string::npos);
  EXPECT_EQ(sadrzaj[0].substr(sadrzaj[0].size() - 6), ",#22);");
}

TEST_F(ZadanaPloca, SviGlobalIdRazliciti) {
  const std::string m = IfcModel(u, r, "p.ifc", FiksnoVrijeme());
  const std::regex guid("\\('([0-9A-Za-z_$]{22})',#5,");
  std::set<std::string> vidjeni;
  std::size_t ukupno = 0;
  // ukupno counts the matches while the set drops duplicates, so equal sizes mean that no GlobalId
  // is repeated.
  for (auto it = std::sregex_iterator(m.begin(), m.end(), guid); it != std::sregex_iterator();
       ++it, ++ukupno)
    vidjeni.insert((*it)[1]);
  EXPECT_GT(ukupno, 20u);
  EXPECT_EQ(vidjeni.size(), ukupno);
}

TEST_F(ZadanaPloca, DvaIzvozaRazlikujuSeSamoUGuidovimaIVremenu) {
  const std::string a = IfcModel(u, r, "p.ifc", FiksnoVrijeme());
  TVrijemeIzvoza kasnije = FiksnoVrijeme();
  // 61 seconds move both the minute and the second, 14:07:09 to 14:08:10, and the UTC stamp from
  // 1709644029 to 1709644090.
  kasnije.Utc += std::chrono::seconds(61);
  kasnije.Lokalno += std::chrono::seconds(61);
  const std::string b = IfcModel(u, r, "p.ifc", kasnije);
  EXPECT_NE(a, b);
  const std::regex guid("'[0-9A-Za-z_$]{22}',#5,");
  // Masks the three things allowed to differ: GlobalIds, the UTC seconds that close the owner
  // history, and the local time in the header. The last pattern covers 14:00 to 14:09, so a longer
  // shift would need a wider one.
  auto bez = [&](const std::string& s) {
    std::string t = std::regex_replace(s, guid, "G,#5,");
    t = std::regex_replace(t, std::regex("\\$,\\$,\\$,\\d+\\)"), "$,$,$,T)");
    return std::regex_replace(t, std::regex("'2024-03-05T14:0\\d:\\d\\d'"), "S");
  };
  EXPECT_EQ(bez(a), bez(b));
  EXPECT_NE(b.find("1709644090);"), std::string::npos);
  EXPECT_NE(b.find("'2024-03-05T14:08:10'"), std::string::npos);
}

TEST(IfcModelBezArmature, CetrdesetSedamPlusNEntitetaBezVezeCelika) {
  UgradeneMreze();
  TUlaz u;
  ZadaniUlaz(u);
  for (const int n : {0, 1, 4, 6}) {
    SCOPED_TRACE(n);
    const std::string m = IfcModel(u, BezArmature(n), "p.ifc", FiksnoVrijeme(), BrojeciGuid());
    const auto entiteta = static_cast<int>(Entiteti(m, "IFC").size());
    // With n = 4 the four extra entities come before the closing ones, which moves the steel
    // material from #46 to #50 and the containment from #47 to #51.
    EXPECT_EQ(entiteta, 47 + n);
    // Twelve GlobalIds: nine in the head, the property set, its relation, the containment.
    EXPECT_EQ(Entitet(m, 47 + n), "#" + std::to_string(47 + n) +
                                      "=IFCRELCONTAINEDINSPATIALSTRUCTURE("
                                      "'000000000000000000000C',#5,$,$,(#33),#22);");
    // The steel material is written even with no bars, but no relation is made for it; the one
    // counted here is the concrete's.
    EXPECT_EQ(Entiteti(m, "IFCRELASSOCIATESMATERIAL(").size(), 1u);
    EXPECT_EQ(Entitet(m, 46 + n), "#" + std::to_string(46 + n) + "=IFCMATERIAL('B500B');");
  }
}

}  // namespace
}  // namespace zopra

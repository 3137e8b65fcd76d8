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

// The fixture only reads the shared slab: both references are const, so a test that needs other
// input has to copy it first.
struct ZadanaPloca : ::testing::Test {
  // The test:: prefix is required, since inside this struct the plain name means the fixture
  // itself.
  const TUlaz& u = test::ZadanaPloca().Ulaz;
  const TRezultat& r = test::ZadanaPloca().Rezultat;
  // Each call starts a new GUID counter at 1 and uses the same clock, so repeated calls number
  // their GlobalIds alike and tests can compare with literal lines.
  std::string Model() const { return IfcModel(u, r, "ploca.ifc", FiksnoVrijeme(), BrojeciGuid()); }
};

// A slab with only its design data: no bars, no sheets.
TRezultat BezArmature(int aktivnih) {
  TRezultat r;
  // The first aktivnih locations are switched on in index order, so the count must not exceed the
  // size of Lok.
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
  // Must stop the test here: the iterators and indexes below would run past the end of a shorter
  // file.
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
  EXPECT_EQ(l[7], "#1=IFCPERSON($,'',$,$,$,$,$,$);");  // no designer entered: no name
  // Linije adds no empty element after the final line break, so the last two elements are the two
  // closing lines.
  EXPECT_EQ(l[l.size() - 2], "ENDSEC;");
  EXPECT_EQ(l.back(), "END-ISO-10303-21;");
}

TEST_F(ZadanaPloca, ImeDatotekeKodiranoUZaglavlju) {
  // The letter č is U+010D and must come out as the escape \X2\010D\X0\, while each apostrophe is
  // doubled so that it does not end the string.
  const std::string m = IfcModel(u, r, "Ploča 'A'.ifc", FiksnoVrijeme(), BrojeciGuid());
  EXPECT_NE(m.find("FILE_NAME('Plo\\X2\\010D\\X0\\a ''A''.ifc','2024-"), std::string::npos);
}

TEST_F(ZadanaPloca, CistiAsciiBezNanIInf) {
  const std::string m = Model();
  // A byte outside ASCII is negative where char is signed and above 126 where it is not; the range
  // refuses both.
  for (const char c : m) ASSERT_TRUE(c == '\r' || c == '\n' || (c >= 32 && c <= 126));
  // A number can only follow a bracket or a comma, so "(-nan" is caught while a quoted text such
  // as ('Info') is not.
  EXPECT_FALSE(std::regex_search(m, std::regex("[(,]-?(nan|inf)", std::regex::icase)));
}

TEST_F(ZadanaPloca, NepromjenjivaGlavaModela) {
  const std::string m = Model();
  // The numbers follow the order of writing: one entity added early shifts all later rows, and one
  // more GlobalId drawn shifts the later ids. The profile spans Lx + t about a centre at Lx/2, so
  // with Lx = 5 and t = 0.25 the concrete runs from -0.125 to 5.125.
  const struct {
    int n;
    std::string linija;
  } slucajevi[] = {
      {4, "#4=IFCORGANIZATION($,'Zopra',$,$,$);"},
      {5, "#5=IFCAPPLICATION(#4,'1.0','Zopra - proracun AB zopre','Zopra');"},
      {6, "#6=IFCOWNERHISTORY(#3,#5,$,.ADDED.,$,$,$,1709644029);"},
      {10, "#10=IFCSIUNIT(*,.MASSUNIT.,.KILO.,.GRAM.);"},
      {13, "#13=IFCUNITASSIGNMENT((#7,#8,#9,#10,#11,#12));"},
      {14, "#14=IFCCARTESIANPOINT((0.00000,0.00000,0.00000));"},
      {18, "#18=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#17,$);"},
      {19,
       "#19=IFCPROJECT('0000000000000000000001',#6," + IfcTekst(u.Naziv) + ",$,$,$,$,(#18),#13);"},
      // Without project data the site, building and storey have no names and no elevation.
      {21, "#21=IFCSITE('0000000000000000000002',#6,$,$,$,#20,$,$,.ELEMENT.,$,$,$,$,$);"},
      {23, "#23=IFCBUILDING('0000000000000000000003',#6,$,$,$,#22,$,$,.ELEMENT.,$,$,$);"},
      {26, "#26=IFCLOCALPLACEMENT(#22,#25);"},
      {27, "#27=IFCBUILDINGSTOREY('0000000000000000000004',#6,$,$,$,#26,$,$,.ELEMENT.,$);"},
      {30, "#30=IFCRELAGGREGATES('0000000000000000000007',#6,$,$,#23,(#27));"},
      {32, "#32=IFCCARTESIANPOINT((" + IfcBroj(u.Lx / 2) + "," + IfcBroj(u.Ly / 2) + "));"},
      {34, "#34=IFCRECTANGLEPROFILEDEF(.AREA.,$,#33," + IfcBroj(u.Lx + u.t) + "," +
               IfcBroj(u.Ly + u.t) + ");"},
      {35, "#35=IFCEXTRUDEDAREASOLID(#34,#17,#15," + IfcBroj(u.h) + ");"},
      {38, "#38=IFCSLAB('0000000000000000000008',#6," + IfcTekst(u.Naziv) +
               ",'AB zopra h = " + FmtZarez(0, u.h * 100) + " cm',$,#31,#37,'POZ 101',.FLOOR.);"},
      {39, "#39=IFCMATERIAL(" + IfcTekst("Beton " + u.Beton) + ");"},
      {40, "#40=IFCRELASSOCIATESMATERIAL('0000000000000000000009',#6,$,$,(#38),#39);"},
      {42, "#42=IFCPROPERTYSINGLEVALUE('LoadBearing',$,IFCBOOLEAN(.T.),$);"},
      {43, "#43=IFCPROPERTYSINGLEVALUE('IsExternal',$,IFCBOOLEAN(.F.),$);"},  // XC1: indoors
      {46, "#46=IFCQUANTITYLENGTH('Width',$,$," + IfcBroj(u.h) + ");"},
      {54, "#54=IFCPROPERTYSINGLEVALUE('Debljina',$,IFCPOSITIVELENGTHMEASURE(" + IfcBroj(u.h) +
               "),$);"},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.n);
    // Entitet returns an empty string for a number that is absent, so a missing entity shows up as
    // a mismatch.
    EXPECT_EQ(Entitet(m, s.n), s.linija);
  }
}

TEST_F(ZadanaPloca, SvakaSipkaIJahacJedanEntitet) {
  const std::string m = Model();
  std::size_t sipki = 0;
  // Chairs (Oblik 3) are counted by their centre-lines, the other shapes by the scheduled Komada.
  for (const TPozicija& p : r.Pozicije)
    sipki += p.Oblik == 3 ? LinijePozicije(p, r).size() : static_cast<std::size_t>(p.Komada);
  // Without this, a slab with no bars would pass the next comparison as 0 = 0.
  ASSERT_GT(sipki, 0u);
  EXPECT_EQ(Entiteti(m, "IFCREINFORCINGBAR(").size(), sipki);
  EXPECT_EQ(Entiteti(m, "IFCREINFORCINGMESH(").size(), r.Listovi.size());
  EXPECT_EQ(Entiteti(m, "IFCSLAB(").size(), 1u);
  // One relation is for the slab's concrete and one for the steel; a model without bars has only
  // the first.
  EXPECT_EQ(Entiteti(m, "IFCRELASSOCIATESMATERIAL(").size(), 2u);
  const std::vector<std::string> sadrzaj = Entiteti(m, "IFCRELCONTAINEDINSPATIALSTRUCTURE(");
  ASSERT_EQ(sadrzaj.size(), 1u);
  // The comma after #38 shows that further elements follow the slab in the list.
  EXPECT_NE(sadrzaj[0].find(",$,$,(#38,"), std::string::npos);
  EXPECT_EQ(sadrzaj[0].substr(sadrzaj[0].size() - 6), ",#27);");
}

TEST_F(ZadanaPloca, SviGlobalIdRazliciti) {
  // No GUID source is passed here, so the ids under test come from the default one.
  const std::string m = IfcModel(u, r, "p.ifc", FiksnoVrijeme());
  // Requiring the owner history #6 right after the 22 characters keeps ordinary quoted texts out
  // of the count.
  const std::regex guid("\\('([0-9A-Za-z_$]{22})',#6,");
  std::set<std::string> vidjeni;
  std::size_t ukupno = 0;
  for (auto it = std::sregex_iterator(m.begin(), m.end(), guid); it != std::sregex_iterator();
       ++it, ++ukupno)
    vidjeni.insert((*it)[1]);
  // A pattern that matched nothing would make the set and the count equal at zero, so a minimum is
  // asked for first.
  EXPECT_GT(ukupno, 20u);
  EXPECT_EQ(vidjeni.size(), ukupno);
}

TEST_F(ZadanaPloca, DvaIzvozaRazlikujuSeSamoUVremenu) {
  const std::string a = IfcModel(u, r, "p.ifc", FiksnoVrijeme());
  TVrijemeIzvoza kasnije = FiksnoVrijeme();
  // Both clocks must move together: the owner history carries the UTC seconds, the header the
  // local time. Adding 61 s changes minute and second, 14:07:09 to 14:08:10 and 1709644029 to
  // 1709644090.
  kasnije.Utc += std::chrono::seconds(61);
  kasnije.Lokalno += std::chrono::seconds(61);
  const std::string b = IfcModel(u, r, "p.ifc", kasnije);
  EXPECT_NE(a, b);
  // Masks the two time stamps and nothing else, so equal results also require the default
  // GlobalIds to repeat for the same input. The pattern covers 14:00 to 14:09 only; a larger shift
  // would need a wider one.
  auto bez = [&](const std::string& s) {
    std::string t = std::regex_replace(s, std::regex("\\$,\\$,\\$,\\d+\\)"), "$,$,$,T)");
    return std::regex_replace(t, std::regex("'2024-03-05T14:0\\d:\\d\\d'"), "S");
  };
  EXPECT_EQ(bez(a), bez(b));
  EXPECT_NE(b.find("1709644090);"), std::string::npos);
  EXPECT_NE(b.find("'2024-03-05T14:08:10'"), std::string::npos);
}

TEST(IfcModelBezArmature, SamoPlocaISvojstvaBezVezeCelika) {
  // The mesh catalogue is global and can be replaced, so the built-in one is set before anything
  // is calculated.
  UgradeneMreze();
  TUlaz u;
  ZadaniUlaz(u);
  for (const int n : {0, 1, 4, 6}) {
    SCOPED_TRACE(n);
    const std::string m = IfcModel(u, BezArmature(n), "p.ifc", FiksnoVrijeme(), BrojeciGuid());
    // The head (40); Pset_SlabCommon with its three values and relation (5); six quantities,
    // their set and relation (8); ten design values, n locations, set and relation; the steel
    // and the containment.
    const int entiteta = 40 + 5 + 8 + (12 + n) + 2;
    // Entities are numbered from 1 without gaps, so the count is also the last number: with n = 4
    // it is 40 + 5 + 8 + 16 + 2 = 71, the containment is #71 and the steel #70.
    EXPECT_EQ(static_cast<int>(Entiteti(m, "IFC").size()), entiteta);
    // Sixteen GlobalIds: nine in the head, three property sets and their relations, the
    // containment; no steel, so neither its material nor its assignment to the slab.
    EXPECT_EQ(Entitet(m, entiteta), "#" + std::to_string(entiteta) +
                                        "=IFCRELCONTAINEDINSPATIALSTRUCTURE("
                                        "'000000000000000000000G',#6,$,$,(#38),#27);");
    EXPECT_EQ(Entiteti(m, "IFCRELASSOCIATESMATERIAL(").size(), 1u);
    EXPECT_TRUE(Entiteti(m, "IFCRELASSIGNSTOPRODUCT(").empty());
    // The steel material is written even though no relation refers to it here.
    EXPECT_EQ(Entitet(m, entiteta - 1),
              "#" + std::to_string(entiteta - 1) + "=IFCMATERIAL('B500B');");
  }
}

// The fire resistance asked for is the slab's FireRating in its common set, by the class's name
// (load bearing alone: "R"); without a requirement the set states none. The office that issues the
// drawing owns the model and signs the file.
TEST(ModelPodaci, OtpornostNaPozarIUredProjekta) {
  // The first row sets the separating flag without a requirement: the flag alone must not produce
  // a rating.
  const struct {
    std::uint8_t pozar;
    bool odvaja;
    const char* razred;
  } slucajevi[] = {{0, true, nullptr}, {3, true, "REI 90"}, {4, false, "R 120"}};
  for (const auto& s : slucajevi) {
    // A copy, because the shared slab must stay as it is for the other tests; the changed input is
    // then calculated anew.
    TUlaz u = test::ZadanaPloca().Ulaz;
    u.Pozar = s.pozar;
    u.PozarOdvaja = s.odvaja;
    u.Projekt.Tvrtka = "Ured d.o.o.";
    TRezultat r;
    Proracunaj(u, r);
    const std::string m = IfcModel(u, r, "p.ifc", FiksnoVrijeme());
    // The text stops inside the open quote, so the class and its closing quote complete an exact
    // match and "R 120" cannot be satisfied by "REI 120".
    const std::string vrijednost = "IFCPROPERTYSINGLEVALUE('FireRating',$,IFCLABEL('";
    if (s.razred)
      EXPECT_NE(m.find(vrijednost + s.razred + "'),$);"), std::string::npos) << s.razred;
    else
      EXPECT_EQ(m.find("'FireRating'"), std::string::npos);
    EXPECT_NE(m.find("IFCORGANIZATION($,'Ured d.o.o.',$,$,$)"), std::string::npos);
    EXPECT_NE(m.find(",('Ured d.o.o.'),'Zopra'"), std::string::npos);  // FILE_NAME's organisation
  }
}

}  // namespace
}  // namespace zopra

// The IFC file read back by web-ifc, a reader we did not write (tests/ifc/citac, `npm ci` there).
#include "Pomocno.h"
#include "zajednicko/PrivremenaMapa.h"
#include "zajednicko/ZadanaPloca.h"

#include "core/ZopraProjekt.h"
#include "core/ZopraSavijanje.h"
#include "core/ZopraTekst.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

namespace zopra {
namespace {

namespace fs = std::filesystem;

const fs::path MapaCitaca = fs::path(ZOPRA_IZVOR) / "tests" / "ifc" / "citac";

// What the reader printed: one fact a line, fields separated by blanks.
struct TProcitano {
  // Catches the lines of one key and one value that no other kind claims. A key printed twice
  // keeps its last value.
  std::map<std::string, std::string> Jedno;            // "Shema", "Ukupno", …
  // Tests look types up with at(), which throws on a type the reader did not print, so even a type
  // expected zero times has to have its line.
  std::map<std::string, int> Broj;                     // instances per entity type
  std::multimap<std::string, std::string> Imena;       // entity type -> Name
  // Split at blanks, so a name with a blank takes two fields: "POZ 101-3" becomes "POZ" and
  // "101-3", and the numbers follow from index 2.
  std::vector<std::vector<std::string>> Sipke, Mreze;  // attribute fields per element
  // Property set name -> property name -> (measure type, value); objects each set is given to.
  std::map<std::string, std::multimap<std::string, std::pair<std::string, std::string>>> Svojstva;
  // One entry for each printed set, so the sets of all positions sit under the same name and their
  // counts have to be summed.
  std::multimap<std::string, int> Dodijeljeno;
  // Compared only by the IFC4 test, which asks for boxes with okviri.
  std::map<std::string, std::array<double, 6>> Okviri;  // GlobalId -> box [mm] as read
};

// Splits at tabs and keeps empty fields: n tabs give n + 1 fields, "a\t\tb" gives "a", "" and "b".
// Property names such as "Uporabno opterećenje" hold blanks, so splitting at blanks would tear
// them apart.
std::vector<std::string> PoljaTaba(const std::string& red) {
  std::vector<std::string> polja;
  std::size_t i = 0;
  for (std::size_t t; (t = red.find('\t', i)) != std::string::npos; i = t + 1)
    polja.push_back(red.substr(i, t - i));
  // The piece after the last tab is added even when empty, so the result has at least one element
  // and t[0] in Procitaj exists.
  polja.push_back(red.substr(i));
  return polja;
}

// Empty when node runs and web-ifc is installed; otherwise the text that SetUp shows as the reason
// for skipping.
std::string RazlogPreskoka() {
  if (std::system("node --version > /dev/null 2>&1") != 0) return "node nije instaliran";
  if (!fs::exists(MapaCitaca / "node_modules" / "web-ifc"))
    return "web-ifc nije instaliran: npm ci u " + MapaCitaca.string();
  return {};
}

// Runs the reader as a child process, collects its whole output and only then sorts the lines into
// TProcitano. The checks here are EXPECT because ASSERT can't be used in a function that returns a
// value, so the code after them has to cope with a failed start.
TProcitano Procitaj(const fs::path& datoteka, bool okviri = false) {
  // The quotes keep a path with blanks, such as "zadana ploča.ifc", one argument. 2>&1 brings the
  // reader's error messages into izlaz, where the failure message of the exit check prints them.
  const std::string naredba = "node '" + (MapaCitaca / "citaj.js").string() + "' " +
                              (okviri ? "--okviri '" : "'") + datoteka.string() + "' 2>&1";
  std::FILE* cijev = popen(naredba.c_str(), "r");
  EXPECT_NE(cijev, nullptr);
  std::string izlaz;
  char blok[4096];
  // Reads to the end of the output before pclose, so that the reader can finish writing. The last
  // block is usually short, hence append with n.
  while (cijev && !std::feof(cijev)) {
    const std::size_t n = std::fread(blok, 1, sizeof blok, cijev);
    izlaz.append(blok, n);
  }
  // pclose waits for the reader and returns its exit status. Without a pipe the -1 fails the check
  // too.
  EXPECT_EQ(cijev ? pclose(cijev) : -1, 0) << izlaz;
  TProcitano p;
  std::istringstream redovi(izlaz);
  for (std::string red; std::getline(redovi, red);) {
    // A tab anywhere marks a property or assignment line. Such lines never reach the splitting at
    // blanks below, even when their field count fits neither form.
    if (red.find('\t') != std::string::npos) {
      const std::vector<std::string> t = PoljaTaba(red);
      if (t[0] == "Svojstvo" && t.size() == 5)
        p.Svojstva[t[1]].emplace(t[2], std::pair{t[3], t[4]});
      if (t[0] == "Dodijeljeno" && t.size() == 3) p.Dodijeljeno.emplace(t[1], std::stoi(t[2]));
      continue;
    }
    std::istringstream polja(red);
    std::string vrsta;
    polja >> vrsta;
    std::vector<std::string> ostalo;
    for (std::string polje; polja >> polje;) ostalo.push_back(polje);
    // The kind and the number of fields choose the branch. A name is cut from the raw line, since
    // splitting would lose its inner blanks: in "Ime IFCSITE Zagreb, k.č. 1234" the type starts at
    // 4 and is 7 long, so the name starts at 12. An empty name still needs the blank after the
    // type, or substr would start past the end.
    if (vrsta == "Broj" && ostalo.size() == 2)
      p.Broj[ostalo[0]] = std::stoi(ostalo[1]);
    else if (vrsta == "Ime" && !ostalo.empty())
      p.Imena.emplace(ostalo[0], red.substr(red.find(ostalo[0]) + ostalo[0].size() + 1));
    else if (vrsta == "Sipka")
      p.Sipke.push_back(ostalo);
    else if (vrsta == "Mreza")
      p.Mreze.push_back(ostalo);
    else if (vrsta == "Okvir" && ostalo.size() == 7)
      for (std::size_t k = 0; k < 6; ++k) p.Okviri[ostalo[0]][k] = std::stod(ostalo[k + 1]);
    else if (ostalo.size() == 1)
      p.Jedno[vrsta] = ostalo[0];
  }
  return p;
}

// Googletest builds a new fixture for each test, so each one writes into its own mapa.
struct WebIfc : ::testing::Test {
  test::TPrivremenaMapa mapa;
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so a machine without node or web-ifc
    // reports skipped tests, not failed ones.
    if (const std::string razlog = RazlogPreskoka(); !razlog.empty()) GTEST_SKIP() << razlog;
    UgradeneMreze();
  }
  TProcitano Izvezi(const TUlaz& u, const TRezultat& r, const std::string& ime,
                    TShemaIfc shema = TShemaIfc::Ifc2x3, bool okviri = false) {
    const fs::path datoteka = mapa / ime;
    // The {} stands where the golden test passes counting GlobalIds. The writer's own ids are used
    // here, and the IFC4 test needs them equal in both schemas to pair the boxes.
    SpremiIfc(u, r, datoteka, SadasnjeVrijeme(), {}, Mreze, shema);
    return Procitaj(datoteka, okviri);
  }
};

// For Oblik 3 the bars are counted from the lines laid out for the position, for other shapes from
// Komada. An empty result gives 0.
std::size_t BrojSipki(const TRezultat& r) {
  std::size_t n = 0;
  for (const TPozicija& p : r.Pozicije)
    n += p.Oblik == 3 ? LinijePozicije(p, r).size() : static_cast<std::size_t>(p.Komada);
  return n;
}

// Holds for IFC2X3 exports only, with or without reinforcement, so it checks nothing that depends
// on bars or sheets.
void ProvjeriProstornuStrukturu(const TProcitano& p, const TUlaz& u) {
  EXPECT_EQ(p.Jedno.at("Shema"), "IFC2X3");
  for (const char* t : {"IFCPROJECT", "IFCSITE", "IFCBUILDING", "IFCBUILDINGSTOREY", "IFCSLAB",
                        "IFCOWNERHISTORY", "IFCEXTRUDEDAREASOLID", "IFCELEMENTQUANTITY"})
    EXPECT_EQ(p.Broj.at(t), 1) << t;
  // Project to site, site to building and building to storey; the slab hangs on the storey by the
  // containment relation instead.
  EXPECT_EQ(p.Broj.at("IFCRELAGGREGATES"), 3);
  EXPECT_EQ(p.Broj.at("IFCRELCONTAINEDINSPATIALSTRUCTURE"), 1);
  EXPECT_EQ(p.Imena.find("IFCSLAB")->second, u.Naziv);
  // The slab's common set, its quantities and its design data, each given to the slab alone.
  for (const char* skup : {"Pset_SlabCommon", "Qto_SlabBaseQuantities", "Zopra_Proracun"})
    EXPECT_EQ(p.Dodijeljeno.find(skup)->second, 1) << skup;
  const auto& ploca = p.Svojstva.at("Pset_SlabCommon");
  const std::pair<std::string, std::string> nosiva("IFCBOOLEAN", "true");
  EXPECT_EQ(ploca.find("LoadBearing")->second, nosiva);
  const auto& proracun = p.Svojstva.at("Zopra_Proracun");
  EXPECT_EQ(proracun.find("Debljina")->second.first, "IFCPOSITIVELENGTHMEASURE");
  EXPECT_NEAR(std::stod(proracun.find("Debljina")->second.second), u.h, 1e-9);
  EXPECT_EQ(proracun.find("Uporabno opterećenje")->second.first, "IFCPRESSUREMEASURE");
  EXPECT_EQ(proracun.find("Masa armature")->second.first, "IFCMASSMEASURE");
}

// Every position's set of typed schedule data, given to all its bars: the cutting length and the
// mass of one bar read back as the schedule has them.
void ProvjeriPozicije(const TProcitano& p, const TRezultat& r) {
  // The sets of all positions share this name, so their properties are merged here and one
  // "Oznaka" for each position shows that none is missing.
  const auto& pozicije = p.Svojstva.at("Zopra_Pozicija");
  EXPECT_EQ(pozicije.count("Oznaka"), r.Pozicije.size());
  std::vector<double> rezanje;
  // A multimap keeps equal keys in the order of insertion, so rezanje[i] belongs to Pozicije[i] as
  // long as the reader prints the sets in schedule order.
  for (auto [a, b] = pozicije.equal_range("DuljinaRezanja"); a != b; ++a) {
    EXPECT_EQ(a->second.first, "IFCPOSITIVELENGTHMEASURE");
    rezanje.push_back(std::stod(a->second.second));
  }
  // Stops before the loop below could index past the end of rezanje.
  ASSERT_EQ(rezanje.size(), r.Pozicije.size());
  for (std::size_t i = 0; i < r.Pozicije.size(); ++i)
    EXPECT_NEAR(rezanje[i], SavijanjePozicije(r.Pozicije[i]).Rezanje, 5e-6) << i;
  int sipki = 0;
  for (auto [a, b] = p.Dodijeljeno.equal_range("Zopra_Pozicija"); a != b; ++a) sipki += a->second;
  EXPECT_EQ(static_cast<std::size_t>(sipki), BrojSipki(r));
  // The slab is the target of the assignment and is not counted, unlike in "USpremnikuKata", where
  // it adds 1.
  EXPECT_EQ(std::stoul(p.Jedno.at("DodijeljenoPloci")), BrojSipki(r) + r.Listovi.size());
}

TEST_F(WebIfc, ZadanaPlocaSaSipkamaIJahacima) {
  const TUlaz& u = test::ZadanaPloca().Ulaz;
  const TRezultat& r = test::ZadanaPloca().Rezultat;
  const TProcitano p = Izvezi(u, r, "zadana ploča.ifc");
  ProvjeriProstornuStrukturu(p, u);
  ProvjeriPozicije(p, r);
  const std::size_t sipki = BrojSipki(r);
  ASSERT_GT(sipki, 0u);
  EXPECT_EQ(p.Broj.at("IFCREINFORCINGBAR"), static_cast<int>(sipki));
  EXPECT_EQ(p.Broj.at("IFCREINFORCINGMESH"), 0);
  EXPECT_EQ(p.Broj.at("IFCMATERIAL"), 2);
  EXPECT_EQ(p.Broj.at("IFCRELASSOCIATESMATERIAL"), 2);
  EXPECT_EQ(std::stoul(p.Jedno.at("USpremnikuKata")), 1 + sipki);
  EXPECT_EQ(std::stoul(p.Jedno.at("ProizvodaSGeometrijom")), 1 + sipki);
  // Each bar carries its position's number, diameter and developed length.
  ASSERT_EQ(p.Sipke.size(), sipki);
  // Runs on across positions: the bars are expected position after position in schedule order,
  // with komada of them for each.
  std::size_t i = 0;
  for (const TPozicija& poz : r.Pozicije) {
    const std::size_t komada =
        poz.Oblik == 3 ? LinijePozicije(poz, r).size() : static_cast<std::size_t>(poz.Komada);
    for (std::size_t k = 0; k < komada; ++k, ++i) {
      ASSERT_EQ(p.Sipke[i].size(), 5u);
      EXPECT_EQ(p.Sipke[i][0], "POZ");  // "POZ 101-3": the slab's mark, then the position's
      EXPECT_EQ(p.Sipke[i][1], "101-" + std::to_string(poz.Broj));
      // Fi is in millimetres and the file in metres: 12 reads back as 0.012.
      EXPECT_NEAR(std::stod(p.Sipke[i][2]), poz.Fi / 1000, 1e-9);
      EXPECT_NEAR(std::stod(p.Sipke[i][3]), DuljinaSipke(poz), 5e-6);
    }
  }
}

TEST_F(WebIfc, PlocaSMrezama) {
  TUlaz u;
  ZadaniUlaz(u);
  u.TipArmature = 1;
  TRezultat r;
  Proracunaj(u, r);
  // Without sheets the mesh checks below would pass with nothing compared.
  ASSERT_FALSE(r.Listovi.empty());
  const TProcitano p = Izvezi(u, r, "mreže.ifc");
  ProvjeriProstornuStrukturu(p, u);
  EXPECT_EQ(p.Broj.at("IFCREINFORCINGMESH"), static_cast<int>(r.Listovi.size()));
  EXPECT_EQ(p.Broj.at("IFCREINFORCINGBAR"), static_cast<int>(BrojSipki(r)));
  const std::size_t elemenata = 1 + r.Listovi.size() + BrojSipki(r);
  EXPECT_EQ(std::stoul(p.Jedno.at("USpremnikuKata")), elemenata);
  EXPECT_EQ(std::stoul(p.Jedno.at("ProizvodaSGeometrijom")), elemenata);
  ASSERT_EQ(p.Mreze.size(), r.Listovi.size());
  for (std::size_t i = 0; i < r.Listovi.size(); ++i) {
    const TListMreze& l = r.Listovi[i];
    ASSERT_EQ(p.Mreze[i].size(), 4u);
    EXPECT_EQ(p.Mreze[i][1], "101-" + OznakaKomada(l));  // the drawing's mark under the slab's
    // The length runs along the longitudinal wires: Dx when they lie along X, otherwise Dy, and
    // the width is the other side.
    EXPECT_NEAR(std::stod(p.Mreze[i][2]), l.UzduzneX ? l.Dx : l.Dy, 5e-6);
    EXPECT_NEAR(std::stod(p.Mreze[i][3]), l.UzduzneX ? l.Dy : l.Dx, 5e-6);
  }
}

TEST_F(WebIfc, PlocaBezArmature) {
  TUlaz u;
  ZadaniUlaz(u);
  const TProcitano p = Izvezi(u, TRezultat{}, "prazna.ifc");
  ProvjeriProstornuStrukturu(p, u);
  // Pins the entity count of a bare slab, so an entity added to or dropped from this part of the
  // writer shows here.
  EXPECT_EQ(std::stoi(p.Jedno.at("Ukupno")), 67);
  EXPECT_EQ(p.Broj.at("IFCRELASSOCIATESMATERIAL"), 1);
  EXPECT_EQ(p.Broj.at("IFCRELASSIGNSTOPRODUCT"), 0);
  EXPECT_EQ(p.Broj.at("IFCPROPERTYSINGLEVALUE"), 3 + 10);
  // Without project data nothing is named: no placeholders.
  for (const char* t : {"IFCSITE", "IFCBUILDING", "IFCBUILDINGSTOREY"})
    EXPECT_EQ(p.Imena.find(t)->second, "") << t;
}

// IFC4: each position a bar type with its shape code, each bar a mapped item of its body. The
// reader finds the schedule's counts and every product where the IFC2X3 model has it (the same
// GlobalIds, boxes within the tessellation's millimetre).
TEST_F(WebIfc, Ifc4TipoviIPreslikaneSipkeNaMjestuIfc2x3) {
  for (const std::uint8_t vrsta : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(vrsta));
    TUlaz u;
    ZadaniUlaz(u);
    u.TipArmature = vrsta;
    TRezultat r;
    Proracunaj(u, r);
    const TProcitano a = Izvezi(u, r, "2x3.ifc", TShemaIfc::Ifc2x3, true);
    const TProcitano b = Izvezi(u, r, "4.ifc", TShemaIfc::Ifc4, true);
    EXPECT_EQ(b.Jedno.at("Shema"), "IFC4");
    EXPECT_EQ(b.Broj.at("IFCREINFORCINGBAR"), static_cast<int>(BrojSipki(r)));
    EXPECT_EQ(b.Broj.at("IFCREINFORCINGMESH"), static_cast<int>(r.Listovi.size()));
    EXPECT_EQ(b.Broj.at("IFCREINFORCINGBARTYPE"), static_cast<int>(r.Pozicije.size()));
    // One mapped item for each position, not for each bar, so this count stays below the number of
    // bars when positions have several.
    EXPECT_EQ(b.Broj.at("IFCMAPPEDITEM"), static_cast<int>(r.Pozicije.size()));
    // Compares two truth values: mesh types exist exactly when there are sheets, while their
    // number is left open.
    EXPECT_EQ(b.Broj.at("IFCREINFORCINGMESHTYPE") > 0, !r.Listovi.empty());
    const std::size_t elemenata = 1 + r.Listovi.size() + BrojSipki(r);
    EXPECT_EQ(std::stoul(b.Jedno.at("ProizvodaSGeometrijom")), elemenata);
    ASSERT_EQ(a.Okviri.size(), elemenata);
    ASSERT_EQ(b.Okviri.size(), elemenata);
    // With both sizes equal to elemenata, finding each id of a in b means that the two models have
    // the same set of GlobalIds.
    for (const auto& [guid, okvir] : a.Okviri) {
      ASSERT_TRUE(b.Okviri.count(guid)) << guid;
      for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(b.Okviri.at(guid)[k], okvir[k], 2) << guid;
    }
  }
}

// The project data typed in the window reach the model through the project file: site,
// building, storey with its elevation, and the designer as the owner of the model.
TEST_F(WebIfc, PodaciProjektaUProstornojStrukturi) {
  TUlaz u;
  ZadaniUlaz(u);
  u.Projekt.Lokacija = "Zagreb, k.č. 1234";
  u.Projekt.Gradjevina = "Stambena zgrada Sava";
  u.Projekt.Etaza = "1. kat";
  u.Projekt.KotaEtaze = "+3,20";
  u.Projekt.Projektant = "Ivan Horvat, dipl. ing. građ.";
  // The export uses the reloaded input while the checks compare with the typed u, so a loss in
  // saving, loading or writing shows.
  const TUlaz ucitan = ProjektIzTeksta(ProjektUTekst(u));
  TRezultat r;
  Proracunaj(ucitan, r);
  const TProcitano p = Izvezi(ucitan, r, "projekt.ifc");
  EXPECT_EQ(p.Imena.find("IFCSITE")->second, u.Projekt.Lokacija);
  EXPECT_EQ(p.Imena.find("IFCBUILDING")->second, u.Projekt.Gradjevina);
  EXPECT_EQ(p.Imena.find("IFCBUILDINGSTOREY")->second, u.Projekt.Etaza);
  // The typed "+3,20", with its sign and decimal comma, has to arrive as the number 3.2.
  EXPECT_NEAR(std::stod(p.Jedno.at("Kota")), 3.2, 1e-9);
  EXPECT_EQ(p.Imena.find("IFCPERSON")->second, u.Projekt.Projektant);
  // The file header is checked in the raw bytes: the designer stands there as author, in the
  // encoding of IfcTekst, which the name read back by the reader no longer shows.
  std::ifstream f(mapa / "projekt.ifc", std::ios::binary);
  const std::string tekst((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_NE(tekst.find("',(" + IfcTekst(u.Projekt.Projektant) + "),(''),'Zopra'"),
            std::string::npos);
}

}  // namespace
}  // namespace zopra

#include "core/ZopraCalc.h"
#include "core/ZopraProjekt.h"
#include "core/ZopraTekst.h"
#include "zajednicko/PodaciProjekta.h"
#include "zajednicko/PrivremenaMapa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include <filesystem>
#include <random>
#include <set>

#include <sys/resource.h>
#include <csignal>

using namespace zopra;
namespace fs = std::filesystem;

namespace {

// Returns by value, so a test can change its input without touching that of another.
TUlaz Zadani() {
  TUlaz u;
  ZadaniUlaz(u);
  return u;
}

// A folder of its own for each test that touches files.
struct ProjektDatoteka : ::testing::Test {
  // Must stay declared before mapa: members are initialised in declaration order, and mapa refers
  // to the path this object hands out.
  test::TPrivremenaMapa privremena;
  const fs::path& mapa = privremena.Put();
};

// What a file without the concrete's conditions loads as: the defaults, with the creep
// coefficient it holds (or the default one) standing as typed.
TUlaz StaraDatoteka() {
  TUlaz u = Zadani();
  u.PuzanjeUpisano = true;
  return u;
}

}  // namespace

TEST(ProjektUTekst, ZadaniUlazRedakPoRedak) {
  const char* ocekivano =
      "[Opce]\r\nNaziv=POZ 101 - Zopra\r\n"
      "\r\n[Geometrija]\r\nLx=4.500\r\nLy=6.000\r\nh=0.180\r\nt=0.250\r\ncnom=20.0\r\n"
      "\r\n[Rub1]\r\nTip=0\r\nLSusjed=0.000\r\nDaljnjiUpet=0\r\n"
      "\r\n[Rub2]\r\nTip=0\r\nLSusjed=0.000\r\nDaljnjiUpet=0\r\n"
      "\r\n[Rub3]\r\nTip=0\r\nLSusjed=0.000\r\nDaljnjiUpet=0\r\n"
      "\r\n[Rub4]\r\nTip=0\r\nLSusjed=0.000\r\nDaljnjiUpet=0\r\n"
      "\r\n[Opterecenje]\r\ngDod=2.000\r\nq=3.000\r\nGamaBet=25.00\r\nGamaG=1.350\r\n"
      "GamaQ=1.500\r\nPsi2=0.300\r\n"
      "\r\n[Materijal]\r\nBeton=C25/30\r\nfyk=500.0\r\nAlfaCC=1.000\r\nPuzanje=2.500\r\n"
      "wk=0.300\r\nProgib=250\r\nPregradniZidovi=1\r\nIzlozenost=XC1\r\n"
      "VlaznostRH=50.0\r\nStarostOpterecenja=28.0\r\nSkupljanje=0.500\r\nStarostPregrada=60.0\r\n"
      "Cement=N\r\nSusenjeObaLica=1\r\nPuzanjeUpisano=0\r\nSkupljanjeUpisano=0\r\n"
      "Pozar=bez zahtjeva\r\nPozarOdvaja=1\r\nNegorivaObloga=0\r\n"
      "\r\n[Armatura]\r\nTip=0\r\nFiMin=8\r\nFiMax=14\r\nKonstruktivna=1\r\nMrezaL=6.000\r\n"
      "MrezaB=2.150\r\nPreklop=0.300\r\nFiU=8\r\nRazmakU=150\r\nJahaci=4.00\r\n"
      "FiJahaca=8\r\nDuljinaSipke=12.00\r\n"
      "\r\n[Projekt]\r\nInvestitor=\r\nGradjevina=\r\nLokacija=\r\nProjektant=\r\n"
      "Kontrolirao=\r\nBrojProjekta=\r\nBrojNacrta=\r\nRevizija=\r\nDatum=\r\nTvrtka=\r\n"
      "AdresaTvrtke=\r\nSadrzaj=\r\nBrojZOP=\r\nFaza=\r\nList=\r\nListova=\r\nStatus=\r\n"
      "Ovlastenje=\r\nOdobrio=\r\nIdentifikator=\r\nEtaza=\r\nKotaEtaze=\r\nIzmjena1=\r\n"
      "Izmjena2=\r\nIzmjena3=\r\nIzmjena4=\r\n";
  EXPECT_EQ(ProjektUTekst(Zadani()), ocekivano);
}

TEST(ProjektIzTeksta, PovratnoZadaniISviPromijenjeni) {
  EXPECT_EQ(ProjektIzTeksta(ProjektUTekst(Zadani())), Zadani());
  // Every field changed, each to a value its decimals keep: a swapped key shows only here.
  TUlaz u = Zadani();
  u.Naziv = "POZ 202 - čćđšž ČĆĐŠŽ";
  u.Lx = 5.125;
  u.Ly = 7.25;
  u.h = 0.22;
  u.t = 0.3;
  u.cnom = 25.5;
  u.Rub[1] = {1, 4.1};
  u.Rub[2] = {0, 0.5};
  u.Rub[3] = {1, 0};
  u.Rub[4] = {1, 6.35, true};
  u.GamaBet = 24.5;
  u.gDod = 1.75;
  u.q = 4.25;
  u.GamaG = 1.3;
  u.GamaQ = 1.45;
  u.Psi2 = 0.6;
  u.Beton = "C30/37";
  u.fck = 30;
  u.fyk = 400.5;
  u.AlfaCC = 0.85;
  u.Puzanje = 2.1;
  u.wk = 0.2;
  u.Progib = 500;
  u.TipArmature = 2;
  u.FiMin = 10;
  u.FiMax = 16;
  u.Konstruktivna = false;
  u.MrezaL = 5.0;
  u.MrezaB = 2.4;
  u.Preklop = 0.25;
  u.FiU = 10;
  u.RazmakU = 200;
  u.Jahaci = 2.5;
  u.FiJahaca = 10;
  u.PregradniZidovi = false;
  u.RazredIzlozenosti = 14;  // XF4
  u.Pozar = 4;               // REI 120
  u.PozarOdvaja = false;
  u.NegorivaObloga = 45;
  u.Projekt = test::PuniPodaciProjekta();
  u.Projekt.Gradjevina = "Dječji vrtić „Sunce“";
  u.Projekt.Identifikator = "0f8e2a44-6d1b-4c5e-9a3f-7b2d1c0e9f81";
  u.Projekt.Etaza = "Prizemlje";
  u.Projekt.KotaEtaze = "+0,00";
  EXPECT_EQ(ProjektIzTeksta(ProjektUTekst(u)), u);
}

// The title block's fields: a file written before them loads exactly as before, with the fields
// empty and no warning; their texts are blanked of control characters and bounded like the
// title; a section or key the reader does not know is passed over (so a file of a later build
// still opens here), each named with its line.
TEST(ProjektIzTeksta, PodaciProjektaNeobavezniOcisceniIOgraniceni) {
  TUlaz u = Zadani();
  u.Lx = 5.5;
  std::string tekst = ProjektUTekst(u);
  const auto projekt = tekst.find("\r\n[Projekt]");
  ASSERT_NE(projekt, std::string::npos);
  std::vector<std::string> upozorenja{"x"};
  EXPECT_EQ(ProjektIzTeksta(tekst.substr(0, projekt + 2), &upozorenja), u);
  EXPECT_TRUE(upozorenja.empty());

  const std::string dugo(230, 'x');
  const TUlaz procitan = ProjektIzTeksta(tekst.substr(0, projekt + 2) +
                                             "[Projekt]\r\nInvestitor=  Grad\tZagreb\x7F  \r\n"
                                             "Datum=" +
                                             dugo +
                                             "\r\nNepoznat=1\r\n"
                                             "[Buduci]\r\nKljuc=vrijednost\r\n",
                                         &upozorenja);
  EXPECT_EQ(procitan.Projekt.Investitor, "Grad Zagreb");
  EXPECT_EQ(procitan.Projekt.Datum, std::string(200, 'x'));
  EXPECT_EQ(procitan.Projekt.Lokacija, "");
  EXPECT_EQ(procitan.Lx, 5.5);
  // The unknown key stands three lines below the input's own, which grow as keys are added.
  const auto redova = std::count(tekst.begin(), tekst.begin() + projekt + 2, '\n');
  EXPECT_EQ(upozorenja,
            (std::vector<std::string>{
                "Ključ Datum u odjeljku [Projekt] duži je od 200 znakova i skraćen je.",
                "Redak " + std::to_string(redova + 4) +
                    " (\"Nepoznat=1\"): ključ nije poznat i preskočen je.",
                "Redak " + std::to_string(redova + 5) +
                    " (\"[Buduci]\"): odjeljak nije poznat pa su njegovi ključevi preskočeni."}));
}

// A file written before the partitions and the exposure class were entered: every other key
// reads as written, the two take their defaults (partitions present, XC1).
TEST(ProjektIzTeksta, StarijaDatotekaBezZidovaIRazredaDobivaZadane) {
  TUlaz u = Zadani();
  u.Lx = 8.5;
  u.wk = 0.4;
  // Both fields are moved off their defaults before writing, so the defaults expected below can
  // come only from the missing keys. Index 9 is written as XS2, the line erased in the loop.
  u.PregradniZidovi = false;
  u.RazredIzlozenosti = 9;
  std::string tekst = ProjektUTekst(u);
  for (const char* kljuc : {"PregradniZidovi=0\r\n", "Izlozenost=XS2\r\n"}) {
    const auto pos = tekst.find(kljuc);
    // Stops the test if a key is spelled differently, since erase with npos would throw instead of
    // giving a readable failure.
    ASSERT_NE(pos, std::string::npos) << kljuc;
    tekst.erase(pos, std::string(kljuc).size());
  }
  TUlaz ocekivano = u;
  ocekivano.PregradniZidovi = true;
  ocekivano.RazredIzlozenosti = 1;
  EXPECT_EQ(ProjektIzTeksta(tekst), ocekivano);
}

// The concrete's conditions go to the file and back; a file written before them keeps the creep
// coefficient it was designed with as typed, and computes the shrinkage it never held.
TEST(ProjektIzTeksta, UvjetiBetonaIStarijaDatotekaZadrzavaPuzanje) {
  TUlaz u = Zadani();
  u.VlaznostRH = 65;
  u.StarostOpterecenja = 7;
  u.RazredCementa = 2;
  u.SusenjeObaLica = false;
  u.SkupljanjeUpisano = true;
  u.Skupljanje = 0.35;
  u.StarostPregrada = 90;
  EXPECT_EQ(ProjektIzTeksta(ProjektUTekst(u)), u);

  TUlaz stari = Zadani();
  stari.Puzanje = 2.1;
  std::string tekst = ProjektUTekst(stari);
  for (const char* kljuc :
       {"VlaznostRH=50.0\r\n", "StarostOpterecenja=28.0\r\n", "Skupljanje=0.500\r\n",
        "StarostPregrada=60.0\r\n", "Cement=N\r\n", "SusenjeObaLica=1\r\n", "PuzanjeUpisano=0\r\n",
        "SkupljanjeUpisano=0\r\n"}) {
    const auto pos = tekst.find(kljuc);
    ASSERT_NE(pos, std::string::npos) << kljuc;
    tekst.erase(pos, std::string(kljuc).size());
  }
  const TUlaz procitan = ProjektIzTeksta(tekst);
  EXPECT_TRUE(procitan.PuzanjeUpisano);
  EXPECT_EQ(procitan.Puzanje, 2.1);
  EXPECT_FALSE(procitan.SkupljanjeUpisano);
  UgradeneMreze();
  TRezultat r;
  Proracunaj(procitan, r);
  EXPECT_EQ(r.Puzanje, 2.1);
  EXPECT_EQ(r.EpsCs, r.EpsCsIzracunato);
  EXPECT_GT(r.EpsCs, 0.4);
}

// A file older than the key of the neighbour's far edge reads it as simply supported.
TEST(ProjektIzTeksta, StarijaDatotekaBezDaljnjegRubaSusjedaSlobodnoOslonjen) {
  TUlaz u = Zadani();
  u.Rub[2] = {1, 5.5, true};
  std::string tekst = ProjektUTekst(u);
  const std::string kljuc = "LSusjed=5.500\r\nDaljnjiUpet=1\r\n";
  const auto pos = tekst.find(kljuc);
  ASSERT_NE(pos, std::string::npos);
  tekst.replace(pos, kljuc.size(), "LSusjed=5.500\r\n");
  TUlaz ocekivano = u;
  ocekivano.Rub[2].DaljnjiRubUpet = false;
  EXPECT_EQ(ProjektIzTeksta(tekst), ocekivano);
}

TEST(ProjektIzTeksta, OprostaNepotpunuIRucnoUredenuDatoteku) {
  const struct {
    const char* opis;
    const char* tekst;
    void (*ocekivano)(TUlaz&);
  } slucajevi[] = {
      {"prazna datoteka", "", [](TUlaz&) {}},
      {"decimalni zarez", "[Geometrija]\nLx=5,25", [](TUlaz& u) { u.Lx = 5.25; }},
      {"nečitljiv Lx", "[Geometrija]\nLx=abc", [](TUlaz&) {}},
      {"nečitljiv LSusjed", "[Rub2]\nLSusjed=xy", [](TUlaz&) {}},
      {"velika slova, razmaci", "[GEOMETRIJA]\n  lx =  6.5  ", [](TUlaz& u) { u.Lx = 6.5; }},
      {"Tip ruba 3", "[Rub1]\nTip=3", [](TUlaz&) {}},
      {"Tip ruba 2", "[Rub1]\nTip=2", [](TUlaz&) {}},
      {"negativan tip", "[Rub1]\nTip=-1\n[Armatura]\nTip=-2", [](TUlaz&) {}},
      {"Tip armature 4", "[Armatura]\nTip=4", [](TUlaz&) {}},
      {"Konstruktivna 0", "[Armatura]\nKonstruktivna=0", [](TUlaz& u) { u.Konstruktivna = false; }},
      {"Konstruktivna slova", "[Armatura]\nKonstruktivna=da", [](TUlaz&) {}},
      {"Konstruktivna 7", "[Armatura]\nKonstruktivna=7", [](TUlaz&) {}},
      {"FiMin 7", "[Armatura]\nFiMin=7", [](TUlaz& u) { u.FiMin = 7; }},
      {"FiMax heksadecimalno", "[Armatura]\nFiMax=0x10", [](TUlaz& u) { u.FiMax = 16; }},
      {"FiU decimalni", "[Armatura]\nFiU=8.5", [](TUlaz&) {}},
      {"FiU prevelik", "[Armatura]\nFiU=99999999999", [](TUlaz&) {}},
      {"nepoznat beton", "[Materijal]\nBeton=C28/35", [](TUlaz&) {}},
      {"beton malim slovima", "[Materijal]\nBeton=c12/15",
       [](TUlaz& u) {
         u.Beton = "c12/15";
         u.fck = 12;
       }},
      {"GamaBet u Materijalu ne vrijedi", "[Materijal]\nGamaBet=20", [](TUlaz&) {}},
      {"ključ izvan sekcije", "Lx=9", [](TUlaz&) {}},
      {"prvi ključ vrijedi", "[Geometrija]\nh=0.2\nh=0.3", [](TUlaz& u) { u.h = 0.2; }},
      {"bez zidova", "[Materijal]\nPregradniZidovi=0", [](TUlaz& u) { u.PregradniZidovi = false; }},
      {"zidovi nečitljivi", "[Materijal]\nPregradniZidovi=ne", [](TUlaz&) {}},
      {"razred malim slovima", "[Materijal]\nIzlozenost=xd3",
       [](TUlaz& u) { u.RazredIzlozenosti = 7; }},
      {"nepoznat razred", "[Materijal]\nIzlozenost=XA2", [](TUlaz&) {}},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TUlaz ocekivano = StaraDatoteka();
    s.ocekivano(ocekivano);
    EXPECT_EQ(ProjektIzTeksta(s.tekst), ocekivano);
  }
}

// Each default taken in place of a value the file holds is named; a clean file has no warning.
TEST(ProjektIzTeksta, SvakaZadanaVrijednostSeImenuje) {
  const std::string n = "Ključ ";
  const struct {
    std::string tekst;
    std::vector<std::string> upozorenja;
  } slucajevi[] = {
      {ProjektUTekst(Zadani()), {}},
      {"[Geometrija]\nLx=nan\nh=inf\nLy=\n",
       {n + "Lx u odjeljku [Geometrija]: vrijednost \"nan\" nije čitljiva; uzeta je zadana "
            "vrijednost 4,500.",
        n + "Ly u odjeljku [Geometrija]: vrijednost \"\" nije čitljiva; uzeta je zadana "
            "vrijednost 6,000.",
        n + "h u odjeljku [Geometrija]: vrijednost \"inf\" nije čitljiva; uzeta je zadana "
            "vrijednost 0,180."}},
      {std::string("[Geometrija]\nLx=6.5") + '\0' + "7\n",
       {n + "Lx u odjeljku [Geometrija]: vrijednost \"6.5\\x007\" nije čitljiva; uzeta je "
            "zadana vrijednost 4,500."}},
      {"[Rub3]\nTip=x\n[Armatura]\nFiMin=8.5\n",
       {n + "Tip u odjeljku [Rub3]: vrijednost \"x\" nije čitljiva; uzeta je zadana vrijednost 0.",
        n + "FiMin u odjeljku [Armatura]: vrijednost \"8.5\" nije čitljiva; uzeta je zadana "
            "vrijednost 8."}},
      {"[Geometrija]\nh=0.2\n[geometrija]\nH=0.3\n",
       {n + "H u odjeljku [geometrija] ponavlja se u retku 4; vrijedi prvi, iz retka 2."}},
      {"[Materijal]\nBeton=C28/35\n",
       {n + "Beton u odjeljku [Materijal]: razred \"C28/35\" nije poznat; uzet je zadani razred "
            "C25/30."}},
      {"[Opce]\nNaziv=" + std::string(150, 'x') + std::string(60, 'y') + "\n",
       {"Naziv je duži od 200 znakova i skraćen je."}},
      // Every line not taken, with its number and text.
      {"[Geometrija\nLx=7\n",
       {"Redak 1 (\"[Geometrija\"): naslov odjeljka nije zatvoren znakom ] pa su njegovi "
        "ključevi preskočeni.",
        "Redak 2 (\"Lx=7\"): ključ nije ni u jednom odjeljku (ili je njegov odjeljak neispravan) "
        "i preskočen je."}},
      {"[Geometrija]\nLx: 7.000\n",
       {"Redak 2 (\"Lx: 7.000\"): redak nije oblika ključ=vrijednost i preskočen je."}},
      {"[Geometrja]\nLx=7\n",
       {"Redak 1 (\"[Geometrja]\"): odjeljak nije poznat pa su njegovi ključevi preskočeni."}},
      {"[Geometrija] x\nLx=7\n", {"Redak 1 (\"[Geometrija] x\"): tekst iza ] je zanemaren."}},
      {"[Geometrija]\n\xC2\xA0Lx=7\nh\x01=0.2\nLy=6\n",
       {"Redak 2 (\"\\u{00A0}Lx=7\"): ključ nije poznat i preskočen je.",
        "Redak 3 (\"h\\x01=0.2\"): ključ nije poznat i preskočen je."}},
      // A kind number out of range takes bars, named.
      {"[Armatura]\nTip=4\n",
       {n + "Tip u odjeljku [Armatura]: vrijednost 4 nije vrsta armature (0, 1 ili 2); uzeta je "
            "vrsta 0 (Šipke)."}},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.tekst);
    std::vector<std::string> upozorenja;
    ProjektIzTeksta(s.tekst, &upozorenja);
    EXPECT_EQ(upozorenja, s.upozorenja);
  }
  std::vector<std::string> upozorenja;
  EXPECT_EQ(ProjektIzTeksta("[Opce]\nNaziv=" + std::string(70, 'x') + std::string(140, 'c') + "\n",
                            &upozorenja)
                .Naziv,
            std::string(70, 'x') + std::string(130, 'c'));
}

// Any byte before a key or inside a section's name: the value is read as written, or the line
// is named in a warning; never a default in silence. (A ';' starts a comment line.)
TEST(ProjektIzTeksta, BajtPrijeKljucaIliUNazivuOdjeljkaNeProlaziTiho) {
  for (int b = 0; b < 256; ++b) {
    if (b == '\n') continue;
    const std::string z(1, static_cast<char>(b));
    for (const std::string& tekst :
         {"[Geometrija]\n" + z + "Lx=7\n", "[Geo" + z + "metrija]\nLx=7\n"}) {
      if (tekst.starts_with("[Geometrija]\n;")) continue;
      SCOPED_TRACE(b);
      std::vector<std::string> upozorenja;
      const TUlaz u = ProjektIzTeksta(tekst, &upozorenja);
      EXPECT_TRUE(u.Lx == 7 || std::ranges::any_of(upozorenja, [](const std::string& w) {
                    return w.starts_with("Redak ");
                  }));
    }
  }
}

// A value with no safe default refuses the file, naming key and value: an unknown exposure
// class (XC1 would drop its stress and crack limits) and an edge support that is neither simply
// supported nor clamped. The window keeps its input; zopra-cli refuses with exit code 2.
TEST_F(ProjektDatoteka, BezSigurneZadaneVrijednostiProjektSeOdbija) {
  const fs::path p = mapa / "p.zpr";
  const struct {
    const char* tekst;
    std::string poruka;
  } slucajevi[] = {
      {"[Materijal]\nIzlozenost=XS 3\n",
       "Ključ Izlozenost u odjeljku [Materijal]: razred izloženosti \"XS 3\" nije poznat; "
       "projekt nije učitan."},
      // Taking "none" for a requirement misread would drop the fire check the designer asked for.
      {"[Materijal]\nPozar=REI 45\n",
       "Ključ Pozar u odjeljku [Materijal]: otpornost na požar \"REI 45\" nije poznata; "
       "projekt nije učitan."},
      {"[Rub1]\nTip=3\n",
       "Ključ Tip u odjeljku [Rub1]: vrijednost 3 nije vrsta oslonca (0 slobodno oslonjen, 1 "
       "upet); projekt nije učitan."},
      {"[Rub4]\nTip=-1\n",
       "Ključ Tip u odjeljku [Rub4]: vrijednost -1 nije vrsta oslonca (0 slobodno oslonjen, 1 "
       "upet); projekt nije učitan."},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.tekst);
    PisiDatoteku(p, s.tekst);
    try {
      UcitajProjekt(p);
      ADD_FAILURE();
    } catch (const TOdbijenaDatoteka& e) {
      EXPECT_EQ(std::string(e.what()), "Datoteka \"" + p.string() + "\": " + s.poruka);
    }
  }
}

TEST(ProjektIzTeksta, DecimaleKljucaZaokruzujuPriSpremanju) {
  TUlaz u = Zadani();
  // t is written with three decimals, so 0.2549 becomes "0.255". Exact equality holds because the
  // text parses to the same double as the literal.
  u.t = 0.2549;
  EXPECT_EQ(ProjektIzTeksta(ProjektUTekst(u)).t, 0.255);
}

TEST(ProjektIzTeksta, NaslovUUtf8IUKodnojStranici) {
  // \x9A\x9E is not valid UTF-8, so the bytes are taken as Windows-1250, where they are š and ž.
  // The next line gives the same title in UTF-8; both must end up as UTF-8 in the field.
  EXPECT_EQ(ProjektIzTeksta("[Opce]\r\nNaziv=Zopra \x9A\x9E\r\n").Naziv, "Zopra šž");
  EXPECT_EQ(ProjektIzTeksta("[Opce]\nNaziv=Zopra šž\n").Naziv, "Zopra šž");
}

TEST(ProjektUTekst, PrijelomRedaUNaslovuNeStvaraNoveKljuceve) {
  TUlaz u = Zadani();
  // Written raw, this title would open a second [Geometrija] ahead of the real one, and as the
  // first key wins, Lx=19 would replace 4.5. The CR and the LF each become a space, hence the
  // double spaces expected below.
  u.Naziv = "A\r\n[Geometrija]\r\nLx=19";
  const TUlaz ucitan = ProjektIzTeksta(ProjektUTekst(u));
  EXPECT_EQ(ucitan.Lx, 4.5);
  EXPECT_EQ(ucitan.Naziv, "A  [Geometrija]  Lx=19");
}

TEST_F(ProjektDatoteka, SpremanjeZamjenjujeStaruDatotekuCijelu) {
  const fs::path p = mapa / "a.zpr";
  // The old file holds a section the writer does not produce; its absence afterwards shows that
  // saving replaces the file and does not merge into it.
  PisiDatoteku(p, "[Dodatno]\r\nx=1\r\n");
  TUlaz u = Zadani();
  u.Naziv = "Ploča čćđšž";
  SpremiProjekt(u, p);
  const std::string bajtovi = CitajDatoteku(p);
  EXPECT_EQ(bajtovi.find("Dodatno"), std::string::npos);
  // On disk the title takes one byte per letter in Windows-1250, while the field holds UTF-8. The
  // literal is split after \xE8 because a hex escape takes in every hex digit that follows, and
  // the next letter is "a".
  EXPECT_NE(bajtovi.find("Naziv=Plo\xE8"
                         "a \xE8\xE6\xF0\x9A\x9E\r\n"),
            std::string::npos);
  EXPECT_EQ(UcitajProjekt(p), u);
}

// A save killed before its rename left its temporary: the next save takes it away, but not one
// a save under way is writing now (younger than a minute), nor a name not of our making.
TEST_F(ProjektDatoteka, SpremanjeUklanjaPrivremenuPrekinutogSpremanja) {
  const fs::path p = mapa / "p.zpr";
  for (const char* ime : {".p.zpr.123.tmp", ".p.zpr.456.tmp", ".p.zpr.tmp", ".q.zpr.7.tmp"})
    PisiDatoteku(mapa / ime, "x");
  const auto staro = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  for (const char* ime : {".p.zpr.123.tmp", ".p.zpr.tmp", ".q.zpr.7.tmp"})
    fs::last_write_time(mapa / ime, staro);
  SpremiProjekt(Zadani(), p);
  std::set<std::string> imena;
  for (const auto& e : fs::directory_iterator(mapa)) imena.insert(e.path().filename().string());
  EXPECT_EQ(imena,
            (std::set<std::string>{".p.zpr.456.tmp", ".p.zpr.tmp", ".q.zpr.7.tmp", "p.zpr"}));
}

TEST_F(ProjektDatoteka, NeuspjeloSpremanjeCuvaStariProjekt) {
  const fs::path p = mapa / "a.zpr";
  SpremiProjekt(Zadani(), p);
  const std::string prije = CitajDatoteku(p);
  // A file-size limit makes the write fail half-way, as a full disk would (also for root).
  rlimit staro{};
  ::getrlimit(RLIMIT_FSIZE, &staro);
  // By default SIGXFSZ ends the process when a write passes the limit; ignored, the write returns
  // an error that SpremiProjekt can report.
  auto* stariSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit malo = staro;
  // 64 bytes is less than the first two sections need. Only the soft limit is lowered, so an
  // ordinary user can raise it again afterwards.
  malo.rlim_cur = 64;
  ::setrlimit(RLIMIT_FSIZE, &malo);
  TUlaz u = Zadani();
  u.Lx = 7;
  std::string poruka;
  try {
    SpremiProjekt(u, p);
  } catch (const std::runtime_error& e) {
    // If nothing is thrown, poruka stays empty and the comparison below fails.
    poruka = e.what();
  }
  ::setrlimit(RLIMIT_FSIZE, &staro);
  // Limit and handler are restored before the checks, so that test output and later tests can
  // write again.
  std::signal(SIGXFSZ, stariSignal);
  EXPECT_EQ(poruka, "Datoteku \"" + p.string() +
                        "\" nije moguće spremiti: datoteka bi bila veća od dopuštene veličine.");
  EXPECT_EQ(CitajDatoteku(p), prije);
  // One entry in the folder means that the failed save left no partial file beside the project.
  EXPECT_EQ(std::distance(fs::directory_iterator(mapa), fs::directory_iterator()), 1);
}

// A name that is not there (a typo, a dangling link) is never designed as the default slab.
TEST_F(ProjektDatoteka, NepostojecaDatotekaSeNeUcitava) {
  std::filesystem::create_symlink(mapa / "nigdje.zpr", mapa / "veza.zpr");
  for (const auto& p : {mapa / "nema.zpr", mapa / "veza.zpr"}) {
    try {
      UcitajProjekt(p);
      ADD_FAILURE() << p;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), "Datoteka ne postoji: " + p.string());
    }
  }
}

namespace {

// Files that are no project: each is refused with a message naming it, never read as the
// default slab. A file with one key of a project still loads forgivingly.
TEST_F(ProjektDatoteka, StoNijeProjektSeOdbija) {
  std::mt19937 g(12);
  std::string slucajni(4096, '\0');
  for (char& c : slucajni) c = static_cast<char>(g());
  struct TSlucaj {
    const char* ime;
    std::string bajtovi;
  };
  const TSlucaj slucajevi[] = {
      {"prazna.zpr", ""},
      {"slucajni.zpr", slucajni},
      {"drugi.zpr", "{\"Lx\": 5, \"Ly\": 6}\n"},
      {"ini.zpr", "[Prozor]\r\nSirina=800\r\n[Geometrija]\r\nDuljina=5\r\n"},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.ime);
    const fs::path p = mapa / s.ime;
    PisiDatoteku(p, s.bajtovi);
    std::string poruka;
    try {
      UcitajProjekt(p);
    } catch (const std::runtime_error& e) {
      poruka = e.what();
    }
    EXPECT_EQ(poruka, "Datoteka \"" + p.string() +
                          "\" nije projekt zopre: u njoj nema nijednog odjeljka s ključem "
                          "projekta.");
  }
  const fs::path jedan = mapa / "jedan.zpr";
  PisiDatoteku(jedan, "[geometrija]\nlx = nečitljivo\n");
  EXPECT_EQ(UcitajProjekt(jedan), StaraDatoteka());
  const fs::path velika = mapa / "velika.zpr";
  PisiDatoteku(velika, "[Geometrija]\r\nLx=5\r\n" + std::string(NajvecaUlaznaDatoteka, ';'));
  EXPECT_THROW(UcitajProjekt(velika), TOdbijenaDatoteka);
  EXPECT_THROW(UcitajProjekt(mapa), std::runtime_error);  // a folder
}

TEST(ProjektIzTeksta, Utf8SPokvarenimBajtomOstajeUtf8) {
  // The valid two-byte letters keep the text UTF-8, so the stray \x9A becomes the replacement
  // character U+FFFD and is not read as š, as it is in a title without such letters.
  const TUlaz u = ProjektIzTeksta("[Opce]\r\nNaziv=Šiška \x9A\r\n");
  EXPECT_EQ(u.Naziv, "Šiška \xEF\xBF\xBD");
}

}  // namespace

namespace zopra {

// The revision table's rows as typed: split at the first two ";" only (a description may hold
// more), blanks around each part dropped, a row with a mark alone kept, blank rows left out; the
// sheet counter shows 1 for a part left empty.
TEST(PodaciProjekta, IzmjeneIListoviKakoIhDokumentiIspisuju) {
  TPodaciProjekta p;
  p.Izmjene = {"  A ;01. 12. 2026.;  prvo izdanje ", "   ", "C", "D; 20. 12. 2026.; rub 2; rub 4"};
  const std::vector<TIzmjena> ocekivano{{"A", "01. 12. 2026.", "prvo izdanje"},
                                        {"C", "", ""},
                                        {"D", "20. 12. 2026.", "rub 2; rub 4"}};
  EXPECT_EQ(IzmjeneProjekta(p), ocekivano);
  EXPECT_EQ(ListOdListova(p), "1 / 1");
  p.List = "3";
  EXPECT_EQ(ListOdListova(p), "3 / 1");
  p.Listova = "12";
  EXPECT_EQ(ListOdListova(p), "3 / 12");
}

// The status a document states: a failing design's words whatever the project data give; a
// passing one the project's status, "za izvedbu" when it gives none.
TEST(PodaciProjekta, StatusDokumentaSlijediPresudu) {
  TPodaciProjekta p;
  EXPECT_EQ(StatusDokumenta(p, true), StatusZaIzvedbu);
  EXPECT_EQ(StatusDokumenta(p, false), StatusNeZaIzvedbu);
  p.Status = "za građevinsku dozvolu";
  EXPECT_EQ(StatusDokumenta(p, true), "za građevinsku dozvolu");
  EXPECT_EQ(StatusDokumenta(p, false), StatusNeZaIzvedbu);
}

}  // namespace zopra

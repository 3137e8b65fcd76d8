#include "core/ZopraProjekt.h"
#include "core/ZopraTekst.h"
#include "zajednicko/PrivremenaMapa.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include <sys/resource.h>
#include <csignal>

using namespace zopra;
namespace fs = std::filesystem;

namespace {

TUlaz Zadani() {
  TUlaz u;
  ZadaniUlaz(u);
  return u;
}

// A folder of its own for each test that touches files.
struct ProjektDatoteka : ::testing::Test {
  test::TPrivremenaMapa privremena;
  const fs::path& mapa = privremena.Put();
};

}  // namespace

TEST(ProjektUTekst, ZadaniUlazRedakPoRedak) {
  const char* ocekivano =
      "[Opce]\r\nNaziv=POZ 101 - Zopra\r\n"
      "\r\n[Geometrija]\r\nLx=4.500\r\nLy=6.000\r\nh=0.180\r\nt=0.250\r\ncnom=20.0\r\n"
      "\r\n[Rub1]\r\nTip=0\r\nLSusjed=0.000\r\n"
      "\r\n[Rub2]\r\nTip=0\r\nLSusjed=0.000\r\n"
      "\r\n[Rub3]\r\nTip=0\r\nLSusjed=0.000\r\n"
      "\r\n[Rub4]\r\nTip=0\r\nLSusjed=0.000\r\n"
      "\r\n[Opterecenje]\r\ngDod=2.000\r\nq=3.000\r\nGamaBet=25.00\r\nGamaG=1.350\r\n"
      "GamaQ=1.500\r\nPsi2=0.300\r\n"
      "\r\n[Materijal]\r\nBeton=C25/30\r\nfyk=500.0\r\nAlfaCC=1.000\r\nPuzanje=2.500\r\n"
      "wk=0.300\r\nProgib=250\r\nPregradniZidovi=1\r\nIzlozenost=XC1\r\n"
      "\r\n[Armatura]\r\nTip=0\r\nFiMin=8\r\nFiMax=14\r\nKonstruktivna=1\r\nMrezaL=6.000\r\n"
      "MrezaB=2.150\r\nPreklop=0.300\r\nFiU=8\r\nRazmakU=150\r\nJahaci=4.00\r\n"
      "FiJahaca=8\r\nDuljinaSipke=12.00\r\n"
      "\r\n[Projekt]\r\nInvestitor=\r\nGradjevina=\r\nLokacija=\r\nProjektant=\r\n"
      "Kontrolirao=\r\nBrojProjekta=\r\nBrojNacrta=\r\nRevizija=\r\nDatum=\r\n";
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
  u.Rub[4] = {1, 6.35};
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
  u.Projekt = {.Investitor = "Grad Šibenik",
               .Gradjevina = "Dječji vrtić „Sunce“",
               .Lokacija = "k.č. 1234/5, k.o. Šibenik",
               .Projektant = "Ivana Đurić, dipl. ing. građ.",
               .Kontrolirao = "Marko Čačić",
               .BrojProjekta = "TD 17/26",
               .BrojNacrta = "K-101",
               .Revizija = "B",
               .Datum = "16. 12. 2026."};
  EXPECT_EQ(ProjektIzTeksta(ProjektUTekst(u)), u);
}

// The title block's fields: a file written before them loads exactly as before, with the fields
// empty and no warning; their texts are blanked of control characters and bounded like the
// title; a section or key the reader does not know is passed over without a word (so a file of
// a later build still opens here).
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
  EXPECT_EQ(upozorenja,
            std::vector<std::string>{
                "Ključ Datum u odjeljku [Projekt] duži je od 200 znakova i skraćen je."});
}

// A file written before the partitions and the exposure class were entered: every other key
// reads as written, the two take their defaults (partitions present, XC1).
TEST(ProjektIzTeksta, StarijaDatotekaBezZidovaIRazredaDobivaZadane) {
  TUlaz u = Zadani();
  u.Lx = 8.5;
  u.wk = 0.4;
  u.PregradniZidovi = false;
  u.RazredIzlozenosti = 9;
  std::string tekst = ProjektUTekst(u);
  for (const char* kljuc : {"PregradniZidovi=0\r\n", "Izlozenost=XS2\r\n"}) {
    const auto pos = tekst.find(kljuc);
    ASSERT_NE(pos, std::string::npos) << kljuc;
    tekst.erase(pos, std::string(kljuc).size());
  }
  TUlaz ocekivano = u;
  ocekivano.PregradniZidovi = true;
  ocekivano.RazredIzlozenosti = 1;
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
      {"Tip ruba 3", "[Rub1]\nTip=3", [](TUlaz& u) { u.Rub[1].TipRuba = 1; }},
      {"Tip ruba 2", "[Rub1]\nTip=2", [](TUlaz& u) { u.Rub[1].TipRuba = 0; }},
      {"negativan tip", "[Rub1]\nTip=-1\n[Armatura]\nTip=-2", [](TUlaz&) {}},
      {"Tip armature 4", "[Armatura]\nTip=4", [](TUlaz& u) { u.TipArmature = 1; }},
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
    TUlaz ocekivano = Zadani();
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

TEST(ProjektIzTeksta, DecimaleKljucaZaokruzujuPriSpremanju) {
  TUlaz u = Zadani();
  u.t = 0.2549;
  EXPECT_EQ(ProjektIzTeksta(ProjektUTekst(u)).t, 0.255);
}

TEST(ProjektIzTeksta, NaslovUUtf8IUKodnojStranici) {
  EXPECT_EQ(ProjektIzTeksta("[Opce]\r\nNaziv=Zopra \x9A\x9E\r\n").Naziv, "Zopra šž");
  EXPECT_EQ(ProjektIzTeksta("[Opce]\nNaziv=Zopra šž\n").Naziv, "Zopra šž");
}

TEST(ProjektUTekst, PrijelomRedaUNaslovuNeStvaraNoveKljuceve) {
  TUlaz u = Zadani();
  u.Naziv = "A\r\n[Geometrija]\r\nLx=19";
  const TUlaz ucitan = ProjektIzTeksta(ProjektUTekst(u));
  EXPECT_EQ(ucitan.Lx, 4.5);
  EXPECT_EQ(ucitan.Naziv, "A  [Geometrija]  Lx=19");
}

TEST_F(ProjektDatoteka, SpremanjeZamjenjujeStaruDatotekuCijelu) {
  const fs::path p = mapa / "a.zpr";
  PisiDatoteku(p, "[Dodatno]\r\nx=1\r\n");
  TUlaz u = Zadani();
  u.Naziv = "Ploča čćđšž";
  SpremiProjekt(u, p);
  const std::string bajtovi = CitajDatoteku(p);
  EXPECT_EQ(bajtovi.find("Dodatno"), std::string::npos);
  EXPECT_NE(bajtovi.find("Naziv=Plo\xE8"
                         "a \xE8\xE6\xF0\x9A\x9E\r\n"),
            std::string::npos);
  EXPECT_EQ(UcitajProjekt(p), u);
}

TEST_F(ProjektDatoteka, NeuspjeloSpremanjeCuvaStariProjekt) {
  const fs::path p = mapa / "a.zpr";
  SpremiProjekt(Zadani(), p);
  const std::string prije = CitajDatoteku(p);
  // A file-size limit makes the write fail half-way, as a full disk would (also for root).
  rlimit staro{};
  ::getrlimit(RLIMIT_FSIZE, &staro);
  auto* stariSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit malo = staro;
  malo.rlim_cur = 64;
  ::setrlimit(RLIMIT_FSIZE, &malo);
  TUlaz u = Zadani();
  u.Lx = 7;
  std::string poruka;
  try {
    SpremiProjekt(u, p);
  } catch (const std::runtime_error& e) {
    poruka = e.what();
  }
  ::setrlimit(RLIMIT_FSIZE, &staro);
  std::signal(SIGXFSZ, stariSignal);
  EXPECT_EQ(poruka, "Datoteku \"" + p.string() +
                        "\" nije moguće spremiti: datoteka bi bila veća od dopuštene veličine.");
  EXPECT_EQ(CitajDatoteku(p), prije);
  EXPECT_EQ(std::distance(fs::directory_iterator(mapa), fs::directory_iterator()), 1);
}

TEST_F(ProjektDatoteka, NepostojecaDatotekaDajeZadaniUlaz) {
  EXPECT_EQ(UcitajProjekt(mapa / "nema.zpr"), Zadani());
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
  EXPECT_EQ(UcitajProjekt(jedan), Zadani());
  const fs::path velika = mapa / "velika.zpr";
  PisiDatoteku(velika, "[Geometrija]\r\nLx=5\r\n" + std::string(NajvecaUlaznaDatoteka, ';'));
  EXPECT_THROW(UcitajProjekt(velika), TOdbijenaDatoteka);
  EXPECT_THROW(UcitajProjekt(mapa), std::runtime_error);  // a folder
}

TEST(ProjektIzTeksta, Utf8SPokvarenimBajtomOstajeUtf8) {
  const TUlaz u = ProjektIzTeksta("[Opce]\r\nNaziv=Šiška \x9A\r\n");
  EXPECT_EQ(u.Naziv, "Šiška \xEF\xBF\xBD");
}

}  // namespace

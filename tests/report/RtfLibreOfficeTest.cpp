// The RTF report read by a reader we did not write: LibreOffice converts it to text and to HTML,
// and the headings, cells, diameter signs, failed statuses, header shading and pictures of the
// report model must all come through.
#include "core/ZopraProjekt.h"
#include "core/ZopraTekst.h"
#include "report/ZopraRTF.h"
#include "zajednicko/PodaciProjekta.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using namespace zopra;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// One slab's report and what LibreOffice made of its RTF.
struct TCitanje {
  TUlaz Ulaz;
  TIzvjestaj Model;
  std::string Rtf, Tekst, Html;
  std::vector<std::string> Stranice;  // the PDF's pages as pdftotext -layout reads them
};

std::string ZamijeniPromjer(std::string s) {
  for (auto p = s.find("%%c"); p != std::string::npos; p = s.find("%%c", p + 2))
    s.replace(p, 3, "Ø");
  return s;
}

std::size_t Broj(const std::string& tekst, const std::string& uzorak) {
  std::size_t n = 0;
  for (auto p = tekst.find(uzorak); p != std::string::npos; p = tekst.find(uzorak, p + 1)) ++n;
  return n;
}

// Occurrences in every text and cell of the model.
std::size_t BrojUModelu(const TIzvjestaj& iz, const std::string& uzorak) {
  std::size_t n = 0;
  for (const TBlok& b : iz.Blokovi) {
    n += Broj(b.Tekst, uzorak);
    for (const std::string& r : b.Redovi) n += Broj(r, uzorak);
  }
  return n;
}

// The lines of the text LibreOffice wrote (UTF-8 with a byte-order mark).
std::set<std::string> Linije(std::string_view tekst) {
  if (tekst.starts_with("\xef\xbb\xbf")) tekst.remove_prefix(3);
  std::set<std::string> l;
  std::string red;
  for (const char c : tekst) {
    if (c == '\n') {
      l.insert(red);
      red.clear();
    } else if (c != '\r') {
      red += c;
    }
  }
  l.insert(red);
  return l;
}

bool Pokreni(const std::string& naredba) { return std::system(naredba.c_str()) == 0; }

// Converts the RTF files with soffice by the given filter into the folder izlaz.
void Pretvori(const fs::path& mapa, const std::vector<fs::path>& rtf, const std::string& filter,
              const fs::path& izlaz) {
  std::string n = "timeout 120 soffice -env:UserInstallation=file://" + (mapa / "profil").string() +
                  " --headless --convert-to '" + filter + "' --outdir '" + izlaz.string() + "'";
  for (const fs::path& p : rtf) n += " '" + p.string() + "'";
  Pokreni(n + " > /dev/null 2>&1");
}

class RtfULibreOfficeu : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!Pokreni("command -v soffice > /dev/null 2>&1")) {
      Razlog = "LibreOffice (soffice) is not installed: the RTF is not read back";
      return;
    }
    Mapa = fs::temp_directory_path() / ("zopra-rtf-lo-" + std::to_string(getpid()));
    fs::create_directories(Mapa);
    // A trivial RTF beside ours tells a LibreOffice without Writer from a document it rejects.
    PisiDatoteku(Mapa / "probni.rtf", "{\\rtf1\\ansi probni\\par}\r\n");
    Zadana = Pisi("zadana", [](TUlaz& u) { u.Projekt = test::PuniPodaciProjekta(); });
    Tanka = Pisi("tanka", [](TUlaz& u) {
      u.h = 0.10;  // a thin, heavily loaded slab: bending and shear fail
      u.q = 20;
    });
    const std::vector<fs::path> rtf{Mapa / "probni.rtf", Mapa / "zadana.rtf", Mapa / "tanka.rtf"};
    Pretvori(Mapa, rtf, "txt:Text (encoded):UTF8", Mapa);
    if (!fs::exists(Mapa / "probni.txt")) {
      Razlog = "LibreOffice cannot read RTF here (Writer missing: libreoffice-writer-nogui)";
      return;
    }
    Pretvori(Mapa, rtf, "html", Mapa / "html");
    Pretvori(Mapa, rtf, "pdf", Mapa / "pdf");
    for (auto [c, ime] : {std::pair{&Zadana, "zadana"}, std::pair{&Tanka, "tanka"}}) {
      const fs::path tekst = Mapa / (std::string(ime) + ".txt");
      const fs::path html = Mapa / "html" / (std::string(ime) + ".html");
      if (fs::exists(tekst)) c->Tekst = CitajDatoteku(tekst);
      if (fs::exists(html)) c->Html = CitajDatoteku(html);
      const fs::path pdf = Mapa / "pdf" / (std::string(ime) + ".pdf");
      const fs::path izlaz = Mapa / (std::string(ime) + "-pdf.txt");
      if (fs::exists(pdf) && Pokreni("pdftotext -layout '" + pdf.string() + "' '" + izlaz.string() +
                                     "' > /dev/null 2>&1")) {
        // pdftotext ends every page with a form feed.
        const std::string t = CitajDatoteku(izlaz);
        for (std::size_t od = 0, kraj; (kraj = t.find('\f', od)) != std::string::npos;
             od = kraj + 1)
          c->Stranice.push_back(t.substr(od, kraj - od));
      }
    }
  }
  static void TearDownTestSuite() {
    if (!Mapa.empty()) fs::remove_all(Mapa);
  }
  void SetUp() override {
    if (!Razlog.empty()) GTEST_SKIP() << Razlog;
  }

  // The report model and the RTF file of the default slab changed by mijenjaj.
  template <typename F>
  static TCitanje Pisi(const std::string& ime, F mijenjaj) {
    UgradeneMreze();
    TUlaz u;
    ZadaniUlaz(u);
    mijenjaj(u);
    TRezultat r;
    Proracunaj(u, r);
    TCitanje c;
    c.Ulaz = u;
    IzvjestajProracuna(u, r, c.Model, 2025y / 6 / 30);
    SpremiRtf(u, r, Mapa / (ime + ".rtf"), 2025y / 6 / 30);
    c.Rtf = CitajDatoteku(Mapa / (ime + ".rtf"));
    return c;
  }

  static inline fs::path Mapa;
  static inline std::string Razlog;
  static inline TCitanje Zadana, Tanka;
};

TEST_F(RtfULibreOfficeu, NasloviICelijeTablicaDolazeSHrvatskimSlovimaIPromjerom) {
  ASSERT_FALSE(Zadana.Tekst.empty()) << "LibreOffice converted nothing";
  const std::set<std::string> linije = Linije(Zadana.Tekst);
  std::size_t naslova = 0, celija = 0;
  std::vector<std::string> c;
  for (const TBlok& b : Zadana.Model.Blokovi) {
    if (b.Vrsta == TVrstaBloka::Poglavlje || b.Vrsta == TVrstaBloka::Odjeljak) {
      EXPECT_TRUE(linije.contains(ZamijeniPromjer(b.Tekst))) << b.Tekst;
      ++naslova;
    }
    for (const std::string& red : b.Redovi) {
      RastaviRed(red, c);
      for (const std::string& celija1 : c) {
        if (celija1.empty()) continue;
        EXPECT_TRUE(linije.contains(ZamijeniPromjer(celija1))) << celija1;
        ++celija;
      }
    }
  }
  EXPECT_GT(naslova, 10u);
  EXPECT_GT(celija, 100u);
  EXPECT_TRUE(linije.contains("1. ULAZNI PODACI"));
  EXPECT_NE(Zadana.Tekst.find("Širina oslonaca"), std::string::npos);
  EXPECT_NE(Zadana.Tekst.find("četiri ruba"), std::string::npos);
  // Every diameter code of the model reads as the diameter sign, and no code is left.
  EXPECT_GT(BrojUModelu(Zadana.Model, "%%c"), 0u);
  EXPECT_EQ(Broj(Zadana.Tekst, "Ø"), BrojUModelu(Zadana.Model, "%%c"));
  EXPECT_EQ(Broj(Zadana.Tekst, "%%c"), 0u);
}

TEST_F(RtfULibreOfficeu, NeZadovoljavaDolaziUCelijamaCrvenoISvakiPut) {
  ASSERT_FALSE(Tanka.Tekst.empty() || Tanka.Html.empty()) << "LibreOffice converted nothing";
  for (const TCitanje* c : {&Zadana, &Tanka}) {
    EXPECT_EQ(Broj(c->Tekst, "NE ZADOVOLJAVA"), BrojUModelu(c->Model, "NE ZADOVOLJAVA"));
  }
  std::size_t crvenihCelija = 0;
  std::vector<std::string> c;
  for (const TBlok& b : Tanka.Model.Blokovi)
    for (const std::string& red : b.Redovi) {
      RastaviRed(red, c);
      for (const std::string& celija : c) crvenihCelija += Broj(celija, "NE ZADOVOLJAVA");
    }
  EXPECT_GE(crvenihCelija, 4u);
  // The status line under the report's title is red too.
  std::size_t crvenihRedaka = 0;
  for (const TBlok& b : Tanka.Model.Blokovi) crvenihRedaka += b.Tekst == StatusNeZaIzvedbu;
  EXPECT_EQ(crvenihRedaka, 1u);
  // The HTML wraps lines anywhere: look for the red colour (200, 0, 0) on collapsed blanks.
  const std::string html = std::regex_replace(Tanka.Html, std::regex("\\s+"), " ");
  const std::regex crveno("color=\"#c80000\">( ?<[^>]*>)* ?NE ZADOVOLJAVA");
  EXPECT_EQ(static_cast<std::size_t>(std::distance(
                std::sregex_iterator(html.begin(), html.end(), crveno), std::sregex_iterator())),
            crvenihCelija + crvenihRedaka);
  EXPECT_EQ(Broj(Zadana.Html, "#c80000"), 0u);
}

TEST_F(RtfULibreOfficeu, ZaglavljaTablicaSjencanaISlikeUgradeneUSvojojVelicini) {
  ASSERT_FALSE(Zadana.Html.empty()) << "LibreOffice converted nothing";
  std::size_t celijaZaglavlja = 0;
  std::vector<std::string> c;
  for (const TBlok& b : Zadana.Model.Blokovi)
    if (b.Vrsta == TVrstaBloka::Tablica && !b.Redovi.empty())
      celijaZaglavlja += static_cast<std::size_t>(RastaviRed(b.Redovi.front(), c));
  EXPECT_EQ(Broj(Zadana.Html, "bgcolor=\"#e1e8f2\""), celijaZaglavlja);

  // The static system, the moment diagrams and the reinforcement plan.
  const std::regex slika("<img [^>]*width=\"(\\d+)\" height=\"(\\d+)\"");
  const std::regex cilj("\\\\picwgoal(\\d+)\\\\pichgoal(\\d+)");
  std::vector<std::pair<int, int>> piksela, twipa;
  for (auto i = std::sregex_iterator(Zadana.Html.begin(), Zadana.Html.end(), slika);
       i != std::sregex_iterator(); ++i)
    piksela.emplace_back(std::stoi((*i)[1]), std::stoi((*i)[2]));
  for (auto i = std::sregex_iterator(Zadana.Rtf.begin(), Zadana.Rtf.end(), cilj);
       i != std::sregex_iterator(); ++i)
    twipa.emplace_back(std::stoi((*i)[1]), std::stoi((*i)[2]));
  ASSERT_EQ(piksela.size(), 3u);
  ASSERT_EQ(twipa.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {  // 96 pixels per inch: 15 twips a pixel
    EXPECT_NEAR(piksela[i].first, twipa[i].first / 15.0, 1.0);
    EXPECT_NEAR(piksela[i].second, twipa[i].second / 15.0, 1.0);
  }
}

// The words of a text, split at white space.
std::vector<std::string> Rijeci(std::string_view t) {
  std::vector<std::string> r;
  std::string w;
  for (const char z : t) {
    if (z == ' ' || z == '\n' || z == '\r' || z == '\t' || z == '\f') {
      if (!w.empty()) r.push_back(w);
      w.clear();
    } else {
      w += z;
    }
  }
  if (!w.empty()) r.push_back(w);
  return r;
}

// As printed: every page carries text besides its running header and footer (an empty paragraph
// pushed over a page's foot leaves none), and the footer counts the pages there are.
TEST_F(RtfULibreOfficeu, PdfBezPraznihStranicaIBrojiStranice) {
  for (const TCitanje* c : {&Zadana, &Tanka}) {
    ASSERT_GT(c->Stranice.size(), 3u) << "LibreOffice wrote no PDF or pdftotext is missing";
    const std::string n = std::to_string(c->Stranice.size());
    for (std::size_t i = 0; i < c->Stranice.size(); ++i) {
      SCOPED_TRACE("stranica " + std::to_string(i + 1));
      const std::string& s = c->Stranice[i];
      const std::string podnozje = "Stranica " + std::to_string(i + 1) + " / " + n;
      EXPECT_NE(s.find(podnozje), std::string::npos);
      std::size_t rijeci = Rijeci(s).size();
      rijeci -= Rijeci(podnozje).size() + Rijeci(ZamijeniPromjer(c->Model.Naslov)).size() +
                Rijeci(" - statički proračun AB zopre").size();
      EXPECT_GT(rijeci, 3u);
    }
  }
}

// No word and no number of a table cell is broken across lines by a column too narrow for it:
// every word of the cells stands whole in the printed text at least as often as the cells hold it.
TEST_F(RtfULibreOfficeu, RijeciIBrojeviUCelijamaSeNeLome) {
  for (const TCitanje* c : {&Zadana, &Tanka}) {
    ASSERT_FALSE(c->Stranice.empty()) << "LibreOffice wrote no PDF or pdftotext is missing";
    std::map<std::string, std::size_t> tiskano, uCelijama;
    for (const std::string& s : c->Stranice)
      for (const std::string& w : Rijeci(s)) ++tiskano[w];
    std::vector<std::string> celije;
    for (const TBlok& b : c->Model.Blokovi)
      for (const std::string& red : b.Redovi) {
        RastaviRed(red, celije);
        for (const std::string& celija : celije)
          for (const std::string& w : Rijeci(ZamijeniPromjer(celija))) ++uCelijama[w];
      }
    ASSERT_GT(uCelijama.size(), 100u);
    for (const auto& [w, n] : uCelijama) EXPECT_GE(tiskano[w], n) << "'" << w << "'";
  }
}

// The title page carries the project's data as the title block does, and the document's status:
// the project's own for a passing design, the failing words (and in the conclusion) for a failing
// one.
TEST_F(RtfULibreOfficeu, NaslovnaNosiPodatkeProjektaIStatus) {
  ASSERT_FALSE(Zadana.Stranice.empty() || Tanka.Stranice.empty());
  const TPodaciProjekta& p = Zadana.Ulaz.Projekt;
  const std::string& prva = Zadana.Stranice.front();
  for (const std::string& v :
       {p.Tvrtka, p.AdresaTvrtke, p.Investitor, p.Gradjevina, p.Lokacija, p.Faza, p.BrojProjekta,
        p.BrojZOP, p.BrojNacrta, p.Revizija, p.Datum, p.Status, p.Projektant,
        "ovlaštenje br. " + p.Ovlastenje, p.Kontrolirao, p.Odobrio, std::string("prvo izdanje"),
        std::string("armatura ruba 2")})
    EXPECT_NE(prva.find(v), std::string::npos) << v;
  EXPECT_EQ(prva.find(StatusNeZaIzvedbu), std::string::npos);
  EXPECT_NE(Zadana.Stranice.back().find("Status dokumenta: " + p.Status), std::string::npos);
  EXPECT_NE(Tanka.Stranice.front().find(StatusNeZaIzvedbu), std::string::npos);
  EXPECT_NE(Tanka.Stranice.front().find("Status"), std::string::npos);
  // The conclusion: the last chapter, on the last pages.
  std::string kraj;
  for (std::size_t i = Tanka.Stranice.size() >= 2 ? Tanka.Stranice.size() - 2 : 0;
       i < Tanka.Stranice.size(); ++i)
    kraj += Tanka.Stranice[i];
  const auto zakljucak = kraj.find("ZAKLJUČAK");
  ASSERT_NE(zakljucak, std::string::npos);
  EXPECT_NE(kraj.find(StatusNeZaIzvedbu, zakljucak), std::string::npos);
}

}  // namespace

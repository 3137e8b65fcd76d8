// Readers we did not write accept every picture we write: printemf (libEMF) lists the same
// records our reader splits the bytes into, emf2svg draws the same shapes and texts, and
// LibreOffice writes the same texts.
#include "Slike.h"
#include "core/ZopraTekst.h"
#include "drawing/ZopraEMF.h"
#include "drawing/ZopraEmfCitac.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace zopra {
namespace {

bool ImaProgram(const char* ime) {
  return std::system((std::string("command -v ") + ime + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Procitaj(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

class VanjskiCitaciEmf : public ::testing::Test {
 protected:
  void SetUp() override {
    mapa_ = std::filesystem::temp_directory_path() /
            ("zopra_vanjski_citaci_" +
             std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(mapa_);
  }
  void TearDown() override { std::filesystem::remove_all(mapa_); }

  // Writes the picture, runs the reader on it and returns its exit status and output.
  int Pokreni(const test::TSlika& s, const std::string& naredba, std::string& izlaz) {
    const auto emf = mapa_ / (s.Ime + ".emf");
    std::ofstream(emf, std::ios::binary) << s.Bajtovi;
    const auto tekst = mapa_ / (s.Ime + ".txt");
    const std::string puna = naredba + " '" + emf.string() + "' > '" + tekst.string() + "' 2>&1";
    const int status = std::system(puna.c_str());
    izlaz = Procitaj(tekst);
    return status;
  }

  std::filesystem::path mapa_;
};

const std::map<std::uint32_t, std::string> NaziviZapisa = {
    {1, "HEADER"},        {3, "POLYGON"},
    {4, "POLYLINE"},      {14, "EOF"},
    {17, "SETMAPMODE"},   {18, "SETBKMODE"},
    {22, "SETTEXTALIGN"}, {24, "SETTEXTCOLOR"},
    {27, "MOVETOEX"},     {37, "SELECTOBJECT"},
    {38, "CREATEPEN"},    {39, "CREATEBRUSHINDIRECT"},
    {40, "DELETEOBJECT"}, {42, "ELLIPSE"},
    {54, "LINETO"},       {82, "EXTCREATEFONTINDIRECTW"},
    {84, "EXTTEXTOUTW"}};

// libEMF reads 88 bytes past the header before the first record, and reads every
// EMR_EXTCREATEFONTINDIRECTW as the 332-byte record with an EXTLOGFONTW whatever size the record
// states; the format also admits the 104-byte record with a plain LOGFONTW that we write, and
// emf2svg, LibreOffice and our player read it. Where such a read runs past the end of the file,
// libEMF stops with "Premature EOF": the empty drawing (68 bytes after its header) and a picture
// whose last font record lies within 228 bytes of its end. (libEMF also ignores offDx and takes
// the advances from the string rounded up to four characters, 4 bytes too late for 1, 2, 5, 6, ...
// characters; its record list is still right.)
bool LibEmfCitaPrekoKraja(std::string_view b, const std::vector<TEmfZapis>& zapisi) {
  if (b.size() < zapisi.front().Velicina + 88) return true;
  for (const TEmfZapis& z : zapisi) {
    if (z.Tip == EMR_EXTCREATEFONTINDIRECTW && z.Pomak + 332 > b.size()) return true;
  }
  return false;
}

TEST_F(VanjskiCitaciEmf, PrintemfCitaIsteZapiseKaoNasCitac) {
  if (!ImaProgram("printemf"))
    GTEST_SKIP() << "printemf nije instaliran (apt-get install printemf)";
  std::size_t procitano = 0;
  for (const test::TSlika& s : test::OgledneSlike()) {
    SCOPED_TRACE(s.Ime);
    const TEmfCitanje emf = CitajEmf(s.Bajtovi);
    ASSERT_TRUE(emf.Uspjelo()) << emf.Greska;
    const std::vector<TEmfZapis>& nasi = emf.Zapisi;
    if (LibEmfCitaPrekoKraja(s.Bajtovi, nasi)) continue;
    ++procitano;
    std::string izlaz;
    ASSERT_EQ(Pokreni(s, "printemf", izlaz), 0) << izlaz;
    // printemf may report a read error and still exit with 0.
    EXPECT_EQ(izlaz.find("error"), std::string::npos) << izlaz;
    std::vector<std::string> njegovi;
    const std::regex naslov(R"(^\*([A-Z_0-9]+)\*$)");
    std::istringstream redovi(izlaz);
    for (std::string red; std::getline(redovi, red);) {
      std::smatch m;
      if (std::regex_match(red, m, naslov)) njegovi.push_back(m[1]);
    }
    std::vector<std::string> ocekivani;
    for (const TEmfZapis& z : nasi) ocekivani.push_back(NaziviZapisa.at(z.Tip));
    EXPECT_EQ(njegovi, ocekivani);
    // Its header agrees with what our reader counted.
    EXPECT_NE(izlaz.find("nBytes\t\t\t: " + std::to_string(s.Bajtovi.size()) + "\n"),
              std::string::npos);
    EXPECT_NE(izlaz.find("nRecords\t\t: " + std::to_string(nasi.size()) + "\n"), std::string::npos);
  }
  EXPECT_EQ(procitano, 3u);  // the three drawings of the default slab
}

TEST_F(VanjskiCitaciEmf, Emf2svgCrtaIsteLikoveITekstove) {
  if (!ImaProgram("emf2svg-conv"))
    GTEST_SKIP() << "emf2svg-conv nije instaliran (apt-get install emf2svg)";
  for (const test::TSlika& s : test::OgledneSlike()) {
    SCOPED_TRACE(s.Ime);
    const auto svg = mapa_ / (s.Ime + ".svg");
    std::string izlaz;
    ASSERT_EQ(Pokreni(s, "emf2svg-conv -o '" + svg.string() + "' -i", izlaz), 0) << izlaz;
    const std::string slika = Procitaj(svg);
    const auto broj = [&slika](const std::string& oznaka) {
      std::size_t n = 0;
      for (std::size_t i = slika.find(oznaka); i != std::string::npos;
           i = slika.find(oznaka, i + 1))
        ++n;
      return n;
    };
    std::map<std::uint32_t, std::size_t> nasi;
    const TEmfCitanje emf = CitajEmf(s.Bajtovi);
    ASSERT_TRUE(emf.Uspjelo()) << emf.Greska;
    for (const TEmfZapis& z : emf.Zapisi) ++nasi[z.Tip];
    EXPECT_EQ(broj("<text "), nasi[EMR_EXTTEXTOUTW]);
    EXPECT_EQ(broj("<ellipse "), nasi[EMR_ELLIPSE]);
    // Every line segment and every polygon or polyline becomes one path.
    EXPECT_EQ(broj("<path "), nasi[EMR_LINETO] + nasi[EMR_POLYGON] + nasi[EMR_POLYLINE]);
  }
}

// The texts of the picture's EMR_EXTTEXTOUTW records, in UTF-8 (our pictures keep to the
// basic plane, so every UTF-16 unit is one character).
std::vector<std::string> TekstoviSlike(const std::string& b) {
  std::vector<std::string> tekstovi;
  for (const TEmfZapis& z : CitajEmf(b).Zapisi) {
    if (const auto* t = std::get_if<TEmfTekst>(&z.Sadrzaj)) {
      std::string utf8;
      for (const char16_t znak : t->Znakovi) DodajUtf8(utf8, znak);
      tekstovi.push_back(utf8);
    }
  }
  return tekstovi;
}

// SVG text with its character references replaced: "l0 &gt;= 1,5 lbd" is "l0 >= 1,5 lbd".
std::string BezXmlZnakova(std::string s) {
  for (const auto& [ref, znak] :
       {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"}, std::pair{"&quot;", "\""},
        std::pair{"&apos;", "'"}, std::pair{"&amp;", "&"}}) {
    for (auto p = s.find(ref); p != std::string::npos; p = s.find(ref, p + 1))
      s.replace(p, std::strlen(ref), znak);
  }
  return s;
}

TEST_F(VanjskiCitaciEmf, LibreOfficeIspisujeIsteTekstove) {
  if (!ImaProgram("soffice")) {
    GTEST_SKIP() << "LibreOffice nije instaliran (apt-get install libreoffice-draw-nogui)";
  }
  const auto slike = test::OgledneSlike();
  std::string datoteke;
  for (const test::TSlika& s : slike) {
    const auto emf = mapa_ / (s.Ime + ".emf");
    std::ofstream(emf, std::ios::binary) << s.Bajtovi;
    datoteke += " '" + emf.string() + "'";
  }
  // A profile of its own, so that a LibreOffice already running does not take the call over.
  const std::string naredba = "timeout 300 soffice -env:UserInstallation=file://" +
                              (mapa_ / "profil").string() +
                              " --headless --convert-to svg --outdir '" + mapa_.string() + "'" +
                              datoteke + " > /dev/null 2>&1";
  ASSERT_EQ(std::system(naredba.c_str()), 0);
  const std::regex tekst(R"(white-space: pre">([^<]*))");
  for (const test::TSlika& s : slike) {
    SCOPED_TRACE(s.Ime);
    const std::string svg = Procitaj(mapa_ / (s.Ime + ".svg"));
    ASSERT_NE(svg.find("<svg"), std::string::npos);
    std::vector<std::string> njegovi;
    for (std::sregex_iterator i(svg.begin(), svg.end(), tekst), kraj; i != kraj; ++i) {
      njegovi.push_back(BezXmlZnakova((*i)[1]));
    }
    EXPECT_EQ(njegovi, TekstoviSlike(s.Bajtovi));
  }
}

}  // namespace
}  // namespace zopra

// The RTF report's table headers: every column holds the longest word of its header, so no
// header breaks inside a word.
#include "report/ZopraRTF.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

using namespace zopra;
using namespace std::chrono_literals;

namespace {

// A header row of an RTF document: the cells' widths in twips less the inner margins, the font
// size in half-points and the cell texts.
struct TZaglavlje {
  std::vector<long long> Sirine;
  int Velicina = 0;
  std::vector<std::string> Tekstovi;
};

std::vector<TZaglavlje> ZaglavljaTablica(const std::string& rtf) {
  static const std::regex cellx(R"(\\cellx(\d+))");
  std::vector<TZaglavlje> z;
  for (auto p = rtf.find("\\trhdr"); p != std::string::npos; p = rtf.find("\\trhdr", p + 1)) {
    const auto krajDefinicije = rtf.find("\r\n", p);
    const std::string definicija = rtf.substr(p, krajDefinicije - p);
    const auto krajReda = rtf.find("\\row", krajDefinicije);
    const std::string red = rtf.substr(krajDefinicije + 2, krajReda - krajDefinicije - 2);
    TZaglavlje t;
    long long lijevo = 0;
    for (std::sregex_iterator i(definicija.begin(), definicija.end(), cellx), kraj; i != kraj;
         ++i) {
      const long long desno = std::stoll((*i)[1]);
      t.Sirine.push_back(desno - lijevo - 2 * 57);
      lijevo = desno;
    }
    // "\pard\intbl\qc\fs16\b As,req\b0\cell": a character written as an escape ("\u268?",
    // "\'e8") counts as one.
    static const std::regex znak(R"(\\u-?\d+\?|\\'[0-9a-f]{2})");
    for (std::size_t c = 0; (c = red.find("\\fs", c)) != std::string::npos;) {
      const auto kraj = red.find("\\cell", c);
      const std::string celija = red.substr(c, kraj - c);
      t.Velicina = std::stoi(celija.substr(3));
      const auto od = celija.find("\\b"), doKraja = celija.rfind("\\b0");
      std::string tekst = celija.substr(od + 2, doKraja - od - 2);
      if (!tekst.empty() && tekst.front() == ' ') tekst.erase(0, 1);
      t.Tekstovi.push_back(std::regex_replace(tekst, znak, "x"));
      c = kraj;
    }
    z.push_back(t);
  }
  return z;
}

std::size_t NajduljaRijec(const std::string& tekst) {
  std::size_t najdulja = 0, duljina = 0;
  for (const char c : tekst) {
    duljina = c == ' ' ? 0 : duljina + 1;
    najdulja = std::max(najdulja, duljina);
  }
  return najdulja;
}

}  // namespace

// Each column is at least as wide as its header's longest word at 0,55 em a character (Arial
// Bold averages about that), for the reports of a bar and a mesh design; the headers that broke
// inside a word before are among them.
TEST(RtfZaglavlja, NijednoZaglavljeNeLomiRijec) {
  UgradeneMreze();
  std::vector<std::string> sviTekstovi;
  for (const int tip : {0, 2}) {
    TUlaz u;
    ZadaniUlaz(u);
    u.TipArmature = static_cast<std::uint8_t>(tip);
    TRezultat r;
    Proracunaj(u, r);
    TIzvjestaj iz;
    IzvjestajProracuna(u, r, iz, 2025y / 6 / 30);
    const auto zaglavlja = ZaglavljaTablica(RtfIzvjestaja(iz, u.Naziv, {}));
    ASSERT_GE(zaglavlja.size(), 10U);
    for (const TZaglavlje& t : zaglavlja) {
      ASSERT_EQ(t.Sirine.size(), t.Tekstovi.size());
      for (std::size_t i = 0; i < t.Tekstovi.size(); ++i) {
        // half-points / 2 = points, 20 twips a point
        const double potrebno =
            0.55 * static_cast<double>(NajduljaRijec(t.Tekstovi[i])) * t.Velicina / 2 * 20;
        EXPECT_GE(static_cast<double>(t.Sirine[i]), potrebno) << t.Tekstovi[i];
        sviTekstovi.push_back(t.Tekstovi[i]);
      }
    }
  }
  for (const char* prije : {"As,req", "As,min", "As,potr", "wk [mm]", "sigma,s k"})
    EXPECT_NE(std::find(sviTekstovi.begin(), sviTekstovi.end(), prije), sviTekstovi.end()) << prije;
}

// The bytes of the RTF writer's primitives: text escaping, picture groups and tables.
#include "report/ZopraRTF.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zopra;

namespace {

using TRedovi = std::vector<std::string>;

// The lines of a table block with the given rows and weights.
TRedovi Tablica(const TRedovi& redovi, const std::string& stupci) {
  TIzvjestaj iz;
  DodajTablicu(iz, redovi.front(), stupci);
  for (std::size_t i = 1; i < redovi.size(); ++i) DodajRed(iz, redovi[i]);
  const std::string rtf = RtfIzvjestaja(iz, "", {});
  // The table lies between the running footer line and the closing brace.
  const auto pocetak = rtf.find("\\trowd");
  const auto kraj = rtf.rfind("}\r\n");
  TRedovi linije;
  std::string tijelo = rtf.substr(pocetak, kraj - pocetak);
  for (std::size_t p = 0; p < tijelo.size();) {
    const auto q = tijelo.find("\r\n", p);
    linije.push_back(tijelo.substr(p, q - p));
    p = q + 2;
  }
  return linije;
}

// The right cell edges of a row definition, in order.
std::vector<int> Rubovi(const std::string& definicija) {
  std::vector<int> x;
  for (auto p = definicija.find("\\cellx"); p != std::string::npos;
       p = definicija.find("\\cellx", p + 1))
    x.push_back(std::stoi(definicija.substr(p + 6)));
  return x;
}

}  // namespace

TEST(RtfTekst, EscapeiraZnakoveRtfaIKodnuStranicu) {
  const struct {
    const char* ulaz;
    const char* izlaz;
  } slucajevi[] = {
      {"", ""},
      {"a{b}c\\d", "a\\{b\\}c\\\\d"},
      {"%%c12/15", "\\u216?12/15"},
      {"2 %%c10 i %%c8", "2 \\u216?10 i \\u216?8"},
      {"5 % i %% te %%C", "5 % i %% te %%C"},
      {"%%%c", "%\\u216?"},
      {"%%", "%%"},
      {"Šipke", "\\'8aipke"},
      {"Mreže", "Mre\\'9ee"},
      {"č ć đ ž š Č Ć Đ Ž", "\\'e8 \\'e6 \\'f0 \\'9e \\'9a \\'c8 \\'c6 \\'d0 \\'8e"},
      {"€ ä °", "\\'80 \\'e4 \\'b0"},
      {"red1\r\nred2\n", "red1\\line red2"},
      {"a\tb", "a\tb"},
      {"Ø", "\\u216?"},
      {"Ω → ≤", "\\u937? \\u8594? \\u8804?"},
      {"\xef\xac\x81", "\\u-1279?"},                // U+FB01 above 32767: negative
      {"\xf0\x9f\x98\x80", "\\u-10179?\\u-8704?"},  // U+1F600: two UTF-16 halves
      {"a\xff"
       "b",
       "a\\u-3?b"},  // a stray byte is U+FFFD
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.ulaz);
    EXPECT_EQ(RtfTekst(s.ulaz), s.izlaz);
  }
}

TEST(RtfSlika, HeksURedovimaOd128ZnamenkiIVelicinaUStotinkamaMmITwipima) {
  const struct {
    std::size_t bajtova;
    std::vector<std::size_t> duljine;  // hex lines
  } slucajevi[] = {{200, {128, 128, 128, 16}}, {128, {128, 128}}, {64, {128}}, {1, {2}}};
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.bajtova);
    TEmfSlika slika{std::string(s.bajtova, '\xab'), {50.8, 25.4}};
    TRedovi r{"prije"};
    RtfSlika(r, slika);
    ASSERT_EQ(r.size(), s.duljine.size() + 3);
    EXPECT_EQ(r[0], "prije");  // appended after what the lines already hold
    EXPECT_EQ(r[1], "{\\pict\\emfblip\\picw5080\\pich2540\\picwgoal2880\\pichgoal1440");
    for (std::size_t i = 0; i < s.duljine.size(); ++i) {
      std::string heks;
      while (heks.size() < s.duljine[i]) heks += "ab";
      EXPECT_EQ(r[2 + i], heks);
    }
    EXPECT_EQ(r.back(), "}");
  }
}

TEST(RtfSlika, BajtoviMalimSlovimaRedomIPoloviceNaParno) {
  std::string b;
  for (int i = 0; i < 256; ++i) b += static_cast<char>(i);
  TRedovi r;
  RtfSlika(r, {b, {0.125, 0.375}});  // 12.5 -> 12, 37.5 -> 38 hundredths
  ASSERT_EQ(r.size(), 6u);
  EXPECT_EQ(r[0], "{\\pict\\emfblip\\picw12\\pich38\\picwgoal7\\pichgoal21");
  EXPECT_EQ(r[1].substr(0, 24), "000102030405060708090a0b");
  EXPECT_EQ(r[4].substr(104), "f4f5f6f7f8f9fafbfcfdfeff");
}

TEST(RtfTablica, DesniRuboviPoTezinamaStupaca) {
  const struct {
    const char* zaglavlje;
    const char* stupci;
    std::vector<int> rubovi;
  } slucajevi[] = {
      {"a|b|c|d", "4|1|1|1", {5507, 6884, 8261, 9638}},
      {"a|b|c", "2|2|2", {3213, 6426, 9639}},
      {"a|b|c|d", "3|1", {4819, 6425, 8031, 9637}},  // missing weights count 1
      {"a|b|c", "x||2", {2410, 4820, 9639}},         // 2409.5 rounds to the even 2410
      {"a|b|c", "0|-3|2", {2410, 4820, 9639}},       // no zero or negative weights
      {"a|b", "1|1|5", {4819, 9638}},                // extra weights ignored
      {"a", "", {9638}},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(std::string(s.zaglavlje) + " / " + s.stupci);
    const TRedovi r = Tablica({s.zaglavlje, s.zaglavlje}, s.stupci);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(Rubovi(r[0]), s.rubovi);
    EXPECT_EQ(Rubovi(r[2]), s.rubovi);
  }
}

TEST(RtfTablica, VelicinaSlovaPoBrojuStupaca) {
  const struct {
    const char* zaglavlje;
    const char* velicina;
  } slucajevi[] = {{"a", "\\fs18"},
                   {"a|b|c|d|e", "\\fs18"},
                   {"a|b|c|d|e|f", "\\fs16"},
                   {"a|b|c|d|e|f|g", "\\fs16"},
                   {"a|b|c|d|e|f|g|h", "\\fs14"},
                   {"a|b|c|d|e|f|g|h|i|j", "\\fs14"}};
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.zaglavlje);
    const std::string celije = Tablica({s.zaglavlje}, "")[1];
    EXPECT_EQ(celije.find("\\pard\\intbl\\ql" + std::string(s.velicina) + "\\b a\\b0\\cell"), 0u);
  }
}

TEST(RtfTablica, ZaglavljeRedoviIStatusTocnoPoBajtovima) {
  const TRedovi r = Tablica(
      {"Provjera|Status", "Progib|NE ZADOVOLJAVA", "Posmik|zadovoljava", "Samo jedna", "a|b|višak"},
      "3|1");
  const std::string obrub =
      "\\clbrdrt\\brdrs\\brdrw8\\clbrdrl\\brdrs\\brdrw8\\clbrdrb\\brdrs\\brdrw8\\clbrdrr\\brdrs"
      "\\brdrw8\\clvertalc\\cellx";
  const TRedovi ocekivano{
      "\\trowd\\trgaph57\\trleft0\\trqc\\trhdr\\clcbpat4" + obrub + "7228\\clcbpat4" + obrub +
          "9638",
      "\\pard\\intbl\\ql\\fs18\\b Provjera\\b0\\cell\\pard\\intbl\\qc\\fs18\\b Status\\b0\\cell"
      "\\row",
      "\\trowd\\trgaph57\\trleft0\\trqc" + obrub + "7228" + obrub + "9638",
      "\\pard\\intbl\\ql\\fs18 Progib\\cell\\pard\\intbl\\qc\\fs18\\cf3\\b  NE "
      "ZADOVOLJAVA\\b0\\cf1\\cell\\row",
      "\\trowd\\trgaph57\\trleft0\\trqc" + obrub + "7228" + obrub + "9638",
      "\\pard\\intbl\\ql\\fs18 Posmik\\cell\\pard\\intbl\\qc\\fs18 zadovoljava\\cell\\row",
      "\\trowd\\trgaph57\\trleft0\\trqc" + obrub + "7228" + obrub + "9638",
      "\\pard\\intbl\\ql\\fs18 Samo jedna\\cell\\pard\\intbl\\qc\\fs18\\cell\\row",
      "\\trowd\\trgaph57\\trleft0\\trqc" + obrub + "7228" + obrub + "9638",
      "\\pard\\intbl\\ql\\fs18 a\\cell\\pard\\intbl\\qc\\fs18 b\\cell\\row",
      "\\pard\\sa120\\fs20\\par",
  };
  EXPECT_EQ(r, ocekivano);
}

TEST(RtfTablica, SvakaCelijaSNeuspjehomCrvenaUSvojojCeliji) {
  const TRedovi r = Tablica({"a|b|c", "NE ZADOVOLJAVA|x|NE ZADOVOLJAVA"}, "");
  EXPECT_EQ(r[3],
            "\\pard\\intbl\\ql\\fs18\\cf3\\b  NE ZADOVOLJAVA\\b0\\cf1\\cell"
            "\\pard\\intbl\\qc\\fs18 x\\cell"
            "\\pard\\intbl\\qc\\fs18\\cf3\\b  NE ZADOVOLJAVA\\b0\\cf1\\cell\\row");
  // Words after it keep the blank between: the control word takes one of two.
  const TRedovi s = Tablica({"a", "NE ZADOVOLJAVA – NIJE ZA IZVEDBU"}, "");
  EXPECT_EQ(
      s[3],
      "\\pard\\intbl\\ql\\fs18\\cf3\\b  NE ZADOVOLJAVA\\b0\\cf1  \\'96 NIJE ZA IZVEDBU\\cell\\row");
}

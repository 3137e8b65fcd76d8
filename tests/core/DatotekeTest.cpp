// Reading with a size bound, the reasons of failed writes, files committed together, mixed
// encodings and text fit for output.
#include "core/ZopraTekst.h"
#include "core/ZopraTypes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <random>

using namespace zopra;
namespace fs = std::filesystem;

namespace {

struct Mapa : ::testing::Test {
  fs::path mapa = fs::temp_directory_path() /
                  ("zopra_datoteke_" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  void SetUp() override {
    fs::remove_all(mapa);
    fs::create_directories(mapa);
  }
  void TearDown() override { fs::remove_all(mapa); }
  std::size_t BrojDatoteka() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(mapa), fs::directory_iterator()));
  }
  std::string Poruka(auto&& radnja) const {
    try {
      radnja();
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(Mapa, SkupSePojavljujeCijeliIliNikako) {
  PisiDatoteku(mapa / "a.txt", "staro a");
  PisiDatoteku(mapa / "b.txt", "staro b");
  {
    TSkupDatoteka skup;
    skup.Pisi(mapa / "a.txt", "novo a");
    skup.Pisi(mapa / "b.txt", "novo b");
    skup.Pisi(mapa / "c.txt", "novo c");
    EXPECT_EQ(CitajDatoteku(mapa / "a.txt"), "staro a");  // nothing moves before the commit
    skup.Potvrdi();
  }
  EXPECT_EQ(CitajDatoteku(mapa / "a.txt"), "novo a");
  EXPECT_EQ(CitajDatoteku(mapa / "c.txt"), "novo c");
  EXPECT_EQ(BrojDatoteka(), 3u);

  // A set never confirmed (the run failed half-way) leaves only the previous files.
  {
    TSkupDatoteka skup;
    skup.Pisi(mapa / "a.txt", "treće a");
    TIzlaznaDatoteka d = skup.Otvori(mapa / "d.txt");
    d.Pisi("dio");
  }
  EXPECT_EQ(CitajDatoteku(mapa / "a.txt"), "novo a");
  EXPECT_EQ(BrojDatoteka(), 3u);
}

TEST_F(Mapa, MapaNaMjestuDatotekeZaustavljaCijeliSkup) {
  PisiDatoteku(mapa / "a.txt", "staro a");
  fs::create_directories(mapa / "z.ifc");
  TSkupDatoteka skup;
  skup.Pisi(mapa / "a.txt", "novo a");
  skup.Pisi(mapa / "b.txt", "novo b");
  skup.Pisi(mapa / "z.ifc", "model");
  const std::string poruka = Poruka([&] { skup.Potvrdi(); });
  EXPECT_EQ(poruka, "Datoteku \"" + (mapa / "z.ifc").string() +
                        "\" nije moguće spremiti: na tom mjestu je mapa.");
  EXPECT_EQ(CitajDatoteku(mapa / "a.txt"), "staro a");
  EXPECT_FALSE(fs::exists(mapa / "b.txt"));
}

TEST_F(Mapa, NeuspjeloPreimenovanjeVracaPrethodneDatoteke) {
  // The temporary of the last target disappears between writing and the commit: the renames
  // already made are undone.
  PisiDatoteku(mapa / "a.txt", "staro a");
  {
    TSkupDatoteka skup;
    skup.Pisi(mapa / "a.txt", "novo a");
    skup.Pisi(mapa / "b.txt", "novo b");
    fs::remove(skup.Pisi(mapa / "c.txt", "novo c"));
    EXPECT_EQ(Poruka([&] { skup.Potvrdi(); }), "Datoteku \"" + (mapa / "c.txt").string() +
                                                   "\" nije moguće spremiti: mapa ne postoji.");
  }
  EXPECT_EQ(CitajDatoteku(mapa / "a.txt"), "staro a");
  EXPECT_FALSE(fs::exists(mapa / "b.txt"));
  EXPECT_EQ(BrojDatoteka(), 1u);
}

TEST(RazlogGreske, HrvatskiZaCesteUzroke) {
  EXPECT_EQ(PorukaPisanja("x/a.ifc", ENOSPC),
            "Datoteku \"x/a.ifc\" nije moguće spremiti: na disku nema mjesta.");
  EXPECT_EQ(RazlogGreske(EFBIG), "datoteka bi bila veća od dopuštene veličine");
  EXPECT_EQ(RazlogGreske(EACCES), "nema dozvole pristupa");
  EXPECT_EQ(RazlogGreske(EROFS), "disk je samo za čitanje");
  EXPECT_EQ(RazlogGreske(12345), "greška sustava 12345");
}

TEST_F(Mapa, PrevelikaDatotekaSeNeCita) {
  const fs::path p = mapa / "velika.zpr";
  PisiDatoteku(p, std::string(NajvecaUlaznaDatoteka + 1, 'a'));
  EXPECT_EQ(Poruka([&] { CitajDatoteku(p); }),
            "Datoteka \"" + p.string() + "\" je veća od 1 MiB i nije učitana.");
  PisiDatoteku(p, std::string(NajvecaUlaznaDatoteka, 'a'));
  EXPECT_EQ(CitajDatoteku(p).size(), NajvecaUlaznaDatoteka);
  // A device without an end is cut off at the bound, not read until memory runs out.
  EXPECT_NE(Poruka([] { CitajDatoteku("/dev/zero"); }).find("veća od 1 MiB"), std::string::npos);
}

TEST(TekstDatotekeUUtf8, MijesanaKodiranja) {
  struct TSlucaj {
    std::string bajtovi, utf8;
  };
  const TSlucaj slucajevi[] = {
      {"Šiška", "Šiška"},                                    // UTF-8
      {"\x8Ai\x9Aka", "Šiška"},                              // code page 1250
      {"\xC5\xA0i\xC5\xA1ka \xFF", "Šiška \xEF\xBF\xBD"},    // UTF-8, one broken byte
      {"Šiška\x9A \xE8", "Šiška\xEF\xBF\xBD \xEF\xBF\xBD"},  // two broken, two good
      {"\xC8\x8A \xE8\xE6\xF0", "\xC4\x8C\xC5\xA0 \xC4\x8D\xC4\x87\xC4\x91"},  // 1250 "ČŠ čćđ"
      {"", ""},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.bajtovi);
    EXPECT_EQ(TekstDatotekeUUtf8(s.bajtovi), s.utf8);
  }
}

TEST(TekstZaIspis, KontrolniZnakoviPostajuRazmaci) {
  EXPECT_EQ(TekstZaIspis("POZ\t101\r\nA\x7F"
                         "B"),
            "POZ 101  A B");
  EXPECT_EQ(TekstZaIspis("a\xC2\x85"
                         "b"),
            "a b");                                               // NEL, a C1 control
  EXPECT_EQ(TekstZaIspis("Ploča %%c8 \xFF"), "Ploča %%c8 \xFF");  // the rest untouched
}

// The short way of fixed decimals against the exact long one: the digits of the binary value.
std::string FiksnoDugo(int decimala, double x) {
  char buf[400];
  const auto [kraj, ec] =
      std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::fixed, decimala + 40);
  std::string s(buf, kraj);
  const std::size_t tocka = s.find('.');
  const bool gore = s[tocka + 1 + static_cast<std::size_t>(decimala)] >= '5';
  s.erase(decimala > 0 ? tocka + 1 + static_cast<std::size_t>(decimala) : tocka);
  if (gore) {
    std::size_t i = s.size();
    while (i-- > 0) {
      if (s[i] == '.') continue;
      if (s[i] != '9') {
        ++s[i];
        break;
      }
      s[i] = '0';
      if (i == 0) s.insert(s.begin(), '1');
    }
  }
  if (std::signbit(x) && s.find_first_not_of("0.") != std::string::npos) s.insert(0, "-");
  return s;
}

TEST(FmtTocka, KratkiPutJednakDugomePutu) {
  std::mt19937_64 g(7);
  std::uniform_real_distribution<double> raspon(-50, 50);
  for (int i = 0; i < 200000; ++i) {
    const int decimala = i % 10;
    // Every fourth value a true half of the last decimal, the hard case.
    double x = raspon(g);
    if (i % 4 == 0) x = (std::trunc(x * 1000) + 0.5) / 1000;
    ASSERT_EQ(FmtTocka(decimala, x), FiksnoDugo(decimala, x)) << decimala << " " << x;
  }
  EXPECT_EQ(FmtTocka(2, 0.125), "0.13");
  EXPECT_EQ(FmtTocka(2, 0.145), "0.14");
  EXPECT_EQ(FmtTocka(0, 2.5), "3");
  EXPECT_EQ(FmtTocka(3, -0.0001), "0.000");
  EXPECT_EQ(FmtTocka(5, 4.5), "4.50000");
  EXPECT_EQ(FmtTocka(1, 1e20), "100000000000000000000.0");
}

}  // namespace

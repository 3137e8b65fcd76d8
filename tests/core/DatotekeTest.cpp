// Reading with a size bound, the reasons of failed writes, files committed together, mixed
// encodings and text fit for output.
#include "core/ZopraTekst.h"
#include "core/ZopraTypes.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <set>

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
  // Every name in the folder, hidden ones included.
  std::set<std::string> Imena() const {
    std::set<std::string> imena;
    for (const auto& e : fs::directory_iterator(mapa)) imena.insert(e.path().filename().string());
    return imena;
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

// "device:inode" of a name, as the journal records it.
std::string IdDatoteke(const fs::path& p) {
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0) return "%";
  return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

// A commit cut short at each kind of step, as the journal and the files show it to the next
// run: the previous set comes back whole and nothing of the dead run stays. The set: a.txt
// replaced, b.txt new, the folder c removed. Each file is made where that step left it and the
// journal records its identity, as the commit does before its first rename.
TEST_F(Mapa, DnevnikVracaPrekinutuPotvrdu) {
  auto pisi = [&](const char* ime, const char* sadrzaj) { PisiDatoteku(mapa / ime, sadrzaj); };
  auto mapaC = [&](const char* ime) {
    fs::create_directories(mapa / ime);
    pisi((std::string(ime) + "/x").c_str(), "u c");
  };
  // Journal of the state: the identity of each file wherever it stands now.
  auto dnevnik = [&](const char* zaglavlje, const char* staroA, const char* novoA,
                     const char* novoB, const char* staroC) {
    return std::string(zaglavlje) + "a.txt .a.txt.1.tmp .a.txt.2.old " + IdDatoteke(mapa / novoA) +
           " " + IdDatoteke(mapa / staroA) + "\n" + "b.txt .b.txt.3.tmp % " +
           IdDatoteke(mapa / novoB) + " %\n" + "c % .c.4.old % " + IdDatoteke(mapa / staroC) +
           "\nkraj\n";
  };
  const char* priprema = "zopra-dnevnik 2 priprema\n";
  const struct {
    const char* opis;
    std::function<void()> stanje;
    const char *staroA, *novoA, *novoB, *staroC;
    bool bezPrivremenih;  // someone removed our temporaries before the next run
  } slucajevi[] = {
      {"ništa premješteno",
       [&] {
         pisi("a.txt", "staro"), pisi(".a.txt.1.tmp", "novo"), pisi(".b.txt.3.tmp", "novo");
         mapaC("c");
       },
       "a.txt", ".a.txt.1.tmp", ".b.txt.3.tmp", "c", false},
      {"staro a maknuto",
       [&] {
         pisi(".a.txt.2.old", "staro"), pisi(".a.txt.1.tmp", "novo"), pisi(".b.txt.3.tmp", "novo");
         mapaC("c");
       },
       ".a.txt.2.old", ".a.txt.1.tmp", ".b.txt.3.tmp", "c", false},
      {"a i b na mjestu, c maknuta",
       [&] {
         pisi(".a.txt.2.old", "staro"), pisi("a.txt", "novo"), pisi("b.txt", "novo");
         mapaC(".c.4.old");
       },
       ".a.txt.2.old", "a.txt", "b.txt", ".c.4.old", false},
      {"privremene uklonjene prije prvog preimenovanja",
       [&] {
         pisi("a.txt", "staro"), pisi(".a.txt.1.tmp", "novo"), pisi(".b.txt.3.tmp", "novo");
         mapaC("c");
       },
       "a.txt", ".a.txt.1.tmp", ".b.txt.3.tmp", "c", true},
      {"privremene uklonjene, a već na mjestu",
       [&] {
         pisi(".a.txt.2.old", "staro"), pisi("a.txt", "novo"), pisi(".b.txt.3.tmp", "novo");
         mapaC("c");
       },
       ".a.txt.2.old", "a.txt", ".b.txt.3.tmp", "c", true},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    fs::remove_all(mapa);
    fs::create_directories(mapa);
    s.stanje();
    PisiDatoteku(mapa / ImeDnevnika, dnevnik(priprema, s.staroA, s.novoA, s.novoB, s.staroC));
    if (s.bezPrivremenih)
      for (const char* ime : {".a.txt.1.tmp", ".b.txt.3.tmp"}) fs::remove(mapa / ime);
    PisiDatoteku(mapa / ".bashrc", "tuđe");  // hidden, but not of our naming
    // Twice: a recovery finding its own work done changes nothing.
    for (int i = 0; i < 2; ++i) {
      PospremiMapu(mapa);
      EXPECT_EQ(Imena(), (std::set<std::string>{".bashrc", "a.txt", "c"}));
      EXPECT_EQ(CitajDatoteku(mapa / "a.txt"), "staro");
      EXPECT_EQ(CitajDatoteku(mapa / "c" / "x"), "u c");
    }
  }
  // The backup of a gone, every new file in place: the new set is completed, never guessed.
  fs::remove_all(mapa);
  fs::create_directories(mapa);
  pisi("a.txt", "novo"), pisi("b.txt", "novo");
  mapaC("c");
  // The previous a.txt was removed by someone: its identity, recorded, is nowhere now.
  PisiDatoteku(mapa / ImeDnevnika, std::string(priprema) + "a.txt .a.txt.1.tmp .a.txt.2.old " +
                                       IdDatoteke(mapa / "a.txt") + " 1:1\nb.txt .b.txt.3.tmp % " +
                                       IdDatoteke(mapa / "b.txt") + " %\nc % .c.4.old % " +
                                       IdDatoteke(mapa / "c") + "\nkraj\n");
  PospremiMapu(mapa);
  EXPECT_EQ(Imena(), (std::set<std::string>{"a.txt", "b.txt"}));
  EXPECT_EQ(CitajDatoteku(mapa / "a.txt"), "novo");
  // Neither set whole (a new file and a previous one both gone): nothing is touched.
  fs::remove_all(mapa);
  fs::create_directories(mapa);
  pisi("a.txt", "novo"), pisi(".a.txt.1.tmp", "x");
  const std::string polovican = std::string(priprema) + "a.txt .a.txt.1.tmp .a.txt.2.old " +
                                IdDatoteke(mapa / "a.txt") +
                                " 1:2\nb.txt .b.txt.3.tmp % 1:3 %\nkraj\n";
  PisiDatoteku(mapa / ImeDnevnika, polovican);
  const auto prije = Imena();
  EXPECT_NE(Poruka([&] { PospremiMapu(mapa); }).find("nije moguće ni vratiti ni dovršiti"),
            std::string::npos);
  EXPECT_EQ(Imena(), prije);
  // Past the commit (the journal marked): the new set stays, the backups go.
  fs::remove_all(mapa);
  fs::create_directories(mapa);
  pisi("a.txt", "novo"), pisi(".a.txt.2.old", "staro"), pisi("b.txt", "novo");
  mapaC(".c.4.old");
  PisiDatoteku(mapa / ImeDnevnika, dnevnik("zopra-dnevnik 2 potvrdjeno\n", ".a.txt.2.old", "a.txt",
                                           "b.txt", ".c.4.old"));
  PospremiMapu(mapa);
  EXPECT_EQ(CitajDatoteku(mapa / "a.txt"), "novo");
  EXPECT_EQ(Imena(), (std::set<std::string>{"a.txt", "b.txt"}));
}

// A journal is acted on only when it is ours: whole, a regular file of the running user, naming
// only outputs of this folder and their temporaries and backups. Anything else is refused and
// nothing in the folder is touched.
TEST_F(Mapa, TudjiIliOstecenDnevnikSeOdbija) {
  const std::string zaglavlje = "zopra-dnevnik 2 priprema\n";
  const struct {
    const char* opis;
    std::string tekst;
  } slucajevi[] = {
      {"nije cijel", zaglavlje + "a.txt .a.txt.1.tmp"},
      {"stara verzija", "zopra-dnevnik 1\na.txt .a.txt.1.tmp %\nkraj\n"},
      {"skrivena meta", zaglavlje + ".bashrc % ..bashrc.2.old % 1:2\nkraj\n"},
      {"pričuva nije naša", zaglavlje + "teza.txt % moj_rad % 1:2\nkraj\n"},
      {"pričuva druge mete", zaglavlje + "a.txt % .b.txt.2.old % 1:2\nkraj\n"},
      {"ime bez identiteta", zaglavlje + "a.txt .a.txt.1.tmp % % %\nkraj\n"},
      {"put izvan mape", zaglavlje + "..%2Fx % .a.txt.2.old % 1:2\nkraj\n"},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    fs::remove_all(mapa);
    fs::create_directories(mapa);
    PisiDatoteku(mapa / "teza.txt", "moja");
    fs::create_directories(mapa / "moj_rad");
    PisiDatoteku(mapa / ".a.txt.7.tmp", "ostatak");
    PisiDatoteku(mapa / ImeDnevnika, s.tekst);
    const auto prije = Imena();
    EXPECT_NE(Poruka([&] { PospremiMapu(mapa); }).find("ništa u mapi nije dirano"),
              std::string::npos);
    EXPECT_EQ(Imena(), prije);
  }
  // A journal of another user, though well formed, and a link in its place.
  fs::remove_all(mapa);
  fs::create_directories(mapa);
  PisiDatoteku(mapa / "teza.txt", "moja");
  PisiDatoteku(mapa / ImeDnevnika, zaglavlje + "teza.txt % % % %\nkraj\n");
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown((mapa / ImeDnevnika).c_str(), 12345, 12345), 0);
    EXPECT_NE(Poruka([&] { PospremiMapu(mapa); }).find("nije napisao ovaj korisnik"),
              std::string::npos);
    EXPECT_EQ(Imena(), (std::set<std::string>{ImeDnevnika, "teza.txt"}));
  }
  fs::remove(mapa / ImeDnevnika);
  fs::create_symlink("teza.txt", mapa / ImeDnevnika);
  EXPECT_NE(Poruka([&] { PospremiMapu(mapa); }).find("nije obična datoteka"), std::string::npos);
  EXPECT_EQ(CitajDatoteku(mapa / "teza.txt"), "moja");
}

TEST_F(Mapa, SamoNasiOstaciSeUklanjaju) {
  const char* nasi[] = {".a.txt.123.tmp", ".a.txt.9.old", "..zopra-dnevnik.77.tmp",
                        ".slika.png.1.tmp.2.tmp"};
  const char* tudji[] = {".a.tmp", "x.12.tmp", ".a.txt.12x.tmp", ".a.txt.1234567890.tmp",
                         ".tmp",   "a.txt"};
  for (const char* ime : nasi) PisiDatoteku(mapa / ime, "x");
  for (const char* ime : tudji) PisiDatoteku(mapa / ime, "x");
  // A folder is never a leftover, whatever its name.
  fs::create_directories(mapa / ".mapa.5.old" / "unutra");
  PospremiMapu(mapa);
  std::set<std::string> ostaju(std::begin(tudji), std::end(tudji));
  ostaju.insert(".mapa.5.old");
  EXPECT_EQ(Imena(), ostaju);
}

// A set in a folder with a journal: files replaced and a folder removed together; a rename that
// fails half-way (a backup name over the length limit) puts everything back.
TEST_F(Mapa, UklanjanjeJeDioSkupa) {
  PisiDatoteku(mapa / "a.txt", "staro");
  fs::create_directories(mapa / "stara_mapa");
  PisiDatoteku(mapa / "stara_mapa" / "x", "x");
  const std::string dugo(250, 'd');
  std::ofstream(mapa / dugo) << "dugo";  // no room for a temporary's name beside it
  {
    TSkupDatoteka skup(mapa);
    skup.Pisi(mapa / "a.txt", "novo");
    skup.Ukloni(mapa / "stara_mapa");
    skup.Ukloni(mapa / dugo);
    EXPECT_EQ(Poruka([&] { skup.Potvrdi(); }), PorukaPisanja(mapa / dugo, ENAMETOOLONG));
  }
  EXPECT_EQ(Imena(), (std::set<std::string>{"a.txt", dugo, "stara_mapa"}));
  EXPECT_EQ(CitajDatoteku(mapa / "a.txt"), "staro");
  EXPECT_EQ(CitajDatoteku(mapa / "stara_mapa" / "x"), "x");
  {
    TSkupDatoteka skup(mapa);
    skup.Pisi(mapa / "a.txt", "novo");
    skup.Ukloni(mapa / "stara_mapa");
    skup.Ukloni(mapa / "nema");  // nothing there: nothing to do
    skup.Potvrdi();
  }
  EXPECT_EQ(Imena(), (std::set<std::string>{"a.txt", dugo}));
  EXPECT_EQ(CitajDatoteku(mapa / "a.txt"), "novo");
}

TEST_F(Mapa, BravaMapeJednogPisca) {
  auto prvi = std::make_unique<TBravaMape>(mapa, std::chrono::milliseconds(0));
  EXPECT_EQ(Poruka([&] { TBravaMape drugi(mapa, std::chrono::milliseconds(100)); }),
            "U mapu \"" + mapa.string() +
                "\" upravo sprema drugo pokretanje programa; nakon 0,1 s čekanja ovo odustaje. "
                "Pokrenite ga ponovno kad ono završi.");
  prvi.reset();
  EXPECT_NO_THROW(TBravaMape(mapa, std::chrono::milliseconds(0)));
  EXPECT_EQ(BrojDatoteka(), 0u);  // the folder itself is locked: no lock file
}

TEST_F(Mapa, CitaSeSamoObicnaDatoteka) {
  const fs::path cijev = mapa / "cijev.zpr";
  ASSERT_EQ(mkfifo(cijev.c_str(), 0600), 0);
  for (const fs::path& p : {cijev, fs::path("/dev/zero")}) {
    SCOPED_TRACE(p.string());
    EXPECT_THROW(CitajDatoteku(p), TOdbijenaDatoteka);  // at once: no writer is waited for
    EXPECT_EQ(Poruka([&] { CitajDatoteku(p); }),
              "Datoteka \"" + p.string() +
                  "\" nije obična datoteka (cijev, uređaj ili utičnica) i nije učitana.");
  }
  EXPECT_EQ(Poruka([&] { CitajDatoteku(mapa / "nema"); }),
            "Datoteku \"" + (mapa / "nema").string() + "\" nije moguće otvoriti: mapa ne postoji.");
}

TEST(VidljiviUtf8, NevaljaniBajtoviPostajuVidljivi) {
  const struct {
    std::string bajtovi, utf8;
  } slucajevi[] = {
      {"Šiška", "Šiška"},
      {"a\xFF"
       "b",
       "a\\xFFb"},
      {"\xC5", "\\xC5"},                           // a sequence cut short
      {"\xC0\xAF", "\\xC0\\xAF"},                  // an overlong form
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},         // a surrogate
      {"\xF0\x9F\x98\x80!", "\xF0\x9F\x98\x80!"},  // four bytes
      {"", ""},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.bajtovi);
    EXPECT_EQ(VidljiviUtf8(s.bajtovi), s.utf8);
    EXPECT_TRUE(JeValjaniUtf8(VidljiviUtf8(s.bajtovi)));
  }
}

TEST(RazlogGreske, HrvatskiZaCesteUzroke) {
  EXPECT_EQ(PorukaPisanja("x/a.ifc", ENOSPC),
            "Datoteku \"x/a.ifc\" nije moguće spremiti: na disku nema mjesta.");
  EXPECT_EQ(RazlogGreske(EFBIG), "datoteka bi bila veća od dopuštene veličine");
  EXPECT_EQ(RazlogGreske(EACCES), "nema dozvole pristupa");
  EXPECT_EQ(RazlogGreske(EROFS), "disk je samo za čitanje");
  EXPECT_EQ(RazlogGreske(ELOOP), "simboličke veze čine petlju");
  EXPECT_EQ(RazlogGreske(EBADF), "izlaz nije otvoren");
  EXPECT_EQ(RazlogGreske(12345), "greška sustava 12345");
}

TEST_F(Mapa, PrevelikaDatotekaSeNeCita) {
  const fs::path p = mapa / "velika.zpr";
  PisiDatoteku(p, std::string(NajvecaUlaznaDatoteka + 1, 'a'));
  EXPECT_EQ(Poruka([&] { CitajDatoteku(p); }),
            "Datoteka \"" + p.string() + "\" je veća od 1 MiB i nije učitana.");
  PisiDatoteku(p, std::string(NajvecaUlaznaDatoteka, 'a'));
  EXPECT_EQ(CitajDatoteku(p).size(), NajvecaUlaznaDatoteka);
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

namespace {

// A flood of warnings is cut after poVrsti of each kind (numbers and quoted text aside), with
// the count of the rest in place; many kinds together are bounded in all.
TEST(OgraniceneNapomene, PoVrstiIUkupno) {
  std::vector<std::string> n;
  for (int i = 0; i < 200000; ++i)
    n.push_back("Redak " + std::to_string(i) + " (\"x" + std::to_string(i) +
                "\"): ključ nije poznat.");
  n.push_back("Naziv je duži od 200 znakova i skraćen je.");
  const std::vector<std::string> o = OgraniceneNapomene(n, 20);
  ASSERT_EQ(o.size(), 22u);
  EXPECT_EQ(o[19], n[19]);
  EXPECT_EQ(o[20], "… i još 199980 takvih napomena.");
  EXPECT_EQ(o[21], n.back());
  std::vector<std::string> vrste;
  for (char c = 'a'; c <= 'z'; ++c)
    for (int i = 0; i < 3; ++i) vrste.push_back(std::string("Ključ ") + c + " ponavlja se.");
  const std::vector<std::string> u = OgraniceneNapomene(vrste, 20, 20);
  ASSERT_EQ(u.size(), 21u);
  EXPECT_EQ(u.back(), "… i još 58 redaka napomena.");
}

}  // namespace

// The design agrees with itself: every printed effective depth is the depth its printed bars or
// mesh give, and a passing verdict never rests on less area than that depth requires.
#include "ProracunPomoc.h"
#include "SlucajneZopre.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace zopra;
using namespace zopra::test;

namespace {

// Slabs of the random sweep: about 7 ms each in a Debug build, most of it the plate solution, and
// several times that under the sanitizers, where fewer are taken. ZOPRA_SWEEP_ZOPRA sets the
// number for a longer search (10 000 slabs have been run so).
int BrojZopri() {
  if (const char* n = std::getenv("ZOPRA_SWEEP_ZOPRA")) return std::max(1, std::atoi(n));
#if defined(__SANITIZE_ADDRESS__)
  return 200;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return 200;
#endif
#endif
  return 1000;
}

std::string Izvjestaj(const TNeslaganja& n) {
  std::string s = std::to_string(n.krivaVisina) + " lokacija s krivom visinom, " +
                  std::to_string(n.manjak) + " s manjkom armature na " + std::to_string(n.slabova) +
                  " zopri";
  for (const std::string& p : n.primjeri) s += "\n  " + p;
  return s;
}

struct VlastitiKatalog : ::testing::Test {
  void TearDown() override { UgradeneMreze(); }
};

}  // namespace

// Slabs of every kind, a third of them with a catalogue of the user's; seeds 0, 1, 2, ...
TEST_F(VlastitiKatalog, SlucajneZopreSvihVrstaSuDosljedne) {
  TNeslaganja vrste[3];
  int vlastitih = 0;
  for (int k = 0, n = BrojZopri(); k < n; ++k) {
    TSlucajni s(static_cast<std::uint64_t>(k));
    const bool vlastiti = s.Da(30);
    if (vlastiti) {
      Mreze = SlucajniKatalog(s);
      ++vlastitih;
    } else {
      UgradeneMreze();
    }
    const TUlaz u = SlucajnaZopra(s);
    ProvjeriDosljednost(u, Izracunaj(u),
                        "zopra " + std::to_string(k) + (vlastiti ? " (vlastiti katalog)" : ""),
                        vrste[u.TipArmature]);
  }
  for (const TNeslaganja& n : vrste) {
    EXPECT_EQ(n.krivaVisina + n.manjak, 0) << Izvjestaj(n);
    EXPECT_GT(n.slabova, BrojZopri() / 5);
  }
  EXPECT_GT(vlastitih, BrojZopri() / 5);
}

// Slabs whose four passes alternated between two choices and printed the depth of the other
// one, with a passing verdict although the area fell short of the requirement at the real depth.
// The first two had continuous edges when found; they are clamped into the supports here, which
// keeps the field moments under which the passes alternated (a neighbouring field would arrange
// the imposed load on alternate fields and raise them).
TEST_F(VlastitiKatalog, ZopreKojeSuSeIzmjenjivale) {
  const struct {
    const char* opis;
    TKatalogMreza katalog;  // empty: the built-in one
    std::uint8_t tip;
    double lx, ly, h, t;
    const char* rubovi;
    double susjed[4];
    double gDod, q;
    const char* beton;
    double fyk, cnom;
    int fiMin, fiMax;
    bool konstruktivna;
    double wk;
    int lokacija;
    const char* opisArmature;  // what that location now gets
  } slucajevi[] = {
      // Printed "R-221 + fi10/22,5" at d 136,3 mm; the real 134,3 mm required 5,79 > 5,70 cm2/m.
      {"mreže s vlastitim katalogom, mreža + šipke",
       {{"R-196", 5, 100, 4.2, 250},
        {"R-221", 6.5, 150, 4.2, 250},
        {"Q-424", 9, 150, 9, 150},
        {"Q-221", 6.5, 150, 6.5, 150}},
       1,
       6.75,
       6.75,
       0.16,
       0.25,
       "1100",
       {0, 0, 0, 0},
       2,
       9.5,
       "C30/37",
       500,
       10,
       6,
       18,
       false,
       0.2,
       0,
       "R-221 + %%c6/7,5"},
      // alternated; Q-196 printed at d 140,25 mm where the minimum area at the
      // real 142,5 mm is 1,98 > 1,96 cm2/m.
      {"mreže + šipke, mjerodavna najmanja armatura",
       {},
       2,
       5.25,
       4.55,
       0.20,
       0.25,  // found at t = 0, which no longer anchors the wires; t changes no area
       "1011",
       {0, 0, 0, 0},
       6,
       8.5,
       "C35/45",
       600,
       50,
       8,
       12,
       false,
       0.4,
       0,
       // bars added so that the laps of the transverse wires hold with the upper sheet's depth
       "Q-221 (poprečne) + %%c8/50"},
      // Top y bars over two edges printed fi10/12,5 at d 53 mm, real 52 mm: 6,28 < 6,31 cm2/m.
      // The edge clamped without a neighbour takes the alternating imposed load's larger
      // hogging, which 80 mm no longer carries within mi,lim: 85 mm.
      {"šipke, tri upeta ruba",
       {},
       0,
       4.9,
       5.05,
       0.085,
       0.3,
       "0111",
       {1.5, 1.25, 0, 4.75},
       1.75,
       3,
       "C30/37",
       600,
       15,
       6,
       18,
       true,
       0.4,
       4,
       "%%c10/12,5"},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TUlaz u = ZadanaZopra();
    if (!s.katalog.empty()) Mreze = s.katalog;
    u.TipArmature = s.tip;
    u.Lx = s.lx;
    u.Ly = s.ly;
    u.h = s.h;
    u.t = s.t;
    PostaviRubove(u, s.rubovi);
    for (int i = 1; i <= 4; ++i) u.Rub[i].LSusjed = s.susjed[i - 1];
    u.gDod = s.gDod;
    u.q = s.q;
    u.Beton = s.beton;
    u.fck = FckRazreda(u.Beton);
    u.fyk = s.fyk;
    u.cnom = s.cnom;
    u.FiMin = s.fiMin;
    u.FiMax = s.fiMax;
    u.Konstruktivna = s.konstruktivna;
    u.wk = s.wk;
    u.Jahaci = 0;  // the thinnest leave no room for a 3 cm chair, which is not checked here
    u.FiU = 6;     // nor for the 40 mm bend of an 8 mm U-bar
    ASSERT_FALSE(PrvaGreskaUlaza(u));
    const TRezultat r = Izracunaj(u);
    TNeslaganja n;
    ProvjeriDosljednost(u, r, s.opis, n);
    EXPECT_EQ(n.krivaVisina + n.manjak, 0) << Izvjestaj(n);
    EXPECT_TRUE(r.Zadovoljava) << testing::PrintToString(r.Poruke);
    EXPECT_EQ(r.Lok[static_cast<std::size_t>(s.lokacija)].Opis, s.opisArmature);
  }
}

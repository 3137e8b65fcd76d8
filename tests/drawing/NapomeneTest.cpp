// The sheet's notes block: each sentence stands where the slab has what it speaks of, and only
// there; the numbers in it are the design's.
#include "core/ZopraCalc.h"
#include "drawing/crtez/Interno.h"
#include "zajednicko/ZadanaPloca.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zopra {
namespace {

bool Ima(const std::vector<std::string>& napomene, std::string_view dio) {
  return std::ranges::any_of(napomene, [&](const std::string& n) { return n.find(dio) != n.npos; });
}

TEST(Napomene, SamoReceniceKojeVrijedeZaPlocu) {
  const struct {
    const char* opis;
    void (*mijenjaj)(TUlaz&);
    bool kutovi, upeti, nastavci, mreze;
  } slucajevi[] = {
      {"zadana, četiri slobodno oslonjena ruba", [](TUlaz&) {}, true, false, false, false},
      {"četiri upeta ruba",
       [](TUlaz& u) {
         for (int i = 1; i <= 4; ++i) u.Rub[i] = {1, 4.5};
       },
       false, true, false, false},
      {"traka 0,5 x 20 m iz šipki od 12 m",
       [](TUlaz& u) {
         u.Lx = 0.5;
         u.Ly = 20;
         u.h = 0.15;
       },
       // Its corners are the plate's, as in every one-way slab.
       true, false, true, false},
      {"mreže, dva kontinuirana ruba",
       [](TUlaz& u) {
         u.TipArmature = 1;
         u.Rub[1] = {1, 4.5};
         u.Rub[4] = {1, 6.0};
       },
       true, true, false, true},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    const test::TPloca p = test::IzracunataPloca(s.mijenjaj);
    ASSERT_EQ(!p.Rezultat.Kutovi.empty(), s.kutovi);
    const std::vector<std::string> n = nacrt::NapomeneNacrta(p.Ulaz, p.Rezultat);
    EXPECT_TRUE(Ima(n, "Beton " + p.Ulaz.Beton + ", razred izloženosti XC1"));
    EXPECT_TRUE(Ima(n, "gornja ploha c = 20 mm, donja ploha c = 20 mm"));
    EXPECT_EQ(Ima(n, "Kutna armatura"), s.kutovi);
    EXPECT_EQ(Ima(n, "nad upetim rubovima"), s.upeti);
    EXPECT_EQ(Ima(n, "nastavljaju se preklopom l0 = "), s.nastavci);
    EXPECT_EQ(Ima(n, "Preklopi mreža"), s.mreze);
    EXPECT_EQ(n.back(), "Prije betoniranja armaturu preuzima nadzorni inženjer.");
    // Every chair type of the schedule is named with its count.
    for (const TPozicija& poz : p.Rezultat.Pozicije) {
      if (poz.Oblik == 3) {
        EXPECT_TRUE(Ima(n, "poz. " + std::to_string(poz.Broj) + " visine " +
                               FmtZarez(1, poz.KukaA * 100) + " cm – " +
                               std::to_string(poz.Komada) + " kom"));
      }
    }
    // A bar lap stated is one the schedule lays.
    for (const TPozicija& poz : p.Rezultat.Pozicije) {
      if (poz.Komad > 0 && poz.Preklop > 0) {
        EXPECT_TRUE(Ima(n, "l0 = " + FmtZarez(2, poz.Preklop) + " m"));
      }
    }
  }
}

// The mandrel of each bent diameter: 4 fi up to 16 mm, 7 fi above (EN 1992-1-1, Table 8.1N).
TEST(Napomene, TrnSavijanjaPoPromjeru) {
  const test::TPloca p = test::IzracunataPloca([](TUlaz& u) {
    u.FiMin = u.FiMax = 20;
    u.h = 0.3;
  });
  const std::vector<std::string> n = nacrt::NapomeneNacrta(p.Ulaz, p.Rezultat);
  bool fi20 = false;
  for (const TPozicija& poz : p.Rezultat.Pozicije) fi20 = fi20 || (poz.Oblik == 1 && poz.Fi == 20);
  ASSERT_TRUE(fi20);
  EXPECT_TRUE(Ima(n, "%%c20 – 140 mm"));
  EXPECT_TRUE(Ima(n, "%%c8 – 32 mm"));  // the chairs
}

}  // namespace
}  // namespace zopra

namespace zopra {
namespace {

// Wrapped to a narrow block, no line begins with a unit, a slash, a dash or an equals sign and
// none ends with a slash, a dash or an equals sign: "l0 = 0,61 m" and "0,34 / 0,30 m" are read
// whole; the words of the notes all come through, in order.
TEST(Napomene, PrelamanjeNeOdvajaBrojOdJedinice) {
  const test::TPloca p = test::IzracunataPloca([](TUlaz& u) {
    u.Lx = 0.5;
    u.Ly = 20;
    u.h = 0.15;
    u.TipArmature = 2;
  });
  for (const double sirina : {40.0, 60.0, 90.0}) {  // text heights
    SCOPED_TRACE(sirina);
    TCrtez c(50);
    const double H = 2.5 * 50;
    nacrt::CrtajNapomene(c, p.Ulaz, p.Rezultat, 0, 0, H, sirina * H);
    std::string sve;
    for (const TElement& e : c.Elementi) {
      ASSERT_EQ(e.Vrsta, veNatpis);
      const std::string& t = e.Tekst;
      for (const char* pocetak : {"m ", "m.", "m;", "mm", "cm", "kom", "/", "–", "="})
        EXPECT_FALSE(t.starts_with(pocetak)) << t;
      for (const char* kraj : {"/", "–", "="}) EXPECT_FALSE(t.ends_with(kraj)) << t;
      if (e.Tocke[0].X <= 0) continue;  // the heading and the notes' numbers
      EXPECT_LE(SirinaTeksta(t, H) + e.Tocke[0].X, sirina * H) << t;
      sve += (sve.empty() ? "" : " ") + t;
    }
    std::string ocekivano;
    for (const std::string& n : nacrt::NapomeneNacrta(p.Ulaz, p.Rezultat))
      ocekivano += (ocekivano.empty() ? "" : " ") + n;
    EXPECT_EQ(sve, ocekivano);
  }
}

// The fire resistance asked for reaches the notes with what the site must keep of it.
TEST(Napomene, OtpornostNaPozar) {
  const test::TPloca p = test::IzracunataPloca([](TUlaz& u) { u.Pozar = 3; });  // REI 90
  const std::vector<std::string> n = nacrt::NapomeneNacrta(p.Ulaz, p.Rezultat);
  EXPECT_TRUE(Ima(n,
                  "Otpornost na požar REI 90: osni razmak donje armature najmanje a = 15 mm, "
                  "debljina s negorivim podnim slojem najmanje hs = 100 mm"));
  const test::TPloca bez = test::IzracunataPloca([](TUlaz&) {});
  EXPECT_FALSE(Ima(nacrt::NapomeneNacrta(bez.Ulaz, bez.Rezultat), "Otpornost na požar"));
}

}  // namespace
}  // namespace zopra

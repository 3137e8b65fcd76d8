#include "ProracunPomoc.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace zopra;
using namespace zopra::test;

namespace {

// Restores the built-in catalogue after a test that replaced it.
class MrezeOdabir : public ::testing::Test {
 protected:
  void SetUp() override { UgradeneMreze(); }
  void TearDown() override { UgradeneMreze(); }
};

int Broj(const std::vector<std::string>& poruke, const std::string& dio) {
  return static_cast<int>(std::count_if(poruke.begin(), poruke.end(), [&](const std::string& p) {
    return p.find(dio) != std::string::npos;
  }));
}

}  // namespace

TEST_F(MrezeOdabir, NajlaksaMrezaIJednakaMasaRanijaUKatalogu) {
  Mreze.clear();
  DodajMrezu("A", 8, 150, 8, 150);  // 3,351 / 3,351
  DodajMrezu("B", 8, 150, 8, 150);  // same mass as A
  DodajMrezu("C", 10, 150, 10, 150);
  DodajMrezu("D", 7, 100, 4,
             250);  // 3,848 / 0,503, the lightest: too weak across for a distribution
  const double asD = AsUzduzne(MrezaKataloga(Mreze, 3));
  const struct {
    const char* opis;
    bool razdjelna;
    double asUzd, asPop, sUzd, sPop;
    int mreza;
  } slucajevi[] = {
      {"A i B jednake mase: ranija", false, 3.0, 3.0, 150, 150, 0},
      {"samo C dovoljno jaka", false, 3.5, 0, 150, 150, 2},
      {"razmak unutar 1e-6", false, 3.0, 0, 150 - 0.5e-6, 150, 0},
      {"najlakša D", false, 3.0, 0, 149, 250, 3},
      {"poprečni razmak D prevelik", false, 3.0, 0, 150, 249, 0},
      {"D: 0,503 < 0,2 x 3,848", true, 3.0, 0, 149, 250, -1},
      {"razdjelna: 20 % glavne", true, 3.0, 0, 150, 250, 0},
      {"razdjelna: veći zahtjev vrijedi", true, 3.0, 3.4, 150, 250, 2},
      {"površina unutar 1e-6", false, asD + 0.5e-6, 0, 100, 250, 3},
      {"površina iznad 1e-6", false, asD + 2e-6, 0, 100, 250, -1},
      {"nijedna", false, 20, 0, 450, 450, -1},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    EXPECT_EQ(NajlaksaMreza(s.razdjelna, s.asUzd, s.asPop, s.sUzd, s.sPop), s.mreza);
  }
}

TEST_F(MrezeOdabir, ZadanaZopraMrezamaIUSipkama) {
  TUlaz u = ZadanaZopra();
  u.TipArmature = 1;
  const TRezultat r = Izracunaj(u);
  EXPECT_EQ(r.Lok[0].Opis, "Q-283");
  EXPECT_EQ(r.Lok[1].Opis, "Q-283 (poprečne)");
  EXPECT_EQ(r.MrezaDonja, r.Lok[0].Mreza);
  EXPECT_TRUE(r.Lok[0].MrezaUzduzne);
  EXPECT_FALSE(r.Lok[1].MrezaUzduzne);
  EXPECT_EQ(r.Lok[0].Fi, 0);
  for (int i = 2; i <= 5; ++i) {
    const TLokacija& l = r.Lok[static_cast<std::size_t>(i)];
    EXPECT_EQ(l.Opis, "R-131 + U %%c8/15");
    EXPECT_EQ(l.FiU, 8);
    EXPECT_EQ(l.RazmakU, 150);
    EXPECT_EQ(l.FiRazdjelne, 0);
  }
  EXPECT_TRUE(r.Poruke.empty());
  EXPECT_TRUE(r.Zadovoljava);
}

TEST_F(MrezeOdabir, PraznjenjeKatalogaDajeMrezuISipkeSJednomNapomenom) {
  TUlaz u = ZadanaZopra();
  Mreze.resize(2);  // only are left
  u.TipArmature = 1;
  const TRezultat r = Izracunaj(u);
  const TLokacija& x = r.Lok[0];
  // Neither meets even AsMin of x (about 2,1 cm2/m): the last entry, Q-188, with bars
  EXPECT_EQ(x.Mreza, 1);
  EXPECT_GT(x.Fi, 0);
  EXPECT_TRUE(x.AsOK);
  EXPECT_EQ(x.Opis.rfind("Q-188 + %%c", 0), 0u);
  EXPECT_EQ(Broj(r.Poruke,
                 "Napomena: nijedna mreža iz kataloga ne pokriva potrebnu donju "
                 "armaturu - dodane su šipke (mreža + šipke)."),
            1);
  EXPECT_TRUE(r.Zadovoljava);
}

TEST_F(MrezeOdabir, GornjaZonaBezDovoljneMrezeUzimaNajjacuISipke) {
  TUlaz u = ZadanaZopra();
  u.TipArmature = 1;
  u.Lx = u.Ly = 8;
  u.h = 0.25;
  u.q = 10;
  PostaviRubove(u, "1111");
  const TRezultat r = Izracunaj(u);
  const TLokacija& l = r.Lok[2];
  ASSERT_GT(l.AsPotr, AsUzduzne(MrezaKataloga(Mreze, 12)));  // more than Q-785, the strongest
  EXPECT_EQ(l.Mreza, 12);
  EXPECT_GT(l.Fi, 0);
  EXPECT_TRUE(l.AsOK);
  EXPECT_EQ(Broj(r.Poruke,
                 "Napomena: za \"Ležaj lijevi (x=0), gornja zona\" nijedna mreža ne "
                 "pokriva potrebnu armaturu - dodane su šipke (mreža + šipke)."),
            1);
}

TEST_F(MrezeOdabir, MrezaISipkeSipkeDopunjujuNaDvostrukomRazmaku) {
  TUlaz u = ZadanaZopra();
  u.TipArmature = 2;
  u.Ly = 10;
  const TRezultat r = Izracunaj(u);
  const TLokacija& x = r.Lok[0];
  ASSERT_GE(x.Mreza, 0);
  EXPECT_GE(AsUzduzne(MrezaKataloga(Mreze, x.Mreza)), x.AsMin - 1e-6);
  EXPECT_GT(x.Razmak, x.sMax);  // bars between the wires at up to 2 sMax
  EXPECT_LE(x.Razmak, 2 * x.sMax);
  EXPECT_TRUE(x.AsOK);
  // The longer direction: a fifth of the main steel, or the plate's moment where it asks more.
  EXPECT_DOUBLE_EQ(r.Lok[1].AsPotr, std::max(0.2 * x.AsStv, r.Lok[1].As1));
  EXPECT_GT(r.Lok[1].As1, 0.0);
}

TEST_F(MrezeOdabir, ManjakUVrstamaMrezaUpozoravaKaoKodSipki) {
  TUlaz u = ZadanaZopra();
  Mreze.resize(1);  // only Q-131
  u.TipArmature = 1;
  u.FiMin = u.FiMax = 6;
  u.q = 20;
  const TRezultat r = Izracunaj(u);
  EXPECT_FALSE(r.Lok[0].AsOK);
  EXPECT_FALSE(r.Zadovoljava);
  EXPECT_EQ(Broj(r.Poruke,
                 "Upozorenje: za \"Polje, donja zona, smjer x\" nije moguće odabrati "
                 "šipke (As,potr = " +
                     FmtZarez(2, r.Lok[0].AsPotr) + " cm2/m)."),
            1);
}

TEST_F(MrezeOdabir, DonjaBezPokrivanjaUzimaNajlaksuZaMinimumISipkeOd8ZaSporedni) {
  TUlaz u = ZadanaZopra();  // puts the built-in catalogue back: replace it afterwards
  Mreze.clear();
  DodajMrezu("B", 6, 120, 6, 120);    // 2,356 both ways, heavier than A
  DodajMrezu("A", 6.5, 150, 4, 250);  // 2,212 / 0,503: the lightest meeting AsMin of x
  DodajMrezu("C", 5, 150, 5, 150);    // below AsMin: neither lightest nor last is right
  u.TipArmature = 1;
  u.FiMin = 10;
  const TRezultat r = Izracunaj(u);
  const TLokacija& x = r.Lok[0];
  const TLokacija& y = r.Lok[1];
  ASSERT_GT(x.AsPotr, AsUzduzne(MrezaKataloga(Mreze, 0)));  // no mesh covers the design
  EXPECT_EQ(x.Mreza, 1);
  EXPECT_EQ(y.Mreza, 1);
  EXPECT_FALSE(y.MrezaUzduzne);
  EXPECT_EQ(x.Fi, 10);  // the main direction adds bars from FiMin
  EXPECT_EQ(y.Fi, 8);   // the secondary one may go down to 8 mm
  EXPECT_TRUE(x.AsOK && y.AsOK);
  EXPECT_EQ(Broj(r.Poruke, "Napomena: nijedna mreža iz kataloga ne pokriva"), 1);
}

TEST_F(MrezeOdabir, MrezaISipkeSporedniSmjerDopunjujeOdFiMin) {
  TUlaz u = ZadanaZopra();  // puts the built-in catalogue back: replace it afterwards
  Mreze.clear();
  DodajMrezu("Q", 6.5, 150, 6.5, 150);  // 2,212 both ways: the minimum, not the design of y
  u.TipArmature = 2;
  u.FiMin = 10;
  u.q = 6;
  const TRezultat r = Izracunaj(u);
  const TLokacija& y = r.Lok[1];
  ASSERT_GT(y.AsPotr, AsPoprecne(MrezaKataloga(Mreze, 0)));
  EXPECT_EQ(y.Mreza, 0);
  EXPECT_EQ(y.Fi, 10);
  EXPECT_EQ(y.Razmak, 2 * y.sMax);
  EXPECT_TRUE(y.AsOK);
}

TEST_F(MrezeOdabir, GornjaBezPokrivanjaUzimaPrvuNajjacuDopustenogRazmaka) {
  TUlaz u = ZadanaZopra();  // puts the built-in catalogue back: replace it afterwards
  Mreze.clear();
  DodajMrezu("S", 5, 150, 5, 150);
  DodajMrezu("J", 12, 300, 6, 300);  // strongest, but wider than sMax = 250 mm
  DodajMrezu("K", 7, 150, 5, 250);
  DodajMrezu("K2", 7, 150, 5, 250);  // equal to K
  u.TipArmature = 1;
  PostaviRubove(u, "1111");
  const TRezultat r = Izracunaj(u);
  const TLokacija& l = r.Lok[2];
  ASSERT_EQ(l.sMax, 250);
  EXPECT_EQ(l.Mreza, 2);
  EXPECT_TRUE(l.MrezaUzduzne);
  EXPECT_GT(l.Fi, 0);
  EXPECT_TRUE(l.AsOK);
  EXPECT_EQ(l.FiRazdjelne, 0);
}

TEST_F(MrezeOdabir, TekstUSipkiPisePromjerIRazmakUCm) {
  const struct {
    int fi;
    double razmak;  // mm
    const char* opis;
  } slucajevi[] = {{8, 150, "R-131 + U %%c8/15"},
                   {10, 200, "R-131 + U %%c10/20"},
                   {8, 125, "R-131 + U %%c8/12,5"}};
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TUlaz u = ZadanaZopra();
    u.TipArmature = 1;
    u.FiU = s.fi;
    u.RazmakU = s.razmak;
    const TRezultat r = Izracunaj(u);
    EXPECT_EQ(r.Lok[3].Opis, s.opis);
  }
}

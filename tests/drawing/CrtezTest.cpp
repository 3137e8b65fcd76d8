// The drawing model: primitives, extents and the composite elements every drawing shares.
#include "drawing/ZopraCrtez.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zopra {
namespace {

std::size_t Broj(const TCrtez& c, std::uint8_t vrsta) {
  std::size_t n = 0;
  for (const TElement& e : c.Elementi) n += e.Vrsta == vrsta;
  return n;
}

// One rule for every printed length: to a tenth of a millimetre first, then half away from zero
// to the centimetre, whichever side of the half the double lies on.
TEST(Crtez, DuljinaNaCentimetarJednimPravilom) {
  const std::pair<double, const char*> slucajevi[] = {
      {0.775, "0,78"}, {1.065, "1,07"},  {1.235, "1,24"},   {2.754999999999999, "2,76"},
      {0.3, "0,30"},   {1.0649, "1,06"}, {-0.005, "-0,01"}, {0.004, "0,00"},
      {12.0, "12,00"}};
  for (const auto& [metri, tekst] : slucajevi) EXPECT_EQ(FmtDuljina(metri), tekst) << metri;
}

TEST(Crtez, PraznaSvjezaIOcisceniCrtez) {
  TCrtez c(50);
  const TGranice g = c.Granice();
  EXPECT_EQ(g.MinX, 0);
  EXPECT_EQ(g.MinY, 0);
  EXPECT_EQ(g.MaxX, 1);
  EXPECT_EQ(g.MaxY, 1);
  EXPECT_EQ(c.VisinaTeksta(), 125);

  c.DodajLiniju(SlojZopra, BojaCrna, 0, 0, 10, 10, 0.5);
  const TElement& e = c.Elementi[c.DodajElement(veKrug, SlojTekst, BojaCrvena, 0.3)];
  EXPECT_EQ(e.Sloj, "TEKST");
  EXPECT_EQ(e.Boja, 200);
  EXPECT_FALSE(e.Crtkano || e.Ispunjeno || e.Zatvoreno);
  EXPECT_TRUE(e.Tocke.empty() && e.Tekst.empty());
  EXPECT_EQ(e.Visina + e.Kut + e.Radijus, 0);
  c.Obrisi();
  EXPECT_TRUE(c.Elementi.empty());
}

TEST(Crtez, BojeSuCrvenaPlusZelenaPutaDvjestoPedesetSest) {
  EXPECT_EQ(BojaPloce, 192 + 256 * 224 + 65536 * 255);
  EXPECT_EQ(BojaDonjihMreza, 224 + 256 * 128);
  EXPECT_EQ(BojaKota, 0x505050);
}

TEST(Crtez, PolilinijaUzimaCijeleParoveKoordinata) {
  const struct {
    std::vector<double> k;
    std::size_t tocaka;
  } slucajevi[] = {{{}, 0},           {{1, 2}, 0},          {{1, 2, 3}, 0},
                   {{1, 2, 3, 4}, 2}, {{1, 2, 3, 4, 5}, 2}, {{1, 2, 3, 4, 5, 6}, 3}};
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.k.size());
    TCrtez c(50);
    c.DodajPoliliniju(s.k, SlojZopra, BojaCrna, 0.25, false, false);
    ASSERT_EQ(c.Elementi.size(), s.tocaka ? 1u : 0u);
    if (s.tocaka) {
      EXPECT_EQ(c.Elementi[0].Tocke.size(), s.tocaka);
      EXPECT_EQ(c.Elementi[0].Tocke.back().Y, s.k[2 * s.tocaka - 1]);
    }
  }
}

TEST(Crtez, PravokutnikJeZatvorenaPolilinijaObrnutoOdKazaljke) {
  TCrtez c(50);
  c.DodajPravokutnik(SlojIspuna, BojaPloce, 1, 2, 3, 4, 0.1, true, true);
  const TElement& e = c.Elementi.at(0);
  EXPECT_TRUE(e.Zatvoreno && e.Ispunjeno && e.Crtkano);
  const std::vector<std::pair<double, double>> ocekivano{{1, 2}, {3, 2}, {3, 4}, {1, 4}};
  ASSERT_EQ(e.Tocke.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(e.Tocke[i].X, ocekivano[i].first);
    EXPECT_EQ(e.Tocke[i].Y, ocekivano[i].second);
  }
}

TEST(Crtez, GraniceNatpisaPoSirinamaZnakovaPoravnanjuIKutu) {
  // "%%c10" is the three glyphs Ø, 1, 0: 778 + 556 + 556 thousandths of the em; the em is
  // EmPoVisini times the capital height; the box reaches 0,212 em below and 0,905 em above the
  // baseline. An unknown alignment is drawn left-aligned, as the pictures draw it.
  const double em = EmPoVisini * 10, w = 1.890 * em, dolje = 0.212 * em, gore = 0.905 * em;
  ASSERT_DOUBLE_EQ(SirinaTeksta("%%c10", 10), w);
  // "Širina": Š 667, i 222, r 333, i 222, n 556, a 556.
  const double wS = 2.556 * em;
  ASSERT_DOUBLE_EQ(SirinaTeksta("Širina", 10), wS);
  const struct {
    const char* tekst;
    int por;
    double kut;
    TGranice g;
  } slucajevi[] = {
      {"%%c10", 0, 0, {100, 200 - dolje, 100 + w, 200 + gore}},
      {"%%c10", 1, 0, {100 - w / 2, 200 - dolje, 100 + w / 2, 200 + gore}},
      {"%%c10", 2, 0, {100 - w, 200 - dolje, 100, 200 + gore}},
      {"%%c10", 7, 0, {100, 200 - dolje, 100 + w, 200 + gore}},
      {"Širina", 0, 90, {100 - gore, 200, 100 + dolje, 200 + wS}},
      {"Širina", 1, 90, {100 - gore, 200 - wS / 2, 100 + dolje, 200 + wS / 2}},
      {"Širina", 2, 90, {100 - gore, 200 - wS, 100 + dolje, 200}},
      {"Širina", 0, 180, {100 - wS, 200 - gore, 100, 200 + dolje}},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(std::string(s.tekst) + " " + std::to_string(s.por) + " " + std::to_string(s.kut));
    TCrtez c(50);
    c.DodajNatpis(s.tekst, s.por, 100, 200, 10, s.kut, SlojTekst, BojaCrna);
    const TGranice g = c.Granice();
    EXPECT_NEAR(g.MinX, s.g.MinX, 1e-9);
    EXPECT_NEAR(g.MinY, s.g.MinY, 1e-9);
    EXPECT_NEAR(g.MaxX, s.g.MaxX, 1e-9);
    EXPECT_NEAR(g.MaxY, s.g.MaxY, 1e-9);
  }
  // At 45 degrees the box is turned, not swapped: its far corner lies at (w - gore) / sqrt 2.
  TCrtez c(50);
  c.DodajNatpis("Širina", 0, 0, 0, 10, 45, SlojTekst, BojaCrna);
  EXPECT_NEAR(c.Granice().MaxY, (wS + gore) / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(c.Granice().MinX, -gore / std::sqrt(2.0), 1e-9);
}

TEST(Crtez, KontrolniZnakoviNatpisaPostajuRazmaci) {
  // The same text reaches the EMF, the DXF and the PNG: a tab or line break of a user text must
  // not break it in any of them.
  TCrtez c(50);
  c.DodajNatpis("POZ\t1\r\nA", 0, 0, 0, 10, 0, SlojTekst, 7);
  EXPECT_EQ(c.Elementi.back().Tekst, "POZ 1  A");
}

TEST(Crtez, GraniceKrugaBezDebljineILinijeIPolilinije) {
  TCrtez c(50);
  c.DodajKrug(SlojPozicije, BojaCrna, 0, 0, 5, 10, false);
  c.DodajLiniju(SlojZopra, BojaCrna, -2, 3, 8, 4, 0.5);
  c.DodajPoliliniju({1, 1, 2, -9}, SlojZopra, BojaCrna, 0.5, false, false);
  const TGranice g = c.Granice();
  EXPECT_EQ(g.MinX, -5);
  EXPECT_EQ(g.MinY, -9);
  EXPECT_EQ(g.MaxX, 8);
  EXPECT_EQ(g.MaxY, 5);
}

// Every edge with a neighbouring field, clamped or simply supported, has concrete beyond it.
TEST(Crtez, DuljinaSusjedaZaSvakiRubSaSusjedom) {
  TUlaz u;
  u.Rub[1] = {0, 3.0};
  u.Rub[2] = {1, 3.0};
  u.Rub[3] = {1, 0.0};
  u.Rub[4] = {1, 4.5};
  EXPECT_DOUBLE_EQ(DuljinaSusjeda(u, 1), 1500);
  EXPECT_DOUBLE_EQ(DuljinaSusjeda(u, 2), 1500);
  EXPECT_EQ(DuljinaSusjeda(u, 3), 0);
  EXPECT_DOUBLE_EQ(DuljinaSusjeda(u, 4), 2000);
  EXPECT_EQ(Mm(4.5), 4500);
}

TEST(Kota, JednakeTockeNeCrtajuNista) {
  TCrtez c(50);
  c.DodajKotu("0", 5, 5, 5, 5, 100);
  c.DodajPrekid(1, 2, 1, 2);
  EXPECT_TRUE(c.Elementi.empty());
}

TEST(Kota, VodoravnaSNegativnimOdmakomLeziIspodTekstIznadLinije) {
  TCrtez c(50);
  c.DodajKotu("6,00", 0, 0, 6000, 0, -900);
  ASSERT_EQ(c.Elementi.size(), 6u);
  for (std::size_t i = 0; i < 5; ++i) {
    const TElement& e = c.Elementi[i];
    EXPECT_EQ(e.Vrsta, veLinija);
    EXPECT_EQ(e.Sloj, "KOTE");
    EXPECT_EQ(e.Boja, BojaKota);
    EXPECT_EQ(e.Debljina, i < 3 ? 0.18 : 0.35);
  }
  // Extension line from 0,1 * odmak to A1 + u * n with n pointing up: with a negative offset it
  // ends 75 (1,5 * scale) short of the dimension line instead of crossing it.
  const TElement& pomocna = c.Elementi[0];
  EXPECT_DOUBLE_EQ(pomocna.Tocke[0].Y, -90);
  EXPECT_DOUBLE_EQ(pomocna.Tocke[1].Y, -825);
  const TElement& linija = c.Elementi[2];
  EXPECT_DOUBLE_EQ(linija.Tocke[0].X, -75);
  EXPECT_DOUBLE_EQ(linija.Tocke[1].X, 6075);
  EXPECT_DOUBLE_EQ(linija.Tocke[0].Y, -900);
  const TElement& kvacica = c.Elementi[3];  // always lower left to upper right
  EXPECT_DOUBLE_EQ(kvacica.Tocke[0].X, -52.5);
  EXPECT_DOUBLE_EQ(kvacica.Tocke[0].Y, -952.5);
  EXPECT_DOUBLE_EQ(kvacica.Tocke[1].Y, -847.5);
  const TElement& tekst = c.Elementi[5];
  EXPECT_EQ(tekst.Kut, 0);
  EXPECT_EQ(tekst.Poravnanje, 1);
  EXPECT_EQ(tekst.Visina, 125);
  EXPECT_DOUBLE_EQ(tekst.Tocke[0].X, 3000);
  EXPECT_DOUBLE_EQ(tekst.Tocke[0].Y, -860);
}

TEST(Kota, OkomitaOdgoreDoljeSNegativnimOdmakomLeziLijevo) {
  TCrtez c(50);
  c.DodajKotu("4,50", 0, 4500, 0, 0, -900);
  ASSERT_EQ(c.Elementi.size(), 6u);
  EXPECT_DOUBLE_EQ(c.Elementi[2].Tocke[0].X, -900);
  EXPECT_DOUBLE_EQ(c.Elementi[2].Tocke[0].Y, 4575);
  const TElement& tekst = c.Elementi[5];
  EXPECT_EQ(tekst.Kut, 90);
  EXPECT_DOUBLE_EQ(tekst.Tocke[0].X, -940);
  EXPECT_DOUBLE_EQ(tekst.Tocke[0].Y, 2250);
  // A dimension at exactly 45 degrees is vertical too.
  c.Obrisi();
  c.DodajKotu("k", 0, 0, 100, 100, 10);
  EXPECT_EQ(c.Elementi.back().Kut, 90);
}

TEST(Kota, OznakaPozicijeIPrekid) {
  TCrtez c(50);
  c.DodajOznakuPozicije(12, BojaGornjih, 1000, 2000);
  ASSERT_EQ(c.Elementi.size(), 2u);
  EXPECT_EQ(c.Elementi[0].Vrsta, veKrug);
  EXPECT_DOUBLE_EQ(c.Elementi[0].Radijus, 106.25);
  EXPECT_EQ(c.Elementi[1].Tekst, "12");
  EXPECT_DOUBLE_EQ(c.Elementi[1].Tocke[0].Y, 2000 - 56.25);
  EXPECT_DOUBLE_EQ(c.Elementi[1].Visina, 112.5);
  EXPECT_EQ(c.Elementi[1].Sloj, "POZICIJE");

  c.Obrisi();
  c.DodajPrekid(0, 0, 1000, 0);  // t = 100
  ASSERT_EQ(c.Elementi.size(), 1u);
  const std::vector<TTocka>& t = c.Elementi[0].Tocke;
  const double ocekivano[6][2] = {{0, 0}, {400, 0}, {470, 100}, {530, -100}, {600, 0}, {1000, 0}};
  ASSERT_EQ(t.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_DOUBLE_EQ(t[i].X, ocekivano[i][0]);
    EXPECT_DOUBLE_EQ(t[i].Y, ocekivano[i][1]);
  }
  EXPECT_FALSE(c.Elementi[0].Zatvoreno);
}

TEST(Obris, OsloncimaISusjedimaUpetihRubova) {
  TUlaz u;
  u.Lx = 4.5;
  u.Ly = 6;
  u.t = 0.3;
  u.Rub[2] = {1, 3.0};  // stub 1500 to the right
  TCrtez c(50);
  c.DodajObris(u, true, 0, 0);
  // outline, 4 strips, 2 continuation lines and a break line
  ASSERT_EQ(c.Elementi.size(), 8u);
  EXPECT_DOUBLE_EQ(c.Elementi[0].Tocke[0].X, -150);
  EXPECT_DOUBLE_EQ(c.Elementi[0].Tocke[2].Y, 6150);
  for (std::size_t i = 1; i <= 4; ++i) {
    EXPECT_EQ(c.Elementi[i].Sloj, "OSLONCI");
    EXPECT_TRUE(c.Elementi[i].Crtkano);
  }
  EXPECT_DOUBLE_EQ(c.Elementi[2].Tocke[0].X, 4350);  // right strip
  EXPECT_DOUBLE_EQ(c.Elementi[5].Tocke[1].X, 4650 + 1500);
  const TElement& prekid = c.Elementi[7];
  EXPECT_DOUBLE_EQ(prekid.Tocke.front().Y, -450);
  EXPECT_DOUBLE_EQ(prekid.Tocke.back().Y, 6450);
  EXPECT_DOUBLE_EQ(prekid.Tocke.back().X, 6150);

  c.Obrisi();
  c.DodajObris(u, false, 0, 0);
  EXPECT_EQ(c.Elementi.size(), 4u);
  EXPECT_EQ(Broj(c, vePolilinija), 2u);
}

}  // namespace
}  // namespace zopra

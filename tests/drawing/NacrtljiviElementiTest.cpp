// One rule for drawable elements: what the model leaves out, the DXF and the EMF picture both
// leave out, with its layer and its extents; no number reaches an integer cast undefined.
#include "drawing/ZopraCrtez.h"
#include "drawing/ZopraDXF.h"
#include "drawing/ZopraEMF.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace zopra {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Each case breaks an element that is drawable as it stands: a line from (0, 0) to (1e9, 1e9)
// on its own layer, right at the limit.
const struct {
  const char* opis;
  void (*kvari)(TElement&);
} Pokvareni[] = {
    {"linija s jednom tockom", [](TElement& e) { e.Tocke.resize(1); }},
    {"linija bez tocaka", [](TElement& e) { e.Tocke.clear(); }},
    {"polilinija s jednom tockom",
     [](TElement& e) {
       e.Vrsta = vePolilinija;
       e.Tocke.resize(1);
     }},
    {"natpis bez sidra",
     [](TElement& e) {
       e.Vrsta = veNatpis;
       e.Tekst = "x";
       e.Tocke.clear();
     }},
    {"krug bez sredista",
     [](TElement& e) {
       e.Vrsta = veKrug;
       e.Radijus = 5;
       e.Tocke.clear();
     }},
    {"koordinata nan", [](TElement& e) { e.Tocke[1].X = NaN; }},
    {"koordinata inf", [](TElement& e) { e.Tocke[0].Y = Inf; }},
    {"koordinata 1e30", [](TElement& e) { e.Tocke[1].Y = 1e30; }},
    {"koordinata malo iza granice", [](TElement& e) { e.Tocke[0].X = -1.000001e9; }},
    {"polumjer nan",
     [](TElement& e) {
       e.Vrsta = veKrug;
       e.Radijus = NaN;
     }},
    {"polumjer 1e30",
     [](TElement& e) {
       e.Vrsta = veKrug;
       e.Radijus = 1e30;
     }},
    {"visina natpisa inf",
     [](TElement& e) {
       e.Vrsta = veNatpis;
       e.Tekst = "x";
       e.Visina = Inf;
     }},
    {"kut natpisa nan",
     [](TElement& e) {
       e.Vrsta = veNatpis;
       e.Tekst = "x";
       e.Visina = 125;
       e.Kut = NaN;
     }},
};

TEST(MozeSeNacrtati, PotrebneTockeIKonacniBrojeviDoGranice) {
  TCrtez c(50);
  c.DodajLiniju(SlojKote, BojaKota, 0, 0, 1e9, -1e9, 0.18);
  EXPECT_TRUE(MozeSeNacrtati(c.Elementi.back()));  // the limit itself is drawn
  for (const auto& s : Pokvareni) {
    SCOPED_TRACE(s.opis);
    TElement e = c.Elementi.back();
    s.kvari(e);
    EXPECT_FALSE(MozeSeNacrtati(e));
  }
}

TEST(MozeSeNacrtati, DxfIEmfIzostavljajuIstoSaSlojemIGranicama) {
  TCrtez ispravni(50);
  ispravni.DodajLiniju(SlojZopra, BojaCrna, 0, 0, 10, 20, 0.5);
  ispravni.DodajNatpis("Ø 10", 1, 5, 5, 125, 0, SlojTekst, BojaCrna);
  const std::string dxf = DxfTekst(ispravni);
  const std::string emf = EmfSlika(ispravni, 120, 110).Bajtovi;
  for (const auto& s : Pokvareni) {
    SCOPED_TRACE(s.opis);
    TCrtez c = ispravni;
    c.DodajLiniju(SlojKote, BojaKota, 0, 0, 1e9, 1e9, 0.18);
    s.kvari(c.Elementi.back());
    const std::string d = DxfTekst(c);
    EXPECT_EQ(d, dxf);
    EXPECT_EQ(d.find("nan"), std::string::npos);
    EXPECT_EQ(d.find("inf"), std::string::npos);
    EXPECT_EQ(EmfSlika(c, 120, 110).Bajtovi, emf);
    const TGranice g = c.Granice(), g0 = ispravni.Granice();
    EXPECT_EQ(g.MaxX, g0.MaxX);
    EXPECT_EQ(g.MaxY, g0.MaxY);
  }
}

TEST(CijeliEmf, NajbliziCijeliParniNaPoloviciDrziGraniceINaNJeNula) {
  const struct {
    double x;
    std::int32_t ocekivano;
  } slucajevi[] = {
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {-0.4, 0},
      {2147483646.6, INT32_MAX},
      {1e30, INT32_MAX},
      {Inf, INT32_MAX},
      {-2147483648.4, INT32_MIN},
      {-1e30, INT32_MIN},
      {-Inf, INT32_MIN},
      {NaN, 0},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.x);
    EXPECT_EQ(CijeliEmf(s.x), s.ocekivano);
  }
}

TEST(CijeliEmf, GolemaSlikaNePrelaziCijeleBrojeve) {
  // A box far larger than any paper: the frame sizes saturate instead of overflowing.
  TCrtez c(50);
  c.DodajLiniju(SlojZopra, BojaCrna, -1e9, -1e9, 1e9, 1e9, 0.5);
  const TEmfSlika s = EmfSlika(c, 1e12, 1e12);
  EXPECT_FALSE(s.Bajtovi.empty());
  EXPECT_GT(s.Velicina.Sirina, 0);
}

}  // namespace
}  // namespace zopra

// A drawing rendered to EMF: fitting into the box, pens, dashes, text heights and shapes.
#include "EmfZapisi.h"
#include "drawing/ZopraEMF.h"
#include "zajednicko/PrivremenaMapa.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zopra {
namespace {

using test::Tipovi;
using test::TZapis;
using test::Zapisi;
using V = std::vector<std::uint32_t>;

// Records drawn for the elements: without the opening three, the closing null pen and EOF.
std::vector<TZapis> ZapisiElemenata(const TEmfSlika& s) {
  auto z = Zapisi(s.Bajtovi);
  EXPECT_GE(z.size(), 6u);
  EXPECT_EQ((V{z[1].Tip, z[2].Tip, z[3].Tip}),
            (V{EMR_SETBKMODE, EMR_SETMAPMODE, EMR_SELECTOBJECT}));
  EXPECT_EQ(static_cast<std::uint32_t>(z[3].Cijeli(0)), NullBrush);
  // The closing BezOlovke: the null pen, and the deletion of a pen still selected.
  const bool brise = z[z.size() - 2].Tip == EMR_DELETEOBJECT;
  const TZapis& nula = z[z.size() - (brise ? 3 : 2)];
  EXPECT_EQ(nula.Tip, EMR_SELECTOBJECT);
  EXPECT_EQ(static_cast<std::uint32_t>(nula.Cijeli(0)), NullPen);
  return {z.begin() + 4, z.end() - (brise ? 3 : 2)};
}

TEST(CrtezUEmf, CrtezSePrilagodavaOkviru) {
  TCrtez c(50);
  c.DodajLiniju(SlojZopra, BojaCrna, 0, 0, 10000, 5000, 0.5);
  c.DodajNatpis("A", 1, 5000, 2500, 125, 0, SlojTekst, BojaCrna);
  std::ostringstream izlaz;
  izlaz << "xy";
  const TVelicinaSlike v = CrtezUEmf(c, izlaz, 300, 160);  // S = 296 * 20 / 10000 = 0,592
  EXPECT_DOUBLE_EQ(v.Sirina, 300);
  EXPECT_DOUBLE_EQ(v.Visina, 152);
  const std::string b = izlaz.str().substr(2);
  EXPECT_EQ(izlaz.str().substr(0, 2), "xy");
  const auto z = Zapisi(b);
  EXPECT_EQ(z[0].Cijeli(2), 5999);
  EXPECT_EQ(z[0].Cijeli(3), 3039);
  const auto e = ZapisiElemenata(EmfSlika(c, 300, 160));
  EXPECT_EQ(Tipovi(e), (V{EMR_CREATEPEN, EMR_SELECTOBJECT, EMR_MOVETOEX, EMR_LINETO,
                          EMR_EXTCREATEFONTINDIRECTW, EMR_SELECTOBJECT, EMR_SETTEXTCOLOR,
                          EMR_SETTEXTALIGN, EMR_EXTTEXTOUTW}));
  EXPECT_EQ(e[0].Cijeli(2), 15);  // round(0,5 * 50 * 0,592) = 15 units
  // y points down: the model origin is the lower left corner, 2 mm inside the picture.
  EXPECT_EQ(
      (std::vector<std::int32_t>{e[2].Cijeli(0), e[2].Cijeli(1), e[3].Cijeli(0), e[3].Cijeli(1)}),
      (std::vector<std::int32_t>{40, 3000, 5960, 40}));
  EXPECT_EQ(e[4].Cijeli(1), -103);  // round(125 * 0,592 / 0,716)
  EXPECT_EQ(e[8].Cijeli(7), 3000);
  EXPECT_EQ(e[8].Cijeli(8), 1520);
}

TEST(CrtezUEmf, DebljinaOlovkeIzmedjuJedanIŠesnaest) {
  const struct {
    double debljina, duljina;
    std::int32_t olovka;
  } slucajevi[] = {
      {0.18, 10000, 1},  // S = 25 * 20 / 10000 = 0,05
      {0.5, 100, 16},    // S = 5: 125 lowered to 16
      {0.5, 1000, 12},   // S = 0,5: round(12,5) goes to the even 12
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.duljina);
    TCrtez c(50);
    c.DodajLiniju(SlojZopra, BojaCrna, 0, 0, s.duljina, 0, s.debljina);
    const auto e = ZapisiElemenata(EmfSlika(c, 29, 1000));
    ASSERT_EQ(e[0].Tip, EMR_CREATEPEN);
    EXPECT_EQ(e[0].Cijeli(2), s.olovka);
  }
}

TEST(CrtezUEmf, CrtkanaLinijaPocinjeCrtomIReseSeNaKraju) {
  TCrtez c(50);  // dash 125, gap 60
  c.DodajLiniju(SlojOslonci, BojaOslonaca, 0, 0, 300, 0, 0.25, true);
  const auto e = ZapisiElemenata(EmfSlika(c, 19, 100));  // S = 15 * 20 / 300 = 1
  ASSERT_EQ(Tipovi(e), (V{EMR_CREATEPEN, EMR_SELECTOBJECT, EMR_MOVETOEX, EMR_LINETO, EMR_MOVETOEX,
                          EMR_LINETO}));
  // x = model x + 40; the zero-height extents become 1 mm high, so y = 1 + 40.
  const std::int32_t ocekivano[4][2] = {{40, 41}, {165, 41}, {225, 41}, {340, 41}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(e[2 + i].Cijeli(0), ocekivano[i][0]);
    EXPECT_EQ(e[2 + i].Cijeli(1), ocekivano[i][1]);
  }

  // A closed dashed rectangle restarts the pattern on each of its four sides.
  c.Obrisi();
  c.DodajPravokutnik(SlojOslonci, BojaOslonaca, 0, 0, 100, 100, 0.25, true, false);
  const auto p = ZapisiElemenata(EmfSlika(c, 100, 100));
  EXPECT_EQ(p.size(), 2u + 4 * 2);
}

TEST(CrtezUEmf, CrtkanaLinijaBezMjerilaSeNeCrtaINeVisi) {
  // Without a positive scale the dash and the gap are not positive: the pattern would never
  // advance, so nothing is drawn after the pen.
  for (const double mjerilo : {0.0, -50.0}) {
    SCOPED_TRACE(mjerilo);
    TCrtez c(mjerilo);
    c.DodajLiniju(SlojOslonci, BojaOslonaca, 0, 0, 300, 0, 0.25, true);
    EXPECT_EQ(Tipovi(ZapisiElemenata(EmfSlika(c, 100, 100))), (V{EMR_CREATEPEN, EMR_SELECTOBJECT}));
  }
}

TEST(CrtezUEmf, IspunjeniTrokutBezObrisa) {
  TCrtez c(50);
  c.DodajPoliliniju({0, 0, 100, 0, 50, 80}, SlojDijagram, BojaIspuneDijagrama, 0.1, true, true,
                    true);
  const auto e = ZapisiElemenata(EmfSlika(c, 100, 100));
  ASSERT_EQ(Tipovi(e), (V{EMR_SELECTOBJECT, EMR_CREATEBRUSHINDIRECT, EMR_SELECTOBJECT, EMR_POLYGON,
                          EMR_SELECTOBJECT, EMR_DELETEOBJECT}));
  EXPECT_EQ(static_cast<std::uint32_t>(e[0].Cijeli(0)), NullPen);
  EXPECT_EQ(e[1].Cijeli(2), BojaIspuneDijagrama);
  EXPECT_EQ(e[3].Velicina, 52u);
  EXPECT_EQ(static_cast<std::uint32_t>(e[4].Cijeli(0)), NullBrush);
  EXPECT_EQ(e[5].Cijeli(0), e[1].Cijeli(0));
}

TEST(CrtezUEmf, ZatvorenaPolilinijaPonavljaPrvuTockuIKrugovi) {
  TCrtez c(50);
  c.DodajPravokutnik(SlojZopra, BojaCrna, 0, 0, 100, 50, 0.5, false, false);
  c.DodajKrug(SlojPozicije, BojaCrvena, 50, 25, 10, 0.25, false);
  c.DodajKrug(SlojPozicije, BojaCrvena, 50, 25, 0.001, 0.25, true);
  const auto e = ZapisiElemenata(EmfSlika(c, 24, 100));  // S = 20 * 20 / 100 = 4
  ASSERT_EQ(Tipovi(e), (V{EMR_CREATEPEN, EMR_SELECTOBJECT, EMR_POLYLINE, EMR_CREATEPEN,
                          EMR_SELECTOBJECT, EMR_DELETEOBJECT, EMR_ELLIPSE, EMR_SELECTOBJECT,
                          EMR_DELETEOBJECT, EMR_CREATEBRUSHINDIRECT, EMR_SELECTOBJECT, EMR_ELLIPSE,
                          EMR_SELECTOBJECT, EMR_DELETEOBJECT}));
  EXPECT_EQ(e[2].Cijeli(4), 5);  // four corners and the first again
  EXPECT_EQ(e[2].Cijeli(5), e[2].Cijeli(13));
  EXPECT_EQ(e[2].Cijeli(6), e[2].Cijeli(14));
  // centre (240, 140), radius 40; the tiny disc is raised to radius 1
  EXPECT_EQ(
      (std::vector<std::int32_t>{e[6].Cijeli(0), e[6].Cijeli(1), e[6].Cijeli(2), e[6].Cijeli(3)}),
      (std::vector<std::int32_t>{200, 100, 280, 180}));
  EXPECT_EQ((std::vector<std::int32_t>{e[11].Cijeli(0), e[11].Cijeli(1), e[11].Cijeli(2),
                                       e[11].Cijeli(3)}),
            (std::vector<std::int32_t>{239, 139, 241, 141}));
}

TEST(CrtezUEmf, PrazanCrtezJeJedanMilimetarModelaUOkviru) {
  const TCrtez c(50);
  const TEmfSlika s = EmfSlika(c, 300, 160);  // S = 156 * 20 / 1 = 3120
  EXPECT_DOUBLE_EQ(s.Velicina.Sirina, 160);
  EXPECT_DOUBLE_EQ(s.Velicina.Visina, 160);
  EXPECT_EQ(Tipovi(Zapisi(s.Bajtovi)), (V{EMR_HEADER, EMR_SETBKMODE, EMR_SETMAPMODE,
                                          EMR_SELECTOBJECT, EMR_SELECTOBJECT, EMR_EOF}));
}

TEST(CrtezUEmf, SpremanjeUDatotekuIGreskaSNazivom) {
  TCrtez c(50);
  c.DodajLiniju(SlojZopra, BojaCrna, 0, 0, 100, 100, 0.5);
  const test::TPrivremenaMapa mapa;
  const auto put = mapa / "crtez.emf";
  SpremiEmf(c, put, 100, 100);
  std::ifstream f(put, std::ios::binary);
  const std::string procitano((std::istreambuf_iterator<char>(f)), {});
  EXPECT_EQ(procitano, EmfSlika(c, 100, 100).Bajtovi);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mapa.Put()), {}), 1);  // no leftovers

  const auto nemoguce = mapa / "nema" / "crtez.emf";
  try {
    SpremiEmf(c, nemoguce, 100, 100);
    ADD_FAILURE() << "nema iznimke";
  } catch (const std::runtime_error& g) {
    EXPECT_EQ(std::string(g.what()),
              "Datoteku \"" + nemoguce.string() + "\" nije moguće spremiti: mapa ne postoji.");
  }
}

}  // namespace
}  // namespace zopra

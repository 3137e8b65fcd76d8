// The static-system drawing: scale, support symbols, labels, dimensions, direction and loads.
#include "drawing/ZopraCrtez.h"
#include "drawing/crtez/Natpisi.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zopra {
namespace {

struct TPloca {
  TUlaz u;
  TRezultat r;
  TPloca(double lx, double ly, int upetiRubovi = 0) {
    u.Lx = lx;
    u.Ly = ly;
    u.h = 0.18;
    u.q = 3;
    for (int i = 1; i <= 4; ++i) u.Rub[i].TipRuba = (upetiRubovi >> (i - 1)) & 1;
    r.gk = 5.5;
    r.pEd = 11.93;
  }
};

std::size_t Broj(const TCrtez& c, std::string_view sloj, std::uint8_t vrsta) {
  return static_cast<std::size_t>(
      std::count_if(c.Elementi.begin(), c.Elementi.end(),
                    [&](const TElement& e) { return e.Sloj == sloj && e.Vrsta == vrsta; }));
}

const TElement* Natpis(const TCrtez& c, std::string_view tekst) {
  for (const TElement& e : c.Elementi) {
    if (e.Vrsta == veNatpis && e.Tekst == tekst) return &e;
  }
  return nullptr;
}

TEST(StatickiSustav, KvadratSestPutaSestSimbolaPoRubu) {
  const struct {
    int upeti;
    std::size_t trokuta, linija;
  } slucajevi[] = {
      {0b0000, 4 * 14, 0},             // 13 intervals of 450 -> 14 triangles per edge
      {0b1111, 0, 4 * (1 + 28)},       // 27 intervals of 225 -> 28 hatch lines + the edge line
      {0b0101, 2 * 14, 2 * (1 + 28)},  // edges 1 and 3 clamped
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.upeti);
    TPloca p(6, 6, s.upeti);
    TCrtez c(50);
    CrtajStatickiSustav(p.u, p.r, c);
    EXPECT_EQ(c.Mjerilo, 50);
    EXPECT_EQ(Broj(c, SlojOslonci, vePolilinija), s.trokuta);
    EXPECT_EQ(Broj(c, SlojOslonci, veLinija), s.linija);
  }
}

TEST(StatickiSustav, UskaTrakaImaBaremTriTrokutaIDvijeSrafure) {
  TPloca p(20, 0.5, 0b0010);  // edge 2 (short, right) clamped
  TCrtez c(50);
  CrtajStatickiSustav(p.u, p.r, c);
  EXPECT_DOUBLE_EQ(c.Mjerilo, 20000.0 / 120);
  const double D = 3 * c.Mjerilo;
  // Edge 1: 500 / (3 D) rounds to 0, raised to 2 -> 3 triangles; long edges 20000 / 1500 -> 13.
  EXPECT_EQ(Broj(c, SlojOslonci, vePolilinija), 3u + 14 + 14);
  // Edge 2: the edge line and round(500 / 750) + 1 = 2 hatch lines.
  EXPECT_EQ(Broj(c, SlojOslonci, veLinija), 3u);
  const TElement& srafura =
      *std::find_if(c.Elementi.rbegin(), c.Elementi.rend(),
                    [](const TElement& e) { return e.Sloj == SlojOslonci && e.Vrsta == veLinija; });
  EXPECT_DOUBLE_EQ(srafura.Tocke[1].X - srafura.Tocke[0].X, D);        // outwards
  EXPECT_DOUBLE_EQ(srafura.Tocke[1].Y - srafura.Tocke[0].Y, 0.6 * D);  // along the edge

  // A clamped edge shorter than 0,75 D would get no interval at all; it keeps one (two hatch
  // lines at its ends) instead of dividing by zero.
  TPloca kratka(20, 0.3, 0b0001);
  CrtajStatickiSustav(kratka.u, kratka.r, c);  // 300 / (1,5 * 500) rounds to 0
  std::vector<const TElement*> linije;
  for (const TElement& e : c.Elementi) {
    if (e.Sloj == SlojOslonci && e.Vrsta == veLinija) linije.push_back(&e);
  }
  ASSERT_EQ(linije.size(), 3u);
  EXPECT_DOUBLE_EQ(linije[1]->Tocke[0].Y, 0);
  EXPECT_DOUBLE_EQ(linije[2]->Tocke[0].Y, 300);
}

TEST(StatickiSustav, RedoslijedIPrviElementi) {
  TPloca p(4.5, 6, 0b1000);
  TCrtez c(50);
  c.DodajLiniju(SlojZopra, BojaCrna, 0, 0, 1, 1, 1);  // emptied first
  CrtajStatickiSustav(p.u, p.r, c);
  ASSERT_GT(c.Elementi.size(), 2u);
  EXPECT_EQ(c.Elementi[0].Sloj, "ZOPRA");
  EXPECT_EQ(c.Elementi[0].Debljina, 0.7);
  EXPECT_FALSE(c.Elementi[0].Ispunjeno);
  EXPECT_EQ(c.Elementi[1].Sloj, "ISPUNA");
  EXPECT_TRUE(c.Elementi[1].Ispunjeno);
  EXPECT_EQ(c.Elementi[1].Boja, BojaPloce);
  // The last two are the origin labels at (-1,4 D, -2 D).
  const TElement& x = c.Elementi[c.Elementi.size() - 2];
  const TElement& nula = c.Elementi.back();
  EXPECT_EQ(x.Tekst, "x");
  EXPECT_EQ(x.Poravnanje, 2);
  EXPECT_EQ(nula.Tekst, "0");
  EXPECT_EQ(nula.Poravnanje, 0);
  EXPECT_DOUBLE_EQ(nula.Tocke[0].X, -210);
  EXPECT_DOUBLE_EQ(nula.Tocke[0].Y, -300);
  EXPECT_DOUBLE_EQ(nula.Visina, 100);
  EXPECT_EQ(nula.Boja, BojaKota);
}

TEST(StatickiSustav, NaziviOslanjanjaIKote) {
  TPloca p(6, 6, 0b0100);  // edge 3 clamped
  TCrtez c(50);
  CrtajStatickiSustav(p.u, p.r, c);  // D = 150, H = 125
  std::vector<const TElement*> nazivi;
  for (const TElement& e : c.Elementi) {
    if (e.Tekst == "upeto" || e.Tekst == "slobodno oslonjeno") nazivi.push_back(&e);
  }
  ASSERT_EQ(nazivi.size(), 4u);
  const double ocekivano[4][4] = {// x, y, angle, for edges 1..4
                                  {-480, 2937.5, 90},
                                  {6480, 2937.5, 90},
                                  {3000, -542.5, 0},
                                  {3000, 6417.5, 0}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(nazivi[i]->Tekst, i == 2 ? "upeto" : "slobodno oslonjeno");
    EXPECT_DOUBLE_EQ(nazivi[i]->Tocke[0].X, ocekivano[i][0]);
    EXPECT_DOUBLE_EQ(nazivi[i]->Tocke[0].Y, ocekivano[i][1]);
    EXPECT_EQ(nazivi[i]->Kut, ocekivano[i][2]);
    EXPECT_EQ(nazivi[i]->Poravnanje, 1);
  }
  const TElement* lx = Natpis(c, "Lx = 6,00 m");
  const TElement* ly = Natpis(c, "Ly = 6,00 m");
  ASSERT_TRUE(lx && ly);
  EXPECT_DOUBLE_EQ(lx->Tocke[0].Y, -900 + 40);  // below the slab, text above its line
  EXPECT_DOUBLE_EQ(ly->Tocke[0].X, -900 - 40);  // left of the slab, vertical
  EXPECT_EQ(ly->Kut, 90);
  const TElement* opterecenje =
      Natpis(c, "h = 18,0 cm;  gk = 5,50 kN/m2;  qk = 3,00 kN/m2;  pEd = 11,93 kN/m2");
  ASSERT_TRUE(opterecenje);
  EXPECT_DOUBLE_EQ(opterecenje->Tocke[0].Y, -1650);
}

TEST(StatickiSustav, SmjerNosenjaStrelicamaIliKrizem) {
  const struct {
    bool jedan, xKraci;
    const char* natpis;
    int poravnanje;
  } slucajevi[] = {
      {true, true, "nosiva u jednom smjeru", 1},
      {true, false, "nosiva u jednom smjeru", 0},  // beside the vertical arrow
      {false, false, "nosiva u dva smjera", 0},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.natpis + std::string(s.xKraci ? " x" : " y"));
    TPloca p(6, 3);
    p.r.JedanSmjer = s.jedan;
    p.r.XKraci = s.xKraci;
    TCrtez c(50);
    CrtajStatickiSustav(p.u, p.r, c);
    std::vector<const TElement*> crvene;
    for (const TElement& e : c.Elementi) {
      if (e.Vrsta == vePolilinija && e.Boja == BojaCrvena) crvene.push_back(&e);
    }
    const TElement* natpis = Natpis(c, s.natpis);
    ASSERT_TRUE(natpis);
    EXPECT_EQ(natpis->Poravnanje, s.poravnanje);
    // No line crosses the direction's text or the origin's name, whatever the edges.
    TPloca q = p;
    for (int rub = 1; rub <= 4; ++rub) q.u.Rub[rub].TipRuba = (rub + s.jedan) % 2;
    TCrtez c2(50);
    CrtajStatickiSustav(q.u, q.r, c2);
    for (const TElement& t : c2.Elementi) {
      if (t.Vrsta != veNatpis || (t.Tekst != s.natpis && t.Tekst != "x" && t.Tekst != "0"))
        continue;
      const nacrt::TOkvir o = nacrt::OkvirElementa(t);
      std::vector<std::pair<TTocka, TTocka>> duzine;
      for (const TElement& e : c2.Elementi)
        if ((e.Vrsta == veLinija || e.Vrsta == vePolilinija) && !e.Ispunjeno)
          nacrt::DodajDuzine(e, duzine);
      for (const auto& [a, b] : duzine)
        EXPECT_FALSE(nacrt::DuzinaUlaziUOkvir(o, a, b))
            << t.Tekst << " / " << a.X << "," << a.Y << " - " << b.X << "," << b.Y;
    }
    EXPECT_EQ(natpis->Boja, BojaCrvena);
    if (!s.jedan) {
      ASSERT_EQ(crvene.size(), 2u);  // a cross without heads
      EXPECT_DOUBLE_EQ(crvene[0]->Tocke[0].X, 1800);
      EXPECT_DOUBLE_EQ(crvene[1]->Tocke[1].Y, 2100);
      continue;
    }
    ASSERT_EQ(crvene.size(), 3u);  // shaft and two heads
    const TElement& vrh = *crvene[1];
    ASSERT_EQ(vrh.Tocke.size(), 3u);
    const double s18 = 0.18 * 3000;
    if (s.xKraci) {
      EXPECT_DOUBLE_EQ(crvene[0]->Tocke[0].Y, crvene[0]->Tocke[1].Y);  // horizontal shaft
      EXPECT_DOUBLE_EQ(vrh.Tocke[1].X, 1200);
      EXPECT_DOUBLE_EQ(vrh.Tocke[0].X, 1200 + 0.3 * s18);
    } else {
      EXPECT_DOUBLE_EQ(crvene[0]->Tocke[0].X, crvene[0]->Tocke[1].X);  // vertical shaft
      EXPECT_DOUBLE_EQ(vrh.Tocke[1].Y, 600);
      EXPECT_DOUBLE_EQ(vrh.Tocke[0].Y, 600 + 0.3 * s18);
    }
  }
}

}  // namespace
}  // namespace zopra

// The schedules of the reinforcement sheet: which tables appear, their figures and the shape
// sketches.
#include "drawing/ZopraCrtez.h"
#include "drawing/crtez/Interno.h"
#include "drawing/crtez/Natpisi.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zopra {
namespace {

constexpr double H = 125;

struct TTablice {
  TUlaz u;
  TRezultat r;
  TCrtez c{50};
  nacrt::TListNacrta l;

  TTablice() {
    ZadaniUlaz(u);
    UgradeneMreze();
  }
  void Crtaj() {
    c.Obrisi();
    l = nacrt::RasporedLista(u, c);
    nacrt::CrtajTablice(c, u, r, l, Mreze);
  }
  const TElement* Natpis(std::string_view tekst) const {
    for (const TElement& e : c.Elementi)
      if (e.Vrsta == veNatpis && e.Tekst == tekst) return &e;
    return nullptr;
  }
  double Yt0() const { return l.Ys - 2.5 * 400 - 9 * H; }
};

TPozicija Ravna() {
  TPozicija p;
  p.Broj = 1;
  p.Fi = 10;
  p.Komada = 12;
  p.Razmak = 0.15;
  p.Duljina = 4.85;
  return p;
}

TEST(Tablice, PrazneSeIzostavljajuMaterijalINapomeneUvijek) {
  TTablice t;
  t.r.VBetona = 4.86;
  t.Crtaj();
  EXPECT_EQ(t.Natpis("ISKAZ ARMATURE - ŠIPKE B500B"), nullptr);
  EXPECT_EQ(t.Natpis("REKAPITULACIJA"), nullptr);
  EXPECT_EQ(t.Natpis("ISKAZ MREŽA B500B"), nullptr);
  const TElement* materijal = t.Natpis("ISKAZ MATERIJALA");
  ASSERT_NE(materijal, nullptr);
  EXPECT_DOUBLE_EQ(materijal->Tocke[0].Y, t.Yt0() - 3.5 * H + 0.8 * H);
  EXPECT_DOUBLE_EQ(materijal->Tocke[0].X, -t.l.a - t.l.S[1]);
  EXPECT_NE(t.Natpis("Beton C25/30 [m3]"), nullptr);
  EXPECT_NE(t.Natpis("4,86"), nullptr);
  EXPECT_NE(t.Natpis("Napomene: zaštitni sloj c = 20 mm; preklopi šipki l0 = alfa6 lb,rqd "
                     "(nastavci u iskazu); gornja armatura nad upetim ležajem: najmanje L/3, "
                     "duljine na nacrtu."),
            nullptr);

  // A pure mesh design: the mesh schedule starts 3,5 H below the table origin.
  t.r.MrezeRekap = {{3, false, 2, 40.5}};
  t.Crtaj();
  const TElement* mreze = t.Natpis("ISKAZ MREŽA B500B");
  ASSERT_NE(mreze, nullptr);
  EXPECT_DOUBLE_EQ(mreze->Tocke[0].Y, t.Yt0() - 3.5 * H + 0.8 * H);
  EXPECT_NE(t.Natpis(MrezaKataloga(Mreze, 3).Naziv), nullptr);
  EXPECT_NE(t.Natpis("donja"), nullptr);
  EXPECT_NE(t.Natpis("6,00x2,15"), nullptr);
  EXPECT_NE(t.Natpis("UKUPNO MREŽE"), nullptr);
  // Header, one mesh, the total: three rows; then the material take-off.
  EXPECT_DOUBLE_EQ(t.Natpis("ISKAZ MATERIJALA")->Tocke[0].Y,
                   t.Yt0() - 3.5 * H - 3 * 2.2 * H - 3.5 * H + 0.8 * H);
}

TEST(Tablice, IskazSipkiBrojeviBezRazmaka) {
  TTablice t;
  t.r.Pozicije = {Ravna()};
  t.r.SipkeRekap = {{10, 58.2, 35.9}};
  t.Crtaj();
  EXPECT_NE(t.Natpis("ISKAZ ARMATURE - ŠIPKE B500B"), nullptr);
  for (const char* tekst : {"10", "4,85", "12", "58,20", "485", "%%c10", "UKUPNO ŠIPKE"})
    EXPECT_NE(t.Natpis(tekst), nullptr) << tekst;
  EXPECT_EQ(t.Natpis("15"), nullptr);  // the spacing is not in the schedule
  EXPECT_EQ(t.Natpis("ISKAZ MREŽA B500B"), nullptr);
  // Header and one row of 1,6 r, then 3,5 H, the recapitulation's header, one line and the
  // total, then 3,5 H to the material take-off.
  const double r = 2.2 * H;
  EXPECT_DOUBLE_EQ(t.Natpis("ISKAZ MATERIJALA")->Tocke[0].Y,
                   t.Yt0() - r - 1.6 * r - 3.5 * H - 3 * r - 3.5 * H + 0.8 * H);
}

TEST(Tablice, SkiceOblika) {
  const double Hc = 1.6 * 2.2 * H, W = 14 * H, X = 0, Ytop = 0;
  const auto skica = [&](const TPozicija& p) {
    TCrtez c(50);
    nacrt::CrtajOblik(c, p, X, Ytop, W, Hc);
    return c;
  };
  // A straight bar: the frame, one line and one figure.
  TCrtez c = skica(Ravna());
  ASSERT_EQ(c.Elementi.size(), 3u);
  EXPECT_EQ(c.Elementi[1].Boja, BojaCrvena);
  EXPECT_EQ(c.Elementi[2].Tekst, "485");
  EXPECT_DOUBLE_EQ(c.Elementi[1].Tocke[0].Y, Ytop - 0.82 * Hc);  // a bottom bar sits low

  // A top bar with two hooks: both turned down, short of the cell's lower edge.
  TPozicija g = Ravna();
  g.Gornja = true;
  g.Oblik = 1;
  g.KukaA = 0.14;
  g.KukaB = 0.12;
  c = skica(g);
  ASSERT_EQ(c.Elementi.size(), 7u);
  for (std::size_t i : {3u, 5u}) {
    EXPECT_NEAR(c.Elementi[i].Tocke[1].Y, Ytop - 0.93 * Hc, 1e-9);
    EXPECT_LT(c.Elementi[i].Tocke[1].Y, c.Elementi[i].Tocke[0].Y);
  }
  EXPECT_EQ(c.Elementi[4].Tekst, "14");
  EXPECT_EQ(c.Elementi[6].Tekst, "12");
  EXPECT_EQ(c.Elementi[6].Poravnanje, 2);

  // A U-bar: the U line and three figures; a chair: six points and three figures.
  TPozicija u = Ravna();
  u.Oblik = 2;
  u.Duljina = 0.45;
  u.KukaA = 0.14;
  c = skica(u);
  ASSERT_EQ(c.Elementi.size(), 5u);
  EXPECT_EQ(c.Elementi[1].Tocke.size(), 4u);
  TPozicija j = Ravna();
  j.Oblik = 3;
  j.Duljina = 0.2;
  j.KukaA = 0.12;
  j.KukaB = 0.15;
  c = skica(j);
  ASSERT_EQ(c.Elementi.size(), 5u);
  EXPECT_EQ(c.Elementi[1].Tocke.size(), 6u);
  EXPECT_EQ(c.Elementi[2].Tekst, "20");
}

// Every figure of every sketch lies inside its cell, and no line of the sketch or of the frame
// crosses it.
TEST(Tablice, BrojkeSkiceUCelijiIDaljeOdCrta) {
  const double Hc = 1.6 * 2.2 * H, W = 14 * H;
  TPozicija donjaKuke = Ravna();
  donjaKuke.Oblik = 1;
  donjaKuke.KukaA = donjaKuke.KukaB = 0.2;
  TPozicija gornjaKuke = donjaKuke;
  gornjaKuke.Gornja = true;
  TPozicija u = Ravna();
  u.Oblik = 2;
  u.Duljina = 0.45;
  u.KukaA = 0.14;
  TPozicija jahac = Ravna();
  jahac.Oblik = 3;
  jahac.Duljina = 0.2;
  jahac.KukaA = 0.12;
  jahac.KukaB = 0.15;
  for (const TPozicija& p : {Ravna(), donjaKuke, gornjaKuke, u, jahac}) {
    SCOPED_TRACE(p.Oblik * 10 + p.Gornja);
    TCrtez c(50);
    nacrt::CrtajOblik(c, p, 0, 0, W, Hc);
    for (const TElement& e : c.Elementi) {
      if (e.Vrsta != veNatpis) continue;
      const nacrt::TOkvir o = nacrt::OkvirElementa(e);
      EXPECT_TRUE(o.MinX > 0 && o.MaxX < W && o.MinY > -Hc && o.MaxY < 0) << e.Tekst;
    }
    const nacrt::TSudari s = nacrt::ProvjeriSudare(c);
    EXPECT_EQ(s.Preklopi + s.Prelasci, 0) << (s.Primjeri.empty() ? "" : s.Primjeri[0]);
  }
}

TEST(Tablice, CelijaOkvirITekst) {
  TCrtez c(50);
  nacrt::CelijaTablice(c, "Poz", false, 100, 1000, 500, 275);
  ASSERT_EQ(c.Elementi.size(), 2u);
  EXPECT_EQ(c.Elementi[0].Sloj, SlojTablica);
  EXPECT_DOUBLE_EQ(c.Elementi[0].Tocke[0].Y, 1000 - 275);
  EXPECT_DOUBLE_EQ(c.Elementi[1].Tocke[0].X, 100 + 0.4 * H);
  EXPECT_DOUBLE_EQ(c.Elementi[1].Tocke[0].Y, 1000 - 0.68 * 275);
  EXPECT_EQ(c.Elementi[1].Poravnanje, 0);
}

}  // namespace
}  // namespace zopra

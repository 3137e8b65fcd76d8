// The reinforcement sheet's plan views: the label text, the bar drawn in full, bends, the
// distribution line, the placing of the top plan and the chairs.
#include "drawing/ZopraCrtez.h"
#include "drawing/crtez/Interno.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zopra {
namespace {

using nacrt::CrtajPoziciju;

TUlaz Ploca() {
  TUlaz u;
  ZadaniUlaz(u);  // 4,5 x 6,0 m, t = 0,25 m
  for (int i = 1; i <= 4; ++i) u.Rub[i] = {};
  return u;
}

TPozicija Pozicija(int komada, bool gornja) {
  TPozicija p;
  p.Broj = 7;
  p.Fi = 10;
  p.Komada = komada;
  p.Razmak = 0.15;
  p.Gornja = gornja;
  p.Duljina = 1.6;
  return p;
}

std::size_t Broj(const TCrtez& c, std::string_view sloj) {
  return static_cast<std::size_t>(std::count_if(c.Elementi.begin(), c.Elementi.end(),
                                                [&](const TElement& e) { return e.Sloj == sloj; }));
}

const TElement* Natpis(const TCrtez& c, std::string_view tekst) {
  for (const TElement& e : c.Elementi)
    if (e.Vrsta == veNatpis && e.Tekst == tekst) return &e;
  return nullptr;
}

TEST(OpisSipke, BrojPromjerRazmakIDuljinaJedneSipke) {
  TPozicija ravna = Pozicija(12, false);
  ravna.Duljina = 4.85;
  TPozicija kuke = Pozicija(9, true);
  kuke.Fi = 12;
  kuke.Razmak = 0.125;
  kuke.Oblik = 1;
  kuke.Duljina = 2.0;
  kuke.KukaA = kuke.KukaB = 0.2;
  TPozicija u = Pozicija(24, true);
  u.Fi = 8;
  u.Oblik = 2;
  u.Duljina = 0.3;  // legs
  u.KukaA = 0.5;    // web
  EXPECT_EQ(OpisSipke(ravna), "12%%c10/15  L=4,85 m");
  EXPECT_EQ(OpisSipke(kuke), "9%%c12/12,5  L=2,40 m");
  EXPECT_EQ(OpisSipke(u), "U 24%%c8/15  L=1,10 m");
}

TEST(CrtajPoziciju, ReprezentativnaSipkaPoRubuIVrsti) {
  const TUlaz u = Ploca();
  struct TSlucaj {
    const char* ime;
    TPozicija p;
    int indeks;
  };
  // Bottom bars along x stepping in y; top bars of the left edge along x; top bars of the bottom
  // edge along y stepping in x; distribution bars always show the last bar.
  TPozicija donja = Pozicija(9, false);
  donja.X1 = 0;
  donja.X2 = 4.5;
  donja.Y1 = 0.2;
  donja.Y2 = 0.2;
  donja.KorakY = 0.15;
  TPozicija lijevi = Pozicija(11, true);
  lijevi.X1 = -0.1;
  lijevi.X2 = 1.4;
  lijevi.Y1 = lijevi.Y2 = 0.3;
  lijevi.KorakY = 0.5;
  TPozicija donjiRub = Pozicija(11, true);
  donjiRub.X1 = donjiRub.X2 = 0.3;
  donjiRub.Y1 = -0.1;
  donjiRub.Y2 = 1.4;
  donjiRub.KorakX = 0.4;
  TPozicija razdjelna = lijevi;
  razdjelna.Opis = "gornja zona, razdjelna";
  razdjelna.Komada = 4;
  for (const TSlucaj& s : {TSlucaj{"donja", donja, 4}, TSlucaj{"lijevi rub", lijevi, 6},
                           TSlucaj{"donji rub", donjiRub, 3}, TSlucaj{"razdjelna", razdjelna, 3}}) {
    SCOPED_TRACE(s.ime);
    TCrtez c(50);
    CrtajPoziciju(c, u, s.p, 1000, 0);
    ASSERT_FALSE(c.Elementi.empty());
    const TElement& sipka = c.Elementi[0];
    EXPECT_EQ(sipka.Sloj, SlojArmatura);
    EXPECT_DOUBLE_EQ(sipka.Debljina, 0.7);
    EXPECT_NEAR(sipka.Tocke[0].X, 1000 + Mm(s.p.X1 + s.indeks * s.p.KorakX), 1e-9);
    EXPECT_NEAR(sipka.Tocke[0].Y, Mm(s.p.Y1 + s.indeks * s.p.KorakY), 1e-9);
  }
}

TEST(CrtajPoziciju, BojeKukeUSipkaIRaspodjela) {
  const TUlaz u = Ploca();
  TPozicija p = Pozicija(5, false);
  p.X2 = 4.5;
  p.KorakY = 0.15;
  p.Oblik = 1;
  p.KukaA = 0.1;
  p.KukaB = 0.1;
  TCrtez c(50);
  CrtajPoziciju(c, u, p, 0, 0);
  EXPECT_EQ(c.Elementi[0].Boja, BojaCrvena);
  // Bar, two hooks folded to the left of x (upwards), the distribution line and its two ticks,
  // the mark (circle and number) and the label.
  EXPECT_EQ(Broj(c, SlojArmatura), 3u);
  EXPECT_EQ(Broj(c, SlojRaspodjela), 3u);
  EXPECT_EQ(Broj(c, SlojPozicije), 3u);
  const TElement& kukaB = c.Elementi[2];
  EXPECT_DOUBLE_EQ(kukaB.Tocke[1].X, 4500 - 0.5 * 125);
  EXPECT_DOUBLE_EQ(kukaB.Tocke[1].Y, kukaB.Tocke[0].Y + 125);
  // Distribution line of a bottom position at 0,72 of the bar, from the first bar to the last.
  const TElement& raspodjela = c.Elementi[3];
  EXPECT_DOUBLE_EQ(raspodjela.Tocke[0].X, 0.72 * 4500);
  EXPECT_DOUBLE_EQ(raspodjela.Tocke[1].Y, 600);
  const TElement* opis = Natpis(c, OpisSipke(p));
  ASSERT_NE(opis, nullptr);
  EXPECT_EQ(opis->Poravnanje, 0);
  EXPECT_DOUBLE_EQ(opis->Tocke[0].X, 0.06 * 4500 + 2.4 * 125);

  // A U-bar: its second leg 0,4 H to the left and the bend; blue as a top position.
  p.Oblik = 2;
  p.Gornja = true;
  p.X1 = 4.6;
  p.X2 = 4.0;  // from the right edge into the field
  c.Obrisi();
  CrtajPoziciju(c, u, p, 0, 0);
  EXPECT_EQ(c.Elementi[0].Boja, BojaGornjih);
  EXPECT_EQ(Broj(c, SlojArmatura), 3u);
  EXPECT_DOUBLE_EQ(c.Elementi[1].Tocke[0].Y, c.Elementi[0].Tocke[0].Y - 0.4 * 125);
  // A main top position is labelled beyond its end B, right-aligned when B lies left of A.
  opis = Natpis(c, OpisSipke(p));
  ASSERT_NE(opis, nullptr);
  EXPECT_EQ(opis->Poravnanje, 2);
  EXPECT_DOUBLE_EQ(opis->Tocke[0].X, 4000 - 0.5 * 125 - 2.4 * 125);
}

TEST(CrtajPoziciju, JednaSipkaBezRaspodjeleINultaDuljinaSamoLinija) {
  const TUlaz u = Ploca();
  TPozicija p = Pozicija(1, true);
  p.X2 = 1.0;
  TCrtez c(50);
  CrtajPoziciju(c, u, p, 0, 0);
  EXPECT_EQ(Broj(c, SlojRaspodjela), 0u);
  EXPECT_EQ(Broj(c, SlojArmatura), 1u);
  EXPECT_EQ(Broj(c, SlojPozicije), 3u);
  p.X2 = p.X1;
  p.Komada = 5;
  c.Obrisi();
  CrtajPoziciju(c, u, p, 0, 0);
  EXPECT_EQ(c.Elementi.size(), 1u);
}

TEST(NacrtArmature, GornjiTlocrtDesnoOdDonjegISusjedaIJahaciSamoUGornjem) {
  TUlaz u = Ploca();
  TRezultat r;
  TPozicija jahaci = Pozicija(24, false);  // chairs show in the top plan whatever their zone
  jahaci.Oblik = 3;
  jahaci.Fi = 8;
  jahaci.KukaA = 0.12;  // the legend gives the height of its position
  r.Pozicije = {jahaci};
  r.JahaciTocke = {{1.0, 1.5}, {3.5, 4.5}};
  r.HJahaca = 0.12;
  u.Jahaci = 4;
  const double a = 125, H = 125, Lx = 4500;
  for (const double susjed : {0.0, 4.5}) {
    SCOPED_TRACE(susjed);
    u.Rub[2] = {1, susjed};
    TCrtez c(20);
    CrtajNacrtArmature(u, r, c, false);
    EXPECT_EQ(c.Mjerilo, 50);
    const double XG = 2 * a + Lx + 16 * H + (susjed > 0 ? 2000 : 0);
    const TElement* naslov = Natpis(c, "GORNJA ZONA  M 1:50");
    ASSERT_NE(naslov, nullptr);
    EXPECT_DOUBLE_EQ(naslov->Tocke[0].X, XG + Lx / 2);
    // 24 chairs scheduled, 2 points drawn: the legend says the plan shows them schematically.
    const TElement* legenda =
        Natpis(c, "jahači 24 kom %%c8, H = 12 cm (4 kom/m2), shematski prikaz");
    ASSERT_NE(legenda, nullptr);
    EXPECT_DOUBLE_EQ(legenda->Tocke[0].X, XG - a + 3.6 * H);
    // Two crossed squares in plan and the legend's crossed square (the symbol of the lowest,
    // here the only, chair height), all right of the top plan's origin; the section adds the
    // chair row nearest to y = 3 m.
    std::size_t uTlocrtu = 0;
    for (const TElement& e : c.Elementi) {
      if (e.Sloj != SlojJahaci || e.Tocke.empty() || e.Tocke[0].Y < -a - 10 * H) continue;
      EXPECT_GE(e.Tocke[0].X, XG - a - 1e-9);
      ++uTlocrtu;
    }
    EXPECT_EQ(uTlocrtu, 3u * 3 + 1);
  }
}

// Each plan dimensions the axis spans and, with a support width, the overall sizes; without one
// (or one that rounds away) the overall sizes are the spans and are not drawn a second time.
TEST(NacrtArmature, UkupneMjereSamoKadSeRazlikujuOdRaspona) {
  struct TSlucaj {
    double t;
    int Lx, LxUkupno, Ly, LyUkupno;  // dimension texts of each, both plans together
  };
  for (const TSlucaj& s : {TSlucaj{0.25, 2, 2, 2, 2}, TSlucaj{0, 2, 0, 2, 0},
                           TSlucaj{0.004, 2, 0, 2, 0}, TSlucaj{0.006, 2, 2, 2, 2}}) {
    SCOPED_TRACE(s.t);
    TUlaz u = Ploca();
    u.t = s.t;
    TCrtez c(50);
    CrtajNacrtArmature(u, TRezultat{}, c, false);
    const auto kote = [&](double m) {
      return std::ranges::count_if(c.Elementi, [&](const TElement& e) {
        return e.Vrsta == veNatpis && e.Sloj == SlojKote && e.Tekst == FmtDuljina(m);
      });
    };
    EXPECT_EQ(kote(u.Lx), s.Lx);
    EXPECT_EQ(kote(u.Ly), s.Ly);
    if (FmtDuljina(u.Lx + u.t) != FmtDuljina(u.Lx)) {
      EXPECT_EQ(kote(u.Lx + u.t), s.LxUkupno);
      EXPECT_EQ(kote(u.Ly + u.t), s.LyUkupno);
    } else {
      EXPECT_EQ(s.LxUkupno + s.LyUkupno, 0);
    }
  }
}

// A piece's label: its mark, mesh and cut size along the longitudinal wires where it fits, on
// one line or two, else across them, else the mark alone; a piece without a mark by its mesh.
TEST(NacrtArmature, ListMrezeSOznakomIMjerama) {
  UgradeneMreze();
  const std::string ime = MrezaKataloga(Mreze, 0).Naziv;
  const struct {
    double dx, dy;
    bool uzduzneX;
    std::int32_t oznaka;
    std::vector<std::string> redovi;
    double kut;
  } slucajevi[] = {
      {6.0, 2.15, true, 3, {"M3 " + ime + " 6,00x2,15"}, 0},
      {2.0, 1.0, false, 3, {"M3 " + ime, "1,00x2,00"}, 90},    // 1 m along the wires: two lines
      {0.5, 2.15, true, 3, {"M3 " + ime + " 0,50x2,15"}, 90},  // across the wires
      {0.17, 0.4, true, 3, {"M3"}, 90},                        // the mark alone
      {2.0, 1.0, false, 0, {ime, "1,00x2,00"}, 90},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.redovi[0]);
    TCrtez c(50);
    TListMreze l;
    l.Mreza = 0;
    l.X = 0.1;
    l.Y = 0.2;
    l.Dx = s.dx;
    l.Dy = s.dy;
    l.UzduzneX = s.uzduzneX;
    l.Oznaka = s.oznaka;
    nacrt::CrtajList(c, l, 100, 0, Mreze);
    ASSERT_EQ(c.Elementi.size(), 2 + s.redovi.size());
    EXPECT_EQ(c.Elementi[0].Boja, BojaDonjihMreza);
    const double sx = 100 + 1000 * (0.1 + s.dx / 2), sy = 1000 * (0.2 + s.dy / 2);
    for (std::size_t i = 0; i < s.redovi.size(); ++i) {
      const TElement& e = c.Elementi[2 + i];
      EXPECT_EQ(e.Tekst, s.redovi[i]);
      EXPECT_EQ(e.Kut, s.kut);
      // The first line's baseline 0,3 H above the middle, the second's 1,3 H below it.
      const double gore = (i == 0 ? 0.3 : -1.3) * 125;
      EXPECT_DOUBLE_EQ(e.Tocke[0].X, s.kut == 0 ? sx : sx - gore);
      EXPECT_DOUBLE_EQ(e.Tocke[0].Y, s.kut == 0 ? sy + gore : sy);
    }
  }
  TCrtez c(50);
  TListMreze l;
  l.Mreza = static_cast<int>(Mreze.size());
  EXPECT_THROW(nacrt::CrtajList(c, l, 0, 0, Mreze), std::out_of_range);
}

}  // namespace
}  // namespace zopra

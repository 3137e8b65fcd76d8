// Section A-A of the reinforcement sheet: which bars the section meets, their leaders, discs,
// chairs and mesh names.
#include "drawing/ZopraCrtez.h"
#include "drawing/crtez/Interno.h"
#include "drawing/crtez/Natpisi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace zopra {
namespace {

constexpr double H = 125, k = 2.5;

struct TPresjek {
  TUlaz u;
  TRezultat r;
  TCrtez c{50};
  nacrt::TListNacrta l;

  TPresjek() {
    ZadaniUlaz(u);  // Ly = 6 m: the section line at y = 3 m
    for (int i = 1; i <= 4; ++i) u.Rub[i] = {};
    UgradeneMreze();
  }
  void Crtaj() {
    c.Obrisi();
    l = nacrt::RasporedLista(u, c);
    l.NapomenaUvecanihSipki = true;   // as on an issued sheet
    nacrt::TRasporedNatpisa natpisi;  // left unplaced: the preferred places are checked
    nacrt::CrtajPresjek(c, u, r, l, Mreze, natpisi);
  }
  std::vector<const TElement*> Elementi(std::string_view sloj, std::uint8_t vrsta) const {
    std::vector<const TElement*> v;
    for (const TElement& e : c.Elementi)
      if (e.Sloj == sloj && e.Vrsta == vrsta) v.push_back(&e);
    return v;
  }
};

// Bottom bars along x from x = 0 to 4,5 m, the first at y1 stepping 0,1 m.
TPozicija DonjeUzduz(double y1, int komada) {
  TPozicija p;
  p.Broj = 1;
  p.Fi = 10;
  p.Komada = komada;
  p.X2 = 4.5;
  p.Y1 = p.Y2 = y1;
  p.KorakY = 0.1;
  p.Visina = 0.03;
  return p;
}

TEST(Presjek, SipkeUzduzSamoKadaSkupDosezeLinijuPresjeka) {
  const struct {
    double y1;
    int komada;
    bool crtana;
  } slucajevi[] = {
      {0.1, 20, false},                                // last bar at 2,0 m
      {0.1, 30, true},                                 // last bar at 3,0 m, up to round-off
      {0.1 - 9e-7, 30, true},                          // 0,9 um short: within the tolerance
      {0.1 - 2e-6, 30, false}, {3.0 + 9e-7, 5, true},  // first bar just past the line
      {3.0 + 2e-6, 5, false},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(std::to_string(s.y1) + " " + std::to_string(s.komada));
    TPresjek p;
    p.r.Pozicije = {DonjeUzduz(s.y1, s.komada)};
    p.Crtaj();
    EXPECT_EQ(p.Elementi(SlojArmatura, veLinija).size(), s.crtana ? 1u : 0u);
  }
}

TEST(Presjek, VodiceDonjihPozicijaRazmaknutePoTri) {
  TPresjek p;
  for (int j = 0; j < 4; ++j) p.r.Pozicije.push_back(DonjeUzduz(2.0, 20));
  p.Crtaj();
  const auto vodice = p.Elementi(SlojPozicije, veLinija);
  ASSERT_EQ(vodice.size(), 4u);
  const double xm = k * 4500 / 2;
  const double ocekivano[] = {xm, xm + 3 * H, xm + 6 * H, xm};
  for (std::size_t j = 0; j < 4; ++j) {
    EXPECT_DOUBLE_EQ(vodice[j]->Tocke[0].X, ocekivano[j]);
    // Bottom leaders go down 2,6 H from the bar.
    EXPECT_DOUBLE_EQ(vodice[j]->Tocke[1].Y - vodice[j]->Tocke[0].Y, -2.6 * H);
  }
}

TEST(Presjek, SipkePoprijekoKaoKrugoviIVodicaOdSvojeSipke) {
  const struct {
    bool gornja;
    double fi, radijus;
    int vodica;
  } slucajevi[] = {
      {true, 6, 17.5, 3}, {false, 6, 17.5, 1}, {false, 16, 20, 1}, {true, 14, 17.5, 3}};
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.fi);
    TPresjek p;
    TPozicija poz;
    poz.Fi = s.fi;
    poz.Komada = 7;
    poz.Gornja = s.gornja;
    poz.X1 = poz.X2 = 0.5;
    poz.Y1 = 4.0;
    poz.Y2 = 0.5;  // along y, drawn downwards across the line
    poz.KorakX = 0.2;
    poz.Visina = 0.1;
    p.r.Pozicije = {poz};
    p.Crtaj();
    const auto krugovi = p.Elementi(SlojArmatura, veKrug);
    ASSERT_EQ(krugovi.size(), 7u);
    for (const TElement* e : krugovi) {
      EXPECT_TRUE(e->Ispunjeno);
      EXPECT_DOUBLE_EQ(e->Radijus, s.radijus);
    }
    // A bar drawn larger than its diameter (at least 0,35 mm on paper): the note says so.
    const bool uvecano = s.radijus > k * s.fi / 2;
    EXPECT_EQ(p.Elementi(SlojNaslov, veNatpis).back()->Tekst == nacrt::NapomenaShematskihSipki,
              uvecano);
    const auto vodica = p.Elementi(SlojPozicije, veLinija);
    ASSERT_EQ(vodica.size(), 1u);
    EXPECT_DOUBLE_EQ(vodica[0]->Tocke[0].X,
                     krugovi[static_cast<std::size_t>(s.vodica)]->Tocke[0].X);
    EXPECT_DOUBLE_EQ(vodica[0]->Tocke[1].Y - vodica[0]->Tocke[0].Y, (s.gornja ? 2.6 : -2.6) * H);
  }
  // The line y = 3 m just outside the bars: nothing.
  TPresjek p;
  TPozicija poz;
  poz.Fi = 10;
  poz.Komada = 3;
  poz.Y1 = 3.0 + 1e-9;
  poz.Y2 = 5;
  p.r.Pozicije = {poz};
  p.Crtaj();
  EXPECT_TRUE(p.Elementi(SlojArmatura, veKrug).empty());
}

TEST(Presjek, MrezaImenovanaJednomPoZoni) {
  TPresjek p;
  const auto list = [](double x, bool gornja) {
    TListMreze l;
    l.Mreza = 2;
    l.X = x;
    l.Y = 1;
    l.Dx = 2;
    l.Dy = 2.15;
    l.Gornja = gornja;
    l.UzduzneX = true;
    l.Visina = gornja ? 0.15 : 0.03;
    return l;
  };
  TListMreze izvan = list(0, false);
  izvan.Y = 3.2;
  p.r.Listovi = {list(0, false), list(2, false), izvan, list(0, true)};
  p.Crtaj();
  EXPECT_EQ(p.Elementi(SlojMreze, veLinija).size(), 3u);
  const auto imena = p.Elementi(SlojMreze, veNatpis);
  ASSERT_EQ(imena.size(), 2u);
  EXPECT_EQ(imena[0]->Tekst, MrezaKataloga(Mreze, 2).Naziv);
  EXPECT_EQ(imena[0]->Boja, BojaDonjihMreza);
  EXPECT_DOUBLE_EQ(imena[0]->Tocke[0].X, k * 1000);
  EXPECT_EQ(imena[1]->Boja, BojaGornjihMreza);
  EXPECT_DOUBLE_EQ(imena[1]->Tocke[0].Y, p.l.Ys + k * 150 + 1.8 * H);

  nacrt::TImenovaneMreze registar;
  EXPECT_FALSE(registar.OznaciJednom(2, false));
  EXPECT_TRUE(registar.OznaciJednom(2, false));
  EXPECT_FALSE(registar.OznaciJednom(2, true));
  registar.Isprazni();
  EXPECT_FALSE(registar.OznaciJednom(2, false));
}

TEST(Presjek, JahaciNajblizegRedaIBezTocakaNista) {
  TPresjek p;
  TPozicija jahac;
  jahac.Broj = 9;
  jahac.Oblik = 3;
  jahac.Komada = 4;
  jahac.KukaA = 0.12;
  jahac.KukaB = 0.15;
  jahac.Visina = 0.03;
  p.r.Pozicije = {jahac};
  p.Crtaj();
  EXPECT_TRUE(p.Elementi(SlojJahaci, vePolilinija).empty());
  EXPECT_TRUE(p.Elementi(SlojPozicije, veLinija).empty());

  p.r.JahaciTocke = {{0.5, 1.0}, {1.5, 2.5}, {2.5, 3.5 - 5e-7}, {3.5, 2.5}, {0.5, 5.0}};
  p.Crtaj();
  const auto jahaci = p.Elementi(SlojJahaci, vePolilinija);
  ASSERT_EQ(jahaci.size(), 3u);  // the rows 0,5 m from the line, within 1e-6 m
  EXPECT_EQ(jahaci[0]->Tocke.size(), 6u);
  EXPECT_DOUBLE_EQ(jahaci[0]->Tocke[2].Y - jahaci[0]->Tocke[1].Y, k * 120);
  EXPECT_EQ(p.Elementi(SlojPozicije, veLinija).size(), 1u);  // one leader, at the first chair
}

TEST(Presjek, PlocaZidoviSusjediKotaINaslov) {
  TPresjek p;
  p.u.Rub[1] = {1, 6.0};  // a neighbour on the left only
  p.Crtaj();
  const double a = 125, Ys = p.l.Ys;
  EXPECT_DOUBLE_EQ(Ys, -a - 22 * H - k * 180);
  EXPECT_EQ(p.Elementi(SlojOslonci, vePolilinija).size(), 2u);
  // Both faces run on as far as the stub in plan, so that the top bars reaching into the
  // neighbour stay in it; the slab cast with it has no line over the support, the neighbour ends
  // in a break line and only the free end is closed by a line.
  const double lijevo = k * (-a - DuljinaSusjeda(p.u, 1)), desno = k * (4500 + a);
  const auto ploca = p.Elementi(SlojZopra, veLinija);
  ASSERT_EQ(ploca.size(), 3u);
  for (const TElement* lice : {ploca[0], ploca[1]}) {
    EXPECT_DOUBLE_EQ(lice->Tocke[0].X, lijevo);
    EXPECT_DOUBLE_EQ(lice->Tocke[1].X, desno);
  }
  EXPECT_DOUBLE_EQ(ploca[2]->Tocke[0].X, desno);
  EXPECT_DOUBLE_EQ(ploca[2]->Tocke[1].X, desno);
  const auto prekid = p.Elementi(SlojZopra, vePolilinija);
  ASSERT_EQ(prekid.size(), 1u);
  EXPECT_DOUBLE_EQ(prekid[0]->Tocke.front().X, lijevo);
  for (const TElement* e : ploca) {
    const bool okomita = e->Tocke[0].X == e->Tocke[1].X;
    EXPECT_FALSE(okomita && std::abs(e->Tocke[0].X + k * a) < 1) << "a joint over the support";
  }
  const TElement& naslov = p.c.Elementi.back();
  EXPECT_EQ(naslov.Tekst, "PRESJEK A-A  M 1:20");
  EXPECT_DOUBLE_EQ(naslov.Tocke[0].Y, Ys - k * 400 - 4 * H);
  // The thickness [cm] at the left end, the cover [mm] at the right end at both faces.
  const auto kote = p.Elementi(SlojKote, veNatpis);
  ASSERT_EQ(kote.size(), 3u);
  EXPECT_EQ(kote[0]->Tekst, "18");
  for (const TElement* c : {kote[1], kote[2]}) {
    EXPECT_EQ(c->Tekst, "c=" + FmtZarez(0, p.u.cnom));
    EXPECT_GT(c->Tocke[0].X, k * 4500);
  }
  EXPECT_LT(kote[1]->Tocke[0].Y, Ys + p.l.hPresjeka / 2);  // at the underside
  EXPECT_GT(kote[2]->Tocke[0].Y, Ys + p.l.hPresjeka / 2);  // at the top face
}

// A slab continuous over all four edges: every bar, chair and mesh the section shows lies within
// the concrete drawn, its own span and the neighbours'.
TEST(Presjek, ArmaturaKontinuiranePloceOstajeUBetonu) {
  for (const std::uint8_t vrsta : {0, 1, 2}) {
    SCOPED_TRACE(static_cast<int>(vrsta));
    TPresjek p;
    for (int i = 1; i <= 4; ++i) p.u.Rub[i] = {1, 5.0};
    p.u.TipArmature = vrsta;
    Proracunaj(p.u, p.r);
    p.Crtaj();
    const double a = 125;
    const double lijevo = k * (-a - p.l.S[1]), desno = k * (p.l.Lx + a + p.l.S[2]);
    std::size_t provjereno = 0;
    for (const std::string_view sloj : {SlojArmatura, SlojJahaci, SlojMreze}) {
      for (const TElement& e : p.c.Elementi) {
        if (e.Sloj != sloj || e.Vrsta == veNatpis) continue;
        for (const TTocka& t : e.Tocke) {
          EXPECT_GE(t.X, lijevo - e.Radijus - 1e-9) << sloj;
          EXPECT_LE(t.X, desno + e.Radijus + 1e-9) << sloj;
          EXPECT_GE(t.Y, p.l.Ys - 1e-9) << sloj;
          EXPECT_LE(t.Y, p.l.Ys + p.l.hPresjeka + 1e-9) << sloj;
          ++provjereno;
        }
      }
    }
    EXPECT_GT(provjereno, 20u);
  }
}

// A slab up to 0,16 m gets the edge detail at 1:10 beside its 1:20 section: a view of its own at
// twice the section's enlargement, its cut bars at their true diameter, both covers and the
// thickness dimensioned, all of it above the schedules; a thicker slab has none.
TEST(DetaljRuba, TankaPlocaUDvostrukomMjeriluPresjeka) {
  UgradeneMreze();
  for (const double h : {0.12, 0.16, 0.17}) {
    SCOPED_TRACE(h);
    TUlaz u;
    ZadaniUlaz(u);
    u.h = h;
    TRezultat r;
    Proracunaj(u, r);
    TCrtez c(50);
    CrtajNacrtArmature(u, r, c, true);
    const auto pogled =
        std::ranges::find(c.Pogledi, std::string("DETALJ_RUBA_1"), &TUvecaniPogled::Ime);
    ASSERT_EQ(pogled != c.Pogledi.end(), h <= 0.16);
    if (pogled == c.Pogledi.end()) continue;
    EXPECT_DOUBLE_EQ(pogled->Uvecanje, 5);
    EXPECT_EQ(pogled->Mjerilo, "1:10");
    std::multiset<std::string> kote;
    double dno = 1e300;
    int diskova = 0;
    for (std::size_t i = pogled->Od; i < pogled->Do; ++i) {
      const TElement& e = c.Elementi[i];
      if (e.Vrsta == veNatpis && e.Sloj == SlojKote) kote.insert(e.Tekst);
      if (e.Sloj != SlojKote && e.Vrsta != veNatpis)
        for (const TTocka& t : e.Tocke) dno = std::min(dno, t.Y);
      if (e.Vrsta == veKrug && e.Sloj == SlojArmatura) {
        ++diskova;
        EXPECT_TRUE(std::ranges::any_of(r.Pozicije, [&](const TPozicija& p) {
          return std::abs(e.Radijus - 5 * p.Fi / 2) < 1e-9;
        })) << e.Radijus;
      }
    }
    EXPECT_GT(diskova, 0);
    EXPECT_EQ(kote.count("c=" + FmtZarez(0, u.cnom)), 2u);
    EXPECT_EQ(kote.count(FmtZarez(0, h * 100)), 1u);
    for (const TElement& e : c.Elementi) {
      if (e.Sloj != SlojTablica) continue;
      for (const TTocka& t : e.Tocke) EXPECT_LT(t.Y, dno);
    }
  }
}

}  // namespace
}  // namespace zopra

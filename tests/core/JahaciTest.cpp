#include "SlucajneZopre.h"
#include "core/ZopraCalc.h"
#include "core/calc/Interno.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace zopra;

namespace {

// A 4,0 x 3,2 m slab on 0,2 m supports with 10 mm top bars over edge 1 only, reaching 1,1 m
// into the field and 0,1 m over the support, their distribution bars along y under them; 10 mm
// bottom bars both ways.
class Jahaci : public ::testing::Test {
 protected:
  void SetUp() override {
    ZadaniUlaz(u);
    u.Lx = 4.0, u.Ly = 3.2, u.t = 0.2, u.h = 0.18;
    r.Lok[0].Fi = r.Lok[1].Fi = 10;
    TLokacija& l = r.Lok[2];
    l.Aktivna = true;
    l.Fi = 10;
    l.FiRazdjelne = 8;
    l.DuljinaPolje = 1.1;
    l.DuljinaSusjed = 0.1;
    l.d = 1000 * u.h - u.cnom - l.Fi / 2;  // the outer layer
  }
  // Top bars along y at level `visina` [m] from x = 0,15 m at 0,25 m steps, y from y1 to 3,1 m.
  void Razdjelne(double fi, double visina, double y1 = 0.1) {
    TPozicija p;
    p.Fi = fi, p.Komada = 4, p.X1 = p.X2 = 0.15, p.KorakX = 0.25, p.Y1 = y1, p.Y2 = 3.1;
    p.Visina = visina, p.Gornja = true;
    DodajPoziciju(r, p);
  }
  void Postavi() {
    const TLokacija& l = r.Lok[2];
    Razdjelne(l.FiRazdjelne, (l.d - l.Fi / 2 - l.FiRazdjelne / 2) / 1000);
    calc::PostaviJahace(u, r, Mreze);
  }
  const TPozicija* Jahac() const {
    for (const TPozicija& p : r.Pozicije)
      if (p.Oblik == 3) return &p;
    return nullptr;
  }
  TUlaz u;
  TRezultat r;
};

}  // namespace

TEST_F(Jahaci, CetiriPoM2DajuMrezu50cmUnutarPodrucja) {
  Postavi();
  // Cells clear of the support: x from 0,1 to 1,1 less the 5 cm grid's first column, 20 x 60.
  EXPECT_NEAR(r.AJahaca, 3.0, 1e-9);
  ASSERT_EQ(r.JahaciTocke.size(), 12u);  // 2 columns x 6 rows, 0,5 m apart
  const double xs[] = {0.35, 0.85};
  for (std::size_t i = 0; i < r.JahaciTocke.size(); ++i) {
    EXPECT_NEAR(r.JahaciTocke[i].X, xs[i % 2], 1e-12);
    EXPECT_NEAR(r.JahaciTocke[i].Y, 0.35 + 0.5 * static_cast<double>(i / 2), 1e-12);
  }
  const TPozicija* p = Jahac();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Komada, 12);  // the placed points, each in the model
  EXPECT_EQ(p->Opis, "jahači - držači gornje armature (4 kom/m2)");
  EXPECT_EQ(p->Lokacija, -1);
  EXPECT_DOUBLE_EQ(r.HJahaca, 0.09);  // 180 - 40 - 20 - 18 - 8 = 94 mm, 5 mm down
  EXPECT_DOUBLE_EQ(p->KukaA, 0.09);
  EXPECT_DOUBLE_EQ(p->Visina, 0.044);  // on the bottom layers: 20 + 20 + 4 mm
  EXPECT_DOUBLE_EQ(DuljinaSipke(*p), 0.2 + 2 * 0.09 + 2 * 0.15);
}

// 25 mm top bars on 25 mm distribution bars: the room between the layers is 1000 h - 40 - 20 - 50
// mm. A chair takes it less its own 8 mm bar and is bent no lower than 3 cm; in less room the top
// layer lies on straight spacer bars of the room's thickness (the thickest of the series that
// fits), along x across the distribution bars at the chairs' 0,5 m grid (y = 0,35 ... 2,85 m)
// from 5 cm past the support's face (x = 0,1625 m) to the end of the top steel; below the thinnest
// bar (6 mm) nothing fits.
TEST_F(Jahaci, UTankojZopriPodlozneSipkeDoNajtanjeSipke) {
  const struct {
    const char* opis;
    double h;
    double visina;   // chair height, m
    int fiPodlozne;  // mm; 0: none
    bool greska;
  } slucajevi[] = {
      {"38 mm: jahač 3 cm", 0.148, 0.03, 0, false},
      {"30 mm: jahač bi bio 22 mm, podložne šipke 25", 0.140, 0, 25, false},
      {"19 mm: podložne 18", 0.129, 0, 18, false},
      {"6 mm: najtanja podložna", 0.116, 0, 6, false},
      {"5 mm: nema mjesta", 0.115, 0, 0, true},
      {"0 mm: nema mjesta", 0.110, 0, 0, true},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    r = TRezultat{};
    SetUp();
    u.h = s.h;
    r.Zadovoljava = true;
    r.Lok[2].Fi = r.Lok[2].FiRazdjelne = 25;
    r.Lok[2].d = 1000 * u.h - u.cnom - 12.5;
    Postavi();
    EXPECT_DOUBLE_EQ(r.HJahaca, s.visina);
    EXPECT_EQ(Jahac() != nullptr, s.visina > 0);
    EXPECT_EQ(r.Zadovoljava, !s.greska);
    const TPozicija* podlozne = nullptr;
    for (const TPozicija& p : r.Pozicije)
      if (p.Opis.rfind("podložne šipke", 0) == 0) podlozne = &p;
    ASSERT_EQ(podlozne != nullptr, s.fiPodlozne > 0);
    if (s.greska) {
      ASSERT_EQ(r.Poruke.size(), 1u);
      EXPECT_EQ(r.Poruke[0].rfind("GREŠKA: između donje i gornje armature nema mjesta", 0), 0u);
    }
    if (!podlozne) continue;
    EXPECT_TRUE(r.JahaciTocke.empty());
    EXPECT_EQ(podlozne->Fi, s.fiPodlozne);
    EXPECT_EQ(podlozne->Oblik, 0);
    EXPECT_EQ(podlozne->Komada, 6);
    EXPECT_NEAR(podlozne->X1, 0.1625, 1e-9);
    EXPECT_NEAR(podlozne->X2, 1.1, 1e-9);
    EXPECT_NEAR(podlozne->Y1, 0.35, 1e-9);
    EXPECT_NEAR(podlozne->Y2, 0.35, 1e-9);
    EXPECT_NEAR(podlozne->KorakY, 0.5, 1e-9);
    // On the bottom layers' top (40 mm), under the distribution bars' underside.
    EXPECT_NEAR(podlozne->Visina, 0.040 + s.fiPodlozne / 2000.0, 1e-9);
    EXPECT_LE(podlozne->Visina + s.fiPodlozne / 2000.0, u.h - 0.02 - 0.05 + 1e-9);
    ASSERT_EQ(r.Poruke.size(), 1u);
    EXPECT_EQ(r.Poruke[0].rfind("Napomena: ", 0), 0u);
    EXPECT_NE(r.Poruke[0].find("%%c" + std::to_string(s.fiPodlozne)), std::string::npos);
  }
}

// Each chair takes the height of the room where it stands: under a lower layer over y >= 2 m
// (8 mm bars at 136 mm, 92 - 8 mm room) the chairs within 0,25 m of it are 8 cm, the others 9 cm;
// none stands within the reach of the U-bars at edge 1 (x up to 0,45 m), whose legs hold the top
// reinforcement there.
TEST_F(Jahaci, VisinaPremaMjestuBezJahacaUDosegaU) {
  TPozicija uSipke;
  uSipke.Fi = 8, uSipke.Oblik = 2, uSipke.Komada = 15, uSipke.X1 = -0.07, uSipke.X2 = 0.45;
  uSipke.Y1 = uSipke.Y2 = 0.15, uSipke.KorakY = 0.2, uSipke.KukaA = 0.1, uSipke.Visina = 0.044;
  uSipke.Gornja = true;
  DodajPoziciju(r, uSipke);
  Razdjelne(8, 0.136, 2.0);
  Postavi();
  ASSERT_EQ(r.JahaciTocke.size(), 6u);  // the column at x = 0,85 m only
  ASSERT_EQ(r.JahaciPozicije.size(), 6u);
  std::vector<const TPozicija*> jahaci;
  for (const TPozicija& p : r.Pozicije)
    if (p.Oblik == 3) jahaci.push_back(&p);
  ASSERT_EQ(jahaci.size(), 2u);
  EXPECT_DOUBLE_EQ(jahaci[0]->KukaA, 0.08);
  EXPECT_DOUBLE_EQ(jahaci[1]->KukaA, 0.09);
  EXPECT_EQ(jahaci[0]->Komada, 3);
  EXPECT_EQ(jahaci[1]->Komada, 3);
  EXPECT_DOUBLE_EQ(r.HJahaca, 0.09);
  for (std::size_t i = 0; i < r.JahaciTocke.size(); ++i) {
    EXPECT_NEAR(r.JahaciTocke[i].X, 0.85, 1e-12);
    const bool nize = r.JahaciTocke[i].Y > 2.0 - 0.25;
    EXPECT_EQ(r.JahaciPozicije[i], (nize ? jahaci[0] : jahaci[1])->Broj);
    EXPECT_TRUE(JahacPozicije(r, nize ? *jahaci[0] : *jahaci[1], i));
    EXPECT_FALSE(JahacPozicije(r, nize ? *jahaci[1] : *jahaci[0], i));
  }
  EXPECT_EQ(OpisOblika(*jahaci[0]), "jahač H=8 cm");
}

TEST_F(Jahaci, BezGornjeArmatureIliBezJahacaNemaPozicije) {
  u.Jahaci = 0;
  calc::PostaviJahace(u, r, Mreze);
  EXPECT_EQ(Jahac(), nullptr);
  u.Jahaci = 4;
  r.Lok[2].Aktivna = false;
  calc::PostaviJahace(u, r, Mreze);
  EXPECT_EQ(Jahac(), nullptr);
  EXPECT_TRUE(r.JahaciTocke.empty());
}

// A chair lies across the lowest top layer, right under one of its bars, and on the highest bottom
// layer: here the top bars run along x (0,3 m apart), so every chair turns into a plane parallel
// to y with a top bar within its 0,2 m top; the upper bottom layer runs along y (0,2 m apart), so
// each chair stands right over one of its bars, on it.
TEST_F(Jahaci, PoprijekoIspodGornjeSipkeINaDonjojSipki) {
  TPozicija donja;  // 10 mm along x at 25 mm, 10 mm along y at 35 mm: their top at 40 mm
  donja.Fi = 10, donja.Komada = 21, donja.X1 = 0.05, donja.X2 = 3.95, donja.Y1 = donja.Y2 = 0.05;
  donja.KorakY = 0.15, donja.Visina = 0.025;
  DodajPoziciju(r, donja);
  donja.Komada = 20, donja.X1 = donja.X2 = 0.05, donja.Y1 = 0.05, donja.Y2 = 3.15;
  donja.KorakY = 0, donja.KorakX = 0.2, donja.Visina = 0.035;
  DodajPoziciju(r, donja);
  TPozicija gornja;
  gornja.Fi = 8, gornja.Komada = 10, gornja.X1 = 0.1, gornja.X2 = 1.2, gornja.Y1 = gornja.Y2 = 0.3;
  gornja.KorakY = 0.3, gornja.Visina = 0.136, gornja.Gornja = true;
  DodajPoziciju(r, gornja);
  calc::PostaviJahace(u, r, Mreze);
  ASSERT_FALSE(r.JahaciTocke.empty());
  ASSERT_EQ(r.JahaciUzY.size(), r.JahaciTocke.size());
  for (std::size_t i = 0; i < r.JahaciTocke.size(); ++i) {
    const TTocka& t = r.JahaciTocke[i];
    SCOPED_TRACE(std::to_string(t.X) + ", " + std::to_string(t.Y));
    EXPECT_TRUE(JahacUzY(r, i));
    const double doGornje = std::remainder(t.Y - 0.3, 0.3),
                 doDonje = std::remainder(t.X - 0.05, 0.2);
    EXPECT_LE(std::abs(doGornje), 0.1 + 1e-9);
    EXPECT_NEAR(doDonje, 0, 1e-9);
  }
  const TPozicija* p = Jahac();
  ASSERT_NE(p, nullptr);
  EXPECT_DOUBLE_EQ(p->Visina, 0.044);  // feet on the bars along y
  EXPECT_DOUBLE_EQ(p->KukaA, 0.08);    // 132 - 44 - 4 = 84 mm to the top bars' underside, 5 mm down
}

// Where its grid point carries, a chair stands on it: the nearest places, the grid point first,
// are offered before any farther one. Over the distribution bars along y (x = 0,15 + 0,25 k) and
// 10 mm bottom bars along y at 0,1 m (their top at 40 mm), every chair at x = 0,35 or 0,85 m has a
// top bar 5 cm beside its middle and feet over two bottom bars each.
TEST_F(Jahaci, GdjeTockaMrezeNosiJahacStojiNaNjoj) {
  TPozicija donja;
  donja.Fi = 10, donja.Komada = 39, donja.X1 = donja.X2 = 0.05, donja.Y1 = 0.05, donja.Y2 = 3.15;
  donja.KorakX = 0.1, donja.Visina = 0.035;
  DodajPoziciju(r, donja);
  Postavi();
  ASSERT_EQ(r.JahaciTocke.size(), 12u);
  for (std::size_t i = 0; i < r.JahaciTocke.size(); ++i) {
    EXPECT_NEAR(r.JahaciTocke[i].X, i % 2 ? 0.85 : 0.35, 1e-12);
    EXPECT_NEAR(r.JahaciTocke[i].Y, 0.35 + 0.5 * static_cast<double>(i / 2), 1e-12);
    EXPECT_FALSE(JahacUzY(r, i));
  }
  const TPozicija* p = Jahac();
  ASSERT_NE(p, nullptr);
  EXPECT_DOUBLE_EQ(p->Visina, 0.044);  // on the bottom bars' top
}

// Distribution bars laid lower over bands of y step the room down by 5 mm: 9 cm chairs at
// y = 0,35 m, 8,5 cm under the 141 mm bars from y = 1 m, 8 cm under the 136 mm ones from 2 m,
// 7,5 cm under the 131 mm ones from 2,5 m. A site gets three heights: the two the most chairs
// take and one more; the chairs of the fourth find no room of those heights within reach and half
// a grid step from the others, so the chairs beside them hold that top steel.
TEST_F(Jahaci, NajviseTriVisine) {
  Razdjelne(8, 0.141, 1.0);
  Razdjelne(8, 0.136, 2.0);
  Razdjelne(8, 0.131, 2.5);
  Postavi();
  std::set<double> visine;
  for (const TPozicija& p : r.Pozicije)
    if (p.Oblik == 3) visine.insert(p.KukaA);
  EXPECT_EQ(visine, (std::set<double>{0.075, 0.08, 0.085}));
  EXPECT_EQ(r.JahaciTocke.size(), 10u);
  for (const TTocka& t : r.JahaciTocke) EXPECT_GT(t.Y, 0.6);
  EXPECT_TRUE(r.Poruke.empty());
}

// Over random valid slabs: at most three chair heights, unless the slab says that some chairs
// keep their own; no two chairs closer than half the grid step.
TEST(JahaciSlucajne, VrsteRazmakINapomene) {
  for (std::uint64_t sjeme = 1; sjeme <= 150; ++sjeme) {
    test::TSlucajni s(sjeme);
    const TUlaz u = test::SlucajnaZopra(s);
    TRezultat r;
    Proracunaj(u, r);
    SCOPED_TRACE("zopra " + std::to_string(sjeme));
    const auto ima = [&](const char* tekst) {
      return std::any_of(r.Poruke.begin(), r.Poruke.end(),
                         [&](const std::string& m) { return m.find(tekst) != std::string::npos; });
    };
    std::set<double> visine;
    for (const TPozicija& p : r.Pozicije)
      if (p.Oblik == 3) visine.insert(p.KukaA);
    if (!ima("s vlastitom visinom")) {
      EXPECT_LE(visine.size(), 3u);
    }
    if (r.JahaciTocke.empty()) continue;
    const double pola = 0.5 / std::sqrt(u.Jahaci);
    std::vector<TTocka> t = r.JahaciTocke;
    std::sort(t.begin(), t.end(), [](const TTocka& a, const TTocka& b) { return a.X < b.X; });
    for (std::size_t i = 0; i < t.size(); ++i)
      for (std::size_t k = i + 1; k < t.size() && t[k].X - t[i].X < pola; ++k)
        EXPECT_GE(std::hypot(t[k].X - t[i].X, t[k].Y - t[i].Y), pola - 1e-9);
  }
}

// A top strip with some of it in the span either gets chairs or the slab says why it has none: on
// a 0,5 m wide strip the short edges' top steel reaches the span only where no chair fits between
// the long edges' supports and covers; on the default slab every strip has its chairs.
TEST(JahaciNapomene, PojasBezJahacaKazeZasto) {
  const struct {
    const char* opis;
    double lx, ly;
    std::vector<std::string> rubovi;  // the edges whose strips say they have no chairs
  } slucajevi[] = {
      {"traka 0,5 x 20 m", 0.5, 20, {"donji (y=0)", "gornji (y=Ly)"}},
      {"zadana zopra", 4.5, 6, {}},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TUlaz u;
    ZadaniUlaz(u);
    u.Lx = s.lx, u.Ly = s.ly;
    TRezultat r;
    Proracunaj(u, r);
    std::vector<std::string> bez;
    for (const std::string& m : r.Poruke)
      if (m.rfind("Napomena: gornja armatura uz rub ", 0) == 0) {
        const std::size_t kraj = m.find(" nema jahača - ");
        ASSERT_NE(kraj, std::string::npos) << m;
        bez.push_back(m.substr(33, kraj - 33));
      }
    EXPECT_EQ(bez, s.rubovi);
    EXPECT_FALSE(r.JahaciTocke.empty());
  }
}

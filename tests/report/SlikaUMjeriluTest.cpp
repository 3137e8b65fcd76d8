// The report's reinforcement plan is printed at the scale its titles state: its printed size over
// its model size is that scale, the scale is a standard one, and no text prints below 1,8 mm.
#include "core/ZopraCalc.h"
#include "core/ZopraProjekt.h"
#include "core/ZopraTekst.h"
#include "drawing/ZopraCrtez.h"
#include "drawing/ZopraTisak.h"
#include "report/ZopraRTF.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace zopra;

namespace {

bool ImaNatpis(const TCrtez& c, const std::string& tekst) {
  return std::any_of(c.Elementi.begin(), c.Elementi.end(),
                     [&](const TElement& e) { return e.Vrsta == veNatpis && e.Tekst == tekst; });
}

TEST(SlikaUMjerilu, PlanTiskanUMjeriluNaslovaStajeNaStranicu) {
  struct TSlucaj {
    const char* ime;
    std::function<void(TUlaz&)> mijenjaj;
    double mjerilo;  // the scale the plan must take
    int ispod;       // the top plan under the bottom one: 1, beside it: 0, either: -1
  };
  const TSlucaj slucajevi[] = {
      // the tiny slab's plans go one under the other or beside, as its corner bars' labels fall
      {"0,5 x 0,5 m", [](TUlaz& u) { u.Lx = u.Ly = 0.5, u.t = 0.1; }, 20, -1},
      {"zadana", [](TUlaz&) {}, 100, 1},
      {"20 x 20 m", [](TUlaz& u) { u.Lx = 20, u.Ly = 20, u.h = 0.4; }, 500, -1},
      {"20 x 10 m", [](TUlaz& u) { u.Lx = 20, u.Ly = 10, u.h = 0.35; }, 500, -1},
      {"traka 0,5 x 20 m", [](TUlaz& u) { u.Lx = 0.5, u.Ly = 20, u.t = 0.1; }, 150, 0},
  };
  UgradeneMreze();
  for (const TSlucaj& s : slucajevi) {
    SCOPED_TRACE(s.ime);
    TUlaz u;
    ZadaniUlaz(u);
    s.mijenjaj(u);
    ASSERT_FALSE(PrvaGreskaUlaza(u));
    TRezultat r;
    Proracunaj(u, r);
    const TRasporedNacrtaIzvjestaja raspored = RasporedNacrtaIzvjestaja(u, r);
    const double M = raspored.Mjerilo;
    EXPECT_EQ(M, s.mjerilo);
    // The 20 m slabs' plans side by side are within a label's width of the page's: either
    // layout may fit, as the labels fall.
    if (s.ispod >= 0) {
      EXPECT_EQ(raspored.JedanIspodDrugog, s.ispod == 1);
    }
    EXPECT_EQ(MjeriloNacrtaIzvjestaja(u, r), M);
    TCrtez c(50);
    CrtajNacrtArmatureZaTisak(u, r, c, Mreze, M, 2, raspored.JedanIspodDrugog);
    EXPECT_TRUE(ImaNatpis(c, "DONJA ZONA  M 1:" + FmtZarez(0, M)));
    EXPECT_TRUE(ImaNatpis(c, "GORNJA ZONA  M 1:" + FmtZarez(0, M)));
    // The section as much larger than the plans as on the sheet: 1:20 on 1:50, 1:5 on 1:10.
    const TMjerilaNacrta list = MjerilaNacrta(u);
    EXPECT_TRUE(ImaNatpis(c, "PRESJEK A-A  M 1:" + FmtZarez(0, M * list.Presjek / list.Tlocrt)));
    // Printed size without the picture's 2 mm margins over the model size is 1 : M, to 0,1 mm
    // on paper (the picture's whole units), and the picture fits the printable page.
    const TEmfSlika slika = SlikeIzvjestaja(u, r)[2];
    const TGranice g = c.Granice();
    EXPECT_NEAR((slika.Velicina.Sirina - 4) * M, g.MaxX - g.MinX, 0.1 * M);
    EXPECT_NEAR((slika.Velicina.Visina - 4) * M, g.MaxY - g.MinY, 0.1 * M);
    EXPECT_LE(slika.Velicina.Sirina, OkvirSlike(2).Sirina);
    EXPECT_LE(slika.Velicina.Visina, OkvirSlike(2).Visina);
    EXPECT_LE(OkvirSlike(2).Sirina, 210 - 2 * 20);
    EXPECT_LE(OkvirSlike(2).Visina + 10, 297 - 20 - 17.6);  // room for the caption
    for (const TElement& e : c.Elementi) {
      if (e.Vrsta != veNatpis) continue;
      EXPECT_GE(e.Visina / M, 1.8 - 1e-9) << e.Tekst;  // mark numbers are the smallest
    }
  }
}

// The printed plan may leave identical mesh pieces without their mark where its scale gives them
// no room; it then says so on the picture, as the sheet does. A plan whose every piece carries
// its mark says nothing of the kind.
TEST(SlikaUMjerilu, IzostavljeneOznakeJednakihKomadaPlanKaze) {
  const std::function<void(TUlaz&)> slucajevi[] = {
      [](TUlaz& u) { u.TipArmature = 1; },
      [](TUlaz& u) {
        u.TipArmature = 2;
        for (int i = 1; i <= 4; ++i) u.Rub[i] = {1, 5.0};
      },
      [](TUlaz& u) {
        u.Lx = u.Ly = 12, u.h = 0.3;
        u.TipArmature = 1;
        u.MrezaL = 2, u.MrezaB = 1, u.Preklop = 0.25;
      },
  };
  UgradeneMreze();
  for (const auto& mijenjaj : slucajevi) {
    TUlaz u;
    ZadaniUlaz(u);
    mijenjaj(u);
    ASSERT_FALSE(PrvaGreskaUlaza(u));
    TRezultat r;
    Proracunaj(u, r);
    const TRasporedNacrtaIzvjestaja raspored = RasporedNacrtaIzvjestaja(u, r);
    TCrtez c(50);
    CrtajNacrtArmatureZaTisak(u, r, c, Mreze, raspored.Mjerilo, 2, raspored.JedanIspodDrugog);
    std::size_t oznacenih = 0;
    for (const TElement& e : c.Elementi)
      oznacenih += e.Vrsta == veNatpis && e.Sloj == SlojMreze && e.Tekst.starts_with("M");
    EXPECT_EQ(ImaNatpis(c, "Oznake su upisane na dio jednakih komada."),
              oznacenih < r.Listovi.size())
        << oznacenih << " od " << r.Listovi.size();
  }
}

}  // namespace

namespace {

// Chair symbols on the chairs' layer: the outlines of every type (square, triangle, circle,
// diamond, closed or a disc); the section draws its chairs open.
int SimboliJahaca(const TCrtez& c) {
  return static_cast<int>(
      std::count_if(c.Elementi.begin(), c.Elementi.end(), [](const TElement& e) {
        return e.Sloj == SlojJahaci &&
               (e.Vrsta == veKrug || (e.Vrsta == vePolilinija && e.Zatvoreno));
      }));
}

// Elements of every other layer, and the open strokes of the section's chairs.
std::size_t OstaliElementi(const TCrtez& c) {
  return static_cast<std::size_t>(
      std::count_if(c.Elementi.begin(), c.Elementi.end(), [](const TElement& e) {
        return e.Sloj != SlojJahaci || (e.Vrsta == vePolilinija && !e.Zatvoreno);
      }));
}

// A 12 x 12 m slab prints its plan below 1:100, where the chairs' symbols would be a black mass:
// they go, their legend lines and the section's chairs stay, and a line under the legend says
// where they are drawn. At 1:100 and above nothing is taken out.
TEST(SlikaUMjerilu, JahaciIspodMjerila100NaNacrtuArmature) {
  UgradeneMreze();
  TUlaz u;
  ZadaniUlaz(u);
  u.Lx = u.Ly = 12;
  u.h = 0.3;
  TRezultat r;
  Proracunaj(u, r);
  const TRasporedNacrtaIzvjestaja raspored = RasporedNacrtaIzvjestaja(u, r);
  ASSERT_GT(raspored.Mjerilo, NajsitnijeMjeriloJahaca);
  TCrtez c(50);
  CrtajNacrtArmatureZaTisak(u, r, c, Mreze, raspored.Mjerilo, 2, raspored.JedanIspodDrugog);
  const auto sloja = [&](std::uint8_t vrsta) {
    return std::count_if(c.Elementi.begin(), c.Elementi.end(), [&](const TElement& e) {
      return e.Sloj == SlojJahaci && e.Vrsta == vrsta;
    });
  };
  const int jahaca = static_cast<int>(r.JahaciTocke.size());
  ASSERT_GT(jahaca, 100);
  // A symbol per chair and one per type in the legend.
  ASSERT_GT(SimboliJahaca(c), jahaca);
  const auto natpisa = sloja(veNatpis);
  const std::size_t ostalih = OstaliElementi(c);
  const double sirina = c.Granice().MaxX - c.Granice().MinX;
  EXPECT_TRUE(UkloniZnakoveJahaca(c, 50));
  EXPECT_EQ(SimboliJahaca(c), 0);
  // The note in lines within the plan's width: the picture keeps its size.
  const auto napomena = sloja(veNatpis) - natpisa;
  EXPECT_GE(napomena, 1);
  EXPECT_EQ(OstaliElementi(c), ostalih);
  EXPECT_NEAR(c.Granice().MaxX - c.Granice().MinX, sirina, 1e-6);
  std::string tekst;
  for (const TElement& e : c.Elementi)
    if (e.Sloj == SlojJahaci && e.Vrsta == veNatpis &&
        (!tekst.empty() || e.Tekst.starts_with("Jahači nisu")))
      tekst += (tekst.empty() ? "" : " ") + e.Tekst;
  EXPECT_EQ(
      tekst,
      "Jahači nisu ucrtani u ovom mjerilu: raspored na nacrtu armature M 1:50 (gornja zona).");
  // Nothing left to take out: no second note, and the plan stays as it is.
  const std::vector<TElement> prije = c.Elementi;
  EXPECT_FALSE(UkloniZnakoveJahaca(c, 50));
  ASSERT_EQ(c.Elementi.size(), prije.size());
  for (std::size_t i = 0; i < prije.size(); ++i) {
    EXPECT_EQ(c.Elementi[i].Tocke.size(), prije[i].Tocke.size());
    EXPECT_EQ(c.Elementi[i].Tekst, prije[i].Tekst);
  }
}

}  // namespace

namespace {

// The scale search places the labels only where the linework alone fits: that linework must lie
// within the placed plan's extents at every scale and layout, or a scale that fits would be
// passed over; and it keeps the outlines, so it is no empty bound.
TEST(SlikaUMjerilu, CrteBezNatpisaUnutarRasporedenogPlana) {
  UgradeneMreze();
  for (const std::uint8_t tip : {std::uint8_t{0}, std::uint8_t{1}}) {
    TUlaz u;
    ZadaniUlaz(u);
    u.TipArmature = tip;
    TRezultat r;
    Proracunaj(u, r);
    for (const double m : {50.0, 100.0, 200.0})
      for (const bool ispod : {false, true}) {
        SCOPED_TRACE(std::to_string(tip) + " 1:" + std::to_string(m) + (ispod ? " ispod" : ""));
        TCrtez crte(50), plan(50);
        CrtajCrteNacrtaZaTisak(u, r, crte, Mreze, m, 2, ispod);
        CrtajNacrtArmatureZaTisak(u, r, plan, Mreze, m, 2, ispod);
        const TGranice a = crte.Granice(), b = plan.Granice();
        EXPECT_GE(a.MinX, b.MinX - 1e-9);
        EXPECT_GE(a.MinY, b.MinY - 1e-9);
        EXPECT_LE(a.MaxX, b.MaxX + 1e-9);
        EXPECT_LE(a.MaxY, b.MaxY + 1e-9);
        // The slab's width over its supports at least: the plans and the section are there.
        EXPECT_GT(a.MaxX - a.MinX, (ispod ? 1 : 2) * Mm(u.Lx));
        EXPECT_LT(crte.Elementi.size(), plan.Elementi.size());
      }
  }
}

}  // namespace

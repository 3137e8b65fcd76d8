// Texts of the reinforcement sheet never lie on each other and no line strikes them through: the
// geometry of the check, the worst slabs found and a sweep over random valid slabs.
#include "core/SlucajneZopre.h"
#include "drawing/ZopraCrtez.h"
#include "drawing/crtez/Natpisi.h"
#include "zajednicko/ZadanaPloca.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>

namespace zopra {
namespace {

using nacrt::DuzinaUlaziUOkvir;
using nacrt::ProvjeriSudare;
using nacrt::TOkvir;
using nacrt::TSudari;

std::string Izvjestaj(const TSudari& s) {
  std::string t = std::to_string(s.Preklopi) + " preklopa, " + std::to_string(s.Prelasci) +
                  " presječenih tekstova";
  for (const std::string& p : s.Primjeri) t += "\n  " + p;
  return t;
}

TEST(Sudari, DuzinaKrozOkvir) {
  const TOkvir o{0, 0, 10, 4};
  struct TSlucaj {
    TTocka a, b;
    bool ulazi;
  };
  const TSlucaj slucajevi[] = {
      {{-5, 2}, {15, 2}, true},     // straight through
      {{-5, -1}, {15, -1}, false},  // passes below
      {{-5, 0}, {15, 0}, false},    // along the border
      {{0, -3}, {0, 8}, false},     // along the left border
      {{5, 5}, {5, 2}, true},       // ends inside
      {{12, 5}, {8, -1}, true},     // cuts a corner
      {{12, 5}, {11, -1}, false},   // misses the corner
      {{10, 4}, {20, 9}, false},    // starts on a corner, leaves
      {{3, 1}, {3, 1}, true},       // a point inside
  };
  for (const TSlucaj& s : slucajevi)
    EXPECT_EQ(DuzinaUlaziUOkvir(o, s.a, s.b), s.ulazi)
        << s.a.X << "," << s.a.Y << " - " << s.b.X << "," << s.b.Y;
}

TEST(Sudari, ProvjeraNalaziPreklopIPrelazak) {
  TCrtez c(50);
  const double H = c.VisinaTeksta();
  c.DodajNatpis("Q-188", 0, 0, 0, H, 0, SlojMreze, BojaCrna);
  c.DodajNatpis("R-131", 0, 0.5 * H, 0.2 * H, H, 0, SlojMreze, BojaCrna);  // on the first
  c.DodajNatpis("R-131", 0, 0, 5 * H, H, 0, SlojMreze, BojaCrna);          // apart, under a bar:
  c.DodajLiniju(SlojArmatura, BojaCrvena, -H, 5.3 * H, 10 * H, 5.3 * H, 0.7);
  c.DodajLiniju(SlojMreze, BojaCrvena, -H, 5.3 * H, 10 * H, 5.3 * H, 0.18);  // background
  c.DodajOznakuPozicije(3, BojaCrvena, 20 * H, 0);  // its own number is not an overlap
  c.DodajLiniju(SlojArmatura, BojaCrvena, 20 * H, -H, 20 * H, -5 * H, 0.7);  // clear of it
  const TSudari s = ProvjeriSudare(c);
  EXPECT_EQ(s.Preklopi, 1) << Izvjestaj(s);
  EXPECT_EQ(s.Prelasci, 1) << Izvjestaj(s);
}

// A mark below its bar whose only free candidate lies above the bar: its leader, which follows
// it, would run through the mark itself. The placer takes a place whose leader stays clear.
TEST(Sudari, VodicaNeProlaziKrozSvojuOznaku) {
  TCrtez c(50);
  const double H = c.VisinaTeksta();
  c.DodajLiniju(SlojArmatura, BojaCrvena, -10 * H, 0, 10 * H, 0, 0.5);
  c.DodajLiniju(SlojPozicije, BojaCrvena, 0, 0, 0, -2.6 * H, 0.18);
  c.DodajOznakuPozicije(1, BojaCrvena, 0, -3.5 * H);
  nacrt::TRasporedNatpisa natpisi;
  nacrt::TZahtjev& z =
      natpisi.DodajZadnje(c, 2, nacrt::prOznaka, {{0, 0}, {0, 5 * H}, {0, -3 * H}});
  z.Vodilice.push_back(1);
  natpisi.DodajPrepreku({-H, -5 * H, H, -2 * H});  // the mark's own place is taken
  natpisi.Rasporedi(c);
  const TSudari s = ProvjeriSudare(c);
  EXPECT_EQ(s.Prelasci, 0) << Izvjestaj(s);
  EXPECT_LT(c.Elementi[2].Tocke[0].Y, 0);  // it stays below its bar
}

// The sheet with its schedules, as the window and the DXF export draw it.
TSudari SudariNacrta(const TUlaz& u, const TRezultat& r, const TKatalogMreza& k) {
  TCrtez c(50);
  CrtajNacrtArmature(u, r, c, true, k);
  return ProvjeriSudare(c);
}

// Each plan's bar labels stand on its own side of the sheet, under the plans' titles: a bottom
// label nearer the bottom plan's title than the top plan's, a top label the other way round.
void NatpisiUSvomPogledu(const TUlaz& u, const TRezultat& r, const TKatalogMreza& k,
                         const char* ime) {
  TCrtez c(50);
  CrtajNacrtArmature(u, r, c, true, k);
  const TElement *donja = nullptr, *gornja = nullptr;
  for (const TElement& e : c.Elementi) {
    if (e.Tekst.starts_with("DONJA ZONA")) donja = &e;
    if (e.Tekst.starts_with("GORNJA ZONA")) gornja = &e;
  }
  ASSERT_TRUE(donja && gornja) << ime;
  const double vrh =
      std::min(nacrt::OkvirElementa(*donja).MinY, nacrt::OkvirElementa(*gornja).MinY);
  const double medja = (donja->Tocke[0].X + gornja->Tocke[0].X) / 2;
  for (const TElement& e : c.Elementi) {
    if (e.Vrsta != veNatpis || e.Sloj != SlojPozicije || e.Tekst.find("%%c") == std::string::npos)
      continue;
    const TOkvir o = nacrt::OkvirElementa(e);
    EXPECT_LE(o.MaxY, vrh) << ime << ": " << e.Tekst << " iznad naslova";
    const double x = (o.MinX + o.MaxX) / 2;
    if (e.Boja == BojaCrvena) {
      EXPECT_LT(x, medja) << ime << ": " << e.Tekst;
    } else if (e.Boja == BojaGornjih) {
      EXPECT_GT(x, medja) << ime << ": " << e.Tekst;
    }
  }
}

// The worst slabs found: the smallest slab (drawn at 1:10), a meshes + bars slab continuous on
// every edge, a 0,5 m strip 20 m long, the default slab and a small slab drawn at 1:20.
TEST(Sudari, NajgoreZopreSuCiste) {
  struct TSlucaj {
    const char* ime;
    std::function<void(TUlaz&)> mijenjaj;
  };
  const TSlucaj slucajevi[] = {
      {"0,5 x 0,5 m",
       [](TUlaz& u) {
         u.Lx = u.Ly = 0.5;
         u.t = 0.1;
       }},
      {"mreže + šipke, kontinuirana",
       [](TUlaz& u) {
         u.TipArmature = 2;
         for (int i = 1; i <= 4; ++i) u.Rub[i] = {1, 5.0};
       }},
      {"traka 0,5 x 20 m",
       [](TUlaz& u) {
         u.Lx = 0.5;
         u.Ly = 20;
         u.t = 0.1;
         u.TipArmature = 1;
       }},
      {"zadana", [](TUlaz&) {}},
      {"1,5 x 1,2 m, mreže + šipke, M 1:20",
       [](TUlaz& u) {
         u.Lx = 1.5;
         u.Ly = 1.2;
         u.t = 0.2;
         u.TipArmature = 2;
       }},
  };
  for (const TSlucaj& s : slucajevi) {
    const test::TPloca p = test::IzracunataPloca(s.mijenjaj);
    ASSERT_FALSE(PrvaGreskaUlaza(p.Ulaz)) << s.ime;
    const TSudari sudari = SudariNacrta(p.Ulaz, p.Rezultat, p.Katalog);
    EXPECT_EQ(sudari.Preklopi + sudari.Prelasci, 0) << s.ime << ": " << Izvjestaj(sudari);
    NatpisiUSvomPogledu(p.Ulaz, p.Rezultat, p.Katalog, s.ime);
  }
}

// The densest sheet valid input allows: a 20 m square of 1,0 x 0,5 m meshes with a 0,25 m lap
// under the densest chair grid, thousands of pieces and far too little paper to name them all.
// No text lies on another; identical pieces left without their mark are said so on the sheet,
// and every mark of the cutting plan stands on at least one piece in plan.
TEST(Sudari, NajgusciListBezSudaraISvakaOznakaUTlocrtu) {
  const test::TPloca p = test::IzracunataPloca([](TUlaz& u) {
    u.Lx = u.Ly = 20, u.h = 0.5, u.t = 0;
    for (int i = 1; i <= 4; ++i) u.Rub[i] = {1, 20};
    u.TipArmature = 1;
    u.MrezaL = 1, u.MrezaB = 0.5, u.Preklop = 0.25;
    u.Jahaci = 16;
  });
  ASSERT_FALSE(PrvaGreskaUlaza(p.Ulaz));
  TCrtez c(50);
  CrtajNacrtArmature(p.Ulaz, p.Rezultat, c, true, p.Katalog);
  const TSudari sudari = ProvjeriSudare(c);
  EXPECT_EQ(sudari.Preklopi + sudari.Prelasci, 0) << Izvjestaj(sudari);

  std::set<std::string> oznake, uTlocrtu;
  for (const TListMreze& l : p.Rezultat.Listovi) oznake.insert(OznakaKomada(l));
  std::size_t natpisaKomada = 0;
  bool napomena = false;
  for (const TElement& e : c.Elementi) {
    if (e.Vrsta != veNatpis) continue;
    napomena = napomena || e.Tekst == "Oznake su upisane na dio jednakih komada.";
    if (e.Sloj != SlojMreze || !e.Tekst.starts_with("M")) continue;
    ++natpisaKomada;
    uTlocrtu.insert(e.Tekst.substr(0, e.Tekst.find(' ')));
  }
  EXPECT_EQ(uTlocrtu, oznake);
  ASSERT_LT(natpisaKomada, p.Rezultat.Listovi.size());
  EXPECT_TRUE(napomena);

  // A meshes sheet whose every piece carries its mark says nothing of the kind.
  const test::TPloca m = test::IzracunataPloca([](TUlaz& u) { u.TipArmature = 1; });
  TCrtez cm(50);
  CrtajNacrtArmature(m.Ulaz, m.Rezultat, cm, true, m.Katalog);
  std::size_t oznacenih = 0;
  for (const TElement& e : cm.Elementi) {
    EXPECT_NE(e.Tekst, "Oznake su upisane na dio jednakih komada.");
    oznacenih += e.Vrsta == veNatpis && e.Sloj == SlojMreze && e.Tekst.starts_with("M");
  }
  EXPECT_EQ(oznacenih, m.Rezultat.Listovi.size());
}

// Slabs of the main sweep; ZOPRA_SWEEP_ZOPRA sets the number for a longer search.
int BrojZopri(int zadano) {
  if (const char* n = std::getenv("ZOPRA_SWEEP_ZOPRA")) return std::max(1, std::atoi(n));
  return zadano;
}

// n random valid slabs from seed sjeme on, each changed by prilagodi before validation (those it
// makes invalid are left out): no text on another, none struck through.
void SlucajneBezSudara(int n, std::uint64_t sjeme,
                       const std::function<void(test::TSlucajni&, TUlaz&)>& prilagodi) {
  UgradeneMreze();
  TSudari ukupno;
  int zopriSaSudarom = 0, zopri = 0;
  std::string primjeri;
  for (int k = 0; k < n; ++k) {
    test::TSlucajni s(static_cast<std::uint64_t>(k) + sjeme);
    TUlaz u = test::SlucajnaZopra(s);
    u.Jahaci = s.Realni(0, 8, 1);
    prilagodi(s, u);
    if (PrvaGreskaUlaza(u)) continue;
    TRezultat r;
    Proracunaj(u, r);
    const TSudari t = SudariNacrta(u, r, Mreze);
    ++zopri;
    ukupno.Preklopi += t.Preklopi;
    ukupno.Prelasci += t.Prelasci;
    if (t.Preklopi + t.Prelasci > 0) {
      ++zopriSaSudarom;
      if (primjeri.size() < 3000 && !t.Primjeri.empty())
        primjeri += "\n zopra " + std::to_string(k) + " (" + FmtZarez(2, u.Lx) + " x " +
                    FmtZarez(2, u.Ly) + ", vrsta " + std::to_string(u.TipArmature) +
                    "): " + t.Primjeri.front();
    }
  }
  EXPECT_GE(zopri, n * 9 / 10);
  EXPECT_EQ(ukupno.Preklopi + ukupno.Prelasci, 0)
      << zopriSaSudarom << " od " << zopri << " listova: " << Izvjestaj(ukupno) << primjeri;
}

// Random valid slabs of every kind, edge type and size (0,5 m strips to 20 m slabs), with chairs
// from none to 8 per m2; seeds 7000, 7001, ...
TEST(Sudari, SlucajneZopreNemajuSudara) {
  SlucajneBezSudara(BrojZopri(1000), 7000, [](test::TSlucajni&, TUlaz&) {});
}

// Few random slabs are small enough for the larger scales: slabs of 0,5 to 1,9 m, drawn at 1:20
// and at 1:10, in a sweep of their own, a fifth as long as the main one.
TEST(Sudari, SitneZopreNemajuSudara) {
  SlucajneBezSudara(std::max(1, BrojZopri(1000) / 5), 9000, [](test::TSlucajni& s, TUlaz& u) {
    u.Lx = s.Realni(0.5, 1.9, 0.05);
    u.Ly = s.Da(25) ? u.Lx : s.Realni(0.5, 1.9, 0.05);
    u.t = s.Realni(0.0, std::min(0.4, std::min(u.Lx, u.Ly) / 2), 0.05);
  });
}

}  // namespace
}  // namespace zopra

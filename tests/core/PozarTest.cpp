// Fire resistance by the tabulated data for solid slabs: the row and column taken, the axis
// distances of the bottom layers, the thickness with a floor finish, the continuous slab's rule,
// and the design assistant asking for the class too.
#include "ProracunPomoc.h"
#include "core/ZopraOptimizacija.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace zopra;
using namespace zopra::test;

namespace {

bool ImaPoruku(const TRezultat& r, const std::string& dio) {
  return std::any_of(r.Poruke.begin(), r.Poruke.end(),
                     [&](const std::string& p) { return p.find(dio) != std::string::npos; });
}

TUlaz SPozarom(TUlaz u, std::uint8_t pozar) {
  u.Pozar = pozar;
  return u;
}

}  // namespace

// EN 1992-1-2, Table 5.8, every class against three simply supported slabs: one-way (ly/lx 2,5),
// two-way 1,33 and two-way 1,75.
TEST(Pozar, RedIStupacTablice) {
  const struct {
    std::uint8_t pozar;
    double hs;
    double a[3];  // one-way, two-way <= 1,5, two-way 1,5..2
  } tablica[] = {{1, 60, {10, 10, 10}},  {2, 80, {20, 10, 15}},  {3, 100, {30, 15, 20}},
                 {4, 120, {40, 20, 25}}, {5, 150, {55, 30, 40}}, {6, 175, {65, 40, 50}}};
  const struct {
    double lx, ly;
    int stupac;
  } ploce[] = {{3.0, 7.5, 0}, {4.5, 6.0, 1}, {4.0, 7.0, 2}};
  for (const auto& red : tablica) {
    for (const auto& p : ploce) {
      SCOPED_TRACE(std::string(NaziviPozara[red.pozar]) + " " + std::to_string(p.ly / p.lx));
      TUlaz u = SPozarom(ZadanaZopra(), red.pozar);
      u.Lx = p.lx;
      u.Ly = p.ly;
      const TPozar& f = Izracunaj(u).Pozar;
      ASSERT_TRUE(f.Zahtijevano);
      EXPECT_EQ(f.Minuta, MinutePozara[red.pozar]);
      EXPECT_EQ(f.Stupac, p.stupac);
      EXPECT_FALSE(f.Kontinuirana);
      EXPECT_DOUBLE_EQ(f.hsMin, red.hs);
      EXPECT_DOUBLE_EQ(f.aMin, red.a[p.stupac]);
    }
  }
  const TRezultat bez = Izracunaj(ZadanaZopra());
  EXPECT_FALSE(bez.Pozar.Zahtijevano);
  EXPECT_TRUE(bez.Ocjene.PozarOK);
}

// Bars: the main direction lies lowest, a = cnom + fi/2; the other above it, cnom + fi1 + fi2/2.
// REI 240 asks 40 mm in a two-way slab: 20 mm cover fails, named with the shortfall, and the
// design is not for construction while its ultimate limit state verdict stays.
TEST(Pozar, OsniRazmakSlojevaINedostatak) {
  const TUlaz u = SPozarom(ZadanaZopra(), 6);
  const TRezultat r = Izracunaj(u);
  const std::size_t g = r.XKraci ? 0 : 1, o = 1 - g;
  const double fiG = r.Lok[g].Fi, fiO = r.Lok[o].Fi;
  ASSERT_GT(fiG, 0);
  ASSERT_GT(fiO, 0);
  EXPECT_DOUBLE_EQ(r.Pozar.a[g], u.cnom + fiG / 2);
  EXPECT_DOUBLE_EQ(r.Pozar.a[o], u.cnom + fiG + fiO / 2);
  EXPECT_TRUE(r.Pozar.Nosiva[0] && r.Pozar.Nosiva[1]);
  EXPECT_FALSE(r.Pozar.aOK);
  EXPECT_TRUE(r.Pozar.hsOK);  // 180 >= 175 mm
  EXPECT_FALSE(r.Ocjene.PozarOK);
  EXPECT_FALSE(r.ProjektOK);
  EXPECT_TRUE(r.Zadovoljava);
  const auto pale = NeispunjeneProvjere(r);
  EXPECT_NE(std::find(pale.begin(), pale.end(), TProvjera::Pozar), pale.end());
  EXPECT_TRUE(ImaPoruku(r, "GREŠKA: otpornost na požar REI 240 - osni razmak donje armature"));
  EXPECT_TRUE(ImaPoruku(r, "povećajte zaštitni sloj cnom = 20 mm za"));

  // A one-way slab's distribution steel does not carry the load in fire.
  TUlaz jedan = SPozarom(ZadanaZopra(), 2);
  jedan.Lx = 3.0;
  jedan.Ly = 7.5;
  const TRezultat rj = Izracunaj(jedan);
  ASSERT_TRUE(rj.JedanSmjer);
  EXPECT_TRUE(rj.Pozar.Nosiva[0]);
  EXPECT_FALSE(rj.Pozar.Nosiva[1]);
  EXPECT_TRUE(rj.Ocjene.PozarOK);  // a = 20 + fi/2 >= 20 mm
}

// The separating function: hs counts a non-combustible floor finish; load bearing alone keeps
// the ordinary design's thickness.
TEST(Pozar, DebljinaSPodnimSlojem) {
  TUlaz u = SPozarom(ZadanaZopra(), 4);  // REI 120: hs >= 120 mm
  u.h = 0.10;
  const struct {
    const char* opis;
    bool odvaja;
    double obloga;
    bool ok;
  } slucajevi[] = {{"100 mm", true, 0, false},
                   {"100 + 20 mm", true, 20, true},
                   {"100 + 15 mm", true, 15, false},
                   {"samo R", false, 0, true}};
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    u.PozarOdvaja = s.odvaja;
    u.NegorivaObloga = s.obloga;
    const TRezultat r = Izracunaj(u);
    EXPECT_EQ(r.Pozar.hsOK, s.ok);
    EXPECT_EQ(ImaPoruku(r, "debljina hs = "), !s.ok);
  }
}

// Mesh and bars in one direction: the area-weighted axis distance, lower than the bars' own.
TEST(Pozar, MrezaISipkeProsjekPoPovrsini) {
  TUlaz u = SPozarom(ZadanaZopra(), 3);
  u.TipArmature = 2;
  u.Lx = 6.0;
  u.Ly = 7.0;
  u.h = 0.22;
  const TRezultat r = Izracunaj(u);
  bool provjereno = false;
  for (std::size_t s = 0; s < 2; ++s) {
    const TLokacija& l = r.Lok[s];
    if (!(l.Mreza >= 0 && l.Fi > 0 && l.AsSipki > 0)) continue;
    const TMreza& m = MrezaKataloga(Mreze, l.Mreza);
    const double aMreze =
        u.cnom + (l.MrezaUzduzne ? m.FiUzduzne / 2 : m.FiUzduzne + m.FiPoprecne / 2);
    const double aSipki = 1000 * u.h - l.d;
    EXPECT_NEAR(r.Pozar.a[s], (l.AsMreze * aMreze + l.AsSipki * aSipki) / (l.AsMreze + l.AsSipki),
                1e-9);
    EXPECT_LT(r.Pozar.a[s], aSipki);
    provjereno = true;
  }
  EXPECT_TRUE(provjereno);
}

// A one-way slab continuous over a long edge takes the continuous slab's column only where its
// top steel follows the rules: at REI 90 and above reaching 0,3 leff from the support's axis, and
// with meshes (which may be cold worked) at least 0,005 Ac. Continuity over a short edge is no
// continuity of the main span.
TEST(Pozar, KontinuiranaPlocaPoPravilimaGornjeArmature) {
  TUlaz u = ZadanaZopra();
  u.Lx = 3.0;
  u.Ly = 7.5;
  u.h = 0.16;
  u.Rub[1] = {1, 3.5};
  u.Rub[2] = {1, 3.0};
  const TRezultat r60 = Izracunaj(SPozarom(u, 2));
  EXPECT_TRUE(r60.Pozar.Kontinuirana);
  EXPECT_EQ(r60.Pozar.Stupac, 1);
  EXPECT_DOUBLE_EQ(r60.Pozar.aMin, 10);

  const TRezultat r90 = Izracunaj(SPozarom(u, 3));
  const bool dovoljnoDugo =
      r90.Lok[2].DuljinaPolje >= 0.3 * u.Lx - 1e-9 && r90.Lok[3].DuljinaPolje >= 0.3 * u.Lx - 1e-9;
  EXPECT_EQ(r90.Pozar.Kontinuirana, dovoljnoDugo);
  EXPECT_DOUBLE_EQ(r90.Pozar.aMin, dovoljnoDugo ? 15 : 30);

  TUlaz mreze = u;
  mreze.TipArmature = 1;
  const TRezultat rm = Izracunaj(SPozarom(mreze, 2));
  const bool dovoljnoGornje =
      rm.Lok[2].AsStv >= 0.005 * u.h * 1e4 - 1e-9 && rm.Lok[3].AsStv >= 0.005 * u.h * 1e4 - 1e-9;
  EXPECT_EQ(rm.Pozar.Kontinuirana, dovoljnoGornje);
  if (!dovoljnoGornje) {
    EXPECT_NE(rm.Pozar.Razlog.find("0,005 Ac"), std::string::npos);
  }

  TUlaz kratki = ZadanaZopra();
  kratki.Lx = 3.0;
  kratki.Ly = 7.5;
  kratki.Rub[3] = {1, 4.0};
  const TRezultat rk = Izracunaj(SPozarom(kratki, 2));
  EXPECT_FALSE(rk.Pozar.Kontinuirana);
  EXPECT_EQ(rk.Pozar.Stupac, 0);
}

// The thinnest slab of the assistant passes the fire check: at REI 90 the default slab needs
// hs >= 100 mm, whatever the ordinary design would allow.
TEST(Pozar, AsistentTraziIOtpornostNaPozar) {
  const TUlaz u = SPozarom(ZadanaZopra(), 3);
  const TNajmanjeDebljine n = NajmanjaDebljina(u);
  for (const TNajmanjaDebljina& v : n.Vrste) {
    SCOPED_TRACE(static_cast<int>(v.TipArmature));
    if (!v.Nadjena) continue;
    EXPECT_GE(v.h, 0.10 - 1e-9);
    TUlaz na = u;
    na.h = v.h;
    na.TipArmature = v.TipArmature;
    EXPECT_TRUE(Izracunaj(na).Ocjene.PozarOK);
  }
}

// The requirement's names as files and users write them: any letter case, "R" for load bearing
// alone; anything else is no requirement the table knows.
TEST(Pozar, NaziviZahtjeva) {
  const std::pair<const char*, int> slucajevi[] = {
      {"bez zahtjeva", 0}, {"REI 60", 2}, {"rei 240", 6}, {"R 90", 3}, {"r 30", 1},
      {"REI 45", -1},      {"R", -1},     {"EI 60", -1},  {"", -1},    {"R  60", -1}};
  for (const auto& [naziv, indeks] : slucajevi) EXPECT_EQ(IndeksPozara(naziv), indeks) << naziv;
}

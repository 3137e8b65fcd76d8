// Whole reinforcement sheets of the default slab in each kind of reinforcement: elements per layer
// and kind, every position marked in plan and in the schedule, and the narrow strip whose plan
// titles must not run into each other.
#include "drawing/ZopraCrtez.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace zopra {
namespace {

using TBrojevi =
    std::map<std::string, std::array<int, 4>>;  // layer -> lines, polylines, texts, circles

TBrojevi Brojevi(const TCrtez& c) {
  TBrojevi b;
  for (const TElement& e : c.Elementi) ++b[e.Sloj][e.Vrsta];
  return b;
}

std::string Ispis(const TBrojevi& b) {
  std::string s;
  for (const auto& [sloj, n] : b)
    s += "{\"" + sloj + "\", {" + std::to_string(n[0]) + ", " + std::to_string(n[1]) + ", " +
         std::to_string(n[2]) + ", " + std::to_string(n[3]) + "}},\n";
  return s;
}

TEST(NacrtList, ZadanaPlocaPoVrstamaArmiranja) {
  UgradeneMreze();
  // With the corner bars of the four corners and their dashed zones in the top plan.
  // Bars: 10 positions in plan (18 lines with hooks), the section cuts 1, 3 and 4 lengthwise and
  // 2, 7 and 8 across (18 + 5 + 5 discs); 53 chair points of two heights and their chairs in the
  // section; the schedule rows (a chair row per height) with their sketches. Meshes: 16 sheet
  // pieces, the four bottom ones labelled on one line, the twelve top ones on two, U-bars in the
  // top plan, the cutting plan below the mesh schedule. Marks and labels set apart from their bars
  // hang on leaders with a dot at the bar. Every sheet: its edge and frame, a title
  // block of 15 captioned cells (and its outline) of which the default project fills four: the
  // document status, the drawing's title, the scales and the format.
  const TBrojevi ocekivano[] = {
      {{"ARMATURA", {33, 4, 0, 30}},
       {"JAHACI", {86, 39, 3, 16}},
       {"KOTE", {95, 0, 19, 0}},
       {"NASLOV", {0, 0, 8, 0}},
       {"OKVIR", {0, 2, 0, 0}},
       {"OSLONCI", {0, 10, 0, 0}},
       {"POZICIJE", {26, 0, 46, 28}},
       {"PRESJEK", {4, 2, 2, 0}},
       {"RASPODJELA", {54, 0, 0, 19}},
       {"TABLICA", {0, 265, 250, 0}},
       {"TEKST", {0, 0, 21, 0}},
       {"ZAGLAVLJE", {0, 29, 30, 0}},
       {"ZOPRA", {4, 2, 0, 0}}},
      {{"ARMATURA", {20, 6, 0, 0}},
       {"JAHACI", {80, 47, 3, 5}},
       {"KOTE", {155, 0, 31, 0}},
       {"MREZE", {36, 16, 30, 0}},
       {"NASLOV", {0, 0, 9, 0}},
       {"OKVIR", {0, 2, 0, 0}},
       {"OSLONCI", {0, 10, 0, 0}},
       {"POZICIJE", {29, 0, 30, 18}},
       {"PRESJEK", {4, 2, 2, 0}},
       {"RASPODJELA", {36, 0, 0, 26}},
       {"TABLICA", {0, 253, 242, 0}},
       {"TEKST", {0, 0, 24, 0}},
       {"ZAGLAVLJE", {0, 29, 30, 0}},
       {"ZOPRA", {4, 2, 0, 0}}},
      {{"ARMATURA", {29, 6, 0, 10}},
       {"JAHACI", {88, 51, 2, 0}},
       {"KOTE", {160, 0, 32, 0}},
       {"MREZE", {36, 16, 30, 0}},
       {"NASLOV", {0, 0, 10, 0}},
       {"OKVIR", {0, 2, 0, 0}},
       {"OSLONCI", {0, 10, 0, 0}},
       {"POZICIJE", {31, 0, 35, 21}},
       {"PRESJEK", {4, 2, 2, 0}},
       {"RASPODJELA", {42, 0, 0, 26}},
       {"TABLICA", {0, 268, 254, 0}},
       {"TEKST", {0, 0, 23, 0}},
       {"ZAGLAVLJE", {0, 29, 30, 0}},
       {"ZOPRA", {4, 2, 0, 0}}},
  };
  for (const std::uint8_t vrsta : {0, 1, 2}) {
    SCOPED_TRACE(static_cast<int>(vrsta));
    TUlaz u;
    ZadaniUlaz(u);
    u.TipArmature = vrsta;
    TRezultat r;
    Proracunaj(u, r);
    TCrtez c(50);
    CrtajNacrtArmature(u, r, c, true);
    const TBrojevi b = Brojevi(c);
    EXPECT_EQ(b, ocekivano[vrsta]) << Ispis(b);
    // Every position is marked in plan (chairs in their legend) and numbered in the schedule.
    std::multiset<std::string> brojevi;
    for (const TElement& e : c.Elementi)
      if (e.Vrsta == veNatpis) brojevi.insert(e.Tekst);
    for (const TPozicija& p : r.Pozicije) EXPECT_GE(brojevi.count(std::to_string(p.Broj)), 2u);
    for (const TMrezaStavka& m : r.MrezeRekap)
      EXPECT_TRUE(brojevi.contains(MrezaKataloga(Mreze, m.Mreza).Naziv));
    // Without the schedules nothing is left on their layer.
    CrtajNacrtArmature(u, r, c, false);
    EXPECT_FALSE(Brojevi(c).contains(std::string(SlojTablica)));
  }
}

// A slab more than 2,0 m long over its supports is drawn at 1:50 (section 1:20) however narrow,
// one from 2,0 m down at 1:20 (1:10), one from 0,8 m down at 1:10 (1:5): the longer side decides.
// Clamped neighbours, whose stubs the views draw, hold a small slab at the scale at which its
// section stays within 250 mm.
TEST(NacrtList, MjeriloSitneZopreIzDuljeStrane) {
  struct TSlucaj {
    double lx, ly, t;
    TMjerilaNacrta mjerila;
    double susjed = 0;  // span of the clamped neighbours beyond edges 1 and 3
  };
  const TSlucaj slucajevi[] = {
      {0.5, 0.5, 0.1, {10, 5}},       {0.7, 0.5, 0.1, {10, 5}},     {0.75, 0.5, 0.1, {20, 10}},
      {1.9, 0.5, 0.1, {20, 10}},      {0.5, 1.8, 0.2, {20, 10}},    {1.95, 0.5, 0.1, {50, 20}},
      {0.5, 20, 0.1, {50, 20}},       {4.75, 6.25, 0.25, {50, 20}}, {0.5, 0.5, 0.1, {10, 5}, 0.3},
      {0.5, 0.5, 0.1, {20, 10}, 1.5}, {0.5, 0.5, 0.1, {20, 10}, 3}, {0.5, 0.5, 0.1, {50, 20}, 20},
      {1.5, 1.0, 0.2, {50, 20}, 6},
  };
  for (const TSlucaj& s : slucajevi) {
    TUlaz u;
    ZadaniUlaz(u);
    u.Lx = s.lx, u.Ly = s.ly, u.t = s.t;
    if (s.susjed > 0) u.Rub[1] = u.Rub[3] = {1, s.susjed};
    const TMjerilaNacrta m = MjerilaNacrta(u);
    SCOPED_TRACE(std::to_string(s.lx) + " x " + std::to_string(s.ly) + ", t " +
                 std::to_string(s.t) + ", susjedi " + std::to_string(s.susjed));
    EXPECT_EQ(m.Tlocrt, s.mjerila.Tlocrt);
    EXPECT_EQ(m.Presjek, s.mjerila.Presjek);
  }
}

// The titles of the two plans, and the bottom plan's subtitle, must not run into the other plan
// however narrow the slab or long its name: the top plan moves right as far as they need.
TEST(NacrtList, NasloviUskeTrakeIDugogNazivaSeNePreklapaju) {
  const auto okvir = [](const TElement& e) {
    TGranice g{1e30, 1e30, -1e30, -1e30};
    for (const TTocka& t : OkvirNatpisa(e)) {
      g.MinX = std::min(g.MinX, t.X);
      g.MaxX = std::max(g.MaxX, t.X);
    }
    return g;
  };
  for (const double lx : {0.5, 1.0, 4.5}) {
    for (const char* naziv : {"POZ 1",
                              "POZ 101 - Stambeno-poslovna građevina Šišićeva, "
                              "međukatna ploča iznad garaže, os A-C / 1-4"}) {
      SCOPED_TRACE(std::to_string(lx) + " " + naziv);
      TUlaz u;
      ZadaniUlaz(u);
      u.Lx = lx;
      u.Naziv = naziv;
      TCrtez c(50);
      CrtajNacrtArmature(u, TRezultat{}, c, false);
      const TElement* donja = nullptr;
      const TElement* gornja = nullptr;
      const TElement* podnaslov = nullptr;
      for (const TElement& e : c.Elementi) {
        if (e.Tekst == "DONJA ZONA  M 1:50") donja = &e;
        if (e.Tekst == "GORNJA ZONA  M 1:50") gornja = &e;
        if (e.Tekst.starts_with(naziv)) podnaslov = &e;
      }
      ASSERT_TRUE(donja && gornja && podnaslov);
      const double H = 125, a = 125;
      EXPECT_GE(okvir(*gornja).MinX - okvir(*donja).MaxX, 2 * H - 1e-9);
      // The top plan's outline begins 2 H past the subtitle at the least.
      const double XG = gornja->Tocke[0].X - Mm(lx) / 2;
      EXPECT_GE(XG - a - okvir(*podnaslov).MaxX, 2 * H - 1e-9);
      if (lx == 4.5 && std::string_view(naziv) == "POZ 1") {
        EXPECT_DOUBLE_EQ(XG, 2 * a + 4500 + 16 * H);  // the layout of ordinary slabs stays
      }
    }
  }
}

}  // namespace
}  // namespace zopra

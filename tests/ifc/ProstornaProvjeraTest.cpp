// The reinforcement of the model fits its concrete: random valid slabs of every kind, edge type
// and thickness, and the slabs that once showed the faults.
#include "Pomocno.h"
#include "ProstornaProvjera.h"
#include "core/SlucajneZopre.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace zopra;
using namespace zopra::test;

namespace {

// Slabs of the sweep; ZOPRA_SWEEP_ZOPRA sets the number for a longer search.
int BrojZopri() {
  if (const char* n = std::getenv("ZOPRA_SWEEP_ZOPRA")) return std::max(1, std::atoi(n));
  return 150;
}

// The first slab of the sweep; ZOPRA_SWEEP_OD repeats one found by a longer search.
int PrvaZopra() {
  if (const char* n = std::getenv("ZOPRA_SWEEP_OD")) return std::max(0, std::atoi(n));
  return 0;
}

// A design that does not fit its thickness says so and is not built; its model is not checked.
bool StaneUDebljinu(const TRezultat& r) {
  for (const std::string& p : r.Poruke)
    if (p.find("nije dovoljna") != std::string::npos || p.find("nema mjesta") != std::string::npos)
      return false;
  return true;
}

struct ProstornaProvjera : ::testing::Test {
  void TearDown() override { UgradeneMreze(); }
};

// Slab k of the sweep, with its mesh catalogue in Mreze, checked into n unless its design does
// not fit its thickness.
void ProvjeriZopruSweepa(int k, TNalaz& n) {
  TSlucajni s(static_cast<std::uint64_t>(k) + 7000);
  if (s.Da(30))
    Mreze = SlucajniKatalog(s);
  else
    UgradeneMreze();
  TUlaz u = SlucajnaZopra(s);
  u.Jahaci = s.Da(20) ? 0 : s.Realni(1, 6, 1);
  u.FiJahaca = u.Jahaci > 0 ? 8 : 0;
  TRezultat r;
  Proracunaj(u, r, Mreze);
  if (!StaneUDebljinu(r)) return;
  ProvjeriProstorno(u, r, Mreze,
                    "zopra " + std::to_string(k) + " vrste " + std::to_string(u.TipArmature), n);
}

}  // namespace

TEST_F(ProstornaProvjera, SlucajneZopreStajuUBetonSaZastitnimSlojem) {
  TNalaz nalaz;
  for (int k = PrvaZopra(), n = k + BrojZopri(); k < n; ++k) ProvjeriZopruSweepa(k, nalaz);
  // Every body keeps its cover; every position has its bars in the model; no two bars of
  // different positions run through each other, at the edges and corners and the top mesh
  // strips included; every chair stands on the bottom layer and holds the top layer within the
  // 5 mm its height is bent to, a bar of each crossing it or lying along it there; no two chairs
  // stand in one place.
  EXPECT_EQ(nalaz.izvanZastite, 0) << nalaz.Izvjestaj();
  EXPECT_EQ(nalaz.krivBroj, 0) << nalaz.Izvjestaj();
  EXPECT_EQ(nalaz.sudara, 0) << nalaz.Izvjestaj();
  EXPECT_EQ(nalaz.jahacaIzvanSloja, 0) << nalaz.Izvjestaj();
  EXPECT_EQ(nalaz.jahacaBezDodira, 0) << nalaz.Izvjestaj();
  EXPECT_EQ(nalaz.jahacaNaIstomMjestu, 0) << nalaz.Izvjestaj();
  EXPECT_GT(nalaz.jahaca, 0);
  RecordProperty("nalaz", nalaz.Izvjestaj());
}

// Slabs a longer search found: 1812, meshes, a chair's foot a millimetre from the end of a
// U-bar's leg; 2642, a mesh with bars under it at a clamped edge in a 0,86 m slab, whose bars'
// hooks stand where the thicker mesh wire puts them, and the U-bars of the crossing edge ran
// into them.
TEST_F(ProstornaProvjera, ZopreDuljegPretrazivanja) {
  for (const int k : {1812, 2642}) {
    TNalaz n;
    ProvjeriZopruSweepa(k, n);
    EXPECT_EQ(n.zopri, 1) << k;
    EXPECT_EQ(n.sudara, 0) << n.Izvjestaj();
    EXPECT_EQ(n.izvanZastite + n.krivBroj + n.jahacaIzvanSloja + n.jahacaBezDodira, 0)
        << n.Izvjestaj();
  }
}

namespace {

// A random valid mesh slab 8 to 16 cm thick, slab k of its own sweep, U-bars of 6 to 10 mm on
// the simply supported edges; the built-in catalogue or a part of it.
TUlaz TankaMreznaZopra(int k) {
  TSlucajni s(static_cast<std::uint64_t>(k) + 91000);
  if (s.Da(30))
    Mreze = SlucajniKatalog(s);
  else
    UgradeneMreze();
  for (;;) {
    TUlaz u = SlucajnaZopra(s);
    u.TipArmature = static_cast<std::uint8_t>(s.Cijeli(1, 2));
    u.h = s.Realni(0.08, 0.16, 0.01);
    u.Lx = s.Realni(1.5, 6.0, 0.05), u.Ly = s.Realni(1.5, 7.0, 0.05);
    u.t = s.Realni(0.0, 0.3, 0.05);
    u.cnom = s.Realni(10, 30, 5);
    u.FiU = s.Cijeli(0, 2) * 2 + 6;
    u.RazmakU = s.Realni(100, 250, 50);
    u.Jahaci = s.Da(20) ? 0 : s.Realni(1, 6, 1);
    u.FiJahaca = u.Jahaci > 0 ? 8 : 0;
    if (!PrvaGreskaUlaza(u)) return u;
  }
}

}  // namespace

// Thin mesh slabs, where the U-bars' legs nest among the wires: every body keeps its cover, the
// model holds the scheduled bars, nothing runs through anything else, and the U-bars that fit
// are bent to at least five diameters. Of the slabs whose stacked U-bars would not fit, some
// must now find room among the wires (the search would otherwise test nothing new).
TEST_F(ProstornaProvjera, TankeMrezneZopreSUSipkamaUMrezi) {
  TNalaz nalaz;
  int uMrezi = 0;
  for (int k = PrvaZopra(), n = k + BrojZopri(); k < n; ++k) {
    const TUlaz u = TankaMreznaZopra(k);
    TRezultat r;
    Proracunaj(u, r, Mreze);
    if (!StaneUDebljinu(r)) continue;
    for (const TPozicija& p : r.Pozicije) {
      if (p.Oblik != 2) continue;
      EXPECT_GE(p.KukaA, 5 * p.Fi / 1000 - 1e-9) << "zopra " << k << " " << p.Opis;
      // A leg below the top of the bottom mesh or above the underside of the top strip.
      const auto debljina = [](int m) {
        return m < 0 ? 0.0
                     : (Mreze.at(static_cast<std::size_t>(m)).FiUzduzne +
                        Mreze.at(static_cast<std::size_t>(m)).FiPoprecne) /
                           1000;
      };
      const TLokacija& l = r.Lok[static_cast<std::size_t>(p.Lokacija)];
      if (p.Visina < u.cnom / 1000 + debljina(r.MrezaDonja) + p.Fi / 2000 - 1e-9 ||
          p.Visina + p.KukaA > u.h - u.cnom / 1000 - debljina(l.Mreza) - p.Fi / 2000 + 1e-9)
        ++uMrezi;
    }
    ProvjeriProstorno(u, r, Mreze, "tanka zopra " + std::to_string(k), nalaz);
  }
  EXPECT_EQ(nalaz.izvanZastite, 0) << nalaz.Izvjestaj();
  EXPECT_EQ(nalaz.krivBroj, 0) << nalaz.Izvjestaj();
  EXPECT_EQ(nalaz.sudara, 0) << nalaz.Izvjestaj();
  EXPECT_EQ(nalaz.jahacaIzvanSloja, 0) << nalaz.Izvjestaj();
  EXPECT_EQ(nalaz.jahacaBezDodira, 0) << nalaz.Izvjestaj();
  EXPECT_GT(nalaz.zopri, 20);
  EXPECT_GT(uMrezi, 0);
  RecordProperty("nalaz", nalaz.Izvjestaj() + ", U-šipki u mreži: " + std::to_string(uMrezi));
}

// The 2,5 x 3,5 m light residential slab with meshes at 12 cm, U-bars Ø8/15 on its four simply
// supported edges. Stacked on the bottom mesh and under the top strips, those of edges 3 and 4
// (inside those of edges 1 and 2 where they cross in the corners) would have 2 cm of room and
// could not be bent; nested in the mesh every U is bent to its 4 cm, legs lie in the mesh layers,
// each row keeps at least the U-bars per metre of its spacing, and the model the IFC is written
// from is clean.
TEST_F(ProstornaProvjera, LaganaMreznaZopraSUSipkamaUMrezi) {
  UgradeneMreze();
  TUlaz u;
  ZadaniUlaz(u);
  u.Lx = 2.5, u.Ly = 3.5, u.h = 0.12, u.gDod = 1.5, u.q = 2.0;
  u.TipArmature = 1;
  ASSERT_FALSE(PrvaGreskaUlaza(u));
  TRezultat r;
  Proracunaj(u, r);
  for (const std::string& p : r.Poruke) EXPECT_EQ(p.find("U-šipka"), std::string::npos) << p;
  const TMreza& donja = Mreze.at(static_cast<std::size_t>(r.MrezaDonja));
  const double vrhDonje = (u.cnom + donja.FiUzduzne + donja.FiPoprecne) / 1000;
  int rubova = 0, uMrezi = 0;
  for (const TPozicija& p : r.Pozicije) {
    if (p.Oblik != 2) continue;
    ++rubova;
    SCOPED_TRACE(p.Opis);
    EXPECT_NEAR(p.KukaA, 0.04, 1e-9);
    const TMreza& traka =
        Mreze.at(static_cast<std::size_t>(r.Lok[static_cast<std::size_t>(p.Lokacija)].Mreza));
    const double dnoTrake = r.Lok[static_cast<std::size_t>(p.Lokacija)].d / 1000 -
                            traka.FiUzduzne / 2000 - traka.FiPoprecne / 1000;
    if (p.Visina - p.Fi / 2000 < vrhDonje - 1e-9 || p.Visina + p.KukaA + p.Fi / 2000 > dnoTrake)
      ++uMrezi;
    EXPECT_LE(p.KorakX + p.KorakY, p.Razmak + 1e-9);
  }
  EXPECT_EQ(rubova, 4);
  EXPECT_GE(uMrezi, 2);
  TNalaz n;
  ProvjeriProstorno(u, r, Mreze, "2,5 x 3,5 m, 12 cm", n);
  EXPECT_EQ(n.izvanZastite + n.krivBroj + n.sudara, 0) << n.Izvjestaj();
  EXPECT_EQ(n.jahacaIzvanSloja + n.jahacaBezDodira, 0) << n.Izvjestaj();
}

namespace {

// "'Jahac'": the object type of every chair in the model's text.
int ChairsInText(const std::string& ifc) {
  int n = 0;
  for (std::size_t i = ifc.find("'Jahac'"); i != std::string::npos; i = ifc.find("'Jahac'", i + 1))
    ++n;
  return n;
}

}  // namespace

// Slabs that showed the faults: a second top layer with hooks, zero-width supports, a small slab,
// a 0,6 m span whose top strips from both edges meet (edge 2 continuous). Every bottom hook ends
// with its tip's face at cnom (whole centimetres down) under the top face, every top hook a
// radius above the bottom bars, every body keeps its cover, no two bodies run through each
// other, and the model holds every scheduled chair.
TEST_F(ProstornaProvjera, ZopreKojeSuPokazaleGreske) {
  UgradeneMreze();
  const struct {
    const char* opis;
    double h, t, Lx, Ly;
    int jahacaBarem;
    void (*uredi)(TUlaz&) = nullptr;  // what else differs from the default slab
  } slucajevi[] = {
      {"dva gornja sloja s kukama", 0.373, 0.25, 4.5, 6.0, 1},
      {"t = 0, 0,5 x 0,5 m", 0.16, 0.0, 0.5, 0.5, 0},
      {"t = 0, 5 x 5 m", 0.16, 0.0, 5.0, 5.0, 1},
      {"mala zopra, malo jahača", 0.16, 0.25, 1.2, 1.5, 1},
      // Too thin for its load: the design fails, names the corner bars and the chairs without
      // room, and lays no chairs.
      {"mreže i šipke, 7 x 15 m, rub 1 upet", 0.16, 0.25, 7.0, 15.0, 0,
       [](TUlaz& u) {
         // Bars under the bottom mesh and added to the Q-785 strip of the clamped edge 1: the
         // U-bars of the three free edges nest among the bottom bars and under the top layers.
         u.TipArmature = 2, u.q = 8, u.FiMax = 12;
         u.Rub[1].TipRuba = 1;
       }},
      {"raspon 0,6 m, rub 2 kontinuiran", 0.16, 0.05, 0.6, 3.25, 0,
       [](TUlaz& u) {
         // Ø18-20 bars; edge 2 clamped into an 8 m field, edge 4 clamped: its top strip reaches
         // 0,5 m of the span, that of edge 1 0,15 m, and both lie at one level.
         u.FiMin = 18, u.FiMax = 20, u.cnom = 15;
         u.Rub[2] = TRub{1, 8.0};
         u.Rub[4] = TRub{1, 0.0};
       }},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TUlaz u;
    ZadaniUlaz(u);
    u.h = s.h, u.t = s.t, u.Lx = s.Lx, u.Ly = s.Ly;
    if (s.uredi) s.uredi(u);
    ASSERT_FALSE(PrvaGreskaUlaza(u));
    TRezultat r;
    Proracunaj(u, r);
    // A bottom hook's tip: cnom under the top face; a top hook's: a radius above the bottom bars.
    // The bottom layers: a bottom mesh lies under the bottom bars.
    const double mreza = r.MrezaDonja >= 0
                             ? Mreze.at(static_cast<std::size_t>(r.MrezaDonja)).FiUzduzne +
                                   Mreze.at(static_cast<std::size_t>(r.MrezaDonja)).FiPoprecne
                             : 0.0;
    const double c = u.cnom / 1000, donji = (u.cnom + r.Lok[0].Fi + r.Lok[1].Fi + mreza) / 1000;
    for (const TPozicija& p : r.Pozicije) {
      if (p.Oblik != 1) continue;
      for (const double kuka : {p.KukaA, p.KukaB}) {
        if (!(kuka > 0)) continue;
        const double doLica =
            p.Gornja ? p.Visina - kuka - donji - p.Fi / 2000 : u.h - p.Visina - kuka - c;
        EXPECT_GE(doLica, -1e-9) << p.Opis;
        EXPECT_LT(doLica, 0.01 + 1e-9) << p.Opis;
      }
    }
    // Where the bars of opposite edges alternate, each edge keeps at least its designed area: no
    // top bar lies farther from the next than its edge's spacing.
    for (const TPozicija& p : r.Pozicije) {
      if (p.Opis.rfind("gornja zona", 0) != 0 || p.Komada < 2) continue;
      const double razmak = r.Lok[static_cast<std::size_t>(p.Lokacija)].Razmak / 1000;
      EXPECT_LE(p.KorakX + p.KorakY, razmak + 1e-9) << p.Opis;
    }
    TNalaz n;
    ProvjeriProstorno(u, r, Mreze, s.opis, n);
    EXPECT_EQ(n.izvanZastite, 0) << n.Izvjestaj();
    EXPECT_EQ(n.krivBroj, 0) << n.Izvjestaj();
    // A corner layer the design itself reports without room (it fails with that message) may
    // touch the layers it was to pass between; every other body keeps clear.
    int sudara = n.sudara;
    const bool kutoviBezMjesta = std::ranges::any_of(r.Poruke, [](const std::string& p) {
      return p.find("nije dovoljna za kutnu armaturu") != std::string::npos;
    });
    if (kutoviBezMjesta) {
      EXPECT_FALSE(r.DetaljiOK);
      for (const auto& [vrsta, broj] : n.sudaraPoVrsti)
        if (vrsta.find("kutna armatura") != std::string::npos) sudara -= broj;
    }
    EXPECT_EQ(sudara, 0) << n.Izvjestaj();

    int jahaca = 0;
    for (const TPozicija& p : r.Pozicije)
      if (p.Oblik == 3) jahaca += p.Komada;
    EXPECT_GE(jahaca, s.jahacaBarem);
    EXPECT_EQ(static_cast<std::size_t>(jahaca), r.JahaciTocke.size());
    EXPECT_EQ(ChairsInText(IfcModel(u, r, "z.ifc", FiksnoVrijeme())), jahaca);
  }
}

// The second top layer hangs a shorter hook than the first: in the 0,373 m slab each reaches
// from its own level down to a radius above the bottom bars, whole centimetres down.
TEST_F(ProstornaProvjera, KukaDrugogSlojaOdVlastiteVisine) {
  TUlaz u;
  ZadaniUlaz(u);
  u.h = 0.373;
  TRezultat r;
  Proracunaj(u, r);
  const TLokacija& prvi = r.Lok[2];
  const TLokacija& drugi = r.Lok[4];
  ASSERT_LT(drugi.d, prvi.d);  // edge 3's bars lie under those of edge 1
  const double donji = (u.cnom + r.Lok[0].Fi + r.Lok[1].Fi) / 1000;
  const auto kuka = [&](const TLokacija& l) {
    return std::floor(100 * (l.d / 1000 - donji - l.Fi / 2000) + 1e-6) / 100;
  };
  EXPECT_NEAR(prvi.VisinaKuke, kuka(prvi), 1e-9);
  EXPECT_NEAR(drugi.VisinaKuke, kuka(drugi), 1e-9);
  EXPECT_LT(drugi.VisinaKuke, u.h - 2 * u.cnom / 1000);
}

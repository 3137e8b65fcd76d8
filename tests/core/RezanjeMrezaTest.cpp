// The pieces' marks and the cutting plan of the mesh sheets: the sheets it cuts are the sheets
// the schedule orders, every laid piece is cut once and from a sheet it fits in.
#include "ProracunPomoc.h"
#include "SlucajneZopre.h"

#include "core/ZopraProjekt.h"
#include "core/calc/Interno.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

using namespace zopra;
using namespace zopra::test;

namespace {

// Laps of one slab's laid sheets shorter than their wires need, or other than the lap recorded,
// in words: every piece against the next one of its zone along the sheet length (a lap of the
// longitudinal wires) and across it (of the transverse wires). A need the sheet cannot hold is
// laid at half the sheet and must come with its error.
std::vector<std::string> GreskePreklopa(const TUlaz& u, const TRezultat& r) {
  std::vector<std::string> g;
  const bool greskaLista = std::any_of(r.Poruke.begin(), r.Poruke.end(), [](const std::string& p) {
    return p.starts_with("GREŠKA: mreža ") && p.find("potreban preklop") != std::string::npos;
  });
  for (std::size_t i = 0; i < r.Listovi.size(); ++i) {
    const TListMreze& a = r.Listovi[i];
    for (int smjer = 0; smjer < 2; ++smjer) {
      // Along: the coordinate and size in the lapped wires' direction; across: the other.
      const bool uzX = (smjer == 0) == a.UzduzneX;
      const auto uzduz = [&](const TListMreze& l) {
        return std::pair(uzX ? l.X : l.Y, uzX ? l.Dx : l.Dy);
      };
      const auto poprijeko = [&](const TListMreze& l) {
        return std::pair(uzX ? l.Y : l.X, uzX ? l.Dy : l.Dx);
      };
      const TListMreze* sljedeci = nullptr;
      for (const TListMreze& b : r.Listovi) {
        if (&b == &a || b.Zona != a.Zona || b.Gornja != a.Gornja) continue;
        if (std::abs(poprijeko(b).first - poprijeko(a).first) > 1e-6) continue;
        if (!(uzduz(b).first > uzduz(a).first + 1e-6)) continue;
        if (!sljedeci || uzduz(b).first < uzduz(*sljedeci).first) sljedeci = &b;
      }
      if (!sljedeci) continue;
      const double preklop = uzduz(a).first + uzduz(a).second - uzduz(*sljedeci).first;
      const TPreklopMreze& p =
          r.PreklopiMreza.at(static_cast<std::size_t>(a.Zona)).at(static_cast<std::size_t>(smjer));
      const std::string gdje = "zona " + std::to_string(a.Zona) + ", komad " + std::to_string(i) +
                               (smjer == 0 ? " uzdužne" : " poprečne") + ": preklop " +
                               FmtZarez(3, preklop);
      // The last piece of a run is cut up to the next centimetre and laps by up to that more.
      if (!p.Postoji || preklop < p.Polozeno - 1e-6 || preklop > p.Polozeno + 0.01 + 1e-6)
        g.push_back(gdje + " nije zapisani " + FmtZarez(3, p.Polozeno));
      else if (preklop < p.Potrebno - 1e-9 && !greskaLista)
        g.push_back(gdje + " < potrebnih " + FmtZarez(3, p.Potrebno));
      else if (preklop < u.Preklop - 1e-9)
        g.push_back(gdje + " < upisanog " + FmtZarez(3, u.Preklop));
      // Main wires: the stress at every laid lap is within what the design checked there.
      const double od = uzduz(*sljedeci).first, doo = uzduz(a).first + uzduz(a).second;
      if (p.Glavne && calc::UdioMomentaPreklopa(u, r, a.Zona, uzX, od, doo) > p.UdioMomenta + 1e-9)
        g.push_back(gdje + " leži pod većim momentom od provjerenog");
    }
  }
  return g;
}

// Faults of one slab's cutting plan against its schedule and its laid pieces, in words.
std::vector<std::string> GreskePlana(const TUlaz& u, const TRezultat& r) {
  std::vector<std::string> g;
  const std::vector<TRezaniList> plan = PlanRezanja(u, r);
  std::map<std::pair<int, bool>, int> listova;
  std::vector<int> puta(r.Listovi.size(), 0);
  for (const TRezaniList& list : plan) {
    ++listova[{list.Mreza, list.Gornja}];
    double duljina = 0, povrsina = 0;
    for (const std::size_t i : list.Komadi) {
      const TListMreze& l = r.Listovi.at(i);
      ++puta[i];
      if (l.Mreza != list.Mreza || l.Gornja != list.Gornja)
        g.push_back("komad " + std::to_string(i) + " druge mreže od svog lista");
      const double d = DuljinaKomada(l), s = SirinaKomada(l);
      // Cut at whole centimetres, or the whole side of the sheet uncut.
      for (const auto& [strana, cijela] : {std::pair(d, u.MrezaL), std::pair(s, u.MrezaB)}) {
        if (std::abs(strana - cijela) > 1e-9 &&
            std::abs(100 * strana - std::round(100 * strana)) > 1e-6)
          g.push_back("komad " + std::to_string(i) +
                      " nije rezan na cijeli cm: " + FmtZarez(4, strana));
      }
      if (!(d > 0 && s > 0 && d <= u.MrezaL + 1e-9 && s <= u.MrezaB + 1e-9))
        g.push_back("komad " + std::to_string(i) + " " + DimenzijeKomada(l) + " ne stane u list");
      duljina += d;
      povrsina += d * s;
    }
    if (duljina > u.MrezaL + 1e-9)
      g.push_back("list " + std::to_string(list.Broj) + ": komadi dulji od lista");
    for (const TOstatakLista& o : list.Ostatak) {
      if (!(o.Duljina > 0 && o.Sirina > 0 && o.Duljina <= u.MrezaL + 1e-9 &&
            o.Sirina <= u.MrezaB + 1e-9))
        g.push_back("list " + std::to_string(list.Broj) + ": ostatak krive veličine");
      povrsina += o.Duljina * o.Sirina;
    }
    // Pieces and what is left make up the sheet (thinner scraps than 0,1 mm left out).
    if (std::abs(povrsina - u.MrezaL * u.MrezaB) > 1e-3 * (u.MrezaL + u.MrezaB))
      g.push_back("list " + std::to_string(list.Broj) + ": komadi i ostatak nisu cijeli list");
  }
  for (std::size_t i = 0; i < puta.size(); ++i)
    if (puta[i] != 1)
      g.push_back("komad " + std::to_string(i) + " u planu " + std::to_string(puta[i]) + " puta");
  int rekap = 0;
  for (const TMrezaStavka& s : r.MrezeRekap) {
    rekap += s.Listova;
    const int n = listova.count({s.Mreza, s.Gornja}) ? listova.at({s.Mreza, s.Gornja}) : 0;
    if (n != s.Listova)
      g.push_back("mreža " + std::to_string(s.Mreza) + (s.Gornja ? " gornja: " : " donja: ") +
                  std::to_string(n) + " listova u planu, " + std::to_string(s.Listova) +
                  " u iskazu");
  }
  if (rekap != static_cast<int>(plan.size())) g.push_back("plan i iskaz ne broje iste listove");
  // One mark for one mesh, zone and cut size, and one such for one mark.
  std::map<std::tuple<int, bool, long, long>, int> oznakaKomada;
  std::map<int, std::tuple<int, bool, long, long>> komadOznake;
  for (const TListMreze& l : r.Listovi) {
    const auto k = std::make_tuple(l.Mreza, l.Gornja, KomadUCm(l).first, KomadUCm(l).second);
    if (l.Oznaka <= 0) g.push_back("komad bez oznake");
    const int oznaka = oznakaKomada.emplace(k, l.Oznaka).first->second;
    const auto komad = komadOznake.emplace(l.Oznaka, k).first->second;
    if (oznaka != l.Oznaka || komad != k)
      g.push_back("oznaka " + OznakaKomada(l) + " nije jednoznačna");
  }
  // Marks are numbered 1, 2, ... without a gap.
  if (!komadOznake.empty() && komadOznake.rbegin()->first != static_cast<int>(komadOznake.size()))
    g.push_back("oznake nisu redom");
  return g;
}

}  // namespace

// The default slab in both mesh kinds: R-131 strips, three pieces per sheet; the bottom mesh a
// sheet per piece; marks in the order laid.
TEST(RezanjeMreza, ZadanaZopra) {
  TUlaz u = ZadanaZopra();
  u.TipArmature = 1;
  const TRezultat r = Izracunaj(u);
  ASSERT_EQ(r.Listovi.size(), 16u);
  EXPECT_TRUE(GreskePlana(u, r).empty());
  const int list[] = {1, 2, 3, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8};
  // Bottom 4,69 x 2,15 (three) and the narrow last one, inside the U-bars' webs; strips of edges 1,
  // 2 are 1,24 x 2,15 and 1,24 x 2,05, of edges 3, 4 1,59 x 2,15 and 1,59 x 0,55.
  const int oznaka[] = {1, 1, 1, 2, 3, 3, 4, 3, 3, 4, 5, 5, 6, 5, 5, 6};
  for (std::size_t i = 0; i < 16; ++i) {
    EXPECT_EQ(r.Listovi[i].List, list[i]) << i;
    EXPECT_EQ(r.Listovi[i].Oznaka, oznaka[i]) << i;
  }
  EXPECT_EQ(OznakaKomada(r.Listovi[6]), "M4");
  EXPECT_EQ(DimenzijeKomada(r.Listovi[6]), "1,24x2,05");
  // Inside the U-bars' webs: 4,688 m down to the centimetre, centred; the last 0,638 m up to it.
  EXPECT_EQ(DimenzijeKomada(r.Listovi[3]), "4,68x0,64");

  const std::vector<TRezaniList> plan = PlanRezanja(u, r);
  ASSERT_EQ(plan.size(), 8u);
  // The narrow bottom piece: the sheet's end and the trimming beside it.
  ASSERT_EQ(plan[3].Ostatak.size(), 2u);
  EXPECT_NEAR(plan[3].Ostatak[0].Duljina, 1.32, 1e-9);
  EXPECT_NEAR(plan[3].Ostatak[0].Sirina, 2.15, 1e-9);
  EXPECT_NEAR(plan[3].Ostatak[1].Duljina, 4.68, 1e-9);
  EXPECT_NEAR(plan[3].Ostatak[1].Sirina, 1.51, 1e-9);
  // Three strip pieces of 1,24 m leave 2,28 m of the sheet and 0,10 m beside the narrower one.
  EXPECT_EQ(plan[4].Komadi, (std::vector<std::size_t>{4, 5, 6}));
  ASSERT_EQ(plan[4].Ostatak.size(), 2u);
  EXPECT_NEAR(plan[4].Ostatak[0].Duljina, 6.0 - 3 * 1.24, 1e-9);
  EXPECT_NEAR(plan[4].Ostatak[1].Sirina, 0.1, 1e-9);
}

// Pieces laid straight by PolozListove: the sheets each comes from and the count it returns.
TEST(RezanjeMreza, ListoviKomadaSuBrojListova) {
  TUlaz u = ZadanaZopra();
  TRezultat r;
  const struct {
    double xMin, xMax, yMin, yMax;
    bool uzduzneX;
    int listova;
    std::vector<int> list;
  } slucajevi[] = {
      {0, 12.5, 0, 2.0, true, 3, {1, 2, 3}},           // rows along x, no cutting
      {0, 5.5, -0.1, 1.1, false, 1, {4, 4, 4}},        // 1,2 m long: five per sheet
      {0, 2.0, 0, 11.0, true, 2, {5, 5, 5, 6, 6, 6}},  // 2,0 m long: three per sheet
      // Two full rows of four pieces, the last row 1,5 m long: its four pieces from one sheet.
      {0, 12.9, 0, 6.0, true, 9, {7, 8, 9, 10, 11, 12, 13, 14, 15, 15, 15, 15}},
  };
  for (const auto& s : slucajevi) {
    const std::size_t prvi = r.Listovi.size();
    EXPECT_EQ(PolozListove(u, r, 6, s.uzduzneX, false, 0.02, s.xMin, s.xMax, s.yMin, s.yMax),
              s.listova);
    ASSERT_EQ(r.Listovi.size() - prvi, s.list.size());
    for (std::size_t i = 0; i < s.list.size(); ++i) EXPECT_EQ(r.Listovi[prvi + i].List, s.list[i]);
  }
}

// Random slabs of both mesh kinds, all edge types, spans to 20 m, a third with a sheet size and
// lap of their own: the plan cuts the schedule's sheets, every piece once, nothing larger than
// its sheet, the marks name the pieces one to one, and every lap holds what its wires need.
TEST(RezanjeMreza, SlucajneZopreSMrezama) {
  int zopri = 0, listova = 0, komada = 0, oznaka = 0;
  std::vector<std::string> greske;
  for (int k = 0; k < 400; ++k) {
    TSlucajni s(static_cast<std::uint64_t>(k) + 7000);
    UgradeneMreze();
    TUlaz u = SlucajnaZopra(s);
    u.TipArmature = static_cast<std::uint8_t>(s.Cijeli(1, 2));
    if (s.Da(35)) {
      u.MrezaL = s.Realni(1.0, 12.0, 0.05);
      u.MrezaB = s.Realni(0.5, 3.0, 0.05);
      u.Preklop = s.Realni(0.05, std::min(u.MrezaL, u.MrezaB) / 2, 0.05);
    }
    if (PrvaGreskaUlaza(u)) continue;
    const TRezultat r = Izracunaj(u);
    ++zopri;
    listova += static_cast<int>(PlanRezanja(u, r).size());
    komada += static_cast<int>(r.Listovi.size());
    for (const TListMreze& l : r.Listovi) oznaka = std::max(oznaka, l.Oznaka);
    for (const std::string& g : GreskePlana(u, r))
      if (greske.size() < 8) greske.push_back("zopra " + std::to_string(k) + ": " + g);
    for (const std::string& g : GreskePreklopa(u, r))
      if (greske.size() < 8) greske.push_back("zopra " + std::to_string(k) + ": " + g);
  }
  RecordProperty("zopri", zopri);
  RecordProperty("listova", listova);
  RecordProperty("komada", komada);
  std::printf("%d zopri s mrežama, %d listova, %d komada, najviše %d oznaka\n", zopri, listova,
              komada, oznaka);
  EXPECT_GT(zopri, 300);
  std::string tekst;
  for (const std::string& g : greske) tekst += "\n  " + g;
  EXPECT_TRUE(greske.empty()) << tekst;
}

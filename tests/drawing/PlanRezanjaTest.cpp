// The cutting plan on the sheet, read back from its texts: the sheets it cuts are the schedule's,
// every laid piece is cut once under its mark, and each piece carries that mark in plan.
#include "drawing/ZopraCrtez.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace zopra {
namespace {

constexpr double H = 125;

const TElement* Natpis(const TCrtez& c, std::string_view tekst) {
  for (const TElement& e : c.Elementi)
    if (e.Vrsta == veNatpis && e.Tekst == tekst) return &e;
  return nullptr;
}

TEST(PlanRezanja, NaListuBrojiListoveIKomadeIskaza) {
  const struct {
    const char* ime;
    std::function<void(TUlaz&)> mijenjaj;
  } slucajevi[] = {
      {"zadana, mreže", [](TUlaz& u) { u.TipArmature = 1; }},
      {"mreže + šipke, kontinuirana",
       [](TUlaz& u) {
         u.TipArmature = 2;
         u.Lx = 7.2;
         u.Rub[1] = {1, 5.0};
         u.Rub[3] = {1, 0.0};
       }},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.ime);
    UgradeneMreze();
    TUlaz u;
    ZadaniUlaz(u);
    s.mijenjaj(u);
    TRezultat r;
    Proracunaj(u, r);
    ASSERT_FALSE(r.Listovi.empty());
    TCrtez c(50);
    CrtajNacrtArmature(u, r, c, true);

    const TElement* naslov = Natpis(c, "PLAN REZANJA MREŽA");
    ASSERT_NE(naslov, nullptr);
    EXPECT_EQ(naslov->Sloj, SlojNaslov);
    const double x0 = naslov->Tocke[0].X, vrh = naslov->Tocke[0].Y;
    EXPECT_LT(vrh, Natpis(c, "ISKAZ MREŽA B500B")->Tocke[0].Y);
    const double dno = Natpis(c, "ISKAZ MATERIJALA")->Tocke[0].Y;
    // The cells of the table by row (top first) and column border.
    std::map<double, std::map<int, std::string>, std::greater<>> redovi;
    for (const TElement& e : c.Elementi) {
      if (e.Vrsta != veNatpis || e.Sloj != SlojTablica) continue;
      const double y = e.Tocke[0].Y;
      if (y >= vrh || y <= dno) continue;
      const double x = e.Tocke[0].X;
      // Columns 6, 7, 5, 17 and 14,5 H wide.
      const int stupac = x < x0 + 6 * H    ? 1
                         : x < x0 + 13 * H ? 2
                         : x < x0 + 18 * H ? 3
                         : x < x0 + 35 * H ? 4
                                           : 5;
      redovi[y][stupac] = e.Tekst;
    }
    ASSERT_GE(redovi.size(), 3u);
    EXPECT_EQ(redovi.begin()->second.at(1), "Listova");
    // Sheets and pieces per mark, as the table states them.
    int listova = 0, naListu = 0;
    std::map<std::string, int> komada;
    const auto ukupno = std::prev(redovi.end());
    for (auto red = std::next(redovi.begin()); red != ukupno; ++red) {
      if (red->second.contains(1)) listova += naListu = std::stoi(red->second.at(1));
      if (!red->second.contains(4)) continue;
      const std::string& k = red->second.at(4);  // "3 x M5  1,24x2,15"
      const auto x = k.find(" x "), razmak = k.find("  ");
      ASSERT_NE(x, std::string::npos) << k;
      komada[k.substr(x + 3, razmak - x - 3)] += std::stoi(k.substr(0, x)) * naListu;
    }
    EXPECT_EQ(ukupno->second.at(2), "UKUPNO LISTOVA");
    EXPECT_EQ(std::stoi(ukupno->second.at(1)), listova);
    int iskaz = 0;
    for (const TMrezaStavka& m : r.MrezeRekap) iskaz += m.Listova;
    EXPECT_EQ(listova, iskaz);
    // Every piece once, under its mark; every piece's label in plan starts with that mark.
    std::map<std::string, int> polozeno, uTlocrtu;
    for (const TListMreze& l : r.Listovi) ++polozeno[OznakaKomada(l)];
    EXPECT_EQ(komada, polozeno);
    for (const TElement& e : c.Elementi) {
      if (e.Vrsta != veNatpis || e.Sloj != SlojMreze || e.Tekst.front() != 'M') continue;
      ++uTlocrtu[e.Tekst.substr(0, e.Tekst.find(' '))];
    }
    EXPECT_EQ(uTlocrtu, polozeno);
  }
}

}  // namespace
}  // namespace zopra

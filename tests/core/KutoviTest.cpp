// Corner reinforcement at corners with a simply supported edge: where the zones are, what they
// take and that their bars are scheduled; the switch of the structural top steel leaves them.
#include "ProracunPomoc.h"
#include "core/ZopraWoodArmer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace zopra;
using namespace zopra::test;

namespace {

// The default slab, 4,5 x 6,0 m simply supported all round: a zone of at least 0,3 Lmin square
// in every corner; with the edges' own steel at least 0,75 of the larger field steel; its bars
// in the schedule under the top layers.
TEST(Kutovi, ZadanaZopraImaCetiriKutaIzmedjuOslonjenihRubova) {
  const TUlaz u = ZadanaZopra();
  const TRezultat r = Izracunaj(u);
  ASSERT_EQ(r.Kutovi.size(), 4u);
  const double asPolja = std::max(r.Lok[0].AsStv, r.Lok[1].AsStv);
  const double mxyKut = std::fabs(r.FD.Mxy[0][0]) * r.pEd;
  for (std::size_t k = 0; k < r.Kutovi.size(); ++k) {
    const TKutnaZona& z = r.Kutovi[k];
    SCOPED_TRACE(z.Naziv);
    EXPECT_EQ(z.Naziv.substr(0, 2), "K" + std::to_string(k + 1));
    EXPECT_EQ(z.Faktor, 0.75);
    EXPECT_GE(z.X2 - z.X1, 0.3 * r.Lmin - 1e-9);
    EXPECT_GE(z.Y2 - z.Y1, 0.3 * r.Lmin - 1e-9);
    for (int s = 0; s <= 1; ++s) {
      const TLokacija& l = z.Lok[static_cast<std::size_t>(s)];
      EXPECT_TRUE(l.Gornja);
      EXPECT_EQ(l.Smjer, s);
      // The largest moment in the zone is near the corner, of the order of |mxy| there.
      EXPECT_GT(z.MEdNajveci[static_cast<std::size_t>(s)], 0.5 * mxyKut);
      EXPECT_GE(l.AsStv + z.AsRubova[static_cast<std::size_t>(s)], 0.75 * asPolja - 1e-9);
      EXPECT_GE(MomentNosivosti(r, l.AsStv, l.d), l.MEd);
      EXPECT_TRUE(l.AsOK && l.SavijanjeOK && l.PukotineOK);
      const auto p = std::find_if(r.Pozicije.begin(), r.Pozicije.end(), [&](const TPozicija& q) {
        return q.Lokacija == 6 + 2 * static_cast<int>(k) + s;
      });
      ASSERT_NE(p, r.Pozicije.end());
      EXPECT_TRUE(p->Gornja);
      EXPECT_EQ(p->Fi, l.Fi);
      EXPECT_NEAR(p->Visina, l.d / 1000, 1e-12);
      // Under every other top bar: the edges' top bars lie higher.
      for (int rub = 1; rub <= 4; ++rub)
        EXPECT_LT(l.d + l.Fi / 2, r.Lok[static_cast<std::size_t>(rub + 1)].d);
    }
  }
  EXPECT_TRUE(r.Zadovoljava);
}

// Which corners get a zone and what share of the field steel it takes: 0,75 between two simply
// supported edges, 0,375 beside a clamped one (at least 0,2 Lmin square), none between two
// clamped edges.
TEST(Kutovi, KutoviPoRubnimUvjetima) {
  const struct {
    const char* rubovi;
    std::vector<std::pair<std::string, double>> kutovi;  // mark and place, share
  } slucajevi[] = {
      {"1111", {}},
      {"1000",
       {{"K1 (x=0, y=0)", 0.375},
        {"K2 (x=Lx, y=0)", 0.75},
        {"K3 (x=0, y=Ly)", 0.375},
        {"K4 (x=Lx, y=Ly)", 0.75}}},
      {"1010", {{"K1 (x=Lx, y=0)", 0.375}, {"K2 (x=0, y=Ly)", 0.375}, {"K3 (x=Lx, y=Ly)", 0.75}}},
      {"0111", {{"K1 (x=0, y=0)", 0.375}, {"K2 (x=0, y=Ly)", 0.375}}},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.rubovi);
    TUlaz u = ZadanaZopra();
    PostaviRubove(u, s.rubovi);
    const TRezultat r = Izracunaj(u);
    std::vector<std::pair<std::string, double>> kutovi;
    for (const TKutnaZona& z : r.Kutovi) {
      kutovi.emplace_back(z.Naziv, z.Faktor);
      const double najmanje = (z.Faktor == 0.75 ? 0.3 : 0.2) * r.Lmin;
      EXPECT_GE(std::min(z.X2 - z.X1, z.Y2 - z.Y1), najmanje - 1e-9) << z.Naziv;
      for (std::size_t d = 0; d <= 1; ++d) {
        EXPECT_GE(z.Lok[d].AsStv + z.AsRubova[d],
                  z.Faktor * std::max(r.Lok[0].AsStv, r.Lok[1].AsStv) - 1e-9)
            << z.Naziv;
      }
    }
    EXPECT_EQ(kutovi, s.kutovi);
  }
}

// Without the structural top steel over the simply supported edges the corners keep theirs and
// the user is warned; with it there is no such warning.
TEST(Kutovi, BezKonstruktivneKutoviOstajuUzUpozorenje) {
  TUlaz u = ZadanaZopra();
  u.Konstruktivna = false;
  const TRezultat r = Izracunaj(u);
  EXPECT_EQ(r.Kutovi.size(), 4u);
  for (int rub = 1; rub <= 4; ++rub) EXPECT_FALSE(r.Lok[static_cast<std::size_t>(rub + 1)].Aktivna);
  EXPECT_EQ(std::count_if(r.Poruke.begin(), r.Poruke.end(),
                          [](const std::string& p) {
                            return p.starts_with(
                                       "Upozorenje: konstruktivna gornja armatura nad "
                                       "slobodno oslonjenim rubovima") &&
                                   p.ends_with("kutna armatura ostaje.");
                          }),
            1);
  const TRezultat s = Izracunaj(ZadanaZopra());
  for (const std::string& p : s.Poruke)
    EXPECT_EQ(p.find("konstruktivna gornja"), std::string::npos);
}

}  // namespace

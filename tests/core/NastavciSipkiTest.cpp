// Bars longer than the stock length: lapped pieces, staggered laps, the schedule's mass.
#include "ProracunPomoc.h"
#include "core/ZopraProjekt.h"
#include "core/calc/Interno.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace zopra;
using namespace zopra::test;
using namespace zopra::calc;

namespace {

std::vector<std::pair<long, long>> Parovi(const std::vector<TKomadSipke>& k) {
  std::vector<std::pair<long, long>> p;
  for (const TKomadSipke& x : k) p.emplace_back(x.Od, x.Do);
  return p;
}

using TParovi = std::vector<std::pair<long, long>>;

}  // namespace

// Pieces worked by hand [cm]: a whole stock length over the largest moment, whole lengths
// outwards, the end pieces with their hooks within the stock length.
TEST(NastavciSipki, KomadiRucno) {
  // 20 m with 10 cm hooks, 12 m stock, 50 cm laps, largest moment in the middle: the laps lie at
  // 4,0-4,5 m and 15,5-16,0 m; the end pieces are 4,50 + 0,10 m long.
  EXPECT_EQ(Parovi(KomadiSipke(2000, 10, 10, 1200, 50, 1000)),
            (TParovi{{0, 450}, {400, 1600}, {1550, 2000}}));
  // The same bar with its largest moment at the start (a top bar over its edge): the first piece
  // is a whole 12 m with its hook, the lap far from the support.
  EXPECT_EQ(Parovi(KomadiSipke(2000, 10, 10, 1200, 50, 0)), (TParovi{{0, 1190}, {1140, 2000}}));
  // 11,65 m with a 0,58 m hook at its start, the largest moment near its end: a whole 12 m from
  // the start would hold the hook but the piece over the moment may not reach both ends.
  EXPECT_EQ(Parovi(KomadiSipke(1165, 58, 0, 1200, 50, 1100)), (TParovi{{0, 1142}, {1092, 1165}}));
  // A bar longer than the stock only by its second hook: the first piece stops short of the end.
  EXPECT_EQ(Parovi(KomadiSipke(1150, 20, 40, 1200, 50, 575)), (TParovi{{0, 1149}, {1099, 1150}}));
  // 40 m straight: five pieces, all inner ones whole 12 m lengths.
  EXPECT_EQ(Parovi(KomadiSipke(4000, 0, 0, 1200, 100, 2000)),
            (TParovi{{0, 400}, {300, 1500}, {1400, 2600}, {2500, 3700}, {3600, 4000}}));
  // alpha6 of Table 8.3: 1,0 up to 25 %, 1,41 at 50 %, 1,5 from 56 %.
  EXPECT_DOUBLE_EQ(Alfa6Preklopa(20), 1.0);
  EXPECT_NEAR(Alfa6Preklopa(50), std::sqrt(2.0), 1e-12);
  EXPECT_DOUBLE_EQ(Alfa6Preklopa(100), 1.5);
  EXPECT_DOUBLE_EQ(DuljinaPreklopaSipki(1.5, 0.3, 8), 0.45);
  EXPECT_DOUBLE_EQ(DuljinaPreklopaSipki(1.0, 0.1, 8), 0.2);    // l0,min 200 mm
  EXPECT_DOUBLE_EQ(DuljinaPreklopaSipki(1.0, 0.1, 16), 0.24);  // 15 fi
}

namespace {

// Along-bar interval [m] of a piece on the axis of its direction.
std::pair<double, double> Uzduz(const TPozicija& p) {
  const bool uzX = std::abs(p.X2 - p.X1) > std::abs(p.Y2 - p.Y1);
  return std::minmax(uzX ? p.X1 : p.Y1, uzX ? p.X2 : p.Y2);
}

}  // namespace

// Slabs whose bars run 20 m: every piece within the stock length and inside the concrete, each
// lap at least its l0 and away from the largest moment, neighbouring bars' laps 1,3 l0 apart, and
// the schedule's steel the bars' plus the laps'.
TEST(NastavciSipki, ZopraOd20mUKomadimaDo12m) {
  const struct {
    const char* opis;
    double lx, ly, h;
    const char* rubovi;
  } slucajevi[] = {
      {"traka 6 x 20 m, upeti duži rubovi", 6, 20, 0.2, "1100"},
      {"ploča 14 x 18,5 m", 14, 18.5, 0.45, "0000"},
  };
  int usporedjenih = 0;
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TUlaz u = ZadanaZopra();
    u.Lx = s.lx, u.Ly = s.ly, u.h = s.h, u.FiMax = 20;
    PostaviRubove(u, s.rubovi);
    ASSERT_FALSE(PrvaGreskaUlaza(u));
    const TRezultat r = Izracunaj(u);
    TUlaz cijele = u;
    cijele.DuljinaSipke = 20;  // every bar in one piece
    const TRezultat rc = Izracunaj(cijele);

    int komada = 0;
    double masaPreklopa = 0;
    // Each chain of pieces in schedule order: what it is, alpha6, l0 and its lap centres [m].
    struct TNiz {
      std::string opis;
      double alfa6 = 0, l0 = 0;
      std::vector<double> sredista;
    };
    std::vector<TNiz> nizovi;
    const std::vector<TPozicija>& poz = r.Pozicije;
    for (std::size_t i = 0; i < poz.size(); ++i) {
      const TPozicija& a = poz[i];
      EXPECT_LE(DuljinaSipke(a), 12 + 1e-9) << a.Broj << " " << a.Opis;
      const bool uzX = std::abs(a.X2 - a.X1) > std::abs(a.Y2 - a.Y1);
      const auto [od, do_] = Uzduz(a);
      EXPECT_GE(od, -u.t / 2 + u.cnom / 1000 - 1e-9) << a.Opis;  // inside the concrete
      EXPECT_LE(do_, (uzX ? u.Lx : u.Ly) + u.t / 2 - u.cnom / 1000 + 1e-9) << a.Opis;
      if (a.Komad == 0) continue;
      ++komada;
      masaPreklopa += a.Preklop * a.Komada * MasaSipke(a.Fi);
      if (a.Komad == 1)
        nizovi.push_back({a.Opis.substr(0, a.Opis.rfind(", nastavak")), a.Alfa6, a.Preklop, {}});
      if (!(a.Preklop > 0)) continue;
      // The next piece (the last bar of a row may lie apart in a position of its own).
      const auto sljedeci =
          std::find_if(poz.begin() + static_cast<long>(i) + 1, poz.end(),
                       [&](const TPozicija& p) { return p.Komad == a.Komad + 1; });
      ASSERT_NE(sljedeci, poz.end()) << a.Opis;
      const TPozicija& b = *sljedeci;
      // The next piece starts l0 before this one ends, on the bars' line, at least l0 of 8.7.3.
      const bool rastuce = (uzX ? a.X2 - a.X1 : a.Y2 - a.Y1) > 0;
      const double kraj = uzX ? a.X2 : a.Y2, pocetak = uzX ? b.X1 : b.Y1;
      EXPECT_NEAR(rastuce ? kraj - pocetak : pocetak - kraj, a.Preklop, 1e-6) << a.Opis;
      EXPECT_GE(
          a.Preklop,
          DuljinaPreklopaSipki(a.Alfa6, OsnovnaDuljinaSidrenja(u, r, a.Gornja, a.Fi), a.Fi) - 1e-9);
      const double srediste = (kraj + pocetak) / 2;
      nizovi.back().sredista.push_back(srediste);
      // The bottom bars' laps keep clear of the field's middle, where the moment is largest.
      if (!a.Gornja) {
        EXPECT_GT(std::abs(srediste - (uzX ? u.Lx : u.Ly) / 2), 3.0) << a.Opis;
      }
    }
    ASSERT_GT(komada, 0) << "the case needs bars longer than 12 m";
    // Alternate bars of a row form two chains one after the other, with alpha6 for half the
    // bars lapped in a section: their laps lie at least 1,3 l0 apart.
    int razmaknutih = 0;
    for (std::size_t k = 0; k + 1 < nizovi.size(); ++k) {
      const TNiz &a = nizovi[k], &b = nizovi[k + 1];
      if (!(std::abs(a.alfa6 - std::sqrt(2.0)) < 1e-9) || b.opis != a.opis) continue;
      ++razmaknutih;
      for (const double ca : a.sredista)
        for (const double cb : b.sredista)
          EXPECT_GE(std::abs(ca - cb), 1.3 * a.l0 - 0.01) << a.opis;
      ++k;
    }
    EXPECT_GT(razmaknutih, 0);
    // Where 20 m bars take every bar whole, the pieces weigh the whole bars and the laps.
    const bool cijeleSipke = std::none_of(rc.Pozicije.begin(), rc.Pozicije.end(),
                                          [](const TPozicija& p) { return p.Komad > 0; });
    if (cijeleSipke) {
      ++usporedjenih;
      EXPECT_NEAR(r.MasaSipki, rc.MasaSipki + masaPreklopa, 1e-6 * rc.MasaSipki);
    }
  }
  EXPECT_GT(usporedjenih, 0);
}

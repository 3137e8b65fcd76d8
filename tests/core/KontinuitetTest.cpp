// Support moments and shears over continuous edges from the two fields meeting there.
#include "ProracunPomoc.h"
#include "core/calc/Interno.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace zopra;
using namespace zopra::test;

// A plate strip under m sin(pi y / b) at one edge: a span short against b behaves as a beam
// strip, a long one as a half-infinite plate (K = 2 pi D / b, V/m = (1 + nu) pi / (2 b)).
TEST(Kontinuitet, KrutostPloceIzmeduGredeIPoluBeskonacnePloce) {
  const double b = 5.0, nu = 0.2, al = std::numbers::pi / b;
  const struct {
    const char* opis;
    double a;
    bool upet;
    double k, v;
  } slucajevi[] = {
      {"kratki, daljnji slobodan", 0.01, false, 3 / 0.01, 1 / 0.01},
      {"kratki, daljnji upet", 0.01, true, 4 / 0.01, 1.5 / 0.01},
      {"dugi, daljnji slobodan", 40, false, 2 * al, (1 + nu) * al / 2},
      {"dugi, daljnji upet", 40, true, 2 * al, (1 + nu) * al / 2},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    const calc::TOdzivRuba o = calc::OdzivPloce(s.a, b, nu, s.upet);
    EXPECT_NEAR(o.Krutost, s.k, 1e-4 * s.k);
    EXPECT_NEAR(o.PosmikPoMomentu, s.v, 1e-4 * s.v);
  }
  // A plate is stiffer than the beam strip of its span, more so the longer the span.
  const calc::TOdzivRuba p = calc::OdzivPloce(4.0, b, nu, false);
  EXPECT_GT(p.Krutost, calc::OdzivTrake(4.0, false).Krutost);
}

namespace {

// A one-way slab 3,0 x 7,5 m spanning in x: edge 1 continuous, edge 2 simply supported.
TUlaz Traka(double lSusjed, bool daljnjiUpet) {
  TUlaz u = ZadanaZopra();
  u.Lx = 3.0;
  u.Ly = 7.5;
  PostaviRubove(u, "1000");
  u.Rub[1].LSusjed = lSusjed;
  u.Rub[1].DaljnjiRubUpet = daljnjiUpet;
  return u;
}

}  // namespace

// A strip is a continuous beam, so the support moment has a closed form to check against:
// spans L1 = 3,0 and L2 with both far ends pinned, M = q (L1^3 + L2^3) / (8 (L1 + L2)); with the
// far end of L2 fixed, slope-deflection at the support. The shear at the support of the 3,0 m
// span is q L1 / 2 + M / L1.
TEST(Kontinuitet, TrakaKaoKontinuiranaGreda) {
  const double l1 = 3.0;
  const double dvaPolja = (27.0 + 4.5 * 4.5 * 4.5) / (8 * (3.0 + 4.5));  // 1,96875
  // Far end fixed: (3/3 + 4/4,5) theta = 4,5^2/12 - 3^2/8; M = 9/8 + 3/3 theta.
  const double theta = (4.5 * 4.5 / 12 - 9.0 / 8) / (1.0 + 4.0 / 4.5);
  const struct {
    const char* opis;
    double lSusjed;
    bool daljnjiUpet;
    double m;
  } slucajevi[] = {
      {"jednaki rasponi: upeto kao dosad", 3.0, false, 9.0 / 8},
      {"susjed 1,5 x dulji", 4.5, false, dvaPolja},
      {"susjed 1,5 x dulji, daljnji rub upet", 4.5, true, 9.0 / 8 + theta},
      {"kraći susjed: ne manje od upetog", 2.0, false, 9.0 / 8},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    const TRezultat r = Izracunaj(Traka(s.lSusjed, s.daljnjiUpet));
    ASSERT_TRUE(r.JedanSmjer);
    EXPECT_NEAR(r.kMRub[1], -s.m, 1e-12);
    EXPECT_NEAR(r.kVRub[1], l1 / 2 + s.m / l1, 1e-12);
    EXPECT_NEAR(r.Lok[2].MEd, s.m * r.pEd, 1e-9);
    EXPECT_DOUBLE_EQ(r.kMRubUpeto[1], 9.0 / 8);
    // The field keeps the checkerboard design of the clamped strip; edge 2 is untouched.
    EXPECT_DOUBLE_EQ(r.kMx, 9.0 / 128 * 9);
    EXPECT_DOUBLE_EQ(r.kVRub[2], 0.375 * l1);
  }
}

// The hogging of the 3,0 m strip next to a 4,5 m one reaches X = 2 M / (q L1^2) = 0,4375 of its
// span, past L/3: the top bars reach d beyond, rounded up to 5 cm. In the neighbour it stops at
// 2 M / (q L2^2) = 0,194 of 4,5 m, so L2/3 governs. A 1,0 m strip beside the 4,5 m span hogs
// throughout and would lift off its far support: warned, bars across the field.
TEST(Kontinuitet, GornjaArmaturaPratiNegativniMoment) {
  for (int vrsta : {0, 1}) {
    SCOPED_TRACE(vrsta);
    TUlaz u = Traka(4.5, false);
    u.TipArmature = static_cast<std::uint8_t>(vrsta);
    const TRezultat r = Izracunaj(u);
    const TLokacija& l = r.Lok[2];
    EXPECT_NEAR(r.NegativnoPolje[1], 0.4375 * 3.0, 1e-12);
    EXPECT_NEAR(r.NegativnoSusjed[1], 2 * 1.96875 / (4.5 * 4.5) * 4.5, 1e-12);
    EXPECT_DOUBLE_EQ(l.DuljinaPolje, std::ceil((1.3125 + l.d / 1000) * 20 - 1e-6) / 20);
    EXPECT_DOUBLE_EQ(l.DuljinaSusjed, vrsta == 0 ? 1.5 : l.DuljinaPolje);
  }
  const auto upozorenje = [](const TRezultat& r) {
    return std::any_of(r.Poruke.begin(), r.Poruke.end(), [](const std::string& p) {
      return p.starts_with("Upozorenje: moment nad kontinuiranim rubom lijevi");
    });
  };
  EXPECT_FALSE(upozorenje(Izracunaj(Traka(4.5, false))));
  TUlaz u = Traka(4.5, false);
  u.Lx = 1.0;
  u.t = 0.2;
  const TRezultat r = Izracunaj(u);
  ASSERT_TRUE(r.JedanSmjer);
  EXPECT_TRUE(upozorenje(r));
  EXPECT_DOUBLE_EQ(r.NegativnoPolje[1], 1.0);
  EXPECT_GT(r.Lok[2].DuljinaPolje, 0.8);  // up to where the bars across edge 2 start
}

namespace {

// The default slab 4,5 x 6,0 m: edge 1 (x = 0, 6,0 m long) continuous, the others simply
// supported.
TUlaz Ploca(double lSusjed, bool daljnjiUpet) {
  TUlaz u = ZadanaZopra();
  u.Rub[1] = {1, lSusjed, daljnjiUpet};
  return u;
}

// The fixed-end coefficient at edge 1 of a field lx across by 6,0 m along it.
double Upeto(double lx, bool daljnjiUpet) {
  TRezFD fd;
  RijesiFD(lx, 6.0, 0.2, true, daljnjiUpet, false, false, 30, fd);
  return -fd.MRub[1];
}

}  // namespace

TEST(Kontinuitet, PlocaJednakihRasponaDajeDosadasnjeMomente) {
  TUlaz upeta = ZadanaZopra();
  upeta.Rub[1] = {1, 0.0};  // clamped into the support: the clamped analysis of this field alone
  const TRezultat dosad = Izracunaj(upeta), r = Izracunaj(Ploca(4.5, false));
  EXPECT_EQ(r.kMRub[1], dosad.kMRub[1]);
  EXPECT_EQ(r.kVRub[1], dosad.kVRub[1]);
  EXPECT_EQ(r.Lok[2].MEd, dosad.Lok[2].MEd);
  EXPECT_EQ(r.kMRubSusjeda[1], r.kMRubUpeto[1]);
}

// A neighbour 1,5 x longer. The hand distribution: fixed-end coefficients from the plate
// solutions of both fields; beam-strip stiffnesses 3/4,5 and 3/6,75 (far edge pinned) give this
// field 0,6 of the difference, 4/6,75 (far edge fixed) 0,6667 / (0,6667 + 0,5926) = 0,5294. The
// plates' own stiffnesses share it more evenly, so the beam reading governs.
TEST(Kontinuitet, PlocaSDuljimSusjedomPoRaspodjeliMomenata) {
  const double k1 = Upeto(4.5, false);
  const struct {
    const char* opis;
    bool daljnjiUpet;
    double udio;
  } slucajevi[] = {
      {"daljnji rub slobodno oslonjen", false, 0.6},
      {"daljnji rub upet", true, (3 / 4.5) / (3 / 4.5 + 4 / 6.75)},
  };
  double slobodan = 0;
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    const double k2 = Upeto(6.75, s.daljnjiUpet);
    ASSERT_GT(k2, k1);
    const TRezultat r = Izracunaj(Ploca(6.75, s.daljnjiUpet));
    const double k = k1 + s.udio * (k2 - k1);
    EXPECT_NEAR(-r.kMRub[1], k, 1e-12);
    EXPECT_NEAR(r.UdioPolja[1], s.udio, 1e-12);
    EXPECT_NEAR(r.Lok[2].MEd, k * r.pEd, 1e-9);
    // The shear at the edge grows by at least what the added moment draws across a beam strip.
    const TRezultat dosad = Izracunaj(Ploca(4.5, false));
    EXPECT_GE(r.kVRub[1], dosad.kVRub[1] + (k - k1) / 4.5);
    EXPECT_EQ(r.kMx, dosad.kMx);  // the field moments stay as they were
    EXPECT_EQ(r.kMy, dosad.kMy);
    if (!s.daljnjiUpet) slobodan = k;
  }
  EXPECT_GT(slobodan, -Izracunaj(Ploca(6.75, true)).kMRub[1]);  // a pinned far edge asks more
}

// Neighbour plates solved once and handed in give the result of solving them anew; one of another
// slab is ignored.
TEST(Kontinuitet, PredaneSusjednePloceDajuIstiRezultat) {
  TUlaz u = Ploca(6.75, false);
  u.Rub[3] = {1, 7.0, true};
  const TRezultat sam = Izracunaj(u);
  TUlaz drugi = u;
  drugi.Rub[1].LSusjed = 5.0;
  drugi.Rub[3].DaljnjiRubUpet = false;
  for (const TPloceUlaza& p : {PloceUlaza(u), PloceUlaza(drugi)}) {
    TRezultat r;
    Proracunaj(u, r, p);
    for (int i : {1, 3}) {
      EXPECT_EQ(r.kMRub[i], sam.kMRub[i]);
      EXPECT_EQ(r.VEd[i], sam.VEd[i]);
    }
  }
  EXPECT_EQ(PloceUlaza(u).Susjedi[2].Nx, 0);  // no neighbour there
}

// The plate solver against the values it must reproduce, its grid rules, its symmetries and the
// mirror rules of WCvor. Independent oracles (Navier series, textbook values, a dense solve) are
// in RijesiFDOracleTest.cpp and FDTrakaTest.cpp.
#include "core/ZopraFD.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <string>
#include <string_view>

namespace zopra {
namespace {

// Half a unit in the fourth significant digit of a value quoted to four significant digits.
double CetiriZnamenke(double navedeno) {
  // For 0.004062 the floor of the logarithm is -3, giving 0.5 x 10^-6; for -1.786 it is 0, giving
  // 0.0005. The absolute value is needed because clamped edge moments are negative.
  return 0.5 * std::pow(10.0, std::floor(std::log10(std::abs(navedeno))) - 3);
}

// Fixes Poisson's ratio at 0.2 and, unless told otherwise, N at 30, the settings the quoted values
// belong to. The flags u1 to u4 say which of edges 1 to 4 are clamped; false means simply
// supported.
TRezFD Rijesi(double lx, double ly, bool u1, bool u2, bool u3, bool u4, int n = 30) {
  TRezFD r;
  RijesiFD(lx, ly, 0.2, u1, u2, u3, u4, n, r);
  return r;
}

// Solved on first use and then shared by the tests, as are the three plates below. The const
// reference keeps one test from altering what another reads.
const TRezFD& SlobodnaKvadratna() {
  static const TRezFD r = Rijesi(1, 1, false, false, false, false);
  return r;
}
const TRezFD& UpetaKvadratna() {
  static const TRezFD r = Rijesi(1, 1, true, true, true, true);
  return r;
}
const TRezFD& Slobodna2x1() {
  static const TRezFD r = Rijesi(2, 1, false, false, false, false);
  return r;
}
const TRezFD& Ploca6x4Rub1Upet() {
  static const TRezFD r = Rijesi(6, 4, true, false, false, false);
  return r;
}

// The scalar result named polje ("WMax", "MxMax", "MyMax", "MRub", "VRub"); rub for the last two.
double Polje(const TRezFD& r, std::string_view polje, int rub) {
  if (polje == "WMax") return r.WMax;
  if (polje == "MxMax") return r.MxMax;
  if (polje == "MyMax") return r.MyMax;
  if (polje == "MRub") return r.MRub[rub];
  if (polje == "VRub") return r.VRub[rub];
  // A mistyped name in a table is recorded as a failure instead of passing unnoticed. FAIL()
  // cannot be used here because it returns without a value.
  ADD_FAILURE() << "nepoznato polje " << polje;
  return 0;
}

TEST(RijesiFD, ReproduciraVrijednostiNaCetiriZnamenke) {
  // N = 30, Nu = 0.2; the values are quoted to four significant digits.
  using Ploca = const TRezFD& (*)();
  const struct {
    const char* opis;
    // A function rather than a solution, so building the table solves nothing; each plate is
    // solved when its first row runs.
    Ploca ploca;
    const char* polje;
    // Edges count from 1, so 0 marks a field that belongs to the whole plate; Polje then ignores
    // it and the trace leaves out the bracket.
    int rub;
    double ocekivano;
  } slucajevi[] = {
      {"1x1 oslonjena", SlobodnaKvadratna, "WMax", 0, 0.004062},
      {"1x1 oslonjena", SlobodnaKvadratna, "MxMax", 0, 0.04416},
      {"1x1 oslonjena", SlobodnaKvadratna, "MyMax", 0, 0.04416},
      {"1x1 oslonjena", SlobodnaKvadratna, "VRub", 1, 0.4311},
      {"1x1 oslonjena", SlobodnaKvadratna, "VRub", 2, 0.4311},
      {"1x1 oslonjena", SlobodnaKvadratna, "VRub", 3, 0.4311},
      {"1x1 oslonjena", SlobodnaKvadratna, "VRub", 4, 0.4311},
      {"1x1 upeta", UpetaKvadratna, "WMax", 0, 0.001277},
      {"1x1 upeta", UpetaKvadratna, "MxMax", 0, 0.02118},
      {"1x1 upeta", UpetaKvadratna, "MyMax", 0, 0.02118},
      {"1x1 upeta", UpetaKvadratna, "MRub", 1, -0.05103},
      {"1x1 upeta", UpetaKvadratna, "MRub", 2, -0.05103},
      {"1x1 upeta", UpetaKvadratna, "MRub", 3, -0.05103},
      {"1x1 upeta", UpetaKvadratna, "MRub", 4, -0.05103},
      {"1x1 upeta", UpetaKvadratna, "VRub", 1, 0.4385},
      {"1x1 upeta", UpetaKvadratna, "VRub", 2, 0.4385},
      {"1x1 upeta", UpetaKvadratna, "VRub", 3, 0.4385},
      {"1x1 upeta", UpetaKvadratna, "VRub", 4, 0.4385},
      {"2x1 oslonjena", Slobodna2x1, "WMax", 0, 0.01013},
      {"2x1 oslonjena", Slobodna2x1, "MxMax", 0, 0.03826},
      {"2x1 oslonjena", Slobodna2x1, "MyMax", 0, 0.09990},
      {"6x4, rub 1 upet", Ploca6x4Rub1Upet, "MRub", 1, -1.786},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(std::string(s.opis) + ": " + s.polje +
                 (s.rub ? "[" + std::to_string(s.rub) + "]" : ""));
    EXPECT_NEAR(Polje(s.ploca(), s.polje, s.rub), s.ocekivano, CetiriZnamenke(s.ocekivano));
  }
}

// Exact equality is justified: on a supported edge the deflection is 0 and the node outside is the
// negated inner one, so the second difference is -w - 0 + w = 0 without rounding.
TEST(RijesiFD, OslonjeniRubImaRubniMomentTocnoNula) {
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(SlobodnaKvadratna().MRub[k], 0.0) << "rub " << k;
    EXPECT_EQ(Slobodna2x1().MRub[k], 0.0) << "rub " << k;
  }
  // One clamped edge beside three supported ones shows that the negative moment stays with the
  // edge that is held.
  const TRezFD& r = Ploca6x4Rub1Upet();
  EXPECT_LT(r.MRub[1], 0.0);
  for (int k = 2; k <= 4; ++k) EXPECT_EQ(r.MRub[k], 0.0) << "rub " << k;
  // The normal moment along a simply supported edge vanishes exactly (ghost = −mirror).
  for (int j = 0; j <= r.Ny; ++j)
    EXPECT_EQ(r.Mx[static_cast<std::size_t>(r.Nx)][static_cast<std::size_t>(j)], 0.0);
  // Edges 3 and 4 are the rows j = 0 and j = Ny. The loop includes the corner on clamped edge 1,
  // where the moment vanishes too because the neighbouring edge nodes have no deflection.
  for (int i = 0; i <= r.Nx; ++i) {
    EXPECT_EQ(r.My[static_cast<std::size_t>(i)][0], 0.0);
    EXPECT_EQ(r.My[static_cast<std::size_t>(i)][static_cast<std::size_t>(r.Ny)], 0.0);
  }
}

TEST(RijesiFD, PopunjavaSvaPoljaZapisa) {
  const TRezFD& r = Ploca6x4Rub1Upet();
  // The shorter side gets N = 30 intervals and the longer 30 x 6 / 4 = 45, raised to the even 46.
  // The steps therefore differ slightly, 0.1304 and 0.1333 m.
  EXPECT_EQ(r.Nx, 46);
  EXPECT_EQ(r.Ny, 30);
  EXPECT_DOUBLE_EQ(r.Dx, 6.0 / 46);
  EXPECT_DOUBLE_EQ(r.Dy, 4.0 / 30);
  EXPECT_EQ(r.Lx, 6.0);
  EXPECT_EQ(r.Ly, 4.0);
  EXPECT_EQ(r.Nu, 0.2);
  EXPECT_TRUE(r.Upet[1]);
  EXPECT_FALSE(r.Upet[2]);
  EXPECT_FALSE(r.Upet[3]);
  EXPECT_FALSE(r.Upet[4]);
  // Nodes outnumber intervals by one in each direction, with i along x as the first index: 47
  // columns of 31 values. ASSERT stops the test before the loops below could index a matrix of the
  // wrong size.
  for (const TMatrica* t : {&r.W, &r.Mx, &r.My, &r.Mxy}) {
    ASSERT_EQ(t->size(), 47u);
    for (const auto& stupac : *t) ASSERT_EQ(stupac.size(), 31u);
  }
  // Deflection 0 on all four edges, positive inside; WMax is the largest W.
  double najveci = 0;
  for (int i = 0; i <= r.Nx; ++i) {
    for (int j = 0; j <= r.Ny; ++j) {
      const double w = r.W[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
      if (i == 0 || j == 0 || i == r.Nx || j == r.Ny) {
        EXPECT_EQ(w, 0.0);
      } else {
        EXPECT_GT(w, 0.0);
      }
      najveci = std::max(najveci, w);
    }
  }
  // Exact equality holds only if WMax is a value taken from a node, not one interpolated between
  // nodes.
  EXPECT_EQ(r.WMax, najveci);
  // Edge shear is reported as a magnitude, so it is positive on clamped and supported edges alike.
  for (int k = 1; k <= 4; ++k) EXPECT_GT(r.VRub[k], 0.0);
}

// The record is reused from a larger grid to a smaller one, 47 x 31 nodes down to 11 x 11.
// Matrices that were only grown would keep their old size, and edge 1 changes from clamped to
// supported so that a stale flag or moment would show.
TEST(RijesiFD, NovoRjesenjeZamjenjujeStareMatrice) {
  TRezFD r;
  RijesiFD(6, 4, 0.2, true, false, false, false, 30, r);
  RijesiFD(1, 1, 0.2, false, false, false, false, 10, r);
  EXPECT_EQ(r.Nx, 10);
  EXPECT_EQ(r.Ny, 10);
  EXPECT_FALSE(r.Upet[1]);
  EXPECT_EQ(r.MRub[1], 0.0);
  for (const TMatrica* t : {&r.W, &r.Mx, &r.My, &r.Mxy}) {
    ASSERT_EQ(t->size(), 11u);
    for (const auto& stupac : *t) EXPECT_EQ(stupac.size(), 11u);
  }
}

// ---- Grid ----

TEST(MrezaFD, BrojeviIntervala) {
  // The rows together fix the rule: N is held within 8 to 90 and raised to even for the shorter
  // side; the longer side gets N times the side ratio, rounded, made even and capped at 90. The
  // ratios 1.5625, 1.4375 and 1.6875 are exact in binary, so times 8 they give true ties: 12.5
  // goes to 12 and not to 13, which would end at 14.
  const struct {
    const char* opis;
    double lx, ly;
    // May be any int. INT_MAX is odd, so raising it to even before applying the cap of 90 would
    // overflow.
    int n;
    int nx, ny;
  } slucajevi[] = {
      {"6x4: 45 je neparan, postaje 46", 6, 4, 30, 46, 30},
      {"4x6: isto, okrenuto", 4, 6, 30, 30, 46},
      {"2x1", 2, 1, 30, 60, 30},
      {"1x2", 1, 2, 30, 30, 60},
      {"kvadrat, N = 8", 1, 1, 8, 8, 8},
      {"kvadrat, N = 30", 1, 1, 30, 30, 30},
      {"kvadrat, N = 90", 1, 1, 90, 90, 90},
      {"kvadrat, N = 9 (neparan)", 1, 1, 9, 10, 10},
      {"kvadrat, N = 31 (neparan)", 1, 1, 31, 32, 32},
      {"kvadrat, N = 89 (neparan)", 1, 1, 89, 90, 90},
      {"kvadrat, N = 7", 1, 1, 7, 8, 8},
      {"kvadrat, N = 1", 1, 1, 1, 8, 8},
      {"kvadrat, N = 0", 1, 1, 0, 8, 8},
      {"kvadrat, N = -5", 1, 1, -5, 8, 8},
      {"kvadrat, N = 91", 1, 1, 91, 90, 90},
      {"kvadrat, N = 120", 1, 1, 120, 90, 90},
      {"kvadrat, N = INT_MAX", 1, 1, INT_MAX, 90, 90},
      {"omjer 3 traži 90", 3, 1, 30, 90, 30},
      {"omjer 3 okrenut", 1, 3, 30, 30, 90},
      {"omjer 4 traži 120, spušta se na 90", 4, 1, 30, 90, 30},
      {"omjer 4 okrenut", 1, 4, 30, 30, 90},
      {"N < 8 i omjer 2", 2, 1, 5, 16, 8},
      {"12,5 ide na parni 12", 1.5625, 1, 8, 12, 8},
      {"11,5 ide na parni 12", 1.4375, 1, 8, 12, 8},
      {"13,5 ide na parni 14", 1.6875, 1, 8, 14, 8},
      {"12,4 ide na 12", 1.55, 1, 8, 12, 8},
      {"12,6 ide na 13, pa na 14", 1.575, 1, 8, 14, 8},
      {"vrlo duga ploča: duga strana spuštena na 90", 1, 100, 30, 30, 90},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    // Starting from an impossible count makes an output that is never written fail the comparison.
    std::int32_t nx = -1, ny = -1;
    MrezaFD(s.lx, s.ly, s.n, nx, ny);
    EXPECT_EQ(nx, s.nx);
    EXPECT_EQ(ny, s.ny);
  }
}

// Steps must follow from the final interval counts, not from the requested N: the 4 x 1 plate asks
// for 120 intervals, gets 90, and so has Dx = 4/90 beside Dy = 1/30.
TEST(MrezaFD, RijesiFDKoristiIstuMrezuIRazmake) {
  const TRezFD r = Rijesi(4, 1, false, false, false, false);
  EXPECT_EQ(r.Nx, 90);
  EXPECT_EQ(r.Ny, 30);
  EXPECT_DOUBLE_EQ(r.Dx, 4.0 / 90);
  EXPECT_DOUBLE_EQ(r.Dy, 1.0 / 30);
  const TRezFD k = Rijesi(1, 1, false, false, false, false, 7);
  EXPECT_EQ(k.Nx, 8);
  EXPECT_EQ(k.Ny, 8);
  EXPECT_DOUBLE_EQ(k.Dx, 1.0 / 8);
}

// ---- Symmetry ----

// Round-off of the elimination is not symmetric; the system's condition grows as N⁴, so mirror
// values agree to about 1e-16·N⁴ of the largest value. 1e-9 leaves a wide margin at N = 30.
constexpr double Simetrija = 1e-9;

// Gives tolerances a scale. Nodes near zero have no meaningful relative error of their own, so
// differences are measured against the largest magnitude in the whole matrix.
double Najveca(const TMatrica& t) {
  double m = 0;
  for (const auto& s : t)
    for (double v : s) m = std::max(m, std::abs(v));
  return m;
}

// Reads stored nodes only. A negative index would turn into a huge unsigned one, so nodes outside
// the plate have to go through WCvor.
double V(const TMatrica& t, int i, int j) {
  return t[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

TEST(RijesiFD, SimetricnaPlocaDajeSimetricneRezultate) {
  // Edges 1 and 2 clamped, 3 and 4 simply supported: symmetric about both mid-lines.
  const TRezFD r = Rijesi(6, 4, true, true, false, false);
  // The moment is negative on a clamped edge, hence the absolute value; a negative tolerance could
  // never be met.
  EXPECT_NEAR(r.MRub[1], r.MRub[2], Simetrija * std::abs(r.MRub[1]));
  EXPECT_NEAR(r.VRub[1], r.VRub[2], Simetrija * r.VRub[1]);
  EXPECT_NEAR(r.VRub[3], r.VRub[4], Simetrija * r.VRub[3]);
  EXPECT_EQ(r.MRub[3], 0.0);
  EXPECT_EQ(r.MRub[4], 0.0);
  // Mxy is left out because it changes sign under mirroring and is compared separately below.
  for (const TMatrica* t : {&r.W, &r.Mx, &r.My}) {
    const double tol = Simetrija * Najveca(*t);
    // ASSERT ends the test at the first bad node, so a broken symmetry gives one message rather
    // than one for each of the 47 x 31 nodes.
    for (int i = 0; i <= r.Nx; ++i) {
      for (int j = 0; j <= r.Ny; ++j) {
        ASSERT_NEAR(V(*t, i, j), V(*t, r.Nx - i, j), tol) << i << "," << j;
        ASSERT_NEAR(V(*t, i, j), V(*t, i, r.Ny - j), tol) << i << "," << j;
      }
    }
  }
  // The twisting moment is antisymmetric about each mid-line.
  const double tol = Simetrija * Najveca(r.Mxy);
  // On the mid-line i = Nx/2 a node is compared with its own negative, which forces the twisting
  // moment there to be zero within the tolerance.
  for (int i = 0; i <= r.Nx; ++i)
    for (int j = 0; j <= r.Ny; ++j)
      ASSERT_NEAR(V(r.Mxy, i, j), -V(r.Mxy, r.Nx - i, j), tol) << i << "," << j;
  // The largest deflection lies on the centre node.
  EXPECT_EQ(r.WMax, V(r.W, r.Nx / 2, r.Ny / 2));
}

// Needs equal sides and the same support on all four edges; only then does swapping the axes map
// the plate onto itself, Mx at (i, j) onto My at (j, i).
TEST(RijesiFD, KvadratnaPlocaSeNeMijenjaZamjenomOsi) {
  for (const TRezFD* r : {&SlobodnaKvadratna(), &UpetaKvadratna()}) {
    const double tol = Simetrija * Najveca(r->Mx);
    for (int i = 0; i <= r->Nx; ++i)
      for (int j = 0; j <= r->Ny; ++j) ASSERT_NEAR(V(r->Mx, i, j), V(r->My, j, i), tol);
    EXPECT_NEAR(r->MxMax, r->MyMax, tol);
    for (int k = 2; k <= 4; ++k) EXPECT_NEAR(r->VRub[k], r->VRub[1], Simetrija * r->VRub[1]);
  }
}

TEST(RijesiFD, OkretanjePlocePremjestaRezultateNaDrugeOsi) {
  // A 2 x 1 plate is the 1 x 2 plate with the axes swapped and edges 1, 2 taking the supports of
  // 3, 4: the longer grid is solved numbered along its shorter side, and each edge's support must
  // go with it. Supports differing edge by edge, so that no edge can pass for another.
  const std::array<bool, 4> uvjeti[] = {{true, false, true, false},
                                        {true, false, false, false},
                                        {false, true, true, false},
                                        {true, true, false, true}};
  for (const auto& u : uvjeti) {
    SCOPED_TRACE(testing::Message() << u[0] << u[1] << u[2] << u[3]);
    const TRezFD a = Rijesi(2, 1, u[0], u[1], u[2], u[3]);
    const TRezFD b = Rijesi(1, 2, u[2], u[3], u[0], u[1]);
    ASSERT_EQ(a.Nx, b.Ny);
    ASSERT_EQ(a.Ny, b.Nx);
    const double tolW = Simetrija * Najveca(a.W), tolM = Simetrija * Najveca(a.Mx);
    for (int i = 0; i <= a.Nx; ++i) {
      for (int j = 0; j <= a.Ny; ++j) {
        ASSERT_NEAR(V(a.W, i, j), V(b.W, j, i), tolW);
        ASSERT_NEAR(V(a.Mx, i, j), V(b.My, j, i), tolM);
      }
    }
    EXPECT_NEAR(a.MxMax, b.MyMax, tolM);
    EXPECT_NEAR(a.MRub[1], b.MRub[3], tolM);
    EXPECT_NEAR(a.MRub[3], b.MRub[1], tolM);
    EXPECT_NEAR(a.MRub[2], b.MRub[4], tolM);
    EXPECT_NEAR(a.VRub[1], b.VRub[3], Simetrija * a.VRub[1]);
    EXPECT_NEAR(a.VRub[4], b.VRub[2], Simetrija * a.VRub[4]);
  }
}

// ---- WCvor ----

TEST(WCvor, ZrcaliPrekoRubovaPremaOslanjanju) {
  // Edges 1 and 3 clamped (factor +1), 2 and 4 simply supported (factor −1).
  const TRezFD r = Rijesi(3, 2, true, false, true, false, 10);
  // The shorter side gets 10 intervals, the longer 15 raised to 16. Unequal counts would expose a
  // mirror that uses the wrong direction's limit.
  const int nx = r.Nx, ny = r.Ny;
  ASSERT_EQ(nx, 16);
  ASSERT_EQ(ny, 10);
  const auto w = [&](int i, int j) { return V(r.W, i, j); };
  // Edge 1 lies at i = 0, edge 2 at i = nx, edge 3 at j = 0 and edge 4 at j = ny. Beyond edge 2
  // the index folds back as 2nx - i, so 18 reads node 14. Past a corner both folds apply and their
  // factors multiply.
  const struct {
    const char* opis;
    int i, j;
    double ocekivano;
  } slucajevi[] = {
      {"unutarnji cvor", 3, 4, w(3, 4)},
      {"cvor na rubu", 0, 5, 0.0},
      {"kut", nx, ny, 0.0},
      {"preko upetog ruba 1", -1, 4, w(1, 4)},
      {"dva preko upetog ruba 1", -2, 4, w(2, 4)},
      {"preko oslonjenog ruba 2", nx + 1, 4, -w(nx - 1, 4)},
      {"dva preko oslonjenog ruba 2", nx + 2, 4, -w(nx - 2, 4)},
      {"preko upetog ruba 3", 5, -1, w(5, 1)},
      {"preko oslonjenog ruba 4", 5, ny + 1, -w(5, ny - 1)},
      {"preko ruba 1 na rub 3", -1, 0, 0.0},
      {"iza kuta 1-3 (+1·+1)", -1, -1, w(1, 1)},
      {"iza kuta 2-3 (−1·+1)", nx + 1, -1, -w(nx - 1, 1)},
      {"iza kuta 1-4 (+1·−1)", -1, ny + 2, -w(1, ny - 2)},
      {"iza kuta 2-4 (−1·−1)", nx + 2, ny + 1, w(nx - 2, ny - 1)},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    // No tolerance is needed, since mirroring copies a stored value and at most changes its sign;
    // 0.0 and -0.0 compare equal.
    EXPECT_EQ(WCvor(r, s.i, s.j), s.ocekivano);
  }
  // Simply supported on both sides of edge 2: the second difference across it is exactly 0.
  for (int j = 0; j <= ny; ++j) EXPECT_EQ(WCvor(r, nx + 1, j) + WCvor(r, nx - 1, j), 0.0);
}

// WCvor has to take the grid size, the deflections and the edge types from the record it is given.
// Anything remembered from the latest solve would give wrong values for the earlier one.
TEST(WCvor, SvakoRjesenjeCitaSvojeProgibeINeovisnoJeORedoslijedu) {
  // The plates differ in support and grid, so a mix-up is visible: the clamped one mirrors with +1
  // on an 8 x 8 grid, the supported one with -1 on a 20 x 10 grid.
  const TRezFD prvo = Rijesi(1, 1, true, true, true, true, 8);
  const TRezFD drugo = Rijesi(2, 1, false, false, false, false, 10);
  // The first solution still reads its own clamped mirror after the second solve.
  EXPECT_EQ(WCvor(prvo, -1, 4), V(prvo.W, 1, 4));
  // An inner node, here the centre of the 20 x 10 grid, comes back unchanged.
  EXPECT_EQ(WCvor(drugo, 10, 5), V(drugo.W, 10, 5));
  EXPECT_EQ(WCvor(drugo, -1, 5), -V(drugo.W, 1, 5));
  EXPECT_EQ(WCvor(drugo, drugo.Nx + 1, 5), -V(drugo.W, drugo.Nx - 1, 5));
  // The matrices of a default record hold no solution, so the call must return 0 without indexing
  // into them.
  EXPECT_EQ(WCvor(TRezFD{}, 0, 0), 0.0);  // never solved
}

}  // namespace
}  // namespace zopra

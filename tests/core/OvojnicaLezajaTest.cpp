// A clamped edge without a neighbour hogs more when the imposed load alternates between the
// fields (the neighbours' continuous edges rotate) than under the full load: its support steel
// and shear take the envelope of both arrangements, while a continuous edge keeps the full load.
#include "ProracunPomoc.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zopra;
using namespace zopra::test;

namespace {

// The design value of the envelope from the full-load and the released coefficients.
double Ovojnica(const TRezultat& r, double k, double kOslobodjeno) {
  return k * (r.pEd - r.qEdPola) + std::max(k, kOslobodjeno) * r.qEdPola;
}

}  // namespace

// Strip over 4,5 m: clamped into the support at edge 1, continuous over edge 2 into an equal
// span. Full load: -L2/12 at both ends; edge 2 released: -L2/8 at edge 1, reaction 0,625 L.
TEST(OvojnicaLezaja, TrakaUpetaBezSusjedaUzimaMomentOslobodjeneTrake) {
  TUlaz u = ZadanaZopra();
  u.Ly = 10;
  PostaviRubove(u, "1100");
  u.Rub[2].LSusjed = 4.5;
  const TRezultat r = Izracunaj(u);
  ASSERT_TRUE(r.JedanSmjer && r.SahovskiRaspored);
  const double L2 = 4.5 * 4.5;
  EXPECT_DOUBLE_EQ(r.Lok[2].MEd, L2 / 12 * (r.pEd - r.qEdPola) + L2 / 8 * r.qEdPola);
  EXPECT_GT(r.Lok[2].MEd, L2 / 12 * r.pEd * 1.01);
  EXPECT_DOUBLE_EQ(r.VEd[1], 0.5 * 4.5 * (r.pEd - r.qEdPola) + 0.625 * 4.5 * r.qEdPola);
  // The continuous edge: full load on both fields (its two-field moment), as before.
  EXPECT_DOUBLE_EQ(r.Lok[3].MEd, std::fabs(r.kMRub[2]) * r.pEd);
  EXPECT_DOUBLE_EQ(r.VEd[2], r.kVRub[2] * r.pEd);
}

// Plate 4,5 x 6 m clamped at edges 1 and 3, continuous over 2 and 4: the clamped edges take the
// released plate's larger hogging and shear, the continuous ones keep the full load.
TEST(OvojnicaLezaja, PlocaUpetihRubovaUzimaVeceOdDvaRasporeda) {
  TUlaz u = ZadanaZopra();
  PostaviRubove(u, "1111");
  u.Rub[2].LSusjed = u.Lx;
  u.Rub[4].LSusjed = u.Ly;
  const TRezultat r = Izracunaj(u);
  ASSERT_FALSE(r.JedanSmjer);
  ASSERT_TRUE(r.SahovskiRaspored);
  const TRezFD& puna = r.FD;
  const TRezFD& oslobodjena = r.FDOslobodjena;
  for (int rub : {1, 3}) {
    SCOPED_TRACE(rub);
    const double k = std::fabs(puna.MRub[rub]), kO = std::fabs(oslobodjena.MRub[rub]);
    ASSERT_GT(kO, k * 1.05);  // the fixture shows the fault: the released plate hogs more
    const TLokacija& l = r.Lok[static_cast<std::size_t>(rub + 1)];
    EXPECT_DOUBLE_EQ(l.k, k);
    EXPECT_DOUBLE_EQ(l.MEd, Ovojnica(r, k, kO));
    EXPECT_GT(l.MEd, k * r.pEd);
    EXPECT_DOUBLE_EQ(r.VEd[rub], Ovojnica(r, puna.VRub[rub], oslobodjena.VRub[rub]));
  }
  for (int rub : {2, 4}) {
    SCOPED_TRACE(rub);
    EXPECT_EQ(oslobodjena.MRub[rub], 0.0);
    EXPECT_DOUBLE_EQ(r.Lok[static_cast<std::size_t>(rub + 1)].MEd, std::fabs(r.kMRub[rub]) * r.pEd);
  }
}

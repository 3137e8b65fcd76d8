// The imposed load on alternate fields over random slabs: a slab without a continuous edge keeps
// the moments and deflection of the full load, and one with a continuous edge has field moments
// at least those of the full load on its clamped edges, with support moments and shears at least
// those of the clamped edges.
#include "ProracunPomoc.h"
#include "SlucajneZopre.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace zopra;
using namespace zopra::test;

namespace {

// Any continuous edge: the short edges of a one-way slab too, over which its plate hogs.
bool ImaKontinuiraniRub(const TUlaz& u) {
  for (int i = 1; i <= 4; ++i) {
    if (u.Rub[i].TipRuba == 1 && u.Rub[i].LSusjed > 0) return true;
  }
  return false;
}

std::string Opis(const TUlaz& u) {
  std::ostringstream s;
  s << "Lx " << u.Lx << " Ly " << u.Ly << " h " << u.h << " q " << u.q << " rubovi";
  for (int i = 1; i <= 4; ++i) s << " " << int(u.Rub[i].TipRuba) << "/" << u.Rub[i].LSusjed;
  return s.str();
}

// Every moment and the elastic deflection exactly as the full load on the slab as entered gives.
void ProvjeriPunoOpterecenje(const TRezultat& r) {
  EXPECT_FALSE(r.SahovskiRaspored);
  EXPECT_EQ(r.kMxOslobodjeno + r.kMyOslobodjeno + r.kWOslobodjeno, 0.0);
  EXPECT_EQ(r.qEdPola + r.qkPola + r.qqpPola, 0.0);
  for (const TLokacija& l : r.Lok) {
    EXPECT_EQ(l.MEd, l.k * r.pEd) << l.Naziv;
    EXPECT_EQ(l.Mk, l.k * r.pk) << l.Naziv;
    EXPECT_EQ(l.Mqp, l.k * r.pqp) << l.Naziv;
  }
  EXPECT_EQ(r.wEl, r.kW * r.pqp / r.KrutostD * 1000.0);
}

// Against the same slab clamped into its supports (no neighbour): that is the analysis under the
// full load on every field, which the supports keep and the field may only exceed.
void ProvjeriProtivPunog(const TRezultat& r, const TRezultat& puno) {
  EXPECT_TRUE(r.SahovskiRaspored);
  for (std::size_t i = 0; i < r.Lok.size(); ++i) {
    const TLokacija &l = r.Lok[i], &p = puno.Lok[i];
    SCOPED_TRACE(l.Naziv);
    if (l.Gornja) {
      // Over a continuous edge the two fields may ask more than this field clamped, never less.
      EXPECT_GE(l.k, p.k);
      const double tol = 1e-12 * (1 + p.MEd);
      EXPECT_GE(l.MEd, p.MEd - tol);
      EXPECT_GE(l.Mk, p.Mk - tol);
      EXPECT_GE(l.Mqp, p.Mqp - tol);
    } else {
      EXPECT_EQ(l.k, p.k);
      const double tol = 1e-12 * (1 + p.MEd);
      EXPECT_GE(l.MEd, p.MEd - tol);
      EXPECT_GE(l.Mk, p.Mk - tol);
      EXPECT_GE(l.Mqp, p.Mqp - tol);
    }
  }
  for (int i = 1; i <= 4; ++i) {
    EXPECT_LE(r.kMRub[i], puno.kMRub[i]);  // hogging: more negative
    EXPECT_GE(r.VEd[i], puno.VEd[i] * (1 - 1e-12));
  }
  EXPECT_GE(r.wEl, puno.wEl * (1 - 1e-12));
}

}  // namespace

TEST(SweepSahovski, BezKontinuiranogRubaPunoOpterecenjeSKontinuiranimVeciMomentiPolja) {
  UgradeneMreze();
  TSlucajni s(24);
  int bez = 0, sa = 0;
  while (bez + sa < 200) {
    const TUlaz u = SlucajnaZopra(s);
    SCOPED_TRACE(Opis(u));
    const TRezultat r = Izracunaj(u);
    if (!ImaKontinuiraniRub(u)) {
      ++bez;
      ProvjeriPunoOpterecenje(r);
      continue;
    }
    ++sa;
    TUlaz upeto = u;
    for (int i = 1; i <= 4; ++i) upeto.Rub[i].LSusjed = 0.0;
    ProvjeriProtivPunog(r, Izracunaj(upeto));
  }
  EXPECT_GT(bez, 40);
  EXPECT_GT(sa, 40);
}

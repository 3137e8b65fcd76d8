// The reinforcement of the model fits its concrete: random valid slabs of every kind, edge type
// and thickness, and the slabs that once showed the faults.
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

}  // namespace

TEST_F(ProstornaProvjera, SlucajneZopreStajuUBetonSaZastitnimSlojem) {
  TNalaz nalaz;
  for (int k = 0, n = BrojZopri(); k < n; ++k) {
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
    if (!StaneUDebljinu(r)) continue;
    ProvjeriProstorno(u, r, Mreze, "zopra " + std::to_string(k) + " vrste " + std::to_string(u.TipArmature), nalaz);
  }
  // Every body keeps its cover, but the bars added to a top mesh, which the design lays at the
  // mesh's own level; every position has its bars in the model; no chair runs through a bar.
  EXPECT_EQ(nalaz.izvanZastite - nalaz.izvanZastiteUzMrezu, 0) << nalaz.Izvjestaj();
  EXPECT_EQ(nalaz.krivBroj, 0) << nalaz.Izvjestaj();
  EXPECT_EQ(nalaz.sudaraJahaca, 0) << nalaz.Izvjestaj();
  // Not yet held (bars of different positions that cross at the edges and corners, chairs under
  // a shallower top layer): measured, not asserted.
  RecordProperty("nalaz", nalaz.Izvjestaj());
}

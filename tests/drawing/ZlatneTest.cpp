// The drawings of the default slab pinned by reviewed files in tests/golden: the static system
// as DXF, the static system and the moment diagrams as the EMF pictures zopra-cli writes
// (200 x 200 mm and 300 x 160 mm boxes). Refresh: see tests/zajednicko/Zlatne.h.
#include "drawing/ZopraCrtez.h"
#include "drawing/ZopraDXF.h"
#include "drawing/ZopraEMF.h"
#include "zajednicko/ZadanaPloca.h"
#include "zajednicko/Zlatne.h"

#include <gtest/gtest.h>

namespace zopra {
namespace {

using test::ZadanaPloca;

TEST(Zlatne, StatickiSustavZadanePloceDxf) {
  TCrtez c(50);
  CrtajStatickiSustav(ZadanaPloca().Ulaz, ZadanaPloca().Rezultat, c);
  test::UsporediSaZlatnom("zadana_staticki_sustav.dxf", DxfTekst(c));
}

TEST(Zlatne, StatickiSustavZadanePloceEmf) {
  TCrtez c(50);
  CrtajStatickiSustav(ZadanaPloca().Ulaz, ZadanaPloca().Rezultat, c);
  test::UsporediSaZlatnom("zadana_staticki_sustav.emf", EmfSlika(c, 200, 200).Bajtovi,
                          test::TVrstaZlatne::Emf);
}

TEST(Zlatne, MomentiZadanePloceEmf) {
  TCrtez c(50);
  CrtajMomente(ZadanaPloca().Ulaz, ZadanaPloca().Rezultat, c);
  test::UsporediSaZlatnom("zadana_momenti.emf", EmfSlika(c, 300, 160).Bajtovi,
                          test::TVrstaZlatne::Emf);
}

}  // namespace
}  // namespace zopra

// The drawings of the default slab pinned by reviewed files in tests/golden, as zopra-cli writes
// them: the static system (DXF and EMF in a 200 x 200 mm box), the moment diagrams (EMF,
// 300 x 160 mm) and the reinforcement sheet with its schedules (DXF and EMF, 297 x 420 mm).
// Refresh: see tests/zajednicko/Zlatne.h.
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

TEST(Zlatne, NacrtArmatureZadanePloceDxfIEmf) {
  const test::TPloca& p = ZadanaPloca();
  TCrtez c(50);
  CrtajNacrtArmature(p.Ulaz, p.Rezultat, c, true, p.Katalog);
  test::UsporediSaZlatnom("zadana_nacrt_armature.dxf", DxfTekst(c));
  test::UsporediSaZlatnom("zadana_nacrt_armature.emf", EmfSlika(c, 297, 420).Bajtovi,
                          test::TVrstaZlatne::Emf);
}

}  // namespace
}  // namespace zopra

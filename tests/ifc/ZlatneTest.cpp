// The IFC model of the default slab pinned by a reviewed file in tests/golden, with the clock
// fixed; its GlobalIds are the ones derived from the default project. Refresh: see
// tests/zajednicko/Zlatne.h.
#include "Pomocno.h"
#include "ifc/ZopraIFC.h"
#include "zajednicko/ZadanaPloca.h"
#include "zajednicko/Zlatne.h"

#include "core/ZopraTekst.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zopra {
namespace {

TEST(Zlatne, IfcZadanePloce) {
  const test::TPloca& p = test::ZadanaPloca();
  test::UsporediSaZlatnom("zadana.ifc", IfcModel(p.Ulaz, p.Rezultat, "zadana.ifc",
                                                 test::FiksnoVrijeme(), {}, p.Katalog));
}

// Written piece by piece into a file, the model has the same bytes as held whole.
TEST(Zlatne, IfcNaDiskuJednakModelu) {
  namespace fs = std::filesystem;
  const test::TPloca& p = test::ZadanaPloca();
  const fs::path mapa = fs::temp_directory_path() / "zopra_ifc_na_disku";
  fs::remove_all(mapa);
  fs::create_directories(mapa);
  SpremiIfc(p.Ulaz, p.Rezultat, mapa / "zadana.ifc", test::FiksnoVrijeme(), test::BrojeciGuid(),
            p.Katalog);
  EXPECT_TRUE(CitajDatoteku(mapa / "zadana.ifc") == IfcModel(p.Ulaz, p.Rezultat, "zadana.ifc",
                                                             test::FiksnoVrijeme(),
                                                             test::BrojeciGuid(), p.Katalog));
  fs::remove_all(mapa);
}

}  // namespace
}  // namespace zopra

// The IFC file of the default slab byte for byte, with a fixed clock and counting GlobalIds:
// kept as a file so that a change of the writer that moves a single byte shows.
#include "Pomocno.h"
#include "core/ZopraTekst.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zopra {
namespace {

namespace fs = std::filesystem;

TEST(IfcGolden, ZadanaZopraBajtZaBajtINaDiskuIsto) {
  UgradeneMreze();
  TUlaz u;
  ZadaniUlaz(u);
  TRezultat r;
  Proracunaj(u, r);
  const std::string ocekivano =
      CitajDatoteku(fs::path(ZOPRA_IZVOR) / "tests" / "golden" / "zadana.ifc");
  EXPECT_TRUE(IfcModel(u, r, "zopra.ifc", test::FiksnoVrijeme(), test::BrojeciGuid()) == ocekivano);

  // Written piece by piece into a file, the same bytes.
  const fs::path mapa = fs::temp_directory_path() / "zopra_ifc_golden";
  fs::remove_all(mapa);
  fs::create_directories(mapa);
  SpremiIfc(u, r, mapa / "zopra.ifc", test::FiksnoVrijeme(), test::BrojeciGuid());
  EXPECT_TRUE(CitajDatoteku(mapa / "zopra.ifc") == ocekivano);
  fs::remove_all(mapa);
}

}  // namespace
}  // namespace zopra

// The IFC model of the default slab pinned by a reviewed file in tests/golden, with the clock
// and the GUID source fixed. Refresh: see tests/zajednicko/Zlatne.h.
#include "Pomocno.h"
#include "ifc/ZopraIFC.h"
#include "zajednicko/ZadanaPloca.h"
#include "zajednicko/Zlatne.h"

#include <gtest/gtest.h>

namespace zopra {
namespace {

TEST(Zlatne, IfcZadanePloce) {
  const test::TPloca& p = test::ZadanaPloca();
  test::UsporediSaZlatnom("zadana.ifc",
                          IfcModel(p.Ulaz, p.Rezultat, "zadana.ifc", test::FiksnoVrijeme(),
                                   test::BrojeciGuid(), p.Katalog));
}

}  // namespace
}  // namespace zopra

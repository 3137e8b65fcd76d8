// The batch front end's drawings: three EMF files and the reinforcement plan as DXF among the
// outputs of a run, in place only after the commit. (The PNG files come from the separate
// renderer; the CLI test runs it.)
#include "app/cli/CrtezeIzlaz.h"
#include "app/emf/EmfIgrac.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace zopra {
namespace {

namespace fs = std::filesystem;

TEST(PisiCrteze, EmfIDxfUMapuTekPoPotvrdi) {
  TUlaz u;
  ZadaniUlaz(u);
  TRezultat r;
  Proracunaj(u, r);
  const auto mapa = fs::temp_directory_path() / "zopra_crteze_test";
  fs::remove_all(mapa);

  // The DXF is said to plot at the sheet's own scale: a 0,5 m slab's at 1:10.
  {
    TUlaz m = u;
    m.Lx = m.Ly = 0.5, m.t = 0.1;
    TRezultat rm;
    Proracunaj(m, rm);
    std::ostringstream izvjesce;
    TIzlaziRada izlazi(mapa);
    PisiCrteze(m, rm, izlazi, false);
    izlazi.Potvrdi(PikselaPoMm, izvjesce);
    EXPECT_NE(izvjesce.str().find("nacrt_armature.dxf (model u mm, za ispis u mjerilu 1:10)\n"),
              std::string::npos)
        << izvjesce.str();
    EXPECT_NE(CitajDatoteku(mapa / "nacrt_armature.dxf").find("GORNJA ZONA  M 1:10"),
              std::string::npos);
    fs::remove_all(mapa);
  }

  std::ostringstream izvjesce;
  {
    TIzlaziRada izlazi(mapa);
    PisiCrteze(u, r, izlazi, false);
    EXPECT_FALSE(fs::exists(mapa / "momenti.emf"));
    izlazi.Potvrdi(PikselaPoMm, izvjesce);
  }
  EXPECT_EQ(izvjesce.str(), "Crtež: " + (mapa / "staticki_sustav.emf").string() +
                                "\nCrtež: " + (mapa / "momenti.emf").string() +
                                "\nCrtež: " + (mapa / "nacrt_armature.emf").string() +
                                "\nCrtež: " + (mapa / "nacrt_armature.dxf").string() +
                                " (model u mm, za ispis u mjerilu 1:50)\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(mapa), {}), 4);  // no temporaries
  const std::string dxf = CitajDatoteku(mapa / "nacrt_armature.dxf");
  EXPECT_NE(dxf.find("GORNJA ZONA  M 1:50"), std::string::npos);
  EXPECT_NE(dxf.find("ISKAZ MATERIJALA"), std::string::npos);  // with the schedules
  for (const char* ime : {"staticki_sustav", "momenti", "nacrt_armature"}) {
    SCOPED_TRACE(ime);
    ASSERT_TRUE(ZapisiEmf(CitajDatoteku(mapa / (std::string(ime) + ".emf"))).has_value());
  }
  fs::remove_all(mapa);

  // A run that never commits leaves nothing behind.
  {
    TIzlaziRada izlazi(mapa);
    PisiCrteze(u, r, izlazi, false);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(mapa), {}), 0);
  fs::remove_all(mapa);
}

}  // namespace
}  // namespace zopra

// The batch front end's drawings: three EMF files, PNG files beside them on request, and the
// reinforcement plan as DXF.
#include "app/cli/CrtezeIzlaz.h"
#include "app/emf/EmfIgrac.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zopra {
namespace {

TEST(PisiCrteze, EmfIPngUMapuSIzvjescem) {
  TUlaz u;
  ZadaniUlaz(u);
  TRezultat r;
  Proracunaj(u, r);
  const auto mapa = std::filesystem::temp_directory_path() / "zopra_crteze_test";
  std::filesystem::remove_all(mapa);
  std::filesystem::create_directories(mapa);

  std::ostringstream izvjesce;
  PisiCrteze(u, r, mapa, false, izvjesce);
  EXPECT_EQ(izvjesce.str(), "Crtež: " + (mapa / "staticki_sustav.emf").string() +
                                "\nCrtež: " + (mapa / "momenti.emf").string() +
                                "\nCrtež: " + (mapa / "nacrt_armature.emf").string() +
                                "\nCrtež: " + (mapa / "nacrt_armature.dxf").string() +
                                " (model u mm, za ispis u mjerilu 1:50)\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mapa), {}), 4);
  std::ifstream dxf(mapa / "nacrt_armature.dxf", std::ios::binary);
  const std::string dxfTekst{std::istreambuf_iterator<char>(dxf), {}};
  EXPECT_NE(dxfTekst.find("GORNJA ZONA  M 1:50"), std::string::npos);
  EXPECT_NE(dxfTekst.find("ISKAZ MATERIJALA"), std::string::npos);  // with the schedules

  PisiCrteze(u, r, mapa, true, izvjesce);
  for (const char* ime : {"staticki_sustav", "momenti", "nacrt_armature"}) {
    SCOPED_TRACE(ime);
    std::ifstream f(mapa / (std::string(ime) + ".emf"), std::ios::binary);
    const std::string emf{std::istreambuf_iterator<char>(f), {}};
    ASSERT_TRUE(ZapisiEmf(emf).has_value());
    const QImage png(QString::fromStdString((mapa / (std::string(ime) + ".png")).string()));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), EmfUSliku(emf, 8).size());
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mapa), {}), 7);  // no temporaries
  std::filesystem::remove_all(mapa);

  EXPECT_THROW(PisiCrteze(u, r, mapa / "nema", false, izvjesce), std::runtime_error);
}

}  // namespace
}  // namespace zopra

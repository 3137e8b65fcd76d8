#include "core/ZopraKatalog.h"
#include "core/ZopraTekst.h"
#include "core/ZopraTypes.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace zopra;
namespace fs = std::filesystem;

TEST(KorisnickiKatalogMreza, IzXdgIliDomaIliNista) {
  const struct {
    TOkolinaKataloga okolina;
    std::optional<fs::path> ocekivano;
  } slucajevi[] = {
      {{"/k/cfg", "/home/a"}, fs::path("/k/cfg/zopra/mreze.txt")},
      {{"", "/home/a"}, fs::path("/home/a/.config/zopra/mreze.txt")},
      // A relative XDG_CONFIG_HOME is not valid: the home folder's .config is used.
      {{"cfg", "/home/a"}, fs::path("/home/a/.config/zopra/mreze.txt")},
      {{"", ""}, std::nullopt},
      {{"", "relativni"}, std::nullopt},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.okolina.XdgConfigHome + " | " + s.okolina.Home);
    EXPECT_EQ(KorisnickiKatalogMreza(s.okolina), s.ocekivano);
  }
}

TEST(DatotekaKatalogaMreza, KorisnickaPaUzProgramPaInstalirana) {
  const fs::path mapa = fs::temp_directory_path() / "zopra_datoteka_kataloga";
  fs::remove_all(mapa);
  const fs::path bin = mapa / "usr" / "bin", dom = mapa / "dom";
  const fs::path instalirana = mapa / "usr" / "share" / "zopra" / "mreze.txt";
  const fs::path uzProgram = bin / "mreze.txt";
  const fs::path korisnicka = dom / ".config" / "zopra" / "mreze.txt";
  const TOkolinaKataloga okolina{"", dom.string()};
  fs::create_directories(bin);

  EXPECT_EQ(MjestaKatalogaMreza(bin, okolina),
            (std::vector<fs::path>{korisnicka, uzProgram, instalirana}));
  EXPECT_EQ(DatotekaKatalogaMreza(bin, okolina), std::nullopt);
  fs::create_directories(instalirana.parent_path());
  PisiDatoteku(instalirana, "Q-1;5;150;5;150\r\n");
  EXPECT_EQ(DatotekaKatalogaMreza(bin, okolina), instalirana);
  // A folder of that name is not a catalogue.
  fs::create_directories(korisnicka);
  EXPECT_EQ(DatotekaKatalogaMreza(bin, okolina), instalirana);
  fs::remove(korisnicka);
  PisiDatoteku(uzProgram, "Q-2;5;150;5;150\r\n");
  EXPECT_EQ(DatotekaKatalogaMreza(bin, okolina), uzProgram);
  PisiDatoteku(korisnicka, "Q-3;5;150;5;150\r\n");
  EXPECT_EQ(DatotekaKatalogaMreza(bin, okolina), korisnicka);
  // Without a home folder the user's catalogue is not looked for.
  EXPECT_EQ(DatotekaKatalogaMreza(bin, TOkolinaKataloga{}), uzProgram);
  fs::remove_all(mapa);
}

// The catalogue installed with the program is the built-in one, as the program writes it.
TEST(DatotekaKatalogaMreza, InstaliraniKatalogJeUgradeni) {
  UgradeneMreze();
  EXPECT_EQ(CitajDatoteku(fs::path(ZOPRA_IZVOR) / "paket" / "mreze.txt"), MrezeUTekst(Mreze));
}

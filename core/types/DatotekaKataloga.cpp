/*
 * Locates the mesh catalogue file: candidate paths are listed in order of precedence and the first
 * that is a regular file wins. The environment is read only when OkolinaProcesa is called; the
 * path functions work from the values passed to them.
 */
#include "core/ZopraKatalog.h"

#include <cstdlib>
#include <system_error>

namespace zopra {

namespace fs = std::filesystem;

namespace {

// Unset and empty variables both come back as an empty string.
std::string Varijabla(const char* ime) {
  const char* v = std::getenv(ime);
  return v ? std::string(v) : std::string();
}

}  // namespace

TOkolinaKataloga OkolinaProcesa() { return {Varijabla("XDG_CONFIG_HOME"), Varijabla("HOME")}; }

std::optional<fs::path> KorisnickiKatalogMreza(const TOkolinaKataloga& okolina) {
  // A relative XDG_CONFIG_HOME is invalid and ignored, as the base-directory convention asks.
  fs::path konfiguracija = okolina.XdgConfigHome;
  // An empty path is not absolute either, so an unset variable also falls back to HOME.
  if (!konfiguracija.is_absolute()) {
    const fs::path dom = okolina.Home;
    if (!dom.is_absolute()) return std::nullopt;
    konfiguracija = dom / ".config";
  }
  return konfiguracija / "zopra" / "mreze.txt";
}

std::vector<fs::path> MjestaKatalogaMreza(const fs::path& mapaPrograma,
                                          const TOkolinaKataloga& okolina) {
  std::vector<fs::path> mjesta;
  if (auto korisnicki = KorisnickiKatalogMreza(okolina)) mjesta.push_back(*korisnicki);
  mjesta.push_back(mapaPrograma / "mreze.txt");
  // Resolves ".." in the text alone, without following links: /opt/bin gives
  // /opt/share/zopra/mreze.txt.
  mjesta.push_back((mapaPrograma / ".." / "share" / "zopra" / "mreze.txt").lexically_normal());
  return mjesta;
}

std::optional<fs::path> DatotekaKatalogaMreza(const fs::path& mapaPrograma,
                                              const TOkolinaKataloga& okolina) {
  for (const fs::path& p : MjestaKatalogaMreza(mapaPrograma, okolina)) {
    std::error_code ec;  // an unreadable folder on the way counts as no file there
    if (fs::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

}  // namespace zopra

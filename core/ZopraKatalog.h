// Where the program finds the mesh catalogue file: the user's own, writable copy first, then the
// file beside the program, then the default one installed with the program.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zopra {

// The two environment variables the lookup depends on; empty when not set.
struct TOkolinaKataloga {
  std::string XdgConfigHome;
  std::string Home;
};

// XDG_CONFIG_HOME and HOME of this process.
TOkolinaKataloga OkolinaProcesa();

// The user's catalogue: $XDG_CONFIG_HOME/zopra/mreze.txt, or ~/.config/zopra/mreze.txt when that
// variable is unset or not an absolute path; nothing when HOME is not absolute either.
std::optional<std::filesystem::path> KorisnickiKatalogMreza(const TOkolinaKataloga& okolina);

// The places the catalogue is looked for, in order: the user's catalogue, mreze.txt in
// mapaPrograma, and share/zopra/mreze.txt beside the program's folder (an installed program
// in <prefix>/bin finds <prefix>/share/zopra/mreze.txt).
std::vector<std::filesystem::path> MjestaKatalogaMreza(const std::filesystem::path& mapaPrograma,
                                                       const TOkolinaKataloga& okolina);

// The first of MjestaKatalogaMreza that is an existing file; nothing when none is, and the
// built-in catalogue stays.
std::optional<std::filesystem::path> DatotekaKatalogaMreza(
    const std::filesystem::path& mapaPrograma, const TOkolinaKataloga& okolina = OkolinaProcesa());

}  // namespace zopra

// GlobalIds that carry over from one export to the next: a revised slab re-imported over the old
// one shows only what changed.
#include "Pomocno.h"
#include "zajednicko/ZadanaPloca.h"

#include "core/ZopraIdentitet.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

namespace zopra {
namespace {

using test::FiksnoVrijeme;

// GlobalId -> the rest of its entity's line, for every rooted entity of the model.
std::map<std::string, std::string> Guidovi(const std::string& model) {
  static const std::regex korijen("=(IFC[A-Z0-9]+)\\('([0-9A-Za-z_$]{22})',#6,(.*)");
  std::map<std::string, std::string> g;
  for (const std::string& l : test::Linije(model)) {
    std::smatch m;
    if (std::regex_search(l, m, korijen)) g[m[2]] = m[1].str() + " " + m[3].str();
  }
  return g;
}

std::set<std::string> GuidoviSipki(const std::map<std::string, std::string>& g,
                                   std::string_view oznaka, bool samoOznaka) {
  std::set<std::string> s;
  for (const auto& [guid, ostalo] : g) {
    if (!ostalo.starts_with("IFCREINFORCINGBAR ")) continue;
    const bool njena = ostalo.find(",'" + std::string(oznaka) + "','B500B',") != std::string::npos;
    if (njena == samoOznaka) s.insert(guid);
  }
  return s;
}

// One position's diameter and spacing changed: its bars (and the property sets of its
// position) get new GlobalIds, every other entity keeps its own.
TEST(StabilniGuid, PromjenaPozicijeMijenjaSamoNjeneSipke) {
  const TUlaz& u = test::ZadanaPloca().Ulaz;
  const TRezultat& r = test::ZadanaPloca().Rezultat;
  ASSERT_GT(r.Pozicije.size(), 3u);
  TRezultat izmijenjen = r;
  TPozicija& p = izmijenjen.Pozicije[2];
  p.Fi += 2;
  const auto prije = Guidovi(IfcModel(u, r, "a.ifc", FiksnoVrijeme()));
  const auto poslije = Guidovi(IfcModel(u, izmijenjen, "a.ifc", FiksnoVrijeme()));
  const std::string oznaka = "POZ 101-" + std::to_string(p.Broj);

  EXPECT_EQ(GuidoviSipki(prije, oznaka, false), GuidoviSipki(poslije, oznaka, false));
  const std::set<std::string> stare = GuidoviSipki(prije, oznaka, true);
  const std::set<std::string> nove = GuidoviSipki(poslije, oznaka, true);
  ASSERT_EQ(stare.size(), static_cast<std::size_t>(p.Komada));
  ASSERT_EQ(nove.size(), stare.size());
  for (const std::string& g : nove) EXPECT_FALSE(stare.count(g)) << g;

  // Apart from the bars: the position's two property sets and their two relations.
  std::size_t ostalihNovih = 0;
  for (const auto& [guid, ostalo] : poslije)
    if (!prije.count(guid) && !nove.count(guid)) ++ostalihNovih;
  EXPECT_EQ(ostalihNovih, 4u);
  EXPECT_EQ(prije.size(), poslije.size());
}

// Two projects never share a GlobalId, though their slabs are the same: one federated model
// holds both.
TEST(StabilniGuid, DvaProjektaBezZajednickihGuidova) {
  TUlaz a = test::ZadanaPloca().Ulaz, b = a;
  a.Projekt.Identifikator = NoviIdentifikatorProjekta();
  b.Projekt.Identifikator = NoviIdentifikatorProjekta();
  const TRezultat& r = test::ZadanaPloca().Rezultat;
  const auto ga = Guidovi(IfcModel(a, r, "a.ifc", FiksnoVrijeme()));
  const auto gb = Guidovi(IfcModel(b, r, "a.ifc", FiksnoVrijeme()));
  ASSERT_GT(ga.size(), 100u);
  for (const auto& [guid, ostalo] : ga) EXPECT_FALSE(gb.count(guid)) << ostalo;
  // The stored identifier, not the content, names the project: the same slab with another
  // load keeps the GlobalIds of everything the load does not move.
  TUlaz c = a;
  c.q += 1;
  const auto gc = Guidovi(IfcModel(c, r, "a.ifc", FiksnoVrijeme()));
  for (const auto& [guid, ostalo] : ga) {
    if (ostalo.starts_with("IFCREINFORCINGBAR ") || ostalo.starts_with("IFCPROJECT ")) {
      EXPECT_TRUE(gc.count(guid)) << ostalo;
    }
  }
}

}  // namespace
}  // namespace zopra

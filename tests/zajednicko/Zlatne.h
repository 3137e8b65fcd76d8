// Golden files: whole outputs compared with reviewed copies in tests/golden. After an intended
// change, refresh them with one command from the build folder:
//   ZOPRA_OSVJEZI_ZLATNE=1 ctest -R Zlatne
// (or pass --obnovi-golden to a test program) and review the difference like any other change.
#pragma once

#include "core/ZopraTekst.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace zopra::test {

inline bool OsvjeziZlatne() {
  const char* v = std::getenv("ZOPRA_OSVJEZI_ZLATNE");
  if (v && std::string_view(v) == "1") return true;
  const auto& argumenti = ::testing::internal::GetArgvs();
  return std::find(argumenti.begin(), argumenti.end(), "--obnovi-golden") != argumenti.end();
}

inline std::filesystem::path ZlatnaDatoteka(std::string_view ime) {
  return std::filesystem::path(ZOPRA_IZVOR) / "tests" / "golden" / ime;
}

// Line number (from 1) and both texts of the first line where two texts differ; lines end at LF,
// a CR before it is shown as "\r" so that a lost CR is visible too.
inline std::string PrviRazlicitiRedak(std::string_view a, std::string_view b) {
  const auto vidljivo = [](std::string_view r) {
    std::string s(r);
    if (!s.empty() && s.back() == '\r') s.replace(s.size() - 1, 1, "\\r");
    return s;
  };
  std::size_t pocetak = 0;
  for (int red = 1;; ++red) {
    const std::size_t krajA = a.find('\n', pocetak), krajB = b.find('\n', pocetak);
    const std::string_view ra = pocetak <= a.size() ? a.substr(pocetak, krajA - pocetak) : "";
    const std::string_view rb = pocetak <= b.size() ? b.substr(pocetak, krajB - pocetak) : "";
    if (ra != rb || (krajA == std::string_view::npos) != (krajB == std::string_view::npos))
      return "prvi različiti redak " + std::to_string(red) + ":\n  izračunato: " + vidljivo(ra) +
             "\n  datoteka:   " + vidljivo(rb);
    if (krajA == std::string_view::npos) return "isti tekst";
    pocetak = krajA + 1;
  }
}

// The first EMF record (numbered from 0, header included) whose bytes differ: its offset and
// the record types on both sides. Records are a type and a size, both 32-bit little-endian.
inline std::string PrviRazlicitiZapisEmf(std::string_view a, std::string_view b) {
  const auto u32 = [](std::string_view s, std::size_t i) -> std::uint32_t {
    if (i + 4 > s.size()) return 0;
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(s[i + k]);
    return v;
  };
  std::size_t pomak = 0;
  for (int zapis = 0; pomak < a.size() || pomak < b.size(); ++zapis) {
    const std::uint32_t velicina = u32(a, pomak + 4);
    if (a.substr(pomak, velicina) != b.substr(pomak, velicina) || velicina < 8)
      return "prvi različiti zapis " + std::to_string(zapis) + " na bajtu " +
             std::to_string(pomak) + ": izračunato tip " + std::to_string(u32(a, pomak)) +
             ", datoteka tip " + std::to_string(u32(b, pomak));
    pomak += velicina;
  }
  return "isti zapisi";
}

enum class TVrstaZlatne { Tekst, Emf };

// Compares the output with tests/golden/<ime>, or writes it there when refreshing.
inline void UsporediSaZlatnom(std::string_view ime, const std::string& izracunato,
                              TVrstaZlatne vrsta = TVrstaZlatne::Tekst) {
  const std::filesystem::path datoteka = ZlatnaDatoteka(ime);
  if (OsvjeziZlatne()) {
    PisiDatoteku(datoteka, izracunato);
    GTEST_SKIP() << "osvježeno: " << datoteka;
  }
  ASSERT_TRUE(std::filesystem::exists(datoteka))
      << datoteka << " ne postoji; napravite je sa ZOPRA_OSVJEZI_ZLATNE=1";
  const std::string ocekivano = CitajDatoteku(datoteka);
  if (izracunato == ocekivano) return;
  ADD_FAILURE() << datoteka << " se razlikuje (" << izracunato.size() << " prema "
                << ocekivano.size() << " bajtova)\n"
                << (vrsta == TVrstaZlatne::Emf ? PrviRazlicitiZapisEmf(izracunato, ocekivano)
                                               : PrviRazlicitiRedak(izracunato, ocekivano));
}

}  // namespace zopra::test

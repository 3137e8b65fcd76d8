// Whole reports of three slabs compared with reviewed files in tests/golden: the default two-way
// slab in bars, a one-way strip with a clamped end, and a mesh design with a continuous edge.
// After an intended change, regenerate them with
//   testovi_report --gtest_filter='Golden*' --obnovi-golden
// and review the difference like any other change.
#include "core/ZopraTekst.h"
#include "report/ZopraIzvjestaj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>

using namespace zopra;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

bool ObnoviGolden() {
  const auto& argumenti = ::testing::internal::GetArgvs();
  return std::find(argumenti.begin(), argumenti.end(), "--obnovi-golden") != argumenti.end();
}

std::string Izvjestaj(void (*mijenjaj)(TUlaz&)) {
  UgradeneMreze();
  TUlaz u;
  ZadaniUlaz(u);
  mijenjaj(u);
  TRezultat r;
  Proracunaj(u, r);
  TIzvjestaj iz;
  IzvjestajProracuna(u, r, iz, 2026y / 1 / 15);
  return IzvjestajUTekst(iz);
}

// Line number and both texts of the first line where the report and the file differ.
std::string PrvaRazlika(const std::string& a, const std::string& b) {
  std::size_t pocetak = 0;
  for (int red = 1;; ++red) {
    const std::size_t krajA = a.find('\n', pocetak), krajB = b.find('\n', pocetak);
    const std::string ra = a.substr(pocetak, krajA - pocetak),
                      rb = b.substr(pocetak, krajB - pocetak);
    if (ra != rb)
      return "redak " + std::to_string(red) + ":\n  izračunato: " + ra + "\n  datoteka:   " + rb;
    if (krajA == std::string::npos || krajB == std::string::npos) return "različite duljine";
    pocetak = krajA + 1;
  }
}

void Usporedi(const char* ime, void (*mijenjaj)(TUlaz&)) {
  const fs::path datoteka =
      fs::path(ZOPRA_IZVOR) / "tests" / "golden" / (std::string(ime) + ".txt");
  const std::string tekst = Izvjestaj(mijenjaj);
  if (ObnoviGolden()) {
    PisiDatoteku(datoteka, tekst);
    GTEST_SKIP() << "obnovljeno: " << datoteka;
  }
  const std::string ocekivano = CitajDatoteku(datoteka);
  EXPECT_TRUE(tekst == ocekivano) << datoteka << "\n" << PrvaRazlika(tekst, ocekivano);
  EXPECT_FALSE(std::regex_search(tekst, std::regex(R"(\b(nan|inf)\b)", std::regex::icase)));
  EXPECT_EQ(tekst.find("%%c"), std::string::npos);
}

}  // namespace

TEST(Golden, ZadanaZopraSipke) {
  Usporedi("zadana_sipke", [](TUlaz&) {});
}

TEST(Golden, JednosmjernaTrakaUpetaNaJednomKraju) {
  Usporedi("jednosmjerna_upeta", [](TUlaz& u) {
    u.Ly = 10.0;
    u.Rub[1] = {1, 0.0};
  });
}

TEST(Golden, MrezeSKontinuiranimRubom) {
  Usporedi("mreze_kontinuirana", [](TUlaz& u) {
    u.TipArmature = 1;
    u.Rub[2] = {1, 5.0};
    u.Rub[4] = {1, 0.0};
  });
}

// Whole reports of three slabs compared with reviewed files in tests/golden: the default two-way
// slab in bars, a one-way strip with a clamped end, and a mesh design with a continuous edge;
// and the RTF document of the default slab, pictures included. Refresh: see
// tests/zajednicko/Zlatne.h.
#include "report/ZopraIzvjestaj.h"
#include "report/ZopraRTF.h"
#include "zajednicko/ZadanaPloca.h"
#include "zajednicko/Zlatne.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

using namespace zopra;
using namespace std::chrono_literals;

namespace {

std::string Izvjestaj(void (*mijenjaj)(TUlaz&)) {
  const test::TPloca p = test::IzracunataPloca(mijenjaj);
  TIzvjestaj iz;
  IzvjestajProracuna(p.Ulaz, p.Rezultat, iz, 2026y / 1 / 15, p.Katalog);
  return IzvjestajUTekst(iz);
}

void Usporedi(const char* ime, void (*mijenjaj)(TUlaz&)) {
  const std::string tekst = Izvjestaj(mijenjaj);
  EXPECT_FALSE(std::regex_search(tekst, std::regex(R"(\b(nan|inf)\b)", std::regex::icase)));
  EXPECT_EQ(tekst.find("%%c"), std::string::npos);
  test::UsporediSaZlatnom(std::string(ime) + ".txt", tekst);
}

}  // namespace

TEST(Zlatne, ZadanaZopraSipke) {
  Usporedi("zadana_sipke", [](TUlaz&) {});
}

TEST(Zlatne, JednosmjernaTrakaUpetaNaJednomKraju) {
  Usporedi("jednosmjerna_upeta", [](TUlaz& u) {
    u.Ly = 10.0;
    u.Rub[1] = {1, 0.0};
  });
}

TEST(Zlatne, MrezeSKontinuiranimRubom) {
  Usporedi("mreze_kontinuirana", [](TUlaz& u) {
    u.TipArmature = 1;
    u.Rub[2] = {1, 5.0};
    u.Rub[4] = {1, 0.0};
  });
}

TEST(Zlatne, RtfZadanePloceSaSlikama) {
  const test::TPloca& p = test::ZadanaPloca();
  TIzvjestaj iz;
  IzvjestajProracuna(p.Ulaz, p.Rezultat, iz, 2026y / 1 / 15, p.Katalog);
  test::UsporediSaZlatnom(
      "zadana.rtf",
      RtfIzvjestaja(iz, p.Ulaz.Naziv, SlikeIzvjestaja(p.Ulaz, p.Rezultat, p.Katalog)));
}

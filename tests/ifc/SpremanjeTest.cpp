// Saving the IFC file and the real clock behind its time stamps.
#include "Pomocno.h"
#include "zajednicko/PrivremenaMapa.h"
#include "zajednicko/ZadanaPloca.h"

#include "core/ZopraTekst.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <ctime>

namespace zopra {
namespace {

namespace fs = std::filesystem;
using test::FiksnoVrijeme;

// Members are initialized in declaration order, so privremena must stay above mapa, which refers
// to the path it hands out.
struct SpremiIfcTest : ::testing::Test {
  test::TPrivremenaMapa privremena;
  const fs::path& mapa = privremena.Put();
  const TUlaz& u = test::ZadanaPloca().Ulaz;
  const TRezultat& r = test::ZadanaPloca().Rezultat;
};

TEST_F(SpremiIfcTest, DatotekaJeTekstModelaSImenomBezMapa) {
  const fs::path p = mapa / "Ploča 1.ifc";
  // With old content in place, equal text below proves that saving replaces the file instead of
  // adding to it.
  PisiDatoteku(p, "stari sadržaj");
  SpremiIfc(u, r, p, FiksnoVrijeme(), test::BrojeciGuid());
  EXPECT_EQ(CitajDatoteku(p), IfcModel(u, r, "Ploča 1.ifc", FiksnoVrijeme(), test::BrojeciGuid()));
  EXPECT_EQ(std::distance(fs::directory_iterator(mapa), fs::directory_iterator()), 1);
}

TEST_F(SpremiIfcTest, NeuspjehImenujeDatotekuIOstavljaStaru) {
  const fs::path p = mapa / "nema" / "ploca.ifc";
  try {
    SpremiIfc(u, r, p, FiksnoVrijeme());
    // Without this a save that threw nothing would skip the catch block and its check unnoticed.
    FAIL() << "nema iznimke";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()),
              "Datoteku \"" + p.string() + "\" nije moguće spremiti: mapa ne postoji.");
  }
  EXPECT_FALSE(fs::exists(p));
}

// The local time is the UTC instant moved by the zone's offset.
TEST(SadasnjeVrijeme, LokalnoJeUtcUZoniRacunala) {
  const char* stara = std::getenv("TZ");
  // The value is copied because setenv may invalidate the pointer from getenv; afterwards stara
  // only tells set from unset.
  const std::string staraZona = stara ? stara : "";
  setenv("TZ", "UTC-2", 1);  // POSIX: two hours east of Greenwich
  tzset();
  const auto prije = std::chrono::system_clock::now();
  const TVrijemeIzvoza v = SadasnjeVrijeme();
  const auto poslije = std::chrono::system_clock::now();
  if (stara)
    setenv("TZ", staraZona.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
  EXPECT_EQ(v.Lokalno.time_since_epoch() - v.Utc.time_since_epoch(), std::chrono::hours(2));
  // Both bounds are rounded because a time rounded to the second can pass the raw clock: 10,7 s
  // becomes 11, beyond a poslije of 10,8.
  EXPECT_LE(v.Utc, std::chrono::round<std::chrono::seconds>(poslije));
  EXPECT_GE(v.Utc, std::chrono::round<std::chrono::seconds>(prije));
}

}  // namespace
}  // namespace zopra

// Identities that survive a re-export: SHA-1, name-based UUIDs and the project's identifier.
#include "core/ZopraIdentitet.h"
#include "core/ZopraProjekt.h"

#include <gtest/gtest.h>

namespace zopra {
namespace {

std::string Heks(const TSha1& d) {
  std::string t;
  for (const std::uint8_t b : d) {
    t += "0123456789abcdef"[b >> 4];
    t += "0123456789abcdef"[b & 15];
  }
  return t;
}

// FIPS 180 examples, among them a message whose padding spills into a second block.
TEST(Sha1, PrimjeriNorme) {
  const struct {
    std::string poruka, sazetak;
  } slucajevi[] = {
      {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
      {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
  };
  for (const auto& s : slucajevi) EXPECT_EQ(Heks(Sha1(s.poruka)), s.sazetak) << s.poruka.size();
}

// RFC 4122 version 5 as every other implementation computes it: the DNS namespace and a name.
TEST(UuidIzImena, JednakDrugimProvedbama) {
  const TUuid dns = *CitajUuid("6ba7b810-9dad-11d1-80b4-00c04fd430c8");
  EXPECT_EQ(TekstUuida(UuidIzImena(dns, "python.org")), "886313e1-3b8a-5372-9b90-0c9aee199e5d");
  EXPECT_EQ(TekstUuida(*CitajUuid("886313E1-3B8A-5372-9B90-0C9AEE199E5D")),
            "886313e1-3b8a-5372-9b90-0c9aee199e5d");
  for (const char* los :
       {"", "886313e1-3b8a-5372-9b90-0c9aee199e5", "886313e1x3b8a-5372-9b90-0c9aee199e5d",
        "886313e1-3b8a-5372-9b90-0c9aee199e5g"})
    EXPECT_FALSE(CitajUuid(los)) << los;
}

// A project saved once keeps its identifier whatever is edited; one never saved has the
// identifier of its content, which any edit changes; a damaged identifier is named and dropped.
TEST(IdentifikatorProjekta, SpremljenOstajeIzvedenPratiSadrzaj) {
  TUlaz u;
  ZadaniUlaz(u);
  const TUuid izvedeni = IdentifikatorProjekta(u);
  EXPECT_EQ(IdentifikatorProjekta(u), izvedeni);
  TUlaz drugi = u;
  drugi.q = 4;
  EXPECT_NE(IdentifikatorProjekta(drugi), izvedeni);

  u.Projekt.Identifikator = NoviIdentifikatorProjekta();
  EXPECT_NE(u.Projekt.Identifikator, NoviIdentifikatorProjekta());
  const TUlaz ucitan = ProjektIzTeksta(ProjektUTekst(u));
  EXPECT_EQ(ucitan.Projekt.Identifikator, u.Projekt.Identifikator);
  TUlaz izmijenjen = ucitan;
  izmijenjen.q = 4;
  EXPECT_EQ(IdentifikatorProjekta(izmijenjen), IdentifikatorProjekta(u));
  EXPECT_EQ(TekstUuida(IdentifikatorProjekta(u)), u.Projekt.Identifikator);

  std::string tekst = ProjektUTekst(u);
  tekst.replace(tekst.find(u.Projekt.Identifikator), 4, "zzzz");
  std::vector<std::string> upozorenja;
  const TUlaz ostecen = ProjektIzTeksta(tekst, &upozorenja);
  EXPECT_TRUE(ostecen.Projekt.Identifikator.empty());
  ASSERT_EQ(upozorenja.size(), 1u);
  EXPECT_NE(upozorenja[0].find("Identifikator projekta"), std::string::npos);
}

TEST(KotaEtaze, BrojIliPrazno) {
  TUlaz u;
  ZadaniUlaz(u);
  for (const char* kota : {"", "+3,20", "-2.5", " 0 "}) {
    u.Projekt.KotaEtaze = kota;
    EXPECT_FALSE(PrvaGreskaUlaza(u)) << kota;
  }
  for (const char* kota : {"3,20 m", "prizemlje", "1e9"}) {
    u.Projekt.KotaEtaze = kota;
    ASSERT_TRUE(PrvaGreskaUlaza(u)) << kota;
    EXPECT_NE(PrvaGreskaUlaza(u)->find("Kota etaže"), std::string::npos);
  }
}

}  // namespace
}  // namespace zopra

// SHA-1, name-based UUIDs and the project's identifier.
#include "core/ZopraIdentitet.h"
#include "core/ZopraProjekt.h"

#include <bit>
#include <random>

namespace zopra {
namespace {

// One 64-byte block of SHA-1 (FIPS 180-4, 6.1.2) into the state h.
void Sha1Blok(std::array<std::uint32_t, 5>& h, const std::uint8_t* blok) {
  std::uint32_t w[80];
  for (int t = 0; t < 16; ++t)
    w[t] = std::uint32_t{blok[4 * t]} << 24 | std::uint32_t{blok[4 * t + 1]} << 16 |
           std::uint32_t{blok[4 * t + 2]} << 8 | blok[4 * t + 3];
  for (int t = 16; t < 80; ++t) w[t] = std::rotl(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
  std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
  for (int t = 0; t < 80; ++t) {
    std::uint32_t f, k;
    if (t < 20) {
      f = (b & c) | (~b & d), k = 0x5A827999;
    } else if (t < 40) {
      f = b ^ c ^ d, k = 0x6ED9EBA1;
    } else if (t < 60) {
      f = (b & c) | (b & d) | (c & d), k = 0x8F1BBCDC;
    } else {
      f = b ^ c ^ d, k = 0xCA62C1D6;
    }
    const std::uint32_t tmp = std::rotl(a, 5) + f + e + k + w[t];
    e = d, d = c, c = std::rotl(b, 30), b = a, a = tmp;
  }
  h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e;
}

// The namespace of identifiers derived from a project file's content: itself a name-based UUID
// of the URL namespace of RFC 4122 (6ba7b811-…), so that it is fixed and owned by no one else.
const TUuid& ProstorSadrzaja() {
  static const TUuid prostor = UuidIzImena(*CitajUuid("6ba7b811-9dad-11d1-80b4-00c04fd430c8"),
                                           "zopra:projekt-bez-identifikatora");
  return prostor;
}

int Heks(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

TSha1 Sha1(std::string_view bajtovi) {
  std::array<std::uint32_t, 5> h = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
  std::string poruka(bajtovi);
  const std::uint64_t bitova = std::uint64_t{bajtovi.size()} * 8;
  poruka += '\x80';
  while (poruka.size() % 64 != 56) poruka += '\0';
  for (int i = 7; i >= 0; --i) poruka += static_cast<char>((bitova >> (8 * i)) & 0xFF);
  for (std::size_t i = 0; i < poruka.size(); i += 64)
    Sha1Blok(h, reinterpret_cast<const std::uint8_t*>(poruka.data() + i));
  TSha1 d{};
  for (std::size_t i = 0; i < 20; ++i)
    d[i] = static_cast<std::uint8_t>(h[i / 4] >> (24 - 8 * (i % 4)));
  return d;
}

TUuid UuidIzImena(const TUuid& prostor, std::string_view ime) {
  std::string ulaz(prostor.begin(), prostor.end());
  ulaz += ime;
  const TSha1 d = Sha1(ulaz);
  TUuid u{};
  for (std::size_t i = 0; i < 16; ++i) u[i] = d[i];
  u[6] = static_cast<std::uint8_t>((u[6] & 0x0F) | 0x50);  // version 5: SHA-1 of a name
  u[8] = static_cast<std::uint8_t>((u[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return u;
}

std::string TekstUuida(const TUuid& u) {
  constexpr char znamenke[] = "0123456789abcdef";
  std::string t;
  for (std::size_t i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) t += '-';
    t += znamenke[u[i] >> 4];
    t += znamenke[u[i] & 0x0F];
  }
  return t;
}

std::optional<TUuid> CitajUuid(std::string_view tekst) {
  if (tekst.size() != 36) return std::nullopt;
  TUuid u{};
  std::size_t bajt = 0;
  for (std::size_t i = 0; i < 36;) {
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (tekst[i] != '-') return std::nullopt;
      ++i;
      continue;
    }
    const int a = Heks(tekst[i]), b = Heks(tekst[i + 1]);
    if (a < 0 || b < 0) return std::nullopt;
    u[bajt++] = static_cast<std::uint8_t>(a * 16 + b);
    i += 2;
  }
  return u;
}

std::string NoviIdentifikatorProjekta() {
  std::random_device izvor;
  TUuid u{};
  for (std::size_t i = 0; i < 16; i += 4) {
    const std::uint32_t v = izvor();
    for (std::size_t j = 0; j < 4; ++j) u[i + j] = static_cast<std::uint8_t>(v >> (8 * j));
  }
  u[6] = static_cast<std::uint8_t>((u[6] & 0x0F) | 0x40);  // version 4: random
  u[8] = static_cast<std::uint8_t>((u[8] & 0x3F) | 0x80);
  return TekstUuida(u);
}

TUuid IdentifikatorProjekta(const TUlaz& u) {
  if (const auto spremljen = CitajUuid(u.Projekt.Identifikator)) return *spremljen;
  return UuidIzImena(ProstorSadrzaja(), ProjektUTekst(u));
}

}  // namespace zopra

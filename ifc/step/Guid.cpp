// IFC GlobalIds: the 128 bits of a GUID in 22 base-64 digits, and the random draw behind them.
#include "ifc/ZopraIFC.h"

#include <random>

namespace zopra {
namespace {

constexpr std::string_view Znamenke =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";

// Appends n base-64 digits of v, most significant first.
void Kodiraj64(std::string& izlaz, std::uint32_t v, int n) {
  std::string znamenke(static_cast<std::size_t>(n), '0');
  for (int i = n - 1; i >= 0; --i) {
    znamenke[static_cast<std::size_t>(i)] = Znamenke[v % 64];
    v >>= 6;
  }
  izlaz += znamenke;
}

}  // namespace

std::string KodirajGuid(const TGuidBajtovi& b) {
  std::string izlaz;
  izlaz.reserve(22);
  Kodiraj64(izlaz, b[0], 2);  // 8 bits in two digits: the first is always 0..3
  for (std::size_t k = 0; k < 5; ++k) {
    const std::size_t i = 1 + 3 * k;
    Kodiraj64(izlaz, (std::uint32_t{b[i]} << 16) | (std::uint32_t{b[i + 1]} << 8) | b[i + 2], 4);
  }
  return izlaz;
}

TGuidBajtovi SlucajniGuid() {
  // One generator a thread: the slabs of a floor run write their files at once.
  thread_local std::mt19937_64 generator = [] {
    std::random_device izvor;
    std::seed_seq sjeme{izvor(), izvor(), izvor(), izvor(), izvor(), izvor(), izvor(), izvor()};
    return std::mt19937_64(sjeme);
  }();
  TGuidBajtovi b{};
  for (std::size_t i = 0; i < b.size(); i += 8) {
    std::uint64_t v = generator();
    for (std::size_t j = 0; j < 8; ++j, v >>= 8) b[i + j] = static_cast<std::uint8_t>(v & 0xFF);
  }
  b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x40);  // version 4: random
  b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return b;
}

std::string NoviGuid(const TIzvorGuida& izvor) { return '\'' + KodirajGuid(izvor()) + '\''; }

}  // namespace zopra

// Splits EMF bytes into records for the tests of the writer and the renderer.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace zopra::test {

struct TZapis {
  std::uint32_t Tip = 0, Velicina = 0;
  std::string Tijelo;  // the bytes after type and size

  std::int32_t Cijeli(std::size_t i) const {  // i-th 32-bit field of the body
    std::uint32_t v = 0;
    std::memcpy(&v, Tijelo.data() + 4 * i, 4);
    return static_cast<std::int32_t>(v);
  }
};

inline std::vector<TZapis> Zapisi(const std::string& b) {
  std::vector<TZapis> z;
  std::size_t i = 0;
  while (i + 8 <= b.size()) {
    TZapis r;
    std::memcpy(&r.Tip, b.data() + i, 4);
    std::memcpy(&r.Velicina, b.data() + i + 4, 4);
    if (r.Velicina < 8 || i + r.Velicina > b.size()) break;
    r.Tijelo = b.substr(i + 8, r.Velicina - 8);
    z.push_back(r);
    i += r.Velicina;
  }
  return z;
}

inline std::vector<std::uint32_t> Tipovi(const std::vector<TZapis>& z) {
  std::vector<std::uint32_t> t;
  for (const TZapis& r : z) t.push_back(r.Tip);
  return t;
}

}  // namespace zopra::test

// No byte sequence may crash the mesh catalogue reader, and every mesh it yields has wires of a
// physical size: the calculation divides by the spacings.
#include "core/ZopraTypes.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bajtovi(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> napomene;
  const auto mreze = zopra::CitajMrezeIzTeksta(bajtovi, &napomene);
  for (const zopra::TMreza& m : mreze) {
    for (const double v : {m.FiUzduzne, m.FiPoprecne})
      if (!(v >= 3 && v <= 20)) std::abort();
    for (const double v : {m.RazmakUzduzne, m.RazmakPoprecne})
      if (!(v >= 50 && v <= 500)) std::abort();
  }
  (void)zopra::MrezeUTekst(mreze);
  return 0;
}

// No byte sequence may crash the mesh catalogue reader.
#include "core/ZopraTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bajtovi(reinterpret_cast<const char*>(data), size);
  const auto mreze = zopra::CitajMrezeIzTeksta(bajtovi);
  (void)zopra::MrezeUTekst(mreze);
  return 0;
}

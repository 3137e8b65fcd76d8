// Any bytes as a project file: reading, validation and, for a slab that passes, the whole design
// end in a message or in a result whose every number is finite; never a crash, hang or NaN.
#include "KonacniRezultat.h"
#include "core/ZopraCalc.h"
#include "core/ZopraProjekt.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bajtovi(reinterpret_cast<const char*>(data), size);
  const zopra::TUlaz u = zopra::ProjektIzTeksta(bajtovi);
  if (const auto greska = zopra::PrvaGreskaUlaza(u)) {
    if (greska->empty()) std::abort();  // a refusal always says why
    return 0;
  }
  zopra::TRezultat r;
  zopra::Proracunaj(u, r);
  if (const auto nekonacan = zopra::test::TProvjeraKonacnosti().Prvi(r)) {
    std::fprintf(stderr, "Broj koji nije konačan: %s\n", nekonacan->c_str());
    std::abort();
  }
  return 0;
}

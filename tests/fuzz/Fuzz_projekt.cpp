// No byte sequence may crash the project reader or give a number that is not finite.
#include "core/ZopraProjekt.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bajtovi(reinterpret_cast<const char*>(data), size);
  const zopra::TUlaz u = zopra::ProjektIzTeksta(bajtovi);
  (void)zopra::PrvaGreskaUlaza(u);
  for (double x : {u.Lx, u.Ly, u.h, u.t, u.gDod, u.q, u.fyk, u.Preklop, u.RazmakU, u.Jahaci})
    if (!std::isfinite(x)) std::abort();
  (void)zopra::ProjektIzTeksta(zopra::ProjektUTekst(u));
  return 0;
}

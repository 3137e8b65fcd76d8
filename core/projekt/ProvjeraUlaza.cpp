#include "core/ZopraProjekt.h"

#include <algorithm>

namespace zopra {

namespace {

// A rule holds when its test is true; the bounds themselves pass.
struct TPravilo {
  bool (*vrijedi)(const TUlaz&);
  const char* poruka;
};

constexpr TPravilo kPravila[] = {
    {[](const TUlaz& u) { return u.Lx >= 0.5 && u.Lx <= 20; },
     "Raspon Lx mora biti između 0,5 i 20 m."},
    {[](const TUlaz& u) { return u.Ly >= 0.5 && u.Ly <= 20; },
     "Raspon Ly mora biti između 0,5 i 20 m."},
    {[](const TUlaz& u) { return u.h >= 0.08 && u.h <= 1.0; },
     "Debljina zopre mora biti između 0,08 i 1,0 m."},
    {[](const TUlaz& u) { return u.t >= 0 && u.t <= std::min(u.Lx, u.Ly) / 2; },
     "Neispravna širina oslonca."},
    {[](const TUlaz& u) { return u.cnom >= 10 && u.cnom <= 80; },
     "Zaštitni sloj mora biti između 10 i 80 mm."},
    {[](const TUlaz& u) { return u.gDod >= 0 && u.q >= 0; },
     "Opterećenje ne smije biti negativno."},
    {[](const TUlaz& u) { return u.MrezaL >= 1.0 && u.MrezaB >= 0.5 && u.Preklop < u.MrezaB; },
     "Neispravne dimenzije lista mreže ili preklopa."},
    {[](const TUlaz& u) { return u.RazmakU >= 50 && u.RazmakU <= 400; },
     "Razmak U-šipki mora biti između 5 i 40 cm."},
    {[](const TUlaz& u) { return u.Jahaci >= 0 && u.Jahaci <= 16; },
     "Broj jahača mora biti između 0 i 16 kom/m2."},
};

}  // namespace

std::optional<std::string> PrvaGreskaUlaza(const TUlaz& u) {
  for (const TPravilo& p : kPravila)
    if (!p.vrijedi(u)) return std::string(p.poruka);
  return std::nullopt;
}

}  // namespace zopra

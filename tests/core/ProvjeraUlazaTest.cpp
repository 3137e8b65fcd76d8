#include "core/ZopraProjekt.h"

#include <gtest/gtest.h>

using namespace zopra;

TEST(PrvaGreskaUlaza, GraniceProlazeIPrvoPraviloPobjeduje) {
  const char* lx = "Raspon Lx mora biti između 0,5 i 20 m.";
  const char* oslonac = "Neispravna širina oslonca.";
  const char* mreza = "Neispravne dimenzije lista mreže ili preklopa.";
  const char* u_sipke = "Razmak U-šipki mora biti između 5 i 40 cm.";
  const char* jahaci = "Broj jahača mora biti između 0 i 16 kom/m2.";
  const struct {
    const char* opis;
    void (*mijenjaj)(TUlaz&);
    const char* poruka;
  } slucajevi[] = {
      {"zadano", [](TUlaz&) {}, nullptr},
      {"Lx = 0,5", [](TUlaz& u) { u.Lx = 0.5; u.t = 0.25; }, nullptr},
      {"Lx = 20", [](TUlaz& u) { u.Lx = 20; }, nullptr},
      {"Lx = 0,49", [](TUlaz& u) { u.Lx = 0.49; }, lx},
      {"Lx = 20,01", [](TUlaz& u) { u.Lx = 20.01; }, lx},
      {"Lx i h", [](TUlaz& u) { u.Lx = 0.4; u.h = 2.0; }, lx},
      {"Ly = 20,01", [](TUlaz& u) { u.Ly = 20.01; }, "Raspon Ly mora biti između 0,5 i 20 m."},
      {"h = 0,08", [](TUlaz& u) { u.h = 0.08; }, nullptr},
      {"h = 1,0", [](TUlaz& u) { u.h = 1.0; }, nullptr},
      {"h = 0,079", [](TUlaz& u) { u.h = 0.079; }, "Debljina zopre mora biti između 0,08 i 1,0 m."},
      {"t = Lmin/2", [](TUlaz& u) { u.t = 2.25; }, nullptr},
      {"t = Lmin/2 + 1 mm", [](TUlaz& u) { u.t = 2.251; }, oslonac},
      {"t < 0", [](TUlaz& u) { u.t = -0.01; }, oslonac},
      {"cnom = 10 i 80", [](TUlaz& u) { u.cnom = 80; }, nullptr},
      {"cnom = 9", [](TUlaz& u) { u.cnom = 9; }, "Zaštitni sloj mora biti između 10 i 80 mm."},
      {"gDod = q = 0", [](TUlaz& u) { u.gDod = 0; u.q = 0; }, nullptr},
      {"q < 0", [](TUlaz& u) { u.q = -1; }, "Opterećenje ne smije biti negativno."},
      {"preklop = širina", [](TUlaz& u) { u.Preklop = u.MrezaB; }, mreza},
      // Past its own rule such a lap meets the later bound on laps.
      {"preklop 1 mm manji", [](TUlaz& u) { u.Preklop = u.MrezaB - 0.001; },
       "Preklop mreža mora biti između 0 i polovine kraće stranice lista."},
      {"MrezaL < 1", [](TUlaz& u) { u.MrezaL = 0.99; }, mreza},
      {"MrezaB < 0,5", [](TUlaz& u) { u.MrezaB = 0.49; u.Preklop = 0.1; }, mreza},
      {"RazmakU 5 cm", [](TUlaz& u) { u.RazmakU = 50; }, nullptr},
      {"RazmakU 40 cm", [](TUlaz& u) { u.RazmakU = 400; }, nullptr},
      {"RazmakU 4,9 cm", [](TUlaz& u) { u.RazmakU = 49; }, u_sipke},
      {"Jahaci 0", [](TUlaz& u) { u.Jahaci = 0; }, nullptr},
      {"Jahaci 16", [](TUlaz& u) { u.Jahaci = 16; }, nullptr},
      {"Jahaci 16,5", [](TUlaz& u) { u.Jahaci = 16.5; }, jahaci},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    TUlaz u;
    ZadaniUlaz(u);
    s.mijenjaj(u);
    EXPECT_EQ(PrvaGreskaUlaza(u), s.poruka ? std::optional<std::string>(s.poruka) : std::nullopt);
  }
}

// Searching over the ordinary calculation: the thinnest slab that passes every check for each
// reinforcement kind, and the three kinds side by side at the entered thickness. Every number
// reported is one that Proracunaj gives for the input with only the thickness or the kind changed.
#pragma once

#include "core/ZopraCalc.h"
#include "core/ZopraTypes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zopra {

// The checks of one calculation, in the order a failure is named first: a result that is not a
// number at all, then the ultimate limit state, then serviceability.
enum class TProvjera : std::uint8_t {
  Racun,      // a value of the result is not a finite number
  Savijanje,  // mi,Ed > mi,lim at a location
  // Detailing: As > As,max, no bars or mesh reach As,req, no effective depth left, no room for
  // the chairs, or any other cause that clears the verdict without a bending or shear failure.
  Armiranje,
  Posmik,    // VEd > VRd,c at an edge
  Pukotine,  // crack width above the limit
  // Steel or concrete stress above the service limit, the concrete's under the characteristic
  // combination included where the exposure class limits it.
  Naprezanja,
  Progib,    // long-term deflection above L/Progib
  Pregrade,  // deflection after the partitions are built above Lmin/500
  Vitkost,   // span/depth ratio above the limiting slenderness
  Pozar,     // thickness or axis distance short of the required fire resistance
};

// Croatian name of a check as tables print it: "savijanje", "poprečna sila", "progib" ...
std::string_view NazivProvjere(TProvjera p);

// Every check the result fails, each once, in the order of TProvjera, read afresh from the
// result's flags and numbers (OcijeniRezultat), never from its messages. Only active locations
// are checked; a result holding a non-finite number fails Racun whatever its flags say. Empty
// means the slab passes every check, as ProjektOK of a fresh result says.
std::vector<TProvjera> NeispunjeneProvjere(const TRezultat& r);

// Names of the checks joined by ", "; "-" when there is none.
std::string NaziviProvjera(const std::vector<TProvjera>& provjere);

// Bounds of the thickness search, m: those of the input validation.
constexpr double NajmanjaDebljinaPretrage = 0.08;
constexpr double NajvecaDebljinaPretrage = 1.0;

// One calculated (or rejected) thickness of the search.
struct TIshodDebljine {
  double h = 0;                            // m
  std::optional<std::string> GreskaUlaza;  // the input with this thickness fails validation
  std::vector<TProvjera> Neispunjene;      // failing checks; empty with GreskaUlaza
  bool Prolazi() const { return !GreskaUlaza && Neispunjene.empty(); }
};

// Why a thickness fails: the validation message, else the names of the failing checks.
std::string OpisIshoda(const TIshodDebljine& ishod);

// The thinnest slab of one reinforcement kind.
struct TNajmanjaDebljina {
  std::uint8_t TipArmature = 0;
  bool Nadjena = false;                 // some thickness of the search passes every check
  double h = 0;                         // the thinnest that does, m; 0 when none
  double MasaSipki = 0, MasaMreza = 0;  // kg, at h
  double VBetona = 0;                   // m3, at h
  // What governs: the thickness one step below h when one was found (absent when h is the
  // lowest of the search), the thickest of the search when none passes.
  std::optional<TIshodDebljine> Mjerodavna;
};

struct TNajmanjeDebljine {
  // Set when no thickness of the search passes validation (the message at the largest thickness):
  // a fault of the input that the thickness cannot mend.
  std::optional<std::string> GreskaUlaza;
  int KorakMm = 10;
  int Proracuna = 0;                         // calculations run, all kinds together
  std::array<TNajmanjaDebljina, 3> Vrste{};  // index = TipArmature
};

// For each reinforcement kind, the smallest thickness from 0,08 m to 1,0 m in steps of korakMm
// (10 or 5 mm) for which the input, with only its thickness and kind changed, passes validation
// and every check. The plate solution does not depend on either, so it is solved once.
// katalog is the catalogue the calculation uses (see IzracunajSKatalogom).
TNajmanjeDebljine NajmanjaDebljina(const TUlaz& u, int korakMm = 10,
                                   const TKatalogMreza& katalog = Mreze);

// One reinforcement kind at the entered thickness.
struct TVrstaArmiranja {
  std::uint8_t TipArmature = 0;
  std::optional<std::string> GreskaUlaza;      // this kind fails validation; nothing calculated
  bool Zadovoljava = false, ProgibOK = false;  // the ordinary verdict and deflection
  bool ProjektOK = false;                      // the whole design: every check
  std::vector<TProvjera> Neispunjene;
  double MasaSipki = 0, MasaMreza = 0;  // kg
  double MasaPoM2 = 0;                  // kg/m2 of the slab's plan (Lx + t)(Ly + t)
  int BrojPozicija = 0;                 // bar positions of the schedule, chairs included
  int KomadaMreza = 0;                  // mesh sheet pieces laid
  int ListovaMreza = 0;                 // whole sheets to order
  double Masa() const { return MasaSipki + MasaMreza; }
};

struct TUsporedbaVrsta {
  std::optional<std::string> GreskaUlaza;  // the input as entered fails validation
  std::array<TVrstaArmiranja, 3> Vrste{};  // index = TipArmature
};

// The three reinforcement kinds of the input at its own thickness.
TUsporedbaVrsta UsporediVrste(const TUlaz& u, const TKatalogMreza& katalog = Mreze);

// ---- The two tables as the program shows them (CLI and window alike) ----

// A table of texts: one header row, then the rows, every row as long as the header.
struct TTablicaTeksta {
  std::vector<std::string> Zaglavlje;
  std::vector<std::vector<std::string>> Redovi;
};

// "zadovoljava" when the ordinary verdict and the deflection pass (as the status line says it),
// else "ne zadovoljava".
std::string_view OcjenaTekst(bool zadovoljava, bool progibOK);

// One row per kind: kind, thinnest thickness [cm], bar and mesh steel [kg], concrete [m3], the
// governing thinner thickness [cm] and why it fails.
TTablicaTeksta TablicaNajmanjihDebljina(const TNajmanjeDebljine& n);
// One row per kind: kind, verdict, steel [kg] and [kg/m2], bar positions, mesh pieces and sheets,
// the failing checks (or the validation message of the kind).
TTablicaTeksta TablicaVrsta(const TUsporedbaVrsta& t);

// The one calculation call of the searches: Proracunaj with the catalogue and, when given, the
// plate solutions for unit load (each must belong to the input's spans and edges). The result's
// mesh indices refer to katalog.
void IzracunajSKatalogom(const TUlaz& u, const TKatalogMreza& katalog, const TPloceUlaza* ploce,
                         TRezultat& r);

}  // namespace zopra

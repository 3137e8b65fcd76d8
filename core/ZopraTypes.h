// Input record of one slab, its name tables, the welded-mesh catalogue and the numeric and
// text helpers every other unit uses. Strings are UTF-8; code page 1250 exists only in the files.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zopra {

// A fixed array indexed 1..N, as edges are numbered to the user (edge 1 = left, x = 0).
template <typename T, int N = 4>
struct TNiz1 {
  std::array<T, N> v{};

  T& operator[](int i) {
    assert(i >= 1 && i <= N);
    return v[static_cast<std::size_t>(i - 1)];
  }
  const T& operator[](int i) const {
    assert(i >= 1 && i <= N);
    return v[static_cast<std::size_t>(i - 1)];
  }
  bool operator==(const TNiz1&) const = default;
};

// One edge of the slab.
struct TRub {
  std::uint8_t TipRuba = 0;  // 0 simply supported, 1 clamped
  double LSusjed = 0.0;      // m, span of the neighbouring field; 0 = no neighbour
  // The neighbouring field's far edge: false simply supported, true clamped.
  bool DaljnjiRubUpet = false;
  bool operator==(const TRub&) const = default;
};

// Who and what the drawing is issued for: the title block's fields. They change no number of the
// design; an empty field stays an empty cell on the sheet.
struct TPodaciProjekta {
  std::string Investitor, Gradjevina, Lokacija, Projektant, Kontrolirao;
  std::string BrojProjekta, BrojNacrta, Revizija, Datum;
  std::string Tvrtka, AdresaTvrtke;  // the design office that issues the drawing
  std::string Sadrzaj;               // the drawing's content; empty: "Nacrt armature – " + name
  std::string BrojZOP;               // ZOP / TD: the project's mark across all its parts
  std::string Faza;                  // project phase, e.g. "izvedbeni projekt"
  std::string List, Listova;         // this sheet's number and the set's count; empty: 1 / 1
  std::string Status;                // a passing design's document status; empty: "za izvedbu"
  std::string Ovlastenje;            // the designer's licence number
  std::string Odobrio;               // who approved the issue
  // The revision table, oldest first: "oznaka; datum; opis" each, empty rows unused.
  std::array<std::string, 4> Izmjene;
  // The project's identifier, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", given once at the first save;
  // the model's GlobalIds are derived from it. Empty in a project never saved.
  std::string Identifikator;
  std::string Etaza;      // the storey's name in the model
  std::string KotaEtaze;  // the storey's elevation [m] as typed, e.g. "+3,20"; empty: not stated
  bool operator==(const TPodaciProjekta&) const = default;
};

// Everything the engineer enters for one slab. Units: m for spans and sheet sizes, mm for cover,
// diameters and spacings (also RazmakU), kN/m2 for loads, kN/m3 for unit weight, MPa for strengths.
struct TUlaz {
  std::string Naziv;
  double Lx = 0, Ly = 0, h = 0, t = 0;
  TNiz1<TRub> Rub;
  double GamaBet = 0, gDod = 0, q = 0;
  double GamaG = 0, GamaQ = 0, Psi2 = 0;
  std::string Beton;
  double fck = 0, fyk = 0, AlfaCC = 0, cnom = 0, Puzanje = 0, wk = 0, Progib = 0;
  std::uint8_t TipArmature = 0;  // 0 bars, 1 welded meshes, 2 meshes + bars
  std::int32_t FiMin = 0, FiMax = 0;
  bool Konstruktivna = false;
  double MrezaL = 0, MrezaB = 0, Preklop = 0;
  std::int32_t FiU = 0;
  double RazmakU = 0;  // mm
  double Jahaci = 0;   // chairs per m2 under top reinforcement; 0 = none
  std::int32_t FiJahaca = 0;
  // Partitions liable to damage by the slab's deflection: over 7 m the span/depth limit shrinks.
  bool PregradniZidovi = true;
  std::uint8_t RazredIzlozenosti = 1;  // index into NaziviIzlozenosti; 1 = XC1
  TPodaciProjekta Projekt;             // the title block's fields, all empty by default
  // Conditions of the concrete for creep and shrinkage (EN 1992-1-1, 3.1.4 and Annex B).
  double VlaznostRH = 50;          // %, relative humidity of the ambient air
  double StarostOpterecenja = 28;  // days, t0: age of the concrete at loading (striking)
  std::uint8_t RazredCementa = 1;  // 0 S, 1 N, 2 R
  bool SusenjeObaLica = true;      // the slab dries from both faces (h0 = h), else from one (2 h)
  // The creep coefficient Puzanje typed by the user stands for the computed phi(inf, t0); files
  // written before the conditions above keep their typed value this way.
  bool PuzanjeUpisano = false;
  // The final shrinkage strain Skupljanje [per mille] typed by the user stands for the computed.
  bool SkupljanjeUpisano = false;
  double Skupljanje = 0.5;      // per mille, used when SkupljanjeUpisano
  double StarostPregrada = 60;  // days after casting at which the partitions are built
  double DuljinaSipke = 12.0;   // m, stock length of bars; longer bars are lapped from pieces
  // Required fire resistance (EN 1992-1-2), an index into NaziviPozara: 0 none, 1..6 30..240 min.
  std::uint8_t Pozar = 0;
  // The slab also separates fire compartments (criteria E and I, not only R): its thickness,
  // with the non-combustible floor finish on it [mm], must reach hs of the tabulated data.
  bool PozarOdvaja = true;
  double NegorivaObloga = 0;  // mm, non-combustible floor finish counted in hs
  bool operator==(const TUlaz&) const = default;
};

// Overwrites every field with the default slab: 4,5 x 6,0 m, 0,18 m thick, C25/30, bars 8..14 mm.
void ZadaniUlaz(TUlaz& u);

// Edge names indexed 1..4, support names by TipRuba, reinforcement kinds by TipArmature.
extern const TNiz1<std::string_view> NaziviRubova;
extern const std::array<std::string_view, 2> NaziviOslanjanja;
extern const std::array<std::string_view, 3> NaziviArmiranja;
// Exposure classes by RazredIzlozenosti: X0, XC1..XC4, XD1..XD3, XS1..XS3, XF1..XF4.
extern const std::array<std::string_view, 15> NaziviIzlozenosti;
// Index of the exposure class named naziv regardless of letter case; -1 for an unknown name.
int IndeksIzlozenosti(std::string_view naziv);

// Required fire resistance by index of TUlaz::Pozar: "bez zahtjeva", "REI 30" .. "REI 240", and
// the standard fire's minutes of each (0 for none).
extern const std::array<std::string_view, 7> NaziviPozara;
extern const std::array<int, 7> MinutePozara;
// Index of the requirement named naziv ("REI 60", "rei 60" or "R 60"); -1 for an unknown name.
int IndeksPozara(std::string_view naziv);

// Bar diameters offered and selected from, mm, ascending.
extern const std::array<int, 10> Promjeri;

struct TRazredBetona {
  std::string_view Naziv;
  double fck;  // MPa
};
// Concrete classes in their stored order (C12/15 last).
extern const std::array<TRazredBetona, 9> RazrediBetona;

// ---- Numeric helpers ----

double MaxR(double a, double b);
double MinR(double a, double b);

// Ceiling that ignores round-off above an integer: 4.0000000001 -> 4, 4.01 -> 5, -1.5 -> -1.
// Used for every count of bars, sheets and chairs and every length rounded up to a module.
int CeilEps(double x);

// Fixed decimals with a decimal point, halves away from zero, independent of the locale:
// FmtTocka(2, 0.125) == "0.13", FmtTocka(0, 2.5) == "3". For files that other programs read.
std::string FmtTocka(int decimala, double x);

// The same with a decimal comma, for every number a user reads: FmtZarez(2, 0.3) == "0,30".
std::string FmtZarez(int decimala, double x);

// A bar spacing [mm] as reinforcement texts write it, in cm with a decimal only where needed:
// 150 -> "15", 175 -> "17,5".
std::string FmtRazmakCm(double razmakMm);

// Reads a number typed with a decimal comma or point, blanks around it allowed. Anything else
// (a unit letter, a thousands separator, an empty text) gives the fallback.
double CitajBroj(std::string_view s, double zadano);

// Area of bars of diameter fi [mm] at spacing razmak [mm], cm2/m; 0 for a spacing <= 0.
double AsSipki(double fi, double razmak);
// Mass of one metre of bar, kg/m (steel 7850 kg/m3).
double MasaSipke(double fi);

// fck [MPa] of the class whose name matches regardless of letter case; 25 for an unknown name.
double FckRazreda(std::string_view beton);

// ---- Welded-mesh catalogue ----

// One welded mesh; diameters and spacings in mm. Longitudinal wires run along the sheet length.
struct TMreza {
  std::string Naziv;
  double FiUzduzne = 0, RazmakUzduzne = 0, FiPoprecne = 0, RazmakPoprecne = 0;
  bool operator==(const TMreza&) const = default;
};

double AsUzduzne(const TMreza& m);   // cm2/m
double AsPoprecne(const TMreza& m);  // cm2/m
double MasaMreze(const TMreza& m);   // kg/m2

// A mesh catalogue: meshes referred to by 0-based index, -1 = no mesh.
using TKatalogMreza = std::vector<TMreza>;

// The program-wide catalogue. Results hold 0-based indices into it (-1 = no mesh), so it must
// not change between a calculation and the use of its results. Calculations and writers take
// the catalogue they use as a parameter; this one is only the program's default.
extern TKatalogMreza Mreze;

// The mesh at a catalogue index. An index outside the catalogue (also -1, "no mesh") is a slip
// of ours, never of the user's: it throws std::out_of_range naming the index and the size.
const TMreza& MrezaKataloga(const TKatalogMreza& katalog, int indeks);

void DodajMrezu(std::string naziv, double fiUzduzne, double razmakUzduzne, double fiPoprecne,
                double razmakPoprecne);
// The 26 built-in Q and R meshes, square ones first.
TKatalogMreza UgradeniKatalog();
// Empties the program-wide catalogue and puts back the built-in meshes.
void UgradeneMreze();
// Replaces the catalogue by the file's meshes. False, catalogue unchanged, when the file is
// missing; false with the built-in list restored when the file yields no mesh. Notes on skipped
// lines go to napomene when given.
bool UcitajMreze(const std::filesystem::path& datoteka,
                 std::vector<std::string>* napomene = nullptr);
// Parses catalogue text (code page 1250 or UTF-8) into meshes, in file order. A line with fewer
// than five fields, a name over 40 characters, a number that cannot be read, a wire diameter
// outside 3..20 mm or a spacing outside 50..500 mm is skipped, with a note naming its line
// number and the reason to napomene when given.
std::vector<TMreza> CitajMrezeIzTeksta(std::string_view bajtovi,
                                       std::vector<std::string>* napomene = nullptr);
// Writes the catalogue (code page 1250, CR LF) through a temporary file; throws on failure,
// leaving an earlier file untouched.
void SpremiMreze(const std::filesystem::path& datoteka);
std::string MrezeUTekst(const std::vector<TMreza>& mreze);  // the bytes SpremiMreze writes

}  // namespace zopra

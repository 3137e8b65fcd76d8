// The printable calculation report: the report model written as an RTF document in code page
// 1250 (A4 portrait, running header, page-number footer) with the drawings embedded as EMF.
#pragma once

#include "drawing/ZopraEMF.h"
#include "report/ZopraIzvjestaj.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zopra {

// The pictures of the report's figures by drawing number: 0 static system, 1 bending-moment
// diagrams, 2 reinforcement plan (a figure of any other number shows the plan). A picture
// without bytes stands for a drawing not available: its figure keeps only the caption.
using TSlikeRtf = std::array<TEmfSlika, 3>;

// The largest picture, margins included, that the report gives a drawing, millimetres:
// 120 x 110 for the static system, 170 x 90 for the moments, 170 x 240 (the printable page less
// the caption) for the plan.
TVelicinaSlike OkvirSlike(std::int32_t brojSlike);

// How the report prints the reinforcement plan: at 1:Mjerilo, the top plan beside the bottom
// plan or under it.
struct TRasporedNacrtaIzvjestaja {
  double Mjerilo = 50;
  bool JedanIspodDrugog = false;
};
// The first standard scale from the sheet's own (MjerilaNacrta: 10 or 20 for a small slab, else
// 50; then 75, 100, 150, 200, else 250, 500, 1000, 2000) at which the reinforcement plan, margins
// included, fits its picture, the two plans side by side or else one under the other: the plan is
// printed so and its titles state the scale. Where nothing fits, the layout that overflows least.
TRasporedNacrtaIzvjestaja RasporedNacrtaIzvjestaja(const TUlaz& ulaz, const TRezultat& rez,
                                                   const TKatalogMreza& katalog = Mreze);
// Its scale alone.
double MjeriloNacrtaIzvjestaja(const TUlaz& ulaz, const TRezultat& rez,
                               const TKatalogMreza& katalog = Mreze);

// The smallest scale at which the report's plan still draws each chair: below it the symbols,
// 0,9 text heights wide on a grid of a few decimetres, merge into a black mass.
inline constexpr double NajsitnijeMjeriloJahaca = 100;
// Takes the chairs' crossed squares out of a drawn plan (their legend lines and the section's
// chairs stay) and writes under the legend where they are drawn, on the sheet at
// 1:mjeriloLista; false when the plan has none.
bool UkloniZnakoveJahaca(TCrtez& crtez, double mjeriloLista);

// The static system, the moment diagrams and the reinforcement plan (without its schedules,
// which the report prints as tables) drawn at the report's sizes; the plan at its true scale
// (MjeriloNacrtaIzvjestaja), no larger than its picture.
TSlikeRtf SlikeIzvjestaja(const TUlaz& ulaz, const TRezultat& rez,
                          const TKatalogMreza& katalog = Mreze);

// A UTF-8 text escaped for RTF: "\", "{" and "}" get a backslash, CR becomes "\line ", LF is
// dropped, "%%c" becomes the diameter sign "\u216?", a character of code page 1250 above 127
// becomes "\'xx" ("č" -> "\'e8"), any other character "\uN?" with N signed 16-bit (UTF-16
// halves for characters beyond the BMP). Other ASCII, the tab included, is copied.
std::string RtfTekst(std::string_view utf8);

// A calculation line of the report model (ASCII symbol names) as RTF: Greek letters for their
// names (mi, xi, omega, sigma, rho, eta1, alfa7, gamaC, psi2, eps, fi, ...), indices after a comma
// or a symbol's letter set low (mi,Ed, lb,rqd, MEd, fcd, As1), powers high (d2, cm2, m4,
// "^0,5", "^(1/3)", "(Mcr/Mk)2"), sqrt as the root sign, a blank between two factors and " x " as
// the centred dot, "<=", ">=" and "->" as their signs; the rest escaped as RtfTekst does.
std::string RtfFormula(std::string_view ascii);

// Appends the picture group of an EMF picture to the output lines: "{\pict\emfblip" with its
// size in 0,01 mm and in twips, the bytes as lower-case hex in lines of 128 digits, and "}".
void RtfSlika(std::vector<std::string>& redovi, const TEmfSlika& slika);

// The whole RTF document of a report, lines joined by CR LF; naziv is the slab's position name
// for the running header. Pure: the text the file receives.
std::string RtfIzvjestaja(const TIzvjestaj& iz, std::string_view naziv, const TSlikeRtf& slike);

// Builds the report of the calculated slab and writes its RTF document to the file, replacing
// it through a temporary file; throws std::runtime_error naming the file when it cannot be
// written. The first form draws its own pictures (SlikeIzvjestaja). katalog is the mesh
// catalogue the result was calculated with.
void SpremiRtf(const TUlaz& ulaz, const TRezultat& rez, const std::filesystem::path& datoteka,
               std::chrono::year_month_day datum = DanasnjiDatum(),
               const TKatalogMreza& katalog = Mreze);
void SpremiRtf(const TUlaz& ulaz, const TRezultat& rez, const TSlikeRtf& slike,
               const std::filesystem::path& datoteka,
               std::chrono::year_month_day datum = DanasnjiDatum(),
               const TKatalogMreza& katalog = Mreze);

}  // namespace zopra

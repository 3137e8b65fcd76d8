// The vector drawing model shared by every drawing of a slab, and the builders of the static
// system and of the bending-moment diagrams. Coordinates are model millimetres (one millimetre of
// the real structure), X to the right and Y upwards; a model length L measures L / Mjerilo
// millimetres on paper. Line widths are paper millimetres, text heights and radii model units.
#pragma once

#include "core/ZopraCalc.h"
#include "core/ZopraTypes.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zopra {

// Kinds of primitive (TElement::Vrsta).
enum : std::uint8_t { veLinija = 0, vePolilinija = 1, veNatpis = 2, veKrug = 3 };

// Colour as red + 256 * green + 65536 * blue (a Windows COLORREF).
constexpr std::int32_t BojaRGB(int r, int g, int b) { return r + 256 * g + 65536 * b; }

inline constexpr std::int32_t BojaCrna = BojaRGB(0, 0, 0);            // outlines, texts
inline constexpr std::int32_t BojaOslonaca = BojaRGB(144, 144, 144);  // support strips in plan
inline constexpr std::int32_t BojaKota = BojaRGB(80, 80, 80);         // dimension lines, chairs
inline constexpr std::int32_t BojaPloce = BojaRGB(192, 224, 255);     // slab area, static system
inline constexpr std::int32_t BojaCrvena = BojaRGB(200, 0, 0);        // span arrows, diagrams
inline constexpr std::int32_t BojaIspuneDijagrama = BojaRGB(255, 192, 192);
inline constexpr std::int32_t BojaGornjih = BojaRGB(0, 0, 200);     // top bars
inline constexpr std::int32_t BojaRazdjelnih = BojaRGB(0, 140, 0);  // distribution bars
inline constexpr std::int32_t BojaGornjihMreza = BojaRGB(180, 0, 180);
inline constexpr std::int32_t BojaDonjihMreza = BojaRGB(224, 128, 0);
// A failing design's mark across the plans: light, painted under everything, so that it hides
// no line or figure and still reads at a glance (also printed in grey).
inline constexpr std::int32_t BojaStatusa = BojaRGB(255, 150, 150);

// Layer names; they become the DXF layers.
inline constexpr std::string_view SlojZopra = "ZOPRA";
inline constexpr std::string_view SlojOslonci = "OSLONCI";
inline constexpr std::string_view SlojIspuna = "ISPUNA";
inline constexpr std::string_view SlojTekst = "TEKST";
inline constexpr std::string_view SlojKote = "KOTE";
inline constexpr std::string_view SlojDijagram = "DIJAGRAM";
inline constexpr std::string_view SlojArmatura = "ARMATURA";
inline constexpr std::string_view SlojRaspodjela = "RASPODJELA";
inline constexpr std::string_view SlojPozicije = "POZICIJE";
inline constexpr std::string_view SlojMreze = "MREZE";
inline constexpr std::string_view SlojJahaci = "JAHACI";
inline constexpr std::string_view SlojPresjek = "PRESJEK";
inline constexpr std::string_view SlojNaslov = "NASLOV";
inline constexpr std::string_view SlojTablica = "TABLICA";
inline constexpr std::string_view SlojOkvir = "OKVIR";          // sheet edge and drawing frame
inline constexpr std::string_view SlojZaglavlje = "ZAGLAVLJE";  // the title block
inline constexpr std::string_view SlojStatus = "STATUS";  // a failing design's mark on its sheet

// One primitive. A fresh element has no flags, no points and zero sizes.
struct TElement {
  std::uint8_t Vrsta = veLinija;
  std::string Sloj;
  std::int32_t Boja = BojaCrna;
  double Debljina = 0;  // paper mm; every text carries 0.25
  bool Crtkano = false;
  bool Ispunjeno = false;       // polyline: filled polygon without outline; circle: disc
  bool Zatvoreno = false;       // polyline: last point joins the first
  std::vector<TTocka> Tocke;    // line 2, polyline >= 2, text 1 (anchor on the baseline), circle 1
  std::string Tekst;            // UTF-8; "%%c" stands for the diameter sign
  double Visina = 0;            // text height, model units
  double Kut = 0;               // text rotation, degrees counter-clockwise
  std::int32_t Poravnanje = 0;  // 0 left, 1 centre, 2 right of the anchor
  double Radijus = 0;
};

// Coordinates, text heights and radii beyond this many model units (1000 km) belong to no
// drawing of a slab.
inline constexpr double NajvecaVrijednostCrteza = 1e9;

// The one rule every output of a drawing follows (the DXF, the EMF picture, the extents): an
// element is drawn only when it has the points its kind needs (line and polyline 2, text and
// circle 1) and its coordinates, text height, angle and radius are finite and within
// ±NajvecaVrijednostCrteza. Any other element is left out of every output, so no writer meets
// NaN or a number its integers cannot hold.
bool MozeSeNacrtati(const TElement& e);

// Bounding box of a drawing, model units.
struct TGranice {
  double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
};

// A standard drawing sheet: an ISO 216 format or one lengthened per ISO 5457, as laid.
struct TFormatLista {
  std::string Naziv;              // "A3", "A2×3"; empty: the drawing is laid on no sheet
  double Sirina = 0, Visina = 0;  // paper mm; Sirina > Visina for a landscape sheet
  bool operator==(const TFormatLista&) const = default;
};

// The sheets a drawing may be issued on, each in both orientations (landscape first), by area:
// A4 to A0 and the lengthened A4×3..A4×9, A3×3..A3×7, A2×3..A2×5, A1×3, A1×4, A0×2, A0×3.
std::vector<TFormatLista> StandardniFormati();

// Margins of the drawing frame from the sheet edge, paper mm: binding on the left, 10 elsewhere.
inline constexpr double MarginaUveza = 20, MarginaLista = 10;

// A field of an issued sheet, paper mm from the sheet's top left corner.
struct TPoljeLista {
  double X = 0, Y = 0, Sirina = 0, Visina = 0;
};
// The title block's "Mjerilo" cell on a sheet of format f: where a print at another scale than
// the sheet's writes the scale it truly prints at.
TPoljeLista PoljeMjerila(const TFormatLista& f);

// Width of the title block on paper, mm.
inline constexpr double SirinaZaglavlja = 180;

// A view of a drawing drawn larger than the drawing's scale (section A-A at 1:20 on a 1:50
// sheet): the elements Od .. Do - 1 show the structure Uvecanje times its size about Ishodiste.
// The DXF writes them at true size in a block of this name, inserted at Ishodiste and scaled by
// Uvecanje, so that a length measured in the block is the structure's.
struct TUvecaniPogled {
  std::string Ime;  // block name: letters, digits, '-' and '_'
  std::size_t Od = 0, Do = 0;
  double Uvecanje = 1;
  TTocka Ishodiste;
  std::string Mjerilo;  // the view's printed scale, "1:20"
};

// A dimension drawn by DodajKotu: its six elements from Od on (two extension lines, the
// dimension line, two ticks, the text), the measured points and the dimension line's distance.
struct TKota {
  std::size_t Od = 0;
  TTocka P1, P2;
  double Odmak = 0;
};

// A drawing: primitives in painting order (later ones over earlier ones) and the scale.
class TCrtez {
 public:
  explicit TCrtez(double mjerilo) : Mjerilo(mjerilo) {}

  std::vector<TElement> Elementi;
  double Mjerilo;  // scale denominator: 50 means 1:50
  // The sheet the drawing is laid on; its edge is then the drawing's extents.
  TFormatLista Format;
  // Views drawn larger than Mjerilo, by ascending and disjoint element ranges.
  std::vector<TUvecaniPogled> Pogledi;
  // The dimensions among the elements, ascending; the DXF writes each as a DIMENSION entity.
  std::vector<TKota> Kote;
  // The drawing's title as a document names it (an issued sheet's, the PDF's title); may be empty.
  std::string Naslov;

  void Obrisi() {
    Elementi.clear();
    Format = {};
    Pogledi.clear();
    Kote.clear();
    Naslov.clear();
  }
  // Standard text height: 2,5 mm on paper, in model units.
  double VisinaTeksta() const { return 2.5 * Mjerilo; }

  // Appends a fresh element and returns its index.
  std::size_t DodajElement(std::uint8_t vrsta, std::string_view sloj, std::int32_t boja,
                           double debljina);
  void DodajLiniju(std::string_view sloj, std::int32_t boja, double x1, double y1, double x2,
                   double y2, double debljina, bool crtkano = false);
  // koordinate = x1, y1, x2, y2, ...; a trailing odd value is ignored, fewer than two points add
  // nothing.
  void DodajPoliliniju(const std::vector<double>& koordinate, std::string_view sloj,
                       std::int32_t boja, double debljina, bool zatvoreno, bool ispunjeno,
                       bool crtkano = false);
  // Closed polyline through (x1, y1), (x2, y1), (x2, y2), (x1, y2).
  void DodajPravokutnik(std::string_view sloj, std::int32_t boja, double x1, double y1, double x2,
                        double y2, double debljina, bool crtkano, bool ispunjeno);
  void DodajNatpis(std::string_view tekst, std::int32_t poravnanje, double x, double y,
                   double visina, double kut, std::string_view sloj, std::int32_t boja);
  void DodajKrug(std::string_view sloj, std::int32_t boja, double x, double y, double radijus,
                 double debljina, bool ispunjeno);

  // Bounding box of the elements that can be drawn (MozeSeNacrtati), each text by the box its
  // glyphs fill in the pictures (OkvirNatpisa); (0, 0)-(1, 1) for a drawing without one.
  TGranice Granice() const;

  // Aligned dimension from P1 to P2 at distance odmak to the left of the direction P1 -> P2
  // (negative: to the right). Equal points draw nothing.
  void DodajKotu(std::string_view tekst, double x1, double y1, double x2, double y2, double odmak);
  // Bar position mark: a circle with the number, centred at (x, y).
  void DodajOznakuPozicije(int broj, std::int32_t boja, double x, double y);
  // Break line (zig-zag in the middle) from P1 to P2; equal points draw nothing.
  void DodajPrekid(double x1, double y1, double x2, double y2);
  // The slab in plan with the crossing of the axes of edges 1 and 3 at (x0, y0): outline,
  // optionally the dashed support strips, and stubs of the neighbouring clamped fields.
  void DodajObris(const TUlaz& ulaz, bool saOsloncima, double x0, double y0);
};

// ---- Text metrics: the one place that says how large a text is drawn ----

// A text's Visina is the height of its capitals; the em of the face is this much larger (Arial's
// capitals are 0,716 of the em). The pictures ask for fonts of this em.
inline constexpr double EmPoVisini = 1.3966480446927374;
// Above and below the baseline the face reaches 0,905 and 0,212 of its em (accents, descenders).
inline constexpr double UzlazPoEmu = 0.905, SilazPoEmu = 0.212;

// Advance width of a character in thousandths of its em (Arial/Helvetica metrics, which the
// EMF pictures give every glyph and the player's Liberation Sans shares).
std::int32_t SirinaZnaka(char16_t znak);
// Width of a text of the given capital height, model units, "%%c" counting as the one sign Ø.
double SirinaTeksta(std::string_view tekst, double visina);
// The four corners of the box a text element fills: along the text from its aligned start to its
// end, across it from the descenders to the accents, turned by Kut about the anchor.
std::array<TTocka, 4> OkvirNatpisa(const TElement& natpis);

// Metres to model millimetres.
double Mm(double metri);

// A length [m] as every dimension, label and schedule of a drawing prints it, in metres to the
// centimetre, rounded once: first to a tenth of a millimetre, which takes away the round-off of
// the layout's sums, then half away from zero to the centimetre (the rule mesh pieces are cut
// to): 0,775 -> "0,78" and 1,065 -> "1,07" alike, although the double 1,065 lies below the half.
std::string FmtDuljina(double metri);

// Drawn length [model mm] of the neighbour-field stub beyond edge i (1..4): a third of the
// neighbour's span plus 0,5 m for an edge with a neighbour (clamped or simply supported: the
// concrete goes on beyond it), otherwise 0.
double DuljinaSusjeda(const TUlaz& ulaz, int i);

// The static system in plan: slab, support symbols and names, spans, load-bearing direction,
// thickness and loads. Sets the drawing's scale so that the longer span is 120 mm on paper.
void CrtajStatickiSustav(const TUlaz& ulaz, const TRezultat& rez, TCrtez& crtez);

// Design bending moments MEd [kNm/m]: the 1 m strip of a one-way slab, or the sections
// y = Ly/2 and x = Lx/2 of a two-way slab side by side. Sagging is plotted below the base line.
void CrtajMomente(const TUlaz& ulaz, const TRezultat& rez, TCrtez& crtez);

// One diagram of the moments m (at least two values, equally spaced) over a base line from
// (x0, y0) of length duljina; ordinata model units per kNm/m, or without it (0) the largest
// ordinate measures 0,22 * duljina. upeto: the edge at the start and at the end of the base line
// is clamped (a hatched wall, as the static system draws it), else simply supported (a triangle).
void CrtajDijagram(TCrtez& crtez, const std::vector<double>& m, std::string_view naslov, double x0,
                   double y0, double duljina, double ordinata = 0,
                   std::array<bool, 2> upeto = {false, false});

// Label of a bar position in plan: "12%%c10/15  L=4,85 m", "9%%c12/12,5  L=2,40 m",
// "U 24%%c8/15  L=1,10 m" (count, diameter, spacing in cm, developed length of one bar).
std::string OpisSipke(const TPozicija& poz);

// The scales of the reinforcement sheet, as denominators: the plans at 1:Tlocrt, section A-A at
// 1:Presjek.
struct TMjerilaNacrta {
  double Tlocrt = 50, Presjek = 20;
  bool operator==(const TMjerilaNacrta&) const = default;
};
// A bar label with its mark ("12Ø10/15  L=4,85 m" at 2,5 mm) is about 40 mm long on paper: a plan
// whose longer side is no longer than that has no bar that could carry its label. The sheet is
// drawn at 1:50 (section 1:20), at 1:20 (1:10) or at 1:10 (1:5): it takes the next larger scale
// while the slab's longer side over its supports (span plus support width) measures at most
// NajkracaDuljaStranaPlana at the current one (1:20 from 2,0 m down, 1:10 from 0,8 m down), as
// long as its views with the neighbouring fields' stubs stay within NajveciUvecaniPogled at the
// larger scales (section A-A across, the plans along y; about the default slab's section at
// 1:20): a small slab between long clamped neighbours keeps a sheet of ordinary size. The one
// place that decides; the sheet, its title block and format, the DXF, the PDF and the report's
// picture all read it.
inline constexpr double NajkracaDuljaStranaPlana = 40;  // paper mm
inline constexpr double NajveciUvecaniPogled = 250;     // paper mm
TMjerilaNacrta MjerilaNacrta(const TUlaz& ulaz);

// The reinforcement sheet "Nacrt armature" at its scales (MjerilaNacrta; the report draws the
// plan apart, at the standard scale its page holds): the bottom and top plans with bar
// positions, mesh sheets and chairs, section A-A at its larger scale below them and, with
// saTablicama, the bar and mesh schedules, the material take-off and the notes. crtez.Mjerilo
// becomes the plans' scale. Texts are 2,5 mm high on paper at either scale, and every one is
// placed clear of the others and of the linework. The window and the DXF export draw it with the
// tables, the report's picture without. With the tables it is an issued sheet: the smallest
// standard format (crtez.Format) that holds it at its scale, its frame and the title block with
// ulaz.Projekt in the lower right corner.
void CrtajNacrtArmature(const TUlaz& ulaz, const TRezultat& rez, TCrtez& crtez, bool saTablicama,
                        const TKatalogMreza& katalog = Mreze);

}  // namespace zopra

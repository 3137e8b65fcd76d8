// Pieces of the reinforcement sheet shared by its plan views, section A-A and schedules; nothing
// outside drawing/crtez and its tests includes this header.
#pragma once

#include <optional>

#include "drawing/ZopraCrtez.h"

#include <cstdint>
#include <set>
#include <string_view>
#include <utility>

namespace zopra::nacrt {

class TRasporedNatpisa;

// Where the regions of the sheet lie, model units (the bottom plan's origin is the sheet's).
struct TListNacrta {
  double a = 0;                // half the support width
  double Lx = 0, Ly = 0;       // axial spans
  TNiz1<double> S;             // neighbour stubs beyond edges 1..4
  double H = 0;                // standard text height
  double XG = 0;               // origin of the top plan
  double k = 2.5;              // section A-A this much larger than the plans (1:20 on 1:50)
  double hPresjeka = 0;        // slab thickness in the section
  double Ys = 0;               // underside of the slab in the section
  double MjeriloNaslova = 50;  // the scale the titles state (the drawing's, unless printed apart)
  double IspodPresjeka = 0;    // height the edge detail takes under the section, model units
  bool NapomenaUvecanihSipki = false;  // the note on enlarged cut bars under the title
};
// mjeriloNaslova 0: the drawing's own scale.
TListNacrta RasporedLista(const TUlaz& ulaz, const TCrtez& crtez, double mjeriloNaslova = 0);

// True for a distribution position (its description names it so).
bool JeRazdjelna(const TPozicija& poz);
// Colour of a bar position: distribution green, top blue, bottom red.
std::int32_t BojaPozicije(const TPozicija& poz);
// Colour of a mesh sheet: top violet, bottom orange.
std::int32_t BojaListaMreze(bool gornja);

// The edge (1..4) whose top reinforcement a top position belongs to; 0 for a bottom position.
int RubPozicije(const TUlaz& ulaz, const TPozicija& poz);
// Index of the bar drawn in full in plan.
int ReprezentativnaSipka(const TUlaz& ulaz, const TPozicija& poz);

// One bar position in the plan whose origin lies at (x0, y0): the representative bar with its
// hooks or U leg, the distribution line with its ticks, the mark and the label; with a placer the
// mark and the label are registered with it.
void CrtajPoziciju(TCrtez& crtez, const TUlaz& ulaz, const TPozicija& poz, double x0, double y0,
                   TRasporedNatpisa* natpisi = nullptr);
// One mesh sheet piece in the plan whose origin lies at (x0, y0): frame, diagonal and the
// piece's mark with its mesh and cut size.
void CrtajList(TCrtez& crtez, const TListMreze& list, double x0, double y0,
               const TKatalogMreza& katalog, TRasporedNatpisa* natpisi = nullptr);

// The mesh types already named in one section, per zone.
class TImenovaneMreze {
 public:
  // True when the pair was registered before; otherwise registers it and returns false.
  bool OznaciJednom(std::int32_t mreza, bool gornja) {
    return !Oznacene_.insert({mreza, gornja}).second;
  }
  void Isprazni() { Oznacene_.clear(); }

 private:
  std::set<std::pair<std::int32_t, bool>> Oznacene_;
};

// Under the section's title when its cut bars are drawn larger than their diameter.
inline constexpr std::string_view NapomenaShematskihSipki =
    "Presjeci šipki prikazani uvećano (shematski).";
// Section A-A at 1:20 below the plans.
void CrtajPresjek(TCrtez& crtez, const TUlaz& ulaz, const TRezultat& rez, const TListNacrta& l,
                  const TKatalogMreza& katalog, TRasporedNatpisa& natpisi);

// Slabs up to this thickness [m] get an edge detail under section A-A: at the section's scale
// their whole stack of bars lies within a few millimetres of paper.
inline constexpr double NajvecaDebljinaZaDetalj = 0.16;
// The sheet shows the edge detail: a thin slab whose section is drawn at 1:10 or smaller.
bool ImaDetaljRuba(const TUlaz& ulaz, const TListNacrta& l);
// Scale denominator of the edge detail: half the section's (1:10 beside 1:20).
double MjeriloDetalja(const TListNacrta& l);
// Height [model units] the edge detail and its title take under the section's title.
double VisinaDetaljaRuba(const TUlaz& ulaz, const TListNacrta& l);
// The edge detail at edge 1 under section A-A's title: slab, wall, the bars, U-bars, meshes and
// chairs the section cuts within 0,6 m of the span (and 0,3 m of a neighbour cast with it), both
// covers and the thickness dimensioned, its title; a view of its own in the DXF.
void CrtajDetaljRuba(TCrtez& crtez, const TUlaz& ulaz, const TRezultat& rez, const TListNacrta& l,
                     TRasporedNatpisa& natpisi);

// Breaks the mesh sheets' diagonals in plan where a text or a position mark lies on them (with a
// gap of 0,3 text heights), once every label is placed: no label is struck through by one.
void PrekiniDijagonaleIspodNatpisa(TCrtez& crtez);

// One table cell: frame and text, centred or left-aligned 0,4 H from the left border.
void CelijaTablice(TCrtez& crtez, std::string_view tekst, bool centrirano, double x, double yGore,
                   double w, double hc);
// A schedule cell with the sketch of the bar's shape and its sizes in centimetres.
void CrtajOblik(TCrtez& crtez, const TPozicija& poz, double x, double yGore, double w, double hc);
// The cutting plan of the mesh sheets, its title 3,5 H below yGore and its left edge at x: for
// the sheets cut alike, how many, the marked pieces cut from one and what is left of it. Returns
// the y below it (yGore when no sheet is laid).
double CrtajPlanRezanja(TCrtez& crtez, const TUlaz& ulaz, const TRezultat& rez,
                        const TKatalogMreza& katalog, double x, double yGore);
// The note that marks were written on only some of the identical mesh pieces (their labels found
// no free place): on the cutting plan's title line right of the title or, on a plan drawn without
// its schedules, where they would begin below section A-A. Built, not drawn: its place is kept
// free before the labels are placed and it is drawn only when some label was left out.
inline constexpr std::string_view NapomenaJednakihKomada =
    "Oznake su upisane na dio jednakih komada.";
TElement NapomenaIzostavljenihOznaka(const TCrtez& crtez, const TListNacrta& l);
// The sentences of the sheet's notes block, in order: materials and exposure class, cover per
// face, mandrels, bar laps from the stock length, mesh laps, chairs, corners, clamped edges, the
// acceptance before casting; each only where it applies to the slab.
std::vector<std::string> NapomeneNacrta(const TUlaz& u, const TRezultat& r);
// The notes block with its heading at (x, y), each note numbered and wrapped to sirina at text
// height H; returns the baseline of its last line.
double CrtajNapomene(TCrtez& crtez, const TUlaz& u, const TRezultat& r, double x, double y,
                     double H, double sirina);
// Bar schedule, recapitulation, mesh schedule, material take-off and notes below the section.
void CrtajTablice(TCrtez& crtez, const TUlaz& ulaz, const TRezultat& rez, const TListNacrta& l,
                  const TKatalogMreza& katalog);

// The finished content as an issued sheet: the smallest standard format that holds it at the
// drawing's scale with the title block clear of it, the sheet edge and the frame, the title block
// with the project's data, the drawing's title and the scales used (mjerila: "1:50, 1:20").
// Call it last, once every label is placed: it keeps clear of all that is drawn.
// zaIzvedbu: the design passes every check (ProjektOK); the status field says so, or that it fails.
void DodajListIZaglavlje(TCrtez& crtez, const TUlaz& ulaz, bool zaIzvedbu,
                         std::string_view mjerila);
// The mark of a design that fails some check: StatusNeZaIzvedbu in light red along the diagonal
// of the two plans, beneath every other element so that it hides none.
void DodajOznakuNijeZaIzvedbu(TCrtez& crtez, const TListNacrta& l);

}  // namespace zopra::nacrt

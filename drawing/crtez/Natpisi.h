// Where the texts of a drawing lie and what crosses them: the boxes of texts and position marks
// (by the glyph metrics the extents use), the linework a text must keep clear of, a uniform grid
// that finds both fast, the check of a finished drawing and the one placer every text of the
// reinforcement sheet goes through. Nothing outside drawing/crtez and its tests includes this.
#pragma once

#include "drawing/ZopraCrtez.h"
#include "drawing/crtez/Interno.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zopra::nacrt {

// Axis-aligned box, model units.
struct TOkvir {
  double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
  double Povrsina() const { return (MaxX - MinX) * (MaxY - MinY); }
  TOkvir Pomaknut(TTocka d) const { return {MinX + d.X, MinY + d.Y, MaxX + d.X, MaxY + d.Y}; }
};

// The box a text fills (OkvirNatpisa, axis-aligned) or the square around a circle.
TOkvir OkvirElementa(const TElement& e);
// Area common to two boxes; 0 when they only touch or lie apart.
double PovrsinaPresjeka(const TOkvir& a, const TOkvir& b);
// True when the segment A-B enters the inside of the box (touching its border is not entering).
bool DuzinaUlaziUOkvir(const TOkvir& o, TTocka a, TTocka b);
// True when the segment A-B comes nearer than r to the centre c.
bool DuzinaUlaziUKrug(TTocka c, double r, TTocka a, TTocka b);

// Lines a text must keep clear of: outlines, bars, distribution lines, chairs, leaders,
// dimension and section lines, table frames and the mesh cut in section (a 0,5 mm line). The
// frames and diagonals of mesh sheets in plan and the dashed support strips lie under the texts
// as background.
bool JeLinijskaPrepreka(const TElement& e);
// The straight pieces of a line or polyline (a closed one back to its first point).
void DodajDuzine(const TElement& e, std::vector<std::pair<TTocka, TTocka>>& duzine);
// A position mark's circle (layer "POZICIJE"); its number is part of it.
bool JeOznaka(const TElement& e);

// A uniform grid of cells over an area; boxes outside it fall into its border cells, so any box
// can be stored and asked for.
class TProstorniIndeks {
 public:
  TProstorniIndeks(const TOkvir& podrucje, double celija);
  void Dodaj(std::int32_t id, const TOkvir& o);
  // The ids whose boxes share a cell with o, each once, in no promised order.
  const std::vector<std::int32_t>& Kandidati(const TOkvir& o);
  // Whether jest(id) holds for an id whose box shares a cell with o, asked cell by cell and
  // stopping at the first that does: an occupied place is told at its first obstacle, without
  // gathering them all. An id in several of those cells may be asked more than once.
  template <class F>
  bool Ima(const TOkvir& o, F&& jest) const {
    const int i0 = Stupac(o.MinX), i1 = Stupac(o.MaxX);
    for (int j = Redak(o.MinY), j1 = Redak(o.MaxY); j <= j1; ++j)
      for (int i = i0; i <= i1; ++i)
        for (const std::int32_t id :
             Celije_[static_cast<std::size_t>(j) * static_cast<std::size_t>(Nx_) +
                     static_cast<std::size_t>(i)])
          if (jest(id)) return true;
    return false;
  }

 private:
  // The cell column and row of a coordinate, outside the area its border cell.
  int Stupac(double x) const {
    const double i = std::floor((x - Podrucje_.MinX) / Celija_);
    return static_cast<int>(std::clamp(i, 0.0, static_cast<double>(Nx_ - 1)));
  }
  int Redak(double y) const {
    const double j = std::floor((y - Podrucje_.MinY) / Celija_);
    return static_cast<int>(std::clamp(j, 0.0, static_cast<double>(Ny_ - 1)));
  }
  TOkvir Podrucje_;
  double Celija_;
  int Nx_ = 1, Ny_ = 1;
  std::vector<std::vector<std::int32_t>> Celije_;
  std::vector<std::uint32_t> Oznaka_;  // per id: the query that last returned it
  std::uint32_t Upit_ = 0;
  std::vector<std::int32_t> Nadjeni_;
};

// Faults a finished drawing shows: pairs of texts (or marks) overlapping by more than 10 % of the
// smaller one, and pairs of a text and a line crossing it.
struct TSudari {
  int Preklopi = 0, Prelasci = 0;
  std::vector<std::string> Primjeri;  // the first few, for a failure's text
};
TSudari ProvjeriSudare(const TCrtez& crtez);

// Who yields: lower values are placed first and keep their place.
enum : int { prNaslov = 0, prKota = 0, prOznaka = 1, prSipka = 2, prMreza = 3 };

// One label: the elements that move together (texts, the circle of a mark, a legend's symbol,
// already drawn at their preferred place), the offsets to try in order of preference, and where
// a leader points when none is free.
struct TZahtjev {
  std::vector<std::size_t> Elementi;
  std::vector<std::size_t> Vodilice;  // lines whose end follows the label (the mark's leader)
  int Prioritet = prSipka;
  std::vector<TTocka> Pomaci;  // {0, 0} first
  bool SaSidrom = false;       // moved out to the nearest free place, with a leader to Sidro
  TTocka Sidro;
  std::vector<TTocka> DrugaSidra;  // where else on its bar or sheet the leader may start
  std::int32_t BojaVodilice = BojaCrna;
  bool Ograniceno = false;  // every candidate must lie inside Unutar (a mesh name in its sheet)
  TOkvir Unutar;
  // The region of the label's own view (its plan, clear of the other plan and of the titles):
  // every place inside it, leaders included, is tried before any place outside it.
  bool UPodrucju = false;
  TOkvir Podrucje;
  // Labels of identical pieces (one mark in one plan) share a group > 0: a label of the group
  // that finds no free place is left out when another of the group is placed (see Rasporedi).
  std::int32_t Skupina = 0;
};

// Offsets in the order a label tries them: along its text (0, +1, -1, +2, -2 ... steps of
// korakUz, brojUz each way) on its own side, then the same on the other side of its line
// (suprotno along the text's up direction, negative), then further out by korakVan on both sides
// in turn, koraka rows each way. kut is the text's angle, degrees.
std::vector<TTocka> PomaciNatpisa(double kut, double korakUz, int brojUz, double korakVan,
                                  int koraka, double suprotno);

// The placer: labels are registered while the sheet is drawn and placed once all linework is
// there. Greedy by priority (ties in the order registered), first free candidate, then the
// nearest free place with a leader (a bounded search per sheet), then a search without bound
// further and further out. A label of identical pieces that finds no place within the bound is
// left out when another of its group is placed. No label ends on another text: one that finds
// no free place at all is left out too and counted in Nerijeseno. The same input gives the same
// drawing; a label whose preferred place is free is not touched.
class TRasporedNatpisa {
 public:
  void Dodaj(TZahtjev z) { Zahtjevi_.push_back(std::move(z)); }
  // Registers the text (or mark) just drawn as the last element(s) of the drawing.
  // Returns the request for further settings (anchor, leader, bounds).
  TZahtjev& DodajZadnje(const TCrtez& crtez, std::size_t elemenata, int prioritet,
                        std::vector<TTocka> pomaci);
  // An area no label may enter (a title block).
  void DodajPrepreku(const TOkvir& o) { Prepreke_.push_back(o); }
  void Rasporedi(TCrtez& crtez);
  // Moves the anchors and bounds of the requests registered from odZahtjeva on by d, with the
  // linework they belong to (a plan drawn at one place and set down at another).
  void Pomakni(std::size_t odZahtjeva, TTocka d);
  // Gives the marks, bar labels and mesh names (not titles and dimensions) among the requests
  // odZahtjeva .. doZahtjeva - 1 the region of their view.
  void PostaviPodrucje(std::size_t odZahtjeva, std::size_t doZahtjeva, const TOkvir& podrucje);
  int Premjesteno() const { return Premjesteno_; }
  int SaVodilicom() const { return SaVodilicom_; }
  // Labels left out: of identical pieces, another of the group being placed.
  int Izostavljeno() const { return Izostavljeno_; }
  // Labels that found no free place anywhere and were left out (none on any sheet measured).
  int Nerijeseno() const { return Nerijeseno_; }
  // Labels placed by the search beyond the bound.
  int IzvanGranice() const { return IzvanGranice_; }

  std::vector<TZahtjev>& Zahtjevi() { return Zahtjevi_; }

 private:
  std::vector<TZahtjev> Zahtjevi_;
  std::vector<TOkvir> Prepreke_;
  int Premjesteno_ = 0, SaVodilicom_ = 0, Nerijeseno_ = 0, Izostavljeno_ = 0, IzvanGranice_ = 0;
};

// A dimension (TCrtez::DodajKotu) whose text takes part in the placement: along its line, then
// to its other side.
void KotaSNatpisom(TCrtez& crtez, TRasporedNatpisa& natpisi, std::string_view tekst, double x1,
                   double y1, double x2, double y2, double odmak);

// The axis spans Lx and Ly of the plan whose origin lies at (x0, 0), inside its overall sizes;
// the vertical one on the right with desno.
void KoteRaspona(TCrtez& crtez, TRasporedNatpisa& natpisi, const TUlaz& ulaz, const TListNacrta& l,
                 double x0, bool desno);
// How far the top bars and U-bars reach from the support face into the span, in the top plan:
// once per edge and reach, beside the drawn bar.
void KoteGornjih(TCrtez& crtez, TRasporedNatpisa& natpisi, const TUlaz& ulaz, const TRezultat& rez,
                 const TListNacrta& l);
// How far each top mesh strip (a piece within the half of the span at its edge) reaches from the
// edge's support axis, in the top plan: once per edge and reach, across the strip's middle.
void KoteTrakaMreza(TCrtez& crtez, TRasporedNatpisa& natpisi, const TUlaz& ulaz,
                    const TRezultat& rez, const TListNacrta& l);
// Every lap of neighbouring sheets the layout uses (each zone, direction and length once), in the
// plan whose origin is at (x0, 0).
void KotaPreklopa(TCrtez& crtez, TRasporedNatpisa& natpisi, const TRezultat& rez, bool gornja,
                  double x0);
// The lap zones of bars laid from stock lengths, "l0=0,46" over each lap of a row's first bar, in
// the plan (top or bottom) whose origin is at (x0, 0).
void KoteNastavaka(TCrtez& crtez, TRasporedNatpisa& natpisi, const TRezultat& rez, bool gornja,
                   double x0);
// The concrete cover at the right end of section A-A.
void KotaZastitnogSloja(TCrtez& crtez, TRasporedNatpisa& natpisi, const TUlaz& ulaz,
                        const TListNacrta& l);

}  // namespace zopra::nacrt

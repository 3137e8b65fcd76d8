// The cutting plan of the mesh sheets below the mesh schedule: the sheets cut alike on one row
// group, how many of them, the marked pieces cut from one and what is left of it.
#include "drawing/crtez/Interno.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zopra::nacrt {
namespace {

constexpr const char* NaslovPlanaRezanja = "PLAN REZANJA MREŽA";
// Sheets, mesh, zone, pieces of one sheet, what is left, in text heights: the width of the other
// schedules.
constexpr std::array<double, 5> SirineStupaca{6, 7, 5, 17, 14.5};

// Sheets cut alike: one mesh and zone, the same marks.
struct TNacinRezanja {
  std::int32_t Mreza = -1;
  bool Gornja = false;
  std::vector<std::int32_t> Oznake;  // of the pieces of one sheet, sorted
  const TRezaniList* Prvi = nullptr;
  int Listova = 0;
};

std::vector<TNacinRezanja> NaciniRezanja(const TRezultat& rez,
                                         const std::vector<TRezaniList>& plan) {
  std::vector<TNacinRezanja> nacini;
  for (const TRezaniList& list : plan) {
    std::vector<std::int32_t> oznake;
    for (const std::size_t i : list.Komadi) oznake.push_back(rez.Listovi[i].Oznaka);
    std::sort(oznake.begin(), oznake.end());
    auto n = std::find_if(nacini.begin(), nacini.end(), [&](const TNacinRezanja& p) {
      return p.Mreza == list.Mreza && p.Gornja == list.Gornja && p.Oznake == oznake;
    });
    if (n == nacini.end())
      n = nacini.insert(nacini.end(), {list.Mreza, list.Gornja, std::move(oznake), &list, 0});
    ++n->Listova;
  }
  return nacini;
}

// "3 x M5  1,24x2,15" per mark of one sheet, in the order the pieces were laid.
std::vector<std::string> TekstoviKomada(const TRezultat& rez, const TRezaniList& list) {
  std::vector<std::int32_t> oznake;
  std::map<std::int32_t, int> komada;
  for (const std::size_t i : list.Komadi) {
    const std::int32_t o = rez.Listovi[i].Oznaka;
    if (komada[o]++ == 0) oznake.push_back(o);
  }
  std::vector<std::string> tekstovi;
  for (const std::int32_t o : oznake) {
    const TListMreze& l =
        rez.Listovi[*std::find_if(list.Komadi.begin(), list.Komadi.end(),
                                  [&](std::size_t i) { return rez.Listovi[i].Oznaka == o; })];
    tekstovi.push_back(std::to_string(komada[o]) + " x " + OznakaKomada(l) + "  " +
                       DimenzijeKomada(l));
  }
  return tekstovi;
}

// What is left of one sheet, alike rectangles counted together; rectangles that round to nothing
// at the centimetre are scraps and left out. "-" when nothing is left.
std::vector<std::string> TekstoviOstatka(const TRezaniList& list) {
  std::vector<std::string> mjere;
  std::map<std::string, int> komada;
  for (const TOstatakLista& o : list.Ostatak) {
    const std::string d = FmtDuljina(o.Duljina), s = FmtDuljina(o.Sirina);
    if (d == "0,00" || s == "0,00" || d.starts_with('-') || s.starts_with('-')) continue;
    const std::string m = d + "x" + s;
    if (komada[m]++ == 0) mjere.push_back(m);
  }
  std::vector<std::string> tekstovi;
  for (const std::string& m : mjere)
    tekstovi.push_back(komada[m] > 1 ? std::to_string(komada[m]) + " x " + m : m);
  if (tekstovi.empty()) tekstovi.push_back("-");
  return tekstovi;
}

}  // namespace

double CrtajPlanRezanja(TCrtez& crtez, const TUlaz& ulaz, const TRezultat& rez,
                        const TKatalogMreza& katalog, double x, double yGore) {
  const std::vector<TRezaniList> plan = PlanRezanja(ulaz, rez);
  if (plan.empty()) return yGore;
  const double H = crtez.VisinaTeksta(), r = 2.2 * H;
  std::array<double, 5> w{};
  for (std::size_t i = 0; i < w.size(); ++i) w[i] = SirineStupaca[i] * H;
  std::array<double, 6> xs{x};  // column borders
  for (std::size_t i = 0; i < w.size(); ++i) xs[i + 1] = xs[i] + w[i];
  double y = yGore - 3.5 * H;
  crtez.DodajNatpis(NaslovPlanaRezanja, 0, x, y + 0.8 * H, 1.3 * H, 0, SlojNaslov, BojaCrna);
  const auto red = [&](const std::array<std::string, 5>& tekstovi, bool lijevo) {
    for (std::size_t i = 0; i < w.size(); ++i) {
      if (tekstovi[i].empty())  // the frame alone: no empty text entity in the DXF
        crtez.DodajPravokutnik(SlojTablica, BojaCrna, xs[i], y - r, xs[i] + w[i], y, 0.25, false,
                               false);
      else
        CelijaTablice(crtez, tekstovi[i], !(lijevo && i >= 3), xs[i], y, w[i], r);
    }
    y -= r;
  };
  red({"Listova", "Mreža", "Zona", "Komadi iz lista [m]", "Ostatak lista [m]"}, false);
  int ukupno = 0;
  for (const TNacinRezanja& n : NaciniRezanja(rez, plan)) {
    const std::vector<std::string> komadi = TekstoviKomada(rez, *n.Prvi);
    const std::vector<std::string> ostatak = TekstoviOstatka(*n.Prvi);
    for (std::size_t i = 0; i < std::max(komadi.size(), ostatak.size()); ++i) {
      const bool prvi = i == 0;
      red({prvi ? std::to_string(n.Listova) : "", prvi ? MrezaKataloga(katalog, n.Mreza).Naziv : "",
           prvi ? (n.Gornja ? "gornja" : "donja") : "", i < komadi.size() ? komadi[i] : "",
           i < ostatak.size() ? ostatak[i] : ""},
          true);
    }
    ukupno += n.Listova;
  }
  CelijaTablice(crtez, std::to_string(ukupno), true, xs[0], y, w[0], r);
  CelijaTablice(crtez, "UKUPNO LISTOVA", false, xs[1], y, xs[5] - xs[1], r);
  return y - r;
}

TElement NapomenaIzostavljenihOznaka(const TCrtez& crtez, const TListNacrta& l) {
  const auto naslov =
      std::find_if(crtez.Elementi.begin(), crtez.Elementi.end(), [](const TElement& e) {
        return e.Vrsta == veNatpis && e.Sloj == SlojNaslov && e.Tekst == NaslovPlanaRezanja;
      });
  const double H = crtez.VisinaTeksta();
  TCrtez c(crtez.Mjerilo);
  if (naslov == crtez.Elementi.end() || naslov->Tocke.empty()) {
    // Left-aligned where the schedules' top left corner would be.
    c.DodajNatpis(NapomenaJednakihKomada, 0, -l.a - l.S[1],
                  l.Ys - l.k * Mm(0.4) - 9 * H - l.IspodPresjeka, H, 0, SlojTekst, BojaCrna);
    return c.Elementi.back();
  }
  // Right-aligned to the table's right border (the columns' widths), on the title's baseline.
  double desno = naslov->Tocke[0].X;
  for (const double s : SirineStupaca) desno += s * H;
  c.DodajNatpis(NapomenaJednakihKomada, 2, desno, naslov->Tocke[0].Y, H, 0, SlojTekst, BojaCrna);
  return c.Elementi.back();
}

}  // namespace zopra::nacrt

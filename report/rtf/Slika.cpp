// Figures of the RTF report: the drawings at their report sizes and the picture groups.
#include "report/ZopraRTF.h"
#include "report/rtf/Interno.h"

#include "drawing/ZopraTisak.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>
#include <vector>

namespace zopra {

TVelicinaSlike OkvirSlike(std::int32_t brojSlike) {
  switch (brojSlike) {
    case 0:
      return {120, 110};
    case 1:
      return {170, 90};
    default:
      // The printable A4 page (210 - 2 x 20 mm wide, 297 - 20 - 17,6 mm high) less its caption.
      return {170, 240};
  }
}

namespace {

// The EMF picture keeps 2 mm of margin on each side of the drawing's extents.
constexpr double MarginePlana = 4;

// Texts of the printed plan: 2 mm, so that the marks' numbers (0,9 of it) stay above 1,8 mm.
constexpr double VisinaTekstaPlana = 2;

// Printed size [mm] of the drawing at 1:mjerilo, margins included.
TVelicinaSlike VelicinaUMjerilu(const TCrtez& crtez, double mjerilo) {
  const TGranice g = crtez.Granice();
  return {(g.MaxX - g.MinX) / mjerilo + MarginePlana, (g.MaxY - g.MinY) / mjerilo + MarginePlana};
}

// Whether the plan at 1:mjerilo might fit the picture at all, from its linework alone: section
// A-A, as much larger than the plans as on the sheet, spans the slab's width over the supports,
// and one plan (two, one under the other) its depth. Spares drawing and placing the labels of a
// large slab's plan at scales it can never take.
bool MozeStati(const TUlaz& ulaz, double mjerilo, bool ispod, const TVelicinaSlike& okvir) {
  const TMjerilaNacrta list = MjerilaNacrta(ulaz);
  const double sirina = list.Tlocrt / list.Presjek * Mm(ulaz.Lx + ulaz.t) / mjerilo;
  const double visina = (ispod ? 2 : 1) * Mm(ulaz.Ly + ulaz.t) / mjerilo;
  return sirina <= okvir.Sirina && visina <= okvir.Visina;
}

// How much the drawing at 1:mjerilo overflows its picture: above 1 it does not fit.
double Visak(const TCrtez& crtez, double mjerilo, const TVelicinaSlike& okvir) {
  const TVelicinaSlike v = VelicinaUMjerilu(crtez, mjerilo);
  return std::max(v.Sirina / okvir.Sirina, v.Visina / okvir.Visina);
}

// Draws the plan at the first standard scale, from the sheet's own on, at which it fits its
// picture, the two plans side by side or else one under the other; returns the layout. Where
// none fits, the one that overflows least: the title still states the true scale.
// Texts keep their printed height at every scale, so the plan is drawn again for each, and its
// labels placed again: the costly part. The linework alone, drawn without placing anything,
// bounds the placed plan from below (labels only add to it), so a layout whose linework already
// overflows is never placed while a fitting one is sought, nor while the least overflow is.
TRasporedNacrtaIzvjestaja NacrtajUMjerilu(const TUlaz& ulaz, const TRezultat& rez,
                                          const TKatalogMreza& katalog, TCrtez& crtez) {
  static constexpr double Mjerila[] = {10, 20, 50, 75, 100, 150, 200, 250, 500, 1000, 2000};
  const TVelicinaSlike okvir = OkvirSlike(2);
  const double mjeriloLista = MjerilaNacrta(ulaz).Tlocrt;
  struct TKandidat {
    TRasporedNacrtaIzvjestaja Raspored;
    double DonjaGranica;  // overflow of the linework alone
    double Visak = -1;    // of the placed plan; -1 while not placed
  };
  std::vector<TKandidat> kandidati;
  const auto nacrtaj = [&](const TRasporedNacrtaIzvjestaja& r) {
    CrtajNacrtArmatureZaTisak(ulaz, rez, crtez, katalog, r.Mjerilo, VisinaTekstaPlana,
                              r.JedanIspodDrugog);
    return Visak(crtez, r.Mjerilo, okvir);
  };
  for (const double m : Mjerila) {
    // A plan is never printed larger than its sheet draws it.
    if (m < mjeriloLista) continue;
    for (const bool ispod : {false, true}) {
      if (!MozeStati(ulaz, m, ispod, okvir)) continue;
      CrtajCrteNacrtaZaTisak(ulaz, rez, crtez, katalog, m, VisinaTekstaPlana, ispod);
      TKandidat k{{m, ispod}, Visak(crtez, m, okvir)};
      if (k.DonjaGranica <= 1) {
        k.Visak = nacrtaj(k.Raspored);
        if (k.Visak <= 1) return k.Raspored;
      }
      kandidati.push_back(k);
    }
  }
  // Nothing fits: the least overflow, the earliest of equals, placing a layout only while its
  // linework could still beat the best placed so far.
  std::size_t najbolji = kandidati.size();
  const auto bolji = [&](std::size_t i) {
    return najbolji == kandidati.size() || kandidati[i].Visak < kandidati[najbolji].Visak ||
           (kandidati[i].Visak == kandidati[najbolji].Visak && i < najbolji);
  };
  std::vector<std::size_t> redom(kandidati.size());
  for (std::size_t i = 0; i < redom.size(); ++i) redom[i] = i;
  std::ranges::stable_sort(redom, {}, [&](std::size_t i) { return kandidati[i].DonjaGranica; });
  for (const std::size_t i : redom) {
    if (najbolji < kandidati.size() && kandidati[i].DonjaGranica > kandidati[najbolji].Visak) break;
    if (kandidati[i].Visak < 0) kandidati[i].Visak = nacrtaj(kandidati[i].Raspored);
    if (bolji(i)) najbolji = i;
  }
  const TRasporedNacrtaIzvjestaja r = najbolji < kandidati.size()
                                          ? kandidati[najbolji].Raspored
                                          : TRasporedNacrtaIzvjestaja{std::end(Mjerila)[-1], false};
  nacrtaj(r);
  return r;
}

// The outline of a chair symbol of the plan: a closed polyline (square, triangle, diamond) or a
// circle on the chairs' layer; the section draws its chairs open. Its box, model units.
std::optional<TGranice> ObrisSimbolaJahaca(const TElement& e) {
  if (e.Sloj != SlojJahaci) return std::nullopt;
  if (e.Vrsta == veKrug && e.Tocke.size() == 1) {
    const TTocka& c = e.Tocke[0];
    return TGranice{c.X - e.Radijus, c.Y - e.Radijus, c.X + e.Radijus, c.Y + e.Radijus};
  }
  if (e.Vrsta != vePolilinija || !e.Zatvoreno || e.Tocke.size() < 3) return std::nullopt;
  TGranice g{e.Tocke[0].X, e.Tocke[0].Y, e.Tocke[0].X, e.Tocke[0].Y};
  for (const TTocka& t : e.Tocke) {
    g.MinX = std::min(g.MinX, t.X), g.MaxX = std::max(g.MaxX, t.X);
    g.MinY = std::min(g.MinY, t.Y), g.MaxY = std::max(g.MaxY, t.Y);
  }
  return g;
}

// A stroke of the symbol drawn just before it: a line of the chairs' layer within its box.
bool CrtaSimbola(const TElement& e, const TGranice& g) {
  if (e.Vrsta != veLinija || e.Sloj != SlojJahaci || e.Tocke.size() != 2) return false;
  return std::ranges::all_of(e.Tocke, [&](const TTocka& t) {
    return t.X >= g.MinX - 1e-9 && t.X <= g.MaxX + 1e-9 && t.Y >= g.MinY - 1e-9 &&
           t.Y <= g.MaxY + 1e-9;
  });
}

}  // namespace

bool UkloniZnakoveJahaca(TCrtez& crtez, double mjeriloLista) {
  std::vector<TElement>& e = crtez.Elementi;
  std::vector<TElement> ostali;
  ostali.reserve(e.size());
  bool uklonjeno = false;
  for (std::size_t i = 0; i < e.size(); ++i) {
    if (const auto g = ObrisSimbolaJahaca(e[i])) {
      while (i + 1 < e.size() && CrtaSimbola(e[i + 1], *g)) ++i;  // its cross or diagonals
      uklonjeno = true;
      continue;
    }
    ostali.push_back(std::move(e[i]));
  }
  e = std::move(ostali);
  if (!uklonjeno) return false;
  // Under the lowest legend line, as high and as far left as it, in lines that keep within the
  // plan's width: the picture keeps its size on the page.
  const TElement* legenda = nullptr;
  for (const TElement& x : e)
    if (x.Sloj == SlojJahaci && x.Vrsta == veNatpis &&
        (!legenda || x.Tocke[0].Y < legenda->Tocke[0].Y))
      legenda = &x;
  if (legenda) {
    const TElement l = *legenda;
    const double sirina = crtez.Granice().MaxX - l.Tocke[0].X;
    const std::string napomena =
        "Jahači nisu ucrtani u ovom mjerilu: raspored na nacrtu "
        "armature M 1:" +
        FmtZarez(0, mjeriloLista) + " (gornja zona).";
    std::vector<std::string> redovi{""};
    std::size_t i = 0;
    while (i < napomena.size()) {
      const std::size_t kraj = std::min(napomena.find(' ', i), napomena.size());
      const std::string rijec = napomena.substr(i, kraj - i);
      const std::string dulji = redovi.back().empty() ? rijec : redovi.back() + " " + rijec;
      if (!redovi.back().empty() && SirinaTeksta(dulji, l.Visina) > sirina) {
        redovi.push_back(rijec);
      } else {
        redovi.back() = dulji;
      }
      i = kraj + 1;
    }
    double y = l.Tocke[0].Y;
    for (const std::string& red : redovi) {
      y -= 1.6 * l.Visina;
      crtez.DodajNatpis(red, 0, l.Tocke[0].X, y, l.Visina, 0, SlojJahaci, l.Boja);
    }
  }
  return true;
}

TRasporedNacrtaIzvjestaja RasporedNacrtaIzvjestaja(const TUlaz& ulaz, const TRezultat& rez,
                                                   const TKatalogMreza& katalog) {
  TCrtez crtez(50);
  return NacrtajUMjerilu(ulaz, rez, katalog, crtez);
}

double MjeriloNacrtaIzvjestaja(const TUlaz& ulaz, const TRezultat& rez,
                               const TKatalogMreza& katalog) {
  return RasporedNacrtaIzvjestaja(ulaz, rez, katalog).Mjerilo;
}

TSlikeRtf SlikeIzvjestaja(const TUlaz& ulaz, const TRezultat& rez, const TKatalogMreza& katalog) {
  TSlikeRtf slike;
  TCrtez crtez(50);
  const auto nacrtaj = [&](std::int32_t broj) {
    const TVelicinaSlike okvir = OkvirSlike(broj);
    slike[static_cast<std::size_t>(broj)] = EmfSlika(crtez, okvir.Sirina, okvir.Visina);
  };
  CrtajStatickiSustav(ulaz, rez, crtez);
  nacrtaj(0);
  CrtajMomente(ulaz, rez, crtez);
  nacrtaj(1);
  // The report prints its own schedules: the plan goes in without them, at its true scale.
  const double m = NacrtajUMjerilu(ulaz, rez, katalog, crtez).Mjerilo;
  if (m > NajsitnijeMjeriloJahaca) UkloniZnakoveJahaca(crtez, MjerilaNacrta(ulaz).Tlocrt);
  const TVelicinaSlike v = VelicinaUMjerilu(crtez, m);
  slike[2] = EmfSlika(crtez, v.Sirina, v.Visina);
  return slike;
}

void RtfSlika(std::vector<std::string>& redovi, const TEmfSlika& slika) {
  using rtf::ZaokruziParno;
  const TVelicinaSlike& v = slika.Velicina;
  redovi.push_back("{\\pict\\emfblip\\picw" + std::to_string(ZaokruziParno(v.Sirina * 100)) +
                   "\\pich" + std::to_string(ZaokruziParno(v.Visina * 100)) + "\\picwgoal" +
                   std::to_string(ZaokruziParno(v.Sirina / 25.4 * 1440)) + "\\pichgoal" +
                   std::to_string(ZaokruziParno(v.Visina / 25.4 * 1440)));

  // The picture's bytes in hex, 64 bytes (128 digits) a line; a picture of the plan is tens of
  // thousands of lines, so each byte is one look-up of its two digits.
  static constexpr auto Parovi = [] {
    constexpr std::string_view Znamenke = "0123456789abcdef";
    std::array<char, 512> p{};
    for (std::size_t b = 0; b < 256; ++b) {
      p[2 * b] = Znamenke[b >> 4];
      p[2 * b + 1] = Znamenke[b & 0xF];
    }
    return p;
  }();
  constexpr std::size_t BajtovaURedu = 64;
  const std::string& b = slika.Bajtovi;
  for (std::size_t pocetak = 0; pocetak < b.size(); pocetak += BajtovaURedu) {
    const std::size_t kraj = std::min(b.size(), pocetak + BajtovaURedu);
    std::string red(2 * (kraj - pocetak), '0');
    char* c = red.data();
    for (std::size_t i = pocetak; i < kraj; ++i, c += 2)
      std::memcpy(c, &Parovi[2 * static_cast<unsigned char>(b[i])], 2);
    redovi.push_back(std::move(red));
  }
  redovi.emplace_back("}");
}

}  // namespace zopra

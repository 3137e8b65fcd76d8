// The reinforcement plan as an issued sheet: the smallest standard format that holds it, the
// sheet edge and the drawing frame, and the title block in the frame's lower right corner.
// Sizes here are paper millimetres; the drawing holds them multiplied by its scale.
#include "core/ZopraProjekt.h"
#include "core/ZopraTekst.h"
#include "drawing/ZopraCrtez.h"
#include "drawing/crtez/Interno.h"
#include "drawing/crtez/Natpisi.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace zopra {

std::vector<TFormatLista> StandardniFormati() {
  // ISO 216 A-series and the lengthened sheets of ISO 5457 (a short side of the A format, the
  // long side a multiple of its other side), short side x long side.
  struct TOsnovni {
    const char* Naziv;
    double Kraca, Dulja;
  };
  static constexpr TOsnovni Osnovni[] = {
      {"A4", 210, 297},    {"A3", 297, 420},    {"A2", 420, 594},     {"A1", 594, 841},
      {"A0", 841, 1189},   {"A4×3", 297, 630},  {"A4×4", 297, 841},   {"A4×5", 297, 1051},
      {"A4×6", 297, 1261}, {"A4×7", 297, 1471}, {"A4×8", 297, 1682},  {"A4×9", 297, 1892},
      {"A3×3", 420, 891},  {"A3×4", 420, 1189}, {"A3×5", 420, 1486},  {"A3×6", 420, 1783},
      {"A3×7", 420, 2080}, {"A2×3", 594, 1261}, {"A2×4", 594, 1682},  {"A2×5", 594, 2102},
      {"A1×3", 841, 1783}, {"A1×4", 841, 2378}, {"A0×2", 1189, 1682}, {"A0×3", 1189, 2523}};
  std::vector<TFormatLista> f;
  for (const TOsnovni& o : Osnovni) {
    f.push_back({o.Naziv, o.Dulja, o.Kraca});
    f.push_back({o.Naziv, o.Kraca, o.Dulja});
  }
  // By area; an equal area keeps the order above (the plain A format, landscape, first).
  std::stable_sort(f.begin(), f.end(), [](const TFormatLista& a, const TFormatLista& b) {
    return a.Sirina * a.Visina < b.Sirina * b.Visina;
  });
  return f;
}

namespace nacrt {
namespace {

// Blank between the content and the frame or the title block, paper mm.
constexpr double Razmak = 5;
// Text heights, paper mm: a field's caption, its value, the drawing's title and number.
constexpr double VisinaOznake = 1.8, VisinaVrijednosti = 2.5, VisinaNaslova = 3.5;
// Glyph box of a text of capital height h (EmPoVisini, UzlazPoEmu, SilazPoEmu): above and below
// its baseline.
constexpr double Uzlaz = UzlazPoEmu * EmPoVisini, Silaz = SilazPoEmu * EmPoVisini;
// Baseline pitch of a value on two lines, in text heights: their glyph boxes do not overlap.
constexpr double Prored = 1.6;

// One cell of the title block, paper mm from the block's lower left corner. A cell without a
// caption (the revision table's rows) gives its value the whole height; Drugi, when given, is a
// second line of its own (the office's address under its name, the licence under the designer).
struct TCelija {
  double X, Y, W, H;
  const char* Oznaka;
  std::string Vrijednost;
  double Visina = VisinaVrijednosti;
  std::int32_t Boja = BojaCrna;  // of the value
  std::string Drugi = {};
};

// The title block's columns and rows, paper mm: the left column's width, the right part's, a
// data row's height, the taller rows of the title and the office, a signature row's height, the
// name column of the signature rows, and the revision table's row height and its first two
// columns.
constexpr double L = 110, D = SirinaZaglavlja - L, r = 9, rn = 13, rp = 10, Ime = 75, ri = 6;
constexpr double StupacOznake = 18, StupacDatuma = 26;

// The title block's cells after the usual layout of an office's sheet (HRN EN ISO 7200): the
// revision table on top, the office and the document status, the project's data and numbers,
// the content with the scales and the format, and at the bottom the three signatures beside the
// field of the designer's stamp. Returns its height.
double CelijeZaglavlja(const TUlaz& ulaz, bool zaIzvedbu, const std::string& format,
                       std::string_view mjerila, std::vector<TCelija>& c) {
  const TPodaciProjekta& p = ulaz.Projekt;
  // Bottom to top.
  double y = 0;
  c.push_back({0, y, Ime, rp, "Odobrio", p.Odobrio});
  c.push_back({Ime, y, L - Ime, rp, "Potpis", ""});
  y += rp;
  c.push_back({0, y, Ime, rp, "Kontrolirao", p.Kontrolirao});
  c.push_back({Ime, y, L - Ime, rp, "Potpis", ""});
  y += rp;
  c.push_back({0, y, Ime, rp, "Projektant", p.Projektant, VisinaVrijednosti, BojaCrna,
               p.Ovlastenje.empty() ? std::string() : "ovlaštenje br. " + p.Ovlastenje});
  c.push_back({Ime, y, L - Ime, rp, "Potpis", ""});
  y += rp;
  c.push_back({L, 0, D, y, "Pečat", ""});
  c.push_back({0, y, L, rn, "Sadržaj", SadrzajNacrta(ulaz), VisinaNaslova});
  c.push_back({L, y, D / 2, rn, "Mjerilo", std::string(mjerila)});
  c.push_back({L + D / 2, y, D / 2, rn, "Format", format});
  y += rn;
  c.push_back({0, y, L, r, "Lokacija", p.Lokacija});
  c.push_back({L, y, D / 3, r, "Revizija", p.Revizija});
  c.push_back({L + D / 3, y, D / 3, r, "Datum", p.Datum});
  c.push_back({L + 2 * D / 3, y, D / 3, r, "List", ListOdListova(p)});
  y += r;
  c.push_back({0, y, L, r, "Građevina", p.Gradjevina});
  c.push_back({L, y, D / 2, r, "Broj projekta", p.BrojProjekta});
  c.push_back({L + D / 2, y, D / 2, r, "Broj nacrta", p.BrojNacrta, VisinaNaslova});
  y += r;
  c.push_back({0, y, L, r, "Investitor", p.Investitor});
  c.push_back({L, y, D / 2, r, "Faza projekta", p.Faza});
  c.push_back({L + D / 2, y, D / 2, r, "ZOP / TD", p.BrojZOP});
  y += r;
  // The document status beside the office: issued for construction only when every check
  // passes, the failing verdict in red whatever the project data say.
  c.push_back(
      {0, y, L, rn, "Projektni ured", p.Tvrtka, VisinaVrijednosti, BojaCrna, p.AdresaTvrtke});
  c.push_back({L, y, D, rn, "Status", StatusDokumenta(p, zaIzvedbu), VisinaNaslova,
               zaIzvedbu ? BojaCrna : BojaCrvena});
  y += rn;
  // The revision table, the newest revision on top as it grows upwards; one empty row when the
  // project lists none.
  std::vector<TIzmjena> izmjene = IzmjeneProjekta(p);
  if (izmjene.empty()) izmjene.push_back({});
  const double opis = SirinaZaglavlja - StupacOznake - StupacDatuma;
  for (const TIzmjena& i : izmjene) {
    c.push_back({0, y, StupacOznake, ri, "", i.Oznaka});
    c.push_back({StupacOznake, y, StupacDatuma, ri, "", i.Datum});
    c.push_back({StupacOznake + StupacDatuma, y, opis, ri, "", i.Opis});
    y += ri;
  }
  c.push_back({0, y, StupacOznake, ri, "", "Rev.", VisinaOznake});
  c.push_back({StupacOznake, y, StupacDatuma, ri, "", "Datum", VisinaOznake});
  c.push_back({StupacOznake + StupacDatuma, y, opis, ri, "", "Opis izmjene", VisinaOznake});
  y += ri;
  return y;
}

// Where a text [paper mm, width per millimetre of height sirina1] fits a cell's value zone
// (w wide, v high): the largest height up to h0 on one line, or on two lines split at a blank.
struct TSmjestaj {
  double Visina = 0;
  std::string Prvi, Drugi;  // Drugi empty: one line
};
TSmjestaj Smjesti(const std::string& tekst, double h0, double w, double v) {
  const auto sirina = [](std::string_view t) { return SirinaTeksta(t, 1); };
  TSmjestaj s;
  s.Prvi = tekst;
  const double s1 = sirina(tekst);
  s.Visina = std::min({h0, v / (Uzlaz + Silaz), s1 > 0 ? w / s1 : h0});
  if (s.Visina >= VisinaOznake) return s;
  // Too long for one line at a legible height: the blank that splits it most evenly.
  double najbolja = 0;
  std::size_t gdje = std::string::npos;
  for (std::size_t i = tekst.find(' '); i != std::string::npos; i = tekst.find(' ', i + 1)) {
    const double d = std::max(sirina(tekst.substr(0, i)), sirina(tekst.substr(i + 1)));
    const double h = std::min({h0, v / (Uzlaz + Prored + Silaz), d > 0 ? w / d : h0});
    if (h > najbolja) {
      najbolja = h;
      gdje = i;
    }
  }
  if (gdje != std::string::npos && najbolja > s.Visina) {
    s.Visina = najbolja;
    s.Prvi = tekst.substr(0, gdje);
    s.Drugi = tekst.substr(gdje + 1);
  }
  return s;
}

// One cell: its frame, its caption in the top left corner, its value centred below the caption.
void CrtajCeliju(TCrtez& crtez, const TCelija& c, double x0, double y0) {
  const double m = crtez.Mjerilo;
  const auto X = [&](double x) { return x0 + x * m; };
  const auto Y = [&](double y) { return y0 + y * m; };
  crtez.DodajPravokutnik(SlojZaglavlje, BojaCrna, X(c.X), Y(c.Y), X(c.X + c.W), Y(c.Y + c.H), 0.25,
                         false, false);
  constexpr double Uvlaka = 1.2;  // from the cell's left border
  const bool saOznakom = *c.Oznaka != '\0';
  const double gornjaOznake = c.Y + c.H - 0.6;
  if (saOznakom)
    crtez.DodajNatpis(c.Oznaka, 0, X(c.X + Uvlaka), Y(gornjaOznake - Uzlaz * VisinaOznake),
                      VisinaOznake * m, 0, SlojZaglavlje, BojaCrna);
  const std::string vrijednost = TekstZaIspis(c.Vrijednost), drugi = TekstZaIspis(c.Drugi);
  const auto prazno = [](const std::string& t) {
    return t.find_first_not_of(' ') == std::string::npos;
  };
  if (prazno(vrijednost) && prazno(drugi)) return;  // an empty cell
  // The value below the caption, centred in what is left of the cell's height.
  const double dolje = c.Y + 0.8, gore = saOznakom
                                             ? gornjaOznake - (Uzlaz + Silaz) * VisinaOznake - 0.4
                                             : c.Y + c.H - 0.8;
  const double w = c.W - 2 * Uvlaka;
  TSmjestaj s;
  if (prazno(drugi)) {
    s = Smjesti(vrijednost, c.Visina, w, gore - dolje);
  } else {
    // Two given lines at one height, each within the width.
    const double d = std::max(SirinaTeksta(vrijednost, 1), SirinaTeksta(drugi, 1));
    s.Visina =
        std::min({c.Visina, (gore - dolje) / (Uzlaz + Prored + Silaz), d > 0 ? w / d : c.Visina});
    s.Prvi = vrijednost;
    s.Drugi = drugi;
  }
  const double h = s.Visina;
  if (s.Drugi.empty()) {
    const double osnovna = (dolje + gore) / 2 - (Uzlaz - Silaz) / 2 * h;
    crtez.DodajNatpis(s.Prvi, 0, X(c.X + Uvlaka), Y(osnovna), h * m, 0, SlojZaglavlje, c.Boja);
    return;
  }
  const double druga = (dolje + gore) / 2 - (Uzlaz + Prored - Silaz) / 2 * h;
  if (!prazno(s.Prvi))
    crtez.DodajNatpis(s.Prvi, 0, X(c.X + Uvlaka), Y(druga + Prored * h), h * m, 0, SlojZaglavlje,
                      c.Boja);
  crtez.DodajNatpis(s.Drugi, 0, X(c.X + Uvlaka), Y(druga), h * m, 0, SlojZaglavlje, c.Boja);
}

// True when the element takes up any of the box: a line by a piece of it inside, anything else
// by its box.
bool Zauzima(const TElement& e, const TOkvir& o) {
  if (!MozeSeNacrtati(e)) return false;
  if ((e.Vrsta == veLinija || e.Vrsta == vePolilinija) && !e.Ispunjeno) {
    std::vector<std::pair<TTocka, TTocka>> duzine;
    DodajDuzine(e, duzine);
    return std::ranges::any_of(duzine, [&](const auto& d) {
      const auto unutra = [&](TTocka t) {
        return t.X > o.MinX && t.X < o.MaxX && t.Y > o.MinY && t.Y < o.MaxY;
      };
      return unutra(d.first) || DuzinaUlaziUOkvir(o, d.first, d.second);
    });
  }
  TOkvir b{1e300, 1e300, -1e300, -1e300};
  if (e.Vrsta == vePolilinija) {
    for (const TTocka& t : e.Tocke)
      b = {std::min(b.MinX, t.X), std::min(b.MinY, t.Y), std::max(b.MaxX, t.X),
           std::max(b.MaxY, t.Y)};
  } else {
    b = OkvirElementa(e);
  }
  return PovrsinaPresjeka(b, o) > 0;
}

// The sheet's lower left corner in model units when the content (extents g) lies in the top left
// corner of the format's frame, or false when it does not fit beside the title block there.
bool Smjesti(const TCrtez& crtez, const TGranice& g, const TFormatLista& f, double visinaZaglavlja,
             TTocka& ishodiste) {
  const double m = crtez.Mjerilo;
  const double sirina = (g.MaxX - g.MinX) / m, visina = (g.MaxY - g.MinY) / m;
  if (sirina + 2 * Razmak > f.Sirina - MarginaUveza - MarginaLista ||
      visina + 2 * Razmak > f.Visina - 2 * MarginaLista)
    return false;
  ishodiste = {std::floor(g.MinX - (MarginaUveza + Razmak) * m),
               std::floor(g.MaxY - (f.Visina - MarginaLista - Razmak) * m)};
  const double desno = ishodiste.X + (f.Sirina - MarginaLista) * m;
  const TOkvir zaglavlje{desno - (SirinaZaglavlja + Razmak) * m, ishodiste.Y + MarginaLista * m,
                         desno, ishodiste.Y + (MarginaLista + visinaZaglavlja + Razmak) * m};
  return std::ranges::none_of(crtez.Elementi,
                              [&](const TElement& e) { return Zauzima(e, zaglavlje); });
}

}  // namespace

void DodajListIZaglavlje(TCrtez& crtez, const TUlaz& ulaz, bool zaIzvedbu,
                         std::string_view mjerila) {
  const double m = crtez.Mjerilo;
  if (!(m > 0)) return;
  const TGranice g = crtez.Granice();
  std::vector<TCelija> celije;
  const double visinaZaglavlja = CelijeZaglavlja(ulaz, zaIzvedbu, "", mjerila, celije);
  TFormatLista format;
  TTocka ishodiste;
  for (const TFormatLista& f : StandardniFormati()) {
    if (Smjesti(crtez, g, f, visinaZaglavlja, ishodiste)) {
      format = f;
      break;
    }
  }
  if (format.Naziv.empty()) {
    // Larger than the largest standard sheet: a sheet cut to size, the title block below the
    // content, whole centimetres.
    const auto cm = [](double mm) { return std::ceil(mm / 10 - 1e-9) * 10; };
    format.Sirina = cm(std::max((g.MaxX - g.MinX) / m + 2 * Razmak, SirinaZaglavlja + Razmak) +
                       MarginaUveza + MarginaLista);
    format.Visina = cm((g.MaxY - g.MinY) / m + 2 * Razmak + visinaZaglavlja + 2 * MarginaLista);
    format.Naziv = FmtZarez(0, format.Sirina) + "×" + FmtZarez(0, format.Visina);
    ishodiste = {std::floor(g.MinX - (MarginaUveza + Razmak) * m),
                 std::floor(g.MaxY - (format.Visina - MarginaLista - Razmak) * m)};
  }
  crtez.Format = format;
  const double x0 = ishodiste.X, y0 = ishodiste.Y;
  const double W = format.Sirina * m, H = format.Visina * m;
  // The sheet's edge (where it is cut) and the frame inside the margins.
  crtez.DodajPravokutnik(SlojOkvir, BojaCrna, x0, y0, x0 + W, y0 + H, 0.25, false, false);
  crtez.DodajPravokutnik(SlojOkvir, BojaCrna, x0 + MarginaUveza * m, y0 + MarginaLista * m,
                         x0 + W - MarginaLista * m, y0 + H - MarginaLista * m, 0.7, false, false);
  // The title block in the frame's lower right corner, its outline as heavy as the frame.
  celije.clear();
  CelijeZaglavlja(ulaz, zaIzvedbu, format.Naziv, mjerila, celije);
  const double xz = x0 + W - (MarginaLista + SirinaZaglavlja) * m, yz = y0 + MarginaLista * m;
  for (const TCelija& c : celije) CrtajCeliju(crtez, c, xz, yz);
  crtez.DodajPravokutnik(SlojZaglavlje, BojaCrna, xz, yz, xz + SirinaZaglavlja * m,
                         yz + visinaZaglavlja * m, 0.7, false, false);
}

void DodajOznakuNijeZaIzvedbu(TCrtez& crtez, const TListNacrta& l) {
  // The two plans side by side with their neighbour stubs, model units.
  const double x1 = -l.a - l.S[1], x2 = l.XG + l.Lx + l.a + l.S[2];
  const double y1 = -l.a - l.S[3], y2 = l.Ly + l.a + l.S[4];
  const double W = x2 - x1, H = y2 - y1;
  if (!(W > 0 && H > 0)) return;
  // Along the diagonal, as large as its turned glyph box lets it stay within nine tenths of the
  // box, at most 25 mm high on paper.
  const double kut = std::atan2(H, W), c = std::cos(kut), s = std::sin(kut);
  const double sirina1 = SirinaTeksta(StatusNeZaIzvedbu, 1), debljina1 = Uzlaz + Silaz;
  const double h = std::min({0.9 * W / (sirina1 * c + debljina1 * s),
                             0.9 * H / (sirina1 * s + debljina1 * c), 25 * crtez.Mjerilo});
  // Anchored on the baseline at the text's middle: the glyph box centred on the box's centre.
  const double pomak = (Uzlaz - Silaz) / 2 * h;
  TCrtez oznaka(crtez.Mjerilo);
  oznaka.DodajNatpis(StatusNeZaIzvedbu, 1, (x1 + x2) / 2 + pomak * s, (y1 + y2) / 2 - pomak * c, h,
                     kut * 180 / std::numbers::pi, SlojStatus, BojaStatusa);
  // First, so that every line and text of the sheet is painted over it.
  crtez.Elementi.insert(crtez.Elementi.begin(), oznaka.Elementi.front());
}

}  // namespace nacrt

TPoljeLista PoljeMjerila(const TFormatLista& f) {
  // Above the three signature rows, in the right part's left half (as CelijeZaglavlja lays it).
  return {f.Sirina - MarginaLista - SirinaZaglavlja + nacrt::L,
          f.Visina - MarginaLista - 3 * nacrt::rp - nacrt::rn, nacrt::D / 2, nacrt::rn};
}

}  // namespace zopra

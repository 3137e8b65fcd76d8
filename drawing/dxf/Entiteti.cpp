// The ENTITIES section: lines, polylines, filled quadrilaterals and discs, texts and circles.
#include "drawing/ZopraDXF.h"
#include "drawing/dxf/Interno.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace zopra::dxf {

namespace {

// Entity type, layer, colour and, for a dashed element, the dashed line type.
void Zajednicke(std::string& d, std::string_view tip, const TElement& e) {
  Grupa(d, 0, tip);
  Grupa(d, 8, ImeSloja(e.Sloj));
  GrupaCijeli(d, 62, AciBoja(e.Boja));
  if (e.Crtkano) Grupa(d, 6, "DASHED");
}

void Vrh(std::string& d, std::string_view sloj, const TTocka& t) {
  Grupa(d, 0, "VERTEX");
  Grupa(d, 8, sloj);
  GrupaTocka(d, 10, t);
}

void KrajNiza(std::string& d, std::string_view sloj) {
  Grupa(d, 0, "SEQEND");
  Grupa(d, 8, sloj);
}

void PocetakPolilinije(std::string& d, const TElement& e, bool zatvoreno) {
  Zajednicke(d, "POLYLINE", e);
  GrupaCijeli(d, 66, 1);
  GrupaTocka(d, 10, TTocka{0, 0});
  GrupaCijeli(d, 70, zatvoreno ? 1 : 0);
}

void Linija(std::string& d, const TElement& e) {
  Zajednicke(d, "LINE", e);
  GrupaTocka(d, 10, e.Tocke[0]);
  GrupaTocka(d, 11, e.Tocke[1]);
}

void Polilinija(std::string& d, const TElement& e) {
  const std::string sloj = ImeSloja(e.Sloj);
  PocetakPolilinije(d, e, e.Zatvoreno);
  for (const TTocka& t : e.Tocke) Vrh(d, sloj, t);
  KrajNiza(d, sloj);
}

// A filled triangle or quadrilateral; SOLID takes the corners in the order 1, 2, 4, 3.
void Ispuna(std::string& d, const TElement& e) {
  const auto& t = e.Tocke;
  if (t.size() != 3 && t.size() != 4) return;
  Zajednicke(d, "SOLID", e);
  GrupaTocka(d, 10, t[0]);
  GrupaTocka(d, 11, t[1]);
  GrupaTocka(d, 12, t.back());
  GrupaTocka(d, 13, t[2]);
}

void Natpis(std::string& d, const TElement& e) {
  Zajednicke(d, "TEXT", e);
  GrupaTocka(d, 10, e.Tocke[0]);
  GrupaReal(d, 40, e.Visina);
  Grupa(d, 1, Cp1250Dxf(e.Tekst));
  if (e.Kut != 0) GrupaReal(d, 50, e.Kut);
  Grupa(d, 7, "STANDARD");
  if (e.Poravnanje == 1 || e.Poravnanje == 2) {
    GrupaCijeli(d, 72, e.Poravnanje);
    GrupaTocka(d, 11, e.Tocke[0]);
  }
}

// A disc as a closed polyline of two half-circle arcs (bulge 1) on the circle of radius r/2,
// drawn r wide: it covers everything from the centre to r.
void Disk(std::string& d, const TElement& e) {
  const std::string sloj = ImeSloja(e.Sloj);
  const TTocka& c = e.Tocke[0];
  const double r = e.Radijus;
  PocetakPolilinije(d, e, true);
  GrupaReal(d, 40, r);
  GrupaReal(d, 41, r);
  for (const double x : {c.X - r / 2, c.X + r / 2}) {
    Vrh(d, sloj, TTocka{x, c.Y});
    GrupaReal(d, 42, 1.0);
  }
  KrajNiza(d, sloj);
}

void Krug(std::string& d, const TElement& e) {
  Zajednicke(d, "CIRCLE", e);
  GrupaTocka(d, 10, e.Tocke[0]);
  GrupaReal(d, 40, e.Radijus);
}

}  // namespace

void TIzlaz::Predaj(bool sve) {
  // 64 KiB: large enough that the file sees few writes, small against any plan worth streaming.
  constexpr std::size_t Komad = 64 * 1024;
  if (Datoteka && (sve || Tekst.size() >= Komad)) {
    Datoteka->Pisi(Tekst);
    Tekst.clear();
  }
}

namespace {

void Element(std::string& d, const TElement& e) {
  switch (e.Vrsta) {
    case veLinija:
      Linija(d, e);
      break;
    case vePolilinija:
      e.Ispunjeno ? Ispuna(d, e) : Polilinija(d, e);
      break;
    case veNatpis:
      Natpis(d, e);
      break;
    case veKrug:
      e.Ispunjeno ? Disk(d, e) : Krug(d, e);
      break;
    default:
      break;
  }
}

// An element inside a block, in entities that need no SEQEND (a polyline nested in a block is a
// sequence some readers re-own and then repair): a polyline as its lines, a disc as a
// sixteen-sided polygon of SOLID quadrilaterals.
void ElementUBloku(std::string& d, const TElement& e) {
  if (e.Vrsta == vePolilinija && !e.Ispunjeno) {
    const auto& t = e.Tocke;
    TElement duzina = e;
    duzina.Vrsta = veLinija;
    const std::size_t n = e.Zatvoreno && t.size() > 2 ? t.size() : t.size() - 1;
    for (std::size_t i = 0; i < n; ++i) {
      duzina.Tocke = {t[i], t[(i + 1) % t.size()]};
      Linija(d, duzina);
    }
    return;
  }
  if (e.Vrsta == veKrug && e.Ispunjeno) {
    constexpr int N = 16;
    std::array<TTocka, N> v;
    for (int i = 0; i < N; ++i) {
      const double fi = 2 * std::numbers::pi * i / N;
      v[i] = {e.Tocke[0].X + e.Radijus * std::cos(fi), e.Tocke[0].Y + e.Radijus * std::sin(fi)};
    }
    TElement cetverokut = e;
    cetverokut.Vrsta = vePolilinija;
    for (int i = 1; i + 2 < N; i += 2) {
      cetverokut.Tocke = {v[0], v[i], v[i + 1], v[i + 2]};
      Ispuna(d, cetverokut);
    }
    return;
  }
  Element(d, e);
}

// An element of an enlarged view at the structure's true size, about the view's origin.
TElement UPravojVelicini(const TElement& e, const TUvecaniPogled& p) {
  TElement t = e;
  for (TTocka& tocka : t.Tocke)
    tocka = {(tocka.X - p.Ishodiste.X) / p.Uvecanje, (tocka.Y - p.Ishodiste.Y) / p.Uvecanje};
  t.Visina /= p.Uvecanje;
  t.Radijus /= p.Uvecanje;
  return t;
}

// The view's range clipped to the drawing; empty for a view without elements or scale.
std::pair<std::size_t, std::size_t> Raspon(const TCrtez& crtez, const TUvecaniPogled& p) {
  const std::size_t od = std::min(p.Od, crtez.Elementi.size());
  const std::size_t do_ = std::clamp(p.Do, od, crtez.Elementi.size());
  if (!(p.Uvecanje > 0 && std::isfinite(p.Uvecanje)) || !std::isfinite(p.Ishodiste.X) ||
      !std::isfinite(p.Ishodiste.Y))
    return {od, od};
  return {od, do_};
}

// What a CAD user reads in the block: that it measures true and how it was inserted. Under the
// view's title (its last title text), half its height.
void NapomenaBloka(std::string& d, const TCrtez& crtez, const TUvecaniPogled& p, std::size_t od,
                   std::size_t do_) {
  const TElement* naslov = nullptr;
  for (std::size_t i = od; i < do_; ++i) {
    const TElement& e = crtez.Elementi[i];
    if (e.Vrsta == veNatpis && e.Sloj == SlojNaslov && MozeSeNacrtati(e)) naslov = &e;
  }
  if (!naslov) return;
  TElement n = *naslov;
  std::string puta = FmtZarez(1, p.Uvecanje);
  if (puta.ends_with(",0")) puta.resize(puta.size() - 2);
  n.Tekst = "Blok " + p.Ime + " u pravoj veličini (mm), umetnut uvećan " + puta +
            " puta: ispisan u 1:" + FmtZarez(0, crtez.Mjerilo) + " mjeri " + p.Mjerilo;
  n.Visina = naslov->Visina / 2;
  n.Poravnanje = 1;
  n.Tocke[0].Y -= 1.4 * naslov->Visina;
  Natpis(d, UPravojVelicini(n, p));
}

void Umetni(std::string& d, const TUvecaniPogled& p) {
  Grupa(d, 0, "INSERT");
  Grupa(d, 8, "0");
  Grupa(d, 2, p.Ime);
  GrupaTocka(d, 10, p.Ishodiste);
  GrupaReal(d, 41, p.Uvecanje);
  GrupaReal(d, 42, p.Uvecanje);
  GrupaReal(d, 43, p.Uvecanje);
}

// The dimension's six elements as DodajKotu draws them, all of them drawable and outside every
// enlarged view (whose block keeps them as lines and text).
bool CijelaKota(const TCrtez& crtez, const TKota& k) {
  if (k.Od + 6 > crtez.Elementi.size()) return false;
  for (std::size_t i = k.Od; i < k.Od + 6; ++i) {
    const TElement& e = crtez.Elementi[i];
    if (!MozeSeNacrtati(e) || e.Vrsta != (i == k.Od + 5 ? veNatpis : veLinija)) return false;
  }
  return std::ranges::none_of(crtez.Pogledi, [&](const TUvecaniPogled& p) {
    return k.Od < Raspon(crtez, p).second && Raspon(crtez, p).first < k.Od + 6;
  });
}

std::string ImeBlokaKote(std::size_t n) { return "*D" + std::to_string(n + 1); }

// A DIMENSION entity whose picture is its anonymous block: the points it measures, the
// dimension line's point at P2, the text's place and the text itself, which a reader that
// redraws the dimension shows unchanged.
void Kota(std::string& d, const TCrtez& crtez, const TKota& k, std::size_t n) {
  const TElement& crta = crtez.Elementi[k.Od + 2];
  const TElement& tekst = crtez.Elementi[k.Od + 5];
  const double dx = k.P2.X - k.P1.X, dy = k.P2.Y - k.P1.Y, L = std::hypot(dx, dy);
  const double nx = L > 0 ? -dy / L : 0, ny = L > 0 ? dx / L : 0;
  Grupa(d, 0, "DIMENSION");
  Grupa(d, 8, ImeSloja(crta.Sloj));
  Grupa(d, 2, ImeBlokaKote(n));
  GrupaTocka(d, 10, TTocka{k.P2.X + k.Odmak * nx, k.P2.Y + k.Odmak * ny});
  GrupaTocka(d, 11, tekst.Tocke[0]);
  GrupaCijeli(d, 70, 0);  // rotated, along the measured points: readers project on its angle
  Grupa(d, 1, Cp1250Dxf(tekst.Tekst));
  GrupaTocka(d, 13, k.P1);
  GrupaTocka(d, 14, k.P2);
  GrupaReal(d, 50, std::atan2(dy, dx) * 180 / std::numbers::pi);
}

}  // namespace

void Blokovi(TIzlaz& izlaz, const TCrtez& crtez) {
  const bool kote =
      std::ranges::any_of(crtez.Kote, [&](const TKota& k) { return CijelaKota(crtez, k); });
  if (crtez.Pogledi.empty() && !kote) return;
  std::string& d = izlaz.Tekst;
  Grupa(d, 0, "SECTION");
  Grupa(d, 2, "BLOCKS");
  for (const TUvecaniPogled& p : crtez.Pogledi) {
    const auto [od, do_] = Raspon(crtez, p);
    Grupa(d, 0, "BLOCK");
    Grupa(d, 8, "0");
    Grupa(d, 2, p.Ime);
    GrupaCijeli(d, 70, 0);
    GrupaTocka(d, 10, TTocka{0, 0});
    Grupa(d, 3, p.Ime);
    for (std::size_t i = od; i < do_; ++i) {
      if (!MozeSeNacrtati(crtez.Elementi[i])) continue;
      ElementUBloku(d, UPravojVelicini(crtez.Elementi[i], p));
      izlaz.Predaj();
    }
    NapomenaBloka(d, crtez, p, od, do_);
    Grupa(d, 0, "ENDBLK");
    Grupa(d, 8, "0");
  }
  // Each dimension's picture, as drawn.
  for (std::size_t n = 0; n < crtez.Kote.size(); ++n) {
    const TKota& k = crtez.Kote[n];
    if (!CijelaKota(crtez, k)) continue;
    Grupa(d, 0, "BLOCK");
    Grupa(d, 8, "0");
    Grupa(d, 2, ImeBlokaKote(n));
    GrupaCijeli(d, 70, 1);
    GrupaTocka(d, 10, TTocka{0, 0});
    Grupa(d, 3, ImeBlokaKote(n));
    for (std::size_t i = k.Od; i < k.Od + 6; ++i) Element(d, crtez.Elementi[i]);
    Grupa(d, 0, "ENDBLK");
    Grupa(d, 8, "0");
    izlaz.Predaj();
  }
  Grupa(d, 0, "ENDSEC");
}

void Entiteti(TIzlaz& izlaz, const TCrtez& crtez) {
  std::string& d = izlaz.Tekst;
  Grupa(d, 0, "SECTION");
  Grupa(d, 2, "ENTITIES");
  std::size_t pogled = 0, kota = 0;
  for (std::size_t i = 0; i < crtez.Elementi.size(); ++i) {
    // An enlarged view's elements are its block, inserted where its first element stood.
    while (pogled < crtez.Pogledi.size() && i >= Raspon(crtez, crtez.Pogledi[pogled]).second)
      ++pogled;
    if (pogled < crtez.Pogledi.size()) {
      const auto [od, do_] = Raspon(crtez, crtez.Pogledi[pogled]);
      if (i == od) Umetni(d, crtez.Pogledi[pogled]);
      if (i >= od) continue;
    }
    // A dimension is one DIMENSION entity where its first element stood.
    while (kota < crtez.Kote.size() && crtez.Kote[kota].Od + 6 <= i) ++kota;
    if (kota < crtez.Kote.size() && crtez.Kote[kota].Od <= i &&
        CijelaKota(crtez, crtez.Kote[kota])) {
      if (i == crtez.Kote[kota].Od) Kota(d, crtez, crtez.Kote[kota], kota);
      continue;
    }
    const TElement& e = crtez.Elementi[i];
    if (!MozeSeNacrtati(e)) continue;
    Element(d, e);
    izlaz.Predaj();
  }
  Grupa(d, 0, "ENDSEC");
}

}  // namespace zopra::dxf

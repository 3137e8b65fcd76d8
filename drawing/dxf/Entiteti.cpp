// The ENTITIES section: lines, polylines, filled quadrilaterals and discs, texts and circles.
#include "drawing/ZopraDXF.h"
#include "drawing/dxf/Interno.h"

#include <cmath>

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

void Entiteti(TIzlaz& izlaz, const TCrtez& crtez) {
  std::string& d = izlaz.Tekst;
  Grupa(d, 0, "SECTION");
  Grupa(d, 2, "ENTITIES");
  for (const TElement& e : crtez.Elementi) {
    if (!MozeSeNacrtati(e)) continue;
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
    izlaz.Predaj();
  }
  Grupa(d, 0, "ENDSEC");
}

}  // namespace zopra::dxf

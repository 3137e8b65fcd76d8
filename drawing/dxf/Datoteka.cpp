// The DXF file: HEADER, TABLES and the ENTITIES section, streamed to a temporary file.
#include "drawing/ZopraDXF.h"
#include "drawing/dxf/Interno.h"

#include "core/ZopraTekst.h"

#include <map>

namespace zopra {

namespace {

using namespace dxf;

struct TSloj {
  std::string Ime;
  std::int32_t Boja;
};

// Layer names that differ only in letter case are one layer.
std::string KljucSloja(std::string_view ime) {
  std::string kljuc(ime);
  for (char& c : kljuc) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return kljuc;
}

// The drawing's layers in alphabetical order ignoring case, each with the name and colour of
// its first element; the standard layer "0" is not among them.
std::vector<TSloj> SlojeviCrteza(const TCrtez& crtez) {
  std::map<std::string, TSloj> slojevi;
  for (const TElement& e : crtez.Elementi) {
    if (!MozeSeNacrtati(e)) continue;
    const std::string ime = ImeSloja(e.Sloj);
    if (ime != "0") slojevi.try_emplace(KljucSloja(ime), TSloj{ime, e.Boja});
  }
  std::vector<TSloj> poredani;
  for (auto& [kljuc, sloj] : slojevi) poredani.push_back(std::move(sloj));
  return poredani;
}

void Varijabla(std::string& d, std::string_view ime) { Grupa(d, 9, ime); }

void Zaglavlje(std::string& d, const TCrtez& crtez) {
  const TGranice g = crtez.Granice();
  Grupa(d, 0, "SECTION");
  Grupa(d, 2, "HEADER");
  Varijabla(d, "$ACADVER");
  Grupa(d, 1, "AC1009");
  Varijabla(d, "$DWGCODEPAGE");
  Grupa(d, 3, "ANSI_1250");
  Varijabla(d, "$INSBASE");
  GrupaTocka(d, 10, TTocka{0, 0});
  Varijabla(d, "$EXTMIN");
  GrupaTocka(d, 10, TTocka{g.MinX, g.MinY});
  Varijabla(d, "$EXTMAX");
  GrupaTocka(d, 10, TTocka{g.MaxX, g.MaxY});
  Varijabla(d, "$LIMMIN");
  GrupaReal(d, 10, g.MinX);
  GrupaReal(d, 20, g.MinY);
  Varijabla(d, "$LIMMAX");
  GrupaReal(d, 10, g.MaxX);
  GrupaReal(d, 20, g.MaxY);
  // Dash patterns are given in paper millimetres at 1:4 of the plotted size.
  Varijabla(d, "$LTSCALE");
  GrupaReal(d, 40, 4 * crtez.Mjerilo);
  Varijabla(d, "$TEXTSTYLE");
  Grupa(d, 7, "STANDARD");
  Grupa(d, 0, "ENDSEC");
}

void PocetakTablice(std::string& d, std::string_view ime, long brojZapisa) {
  Grupa(d, 0, "TABLE");
  Grupa(d, 2, ime);
  GrupaCijeli(d, 70, brojZapisa);
}

void VrsteLinija(std::string& d) {
  PocetakTablice(d, "LTYPE", 2);
  Grupa(d, 0, "LTYPE");
  Grupa(d, 2, "CONTINUOUS");
  GrupaCijeli(d, 70, 0);
  Grupa(d, 3, "Solid line");
  GrupaCijeli(d, 72, 65);
  GrupaCijeli(d, 73, 0);
  GrupaReal(d, 40, 0.0);
  // Dash 0,6 and gap 0,3, times $LTSCALE: 120 and 60 mm of the slab at 1:50.
  Grupa(d, 0, "LTYPE");
  Grupa(d, 2, "DASHED");
  GrupaCijeli(d, 70, 0);
  Grupa(d, 3, "__ __ __");
  GrupaCijeli(d, 72, 65);
  GrupaCijeli(d, 73, 2);
  GrupaReal(d, 40, 0.9);
  GrupaReal(d, 49, 0.6);
  GrupaReal(d, 49, -0.3);
  Grupa(d, 0, "ENDTAB");
}

void Sloj(std::string& d, std::string_view ime, int aci) {
  Grupa(d, 0, "LAYER");
  Grupa(d, 2, ime);
  GrupaCijeli(d, 70, 0);
  GrupaCijeli(d, 62, aci);
  Grupa(d, 6, "CONTINUOUS");
}

void Slojevi(std::string& d, const TCrtez& crtez) {
  const std::vector<TSloj> slojevi = SlojeviCrteza(crtez);
  PocetakTablice(d, "LAYER", static_cast<long>(slojevi.size()) + 1);
  Sloj(d, "0", 7);
  for (const TSloj& s : slojevi) Sloj(d, s.Ime, AciBoja(s.Boja));
  Grupa(d, 0, "ENDTAB");
}

void StiloviTeksta(std::string& d) {
  PocetakTablice(d, "STYLE", 1);
  Grupa(d, 0, "STYLE");
  Grupa(d, 2, "STANDARD");
  GrupaCijeli(d, 70, 0);
  GrupaReal(d, 40, 0.0);  // no fixed height: every text carries its own
  GrupaReal(d, 41, 1.0);
  GrupaReal(d, 50, 0.0);
  GrupaCijeli(d, 71, 0);
  GrupaReal(d, 42, 2.5);
  Grupa(d, 3, "arial.ttf");
  Grupa(d, 4, "");
  Grupa(d, 0, "ENDTAB");
}

void Tablice(std::string& d, const TCrtez& crtez) {
  Grupa(d, 0, "SECTION");
  Grupa(d, 2, "TABLES");
  VrsteLinija(d);
  Slojevi(d, crtez);
  StiloviTeksta(d);
  Grupa(d, 0, "ENDSEC");
}

// The whole file into izlaz. Elements that cannot be written are left out of the extents (Granice
// skips them), the layers and the entities alike.
void Pisi(TIzlaz& izlaz, const TCrtez& crtez) {
  std::string& d = izlaz.Tekst;
  Zaglavlje(d, crtez);
  Tablice(d, crtez);
  Blokovi(izlaz, crtez);
  Entiteti(izlaz, crtez);
  Grupa(d, 0, "EOF");
  izlaz.Predaj(true);
}

}  // namespace

std::string DxfTekst(const TCrtez& crtez) {
  TIzlaz izlaz;
  Pisi(izlaz, crtez);
  return std::move(izlaz.Tekst);
}

void PisiDxf(const TCrtez& crtez, TIzlaznaDatoteka& datoteka) {
  TIzlaz izlaz{{}, &datoteka};
  Pisi(izlaz, crtez);
}

void CrtezUDxf(const TCrtez& crtez, const std::filesystem::path& datoteka) {
  TSkupDatoteka skup;
  TIzlaznaDatoteka d = skup.Otvori(datoteka);
  PisiDxf(crtez, d);
  d.Zatvori();
  skup.Potvrdi();
}

}  // namespace zopra

// Laid mesh sheet pieces: every wire a swept disk, one IFCREINFORCINGMESH per piece, tagged
// with the piece's mark.
#include "ifc/model/Interno.h"

#include <cmath>
#include <numbers>

namespace zopra::ifc {
namespace {

double PovrsinaZice(double fiMm) {  // m2
  const double d = fiMm / 1000;
  return std::numbers::pi * d * d / 4;
}

void DodajList(TIzvoz& iz, const TRezultat& rez, std::size_t indeks, const TKatalogMreza& katalog) {
  const TListMreze& l = rez.Listovi[indeks];
  const TMreza& m = MrezaKataloga(katalog, l.Mreza);
  TIfcPisac& p = iz.Pisac;
  const double duljina = l.UzduzneX ? l.Dx : l.Dy, sirina = l.UzduzneX ? l.Dy : l.Dx;
  std::vector<std::int32_t> tijela;
  for (const TSrednjaLinija& z : ZiceLista(rez, indeks, katalog)) {
    const TTocka3 &a = z.Tocke.front(), &b = z.Tocke.back();
    tijela.push_back(DodajSegment(p, a.X, a.Y, a.Z, b.X, b.Y, b.Z, z.R));
  }
  const TSmjestaj smjestaj = DodajSmjestaj(p, tijela);

  const std::string zona = l.Gornja ? "gornja zona" : "donja zona";
  // The tag is the piece's mark on the drawing and in its cutting plan ("M3"); a piece laid
  // without marks carries its mesh's name.
  const std::string oznaka = l.Oznaka > 0 ? OznakaKomada(l) : m.Naziv;
  const std::int32_t mreza = p.DodajEntitet(
      "IFCREINFORCINGMESH(" + iz.Korijen() + "," + IfcTekst(m.Naziv) + "," +
      IfcTekst("Mreža, " + zona) + ",$," + Ref(smjestaj.Postavljanje) + "," + Ref(smjestaj.Oblik) +
      "," + IfcTekst(oznaka) + ",'B500B'," + IfcBroj(duljina) + "," + IfcBroj(sirina) + "," +
      IfcBroj(m.FiUzduzne / 1000) + "," + IfcBroj(m.FiPoprecne / 1000) + "," +
      FmtTocka(8, PovrsinaZice(m.FiUzduzne)) + "," + FmtTocka(8, PovrsinaZice(m.FiPoprecne)) + "," +
      IfcBroj(m.RazmakUzduzne / 1000) + "," + IfcBroj(m.RazmakPoprecne / 1000) + ")");
  iz.Elementi.push_back(mreza);
  iz.Listovi.push_back(mreza);
}

}  // namespace

void PisiListove(TIzvoz& iz, const TRezultat& rez, const TKatalogMreza& katalog) {
  for (std::size_t i = 0; i < rez.Listovi.size(); ++i) DodajList(iz, rez, i, katalog);
}

}  // namespace zopra::ifc

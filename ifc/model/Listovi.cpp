// Laid mesh sheet pieces: every wire a swept disk, one IFCREINFORCINGMESH per piece.
#include "ifc/model/Interno.h"

#include <cassert>
#include <cmath>
#include <numbers>

namespace zopra::ifc {
namespace {

// Wires at a spacing [mm] across a width [m], the first at its start. A spacing that is not
// positive (a mesh catalogue line "0") lays one wire instead of dividing by zero.
std::int32_t BrojZica(double sirina, double razmakMm) {
  if (!(razmakMm > 0) || !std::isfinite(sirina) || sirina < 0) return 1;
  return static_cast<std::int32_t>(std::trunc(sirina / (razmakMm / 1000) + 0.000001)) + 1;
}

// The wire solids of one direction: n parallel segments of length duljina at a spacing,
// along x (uzduzX) or along y, at height z.
void DodajZice(TIfcPisac& p, std::vector<std::int32_t>& tijela, const TListMreze& l, bool uzduzX,
               double duljina, double sirina, double razmakMm, double z, double fiMm) {
  const std::int32_t n = BrojZica(sirina, razmakMm);
  for (std::int32_t k = 0; k < n; ++k) {
    const double o = k * razmakMm / 1000;
    if (uzduzX)
      tijela.push_back(DodajSegment(p, l.X, l.Y + o, z, l.X + duljina, l.Y + o, z, fiMm / 2000));
    else
      tijela.push_back(DodajSegment(p, l.X + o, l.Y, z, l.X + o, l.Y + duljina, z, fiMm / 2000));
  }
}

double PovrsinaZice(double fiMm) {  // m2
  const double d = fiMm / 1000;
  return std::numbers::pi * d * d / 4;
}

void DodajList(TIzvoz& iz, const TListMreze& l, const TKatalogMreza& katalog) {
  const TMreza& m = MrezaKataloga(katalog, l.Mreza);
  TIfcPisac& p = iz.Pisac;
  const double duljina = l.UzduzneX ? l.Dx : l.Dy, sirina = l.UzduzneX ? l.Dy : l.Dx;
  // The transverse wires touch the longitudinal ones on the side towards the slab's middle.
  const double pomak = (m.FiUzduzne + m.FiPoprecne) / 2000;
  const double zPoprecnih = l.Gornja ? l.Visina - pomak : l.Visina + pomak;

  std::vector<std::int32_t> tijela;
  DodajZice(p, tijela, l, l.UzduzneX, duljina, sirina, m.RazmakUzduzne, l.Visina, m.FiUzduzne);
  DodajZice(p, tijela, l, !l.UzduzneX, sirina, duljina, m.RazmakPoprecne, zPoprecnih, m.FiPoprecne);
  const TSmjestaj smjestaj = DodajSmjestaj(p, tijela);

  const std::string zona = l.Gornja ? "gornja zona" : "donja zona";
  const std::int32_t mreza = p.DodajEntitet(
      "IFCREINFORCINGMESH(" + iz.Korijen() + "," + IfcTekst(m.Naziv) + "," +
      IfcTekst("Mreža, " + zona) + ",$," + Ref(smjestaj.Postavljanje) + "," + Ref(smjestaj.Oblik) +
      "," + IfcTekst(m.Naziv) + ",'B500B'," + IfcBroj(duljina) + "," + IfcBroj(sirina) + "," +
      IfcBroj(m.FiUzduzne / 1000) + "," + IfcBroj(m.FiPoprecne / 1000) + "," +
      FmtTocka(8, PovrsinaZice(m.FiUzduzne)) + "," + FmtTocka(8, PovrsinaZice(m.FiPoprecne)) + "," +
      IfcBroj(m.RazmakUzduzne / 1000) + "," + IfcBroj(m.RazmakPoprecne / 1000) + ")");
  iz.Elementi.push_back(mreza);
  iz.Listovi.push_back(mreza);
}

}  // namespace

void PisiListove(TIzvoz& iz, const TRezultat& rez, const TKatalogMreza& katalog) {
  for (const TListMreze& l : rez.Listovi) DodajList(iz, l, katalog);
}

}  // namespace zopra::ifc

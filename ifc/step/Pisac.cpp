// The entity writer and the small entity groups that recur in the model.
#include "ifc/ZopraIFC.h"

#include <charconv>

namespace zopra {

namespace {
// The text handed to the file at a time: large enough that writing costs nothing.
constexpr std::size_t VelicinaKomada = std::size_t{1} << 16;
}  // namespace

std::int32_t TIfcPisac::DodajEntitet(std::string_view tekst) {
  ++BrojEntiteta;
  tekst_ += '#';
  char broj[16];
  const auto [kraj, ec] = std::to_chars(broj, broj + sizeof broj, BrojEntiteta);
  tekst_.append(broj, kraj);
  tekst_ += '=';
  tekst_ += tekst;
  tekst_ += ';';
  Kraj();
  return BrojEntiteta;
}

void TIfcPisac::DodajLiniju(std::string_view linija) {
  tekst_ += linija;
  Kraj();
}

void TIfcPisac::Kraj() {
  tekst_ += "\r\n";
  if (datoteka_ && tekst_.size() >= VelicinaKomada) Isprazni();
}

void TIfcPisac::Isprazni() {
  if (!datoteka_) return;
  datoteka_->Pisi(tekst_);
  tekst_.clear();
}

std::int32_t DodajTocku(TIfcPisac& p, double x, double y, double z) {
  return p.DodajEntitet("IFCCARTESIANPOINT((" + IfcBroj(x) + "," + IfcBroj(y) + "," + IfcBroj(z) +
                        "))");
}

std::int32_t DodajSegment(TIfcPisac& p, double x1, double y1, double z1, double x2, double y2,
                          double z2, double r) {
  const std::int32_t t1 = DodajTocku(p, x1, y1, z1);
  const std::int32_t t2 = DodajTocku(p, x2, y2, z2);
  const std::int32_t os = p.DodajEntitet("IFCPOLYLINE((" + Ref(t1) + "," + Ref(t2) + "))");
  // Directrix, radius, no inner radius, parameters 0 to 1 along the one segment.
  return p.DodajEntitet("IFCSWEPTDISKSOLID(" + Ref(os) + "," + IfcBroj(r) + ",$,0.,1.)");
}

std::int32_t DodajPostavljanje(TIfcPisac& p, std::int32_t postavljanjeKata,
                               std::int32_t osiSvijeta) {
  return p.DodajEntitet("IFCLOCALPLACEMENT(" + Ref(postavljanjeKata) + "," + Ref(osiSvijeta) + ")");
}

std::int32_t DodajSvojstvo(TIfcPisac& p, std::string_view naziv, std::string_view vrijednost) {
  return p.DodajEntitet("IFCPROPERTYSINGLEVALUE(" + IfcTekst(naziv) + ",$,IFCLABEL(" +
                        IfcTekst(vrijednost) + "),$)");
}

}  // namespace zopra

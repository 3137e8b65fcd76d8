// The entity writer and the small entity groups that recur in the model.
#include "ifc/ZopraIFC.h"

namespace zopra {

std::int32_t TIfcPisac::DodajEntitet(std::string_view tekst) {
  ++BrojEntiteta;
  std::string linija = Ref(BrojEntiteta);
  linija += '=';
  linija += tekst;
  linija += ';';
  Linije.push_back(std::move(linija));
  return BrojEntiteta;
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

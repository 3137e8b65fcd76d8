// Pieces shared by the bars and the mesh sheets of the model.
#include "ifc/model/Interno.h"

namespace zopra::ifc {

std::string ListaRef(const std::vector<std::int32_t>& brojevi) {
  std::string lista = "(";
  for (std::size_t i = 0; i < brojevi.size(); ++i) {
    if (i > 0) lista += ',';
    lista += Ref(brojevi[i]);
  }
  return lista + ")";
}

TSmjestaj DodajSmjestaj(TIfcPisac& p, const std::vector<std::int32_t>& tijela) {
  const std::int32_t prikaz =
      p.DodajEntitet("IFCSHAPEREPRESENTATION(" + Ref(Kontekst) + ",'Body','AdvancedSweptSolid'," +
                     ListaRef(tijela) + ")");
  const std::int32_t oblik = p.DodajEntitet("IFCPRODUCTDEFINITIONSHAPE($,$,(" + Ref(prikaz) + "))");
  return {oblik, DodajPostavljanje(p, PostavljanjeKata, OsiSvijeta)};
}

}  // namespace zopra::ifc

namespace zopra::ifc {

std::int32_t DodajMjeru(TIfcPisac& p, std::string_view naziv, std::string_view tip,
                        std::string_view vrijednost) {
  return p.DodajEntitet("IFCPROPERTYSINGLEVALUE(" + IfcTekst(naziv) + ",$," + std::string(tip) +
                        "(" + std::string(vrijednost) + "),$)");
}

std::string Materijal(const TIzvoz& iz, std::string_view naziv) {
  return "IFCMATERIAL(" + IfcTekst(naziv) + (iz.Ifc4 ? ",$,$)" : ")");
}

void DodajSkupSvojstava(TIzvoz& iz, std::string_view uloga, std::string_view naziv,
                        const std::vector<std::int32_t>& svojstva,
                        const std::vector<std::int32_t>& objekti) {
  if (svojstva.empty() || objekti.empty()) return;
  const std::string u(uloga);
  const std::int32_t skup = iz.Pisac.DodajEntitet(
      "IFCPROPERTYSET(" + iz.Korijen(u) + "," + IfcTekst(naziv) + ",$," + ListaRef(svojstva) + ")");
  iz.Pisac.DodajEntitet("IFCRELDEFINESBYPROPERTIES(" + iz.Korijen(u + "-veza") + ",$,$," +
                        ListaRef(objekti) + "," + Ref(skup) + ")");
}

}  // namespace zopra::ifc

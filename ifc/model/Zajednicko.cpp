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

// The fixed head of the model and the slab's design properties.
#include "ifc/model/Interno.h"

#include <cassert>

namespace zopra::ifc {
namespace {

void PisiVlasnikaIJedinice(TIzvoz& iz, std::chrono::sys_seconds utc) {
  TIfcPisac& p = iz.Pisac;
  // The literal references here and in the next two functions count on an empty writer: this
  // person becomes #1, the owner history #5, the unit assignment #10. An entity inserted or moved
  // within the head shifts the later numbers, and the constants in Interno.h must follow.
  p.DodajEntitet("IFCPERSON($,'Projektant',$,$,$,$,$,$)");
  p.DodajEntitet("IFCORGANIZATION($,'Projektni ured',$,$,$)");
  p.DodajEntitet("IFCPERSONANDORGANIZATION(#1,#2,$)");
  p.DodajEntitet("IFCAPPLICATION(#2,'1.0','Zopra - proracun AB zopre','Zopra')");
  // The creation time as an IFC time stamp: seconds since 1970-01-01 00:00:00 UTC.
  p.DodajEntitet("IFCOWNERHISTORY(#3,#4,$,.ADDED.,$,$,$," +
                 std::to_string(utc.time_since_epoch().count()) + ")");
  p.DodajEntitet("IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.)");
  p.DodajEntitet("IFCSIUNIT(*,.AREAUNIT.,$,.SQUARE_METRE.)");
  p.DodajEntitet("IFCSIUNIT(*,.VOLUMEUNIT.,$,.CUBIC_METRE.)");
  p.DodajEntitet("IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.)");
  p.DodajEntitet("IFCUNITASSIGNMENT((#6,#7,#8,#9))");
  DodajTocku(p, 0, 0, 0);
  p.DodajEntitet("IFCDIRECTION((0.,0.,1.))");
  p.DodajEntitet("IFCDIRECTION((1.,0.,0.))");
  // Origin #11, then z axis #12, then x axis #13; y follows from these two. The result, #14,
  // serves as the axes of every local placement, so no placement moves or turns anything.
  p.DodajEntitet("IFCAXIS2PLACEMENT3D(#11,#12,#13)");
  p.DodajEntitet("IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#14,$)");
}

// Project, site, building and storey, each placed in the one above and aggregated by it.
void PisiProstornuStrukturu(TIzvoz& iz, const TUlaz& ulaz) {
  TIfcPisac& p = iz.Pisac;
  p.DodajEntitet("IFCPROJECT(" + iz.Korijen() + "," + IfcTekst(ulaz.Naziv) + ",$,$,$,$,(#15),#10)");
  // The site's placement has no parent and is therefore absolute; building, storey and slab chain
  // to it through #17, #19 and #21.
  p.DodajEntitet("IFCLOCALPLACEMENT($,#14)");
  p.DodajEntitet("IFCSITE(" + iz.Korijen() + "," + IfcTekst("Gradilište") +
                 ",$,$,#17,$,$,.ELEMENT.,$,$,$,$,$)");
  p.DodajEntitet("IFCLOCALPLACEMENT(#17,#14)");
  p.DodajEntitet("IFCBUILDING(" + iz.Korijen() + "," + IfcTekst("Građevina") +
                 ",$,$,#19,$,$,.ELEMENT.,$,$,$)");
  p.DodajEntitet("IFCLOCALPLACEMENT(#19,#14)");
  p.DodajEntitet("IFCBUILDINGSTOREY(" + iz.Korijen() + "," + IfcTekst("Etaža") +
                 ",$,$,#21,$,$,.ELEMENT.,0.)");
  // Written once the storey #22 exists, these three link project to site, site to building and
  // building to storey.
  p.DodajEntitet("IFCRELAGGREGATES(" + iz.Korijen() + ",$,$,#16,(#18))");
  p.DodajEntitet("IFCRELAGGREGATES(" + iz.Korijen() + ",$,$,#18,(#20))");
  p.DodajEntitet("IFCRELAGGREGATES(" + iz.Korijen() + ",$,$,#20,(#22))");
}

// The slab: a rectangle over the outer faces of the supports, extruded from z = 0 to h.
void PisiPlocu(TIzvoz& iz, const TUlaz& ulaz) {
  TIfcPisac& p = iz.Pisac;
  p.DodajEntitet("IFCLOCALPLACEMENT(#21,#14)");
  // A rectangle profile is centred on its position, so the centre goes to half of Lx and Ly while
  // the sides are longer by t: Lx = 5 and t = 0.2 give a centre at 2.5 and a width of 5.2,
  // reaching from -0.1 to 5.1 in x.
  p.DodajEntitet("IFCCARTESIANPOINT((" + IfcBroj(ulaz.Lx / 2) + "," + IfcBroj(ulaz.Ly / 2) + "))");
  p.DodajEntitet("IFCAXIS2PLACEMENT2D(#27,$)");
  p.DodajEntitet("IFCRECTANGLEPROFILEDEF(.AREA.,$,#28," + IfcBroj(ulaz.Lx + ulaz.t) + "," +
                 IfcBroj(ulaz.Ly + ulaz.t) + ")");
  p.DodajEntitet("IFCEXTRUDEDAREASOLID(#29,#14,#12," + IfcBroj(ulaz.h) + ")");
  p.DodajEntitet("IFCSHAPEREPRESENTATION(#15,'Body','SweptSolid',(#30))");
  p.DodajEntitet("IFCPRODUCTDEFINITIONSHAPE($,$,(#31))");
  p.DodajEntitet("IFCSLAB(" + iz.Korijen() + "," + IfcTekst(ulaz.Naziv) + "," +
                 IfcTekst("AB zopra h = " + FmtZarez(0, ulaz.h * 100) + " cm") +
                 ",$,#26,#32,$,.FLOOR.)");
  p.DodajEntitet("IFCMATERIAL(" + IfcTekst("Beton " + ulaz.Beton) + ")");
  p.DodajEntitet("IFCRELASSOCIATESMATERIAL(" + iz.Korijen() + ",$,$,(#33),#34)");
  // Sipke and Listovi leave the slab out, so it enters the storey relation but not the steel one.
  iz.Elementi.push_back(Ploca);
}

}  // namespace

void PisiGlavu(TIzvoz& iz, const TUlaz& ulaz, std::chrono::sys_seconds utc) {
  PisiVlasnikaIJedinice(iz, utc);
  PisiProstornuStrukturu(iz, ulaz);
  PisiPlocu(iz, ulaz);
  // Catches a changed entity count in debug builds only, since NDEBUG removes it; two swapped
  // entities would pass.
  assert(iz.Pisac.BrojEntiteta == 35);
}

std::int32_t PisiSvojstva(TIzvoz& iz, const TUlaz& ulaz, const TRezultat& rez) {
  TIfcPisac& p = iz.Pisac;
  // Braced initialisers run left to right, so the properties are numbered in the order listed.
  std::vector<std::int32_t> svojstva = {
      DodajSvojstvo(p, "Debljina", FmtZarez(1, ulaz.h * 100) + " cm"),
      DodajSvojstvo(p, "Beton", ulaz.Beton),
      DodajSvojstvo(p, "Armatura", "B500B"),
      DodajSvojstvo(p, "Zaštitni sloj", FmtZarez(0, ulaz.cnom) + " mm"),
      DodajSvojstvo(p, "Nosivost", rez.JedanSmjer ? "jedan smjer" : "dva smjera"),
      DodajSvojstvo(p, "Dodatno stalno opterećenje", FmtZarez(2, ulaz.gDod) + " kN/m2"),
      DodajSvojstvo(p, "Uporabno opterećenje", FmtZarez(2, ulaz.q) + " kN/m2"),
  };
  for (const TLokacija& l : rez.Lok)
    if (l.Aktivna) svojstva.push_back(DodajSvojstvo(p, l.Naziv, l.Opis));
  svojstva.push_back(
      DodajSvojstvo(p, "Masa armature", FmtZarez(1, rez.MasaSipki + rez.MasaMreza) + " kg"));
  // The set must follow its properties because ListaRef needs their numbers; the relation below
  // then ties it to slab #33.
  const std::int32_t skup = p.DodajEntitet("IFCPROPERTYSET(" + iz.Korijen() +
                                           ",'Zopra_Proracun',$," + ListaRef(svojstva) + ")");
  p.DodajEntitet("IFCRELDEFINESBYPROPERTIES(" + iz.Korijen() + ",$,$,(#33)," + Ref(skup) + ")");
  return p.DodajEntitet("IFCMATERIAL('B500B')");
}

}  // namespace zopra::ifc

// The fixed head of the model from the project data, and the slab's properties and quantities.
#include "ifc/model/Interno.h"

#include <cassert>
#include <cmath>
#include <optional>

namespace zopra::ifc {
namespace {

// A text attribute: its literal, or "$" for an empty field (the model states nothing rather
// than a placeholder).
std::string IliNista(std::string_view tekst) { return tekst.empty() ? "$" : IfcTekst(tekst); }

// The design office of the owner history; IFC requires the organisation's name, so an office not
// entered stays an empty text.
std::string UredProjekta(const TPodaciProjekta& p) { return p.Tvrtka; }

void PisiVlasnikaIJedinice(TIzvoz& iz, const TUlaz& ulaz, std::chrono::sys_seconds utc) {
  TIfcPisac& p = iz.Pisac;
  // The person's family name carries the designer as entered (titles and all): IFC asks for a
  // family or a given name, and splitting a typed name guesses.
  p.DodajEntitet("IFCPERSON($," + IfcTekst(ulaz.Projekt.Projektant) + ",$,$,$,$,$,$)");
  p.DodajEntitet("IFCORGANIZATION($," + IfcTekst(UredProjekta(ulaz.Projekt)) + ",$,$,$)");
  p.DodajEntitet("IFCPERSONANDORGANIZATION(#1,#2,$)");
  p.DodajEntitet("IFCORGANIZATION($,'Zopra',$,$,$)");
  p.DodajEntitet("IFCAPPLICATION(#4,'1.0','Zopra - proracun AB zopre','Zopra')");
  // The creation time as an IFC time stamp: seconds since 1970-01-01 00:00:00 UTC.
  p.DodajEntitet("IFCOWNERHISTORY(#3,#5,$,.ADDED.,$,$,$," +
                 std::to_string(utc.time_since_epoch().count()) + ")");
  p.DodajEntitet("IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.)");
  p.DodajEntitet("IFCSIUNIT(*,.AREAUNIT.,$,.SQUARE_METRE.)");
  p.DodajEntitet("IFCSIUNIT(*,.VOLUMEUNIT.,$,.CUBIC_METRE.)");
  p.DodajEntitet("IFCSIUNIT(*,.MASSUNIT.,.KILO.,.GRAM.)");
  p.DodajEntitet("IFCSIUNIT(*,.PRESSUREUNIT.,.KILO.,.PASCAL.)");  // loads in kN/m2
  p.DodajEntitet("IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.)");
  p.DodajEntitet("IFCUNITASSIGNMENT((#7,#8,#9,#10,#11,#12))");
  DodajTocku(p, 0, 0, 0);
  p.DodajEntitet("IFCDIRECTION((0.,0.,1.))");
  p.DodajEntitet("IFCDIRECTION((1.,0.,0.))");
  p.DodajEntitet("IFCAXIS2PLACEMENT3D(#14,#15,#16)");
  p.DodajEntitet("IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#17,$)");
}

// The storey's elevation [m] as entered; nothing for an empty or unreadable field.
std::optional<double> KotaEtaze(const TPodaciProjekta& pp) {
  const double kota = CitajBroj(pp.KotaEtaze, std::nan(""));
  if (!std::isfinite(kota)) return std::nullopt;
  return kota;
}

// Project, site, building and storey, each placed in the one above and aggregated by it; the
// storey's placement lies at its elevation, so the slab's bottom face is at the storey's level.
void PisiProstornuStrukturu(TIzvoz& iz, const TUlaz& ulaz) {
  TIfcPisac& p = iz.Pisac;
  const TPodaciProjekta& pp = ulaz.Projekt;
  const std::string imeProjekta = pp.BrojProjekta.empty() ? ulaz.Naziv : pp.BrojProjekta;
  p.DodajEntitet("IFCPROJECT(" + iz.Korijen("projekt") + "," + IliNista(imeProjekta) + ",$,$," +
                 IliNista(pp.BrojProjekta.empty() ? "" : ulaz.Naziv) + ",$,(#18),#13)");
  p.DodajEntitet("IFCLOCALPLACEMENT($,#17)");
  p.DodajEntitet("IFCSITE(" + iz.Korijen("gradiliste") + "," + IliNista(pp.Lokacija) +
                 ",$,$,#20,$,$,.ELEMENT.,$,$,$,$,$)");
  p.DodajEntitet("IFCLOCALPLACEMENT(#20,#17)");
  p.DodajEntitet("IFCBUILDING(" + iz.Korijen("gradjevina") + "," + IliNista(pp.Gradjevina) +
                 ",$,$,#22,$,$,.ELEMENT.,$,$,$)");
  const std::optional<double> kota = KotaEtaze(pp);
  DodajTocku(p, 0, 0, kota.value_or(0));
  p.DodajEntitet("IFCAXIS2PLACEMENT3D(#24,#15,#16)");
  p.DodajEntitet("IFCLOCALPLACEMENT(#22,#25)");
  p.DodajEntitet("IFCBUILDINGSTOREY(" + iz.Korijen("etaza") + "," + IliNista(pp.Etaza) +
                 ",$,$,#26,$,$,.ELEMENT.," + (kota ? IfcBroj(*kota) : "$") + ")");
  p.DodajEntitet("IFCRELAGGREGATES(" + iz.Korijen("projekt-gradiliste") + ",$,$,#19,(#21))");
  p.DodajEntitet("IFCRELAGGREGATES(" + iz.Korijen("gradiliste-gradjevina") + ",$,$,#21,(#23))");
  p.DodajEntitet("IFCRELAGGREGATES(" + iz.Korijen("gradjevina-etaza") + ",$,$,#23,(#27))");
}

// The slab: a rectangle over the outer faces of the supports, extruded from z = 0 to h.
void PisiPlocu(TIzvoz& iz, const TUlaz& ulaz) {
  TIfcPisac& p = iz.Pisac;
  p.DodajEntitet("IFCLOCALPLACEMENT(#26,#17)");
  p.DodajEntitet("IFCCARTESIANPOINT((" + IfcBroj(ulaz.Lx / 2) + "," + IfcBroj(ulaz.Ly / 2) + "))");
  p.DodajEntitet("IFCAXIS2PLACEMENT2D(#32,$)");
  p.DodajEntitet("IFCRECTANGLEPROFILEDEF(.AREA.,$,#33," + IfcBroj(ulaz.Lx + ulaz.t) + "," +
                 IfcBroj(ulaz.Ly + ulaz.t) + ")");
  p.DodajEntitet("IFCEXTRUDEDAREASOLID(#34,#17,#15," + IfcBroj(ulaz.h) + ")");
  p.DodajEntitet("IFCSHAPEREPRESENTATION(#18,'Body','SweptSolid',(#35))");
  p.DodajEntitet("IFCPRODUCTDEFINITIONSHAPE($,$,(#36))");
  p.DodajEntitet("IFCSLAB(" + iz.Korijen("ploca") + "," + IfcTekst(ulaz.Naziv) + "," +
                 IfcTekst("AB zopra h = " + FmtZarez(0, ulaz.h * 100) + " cm") + ",$,#31,#37," +
                 IliNista(OznakaPloce(ulaz)) + ",.FLOOR.)");
  p.DodajEntitet(Materijal(iz, "Beton " + ulaz.Beton));
  p.DodajEntitet("IFCRELASSOCIATESMATERIAL(" + iz.Korijen("beton-ploce") + ",$,$,(#38),#39)");
  iz.Elementi.push_back(Ploca);
}

// Whether the slab is exposed to the weather, as far as its exposure class (EN 206, Table 1)
// tells: XC1 is dry indoor air or permanently wet; XC4, sea air (XS) and freeze-thaw (XF) are
// outdoors; the other classes are met on either side.
std::optional<bool> Vanjska(const TUlaz& ulaz) {
  if (ulaz.RazredIzlozenosti >= NaziviIzlozenosti.size()) return std::nullopt;
  const std::string_view r = NaziviIzlozenosti[ulaz.RazredIzlozenosti];
  if (r == "XC1") return false;
  if (r == "XC4" || r.starts_with("XS") || r.starts_with("XF")) return true;
  return std::nullopt;
}

// Pset_SlabCommon: the slab carries load; whether it is external where its exposure says so; the
// fire resistance asked for, as the class names it ("REI 90", "R 90" for load bearing alone).
void PisiZajednickaSvojstva(TIzvoz& iz, const TUlaz& ulaz) {
  TIfcPisac& p = iz.Pisac;
  std::vector<std::int32_t> svojstva;
  if (const std::string oznaka = OznakaPloce(ulaz); !oznaka.empty())
    svojstva.push_back(DodajMjeru(p, "Reference", "IFCIDENTIFIER", IfcTekst(oznaka)));
  svojstva.push_back(DodajMjeru(p, "LoadBearing", "IFCBOOLEAN", IfcIstina(true)));
  if (const std::optional<bool> vanjska = Vanjska(ulaz))
    svojstva.push_back(DodajMjeru(p, "IsExternal", "IFCBOOLEAN", IfcIstina(*vanjska)));
  if (ulaz.Pozar > 0 && ulaz.Pozar < MinutePozara.size()) {
    const std::string razred =
        (ulaz.PozarOdvaja ? "REI " : "R ") + std::to_string(MinutePozara[ulaz.Pozar]);
    svojstva.push_back(DodajMjeru(p, "FireRating", "IFCLABEL", IfcTekst(razred)));
  }
  DodajSkupSvojstava(iz, "ploca-pset-common", "Pset_SlabCommon", svojstva, {Ploca});
}

// Qto_SlabBaseQuantities of the slab's body: the rectangle over the supports' outer faces.
void PisiKolicine(TIzvoz& iz, const TUlaz& ulaz) {
  TIfcPisac& p = iz.Pisac;
  const double a = ulaz.Lx + ulaz.t, b = ulaz.Ly + ulaz.t;
  const auto kolicina = [&](std::string_view vrsta, std::string_view naziv, double x) {
    // IFC4 adds the formula after the value.
    return p.DodajEntitet(std::string(vrsta) + "(" + IfcTekst(naziv) + ",$,$," + IfcBroj(x) +
                          (iz.Ifc4 ? ",$)" : ")"));
  };
  const std::vector<std::int32_t> kolicine = {
      kolicina("IFCQUANTITYLENGTH", "Width", ulaz.h),
      kolicina("IFCQUANTITYLENGTH", "Perimeter", 2 * (a + b)),
      kolicina("IFCQUANTITYAREA", "GrossArea", a * b),
      kolicina("IFCQUANTITYAREA", "NetArea", a * b),
      kolicina("IFCQUANTITYVOLUME", "GrossVolume", a * b * ulaz.h),
      kolicina("IFCQUANTITYVOLUME", "NetVolume", a * b * ulaz.h),
  };
  const std::int32_t skup =
      p.DodajEntitet("IFCELEMENTQUANTITY(" + iz.Korijen("ploca-qto") +
                     ",'Qto_SlabBaseQuantities',$,$," + ListaRef(kolicine) + ")");
  p.DodajEntitet("IFCRELDEFINESBYPROPERTIES(" + iz.Korijen("ploca-qto-veza") + ",$,$," +
                 ListaRef({Ploca}) + "," + Ref(skup) + ")");
}

}  // namespace

std::string OznakaPloce(const TUlaz& ulaz) {
  std::string_view naziv = ulaz.Naziv;
  for (const std::string_view crta : {" - ", " \u2013 "})
    if (const std::size_t i = naziv.find(crta); i != std::string_view::npos)
      naziv = naziv.substr(0, i);
  const std::size_t prvi = naziv.find_first_not_of(' ');
  if (prvi == std::string_view::npos) return {};
  return std::string(naziv.substr(prvi, naziv.find_last_not_of(' ') - prvi + 1));
}

std::string OznakaUModelu(const TUlaz& ulaz, std::string_view kratka) {
  const std::string ploca = OznakaPloce(ulaz);
  return ploca.empty() ? std::string(kratka) : ploca + "-" + std::string(kratka);
}

void PisiGlavu(TIzvoz& iz, const TUlaz& ulaz, std::chrono::sys_seconds utc) {
  PisiVlasnikaIJedinice(iz, ulaz, utc);
  PisiProstornuStrukturu(iz, ulaz);
  PisiPlocu(iz, ulaz);
  assert(iz.Pisac.BrojEntiteta == EntitetaGlave);
}

std::int32_t PisiSvojstva(TIzvoz& iz, const TUlaz& ulaz, const TRezultat& rez) {
  PisiZajednickaSvojstva(iz, ulaz);
  PisiKolicine(iz, ulaz);
  TIfcPisac& p = iz.Pisac;
  const auto duljina = [&](std::string_view naziv, double m) {
    return DodajMjeru(p, naziv, "IFCPOSITIVELENGTHMEASURE", IfcBroj(m));
  };
  const auto opterecenje = [&](std::string_view naziv, double kNm2) {  // kPa = kN/m2
    return DodajMjeru(p, naziv, "IFCPRESSUREMEASURE", IfcBroj(kNm2));
  };
  const auto masa = [&](std::string_view naziv, double kg) {
    return DodajMjeru(p, naziv, "IFCMASSMEASURE", IfcBroj(kg));
  };
  std::vector<std::int32_t> svojstva = {
      duljina("Debljina", ulaz.h),
      DodajSvojstvo(p, "Beton", ulaz.Beton),
      DodajSvojstvo(p, "Armatura", "B500B"),
      duljina("Zaštitni sloj", ulaz.cnom / 1000),
      DodajSvojstvo(p, "Nosivost", rez.JedanSmjer ? "jedan smjer" : "dva smjera"),
      opterecenje("Dodatno stalno opterećenje", ulaz.gDod),
      opterecenje("Uporabno opterećenje", ulaz.q),
  };
  for (const TLokacija& l : rez.Lok)
    if (l.Aktivna) svojstva.push_back(DodajSvojstvo(p, l.Naziv, l.Opis));
  svojstva.push_back(masa("Masa šipki", rez.MasaSipki));
  svojstva.push_back(masa("Masa mreža", rez.MasaMreza));
  svojstva.push_back(masa("Masa armature", rez.MasaSipki + rez.MasaMreza));
  DodajSkupSvojstava(iz, "ploca-proracun", "Zopra_Proracun", svojstva, {Ploca});
  return p.DodajEntitet(Materijal(iz, "B500B"));
}

}  // namespace zopra::ifc

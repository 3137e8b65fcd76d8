// Laid mesh sheet pieces: every wire a swept disk, one IFCREINFORCINGMESH per piece, tagged
// with the piece's mark.
#include "ifc/model/Interno.h"

#include <cmath>
#include <map>
#include <numbers>

namespace zopra::ifc {
namespace {

// The catalogue diameter comes in mm and the area leaves in m2: 8 mm gives pi * 0.008 * 0.008 / 4
// = 0.0000503, small enough that the callers write it with eight decimals.
double PovrsinaZice(double fiMm) {  // m2
  const double d = fiMm / 1000;
  return std::numbers::pi * d * d / 4;
}

// What identifies a laid piece in the project: its mark, mesh, zone and where it lies.
std::string UlogaLista(const TListMreze& l) {
  // Korijen derives the GlobalId from this text when no GUID source is given, so changing the
  // parts, their order or the separators changes the identity of every sheet in a re-export. The
  // sheet number List is left out: cutting the same piece from another sheet keeps its GlobalId.
  std::string k = "list|" + OznakaKomada(l) + "|" + std::to_string(l.Mreza) + "|" +
                  std::to_string(l.Zona) + (l.Gornja ? "|g" : "|d") + (l.UzduzneX ? "|x" : "|y");
  // Four decimals of a metre, so X = 1.25 adds "|1.2500" and differences well below 0.1 mm
  // normally leave the identity as it was.
  for (const double x : {l.X, l.Y, l.Dx, l.Dy, l.Visina}) {
    k += '|';
    k += FmtTocka(4, x);
  }
  return k;
}

// The piece as the mesh schedule and the cutting plan name it: mark, mesh, sheet, cut size.
void DodajSvojstvaLista(TIzvoz& iz, const TUlaz& ulaz, const TListMreze& l, const TMreza& m,
                        const std::string& uloga, std::int32_t mreza) {
  TIfcPisac& p = iz.Pisac;
  std::vector<std::int32_t> v;
  // A mark of 0 means the piece is unmarked, and the property is then omitted; List below follows
  // the same rule.
  if (l.Oznaka > 0)
    v.push_back(
        DodajMjeru(p, "Oznaka", "IFCIDENTIFIER", IfcTekst(OznakaUModelu(ulaz, OznakaKomada(l)))));
  v.push_back(DodajSvojstvo(p, "Mreza", m.Naziv));
  if (l.List > 0) v.push_back(DodajMjeru(p, "List", "IFCINTEGER", std::to_string(l.List)));
  // Length is measured along the longitudinal wires: a piece with Dx = 6 and Dy = 2.15 is 6 long
  // if they run along x, 2.15 if along y.
  v.push_back(DodajMjeru(p, "DuljinaKomada", "IFCPOSITIVELENGTHMEASURE",
                         IfcBroj(l.UzduzneX ? l.Dx : l.Dy)));
  v.push_back(
      DodajMjeru(p, "SirinaKomada", "IFCPOSITIVELENGTHMEASURE", IfcBroj(l.UzduzneX ? l.Dy : l.Dx)));
  v.push_back(DodajSvojstvo(p, "Zona", l.Gornja ? "gornja" : "donja"));
  // The suffix keeps the set's role apart from the mesh's own, which uses the bare text.
  DodajSkupSvojstava(iz, uloga + "|svojstva", "Zopra_Mreza", v, {mreza});
}

void DodajList(TIzvoz& iz, const TUlaz& ulaz, const TRezultat& rez, std::size_t indeks,
               const TKatalogMreza& katalog) {
  const TListMreze& l = rez.Listovi[indeks];
  const TMreza& m = MrezaKataloga(katalog, l.Mreza);
  TIfcPisac& p = iz.Pisac;
  const double duljina = l.UzduzneX ? l.Dx : l.Dy, sirina = l.UzduzneX ? l.Dy : l.Dx;
  std::vector<std::int32_t> tijela;
  // ZiceLista returns straight lines of two points, so the first and last point describe the whole
  // wire; its radius is already in metres.
  for (const TSrednjaLinija& z : ZiceLista(rez, indeks, katalog)) {
    const TTocka3 &a = z.Tocke.front(), &b = z.Tocke.back();
    tijela.push_back(DodajSegment(p, a.X, a.Y, a.Z, b.X, b.Y, b.Z, z.R));
  }
  const TSmjestaj smjestaj = DodajSmjestaj(p, tijela);

  const std::string zona = l.Gornja ? "gornja zona" : "donja zona";
  // The tag is the piece's mark on the drawing and in its cutting plan ("M3"); a piece laid
  // without marks carries its mesh's name.
  const std::string oznaka = l.Oznaka > 0 ? OznakaUModelu(ulaz, OznakaKomada(l)) : m.Naziv;
  const std::string uloga = UlogaLista(l);
  // Diameters and spacings are converted from mm to m here, while the piece's own dimensions are
  // in metres already.
  const std::int32_t mreza = p.DodajEntitet(
      "IFCREINFORCINGMESH(" + iz.Korijen(uloga) + "," + IfcTekst(m.Naziv) + "," +
      IfcTekst("Mreža, " + zona) + ",$," + Ref(smjestaj.Postavljanje) + "," + Ref(smjestaj.Oblik) +
      "," + IfcTekst(oznaka) + ",'B500B'," + IfcBroj(duljina) + "," + IfcBroj(sirina) + "," +
      IfcBroj(m.FiUzduzne / 1000) + "," + IfcBroj(m.FiPoprecne / 1000) + "," +
      FmtTocka(8, PovrsinaZice(m.FiUzduzne)) + "," + FmtTocka(8, PovrsinaZice(m.FiPoprecne)) + "," +
      IfcBroj(m.RazmakUzduzne / 1000) + "," + IfcBroj(m.RazmakPoprecne / 1000) +
      (iz.Ifc4 ? ",.NOTDEFINED.)" : ")"));
  // PisiVeze later reads both lists: Elementi for the storey, Listovi for the steel and the slab.
  // One entry per piece, in laying order, is also what lets PisiListove match entities to pieces.
  iz.Elementi.push_back(mreza);
  iz.Listovi.push_back(mreza);
  DodajSvojstvaLista(iz, ulaz, l, m, uloga, mreza);
}

// IFC4: one mesh type per mesh and cut piece (per mark), typing every piece cut to it.
void PisiTipoveMreza(TIzvoz& iz, const TUlaz& ulaz, const TRezultat& rez,
                     const std::vector<std::int32_t>& komadi, const TKatalogMreza& katalog) {
  // Keyed by mesh and mark, so types come out in that order, not in laying order: pieces (2,1),
  // (1,3), (2,1) give group (1,3) with index 1, then (2,1) with indices 0 and 2.
  std::map<std::pair<std::int32_t, std::int32_t>, std::vector<std::size_t>> skupine;
  for (std::size_t i = 0; i < rez.Listovi.size(); ++i)
    skupine[{rez.Listovi[i].Mreza, rez.Listovi[i].Oznaka}].push_back(i);
  for (const auto& [kljuc, indeksi] : skupine) {
    // The group's first piece supplies the type's length, width and mark.
    const TListMreze& l = rez.Listovi[indeksi.front()];
    const TMreza& m = MrezaKataloga(katalog, l.Mreza);
    const std::string oznaka = l.Oznaka > 0 ? OznakaUModelu(ulaz, OznakaKomada(l)) : m.Naziv;
    const std::string uloga = "tip-mreze|" + std::to_string(kljuc.first) + "|" + oznaka;
    const std::int32_t tip = iz.Pisac.DodajEntitet(
        "IFCREINFORCINGMESHTYPE(" + iz.Korijen(uloga) + "," + IfcTekst(m.Naziv) + ",$,$,$,$," +
        IfcTekst(oznaka) + ",$,.NOTDEFINED.," + IfcBroj(l.UzduzneX ? l.Dx : l.Dy) + "," +
        IfcBroj(l.UzduzneX ? l.Dy : l.Dx) + "," + IfcBroj(m.FiUzduzne / 1000) + "," +
        IfcBroj(m.FiPoprecne / 1000) + "," + FmtTocka(8, PovrsinaZice(m.FiUzduzne)) + "," +
        FmtTocka(8, PovrsinaZice(m.FiPoprecne)) + "," + IfcBroj(m.RazmakUzduzne / 1000) + "," +
        IfcBroj(m.RazmakPoprecne / 1000) + ",$,$)");
    std::vector<std::int32_t> tipizirani;
    // komadi runs parallel to rez.Listovi: entry i is the entity number of piece i.
    for (const std::size_t i : indeksi) tipizirani.push_back(komadi[i]);
    iz.Pisac.DodajEntitet("IFCRELDEFINESBYTYPE(" + iz.Korijen(uloga + "-veza") + ",$,$," +
                          ListaRef(tipizirani) + "," + Ref(tip) + ")");
  }
}

}  // namespace

void PisiListove(TIzvoz& iz, const TUlaz& ulaz, const TRezultat& rez,
                 const TKatalogMreza& katalog) {
  // Remembered so that the slice below starts at this call's first piece, whatever the list held
  // before.
  const std::size_t prije = iz.Listovi.size();
  for (std::size_t i = 0; i < rez.Listovi.size(); ++i) DodajList(iz, ulaz, rez, i, katalog);
  // IFC2X3 has no mesh type entity. The types follow all the pieces because their relations refer
  // to the pieces' entity numbers.
  if (iz.Ifc4)
    PisiTipoveMreza(iz, ulaz, rez,
                    {iz.Listovi.begin() + static_cast<std::ptrdiff_t>(prije), iz.Listovi.end()},
                    katalog);
}

}  // namespace zopra::ifc

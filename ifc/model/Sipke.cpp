// Bars of the schedule: straight, hooked, U-bars and chairs, each with its centre-line solid, and
// the property sets of its position (shape code, bending dimensions, mandrel, lengths, mass).
#include "core/ZopraSavijanje.h"
#include "ifc/model/Interno.h"

#include <cmath>
#include <numbers>

namespace zopra::ifc {
namespace {

constexpr std::uint8_t OblikU = 2, OblikJahac = 3;

// A polyline through the points swept by a disk of its radius; returns the solid.
std::int32_t DodajPoliliniju(TIfcPisac& p, const TSrednjaLinija& linija) {
  std::vector<std::int32_t> brojevi;
  for (const TTocka3& t : linija.Tocke) brojevi.push_back(DodajTocku(p, t.X, t.Y, t.Z));
  const std::int32_t os = p.DodajEntitet("IFCPOLYLINE(" + ListaRef(brojevi) + ")");
  // The parameter runs 0 .. number of segments along a polyline.
  return p.DodajEntitet("IFCSWEPTDISKSOLID(" + Ref(os) + "," + IfcBroj(linija.R) + ",$,0.," +
                        std::to_string(linija.Tocke.size() - 1) + ".)");
}

// What a bar is in the model besides its position: its name, object type and role. A U-bar
// closes the slab's edge (EDGE); chairs and distribution bars carry no design force and are
// named by their object type (USERDEFINED requires one).
struct TVrstaSipke {
  std::string Naziv, TipObjekta, Uloga;
};

TVrstaSipke VrstaSipke(const TPozicija& poz) {
  const std::string oznaka = "Poz " + std::to_string(poz.Broj), fi = FmtZarez(0, poz.Fi);
  if (poz.Oblik == OblikJahac) return {oznaka + " jahač %%c" + fi, "'Jahac'", ".USERDEFINED."};
  if (poz.Opis.find("razdjelna") != std::string::npos)
    return {oznaka + " %%c" + fi, "'Razdjelna'", ".USERDEFINED."};
  if (poz.Oblik == OblikU) return {oznaka + " %%c" + fi, "'U-sipka'", ".EDGE."};
  return {oznaka + " %%c" + fi, "$", ".MAIN."};
}

// What identifies a position in the project: its number and piece, and everything that shapes
// and places its bars. A change to any of these is a change of the position's bars, and of no
// other position's.
std::string KljucPozicije(const TPozicija& poz) {
  std::string k = "poz|" + std::to_string(poz.Broj) + "|" + std::to_string(poz.Komad) + "|" +
                  std::to_string(poz.Oblik) + (poz.Gornja ? "|g" : "|d");
  for (const double x : {poz.Fi, poz.Duljina, poz.KukaA, poz.KukaB, poz.X1, poz.Y1, poz.X2, poz.Y2,
                         poz.KorakX, poz.KorakY, poz.Visina}) {
    k += '|';
    k += FmtTocka(4, x);
  }
  return k;
}

// The role of one bar of a position: the k-th along its distribution, or a chair by where it
// stands.
std::string UlogaSipke(const TPozicija& poz, std::size_t k, const TSrednjaLinija& linija) {
  if (poz.Oblik != OblikJahac) return KljucPozicije(poz) + "|" + std::to_string(k);
  const TTocka3& t = linija.Tocke.front();
  return KljucPozicije(poz) + "|" + FmtTocka(4, t.X) + "|" + FmtTocka(4, t.Y);
}

// The bar entity at its placement with its body, with the schedule data of its position.
std::int32_t DodajArmaturu(TIzvoz& iz, const TUlaz& ulaz, const TPozicija& poz,
                           const TSmjestaj& smjestaj, const std::string& uloga) {
  const TVrstaSipke vrsta = VrstaSipke(poz);
  const double promjer = poz.Fi / 1000;  // m
  const std::int32_t sipka = iz.Pisac.DodajEntitet(
      "IFCREINFORCINGBAR(" + iz.Korijen(uloga) + "," + IfcTekst(vrsta.Naziv) + "," +
      IfcTekst(poz.Opis) + "," + vrsta.TipObjekta + "," + Ref(smjestaj.Postavljanje) + "," +
      Ref(smjestaj.Oblik) + "," + IfcTekst(OznakaUModelu(ulaz, std::to_string(poz.Broj))) +
      ",'B500B'," + IfcBroj(promjer) + "," + FmtTocka(8, std::numbers::pi * promjer * promjer / 4) +
      "," + IfcBroj(DuljinaSipke(poz)) + "," + vrsta.Uloga + ",.TEXTURED.)");
  iz.Elementi.push_back(sipka);
  iz.Sipke.push_back(sipka);
  return sipka;
}

constexpr std::string_view SlovaMjera = "ABCDE";

// The bending dimensions by the shape code of ISO 3766, as IFC2X3's property set for it names
// them: the code, the legs A–E that the shape has, and the bending radius R of the mandrel.
std::vector<std::int32_t> SvojstvaSavijanja(TIfcPisac& p, const TSavijanje& s) {
  std::vector<std::int32_t> v = {DodajMjeru(p, "BarShapeCode", "IFCLABEL", IfcTekst(s.Sifra))};
  for (std::size_t i = 0; i < s.Mjere.size(); ++i)
    if (s.Mjere[i] > 0)
      v.push_back(
          DodajMjeru(p, SlovaMjera.substr(i, 1), "IFCPOSITIVELENGTHMEASURE", IfcBroj(s.Mjere[i])));
  if (s.Trn > 0) v.push_back(DodajMjeru(p, "R", "IFCPOSITIVELENGTHMEASURE", IfcBroj(s.Trn / 2000)));
  return v;
}

// The schedule line of the position as typed values: mark, shape, dimensions, mandrel, lengths,
// mass of one bar (on the developed length, as the schedule's masses), zone and direction.
std::vector<std::int32_t> SvojstvaPozicije(TIfcPisac& p, const TUlaz& ulaz, const TPozicija& poz,
                                           const TSavijanje& s) {
  const auto duljina = [&](std::string_view naziv, double m) {
    return DodajMjeru(p, naziv, "IFCPOSITIVELENGTHMEASURE", IfcBroj(m));
  };
  std::vector<std::int32_t> v = {
      DodajMjeru(p, "Oznaka", "IFCIDENTIFIER",
                 IfcTekst(OznakaUModelu(ulaz, std::to_string(poz.Broj)))),
      DodajMjeru(p, "Pozicija", "IFCINTEGER", std::to_string(poz.Broj)),
      DodajMjeru(p, "SifraOblika", "IFCLABEL", IfcTekst(s.Sifra)),
      DodajSvojstvo(p, "Oblik", OpisOblika(poz)),
      duljina("Promjer", poz.Fi / 1000),
  };
  for (std::size_t i = 0; i < s.Mjere.size(); ++i)
    if (s.Mjere[i] > 0) v.push_back(duljina(SlovaMjera.substr(i, 1), s.Mjere[i]));
  if (s.Trn > 0) v.push_back(duljina("PromjerTrna", s.Trn / 1000));
  if (s.Razvijena > 0) v.push_back(duljina("RazvijenaDuljina", s.Razvijena));
  if (s.Rezanje > 0) v.push_back(duljina("DuljinaRezanja", s.Rezanje));
  v.push_back(
      DodajMjeru(p, "MasaSipke", "IFCMASSMEASURE", IfcBroj(MasaSipke(poz.Fi) * s.Razvijena)));
  v.push_back(DodajSvojstvo(p, "Zona", poz.Gornja ? "gornja" : "donja"));
  if (poz.Oblik != OblikJahac)
    v.push_back(DodajSvojstvo(p, "Smjer",
                              std::abs(poz.X2 - poz.X1) >= std::abs(poz.Y2 - poz.Y1) ? "x" : "y"));
  if (poz.Razmak > 0) v.push_back(duljina("Razmak", poz.Razmak));  // m
  return v;
}

// A bar's own frame: its first point, and the horizontal direction to its point farthest in plan
// (along the bar, across a chair's feet); z stays up. Every bar of a position has the same shape
// in its frame.
struct TOkvir {
  TTocka3 O;
  double Ex = 1, Ey = 0;
};

TOkvir OkvirLinije(const TSrednjaLinija& l) {
  TOkvir k{l.Tocke.front()};
  double najvise = 0;
  for (const TTocka3& t : l.Tocke) {
    const double dx = t.X - k.O.X, dy = t.Y - k.O.Y;
    if (dx * dx + dy * dy > najvise) najvise = dx * dx + dy * dy, k.Ex = dx, k.Ey = dy;
  }
  const double n = std::sqrt(najvise);
  if (n > 0) k.Ex /= n, k.Ey /= n;
  return k;
}

TSrednjaLinija ULokalne(const TOkvir& k, const TSrednjaLinija& l) {
  TSrednjaLinija lokalna = l;
  for (TTocka3& t : lokalna.Tocke) {
    const double dx = t.X - k.O.X, dy = t.Y - k.O.Y;
    t = {dx * k.Ex + dy * k.Ey, -dx * k.Ey + dy * k.Ex, t.Z - k.O.Z};
  }
  return lokalna;
}

// IFC4: the position as a bar type, its body the first bar in its own frame with the type's
// bending shape code and parameters (the outside dimensions A-E, then the mandrel's radius);
// each bar is that body mapped to its own placement.
std::vector<std::int32_t> PisiPozicijuIfc4(TIzvoz& iz, const TUlaz& ulaz, const TPozicija& poz,
                                           const std::vector<TSrednjaLinija>& linije) {
  TIfcPisac& p = iz.Pisac;
  const TSavijanje s = SavijanjePozicije(poz);
  const TVrstaSipke vrsta = VrstaSipke(poz);
  const std::string kljuc = KljucPozicije(poz);
  const std::int32_t tijelo = DodajPoliliniju(p, ULokalne(OkvirLinije(linije[0]), linije[0]));
  const std::int32_t prikaz = p.DodajEntitet("IFCSHAPEREPRESENTATION(" + Ref(Kontekst) +
                                             ",'Body','AdvancedSweptSolid',(" + Ref(tijelo) + "))");
  const std::int32_t mapa =
      p.DodajEntitet("IFCREPRESENTATIONMAP(" + Ref(OsiSvijeta) + "," + Ref(prikaz) + ")");
  std::string parametri;
  for (const double m : s.Mjere) {
    if (!(m > 0)) continue;
    if (!parametri.empty()) parametri += ',';
    parametri += "IFCLENGTHMEASURE(";
    parametri += IfcBroj(m);
    parametri += ')';
  }
  if (s.Trn > 0) parametri += ",IFCLENGTHMEASURE(" + IfcBroj(s.Trn / 2000) + ")";
  const double promjer = poz.Fi / 1000;
  const bool korisnicka = vrsta.Uloga == ".USERDEFINED.";
  const std::int32_t tip = p.DodajEntitet(
      "IFCREINFORCINGBARTYPE(" + iz.Korijen(kljuc + "|tip") + "," + IfcTekst(vrsta.Naziv) + "," +
      IfcTekst(poz.Opis) + ",$,$,(" + Ref(mapa) + ")," +
      IfcTekst(OznakaUModelu(ulaz, std::to_string(poz.Broj))) + "," +
      (korisnicka ? vrsta.TipObjekta : "$") + "," + vrsta.Uloga + "," + IfcBroj(promjer) + "," +
      FmtTocka(8, std::numbers::pi * promjer * promjer / 4) + "," + IfcBroj(s.Razvijena) +
      ",.TEXTURED.," + IfcTekst(s.Sifra) + "," + (parametri.empty() ? "$" : "(" + parametri + ")") +
      ")");
  const std::int32_t operator3d =
      p.DodajEntitet("IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$," + Ref(Ishodiste) + ",$,$)");
  const std::int32_t preslikano =
      p.DodajEntitet("IFCMAPPEDITEM(" + Ref(mapa) + "," + Ref(operator3d) + ")");
  std::vector<std::int32_t> sipke;
  for (std::size_t k = 0; k < linije.size(); ++k) {
    const TOkvir okvir = OkvirLinije(linije[k]);
    const std::int32_t prikazSipke =
        p.DodajEntitet("IFCSHAPEREPRESENTATION(" + Ref(Kontekst) +
                       ",'Body','MappedRepresentation',(" + Ref(preslikano) + "))");
    const std::int32_t oblik =
        p.DodajEntitet("IFCPRODUCTDEFINITIONSHAPE($,$,(" + Ref(prikazSipke) + "))");
    const std::int32_t tocka = DodajTocku(p, okvir.O.X, okvir.O.Y, okvir.O.Z);
    const std::int32_t smjer = p.DodajEntitet("IFCDIRECTION((" + FmtTocka(6, okvir.Ex) + "," +
                                              FmtTocka(6, okvir.Ey) + ",0.))");
    const std::int32_t osi = p.DodajEntitet("IFCAXIS2PLACEMENT3D(" + Ref(tocka) + "," +
                                            Ref(SmjerZ) + "," + Ref(smjer) + ")");
    const std::int32_t postavljanje =
        p.DodajEntitet("IFCLOCALPLACEMENT(" + Ref(PostavljanjeKata) + "," + Ref(osi) + ")");
    sipke.push_back(
        DodajArmaturu(iz, ulaz, poz, {oblik, postavljanje}, UlogaSipke(poz, k, linije[k])));
  }
  p.DodajEntitet("IFCRELDEFINESBYTYPE(" + iz.Korijen(kljuc + "|tip-veza") + ",$,$," +
                 ListaRef(sipke) + "," + Ref(tip) + ")");
  return sipke;
}

}  // namespace

void PisiSipke(TIzvoz& iz, const TUlaz& ulaz, const TRezultat& rez) {
  for (const TPozicija& poz : rez.Pozicije) {
    const std::vector<TSrednjaLinija> linije = LinijePozicije(poz, rez);
    if (linije.empty()) continue;
    std::vector<std::int32_t> sipke;
    if (iz.Ifc4) {
      sipke = PisiPozicijuIfc4(iz, ulaz, poz, linije);
    } else {
      for (std::size_t k = 0; k < linije.size(); ++k) {
        const std::int32_t tijelo = DodajPoliliniju(iz.Pisac, linije[k]);
        sipke.push_back(DodajArmaturu(iz, ulaz, poz, DodajSmjestaj(iz.Pisac, {tijelo}),
                                      UlogaSipke(poz, k, linije[k])));
      }
    }
    const TSavijanje s = SavijanjePozicije(poz);
    const std::string kljuc = KljucPozicije(poz);
    // IFC4 carries the bending on the bar type; IFC2X3 in its property set of ISO 3766.
    if (!iz.Ifc4)
      DodajSkupSvojstava(iz, kljuc + "|iso3766", "Pset_ReinforcingBarBendingsISOCD3766Common",
                         SvojstvaSavijanja(iz.Pisac, s), sipke);
    DodajSkupSvojstava(iz, kljuc + "|pozicija", "Zopra_Pozicija",
                       SvojstvaPozicije(iz.Pisac, ulaz, poz, s), sipke);
  }
}

}  // namespace zopra::ifc

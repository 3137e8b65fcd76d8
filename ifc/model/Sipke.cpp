// Bars of the schedule: straight, hooked, U-bars and chairs, each with its centre-line solid.
#include "ifc/model/Interno.h"

#include <numbers>

namespace zopra::ifc {
namespace {

constexpr std::uint8_t OblikJahac = 3;

// A polyline through the points swept by a disk of its radius; returns the solid.
std::int32_t DodajPoliliniju(TIfcPisac& p, const TSrednjaLinija& linija) {
  std::vector<std::int32_t> brojevi;
  for (const TTocka3& t : linija.Tocke) brojevi.push_back(DodajTocku(p, t.X, t.Y, t.Z));
  const std::int32_t os = p.DodajEntitet("IFCPOLYLINE(" + ListaRef(brojevi) + ")");
  // The parameter runs 0 .. number of segments along a polyline.
  return p.DodajEntitet("IFCSWEPTDISKSOLID(" + Ref(os) + "," + IfcBroj(linija.R) + ",$,0.," +
                        std::to_string(linija.Tocke.size() - 1) + ".)");
}

// What a bar is in the model besides its position: its name, object type and role.
struct TVrstaSipke {
  std::string Naziv, TipObjekta, Uloga;
};

TVrstaSipke VrstaSipke(const TPozicija& poz) {
  const std::string oznaka = "Poz " + std::to_string(poz.Broj), fi = FmtZarez(0, poz.Fi);
  if (poz.Oblik == OblikJahac) return {oznaka + " jahač %%c" + fi, "'Jahac'", ".USERDEFINED."};
  if (poz.Opis.find("razdjelna") != std::string::npos)
    return {oznaka + " %%c" + fi, "'Razdjelna'", ".USERDEFINED."};
  return {oznaka + " %%c" + fi, "$", ".MAIN."};
}

// The bar entity around its solid, with the schedule data of its position.
void DodajArmaturu(TIzvoz& iz, const TPozicija& poz, std::int32_t tijelo) {
  const TSmjestaj smjestaj = DodajSmjestaj(iz.Pisac, {tijelo});
  const TVrstaSipke vrsta = VrstaSipke(poz);
  const double promjer = poz.Fi / 1000;  // m
  const std::int32_t sipka = iz.Pisac.DodajEntitet(
      "IFCREINFORCINGBAR(" + iz.Korijen() + "," + IfcTekst(vrsta.Naziv) + "," + IfcTekst(poz.Opis) +
      "," + vrsta.TipObjekta + "," + Ref(smjestaj.Postavljanje) + "," + Ref(smjestaj.Oblik) + ",'" +
      std::to_string(poz.Broj) + "','B500B'," + IfcBroj(promjer) + "," +
      FmtTocka(8, std::numbers::pi * promjer * promjer / 4) + "," + IfcBroj(DuljinaSipke(poz)) +
      "," + vrsta.Uloga + ",.TEXTURED.)");
  iz.Elementi.push_back(sipka);
  iz.Sipke.push_back(sipka);
}

}  // namespace

void PisiSipke(TIzvoz& iz, const TRezultat& rez) {
  for (const TPozicija& poz : rez.Pozicije)
    for (const TSrednjaLinija& linija : LinijePozicije(poz, rez))
      DodajArmaturu(iz, poz, DodajPoliliniju(iz.Pisac, linija));
}

}  // namespace zopra::ifc

// Bars of the schedule: straight, hooked, U-bars and chairs, each with its centre-line solid.
#include "ifc/model/Interno.h"

#include <numbers>

namespace zopra::ifc {
namespace {

constexpr std::uint8_t OblikSaKukom = 1, OblikU = 2, OblikJahac = 3;

struct TTocka3 {
  double X, Y, Z;
};

// A polyline through the points swept by a disk of radius r [m]; returns the solid.
std::int32_t DodajPoliliniju(TIfcPisac& p, const std::vector<TTocka3>& tocke, double r) {
  std::vector<std::int32_t> brojevi;
  for (const TTocka3& t : tocke) brojevi.push_back(DodajTocku(p, t.X, t.Y, t.Z));
  const std::int32_t os = p.DodajEntitet("IFCPOLYLINE(" + ListaRef(brojevi) + ")");
  // The parameter runs 0 .. number of segments along a polyline.
  return p.DodajEntitet("IFCSWEPTDISKSOLID(" + Ref(os) + "," + IfcBroj(r) + ",$,0.," +
                        std::to_string(tocke.size() - 1) + ".)");
}

// A chair over point c: two feet, two legs 0.2 m apart and the top bar, in the plane parallel to x.
std::int32_t DodajJahaca(TIfcPisac& p, const TPozicija& poz, TTocka c) {
  const double v = poz.Visina, a = poz.KukaA, b = poz.KukaB;
  return DodajPoliliniju(p,
                         {{c.X - 0.1 - b, c.Y, v},
                          {c.X - 0.1, c.Y, v},
                          {c.X - 0.1, c.Y, v + a},
                          {c.X + 0.1, c.Y, v + a},
                          {c.X + 0.1, c.Y, v},
                          {c.X + 0.1 + b, c.Y, v}},
                         poz.Fi / 2000);
}

// Bar k of a position: shifted k steps, hooks turned towards the slab's middle.
std::int32_t DodajSipku(TIfcPisac& p, const TPozicija& poz, std::int32_t k) {
  const double x1 = poz.X1 + k * poz.KorakX, y1 = poz.Y1 + k * poz.KorakY;
  const double x2 = poz.X2 + k * poz.KorakX, y2 = poz.Y2 + k * poz.KorakY;
  const double v = poz.Visina, r = poz.Fi / 2000;
  if (poz.Oblik == OblikU) {
    const double a = poz.KukaA;  // the U height
    return DodajPoliliniju(p, {{x2, y2, v + a}, {x1, y1, v + a}, {x1, y1, v}, {x2, y2, v}}, r);
  }
  if (poz.KukaA > 0 || poz.KukaB > 0) {
    const double s = poz.Gornja ? -1.0 : 1.0;
    std::vector<TTocka3> tocke;
    if (poz.KukaA > 0) tocke.push_back({x1, y1, v + s * poz.KukaA});
    tocke.push_back({x1, y1, v});
    tocke.push_back({x2, y2, v});
    if (poz.KukaB > 0) tocke.push_back({x2, y2, v + s * poz.KukaB});
    return DodajPoliliniju(p, tocke, r);
  }
  return DodajSegment(p, x1, y1, v, x2, y2, v, r);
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
  for (const TPozicija& poz : rez.Pozicije) {
    if (poz.Oblik == OblikJahac) {
      for (const TTocka& c : rez.JahaciTocke) DodajArmaturu(iz, poz, DodajJahaca(iz.Pisac, poz, c));
      continue;
    }
    for (std::int32_t k = 0; k < poz.Komada; ++k)
      DodajArmaturu(iz, poz, DodajSipku(iz.Pisac, poz, k));
  }
}

}  // namespace zopra::ifc

// The centre-lines of the reinforcement's bodies: bars, chairs and mesh wires, in the model's
// coordinates (plan x, y; z up from the slab's bottom face; m).
#include "ifc/ZopraIFC.h"

#include <cmath>

namespace zopra {
namespace {

constexpr std::uint8_t OblikU = 2, OblikJahac = 3;

// A chair over point c: two feet, two legs 0.2 m apart and the top bar, in the plane parallel to x,
// or to y where uzY.
std::vector<TTocka3> Jahac(const TPozicija& poz, TTocka c, bool uzY) {
  const double v = poz.Visina, a = poz.KukaA, b = poz.KukaB;
  const auto u = [&](double duz, double z) {
    return uzY ? TTocka3{c.X, c.Y + duz, z} : TTocka3{c.X + duz, c.Y, z};
  };
  return {u(-0.1 - b, v), u(-0.1, v), u(-0.1, v + a), u(0.1, v + a), u(0.1, v), u(0.1 + b, v)};
}

// Bar k of a position: shifted k steps, hooks turned towards the slab's middle.
std::vector<TTocka3> Sipka(const TPozicija& poz, std::int32_t k) {
  const double x1 = poz.X1 + k * poz.KorakX, y1 = poz.Y1 + k * poz.KorakY;
  const double x2 = poz.X2 + k * poz.KorakX, y2 = poz.Y2 + k * poz.KorakY;
  const double v = poz.Visina;
  if (poz.Oblik == OblikU) {
    const double a = poz.KukaA;  // the U height
    // A U without height (a design already refused for it) is written as its leg alone: a
    // polyline doubling back on itself has zero-length segments that readers reject.
    if (!(a > 0)) return {{x2, y2, v}, {x1, y1, v}};
    return {{x2, y2, v + a}, {x1, y1, v + a}, {x1, y1, v}, {x2, y2, v}};
  }
  const double s = poz.Gornja ? -1.0 : 1.0;
  std::vector<TTocka3> tocke;
  if (poz.KukaA > 0 && !(poz.KukaB > 0)) {
    // One hook at the start: the same bar written from its straight end, so the directrix begins
    // with the horizontal piece (some readers build no body for a three-point sweep that starts
    // vertically).
    return {{x2, y2, v}, {x1, y1, v}, {x1, y1, v + s * poz.KukaA}};
  }
  if (poz.KukaA > 0) tocke.push_back({x1, y1, v + s * poz.KukaA});
  tocke.push_back({x1, y1, v});
  tocke.push_back({x2, y2, v});
  if (poz.KukaB > 0) tocke.push_back({x2, y2, v + s * poz.KukaB});
  return tocke;
}

// Wires at a spacing [mm] across a width [m], the first at its start. A spacing that is not
// positive (a mesh catalogue line "0") lays one wire instead of dividing by zero.
std::int32_t BrojZica(double sirina, double razmakMm) {
  if (!(razmakMm > 0) || !std::isfinite(sirina) || sirina < 0) return 1;
  return static_cast<std::int32_t>(std::trunc(sirina / (razmakMm / 1000) + 0.000001)) + 1;
}

// The wires of one direction: parallel segments of length duljina at a spacing across sirina,
// along x (uzduzX) or along y, at height z.
void Zice(std::vector<TSrednjaLinija>& zice, const TListMreze& l, std::int32_t indeks, bool uzduzX,
          double duljina, double sirina, double razmakMm, double z, double fiMm) {
  const std::int32_t n = BrojZica(sirina, razmakMm);
  for (std::int32_t k = 0; k < n; ++k) {
    const double o = k * razmakMm / 1000;
    TSrednjaLinija z1{0, indeks, fiMm / 2000, {}};
    if (uzduzX)
      z1.Tocke = {{l.X, l.Y + o, z}, {l.X + duljina, l.Y + o, z}};
    else
      z1.Tocke = {{l.X + o, l.Y, z}, {l.X + o, l.Y + duljina, z}};
    zice.push_back(std::move(z1));
  }
}

}  // namespace

std::vector<TSrednjaLinija> LinijePozicije(const TPozicija& poz, const TRezultat& rez) {
  std::vector<TSrednjaLinija> linije;
  const double r = poz.Fi / 2000;
  if (poz.Oblik == OblikJahac) {
    for (std::size_t i = 0; i < rez.JahaciTocke.size(); ++i)
      if (JahacPozicije(rez, poz, i))
        linije.push_back({poz.Broj, -1, r, Jahac(poz, rez.JahaciTocke[i], JahacUzY(rez, i))});
    return linije;
  }
  for (std::int32_t k = 0; k < poz.Komada; ++k) linije.push_back({poz.Broj, -1, r, Sipka(poz, k)});
  return linije;
}

std::vector<TSrednjaLinija> ZiceLista(const TRezultat& rez, std::size_t list,
                                      const TKatalogMreza& katalog) {
  const TListMreze& l = rez.Listovi.at(list);
  const TMreza& m = MrezaKataloga(katalog, l.Mreza);
  const double duljina = l.UzduzneX ? l.Dx : l.Dy, sirina = l.UzduzneX ? l.Dy : l.Dx;
  // The transverse wires touch the longitudinal ones on the side towards the slab's middle.
  const double pomak = (m.FiUzduzne + m.FiPoprecne) / 2000;
  const double zPoprecnih = l.Gornja ? l.Visina - pomak : l.Visina + pomak;
  const auto indeks = static_cast<std::int32_t>(list);
  std::vector<TSrednjaLinija> zice;
  Zice(zice, l, indeks, l.UzduzneX, duljina, sirina, m.RazmakUzduzne, l.Visina, m.FiUzduzne);
  Zice(zice, l, indeks, !l.UzduzneX, sirina, duljina, m.RazmakPoprecne, zPoprecnih, m.FiPoprecne);
  return zice;
}

}  // namespace zopra

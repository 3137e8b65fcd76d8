// Welded-mesh sheets laid over the bottom zone and the top strips, and the mesh schedule.
#include "core/calc/Interno.h"

#include <algorithm>
#include <cmath>

namespace zopra {

int PolozListove(const TUlaz& u, TRezultat& r, int m, bool uzduzneX, bool gornja, double visina,
                 double xMin, double xMax, double yMin, double yMax) {
  // Rows along the sheet length, pieces across it; mapped back to x and y by uzduzneX.
  const double duz = uzduzneX ? xMax - xMin : yMax - yMin;
  const double poprijeko = uzduzneX ? yMax - yMin : xMax - xMin;
  const double duz0 = uzduzneX ? xMin : yMin, poprijeko0 = uzduzneX ? yMin : xMin;
  double a = 0, najduzi = 0;
  int komada = 0;
  for (;;) {
    const double e = std::min(duz - a, u.MrezaL);
    najduzi = std::max(najduzi, e);
    for (double b = 0;;) {
      const double w = std::min(poprijeko - b, u.MrezaB);
      TListMreze list{m, 0, 0, 0, 0, uzduzneX, gornja, visina};
      if (uzduzneX)
        list.X = duz0 + a, list.Y = poprijeko0 + b, list.Dx = e, list.Dy = w;
      else
        list.X = poprijeko0 + b, list.Y = duz0 + a, list.Dx = w, list.Dy = e;
      r.Listovi.push_back(list);
      ++komada;
      if (!(poprijeko - 1e-6 > b + w)) break;
      b += u.MrezaB - u.Preklop;
    }
    if (!(duz - 1e-6 > a + e)) break;
    a += u.MrezaL - u.Preklop;
  }
  // Pieces no longer than half a sheet are cut several from one sheet.
  double poListu = 1;
  if (u.MrezaL / 2 >= duz && najduzi > 0) poListu = std::max(1.0, std::trunc(u.MrezaL / najduzi));
  return CeilEps(komada / poListu);
}

void DodajURekap(const TUlaz& u, TRezultat& r, int m, bool gornja, int n,
                 const TKatalogMreza& katalog) {
  const double masaLista = MasaMreze(MrezaKataloga(katalog, m)) * u.MrezaL * u.MrezaB;
  auto stavka = std::find_if(r.MrezeRekap.begin(), r.MrezeRekap.end(), [&](const TMrezaStavka& s) {
    return s.Mreza == m && s.Gornja == gornja;
  });
  if (stavka == r.MrezeRekap.end()) {
    r.MrezeRekap.push_back({m, gornja, n, masaLista * n});
  } else {
    stavka->Listova += n;
    stavka->Masa = masaLista * stavka->Listova;
  }
}

namespace calc {

namespace {

// Radius [m] of the thicker wire of mesh m: how far a wire along a sheet's border reaches out.
double PolumjerZice(const TKatalogMreza& katalog, int m) {
  const TMreza& mreza = MrezaKataloga(katalog, m);
  return std::max(mreza.FiUzduzne, mreza.FiPoprecne) / 2000;
}

}  // namespace

void PolozMreze(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog) {
  if (r.MrezaDonja >= 0) {
    // The whole slab to the cover, the sheet length along the main direction; the border wires
    // keep cnom to the outer faces.
    const TMreza& mreza = MrezaKataloga(katalog, r.MrezaDonja);
    const double visina = (mreza.FiUzduzne / 2 + u.cnom) / 1000;
    const double rz = PolumjerZice(katalog, r.MrezaDonja);
    const auto kraj = [&](int rub) { return KrajUzRub(u, rub, RubJePloha(u, rub) ? rz : 0); };
    const int n = PolozListove(u, r, r.MrezaDonja, r.XKraci, false, visina, kraj(1), kraj(2),
                               kraj(3), kraj(4));
    DodajURekap(u, r, r.MrezaDonja, false, n, katalog);
  }
  // Strips over the edges, their main wires across the edge.
  for (int rub = 1; rub <= 4; ++rub) {
    const TLokacija& l = LokacijaRuba(r, rub);
    if (!l.Aktivna || l.Mreza < 0) continue;
    TPravokutnik p = PodrucjeGornje(u, r, rub);
    // Along the edge the strip's border wires start inside the cover and inside the hooks and
    // U-bar webs standing at the crossing edges.
    const double rz = PolumjerZice(katalog, l.Mreza);
    const auto prvi = [&](int k) { return PrviUzRub(u, r, k, TSlojReda::Gornji, rz); };
    if (rub <= 2)
      p.Y1 = std::max(p.Y1, prvi(3)), p.Y2 = std::min(p.Y2, prvi(4));
    else
      p.X1 = std::max(p.X1, prvi(1)), p.X2 = std::min(p.X2, prvi(2));
    const int n = PolozListove(u, r, l.Mreza, rub <= 2, true, DubinaGornjeMreze(l, katalog) / 1000,
                               p.X1, p.X2, p.Y1, p.Y2);
    DodajURekap(u, r, l.Mreza, true, n, katalog);
  }
}

}  // namespace calc

}  // namespace zopra

// The three reinforcement kinds of one slab at its entered thickness.
#include "core/ZopraOptimizacija.h"
#include "core/ZopraProjekt.h"

namespace zopra {

namespace {

TVrstaArmiranja Vrsta(const TUlaz& u, const TRezultat& r) {
  TVrstaArmiranja v;
  v.TipArmature = u.TipArmature;
  v.Zadovoljava = r.Zadovoljava;
  v.ProgibOK = r.ProgibOK;
  v.ProjektOK = r.ProjektOK;
  v.Neispunjene = NeispunjeneProvjere(r);
  v.MasaSipki = r.MasaSipki;
  v.MasaMreza = r.MasaMreza;
  // The plan of the concrete volume: outer faces of the slab, supports included.
  const double tlocrt = (u.Lx + u.t) * (u.Ly + u.t);
  v.MasaPoM2 = tlocrt > 0 ? v.Masa() / tlocrt : 0.0;
  v.BrojPozicija = static_cast<int>(r.Pozicije.size());
  v.KomadaMreza = static_cast<int>(r.Listovi.size());
  for (const TMrezaStavka& s : r.MrezeRekap) v.ListovaMreza += s.Listova;
  return v;
}

}  // namespace

TUsporedbaVrsta UsporediVrste(const TUlaz& u, const TKatalogMreza& katalog) {
  TUsporedbaVrsta rez;
  rez.GreskaUlaza = PrvaGreskaUlaza(u, katalog);
  if (rez.GreskaUlaza) return rez;
  const TPloceUlaza ploca = PloceUlaza(u);
  TRezultat r;
  for (std::uint8_t tip = 0; tip < 3; ++tip) {
    TUlaz v = u;
    v.TipArmature = tip;
    TVrstaArmiranja& vrsta = rez.Vrste[tip];
    vrsta.TipArmature = tip;
    // The kind enters validation: a mesh takes room in the section that bars may not.
    vrsta.GreskaUlaza = PrvaGreskaUlaza(v, katalog);
    if (vrsta.GreskaUlaza) continue;
    IzracunajSKatalogom(v, katalog, &ploca, r);
    vrsta = Vrsta(v, r);
  }
  return rez;
}

}  // namespace zopra

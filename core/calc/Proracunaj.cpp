// The calculation driver: one call per step, in the order each later step relies on.
#include "core/ZopraCalc.h"
#include "core/calc/Interno.h"

#include <utility>

namespace zopra {

namespace {

// A slab spanning one way is designed as a strip in its central part and from the plate at its
// ends; the user is told so last.
void NapomenaOmjera(TRezultat& r) {
  if (!r.JedanSmjer) return;
  const std::string omjer = "Omjer stranica " + FmtZarez(2, r.Omjer) + " > 2 - ";
  if (r.KrajnjaZona >= r.Lmax / 2 - 1e-9) {
    calc::DodajPoruku(r, omjer +
                             "ploča odstupa od trake nosive u jednom smjeru više od 5 % po cijeloj "
                             "zopri: svaka veličina uzeta je veća od trake i ploče.");
    return;
  }
  calc::DodajPoruku(r, omjer +
                           "srednji dio zopre proračunat je kao nosiv u jednom smjeru; krajnje "
                           "zone (a = " +
                           FmtZarez(2, r.KrajnjaZona) +
                           " m od kraćih rubova) i kutovi prema ploči.");
}

void Racunaj(const TUlaz& u, TRezultat& r, const TRezFD* ploca, const TRezFD* oslobodjena,
             const TNiz1<TRezFD>* susjedi, const TKatalogMreza& katalog) {
  r = TRezultat{};
  r.Zadovoljava = true;
  calc::IzracunajMaterijale(u, r);
  calc::IzracunajOpterecenja(u, r);
  calc::IzracunajGeometriju(u, r);
  calc::IzracunajSile(u, r, ploca, oslobodjena, susjedi);
  calc::PostaviLokacije(u, r, katalog);
  calc::OgraniciRazmakRazdjelne(u, r);
  calc::ProjektirajArmaturu(u, r, katalog);
  calc::ProvjeriSavijanje(r);
  calc::ProvjeriGSUSvihLokacija(u, r);
  calc::ProvjeriProgib(u, r);
  calc::ProvjeriVitkost(u, r);
  calc::DuljineArmature(u, r, katalog);
  calc::PopisPozicija(u, r, katalog);
  calc::ProvjeriSidrenjeOslonca(u, r, katalog);  // on the bottom bars' hooks as scheduled
  calc::ProvjeriRavneKrajeveGornjih(u, r);
  calc::ProvjeriPosmik(u, r, katalog);  // rho,l from the steel anchored
  calc::PolozMreze(u, r, katalog);
  calc::ProjektirajKutove(u, r, katalog);  // under the top layers and U-bars just laid
  calc::PozicijeKutova(u, r, katalog);
  calc::PostaviJahace(u, r, katalog);  // they stand under the top bars and the top mesh sheets
  calc::Kolicine(u, r);
  calc::ProvjeriPozar(u, r, katalog);
  calc::UpozoriBezKonstruktivne(u, r);
  NapomenaOmjera(r);
  r.Ocjene = OcijeniRezultat(r);
  r.ProjektOK = SveOcjene(r.Ocjene);
}

}  // namespace

void Proracunaj(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog) {
  Racunaj(u, r, nullptr, nullptr, nullptr, katalog);
}

void Proracunaj(const TUlaz& u, TRezultat& r, const TRezFD* ploca, const TKatalogMreza& katalog) {
  Racunaj(u, r, ploca, nullptr, nullptr, katalog);
}

void Proracunaj(const TUlaz& u, TRezultat& r, const TPloceUlaza& ploce,
                const TKatalogMreza& katalog) {
  Racunaj(u, r, &ploce.Ploca, &ploce.Oslobodjena, &ploce.Susjedi, katalog);
}

namespace calc {

void DodajPoruku(TRezultat& r, std::string poruka) { r.Poruke.push_back(std::move(poruka)); }

int GlavnaDonja(const TRezultat& r) { return r.XKraci ? 0 : 1; }
int SporednaDonja(const TRezultat& r) { return r.XKraci ? 1 : 0; }

double DebljinaMm(const TUlaz& u) { return u.h * 1000.0; }

}  // namespace calc

}  // namespace zopra

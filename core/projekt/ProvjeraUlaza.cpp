#include "core/ZopraProjekt.h"

#include <algorithm>
#include <cmath>

namespace zopra {

namespace {

bool JePromjer(int fi) { return std::ranges::find(Promjeri, fi) != Promjeri.end(); }

// Effective depth [mm] left in the worst case: below (or above) the layer of the other
// direction, with the largest bars the selection may take (10 mm in the first design pass)
// and, in the mesh kinds, the thickest catalogue mesh.
double NajmanjaStatickaVisina(const TUlaz& u, const TKatalogMreza& katalog) {
  double mreza = 0;
  if (u.TipArmature != 0) {
    for (const TMreza& m : katalog) mreza = std::max(mreza, m.FiUzduzne + m.FiPoprecne);
  }
  const double sipka = std::max(u.FiMax, 10);
  return 1000 * u.h - u.cnom - 1.5 * (sipka + mreza);
}

// A rule holds when its test is true; the bounds themselves pass.
struct TPravilo {
  bool (*vrijedi)(const TUlaz&, const TKatalogMreza&);
  const char* poruka;
};

constexpr TPravilo Pravila[] = {
    {[](const TUlaz& u, const TKatalogMreza&) { return u.Lx >= 0.5 && u.Lx <= 20; },
     "Raspon Lx mora biti između 0,5 i 20 m."},
    {[](const TUlaz& u, const TKatalogMreza&) { return u.Ly >= 0.5 && u.Ly <= 20; },
     "Raspon Ly mora biti između 0,5 i 20 m."},
    {[](const TUlaz& u, const TKatalogMreza&) { return u.h >= 0.08 && u.h <= 1.0; },
     "Debljina zopre mora biti između 0,08 i 1,0 m."},
    {[](const TUlaz& u, const TKatalogMreza&) {
       return u.t >= 0 && u.t <= std::min(u.Lx, u.Ly) / 2;
     },
     "Neispravna širina oslonca."},
    {[](const TUlaz& u, const TKatalogMreza&) { return u.cnom >= 10 && u.cnom <= 80; },
     "Zaštitni sloj mora biti između 10 i 80 mm."},
    {[](const TUlaz& u, const TKatalogMreza&) { return u.gDod >= 0 && u.q >= 0; },
     "Opterećenje ne smije biti negativno."},
    {[](const TUlaz& u, const TKatalogMreza&) {
       return u.MrezaL >= 1.0 && u.MrezaB >= 0.5 && u.Preklop < u.MrezaB;
     },
     "Neispravne dimenzije lista mreže ili preklopa."},
    {[](const TUlaz& u, const TKatalogMreza&) { return u.RazmakU >= 50 && u.RazmakU <= 400; },
     "Razmak U-šipki mora biti između 5 i 40 cm."},
    {[](const TUlaz& u, const TKatalogMreza&) { return u.Jahaci >= 0 && u.Jahaci <= 16; },
     "Broj jahača mora biti između 0 i 16 kom/m2."},
    // The fields below enter divisions, roots and logarithms of the design; outside these
    // ranges its numbers lose their meaning.
    {[](const TUlaz& u, const TKatalogMreza&) { return u.GamaBet >= 20 && u.GamaBet <= 30; },
     "Zapreminska težina betona mora biti između 20 i 30 kN/m3."},
    {[](const TUlaz& u, const TKatalogMreza&) {
       return u.GamaG >= 1.0 && u.GamaG <= 2.0 && u.GamaQ >= 1.0 && u.GamaQ <= 2.0;
     },
     "Koeficijenti gamaG i gamaQ moraju biti između 1,0 i 2,0."},
    {[](const TUlaz& u, const TKatalogMreza&) { return u.Psi2 >= 0 && u.Psi2 <= 1; },
     "Koeficijent psi2 mora biti između 0 i 1."},
    {[](const TUlaz& u, const TKatalogMreza&) { return u.fyk >= 400 && u.fyk <= 600; },
     "Granica popuštanja čelika fyk mora biti između 400 i 600 MPa."},
    {[](const TUlaz& u, const TKatalogMreza&) { return u.AlfaCC >= 0.8 && u.AlfaCC <= 1.0; },
     "Koeficijent alfa,cc mora biti između 0,8 i 1,0."},
    {[](const TUlaz& u, const TKatalogMreza&) { return u.Puzanje >= 0 && u.Puzanje <= 10; },
     "Koeficijent puzanja mora biti između 0 i 10."},
    {[](const TUlaz& u, const TKatalogMreza&) { return u.wk >= 0.1 && u.wk <= 0.5; },
     "Granična širina pukotine mora biti između 0,1 i 0,5 mm."},
    {[](const TUlaz& u, const TKatalogMreza&) { return u.Progib >= 100 && u.Progib <= 1000; },
     "Granični progib mora biti između L/100 i L/1000."},
    {[](const TUlaz& u, const TKatalogMreza&) {
       return JePromjer(u.FiMin) && JePromjer(u.FiMax) && u.FiMax >= u.FiMin;
     },
     "Neispravan najmanji ili najveći promjer šipke."},
    {[](const TUlaz& u, const TKatalogMreza& katalog) {
       return NajmanjaStatickaVisina(u, katalog) > 0;
     },
     "Zaštitni sloj i armatura ne stanu u debljinu zopre."},
    // Detailing: top bars reach a third of the neighbour's span, sheets advance by their size
    // less the lap, hooks reach from cover to cover; beyond these the layout runs away or the
    // bent shapes cannot exist.
    {[](const TUlaz& u, const TKatalogMreza&) {
       for (int i = 1; i <= 4; ++i)
         if (!(u.Rub[i].LSusjed >= 0 && u.Rub[i].LSusjed <= 20)) return false;
       return true;
     },
     "Raspon susjednog polja mora biti između 0 i 20 m."},
    {[](const TUlaz& u, const TKatalogMreza&) { return u.MrezaL <= 20 && u.MrezaB <= 20; },
     "Dimenzije lista mreže ne smiju biti veće od 20 m."},
    {[](const TUlaz& u, const TKatalogMreza&) {
       return u.Preklop >= 0 && 2 * u.Preklop <= std::min(u.MrezaL, u.MrezaB);
     },
     "Preklop mreža mora biti između 0 i polovine kraće stranice lista."},
    // Sheets butted without a lap carry nothing across the joint; the entered lap is the least
    // the user wants, the wires may need more.
    {[](const TUlaz& u, const TKatalogMreza&) { return u.TipArmature == 0 || u.Preklop > 0; },
     "Preklop mreža mora biti veći od 0: listovi bez preklopa ne prenose silu."},
    // Bars come in stock lengths; a longer bar is lapped from pieces, each of which must hold
    // its laps with room to spare.
    {[](const TUlaz& u, const TKatalogMreza&) {
       return u.DuljinaSipke >= 6 && u.DuljinaSipke <= 20;
     },
     "Duljina šipke mora biti između 6 i 20 m."},
    {[](const TUlaz& u, const TKatalogMreza&) { return 1000 * u.h > 2 * u.cnom; },
     "Zaštitni slojevi gornje i donje armature zauzimaju cijelu debljinu zopre."},
    {[](const TUlaz& u, const TKatalogMreza&) {
       return u.RazredIzlozenosti < NaziviIzlozenosti.size();
     },
     "Neispravan razred izloženosti."},
    // Annex B holds for a mean relative humidity of 40 to 100 %.
    {[](const TUlaz& u, const TKatalogMreza&) { return u.VlaznostRH >= 40 && u.VlaznostRH <= 100; },
     "Relativna vlažnost mora biti između 40 i 100 %."},
    {[](const TUlaz& u, const TKatalogMreza&) {
       return u.StarostOpterecenja >= 1 && u.StarostOpterecenja <= 365;
     },
     "Starost betona pri opterećenju mora biti između 1 i 365 dana."},
    {[](const TUlaz& u, const TKatalogMreza&) {
       return u.StarostPregrada >= u.StarostOpterecenja && u.StarostPregrada <= 3650;
     },
     "Starost betona pri izvedbi pregradnih zidova mora biti između starosti pri opterećenju i "
     "3650 dana."},
    {[](const TUlaz& u, const TKatalogMreza&) { return u.Skupljanje >= 0 && u.Skupljanje <= 2; },
     "Deformacija skupljanja mora biti između 0 i 2 promila."},
    {[](const TUlaz& u, const TKatalogMreza&) { return u.RazredCementa <= 2; },
     "Razred cementa mora biti S, N ili R."},
    {[](const TUlaz& u, const TKatalogMreza&) { return u.Pozar < NaziviPozara.size(); },
     "Neispravan zahtjev otpornosti na požar."},
    // A floor finish thicker than the slab itself is no finish the tabulated data speak of.
    {[](const TUlaz& u, const TKatalogMreza&) {
       return u.NegorivaObloga >= 0 && u.NegorivaObloga <= 200;
     },
     "Debljina negorivog podnog sloja mora biti između 0 i 200 mm."},
    // The storey's elevation goes into the model as a number; an empty field states none.
    {[](const TUlaz& u, const TKatalogMreza&) {
       if (u.Projekt.KotaEtaze.empty()) return true;
       const double kota = CitajBroj(u.Projekt.KotaEtaze, std::nan(""));
       return kota >= -1000 && kota <= 1000;
     },
     "Kota etaže mora biti broj metara između -1000 i 1000 (npr. +3,20)."},
};

}  // namespace

std::optional<std::string> PrvaGreskaUlaza(const TUlaz& u, const TKatalogMreza& katalog) {
  for (const TPravilo& p : Pravila)
    if (!p.vrijedi(u, katalog)) return std::string(p.poruka);
  return std::nullopt;
}

}  // namespace zopra

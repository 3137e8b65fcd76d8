// Chapter 4: ultimate limit state, bending of every design location and shear at the edges.
#include "report/izvjestaj/Interno.h"

namespace zopra::izvjestaj {
namespace {

std::string NazivMjesta(const TLokacija& l) {
  if (l.Konstruktivna) return l.Naziv + " (konstr. 25%)";
  if (l.Razdjelna) return l.Naziv + " (razdjelna 20%)";
  return l.Naziv;
}

// Structural and distribution reinforcement without a design moment is judged by its area; the
// distribution steel of a one-way slab carries the plate's moment along the longer side, with a
// fifth of the main steel at least and no minimum areas of its own.
std::string RedSavijanja(const TLokacija& l) {
  const std::string asPotr = FmtZarez(2, l.AsPotr), asStv = FmtZarez(2, l.AsStv);
  if (l.Razdjelna && l.MEd > 0) {
    return Red({NazivMjesta(l), FmtZarez(0, l.d), FmtZarez(2, l.MEd), FmtZarez(3, l.MiEd),
                FmtZarez(3, l.Ksi), FmtZarez(0, l.z), FmtZarez(2, l.As1), "-", "-", asPotr, l.Opis,
                asStv, StatusTekst(l.SavijanjeOK && l.AsOK)});
  }
  if (l.Konstruktivna || l.Razdjelna) {
    return Red({NazivMjesta(l), FmtZarez(0, l.d), "-", "-", "-", "-", "-", "-", "-", asPotr, l.Opis,
                asStv, StatusTekst(l.AsOK)});
  }
  return Red({NazivMjesta(l), FmtZarez(0, l.d), FmtZarez(2, l.MEd), FmtZarez(3, l.MiEd),
              FmtZarez(3, l.Ksi), FmtZarez(0, l.z), FmtZarez(2, l.As1), FmtZarez(2, l.AsMin),
              FmtZarez(2, l.AsMinPuk), asPotr, l.Opis, asStv,
              StatusTekst(l.SavijanjeOK && l.AsOK)});
}

// The least area for crack control does not depend on the location: one line with its numbers.
void PisiMinimalnuZaPukotine(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r) {
  const double h = u.h * 1000.0;
  DodajFormulu(iz, "As,min,w = kc k fct,eff Act / sigma,s = 0,4 x " +
                       FmtZarez(2, KoeficijentKPukotina(h)) + " x " + FmtZarez(2, r.fctm) +
                       " x 1000 x " + FmtZarez(0, h / 2) + " / " + FmtZarez(0, u.fyk) + " = " +
                       FmtZarez(2, AsMinPukotina(u, r)) +
                       " cm2/m   (kc = 0,4; k = 1,0 za h <= 300 mm do 0,65 za h >= 800 mm; "
                       "fct,eff = fctm; sigma,s = fyk; Act = b h/2; EN 1992-1-1, 7.3.2)");
}

void PisiSavijanje(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r) {
  DodajOdjeljak(iz, "4.1 Savijanje");
  DodajTekst(iz,
             "Pravokutni presjek b = 100 cm, pravokutni proračunski dijagram naprezanja betona "
             "(lambda = 0,8; eta = 1,0), ograničenje xi = x/d <= 0,45 (mi,lim = " +
                 FmtZarez(3, r.MiLim) + ").");
  DodajFormulu(iz,
               "mi,Ed = MEd / (b d2 fcd);   omega = 1 - sqrt(1 - 2 mi,Ed);   z = d (1 - "
               "omega/2);   As1 = MEd / (z fyd)");
  DodajFormulu(iz,
               "As,min = max(0,26 fctm/fyk b d ; 0,0013 b d);   As,max = 0,04 Ac   "
               "(EN 1992-1-1, 9.2.1.1)");
  PisiMinimalnuZaPukotine(iz, u, r);
  DodajTablicu(
      iz,
      "Mjesto|d [mm]|MEd|mi,Ed|xi|z [mm]|As,req|As,min|As,min,w|As,potr|Odabrano|As,prov|Status",
      "5|1|1|1|1|1|1|1|1|1|3|1|2");
  for (const auto& l : r.Lok)
    if (l.Aktivna) DodajRed(iz, RedSavijanja(l));
  for (const TKutnaZona& z : r.Kutovi)
    for (const TLokacija& l : z.Lok) DodajRed(iz, RedSavijanja(l));
  DodajNapomenu(iz,
                "MEd u kNm/m, As u cm2/m. As,potr = max(As,req; As,min; As,min,w); konstruktivna i "
                "razdjelna armatura ne podliježu minimalnoj armaturi za ograničenje pukotina "
                "As,min,w. Najveći razmak šipki: glavna armatura min(2h; 250 mm), konstruktivna "
                "min(3h; 400 mm), razdjelna i poprečna u polju i nad upetim rubovima min(3h; "
                "400 mm), inače min(3,5h; 450 mm) (EN 1992-1-1, 9.3.1.1).");
}

// Which steel the shear check of edge k counts: how far it extends beyond the support's face
// against lbd + d.
std::string ArmaturaURoL(const TRezultat& r, int k) {
  const std::string mjere = FmtZarez(2, r.RoLProduljenje[k]) + (r.RoLBroji[k] ? " >= " : " < ") +
                            FmtZarez(2, r.RoLPotrebno[k]) + " m";
  return (r.RoLBroji[k] ? "broji se: " : "ne broji se: ") + mjere;
}

void PisiPosmik(TIzvjestaj& iz, const TRezultat& r) {
  DodajOdjeljak(iz, "4.2 Poprečna sila (bez poprečne armature, EN 1992-1-1, 6.2.2)");
  DodajFormulu(iz,
               "VRd,c = [CRd,c k (100 rho,l fck)^(1/3)] b d >= vmin b d;  CRd,c = 0,18/gamaC;  "
               "k = 1 + sqrt(200/d) <= 2;  vmin = 0,035 k^1,5 fck^0,5");
  DodajTablicu(iz, "Rub|VEd [kN/m]|d [mm]|Armatura u rho,l|rho,l [%]|VRd,c [kN/m]|Status",
               "3|1|1|3|1|1|2");
  for (int k = 1; k <= 4; ++k) {
    if (!(r.kVRub[k] > 0)) continue;  // an edge without reaction carries no shear
    DodajRed(
        iz, Red({NaziviRubova[k], FmtZarez(2, r.VEd[k]), FmtZarez(0, r.dV[k]), ArmaturaURoL(r, k),
                 FmtZarez(3, r.RoL[k] * 100), FmtZarez(2, r.VRdc[k]), StatusTekst(r.PosmikOK[k])}));
  }
  DodajNapomenu(iz,
                "U rho,l ulazi samo vlačna armatura koja se od lica oslonca produžuje najmanje "
                "lbd + d (EN 1992-1-1, 6.2.2(1), slika 6.3); donja armatura završava u osloncu "
                "cnom od njegova vanjskog lica, gornja ulazi u polje.");
}

}  // namespace

void PisiNosivost(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r) {
  DodajPoglavlje(iz, "4. GRANIČNO STANJE NOSIVOSTI");
  PisiSavijanje(iz, u, r);
  PisiPosmik(iz, r);
  PisiOtpornostNaPozar(iz, u, r);
}

}  // namespace zopra::izvjestaj

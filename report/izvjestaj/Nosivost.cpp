// Chapter 4: ultimate limit state, bending of every design location and shear at the edges.
#include "report/izvjestaj/Interno.h"

namespace zopra::izvjestaj {
namespace {

std::string NazivMjesta(const TLokacija& l) {
  if (l.Konstruktivna) return l.Naziv + " (konstr. 25%)";
  if (l.Razdjelna) return l.Naziv + " (razdjelna 20%)";
  return l.Naziv;
}

// Structural and distribution reinforcement has no design moment: it is judged by its area.
std::string RedSavijanja(const TLokacija& l) {
  const std::string asPotr = FmtZarez(2, l.AsPotr), asStv = FmtZarez(2, l.AsStv);
  if (l.Konstruktivna || l.Razdjelna) {
    return Red({NazivMjesta(l), FmtZarez(0, l.d), "-", "-", "-", "-", "-", "-", asPotr, l.Opis,
                asStv, StatusTekst(l.AsOK)});
  }
  return Red({NazivMjesta(l), FmtZarez(0, l.d), FmtZarez(2, l.MEd), FmtZarez(3, l.MiEd),
              FmtZarez(3, l.Ksi), FmtZarez(0, l.z), FmtZarez(2, l.As1), FmtZarez(2, l.AsMin),
              asPotr, l.Opis, asStv, StatusTekst(l.SavijanjeOK && l.AsOK)});
}

void PisiSavijanje(TIzvjestaj& iz, const TRezultat& r) {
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
  DodajTablicu(iz,
               "Mjesto|d [mm]|MEd|mi,Ed|xi|z [mm]|As,req|As,min|As,potr|Odabrano|As,prov|Status",
               "5|1|1|1|1|1|1|1|1|3|1|2");
  for (const auto& l : r.Lok)
    if (l.Aktivna) DodajRed(iz, RedSavijanja(l));
  DodajNapomenu(iz,
                "MEd u kNm/m, As u cm2/m. Najveći razmak šipki: glavna armatura min(2h; 250 mm), "
                "razdjelna min(3,5h; 450 mm), konstruktivna min(3h; 400 mm) (EN 1992-1-1, "
                "9.3.1.1).");
}

void PisiPosmik(TIzvjestaj& iz, const TRezultat& r) {
  DodajOdjeljak(iz, "4.2 Poprečna sila (bez poprečne armature, EN 1992-1-1, 6.2.2)");
  DodajFormulu(iz,
               "VRd,c = [CRd,c k (100 rho,l fck)^(1/3)] b d >= vmin b d;  CRd,c = 0,18/gamaC;  "
               "k = 1 + sqrt(200/d) <= 2;  vmin = 0,035 k^1,5 fck^0,5");
  DodajTablicu(iz, "Rub|VEd [kN/m]|d [mm]|rho,l [%]|VRd,c [kN/m]|Status", "3|1|1|1|1|2");
  for (int k = 1; k <= 4; ++k) {
    if (!(r.kVRub[k] > 0)) continue;  // an edge without reaction carries no shear
    DodajRed(
        iz, Red({NaziviRubova[k], FmtZarez(2, r.VEd[k]), FmtZarez(0, r.dV[k]),
                 FmtZarez(3, r.RoL[k] * 100), FmtZarez(2, r.VRdc[k]), StatusTekst(r.PosmikOK[k])}));
  }
}

}  // namespace

void PisiNosivost(TIzvjestaj& iz, const TRezultat& r) {
  DodajPoglavlje(iz, "4. GRANIČNO STANJE NOSIVOSTI");
  PisiSavijanje(iz, r);
  PisiPosmik(iz, r);
}

}  // namespace zopra::izvjestaj

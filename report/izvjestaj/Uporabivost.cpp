// Chapter 5: serviceability, stresses and crack widths of the locations, deflection, slenderness.
#include "report/izvjestaj/Interno.h"

namespace zopra::izvjestaj {
namespace {

// An uncracked section has no crack spacing or width; only its stresses are judged. A width
// marked "(Mk)" belongs to a section that only the characteristic moment has cracked.
std::string RedPukotina(const TLokacija& l) {
  const bool raspucano = l.Raspucano;
  std::string wk = raspucano ? FmtZarez(3, l.wk) : "neraspucano";
  if (l.RaspucanoOdMk) wk += " (Mk)";
  return Red({l.Naziv, FmtZarez(2, l.Mk), FmtZarez(2, l.Mqp), FmtZarez(2, l.Mcr),
              FmtZarez(2, l.SigmaC), FmtZarez(2, l.SigmaCk), FmtZarez(1, l.SigmaS),
              FmtZarez(1, l.SigmaSk), raspucano ? FmtZarez(1, l.SrMax) : "-", wk,
              StatusTekst(raspucano ? l.PukotineOK && l.NaprezanjaOK : l.NaprezanjaOK)});
}

std::string GranicaBetonaK(const TUlaz& u) {
  const std::string_view razred = u.RazredIzlozenosti < NaziviIzlozenosti.size()
                                      ? NaziviIzlozenosti[u.RazredIzlozenosti]
                                      : std::string_view{"?"};
  if (!OgranicenoTlacnoNaprezanje(u.RazredIzlozenosti))
    return "sigma,c (k) bez ograničenja u razredu " + std::string(razred);
  return "sigma,c (k) <= 0,6 fck = " + FmtZarez(1, 0.6 * u.fck) + " MPa (razred " +
         std::string(razred) + ")";
}

void PisiPukotine(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r) {
  DodajOdjeljak(iz, "5.1 Naprezanja i širina pukotina (EN 1992-1-1, 7.2 i 7.3.4)");
  DodajFormulu(iz,
               "wk = sr,max (eps,sm - eps,cm);  sr,max = 3,4 c + 0,425 k1 k2 fi / rho,p,eff  "
               "(k1 = 0,8; k2 = 0,5; kt = 0,4)");
  DodajFormulu(iz, "Granice: sigma,c (qp) <= 0,45 fck = " + FmtZarez(1, 0.45 * u.fck) + " MPa;  " +
                       GranicaBetonaK(u) + ";  sigma,s (k) <= 0,8 fyk = " +
                       FmtZarez(0, 0.8 * u.fyk) + " MPa;  wk <= " + FmtZarez(2, u.wk) + " mm");
  DodajTekst(iz,
             "Presjek je raspucan kada karakteristični moment premaši moment raspucavanja "
             "(Mk > Mcr); širina otvorene pukotine računa se s naprezanjem sigma,s "
             "nazovistalne kombinacije.");
  DodajTablicu(iz,
               "Mjesto|Mk|Mqp|Mcr|sigma,c qp|sigma,c k|sigma,s qp|sigma,s k|sr,max [mm]|wk "
               "[mm]|Status",
               "5|1|1|1|1|1|1|1|1|1|2");
  bool odMk = false;
  for (const auto& l : r.Lok) {
    if (!l.Aktivna || !(l.Mk > 0)) continue;
    DodajRed(iz, RedPukotina(l));
    odMk = odMk || l.RaspucanoOdMk;
  }
  for (const TKutnaZona& z : r.Kutovi) {
    for (const TLokacija& l : z.Lok) {
      if (!(l.Mk > 0)) continue;
      DodajRed(iz, RedPukotina(l));
      odMk = odMk || l.RaspucanoOdMk;
    }
  }
  if (odMk) {
    DodajNapomenu(iz,
                  "wk (Mk): presjek je raspucan samo karakterističnim momentom (Mqp <= Mcr < Mk); "
                  "pukotina ostaje otvorena i pod nazovistalnim opterećenjem.");
  }
}

// The shrinkage's own term of the deflection (7.4.3(6)).
void PisiSkupljanje(TIzvjestaj& iz, const TRezultat& r) {
  DodajFormulu(
      iz, "Skupljanje (7.21): 1/r,cs = eps,cs alfa,e S / I;  eps,cs = " + FmtZarez(3, r.EpsCs) +
              " ‰;  neraspucano " + FmtZarez(2, 1000 * r.KapaCsI) + ", raspucano " +
              FmtZarez(2, 1000 * r.KapaCsII) + ", zeta: " + FmtZarez(2, 1000 * r.KapaCs) + " 1/km");
  DodajFormulu(iz, "w,cs = k,cs x 1/r,cs = " + FmtZarez(3, r.KoefSkupljanja) + " m2 x " +
                       FmtZarez(2, 1000 * r.KapaCs) + " 1/km = " + FmtZarez(2, r.wCs) + " mm");
}

// What follows the partitions' installation (7.4.1(5)).
void PisiPregrade(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r) {
  DodajFormulu(iz, "Do izvedbe pregradnih zidova (t = " + FmtZarez(0, u.StarostPregrada) +
                       " dana): vlastita težina uz fi(t, t0) = " + FmtZarez(2, r.PuzanjePregrada) +
                       " i skupljanje eps,cs(t) = " + FmtZarez(3, r.EpsCsPregrada) +
                       " ‰, neraspucano: w(t) = " + FmtZarez(2, r.wDoPregrada) + " mm");
  DodajFormulu(iz, "w - w(t) = " + FmtZarez(2, r.wPregrade) +
                       " mm  <=  L/500 = " + FmtZarez(2, r.wLimPregrade) + " mm  ->  " +
                       std::string(StatusTekst(r.PregradeOK)));
}

void PisiProgib(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r) {
  DodajOdjeljak(iz, "5.2 Progib (EN 1992-1-1, 7.4.3)");
  DodajTekst(iz, r.JedanSmjer
                     ? "Elastični progib grede jedinične širine pod nazovistalnim opterećenjem, uz "
                       "interpolaciju između neraspucanog i potpuno raspucanog stanja te utjecaj "
                       "puzanja i skupljanja."
                     : "Elastični progib zopre iz rješenja konačnim razlikama (D = Ecm h3 / "
                       "12(1-nu2)), uz interpolaciju između neraspucanog i potpuno raspucanog "
                       "stanja (glavni smjer) te utjecaj puzanja i skupljanja.");
  // Modular ratio of the long-term state; an empty result has no effective modulus.
  const double alfaE = r.EcEff > 0 ? r.Es / r.EcEff : 0.0;
  DodajFormulu(iz, "w,el (qp, Ecm) = " + FmtZarez(2, r.wEl) + " mm");
  DodajFormulu(iz, "Neraspucano, dugotrajno: wI = w,el (1 + fi) = " + FmtZarez(2, r.wI) + " mm");
  DodajFormulu(iz, "Raspucano: wII = wI x I,c / I,II = " + FmtZarez(2, r.wII) +
                       " mm   (I,II = " + FmtZarez(0, r.III / 10000) +
                       " cm4/m, alfa,e = Es/Ec,eff = " + FmtZarez(2, alfaE) + ")");
  // The largest service moment decides the cracking, as in the crack-width check.
  DodajFormulu(iz, "Mcr = " + FmtZarez(2, r.McrW) + " kNm/m;  Mk = " + FmtZarez(2, r.MkW) +
                       " kNm/m;  Mqp = " + FmtZarez(2, r.MqpW) +
                       " kNm/m;  zeta = 1 - 0,5 (Mcr/Mk)2 = " + FmtZarez(3, r.Zeta));
  PisiSkupljanje(iz, r);
  DodajFormulu(iz, "w = zeta wII + (1 - zeta) wI + w,cs = " + FmtZarez(2, r.w) + " mm  <=  L/" +
                       FmtZarez(0, u.Progib) + " = " + FmtZarez(2, r.wLim) + " mm  ->  " +
                       std::string(StatusTekst(r.ProgibOK)));
  if (u.PregradniZidovi) PisiPregrade(iz, u, r);
  // The span/depth limit is held as a check of its own beside the calculated deflection: the
  // design is said to pass only when both hold, which is on the safe side of 7.4.2(2).
  const std::string raspon =
      r.FaktorRaspona < 1.0 ? "; x 7/L = " + FmtZarez(3, r.FaktorRaspona) : std::string();
  DodajFormulu(iz, "Granična vitkost (7.4.2): L/d = " + FmtZarez(1, r.LdStv) +
                       ";  (L/d)dop = " + FmtZarez(1, r.LdGr) + " (K = " + FmtZarez(1, r.KSustava) +
                       raspon + ")  ->  " + std::string(StatusTekst(r.VitkostOK)) +
                       " (traži se uz proračun progiba)");
  if (r.FaktorRaspona < 1.0) {
    DodajNapomenu(iz, "Raspon L = " + FmtZarez(2, r.Lmin) +
                          " m > 7 m nosi pregradne zidove osjetljive na progib: granična vitkost "
                          "pomnožena je s 7/L.");
  }
}

}  // namespace

void PisiUporabivost(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r) {
  DodajPoglavlje(iz, "5. GRANIČNO STANJE UPORABIVOSTI");
  PisiPukotine(iz, u, r);
  PisiProgib(iz, u, r);
}

}  // namespace zopra::izvjestaj

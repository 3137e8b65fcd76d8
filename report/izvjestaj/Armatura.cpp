// Chapter 6: the chosen reinforcement, its detailing, and anchorage and lap lengths.
#include "report/izvjestaj/Interno.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace zopra::izvjestaj {
namespace {

// How far top reinforcement reaches into the neighbouring field, or how it ends at the edge.
std::string DuljinaUSusjedno(const TLokacija& l) {
  std::string t;
  if (l.VisinaKuke > 0 && l.Fi <= 0) {
    t = "do ruba zopre";  // hooked top reinforcement without bars: the mesh runs to the edge
  } else if (l.VisinaKuke > 0) {
    t = "kuka " + FmtZarez(0, l.VisinaKuke * 100) + " cm";
  } else {
    t = FmtZarez(2, l.DuljinaSusjed);
  }
  if (l.UStremen) t += "; U krak " + FmtZarez(2, l.DuljinaU) + " od ruba";
  return t;
}

void PisiTablicuArmature(TIzvjestaj& iz, const TRezultat& r) {
  DodajTablicu(iz,
               "Mjesto|Armatura|As,potr [cm2/m]|As,prov [cm2/m]|Duljina u polje [m]|Duljina u "
               "susj. polje [m]",
               "5|3|1|1|1|1");
  for (const auto& l : r.Lok) {
    if (!l.Aktivna) continue;
    const bool gornja = l.Gornja;
    DodajRed(iz,
             Red({l.Naziv, l.Opis, FmtZarez(2, l.AsPotr), FmtZarez(2, l.AsStv),
                  gornja ? FmtZarez(2, l.DuljinaPolje) : "-", gornja ? DuljinaUSusjedno(l) : "-"}));
  }
  // Corner bars reach the zone and an anchorage length past it, from over the support.
  for (const TKutnaZona& z : r.Kutovi) {
    for (const TLokacija& l : z.Lok) {
      const double doseg = l.Smjer == 0 ? z.X2 - z.X1 : z.Y2 - z.Y1;
      DodajRed(iz, Red({l.Naziv, l.Opis, FmtZarez(2, l.AsPotr), FmtZarez(2, l.AsStv),
                        FmtZarez(2, doseg) + " + lbd", "-"}));
    }
  }
}

void PisiOblikovanje(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r) {
  if (u.TipArmature == 0) {
    DodajTekst(iz,
               "Gornja armatura nad upetim ležajem produžuje se u vlastito polje za L/3 i u "
               "susjedno polje za L/3 susjednog raspona (najmanje lbd, a nad kontinuiranim rubom "
               "i d preko mjesta gdje moment prestaje biti negativan). Konstruktivna gornja "
               "armatura nad slobodno oslonjenim rubom: 25 % armature polja, do 0,2 L od lica "
               "oslonca (EN 1992-1-1, 9.3.1.2(2)).");
    DodajTekst(iz, "Donje šipke koje dolaze do ruba zopre završavaju kukom prema gore.");
  } else {
    DodajTekst(iz,
               "Gornja zona armirana je mrežama: uz slobodno oslonjeni rub traka mreže širine "
               "0,25 L, a najmanje do 0,2 L od lica oslonca (najmanje 25 % armature polja), uz "
               "upeti rub mreža ulazi u zopru L/3 (nad kontinuiranim rubom i d preko mjesta gdje "
               "moment prestaje biti negativan) i najmanje toliko u susjednu zopru. Po slobodno "
               "oslonjenim rubovima dodatno se "
               "postavljaju U-šipke %%c" +
                   std::to_string(u.FiU) + "/" + FmtRazmakCm(u.RazmakU) +
                   " s krakovima duljine nešto veće od 2h od ruba zopre.");
  }
  // The schedule counts the chairs placed: the sentence gives that count and the grid whose
  // step follows from the rate entered, over the area it covers; each chair has moved from its
  // grid point to lie across a bar of the layer it holds.
  // Each chair has the height of the room where it stands: one height per chair position.
  if (u.Jahaci > 0 && !r.JahaciTocke.empty()) {
    std::string visine;
    for (const TPozicija& p : r.Pozicije)
      if (p.Oblik == 3) visine += (visine.empty() ? "" : " / ") + VisinaJahacaCm(p.KukaA);
    if (visine.empty()) visine = VisinaJahacaCm(r.HJahaca);
    DodajTekst(iz, "Gornja armatura se podupire jahačima %%c" + std::to_string(u.FiJahaca) +
                       " visine H = " + visine + " cm: postavljeno je " +
                       std::to_string(r.JahaciTocke.size()) + " kom u rasteru oko " +
                       FmtZarez(2, 1 / std::sqrt(u.Jahaci)) + " m (prema " + FmtZarez(0, u.Jahaci) +
                       " kom/m2) po površini pod gornjom armaturom (" + FmtZarez(2, r.AJahaca) +
                       " m2), svaki poprijeko ispod šipke najnižeg sloja gornje armature.");
  }
}

// The bar diameters of the schedule in the order they first appear; diameters closer than
// 0,01 mm are one diameter.
std::vector<double> RazliciteFi(const std::vector<TPozicija>& pozicije) {
  std::vector<double> promjeri;
  for (const auto& p : pozicije) {
    const bool vecIma = std::any_of(promjeri.begin(), promjeri.end(),
                                    [&](double fi) { return std::fabs(fi - p.Fi) < 0.01; });
    if (p.Fi > 0 && !vecIma) promjeri.push_back(p.Fi);
  }
  return promjeri;
}

void PisiSidrenje(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r) {
  DodajOdjeljak(iz, "6.1 Sidrenje i preklopi (EN 1992-1-1, 8.4 i 8.7)");
  DodajFormulu(iz, "fbd = 2,25 eta1 eta2 fctd = 2,25 x eta1 x 1,0 x " + FmtZarez(2, r.fctd) +
                       " MPa;  lb,rqd = (fi/4)(fyd/fbd);  lbd = max(lb,rqd ; lb,min);  l0 = "
                       "alfa6 lb,rqd >= max(0,3 alfa6 lb,rqd ; 15 fi ; 200 mm), alfa6 = 1,5 (svi "
                       "nastavci u jednom presjeku)");
  DodajTablicu(iz, "Promjer|lbd donja [cm]|lbd gornja [cm]|l0 donja [cm]|l0 gornja [cm]",
               "1|1|1|1|1");
  const auto cm = [](double m) { return FmtZarez(0, m * 100); };
  for (const double fi : RazliciteFi(r.Pozicije)) {
    DodajRed(iz, Red({"%%c" + FmtZarez(0, fi), cm(DuljinaSidrenja(u, r, false, fi)),
                      cm(DuljinaSidrenja(u, r, true, fi)), cm(DuljinaPreklopa(u, r, false, fi)),
                      cm(DuljinaPreklopa(u, r, true, fi))}));
  }
}

// The bottom steel's anchorage in the support of each simply supported edge that carries load.
void PisiSidrenjeUOsloncu(TIzvjestaj& iz, const TRezultat& r) {
  bool ima = false;
  for (int k = 1; k <= 4; ++k) ima = ima || r.SidrenjeOslonca[k].Provjereno;
  if (!ima) return;
  DodajOdjeljak(iz,
                "6.2 Sidrenje donje armature u slobodno oslonjeni ležaj (EN 1992-1-1, "
                "9.2.1.4 i 9.3.1.2)");
  DodajFormulu(iz,
               "F_E = VEd a_l / z, a_l = d;  sigma,sd = F_E / As <= fyd;  lb,rqd = (fi/4)"
               "(sigma,sd/fbd);  lb,min = max(0,3 lb,rqd; 10 fi; 100 mm);  lbd = max(alfa1 "
               "alfa5 lb,rqd; lb,min) <= t - cnom (od lica oslonca);  alfa1 = 0,7 za kuku "
               "(cd > 3 fi), alfa5 = 1 - 0,04 p, p = VEd / t");
  DodajTablicu(iz,
               "Rub|Armatura|F_E [kN/m]|sigma,sd [MPa]|alfa1|alfa5|lb,rqd [cm]|lb,min [cm]|"
               "lbd [cm]|t - cnom [cm]|Status",
               "3|2|1|1|1|1|1|1|1|1|2");
  const auto cm = [](double m) { return FmtZarez(1, m * 100); };
  for (int k = 1; k <= 4; ++k) {
    const TSidrenjeOslonca& s = r.SidrenjeOslonca[k];
    if (!s.Provjereno) continue;
    const std::string sto = std::string(s.Mreza ? "mreža " : "") + "%%c" + FmtZarez(0, s.Fi) +
                            (s.Kuka ? " s kukom" : "");
    DodajRed(iz, Red({NaziviRubova[k], sto, FmtZarez(1, s.FE), FmtZarez(1, s.SigmaSd),
                      FmtZarez(2, s.Alfa1), FmtZarez(2, s.Alfa5), cm(s.LbRqd), cm(s.LbMin),
                      cm(s.Lbd), cm(s.Raspolozivo), StatusTekst(s.OK)}));
  }
}

// The laps of the mesh sheets of every zone and wire direction, with the rule that set each.
void PisiPreklopeMreza(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r) {
  bool ima = false;
  for (const auto& zona : r.PreklopiMreza) ima = ima || zona[0].Postoji;
  if (!ima) return;
  DodajOdjeljak(iz, "6.3 Preklopi mreža (EN 1992-1-1, 8.7.5)");
  DodajFormulu(
      iz,
      "Glavne žice (8.7.5.1, 8.7.3): l0 = max(alfa6 lb,rqd; 0,3 alfa6 lb,rqd; 15 fi; 200 mm), "
      "alfa6 = 1,5 (svi listovi preklopljeni u istom presjeku), alfa3 = 1, lb,rqd = "
      "(fi/4)(sigma,sd/fbd), sigma,sd = fyd As,req/As,prov; u preklopu sigma <= 0,8 fyd, "
      "inače MRd s visinom gornjeg lista >= MEd (8.7.5.1(4), (5));  razdjelne žice (8.7.5.2, "
      "tablica "
      "8.4): fi <= 6 mm: 150 mm i "
      "1 korak, 6 < fi <= 8,5 mm: 250 mm i 2 koraka, 8,5 < fi <= 12 mm: 350 mm i 2 koraka");
  DodajTablicu(iz,
               "Zona|Žice|Pravilo|sigma,sd [MPa]|alfa6|lb,rqd [cm]|l0,potr [cm]|Položeno "
               "[cm]|sigma u preklopu [MPa]",
               "3|2|2|1|1|1|1|1|1");
  const auto cm = [](double m) { return FmtZarez(1, m * 100); };
  for (std::size_t z = 0; z < r.PreklopiMreza.size(); ++z) {
    for (std::size_t smjer = 0; smjer < 2; ++smjer) {
      const TPreklopMreze& p = r.PreklopiMreza[z][smjer];
      if (!p.Postoji) continue;
      const std::string zona = z == 0 ? std::string("donja")
                                      : "gornja, " + std::string(NaziviRubova[static_cast<int>(z)]);
      const std::string zice =
          std::string(smjer == 0 ? "uzdužne" : "poprečne") + " %%c" + FmtZarez(1, p.Fi);
      const bool tablica = !p.Glavne && p.LbRqd == 0;
      const std::string pravilo = p.Glavne ? "glavne"
                                  : tablica
                                      ? "razdjelne, korak " + FmtZarez(0, p.Korak / 10) + " cm"
                                      : "razdjelne kao glavne";
      DodajRed(iz, Red({zona, zice, pravilo, tablica ? "-" : FmtZarez(1, p.SigmaSd),
                        tablica ? "-" : FmtZarez(2, p.Alfa6), tablica ? "-" : cm(p.LbRqd),
                        cm(p.Potrebno), cm(p.Polozeno),
                        p.Glavne && p.UdioMomenta > 0 ? FmtZarez(0, p.SigmaUPreklopu) : "-"}));
    }
  }
  DodajNapomenu(iz,
                "Listovi se polažu u dva sloja; položeni preklop je veći od potrebnog i od "
                "upisanog najmanjeg preklopa (" +
                    FmtZarez(0, u.Preklop * 100) + " cm).");
}

// Bars longer than the stock length: which positions are pieces, their laps and how they are
// staggered.
void PisiNastavkeSipki(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r) {
  bool ima = false;
  for (const TPozicija& p : r.Pozicije) ima = ima || p.Komad > 0;
  if (!ima) return;
  DodajOdjeljak(iz, "6.4 Nastavci šipki (EN 1992-1-1, 8.7.2 i 8.7.3)");
  DodajTekst(iz, "Šipke dulje od " + FmtZarez(2, u.DuljinaSipke) +
                     " m nastavljaju se preklopom. Srednji komad pune duljine leži nad mjestom "
                     "najvećeg momenta (polje za donju, ležaj za gornju armaturu), preklopi su "
                     "izvan njega; nastavljeni komad leži uz prethodni.");
  DodajFormulu(iz,
               "l0 = alfa6 lb,rqd >= l0,min = max(0,3 alfa6 lb,rqd; 15 fi; 200 mm);  alfa6 = "
               "(rho1/25)^0,5 (1,0 .. 1,5): 1,41 kad su preklopi susjednih šipki razmaknuti "
               "1,3 l0 (50 % u presjeku), 1,50 kad su svi u istom presjeku");
  DodajTablicu(iz, "Poz|Opis|%%c [mm]|n [kom]|l0 [cm]|alfa6", "1|5|1|1|1|1");
  for (const TPozicija& p : r.Pozicije) {
    if (p.Komad == 0 || !(p.Preklop > 0)) continue;
    DodajRed(iz, Red({std::to_string(p.Broj), p.Opis, FmtZarez(0, p.Fi), std::to_string(p.Komada),
                      FmtZarez(0, p.Preklop * 100), FmtZarez(2, p.Alfa6)}));
  }
}

}  // namespace

void PisiOdabranuArmaturu(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r) {
  DodajPoglavlje(iz, "6. ODABRANA ARMATURA");
  assert(u.TipArmature < NaziviArmiranja.size());
  DodajTekst(iz, "Vrsta armiranja: " + std::string(NaziviArmiranja[u.TipArmature]) + ".");
  PisiTablicuArmature(iz, r);
  PisiOblikovanje(iz, u, r);
  PisiSidrenje(iz, u, r);
  PisiSidrenjeUOsloncu(iz, r);
  PisiPreklopeMreza(iz, u, r);
  PisiNastavkeSipki(iz, u, r);
  DodajPrijelom(iz);
}

}  // namespace zopra::izvjestaj

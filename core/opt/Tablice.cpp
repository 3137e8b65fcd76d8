// The thinnest-slab and kinds tables as texts, shared by the batch front end and the window.
#include "core/ZopraOptimizacija.h"

#include <string>

namespace zopra {

namespace {

// A thickness in cm as an engineer writes it: 15, 15,5.
std::string Cm(double h) { return FmtRazmakCm(h * 1000.0); }

std::string Vrsta(std::uint8_t tip) { return std::string(NaziviArmiranja[tip]); }

}  // namespace

std::string_view OcjenaTekst(bool zadovoljava, bool progibOK) {
  return zadovoljava && progibOK ? "zadovoljava" : "ne zadovoljava";
}

TTablicaTeksta TablicaNajmanjihDebljina(const TNajmanjeDebljine& n) {
  TTablicaTeksta t;
  t.Zaglavlje = {"Armatura",
                 "h,min [cm]",
                 "Šipke [kg]",
                 "Mreže [kg]",
                 "Beton [m3]",
                 "Tanja [cm]",
                 "Zašto tanja ne zadovoljava"};
  if (n.GreskaUlaza) return t;
  for (const TNajmanjaDebljina& v : n.Vrste) {
    std::vector<std::string> red{Vrsta(v.TipArmature)};
    if (v.Nadjena) {
      red.insert(red.end(), {Cm(v.h), FmtZarez(1, v.MasaSipki), FmtZarez(1, v.MasaMreza),
                             FmtZarez(2, v.VBetona)});
    } else {
      red.insert(red.end(), {"> " + Cm(NajvecaDebljinaPretrage), "-", "-", "-"});
    }
    if (v.Mjerodavna) {
      red.push_back(Cm(v.Mjerodavna->h));
      red.push_back(OpisIshoda(*v.Mjerodavna));
    } else {
      red.push_back("-");
      red.push_back("najmanja debljina pretrage");
    }
    t.Redovi.push_back(std::move(red));
  }
  return t;
}

TTablicaTeksta TablicaVrsta(const TUsporedbaVrsta& u) {
  TTablicaTeksta t;
  t.Zaglavlje = {"Armatura", "Ocjena",       "Čelik [kg]",          "Čelik [kg/m2]",
                 "Pozicija", "Komada mreže", "Listova za narudžbu", "Neispunjene provjere"};
  if (u.GreskaUlaza) return t;
  for (const TVrstaArmiranja& v : u.Vrste) {
    if (v.GreskaUlaza) {
      t.Redovi.push_back(
          {Vrsta(v.TipArmature), "neispravan ulaz", "-", "-", "-", "-", "-", *v.GreskaUlaza});
      continue;
    }
    // The kind passes as a whole design: every check, serviceability and detailing included.
    t.Redovi.push_back({Vrsta(v.TipArmature), std::string(OcjenaTekst(v.ProjektOK, true)),
                        FmtZarez(1, v.Masa()), FmtZarez(2, v.MasaPoM2),
                        std::to_string(v.BrojPozicija), std::to_string(v.KomadaMreza),
                        std::to_string(v.ListovaMreza), NaziviProvjera(v.Neispunjene)});
  }
  return t;
}

}  // namespace zopra

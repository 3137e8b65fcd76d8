// The notes block of the reinforcement sheet: the facts the site needs that the plans and the
// schedules do not state, each sentence only where it applies to this slab.
#include "core/ZopraCalc.h"
#include "core/ZopraSavijanje.h"
#include "drawing/crtez/Interno.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zopra::nacrt {
namespace {

std::string Popis(const std::vector<std::string>& dijelovi, const char* spoj = ", ") {
  std::string s;
  for (const std::string& d : dijelovi) s += (s.empty() ? "" : spoj) + d;
  return s;
}

std::string Materijali(const TUlaz& u) {
  const char* armatura = u.TipArmature == 0   ? "šipke B500B"
                         : u.TipArmature == 1 ? "zavarene mreže B500B"
                                              : "zavarene mreže i šipke B500B";
  const std::size_t razred =
      u.RazredIzlozenosti < NaziviIzlozenosti.size() ? u.RazredIzlozenosti : 1;
  return "Beton " + u.Beton + ", razred izloženosti " + std::string(NaziviIzlozenosti[razred]) +
         "; armatura: " + armatura + ".";
}

std::string ZastitniSloj(const TUlaz& u) {
  const std::string c = FmtZarez(0, u.cnom) + " mm";
  return "Zaštitni sloj betona: gornja ploha c = " + c + ", donja ploha c = " + c +
         ", čela ploče c = " + c + " (do najbliže šipke).";
}

// Bent bars (hooks, U-bars, chairs) by diameter with their mandrels; nothing without bends.
std::string Trnovi(const TRezultat& r) {
  std::set<double> promjeri;
  for (const TPozicija& p : r.Pozicije)
    if (p.Oblik == 1 || p.Oblik == 2 || p.Oblik == 3) promjeri.insert(p.Fi);
  if (promjeri.empty()) return {};
  std::vector<std::string> d;
  for (const double fi : promjeri)
    d.push_back("%%c" + FmtZarez(0, fi) + " – " + FmtZarez(0, PromjerTrna(fi)) + " mm");
  return "Promjer trna savijanja kuka, U-šipki i jahača najmanje: " + Popis(d) +
         " (HRN EN 1992-1-1, tablica 8.1N).";
}

// Bars from the stock length: lapped where longer, with each lap and the positions it joins.
std::string NastavciSipki(const TUlaz& u, const TRezultat& r) {
  const bool imaSipki = std::ranges::any_of(
      r.Pozicije, [](const TPozicija& p) { return p.Oblik != 3 && p.Komada > 0; });
  if (!imaSipki) return {};
  const std::string zaliha = FmtZarez(2, u.DuljinaSipke) + " m";
  std::map<std::string, std::vector<std::string>> preklopi;  // lap -> positions
  for (const TPozicija& p : r.Pozicije)
    if (p.Komad > 0 && p.Preklop > 0)
      preklopi[FmtZarez(2, p.Preklop)].push_back(std::to_string(p.Broj));
  if (preklopi.empty())
    return "Šipke se ne nastavljaju: nijedna nije dulja od trgovačke duljine " + zaliha + ".";
  std::vector<std::string> d;
  for (const auto& [l0, poz] : preklopi) d.push_back("l0 = " + l0 + " m (poz. " + Popis(poz) + ")");
  return "Šipke dulje od trgovačke duljine " + zaliha + " nastavljaju se preklopom " +
         Popis(d, "; ") + " na mjestima kotiranim na tlocrtu, izvan zone najvećeg momenta.";
}

// The laps laid for each zone of mesh sheets, its longitudinal and transverse wires; zones that
// lap alike are named together.
std::string PreklopiMreza(const TRezultat& r) {
  struct TSkupina {
    std::string Preklop;
    bool Donja = false;
    std::vector<std::string> Rubovi;  // of the top strips
  };
  std::vector<TSkupina> skupine;
  std::size_t zona = 0;
  for (std::size_t z = 0; z < r.PreklopiMreza.size(); ++z) {
    const auto& p = r.PreklopiMreza[z];
    if (!p[0].Postoji && !p[1].Postoji) continue;
    ++zona;
    const std::string preklop =
        FmtZarez(2, p[0].Polozeno) + " / " + FmtZarez(2, p[1].Polozeno) + " m";
    auto s = std::ranges::find_if(skupine, [&](const TSkupina& x) { return x.Preklop == preklop; });
    if (s == skupine.end()) s = skupine.insert(skupine.end(), TSkupina{preklop, false, {}});
    if (z == 0) {
      s->Donja = true;
    } else {
      s->Rubovi.push_back(std::to_string(z));
    }
  }
  if (skupine.empty()) return {};
  const std::string t = "Preklopi mreža (uzdužne / poprečne žice): ";
  if (skupine.size() == 1 && zona > 1) return t + "u svim zonama " + skupine.front().Preklop + ".";
  std::vector<std::string> d;
  for (const TSkupina& g : skupine) {
    std::vector<std::string> zone;
    if (g.Donja) zone.push_back("donja mreža");
    if (!g.Rubovi.empty())
      zone.push_back((g.Rubovi.size() == 1 ? "gornja traka uz rub " : "gornje trake uz rubove ") +
                     Popis(g.Rubovi));
    d.push_back(Popis(zone, " i ") + " " + g.Preklop);
  }
  return t + Popis(d, "; ") + ".";
}

// "vrsta" after 1 and 5 or more, "vrste" after 2, 3, 4 (22, 23, 24, ...).
std::string_view Vrsta(std::size_t n) {
  const std::size_t j = n % 10, d = n % 100;
  return j >= 2 && j <= 4 && (d < 12 || d > 14) ? "vrste" : "vrsta";
}

// The chairs of the schedule by type: height, count.
std::string Jahaci(const TRezultat& r) {
  std::vector<std::string> d;
  int ukupno = 0;
  double fi = 0;
  for (const TPozicija& p : r.Pozicije) {
    if (p.Oblik != 3 || p.Komada <= 0) continue;
    d.push_back("poz. " + std::to_string(p.Broj) + " visine " + FmtZarez(1, p.KukaA * 100) +
                " cm – " + std::to_string(p.Komada) + " kom");
    ukupno += p.Komada;
    fi = p.Fi;
  }
  if (d.empty()) return {};
  return "Jahači %%c" + FmtZarez(0, fi) + " (" + std::to_string(d.size()) + " " +
         std::string(Vrsta(d.size())) + "): " + Popis(d, "; ") + "; ukupno " +
         std::to_string(ukupno) + " kom, raspored prema tlocrtu gornje zone.";
}

}  // namespace

std::vector<std::string> NapomeneNacrta(const TUlaz& u, const TRezultat& r) {
  std::vector<std::string> n{Materijali(u), ZastitniSloj(u)};
  // The fire resistance asked for and what the site must keep of it: the bottom steel's axis
  // distance, and the thickness with the floor finish where the slab separates.
  if (const TPozar& p = r.Pozar; p.Zahtijevano)
    n.push_back(
        "Otpornost na požar " + std::string(p.Odvaja ? "REI " : "R ") + std::to_string(p.Minuta) +
        ": osni razmak donje armature najmanje a = " + FmtZarez(0, p.aMin) + " mm" +
        (p.Odvaja
             ? ", debljina s negorivim podnim slojem najmanje hs = " + FmtZarez(0, p.hsMin) + " mm"
             : std::string()) +
        " (HRN EN 1992-1-2, tablica 5.8).");
  for (std::string s : {Trnovi(r), NastavciSipki(u, r), PreklopiMreza(r), Jahaci(r)})
    if (!s.empty()) n.push_back(std::move(s));
  // Corner zones exist only where two simply supported edges meet (the corners lift there).
  if (!r.Kutovi.empty())
    n.push_back(
        "Kutna armatura u kutovima slobodno oslonjenih rubova prema tlocrtu (zone "
        "uokvirene crtkano).");
  if (std::ranges::any_of(u.Rub.v, [](const TRub& b) { return b.TipRuba == 1; }))
    n.push_back("Gornja armatura nad upetim rubovima: duljine prema iskazu i kotama tlocrta.");
  n.push_back("Prije betoniranja armaturu preuzima nadzorni inženjer.");
  return n;
}

// The words of a text in lines no wider than sirina at text height H (a word wider stays whole on
// its own line).
std::vector<std::string> Prelomi(const std::string& tekst, double H, double sirina) {
  std::vector<std::string> redovi;
  std::string red;
  std::size_t i = 0;
  // A unit, a dash, a slash or an equals sign stays with the word before it, a slash, a dash and
  // an equals sign with the one after it too: "l0 = 0,61 m" and "0,30 / 0,30 m" are never split.
  const auto veze = [](std::string_view r) {
    while (!r.empty() && (r.back() == '.' || r.back() == ',' || r.back() == ';'))
      r.remove_suffix(1);
    return r == "m" || r == "mm" || r == "cm" || r == "kom" || r == "/" || r == "–" || r == "=";
  };
  while (i < tekst.size()) {
    std::size_t kraj = std::min(tekst.find(' ', i), tekst.size());
    for (;;) {
      const std::string_view ova(tekst.data() + i, kraj - i);
      const std::size_t iduci = std::min(tekst.find(' ', kraj + 1), tekst.size());
      if (kraj >= tekst.size() || iduci <= kraj + 1) break;
      const std::string_view sljedeca(tekst.data() + kraj + 1, iduci - kraj - 1);
      if (!veze(sljedeca) && !ova.ends_with("/") && !ova.ends_with(" –") && !ova.ends_with("="))
        break;
      kraj = iduci;
    }
    const std::string rijec = tekst.substr(i, kraj - i);
    i = kraj + 1;
    if (rijec.empty()) continue;
    const std::string dulji = red.empty() ? rijec : red + " " + rijec;
    if (!red.empty() && SirinaTeksta(dulji, H) > sirina) {
      redovi.push_back(red);
      red = rijec;
    } else {
      red = dulji;
    }
  }
  if (!red.empty()) redovi.push_back(red);
  return redovi;
}

double CrtajNapomene(TCrtez& crtez, const TUlaz& u, const TRezultat& r, double x, double y,
                     double H, double sirina) {
  crtez.DodajNatpis("NAPOMENE", 0, x, y, H, 0, SlojTekst, BojaCrna);
  const double uvlaka = SirinaTeksta("00. ", H);
  int broj = 0;
  for (const std::string& n : NapomeneNacrta(u, r)) {
    y -= 1.7 * H;
    crtez.DodajNatpis(std::to_string(++broj) + ".", 0, x, y, H, 0, SlojTekst, BojaCrna);
    bool prvi = true;
    for (const std::string& red : Prelomi(n, H, sirina - uvlaka)) {
      if (!prvi) y -= 1.5 * H;
      prvi = false;
      crtez.DodajNatpis(red, 0, x + uvlaka, y, H, 0, SlojTekst, BojaCrna);
    }
  }
  return y;
}

}  // namespace zopra::nacrt

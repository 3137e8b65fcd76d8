// Anchorage of the bottom reinforcement in the support of a simply supported edge: the bars and
// mesh wires crossing the edge must hold the tie force of the shifted tensile force there
// (EN 1992-1-1, 9.2.1.4 and 9.3.1.2(1)) within the support's width, measured from its face.
#include "core/calc/Interno.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zopra::calc {

double SilaVlacnogZategaOslonca(double vEd, double al, double z) { return std::abs(vEd) * al / z; }

double NaprezanjeSidrenja(double fE, double as, double fyd) {
  return std::min(10 * fE / as, fyd);  // kN/m over cm2/m: 10 MPa
}

double OsnovnaDuljinaPriNaprezanju(double fi, double sigmaSd, double fbd) {
  return fi / 4 * sigmaSd / fbd / 1000;
}

double NajmanjaDuljinaSidrenja(double lbRqd, double fi) {
  return std::max({0.3 * lbRqd, 10 * fi / 1000, 0.1});
}

double Alfa1Oblika(bool kuka, double cd, double fi) { return kuka && cd > 3 * fi ? 0.7 : 1.0; }

double Alfa5Pritiska(double p) { return std::clamp(1 - 0.04 * p, 0.7, 1.0); }

double ProracunskaDuljinaSidrenja(double alfa1, double alfa5, double lbRqd, double lbMin) {
  return std::max(alfa1 * alfa5 * lbRqd, lbMin);
}

double RaspolozivaDuljinaUOsloncu(double t, double cnom) { return t - cnom / 1000; }

bool KukaJeStandardna(double kuka, double fi) { return kuka >= 7.5 * fi / 1000 - 1e-9; }

double UgradnjaRavnogKraja(double t, double duljinaSusjed) { return t / 2 + duljinaSusjed; }

namespace {

// Height [m] of the hook the bottom bars of location k have at edge rub, as scheduled; 0 for a
// straight end or no bars.
double KukaDonjihSipki(const TRezultat& r, int k, int rub) {
  double kuka = 0;  // a bar lapped from pieces has its hooks on its end pieces
  for (const TPozicija& p : r.Pozicije) {
    if (p.Gornja || p.Lokacija != k || p.Oblik > 1) continue;
    kuka = std::max(kuka, rub % 2 == 1 ? p.KukaA : p.KukaB);
  }
  return kuka;
}

// The anchorage of steel of diameter fi [mm] at the stress sigmaSd, hooked or straight.
TSidrenjeOslonca Sidrenje(const TUlaz& u, const TRezultat& r, double fi, bool kuka, double cd,
                          double sigmaSd, double p) {
  TSidrenjeOslonca s;
  s.Provjereno = true;
  s.Fi = fi;
  s.SigmaSd = sigmaSd;
  s.Kuka = kuka;
  s.LbRqd = OsnovnaDuljinaPriNaprezanju(fi, sigmaSd, NaprezanjePrianjanja(u, r, false));
  s.LbMin = NajmanjaDuljinaSidrenja(s.LbRqd, fi);
  s.Alfa1 = Alfa1Oblika(kuka, cd, fi);
  s.Alfa5 = Alfa5Pritiska(p);
  s.Lbd = ProracunskaDuljinaSidrenja(s.Alfa1, s.Alfa5, s.LbRqd, s.LbMin);
  s.Raspolozivo = RaspolozivaDuljinaUOsloncu(u.t, u.cnom);
  s.OK = s.Lbd <= s.Raspolozivo + 1e-9;
  return s;
}

std::string Cm(double m) { return FmtZarez(0, std::ceil(100 * m - 1e-6)); }

void PorukaSidrenja(const TUlaz& u, TRezultat& r, int rub, const TSidrenjeOslonca& s) {
  std::string sto = s.Mreza ? "žice donje mreže" : (s.Kuka ? "donje šipke s kukom" : "donje šipke");
  std::string lijek = s.Mreza  ? "Odaberite mrežu tanjih žica, dodajte donje šipke s kukom"
                      : s.Kuka ? "Odaberite tanje šipke"
                               : "Odaberite tanje šipke (kuka visine najmanje 7,5 promjera)";
  const std::string raspolozivo =
      u.t > 0 ? "t - cnom = " + FmtZarez(0, 100 * std::max(s.Raspolozivo, 0.0)) + " cm"
              : "oslonac je širine t = 0";
  DodajPoruku(r, "GREŠKA: " + sto + " %%c" + FmtZarez(0, s.Fi) +
                     " ne mogu se usidriti u oslonac uz rub " + std::string(NaziviRubova[rub]) +
                     ": potrebno je lbd = " + Cm(s.Lbd) +
                     " cm od lica oslonca (F_E = " + FmtZarez(1, s.FE) + " kN/m), a " +
                     raspolozivo + ". " + lijek + " ili povećajte širinu oslonca.");
  r.Zadovoljava = false;
}

}  // namespace

void ProvjeriSidrenjeOslonca(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog) {
  for (int rub = 1; rub <= 4; ++rub) {
    r.SidrenjeOslonca[rub] = {};
    const int k = rub <= 2 ? 0 : 1;  // the bottom steel crossing the edge
    const TLokacija& l = r.Lok[static_cast<std::size_t>(k)];
    if (u.Rub[rub].TipRuba != 0 || !(r.kVRub[rub] > 0) || !l.Aktivna || !(l.AsStv > 0)) continue;
    const double vEd = ReakcijaRuba(r, rub, r.pEd, r.qEdPola);
    const double z = l.z > 0 ? l.z : 0.9 * l.d;
    const double fE = SilaVlacnogZategaOslonca(vEd, l.d, z);
    const double sigma = NaprezanjeSidrenja(fE, l.AsStv, r.fyd);
    // The reaction presses over the support's width; a support of no width presses nothing.
    const double p = u.t > 0 ? vEd / u.t / 1000 : 0.0;
    TSidrenjeOslonca s;
    if (l.Fi > 0 && l.Razmak > 0) {
      const bool kuka = KukaJeStandardna(KukaDonjihSipki(r, k, rub), l.Fi);
      const double cd = std::min((l.Razmak - l.Fi) / 2, u.cnom);  // Figure 8.3 b
      s = Sidrenje(u, r, l.Fi, kuka, cd, sigma, p);
    }
    if (l.Mreza >= 0) {
      const TMreza& m = MrezaKataloga(katalog, l.Mreza);
      TSidrenjeOslonca zica =
          Sidrenje(u, r, l.MrezaUzduzne ? m.FiUzduzne : m.FiPoprecne, false, 0, sigma, p);
      zica.Mreza = true;
      if (!s.Provjereno || zica.Lbd > s.Lbd) s = zica;
    }
    if (!s.Provjereno) continue;
    s.FE = fE;
    r.SidrenjeOslonca[rub] = s;
    if (!s.OK) PorukaSidrenja(u, r, rub, s);
  }
}

void ProvjeriRavneKrajeveGornjih(const TUlaz& u, TRezultat& r) {
  for (int rub = 1; rub <= 4; ++rub) {
    const TLokacija& l = LokacijaRuba(r, rub);
    if (!l.Aktivna || !(l.Fi > 0) || l.VisinaKuke > 0) continue;
    const double ugradjeno = UgradnjaRavnogKraja(u.t, l.DuljinaSusjed);
    const double lbd = DuljinaSidrenja(u, r, true, l.Fi);
    if (ugradjeno >= lbd - 1e-9) continue;
    DodajPoruku(r, "GREŠKA: gornje šipke %%c" + FmtZarez(0, l.Fi) + " uz rub " +
                       std::string(NaziviRubova[rub]) +
                       " završavaju ravno (za kuku nema mjesta u debljini zopre): od lica "
                       "oslonca ulaze " +
                       FmtZarez(0, std::floor(100 * std::max(ugradjeno, 0.0) + 1e-6)) +
                       " cm, a potrebno je lbd = " + Cm(lbd) +
                       " cm. Povećajte debljinu zopre ili širinu oslonca, ili odaberite tanje "
                       "šipke.");
    r.Zadovoljava = false;
  }
}

}  // namespace zopra::calc

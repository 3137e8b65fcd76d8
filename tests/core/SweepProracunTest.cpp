// Every input that passes the validation gives finite numbers and messages without "nan"/"inf";
// a slab that passes every check meets the serviceability and spacing conditions.
#include "ProracunPomoc.h"
#include "SlucajneZopre.h"
#include "core/ZopraOptimizacija.h"
#include "core/ZopraProjekt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

using namespace zopra;
using namespace zopra::test;

namespace {

// Collects the doubles of a result that a report, drawing or export may print.
std::vector<double> Brojevi(const TRezultat& r) {
  std::vector<double> v = {
      r.fcd,   r.fyd,  r.fctm, r.fctk005, r.fctd,     r.Ecm,   r.EcEff, r.Es,       r.AlfaE,
      r.MiLim, r.gVl,  r.gk,   r.pEd,     r.pk,       r.pqp,   r.Omjer, r.Lmin,     r.Lmax,
      r.kMx,   r.kMy,  r.kW,   r.Ni,      r.KrutostD, r.wEl,   r.wI,    r.wII,      r.Zeta,
      r.w,     r.wLim, r.McrW, r.MqpW,    r.III,      r.LdStv, r.LdGr,  r.KSustava, r.FaktorRaspona,
      r.wMax};
  for (int i = 1; i <= 4; ++i) {
    for (double x : {r.kMRub[i], r.kVRub[i], r.VEd[i], r.VRdc[i], r.dV[i], r.RoL[i]}) {
      v.push_back(x);
    }
  }
  for (const TLokacija& l : r.Lok) {
    for (double x : {l.k,           l.MEd,
                     l.Mk,          l.Mqp,
                     l.d,           l.MiEd,
                     l.Omega,       l.Ksi,
                     l.z,           l.As1,
                     l.AsMin,       l.AsMax,
                     l.AsPotr,      l.sMax,
                     l.Fi,          l.Razmak,
                     l.AsMreze,     l.AsSipki,
                     l.AsStv,       l.FiEkv,
                     l.FiRazdjelne, l.RazmakRazdjelne,
                     l.SigmaS,      l.SigmaSk,
                     l.SigmaC,      l.x,
                     l.wk,          l.SrMax,
                     l.Mcr,         l.FiU,
                     l.RazmakU,     l.AsMinPuk,
                     l.SigmaCk}) {
      v.push_back(x);
    }
  }
  return v;
}

// What is wrong with the result of a valid input, or an empty text.
std::string Greska(const TRezultat& r) {
  for (double x : Brojevi(r)) {
    if (!std::isfinite(x)) return "broj nije konačan";
  }
  for (const TLokacija& l : r.Lok) {
    if (!l.Aktivna) continue;
    if (!(l.d > 0) || !(l.d < 1000)) return "statička visina " + std::to_string(l.d);
    if (l.AsStv < 0 || l.AsPotr < 0 || l.MEd < 0) return "negativna armatura ili moment";
  }
  for (const std::string& p : r.Poruke) {
    if (p.find("nan") != std::string::npos || p.find("inf") != std::string::npos) return p;
  }
  return {};
}

struct TBrojac {
  int valjanih = 0, odbijenih = 0;
};

void Provjeri(const TUlaz& u, TBrojac& b) {
  if (PrvaGreskaUlaza(u)) {
    ++b.odbijenih;
    return;
  }
  ++b.valjanih;
  const std::string g = Greska(Izracunaj(u));
  if (g.empty()) return;
  std::ostringstream s;
  s << g << " | Lx " << u.Lx << " Ly " << u.Ly << " h " << u.h << " cnom " << u.cnom << " tip "
    << int(u.TipArmature) << " rubovi " << int(u.Rub[1].TipRuba) << int(u.Rub[2].TipRuba)
    << int(u.Rub[3].TipRuba) << int(u.Rub[4].TipRuba) << " Fi " << u.FiMin << "-" << u.FiMax
    << " q " << u.q;
  ADD_FAILURE() << s.str();
}

const char* const Rubovi[] = {"0000", "1111", "1000", "0110", "1010"};

}  // namespace

// Geometry at and between its bounds, each kind and support, cover and diameters at their ends.
TEST(SweepProracun, GeometrijaPokrovIVrsteArmature) {
  TBrojac b;
  for (double lx : {0.5, 4.5, 20.0}) {
    for (double ly : {0.5, 1.0, 9.0, 20.0}) {
      for (double h : {0.08, 0.15, 1.0}) {
        for (std::uint8_t tip = 0; tip <= 2; ++tip) {
          for (int k = 0; k < 5; ++k) {
            for (double cnom : {10.0 + 15 * k, 80.0}) {
              TUlaz u = ZadanaZopra();
              u.Lx = lx;
              u.Ly = ly;
              u.h = h;
              u.t = 0.25 * std::min(lx, ly);
              u.cnom = cnom;
              u.TipArmature = tip;
              u.Konstruktivna = k % 2 == 0;
              PostaviRubove(u, Rubovi[k]);
              const int fi[][2] = {{6, 6}, {8, 14}, {25, 25}};
              u.FiMin = fi[k % 3][0];
              u.FiMax = fi[k % 3][1];
              u.q = k == 3 ? 0.0 : 5.0 * k;
              u.gDod = k == 4 ? 0.0 : 2.0;
              Provjeri(u, b);
            }
          }
        }
      }
    }
  }
  EXPECT_GT(b.valjanih, 500);
  EXPECT_GT(b.odbijenih, 0);  // the thin slabs with large cover are rejected, not calculated
}

// Factors, materials and serviceability limits at the bounds the validation admits.
TEST(SweepProracun, KoeficijentiIMaterijaliNaGranicama) {
  TBrojac b;
  const char* razredi[] = {"C12/15", "C25/30", "C50/60"};
  for (int i = 0; i < 2 * 2 * 2 * 2 * 3 * 3; ++i) {
    int n = i;
    const auto uzmi = [&n](int koliko) {
      const int v = n % koliko;
      n /= koliko;
      return v;
    };
    TUlaz u = ZadanaZopra();
    u.GamaBet = uzmi(2) ? 20 : 30;
    u.GamaG = u.GamaQ = uzmi(2) ? 1.0 : 2.0;
    u.Psi2 = u.Puzanje = uzmi(2) ? 0.0 : 1.0;
    u.Puzanje *= 10;
    u.fyk = uzmi(2) ? 400 : 600;
    u.Beton = razredi[uzmi(3)];
    u.fck = FckRazreda(u.Beton);
    u.TipArmature = static_cast<std::uint8_t>(uzmi(3));
    u.AlfaCC = i % 2 ? 0.8 : 1.0;
    u.wk = i % 3 ? 0.1 : 0.5;
    u.Progib = i % 5 ? 100 : 1000;
    u.Ly = i % 4 ? 6.0 : 12.0;
    u.q = i % 7 ? 0.0 : 40.0;
    PostaviRubove(u, Rubovi[i % 5]);
    Provjeri(u, b);
  }
  EXPECT_EQ(b.odbijenih, 0);
}

namespace {

// What a slab that passes every check may not have, each judged from the input and the printed
// reinforcement with the formulas written out here; an empty text when it has none.
std::string PrekrsajUporabivosti(const TUlaz& u, const TRezultat& r) {
  const double h = u.h * 1000, fctm = r.fctm;
  const double mcr = 1000 * h * h * fctm / 6 / 1e6;
  const double k = h <= 300 ? 1.0 : h >= 800 ? 0.65 : 1.0 - 0.35 * (h - 300) / 500;
  const double asMinW = 0.4 * k * fctm * 1000 * h / 2 / u.fyk / 100;
  const double sSporedne = std::min(3 * h, 400.0);
  const std::string razred(NaziviIzlozenosti[u.RazredIzlozenosti]);
  const bool tlak =
      razred.starts_with("XD") || razred.starts_with("XF") || razred.starts_with("XS");
  for (const TLokacija& l : r.Lok) {
    if (!l.Aktivna) continue;
    const std::string gdje = l.Naziv + " (" + l.Opis + "): ";
    if (l.Mk > mcr && !(l.wk > 0 && l.wk <= u.wk))
      return gdje + "raspucano od Mk, wk " + std::to_string(l.wk);
    const bool glavna = !l.Razdjelna && !l.Konstruktivna;
    if (glavna && l.AsStv < asMinW - 1e-6)
      return gdje + "As " + std::to_string(l.AsStv) + " < As,min,w " + std::to_string(asMinW);
    const TMreza* m = l.Mreza >= 0 ? &Mreze.at(static_cast<std::size_t>(l.Mreza)) : nullptr;
    if (l.Razdjelna && !l.Gornja) {
      const double s = m ? (l.MrezaUzduzne ? m->RazmakUzduzne : m->RazmakPoprecne) : l.Razmak;
      if (s > sSporedne + 1e-9) return gdje + "razdjelna na " + std::to_string(s) + " mm";
    }
    if (l.Gornja && u.Rub[l.Rub].TipRuba == 1 && !l.Konstruktivna) {
      const double s = m ? m->RazmakPoprecne : l.RazmakRazdjelne;
      if (s > sSporedne + 1e-9) return gdje + "poprečna na " + std::to_string(s) + " mm";
    }
    if (tlak && l.Mk > 0 && l.AsStv > 0) {
      const TRaspucaniPresjek p = RaspucaniPresjek(r.Es / r.Ecm, l.d, l.AsStv);
      const double sigma = 2 * l.Mk * 1e6 / (1000 * p.x * p.z);
      if (sigma > 0.6 * u.fck + 1e-9) return gdje + "sigma,c,k " + std::to_string(sigma);
    }
  }
  if (u.PregradniZidovi && r.Lmin > 7) {
    TUlaz bez = u;
    bez.PregradniZidovi = false;
    const TRezultat rb = Izracunaj(bez);
    if (r.LdStv > rb.LdGr * 7 / r.Lmin + 1e-9) return "vitkost " + std::to_string(r.LdStv);
  }
  return {};
}

}  // namespace

// Random slabs with every exposure class, with and without partitions: none that passes every
// check is cracked by the characteristic load beyond the limit, short of the minimum area for
// crack control, has secondary bars too far apart where the moment is largest, too slender a
// long span under partitions, or too high a concrete stress where the class limits it.
TEST(SweepProracun, ProlaznaZopraIspunjavaUvjeteUporabivostiIRazmaka) {
  UgradeneMreze();
  int prolaznih = 0, dugih = 0, tlacnih = 0;
  for (int k = 0; k < 400; ++k) {
    TSlucajni s(static_cast<std::uint64_t>(k));
    TUlaz u = SlucajnaZopra(s);
    TSlucajni uvjeti(static_cast<std::uint64_t>(k) + 1000003);
    SlucajniUvjetiUporabivosti(uvjeti, u);
    ASSERT_FALSE(PrvaGreskaUlaza(u));
    const TRezultat r = Izracunaj(u);
    if (!NeispunjeneProvjere(r).empty()) continue;
    ++prolaznih;
    dugih += u.PregradniZidovi && r.Lmin > 7;
    tlacnih += OgranicenoTlacnoNaprezanje(u.RazredIzlozenosti);
    const std::string p = PrekrsajUporabivosti(u, r);
    EXPECT_TRUE(p.empty()) << "zopra " << k << ": " << p;
  }
  EXPECT_GT(prolaznih, 40);
  EXPECT_GT(tlacnih, 10);
  EXPECT_GT(dugih, 0);
}

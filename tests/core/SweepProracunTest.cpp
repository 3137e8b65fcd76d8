// Every input that passes the validation gives finite numbers and messages without "nan"/"inf".
#include "ProracunPomoc.h"
#include "core/ZopraProjekt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace zopra;
using namespace zopra::test;

namespace {

// Collects the doubles of a result that a report, drawing or export may print.
std::vector<double> Brojevi(const TRezultat& r) {
  std::vector<double> v = {r.fcd,  r.fyd,      r.fctm,  r.fctk005, r.fctd,  r.Ecm,  r.EcEff,
                           r.Es,   r.AlfaE,    r.MiLim, r.gVl,     r.gk,    r.pEd,  r.pk,
                           r.pqp,  r.Omjer,    r.Lmin,  r.Lmax,    r.kMx,   r.kMy,  r.kW,
                           r.Ni,   r.KrutostD, r.wEl,   r.wI,      r.wII,   r.Zeta, r.w,
                           r.wLim, r.McrW,     r.MqpW,  r.III,     r.LdStv, r.LdGr, r.KSustava};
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
                     l.RazmakU}) {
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

// At every node of the plate grid of random valid slabs that pass, one-way slabs included, the
// steel laid there resists the node's Wood–Armer moment of each face and direction (the corners
// and the ends of one-way slabs included): the field bottom everywhere, on top the bars or mesh
// over the edges, their distribution bars and the corner bars. The plates are solved here from
// the input, not taken from the result. Nodes within half a support width of an edge axis lie
// over the support, whose steel is designed for the edge's own moment. ZOPRA_SWEEP_WA=<n> sweeps
// n slabs (default 60); ZOPRA_SWEEP_ISPIS=<file> writes one line per slab (seed, one-way,
// ultimate verdict, whole verdict, steel mass [kg], nodes over) for comparing two builds.
#include "ProracunPomoc.h"
#include "SlucajneZopre.h"
#include "core/ZopraFD.h"
#include "core/ZopraWoodArmer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

using namespace zopra;
using namespace zopra::test;

namespace {

// One layer of steel: area [cm2/m] at depth d [mm].
struct TSloj {
  double As = 0, d = 0;
};

// Resistance [kNm/m] of layers acting together: one stress block for their total force.
double Otpornost(const TRezultat& r, const std::vector<TSloj>& slojevi) {
  double f = 0;
  for (const TSloj& s : slojevi) f += s.As * 100 * r.fyd;
  const double x = f / (0.8 * 1000 * r.fcd);
  double m = 0;
  for (const TSloj& s : slojevi) m += s.As * 100 * r.fyd * (s.d - 0.4 * x);
  return m / 1e6;
}

bool U(double v, double od, double doV) { return v >= od - 1e-9 && v <= doV + 1e-9; }

// The top area of edge rub: from the axis (or beyond it) to the detailing length into the field,
// along the whole edge.
bool NadRubom(const TUlaz& u, const TRezultat& r, int rub, double x, double y) {
  const TLokacija& l = r.Lok[static_cast<std::size_t>(rub + 1)];
  switch (rub) {
    case 1:
      return x <= l.DuljinaPolje + 1e-9;
    case 2:
      return x >= u.Lx - l.DuljinaPolje - 1e-9;
    case 3:
      return y <= l.DuljinaPolje + 1e-9;
    default:
      return y >= u.Ly - l.DuljinaPolje - 1e-9;
  }
}

// Top layers of direction s at plan point (x, y).
std::vector<TSloj> GornjiSlojevi(const TUlaz& u, const TRezultat& r, double x, double y, int s) {
  std::vector<TSloj> v;
  for (int rub = 1; rub <= 4; ++rub) {
    const TLokacija& l = r.Lok[static_cast<std::size_t>(rub + 1)];
    if (!l.Aktivna || !NadRubom(u, r, rub, x, y)) continue;
    if (l.Smjer == s) {
      v.push_back({l.AsStv, l.d});
    } else if (l.Mreza >= 0) {  // the top mesh's cross wires, under its main wires
      const TMreza& m = Mreze[static_cast<std::size_t>(l.Mreza)];
      const bool uzd = l.MrezaUzduzne;
      v.push_back({uzd ? AsPoprecne(m) : AsUzduzne(m),
                   l.d - (uzd ? m.FiUzduzne : m.FiPoprecne) / 2 -
                       (uzd ? m.FiPoprecne : m.FiUzduzne) / 2 - (l.Fi > 0 ? l.Fi : 0)});
    } else if (l.FiRazdjelne > 0 && l.RazmakRazdjelne > 0) {
      v.push_back({10 * std::numbers::pi * l.FiRazdjelne * l.FiRazdjelne / 4 / l.RazmakRazdjelne,
                   l.d - l.Fi / 2 - l.FiRazdjelne / 2});
    }
  }
  for (const TKutnaZona& z : r.Kutovi) {
    if (U(x, z.X1, z.X2) && U(y, z.Y1, z.Y2)) v.push_back({z.Lok[s].AsStv, z.Lok[s].d});
  }
  return v;
}

// The slab's plate as entered and, with a continuous edge, with the continuous edges released.
struct TPloce {
  TRezFD Ploca, Oslobodjena;
  bool Sahovski = false;
};

TPloce PloceZopre(const TUlaz& u) {
  TPloce p;
  bool upet[5] = {}, oslobodjen[5] = {};
  for (int i = 1; i <= 4; ++i) {
    upet[i] = u.Rub[i].TipRuba == 1;
    oslobodjen[i] = upet[i] && !(u.Rub[i].LSusjed > 0);
    p.Sahovski = p.Sahovski || upet[i] != oslobodjen[i];
  }
  RijesiFD(u.Lx, u.Ly, 0.2, upet[1], upet[2], upet[3], upet[4], 30, p.Ploca);
  if (p.Sahovski)
    RijesiFD(u.Lx, u.Ly, 0.2, oslobodjen[1], oslobodjen[2], oslobodjen[3], oslobodjen[4], 30,
             p.Oslobodjena);
  return p;
}

double WA(const TRezFD& fd, std::size_t i, std::size_t j, bool gornji, int s) {
  if (fd.Mx.size() <= i) return 0;
  const TWoodArmer w = WoodArmer(fd.Mx[i][j], fd.My[i][j], fd.Mxy[i][j]);
  if (gornji) return s == 0 ? w.GornjiX : w.GornjiY;
  return s == 0 ? w.DonjiX : w.DonjiY;
}

// The node's design moment [kNm/m] with the imposed load on alternate fields where it applies.
double Moment(const TUlaz& u, const TRezultat& r, const TPloce& p, std::size_t i, std::size_t j,
              bool gornji, int s) {
  const double k = WA(p.Ploca, i, j, gornji, s), kO = WA(p.Oslobodjena, i, j, gornji, s);
  if (!p.Sahovski) return k * r.pEd;
  const double qPola = u.GamaQ * u.q / 2;
  return k * (r.pEd - qPola) + std::max(k, kO) * qPola;
}

struct TZbroj {
  int zopri = 0, jednosmjernih = 0, zopriPreko = 0, cvorova = 0, cvorovaPreko = 0;
  double najveciOmjer = 0;
  std::string primjer;
};

// Nodes of the slab where a face and direction is short of its moment by more than 2 %.
int ProvjeriZopru(const TUlaz& u, const TRezultat& r, const std::string& oznaka, TZbroj& z) {
  const TPloce ploce = PloceZopre(u);
  const TRezFD& fd = ploce.Ploca;
  int preko = 0;
  ++z.zopri;
  if (r.JedanSmjer) ++z.jednosmjernih;
  for (std::size_t i = 0; i <= static_cast<std::size_t>(fd.Nx); ++i) {
    const double x = static_cast<double>(i) * fd.Dx;
    if (x < u.t / 2 - 1e-9 || x > u.Lx - u.t / 2 + 1e-9) continue;
    for (std::size_t j = 0; j <= static_cast<std::size_t>(fd.Ny); ++j) {
      const double y = static_cast<double>(j) * fd.Dy;
      if (y < u.t / 2 - 1e-9 || y > u.Ly - u.t / 2 + 1e-9) continue;
      ++z.cvorova;
      for (int s = 0; s <= 1; ++s) {
        const TLokacija& donja = r.Lok[static_cast<std::size_t>(s)];
        const double mDonji = Moment(u, r, ploce, i, j, false, s);
        const double mrdDonji = Otpornost(r, {{donja.AsStv, donja.d}});
        const double mGornji = Moment(u, r, ploce, i, j, true, s);
        const double mrdGornji = Otpornost(r, GornjiSlojevi(u, r, x, y, s));
        for (const auto& [m, mrd, lice] :
             {std::tuple{mDonji, mrdDonji, "donje"}, {mGornji, mrdGornji, "gornje"}}) {
          if (m <= 1.02 * mrd + 1e-6) continue;
          ++preko;
          ++z.cvorovaPreko;
          const double omjer = mrd > 0 ? m / mrd : 1e9;
          if (omjer > z.najveciOmjer) {
            z.najveciOmjer = omjer;
            z.primjer = oznaka + " " + lice + " " + (s == 0 ? "x" : "y") + " u (" +
                        std::to_string(x) + ", " + std::to_string(y) +
                        "): m* = " + std::to_string(m) + " > MRd = " + std::to_string(mrd);
          }
        }
      }
    }
  }
  if (preko > 0) ++z.zopriPreko;
  return preko;
}

int BrojZopri() {
  const char* n = std::getenv("ZOPRA_SWEEP_WA");
  return n ? std::atoi(n) : 60;
}

TEST(SweepWoodArmer, CelikUSvakomCvoruNosiWoodArmerMoment) {
  TZbroj z;
  const char* ispis = std::getenv("ZOPRA_SWEEP_ISPIS");
  std::ofstream datoteka;
  if (ispis) datoteka.open(ispis);
  for (int k = 0; k < BrojZopri(); ++k) {
    TSlucajni s(static_cast<std::uint64_t>(k) + 33000);
    UgradeneMreze();
    const TUlaz u = SlucajnaZopra(s);
    TRezultat r;
    Proracunaj(u, r);
    int preko = 0;
    if (r.Zadovoljava)
      preko = ProvjeriZopru(
          u, r, "zopra " + std::to_string(k) + " vrste " + std::to_string(u.TipArmature), z);
    if (ispis)
      datoteka << k << ' ' << r.JedanSmjer << ' ' << r.Zadovoljava << ' ' << r.ProjektOK << ' '
               << r.MasaSipki + r.MasaMreza << ' ' << preko << '\n';
  }
  RecordProperty("zopri", z.zopri);
  RecordProperty("zopriPreko", z.zopriPreko);
  RecordProperty("cvorovaPreko", z.cvorovaPreko);
  EXPECT_GT(z.jednosmjernih, 0);
  EXPECT_GT(z.zopri, z.jednosmjernih);
  EXPECT_EQ(z.cvorovaPreko, 0) << z.zopriPreko << " od " << z.zopri << " zopri, " << z.cvorovaPreko
                               << " od " << z.cvorova << " čvorova; najviše " << z.najveciOmjer
                               << " x: " << z.primjer;
}

// One-way slabs whose ends the strip alone left short: clamped short edges hogging more than the
// field (3 x 7,5 m and 15,7 x 6,48 m clamped all round), a long slab with one continuous short
// edge, simply supported ends whose longer direction bends beyond the distribution steel, and a
// mesh slab. Every node off the supports is covered by the steel laid there.
TEST(SweepWoodArmer, KrajeviJednosmjernihZopri) {
  const struct {
    double lx, ly, h, q;
    const char* rubovi;
    std::uint8_t tip;
  } slucajevi[] = {
      {3.0, 7.5, 0.16, 4, "1111", 0},  {15.7, 6.48, 0.22, 3, "1111", 0},
      {4.0, 12.0, 0.16, 5, "0010", 0}, {3.0, 9.0, 0.14, 3, "0000", 0},
      {9.0, 4.0, 0.18, 4, "1011", 1},
  };
  UgradeneMreze();
  for (const auto& c : slucajevi) {
    TUlaz u = ZadanaZopra();
    u.Lx = c.lx;
    u.Ly = c.ly;
    u.h = c.h;
    u.q = c.q;
    u.TipArmature = c.tip;
    PostaviRubove(u, c.rubovi);
    if (c.rubovi[2] == '1' && c.lx == 4.0) u.Rub[3].LSusjed = 4.0;  // continuous short edge
    const std::string oznaka = std::to_string(c.lx) + " x " + std::to_string(c.ly) + " " + c.rubovi;
    SCOPED_TRACE(oznaka);
    TRezultat r;
    Proracunaj(u, r);
    ASSERT_TRUE(r.JedanSmjer);
    ASSERT_TRUE(r.Zadovoljava) << testing::PrintToString(r.Poruke);
    TZbroj z;
    EXPECT_EQ(ProvjeriZopru(u, r, oznaka, z), 0) << z.najveciOmjer << " x: " << z.primjer;
  }
}

}  // namespace

// At every node of the plate grid of random valid two-way slabs that pass, the steel laid there
// resists the node's Wood–Armer moment of each face and direction (the corners included): the
// field bottom everywhere, on top the bars or mesh over the edges, their distribution bars and
// the corner bars. Nodes within half a support width of an edge axis lie over the support, whose
// steel is designed for the edge's own moment. ZOPRA_SWEEP_WA=<n> sweeps n slabs (default 60).
#include "SlucajneZopre.h"
#include "core/ZopraWoodArmer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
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

double WA(const TRezFD& fd, std::size_t i, std::size_t j, bool gornji, int s) {
  if (fd.Mx.size() <= i) return 0;
  const TWoodArmer w = WoodArmer(fd.Mx[i][j], fd.My[i][j], fd.Mxy[i][j]);
  if (gornji) return s == 0 ? w.GornjiX : w.GornjiY;
  return s == 0 ? w.DonjiX : w.DonjiY;
}

// The node's design moment [kNm/m] with the imposed load on alternate fields where it applies.
double Moment(const TRezultat& r, std::size_t i, std::size_t j, bool gornji, int s) {
  const double k = WA(r.FD, i, j, gornji, s), kO = WA(r.FDOslobodjena, i, j, gornji, s);
  if (!r.SahovskiRaspored) return k * r.pEd;
  return k * (r.pEd - r.qEdPola) + std::max(k, kO) * r.qEdPola;
}

struct TZbroj {
  int zopri = 0, zopriPreko = 0, cvorova = 0, cvorovaPreko = 0;
  double najveciOmjer = 0;
  std::string primjer;
};

void ProvjeriZopru(const TUlaz& u, const TRezultat& r, const std::string& oznaka, TZbroj& z) {
  const TRezFD& fd = r.FD;
  bool preko = false;
  ++z.zopri;
  for (std::size_t i = 0; i <= static_cast<std::size_t>(fd.Nx); ++i) {
    const double x = static_cast<double>(i) * fd.Dx;
    if (x < u.t / 2 - 1e-9 || x > u.Lx - u.t / 2 + 1e-9) continue;
    for (std::size_t j = 0; j <= static_cast<std::size_t>(fd.Ny); ++j) {
      const double y = static_cast<double>(j) * fd.Dy;
      if (y < u.t / 2 - 1e-9 || y > u.Ly - u.t / 2 + 1e-9) continue;
      ++z.cvorova;
      for (int s = 0; s <= 1; ++s) {
        const TLokacija& donja = r.Lok[static_cast<std::size_t>(s)];
        const double mDonji = Moment(r, i, j, false, s);
        const double mrdDonji = Otpornost(r, {{donja.AsStv, donja.d}});
        const double mGornji = Moment(r, i, j, true, s);
        const double mrdGornji = Otpornost(r, GornjiSlojevi(u, r, x, y, s));
        for (const auto& [m, mrd, lice] :
             {std::tuple{mDonji, mrdDonji, "donje"}, {mGornji, mrdGornji, "gornje"}}) {
          if (m <= 1.02 * mrd + 1e-6) continue;
          preko = true;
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
  if (preko) ++z.zopriPreko;
}

int BrojZopri() {
  const char* n = std::getenv("ZOPRA_SWEEP_WA");
  return n ? std::atoi(n) : 60;
}

TEST(SweepWoodArmer, CelikUSvakomCvoruNosiWoodArmerMoment) {
  TZbroj z;
  for (int k = 0; k < BrojZopri(); ++k) {
    TSlucajni s(static_cast<std::uint64_t>(k) + 33000);
    UgradeneMreze();
    const TUlaz u = SlucajnaZopra(s);
    TRezultat r;
    Proracunaj(u, r);
    if (r.JedanSmjer || !r.Zadovoljava) continue;
    ProvjeriZopru(u, r, "zopra " + std::to_string(k) + " vrste " + std::to_string(u.TipArmature),
                  z);
  }
  RecordProperty("zopri", z.zopri);
  RecordProperty("zopriPreko", z.zopriPreko);
  RecordProperty("cvorovaPreko", z.cvorovaPreko);
  EXPECT_GT(z.zopri, 0);
  EXPECT_EQ(z.cvorovaPreko, 0) << z.zopriPreko << " od " << z.zopri << " zopri, " << z.cvorovaPreko
                               << " od " << z.cvorova << " čvorova; najviše " << z.najveciOmjer
                               << " x: " << z.primjer;
}

}  // namespace

// The static system in plan: the slab between the support axes, support symbols and names, span
// dimensions, load-bearing direction and the line of thickness and loads.
#include "drawing/ZopraCrtez.h"

#include <algorithm>
#include <cmath>

namespace zopra {
namespace {

struct TRubCrteza {
  double x1, y1, x2, y2;  // end points on the support axis
  double nx, ny;          // outward unit normal
};

TRubCrteza RubCrteza(int i, double lx, double ly) {
  switch (i) {
    case 1:
      return {0, 0, 0, ly, -1, 0};
    case 2:
      return {lx, 0, lx, ly, 1, 0};
    case 3:
      return {0, 0, lx, 0, 0, -1};
    default:
      return {0, ly, lx, ly, 0, 1};
  }
}

// Nearest integer, ties to the even neighbour.
int Zaokruzi(double x) { return static_cast<int>(std::nearbyint(x)); }

// A thick line on the edge and hatch lines every 1,5 D slanting outwards.
void CrtajUpetiRub(TCrtez& c, const TRubCrteza& r, double D) {
  const double dx = r.x2 - r.x1, dy = r.y2 - r.y1, L = std::hypot(dx, dy);
  const double ex = dx / L, ey = dy / L;
  c.DodajLiniju(SlojOslonci, BojaCrna, r.x1, r.y1, r.x2, r.y2, 0.7);
  // At least one interval: a very short edge would otherwise divide by zero.
  const int m = std::max(Zaokruzi(L / (1.5 * D)), 1);
  for (int k = 0; k <= m; ++k) {
    const double qx = r.x1 + k * dx / m, qy = r.y1 + k * dy / m;
    c.DodajLiniju(SlojOslonci, BojaCrna, qx, qy, qx + D * r.nx + 0.6 * D * ex,
                  qy + D * r.ny + 0.6 * D * ey, 0.25);
  }
}

// A row of at least three triangles, apex on the edge, base D outside and 1,2 D wide.
void CrtajSlobodniRub(TCrtez& c, const TRubCrteza& r, double D) {
  const double dx = r.x2 - r.x1, dy = r.y2 - r.y1, L = std::hypot(dx, dy);
  const int m = std::max(Zaokruzi(L / (3 * D)), 2);
  const double bx = 0.6 * D * r.ny, by = 0.6 * D * r.nx;  // half the base, along the edge
  for (int k = 0; k <= m; ++k) {
    const double qx = r.x1 + k * dx / m, qy = r.y1 + k * dy / m;
    const double px = qx + D * r.nx, py = qy + D * r.ny;
    c.DodajPoliliniju({qx, qy, px + bx, py + by, px - bx, py - by}, SlojOslonci, BojaCrna, 0.25,
                      true, false);
  }
}

void CrtajOslonce(const TUlaz& u, TCrtez& c, double lx, double ly, double D, double H) {
  for (int i = 1; i <= 4; ++i) {
    const TRubCrteza r = RubCrteza(i, lx, ly);
    const bool upet = u.Rub[i].TipRuba == 1;
    if (upet) {
      CrtajUpetiRub(c, r, D);
    } else {
      CrtajSlobodniRub(c, r, D);
    }
    c.DodajNatpis(upet ? "upeto" : "slobodno oslonjeno", 1, (r.x1 + r.x2) / 2 + r.nx * 3.2 * D,
                  (r.y1 + r.y2) / 2 + r.ny * 3.2 * D - 0.5 * H, H, std::abs(r.nx) * 90, SlojTekst,
                  BojaCrna);
  }
}

void CrtajSmjerNosenja(const TRezultat& rez, TCrtez& c, double lx, double ly, double H) {
  const double s = 0.18 * std::min(lx, ly);
  auto crtaj = [&c](const std::vector<double>& k) {
    c.DodajPoliliniju(k, SlojTekst, BojaCrvena, 0.5, false, false);
  };
  if (!rez.JedanSmjer) {
    crtaj({0.3 * lx, 0.5 * ly, 0.7 * lx, 0.5 * ly});
    crtaj({0.5 * lx, 0.3 * ly, 0.5 * lx, 0.7 * ly});
    c.DodajNatpis("nosiva u dva smjera", 0, 0.5 * lx + H, 0.5 * ly + 0.5 * H, H, 0, SlojTekst,
                  BojaCrvena);
    return;
  }
  const double sx = 0.5 * lx, sy = 0.5 * ly;
  // The text stands clear of the arrow: above a horizontal one (and its heads), beside a
  // vertical one.
  if (rez.XKraci) {
    const double a = 0.2 * lx, b = 0.8 * lx;
    crtaj({a, sy, b, sy});
    crtaj({a + 0.3 * s, sy + 0.15 * s, a, sy, a + 0.3 * s, sy - 0.15 * s});
    crtaj({b - 0.3 * s, sy + 0.15 * s, b, sy, b - 0.3 * s, sy - 0.15 * s});
    c.DodajNatpis("nosiva u jednom smjeru", 1, sx, sy + std::max(1.2 * H, 0.15 * s + 0.5 * H), H, 0,
                  SlojTekst, BojaCrvena);
  } else {
    const double a = 0.2 * ly, b = 0.8 * ly;
    crtaj({sx, a, sx, b});
    crtaj({sx - 0.15 * s, a + 0.3 * s, sx, a, sx + 0.15 * s, a + 0.3 * s});
    crtaj({sx - 0.15 * s, b - 0.3 * s, sx, b, sx + 0.15 * s, b - 0.3 * s});
    c.DodajNatpis("nosiva u jednom smjeru", 0, sx + 0.6 * H, sy - 0.5 * H, H, 0, SlojTekst,
                  BojaCrvena);
  }
}

}  // namespace

void CrtajStatickiSustav(const TUlaz& u, const TRezultat& rez, TCrtez& c) {
  c.Obrisi();
  const double lx = Mm(u.Lx), ly = Mm(u.Ly);
  c.Mjerilo = std::max(lx, ly) / 120;  // the longer span measures 120 mm on paper
  const double H = c.VisinaTeksta();
  const double D = 3 * c.Mjerilo;  // size unit of the support symbols

  c.DodajPravokutnik(SlojZopra, BojaCrna, 0, 0, lx, ly, 0.7, false, false);
  c.DodajPravokutnik(SlojIspuna, BojaPloce, 0, 0, lx, ly, 0.1, false, true);
  CrtajOslonce(u, c, lx, ly, D, H);

  c.DodajKotu("Lx = " + FmtDuljina(u.Lx) + " m", 0, 0, lx, 0, -6 * D);
  c.DodajKotu("Ly = " + FmtDuljina(u.Ly) + " m", 0, ly, 0, 0, -6 * D);
  CrtajSmjerNosenja(rez, c, lx, ly, H);

  c.DodajNatpis("h = " + FmtZarez(1, u.h * 100) + " cm;  gk = " + FmtZarez(2, rez.gk) +
                    " kN/m2;  qk = " + FmtZarez(2, u.q) + " kN/m2;  pEd = " + FmtZarez(2, rez.pEd) +
                    " kN/m2",
                1, 0.5 * lx, -11 * D, H, 0, SlojTekst, BojaCrna);
  // The origin's name below and left of the corner, clear of both edges' support symbols (they
  // reach D outside) and of the dimensions' extension lines on the axes.
  c.DodajNatpis("x", 2, -1.4 * D, -2 * D, 0.8 * H, 0, SlojTekst, BojaKota);
  c.DodajNatpis("0", 0, -1.4 * D, -2 * D, 0.8 * H, 0, SlojTekst, BojaKota);
}

}  // namespace zopra

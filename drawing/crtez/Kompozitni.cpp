// Composite elements every drawing shares: dimensions, position marks, break lines and the slab
// outline in plan.
#include "drawing/ZopraCrtez.h"

#include <cmath>
#include <numbers>

namespace zopra {

// The dimension line lies odmak to the left of the direction from point 1 to point 2, or to the
// right when odmak is negative: from (0, 0) to (4000, 0) with -500 it runs at y = -500. Coinciding
// points add neither elements nor a record in Kote, and KotaSNatpisom relies on that to see that
// there is no text to place.
void TCrtez::DodajKotu(std::string_view tekst, double x1, double y1, double x2, double y2,
                       double odmak) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double L = std::hypot(dx, dy);
  if (!(L > 0)) return;
  const double ex = dx / L, ey = dy / L;  // along the dimension
  const double nx = -ey, ny = ex;         // to its left
  const double a1x = x1 + odmak * nx, a1y = y1 + odmak * ny;
  const double a2x = x2 + odmak * nx, a2y = y2 + odmak * ny;
  // Must come before the lines below, as it stores the index that the dimension's first element is
  // about to get. The points kept are the measured ones, not those moved by odmak.
  Kote.push_back({Elementi.size(), {x1, y1}, {x2, y2}, odmak});
  const double u = 1.5 * Mjerilo;  // overshoot of extension and dimension lines
  const double k = 0.7 * u;        // half size of the 45-degree ticks

  // Each extension line starts a tenth of odmak away from the measured point, which leaves a gap
  // to the structure: 50 units for an odmak of 500.
  DodajLiniju(SlojKote, BojaKota, x1 + 0.1 * odmak * nx, y1 + 0.1 * odmak * ny, a1x + u * nx,
              a1y + u * ny, 0.18);
  DodajLiniju(SlojKote, BojaKota, x2 + 0.1 * odmak * nx, y2 + 0.1 * odmak * ny, a2x + u * nx,
              a2y + u * ny, 0.18);
  DodajLiniju(SlojKote, BojaKota, a1x - u * ex, a1y - u * ey, a2x + u * ex, a2y + u * ey, 0.18);
  DodajLiniju(SlojKote, BojaKota, a1x - k, a1y - k, a1x + k, a1y + k, 0.35);
  DodajLiniju(SlojKote, BojaKota, a2x - k, a2y - k, a2x + k, a2y + k, 0.35);

  // The text is either level or upright and never follows a slope: directions less than 45 degrees
  // from the x axis get 0, all others 90. It has to stay the last element added, because
  // KotaSNatpisom reads its angle from Elementi.back() and registers it from there.
  const double kut = std::atan2(dy, dx) * 180 / std::numbers::pi;
  const double sx = (a1x + a2x) / 2, sy = (a1y + a2y) / 2;
  if (std::abs(kut) < 45) {
    DodajNatpis(tekst, 1, sx, sy + 0.8 * Mjerilo, VisinaTeksta(), 0, SlojKote, BojaCrna);
  } else {
    DodajNatpis(tekst, 1, sx - 0.8 * Mjerilo, sy, VisinaTeksta(), 90, SlojKote, BojaCrna);
  }
}

void TCrtez::DodajOznakuPozicije(int broj, std::int32_t boja, double x, double y) {
  const double h = VisinaTeksta();
  DodajKrug(SlojPozicije, boja, x, y, 0.85 * h, 0.25, false);
  // The baseline is 0,45 h below the centre for a number 0,9 h high, so its height is centred in
  // the circle.
  DodajNatpis(std::to_string(broj), 1, x, y - 0.45 * h, 0.9 * h, 0, SlojPozicije, boja);
}

// Adds a single polyline, or nothing when the ends coincide; the edge detail depends on this when
// it moves the wall's break line to another layer through Elementi.back().
void TCrtez::DodajPrekid(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double L = std::hypot(dx, dy);
  if (!(L > 0)) return;
  // The zig-zag's size follows the scale and not the line's length: at 1:50 t is 100, and the
  // zig-zag takes 200 units about the middle, so only a longer line keeps straight ends.
  const double t = 2 * Mjerilo;  // size of the zig-zag
  const double ux = dx / L, uy = dy / L, nx = -uy, ny = ux;
  const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
  DodajPoliliniju(
      {x1, y1, mx - t * ux, my - t * uy, mx - 0.3 * t * ux + t * nx, my - 0.3 * t * uy + t * ny,
       mx + 0.3 * t * ux - t * nx, my + 0.3 * t * uy - t * ny, mx + t * ux, my + t * uy, x2, y2},
      SlojZopra, BojaCrna, 0.25, false, false);
}

// The origin (x0, y0) is where the axes of edges 1 and 3 cross, not the slab's corner: with t =
// 0,3 m and Lx = 5 m the faces lie at x0 - 150 and x0 + 5150.
void TCrtez::DodajObris(const TUlaz& ulaz, bool saOsloncima, double x0, double y0) {
  const double a = Mm(ulaz.t / 2), lx = Mm(ulaz.Lx), ly = Mm(ulaz.Ly);
  // Outer faces of the slab, half a support width outside the axes.
  const double lijevo = x0 - a, desno = x0 + lx + a, dolje = y0 - a, gore = y0 + ly + a;
  DodajPravokutnik(SlojZopra, BojaCrna, lijevo, dolje, desno, gore, 0.5, false, false);
  if (saOsloncima) {
    // Each support is a dashed strip one support width wide, centred on its axis and running to
    // the outer faces, so the strips overlap at the corners.
    DodajPravokutnik(SlojOslonci, BojaOslonaca, x0 - a, dolje, x0 + a, gore, 0.25, true, false);
    DodajPravokutnik(SlojOslonci, BojaOslonaca, x0 + lx - a, dolje, x0 + lx + a, gore, 0.25, true,
                     false);
    DodajPravokutnik(SlojOslonci, BojaOslonaca, lijevo, y0 - a, desno, y0 + a, 0.25, true, false);
    DodajPravokutnik(SlojOslonci, BojaOslonaca, lijevo, y0 + ly - a, desno, y0 + ly + a, 0.25, true,
                     false);
  }
  const double preko = Mm(0.3);  // the break line overshoots the continued faces
  for (int i = 1; i <= 4; ++i) {
    const double v = DuljinaSusjeda(ulaz, i);
    // An edge without a neighbour keeps just the outline's face; the others get both faces
    // extended by v and a break line across their ends.
    if (!(v > 0)) continue;
    switch (i) {
      case 1:
        DodajLiniju(SlojZopra, BojaCrna, lijevo, dolje, lijevo - v, dolje, 0.35);
        DodajLiniju(SlojZopra, BojaCrna, lijevo, gore, lijevo - v, gore, 0.35);
        DodajPrekid(lijevo - v, dolje - preko, lijevo - v, gore + preko);
        break;
      case 2:
        DodajLiniju(SlojZopra, BojaCrna, desno, dolje, desno + v, dolje, 0.35);
        DodajLiniju(SlojZopra, BojaCrna, desno, gore, desno + v, gore, 0.35);
        DodajPrekid(desno + v, dolje - preko, desno + v, gore + preko);
        break;
      case 3:
        DodajLiniju(SlojZopra, BojaCrna, lijevo, dolje, lijevo, dolje - v, 0.35);
        DodajLiniju(SlojZopra, BojaCrna, desno, dolje, desno, dolje - v, 0.35);
        DodajPrekid(lijevo - preko, dolje - v, desno + preko, dolje - v);
        break;
      // The loop stops at 4, so this is edge 4, the top one.
      default:
        DodajLiniju(SlojZopra, BojaCrna, lijevo, gore, lijevo, gore + v, 0.35);
        DodajLiniju(SlojZopra, BojaCrna, desno, gore, desno, gore + v, 0.35);
        DodajPrekid(lijevo - preko, gore + v, desno + preko, gore + v);
        break;
    }
  }
}

}  // namespace zopra

// The dimensions of the reinforcement sheet beyond the overall sizes: the axis spans, the extent
// of top bars and U-bars from the support face, the mesh lap and the cover in section A-A. Every
// dimension text takes part in the label placement.
#include "drawing/crtez/Interno.h"
#include "drawing/crtez/Natpisi.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>

namespace zopra::nacrt {

void KotaSNatpisom(TCrtez& crtez, TRasporedNatpisa& natpisi, std::string_view tekst, double x1,
                   double y1, double x2, double y2, double odmak) {
  const std::size_t prije = crtez.Elementi.size();
  crtez.DodajKotu(tekst, x1, y1, x2, y2, odmak);
  if (crtez.Elementi.size() == prije) return;
  const double H = crtez.VisinaTeksta();
  natpisi.DodajZadnje(crtez, 1, prKota,
                      PomaciNatpisa(crtez.Elementi.back().Kut, 2 * H, 4, H, 2, -1.7 * H));
}

void KoteRaspona(TCrtez& crtez, TRasporedNatpisa& natpisi, const TUlaz& ulaz, const TListNacrta& l,
                 double x0, bool desno) {
  const double H = l.H, a = l.a;
  KotaSNatpisom(crtez, natpisi, FmtDuljina(ulaz.Lx), x0, -a, x0 + l.Lx, -a, -(2.5 * H + l.S[3]));
  if (desno) {
    KotaSNatpisom(crtez, natpisi, FmtDuljina(ulaz.Ly), x0 + l.Lx + a, 0, x0 + l.Lx + a, l.Ly,
                  -(2.5 * H + l.S[2]));
  } else {
    KotaSNatpisom(crtez, natpisi, FmtDuljina(ulaz.Ly), x0 - a, l.Ly, x0 - a, 0,
                  -(2.5 * H + l.S[1]));
  }
}

void KoteGornjih(TCrtez& crtez, TRasporedNatpisa& natpisi, const TUlaz& ulaz, const TRezultat& rez,
                 const TListNacrta& l) {
  const double H = l.H, a = l.a, x0 = l.XG;
  // One dimension per edge and reach into the span [cm].
  std::set<std::pair<int, long>> kotirane;
  for (const TPozicija& poz : rez.Pozicije) {
    if (!poz.Gornja || poz.Oblik == 3 || JeRazdjelna(poz)) continue;
    const int rub = RubPozicije(ulaz, poz);
    if (rub == 0) continue;
    const int e = ReprezentativnaSipka(ulaz, poz);
    const double px = Mm(poz.X1 + e * poz.KorakX), py = Mm(poz.Y1 + e * poz.KorakY);
    const bool uzX = std::abs(poz.Y2 - poz.Y1) < 1e-6;
    // The support face on the span's side and the bar's end inside the span, model mm.
    double lice = 0, kraj = 0;
    switch (rub) {
      case 1:
        lice = a, kraj = Mm(std::max(poz.X1, poz.X2));
        break;
      case 2:
        lice = l.Lx - a, kraj = Mm(std::min(poz.X1, poz.X2));
        break;
      case 3:
        lice = a, kraj = Mm(std::max(poz.Y1, poz.Y2));
        break;
      default:
        lice = l.Ly - a, kraj = Mm(std::min(poz.Y1, poz.Y2));
        break;
    }
    const double duljina = std::abs(kraj - lice);
    if (!(duljina > 1) || uzX != (rub == 1 || rub == 2)) continue;
    if (!kotirane.insert({rub, std::lround(duljina / 10)}).second) continue;
    const double od = std::min(lice, kraj), do_ = std::max(lice, kraj);
    // Beside the drawn bar, on the side away from its label (below, or to the right).
    if (uzX) {
      KotaSNatpisom(crtez, natpisi, FmtDuljina(duljina / 1000), x0 + od, py, x0 + do_, py,
                    -1.5 * H);
    } else {
      KotaSNatpisom(crtez, natpisi, FmtDuljina(duljina / 1000), x0 + px, od, x0 + px, do_,
                    -1.5 * H);
    }
  }
}

void KoteTrakaMreza(TCrtez& crtez, TRasporedNatpisa& natpisi, const TUlaz& ulaz,
                    const TRezultat& rez, const TListNacrta& l) {
  const double H = l.H, x0 = l.XG;
  // One dimension per edge and reach [cm]: from the edge's support axis to the strip's inner
  // edge, across the strip's middle.
  std::set<std::pair<int, std::string>> kotirane;
  for (const TListMreze& s : rez.Listovi) {
    if (!s.Gornja) continue;
    const double x1 = s.X, x2 = s.X + s.Dx, y1 = s.Y, y2 = s.Y + s.Dy;
    const double xm = Mm((x1 + x2) / 2), ym = Mm((y1 + y2) / 2);
    const auto kota = [&](int rub, double doseg, double ax, double ay, double bx, double by) {
      if (!(doseg > 0) || !kotirane.insert({rub, FmtDuljina(doseg)}).second) return;
      KotaSNatpisom(crtez, natpisi, FmtDuljina(doseg), x0 + ax, ay, x0 + bx, by,
                    rub == 1 || rub == 4 ? 1.2 * H : -1.2 * H);
    };
    // A strip lies in the half of the span at its edge.
    if (x2 <= ulaz.Lx / 2 + 1e-9) kota(1, x2, 0, ym, Mm(x2), ym);
    if (x1 >= ulaz.Lx / 2 - 1e-9) kota(2, ulaz.Lx - x1, Mm(x1), ym, l.Lx, ym);
    if (y2 <= ulaz.Ly / 2 + 1e-9) kota(3, y2, xm, 0, xm, Mm(y2));
    if (y1 >= ulaz.Ly / 2 - 1e-9) kota(4, ulaz.Ly - y1, xm, Mm(y1), xm, l.Ly);
  }
}

void KotaPreklopa(TCrtez& crtez, TRasporedNatpisa& natpisi, const TRezultat& rez, bool gornja,
                  double x0) {
  const double H = crtez.VisinaTeksta();
  // Every lap the layout uses, once: of each zone, direction and length (to the centimetre), the
  // first two sheets of one row that overlap along x, or of one column along y, in the order of
  // the layout.
  std::set<std::tuple<std::int32_t, bool, long>> kotirani;
  for (const bool uzX : {true, false}) {
    for (const TListMreze& a : rez.Listovi) {
      for (const TListMreze& b : rez.Listovi) {
        if (&a == &b || a.Gornja != gornja || b.Gornja != gornja || a.Zona != b.Zona) continue;
        const double a0 = uzX ? a.X : a.Y, b0 = uzX ? b.X : b.Y, da = uzX ? a.Dx : a.Dy;
        const double ap = uzX ? a.Y : a.X, bp = uzX ? b.Y : b.X;
        const double dap = uzX ? a.Dy : a.Dx, dbp = uzX ? b.Dy : b.Dx;
        if (std::abs(bp - ap) > 1e-6 || std::abs(dbp - dap) > 1e-6) continue;
        const double preklop = a0 + da - b0;
        if (!(b0 > a0 + 1e-6 && preklop > 1e-6)) continue;
        if (!kotirani.insert({a.Zona, uzX, std::lround(100 * preklop)}).second) continue;
        const double p = Mm(ap + dap * 0.25);
        if (uzX) {
          KotaSNatpisom(crtez, natpisi, FmtDuljina(preklop), x0 + Mm(b0), p, x0 + Mm(a0 + da), p,
                        -1.2 * H);
        } else {
          KotaSNatpisom(crtez, natpisi, FmtDuljina(preklop), x0 + p, Mm(b0), x0 + p, Mm(a0 + da),
                        1.2 * H);
        }
        break;  // the next lap of this zone and direction is the next row's
      }
    }
  }
}

void KoteNastavaka(TCrtez& crtez, TRasporedNatpisa& natpisi, const TRezultat& rez, bool gornja,
                   double x0) {
  const double H = crtez.VisinaTeksta();
  // A lap of a piece and its twin (the row's last bar, apart) is dimensioned once.
  std::set<std::pair<std::string, std::int32_t>> kotirani;
  for (const TPozicija& p : rez.Pozicije) {
    if (p.Gornja != gornja || p.Komad == 0 || !(p.Preklop > 0)) continue;
    if (!kotirani.insert({p.Opis, p.Komad}).second) continue;
    // The lap is the piece's last l0, at its end (X2, Y2).
    const double d = std::hypot(p.X2 - p.X1, p.Y2 - p.Y1);
    if (!(d > 0)) continue;
    const double ux = (p.X2 - p.X1) / d, uy = (p.Y2 - p.Y1) / d;
    const double x1 = p.X2 - ux * p.Preklop, y1 = p.Y2 - uy * p.Preklop;
    KotaSNatpisom(crtez, natpisi, "l0=" + FmtDuljina(p.Preklop), x0 + Mm(x1), Mm(y1), x0 + Mm(p.X2),
                  Mm(p.Y2), 1.2 * H);
  }
}

void KotaZastitnogSloja(TCrtez& crtez, TRasporedNatpisa& natpisi, const TUlaz& ulaz,
                        const TListNacrta& l) {
  // At the section's right end, the cover [mm] at both faces: from the underside up to the bottom
  // bars and from the top face down to the top bars.
  const double x = l.k * (l.Lx + l.a + l.S[2]), c = l.k * ulaz.cnom;
  const double vrh = l.Ys + l.hPresjeka;
  const std::string tekst = "c=" + FmtZarez(0, ulaz.cnom);
  KotaSNatpisom(crtez, natpisi, tekst, x, l.Ys, x, l.Ys + c, -3 * l.H);
  KotaSNatpisom(crtez, natpisi, tekst, x, vrh - c, x, vrh, -3 * l.H);
}

}  // namespace zopra::nacrt

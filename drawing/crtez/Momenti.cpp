// Bending-moment diagrams MEd [kNm/m]: sagging below the base line, hogging above it.
#include "drawing/ZopraCrtez.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zopra {
namespace {

// The 1 m strip of a one-way slab: the simply supported parabola plus the straight line between
// the two end moments, in 40 intervals.
std::vector<double> MomentiTrake(double L, double p, double ma, double mb) {
  std::vector<double> m(41);
  for (int i = 0; i <= 40; ++i) {
    const double x = L * i / 40;
    m[static_cast<std::size_t>(i)] = p * x * (L - x) / 2 + ma * (1 - x / L) + mb * x / L;
  }
  return m;
}

// The diagram prints the moments the design uses. Its shape is the full-load solution; the
// design moments differ from it where the imposed load on alternate fields governs (the field,
// whose continuous edges rotate, and a clamped support beside a released continuous edge), where
// the two-field analysis raises a continuous edge's moment and where the field steel takes the
// twisting moments (Wood–Armer). So the sagging part is scaled to the field location's design
// moment, and the hogging part of each half to the design moment of the support at that end.
// A location without a design moment (structural, or not calculated) leaves its part as drawn.
double ProracunskiMoment(const TRezultat& rez, std::size_t lokacija) {
  const TLokacija& l = rez.Lok[lokacija];
  return !l.Konstruktivna && l.MEd > 0 && std::isfinite(l.MEd) ? l.MEd : 0.0;
}

void PremaProracunu(std::vector<double>& m, double polje, double prvi, double drugi) {
  if (m.size() < 2) return;
  const std::size_t n = m.size() - 1;
  const double vrh = *std::max_element(m.begin(), m.end());
  const double faktorPolja = polje > 0 && vrh > 0 ? polje / vrh : 1.0;
  const double faktorPrvi = prvi > 0 && m[0] < 0 ? prvi / -m[0] : 1.0;
  const double faktorDrugi = drugi > 0 && m[n] < 0 ? drugi / -m[n] : 1.0;
  for (std::size_t i = 0; i <= n; ++i) {
    if (m[i] > 0) {
      m[i] *= faktorPolja;
    } else {
      m[i] *= 2 * i <= n ? faktorPrvi : faktorDrugi;
    }
  }
}

// The locations of a diagram along x (s = 0) or y: the field bottom and the supports at its ends.
void PremaProracunuSmjera(const TRezultat& rez, std::vector<double>& m, int s) {
  const int prvi = s == 0 ? 1 : 3;
  PremaProracunu(m, ProracunskiMoment(rez, static_cast<std::size_t>(s)),
                 ProracunskiMoment(rez, static_cast<std::size_t>(prvi + 1)),
                 ProracunskiMoment(rez, static_cast<std::size_t>(prvi + 2)));
}

std::string Naslov(const TRezultat& rez, const char* osnovni) {
  std::string n = osnovni;
  if (rez.SahovskiRaspored) n += "; polje: šahovski raspored uporabnog opterećenja";
  return n;
}

bool Upet(const TUlaz& u, int rub) { return u.Rub[rub].TipRuba == 1; }

// A clamped end in elevation: a thick wall across the base line, hatched on its outer side
// (smjer -1 at the start, +1 at the end), as the static system hatches a clamped edge.
void CrtajUpetiKraj(TCrtez& c, double x, double y0, double smjer, double H) {
  c.DodajLiniju(SlojOslonci, BojaCrna, x, y0 - 1.3 * H, x, y0 + 1.3 * H, 0.7);
  for (int k = 0; k <= 4; ++k) {
    const double y = y0 - 1.3 * H + k * 0.65 * H;
    c.DodajLiniju(SlojOslonci, BojaCrna, x, y, x + smjer * 0.8 * H, y - 0.5 * H, 0.25);
  }
}

// A simply supported end: the triangle under the base line.
void CrtajSlobodniKraj(TCrtez& c, double x, double y0, double H) {
  c.DodajPoliliniju({x, y0, x - 0.8 * H, y0 - 1.3 * H, x + 0.8 * H, y0 - 1.3 * H}, SlojOslonci,
                    BojaCrna, 0.25, true, false);
}

void CrtajJedanSmjer(const TUlaz& u, const TRezultat& rez, TCrtez& c) {
  const double p = rez.pEd;
  const int a = rez.XKraci ? 1 : 3;  // edges at the ends of the strip
  const double ma = -std::abs(rez.kMRub[a]) * p, mb = -std::abs(rez.kMRub[a + 1]) * p;
  const std::string naslov =
      Naslov(rez, rez.XKraci ? "MEd,x [kNm/m] - traka b = 1 m" : "MEd,y [kNm/m] - traka b = 1 m");
  std::vector<double> m = MomentiTrake(rez.Lmin, p, ma, mb);
  PremaProracunuSmjera(rez, m, rez.XKraci ? 0 : 1);
  CrtajDijagram(c, m, naslov, 0, 0, Mm(rez.Lmin), 0, {Upet(u, a), Upet(u, a + 1)});
}

// A result without a plate solution (never calculated) draws no diagram instead of reading
// outside the matrices.
bool ImaRjesenjePloce(const TRezFD& fd) {
  const auto nx = static_cast<std::size_t>(std::max(fd.Nx, 0));
  const auto ny = static_cast<std::size_t>(std::max(fd.Ny, 0));
  return nx >= 1 && ny >= 1 && fd.Mx.size() > nx && fd.My.size() > nx && fd.Mx[0].size() > ny &&
         fd.My[0].size() > ny;
}

void CrtajDvaSmjera(const TUlaz& u, const TRezultat& rez, TCrtez& c, double S) {
  const TRezFD& fd = rez.FD;
  const auto nx = static_cast<std::size_t>(fd.Nx), ny = static_cast<std::size_t>(fd.Ny);
  std::vector<double> mx(nx + 1), my(ny + 1);
  for (std::size_t i = 0; i <= nx; ++i) mx[i] = fd.Mx[i][ny / 2] * rez.pEd;
  for (std::size_t j = 0; j <= ny; ++j) my[j] = fd.My[nx / 2][j] * rez.pEd;
  PremaProracunuSmjera(rez, mx, 0);
  PremaProracunuSmjera(rez, my, 1);
  // One ordinate scale for both directions, so that the larger moment is drawn larger: the
  // largest of all measures 0,22 of the shorter span.
  double A = 0;
  for (const double v : mx) A = std::max(A, std::abs(v));
  for (const double v : my) A = std::max(A, std::abs(v));
  const double k = A > 0 ? 0.22 * std::min(Mm(u.Lx), Mm(u.Ly)) / A : 0;
  CrtajDijagram(c, mx, Naslov(rez, "MEd,x [kNm/m] u presjeku y = Ly/2"), 0, 0, Mm(u.Lx), k,
                {Upet(u, 1), Upet(u, 2)});
  CrtajDijagram(c, my, Naslov(rez, "MEd,y [kNm/m] u presjeku x = Lx/2"), Mm(u.Lx) + 0.25 * S, 0,
                Mm(u.Ly), k, {Upet(u, 3), Upet(u, 4)});
}

}  // namespace

void CrtajMomente(const TUlaz& u, const TRezultat& rez, TCrtez& c) {
  c.Obrisi();
  const double S = std::max(Mm(u.Lx), Mm(u.Ly));
  // Texts are sized to the picture: a one-way slab draws only its strip.
  c.Mjerilo = (rez.JedanSmjer ? Mm(rez.Lmin) : S) / 110;
  if (rez.JedanSmjer) {
    CrtajJedanSmjer(u, rez, c);
  } else if (ImaRjesenjePloce(rez.FD)) {
    CrtajDvaSmjera(u, rez, c, S);
  }
}

void CrtajDijagram(TCrtez& c, const std::vector<double>& m, std::string_view naslov, double x0,
                   double y0, double duljina, double ordinata, std::array<bool, 2> upeto) {
  if (m.size() < 2) return;
  const std::size_t n = m.size() - 1;
  const double H = c.VisinaTeksta();
  const auto xi = [&](std::size_t i) {
    return x0 + duljina * static_cast<double>(i) / static_cast<double>(n);
  };

  double A = 0;
  for (const double v : m) A = std::max(A, std::abs(v));
  if (!(A > 0)) A = 1;
  // Without a scale given, the largest ordinate measures 0,22 * duljina.
  const double k = ordinata > 0 ? ordinata : 0.22 * duljina / A;
  const double x1 = x0 + duljina;

  c.DodajLiniju(SlojZopra, BojaCrna, x0, y0, x1, y0, 0.5);
  for (std::size_t kraj = 0; kraj < 2; ++kraj) {
    const double x = kraj == 0 ? x0 : x1;
    if (upeto[kraj])
      CrtajUpetiKraj(c, x, y0, kraj == 0 ? -1.0 : 1.0, H);
    else
      CrtajSlobodniKraj(c, x, y0, H);
  }

  std::vector<double> poligon{x0, y0};
  for (std::size_t i = 0; i <= n; ++i) {
    poligon.push_back(xi(i));
    poligon.push_back(y0 - m[i] * k);
  }
  poligon.push_back(x1);
  poligon.push_back(y0);
  c.DodajPoliliniju(poligon, SlojDijagram, BojaIspuneDijagrama, 0.1, true, true);
  c.DodajPoliliniju(poligon, SlojDijagram, BojaCrvena, 0.35, true, false);

  for (std::size_t i = 2; i < n; i += 2) {
    c.DodajLiniju(SlojDijagram, BojaCrvena, xi(i), y0, xi(i), y0 - m[i] * k, 0.13);
  }

  const auto imax = static_cast<std::size_t>(std::max_element(m.begin(), m.end()) - m.begin());
  if (m[imax] > 0) {
    c.DodajNatpis(FmtZarez(2, m[imax]), 1, xi(imax), y0 - m[imax] * k - 1.6 * H, H, 0, SlojTekst,
                  BojaCrvena);
  }
  if (m[0] < -0.01) {
    c.DodajNatpis(FmtZarez(2, m[0]), 0, x0 + 0.5 * H, y0 - m[0] * k + 0.5 * H, H, 0, SlojTekst,
                  BojaCrvena);
  }
  if (m[n] < -0.01) {
    c.DodajNatpis(FmtZarez(2, m[n]), 2, x1 - 0.5 * H, y0 - m[n] * k + 0.5 * H, H, 0, SlojTekst,
                  BojaCrvena);
  }
  // The caption clears the highest hogging ordinate.
  double gore = 0;
  for (const double v : m) gore = std::max(gore, -v * k);
  c.DodajNatpis(naslov, 1, x0 + duljina / 2, y0 + std::max(0.22 * duljina, gore) + 2 * H, 1.2 * H,
                0, SlojTekst, BojaCrna);
}

}  // namespace zopra

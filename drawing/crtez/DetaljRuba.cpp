// The edge detail of a thin slab under section A-A: the slab over its support at edge 1 at twice
// the section's scale (1:10 beside a 1:20 section), where the bars, U-bars, chairs and both
// covers of a slab up to 0,16 m thick can be read and measured.
#include "drawing/crtez/Interno.h"
#include "drawing/crtez/Natpisi.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace zopra::nacrt {

namespace {

// The window of the detail, metres along x from the axis of edge 1: the support with 0,3 m of
// the neighbour cast with the slab, and 0,6 m of the span.
constexpr double DioSusjeda = 0.3, DioPolja = 0.6;
// The wall shown under the slab, metres.
constexpr double VisinaZida = 0.2;

struct TDetalj {
  TCrtez& Crtez;
  double f;       // model units per millimetre of the structure
  double X0, Y0;  // where x = 0 (the axis of edge 1) and the underside lie
  double Xa, Xb;  // the window, metres
  double X(double metri) const { return X0 + f * Mm(metri); }
  double Z(double metri) const { return Y0 + f * Mm(metri); }
};

// The part of the segment inside the window, metres; nothing when it lies outside.
std::optional<std::pair<TTocka, TTocka>> UProzoru(const TDetalj& d, TTocka a, TTocka b) {
  if (a.X > b.X) std::swap(a, b);
  if (b.X < d.Xa || a.X > d.Xb) return std::nullopt;
  const auto na = [&](double x) {
    const double t = b.X > a.X ? (x - a.X) / (b.X - a.X) : 0;
    return TTocka{x, a.Y + t * (b.Y - a.Y)};
  };
  return std::pair{a.X < d.Xa ? na(d.Xa) : a, b.X > d.Xb ? na(d.Xb) : b};
}

void Duzina(const TDetalj& d, std::string_view sloj, std::int32_t boja, TTocka a, TTocka b,
            double debljina, bool crtkano = false) {
  if (const auto u = UProzoru(d, a, b))
    d.Crtez.DodajLiniju(sloj, boja, d.X(u->first.X), d.Z(u->first.Y), d.X(u->second.X),
                        d.Z(u->second.Y), debljina, crtkano);
}

// The bar as the section cuts it lengthwise: its line with hooks, or the U.
void SipkaUzduz(const TDetalj& d, const TPozicija& poz) {
  const std::int32_t boja = BojaPozicije(poz);
  const double z = poz.Visina;
  if (poz.Oblik == 2) {
    const double hu = poz.KukaA;
    Duzina(d, SlojArmatura, boja, {poz.X2, z + hu}, {poz.X1, z + hu}, 0.5);
    Duzina(d, SlojArmatura, boja, {poz.X1, z + hu}, {poz.X1, z}, 0.5);
    Duzina(d, SlojArmatura, boja, {poz.X1, z}, {poz.X2, z}, 0.5);
    return;
  }
  Duzina(d, SlojArmatura, boja, {poz.X1, z}, {poz.X2, z}, 0.5);
  const double s = poz.Gornja ? -1 : 1;  // top hooks turn down, bottom hooks up
  if (poz.KukaA > 0) Duzina(d, SlojArmatura, boja, {poz.X1, z}, {poz.X1, z + s * poz.KukaA}, 0.5);
  if (poz.KukaB > 0) Duzina(d, SlojArmatura, boja, {poz.X2, z}, {poz.X2, z + s * poz.KukaB}, 0.5);
}

// Bars cut across, at their true diameter.
void SipkePoprijeko(const TDetalj& d, const TPozicija& poz) {
  for (int i = 0; i < poz.Komada; ++i) {
    const double x = poz.X1 + i * poz.KorakX;
    if (x < d.Xa || x > d.Xb) continue;
    d.Crtez.DodajKrug(SlojArmatura, BojaPozicije(poz), d.X(x), d.Z(poz.Visina), d.f * poz.Fi / 2,
                      0.25, true);
  }
}

// The chairs of the row nearest to the section line, as the section shows them.
void Jahaci(const TDetalj& d, const TUlaz& ulaz, const TRezultat& rez, const TPozicija& poz) {
  double dmin = 1e9;
  for (const TTocka& t : rez.JahaciTocke) dmin = std::min(dmin, std::abs(t.Y - ulaz.Ly / 2));
  const double z = poz.Visina, noga = poz.KukaA, p = poz.KukaB + 0.1;
  for (std::size_t i = 0; i < rez.JahaciTocke.size(); ++i) {
    const TTocka& t = rez.JahaciTocke[i];
    if (!JahacPozicije(rez, poz, i)) continue;
    if (!(std::abs(std::abs(t.Y - ulaz.Ly / 2) - dmin) < 1e-6)) continue;
    if (t.X < d.Xa || t.X > d.Xb) continue;
    if (JahacUzY(rez, i)) {
      Duzina(d, SlojJahaci, BojaKota, {t.X, z}, {t.X, z + noga}, 0.35);
      continue;
    }
    const TTocka v[] = {{t.X - p, z},          {t.X - 0.1, z}, {t.X - 0.1, z + noga},
                        {t.X + 0.1, z + noga}, {t.X + 0.1, z}, {t.X + p, z}};
    for (std::size_t j = 1; j < std::size(v); ++j)
      Duzina(d, SlojJahaci, BojaKota, v[j - 1], v[j], 0.35);
  }
}

void Armatura(const TDetalj& d, const TUlaz& ulaz, const TRezultat& rez) {
  const double sredina = ulaz.Ly / 2;
  for (const TPozicija& poz : rez.Pozicije) {
    if (poz.Oblik == 3) {
      Jahaci(d, ulaz, rez, poz);
    } else if (std::abs(poz.Y2 - poz.Y1) < 1e-6) {
      const double zadnja = poz.Y1 + (poz.Komada - 1) * poz.KorakY;
      if (poz.Y1 <= sredina + 1e-6 && zadnja >= sredina - 1e-6) SipkaUzduz(d, poz);
    } else if (std::min(poz.Y1, poz.Y2) <= sredina && sredina <= std::max(poz.Y1, poz.Y2)) {
      SipkePoprijeko(d, poz);
    }
  }
  for (const TListMreze& list : rez.Listovi) {
    if (!(list.Y <= sredina && sredina <= list.Y + list.Dy)) continue;
    Duzina(d, SlojMreze, BojaListaMreze(list.Gornja), {list.X, list.Visina},
           {list.X + list.Dx, list.Visina}, 0.5, !list.UzduzneX);
  }
}

}  // namespace

bool ImaDetaljRuba(const TUlaz& ulaz, const TListNacrta& l) {
  return ulaz.h <= NajvecaDebljinaZaDetalj + 1e-9 && l.MjeriloNaslova / l.k > 5 + 1e-9;
}

double MjeriloDetalja(const TListNacrta& l) { return l.MjeriloNaslova / l.k / 2; }

double VisinaDetaljaRuba(const TUlaz& ulaz, const TListNacrta& l) {
  const double f = l.MjeriloNaslova / MjeriloDetalja(l);
  return f * Mm(ulaz.h + VisinaZida) + 10 * l.H;
}

void CrtajDetaljRuba(TCrtez& crtez, const TUlaz& ulaz, const TRezultat& rez, const TListNacrta& l,
                     TRasporedNatpisa& natpisi) {
  const double H = l.H, f = l.MjeriloNaslova / MjeriloDetalja(l);
  const bool susjed = l.S[1] > 0;
  const double a = ulaz.t / 2;
  const double xa = -a - (susjed ? DioSusjeda : 0), xb = a + std::min(DioPolja, ulaz.Lx / 2);
  // Its left end under the section's, its top face 8,5 H under the section's title line (room
  // for the note under the title).
  const double vrh = l.Ys - l.k * Mm(0.4) - 12.5 * H;
  const TDetalj d{crtez, f, -l.k * (l.a + l.S[1]) - f * Mm(xa), vrh - f * Mm(ulaz.h), xa, xb};
  const std::size_t prvi = crtez.Elementi.size();
  const double h = ulaz.h, t = 2 * crtez.Mjerilo;  // break lines reach past the faces by t
  // The slab: both faces, a break line where it goes on (into the span, into a neighbour cast
  // with it), the free end's face where it has none.
  crtez.DodajLiniju(SlojZopra, BojaCrna, d.X(xa), d.Z(0), d.X(xb), d.Z(0), 0.5);
  crtez.DodajLiniju(SlojZopra, BojaCrna, d.X(xa), d.Z(h), d.X(xb), d.Z(h), 0.5);
  crtez.DodajPrekid(d.X(xb), d.Z(0) - t, d.X(xb), d.Z(h) + t);
  if (susjed)
    crtez.DodajPrekid(d.X(xa), d.Z(0) - t, d.X(xa), d.Z(h) + t);
  else
    crtez.DodajLiniju(SlojZopra, BojaCrna, d.X(xa), d.Z(0), d.X(xa), d.Z(h), 0.5);
  // The wall under it, broken off below.
  crtez.DodajLiniju(SlojOslonci, BojaKota, d.X(-a), d.Z(0), d.X(-a), d.Z(-VisinaZida), 0.35);
  crtez.DodajLiniju(SlojOslonci, BojaKota, d.X(a), d.Z(0), d.X(a), d.Z(-VisinaZida), 0.35);
  crtez.DodajPrekid(d.X(-a) - t, d.Z(-VisinaZida), d.X(a) + t, d.Z(-VisinaZida));
  crtez.Elementi.back().Sloj = SlojOslonci;  // the wall's, not the slab's
  crtez.Elementi.back().Boja = BojaKota;
  Armatura(d, ulaz, rez);
  // Both covers [mm] and the thickness [cm] beside the break line in the span.
  const double c = ulaz.cnom / 1000, x = d.X(xb) + 1.5 * H;
  const std::string tekst = "c=" + FmtZarez(0, ulaz.cnom);
  KotaSNatpisom(crtez, natpisi, tekst, x, d.Z(0), x, d.Z(c), -1.5 * H);
  KotaSNatpisom(crtez, natpisi, tekst, x, d.Z(h - c), x, d.Z(h), -1.5 * H);
  KotaSNatpisom(crtez, natpisi, FmtZarez(0, h * 100), x, d.Z(0), x, d.Z(h), -5 * H);
  crtez.DodajNatpis("DETALJ RUBA 1  M 1:" + FmtZarez(0, MjeriloDetalja(l)), 1,
                    (d.X(xa) + d.X(xb)) / 2, d.Z(-VisinaZida) - 3.5 * H, 1.4 * H, 0, SlojNaslov,
                    BojaCrna);
  natpisi.DodajZadnje(crtez, 1, prNaslov, PomaciNatpisa(0, 2 * H, 4, -0.6 * H, 6, 0.6 * H));
  crtez.Pogledi.push_back({"DETALJ_RUBA_1", prvi, crtez.Elementi.size(), f, TTocka{d.X0, d.Y0},
                           "1:" + FmtZarez(0, MjeriloDetalja(l))});
}

}  // namespace zopra::nacrt

// Primitives of the drawing model and its extents.
#include "drawing/ZopraCrtez.h"

#include "core/ZopraTekst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zopra {

double Mm(double metri) { return metri * 1000.0; }

std::string FmtDuljina(double metri) {
  if (!std::isfinite(metri) || std::abs(metri) > 1e12) return FmtZarez(2, metri);
  const double desetinkeMm = std::round(metri * 1e4);
  const double cm = std::round(desetinkeMm / 100);
  return FmtZarez(2, cm / 100);
}

double DuljinaSusjeda(const TUlaz& ulaz, int i) {
  const TRub& rub = ulaz.Rub[i];
  if (rub.LSusjed > 0) return Mm(rub.LSusjed / 3 + 0.5);  // concrete goes on, clamped or not
  return 0;
}

std::size_t TCrtez::DodajElement(std::uint8_t vrsta, std::string_view sloj, std::int32_t boja,
                                 double debljina) {
  TElement& e = Elementi.emplace_back();
  e.Vrsta = vrsta;
  e.Sloj = sloj;
  e.Boja = boja;
  e.Debljina = debljina;
  return Elementi.size() - 1;
}

void TCrtez::DodajLiniju(std::string_view sloj, std::int32_t boja, double x1, double y1, double x2,
                         double y2, double debljina, bool crtkano) {
  TElement& e = Elementi[DodajElement(veLinija, sloj, boja, debljina)];
  e.Crtkano = crtkano;
  e.Tocke = {{x1, y1}, {x2, y2}};
}

void TCrtez::DodajPoliliniju(const std::vector<double>& koordinate, std::string_view sloj,
                             std::int32_t boja, double debljina, bool zatvoreno, bool ispunjeno,
                             bool crtkano) {
  const std::size_t tocaka = koordinate.size() / 2;
  if (tocaka < 2) return;
  TElement& e = Elementi[DodajElement(vePolilinija, sloj, boja, debljina)];
  e.Zatvoreno = zatvoreno;
  e.Ispunjeno = ispunjeno;
  e.Crtkano = crtkano;
  e.Tocke.reserve(tocaka);
  for (std::size_t i = 0; i < tocaka; ++i)
    e.Tocke.push_back({koordinate[2 * i], koordinate[2 * i + 1]});
}

void TCrtez::DodajPravokutnik(std::string_view sloj, std::int32_t boja, double x1, double y1,
                              double x2, double y2, double debljina, bool crtkano, bool ispunjeno) {
  DodajPoliliniju({x1, y1, x2, y1, x2, y2, x1, y2}, sloj, boja, debljina, true, ispunjeno, crtkano);
}

void TCrtez::DodajNatpis(std::string_view tekst, std::int32_t poravnanje, double x, double y,
                         double visina, double kut, std::string_view sloj, std::int32_t boja) {
  TElement& e = Elementi[DodajElement(veNatpis, sloj, boja, 0.25)];
  e.Tocke = {{x, y}};
  e.Tekst = TekstZaIspis(tekst);  // every output of the drawing shows it on one line
  e.Visina = visina;
  e.Kut = kut;
  e.Poravnanje = poravnanje;
}

void TCrtez::DodajKrug(std::string_view sloj, std::int32_t boja, double x, double y, double radijus,
                       double debljina, bool ispunjeno) {
  TElement& e = Elementi[DodajElement(veKrug, sloj, boja, debljina)];
  e.Tocke = {{x, y}};
  e.Radijus = radijus;
  e.Ispunjeno = ispunjeno;
}

std::array<TTocka, 4> OkvirNatpisa(const TElement& e) {
  const TTocka sidro = e.Tocke.empty() ? TTocka{} : e.Tocke[0];
  const double w = SirinaTeksta(e.Tekst, e.Visina);
  const double pocetak = e.Poravnanje == 1 ? -w / 2 : e.Poravnanje == 2 ? -w : 0;
  const double em = EmPoVisini * e.Visina;
  const double kut = e.Kut * std::numbers::pi / 180;
  const double c = std::cos(kut), s = std::sin(kut);
  const auto tocka = [&](double u, double v) {
    return TTocka{sidro.X + u * c - v * s, sidro.Y + u * s + v * c};
  };
  return {tocka(pocetak, -SilazPoEmu * em), tocka(pocetak + w, -SilazPoEmu * em),
          tocka(pocetak + w, UzlazPoEmu * em), tocka(pocetak, UzlazPoEmu * em)};
}

namespace {

void Prosiri(TGranice& g, double x, double y) {
  g.MinX = std::min(g.MinX, x);
  g.MinY = std::min(g.MinY, y);
  g.MaxX = std::max(g.MaxX, x);
  g.MaxY = std::max(g.MaxY, y);
}

void ProsiriNatpisom(TGranice& g, const TElement& e) {
  for (const TTocka& t : OkvirNatpisa(e)) Prosiri(g, t.X, t.Y);
}

}  // namespace

TGranice TCrtez::Granice() const {
  TGranice g{1e30, 1e30, -1e30, -1e30};
  for (const TElement& e : Elementi) {
    if (!MozeSeNacrtati(e)) continue;
    switch (e.Vrsta) {
      case veLinija:
      case vePolilinija:
        for (const TTocka& t : e.Tocke) Prosiri(g, t.X, t.Y);
        break;
      case veKrug:
        Prosiri(g, e.Tocke[0].X - e.Radijus, e.Tocke[0].Y - e.Radijus);
        Prosiri(g, e.Tocke[0].X + e.Radijus, e.Tocke[0].Y + e.Radijus);
        break;
      case veNatpis:
        ProsiriNatpisom(g, e);
        break;
      default:
        break;
    }
  }
  if (g.MinX > g.MaxX) return {0, 0, 1, 1};
  return g;
}

}  // namespace zopra

// A drawing as an EMF picture: model millimetres with y up become logical units of 0,05 mm with
// y down, scaled so that the extents plus 2 mm margins fit the given box.
#include "drawing/ZopraEMF.h"

#include "core/ZopraTekst.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace zopra {
namespace {

constexpr double Margina = 40;  // logical units, 2 mm on every side

class TPreslikavanje {
 public:
  TPreslikavanje(const TCrtez& c, double sirinaMm, double visinaMm) : Mjerilo_(c.Mjerilo) {
    TGranice g = c.Granice();
    if (!(g.MaxX - g.MinX > 0)) g.MaxX = g.MinX + 1;  // a drawing without width or height
    if (!(g.MaxY - g.MinY > 0)) g.MaxY = g.MinY + 1;
    MinX_ = g.MinX;
    MaxY_ = g.MaxY;
    const double dx = g.MaxX - g.MinX, dy = g.MaxY - g.MinY;
    S_ = (sirinaMm - 4) * JedinicaPoMm / dx;
    if ((visinaMm - 4) * JedinicaPoMm < dy * S_) S_ = (visinaMm - 4) * JedinicaPoMm / dy;
    Sirina_ = CijeliEmf(dx * S_ + 2 * Margina);
    Visina_ = CijeliEmf(dy * S_ + 2 * Margina);
  }

  std::int32_t X(double x) const { return CijeliEmf((x - MinX_) * S_ + Margina); }
  std::int32_t Y(double y) const { return CijeliEmf((MaxY_ - y) * S_ + Margina); }
  double S() const { return S_; }
  std::int32_t Sirina() const { return Sirina_; }
  std::int32_t Visina() const { return Visina_; }

  // Pen width of a line Debljina paper millimetres wide at the drawing's scale: 1..16 units.
  std::int32_t Olovka(double debljina) const {
    return std::clamp(CijeliEmf(debljina * Mjerilo_ * S_), 1, 16);
  }
  std::int32_t VisinaZnaka(double visina) const {
    return std::max(CijeliEmf(visina * S_ * EmPoVisini), 2);
  }
  double Mjerilo() const { return Mjerilo_; }

 private:
  double Mjerilo_;
  double MinX_ = 0, MaxY_ = 0, S_ = 1;
  std::int32_t Sirina_ = 0, Visina_ = 0;
};

// Dashes of 2,5 mm and gaps of 1,2 mm on paper, the pattern starting anew at the first point.
void CrtajCrtkano(TEmfPisac& p, const TPreslikavanje& m, const TTocka& a, const TTocka& b) {
  const double L = std::hypot(b.X - a.X, b.Y - a.Y);
  if (!(L > 0)) return;
  const double crta = 2.5 * m.Mjerilo(), razmak = 1.2 * m.Mjerilo();
  if (!(crta > 0)) return;  // no scale, no pattern: a zero step would never end
  for (double d = 0; d < L; d += crta + razmak) {
    const double t0 = d / L, t1 = std::min((d + crta) / L, 1.0);
    p.Linija(m.X(a.X + t0 * (b.X - a.X)), m.Y(a.Y + t0 * (b.Y - a.Y)), m.X(a.X + t1 * (b.X - a.X)),
             m.Y(a.Y + t1 * (b.Y - a.Y)));
  }
}

void CrtajPoliliniju(TEmfPisac& p, const TPreslikavanje& m, const TElement& e) {
  const std::size_t n = e.Tocke.size();
  if (e.Ispunjeno) {
    p.BezOlovke();
    p.PostaviKist(e.Boja);
  } else {
    p.PostaviOlovku(e.Boja, m.Olovka(e.Debljina));
  }
  if (!e.Ispunjeno && e.Crtkano) {
    for (std::size_t i = 0; i + 1 < n; ++i) CrtajCrtkano(p, m, e.Tocke[i], e.Tocke[i + 1]);
    if (e.Zatvoreno && n > 0) CrtajCrtkano(p, m, e.Tocke[n - 1], e.Tocke[0]);
    return;
  }
  std::vector<std::int32_t> x, y;
  for (const TTocka& t : e.Tocke) {
    x.push_back(m.X(t.X));
    y.push_back(m.Y(t.Y));
  }
  if (e.Ispunjeno) {
    p.Poligon(x, y, true);
    p.BezKista();
    return;
  }
  if (e.Zatvoreno && n > 0) {
    x.push_back(x.front());
    y.push_back(y.front());
  }
  p.Poligon(x, y, false);
}

void CrtajKrug(TEmfPisac& p, const TPreslikavanje& m, const TElement& e) {
  const double r = std::max(e.Radijus * m.S(), 1.0);
  if (e.Ispunjeno) {
    p.BezOlovke();
    p.PostaviKist(e.Boja);
  } else {
    p.PostaviOlovku(e.Boja, m.Olovka(e.Debljina));
  }
  const double cx = m.X(e.Tocke[0].X), cy = m.Y(e.Tocke[0].Y);
  p.Elipsa(CijeliEmf(cx - r), CijeliEmf(cy - r), CijeliEmf(cx + r), CijeliEmf(cy + r));
  if (e.Ispunjeno) p.BezKista();
}

void CrtajElement(TEmfPisac& p, const TPreslikavanje& m, const TElement& e) {
  if (!MozeSeNacrtati(e)) return;
  switch (e.Vrsta) {
    case veLinija:
      p.PostaviOlovku(e.Boja, m.Olovka(e.Debljina));
      if (e.Crtkano) {
        CrtajCrtkano(p, m, e.Tocke[0], e.Tocke[1]);
      } else {
        p.Linija(m.X(e.Tocke[0].X), m.Y(e.Tocke[0].Y), m.X(e.Tocke[1].X), m.Y(e.Tocke[1].Y));
      }
      return;
    case vePolilinija:
      CrtajPoliliniju(p, m, e);
      return;
    case veNatpis:
      p.IspisiTekst(m.X(e.Tocke[0].X), m.Y(e.Tocke[0].Y), UTF16Tekst(e.Tekst),
                    m.VisinaZnaka(e.Visina), e.Kut, e.Poravnanje, e.Boja);
      return;
    case veKrug:
      CrtajKrug(p, m, e);
      return;
    default:
      return;
  }
}

}  // namespace

TEmfSlika EmfSlika(const TCrtez& crtez, double sirinaMm, double visinaMm) {
  const TPreslikavanje m(crtez, sirinaMm, visinaMm);
  TEmfPisac p;
  p.ZapisSParametrima(EMR_SETBKMODE, {1});   // TRANSPARENT
  p.ZapisSParametrima(EMR_SETMAPMODE, {1});  // MM_TEXT
  p.BezKista();
  for (const TElement& e : crtez.Elementi) CrtajElement(p, m, e);
  p.BezOlovke();
  return {p.Dovrsi(m.Sirina(), m.Visina(), UTF16Tekst(crtez.Naslov)),
          {static_cast<double>(m.Sirina()) / JedinicaPoMm,
           static_cast<double>(m.Visina()) / JedinicaPoMm}};
}

TVelicinaSlike CrtezUEmf(const TCrtez& crtez, std::ostream& izlaz, double sirinaMm,
                         double visinaMm) {
  const TEmfSlika slika = EmfSlika(crtez, sirinaMm, visinaMm);
  izlaz.write(slika.Bajtovi.data(), static_cast<std::streamsize>(slika.Bajtovi.size()));
  return slika.Velicina;
}

TVelicinaSlike SpremiEmf(const TCrtez& crtez, const std::filesystem::path& datoteka,
                         double sirinaMm, double visinaMm) {
  const TEmfSlika slika = EmfSlika(crtez, sirinaMm, visinaMm);
  PisiDatoteku(datoteka, slika.Bajtovi);
  return slika.Velicina;
}

}  // namespace zopra

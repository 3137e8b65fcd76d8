// The layers of the reinforcement as rows of straight bodies, indexed by plan cell.
#include "core/calc/RedoviArmature.h"

#include <limits>

namespace zopra::calc {

namespace {

// Bars of a position as a row (U-bars and chairs, which carry no chair, are none).
void DodajRedPozicije(const TPozicija& p, std::vector<TRed>& redovi) {
  if (p.Oblik == 2 || p.Oblik == 3 || p.Komada <= 0) return;
  TRed red;
  red.UzX = std::abs(p.Y2 - p.Y1) < 1e-9;
  if (red.UzX && std::abs(p.X2 - p.X1) < 1e-9) return;
  red.Gornji = p.Gornja, red.Z = p.Visina, red.R = p.Fi / 2000, red.Broj = p.Komada;
  red.Prvi = red.UzX ? p.Y1 : p.X1;
  red.Korak = red.UzX ? p.KorakY : p.KorakX;
  if (red.Korak < 0) red.Prvi += (red.Broj - 1) * red.Korak, red.Korak = -red.Korak;
  const double pomak = (red.Broj - 1) * (red.UzX ? p.KorakX : p.KorakY);
  red.Od = std::min(red.UzX ? p.X1 : p.Y1, red.UzX ? p.X2 : p.Y2) + std::min(0.0, pomak);
  red.Do = std::max(red.UzX ? p.X1 : p.Y1, red.UzX ? p.X2 : p.Y2) + std::max(0.0, pomak);
  redovi.push_back(red);
}

// The wires of a mesh piece as two rows, as the model lays them: the main ones at the piece's
// level from its border at their spacing across it, the cross wires on their side towards the
// slab's middle from its start along it. A spacing that is not positive lays one wire.
void DodajRedoveLista(const TListMreze& list, const TKatalogMreza& katalog,
                      std::vector<TRed>& redovi) {
  const TMreza& m = MrezaKataloga(katalog, list.Mreza);
  const double prema = list.Gornja ? -1.0 : 1.0;  // towards the middle
  const auto smjer = [&](bool uzX, double razmakMm, double z, double fi) {
    const double duljina = uzX ? list.Dx : list.Dy, sirina = uzX ? list.Dy : list.Dx;
    TRed red;
    red.UzX = uzX, red.Gornji = list.Gornja, red.Z = z, red.R = fi / 2000;
    red.Korak = razmakMm > 0 ? razmakMm / 1000 : 0;
    red.Broj = red.Korak > 0 ? static_cast<int>(std::trunc(sirina / red.Korak + 1e-6)) + 1 : 1;
    red.Prvi = uzX ? list.Y : list.X;
    red.Od = uzX ? list.X : list.Y, red.Do = red.Od + duljina;
    redovi.push_back(red);
  };
  const double pomak = (m.FiUzduzne + m.FiPoprecne) / 2000;
  smjer(list.UzduzneX, m.RazmakUzduzne, list.Visina, m.FiUzduzne);
  smjer(!list.UzduzneX, m.RazmakPoprecne, list.Visina + prema * pomak, m.FiPoprecne);
}

}  // namespace

std::vector<TRed> RedoviArmature(const TRezultat& r, const TKatalogMreza& katalog) {
  std::vector<TRed> redovi;
  for (const TPozicija& p : r.Pozicije) DodajRedPozicije(p, redovi);
  for (const TListMreze& list : r.Listovi) DodajRedoveLista(list, katalog, redovi);
  return redovi;
}

// Plan rectangle of every bar of position p, grown by its radius [m].
TPravokutnik ObuhvatPozicije(const TPozicija& p) {
  const double n = std::max(p.Komada - 1, 0), rs = p.Fi / 2000;
  const double dx = n * p.KorakX, dy = n * p.KorakY;
  return {std::min({p.X1, p.X2, p.X1 + dx, p.X2 + dx}) - rs,
          std::max({p.X1, p.X2, p.X1 + dx, p.X2 + dx}) + rs,
          std::min({p.Y1, p.Y2, p.Y1 + dy, p.Y2 + dy}) - rs,
          std::max({p.Y1, p.Y2, p.Y1 + dy, p.Y2 + dy}) + rs};
}

namespace {

// The plan rectangle the bodies of a row take, grown by `oko` [m].
TPravokutnik ObuhvatReda(const TRed& red, double oko) {
  const double duzOd = red.Od - red.R - oko, duzDo = red.Do + red.R + oko;
  const double poOd = red.Prvi - red.R - oko,
               poDo = red.Os(std::max(red.Broj - 1, 0)) + red.R + oko;
  return red.UzX ? TPravokutnik{duzOd, duzDo, poOd, poDo} : TPravokutnik{poOd, poDo, duzOd, duzDo};
}

}  // namespace

TIndeksRedova::TIndeksRedova(const std::vector<TRed>& redovi, double doseg) {
  if (redovi.empty()) return;
  TPravokutnik o = ObuhvatReda(redovi.front(), doseg);
  for (const TRed& red : redovi) {
    const TPravokutnik p = ObuhvatReda(red, doseg);
    o.X1 = std::min(o.X1, p.X1), o.X2 = std::max(o.X2, p.X2);
    o.Y1 = std::min(o.Y1, p.Y1), o.Y2 = std::max(o.Y2, p.Y2);
  }
  // Rows of valid input lie within some tens of metres (a slab and its neighbours); a row reaching
  // farther (or not finite) would only make the grid huge: the grid is limited to 1000 cells a
  // side (a few MB) and such a row listed in the cells it reaches within it.
  const double granica = 1e4;
  x0_ = std::clamp(o.X1, -granica, granica), y0_ = std::clamp(o.Y1, -granica, granica);
  const auto broj = [](double od, double doK) {
    return static_cast<long long>(std::clamp(std::floor((doK - od) / Celija), 0.0, 1000.0)) + 1;
  };
  nx_ = broj(x0_, std::clamp(o.X2, -granica, granica));
  ny_ = broj(y0_, std::clamp(o.Y2, -granica, granica));
  celije_.resize(static_cast<std::size_t>(nx_ * ny_));
  const auto stupac = [&](double v, double v0, long long n) {
    return static_cast<long long>(std::clamp(std::floor((v - v0) / Celija), 0.0, n - 1.0));
  };
  for (const TRed& red : redovi) {
    const TPravokutnik p = ObuhvatReda(red, doseg);
    if (!(p.X1 <= p.X2 && p.Y1 <= p.Y2)) continue;
    for (long long i = stupac(p.X1, x0_, nx_); i <= stupac(p.X2, x0_, nx_); ++i)
      for (long long k = stupac(p.Y1, y0_, ny_); k <= stupac(p.Y2, y0_, ny_); ++k)
        celije_[static_cast<std::size_t>(k * nx_ + i)].push_back(&red);
  }
}

long long TIndeksRedova::Indeks(double x, double y) const {
  if (!(x >= x0_ && y >= y0_)) return -1;
  const double i = std::floor((x - x0_) / Celija), k = std::floor((y - y0_) / Celija);
  if (!(i < static_cast<double>(nx_) && k < static_cast<double>(ny_))) return -1;
  return static_cast<long long>(k) * nx_ + static_cast<long long>(i);
}

const std::vector<const TRed*>& TIndeksRedova::Blizu(double x, double y) const {
  const long long i = Indeks(x, y);
  return i < 0 ? nijedan_ : celije_[static_cast<std::size_t>(i)];
}

}  // namespace zopra::calc

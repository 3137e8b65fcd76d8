// Boxes of texts, the linework they must keep clear of, the grid that finds both, and the check
// of a finished drawing.
#include "drawing/crtez/Natpisi.h"

#include <algorithm>
#include <cmath>

namespace zopra::nacrt {

TOkvir OkvirElementa(const TElement& e) {
  if (e.Vrsta == veKrug) {
    const TTocka c = e.Tocke[0];
    return {c.X - e.Radijus, c.Y - e.Radijus, c.X + e.Radijus, c.Y + e.Radijus};
  }
  TOkvir o{1e300, 1e300, -1e300, -1e300};
  for (const TTocka& t : OkvirNatpisa(e)) {
    o.MinX = std::min(o.MinX, t.X);
    o.MinY = std::min(o.MinY, t.Y);
    o.MaxX = std::max(o.MaxX, t.X);
    o.MaxY = std::max(o.MaxY, t.Y);
  }
  return o;
}

double PovrsinaPresjeka(const TOkvir& a, const TOkvir& b) {
  const double w = std::min(a.MaxX, b.MaxX) - std::max(a.MinX, b.MinX);
  const double h = std::min(a.MaxY, b.MaxY) - std::max(a.MinY, b.MinY);
  return w > 0 && h > 0 ? w * h : 0;
}

bool DuzinaUlaziUOkvir(const TOkvir& o, TTocka a, TTocka b) {
  // Liang-Barsky clipping against the open box: some positive length must lie strictly inside.
  double t0 = 0, t1 = 1;
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  const auto rez = [&](double p, double q) {
    if (p == 0) return q > 0;
    const double t = q / p;
    if (p < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    return true;
  };
  if (!rez(-dx, a.X - o.MinX) || !rez(dx, o.MaxX - a.X) || !rez(-dy, a.Y - o.MinY) ||
      !rez(dy, o.MaxY - a.Y))
    return false;
  if (t0 > t1) return false;
  if (dx == 0 && dy == 0) return true;  // a point strictly inside
  // A segment along a border has a positive length in the closed box only.
  const double mx = a.X + dx * (t0 + t1) / 2, my = a.Y + dy * (t0 + t1) / 2;
  return t1 > t0 && mx > o.MinX && mx < o.MaxX && my > o.MinY && my < o.MaxY;
}

bool DuzinaUlaziUKrug(TTocka c, double r, TTocka a, TTocka b) {
  const double dx = b.X - a.X, dy = b.Y - a.Y, L2 = dx * dx + dy * dy;
  double t = L2 > 0 ? ((c.X - a.X) * dx + (c.Y - a.Y) * dy) / L2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(a.X + t * dx - c.X, a.Y + t * dy - c.Y) < r;
}

bool JeLinijskaPrepreka(const TElement& e) {
  if (e.Vrsta != veLinija && e.Vrsta != vePolilinija) return false;
  if (e.Ispunjeno) return false;
  const std::string& s = e.Sloj;
  if (s == SlojMreze) return e.Debljina >= 0.5;
  return s == SlojZopra || s == SlojArmatura || s == SlojRaspodjela || s == SlojJahaci ||
         s == SlojKote || s == SlojPozicije || s == SlojPresjek || s == SlojTablica;
}

void DodajDuzine(const TElement& e, std::vector<std::pair<TTocka, TTocka>>& duzine) {
  for (std::size_t i = 1; i < e.Tocke.size(); ++i) duzine.emplace_back(e.Tocke[i - 1], e.Tocke[i]);
  if (e.Zatvoreno && e.Tocke.size() > 2) duzine.emplace_back(e.Tocke.back(), e.Tocke.front());
}

bool JeOznaka(const TElement& e) { return e.Vrsta == veKrug && e.Sloj == SlojPozicije; }

// ---- the grid ----

TProstorniIndeks::TProstorniIndeks(const TOkvir& podrucje, double celija)
    : Podrucje_(podrucje), Celija_(celija) {
  // Never more than 1024 cells a side, however small the cell asked for.
  const double w = std::max(podrucje.MaxX - podrucje.MinX, 1.0);
  const double h = std::max(podrucje.MaxY - podrucje.MinY, 1.0);
  Celija_ = std::max({celija, w / 1024, h / 1024, 1e-9});
  Nx_ = static_cast<int>(std::min(1024.0, std::floor(w / Celija_) + 1));
  Ny_ = static_cast<int>(std::min(1024.0, std::floor(h / Celija_) + 1));
  Celije_.resize(static_cast<std::size_t>(Nx_) * static_cast<std::size_t>(Ny_));
}

void TProstorniIndeks::Dodaj(std::int32_t id, const TOkvir& o) {
  if (static_cast<std::size_t>(id) >= Oznaka_.size())
    Oznaka_.resize(static_cast<std::size_t>(id) + 1, 0);
  for (int j = Redak(o.MinY); j <= Redak(o.MaxY); ++j)
    for (int i = Stupac(o.MinX); i <= Stupac(o.MaxX); ++i)
      Celije_[static_cast<std::size_t>(j) * static_cast<std::size_t>(Nx_) +
              static_cast<std::size_t>(i)]
          .push_back(id);
}

const std::vector<std::int32_t>& TProstorniIndeks::Kandidati(const TOkvir& o) {
  Nadjeni_.clear();
  if (++Upit_ == 0) {  // the stamps wrapped: start them again
    std::fill(Oznaka_.begin(), Oznaka_.end(), 0);
    Upit_ = 1;
  }
  for (int j = Redak(o.MinY); j <= Redak(o.MaxY); ++j)
    for (int i = Stupac(o.MinX); i <= Stupac(o.MaxX); ++i)
      for (const std::int32_t id :
           Celije_[static_cast<std::size_t>(j) * static_cast<std::size_t>(Nx_) +
                   static_cast<std::size_t>(i)]) {
        std::uint32_t& z = Oznaka_[static_cast<std::size_t>(id)];
        if (z == Upit_) continue;
        z = Upit_;
        Nadjeni_.push_back(id);
      }
  return Nadjeni_;
}

// ---- the check ----

namespace {

// One text of the check: a text's box, or a mark with its circle (its number belongs to it).
struct TStavka {
  TOkvir Okvir;
  bool Krug = false;
  TTocka Sredina;
  double R = 0;
  std::size_t Element = 0;
};

std::string Opis(const TCrtez& c, const TStavka& s) {
  const TElement& e = c.Elementi[s.Element];
  if (!s.Krug) return "\"" + e.Tekst + "\"";
  // The mark's number is the text drawn right after its circle.
  const std::size_t i = s.Element + 1;
  return "oznaka " + (i < c.Elementi.size() ? c.Elementi[i].Tekst : std::string("?"));
}

}  // namespace

TSudari ProvjeriSudare(const TCrtez& crtez) {
  const std::vector<TElement>& el = crtez.Elementi;
  std::vector<TStavka> stavke;
  std::vector<bool> brojOznake(el.size(), false);
  for (std::size_t i = 0; i < el.size(); ++i) {
    const TElement& e = el[i];
    if (!MozeSeNacrtati(e)) continue;
    if (JeOznaka(e)) {
      stavke.push_back({OkvirElementa(e), true, e.Tocke[0], e.Radijus, i});
      if (i + 1 < el.size() && el[i + 1].Vrsta == veNatpis) brojOznake[i + 1] = true;
    }
  }
  for (std::size_t i = 0; i < el.size(); ++i)
    // The mark of a failing design lies under the sheet's content by design.
    if (el[i].Vrsta == veNatpis && !brojOznake[i] && MozeSeNacrtati(el[i]) &&
        !el[i].Tekst.empty() && el[i].Sloj != SlojStatus)
      stavke.push_back({OkvirElementa(el[i]), false, {}, 0, i});

  const TGranice g = crtez.Granice();
  TProstorniIndeks indeks({g.MinX, g.MinY, g.MaxX, g.MaxY}, 4 * crtez.VisinaTeksta());
  for (std::size_t i = 0; i < stavke.size(); ++i)
    indeks.Dodaj(static_cast<std::int32_t>(i), stavke[i].Okvir);

  TSudari s;
  const auto primjer = [&](std::string t) {
    if (s.Primjeri.size() < 8) s.Primjeri.push_back(std::move(t));
  };
  for (std::size_t i = 0; i < stavke.size(); ++i) {
    for (const std::int32_t j : indeks.Kandidati(stavke[i].Okvir)) {
      if (static_cast<std::size_t>(j) <= i) continue;
      const TStavka &a = stavke[i], &b = stavke[static_cast<std::size_t>(j)];
      const double p = PovrsinaPresjeka(a.Okvir, b.Okvir);
      if (p > 0.1 * std::min(a.Okvir.Povrsina(), b.Okvir.Povrsina())) {
        ++s.Preklopi;
        primjer(Opis(crtez, a) + " preko " + Opis(crtez, b));
      }
    }
  }
  // Boxes shrunk by a hair so that a line ending on a box's border does not count; one count
  // per element and text, however many of the element's pieces cross it.
  const double dlaka = 1e-3 * crtez.VisinaTeksta();
  std::vector<std::pair<TTocka, TTocka>> duzine;
  std::vector<std::int32_t> presjeceni;
  for (const TElement& e : el) {
    if (!MozeSeNacrtati(e) || !JeLinijskaPrepreka(e)) continue;
    duzine.clear();
    presjeceni.clear();
    DodajDuzine(e, duzine);
    for (const auto& [a, b] : duzine) {
      const TOkvir o{std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X),
                     std::max(a.Y, b.Y)};
      for (const std::int32_t j : indeks.Kandidati(o)) {
        const TStavka& t = stavke[static_cast<std::size_t>(j)];
        const bool sijece = t.Krug ? DuzinaUlaziUKrug(t.Sredina, t.R - dlaka, a, b)
                                   : DuzinaUlaziUOkvir({t.Okvir.MinX + dlaka, t.Okvir.MinY + dlaka,
                                                        t.Okvir.MaxX - dlaka, t.Okvir.MaxY - dlaka},
                                                       a, b);
        if (sijece) presjeceni.push_back(j);
      }
    }
    std::sort(presjeceni.begin(), presjeceni.end());
    presjeceni.erase(std::unique(presjeceni.begin(), presjeceni.end()), presjeceni.end());
    for (const std::int32_t j : presjeceni) {
      ++s.Prelasci;
      primjer(Opis(crtez, stavke[static_cast<std::size_t>(j)]) + " presječen crtom sloja " +
              e.Sloj + " od (" + std::to_string(e.Tocke[0].X) + ", " +
              std::to_string(e.Tocke[0].Y) + ")");
    }
  }
  return s;
}

}  // namespace zopra::nacrt

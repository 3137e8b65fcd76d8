// The label placer: every label tries its candidate places in order of preference and takes the
// first one no text, mark or line occupies; failing that, the nearest free place with a leader.
#include "drawing/crtez/Natpisi.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>
#include <set>

namespace zopra::nacrt {

std::vector<TTocka> PomaciNatpisa(double kut, double korakUz, int brojUz, double korakVan,
                                  int koraka, double suprotno) {
  const double r = kut * std::numbers::pi / 180;
  // Texts on the sheet stand at 0 or 90 degrees: round away the last bits of sin and cos.
  const double c = std::round(std::cos(r) * 1e12) / 1e12, s = std::round(std::sin(r) * 1e12) / 1e12;
  const TTocka uz{c, s}, van{-s, c};
  std::vector<TTocka> p;
  p.reserve(static_cast<std::size_t>((2 * brojUz + 1) * 2 * (koraka + 1)));
  const auto red = [&](double v) {
    for (int i = 0; i <= 2 * brojUz; ++i) {
      const int k = (i + 1) / 2 * (i % 2 ? 1 : -1);  // 0, +1, -1, +2, -2, ...
      p.push_back({k * korakUz * uz.X + v * van.X, k * korakUz * uz.Y + v * van.Y});
    }
  };
  for (int j = 0; j <= koraka; ++j) {
    red(j * korakVan);
    red(suprotno - j * korakVan);
  }
  return p;
}

TZahtjev& TRasporedNatpisa::DodajZadnje(const TCrtez& crtez, std::size_t elemenata, int prioritet,
                                        std::vector<TTocka> pomaci) {
  TZahtjev& z = Zahtjevi_.emplace_back();
  const std::size_t n = crtez.Elementi.size();
  for (std::size_t i = n - std::min(n, elemenata); i < n; ++i) z.Elementi.push_back(i);
  z.Prioritet = prioritet;
  z.Pomaci = std::move(pomaci);
  return z;
}

namespace {

using TDuzina = std::pair<TTocka, TTocka>;

TOkvir OkvirDuzine(const TDuzina& d) {
  return {std::min(d.first.X, d.second.X), std::min(d.first.Y, d.second.Y),
          std::max(d.first.X, d.second.X), std::max(d.first.Y, d.second.Y)};
}

bool Unutar(const TOkvir& o, const TOkvir& u) {
  return o.MinX >= u.MinX && o.MaxX <= u.MaxX && o.MinY >= u.MinY && o.MaxY <= u.MaxY;
}

// What is already on the sheet: boxes of placed and fixed texts, and linework.
class TZauzeto {
 public:
  TZauzeto(const TOkvir& podrucje, double celija, std::size_t zahtjeva)
      : Okviri_(podrucje, celija),
        Crte_(podrucje, celija),
        Privremene_(podrucje, celija),
        Postavljen_(zahtjeva, false) {}

  // The leader of a label not yet placed, where it is drawn now: labels placed before it keep
  // clear of it, so that it can stay.
  void DodajPrivremenu(const TDuzina& d, std::size_t vlasnik) {
    Privremena_.push_back({d, vlasnik});
    Privremene_.Dodaj(static_cast<std::int32_t>(Privremena_.size() - 1), OkvirDuzine(d));
  }
  void Postavljaj(std::size_t zahtjev) { Trenutni_ = zahtjev; }
  void Postavljen(std::size_t zahtjev) { Postavljen_[zahtjev] = true; }

  // A bar cut in section is solid to labels but a leader may start in it.
  void DodajOkvir(const TOkvir& o, bool presjecenaSipka = false) {
    Okvir_.push_back(o);
    Sipka_.push_back(presjecenaSipka);
    Okviri_.Dodaj(static_cast<std::int32_t>(Okvir_.size() - 1), o);
  }
  void DodajDuzinu(const TDuzina& d) {
    Duzine_.push_back(d);
    Crte_.Dodaj(static_cast<std::int32_t>(Duzine_.size() - 1), OkvirDuzine(d));
  }
  // No placed box comes nearer to o than razmak and no line enters it.
  bool Slobodan(const TOkvir& o, double razmak) {
    const TOkvir s{o.MinX - razmak, o.MinY - razmak, o.MaxX + razmak, o.MaxY + razmak};
    if (Okviri_.Ima(s, [&](std::int32_t i) {
          return PovrsinaPresjeka(s, Okvir_[static_cast<std::size_t>(i)]) > 0;
        }))
      return false;
    if (Crte_.Ima(o, [&](std::int32_t i) {
          const TDuzina& d = Duzine_[static_cast<std::size_t>(i)];
          return DuzinaUlaziUOkvir(o, d.first, d.second);
        }))
      return false;
    return !Privremene_.Ima(o, [&](std::int32_t i) {
      const auto& [d, vlasnik] = Privremena_[static_cast<std::size_t>(i)];
      return vlasnik != Trenutni_ && !Postavljen_[vlasnik] &&
             DuzinaUlaziUOkvir(o, d.first, d.second);
    });
  }
  // The line enters no placed box but the bar cut in section it starts in.
  bool SlobodnaCrta(const TDuzina& d) {
    return !Okviri_.Ima(OkvirDuzine(d), [&](std::int32_t i) {
      const TOkvir& o = Okvir_[static_cast<std::size_t>(i)];
      const bool pocinjeU = Sipka_[static_cast<std::size_t>(i)] && d.first.X >= o.MinX &&
                            d.first.X <= o.MaxX && d.first.Y >= o.MinY && d.first.Y <= o.MaxY;
      return !pocinjeU && DuzinaUlaziUOkvir(o, d.first, d.second);
    });
  }

 private:
  TProstorniIndeks Okviri_, Crte_;
  TProstorniIndeks Privremene_;
  std::vector<TOkvir> Okvir_;
  std::vector<bool> Sipka_;
  std::vector<TDuzina> Duzine_;
  std::vector<std::pair<TDuzina, std::size_t>> Privremena_;
  std::vector<bool> Postavljen_;
  std::size_t Trenutni_ = 0;
};

// One label being placed: the boxes of its texts and marks, its own lines, its leaders.
struct TLabela {
  std::vector<TOkvir> Okviri;
  std::vector<TDuzina> Crte;      // lines moving with it
  std::vector<TDuzina> Vodilice;  // leaders: the first point stays, the second moves
  TOkvir Ukupno{1e300, 1e300, -1e300, -1e300};
};

// razmak: the gap kept to other texts, so that a font a little wider than ours (a CAD program's
// substitute) still leaves them apart.
bool Slobodna(TZauzeto& z, const TLabela& l, TTocka d, const TZahtjev& zah, double razmak) {
  for (const TOkvir& o : l.Okviri) {
    const TOkvir p = o.Pomaknut(d);
    if (zah.Ograniceno && !Unutar(p, zah.Unutar)) return false;
    if (zah.UPodrucju && !Unutar(p, zah.Podrucje)) return false;
    if (!z.Slobodan(p, razmak)) return false;
  }
  for (const TDuzina& c : l.Crte)
    if (!z.SlobodnaCrta({{c.first.X + d.X, c.first.Y + d.Y}, {c.second.X + d.X, c.second.Y + d.Y}}))
      return false;
  for (const TDuzina& v : l.Vodilice) {
    const TDuzina m{v.first, {v.second.X + d.X, v.second.Y + d.Y}};
    if (!z.SlobodnaCrta(m)) return false;
    // Nor through the label it leads to: a mark moved past its bar would have its own leader
    // run across it.
    for (const TOkvir& o : l.Okviri)
      if (DuzinaUlaziUOkvir(o.Pomaknut(d), m.first, m.second)) return false;
  }
  return true;
}

// Where a leader from p meets the label moved by d: the circle of its mark facing p, or the point
// of its boxes nearest to p.
TTocka KrajVodilice(const TCrtez& c, const TZahtjev& z, const TLabela& l, TTocka d, TTocka p) {
  for (const std::size_t i : z.Elementi) {
    const TElement& e = c.Elementi[i];
    if (!JeOznaka(e) || !MozeSeNacrtati(e)) continue;
    const TTocka s{e.Tocke[0].X + d.X, e.Tocke[0].Y + d.Y};
    const double L = std::hypot(p.X - s.X, p.Y - s.Y);
    if (L > e.Radijus)
      return {s.X + (p.X - s.X) * e.Radijus / L, s.Y + (p.Y - s.Y) * e.Radijus / L};
  }
  TOkvir o{1e300, 1e300, -1e300, -1e300};
  for (const TOkvir& b : l.Okviri)
    o = {std::min(o.MinX, b.MinX + d.X), std::min(o.MinY, b.MinY + d.Y),
         std::max(o.MaxX, b.MaxX + d.X), std::max(o.MaxY, b.MaxY + d.Y)};
  if (o.MinX > o.MaxX) return p;
  return {std::clamp(p.X, o.MinX, o.MaxX), std::clamp(p.Y, o.MinY, o.MaxY)};
}

}  // namespace

void TRasporedNatpisa::Pomakni(std::size_t odZahtjeva, TTocka d) {
  for (std::size_t i = odZahtjeva; i < Zahtjevi_.size(); ++i) {
    TZahtjev& z = Zahtjevi_[i];
    z.Sidro = {z.Sidro.X + d.X, z.Sidro.Y + d.Y};
    for (TTocka& t : z.DrugaSidra) t = {t.X + d.X, t.Y + d.Y};
    z.Unutar = z.Unutar.Pomaknut(d);
    z.Podrucje = z.Podrucje.Pomaknut(d);
  }
}

void TRasporedNatpisa::PostaviPodrucje(std::size_t odZahtjeva, std::size_t doZahtjeva,
                                       const TOkvir& podrucje) {
  for (std::size_t i = odZahtjeva; i < std::min(doZahtjeva, Zahtjevi_.size()); ++i) {
    TZahtjev& z = Zahtjevi_[i];
    if (z.Prioritet <= prKota) continue;
    z.UPodrucju = true;
    z.Podrucje = podrucje;
  }
}

void TRasporedNatpisa::Rasporedi(TCrtez& crtez) {
  std::vector<TElement>& el = crtez.Elementi;
  const double H = crtez.VisinaTeksta();
  std::vector<bool> pomicni(el.size(), false);
  for (const TZahtjev& z : Zahtjevi_) {
    for (const std::size_t i : z.Elementi) pomicni[i] = true;
    for (const std::size_t i : z.Vodilice) pomicni[i] = true;
  }

  const TGranice g = crtez.Granice();
  const double rub = 40 * H;  // labels moved out may leave the drawn area
  TZauzeto zauzeto({g.MinX - rub, g.MinY - rub, g.MaxX + rub, g.MaxY + rub}, 4 * H,
                   Zahtjevi_.size());
  std::vector<TDuzina> duzine;
  for (std::size_t i = 0; i < el.size(); ++i) {
    const TElement& e = el[i];
    if (pomicni[i] || !MozeSeNacrtati(e)) continue;
    if (e.Vrsta == veNatpis && !e.Tekst.empty()) {
      zauzeto.DodajOkvir(OkvirElementa(e));
    } else if (e.Vrsta == veKrug) {
      // Marks and the bars cut in section are solid to a label.
      if (JeOznaka(e) || e.Sloj == SlojArmatura)
        zauzeto.DodajOkvir(OkvirElementa(e), e.Sloj == SlojArmatura);
    } else if (JeLinijskaPrepreka(e)) {
      duzine.clear();
      DodajDuzine(e, duzine);
      for (const TDuzina& d : duzine) zauzeto.DodajDuzinu(d);
    }
  }
  for (const TOkvir& o : Prepreke_) zauzeto.DodajOkvir(o);
  for (std::size_t k = 0; k < Zahtjevi_.size(); ++k)
    for (const std::size_t i : Zahtjevi_[k].Vodilice)
      if (MozeSeNacrtati(el[i]))
        zauzeto.DodajPrivremenu({el[i].Tocke.front(), el[i].Tocke.back()}, k);

  std::vector<std::size_t> redoslijed(Zahtjevi_.size());
  std::iota(redoslijed.begin(), redoslijed.end(), std::size_t{0});
  std::stable_sort(redoslijed.begin(), redoslijed.end(), [&](std::size_t a, std::size_t b) {
    return Zahtjevi_[a].Prioritet < Zahtjevi_[b].Prioritet;
  });

  // Rings of places around the preferred one, nearest first, for labels no candidate fits: half
  // a text height apart up to 20 H away, then two heights apart up to 80 H.
  std::vector<TTocka> prsten;
  const auto prstenovi = [&](double korak, int n, int bez) {
    std::vector<TTocka> v;
    for (int i = -n; i <= n; ++i)
      for (int j = -n; j <= n; ++j)
        if (std::max(std::abs(i), std::abs(j)) > bez) v.push_back({i * korak, j * korak});
    std::stable_sort(v.begin(), v.end(), [](TTocka a, TTocka b) {
      return a.X * a.X + a.Y * a.Y < b.X * b.X + b.Y * b.Y;
    });
    prsten.insert(prsten.end(), v.begin(), v.end());
  };
  prstenovi(0.5 * H, 40, 0);
  prstenovi(2 * H, 40, 10);
  // The search for a free place far from the preferred one is bounded per sheet, so that a sheet
  // crowded beyond any free place (thousands of sheet pieces under the densest chair grid) still
  // builds in well under a second.
  constexpr long NajviseTrazenja = 200000;
  const double razmak = 0.15 * H;
  long trazenja = 0;
  // A piece whose mark another identical piece already shows may still go out of itself with a
  // leader, but its search is bounded tighter: such a label adds nothing the other piece and the
  // cutting plan do not say, and on a crowded sheet thousands of them would spend the bound. No
  // sheet of the random sweep comes near it.
  constexpr long NajviseTrazenjaJednakih = 50000;
  long trazenjaJednakih = 0;
  // What placed labels and their leaders cover, drawn area included: beyond it the paper is free.
  TOkvir zauzetoDo{g.MinX, g.MinY, g.MaxX, g.MaxY};

  const auto labela = [&](const TZahtjev& z) {
    TLabela l;
    for (const std::size_t i : z.Elementi) {
      const TElement& e = el[i];
      if (!MozeSeNacrtati(e)) continue;
      if (e.Vrsta == veNatpis || e.Vrsta == veKrug) {
        if (e.Vrsta == veNatpis && e.Tekst.empty()) continue;
        l.Okviri.push_back(OkvirElementa(e));
      } else {
        DodajDuzine(e, l.Crte);
      }
    }
    for (const std::size_t i : z.Vodilice)
      if (MozeSeNacrtati(el[i])) l.Vodilice.push_back({el[i].Tocke.front(), el[i].Tocke.back()});
    for (const TOkvir& o : l.Okviri)
      l.Ukupno = {std::min(l.Ukupno.MinX, o.MinX), std::min(l.Ukupno.MinY, o.MinY),
                  std::max(l.Ukupno.MaxX, o.MaxX), std::max(l.Ukupno.MaxY, o.MaxY)};
    return l;
  };

  struct TMjesto {
    TTocka d{0, 0}, sidro;
    bool vodilica = false;
  };
  // A place off the label's candidates: free, and, for a label with an anchor, with a leader from
  // the anchor (or the first of the other anchors) that crosses no other text.
  const auto uPrstenu = [&](const TZahtjev& z, const TZahtjev& bez, const TLabela& l, TTocka p,
                            TMjesto& m) {
    if (!Slobodna(zauzeto, l, p, bez, razmak)) return false;
    if (z.SaSidrom) {
      bool cista = zauzeto.SlobodnaCrta({z.Sidro, KrajVodilice(crtez, z, l, p, z.Sidro)});
      m.sidro = z.Sidro;
      for (std::size_t i = 0; !cista && i < z.DrugaSidra.size(); ++i) {
        m.sidro = z.DrugaSidra[i];
        cista = zauzeto.SlobodnaCrta({m.sidro, KrajVodilice(crtez, z, l, p, m.sidro)});
      }
      if (!cista) return false;
    }
    m.d = p;
    m.vodilica = z.SaSidrom;
    return true;
  };
  // The label's candidates, then the nearest free place with a leader while the sheet's bound
  // lasts (for a piece whose mark another identical piece already shows, the smaller bound of
  // those); Ograniceno holds for the candidates only.
  const auto trazi = [&](const TZahtjev& z, const TZahtjev& zz, const TLabela& l, TMjesto& m,
                         bool jednak) {
    m.sidro = z.Sidro;
    for (const TTocka& p : zz.Pomaci) {
      if (!Slobodna(zauzeto, l, p, zz, razmak)) continue;
      // A candidate that leaves the label well apart from its bar takes a leader to the
      // nearest point of the bar whose leader crosses no text; without one it is no place.
      if (z.SaSidrom && !z.Ograniceno && (p.X != 0 || p.Y != 0)) {
        bool blizu = false, ima = false;
        double najblize = 1e300;
        TTocka najblizeSidro = z.Sidro;
        for (std::size_t i = 0; i <= z.DrugaSidra.size() && !blizu; ++i) {
          const TTocka s = i == 0 ? z.Sidro : z.DrugaSidra[i - 1];
          const TTocka dodir = KrajVodilice(crtez, z, l, p, s);
          const double r = std::hypot(dodir.X - s.X, dodir.Y - s.Y);
          blizu = r < 1.5 * H;  // near enough to its bar to read without one
          if (!blizu && r < najblize && zauzeto.SlobodnaCrta({s, dodir})) {
            najblize = r;
            najblizeSidro = s;
            ima = true;
          }
        }
        if (!blizu) {
          if (!ima) continue;
          m.sidro = najblizeSidro;
          m.vodilica = true;
        }
      }
      m.d = p;
      return true;
    }
    if (trazenja >= NajviseTrazenja || (jednak && trazenjaJednakih >= NajviseTrazenjaJednakih))
      return false;
    TZahtjev bez = zz;
    bez.Ograniceno = false;
    for (const TTocka& p : prsten) {
      if (++trazenja > NajviseTrazenja) break;
      if (jednak && ++trazenjaJednakih > NajviseTrazenjaJednakih) break;
      if (uPrstenu(z, bez, l, p, m)) return true;
    }
    return false;
  };
  // Past the bound: square rings two text heights apart beyond the nearer ones, nearest first in
  // each, out to where the label lies clear of everything on the sheet. Anywhere on the sheet;
  // only a leader that cannot reach the label without crossing a text leaves it without a place.
  const auto traziDalje = [&](const TZahtjev& z, const TLabela& l, TMjesto& m) {
    TZahtjev bez = z;
    bez.Ograniceno = bez.UPodrucju = false;
    const double korak = 2 * H;
    const double dalje = std::max({l.Ukupno.MaxX - zauzetoDo.MinX, zauzetoDo.MaxX - l.Ukupno.MinX,
                                   l.Ukupno.MaxY - zauzetoDo.MinY, zauzetoDo.MaxY - l.Ukupno.MinY});
    std::vector<TTocka> v;
    for (int n = 41; (n - 1) * korak <= dalje + korak; ++n) {
      v.clear();
      for (int i = -n; i <= n; ++i) {
        v.push_back({i * korak, -n * korak});
        v.push_back({i * korak, n * korak});
        if (std::abs(i) < n) {
          v.push_back({-n * korak, i * korak});
          v.push_back({n * korak, i * korak});
        }
      }
      std::stable_sort(v.begin(), v.end(), [](TTocka a, TTocka b) {
        return a.X * a.X + a.Y * a.Y < b.X * b.X + b.Y * b.Y;
      });
      for (const TTocka& p : v)
        if (uPrstenu(z, bez, l, p, m)) return true;
    }
    return false;
  };

  const auto postavi = [&](std::size_t k, const TLabela& l, const TMjesto& m) {
    const TZahtjev& z = Zahtjevi_[k];
    const TTocka d = m.d;
    bool vodilica = m.vodilica;
    const TTocka kraj = vodilica ? KrajVodilice(crtez, z, l, d, m.sidro) : TTocka{};
    // A label still on (or touching) its anchor needs no leader.
    if (vodilica && std::hypot(kraj.X - m.sidro.X, kraj.Y - m.sidro.Y) < 0.25 * H) vodilica = false;
    if (d.X != 0 || d.Y != 0) {
      ++Premjesteno_;
      for (const std::size_t i : z.Elementi)
        for (TTocka& t : el[i].Tocke) t = {t.X + d.X, t.Y + d.Y};
      for (const std::size_t i : z.Vodilice) {
        TTocka& t = el[i].Tocke.back();
        t = {t.X + d.X, t.Y + d.Y};
      }
    }
    const auto obuhvati = [&](const TOkvir& o) {
      zauzetoDo = {std::min(zauzetoDo.MinX, o.MinX), std::min(zauzetoDo.MinY, o.MinY),
                   std::max(zauzetoDo.MaxX, o.MaxX), std::max(zauzetoDo.MaxY, o.MaxY)};
    };
    for (const TOkvir& o : l.Okviri) {
      zauzeto.DodajOkvir(o.Pomaknut(d));
      obuhvati(o.Pomaknut(d));
    }
    for (const TDuzina& c : l.Crte)
      zauzeto.DodajDuzinu(
          {{c.first.X + d.X, c.first.Y + d.Y}, {c.second.X + d.X, c.second.Y + d.Y}});
    for (const TDuzina& v : l.Vodilice)
      zauzeto.DodajDuzinu({v.first, {v.second.X + d.X, v.second.Y + d.Y}});
    zauzeto.Postavljen(k);
    if (vodilica) {
      // A leader as heavy as a distribution line, with a dot where it meets its bar.
      const TTocka sidro = m.sidro;
      const std::int32_t boja = z.BojaVodilice;
      crtez.DodajLiniju(SlojPozicije, boja, sidro.X, sidro.Y, kraj.X, kraj.Y, 0.35);
      const double r = 0.15 * H;
      crtez.DodajKrug(SlojRaspodjela, boja, sidro.X, sidro.Y, r, 0.18, true);
      zauzeto.DodajDuzinu({sidro, kraj});
      zauzeto.DodajOkvir({sidro.X - r, sidro.Y - r, sidro.X + r, sidro.Y + r}, true);
      obuhvati(OkvirDuzine({sidro, kraj}));
      ++SaVodilicom_;
    }
  };

  // Identical pieces (one mark in one plan) need their mark only where it can be read: the
  // cutting plan lists every piece of a mark with its size, and the pieces lie alike in plan.
  // So a piece label with no free place within the bound waits until every other label is
  // placed; if another piece of its mark then carries the mark, it is left out, else the first
  // such piece (or, where its leader cannot get clear, the next, up to a few) is searched for
  // without bound and takes a leader.
  std::vector<bool> izostavljen(Zahtjevi_.size(), false);
  std::vector<std::size_t> odgodjeni;
  std::set<std::int32_t> oznacene;
  for (const std::size_t k : redoslijed) {
    const TZahtjev& z = Zahtjevi_[k];
    zauzeto.Postavljaj(k);
    const TLabela l = labela(z);
    TMjesto m;
    // Inside the label's own view first, with a leader if need be; beside another view only
    // where its own has no free place.
    const bool jednak = z.Skupina > 0 && oznacene.count(z.Skupina);
    bool nadjeno = z.UPodrucju && trazi(z, z, l, m, jednak);
    if (!nadjeno) {
      TZahtjev bez = z;
      bez.UPodrucju = false;
      m = {};
      nadjeno = trazi(z, bez, l, m, jednak);
    }
    if (!nadjeno && z.Skupina > 0) {
      odgodjeni.push_back(k);
      continue;
    }
    if (!nadjeno) {
      m = {};
      nadjeno = traziDalje(z, l, m);
      IzvanGranice_ += nadjeno;
    }
    if (!nadjeno) {
      // No free place anywhere: left out rather than written over another text.
      izostavljen[k] = true;
      zauzeto.Postavljen(k);
      ++Nerijeseno_;
      continue;
    }
    postavi(k, l, m);
    if (z.Skupina > 0) oznacene.insert(z.Skupina);
  }
  constexpr int NajvisePokusaja = 3;
  std::map<std::int32_t, int> pokusaja;
  for (const std::size_t k : odgodjeni) {
    const TZahtjev& z = Zahtjevi_[k];
    izostavljen[k] = true;
    if (oznacene.count(z.Skupina) || pokusaja[z.Skupina] >= NajvisePokusaja) continue;
    ++pokusaja[z.Skupina];
    zauzeto.Postavljaj(k);
    const TLabela l = labela(z);
    TMjesto m;
    if (!traziDalje(z, l, m)) continue;
    izostavljen[k] = false;
    ++IzvanGranice_;
    postavi(k, l, m);
    oznacene.insert(z.Skupina);
  }
  for (const std::size_t k : odgodjeni) {
    if (!izostavljen[k]) continue;
    if (oznacene.count(Zahtjevi_[k].Skupina))
      ++Izostavljeno_;
    else
      ++Nerijeseno_;  // no piece of its mark could show it
  }

  // The labels left out leave the drawing, with their leaders.
  std::vector<bool> brisi(el.size(), false);
  for (std::size_t k = 0; k < Zahtjevi_.size(); ++k) {
    if (!izostavljen[k]) continue;
    for (const std::size_t i : Zahtjevi_[k].Elementi) brisi[i] = true;
    for (const std::size_t i : Zahtjevi_[k].Vodilice) brisi[i] = true;
  }
  if (std::find(brisi.begin(), brisi.end(), true) == brisi.end()) return;
  std::size_t j = 0;
  for (std::size_t i = 0; i < el.size(); ++i) {
    if (i < brisi.size() && brisi[i]) continue;
    if (i != j) el[j] = std::move(el[i]);
    ++j;
  }
  el.resize(j);
}

}  // namespace zopra::nacrt

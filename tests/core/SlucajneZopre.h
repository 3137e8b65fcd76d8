// Random valid slabs for the sweeps, and the check that a design agrees with itself: every
// printed effective depth is the depth of the printed reinforcement, and a passing verdict has
// the provided area at least the area required at that depth.
#pragma once

#include "core/ZopraCalc.h"
#include "core/ZopraProjekt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace zopra::test {

// A small generator of our own: the same slabs on every platform and standard library.
class TSlucajni {
 public:
  explicit TSlucajni(std::uint64_t sjeme) : stanje_(sjeme * 2 + 1) {}
  std::uint64_t Sljedeci() {  // splitmix64
    std::uint64_t z = (stanje_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  int Cijeli(int od, int doUkljucivo) {
    return od + static_cast<int>(Sljedeci() % static_cast<std::uint64_t>(doUkljucivo - od + 1));
  }
  // A value from od to do rounded to korak, as an engineer would enter it.
  double Realni(double od, double doUkljucivo, double korak) {
    const int koraka = static_cast<int>(std::lround((doUkljucivo - od) / korak));
    return od + korak * Cijeli(0, koraka);
  }
  bool Da(int postotak) { return Cijeli(1, 100) <= postotak; }

 private:
  std::uint64_t stanje_;
};

// A user catalogue: a shuffled part of the built-in one, sometimes with a mesh of odd wires.
inline TKatalogMreza SlucajniKatalog(TSlucajni& s) {
  UgradeneMreze();
  TKatalogMreza svi = Mreze;
  for (std::size_t i = svi.size() - 1; i > 0; --i)
    std::swap(svi[i], svi[static_cast<std::size_t>(s.Cijeli(0, static_cast<int>(i)))]);
  svi.resize(static_cast<std::size_t>(s.Cijeli(2, 12)));
  if (s.Da(40)) {
    svi.push_back({"X-" + std::to_string(svi.size()), s.Realni(4, 12, 0.5), s.Realni(75, 250, 25),
                   s.Realni(4, 10, 0.5), s.Realni(100, 300, 25)});
  }
  return svi;
}

// A random slab of any kind that passes the validation with the catalogue in Mreze.
inline TUlaz SlucajnaZopra(TSlucajni& s) {
  static const char* const razredi[] = {"C16/20", "C20/25", "C25/30", "C30/37", "C35/45", "C50/60"};
  for (;;) {
    TUlaz u;
    ZadaniUlaz(u);
    const bool velika = s.Da(10);
    u.Lx = s.Realni(velika ? 0.5 : 2.0, velika ? 20.0 : 9.0, 0.05);
    u.Ly = s.Da(25) ? u.Lx : s.Realni(velika ? 0.5 : 2.0, velika ? 20.0 : 12.0, 0.05);
    u.h = s.Realni(0.08, s.Da(15) ? 1.0 : 0.35, 0.01);
    u.t = s.Realni(0.0, std::min(0.4, std::min(u.Lx, u.Ly) / 2), 0.05);
    for (int i = 1; i <= 4; ++i) {
      u.Rub[i].TipRuba = s.Da(45) ? 1 : 0;
      u.Rub[i].LSusjed = s.Da(40) ? s.Realni(1.0, 9.0, 0.25) : 0.0;
    }
    u.gDod = s.Realni(0.0, 6.0, 0.25);
    u.q = s.Realni(0.0, s.Da(20) ? 30.0 : 8.0, 0.5);
    u.Beton = razredi[s.Cijeli(0, 5)];
    u.fck = FckRazreda(u.Beton);
    u.fyk = s.Realni(400, 600, 50);
    u.cnom = s.Realni(10, 50, 5);
    u.TipArmature = static_cast<std::uint8_t>(s.Cijeli(0, 2));
    const int a = s.Cijeli(0, 9), b = s.Cijeli(0, 9);
    u.FiMin = Promjeri[static_cast<std::size_t>(std::min(a, b))];
    u.FiMax = Promjeri[static_cast<std::size_t>(std::max(a, b))];
    u.Konstruktivna = s.Da(50);
    u.wk = s.Realni(0.2, 0.4, 0.1);
    if (!PrvaGreskaUlaza(u)) return u;
  }
}

// An exposure class and the partitions drawn for the slab, from a generator of their own so that
// the slabs of the other sweeps stay the same.
inline void SlucajniUvjetiUporabivosti(TSlucajni& s, TUlaz& u) {
  u.RazredIzlozenosti = static_cast<std::uint8_t>(s.Cijeli(0, 14));
  u.PregradniZidovi = s.Da(60);
}

// The depth [mm] the printed reinforcement of location i gives, and the area [cm2/m] that
// location requires at that depth.
struct TStvarnaVisina {
  double d = 0, AsPotr = 0;
};

inline TStvarnaVisina StvarnaVisina(const TUlaz& u, const TRezultat& r, int i) {
  const double hc = u.h * 1000 - u.cnom;
  const int van = r.XKraci ? 0 : 1;
  TLokacija l = r.Lok[static_cast<std::size_t>(i)];
  if (i < 2) {
    l.d = hc - OdmakSloja(r, van, 1 - van, i);
  } else {
    // Top bars across the main direction lie under the thickest top layer of the main one;
    // bars added to a top mesh lie under both of its wires.
    const auto sloj = [](const TLokacija& o) {
      const double sipke = o.Fi > 0 ? o.Fi : 0.0;
      if (o.Mreza < 0) return sipke;
      const TMreza& m = Mreze.at(static_cast<std::size_t>(o.Mreza));
      return m.FiUzduzne + m.FiPoprecne + sipke;
    };
    double ispod = 0;
    if ((l.Smjer == 0) != r.XKraci) {
      for (int j = 2; j <= 5; ++j) {
        const TLokacija& o = r.Lok[static_cast<std::size_t>(j)];
        if (o.Aktivna && o.Smjer != l.Smjer) ispod = std::max(ispod, sloj(o));
      }
    }
    double os = l.Fi > 0 ? sloj(l) - l.Fi / 2 : 5.0;
    if (l.Mreza >= 0 && !(l.Fi > 0)) os = Mreze.at(static_cast<std::size_t>(l.Mreza)).FiUzduzne / 2;
    l.d = hc - ispod - os;
  }
  ProracunSavijanja(u, r, l);
  const int glavna = r.XKraci ? 0 : 1;
  double as = std::max({l.AsMin, l.AsMinPuk, l.As1});
  if (l.Razdjelna) as = 0.2 * r.Lok[static_cast<std::size_t>(glavna)].AsStv;
  if (l.Konstruktivna) {
    as = 0.25 * r.Lok[static_cast<std::size_t>(r.JedanSmjer ? glavna : l.Smjer)].AsStv;
  }
  return {l.d, as};
}

// Counts of a sweep: locations whose printed depth is not the depth of their reinforcement,
// and locations of a passing slab whose provided area is below the area required there.
struct TNeslaganja {
  int slabova = 0, krivaVisina = 0, manjak = 0;
  double najvecaRazlikaVisine = 0, najveciManjak = 0;  // mm; share of the required area
  std::vector<std::string> primjeri;                   // the first few, for the failure text
};

inline void ProvjeriDosljednost(const TUlaz& u, const TRezultat& r, const std::string& oznaka,
                                TNeslaganja& n) {
  ++n.slabova;
  for (int i = 0; i < 6; ++i) {
    const TLokacija& l = r.Lok[static_cast<std::size_t>(i)];
    if (!l.Aktivna) continue;
    const TStvarnaVisina s = StvarnaVisina(u, r, i);
    const double razlika = std::fabs(s.d - l.d);
    const bool kriva = razlika > 1e-9;
    const bool kratka = r.Zadovoljava && l.AsStv < s.AsPotr - 1e-6;
    if (kriva) ++n.krivaVisina;
    n.najvecaRazlikaVisine = std::max(n.najvecaRazlikaVisine, razlika);
    if (kratka) {
      ++n.manjak;
      n.najveciManjak = std::max(n.najveciManjak, 1 - l.AsStv / s.AsPotr);
    }
    if ((kriva || kratka) && n.primjeri.size() < 5) {
      n.primjeri.push_back(oznaka + " " + l.Naziv + ": " + l.Opis + ", d " + std::to_string(l.d) +
                           " / " + std::to_string(s.d) + " mm, As " + std::to_string(l.AsStv) +
                           " / " + std::to_string(s.AsPotr) + " cm2/m");
    }
  }
}

}  // namespace zopra::test

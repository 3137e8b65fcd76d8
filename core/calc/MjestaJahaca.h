// Where a chair may stand: its plan, its room, and the places near its grid point handed out
// nearest first.
#pragma once

#include "core/calc/RedoviArmature.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace zopra::calc {

// Half the chair's length along its plane (two feet of 0.15 m beside a top bar of 0.2 m) and half
// its top bar, m.
inline constexpr double PolaJahaca = 0.25, PolaVrha = 0.1;

// A chair: over (X, Y), in a plane parallel to y (UzY) or x.
struct TPolozaj {
  double X = 0, Y = 0;
  bool UzY = false;
  double Duz() const { return UzY ? Y : X; }        // along its plane
  double Poprijeko() const { return UzY ? X : Y; }  // across it
};

// Plan of a part of the chair reaching `pola` either side of its middle along its plane, its
// bar's width `sirina` across, grown by `oko` on every side [m].
inline TPravokutnik Tlocrt(const TPolozaj& j, double pola, double sirina, double oko = 0) {
  const double duz = pola + oko, poprijeko = sirina / 2 + oko;
  const double px = j.UzY ? poprijeko : duz, py = j.UzY ? duz : poprijeko;
  return {j.X - px, j.X + px, j.Y - py, j.Y + py};
}

// How far beside a chair [m] the layers it stands on and holds are looked for: a bar spacing of
// up to 0,5 m.
inline constexpr double UzJahac = 0.25;

// The room of a chair [m]: its feet on the highest bottom body over or beside the chair within a
// quarter metre, its top bar under the lowest top body over or beside its top bar. No bottom body
// near (past an edge where the next field goes on): that field's bottom layers, as high as this
// one's.
struct TRazina {
  double Dno = -1, Vrh = 0;
};

// The values a chair's place may take for the chair of grid point t within `doseg` of it [m], by
// the rows near it (z: the room at t), for each plane of the chair (index UzY), each list ordered
// by the distance from t's value and then by the value. Along the plane: the chair's middle or
// an end of its top bar under a bar of a top layer running across, or a foot's middle or end over
// a bar of the bottom layer running across. Across: where the grid puts it, right under a bar of
// a top layer or over one of the bottom layer running along, just inside the ends of a top
// layer's bars, or out of their reach.
struct TVrijednost {
  double Kvadrat, V;  // the square of the distance from t's value [m2]; the value [m]
};
// A list of values handed out nearest first, each value once, sorted only as far as it is read:
// a chair mostly takes one of the first few.
class TRedomPoUdaljenosti {
 public:
  void Dodaj(double v, double v0) { preostale_.push_back({(v - v0) * (v - v0), v}); }
  void Zapocni() { std::make_heap(preostale_.begin(), preostale_.end(), Dalje); }
  // The i-th value in that order; null past the last.
  const TVrijednost* Na(std::size_t i) {
    while (redom_.size() <= i && !preostale_.empty()) {
      std::pop_heap(preostale_.begin(), preostale_.end(), Dalje);
      const TVrijednost v = preostale_.back();
      preostale_.pop_back();
      // Equal values are neighbours in this order: the second is the same place.
      if (redom_.empty() || redom_.back().V != v.V) redom_.push_back(v);
    }
    return i < redom_.size() ? &redom_[i] : nullptr;
  }

 private:
  static bool Dalje(const TVrijednost& a, const TVrijednost& b) {
    return a.Kvadrat > b.Kvadrat || (a.Kvadrat == b.Kvadrat && a.V > b.V);
  }
  std::vector<TVrijednost> preostale_, redom_;
};
struct TVrijednostiMjesta {
  TRedomPoUdaljenosti Duz[2], Poprijeko[2];
};

TVrijednostiMjesta VrijednostiMjesta(const std::vector<const TRed*>& redovi, const TRazina& z,
                                     TTocka t, double doseg, double rj);

// The places farther than `od` (none: no lower bound) and at most `doseg` from grid point t,
// produced one by one nearest first (of places equally near: the plane parallel to x first, then
// by the lists' order). The square of the distance of the pair (i, k) of one plane grows with
// either index, so the nearest not yet produced is always the least of a frontier that moves by
// one pair at a time: a place costs a logarithm of the frontier, and the far places a chair does
// not need are never built.
class TMjestaPoUdaljenosti {
 public:
  TMjestaPoUdaljenosti(TVrijednostiMjesta& v, std::optional<double> od, double doseg)
      : v_(v), odKvadrat_(od ? *od * *od : -1), dosegKvadrat_(doseg * doseg) {
    for (const int uzY : {0, 1}) Dodaj(uzY, 0, 0);
  }
  std::optional<TPolozaj> Sljedece() {
    while (!granica_.empty()) {
      std::pop_heap(granica_.begin(), granica_.end(), Dalje);
      const TPar p = granica_.back();
      granica_.pop_back();
      if (p.Kvadrat > dosegKvadrat_) break;  // the least: all the rest are farther
      Dodaj(p.UzY, p.I, p.K + 1);
      if (p.K == 0) Dodaj(p.UzY, p.I + 1, 0);
      if (p.Kvadrat <= odKvadrat_) continue;
      const TVrijednost* duz = v_.Duz[p.UzY].Na(p.I);
      const TVrijednost* poprijeko = v_.Poprijeko[p.UzY].Na(p.K);
      if (!duz || !poprijeko) continue;  // never: only pairs of existing values are offered
      const double d = duz->V, c = poprijeko->V;
      return TPolozaj{p.UzY ? c : d, p.UzY ? d : c, p.UzY == 1};
    }
    return std::nullopt;
  }

 private:
  struct TPar {
    double Kvadrat;
    int UzY;
    std::size_t I, K;
  };
  static bool Dalje(const TPar& a, const TPar& b) {
    if (a.Kvadrat != b.Kvadrat) return a.Kvadrat > b.Kvadrat;
    if (a.UzY != b.UzY) return a.UzY > b.UzY;
    return a.I != b.I ? a.I > b.I : a.K > b.K;
  }
  void Dodaj(int uzY, std::size_t i, std::size_t k) {
    const TVrijednost* duz = v_.Duz[uzY].Na(i);
    const TVrijednost* poprijeko = v_.Poprijeko[uzY].Na(k);
    if (!duz || !poprijeko) return;
    granica_.push_back({duz->Kvadrat + poprijeko->Kvadrat, uzY, i, k});
    std::push_heap(granica_.begin(), granica_.end(), Dalje);
  }
  TVrijednostiMjesta& v_;
  double odKvadrat_, dosegKvadrat_;
  std::vector<TPar> granica_;
};

}  // namespace zopra::calc

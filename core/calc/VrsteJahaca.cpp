// The few chair heights a site lays one slab with.
#include "core/calc/VrsteJahaca.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace zopra::calc {

namespace {

// The heights a chair may take by moving: its own and those of the chairs standing within the
// reach of its search (half a metre) of its grid point, whose rooms lie that near.
std::vector<std::vector<double>> DostupneVisine(const std::vector<TTocka>& mjesta,
                                                const std::vector<TTocka>& tocke,
                                                const std::vector<double>& visine) {
  constexpr double doseg = 0.5;
  std::unordered_map<long long, std::vector<std::size_t>> celije;
  const auto celija = [](double m) { return static_cast<long long>(std::floor(m / doseg)); };
  for (std::size_t i = 0; i < mjesta.size(); ++i)
    celije[celija(mjesta[i].X) * 1000003LL + celija(mjesta[i].Y)].push_back(i);
  std::vector<std::vector<double>> dostupne(mjesta.size());
  for (std::size_t i = 0; i < mjesta.size(); ++i) {
    const TTocka t = tocke[i];
    std::vector<double>& d = dostupne[i];
    d.push_back(visine[i]);
    for (long long x = celija(t.X) - 1; x <= celija(t.X) + 1; ++x)
      for (long long y = celija(t.Y) - 1; y <= celija(t.Y) + 1; ++y) {
        const auto c = celije.find(x * 1000003LL + y);
        if (c == celije.end()) continue;
        for (const std::size_t k : c->second)
          if (std::hypot(mjesta[k].X - t.X, mjesta[k].Y - t.Y) <= doseg &&
              std::none_of(d.begin(), d.end(),
                           [&](double h) { return std::abs(h - visine[k]) < 1e-9; }))
            d.push_back(visine[k]);
      }
  }
  return dostupne;
}

}  // namespace

// At most NajviseVrsta of the heights the chairs take: the set that the most chairs can take
// where they stand or nearby (DostupneVisine), of equally good those that most chairs take where
// they stand, then the lower.
std::vector<double> OdaberiVisineJahaca(const std::vector<TTocka>& mjesta,
                                        const std::vector<TTocka>& tocke,
                                        const std::vector<double>& visine) {
  std::vector<double> razlicite;
  for (const double v : visine)
    if (std::none_of(razlicite.begin(), razlicite.end(),
                     [&](double h) { return std::abs(h - v) < 1e-9; }))
      razlicite.push_back(v);
  std::sort(razlicite.begin(), razlicite.end());
  if (razlicite.size() <= NajviseVrsta) return razlicite;
  const std::vector<std::vector<double>> dostupne = DostupneVisine(mjesta, tocke, visine);
  const auto u = [](const std::vector<double>& skup, double h) {
    return std::any_of(skup.begin(), skup.end(), [&](double v) { return std::abs(v - h) < 1e-9; });
  };
  std::vector<double> najbolje;
  std::pair<std::size_t, std::size_t> najvise{0, 0};  // chairs served nearby, in place
  const std::size_t m = razlicite.size();
  for (std::size_t a = 0; a < m; ++a)
    for (std::size_t b = a + 1; b < m; ++b)
      for (std::size_t c = b + 1; c < m; ++c) {
        const std::vector<double> skup{razlicite[a], razlicite[b], razlicite[c]};
        std::pair<std::size_t, std::size_t> n{0, 0};
        for (std::size_t i = 0; i < visine.size(); ++i) {
          n.second += u(skup, visine[i]);
          n.first += std::any_of(dostupne[i].begin(), dostupne[i].end(),
                                 [&](double h) { return u(skup, h); });
        }
        if (najbolje.empty() || n > najvise) najbolje = skup, najvise = n;
      }
  return najbolje;
}

}  // namespace zopra::calc

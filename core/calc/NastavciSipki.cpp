// Bars longer than the stock length: laid as pieces lapped end to end (EN 1992-1-1, 8.7.2 and
// 8.7.3), the laps away from the largest moment and, where the pieces allow, those of
// neighbouring bars staggered so that at most half of the bars are lapped in one section.
#include "core/calc/Interno.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace zopra::calc {

double Alfa6Preklopa(double postotak) { return std::clamp(std::sqrt(postotak / 25), 1.0, 1.5); }

double DuljinaPreklopaSipki(double alfa6, double lbRqd, double fi) {
  const double l0Min = std::max({0.3 * alfa6 * lbRqd, 15 * fi / 1000, 0.2});
  return std::max(alfa6 * lbRqd, l0Min);
}

std::vector<TKomadSipke> KomadiSipke(long L, long hA, long hB, long S, long l0, long c) {
  // The middle piece: a whole stock length centred on c, moved in where it would pass an end.
  long a = c - S / 2, b = a + S;
  if (b >= L) b = L, a = L - (S - hB);
  if (a <= 0) a = 0, b = std::min(S - hA, L - 1);  // from the start, never to both ends
  // Outwards to the start, each piece lapping the next by l0: laid from the middle out, then
  // turned to run from the start.
  std::vector<TKomadSipke> komadi{{a, b}};
  while (komadi.back().Od > 0) {
    const long kraj = komadi.back().Od + l0;
    komadi.push_back({kraj + hA <= S ? 0 : kraj - S, kraj});
  }
  std::reverse(komadi.begin(), komadi.end());
  while (komadi.back().Do < L) {  // and to the end
    const long pocetak = komadi.back().Do - l0;
    komadi.push_back({pocetak, L - pocetak + hB <= S ? L : pocetak + S});
  }
  return komadi;
}

namespace {

// Centres [cm] of the laps between consecutive pieces.
std::vector<double> SrediSnastavaka(const std::vector<TKomadSipke>& k) {
  std::vector<double> c;
  for (std::size_t i = 0; i + 1 < k.size(); ++i) c.push_back((k[i + 1].Od + k[i].Do) / 2.0);
  return c;
}

// Laps of two neighbouring bars lie in different sections when their centres are at least
// 1,3 l0 apart (8.7.2(3), Figure 8.8).
bool Razmaknuti(const std::vector<TKomadSipke>& a, const std::vector<TKomadSipke>& b, long l0) {
  for (const double ca : SrediSnastavaka(a))
    for (const double cb : SrediSnastavaka(b))
      if (std::abs(ca - cb) < 1.3 * l0 - 1e-6) return false;
  return true;
}

long UCm(double m) { return std::lround(100 * m); }

// A lapped piece lies beside the one before it, touching, one diameter across the row; the
// last bar of the row moves inwards, so that no piece leaves the row's width.
void DodajUzPrethodni(TRezultat& r, TPozicija q, bool zadnjaNaKraju) {
  const bool uzX = std::abs(q.X2 - q.X1) > std::abs(q.Y2 - q.Y1);
  const double fi = q.Fi / 1000, korak = uzX ? q.KorakY : q.KorakX;
  const auto pomakni = [&](TPozicija& p, double d) {
    if (uzX)
      p.Y1 += d, p.Y2 += d;
    else
      p.X1 += d, p.X2 += d;
  };
  if (!zadnjaNaKraju || q.Komada < 2) {
    pomakni(q, zadnjaNaKraju ? -fi : fi);
    DodajPoziciju(r, std::move(q));
    return;
  }
  TPozicija zadnja = q;
  q.Komada -= 1;
  pomakni(q, fi);
  zadnja.Komada = 1;
  pomakni(zadnja, q.Komada * korak - fi);
  DodajPoziciju(r, std::move(q));
  DodajPoziciju(r, std::move(zadnja));
}

// The pieces of one family of bars as schedule positions: the plan line of each piece, the hook
// at an end of the bar, its number and its lap with the next. zadnjaNaKraju: the family's last
// bar is the last of its row.
void DodajKomade(TRezultat& r, const TPozicija& p, const std::vector<TKomadSipke>& komadi, long L,
                 double l0, double alfa6, bool zadnjaNaKraju) {
  // Cut points at whole centimetres along the bar's direction; the last piece ends where the
  // bar does.
  const double duljina = std::hypot(p.X2 - p.X1, p.Y2 - p.Y1);
  const double ux = (p.X2 - p.X1) / duljina, uy = (p.Y2 - p.Y1) / duljina;
  const auto tocka = [&](long cm, double& x, double& y) {
    if (cm >= L) {
      x = p.X2, y = p.Y2;
    } else {
      x = p.X1 + ux * (cm / 100.0), y = p.Y1 + uy * (cm / 100.0);
    }
  };
  for (std::size_t i = 0; i < komadi.size(); ++i) {
    TPozicija q = p;
    tocka(komadi[i].Od, q.X1, q.Y1);
    tocka(komadi[i].Do, q.X2, q.Y2);
    q.KukaA = komadi[i].Od == 0 ? p.KukaA : 0;
    q.KukaB = komadi[i].Do == L ? p.KukaB : 0;
    q.Komad = static_cast<std::int32_t>(i) + 1;
    q.Preklop = i + 1 < komadi.size() ? l0 : 0;
    q.Alfa6 = alfa6;
    q.Opis = p.Opis + ", nastavak " + std::to_string(i + 1) + "/" + std::to_string(komadi.size());
    if (i % 2 == 1)
      DodajUzPrethodni(r, std::move(q), zadnjaNaKraju);
    else
      DodajPoziciju(r, std::move(q));
  }
}

}  // namespace

void DodajUNabavnimDuljinama(const TUlaz& u, TRezultat& r, TPozicija p, double najveciMoment) {
  const long L = UCm(std::hypot(p.X2 - p.X1, p.Y2 - p.Y1));
  const long hA = UCm(p.KukaA), hB = UCm(p.KukaB);
  const long S = static_cast<long>(std::floor(100 * u.DuljinaSipke + 1e-6));
  if (p.Oblik > 1 || p.Fi <= 0 || p.Komada <= 0 || L + hA + hB <= S) {
    DodajPoziciju(r, std::move(p));
    return;
  }
  const bool uzX = std::abs(p.X2 - p.X1) > std::abs(p.Y2 - p.Y1);
  const double pocetak = uzX ? p.X1 : p.Y1, kraj = uzX ? p.X2 : p.Y2;
  const long c = std::clamp(UCm((najveciMoment - pocetak) / (kraj - pocetak) * (L / 100.0)), 0L, L);
  // Neighbouring bars lapped 1,3 l0 apart: half of the bars in a section, alpha6 = 1,41.
  const double alfaPola = Alfa6Preklopa(50), alfaSvi = Alfa6Preklopa(100);
  const long l0Pola =
      static_cast<long>(std::ceil(100 * DuljinaPreklopa(u, r, p.Gornja, p.Fi, 50) - 1e-6));
  const long l0Svi =
      static_cast<long>(std::ceil(100 * DuljinaPreklopa(u, r, p.Gornja, p.Fi, 100) - 1e-6));
  if (S < 2 * l0Svi + 10) {
    DodajPoziciju(r, std::move(p));
    DodajPoruku(r, "GREŠKA: pozicija " + std::to_string(r.Pozicije.back().Broj) + " (" +
                       r.Pozicije.back().Opis + ") dulja je od šipke od " +
                       FmtZarez(2, u.DuljinaSipke) +
                       " m, a preklop l0 = " + FmtZarez(0, static_cast<double>(l0Svi)) +
                       " cm ne stane dvaput u šipku. Povećajte duljinu šipke.");
    r.Zadovoljava = false;
    return;
  }
  const std::vector<TKomadSipke> a = KomadiSipke(L, hA, hB, S, l0Pola, c);
  const long pomak = static_cast<long>(std::ceil(1.3 * l0Pola));
  std::vector<TKomadSipke> b;
  if (p.Komada >= 2) {
    for (const long smjer : {1L, -1L}) {
      b = KomadiSipke(L, hA, hB, S, l0Pola, std::clamp(c + smjer * pomak, 0L, L));
      if (Razmaknuti(a, b, l0Pola)) break;
      b.clear();
    }
  }
  if (b.empty()) {  // all bars lapped in one section: allowed for bars in one layer (8.7.2(4))
    DodajKomade(r, p, KomadiSipke(L, hA, hB, S, l0Svi, c), L, l0Svi / 100.0, alfaSvi, true);
    return;
  }
  // Alternate bars: the odd ones with the first laps, the even ones with the shifted.
  double& korak = uzX ? p.KorakY : p.KorakX;
  TPozicija neparne = p, parne = p;
  neparne.Komada = (p.Komada + 1) / 2;
  parne.Komada = p.Komada / 2;
  neparne.Razmak = parne.Razmak = 2 * p.Razmak;
  (uzX ? neparne.KorakY : neparne.KorakX) = 2 * korak;
  (uzX ? parne.KorakY : parne.KorakX) = 2 * korak;
  if (uzX)
    parne.Y1 += korak, parne.Y2 += korak;
  else
    parne.X1 += korak, parne.X2 += korak;
  DodajKomade(r, neparne, a, L, l0Pola / 100.0, alfaPola, p.Komada % 2 == 1);
  DodajKomade(r, parne, b, L, l0Pola / 100.0, alfaPola, p.Komada % 2 == 0);
}

}  // namespace zopra::calc

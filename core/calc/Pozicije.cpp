// The numbered bar schedule: bottom bars, U-bars, top bars and distribution top bars, each
// position with the plan line of its first bar, the step to the next bar and its height.
#include "core/calc/Interno.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zopra {

TRaspored RasporedSipki(double s, double k) {
  if (k <= 0) return {1, 0};
  // A width of a round-off above zero still spans one interval, never a division by zero.
  const int razmaka = std::max(CeilEps(k / s - 1e-6), 1);
  return {razmaka + 1, k / razmaka};
}

namespace {

// Nearest hundredth, exact halves to the even hundredth.
double NaStotinku(double x) { return std::nearbyint(100 * x) / 100; }

}  // namespace

void DodajPoziciju(TRezultat& r, TPozicija p) {
  if (p.Fi <= 0 || p.Komada <= 0) return;
  p.Broj = static_cast<std::int32_t>(r.Pozicije.size()) + 1;
  p.Duljina = NaStotinku(std::hypot(p.X2 - p.X1, p.Y2 - p.Y1));
  p.KukaA = NaStotinku(p.KukaA);
  p.KukaB = NaStotinku(p.KukaB);
  if (p.Oblik == 1 && p.KukaA == 0 && p.KukaB == 0) p.Oblik = 0;
  r.Pozicije.push_back(std::move(p));
}

namespace calc {

namespace {

std::string NazivRuba(int rub) { return std::string(NaziviRubova[rub]); }

// Appends p. A hook or U height below zero before rounding (`kuka`, m; beyond the round-off of an
// exact fit), or a bar axis outside the concrete, means the covers and the layers do not fit into
// the slab's thickness: the bar cannot be built, so the design fails with the position named.
// Rounded to 0,01 m a hook short by a few millimetres would read as 0 and pass as a straight bar.
void DodajUDebljinu(const TUlaz& u, TRezultat& r, TPozicija p, double kuka) {
  const bool nemaMjesta = kuka < -1e-6 || p.Visina <= 0 || p.Visina >= u.h;
  const std::size_t prije = r.Pozicije.size();
  DodajPoziciju(r, std::move(p));
  if (!nemaMjesta || r.Pozicije.size() == prije) return;
  const TPozicija& d = r.Pozicije.back();
  DodajPoruku(r, "GREŠKA: pozicija " + std::to_string(d.Broj) + " (" + d.Opis +
                     ") - debljina zopre nije dovoljna za zaštitne slojeve i armaturu.");
  r.Zadovoljava = false;
}

// Plan line of the first bar, from (x1, y1) to (x2, y2) [m].
void Linija(TPozicija& p, double x1, double y1, double x2, double y2) {
  p.X1 = x1;
  p.Y1 = y1;
  p.X2 = x2;
  p.Y2 = y2;
}

// Bars laid side by side across width k at nominal spacing s [m]; along y for bars in x (edges 1
// and 2 and the x bottom bars), along x otherwise.
void Rasporedi(TPozicija& p, double s, double k, bool koracimoPoY) {
  const TRaspored raspored = RasporedSipki(s, k);
  p.Komada = raspored.Komada;
  p.Razmak = s;
  (koracimoPoY ? p.KorakY : p.KorakX) = raspored.Razmak;
}

// Width along edge rub between the inner faces of the crossing supports.
double SirinaUzRub(const TUlaz& u, int rub) { return (rub <= 2 ? u.Ly : u.Lx) - u.t; }

// Bars of bottom location k (0: x, 1: y), hooked up to the top cover at an end that does not run
// on into a neighbour.
void DonjaPozicija(const TUlaz& u, TRezultat& r, int k) {
  const TLokacija& l = r.Lok[static_cast<std::size_t>(k)];
  if (!l.Aktivna || l.Fi <= 0 || l.Razmak <= 0) return;
  const double c = u.cnom / 1000, t2 = u.t / 2;
  TPozicija p;
  p.Fi = l.Fi;
  p.Oblik = 1;
  p.Visina = (1000 * u.h - l.d) / 1000;
  // Up to the top cover; below zero the bar itself breaks into the top cover, hooked or not.
  const double kuka = (1000 * u.h - 1000 * c - l.Fi / 2) / 1000 - p.Visina;
  const bool uX = k == 0;
  p.KukaA = KontinuiraniRub(u, uX ? 1 : 3) ? 0 : kuka;
  p.KukaB = KontinuiraniRub(u, uX ? 2 : 4) ? 0 : kuka;
  double sirina = uX ? u.Ly - u.t : u.Lx - u.t;
  if (sirina <= 0) sirina = uX ? u.Ly : u.Lx;
  Rasporedi(p, l.Razmak / 1000, sirina, uX);
  if (uX) {
    p.Opis = "donja zona, smjer x";
    Linija(p, c - t2, t2, u.Lx + t2 - c, t2);
  } else {
    p.Opis = "donja zona, smjer y";
    Linija(p, t2, c - t2, t2, u.Ly + t2 - c);
  }
  p.Lokacija = k;
  DodajUDebljinu(u, r, std::move(p), kuka);
}

// U-bars closing the slab edge over a simply supported edge: the lower leg sits on the bottom
// mesh, the upper one under the top mesh; legs reach DuljinaU from the slab's outer face.
void UPozicija(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog, int rub) {
  const TLokacija& l = LokacijaRuba(r, rub);
  if (!l.Aktivna || !l.UStremen || l.FiU <= 0 || l.RazmakU <= 0) return;
  const double c = u.cnom / 1000, t2 = u.t / 2;
  const double e = l.FiU / 2 + 1000 * c + DebljinaMreze(katalog, r.MrezaDonja);  // mm
  TPozicija p;
  p.Fi = l.FiU;
  p.Oblik = 2;
  p.Visina = e / 1000;
  const double visinaU =
      (1000 * u.h - 1000 * c - DebljinaMreze(katalog, l.Mreza) - l.FiU / 2 - e) / 1000;
  p.KukaA = visinaU;
  p.Gornja = true;
  Rasporedi(p, l.RazmakU / 1000, SirinaUzRub(u, rub), rub <= 2);
  const double a = l.DuljinaU - t2;  // leg end from the edge axis
  switch (rub) {
    case 1:
      Linija(p, c - t2, t2, a, t2);
      break;
    case 2:
      Linija(p, u.Lx + t2 - c, t2, u.Lx - a, t2);
      break;
    case 3:
      Linija(p, t2, c - t2, t2, a);
      break;
    default:
      Linija(p, t2, u.Ly + t2 - c, t2, u.Ly - a);
      break;
  }
  p.Opis = "U-šipke, " + NazivRuba(rub);
  p.Lokacija = rub + 1;
  DodajUDebljinu(u, r, std::move(p), visinaU);
}

// Top bars over edge rub, from the outer end (with its hook down, if any) into the field.
void GornjaPozicija(const TUlaz& u, TRezultat& r, int rub) {
  const TLokacija& l = LokacijaRuba(r, rub);
  if (!l.Aktivna || l.Fi <= 0 || l.Razmak <= 0) return;
  const double t2 = u.t / 2, pl = l.DuljinaPolje, su = l.DuljinaSusjed;
  TPozicija p;
  p.Fi = l.Fi;
  p.Oblik = 1;
  p.KukaA = l.VisinaKuke;
  p.Gornja = true;
  p.Visina = l.d / 1000;
  Rasporedi(p, l.Razmak / 1000, SirinaUzRub(u, rub), rub <= 2);
  switch (rub) {
    case 1:
      Linija(p, -su, t2, pl, t2);
      break;
    case 2:
      Linija(p, u.Lx + su, t2, u.Lx - pl, t2);
      break;
    case 3:
      Linija(p, t2, -su, t2, pl);
      break;
    default:
      Linija(p, t2, u.Ly + su, t2, u.Ly - pl);
      break;
  }
  p.Opis = "gornja zona, " + NazivRuba(rub);
  p.Lokacija = rub + 1;
  DodajUDebljinu(u, r, std::move(p), l.VisinaKuke);
}

// Distribution bars directly under the top bars of edge rub, parallel to the edge, spread over
// the length of the top bars less 25 mm at each end.
void RazdjelnaPozicija(const TUlaz& u, TRezultat& r, int rub) {
  const TLokacija& l = LokacijaRuba(r, rub);
  if (!l.Aktivna || l.FiRazdjelne <= 0 || l.Mreza >= 0) return;
  const double t2 = u.t / 2, pl = l.DuljinaPolje;
  const double su = l.VisinaKuke > 0 ? 0 : l.DuljinaSusjed;
  TPozicija p;
  p.Fi = l.FiRazdjelne;
  p.Gornja = true;
  p.Visina = (l.d - l.Fi / 2 - l.FiRazdjelne / 2) / 1000;
  Rasporedi(p, l.RazmakRazdjelne / 1000, pl + su - 0.05, rub >= 3);
  switch (rub) {
    case 1:
      Linija(p, 0.025 - su, t2, 0.025 - su, u.Ly - t2);
      break;
    case 2:
      Linija(p, u.Lx - pl + 0.025, t2, u.Lx - pl + 0.025, u.Ly - t2);
      break;
    case 3:
      Linija(p, t2, 0.025 - su, u.Lx - t2, 0.025 - su);
      break;
    default:
      Linija(p, t2, u.Ly - pl + 0.025, u.Lx - t2, u.Ly - pl + 0.025);
      break;
  }
  p.Opis = "razdjelna gornja, " + NazivRuba(rub);
  p.Lokacija = rub + 1;
  DodajUDebljinu(u, r, std::move(p), 0);
}

}  // namespace

void PopisPozicija(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog) {
  r.Pozicije.clear();
  r.Listovi.clear();
  r.MrezeRekap.clear();
  DonjaPozicija(u, r, 0);
  DonjaPozicija(u, r, 1);
  for (int rub = 1; rub <= 4; ++rub) UPozicija(u, r, katalog, rub);
  for (int rub = 1; rub <= 4; ++rub) GornjaPozicija(u, r, rub);
  for (int rub = 1; rub <= 4; ++rub) RazdjelnaPozicija(u, r, rub);
  PostaviJahace(u, r, katalog);
}

}  // namespace calc

}  // namespace zopra

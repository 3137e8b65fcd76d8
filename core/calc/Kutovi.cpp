// Corner reinforcement. A plate whose corners are held down develops its largest twisting
// moments there; at a corner with a simply supported edge the top face needs steel in both
// directions for the Wood–Armer moment -m + |mxy| (EN 1992-1-1, 9.3.1.3), more than the
// structural top bars of the edges give. The zone reaches as far as that moment exceeds what the
// edges' own top steel resists, at a corner of two simply supported edges at least
// 0,3 Lmin x 0,3 Lmin (beside a clamped edge 0,2 Lmin x 0,2 Lmin), and its steel is at least a
// share of the field steel.
#include "core/ZopraWoodArmer.h"
#include "core/calc/Interno.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zopra {

namespace calc {

namespace {

// Practice rule for the corner steel as a share of the field steel, and the least zone.
constexpr double UdioDvaOslonjena = 0.75;
constexpr double UdioJedanOslonjen = 0.375;
constexpr double NajmanjiKutLmin = 0.3;
// Beside a clamped or continuous edge the practice rule's least zone: 0,2 Lmin square.
constexpr double NajmanjiMjesovitiKutLmin = 0.2;
// A flat bar end keeps this clear of the hooks and U-webs standing at the edge [m].
constexpr double RazmakKraja = 0.005;

bool Oslonjen(const TUlaz& u, int rub) { return u.Rub[rub].TipRuba != 1; }

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// Top Wood–Armer coefficient of direction s at node (i, j) of a plate, 0 when not solved.
double GornjiWA(const TRezFD& fd, int i, int j, int s) {
  if (fd.Mx.size() <= Z(i) || fd.Mx[Z(i)].size() <= Z(j)) return 0;
  const TWoodArmer w = WoodArmer(fd.Mx[Z(i)][Z(j)], fd.My[Z(i)][Z(j)], fd.Mxy[Z(i)][Z(j)]);
  return s == 0 ? w.GornjiX : w.GornjiY;
}

// The design moment of the top face at a node [kNm/m]: the slab as entered and, with the
// imposed load on alternate fields, the released plate for half the imposed load.
double MomentCvora(const TRezultat& r, int i, int j, int s) {
  return PoljeKombinacije(r, GornjiWA(r.FD, i, j, s), GornjiWA(r.FDOslobodjena, i, j, s), r.pEd,
                          r.qEdPola);
}

// What the edges' own top steel of direction s resists at plan point (x, y) [kNm/m]: the bars
// or mesh over an edge across s, and the distribution bars or the mesh's cross wires of those
// over an edge along s.
double OtpornostRubova(const TUlaz& u, const TRezultat& r, const TKatalogMreza& katalog, double x,
                       double y, int s, double* asUkupno = nullptr) {
  double m = 0, asSvih = 0;
  for (int rub = 1; rub <= 4; ++rub) {
    const TLokacija& l = LokacijaRuba(r, rub);
    if (!l.Aktivna || !(l.AsStv > 0)) continue;
    const TPravokutnik p = PodrucjeGornje(u, r, rub);
    if (x < p.X1 - 1e-9 || x > p.X2 + 1e-9 || y < p.Y1 - 1e-9 || y > p.Y2 + 1e-9) continue;
    if (l.Smjer == s) {
      m += MomentNosivosti(r, l.AsStv, l.d);
      asSvih += l.AsStv;
    } else if (l.Mreza >= 0) {
      // The mesh's wires across the location's direction, taken under its main wires.
      const TMreza& mr = MrezaKataloga(katalog, l.Mreza);
      const double as = l.MrezaUzduzne ? AsPoprecne(mr) : AsUzduzne(mr);
      const double fiGlavne = l.MrezaUzduzne ? mr.FiUzduzne : mr.FiPoprecne;
      const double fiPoprijeko = l.MrezaUzduzne ? mr.FiPoprecne : mr.FiUzduzne;
      m += MomentNosivosti(r, as, DubinaGornjeMreze(l, katalog) - fiGlavne / 2 - fiPoprijeko / 2);
      asSvih += as;
    } else if (l.FiRazdjelne > 0 && l.RazmakRazdjelne > 0) {
      const double as =
          10 * std::numbers::pi * l.FiRazdjelne * l.FiRazdjelne / 4 / l.RazmakRazdjelne;  // cm2/m
      m += MomentNosivosti(r, as, l.d - l.Fi / 2 - l.FiRazdjelne / 2);
      asSvih += as;
    }
  }
  if (asUkupno) *asUkupno = asSvih;
  return m;
}

// "K2 (x=Lx, y=0)": the zone's mark on the plan and where it lies.
std::string NazivKuta(std::size_t broj, int rubX, int rubY) {
  // Appended piece by piece: GCC 12's optimiser warns of an overlap in a chain of operator+.
  std::string naziv = "K";
  naziv += std::to_string(broj);
  naziv += rubX == 1 ? " (x=0, " : " (x=Lx, ";
  naziv += rubY == 3 ? "y=0)" : "y=Ly)";
  return naziv;
}

// Reach of the zone from the corner [m] along x and y: the nodes of the corner's quarter where
// the top moment of either direction exceeds the edges' steel, one grid spacing on; 0, 0 when none.
// Nodes within half a support width of an edge axis lie over the support and do not count.
void DosegKuta(const TUlaz& u, const TRezultat& r, const TKatalogMreza& katalog, int rubX, int rubY,
               double& ax, double& ay) {
  ax = ay = 0;
  const TRezFD& fd = r.FD;
  for (int i = 0; i <= fd.Nx; ++i) {
    const double x = i * fd.Dx, dx = rubX == 1 ? x : fd.Lx - x;
    if (dx > fd.Lx / 2 + 1e-9 || x < u.t / 2 - 1e-9 || x > fd.Lx - u.t / 2 + 1e-9) continue;
    for (int j = 0; j <= fd.Ny; ++j) {
      const double y = j * fd.Dy, dy = rubY == 3 ? y : fd.Ly - y;
      if (dy > fd.Ly / 2 + 1e-9 || y < u.t / 2 - 1e-9 || y > fd.Ly - u.t / 2 + 1e-9) continue;
      for (int s = 0; s <= 1; ++s) {
        if (MomentCvora(r, i, j, s) <= OtpornostRubova(u, r, katalog, x, y, s) * (1 + 1e-9) + 1e-9)
          continue;
        ax = std::max(ax, dx + fd.Dx);
        ay = std::max(ay, dy + fd.Dy);
      }
    }
  }
}

// Over the zone's nodes off the supports for direction s: the largest coefficients (as entered and
// released), the largest moment, its largest excess over the edges' resistance [kNm/m] and the
// least area of the edges' steel [cm2/m].
struct TZona {
  double k = 0, kO = 0, M = 0, Visak = 0, AsRubova = 1e30;
};
TZona NajveciUZoni(const TUlaz& u, const TRezultat& r, const TKatalogMreza& katalog,
                   const TKutnaZona& z, int s) {
  TZona n;
  const TRezFD& fd = r.FD;
  for (int i = 0; i <= fd.Nx; ++i) {
    const double x = i * fd.Dx;
    if (x < z.X1 - 1e-9 || x > z.X2 + 1e-9) continue;
    for (int j = 0; j <= fd.Ny; ++j) {
      const double y = j * fd.Dy;
      if (y < z.Y1 - 1e-9 || y > z.Y2 + 1e-9) continue;
      // Over the supports (within half their width of an edge axis) the edges' own design holds.
      if (x < u.t / 2 - 1e-9 || x > fd.Lx - u.t / 2 + 1e-9 || y < u.t / 2 - 1e-9 ||
          y > fd.Ly - u.t / 2 + 1e-9)
        continue;
      n.k = std::max(n.k, GornjiWA(fd, i, j, s));
      n.kO = std::max(n.kO, GornjiWA(r.FDOslobodjena, i, j, s));
      const double m = MomentCvora(r, i, j, s);
      double as = 0;
      const double mrd = OtpornostRubova(u, r, katalog, x, y, s, &as);
      n.M = std::max(n.M, m);
      n.Visak = std::max(n.Visak, m - mrd);
      n.AsRubova = std::min(n.AsRubova, as);
    }
  }
  if (n.AsRubova > 1e29) n.AsRubova = 0;
  return n;
}

// The corner layers lie under every other top layer and under the upper legs of U-bars, and over
// the bottom layers and the U-bars' lower legs [m from the underside].
double StropKutova(const TUlaz& u, const TRezultat& r, const TKatalogMreza& katalog) {
  double v = DnoGornjihSlojeva(u, r, katalog);
  for (const TPozicija& p : r.Pozicije)
    if (p.Oblik == 2) v = MinR(v, p.Visina + p.KukaA - p.Fi / 2000);
  return v;
}
double PodKutova(const TUlaz& u, const TRezultat& r, const TKatalogMreza& katalog) {
  double v = VrhDonjihSlojeva(u, r, katalog);
  for (const TPozicija& p : r.Pozicije)
    if (p.Oblik == 2) v = MaxR(v, p.Visina + p.Fi / 2000);
  return v;
}

// Depth [mm, from the underside] of direction s in every corner: the main direction's bars
// upper, touching the ceiling with the thickest of them, the other's under those.
double DubinaKuta(const TRezultat& r, double strop, double fiGornjih, const TLokacija& l) {
  if (l.Smjer == GlavnaDonja(r)) return strop * 1000 - fiGornjih / 2;
  return strop * 1000 - fiGornjih - l.Fi / 2;
}

void PostaviMomenteKuta(const TUlaz& u, const TRezultat& r, const TKatalogMreza& katalog,
                        TKutnaZona& z, int s) {
  TLokacija& l = z.Lok[Z(s)];
  const TZona n = NajveciUZoni(u, r, katalog, z, s);
  z.MEdNajveci[Z(s)] = n.M;
  z.AsRubova[Z(s)] = n.AsRubova;
  l.Aktivna = true;
  l.Gornja = true;
  l.Smjer = s;
  l.Naziv = "Kutna armatura, " + z.Naziv + ", gornja zona, smjer " + (s == 0 ? "x" : "y");
  l.k = n.k;
  // The service moments in the proportion of the combinations at the largest moment.
  const double mEd = PoljeKombinacije(r, n.k, n.kO, r.pEd, r.qEdPola);
  const double udio = mEd > 0 ? MaxR(n.Visak, 0.0) / mEd : 0.0;
  l.MEd = udio * mEd;
  l.Mk = udio * PoljeKombinacije(r, n.k, n.kO, r.pk, r.qkPola);
  l.Mqp = udio * PoljeKombinacije(r, n.k, n.kO, r.pqp, r.qqpPola);
  l.sMax = MinR(2.0 * DebljinaMm(u), 250.0);
  l.Fi = u.FiMin;
}

// Bending design and bar choice of every corner location, settled over a few passes of the
// depths the chosen bars give; the layers of all corners lie at one level, so that bars of
// neighbouring corners that reach past each other's zone never cross at a level of their own.
// Depth, bending design and required area of one corner location at the corner layers' level.
void PotrebnaKuta(const TUlaz& u, const TRezultat& r, const TKutnaZona& z, double strop,
                  double fiGornjih, double asPolja, TLokacija& l) {
  l.d = DubinaKuta(r, strop, fiGornjih, l);
  ProracunSavijanja(u, r, l);
  // With the edges' own steel there: the share of the field steel and the minimum area; where
  // the edges' bars already give both and resist the moment, no corner bars.
  const double asRubova = z.AsRubova[Z(l.Smjer)];
  l.AsPotr = l.MEd > 0 ? MaxR(l.As1, MinimalnaArmatura(l) - asRubova) : 0.0;
  l.AsPotr = MaxR(MaxR(l.AsPotr, z.Faktor * asPolja - asRubova), 0.0);
  if (l.AsPotr < 1e-9) l.AsPotr = 0;
}

double FiGornjihKutova(const TRezultat& r) {
  double fi = 0;
  for (const TKutnaZona& z : r.Kutovi) fi = MaxR(fi, z.Lok[Z(GlavnaDonja(r))].Fi);
  return fi;
}

// Bending design and bar choice of every corner location, settled over a few passes of the
// depths the chosen bars give, then judged at the depths of the bars kept; the layers of all
// corners lie at one level, so that bars of neighbouring corners that reach past each other's
// zone never cross at a level of their own.
void DimenzionirajKutove(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog) {
  const double strop = StropKutova(u, r, katalog);
  const double asPolja = MaxR(r.Lok[0].AsStv, r.Lok[1].AsStv);
  for (int prolaz = 0; prolaz < 4; ++prolaz) {
    const double fiGornjih = FiGornjihKutova(r);
    for (TKutnaZona& z : r.Kutovi) {
      for (TLokacija& l : z.Lok) {
        PotrebnaKuta(u, r, z, strop, fiGornjih, asPolja, l);
        const TOdabirSipki o =
            l.AsPotr > 0 ? OdaberiSipke(u.FiMin, u.FiMax, l.sMax, l.AsPotr) : TOdabirSipki{};
        PostaviArmaturu(l, -1, false, o.Fi, o.Razmak, katalog);
      }
    }
  }
  const double fiGornjih = FiGornjihKutova(r);
  for (TKutnaZona& z : r.Kutovi) {
    for (TLokacija& l : z.Lok) {
      PotrebnaKuta(u, r, z, strop, fiGornjih, asPolja, l);
      l.AsOK = PokrivaPotrebnu(l);
      ProvjeraGSULokacije(u, r, l);
    }
  }
}

void PorukeKuta(const TUlaz& u, TRezultat& r, const TKutnaZona& z) {
  for (const TLokacija& l : z.Lok) {
    if (!l.SavijanjeOK) {
      r.Zadovoljava = false;
      DodajPoruku(r, "GREŠKA: " + l.Naziv + " - mi,Ed = " + FmtZarez(3, l.MiEd) + " > mi,lim = " +
                         FmtZarez(3, r.MiLim) + ". Potrebna je veća debljina zopre.");
    }
    if (!l.AsOK) {
      r.Zadovoljava = false;
      DodajPoruku(r, "GREŠKA: " + l.Naziv +
                         " - odabranim šipkama nije moguće postići potrebnu "
                         "površinu As = " +
                         FmtZarez(2, l.AsPotr) + " cm2/m.");
    }
    if (!l.PukotineOK) {
      DodajPoruku(r, "Upozorenje: " + l.Naziv + " - širina pukotine wk = " + FmtZarez(3, l.wk) +
                         " mm > " + FmtZarez(2, u.wk) + " mm.");
    }
    if (l.SigmaSk > 0.8 * u.fyk || l.SigmaC > 0.45 * u.fck) {
      DodajPoruku(r, "Upozorenje: " + l.Naziv + " - prekoračena granična naprezanja u GSU.");
    }
  }
}

// The thickest bar standing at edge rub [mm]: a top bar's hook, a U-web or a bottom bar's hook.
double NajdebljiNaRubu(const TUlaz& u, const TRezultat& r, int rub) {
  const TLokacija& l = LokacijaRuba(r, rub);
  double fi = 1000 * PromjerDonjeKuke(u, r, rub);  // m
  if (l.Aktivna && l.Fi > 0 && l.VisinaKuke > 0) fi = MaxR(fi, l.Fi);
  if (l.Aktivna && l.UStremen && l.FiU > 0) fi = MaxR(fi, l.FiU);
  return fi;
}

// A corner bar keeps clear of the bends of the hooks and U-bars at an edge: they are bent round a
// mandrel of 4 diameters, so a bar in their inner corner lies 2 diameters inside it [m].
double OdBenda(const TUlaz& u, const TRezultat& r, int rub) {
  return 2 * NajdebljiNaRubu(u, r, rub) / 1000 + RazmakKraja;
}

// Where a corner bar ends over the support of edge rub it crosses [coordinate, m]: cnom inside
// the outer face, and inside the hooks of the edge's top and bottom bars and the U-webs standing
// there, which its own level crosses, clear of their bends.
double KrajNadOsloncem(const TUlaz& u, const TRezultat& r, int rub) {
  double odLica = u.cnom / 1000;
  const TLokacija& l = LokacijaRuba(r, rub);
  if (l.Aktivna && l.Fi > 0 && l.VisinaKuke > 0)
    odLica = MaxR(odLica, OsGornjeKuke(u, r, rub, l.Fi) + l.Fi / 2000);
  if (l.Aktivna && l.UStremen && l.FiU > 0)
    odLica = MaxR(odLica, OsHrptaU(u, r, rub) + l.FiU / 2000);
  const double fiDonje = PromjerDonjeKuke(u, r, rub);  // m
  if (fiDonje > 0) odLica = MaxR(odLica, u.cnom / 1000 + fiDonje);
  return KoordinataOdRuba(u, rub, odLica + OdBenda(u, r, rub) - u.t / 2);
}

// Bars of direction s of the zone: straight, from over the support of the edge they cross to an
// anchorage length past the zone, in rows from inside those at the edge they run along to the
// zone's far side.
void PozicijaKuta(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog, const TKutnaZona& z,
                  std::size_t indeks, int s) {
  const TLokacija& l = z.Lok[Z(s)];
  if (!(l.Fi > 0) || !(l.Razmak > 0)) return;
  const double rs = l.Fi / 2000;
  const int preko = s == 0 ? z.RubX : z.RubY;  // the edge the bars cross
  const int uzduz = s == 0 ? z.RubY : z.RubX;  // the edge the rows run from
  const double raspon = s == 0 ? u.Lx : u.Ly;
  const double doseg = s == 0 ? z.X2 - z.X1 : z.Y2 - z.Y1;
  const double sirinaZone = s == 0 ? z.Y2 - z.Y1 : z.X2 - z.X1;
  const double kraj = KrajNadOsloncem(u, r, preko);
  // Past the zone by an anchorage length, never past the middle where the opposite corner's
  // bars of the same rows may begin.
  const double dalje = MinR(doseg + DuljinaSidrenja(u, r, true, l.Fi), raspon / 2 - 0.01);
  const double daleko = KoordinataOdRuba(u, preko, dalje);
  // The first row inside the hooks and U-webs at that edge, and clear of their bends.
  const double prviRed = PrviUzRub(u, r, uzduz, TSlojReda::Gornji, rs) +
                         (uzduz == 1 || uzduz == 3 ? 1.0 : -1.0) * OdBenda(u, r, uzduz);
  // Rows stop short of the middle, where the rows of the opposite corner may end.
  const double poprijeko = s == 0 ? u.Ly : u.Lx;
  const double zadnjiRed =
      KoordinataOdRuba(u, uzduz, MinR(sirinaZone, poprijeko / 2 - MaxR(0.01, 2 * rs)));
  TPozicija p;
  p.Fi = l.Fi;
  p.Oblik = 0;
  p.Gornja = true;
  p.Visina = l.d / 1000;
  const TRaspored raspored = RasporedSipki(l.Razmak / 1000, std::fabs(zadnjiRed - prviRed));
  p.Komada = raspored.Komada;
  p.Razmak = l.Razmak / 1000;
  const double red = MinR(prviRed, zadnjiRed);
  if (s == 0) {
    p.KorakY = raspored.Razmak;
    p.X1 = kraj, p.X2 = daleko, p.Y1 = p.Y2 = red;
  } else {
    p.KorakX = raspored.Razmak;
    p.Y1 = kraj, p.Y2 = daleko, p.X1 = p.X2 = red;
  }
  p.Opis = "kutna armatura, " + z.Naziv + ", smjer " + (s == 0 ? "x" : "y");
  p.Lokacija = 6 + 2 * static_cast<std::int32_t>(indeks) + s;
  const bool iznadDonjih =
      (l.d - l.Fi / 2) / 1000 >= PodKutova(u, r, katalog) - 1e-6 && p.Visina < u.h;
  const std::size_t prije = r.Pozicije.size();
  DodajPoziciju(r, std::move(p));
  if (iznadDonjih || r.Pozicije.size() == prije) return;
  DodajPoruku(r, "GREŠKA: pozicija " + std::to_string(r.Pozicije.back().Broj) + " (" +
                     r.Pozicije.back().Opis +
                     ") - debljina zopre nije dovoljna za kutnu armaturu ispod gornje armature.");
  r.Zadovoljava = false;
}

}  // namespace

void ProjektirajKutove(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog) {
  r.Kutovi.clear();
  if (r.FD.Mx.empty()) return;
  for (int rubY : {3, 4}) {
    for (int rubX : {1, 2}) {
      const bool obaOslonjena = Oslonjen(u, rubX) && Oslonjen(u, rubY);
      if (!Oslonjen(u, rubX) && !Oslonjen(u, rubY)) continue;
      double ax = 0, ay = 0;
      DosegKuta(u, r, katalog, rubX, rubY, ax, ay);
      const double najmanje = (obaOslonjena ? NajmanjiKutLmin : NajmanjiMjesovitiKutLmin) * r.Lmin;
      ax = MaxR(ax, najmanje);
      ay = MaxR(ay, najmanje);
      ax = MinR(ax, u.Lx / 2);
      ay = MinR(ay, u.Ly / 2);
      TKutnaZona z;
      z.RubX = rubX;
      z.RubY = rubY;
      z.Naziv = NazivKuta(r.Kutovi.size() + 1, rubX, rubY);
      z.X1 = rubX == 1 ? 0.0 : u.Lx - ax;
      z.X2 = rubX == 1 ? ax : u.Lx;
      z.Y1 = rubY == 3 ? 0.0 : u.Ly - ay;
      z.Y2 = rubY == 3 ? ay : u.Ly;
      z.Faktor = obaOslonjena ? UdioDvaOslonjena : UdioJedanOslonjen;
      for (int s = 0; s <= 1; ++s) PostaviMomenteKuta(u, r, katalog, z, s);
      r.Kutovi.push_back(std::move(z));
    }
  }
  DimenzionirajKutove(u, r, katalog);
  for (const TKutnaZona& z : r.Kutovi) PorukeKuta(u, r, z);
}

void PozicijeKutova(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog) {
  for (std::size_t i = 0; i < r.Kutovi.size(); ++i) {
    const TKutnaZona z = r.Kutovi[i];
    for (int s = 0; s <= 1; ++s) PozicijaKuta(u, r, katalog, z, i, s);
  }
}

void UpozoriBezKonstruktivne(const TUlaz& u, TRezultat& r) {
  if (u.Konstruktivna) return;
  std::string rubovi;
  for (int rub = 1; rub <= 4; ++rub) {
    const TLokacija& l = LokacijaRuba(r, rub);
    if (!Oslonjen(u, rub) || l.Aktivna) continue;
    if (!rubovi.empty()) rubovi += ", ";
    rubovi += NaziviRubova[rub];
  }
  if (rubovi.empty()) return;
  DodajPoruku(r, "Upozorenje: konstruktivna gornja armatura nad slobodno oslonjenim rubovima (" +
                     rubovi + ", EN 1992-1-1, 9.3.1.2(2)) izostavljena je po izboru korisnika" +
                     (r.Kutovi.empty() ? "." : "; kutna armatura ostaje."));
}

}  // namespace calc

}  // namespace zopra

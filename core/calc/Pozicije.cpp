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
// A bar longer than the stock length is laid as lapped pieces, the laps away from najveciMoment
// (the plan coordinate of the largest moment along the bar).
void DodajUDebljinu(const TUlaz& u, TRezultat& r, TPozicija p, double kuka,
                    double najveciMoment = 0) {
  const bool nemaMjesta = kuka < -1e-6 || p.Visina <= 0 || p.Visina >= u.h;
  const std::size_t prije = r.Pozicije.size();
  DodajUNabavnimDuljinama(u, r, std::move(p), najveciMoment);
  if (!nemaMjesta || r.Pozicije.size() == prije) return;
  const TPozicija& d = r.Pozicije.back();
  DodajPoruku(r, "GREŠKA: pozicija " + std::to_string(d.Broj) + " (" + d.Opis +
                     ") - debljina zopre nije dovoljna za zaštitne slojeve i armaturu.");
  r.Zadovoljava = r.DetaljiOK = false;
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

// The crossing edges at the two ends of a bar row laid along edge rub, or across the bars of
// direction x (rub 1 or 2) or y (3 or 4): the row runs between them.
int PrviPoprijeko(int rub) { return rub <= 2 ? 3 : 1; }

// A row of bars of radius rs [m] side by side along edge rub (or across the bars that run
// between edges rub and its opposite): from the inner face of the first crossing support to
// that of the second, moved in where the cover to an outer face, or the hooks and U-webs
// standing there at the bars' level ask for it. Returns the start coordinate and sets the row's
// width.
double PocetakReda(const TUlaz& u, const TRezultat& r, int rub, TSlojReda sloj, double rs,
                   double& sirina) {
  const int prvi = PrviPoprijeko(rub);
  const double od = PrviUzRub(u, r, prvi, sloj, rs);
  sirina = PrviUzRub(u, r, prvi + 1, sloj, rs) - od;
  return od;
}

// Bars of bottom location k (0: x, 1: y), hooked up to the top cover at an outer face, straight
// across the support where concrete goes on (RubJePloha).
void DonjaPozicija(const TUlaz& u, TRezultat& r, int k) {
  const TLokacija& l = r.Lok[static_cast<std::size_t>(k)];
  if (!l.Aktivna || l.Fi <= 0 || l.Razmak <= 0) return;
  const double c = u.cnom / 1000, t2 = u.t / 2, rs = l.Fi / 2000;
  TPozicija p;
  p.Fi = l.Fi;
  p.Oblik = 1;
  p.Visina = (1000 * u.h - l.d) / 1000;
  // Below zero the bar itself breaks into the top cover, hooked or not.
  const double visak = (1000 * u.h - 1000 * c - l.Fi / 2) / 1000 - p.Visina;
  // A hook rises from the bar's level until its tip's face is cnom under the top face, whole
  // centimetres down; it stands cnom + radius inside the outer face.
  const double kuka = std::max(NaCmNadolje(u.h - c - p.Visina), 0.0);
  const bool uX = k == 0;
  const int rubA = uX ? 1 : 3, rubB = uX ? 2 : 4;
  const bool kukaA = RubJePloha(u, rubA), kukaB = RubJePloha(u, rubB);
  p.KukaA = kukaA ? kuka : 0;
  p.KukaB = kukaB ? kuka : 0;
  const double a = kukaA ? KrajUzRub(u, rubA, rs) : c - t2;
  const double b = kukaB ? KrajUzRub(u, rubB, rs) : (uX ? u.Lx : u.Ly) + t2 - c;
  // The upper bottom layer starts inside the hooks of the lower one; the lower one passes under
  // the hooks of the upper one.
  double sirina = 0;
  const TSlojReda sloj = k == GlavnaDonja(r) ? TSlojReda::DonjiPrvi : TSlojReda::DonjiDrugi;
  const double prvi = PocetakReda(u, r, rubA, sloj, rs, sirina);
  if (sirina <= 0) sirina = uX ? u.Ly : u.Lx;
  Rasporedi(p, l.Razmak / 1000, sirina, uX);
  if (uX) {
    p.Opis = "donja zona, smjer x";
    Linija(p, a, prvi, b, prvi);
  } else {
    p.Opis = "donja zona, smjer y";
    Linija(p, prvi, a, prvi, b);
  }
  p.Lokacija = k;
  DodajUDebljinu(u, r, std::move(p), visak, (uX ? u.Lx : u.Ly) / 2);  // the field's middle
}

// U-bars closing the slab edge over a simply supported edge. They enclose the reinforcement of
// the edge: the lower leg lies on the highest bottom layer, the upper one under the lowest top
// layer, the web inside the hooks standing at the edge. Where the U-bars of two edges meet in a
// corner, those of edges 3 and 4 lie inside those of edges 1 and 2 by one diameter, so that their
// legs pass over and under the others'. The legs reach DuljinaU from the slab's outer face; the U
// height is whole centimetres down.
// Where the legs nest among the mesh wires that run their way and so find a taller U, `mreza`
// sets the lower leg, the height and the row instead (see USipkeUMrezi).
void UPozicija(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog, int rub,
               const std::vector<TListMreze>& listovi) {
  const TLokacija& l = LokacijaRuba(r, rub);
  if (!l.Aktivna || !l.UStremen || l.FiU <= 0 || l.RazmakU <= 0) return;
  const double c = u.cnom / 1000, t2 = u.t / 2, rs = l.FiU / 2000;
  const double donji = VrhDonjihSlojeva(u, r, katalog), gornji = DnoGornjihSlojeva(u, r, katalog);
  double dno = donji + rs, vrh = gornji - rs;  // leg axes [m]
  double rv = 0;  // radius of the U-bars of edges 1 and 2 this one lies inside
  for (int o = 1; rub >= 3 && o <= 2; ++o) {
    const TLokacija& lo = LokacijaRuba(r, o);
    if (lo.Aktivna && lo.UStremen && lo.FiU > 0 && lo.RazmakU > 0) rv = std::max(rv, lo.FiU / 2000);
  }
  if (rv > 0) {
    // The outer U-bars' legs, their height rounded down as theirs is.
    const double dnoVanjske = donji + rv;
    const double vrhVanjske = dnoVanjske + NaCmNadolje(gornji - rv - dnoVanjske);
    dno = dnoVanjske + rv + rs;
    vrh = vrhVanjske - rv - rs;
  }
  TPozicija p;
  p.Fi = l.FiU;
  p.Oblik = 2;
  p.Visina = dno;
  double visinaU = vrh - dno;
  p.KukaA = std::max(NaCmNadolje(visinaU), 0.0);
  // A U-bar is bent round a mandrel of at least 4 diameters (bars up to 16 mm), so its legs'
  // axes lie at least 5 diameters apart; a lower U cannot be bent and leaves no room for it.
  const double najmanjaVisinaU = 5 * l.FiU / 1000;
  p.Gornja = true;
  double sirina = 0;
  const double prviUz = PocetakReda(u, r, rub, TSlojReda::Gornji, rs, sirina);
  Rasporedi(p, l.RazmakU / 1000, sirina, rub <= 2);
  double prvi = prviUz;
  // Where the stacked rule leaves no room to bend the U, its legs nest in the mesh.
  const TUSipkeRuba mreza = p.KukaA < najmanjaVisinaU - 1e-6
                                ? USipkeUMrezi(u, r, katalog, listovi, rub, najmanjaVisinaU)
                                : TUSipkeRuba{};
  if (mreza.UMrezi && mreza.Visina > p.KukaA + 1e-9) {
    p.Visina = mreza.Dno;
    p.KukaA = mreza.Visina;
    visinaU = mreza.Visina;
    p.Komada = mreza.Komada;
    (rub <= 2 ? p.KorakY : p.KorakX) = mreza.Korak;
    if (mreza.Komada > 1) p.Razmak = mreza.Korak;  // a whole millimetre step between the wires
    prvi = mreza.Prvi;
  }
  // Leg end from the edge axis. In a span shorter than two legs, the legs of U-bars at both
  // opposite edges stop a radius short of its middle instead of running through each other.
  double a = l.DuljinaU - t2;
  const TLokacija& suprotna = LokacijaRuba(r, rub % 2 == 1 ? rub + 1 : rub - 1);
  if (suprotna.Aktivna && suprotna.UStremen && suprotna.FiU > 0 && suprotna.RazmakU > 0)
    a = std::min(a, (rub <= 2 ? u.Lx : u.Ly) / 2 - std::max(rs, suprotna.FiU / 2000));
  // In a span shorter than a leg the legs stop inside the opposite edge's cover and the hooks
  // and webs standing there, never through its outer face.
  const int suprotni = rub % 2 == 1 ? rub + 1 : rub - 1;
  const double kraj = PrviUzRub(u, r, suprotni, TSlojReda::Gornji, rs);
  a = std::min(a, rub == 1 || rub == 3 ? kraj : (rub == 2 ? u.Lx : u.Ly) - kraj);
  const double web = KrajUzRub(u, rub, OsHrptaU(u, r, rub) - c);
  switch (rub) {
    case 1:
      Linija(p, web, prvi, a, prvi);
      break;
    case 2:
      Linija(p, web, prvi, u.Lx - a, prvi);
      break;
    case 3:
      Linija(p, prvi, web, prvi, a);
      break;
    default:
      Linija(p, prvi, web, prvi, u.Ly - a);
      break;
  }
  p.Opis = "U-šipke, " + NazivRuba(rub);
  p.Lokacija = rub + 1;
  // A U whose legs coincide (a height of a round-off about zero) is named as one too low to bend.
  const double visak = visinaU < -1e-6 ? visinaU : p.KukaA - najmanjaVisinaU;
  if (visak >= -1e-6 || p.Visina <= 0 || p.Visina >= u.h) {
    DodajUDebljinu(u, r, std::move(p), visak);
    return;
  }
  // Too low to be bent: the user learns the least U height and the two ways out.
  const std::size_t prije = r.Pozicije.size();
  DodajPoziciju(r, std::move(p));
  if (r.Pozicije.size() == prije) return;
  const TPozicija& d = r.Pozicije.back();
  const std::string ima =
      d.KukaA > 0 ? "ima mjesta za " + FmtZarez(0, 100 * d.KukaA) + " cm" : "mjesta nema";
  DodajPoruku(r, "GREŠKA: pozicija " + std::to_string(d.Broj) + " (" + d.Opis +
                     ") - debljina zopre nije dovoljna da se U-šipka promjera " +
                     FmtZarez(0, l.FiU) +
                     " mm savije između donje i gornje armature: visina U mora biti najmanje " +
                     FmtZarez(0, najmanjaVisinaU * 100) + " cm (5 promjera), a " + ima +
                     ". Smanjite promjer U-šipki ili povećajte debljinu zopre.");
  r.Zadovoljava = r.DetaljiOK = false;
}

// Top bars over edge rub, from the outer end (with its hook down, if any) into the field.
void GornjaPozicija(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog, int rub) {
  const TLokacija& l = LokacijaRuba(r, rub);
  if (!l.Aktivna || l.Fi <= 0 || l.Razmak <= 0) return;
  const double pl = l.DuljinaPolje, su = l.DuljinaSusjed;
  TPozicija p;
  p.Fi = l.Fi;
  p.Oblik = 1;
  p.KukaA = l.VisinaKuke;
  p.Gornja = true;
  p.Visina = l.d / 1000;
  double sirina = 0;
  const double prvi = PocetakReda(u, r, rub, TSlojReda::Gornji, l.Fi / 2000, sirina);
  Rasporedi(p, l.Razmak / 1000, sirina, rub <= 2);
  switch (rub) {
    case 1:
      Linija(p, -su, prvi, pl, prvi);
      break;
    case 2:
      Linija(p, u.Lx + su, prvi, u.Lx - pl, prvi);
      break;
    case 3:
      Linija(p, prvi, -su, prvi, pl);
      break;
    default:
      Linija(p, prvi, u.Ly + su, prvi, u.Ly - pl);
      break;
  }
  p.Opis = "gornja zona, " + NazivRuba(rub);
  p.Lokacija = rub + 1;
  // The bar's underside must stay above the bottom layers, hooked or not. The largest moment is
  // over the edge's axis.
  DodajUDebljinu(u, r, std::move(p), (l.d - l.Fi / 2) / 1000 - VrhDonjihSlojeva(u, r, katalog),
                 KoordinataOdRuba(u, rub, 0));
}

// Where the distribution bars of edge rub end at crossing edge e: where the top bars of e take
// over their task in the corner (touching the ends of those bars, which lie at their level), else
// inside the hooks standing at e, or at the inner face of its support or cnom inside its outer
// face. Returns the coordinate.
double KrajRazdjelne(const TUlaz& u, const TRezultat& r, int e, double fiRazdjelne) {
  const TLokacija& l = LokacijaRuba(r, e);
  const double rr = fiRazdjelne / 2000;
  if (!(l.Aktivna && l.Fi > 0 && l.Razmak > 0)) return PrviUzRub(u, r, e, TSlojReda::Gornji, rr);
  const double od = l.DuljinaPolje + l.Fi / 2000 + rr;
  return e == 1 || e == 3 ? od : (e == 2 ? u.Lx : u.Ly) - od;
}

// Distribution bars directly under the top bars of edge rub, parallel to the edge, spread over
// the length of the top bars less 25 mm at each end; where the top bars hang a hook, the first
// distribution bar lies inside it (touching), not through it.
void RazdjelnaPozicija(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog, int rub) {
  const TLokacija& l = LokacijaRuba(r, rub);
  if (!l.Aktivna || l.FiRazdjelne <= 0 || l.Mreza >= 0) return;
  const double pl = l.DuljinaPolje;
  const double su = l.VisinaKuke > 0 ? 0 : l.DuljinaSusjed;
  double od = 0.025 - su;  // first bar from the edge axis, inwards
  if (l.VisinaKuke > 0 && l.Fi > 0)
    od = std::max(od, -l.DuljinaSusjed + (l.Fi + l.FiRazdjelne) / 2000);
  TPozicija p;
  p.Fi = l.FiRazdjelne;
  p.Gornja = true;
  p.Visina = (l.d - l.Fi / 2 - l.FiRazdjelne / 2) / 1000;
  // The innermost bar, from the edge axis. In a span so narrow that the top strips of both
  // opposite edges meet, the distribution bars of the shorter strip stop one spacing short of
  // the other edge's innermost one (those take over under both strips), and are left out where
  // not even one fits clear of it: they would run through each other at one level.
  double doKraja = pl - 0.025;
  const TLokacija& o = LokacijaRuba(r, rub % 2 == 1 ? rub + 1 : rub - 1);
  const double vo = (o.d - o.Fi / 2 - o.FiRazdjelne / 2) / 1000;
  const double dodir = (l.FiRazdjelne + o.FiRazdjelne) / 2000;
  if (o.Aktivna && o.FiRazdjelne > 0 && o.Mreza < 0 && std::abs(vo - p.Visina) < dodir &&
      (o.DuljinaPolje > pl || (o.DuljinaPolje == pl && rub % 2 == 0))) {
    const double drugi = (rub <= 2 ? u.Lx : u.Ly) - (o.DuljinaPolje - 0.025);
    if (doKraja + dodir + 0.02 > drugi) {
      if (drugi - od < dodir + 0.02) return;
      doKraja = std::min(doKraja, drugi - l.RazmakRazdjelne / 1000);
    }
  }
  Rasporedi(p, l.RazmakRazdjelne / 1000, doKraja - od, rub >= 3);
  // Straight ends: see KrajRazdjelne. Between two crossing strips that meet nothing is left.
  const int prvi = PrviPoprijeko(rub);
  const double k1 = KrajRazdjelne(u, r, prvi, l.FiRazdjelne);
  const double k2 = KrajRazdjelne(u, r, prvi + 1, l.FiRazdjelne);
  if (!(k2 - k1 > 0.05)) return;
  switch (rub) {
    case 1:
      Linija(p, od, k1, od, k2);
      break;
    case 2:
      Linija(p, u.Lx - std::max(doKraja, od), k1, u.Lx - std::max(doKraja, od), k2);
      break;
    case 3:
      Linija(p, k1, od, k2, od);
      break;
    default:
      Linija(p, k1, u.Ly - std::max(doKraja, od), k2, u.Ly - std::max(doKraja, od));
      break;
  }
  p.Opis = "razdjelna gornja, " + NazivRuba(rub);
  p.Lokacija = rub + 1;
  const double visak = p.Visina - l.FiRazdjelne / 2000 - VrhDonjihSlojeva(u, r, katalog);
  DodajUDebljinu(u, r, std::move(p), visak, (rub <= 2 ? u.Ly : u.Lx) / 2);  // the edge's middle
}

// In a span so narrow that the top strips of opposite edges meet, at one level, their bars would
// run through each other where both lie. A site lays them alternately: the bars of the edge with
// the wider spacing go midway between those of the other, at the multiple of the other's spacing
// not wider than their own, so each edge keeps at least its designed area per metre. a, b: the
// indices of the two edges' top bar positions (-1: none); uzX: bars along x.
void NaizmjenceUUskomPolju(TRezultat& r, int a, int b, bool uzX) {
  if (a < 0 || b < 0) return;
  TPozicija* gusca = &r.Pozicije[static_cast<std::size_t>(a)];
  TPozicija* rjeda = &r.Pozicije[static_cast<std::size_t>(b)];
  if (rjeda->Razmak < gusca->Razmak) std::swap(gusca, rjeda);
  const double ra = gusca->Fi / 2000, rb = rjeda->Fi / 2000;
  if (!(std::abs(gusca->Visina - rjeda->Visina) < ra + rb)) return;
  const auto [a1, a2] = uzX ? std::minmax(gusca->X1, gusca->X2) : std::minmax(gusca->Y1, gusca->Y2);
  const auto [b1, b2] = uzX ? std::minmax(rjeda->X1, rjeda->X2) : std::minmax(rjeda->Y1, rjeda->Y2);
  if (a2 + ra <= b1 - rb || b2 + rb <= a1 - ra) return;  // the strips do not meet
  const double korak = uzX ? gusca->KorakY : gusca->KorakX;
  if (gusca->Komada < 2 || !(korak > 0)) return;
  const int k = std::max(1, static_cast<int>(std::floor(rjeda->Razmak / gusca->Razmak + 1e-9)));
  rjeda->Komada = (gusca->Komada - 2) / k + 1;
  rjeda->Razmak = k * gusca->Razmak;
  (uzX ? rjeda->KorakY : rjeda->KorakX) = k * korak;
  if (uzX)
    rjeda->Y1 = rjeda->Y2 = gusca->Y1 + korak / 2;
  else
    rjeda->X1 = rjeda->X2 = gusca->X1 + korak / 2;
}

}  // namespace

void PopisPozicija(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog) {
  r.Pozicije.clear();
  r.Listovi.clear();
  r.MrezeRekap.clear();
  DonjaPozicija(u, r, 0);
  DonjaPozicija(u, r, 1);
  const std::vector<TListMreze> listovi = ListoviZaUSipke(u, r, katalog);
  for (int rub = 1; rub <= 4; ++rub) UPozicija(u, r, katalog, rub, listovi);
  int gornja[5] = {-1, -1, -1, -1, -1};  // index of each edge's top bar position
  for (int rub = 1; rub <= 4; ++rub) {
    const std::size_t prije = r.Pozicije.size();
    GornjaPozicija(u, r, katalog, rub);
    if (r.Pozicije.size() > prije) gornja[rub] = static_cast<int>(prije);
  }
  NaizmjenceUUskomPolju(r, gornja[1], gornja[2], true);
  NaizmjenceUUskomPolju(r, gornja[3], gornja[4], false);
  for (int rub = 1; rub <= 4; ++rub) RazdjelnaPozicija(u, r, katalog, rub);
}

}  // namespace calc

}  // namespace zopra

// Laps of the welded-mesh sheets, lapped in two layers: the main wires by the lap length of bars at
// their design stress (EN 1992-1-1, 8.7.5.1 with 8.7.3), the distribution wires by the table of
// least laps (8.7.5.2).
#include "core/calc/Interno.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace zopra::calc {

double PreklopRazdjelnihZica(double fi, double korak) {
  const double s = korak / 1000;
  if (fi <= 6) return std::max(0.15, s);
  if (fi <= 8.5) return std::max(0.25, 2 * s);
  if (fi <= 12) return std::max(0.35, 2 * s);
  return 0;
}

bool PreklopJeDopustenUJednomPresjeku(double asPoM) { return asPoM <= 1200 + 1e-9; }

namespace {

// Main wires: both directions of a two-way slab's bottom mesh, the main direction of a one-way
// slab's, and the wires across a clamped edge of its top strip.
bool GlavneZice(const TUlaz& u, const TRezultat& r, int zona, bool uzduzne) {
  if (zona == 0) return uzduzne || !r.JedanSmjer;
  return uzduzne && u.Rub[zona].TipRuba == 1;
}

// The location whose steel the wires of the zone's direction are: the bottom one of their
// direction, or the top strip's.
const TLokacija& LokacijaZica(const TRezultat& r, int zona, bool uzX) {
  if (zona == 0) return r.Lok[uzX ? 0 : 1];
  return LokacijaRuba(r, zona);
}

TPreklopMreze Preklop(const TUlaz& u, const TRezultat& r, const TMreza& m, int zona, bool uzduzne,
                      bool uzX) {
  TPreklopMreze p;
  p.Postoji = true;
  p.Glavne = GlavneZice(u, r, zona, uzduzne);
  p.Fi = uzduzne ? m.FiUzduzne : m.FiPoprecne;
  p.Korak = uzduzne ? m.RazmakPoprecne : m.RazmakUzduzne;
  const double razmak = uzduzne ? m.RazmakUzduzne : m.RazmakPoprecne;
  if (!p.Glavne) p.Potrebno = PreklopRazdjelnihZica(p.Fi, p.Korak);
  if (p.Potrebno > 0) return p;
  // The wires' design stress: the bending steel needed over the steel provided, at most fyd.
  const TLokacija& l = LokacijaZica(r, zona, uzX);
  const double udio = l.AsStv > 0 ? std::clamp(l.As1 / l.AsStv, 0.0, 1.0) : 1.0;
  p.SigmaSd = udio * r.fyd;
  p.LbRqd = OsnovnaDuljinaSidrenja(u, r, zona != 0, p.Fi) * udio;
  // Every row of a zone is lapped in the same section: all the wires, alpha6 = 1,5; the crossing
  // wires' help is ignored (alpha3 = 1).
  p.Alfa6 = Alfa6Preklopa(100);
  p.Potrebno = DuljinaPreklopaSipki(p.Alfa6, p.LbRqd, p.Fi);
  p.AsPoM = 1000 * std::numbers::pi * p.Fi * p.Fi / 4 / razmak;
  return p;
}

std::string NazivZone(int zona) {
  return zona == 0 ? std::string("donja zona") : "gornja zona, " + std::string(NaziviRubova[zona]);
}

}  // namespace

double UdioMomentaPreklopa(const TUlaz& u, const TRezultat& r, int zona, bool uzX, double od,
                           double doo) {
  if (doo < od) std::swap(od, doo);
  if (zona == 0) {
    const double L = uzX ? u.Lx : u.Ly;
    if (!(L > 0)) return 1;
    // The span as a beam under uniform load p, its ends held by the edges' moments [p L2]:
    // pL2/12 each where both are clamped, pL2/8 at one clamped end alone, 0 at simple supports.
    const int prvi = uzX ? 1 : 3;
    const bool upetA = u.Rub[prvi].TipRuba == 1, upetB = u.Rub[prvi + 1].TipRuba == 1;
    const double mA = upetA ? (upetB ? 1.0 / 12 : 1.0 / 8) : 0.0;
    const double mB = upetB ? (upetA ? 1.0 / 12 : 1.0 / 8) : 0.0;
    const auto m = [&](double xi) { return xi * (1 - xi) / 2 - mA * (1 - xi) - mB * xi; };
    const double vrh = 0.5 + mA - mB;  // where the field moment peaks
    const double a = std::clamp(od / L, 0.0, 1.0), b = std::clamp(doo / L, 0.0, 1.0);
    const double xi = a > vrh ? a : (b < vrh ? b : vrh);  // the point of the lap nearest the peak
    return std::clamp(m(xi) / m(vrh), 0.0, 1.0);
  }
  const TLokacija& l = LokacijaRuba(r, zona);
  const double os = KoordinataOdRuba(u, zona, 0);
  const bool uPolje = zona == 1 || zona == 3;  // the field lies at larger coordinates
  double udaljenost = 0, doseg = 0;
  if (od > os) {
    udaljenost = od - os;
    doseg = uPolje ? l.DuljinaPolje : l.DuljinaSusjed;
  } else if (doo < os) {
    udaljenost = os - doo;
    doseg = uPolje ? l.DuljinaSusjed : l.DuljinaPolje;
  }
  if (!(udaljenost > 0)) return 1;
  return doseg > 0 ? std::clamp(1 - udaljenost / doseg, 0.0, 1.0) : 0.0;
}

void ProvjeriPreklopeGlavnihZica(TRezultat& r, const TKatalogMreza& katalog, int zona, int m,
                                 bool uzduzneX) {
  const TMreza& mreza = MrezaKataloga(katalog, m);
  for (int smjer = 0; smjer < 2; ++smjer) {
    TPreklopMreze& pr =
        r.PreklopiMreza[static_cast<std::size_t>(zona)][static_cast<std::size_t>(smjer)];
    if (!pr.Glavne || !(pr.UdioMomenta > 0)) continue;
    pr.SigmaUPreklopu = pr.SigmaSd * pr.UdioMomenta;
    if (pr.SigmaUPreklopu <= 0.8 * r.fyd + 1e-9) continue;
    // The sheet laid on the other lies higher by both its wires: its depth governs the mesh's
    // share of the steel; bars added to the mesh run on at their own depth.
    const TLokacija& l = LokacijaZica(r, zona, (smjer == 0) == uzduzneX);
    const double udioMreze = l.AsStv > 0 ? std::clamp(l.AsMreze / l.AsStv, 0.0, 1.0) : 1.0;
    const double d = l.d - (mreza.FiUzduzne + mreza.FiPoprecne) * udioMreze;  // mm
    pr.MEdUPreklopu = std::abs(l.MEd) * pr.UdioMomenta;
    pr.MRdGornjegLista = MomentNosivosti(r, l.AsStv, d);
    const std::string sto = "mreža " + mreza.Naziv + ", " + NazivZone(zona) + " - preklop " +
                            (smjer == 0 ? "uzdužnih" : "poprečnih") +
                            " žica leži gdje je sigma,sd = " + FmtZarez(0, pr.SigmaUPreklopu) +
                            " MPa > 0,8 fyd: s visinom gornjeg lista d = " + FmtZarez(0, d) +
                            " mm MRd = " + FmtZarez(1, pr.MRdGornjegLista);
    if (pr.MEdUPreklopu <= pr.MRdGornjegLista + 1e-9) {
      DodajPoruku(r, "Napomena: " + sto + " >= MEd = " + FmtZarez(1, pr.MEdUPreklopu) + " kNm/m.");
      continue;
    }
    DodajPoruku(r, "GREŠKA: " + sto + " < MEd = " + FmtZarez(1, pr.MEdUPreklopu) +
                       " kNm/m. Odaberite mrežu većeg presjeka ili veći list mreže.");
    r.Zadovoljava = false;
  }
}

std::pair<double, double> PreklopiZone(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog,
                                       int zona, int m, bool uzduzneX, const TPravokutnik& p) {
  const TMreza& mreza = MrezaKataloga(katalog, m);
  auto& preklopi = r.PreklopiMreza[static_cast<std::size_t>(zona)];
  const double duzina[2] = {uzduzneX ? p.X2 - p.X1 : p.Y2 - p.Y1,
                            uzduzneX ? p.Y2 - p.Y1 : p.X2 - p.X1};
  const double list[2] = {u.MrezaL, u.MrezaB};
  for (int smjer = 0; smjer < 2; ++smjer) {
    const bool uzduzne = smjer == 0;
    TPreklopMreze& pr = preklopi[static_cast<std::size_t>(smjer)];
    pr = Preklop(u, r, mreza, zona, uzduzne, uzduzne == uzduzneX);
    pr.Polozeno = std::max(u.Preklop, pr.Potrebno);
    if (pr.Glavne && duzina[smjer] > list[smjer] + 1e-6 &&
        !PreklopJeDopustenUJednomPresjeku(pr.AsPoM)) {
      DodajPoruku(r, "GREŠKA: mreža " + mreza.Naziv + ", " + NazivZone(zona) + " - glavne " +
                         (uzduzne ? "uzdužne" : "poprečne") +
                         " žice (As/s = " + FmtZarez(0, pr.AsPoM) +
                         " mm2/m > 1200 mm2/m) smiju se preklopiti u dva sloja najviše 60 % u "
                         "jednom presjeku, a listovi se preklapaju u istom presjeku. Odaberite "
                         "mrežu manjeg presjeka po metru ili mrežu sa šipkama.");
      r.Zadovoljava = false;
    }
    // A lap beyond half the sheet would leave less than half of every sheet new: where the
    // zone needs laps at all, the sheet is too small for its wires.
    const double pola = list[smjer] / 2;
    if (pr.Polozeno <= pola) continue;
    pr.Polozeno = pola;
    if (duzina[smjer] <= list[smjer] + 1e-6) continue;
    DodajPoruku(r, "GREŠKA: mreža " + mreza.Naziv + ", " + NazivZone(zona) +
                       " - potreban preklop " + (uzduzne ? "uzdužnih" : "poprečnih") + " žica " +
                       FmtZarez(0, std::ceil(100 * pr.Potrebno - 1e-6)) +
                       " cm veći je od polovine lista (" + FmtZarez(2, list[smjer]) +
                       " m). Odaberite veći list mreže.");
    r.Zadovoljava = false;
  }
  return {preklopi[0].Polozeno, preklopi[1].Polozeno};
}

}  // namespace zopra::calc

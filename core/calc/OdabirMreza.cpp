// Welded meshes of the bottom zone and of the top zone over the edges, with bars where the
// catalogue falls short. The mesh's longitudinal wires carry the main direction at the bottom
// and run across the edge at the top.
#include "core/calc/Interno.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zopra {

namespace {

constexpr double Tolerancija = 1e-6;  // cm2/m and mm

int ZadnjaMreza(const TKatalogMreza& katalog) { return static_cast<int>(katalog.size()) - 1; }

bool Zadovoljava(const TMreza& m, bool razdjelna, double asUzd, double asPop, double sMaxUzd,
                 double sMaxPop) {
  const double uzd = AsUzduzne(m);
  const double pop = razdjelna && asPop < 0.2 * uzd ? 0.2 * uzd : asPop;
  return uzd >= asUzd - Tolerancija && AsPoprecne(m) >= pop - Tolerancija &&
         m.RazmakUzduzne <= sMaxUzd + Tolerancija && m.RazmakPoprecne <= sMaxPop + Tolerancija;
}

}  // namespace

int NajlaksaMreza(bool razdjelna, double asUzd, double asPop, double sMaxUzd, double sMaxPop,
                  const TKatalogMreza& katalog) {
  int naj = -1;
  for (int i = 0; i <= ZadnjaMreza(katalog); ++i) {
    const TMreza& m = MrezaKataloga(katalog, i);
    if (!Zadovoljava(m, razdjelna, asUzd, asPop, sMaxUzd, sMaxPop)) continue;
    if (naj < 0 || MasaMreze(m) < MasaMreze(MrezaKataloga(katalog, naj))) naj = i;
  }
  return naj;
}

namespace calc {

namespace {

// The lightest mesh found, or the last catalogue entry when none is.
int IliZadnja(const TProlaz& p, int m) { return m >= 0 ? m : ZadnjaMreza(p.Katalog); }

// Bars for what the mesh m leaves uncovered, at most sMax apart.
void DopuniSipkama(const TProlaz& p, TLokacija& l, int m, bool uzduzne, int fiOd, double sMax) {
  const TOdabirSipki s = OdaberiSipke(fiOd, p.u.FiMax, sMax, l.AsPotr - l.AsStv);
  PostaviArmaturu(l, m, uzduzne, s.Fi, s.Razmak, p.Katalog);
}

// A location that even the added bars leave short gets the same warning as in the bars kind.
void UpozoriAkoNedostaje(const TProlaz& p, const TLokacija& l) {
  if (!l.AsOK) UpozoriNedostatak(p, l, l.AsPotr);
}

void RazdjelnaPremaGlavnoj(TLokacija& e, const TLokacija& d) {
  if (e.Razdjelna) e.AsPotr = PotrebnaRazdjelna(d, e);
}

// Main wires of area as [cm2/m] lapped in two layers, the lap wherever the layout must put it:
// at most 0,8 fyd (8.7.5.1(4)), or the moment held with the upper sheet, whose wires lie higher
// by both of its wires (8.7.5.1(5)); a direction without laps holds anyway.
// asMreze [cm2/m] of it the mesh's: bars added to the mesh stay at their depth.
bool DrziPreklop(const TRezultat& r, const TLokacija& l, bool preklopljena, double as,
                 double dubinaMreze, double asMreze) {
  if (!preklopljena || l.Razdjelna || !(as > 0)) return true;
  const double d = l.d - dubinaMreze * std::clamp(asMreze / as, 0.0, 1.0);
  return l.As1 <= 0.8 * as + Tolerancija ||
         MomentNosivosti(r, as, d) + Tolerancija >= std::abs(l.MEd);
}
bool DrziPreklop(const TRezultat& r, const TLokacija& l, bool preklopljena, double as,
                 double dubinaMreze) {
  return DrziPreklop(r, l, preklopljena, as, dubinaMreze, as);
}

// Whether the zone's sheets are lapped across the wires of location l (its span longer than the
// sheet's side the wires run along): d the main direction, along the sheet length.
bool PreklopljenaDonja(const TProlaz& p, const TLokacija& l, bool uzduzne) {
  return (l.Smjer == 0 ? p.u.Lx : p.u.Ly) + p.u.t > (uzduzne ? p.u.MrezaL : p.u.MrezaB);
}

// Mesh + bars: where the laps of the mesh m do not hold with the bars laid, more bars (at most
// sMax apart) make up for the upper sheet's lower depth.
void DopuniZaPreklop(const TProlaz& p, TLokacija& l, int m, bool uzduzne, double sMax) {
  if (m < 0) return;  // no mesh of the catalogue: nothing is lapped
  const TMreza& mreza = MrezaKataloga(p.Katalog, m);
  const double dubina = mreza.FiUzduzne + mreza.FiPoprecne;
  const bool preklopljena = PreklopljenaDonja(p, l, uzduzne);
  for (int i = 0; i < 8 && !DrziPreklop(p.r, l, preklopljena, l.AsStv, dubina, l.AsMreze); ++i) {
    const double d = l.d - dubina * std::clamp(l.AsMreze / l.AsStv, 0.0, 1.0);
    const double omjer = std::abs(l.MEd) / std::max(MomentNosivosti(p.r, l.AsStv, d), 1e-9);
    const double sipke = l.AsStv * std::max(omjer, 1.02) - l.AsMreze;
    const TOdabirSipki s = OdaberiSipke(p.u.FiMin, p.u.FiMax, sMax, sipke);
    if (!s.Nadjeno) return;
    PostaviArmaturu(l, m, uzduzne, s.Fi, s.Razmak, p.Katalog);
  }
}

// The lightest mesh that covers both directions and whose laps hold (DrziPreklop), else the
// lightest that covers them; -1 when none covers them. The main direction is lapped where its
// span is longer than a sheet, the other where its span is wider than one.
int NajlaksaDonjaMreza(const TProlaz& p, const TLokacija& d, const TLokacija& e) {
  const int pokriva = NajlaksaMreza(e.Razdjelna, d.AsPotr, e.AsPotr, d.sMax, e.sMax, p.Katalog);
  if (pokriva < 0) return pokriva;
  const bool dPreklop = PreklopljenaDonja(p, d, true), ePreklop = PreklopljenaDonja(p, e, false);
  int naj = -1;
  for (int i = 0; i <= ZadnjaMreza(p.Katalog); ++i) {
    const TMreza& m = MrezaKataloga(p.Katalog, i);
    if (!Zadovoljava(m, e.Razdjelna, d.AsPotr, e.AsPotr, d.sMax, e.sMax)) continue;
    const double dubina = m.FiUzduzne + m.FiPoprecne;
    if (!DrziPreklop(p.r, d, dPreklop, AsUzduzne(m), dubina) ||
        !DrziPreklop(p.r, e, ePreklop, AsPoprecne(m), dubina))
      continue;
    if (naj < 0 || MasaMreze(m) < MasaMreze(MrezaKataloga(p.Katalog, naj))) naj = i;
  }
  return naj >= 0 ? naj : pokriva;
}

// Meshes only: the lightest mesh that covers both directions, else the lightest meeting the
// minimum of the main direction with bars added.
void DonjaMrezaBezSipki(const TProlaz& p, TLokacija& d, TLokacija& e) {
  int m = NajlaksaDonjaMreza(p, d, e);
  if (m >= 0) {
    PostaviArmaturu(d, m, true, 0, 0, p.Katalog);
    RazdjelnaPremaGlavnoj(e, d);
    PostaviArmaturu(e, m, false, 0, 0, p.Katalog);
    return;
  }
  if (p.SPorukama) {
    DodajPoruku(p.r,
                "Napomena: nijedna mreža iz kataloga ne pokriva potrebnu donju armaturu - "
                "dodane su šipke (mreža + šipke).");
  }
  m = IliZadnja(p, NajlaksaMreza(true, MinimalnaArmatura(d), 0, d.sMax, e.sMax, p.Katalog));
  PostaviArmaturu(d, m, true, 0, 0, p.Katalog);
  if (d.AsPotr > d.AsStv) DopuniSipkama(p, d, m, true, p.u.FiMin, d.sMax);
  RazdjelnaPremaGlavnoj(e, d);
  PostaviArmaturu(e, m, false, 0, 0, p.Katalog);
  if (e.AsPotr > e.AsStv) DopuniSipkama(p, e, m, false, std::min(p.u.FiMin, 8), e.sMax);
}

// Meshes + bars: the mesh covers the minimum, bars between its wires (at up to twice the
// spacing limit) add the rest.
void DonjaMrezaSaSipkama(const TProlaz& p, TLokacija& d, TLokacija& e) {
  const double asMinE = e.Razdjelna ? 0.0 : MinimalnaArmatura(e);
  const int m =
      IliZadnja(p, NajlaksaMreza(true, MinimalnaArmatura(d), asMinE, d.sMax, e.sMax, p.Katalog));
  PostaviArmaturu(d, m, true, 0, 0, p.Katalog);
  if (!(d.AsStv + Tolerancija >= d.AsPotr)) DopuniSipkama(p, d, m, true, p.u.FiMin, 2 * d.sMax);
  DopuniZaPreklop(p, d, m, true, 2 * d.sMax);
  RazdjelnaPremaGlavnoj(e, d);
  PostaviArmaturu(e, m, false, 0, 0, p.Katalog);
  if (!(e.AsStv + Tolerancija >= e.AsPotr)) DopuniSipkama(p, e, m, false, p.u.FiMin, 2 * e.sMax);
  DopuniZaPreklop(p, e, m, false, 2 * e.sMax);
}

// The strongest mesh whose longitudinal spacing is allowed (the first of equals), else the last.
int NajjacaMreza(const TProlaz& p, double sMax) {
  int naj = -1;
  for (int i = 0; i <= ZadnjaMreza(p.Katalog); ++i) {
    const TMreza& m = MrezaKataloga(p.Katalog, i);
    if (m.RazmakUzduzne > sMax + Tolerancija) continue;
    if (naj < 0 || AsUzduzne(m) > AsUzduzne(MrezaKataloga(p.Katalog, naj))) naj = i;
  }
  return IliZadnja(p, naj);
}

}  // namespace

void DonjeMreze(const TProlaz& p) {
  TLokacija& d = p.r.Lok[static_cast<std::size_t>(GlavnaDonja(p.r))];
  TLokacija& e = p.r.Lok[static_cast<std::size_t>(SporednaDonja(p.r))];
  if (p.u.TipArmature == 1) {
    DonjaMrezaBezSipki(p, d, e);
  } else {
    DonjaMrezaSaSipkama(p, d, e);
  }
  UpozoriAkoNedostaje(p, d);
  UpozoriAkoNedostaje(p, e);
}

void GornjeMreze(const TProlaz& p, TLokacija& l) {
  const double sP = RazmakSporedne(p.u, NadUpetimRubom(p.u, l));
  int m = NajlaksaMreza(true, l.AsPotr, 0, l.sMax, sP, p.Katalog);
  if (m >= 0) {
    PostaviArmaturu(l, m, true, 0, 0, p.Katalog);
  } else {
    if (p.SPorukama) {
      DodajPoruku(p.r, "Napomena: za \"" + l.Naziv +
                           "\" nijedna mreža ne pokriva potrebnu armaturu - dodane su šipke "
                           "(mreža + šipke).");
    }
    m = NajjacaMreza(p, l.sMax);
    PostaviArmaturu(l, m, true, 0, 0, p.Katalog);
    DopuniSipkama(p, l, m, true, p.u.FiMin, l.sMax);
    UpozoriAkoNedostaje(p, l);
  }
  if (l.UStremen) l.Opis += " + U %%c" + FmtZarez(0, l.FiU) + "/" + FmtRazmakCm(l.RazmakU);
  l.FiRazdjelne = l.RazmakRazdjelne = 0.0;
}

}  // namespace calc

}  // namespace zopra

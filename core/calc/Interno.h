// Steps of the calculation shared between the files of core/calc; nothing outside includes it.
#pragma once

#include "core/ZopraCalc.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace zopra::calc {

// ---- Steps of Proracunaj, in their order ----

// Design strengths, moduli and the limiting reduced moment.
void IzracunajMaterijale(const TUlaz& u, TRezultat& r);
// Self weight and the ultimate, characteristic and quasi-permanent loads, kN/m2.
void IzracunajOpterecenja(const TUlaz& u, TRezultat& r);
// Shorter and longer span, side ratio and one-way/two-way decision.
void IzracunajGeometriju(const TUlaz& u, TRezultat& r);
// Moment, reaction and deflection coefficients: beam strip or plate solution, and for a slab
// with a continuous edge the field coefficients with those edges released and the support
// values of those edges from the two fields either side. A given plate solution (ploca: as
// entered, oslobodjena: released, susjedi: the neighbours) that belongs to the input is copied
// instead of solved.
void IzracunajSile(const TUlaz& u, TRezultat& r, const TRezFD* ploca,
                   const TRezFD* oslobodjena = nullptr, const TNiz1<TRezFD>* susjedi = nullptr);
// The six design locations with their moments, spacing limits and start reinforcement.
void PostaviLokacije(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog);
// Design passes of effective depths, bending design and reinforcement selection, until the
// reinforcement chosen and the depths it gives agree.
void ProjektirajArmaturu(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog);
// Errors of the bending design; they clear the verdict.
void ProvjeriSavijanje(TRezultat& r);
// Stresses and crack widths of every active location, with their warnings.
void ProvjeriGSUSvihLokacija(const TUlaz& u, TRezultat& r);
// Shear without shear reinforcement at edges 1..4, once the detailing lengths and the anchorage
// at the supports are known: rho,l counts only steel that is anchored beyond the section.
void ProvjeriPosmik(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog);
// Long-term deflection of the main direction, with its warning.
void ProvjeriProgib(const TUlaz& u, TRezultat& r);
// Span/depth ratio against the limiting slenderness, informative.
void ProvjeriVitkost(const TUlaz& u, TRezultat& r);
// Detailing lengths of the top reinforcement and U-bars.
void DuljineArmature(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog);
// Empties Pozicije, Listovi and MrezeRekap, then lays out the bar positions.
void PopisPozicija(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog);
// Bottom mesh sheets, then top meshes over edges 1..4, and the mesh schedule.
void PolozMreze(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog);
// Bar recapitulation, steel masses, concrete volume and formwork area.
void Kolicine(const TUlaz& u, TRezultat& r);

// ---- Shared by the steps ----

void DodajPoruku(TRezultat& r, std::string poruka);

// Main bottom location (bars along the shorter span) and the secondary one.
int GlavnaDonja(const TRezultat& r);
int SporednaDonja(const TRezultat& r);

// Thickness h in mm, as the section formulas use it.
double DebljinaMm(const TUlaz& u);

// A field quantity (moment, deflection) of one combination of total load p [kN/m2] from its
// coefficient k on the slab as entered: k p; with the imposed load on alternate fields
// k (p - qPola) + max(k, kOslobodjeno) qPola, qPola being half the imposed load of the
// combination (the larger of the alternate and the full arrangement).
double PoljeKombinacije(const TRezultat& r, double k, double kOslobodjeno, double p, double qPola);

// Least areas a pass must require of each location [cm2/m]: the area to provide and the minimum
// area the mesh must cover. They hold a design that alternates between two choices to the
// larger of the requirements met along the way, so that it settles.
struct TPragovi {
  std::array<double, 6> AsPotr{}, AsMin{};
};

// One design pass. The notes and warnings of the selection are written only when SPorukama; the
// driver keeps those of the pass whose reinforcement it keeps.
struct TProlaz {
  const TUlaz& u;
  TRezultat& r;
  const TKatalogMreza& Katalog;
  bool SPorukama;
  const TPragovi* Pragovi = nullptr;
};

// Effective depths from the reinforcement the locations hold, bending design, and the choice of
// new reinforcement for the depths.
void ProlazProjekta(const TProlaz& p);
// The reinforcement the locations hold, judged at the depths it gives itself: depths, bending
// design, required areas and AsOK; nothing is chosen anew.
void ProcijeniNaVlastitojVisini(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog);

// The least area of a location: the larger of the minimum for ductility and the one for crack
// control [cm2/m].
double MinimalnaArmatura(const TLokacija& l);
// Largest spacing of secondary (distribution or transverse) bars [mm]: min(3 h, 400 mm) where
// the moment is largest (the field, over clamped or continuous edges), else min(3,5 h, 450 mm).
double RazmakSporedne(const TUlaz& u, bool najveciMoment);
// Distribution reinforcement of a one-way slab lies in the field, where the moment is largest.
void OgraniciRazmakRazdjelne(const TUlaz& u, TRezultat& r);
// The top location over edge rub lies where the moment is largest: the edge is clamped.
bool NadUpetimRubom(const TUlaz& u, const TLokacija& l);

// Distribution reinforcement takes a fifth of the main reinforcement actually provided, and at
// least what its own design moment asks (the plate's along the longer side, As1 of razdjelna).
double PotrebnaRazdjelna(const TLokacija& glavna, const TLokacija& razdjelna);
// Structural top reinforcement takes a quarter of the bottom reinforcement it belongs to.
double PotrebnaKonstruktivna(const TRezultat& r, const TLokacija& l);
// The provided area reaches the required one (round-off aside).
bool PokrivaPotrebnu(const TLokacija& l);

// Bars kind: bottom locations, and one support location with its distribution bars.
void DonjeSipke(const TProlaz& p);
void GornjeSipke(const TProlaz& p, TLokacija& l);
// Mesh kinds: the bottom mesh (with bars where it falls short), and one support location.
void DonjeMreze(const TProlaz& p);
void GornjeMreze(const TProlaz& p, TLokacija& l);

// Bars only for location l from fiOd up to the input's FiMax within l.sMax.
void OdaberiSipkeLokacije(const TProlaz& p, TLokacija& l, int fiOd, double asTrazeno);
// The warning of a location whose reinforcement cannot reach asTrazeno, in the last pass only.
void UpozoriNedostatak(const TProlaz& p, const TLokacija& l, double asTrazeno);

// ---- Detailing, shared by its files ----

// Clamped edge with a neighbouring field: the support moment is shared with the neighbour.
bool KontinuiraniRub(const TUlaz& u, int rub);
// Top location over edge rub (1..4).
TLokacija& LokacijaRuba(TRezultat& r, int rub);
const TLokacija& LokacijaRuba(const TRezultat& r, int rub);
// Both wire diameters of mesh m [mm]: the depth its two layers take; 0 for no mesh (-1).
double DebljinaMreze(const TKatalogMreza& katalog, int m);
// Depth [mm] of the main wires of the top mesh of location l (measured like d, from the
// underside): the location's depth, or, where bars are added under the mesh, the depth of those
// bars raised by their radius, the cross wire and half the main wire.
double DubinaGornjeMreze(const TLokacija& l, const TKatalogMreza& katalog);

// The one rule of the slab's outer faces. An edge's outer face (at -t/2 or L + t/2) is a concrete
// face unless a neighbouring field goes on beyond it, clamped or simply supported alike. At a face
// every bar, wire and chair keeps cnom to it, the bottom bars hook up, the top strip hooks down
// and U-bars close the edge; with concrete beyond, the bottom bars end straight in the support,
// the top strip runs on into the neighbour and no U-bars are laid.
bool RubJePloha(const TUlaz& u, int rub);
// The coordinate (x for edges 1 and 2, y for 3 and 4) [m] that lies `unutra` [m] inside the axis
// of edge rub, towards the slab.
double KoordinataOdRuba(const TUlaz& u, int rub, double unutra);
// The coordinate (x for edges 1 and 2, y for 3 and 4) [m] nearest edge rub where a bar may lie
// along it, or a straight bar end stop: the inner face of the support (t/2 from the edge axis),
// moved in as far as the cover to the outer face needs. `odmak` [m] is what the body reaches out
// beyond that coordinate: the radius of a bar along the edge, 0 for the flat end of a bar.
double UzRub(const TUlaz& u, int rub, double odmak);
// The coordinate [m] of the axis of a vertical piece (a hook, the web of a U-bar) of radius r [m]
// at edge rub: cnom + r inside the outer face, so its surface keeps the cover.
double KrajUzRub(const TUlaz& u, int rub, double r);
// Length [m] rounded down to whole centimetres: a hook or leg never reaches past where it may end.
double NaCmNadolje(double m);

// Plan rectangle [m]: x from X1 to X2, y from Y1 to Y2.
struct TPravokutnik {
  double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
};
// Area the top reinforcement over edge rub covers: from the detailing lengths across the edge,
// between the inner faces of the two crossing supports along it.
TPravokutnik PodrucjeGornje(const TUlaz& u, const TRezultat& r, int rub);

// ---- Stacking where bodies meet (all in m) ----

// Level of the top of the bottom layers (bars of both directions and the bottom mesh) and of the
// underside of the lowest top layer (bars with their distribution bars, a mesh and the bars
// added under it), from the slab's underside.
double VrhDonjihSlojeva(const TUlaz& u, const TRezultat& r, const TKatalogMreza& katalog);
double DnoGornjihSlojeva(const TUlaz& u, const TRezultat& r, const TKatalogMreza& katalog);
// Diameter of the bottom bars that hook up at edge rub (0 where none do).
double PromjerDonjeKuke(const TUlaz& u, const TRezultat& r, int rub);
// Axis of the hook of top bars of diameter fi [mm] at edge rub, from its outer face: 15 mm inside
// the cover (a bar thicker than 30 mm by its radius), and inside the bottom bars' hooks there.
double OsGornjeKuke(const TUlaz& u, const TRezultat& r, int rub, double fi);
// Axis of the web of the U-bars at edge rub, from its outer face: inside the hooks there.
double OsHrptaU(const TUlaz& u, const TRezultat& r, int rub);
// Which bodies standing at an edge a bar running along it meets: the lowest bottom layer passes
// under every hook; the upper bottom layer meets the hooks of the lower one; a top bar or a U-leg
// meets those, the top bars' hooks and the U-webs.
enum class TSlojReda { DonjiPrvi, DonjiDrugi, Gornji };
// The place (x at edges 1 and 2, y at 3 and 4) nearest edge rub for a bar of radius rs running
// along it, the first of a row: inside the cover and inside the hooks and webs it meets there.
double PrviUzRub(const TUlaz& u, const TRezultat& r, int rub, TSlojReda sloj, double rs);

// Chairs under the top reinforcement, once the bars and the mesh sheets lie: area, grid points,
// heights and their schedule positions.
void PostaviJahace(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog);

// Distribution coefficient zeta = 1 - beta (Mcr/M)^2 of EN 1992-1-1 (7.19), beta = 0,5 for
// sustained loading, M the largest service moment that has cracked the section (the
// characteristic one: a crack once open stays open); 0 while M <= Mcr.
double KoeficijentRaspodjele(double mcr, double m);

// The slab's deflection per unit of a uniform curvature imposed in both directions [m2]: the
// one-way strip's closed form by its ends, the plate's from its solution for unit load.
double KoeficijentSkupljanja(const TUlaz& u, const TRezultat& r);
// Shrinkage curvatures of the main section and the deflection they add (after Zeta is set).
void ProgibOdSkupljanja(const TUlaz& u, TRezultat& r);
// The deflection after the partitions are built against Lmin/500, with its warning (after w).
void ProvjeriProgibNakonPregrada(const TUlaz& u, TRezultat& r);

// Corner zones: extent from the plate's top Wood–Armer moments against the edges' top steel,
// design of their two locations, with their errors and warnings (after the detailing lengths).
void ProjektirajKutove(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog);
// The corner bars as schedule positions, under every other top layer (after the mesh sheets).
void PozicijeKutova(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog);
// The structural top steel over simply supported edges left out by the user's choice: a warning.
void UpozoriBezKonstruktivne(const TUlaz& u, TRezultat& r);

// ---- Continuous edges: the two fields either side ----

// Poisson's ratio and the grid intervals along the shorter span of every plate solution.
inline constexpr double NiPloce = 0.2;
inline constexpr int IntervalaPloce = 30;

// What a unit edge moment (per m of edge) does to a field at the edge it acts on, for unit
// rigidity D: the rotational stiffness K = m / theta [1/m] and the edge shear it adds, V / m
// [1/m]. Beam strip of span a [m] (K = 3/a or 4/a, V/m = 1/a or 1,5/a), or plate of span a
// across and width b along the edge under m sin(pi y / b), side edges simply supported; the far
// edge simply supported or clamped.
struct TOdzivRuba {
  double Krutost = 0, PosmikPoMomentu = 0;
};
TOdzivRuba OdzivTrake(double a, bool daljnjiUpet);
TOdzivRuba OdzivPloce(double a, double b, double nu, bool daljnjiUpet);
// Support moment of two fields meeting at one edge, all other edges held, from their fixed-end
// moments m1, m2 (magnitudes) and stiffnesses k1, k2 (one cycle of moment distribution, exact
// for one free joint).
double RaspodijeljeniMoment(double m1, double k1, double m2, double k2);
// The neighbouring field beyond each continuous edge of a two-way slab, as a plate with that edge
// clamped (empty elsewhere and for a one-way slab).
TNiz1<TRezFD> PloceSusjeda(const TUlaz& u);
// Support moments and shears over the continuous edges from the two-field analysis; kMRub and
// kVRub hold the clamped field's values on entry. Given neighbour plates that belong to the
// input are used instead of solved.
void SileKontinuiranihRubova(const TUlaz& u, TRezultat& r, const TNiz1<TRezFD>* susjedi);

// A one-way slab with its plate solved (r.FD, and r.FDOslobodjena with a continuous edge): the
// coefficients its ends and corners take from the plate where it asks more than the strip, and
// the reach of its end zones (KrajeviTrake.cpp).
void KrajeviTrake(TRezultat& r);

// ---- Anchorage of the bottom steel at a simple support (EN 1992-1-1, 8.4, 9.2.1.4, 9.3.1.2) ----

// Tie force at a simple support, kN/m: F_E = |VEd| a_l / z (9.2.1.4(2), eq. 9.3), VEd [kN/m],
// the shift a_l and the lever arm z in one unit.
double SilaVlacnogZategaOslonca(double vEd, double al, double z);
// Steel stress the anchorage develops, MPa: sigma,sd = F_E / As, F_E [kN/m], As [cm2/m], never
// above fyd (8.4.3(2)).
double NaprezanjeSidrenja(double fE, double as, double fyd);
// Basic required anchorage length, m: lb,rqd = (fi / 4) (sigma,sd / fbd) (8.4.3(2), eq. 8.3),
// fi [mm], sigma,sd and fbd [MPa].
double OsnovnaDuljinaPriNaprezanju(double fi, double sigmaSd, double fbd);
// Least anchorage length in tension, m: lb,min = max(0,3 lb,rqd; 10 fi; 100 mm) (8.4.4(1),
// eq. 8.6), lb,rqd [m], fi [mm].
double NajmanjaDuljinaSidrenja(double lbRqd, double fi);
// alpha1 of a bar in tension (8.4.4, Table 8.2): 0,7 for a standard bend or hook where
// cd = min(a/2, c1) > 3 fi, else 1,0 (straight bars, or too little concrete around the bend);
// cd and fi in mm.
double Alfa1Oblika(bool kuka, double cd, double fi);
// alpha5 of the pressure p [MPa] transverse to the plane of splitting along lbd (Table 8.2):
// 1 - 0,04 p within 0,7 .. 1,0.
double Alfa5Pritiska(double p);
// Design anchorage length, m: lbd = alpha1 alpha5 lb,rqd >= lb,min (8.4.4(1), eq. 8.4).
double ProracunskaDuljinaSidrenja(double alfa1, double alfa5, double lbRqd, double lbMin);
// Length the support offers, m: from its face to the bar end, which keeps the cover cnom [mm] to
// the outer face: t - cnom.
double RaspolozivaDuljinaUOsloncu(double t, double cnom);
// A bar's up-hook of height `kuka` [m] counts as a standard bend (8.4.1, Figure 8.1 b) when its
// straight tail past a bend round a mandrel of 4 fi is at least 5 fi: kuka >= 7,5 fi.
bool KukaJeStandardna(double kuka, double fi);

// Embedment [m] of a straight top bar end beyond the inner face of its support: t/2 [m] to the
// edge axis and DuljinaSusjed [m] on beyond it (to the end in the support or in the neighbour).
double UgradnjaRavnogKraja(double t, double duljinaSusjed);
// Top bars whose hook has no room (its height rounds down to 0) end straight: that end must hold
// lbd (8.4.4) beyond the support's face, else the design fails naming the edge.
void ProvjeriRavneKrajeveGornjih(const TUlaz& u, TRezultat& r);
// The check of every simply supported edge that carries load, with its error message; the bottom
// bar positions must lie.
void ProvjeriSidrenjeOslonca(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog);

// ---- Laps of welded-mesh sheets lapped in two layers (EN 1992-1-1, 8.7.5) ----

// Main wires lapped in two layers may all be lapped in one section where the fabric's area per
// metre (As/s)prov [mm2/m] is at most 1200 mm2/m, else at most 60 % of them (8.7.5.1(6)).
bool PreklopJeDopustenUJednomPresjeku(double asPoM);
// The largest share M/Mmax [0..1] of the moment the main wires of zone `zona` (0 the bottom mesh,
// 1..4 the top strip over that edge) running along x (uzX) or y carry over a lap from `od` to
// `doo` [m, plan coordinate along them]: in the field the moment of the span as a beam with the
// end moments of its edges (simply supported, or clamped at one or both ends); over an edge
// falling linearly from the edge's axis to the strip's end on either side (above the hogging
// curve).
double UdioMomentaPreklopa(const TUlaz& u, const TRezultat& r, int zona, bool uzX, double od,
                           double doo);
// Main wires lapped in two layers where their stress exceeds 0,8 fyd (8.7.5.1(4)): the share of
// MEd there must be held with the lapped sheet's depth, the layer farther from the tension face
// (8.7.5.1(5)); the design fails where it is not, with a note where it is. After zone `zona`'s
// sheets are laid with mesh m.
void ProvjeriPreklopeGlavnihZica(TRezultat& r, const TKatalogMreza& katalog, int zona, int m,
                                 bool uzduzneX);

// Lap of distribution wires of diameter fi [mm] crossed by wires at the pitch korak [mm], m
// (8.7.5.2, Table 8.4): up to 6 mm at least 150 mm and one pitch; above 6 to 8,5 mm 250 mm and
// two pitches; above 8,5 to 12 mm 350 mm and two pitches. 0 for thicker wires, which the table
// does not cover: they are lapped as main wires.
double PreklopRazdjelnihZica(double fi, double korak);
// The laps [m] the sheets of mesh m of zone `zona` (0 the bottom mesh, 1..4 the top strip over
// that edge) are laid with over the rectangle p, {along the sheet length, across it}: the larger
// of the entered Preklop and the lap the wires need. Records them in r.PreklopiMreza; a needed
// lap longer than half the sheet's side is laid at that half and fails the design.
std::pair<double, double> PreklopiZone(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog,
                                       int zona, int m, bool uzduzneX, const TPravokutnik& p);

// ---- Bars longer than the stock length (EN 1992-1-1, 8.7.2 and 8.7.3) ----

// alpha6 of a lap (8.7.3(1)): (rho1 / 25)^0,5 within 1,0 .. 1,5, rho1 [%] the share of bars
// lapped within 0,65 l0 of the lap's centre.
double Alfa6Preklopa(double postotak);
// Lap length of bars, m: l0 = alpha6 lb,rqd >= l0,min = max(0,3 alpha6 lb,rqd; 15 fi; 200 mm)
// (eq. 8.10 and 8.11 with alpha1..alpha5 = 1), lb,rqd [m], fi [mm].
double DuljinaPreklopaSipki(double alfa6, double lbRqd, double fi);
// One piece of a lapped bar, cm from the bar's start along its plan line.
struct TKomadSipke {
  long Od = 0, Do = 0;
};
// Pieces of a bar of plan length L [cm] with hooks hA, hB [cm] at its ends, cut from stock of S
// [cm] and lapped by l0 [cm]: a whole stock length centred on c [cm] (the largest moment, moved
// in from the ends as needed), then whole stock lengths outwards, each lapping the one before by
// l0; an end piece holds its hook within S.
std::vector<TKomadSipke> KomadiSipke(long L, long hA, long hB, long S, long l0, long c);
// Appends position p; where its developed length exceeds the stock length, as pieces lapped end
// to end, the laps away from najveciMoment (the plan coordinate, along the bar, of the largest
// moment), neighbouring bars' laps 1,3 l0 apart where the pieces allow (alternate bars then form
// two positions), else all lapped in one section.
void DodajUNabavnimDuljinama(const TUlaz& u, TRezultat& r, TPozicija p, double najveciMoment);

// ---- Fire resistance (EN 1992-1-2, 5.7) ----

// The tabulated check of the required fire resistance into r.Pozar, with a message for each
// thickness or axis distance short; nothing when none is required. After the top steel's lengths.
void ProvjeriPozar(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog);

// ---- U-bars nested in the mesh (USipkeUMrezi.cpp) ----

// Where the U-bars of an edge lie when their legs nest among the mesh wires that run their way
// (in m): the lower leg's axis, the U height (axis to axis, whole centimetres) and the row along
// the edge (first bar, step, count). UMrezi is false where they keep to the stacked rule: no room
// between the wires.
struct TUSipkeRuba {
  bool UMrezi = false;
  double Dno = 0, Visina = 0, Prvi = 0, Korak = 0;
  int Komada = 0;
};
// The mesh sheets the design will lay, laid once before the bars so the U-bars can find the
// wires; r's sheets, mesh schedule and laps are left empty. Empty where no edge has U-bars.
std::vector<TListMreze> ListoviZaUSipke(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog);
// The U-bars of edge rub among the sheets `listovi`, those of edges 1 and 2 already in r.Pozicije:
// the least height of at least najmanjaVisina [m] (the bend), else the tallest below it.
TUSipkeRuba USipkeUMrezi(const TUlaz& u, const TRezultat& r, const TKatalogMreza& katalog,
                         const std::vector<TListMreze>& listovi, int rub, double najmanjaVisina);
// The coordinate of the bottom mesh's border wire of radius rz [m] at edge rub: rz inside the
// cover, and at an edge with U-bars inside their webs, touching them.
double KrajDonjeMreze(const TUlaz& u, const TRezultat& r, int rub, double rz);

}  // namespace zopra::calc

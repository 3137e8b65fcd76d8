// The design calculation of one slab: materials, load combinations, internal forces, design of
// the six locations, ultimate and serviceability checks, detailing, schedules and quantities.
#pragma once

#include "core/ZopraFD.h"
#include "core/ZopraTypes.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zopra {

// One design location: 0 field bottom x, 1 field bottom y, 2..5 top zone over edges 1..4.
// Units: moments kNm/m, depths and diameters mm, areas cm2/m, stresses MPa, lengths m.
struct TLokacija {
  bool Aktivna = false;
  std::string Naziv;
  std::int32_t Smjer = 0;  // bar direction: 0 = x, 1 = y
  bool Gornja = false;
  bool Konstruktivna = false;  // structural top reinforcement without a design moment
  bool Razdjelna = false;      // distribution reinforcement of a one-way slab
  std::int32_t Rub = 0;        // edge 1..4 of a support location, 0 in the field
  double k = 0;                // moment coefficient, m2
  double MEd = 0, Mk = 0, Mqp = 0;
  double d = 0;
  double MiEd = 0, Omega = 0, Ksi = 0, z = 0;
  double As1 = 0, AsMin = 0, AsMax = 0, AsPotr = 0;
  double sMax = 0;
  double Fi = 0, Razmak = 0;  // bars; Fi = 0 means no bars
  std::int32_t Mreza = -1;    // catalogue index, -1 = none
  bool MrezaUzduzne = false;  // this direction carried by the mesh's longitudinal wires
  double AsMreze = 0, AsSipki = 0, AsStv = 0;
  double FiEkv = 0;
  std::string Opis;
  double FiRazdjelne = 0, RazmakRazdjelne = 0;
  double SigmaS = 0, SigmaSk = 0, SigmaC = 0;
  double x = 0, wk = 0, SrMax = 0, Mcr = 0;
  bool Raspucano = false;
  bool SavijanjeOK = false, PukotineOK = false, NaprezanjaOK = false, AsOK = false;
  bool UStremen = false;
  double FiU = 0, RazmakU = 0;
  double DuljinaU = 0, DuljinaPolje = 0, DuljinaSusjed = 0, VisinaKuke = 0;  // m
  // Least area for crack control of a main (bending) location, 0 for structural and
  // distribution reinforcement; the selection treats it like AsMin (the larger governs).
  double AsMinPuk = 0;
  // Cracked only by the characteristic moment: Mqp <= Mcr < Mk.
  bool RaspucanoOdMk = false;
  // Concrete stress under the characteristic combination (cracked, short-term), MPa, and its
  // limit 0,6 fck, which applies in the exposure classes XD, XF and XS only.
  double SigmaCk = 0;
  bool SigmaCkOK = true;
  // Spacing of the mesh wires that carry this direction [mm]; 0 without a mesh.
  double RazmakMreze = 0;
};

// One position of the bar schedule; plan coordinates in m, diameter in mm.
struct TPozicija {
  std::int32_t Broj = 0;
  double Fi = 0;
  std::uint8_t Oblik = 0;  // 0 straight, 1 straight with hook(s), 2 U-bar, 3 chair
  double Duljina = 0, KukaA = 0, KukaB = 0;
  std::int32_t Komada = 0;
  double Razmak = 0;
  std::string Opis;
  std::int32_t Lokacija = 0;  // design location 0..5, -1 for chairs
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  double KorakX = 0, KorakY = 0;
  double Visina = 0;
  bool Gornja = false;
  // A bar longer than the stock length is laid as pieces lapped end to end: the piece's number
  // 1, 2, ... along the bar (0 for a whole bar), and the lap [m] with the next piece (0 for the
  // last) by alpha6 for the share of the bars lapped in one section.
  std::int32_t Komad = 0;
  double Preklop = 0, Alfa6 = 0;
};

// One laid mesh sheet piece, m.
struct TListMreze {
  std::int32_t Mreza = -1;
  double X = 0, Y = 0, Dx = 0, Dy = 0;
  bool UzduzneX = false;
  bool Gornja = false;
  double Visina = 0;
  // The whole sheet of the order the piece is cut from: 1, 2, ... over the whole result in the
  // order laid. The mesh schedule counts these sheets; 0 for a piece laid by hand in a test.
  std::int32_t List = 0;
  // The piece's mark "M<Oznaka>": the same for pieces of one mesh and zone cut to one size (to
  // the centimetre), numbered 1, 2, ... in the order first laid; 0 until marked.
  std::int32_t Oznaka = 0;
  // The zone the piece belongs to: 0 the bottom mesh, 1..4 the top strip over that edge.
  std::int32_t Zona = 0;
};

// The lap of one wire direction of the mesh sheets of one zone, the sheets lapped in two layers
// (EN 1992-1-1, 8.7.5): main wires l0 = alpha7 lb,rqd >= l0,min at the wires' design stress,
// distribution wires by Table 8.4. Units: mm for wires, MPa, m for lengths.
struct TPreklopMreze {
  bool Postoji = false;      // the zone is laid with sheets
  bool Glavne = false;       // main wires (8.7.5.1), else distribution wires (8.7.5.2)
  double Fi = 0, Korak = 0;  // the lapped wire; the pitch of the wires crossing the lap
  double SigmaSd = 0, Alfa6 = 0, LbRqd = 0;
  double AsPoM = 0;  // mm2/m, the lapped wires' area per metre of lap (As/s)prov
  // Main wires: the largest share M/Mmax of the zone's moment over the laps laid (0 without
  // laps), the wires' stress there [MPa], and where it exceeds 0,8 fyd the moment resistance
  // [kNm/m] with the lapped sheet's depth, which must hold that share of MEd (8.7.5.1(4), (5)).
  double UdioMomenta = 0, SigmaUPreklopu = 0, MRdGornjegLista = 0, MEdUPreklopu = 0;
  double Potrebno = 0;  // the least lap the Eurocode asks for
  double Polozeno = 0;  // the lap laid: the larger of Potrebno and the entered Preklop
};

// One line of the mesh schedule.
struct TMrezaStavka {
  std::int32_t Mreza = -1;
  bool Gornja = false;
  std::int32_t Listova = 0;
  double Masa = 0;  // kg
};

// One line of the bar recapitulation by diameter.
struct TSipkaStavka {
  double Fi = 0;       // mm
  double Duljina = 0;  // m, total
  double Masa = 0;     // kg
};

struct TTocka {
  double X = 0, Y = 0;
};

// The verdict of each family of checks of a result: true when every check of the family passes.
struct TOcjene {
  bool RacunOK = false;       // every number the checks and the quantities are made of is finite
  bool SavijanjeOK = false;   // mi,Ed <= mi,lim at every active location
  bool ArmiranjeOK = false;   // As,req reached, As <= As,max, a depth left, the detailing built
  bool PosmikOK = false;      // VEd <= VRd,c at every edge
  bool PukotineOK = false;    // wk within the limit at every active location
  bool NaprezanjaOK = false;  // service stresses within their limits at every active location
  bool ProgibOK = false;      // long-term deflection within L/Progib
  bool PregradeOK = false;    // the deflection after the partitions within Lmin/500
  bool VitkostOK = false;     // span/depth ratio within the limiting slenderness
  bool PozarOK = false;       // thickness and axis distances of the required fire resistance
  bool operator==(const TOcjene&) const = default;
};

// Corner reinforcement where two edges meet of which at least one is simply supported: top bars
// of both directions (x under y or y under x, below every other top layer) over the zone where
// the top Wood–Armer moment exceeds what the edges' own top steel resists. Plan coordinates of
// the zone in m, from the corner of the edge axes.
struct TKutnaZona {
  std::int32_t RubX = 1, RubY = 3;  // the edge across x (1 or 2) and across y (3 or 4)
  std::string Naziv;                // "K1 (x=0, y=0)": its mark on the plan and its place
  double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
  // Share of the larger provided field steel the corner steel takes at least: 0,75 where both
  // edges are simply supported, 0,375 where one is clamped or continuous.
  double Faktor = 0;
  // Per direction x, y: the largest top Wood–Armer moment in the zone [kNm/m] and the least area
  // of the edges' own top steel over it [cm2/m]. The corner bars take what those bars leave:
  // their MEd is the largest excess of the moment over the edges' resistance at a node.
  std::array<double, 2> MEdNajveci{}, AsRubova{};
  std::array<TLokacija, 2> Lok;  // top x, top y
};

// Anchorage of the bottom reinforcement in the support of a simply supported edge that carries
// load (EN 1992-1-1, 9.2.1.4 and 9.3.1.2(1)): the tie force F_E = |VEd| a_l / z with a_l = d,
// anchored by lbd (8.4.4) from the support's face within t - cnom. Where the bars and the mesh
// wires both cross the edge, the one whose anchorage is the longer is kept. Units: kN/m, MPa,
// mm for the diameter, m for lengths.
struct TSidrenjeOslonca {
  bool Provjereno = false;  // false: the edge is clamped or carries nothing
  bool Mreza = false;       // the governing steel is a mesh wire (straight end)
  bool Kuka = false;        // the governing bar ends in a hook that counts as a standard bend
  double FE = 0, SigmaSd = 0, Fi = 0;
  double Alfa1 = 1, Alfa5 = 1, LbRqd = 0, LbMin = 0, Lbd = 0;
  double Raspolozivo = 0;  // t - cnom from the face of the support
  bool OK = true;
};

// Fire resistance of a solid slab by the tabulated data of EN 1992-1-2, 5.7 (Table 5.8; 5.7.3 for
// a slab continuous over a support). Lengths in mm.
struct TPozar {
  bool Zahtijevano = false;  // false: no fire resistance asked for, nothing below is checked
  int Minuta = 0;            // the standard fire's period: 30 .. 240
  bool Odvaja = true;        // criteria E and I too: the thickness hs is checked
  // The table's column of the axis distance: 0 one-way, 1 two-way ly/lx <= 1,5 (also every
  // continuous slab), 2 two-way 1,5 < ly/lx <= 2.
  int Stupac = 0;
  bool Kontinuirana = false;  // assessed as continuous over a support (5.7.3)
  std::string Razlog;         // why that column, in the report's words
  double hs = 0, hsMin = 0;   // the slab with its non-combustible floor finish, and the least
  double aMin = 0;            // the least axis distance of the bottom steel
  // Per direction x, y: whether its bottom steel carries the load in fire (a one-way slab's
  // distribution steel does not), and its axis distance from the underside; with two layers of a
  // direction (mesh and bars), their average weighted by area (5.2(15)).
  std::array<bool, 2> Nosiva{};
  std::array<double, 2> a{};
  bool hsOK = true, aOK = true;
};

struct TRezultat {
  bool Zadovoljava = false;
  std::vector<std::string> Poruke;
  double fcd = 0, fyd = 0, fctm = 0, fctk005 = 0, fctd = 0, Ecm = 0, EcEff = 0, Es = 0, AlfaE = 0;
  // Creep and shrinkage of the slab's concrete: the notional size h0 [mm]; phi(inf, t0) and the
  // final shrinkage strains [per mille] from its conditions (Annex B); and the values the
  // calculation takes: those, or the ones the user typed. EcEff = Ecm / (1 + Puzanje).
  double h0 = 0;
  double PuzanjeIzracunato = 0, EpsCd = 0, EpsCa = 0, EpsCsIzracunato = 0;
  double Puzanje = 0, EpsCs = 0;
  double MiLim = 0;
  double gVl = 0, gk = 0, pEd = 0, pk = 0, pqp = 0;  // kN/m2
  bool JedanSmjer = false;
  // A one-way slab: how far from each short edge's axis [m] its end zones reach (Lmin/2 at least,
  // further where the plate's main moment differs from the strip's by more than 5 %); the zones
  // take their design from the plate, the central part from the strip (EN 1992-1-1, 5.3.1(5)).
  double KrajnjaZona = 0;
  bool XKraci = false;
  double Omjer = 0, Lmin = 0, Lmax = 0;
  TRezFD FD;
  double kMx = 0, kMy = 0, kW = 0, Ni = 0;
  // The plate's largest |mxy| and its largest bottom Wood–Armer moments per direction, m2 per
  // unit load: the field bottom is designed for kMxWA, kMyWA (a strip: kMx, kMy, no twisting).
  double kMxy = 0, kMxWA = 0, kMyWA = 0;
  // Imposed load on alternate fields, for a slab with a continuous edge (clamped into a
  // neighbouring field): the field moments and the deflection add the slab as entered under the
  // permanent load and half the imposed one, and the slab with its continuous edges simply
  // supported under the other half. Support moments and shears keep the full load on the slab as
  // entered. False (and the fields below 0) when no edge that carries load is continuous.
  bool SahovskiRaspored = false;
  double kMxOslobodjeno = 0, kMyOslobodjeno = 0, kWOslobodjeno = 0;  // continuous edges released
  double qEdPola = 0, qkPola = 0, qqpPola = 0;  // half the imposed load per combination, kN/m2
  TNiz1<double> kMRub, kVRub;
  // |support moment| [m2] and reaction [m] per edge of the slab with its continuous edges
  // released (0 over a released edge's moment): a clamped edge next to a released one hogs more
  // under the alternating half of the imposed load, so its support moment and shear take the
  // envelope of both arrangements (EN 1990, EN 1992-1-1 5.1.3). 0 without the arrangement.
  TNiz1<double> kMRubOslobodjeno, kVRubOslobodjeno;
  // Over a continuous edge that carries load (clamped with a neighbouring field): this field's
  // support coefficient with the edge clamped [m2], the neighbouring field's with that edge
  // clamped [m2], and the share of their difference this field's stiffness draws (the moment
  // distribution of the two fields, Kontinuitet.cpp); 0 elsewhere. kMRub holds the result.
  TNiz1<double> kMRubUpeto, kMRubSusjeda, UdioPolja;
  // How far from a continuous edge's axis [m] the support moment keeps the top face in tension,
  // into this field and into the neighbouring one; the top steel reaches at least d beyond.
  TNiz1<double> NegativnoPolje, NegativnoSusjed;
  TNiz1<bool> NosiviRub;
  std::array<TLokacija, 6> Lok;
  // Corner zones with their own design locations; schedule positions of their bars have
  // Lokacija 6 + 2 x zone + direction.
  std::vector<TKutnaZona> Kutovi;
  // The plate with the continuous edges released, as the corners' twisting moments under the
  // imposed load on alternate fields need it; empty without the arrangement.
  TRezFD FDOslobodjena;
  std::int32_t MrezaDonja = -1;
  TNiz1<double> VEd, VRdc, dV, RoL;
  TNiz1<bool> PosmikOK;
  // Steel counted in rho,l of each edge's shear check: only the tension steel that extends at
  // least lbd + d beyond the support's face (EN 1992-1-1, 6.2.2(1)); false: it stops short and
  // rho,l is 0.
  TNiz1<bool> RoLBroji;
  TNiz1<double> RoLProduljenje, RoLPotrebno;  // m: how far it extends, lbd + d
  TNiz1<TSidrenjeOslonca> SidrenjeOslonca;
  double KrutostD = 0;
  double wEl = 0, wI = 0, wII = 0, Zeta = 0, w = 0, wLim = 0;
  double McrW = 0, MqpW = 0;
  // Characteristic moment of the main location: the largest service moment, which decides
  // whether the section is cracked and, when it is, zeta (kNm/m).
  double MkW = 0;
  // Shrinkage curvature 1/r,cs = eps,cs alfa,e S / I (7.21) of the uncracked and the cracked main
  // section and their mix by Zeta [1/m]; the slab's deflection per unit of imposed curvature [m2]
  // and the deflection the shrinkage adds [mm]. w is the load's deflection plus wCs.
  double KapaCsI = 0, KapaCsII = 0, KapaCs = 0, KoefSkupljanja = 0, wCs = 0;
  // The share of the deflection after the partitions are built (7.4.1(5)), mm: at their
  // installation the self weight's elastic and creep deflection and the shrinkage's up to that
  // age (uncracked: the least that may be deducted) with their creep coefficient and strain
  // [per mille] of that age; what follows, and its limit Lmin/500. True without partitions.
  double PuzanjePregrada = 0, EpsCsPregrada = 0;
  double wDoPregrada = 0, wPregrade = 0, wLimPregrade = 0;
  bool PregradeOK = true;
  double III = 0;
  bool ProgibOK = false;
  double LdStv = 0, LdGr = 0, KSustava = 0;
  bool VitkostOK = false;
  std::vector<TPozicija> Pozicije;
  std::vector<TListMreze> Listovi;
  std::vector<TMrezaStavka> MrezeRekap;
  // Laps of the mesh sheets by zone (0 bottom, 1..4 top strips over those edges): [0] the
  // longitudinal wires, lapped along the sheet length, [1] the transverse wires.
  std::array<std::array<TPreklopMreze, 2>, 5> PreklopiMreza{};
  std::vector<TSipkaStavka> SipkeRekap;
  std::vector<TTocka> JahaciTocke;
  // Schedule position of the chair at each of JahaciTocke (chairs of different heights are
  // different positions); empty: every chair belongs to every chair position.
  std::vector<std::int32_t> JahaciPozicije;
  // Whether the chair at each of JahaciTocke stands in a plane parallel to y (its top bar crosses
  // top bars along x); empty or false: parallel to x.
  std::vector<bool> JahaciUzY;
  double HJahaca = 0, AJahaca = 0;  // the tallest chair [m]; area under the top reinforcement
  double MasaSipki = 0, MasaMreza = 0, VBetona = 0, AOplate = 0;
  // 7 / Lmin for spans over 7 m carrying partitions liable to damage, else 1: the factor of the
  // limiting slenderness LdGr.
  double FaktorRaspona = 1;
  // Recommended largest crack width of the exposure class, mm, and whether the entered limit
  // stays within it.
  double wMax = 0;
  bool wkUGraniciRazreda = true;
  // False when the detailing cannot be built in the thickness (a bar, a U-bar or the chairs
  // without room); it clears Zadovoljava too.
  bool DetaljiOK = true;
  // The verdicts by family (OcijeniRezultat) and of the whole design: ultimate limit state,
  // serviceability and detailing. Zadovoljava keeps the ultimate limit state alone.
  TOcjene Ocjene;
  bool ProjektOK = false;
  TPozar Pozar;
};

// The document status a sheet and a report state of a design (ProjektOK): issued for construction
// only when every check passes.
inline constexpr std::string_view StatusNeZaIzvedbu = "NE ZADOVOLJAVA – NIJE ZA IZVEDBU";
inline constexpr std::string_view StatusZaIzvedbu = "za izvedbu";
// The status a document of the design states: the failing words whatever the project data say,
// else the status the project data give, StatusZaIzvedbu when they give none.
inline std::string StatusDokumenta(const TPodaciProjekta& p, bool projektOK) {
  if (!projektOK) return std::string(StatusNeZaIzvedbu);
  return p.Status.empty() ? std::string(StatusZaIzvedbu) : p.Status;
}

// The verdicts of a result by family, read from its flags and numbers, never from its messages:
// what Proracunaj stores in Ocjene, and what a caller that changed flags reads afresh. A cleared
// Zadovoljava without a bending or shear failure counts against the detailing.
TOcjene OcijeniRezultat(const TRezultat& r);
// Every family passes.
bool SveOcjene(const TOcjene& o);

// The whole design of one validated slab with the meshes of katalog (its indices are what the
// result's mesh fields hold). Engineering failures never throw: they leave flags, messages in
// Poruke and, for ultimate-limit-state failures, Zadovoljava false. Reads nothing else.
void Proracunaj(const TUlaz& ulaz, TRezultat& rez, const TKatalogMreza& katalog = Mreze);

// The same with the plate solution for unit load given: it depends only on the spans and the
// support of the edges, not on the thickness, loads, materials or reinforcement, so a caller that
// calculates one slab many times over may solve it once (PlocaUlaza). A solution that does not
// belong to the input (PlocaPripadaUlazu false) or nullptr is ignored and the plate solved anew.
void Proracunaj(const TUlaz& ulaz, TRezultat& rez, const TRezFD* ploca,
                const TKatalogMreza& katalog = Mreze);

// The plate solutions for unit load a calculation may use: the slab as entered, the slab with
// its continuous edges released to simply supported (empty without a continuous edge), and the
// neighbouring fields of the continuous edges.
struct TPloceUlaza {
  TRezFD Ploca, Oslobodjena;
  // The neighbouring field beyond each continuous edge, that edge clamped (empty elsewhere).
  TNiz1<TRezFD> Susjedi;
};
// The same with both solutions given (PloceUlaza); each that does not belong to the input is
// ignored and solved anew.
void Proracunaj(const TUlaz& ulaz, TRezultat& rez, const TPloceUlaza& ploce,
                const TKatalogMreza& katalog = Mreze);

// The plate solution Proracunaj uses for the input's spans and edges, a one-way slab's too (its
// ends and corners are designed from the plate, its central part as a strip).
TRezFD PlocaUlaza(const TUlaz& ulaz);
// The plate with the continuous edges of the input simply supported, as the arrangement of the
// imposed load on alternate fields needs it; empty without such an edge.
TRezFD OslobodjenaPlocaUlaza(const TUlaz& ulaz);
TPloceUlaza PloceUlaza(const TUlaz& ulaz);
// True when ploca is the solution Proracunaj would compute for this input: the same spans, grid,
// Poisson's ratio and clamped edges.
bool PlocaPripadaUlazu(const TRezFD& ploca, const TUlaz& ulaz);

// The reaction [kN/m] of edge rub under total load p [kN/m2] (qPola: half the imposed load of
// the combination): the envelope of the full load and the imposed load on alternate fields.
double ReakcijaRuba(const TRezultat& r, int rub, double p, double qPola);

// ---- Steps of the design, also called by the tests ----

// Distance [mm] from the cover face to the axis of the bottom reinforcement of location c, where
// location a forms the outer (lowest) layer and b the inner one; c is a or b.
double OdmakSloja(const TRezultat& r, int a, int b, int c, const TKatalogMreza& katalog = Mreze);

// Bending design of one location for its MEd and d (rectangular stress block, b = 1000 mm):
// MiEd, Omega, Ksi, z, As1, AsMin, AsMinPuk, AsMax and SavijanjeOK. Above MiLim the area is the one
// at MiLim.
void ProracunSavijanja(const TUlaz& u, const TRezultat& r, TLokacija& l);

// Bars from Promjeri within fiOd..fiDo at a spacing of at most sMax [mm] (multiples of 25, at
// least 75) giving at least asTrazeno [cm2/m] with the smallest area; ties go to the larger
// spacing, then the smaller diameter. Not found: Fi = fiDo at 75 mm.
struct TOdabirSipki {
  bool Nadjeno = false;
  double Fi = 0, Razmak = 0;  // mm
};
TOdabirSipki OdaberiSipke(int fiOd, int fiDo, double sMax, double asTrazeno);

// Writes mesh m (-1 = none; uzduzne: its longitudinal wires carry this direction) and bars
// fi/razmak [mm] into the location: areas, equivalent diameter, AsOK and the text.
void PostaviArmaturu(TLokacija& l, int m, bool uzduzne, double fi, double razmak,
                     const TKatalogMreza& katalog = Mreze);

// Reinforcement text of a location: "Q-335 + %%c10/20", "%%c8/17,5", "R-257 (poprečne)", "-".
std::string OpisArmature(const TLokacija& l, const TKatalogMreza& katalog = Mreze);

// Catalogue index of the lightest mesh with at least asUzd / asPop [cm2/m] and spacings within
// sMaxUzd / sMaxPop [mm]; a distribution direction (razdjelna) needs 20 % of the main wires.
// Equal masses go to the earlier entry; -1 when no mesh qualifies.
int NajlaksaMreza(bool razdjelna, double asUzd, double asPop, double sMaxUzd, double sMaxPop,
                  const TKatalogMreza& katalog = Mreze);

// Cracked rectangular section of width 1000 mm: modular ratio alfa, d [mm], As [cm2/m].
struct TRaspucaniPresjek {
  double x = 0, z = 0;  // mm
  double III = 0;       // mm4/m
};
TRaspucaniPresjek RaspucaniPresjek(double alfa, double d, double as);

// Stresses, cracking moment and crack width of one location under service loads. The
// characteristic moment decides whether the section is cracked; the width of a crack once open
// follows from the steel stress of the quasi-permanent combination.
void ProvjeraGSULokacije(const TUlaz& u, const TRezultat& r, TLokacija& l);

// Least area [cm2/m] for crack control of a bending location: kc k fct,eff Act / sigma,s with
// kc = 0,4, k = 1,0 up to h = 300 mm and 0,65 from h = 800 mm (linear between), fct,eff = fctm,
// sigma,s = fyk, Act = b h / 2.
double KoeficijentKPukotina(double hMm);
double AsMinPukotina(const TUlaz& u, const TRezultat& r);

// Exposure classes XD, XF and XS limit the concrete stress under the characteristic
// combination to 0,6 fck.
bool OgranicenoTlacnoNaprezanje(std::uint8_t razredIzlozenosti);
// Recommended largest crack width of the exposure class, mm: 0,4 for X0 and XC1, else 0,3.
double PreporucenaSirinaPukotine(std::uint8_t razredIzlozenosti);

// ---- Creep and shrinkage of the slab's concrete (EN 1992-1-1, 3.1.4 and Annex B, 20 °C) ----
// Ages in days (t = infinity for the final value), h0 in mm, strengths in MPa, strains
// dimensionless; cement class 0 S, 1 N, 2 R.

// Notional size h0 = 2 Ac / u [mm] of a slab hMm thick drying from both faces or from one.
double NazivnaVelicina(double hMm, bool obaLica);
// Mean compressive strength fcm = fck + 8 MPa.
double SrednjaCvrstoca(double fck);
// Creep coefficient phi(t, t0) (B.1) for relative humidity rh [%].
double KoeficijentPuzanja(double fck, double rh, double h0, std::uint8_t razredCementa, double t0,
                          double t);
// Basic drying shrinkage eps,cd,0 (B.11), Table 3.2's values.
double OsnovnoSkupljanjeSusenjem(double fck, double rh, std::uint8_t razredCementa);
// Drying shrinkage eps,cd(t) (3.9), drying from the end of curing.
double SkupljanjeSusenjem(double fck, double rh, double h0, std::uint8_t razredCementa, double t);
// Autogenous shrinkage eps,ca(t) (3.11).
double AutogenoSkupljanje(double fck, double t);
// The age at which drying starts, days: the end of curing the calculation assumes.
double PocetakSusenja();

// Moment resistance [kNm/m] of as [cm2/m] at effective depth d [mm] of a section 1000 mm wide,
// rectangular stress block: As fyd (d - 0,4 x), x = As fyd / (0,8 fcd b).
double MomentNosivosti(const TRezultat& r, double as, double d);

// ---- Detailing helpers, also used by the report, the drawings and the IFC model ----

// Design bond stress fbd = 2,25 eta1 eta2 fctd [MPa] (EN 1992-1-1, 8.4.2, eq. 8.2): eta1 = 0,7
// for top bars of slabs thicker than 0,25 m (poor bond), eta2 = 1 for bars up to 32 mm.
double NaprezanjePrianjanja(const TUlaz& u, const TRezultat& r, bool gornja);
// Basic required anchorage length lb,rqd [m] of a bar of diameter fi [mm] at the full design
// stress fyd (top bars of slabs thicker than 0,25 m have poor bond).
double OsnovnaDuljinaSidrenja(const TUlaz& u, const TRezultat& r, bool gornja, double fi);
// Design anchorage length lbd [m].
double DuljinaSidrenja(const TUlaz& u, const TRezultat& r, bool gornja, double fi);
// Lap length l0 [m] of bars lapped at the full design stress, `postotak` [%] of them within one
// lapped section: l0 = alpha6 lb,rqd >= l0,min (8.7.3, eq. 8.10 and 8.11); 100 % on the safe
// side where the layout does not stagger them.
double DuljinaPreklopa(const TUlaz& u, const TRezultat& r, bool gornja, double fi,
                       double postotak = 100);
// Developed length of one bar of the position [m].
double DuljinaSipke(const TPozicija& p);
// A chair's height [m] in cm as the schedule writes it: bent to 5 mm, "6" or "6,5".
std::string VisinaJahacaCm(double m);
// Chair i of rez.JahaciTocke is one of position poz.
inline bool JahacPozicije(const TRezultat& rez, const TPozicija& poz, std::size_t i) {
  return i >= rez.JahaciPozicije.size() || rez.JahaciPozicije[i] == poz.Broj;
}
// Chair i of rez.JahaciTocke stands in a plane parallel to y.
inline bool JahacUzY(const TRezultat& rez, std::size_t i) {
  return i < rez.JahaciUzY.size() && rez.JahaciUzY[i];
}
// Shape text of the schedule: "ravna", "2 kuke 12 cm gore", "U 45/14/45 cm", "jahač H=10 cm".
std::string OpisOblika(const TPozicija& p);

// ---- Detailing steps, also called by the tests ----

// Bars across a width k [m] at a nominal spacing s [m], both end bars on the edges of the width:
// 4,5 m at 0,15 m gives 31 bars at 0,15 m (round-off never adds a bar); k <= 0 gives one bar.
struct TRaspored {
  std::int32_t Komada = 0;
  double Razmak = 0;  // m, actual
};
TRaspored RasporedSipki(double s, double k);

// Appends position p to the bar schedule unless it has no diameter or no bars. Numbers it, takes
// Duljina from its plan line, rounds Duljina and both hooks to 0,01 m (halves to the even
// hundredth) and makes a hooked shape without hooks straight.
void DodajPoziciju(TRezultat& r, TPozicija p);

// Lays mesh m over the rectangle [xMin, xMax] x [yMin, yMax] [m] in sheets of the input's size and
// lap, the sheet length along x when uzduzneX; appends the pieces to Listovi and returns the
// number of whole sheets to order: a row along the length no longer than half a sheet is cut
// several pieces from one sheet, any other piece takes a sheet of its own.
int PolozListove(const TUlaz& u, TRezultat& r, int m, bool uzduzneX, bool gornja, double visina,
                 double xMin, double xMax, double yMin, double yMax);
// The same with the laps given [m]: preklopDuz between pieces along the sheet length,
// preklopPop across it, each less than the sheet's side; the pieces belong to zone `zona`.
int PolozListove(const TUlaz& u, TRezultat& r, int m, bool uzduzneX, bool gornja, double visina,
                 double xMin, double xMax, double yMin, double yMax, double preklopDuz,
                 double preklopPop, int zona);

// Adds n sheets of mesh m in the given zone to the mesh schedule, with their mass.
void DodajURekap(const TUlaz& u, TRezultat& r, int m, bool gornja, int n,
                 const TKatalogMreza& katalog = Mreze);

// ---- Mesh pieces: marks and the cutting plan ----

// Size of a piece as it is cut from a sheet [m]: along the longitudinal wires (the sheet length)
// and across them.
double DuljinaKomada(const TListMreze& l);
double SirinaKomada(const TListMreze& l);
// The cut size in whole centimetres, {length, width}: what makes two pieces of one mesh and zone
// the same piece.
std::pair<long, long> KomadUCm(const TListMreze& l);
// Marks the laid pieces (Oznaka), see TListMreze.
void OznaciKomade(TRezultat& r);
// "M3" of a marked piece.
std::string OznakaKomada(const TListMreze& l);
// "1,24x2,15": length x width of the cut piece [m], as marked.
std::string DimenzijeKomada(const TListMreze& l);

// One rectangle left of a sheet once its pieces are cut, m: length along the sheet length.
struct TOstatakLista {
  double Duljina = 0, Sirina = 0;
};
// One whole sheet of the order and what is cut from it. The pieces lie one after the other along
// the sheet length, each cut from the full width and trimmed to its own: what is left is the
// sheet's end beyond the last piece and the trimmings beside narrower pieces.
struct TRezaniList {
  std::int32_t Broj = 0;  // TListMreze::List
  std::int32_t Mreza = -1;
  bool Gornja = false;
  std::vector<std::size_t> Komadi;     // indices into Listovi, in the order laid
  std::vector<TOstatakLista> Ostatak;  // the end first, then the trimmings; none of zero size
};
// The cutting plan of the laid pieces, sheet after sheet in the order of their numbers; a piece
// without a sheet (List 0) is in none.
std::vector<TRezaniList> PlanRezanja(const TUlaz& u, const TRezultat& r);

}  // namespace zopra

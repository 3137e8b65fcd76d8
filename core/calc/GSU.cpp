// Serviceability: stresses and crack widths per location, deflection and slenderness.
#include "core/calc/Interno.h"

#include <cmath>
#include <string>
#include <string_view>

namespace zopra {

namespace {

constexpr double B = 1000.0;  // mm, strip width

}  // namespace

// Elastic cracked section of a 1 m strip with no tension in the concrete: alfa is the modular
// ratio, d is in mm and as in cm2/m. It returns the neutral axis depth x, the lever arm z and the
// second moment III in mm4/m. With alfa = 20, d = 200 and as = 10, alfa ro = 0,1, x = 71,7 mm and
// z = 176,1 mm.
TRaspucaniPresjek RaspucaniPresjek(double alfa, double d, double as) {
  // Without steel there is no cracked stiffness; III = 0 is what the deflection check tests for.
  if (!(as > 0)) return {0.0, d, 0.0};
  const double ro = 100.0 * as / (B * d);
  const double x = (std::sqrt(1.0 + 2.0 / (alfa * ro)) - 1.0) * alfa * ro * d;
  const double iii = B * x * x * x / 3.0 + alfa * (100.0 * as) * (d - x) * (d - x);
  return {x, d - x / 3.0, iii};
}

namespace {

// Spacing of the bonded reinforcement of a location with a mesh [mm]: its wires, or the bars
// added between them where those lie closer; 0 when the mesh's spacing is not known.
double RazmakUzMrezu(const TLokacija& l) {
  if (!(l.RazmakMreze > 0)) return 0.0;
  return l.Fi > 0 && l.Razmak > 0 ? MinR(l.RazmakMreze, l.Razmak) : l.RazmakMreze;
}

// Crack spacing, mm (7.3.4): the bond formula (7.11) with k1 = 0,8, k2 = 0,5 (0,17 = 0,425 k1
// k2). Reinforcement spaced wider than 5 (c + phi/2) (7.3.4(3)) cracks over 1,3 (h - x): bars
// take that bound; a mesh takes the larger of the two, so that the bound never lowers the
// spacing the bond formula gives its wires.
double RazmakPukotina(const TUlaz& u, const TLokacija& l, double roPEff) {
  const double h = calc::DebljinaMm(u);
  const double fi = l.FiEkv > 0 ? l.FiEkv : 10.0;
  const double c = MaxR(h - l.d - fi / 2, u.cnom);
  const double granica = 5.0 * (c + fi / 2), rijetko = 1.3 * (h - l.x);
  const double vezom = 3.4 * c + 0.17 * fi / roPEff;
  if (l.Mreza < 0) return l.Razmak > granica ? rijetko : vezom;
  return RazmakUzMrezu(l) > granica ? MaxR(vezom, rijetko) : vezom;
}

// Crack width of a cracked location, mm (kt = 0,4, fct,eff = fctm).
void SirinaPukotine(const TUlaz& u, const TRezultat& r, TLokacija& l) {
  const double h = calc::DebljinaMm(u), as = 100.0 * l.AsStv;
  // Depth of the concrete in tension around the bars: h = 200, d = 165 and x = 45 give min(100;
  // 51,7; 87,5) = 51,7 mm.
  const double hcEff = MinR(MinR(h / 2, (h - l.x) / 3), 2.5 * (h - l.d));
  const double roPEff = as / (B * hcEff);
  const double alfa = r.Es / r.Ecm;
  // Tension stiffening may lower the steel strain, but not below 60 % of sigma/Es.
  const double eps = MaxR((l.SigmaS - 0.4 * r.fctm / roPEff * (1.0 + alfa * roPEff)) / r.Es,
                          0.6 * l.SigmaS / r.Es);
  l.SrMax = RazmakPukotina(u, l, roPEff);
  l.wk = l.SrMax * eps;
  l.PukotineOK = l.wk <= u.wk;
}

}  // namespace

// Needs the depth, provided steel and moments of the location to be set. Results are reset to
// passing and zero first, so a location without steel or moment leaves early with no values from a
// former run.
void ProvjeraGSULokacije(const TUlaz& u, const TRezultat& r, TLokacija& l) {
  const double h = calc::DebljinaMm(u), as = 100.0 * l.AsStv;
  l.Mcr = B * h * h * r.fctm / 6.0 / 1e6;
  l.PukotineOK = l.NaprezanjaOK = l.SigmaCkOK = true;
  l.wk = l.SrMax = l.SigmaS = l.SigmaSk = l.SigmaC = l.SigmaCk = l.x = 0.0;
  l.Raspucano = l.RaspucanoOdMk = false;
  if (!(as > 0) || (!(l.Mqp > 0) && !(l.Mk > 0))) return;
  // Creep softens the concrete under the lasting load, hence EcEff here and Ecm for the
  // characteristic load below. The x kept in the location is this long-term one, which the crack
  // width then uses.
  const TRaspucaniPresjek dugo = RaspucaniPresjek(r.Es / r.EcEff, l.d, l.AsStv);
  l.x = dugo.x;
  l.SigmaS = l.Mqp * 1e6 / (as * dugo.z);
  // The compression block is a triangle, B x sigma / 2, hence the factor 2.
  l.SigmaC = 2.0 * l.Mqp * 1e6 / (B * dugo.x * dugo.z);
  const TRaspucaniPresjek kratko = RaspucaniPresjek(r.Es / r.Ecm, l.d, l.AsStv);
  l.SigmaSk = l.Mk * 1e6 / (as * kratko.z);
  l.SigmaCk = 2.0 * l.Mk * 1e6 / (B * kratko.x * kratko.z);
  l.SigmaCkOK = !OgranicenoTlacnoNaprezanje(u.RazredIzlozenosti) || l.SigmaCk <= 0.6 * u.fck;
  l.NaprezanjaOK = l.SigmaSk <= 0.8 * u.fyk && l.SigmaC <= 0.45 * u.fck && l.SigmaCkOK;
  // A crack opened by the characteristic load stays open under the quasi-permanent one.
  l.Raspucano = l.Mk > l.Mcr || l.Mqp > l.Mcr;
  // Marks cracking due to Mk alone: Mcr = 25, Mk = 30, Mqp = 20 sets it, and the crack width still
  // follows from the stress under Mqp.
  l.RaspucanoOdMk = l.Raspucano && !(l.Mqp > l.Mcr);
  if (l.Raspucano) SirinaPukotine(u, r, l);
}

double KoeficijentKPukotina(double hMm) {
  if (hMm <= 300.0) return 1.0;
  if (hMm >= 800.0) return 0.65;
  // Linear between the two limits: h = 550 mm gives 0,825.
  return 1.0 - 0.35 * (hMm - 300.0) / 500.0;
}

double AsMinPukotina(const TUlaz& u, const TRezultat& r) {
  const double h = calc::DebljinaMm(u);
  const double act = B * h / 2.0;  // mm2/m, the tension half of the uncracked section
  // Dividing by 100 turns mm2/m into cm2/m: h = 200, fctm = 2,9 and fyk = 500 give 2,32 cm2/m.
  return 0.4 * KoeficijentKPukotina(h) * r.fctm * act / u.fyk / 100.0;
}

bool OgranicenoTlacnoNaprezanje(std::uint8_t razredIzlozenosti) {
  const std::string_view naziv = razredIzlozenosti < NaziviIzlozenosti.size()
                                     ? NaziviIzlozenosti[razredIzlozenosti]
                                     : std::string_view{};
  return naziv.starts_with("XD") || naziv.starts_with("XF") || naziv.starts_with("XS");
}

double PreporucenaSirinaPukotine(std::uint8_t razredIzlozenosti) {
  return razredIzlozenosti <= 1 ? 0.4 : 0.3;  // X0, XC1
}

namespace calc {

namespace {

TLokacija& GlavnaLokacija(TRezultat& r) { return r.Lok[static_cast<std::size_t>(GlavnaDonja(r))]; }

int UpetiKrajevi(const TUlaz& u, const TRezultat& r) {
  // Edges 1 and 2 bound the x span, 3 and 4 the y span; only the pair across the shorter span
  // counts.
  const int prvi = r.XKraci ? 1 : 3;
  return (u.Rub[prvi].TipRuba == 1 ? 1 : 0) + (u.Rub[prvi + 1].TipRuba == 1 ? 1 : 0);
}

// Basic limiting span/depth ratio for the reinforcement ratio ro, fck in MPa.
double GranicnaVitkost(double fck, double ro) {
  const double ro0 = 0.001 * std::sqrt(fck);
  const double osnova = 11.0 + 1.5 * std::sqrt(fck) * ro0 / ro;
  // The power below needs ro0 / ro - 1 not negative. For fck = 25, ro0 = 0,005, and ro = 0,0025
  // gives 26 + 16 = 42.
  if (ro > ro0) return osnova;
  return osnova + 3.2 * std::sqrt(fck) * std::pow(ro0 / ro - 1.0, 1.5);
}

}  // namespace

double KoeficijentRaspodjele(double mcr, double m) {
  return m > mcr ? 1.0 - 0.5 * (mcr / m) * (mcr / m) : 0.0;
}

void ProvjeriGSUSvihLokacija(const TUlaz& u, TRezultat& r) {
  const std::string razred(u.RazredIzlozenosti < NaziviIzlozenosti.size()
                               ? NaziviIzlozenosti[u.RazredIzlozenosti]
                               : std::string_view{"?"});
  r.wMax = PreporucenaSirinaPukotine(u.RazredIzlozenosti);
  r.wkUGraniciRazreda = u.wk <= r.wMax + 1e-9;
  if (!r.wkUGraniciRazreda) {
    DodajPoruku(r, "Upozorenje: granična širina pukotine " + FmtZarez(2, u.wk) +
                       " mm veća je od preporučene wmax = " + FmtZarez(1, r.wMax) +
                       " mm za razred izloženosti " + razred + ".");
  }
  for (TLokacija& l : r.Lok) {
    if (!l.Aktivna) continue;
    ProvjeraGSULokacije(u, r, l);
    if (!l.PukotineOK) {
      DodajPoruku(r, "Upozorenje: " + l.Naziv + " - širina pukotine wk = " + FmtZarez(3, l.wk) +
                         " mm > " + FmtZarez(2, u.wk) + " mm.");
    }
    // The limits are tested again instead of NaprezanjaOK, which also contains SigmaCkOK; that one
    // has its own message below.
    if (l.SigmaSk > 0.8 * u.fyk || l.SigmaC > 0.45 * u.fck) {
      DodajPoruku(r, "Upozorenje: " + l.Naziv + " - prekoračena granična naprezanja u GSU.");
    }
    if (!l.SigmaCkOK) {
      DodajPoruku(r, "Upozorenje: " + l.Naziv + " - sigma,c = " + FmtZarez(1, l.SigmaCk) +
                         " MPa > 0,6 fck = " + FmtZarez(1, 0.6 * u.fck) +
                         " MPa u karakterističnoj kombinaciji (razred izloženosti " + razred +
                         ").");
    }
  }
}

// Long-term deflection of the main direction under the quasi-permanent load, interpolated
// between the uncracked and the fully cracked state, plus the shrinkage's.
void ProvjeriProgib(const TUlaz& u, TRezultat& r) {
  const TLokacija& m = GlavnaLokacija(r);
  const double h = u.h, hMm = DebljinaMm(u);  // the stiffness takes m, the sections mm
  r.KrutostD = r.Ecm * 1000.0 * h * h * h / (12.0 * (1.0 - r.Ni * r.Ni));
  r.wEl = PoljeKombinacije(r, r.kW, r.kWOslobodjeno, r.pqp, r.qqpPola) / r.KrutostD * 1000.0;
  r.wI = r.wEl * (1.0 + r.Puzanje);
  r.III = RaspucaniPresjek(r.Es / r.EcEff, m.d, m.AsStv).III;
  const double iI = 1000.0 * hMm * hMm * hMm / 12.0;  // mm4/m
  r.wII = r.III > 0 ? r.wI * iI / r.III : r.wI;
  r.McrW = 1000.0 * hMm * hMm * r.fctm / 6.0 / 1e6;
  r.MqpW = m.Mqp;
  r.MkW = m.Mk;
  r.Zeta = KoeficijentRaspodjele(r.McrW, MaxR(r.MkW, r.MqpW));
  ProgibOdSkupljanja(u, r);
  r.w = r.Zeta * r.wII + (1.0 - r.Zeta) * r.wI + r.wCs;
  r.wLim = 1000.0 * r.Lmin / u.Progib;
  r.ProgibOK = r.w <= r.wLim;
  if (!r.ProgibOK) {
    DodajPoruku(r, "Upozorenje: progib w = " + FmtZarez(1, r.w) + " mm > L/" +
                       FmtZarez(0, u.Progib) + " = " + FmtZarez(1, r.wLim) + " mm.");
  }
  ProvjeriProgibNakonPregrada(u, r);
}

void ProvjeriVitkost(const TUlaz& u, TRezultat& r) {
  const TLokacija& m = GlavnaLokacija(r);
  const int upeti = UpetiKrajevi(u, r);
  r.KSustava = upeti == 2 ? 1.5 : upeti == 1 ? 1.3 : 1.0;
  // Ratio of the required steel, at least the minimum; the surplus provided enters separately
  // below.
  double ro = MaxR(m.As1, m.AsMin) * 100.0 / (1000.0 * m.d);
  if (!(ro > 0)) ro = 0.0013;
  r.LdGr = GranicnaVitkost(u.fck, ro) * r.KSustava;
  // Steel beyond the required area lowers its stress and raises the limit, by at most half: As1 =
  // 4 and AsStv = 5 with fyk = 500 give 1,25.
  if (m.As1 > 0) r.LdGr *= MinR(500.0 / u.fyk * m.AsStv / MaxR(m.As1, 1e-6), 1.5);
  // Partitions liable to damage limit the deflection of long spans more strictly.
  r.FaktorRaspona = u.PregradniZidovi && r.Lmin > 7.0 ? 7.0 / r.Lmin : 1.0;
  r.LdGr *= r.FaktorRaspona;
  r.LdStv = 1000.0 * r.Lmin / m.d;
  r.VitkostOK = r.LdStv <= r.LdGr;
}

}  // namespace calc

}  // namespace zopra

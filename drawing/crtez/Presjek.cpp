// Section A-A through y = Ly/2, drawn k times larger than the plans (1:20 on a 1:50 sheet, 1:10
// on a 1:20 one): the plan's x axis stretched by k, heights measured up from the slab's underside
// at y = Ys.
#include "drawing/crtez/Interno.h"
#include "drawing/crtez/Natpisi.h"

#include <algorithm>
#include <cmath>

namespace zopra::nacrt {
namespace {

// Cut bars are drawn no smaller than discs of this radius on paper [mm]: a 10 mm bar at 1:20 is
// a 0,5 mm dot that prints as a speck.
constexpr double NajmanjiPolumjerPresjekaSipke = 0.35;

struct TPresjek {
  TCrtez& Crtez;
  const TListNacrta& L;
  TRasporedNatpisa& Natpisi;
  bool* Uvecano;  // set when some cut bar is drawn larger than its diameter
  double X(double metri) const { return L.k * Mm(metri); }         // plan abscissa
  double Z(double metri) const { return L.Ys + L.k * Mm(metri); }  // height above the underside
};

// Registers the mark just drawn with its leader (the line before it): sideways in steps of 1,5 H,
// then further away from the slab (sL = +1 above, -1 below) in rows of 1,2 H; the leader's end
// follows the mark.
void PrijaviOznaku(const TPresjek& p, double sL) {
  const double H = p.L.H;
  std::vector<TTocka> pomaci;
  for (int j = 0; j <= 4; ++j)
    for (int i = 0; i <= 16; ++i) {
      const int k = (i + 1) / 2 * (i % 2 ? 1 : -1);
      pomaci.push_back({k * 1.5 * H, sL * j * 1.2 * H});
    }
  TZahtjev& z = p.Natpisi.DodajZadnje(p.Crtez, 2, prOznaka, std::move(pomaci));
  z.Vodilice.push_back(p.Crtez.Elementi.size() - 3);
}

// Slab, wall stubs under edges 1 and 2 and the neighbouring slabs. A slab cast with its neighbour
// is one body: no line crosses it over the support, and the neighbour ends in a break line. The
// neighbours run as far as their stubs in plan: the top bars over a clamped edge reach a third of
// the neighbour's span into it, and so do their chairs; a shorter stub would leave them standing
// outside the concrete.
void Ploca(const TPresjek& p) {
  TCrtez& c = p.Crtez;
  const TListNacrta& l = p.L;
  const double k = l.k, a = l.a, Ys = l.Ys, vrh = Ys + l.hPresjeka;
  const double lijevo = k * (-a - l.S[1]), desno = k * (l.Lx + a + l.S[2]);
  c.DodajLiniju(SlojZopra, BojaCrna, lijevo, Ys, desno, Ys, 0.5);
  c.DodajLiniju(SlojZopra, BojaCrna, lijevo, vrh, desno, vrh, 0.5);
  for (const auto& [x, nastavlja] : {std::pair{lijevo, l.S[1] > 0}, {desno, l.S[2] > 0}}) {
    if (nastavlja)
      c.DodajPrekid(x, Ys - 2 * c.Mjerilo, x, vrh + 2 * c.Mjerilo);
    else
      c.DodajLiniju(SlojZopra, BojaCrna, x, Ys, x, vrh, 0.5);
  }
  const double zid = Ys - k * Mm(0.4);
  c.DodajPravokutnik(SlojOslonci, BojaKota, -k * a, Ys, k * a, zid, 0.35, false, false);
  c.DodajPravokutnik(SlojOslonci, BojaKota, k * (l.Lx - a), Ys, k * (l.Lx + a), zid, 0.35, false,
                     false);
}

// The chairs of the row nearest to the section line, the first one with its mark.
void Jahaci(const TPresjek& p, const TUlaz& ulaz, const TRezultat& rez, const TPozicija& poz) {
  TCrtez& c = p.Crtez;
  const double H = p.L.H;
  // The row nearest the section line, of all chairs: those of other heights on it are cut too.
  double dmin = 1e9;
  for (const TTocka& t : rez.JahaciTocke) dmin = std::min(dmin, std::abs(t.Y - ulaz.Ly / 2));
  const double zc = p.Z(poz.Visina), noga = p.X(poz.KukaA);
  bool prvi = true;
  for (std::size_t i = 0; i < rez.JahaciTocke.size(); ++i) {
    const TTocka& t = rez.JahaciTocke[i];
    if (!JahacPozicije(rez, poz, i)) continue;
    if (!(std::abs(std::abs(t.Y - ulaz.Ly / 2) - dmin) < 1e-6)) continue;
    const double P = p.X(t.X);
    if (JahacUzY(rez, i))  // seen from its side: the legs one behind the other
      c.DodajLiniju(SlojJahaci, BojaKota, P, zc, P, zc + noga, 0.35);
    else
      c.DodajPoliliniju({P - p.X(poz.KukaB + 0.1), zc, P - p.X(0.1), zc, P - p.X(0.1), zc + noga,
                         P + p.X(0.1), zc + noga, P + p.X(0.1), zc, P + p.X(poz.KukaB + 0.1), zc},
                        SlojJahaci, BojaKota, 0.35, false, false);
    if (prvi) {
      c.DodajLiniju(SlojPozicije, BojaKota, P, zc + noga / 2, P + 1.5 * H, zc - 2.6 * H, 0.18);
      c.DodajOznakuPozicije(poz.Broj, BojaKota, P + 1.5 * H, zc - 3.5 * H);
      PrijaviOznaku(p, -1);
      prvi = false;
    }
  }
}

// A leader point 2 H from a bar's end towards the middle of the bar.
double PremaSredini(double P, double xm, double H) { return xm >= P ? P + 2 * H : P - 2 * H; }

// Bars along x, cut lengthwise, with their hooks (or U shape) and a leader to the mark.
void SipkeUzduz(const TPresjek& p, const TPozicija& poz, std::size_t j) {
  TCrtez& c = p.Crtez;
  const double H = p.L.H;
  const std::int32_t boja = BojaPozicije(poz);
  const double z = p.Z(poz.Visina);
  const double xa = p.X(std::min(poz.X1, poz.X2)), xb = p.X(std::max(poz.X1, poz.X2));
  const double xm = (xa + xb) / 2;
  if (poz.Oblik == 2) {
    const double hu = p.X(poz.KukaA);
    c.DodajPoliliniju({p.X(poz.X2), z + hu, p.X(poz.X1), z + hu, p.X(poz.X1), z, p.X(poz.X2), z},
                      SlojArmatura, boja, 0.5, false, false);
    const double P = PremaSredini(p.X(poz.X2), xm, H);
    c.DodajLiniju(SlojPozicije, boja, P, z + hu, P, z + hu + 2.6 * H, 0.18);
    c.DodajOznakuPozicije(poz.Broj, boja, P, z + hu + 3.5 * H);
    PrijaviOznaku(p, 1);
    return;
  }
  c.DodajLiniju(SlojArmatura, boja, xa, z, xb, z, 0.5);
  const double s = poz.Gornja ? -1 : 1;  // top hooks turn down, bottom hooks up
  if (poz.KukaA > 0)
    c.DodajLiniju(SlojArmatura, boja, p.X(poz.X1), z, p.X(poz.X1), z + s * p.X(poz.KukaA), 0.5);
  if (poz.KukaB > 0)
    c.DodajLiniju(SlojArmatura, boja, p.X(poz.X2), z, p.X(poz.X2), z + s * p.X(poz.KukaB), 0.5);
  double P = 0, sL = 1;
  if (poz.Gornja) {
    P = PremaSredini(poz.KukaA > 0 ? p.X(poz.X2) : p.X(poz.X1), xm, H);
  } else {
    // Successive bottom positions stagger their leaders so that the marks stand apart.
    P = xm + 3 * H * static_cast<double>(j % 3);
    sL = -1;
  }
  c.DodajLiniju(SlojPozicije, boja, P, z, P, z + sL * 2.6 * H, 0.18);
  c.DodajOznakuPozicije(poz.Broj, boja, P, z + sL * 3.5 * H);
  PrijaviOznaku(p, sL);
}

// Bars along y, cut across: one disc per bar and an oblique leader from one of them.
void SipkePoprijeko(const TPresjek& p, const TPozicija& poz) {
  TCrtez& c = p.Crtez;
  const double H = p.L.H;
  const std::int32_t boja = BojaPozicije(poz);
  const double z = p.Z(poz.Visina);
  // Never so large that neighbouring bars run into one band.
  const double najvise = poz.KorakX != 0 ? 0.3 * p.L.k * Mm(std::abs(poz.KorakX)) : 1e300;
  const double pravi = p.L.k * poz.Fi / 2,
               r = std::max(std::min(NajmanjiPolumjerPresjekaSipke * c.Mjerilo, najvise), pravi);
  if (r > pravi && poz.Komada > 0) *p.Uvecano = true;
  for (int i = 0; i < poz.Komada; ++i)
    c.DodajKrug(SlojArmatura, boja, p.X(poz.X1 + i * poz.KorakX), z, r, 0.25, true);
  if (poz.Komada <= 0) return;
  const int i = poz.Gornja ? poz.Komada / 2 : poz.Komada / 4;
  const double sL = poz.Gornja ? 1 : -1;
  const double P = p.X(poz.X1 + i * poz.KorakX);
  c.DodajLiniju(SlojPozicije, boja, P, z, P + 1.5 * H, z + sL * 2.6 * H, 0.18);
  c.DodajOznakuPozicije(poz.Broj, boja, P + 1.5 * H, z + sL * 3.5 * H);
  PrijaviOznaku(p, sL);
}

void Pozicije(const TPresjek& p, const TUlaz& ulaz, const TRezultat& rez) {
  const double sredina = ulaz.Ly / 2;
  for (std::size_t j = 0; j < rez.Pozicije.size(); ++j) {
    const TPozicija& poz = rez.Pozicije[j];
    if (poz.Oblik == 3) {
      Jahaci(p, ulaz, rez, poz);
    } else if (std::abs(poz.Y2 - poz.Y1) < 1e-6) {
      const double zadnja = poz.Y1 + (poz.Komada - 1) * poz.KorakY;
      if (poz.Y1 <= sredina + 1e-6 && zadnja >= sredina - 1e-6) SipkeUzduz(p, poz, j);
    } else if (std::min(poz.Y1, poz.Y2) <= sredina && sredina <= std::max(poz.Y1, poz.Y2)) {
      SipkePoprijeko(p, poz);
    }
  }
}

// Mesh pieces cut by the section; each mesh type named once per zone, at its first piece.
void Mreze(const TPresjek& p, const TUlaz& ulaz, const TRezultat& rez,
           const TKatalogMreza& katalog) {
  TCrtez& c = p.Crtez;
  const double H = p.L.H;
  TImenovaneMreze imenovane;
  for (const TListMreze& list : rez.Listovi) {
    if (!(list.Y <= ulaz.Ly / 2 && ulaz.Ly / 2 <= list.Y + list.Dy)) continue;
    const std::int32_t boja = BojaListaMreze(list.Gornja);
    const double z = p.Z(list.Visina);
    c.DodajLiniju(SlojMreze, boja, p.X(list.X), z, p.X(list.X + list.Dx), z, 0.5, !list.UzduzneX);
    if (!imenovane.OznaciJednom(list.Mreza, list.Gornja)) {
      c.DodajNatpis(MrezaKataloga(katalog, list.Mreza).Naziv, 1, p.X(list.X + list.Dx / 2),
                    list.Gornja ? z + 1.8 * H : z - 2.6 * H, H, 0, SlojMreze, boja);
      // Along the sheet, then further from the slab's face it lies at.
      const double sL = list.Gornja ? 1 : -1;
      p.Natpisi.DodajZadnje(c, 1, prMreza,
                            PomaciNatpisa(0, 2 * H, 8, sL * 1.2 * H, 4, sL * 0.6 * H));
    }
  }
}

}  // namespace

void CrtajPresjek(TCrtez& crtez, const TUlaz& ulaz, const TRezultat& rez, const TListNacrta& l,
                  const TKatalogMreza& katalog, TRasporedNatpisa& natpisi) {
  bool uvecano = false;
  const TPresjek p{crtez, l, natpisi, &uvecano};
  Ploca(p);
  Pozicije(p, ulaz, rez);
  Mreze(p, ulaz, rez, katalog);
  const double k = l.k, H = l.H;
  const std::size_t prije = crtez.Elementi.size();
  crtez.DodajKotu(FmtZarez(0, ulaz.h * 100), -k * l.a, l.Ys, -k * l.a, l.Ys + l.hPresjeka, 3 * H);
  if (crtez.Elementi.size() > prije)
    natpisi.DodajZadnje(crtez, 1, prKota, PomaciNatpisa(90, H, 4, H, 3, -1.7 * H));
  // The section is drawn k times larger than the plans: its own scale.
  KotaZastitnogSloja(crtez, natpisi, ulaz, l);
  const std::string naslov = "PRESJEK A-A  M 1:" + FmtZarez(0, l.MjeriloNaslova / k);
  const double yNaslova = l.Ys - k * Mm(0.4) - 4 * H;
  crtez.DodajNatpis(naslov, 1, k * l.Lx / 2, yNaslova, 2 * H, 0, SlojNaslov, BojaCrna);
  // Under the title, moving with it.
  uvecano = uvecano && l.NapomenaUvecanihSipki;
  if (uvecano)
    crtez.DodajNatpis(NapomenaShematskihSipki, 1, k * l.Lx / 2, yNaslova - 2 * H, H, 0, SlojNaslov,
                      BojaCrna);
  natpisi.DodajZadnje(crtez, uvecano ? 2 : 1, prNaslov,
                      PomaciNatpisa(0, 2 * H, 4, -0.6 * H, 6, 0.6 * H));
}

}  // namespace zopra::nacrt

// The schedules below section A-A: bars with their shape sketches, the recapitulation by
// diameter, meshes, the material take-off and the notes line. Cells are vector frames and texts
// on the layer "TABLICA"; all tables share seven column widths.
#include "drawing/crtez/Interno.h"

#include <array>
#include <numeric>
#include <string>
#include <vector>

namespace zopra::nacrt {

void CelijaTablice(TCrtez& crtez, std::string_view tekst, bool centrirano, double x, double yGore,
                   double w, double hc) {
  const double H = crtez.VisinaTeksta();
  crtez.DodajPravokutnik(SlojTablica, BojaCrna, x, yGore - hc, x + w, yGore, 0.25, false, false);
  const double y = yGore - 0.68 * hc;
  if (centrirano) {
    crtez.DodajNatpis(tekst, 1, x + w / 2, y, H, 0, SlojTablica, BojaCrna);
  } else {
    crtez.DodajNatpis(tekst, 0, x + 0.4 * H, y, H, 0, SlojTablica, BojaCrna);
  }
}

void CrtajOblik(TCrtez& crtez, const TPozicija& poz, double x, double yGore, double w, double hc) {
  const double H = crtez.VisinaTeksta();
  crtez.DodajPravokutnik(SlojTablica, BojaCrna, x, yGore - hc, x + w, yGore, 0.25, false, false);
  const auto crta = [&](std::vector<double> tocke) {
    crtez.DodajPoliliniju(tocke, SlojTablica, BojaCrvena, 0.5, false, false);
  };
  const auto mjera = [&](double metri, std::int32_t poravnanje, double px, double py) {
    crtez.DodajNatpis(FmtZarez(0, metri * 100), poravnanje, px, py, 0.8 * H, 0, SlojTablica,
                      BojaCrna);
  };
  // The figures of the sketch (0,8 H capitals, their boxes 1,25 H tall with accents and
  // descenders) stand inside the cell and clear of the sketch's lines.
  double p = x + 0.12 * w, q = x + 0.88 * w, y0 = yGore - 0.55 * hc, s = 0.38 * hc;
  if (poz.Oblik == 3) {  // chair: feet, legs and the top bar
    y0 = yGore - 0.85 * hc;
    s = 0.45 * hc;
    crta({x + 0.08 * w, y0, x + 0.3 * w, y0, x + 0.3 * w, y0 + s, x + 0.7 * w, y0 + s, x + 0.7 * w,
          y0, x + 0.92 * w, y0});
    mjera(poz.Duljina, 1, x + 0.5 * w, y0 + s + 0.3 * H);
    crtez.DodajNatpis(VisinaJahacaCm(poz.KukaA), 0, x + 0.33 * w, y0 + 0.55 * H, 0.8 * H, 0,
                      SlojTablica, BojaCrna);
    mjera(poz.KukaB, 1, x + 0.19 * w, y0 + 0.35 * H);
    return;
  }
  if (poz.Oblik == 2) {  // U-bar opening to the right: two legs and the web
    y0 = yGore - 0.25 * hc;
    s = 0.55 * hc;
    q = x + 0.65 * w;
    crta({q, y0, p, y0, p, y0 - s, q, y0 - s});
    mjera(poz.Duljina, 0, q + 0.6 * H, y0 - 0.35 * H);
    mjera(poz.Duljina, 0, q + 0.6 * H, y0 - s - 0.35 * H);
    mjera(poz.KukaA, 0, p + 0.4 * H, y0 - s / 2 - 0.4 * H);
    return;
  }
  if (!poz.Gornja) y0 = yGore - 0.82 * hc;
  crta({p, y0, q, y0});
  mjera(poz.Duljina, 1, (p + q) / 2, y0 + (poz.Gornja ? 0.25 : 0.3) * H);
  // Hooks point up on bottom bars and down on top bars, as they are bent on site.
  s = poz.Gornja ? -0.38 * hc : 0.38 * hc;
  if (poz.KukaA > 0) {
    crta({p, y0, p, y0 + s});
    mjera(poz.KukaA, 0, p + 0.3 * H, y0 + 0.75 * s - 0.1 * H);
  }
  if (poz.KukaB > 0) {
    crta({q, y0, q, y0 + s});
    mjera(poz.KukaB, 2, q - 0.3 * H, y0 + 0.75 * s - 0.1 * H);
  }
}

namespace {

// The running layout of the tables: left edge, top of the next row, column widths.
struct TTablice {
  TCrtez& Crtez;
  double H, Xt, Yt;
  std::array<double, 7> w;

  // Width of the columns od..do (1-based, inclusive) and the x of column od's left border.
  double Sirina(int od, int doStupca) const {
    return std::accumulate(w.begin() + od - 1, w.begin() + doStupca, 0.0);
  }
  double X(int stupac) const { return Xt + Sirina(1, stupac - 1); }

  void Naslov(std::string_view tekst, double pomak, double visina) {
    Crtez.DodajNatpis(tekst, 0, Xt, Yt + pomak, visina, 0, SlojNaslov, BojaCrna);
  }
  // One row of cells spanning the given column ranges.
  struct TCelija {
    std::string Tekst;
    int Od, Do;
    bool Centrirano = true;
  };
  void Red(const std::vector<TCelija>& celije, double visinaReda) {
    for (const TCelija& c : celije)
      CelijaTablice(Crtez, c.Tekst, c.Centrirano, X(c.Od), Yt, Sirina(c.Od, c.Do), visinaReda);
    Yt -= visinaReda;
  }
};

void IskazSipki(TTablice& t, const TRezultat& rez) {
  const double H = t.H, r = 2.2 * H;
  t.Naslov("ISKAZ ARMATURE - ŠIPKE B500B", H, 1.6 * H);
  t.Red({{"Poz", 1, 1},
         {"Oblik [cm]", 2, 2},
         {"%%c", 3, 3},
         {"L [m]", 4, 4},
         {"n", 5, 5},
         {"Ukupno [m]", 6, 6},
         {"Masa [kg]", 7, 7}},
        r);
  for (const TPozicija& poz : rez.Pozicije) {
    const double Lp = DuljinaSipke(poz), n = poz.Komada;
    CrtajOblik(t.Crtez, poz, t.X(2), t.Yt, t.w[1], 1.6 * r);
    t.Red({{std::to_string(poz.Broj), 1, 1},
           {FmtZarez(0, poz.Fi), 3, 3},
           {FmtZarez(2, Lp), 4, 4},
           {std::to_string(poz.Komada), 5, 5},
           {FmtZarez(2, Lp * n), 6, 6},
           {FmtZarez(2, Lp * n * MasaSipke(poz.Fi)), 7, 7}},
          1.6 * r);
  }
  t.Yt -= 3.5 * H;
  t.Naslov("REKAPITULACIJA", 0.8 * H, 1.3 * H);
  t.Red({{"%%c [mm]", 1, 2}, {"kg/m", 3, 4}, {"Ukupno [m]", 5, 6}, {"Masa [kg]", 7, 7}}, r);
  for (const TSipkaStavka& s : rez.SipkeRekap)
    t.Red({{"%%c" + FmtZarez(0, s.Fi), 1, 2},
           {FmtZarez(3, MasaSipke(s.Fi)), 3, 4},
           {FmtZarez(2, s.Duljina), 5, 6},
           {FmtZarez(2, s.Masa), 7, 7}},
          r);
  t.Red({{"UKUPNO ŠIPKE", 1, 6, false}, {FmtZarez(2, rez.MasaSipki), 7, 7}}, r);
}

void IskazMreza(TTablice& t, const TUlaz& ulaz, const TRezultat& rez,
                const TKatalogMreza& katalog) {
  const double H = t.H, r = 2.2 * H;
  t.Yt -= 3.5 * H;
  t.Naslov("ISKAZ MREŽA B500B", 0.8 * H, 1.3 * H);
  // "Mreža" and "Zona" share the second column half and half.
  const double polaW2 = t.w[1] / 2;
  const auto redMreze = [&](const std::string& mreza, const std::string& zona,
                            std::vector<TTablice::TCelija> ostale) {
    CelijaTablice(t.Crtez, mreza, true, t.Xt, t.Yt, t.w[0] + polaW2, r);
    CelijaTablice(t.Crtez, zona, true, t.Xt + t.w[0] + polaW2, t.Yt, polaW2, r);
    t.Red(ostale, r);
  };
  redMreze("Mreža", "Zona",
           {{"Dim. [m]", 3, 4}, {"Kom", 5, 5}, {"kg/kom", 6, 6}, {"Masa [kg]", 7, 7}});
  for (const TMrezaStavka& s : rez.MrezeRekap) {
    const TMreza& m = MrezaKataloga(katalog, s.Mreza);
    redMreze(m.Naziv, s.Gornja ? "gornja" : "donja",
             {{FmtZarez(2, ulaz.MrezaL) + "x" + FmtZarez(2, ulaz.MrezaB), 3, 4},
              {std::to_string(s.Listova), 5, 5},
              {FmtZarez(2, MasaMreze(m) * ulaz.MrezaL * ulaz.MrezaB), 6, 6},
              {FmtZarez(2, s.Masa), 7, 7}});
  }
  t.Red({{"UKUPNO MREŽE", 1, 6, false}, {FmtZarez(2, rez.MasaMreza), 7, 7}}, r);
}

void IskazMaterijala(TTablice& t, const TUlaz& ulaz, const TRezultat& rez) {
  const double H = t.H, r = 2.2 * H;
  t.Yt -= 3.5 * H;
  t.Naslov("ISKAZ MATERIJALA", 0.8 * H, 1.3 * H);
  t.Red({{"Beton " + ulaz.Beton + " [m3]", 1, 5, false}, {FmtZarez(2, rez.VBetona), 6, 7}}, r);
  t.Red({{"Oplata [m2]", 1, 5, false}, {FmtZarez(2, rez.AOplate), 6, 7}}, r);
  t.Red({{"Armatura B500B ukupno [kg]", 1, 5, false},
         {FmtZarez(1, rez.MasaSipki + rez.MasaMreza), 6, 7}},
        r);
}

}  // namespace

void CrtajTablice(TCrtez& crtez, const TUlaz& ulaz, const TRezultat& rez, const TListNacrta& l,
                  const TKatalogMreza& katalog) {
  const double H = l.H;
  TTablice t{crtez,
             H,
             -l.a - l.S[1],
             l.Ys - l.k * Mm(0.4) - 9 * H,
             {4 * H, 14 * H, 4 * H, 6 * H, 5 * H, 8.5 * H, 8 * H}};
  if (!rez.Pozicije.empty()) IskazSipki(t, rez);
  if (!rez.MrezeRekap.empty()) {
    IskazMreza(t, ulaz, rez, katalog);
    t.Yt = CrtajPlanRezanja(crtez, ulaz, rez, katalog, t.Xt, t.Yt);
  }
  IskazMaterijala(t, ulaz, rez);
  t.Yt -= 2 * H;
  crtez.DodajNatpis("Napomene: zaštitni sloj c = " + FmtZarez(0, ulaz.cnom) +
                        " mm; preklopi šipki l0 = alfa6 lb,rqd (nastavci u iskazu); gornja "
                        "armatura nad upetim ležajem: najmanje L/3, duljine na nacrtu.",
                    0, t.Xt, t.Yt, H, 0, SlojTekst, BojaCrna);
}

}  // namespace zopra::nacrt

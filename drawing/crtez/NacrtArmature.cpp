// The reinforcement sheet at 1:50: the bottom plan, the top plan beside it with the chairs, the
// section marks; section A-A and the schedules follow from their own files.
#include "drawing/ZopraCrtez.h"
#include "drawing/crtez/Interno.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zopra {

std::string OpisSipke(const TPozicija& poz) {
  std::string s = std::to_string(poz.Komada) + "%%c" + FmtZarez(0, poz.Fi) + "/" +
                  FmtZarez(1, poz.Razmak * 100) + "  L=" + FmtZarez(2, DuljinaSipke(poz)) + " m";
  // A whole-centimetre spacing is written without its ",0".
  if (const auto i = s.find(",0  L"); i != std::string::npos) s.replace(i, 5, "  L");
  if (poz.Oblik == 2) s.insert(0, "U ");
  return s;
}

namespace nacrt {
namespace {

constexpr std::string_view NaslovDonje = "DONJA ZONA  M 1:50";
constexpr std::string_view NaslovGornje = "GORNJA ZONA  M 1:50";

std::string PodnaslovLista(const TUlaz& ulaz) {
  return ulaz.Naziv + ",  h = " + FmtZarez(0, ulaz.h * 100) + " cm,  " + ulaz.Beton +
         ",  B500B,  c = " + FmtZarez(0, ulaz.cnom) + " mm";
}

}  // namespace

TListNacrta RasporedLista(const TUlaz& ulaz, const TCrtez& crtez) {
  TListNacrta l;
  l.a = Mm(ulaz.t / 2);
  l.Lx = Mm(ulaz.Lx);
  l.Ly = Mm(ulaz.Ly);
  for (int i = 1; i <= 4; ++i) l.S[i] = DuljinaSusjeda(ulaz, i);
  l.H = crtez.VisinaTeksta();
  // 16 H between the outer ends of the bottom plan's right stub and the top plan's left stub;
  // further right where the plan titles, centred over plans narrower than themselves, or a long
  // subtitle would otherwise run into the top plan: 2 H between them at the least.
  const double H = l.H;
  const double naslovi =
      (SirinaTeksta(NaslovDonje, 2 * H) + SirinaTeksta(NaslovGornje, 2 * H)) / 2 + 2 * H;
  const double podnaslov =
      l.Lx / 2 + SirinaTeksta(PodnaslovLista(ulaz), H) / 2 + 2 * H + l.a + l.S[1];
  l.XG = std::max({2 * l.a + l.Lx + l.S[1] + l.S[2] + 16 * H, naslovi, podnaslov});
  l.hPresjeka = l.k * Mm(ulaz.h);
  // The section's top face 22 H below the bottom plan's lower stub (or outer face).
  l.Ys = -l.a - l.S[3] - 22 * l.H - l.hPresjeka;
  return l;
}

bool JeRazdjelna(const TPozicija& poz) { return poz.Opis.find("razdjelna") != std::string::npos; }

std::int32_t BojaPozicije(const TPozicija& poz) {
  if (JeRazdjelna(poz)) return BojaRazdjelnih;
  return poz.Gornja ? BojaGornjih : BojaCrvena;
}

std::int32_t BojaListaMreze(bool gornja) { return gornja ? BojaGornjihMreza : BojaDonjihMreza; }

int RubPozicije(const TUlaz& ulaz, const TPozicija& poz) {
  if (!poz.Gornja) return 0;
  const bool razdjelna = JeRazdjelna(poz);
  if (std::abs(poz.Y2 - poz.Y1) < 1e-6) {  // bars along x
    if (razdjelna) return poz.Y1 < ulaz.Ly / 2 ? 3 : 4;
    return std::min(poz.X1, poz.X2) < ulaz.Lx / 2 - 1e-6 ? 1 : 2;
  }
  if (razdjelna) return poz.X1 < ulaz.Lx / 2 ? 1 : 2;
  return std::min(poz.Y1, poz.Y2) < ulaz.Ly / 2 - 1e-6 ? 3 : 4;
}

int ReprezentativnaSipka(const TUlaz& ulaz, const TPozicija& poz) {
  const int n = std::max(poz.Komada, 1);
  if (JeRazdjelna(poz)) return n - 1;
  // Bars of an edge's top zone are drawn away from the corner the other edge's bars cover.
  static constexpr double Udio[] = {0, 0.62, 0.38, 0.3, 0.72};
  const int rub = RubPozicije(ulaz, poz);
  if (rub == 0) return n / 2;
  return static_cast<int>(std::nearbyint((n - 1) * Udio[rub]));
}

void CrtajPoziciju(TCrtez& crtez, const TUlaz& ulaz, const TPozicija& poz, double x0, double y0) {
  const double H = crtez.VisinaTeksta();
  const std::int32_t boja = BojaPozicije(poz);
  const bool razdjelna = JeRazdjelna(poz);
  const int n = poz.Komada;
  const int e = ReprezentativnaSipka(ulaz, poz);
  const TTocka A{x0 + Mm(poz.X1 + e * poz.KorakX), y0 + Mm(poz.Y1 + e * poz.KorakY)};
  const TTocka B{x0 + Mm(poz.X2 + e * poz.KorakX), y0 + Mm(poz.Y2 + e * poz.KorakY)};
  crtez.DodajLiniju(SlojArmatura, boja, A.X, A.Y, B.X, B.Y, 0.7);
  const double dx = B.X - A.X, dy = B.Y - A.Y;
  const double L = std::hypot(dx, dy);
  if (!(L > 0)) return;
  const double ux = dx / L, uy = dy / L;
  const double vx = -uy, vy = ux;  // hooks fold into the plan to the left of the bar

  if (poz.Oblik == 2) {
    const double o = 0.4 * H;
    crtez.DodajLiniju(SlojArmatura, boja, A.X + o * vx, A.Y + o * vy, B.X + o * vx, B.Y + o * vy,
                      0.5);
    crtez.DodajLiniju(SlojArmatura, boja, A.X, A.Y, A.X + o * vx, A.Y + o * vy, 0.7);
  } else {
    if (poz.KukaA > 0)
      crtez.DodajLiniju(SlojArmatura, boja, A.X, A.Y, A.X + H * vx + 0.5 * H * ux,
                        A.Y + H * vy + 0.5 * H * uy, 0.7);
    if (poz.KukaB > 0)
      crtez.DodajLiniju(SlojArmatura, boja, B.X, B.Y, B.X + H * vx - 0.5 * H * ux,
                        B.Y + H * vy - 0.5 * H * uy, 0.7);
  }

  if (n > 1) {
    const double t = razdjelna ? 0.5 : poz.Gornja ? 0.6 : 0.72;
    const double cx = x0 + Mm(poz.X1 + (poz.X2 - poz.X1) * t);
    const double cy = y0 + Mm(poz.Y1 + (poz.Y2 - poz.Y1) * t);
    const double ex = cx + Mm((n - 1) * poz.KorakX), ey = cy + Mm((n - 1) * poz.KorakY);
    const double z = 0.6 * H;
    crtez.DodajLiniju(SlojRaspodjela, boja, cx, cy, ex, ey, 0.18);
    crtez.DodajLiniju(SlojRaspodjela, boja, cx - z * ux, cy - z * uy, cx + z * ux, cy + z * uy,
                      0.35);
    crtez.DodajLiniju(SlojRaspodjela, boja, ex - z * ux, ey - z * uy, ex + z * ux, ey + z * uy,
                      0.35);
  }

  const int rub = RubPozicije(ulaz, poz);
  const double g = (rub == 1 || rub == 3) ? 0.55 : 0.12;
  const bool glavnaGornja = poz.Gornja && !razdjelna;
  const std::string opis = OpisSipke(poz);
  if (std::abs(ux) >= std::abs(uy)) {
    double c = 1, p = 0;
    if (glavnaGornja) {
      c = B.X > A.X ? 1 : -1;
      p = B.X + 0.5 * H * c;  // beyond the bar's end
    } else {
      p = std::min(A.X, B.X) + (razdjelna ? g : 0.06) * std::abs(dx);
    }
    const double q = A.Y + 0.6 * H;
    crtez.DodajOznakuPozicije(poz.Broj, boja, p + c * H, q + 0.9 * H);
    crtez.DodajNatpis(opis, c > 0 ? 0 : 2, p + c * 2.4 * H, q + 0.45 * H, H, 0, SlojPozicije, boja);
  } else {
    double c = 1, q = 0;
    if (glavnaGornja) {
      c = B.Y > A.Y ? 1 : -1;
      q = B.Y + 0.5 * H * c;
    } else {
      q = std::min(A.Y, B.Y) + (razdjelna ? g : 0.06) * std::abs(dy);
    }
    const double p = A.X - 0.6 * H;
    crtez.DodajOznakuPozicije(poz.Broj, boja, p - 0.9 * H, q + c * H);
    crtez.DodajNatpis(opis, c > 0 ? 0 : 2, p - 0.45 * H, q + c * 2.4 * H, H, 90, SlojPozicije,
                      boja);
  }
}

void CrtajList(TCrtez& crtez, const TListMreze& list, double x0, double y0,
               const TKatalogMreza& katalog) {
  const double H = crtez.VisinaTeksta();
  const std::int32_t boja = BojaListaMreze(list.Gornja);
  const double x1 = x0 + Mm(list.X), y1 = y0 + Mm(list.Y);
  const double x2 = x1 + Mm(list.Dx), y2 = y1 + Mm(list.Dy);
  crtez.DodajPravokutnik(SlojMreze, boja, x1, y1, x2, y2, 0.35, false, false);
  crtez.DodajLiniju(SlojMreze, boja, x1, y1, x2, y2, 0.18);
  const std::string& ime = MrezaKataloga(katalog, list.Mreza).Naziv;
  const double sx = (x1 + x2) / 2, sy = (y1 + y2) / 2;
  if (list.UzduzneX) {
    crtez.DodajNatpis(ime, 1, sx, sy + 0.3 * H, H, 0, SlojMreze, boja);
  } else {
    crtez.DodajNatpis(ime, 1, sx - 0.3 * H, sy, H, 90, SlojMreze, boja);
  }
}

namespace {

void Kote(TCrtez& crtez, const TUlaz& ulaz, const TListNacrta& l, double x0, bool desno) {
  const double H = l.H, a = l.a;
  crtez.DodajKotu(FmtZarez(2, ulaz.Lx + ulaz.t), x0 - a, -a, x0 + l.Lx + a, -a, -(5 * H + l.S[3]));
  if (desno) {
    crtez.DodajKotu(FmtZarez(2, ulaz.Ly + ulaz.t), x0 + l.Lx + a, -a, x0 + l.Lx + a, l.Ly + a,
                    -(5 * H + l.S[2]));
  } else {
    crtez.DodajKotu(FmtZarez(2, ulaz.Ly + ulaz.t), x0 - a, l.Ly + a, x0 - a, -a, -(5 * H + l.S[1]));
  }
}

void DonjiTlocrt(TCrtez& crtez, const TUlaz& ulaz, const TRezultat& rez, const TListNacrta& l,
                 const TKatalogMreza& katalog) {
  const double H = l.H;
  crtez.DodajObris(ulaz, true, 0, 0);
  for (const TListMreze& list : rez.Listovi)
    if (!list.Gornja) CrtajList(crtez, list, 0, 0, katalog);
  for (const TPozicija& poz : rez.Pozicije)
    if (!poz.Gornja && poz.Oblik != 3) CrtajPoziciju(crtez, ulaz, poz, 0, 0);
  Kote(crtez, ulaz, l, 0, false);
  const double vrh = l.Ly + l.a + l.S[4];
  crtez.DodajNatpis("DONJA ZONA  M 1:50", 1, l.Lx / 2, vrh + 3 * H, 2 * H, 0, SlojNaslov, BojaCrna);
  crtez.DodajNatpis(ulaz.Naziv + ",  h = " + FmtZarez(0, ulaz.h * 100) + " cm,  " + ulaz.Beton +
                        ",  B500B,  c = " + FmtZarez(0, ulaz.cnom) + " mm",
                    1, l.Lx / 2, vrh + 1.2 * H, H, 0, SlojNaslov, BojaCrna);
}

// Chair points as crossed squares in the top plan and one legend line per chair position.
void Jahaci(TCrtez& crtez, const TUlaz& ulaz, const TRezultat& rez, const TListNacrta& l) {
  const double H = l.H, XG = l.XG, a = l.a;
  const double yLegende = -a - l.S[3] - 9.6 * H;
  for (const TPozicija& poz : rez.Pozicije) {
    if (poz.Oblik != 3) continue;
    for (const TTocka& t : rez.JahaciTocke) {
      const double px = XG + Mm(t.X), py = Mm(t.Y), d = 0.45 * H;
      crtez.DodajPravokutnik(SlojJahaci, BojaKota, px - d, py - d, px + d, py + d, 0.25, false,
                             false);
      crtez.DodajLiniju(SlojJahaci, BojaKota, px - d, py - d, px + d, py + d, 0.18);
      crtez.DodajLiniju(SlojJahaci, BojaKota, px - d, py + d, px + d, py - d, 0.18);
    }
    crtez.DodajPravokutnik(SlojJahaci, BojaKota, XG - a, yLegende, XG - a + 0.9 * H,
                           yLegende + 0.9 * H, 0.25, false, false);
    crtez.DodajOznakuPozicije(poz.Broj, BojaKota, XG - a + 2.3 * H, -a - l.S[3] - 9.15 * H);
    crtez.DodajNatpis("jahači " + std::to_string(poz.Komada) + " kom %%c" + FmtZarez(0, poz.Fi) +
                          ", H = " + FmtZarez(0, rez.HJahaca * 100) + " cm (" +
                          FmtZarez(0, ulaz.Jahaci) + " kom/m2)",
                      0, XG - a + 3.6 * H, yLegende, H, 0, SlojJahaci, BojaKota);
  }
}

void GornjiTlocrt(TCrtez& crtez, const TUlaz& ulaz, const TRezultat& rez, const TListNacrta& l,
                  const TKatalogMreza& katalog) {
  crtez.DodajObris(ulaz, true, l.XG, 0);
  for (const TListMreze& list : rez.Listovi)
    if (list.Gornja) CrtajList(crtez, list, l.XG, 0, katalog);
  for (const TPozicija& poz : rez.Pozicije)
    if (poz.Gornja && poz.Oblik != 3) CrtajPoziciju(crtez, ulaz, poz, l.XG, 0);
  Jahaci(crtez, ulaz, rez, l);
  Kote(crtez, ulaz, l, l.XG, true);
  crtez.DodajNatpis(NaslovGornje, 1, l.XG + l.Lx / 2, l.Ly + l.a + l.S[4] + 3 * l.H, 2 * l.H, 0,
                    SlojNaslov, BojaCrna);
}

// The trace of section A-A through the middle of the bottom plan.
void OznakePresjeka(TCrtez& crtez, const TListNacrta& l) {
  const double H = l.H, y = l.Ly / 2;
  const double lijevo = -l.a - l.S[1], desno = l.Lx + l.a + l.S[2];
  crtez.DodajLiniju(SlojPresjek, BojaCrna, lijevo - 3 * H, y, lijevo - 0.5 * H, y, 0.7);
  crtez.DodajLiniju(SlojPresjek, BojaCrna, desno + 0.5 * H, y, desno + 3 * H, y, 0.7);
  crtez.DodajNatpis("A", 1, lijevo - 2 * H, y + 0.5 * H, 1.4 * H, 0, SlojPresjek, BojaCrna);
  crtez.DodajNatpis("A", 1, desno + 2 * H, y + 0.5 * H, 1.4 * H, 0, SlojPresjek, BojaCrna);
}

}  // namespace
}  // namespace nacrt

void CrtajNacrtArmature(const TUlaz& ulaz, const TRezultat& rez, TCrtez& crtez, bool saTablicama,
                        const TKatalogMreza& katalog) {
  crtez.Obrisi();
  crtez.Mjerilo = 50;
  const nacrt::TListNacrta l = nacrt::RasporedLista(ulaz, crtez);
  nacrt::DonjiTlocrt(crtez, ulaz, rez, l, katalog);
  nacrt::GornjiTlocrt(crtez, ulaz, rez, l, katalog);
  nacrt::OznakePresjeka(crtez, l);
  nacrt::CrtajPresjek(crtez, ulaz, rez, l, katalog);
  if (saTablicama) nacrt::CrtajTablice(crtez, ulaz, rez, l, katalog);
}

}  // namespace zopra

// The reinforcement sheet at its scale: the bottom plan, the top plan beside it with the chairs,
// the section marks; section A-A and the schedules follow from their own files.
#include "drawing/ZopraCrtez.h"
#include "drawing/ZopraTisak.h"
#include "drawing/crtez/Interno.h"
#include "drawing/crtez/Natpisi.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace zopra {

std::string OpisSipke(const TPozicija& poz) {
  std::string s = std::to_string(poz.Komada) + "%%c" + FmtZarez(0, poz.Fi) + "/" +
                  FmtZarez(1, poz.Razmak * 100) + "  L=" + FmtDuljina(DuljinaSipke(poz)) + " m";
  // A whole-centimetre spacing is written without its ",0".
  if (const auto i = s.find(",0  L"); i != std::string::npos) s.replace(i, 5, "  L");
  if (poz.Oblik == 2) s.insert(0, "U ");
  return s;
}

TMjerilaNacrta MjerilaNacrta(const TUlaz& ulaz) {
  static constexpr TMjerilaNacrta Mjerila[] = {{50, 20}, {20, 10}, {10, 5}};
  const double ploca = Mm(std::max(ulaz.Lx, ulaz.Ly) + ulaz.t);
  // Section A-A spans the x extent with the stubs beyond edges 1 and 2 at its scale; the plans
  // add the y extent with the stubs beyond edges 3 and 4 at theirs.
  const double x = Mm(ulaz.Lx + ulaz.t) + DuljinaSusjeda(ulaz, 1) + DuljinaSusjeda(ulaz, 2);
  const double y = Mm(ulaz.Ly + ulaz.t) + DuljinaSusjeda(ulaz, 3) + DuljinaSusjeda(ulaz, 4);
  const auto stane = [&](const TMjerilaNacrta& m) {
    return std::max(x / m.Presjek, y / m.Tlocrt) <= NajveciUvecaniPogled + 1e-9;
  };
  std::size_t i = 0;
  while (i + 1 < std::size(Mjerila) &&
         ploca / Mjerila[i].Tlocrt <= NajkracaDuljaStranaPlana + 1e-9 && stane(Mjerila[i + 1]))
    ++i;
  return Mjerila[i];
}

namespace nacrt {
namespace {

// The plans' titles name the scale the sheet is drawn at.
std::string NaslovDonje(const TListNacrta& l) {
  return "DONJA ZONA  M 1:" + FmtZarez(0, l.MjeriloNaslova);
}
std::string NaslovGornje(const TListNacrta& l) {
  return "GORNJA ZONA  M 1:" + FmtZarez(0, l.MjeriloNaslova);
}

std::string PodnaslovLista(const TUlaz& ulaz) {
  return ulaz.Naziv + ",  h = " + FmtZarez(0, ulaz.h * 100) + " cm,  " + ulaz.Beton +
         ",  B500B,  c = " + FmtZarez(0, ulaz.cnom) + " mm";
}

}  // namespace

TListNacrta RasporedLista(const TUlaz& ulaz, const TCrtez& crtez, double mjeriloNaslova) {
  TListNacrta l;
  l.MjeriloNaslova = mjeriloNaslova > 0 ? mjeriloNaslova : crtez.Mjerilo;
  const TMjerilaNacrta mjerila = MjerilaNacrta(ulaz);
  l.k = mjerila.Tlocrt / mjerila.Presjek;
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
      (SirinaTeksta(NaslovDonje(l), 2 * H) + SirinaTeksta(NaslovGornje(l), 2 * H)) / 2 + 2 * H;
  const double podnaslov =
      l.Lx / 2 + SirinaTeksta(PodnaslovLista(ulaz), H) / 2 + 2 * H + l.a + l.S[1];
  l.XG = std::max({2 * l.a + l.Lx + l.S[1] + l.S[2] + 16 * H, naslovi, podnaslov});
  l.hPresjeka = l.k * Mm(ulaz.h);
  // The section's top face 22 H below the bottom plan's lower stub (or outer face).
  l.Ys = -l.a - l.S[3] - 22 * l.H - l.hPresjeka;
  if (ImaDetaljRuba(ulaz, l)) l.IspodPresjeka = VisinaDetaljaRuba(ulaz, l);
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

namespace {

// The point of the segment A-B nearest to P: where a moved label's leader starts.
TTocka NajblizaNaDuzini(TTocka A, TTocka B, TTocka P) {
  const double dx = B.X - A.X, dy = B.Y - A.Y, L2 = dx * dx + dy * dy;
  const double t = L2 > 0 ? std::clamp(((P.X - A.X) * dx + (P.Y - A.Y) * dy) / L2, 0.0, 1.0) : 0;
  return {A.X + t * dx, A.Y + t * dy};
}

// Registers the mark (circle and number) or the label just drawn for bar A-B: along the bar,
// then across it to the other side (3,1 H), then further out; else moved out with a leader.
void Prijavi(TRasporedNatpisa* natpisi, const TCrtez& crtez, std::size_t elemenata, int prioritet,
             double kut, TTocka A, TTocka B, TTocka mjesto, std::int32_t boja) {
  if (!natpisi) return;
  const double H = crtez.VisinaTeksta();
  TZahtjev& z = natpisi->DodajZadnje(crtez, elemenata, prioritet,
                                     PomaciNatpisa(kut, 2 * H, 8, 1.2 * H, 3, -3.1 * H));
  z.SaSidrom = true;
  z.Sidro = NajblizaNaDuzini(A, B, mjesto);
  for (int i = 1; i < 10; ++i)
    z.DrugaSidra.push_back({A.X + (B.X - A.X) * i / 10, A.Y + (B.Y - A.Y) * i / 10});
  z.BojaVodilice = boja;
}

}  // namespace

void CrtajPoziciju(TCrtez& crtez, const TUlaz& ulaz, const TPozicija& poz, double x0, double y0,
                   TRasporedNatpisa* natpisi) {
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
    Prijavi(natpisi, crtez, 2, prOznaka, 0, A, B, {p + c * H, q}, boja);
    crtez.DodajNatpis(opis, c > 0 ? 0 : 2, p + c * 2.4 * H, q + 0.45 * H, H, 0, SlojPozicije, boja);
    Prijavi(natpisi, crtez, 1, prSipka, 0, A, B, {p + c * 2.4 * H, q}, boja);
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
    Prijavi(natpisi, crtez, 2, prOznaka, 90, A, B, {p, q + c * H}, boja);
    crtez.DodajNatpis(opis, c > 0 ? 0 : 2, p - 0.45 * H, q + c * 2.4 * H, H, 90, SlojPozicije,
                      boja);
    Prijavi(natpisi, crtez, 1, prSipka, 90, A, B, {p, q + c * 2.4 * H}, boja);
  }
}

void CrtajList(TCrtez& crtez, const TListMreze& list, double x0, double y0,
               const TKatalogMreza& katalog, TRasporedNatpisa* natpisi) {
  const double H = crtez.VisinaTeksta();
  const std::int32_t boja = BojaListaMreze(list.Gornja);
  const double x1 = x0 + Mm(list.X), y1 = y0 + Mm(list.Y);
  const double x2 = x1 + Mm(list.Dx), y2 = y1 + Mm(list.Dy);
  crtez.DodajPravokutnik(SlojMreze, boja, x1, y1, x2, y2, 0.35, false, false);
  crtez.DodajLiniju(SlojMreze, boja, x1, y1, x2, y2, 0.18);
  // The piece's mark, mesh and cut size (length along the longitudinal wires first), where it
  // fits the piece: along those wires on one line, then with the size on a second line, then so
  // across the wires (a short piece); a piece too small for any of these shows its mark alone
  // along its longer side, the cutting plan giving the rest.
  const std::string& ime = MrezaKataloga(katalog, list.Mreza).Naziv;
  const std::string oznaka = list.Oznaka > 0 ? OznakaKomada(list) + " " + ime : ime;
  const std::string mjere = DimenzijeKomada(list);
  const std::string jedanRed = oznaka + " " + mjere;
  const double duzZica = 0.9 * Mm(DuljinaKomada(list)), preko = 0.9 * Mm(SirinaKomada(list));
  const auto stane = [&](double uz, double poprijeko, bool jedan) {
    if (jedan) return SirinaTeksta(jedanRed, H) <= uz && 1.4 * H <= poprijeko;
    return std::max(SirinaTeksta(oznaka, H), SirinaTeksta(mjere, H)) <= uz && 2.9 * H <= poprijeko;
  };
  std::vector<std::string> redovi{OznakaKomada(list)};
  bool uzZice = duzZica >= preko;
  if (list.Oznaka <= 0) redovi = {ime};
  for (const bool uz : {true, false}) {
    const double d = uz ? duzZica : preko, p = uz ? preko : duzZica;
    if (stane(d, p, true)) {
      redovi = {jedanRed}, uzZice = uz;
      break;
    }
    if (stane(d, p, false)) {
      redovi = {oznaka, mjere}, uzZice = uz;
      break;
    }
  }
  const bool uzX = uzZice == list.UzduzneX;
  const double sx = (x1 + x2) / 2, sy = (y1 + y2) / 2;
  const double kut = uzX ? 0 : 90;
  // Baselines 0,3 H above the middle (one line) or symmetric about it (two); "up" is -x at 90.
  const auto red = [&](const std::string& tekst, double gore) {
    if (uzX)
      crtez.DodajNatpis(tekst, 1, sx, sy + gore, H, kut, SlojMreze, boja);
    else
      crtez.DodajNatpis(tekst, 1, sx - gore, sy, H, kut, SlojMreze, boja);
  };
  red(redovi[0], 0.3 * H);
  if (redovi.size() > 1) red(redovi[1], -1.3 * H);
  if (!natpisi) return;
  // A label stays inside its sheet; where the sheet has no free place for it, it goes out with a
  // leader to the sheet's middle.
  TZahtjev& z = natpisi->DodajZadnje(crtez, redovi.size(), prMreza,
                                     PomaciNatpisa(kut, H, 8, 0.8 * H, 4, -0.8 * H));
  z.Ograniceno = true;
  z.Unutar = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  z.SaSidrom = true;
  z.Sidro = {sx, sy};
  for (int i = 1; i < 8; ++i)
    for (int j = 1; j < 4; ++j)
      z.DrugaSidra.push_back({x1 + (x2 - x1) * i / 8, y1 + (y2 - y1) * j / 4});
  z.BojaVodilice = boja;
  // A mark belongs to one mesh in one zone, so to one plan: identical pieces share it.
  z.Skupina = list.Oznaka > 0 ? list.Oznaka : 0;
}

namespace {

// A title or other free text: upwards in small steps, then sideways.
void Naslov(TCrtez& crtez, TRasporedNatpisa& natpisi) {
  const double H = crtez.VisinaTeksta();
  natpisi.DodajZadnje(crtez, 1, prNaslov, PomaciNatpisa(0, 2 * H, 4, 0.6 * H, 6, -0.6 * H));
}

void Kote(TCrtez& crtez, TRasporedNatpisa& natpisi, const TUlaz& ulaz, const TListNacrta& l,
          double x0, bool desno) {
  const double H = l.H, a = l.a;
  // Without a support width (t = 0) the overall sizes are the axis spans KoteRaspona gives: a
  // second chain of the same number is left out.
  if (FmtDuljina(ulaz.Lx + ulaz.t) != FmtDuljina(ulaz.Lx))
    KotaSNatpisom(crtez, natpisi, FmtDuljina(ulaz.Lx + ulaz.t), x0 - a, -a, x0 + l.Lx + a, -a,
                  -(5 * H + l.S[3]));
  if (FmtDuljina(ulaz.Ly + ulaz.t) == FmtDuljina(ulaz.Ly)) return;
  if (desno) {
    KotaSNatpisom(crtez, natpisi, FmtDuljina(ulaz.Ly + ulaz.t), x0 + l.Lx + a, -a, x0 + l.Lx + a,
                  l.Ly + a, -(5 * H + l.S[2]));
  } else {
    KotaSNatpisom(crtez, natpisi, FmtDuljina(ulaz.Ly + ulaz.t), x0 - a, l.Ly + a, x0 - a, -a,
                  -(5 * H + l.S[1]));
  }
}

void DonjiTlocrt(TCrtez& crtez, TRasporedNatpisa& natpisi, const TUlaz& ulaz, const TRezultat& rez,
                 const TListNacrta& l, const TKatalogMreza& katalog) {
  const double H = l.H;
  crtez.DodajObris(ulaz, true, 0, 0);
  for (const TListMreze& list : rez.Listovi)
    if (!list.Gornja) CrtajList(crtez, list, 0, 0, katalog, &natpisi);
  for (const TPozicija& poz : rez.Pozicije)
    if (!poz.Gornja && poz.Oblik != 3) CrtajPoziciju(crtez, ulaz, poz, 0, 0, &natpisi);
  Kote(crtez, natpisi, ulaz, l, 0, false);
  KoteRaspona(crtez, natpisi, ulaz, l, 0, false);
  KotaPreklopa(crtez, natpisi, rez, false, 0);
  KoteNastavaka(crtez, natpisi, rez, false, 0);
  const double vrh = l.Ly + l.a + l.S[4];
  crtez.DodajNatpis(NaslovDonje(l), 1, l.Lx / 2, vrh + 3 * H, 2 * H, 0, SlojNaslov, BojaCrna);
  Naslov(crtez, natpisi);
  crtez.DodajNatpis(PodnaslovLista(ulaz), 1, l.Lx / 2, vrh + 1.2 * H, H, 0, SlojNaslov, BojaCrna);
  Naslov(crtez, natpisi);
}

// The symbol of chair type k (0: the lowest height) centred at (x, y), of half size d: a crossed
// square, a triangle, a crossed circle, a diamond, then the same filled, so that a site tells the
// heights apart in the plan.
void SimbolJahaca(TCrtez& crtez, std::size_t k, double x, double y, double d) {
  const bool pun = k >= 4;
  switch (k % 4) {
    case 0:
      crtez.DodajPravokutnik(SlojJahaci, BojaKota, x - d, y - d, x + d, y + d, 0.25, false, pun);
      crtez.DodajLiniju(SlojJahaci, BojaKota, x - d, y - d, x + d, y + d, 0.18);
      crtez.DodajLiniju(SlojJahaci, BojaKota, x - d, y + d, x + d, y - d, 0.18);
      break;
    case 1:
      crtez.DodajPoliliniju({x - d, y - d, x + d, y - d, x, y + d}, SlojJahaci, BojaKota, 0.25,
                            true, pun);
      break;
    case 2:
      crtez.DodajKrug(SlojJahaci, BojaKota, x, y, d, 0.25, pun);
      crtez.DodajLiniju(SlojJahaci, BojaKota, x - d, y, x + d, y, 0.18);
      crtez.DodajLiniju(SlojJahaci, BojaKota, x, y - d, x, y + d, 0.18);
      break;
    default:
      crtez.DodajPoliliniju({x, y - d, x + d, y, x, y + d, x - d, y}, SlojJahaci, BojaKota, 0.25,
                            true, pun);
      break;
  }
}

// Chair points in the top plan, one symbol per chair height, and one legend line per height: its
// symbol, the marks of its positions (chairs of one height standing on different levels are
// separate positions) and the count. The legend lies below the plan's outer dimension chain and
// grows downwards, away from the chains and the slab.
void Jahaci(TCrtez& crtez, TRasporedNatpisa& natpisi, const TUlaz& ulaz, const TRezultat& rez,
            const TListNacrta& l) {
  const double H = l.H, XG = l.XG, a = l.a;
  std::vector<double> visine;  // the chair types, lowest first
  for (const TPozicija& poz : rez.Pozicije)
    if (poz.Oblik == 3 && std::none_of(visine.begin(), visine.end(),
                                       [&](double v) { return std::abs(v - poz.KukaA) < 1e-9; }))
      visine.push_back(poz.KukaA);
  std::sort(visine.begin(), visine.end());
  double yLegende = -a - l.S[3] - 9.6 * H;
  for (std::size_t k = 0; k < visine.size(); ++k) {
    int komada = 0;
    std::vector<int> oznake;
    for (const TPozicija& poz : rez.Pozicije) {
      if (poz.Oblik != 3 || std::abs(poz.KukaA - visine[k]) > 1e-9) continue;
      komada += poz.Komada;
      oznake.push_back(poz.Broj);
      for (std::size_t i = 0; i < rez.JahaciTocke.size(); ++i) {
        if (!JahacPozicije(rez, poz, i)) continue;
        const TTocka& t = rez.JahaciTocke[i];
        SimbolJahaca(crtez, k, XG + Mm(t.X), Mm(t.Y), 0.45 * H);
      }
    }
    const std::size_t prije = crtez.Elementi.size();
    SimbolJahaca(crtez, k, XG - a + 0.45 * H, yLegende + 0.45 * H, 0.45 * H);
    double x = XG - a + 2.3 * H;
    for (const int broj : oznake) {
      crtez.DodajOznakuPozicije(broj, BojaKota, x, yLegende + 0.45 * H);
      x += 2.6 * H;
    }
    // Fewer points drawn than chairs scheduled: the plan says that it shows them schematically.
    const bool shematski = komada > static_cast<int>(rez.JahaciTocke.size());
    crtez.DodajNatpis("jahači " + std::to_string(komada) + " kom %%c" + FmtZarez(0, ulaz.FiJahaca) +
                          ", H = " + VisinaJahacaCm(visine[k]) + " cm (" +
                          FmtZarez(0, ulaz.Jahaci) + " kom/m2)" +
                          (shematski ? ", shematski prikaz" : ""),
                      0, x - 1.3 * H, yLegende, H, 0, SlojJahaci, BojaKota);
    // Symbol, marks and text move together.
    natpisi.DodajZadnje(crtez, crtez.Elementi.size() - prije, prOznaka,
                        PomaciNatpisa(0, 2 * H, 4, -1.2 * H, 4, 1.2 * H));
    yLegende -= 1.6 * H;  // the next height: the line below
  }
}

// A corner zone: its area framed dashed; its bars carry their position marks.
void CrtajKutnuZonu(TCrtez& crtez, const TKutnaZona& z, const TListNacrta& l) {
  crtez.DodajPravokutnik(SlojArmatura, BojaGornjih, l.XG + Mm(z.X1), Mm(z.Y1), l.XG + Mm(z.X2),
                         Mm(z.Y2), 0.35, true, false);
}

void GornjiTlocrt(TCrtez& crtez, TRasporedNatpisa& natpisi, const TUlaz& ulaz, const TRezultat& rez,
                  const TListNacrta& l, const TKatalogMreza& katalog) {
  crtez.DodajObris(ulaz, true, l.XG, 0);
  for (const TListMreze& list : rez.Listovi)
    if (list.Gornja) CrtajList(crtez, list, l.XG, 0, katalog, &natpisi);
  for (const TPozicija& poz : rez.Pozicije)
    if (poz.Gornja && poz.Oblik != 3) CrtajPoziciju(crtez, ulaz, poz, l.XG, 0, &natpisi);
  for (const TKutnaZona& z : rez.Kutovi) CrtajKutnuZonu(crtez, z, l);
  Jahaci(crtez, natpisi, ulaz, rez, l);
  Kote(crtez, natpisi, ulaz, l, l.XG, true);
  KoteRaspona(crtez, natpisi, ulaz, l, l.XG, true);
  KotaPreklopa(crtez, natpisi, rez, true, l.XG);
  KoteNastavaka(crtez, natpisi, rez, true, l.XG);
  KoteGornjih(crtez, natpisi, ulaz, rez, l);
  KoteTrakaMreza(crtez, natpisi, ulaz, rez, l);
  crtez.DodajNatpis(NaslovGornje(l), 1, l.XG + l.Lx / 2, l.Ly + l.a + l.S[4] + 3 * l.H, 2 * l.H, 0,
                    SlojNaslov, BojaCrna);
  Naslov(crtez, natpisi);
}

// The arrow of a section mark at x on the section line y: the direction the section is seen in,
// towards +y (the section shows x to the right, as the plan does).
void StrelicaPresjeka(TCrtez& crtez, double x, double y, double H) {
  crtez.DodajLiniju(SlojPresjek, BojaCrna, x, y, x, y + 1.2 * H, 0.35);
  crtez.DodajPoliliniju({x - 0.35 * H, y + 1.2 * H, x + 0.35 * H, y + 1.2 * H, x, y + 2.1 * H},
                        SlojPresjek, BojaCrna, 0, true, true);
}

// The trace of section A-A through the middle of the bottom plan, with the viewing arrows at its
// outer ends.
void OznakePresjeka(TCrtez& crtez, TRasporedNatpisa& natpisi, const TListNacrta& l) {
  const double H = l.H, y = l.Ly / 2;
  const double lijevo = -l.a - l.S[1], desno = l.Lx + l.a + l.S[2];
  crtez.DodajLiniju(SlojPresjek, BojaCrna, lijevo - 3 * H, y, lijevo - 0.5 * H, y, 0.7);
  crtez.DodajLiniju(SlojPresjek, BojaCrna, desno + 0.5 * H, y, desno + 3 * H, y, 0.7);
  StrelicaPresjeka(crtez, lijevo - 3 * H, y, H);
  StrelicaPresjeka(crtez, desno + 3 * H, y, H);
  crtez.DodajNatpis("A", 1, lijevo - 2 * H, y + 0.5 * H, 1.4 * H, 0, SlojPresjek, BojaCrna);
  Naslov(crtez, natpisi);
  crtez.DodajNatpis("A", 1, desno + 2 * H, y + 0.5 * H, 1.4 * H, 0, SlojPresjek, BojaCrna);
  Naslov(crtez, natpisi);
}

}  // namespace
}  // namespace nacrt

namespace {

// Leaves out every label and leader the placer would move: what stays is the linework, which no
// placement shifts or removes.
void UkloniPomicne(TCrtez& crtez, nacrt::TRasporedNatpisa& natpisi) {
  std::vector<bool> pomicni(crtez.Elementi.size(), false);
  for (const nacrt::TZahtjev& z : natpisi.Zahtjevi()) {
    for (const std::size_t i : z.Elementi) pomicni[i] = true;
    for (const std::size_t i : z.Vodilice) pomicni[i] = true;
  }
  std::size_t n = 0;
  for (std::size_t i = 0; i < crtez.Elementi.size(); ++i)
    if (!pomicni[i]) crtez.Elementi[n++] = std::move(crtez.Elementi[i]);
  crtez.Elementi.resize(n);
}

void NacrtArmature(const TUlaz& ulaz, const TRezultat& rez, TCrtez& crtez, bool saTablicama,
                   const TKatalogMreza& katalog, double mjerilo, double visinaTekstaMm,
                   bool jedanIspodDrugog = false, bool samoCrte = false) {
  crtez.Obrisi();
  // The drawing's own scale sets the size of texts and symbols: 2,5 mm texts at 1:mjerilo.
  crtez.Mjerilo = mjerilo * visinaTekstaMm / 2.5;
  nacrt::TListNacrta l = nacrt::RasporedLista(ulaz, crtez, mjerilo);
  // An issued sheet keeps room under the section's title for the note on enlarged bars.
  if (saTablicama) {
    l.NapomenaUvecanihSipki = true;
    l.IspodPresjeka += 2.5 * l.H;
  }
  nacrt::TRasporedNatpisa natpisi;
  nacrt::DonjiTlocrt(crtez, natpisi, ulaz, rez, l, katalog);
  const std::size_t prviElement = crtez.Elementi.size(), prviZahtjev = natpisi.Zahtjevi().size();
  nacrt::GornjiTlocrt(crtez, natpisi, ulaz, rez, l, katalog);
  const double H = l.H, vrh = l.Ly + l.a + l.S[4], dno = -l.a - l.S[3] - 16 * H;
  constexpr double D = 1e300;
  if (jedanIspodDrugog) {
    // The top plan, drawn beside the bottom one, is set down under it: its title 2 H below the
    // bottom plan's overall dimension, the section as far under it as it was under both.
    const TTocka d{-l.XG, -(l.Ly + 2 * l.a + l.S[3] + l.S[4] + 15 * H)};
    for (std::size_t i = prviElement; i < crtez.Elementi.size(); ++i)
      for (TTocka& t : crtez.Elementi[i].Tocke) t = {t.X + d.X, t.Y + d.Y};
    natpisi.Pomakni(prviZahtjev, d);
    for (TKota& k : crtez.Kote) {
      if (k.Od < prviElement) continue;
      k.P1 = {k.P1.X + d.X, k.P1.Y + d.Y};
      k.P2 = {k.P2.X + d.X, k.P2.Y + d.Y};
    }
    l.Ys += d.Y;
    natpisi.PostaviPodrucje(0, prviZahtjev, {-D, d.Y + vrh + 5.5 * H, D, vrh + 0.9 * H});
    natpisi.PostaviPodrucje(prviZahtjev, natpisi.Zahtjevi().size(),
                            {-D, d.Y + dno, D, d.Y + vrh + 2.5 * H});
  } else {
    // Each plan's labels keep to its side of the line halfway between the two plans, under its
    // title and above section A-A.
    const double medja = (l.Lx + l.a + l.S[2] + 3 * H + l.XG - l.a - l.S[1]) / 2;
    natpisi.PostaviPodrucje(0, prviZahtjev, {-D, dno, medja, vrh + 0.9 * H});
    natpisi.PostaviPodrucje(prviZahtjev, natpisi.Zahtjevi().size(), {medja, dno, D, vrh + 2.5 * H});
  }
  nacrt::OznakePresjeka(crtez, natpisi, l);
  const std::size_t prijePresjeka = crtez.Elementi.size();
  nacrt::CrtajPresjek(crtez, ulaz, rez, l, katalog, natpisi);
  // The section's abscissae are k times the plan's from x = 0 and its heights k times the true
  // ones from its underside.
  if (l.k != 1)
    crtez.Pogledi.push_back({"PRESJEK_A-A", prijePresjeka, crtez.Elementi.size(), l.k,
                             TTocka{0, l.Ys}, "1:" + FmtZarez(0, mjerilo / l.k)});
  if (nacrt::ImaDetaljRuba(ulaz, l)) nacrt::CrtajDetaljRuba(crtez, ulaz, rez, l, natpisi);
  if (saTablicama) nacrt::CrtajTablice(crtez, ulaz, rez, l, katalog);
  // Only mesh pieces share marks, so only a sheet with them may have to say some are left out.
  const std::optional<TElement> napomena =
      rez.Listovi.empty() ? std::nullopt
                          : std::optional(nacrt::NapomenaIzostavljenihOznaka(crtez, l));
  if (napomena) natpisi.DodajPrepreku(nacrt::OkvirElementa(*napomena));
  if (samoCrte) return UkloniPomicne(crtez, natpisi);
  // Every label is placed once all the linework and the schedules are on the sheet.
  natpisi.Rasporedi(crtez);
  // A mesh mark that found no place at all (a report picture at a coarse scale) leaves its
  // pieces unmarked just the same: the note stands then too.
  if (napomena && natpisi.Izostavljeno() + natpisi.Nerijeseno() > 0)
    crtez.Elementi.push_back(*napomena);
  if (!rez.Listovi.empty()) nacrt::PrekiniDijagonaleIspodNatpisa(crtez);
  if (!saTablicama) return;
  crtez.Naslov = "Nacrt armature – " + ulaz.Naziv;
  nacrt::DodajListIZaglavlje(crtez, ulaz, rez.ProjektOK,
                             "1:" + FmtZarez(0, mjerilo) + ", 1:" + FmtZarez(0, mjerilo / l.k));
  if (rez.ProjektOK) return;
  const std::size_t prijeOznake = crtez.Elementi.size();
  nacrt::DodajOznakuNijeZaIzvedbu(crtez, l);
  // The mark lies beneath everything, in front of all elements: the views' ranges follow.
  const std::size_t umetnuto = crtez.Elementi.size() - prijeOznake;
  for (TUvecaniPogled& p : crtez.Pogledi) p.Od += umetnuto, p.Do += umetnuto;
  for (TKota& k : crtez.Kote) k.Od += umetnuto;
}

}  // namespace

void CrtajNacrtArmature(const TUlaz& ulaz, const TRezultat& rez, TCrtez& crtez, bool saTablicama,
                        const TKatalogMreza& katalog) {
  NacrtArmature(ulaz, rez, crtez, saTablicama, katalog, MjerilaNacrta(ulaz).Tlocrt, 2.5);
}

void CrtajNacrtArmatureZaTisak(const TUlaz& ulaz, const TRezultat& rez, TCrtez& crtez,
                               const TKatalogMreza& katalog, double mjerilo, double visinaTekstaMm,
                               bool jedanIspodDrugog) {
  NacrtArmature(ulaz, rez, crtez, false, katalog, mjerilo, visinaTekstaMm, jedanIspodDrugog);
}

void CrtajCrteNacrtaZaTisak(const TUlaz& ulaz, const TRezultat& rez, TCrtez& crtez,
                            const TKatalogMreza& katalog, double mjerilo, double visinaTekstaMm,
                            bool jedanIspodDrugog) {
  NacrtArmature(ulaz, rez, crtez, false, katalog, mjerilo, visinaTekstaMm, jedanIspodDrugog, true);
}

}  // namespace zopra

// Spacer bars: where the room between the bottom and the top reinforcement is below the smallest
// bent chair (a thin slab), the top layer is carried by straight bars laid between the layers, on
// the highest bottom layer and across the lowest top one, each as thick as the room there.
//
// A bent chair needs 3 cm of clear height (below that its legs cannot be bent and it lifts the
// top layer into its cover); a continuous support of the room's height is the usual alternative
// (continuous chairs of BS 7973-1/-2:2001). A straight bar of the standard series serves down to
// its smallest diameter, 6 mm: of the diameters 6-25 mm the thickest that fits the room leaves a
// gap below 5 mm (as a chair bent to 5 mm does), through which the top layer settles onto it under
// its own weight and the tying. Below 6 mm of room nothing is laid: the slab is too thin.
#include "core/calc/RedoviArmature.h"

#include <optional>
#include <string>

namespace zopra::calc {

namespace {

// The thickest spacer bar [m], its radius the most any takes beside its axis.
constexpr double NajvecaPola = 0.0125;

// One spacer bar: along x (UzX) or y, its axis at Poprijeko across, from Od to Do along, of
// diameter Fi [mm], its axis at level Z [m].
struct TPodlozna {
  bool UzX = true;
  double Poprijeko = 0, Od = 0, Do = 0;
  int Fi = 0;
  double Z = 0;
};

// The plan of a bar along x (uzX) or y at c across, from a to b along, grown by r across [m].
TPravokutnik Tlocrt(bool uzX, double c, double a, double b, double r) {
  return uzX ? TPravokutnik{a, b, c - r, c + r} : TPravokutnik{c - r, c + r, a, b};
}

// The lowest top row reaching into o and the highest bottom one; null where none.
struct TKrajnjiRedovi {
  const TRed* Gornji = nullptr;
  const TRed* Donji = nullptr;
};
TKrajnjiRedovi KrajnjiRedovi(const std::vector<TRed>& redovi, const TPravokutnik& o) {
  TKrajnjiRedovi k;
  for (const TRed& red : redovi) {
    if (!red.U(o)) continue;
    if (red.Gornji && (!k.Gornji || red.Lice() < k.Gornji->Lice())) k.Gornji = &red;
    if (!red.Gornji && (!k.Donji || red.Lice() > k.Donji->Lice())) k.Donji = &red;
  }
  return k;
}

// Shortens [a, b], the range along of a bar at c across (radius NajvecaPola), to the longest
// piece that keeps clear of plan rectangle o; empty (a > b) where none is left.
void IzvanPravokutnika(bool uzX, double c, const TPravokutnik& o, double& a, double& b) {
  const double poOd = uzX ? o.Y1 : o.X1, poDo = uzX ? o.Y2 : o.X2;
  if (c + NajvecaPola <= poOd || c - NajvecaPola >= poDo) return;
  const double duzOd = uzX ? o.X1 : o.Y1, duzDo = uzX ? o.X2 : o.Y2;
  if (duzDo <= a || duzOd >= b) return;
  if (duzOd - a >= b - duzDo)
    b = std::min(b, duzOd);
  else
    a = std::max(a, duzDo);
}

// The range along [a, b] of a bar at c across that keeps clear of every U-bar (whose legs hold the
// top layer at the edge), with 1 cm to spare beyond the bar's body: the longest piece left.
void IzvanDosegaU(const TRezultat& r, bool uzX, double c, double& a, double& b) {
  for (const TPozicija& p : r.Pozicije) {
    if (p.Oblik != 2) continue;
    const TPravokutnik o = ObuhvatPozicije(p);
    // The U-bar's own radius and its bends beyond its axes, and the spacer's radius at its end.
    const double rp = p.Fi / 2000 + NajvecaPola;
    IzvanPravokutnika(uzX, c, {o.X1 - rp - 0.01, o.X2 + rp + 0.01, o.Y1 - rp, o.Y2 + rp}, a, b);
  }
}

// Where two areas overlap (the corners of two top strips, a strip over the field) the bars of the
// later one would cross or run into those of the earlier at the same level: they stop clear of
// each earlier bar's body.
void IzvanRanijih(const std::vector<std::vector<TPodlozna>>& ranije,
                  std::vector<TPodlozna>& sipke) {
  std::vector<TPodlozna> ostale;
  for (TPodlozna s : sipke) {
    for (const std::vector<TPodlozna>& podrucje : ranije)
      for (const TPodlozna& d : podrucje)
        IzvanPravokutnika(
            s.UzX, s.Poprijeko,
            Tlocrt(d.UzX, d.Poprijeko, d.Od - 0.03, d.Do + 0.03, d.Fi / 2000.0 + 0.005), s.Od,
            s.Do);
    if (s.Do - s.Od >= 0.2) ostale.push_back(s);
  }
  sipke = std::move(ostale);
}

// The bars over area p: across the lowest top layer there, at the chairs' grid step, clear of the
// supports, the U-bars and the cover by what a chair keeps. Where the highest bottom layer runs the
// bars' way, each lies right over one of its bars. nullopt where some room takes no bar.
std::optional<std::vector<TPodlozna>> PodlozneUPodrucju(const TUlaz& u, const TRezultat& r,
                                                        const std::vector<TRed>& redovi,
                                                        double vrhDonjih, const TPravokutnik& p) {
  std::vector<TPodlozna> sipke;
  const TKrajnjiRedovi nad = KrajnjiRedovi(redovi, p);
  if (!nad.Gornji) return sipke;
  const bool uzX = !nad.Gornji->UzX;
  const double g = 1 / std::sqrt(u.Jahaci), t2 = u.t / 2;
  // From each edge axis: clear of the support and 5 cm inside the cover, as a chair's bar is.
  const double rub = std::max(t2 + 0.05, u.cnom / 1000 + 0.05 - t2) + NajvecaPola;
  const double duzL = uzX ? u.Lx : u.Ly, popL = uzX ? u.Ly : u.Lx;
  const double a0 = std::max(uzX ? p.X1 : p.Y1, rub), b0 = std::min(uzX ? p.X2 : p.Y2, duzL - rub);
  const double c1 = std::max(uzX ? p.Y1 : p.X1, rub), c2 = std::min(uzX ? p.Y2 : p.X2, popL - rub);
  if (!(b0 - a0 >= 0.2) || c1 > c2) return sipke;
  std::vector<double> osi;
  for (int i = static_cast<int>(std::ceil((c1 - t2) / g - 0.5 - 1e-9));; ++i) {
    const double c = (i + 0.5) * g + t2;
    if (c > c2 + 1e-9) break;
    osi.push_back(c);
  }
  if (osi.empty()) osi.push_back((c1 + c2) / 2);  // a strip narrower than the grid: its middle
  for (double c : osi) {
    const TKrajnjiRedovi pod = KrajnjiRedovi(redovi, Tlocrt(uzX, c, a0, b0, NajvecaPola));
    if (pod.Donji && pod.Donji->UzX == uzX) {
      const double os = pod.Donji->NajblizaOs(c);
      if (c1 <= os && os <= c2) c = os;
    }
    double a = a0, b = b0;
    IzvanDosegaU(r, uzX, c, a, b);
    if (!(b - a >= 0.2)) continue;
    const TKrajnjiRedovi k = KrajnjiRedovi(redovi, Tlocrt(uzX, c, a, b, NajvecaPola));
    if (!k.Gornji) continue;  // it would carry nothing
    const double dno = k.Donji ? k.Donji->Lice() : vrhDonjih;
    const double prostor = 1000 * (k.Gornji->Lice() - dno);  // mm
    int fi = 0;
    for (const int d : Promjeri)
      if (d <= prostor + 1e-6) fi = std::max(fi, d);
    if (fi == 0) return std::nullopt;
    sipke.push_back({uzX, c, a, b, fi, dno + fi / 2000.0});
  }
  return sipke;
}

bool IstiRed(const TPodlozna& a, const TPodlozna& b) {
  return a.UzX == b.UzX && a.Fi == b.Fi && std::abs(a.Od - b.Od) < 1e-9 &&
         std::abs(a.Do - b.Do) < 1e-9 && std::abs(a.Z - b.Z) < 1e-9;
}

// The bars of one area as schedule positions: neighbours of one diameter, length and level at one
// step are one position; its spacing is that step, or the grid step g [m] for a bar alone.
void DodajPozicije(TRezultat& r, const std::vector<TPodlozna>& sipke, double g,
                   std::string& brojevi) {
  for (std::size_t i = 0; i < sipke.size();) {
    std::size_t n = 1;
    const double korak = i + 1 < sipke.size() ? sipke[i + 1].Poprijeko - sipke[i].Poprijeko : 0;
    while (i + n < sipke.size() && IstiRed(sipke[i], sipke[i + n]) &&
           std::abs(sipke[i + n].Poprijeko - sipke[i + n - 1].Poprijeko - korak) < 1e-9)
      ++n;
    const TPodlozna& s = sipke[i];
    TPozicija p;
    p.Fi = s.Fi;
    p.Oblik = 0;
    p.Komada = static_cast<int>(n);
    p.X1 = s.UzX ? s.Od : s.Poprijeko, p.X2 = s.UzX ? s.Do : s.Poprijeko;
    p.Y1 = s.UzX ? s.Poprijeko : s.Od, p.Y2 = s.UzX ? s.Poprijeko : s.Do;
    (s.UzX ? p.KorakY : p.KorakX) = n > 1 ? korak : 0;
    p.Razmak = n > 1 ? korak : g;
    p.Visina = s.Z;
    p.Gornja = true;
    p.Lokacija = -1;
    p.Opis = "podložne šipke - nose gornju armaturu (umjesto jahača)";
    DodajPoziciju(r, std::move(p));
    brojevi += (brojevi.empty() ? "" : ", ") + std::to_string(r.Pozicije.back().Broj);
    i += n;
  }
}

}  // namespace

bool PolozPodlozneSipke(const TUlaz& u, TRezultat& r, const std::vector<TPravokutnik>& podrucja,
                        const std::vector<TRed>& redovi, double vrhDonjih) {
  std::vector<std::vector<TPodlozna>> poPodrucjima;
  int fiOd = 100, fiDo = 0;
  for (const TPravokutnik& p : podrucja) {
    auto sipke = PodlozneUPodrucju(u, r, redovi, vrhDonjih, p);
    if (!sipke) return false;
    IzvanRanijih(poPodrucjima, *sipke);
    for (const TPodlozna& s : *sipke) fiOd = std::min(fiOd, s.Fi), fiDo = std::max(fiDo, s.Fi);
    poPodrucjima.push_back(std::move(*sipke));
  }
  std::string brojevi;
  for (const std::vector<TPodlozna>& sipke : poPodrucjima)
    DodajPozicije(r, sipke, 1 / std::sqrt(u.Jahaci), brojevi);
  if (brojevi.empty()) return true;
  // Appended piece by piece: the message names diameters and positions of this slab.
  std::string poruka =
      "Napomena: između donje i gornje armature nema mjesta za savijene jahače (najmanje 3 cm) - "
      "gornju armaturu nose podložne šipke %%c";
  poruka += std::to_string(fiOd);
  if (fiDo > fiOd) {
    poruka += '-';
    poruka += std::to_string(fiDo);
  }
  poruka += " položene na donju armaturu (pozicije ";
  poruka += brojevi;
  poruka += ").";
  DodajPoruku(r, std::move(poruka));
  return true;
}

}  // namespace zopra::calc

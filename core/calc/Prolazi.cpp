// The design passes. Each pass takes the effective depths from the reinforcement the previous one
// chose; four bring most slabs to rest, further passes run until the choice repeats, so that
// every printed depth, required area and check belongs to the printed reinforcement.
#include "core/calc/Interno.h"

#include <iterator>
#include <utility>
#include <vector>

namespace zopra::calc {

namespace {

constexpr int PocetnihProlaza = 4;
// Bounds on the passes: a choice that has neither repeated nor shown its cycle by then is held
// by the least areas of the search below, which in turn ends within its own bound.
constexpr int NajviseProlaza = 40;
constexpr int NajviseProlazaSPragovima = 40;

// What a pass leaves: the six locations with their reinforcement and everything computed for
// it, the bottom mesh, and the notes and warnings of its selection.
struct TStanje {
  std::array<TLokacija, 6> Lok;
  std::int32_t MrezaDonja = -1;
  std::vector<std::string> Poruke;
};

// The depths follow from the bar diameter and the mesh (and the wires it uses) of every
// location: states equal in these give the next pass the same depths, so the same choice.
bool IstaArmatura(const TStanje& a, const TStanje& b) {
  for (std::size_t i = 0; i < a.Lok.size(); ++i) {
    const TLokacija &x = a.Lok[i], &y = b.Lok[i];
    if (x.Fi != y.Fi || x.Mreza != y.Mreza || x.MrezaUzduzne != y.MrezaUzduzne) return false;
  }
  return true;
}

// One pass from the reinforcement r holds; its notes and warnings go with the state it leaves.
TStanje Prolaz(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog,
               const TPragovi* pragovi) {
  const auto prije = static_cast<std::ptrdiff_t>(r.Poruke.size());
  ProlazProjekta(TProlaz{u, r, katalog, true, pragovi});
  TStanje s{r.Lok, r.MrezaDonja, {}};
  s.Poruke.assign(std::make_move_iterator(r.Poruke.begin() + prije),
                  std::make_move_iterator(r.Poruke.end()));
  r.Poruke.erase(r.Poruke.begin() + prije, r.Poruke.end());
  return s;
}

void Zadrzi(TRezultat& r, TStanje s) {
  r.Lok = std::move(s.Lok);
  r.MrezaDonja = s.MrezaDonja;
  r.Poruke.insert(r.Poruke.end(), std::make_move_iterator(s.Poruke.begin()),
                  std::make_move_iterator(s.Poruke.end()));
}

// The state with its depths, bending design and required areas taken from its own
// reinforcement; r is only borrowed.
TStanje NaVlastitojVisini(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog, TStanje s) {
  std::swap(r.Lok, s.Lok);
  ProcijeniNaVlastitojVisini(u, r, katalog);
  std::swap(r.Lok, s.Lok);
  return s;
}

bool Pokriva(const TStanje& s) {
  for (const TLokacija& l : s.Lok) {
    if (l.Aktivna && !l.AsOK) return false;
  }
  return true;
}

// Provided area of all locations together [cm2/m]: which of two states is the lighter.
double UkupnaArmatura(const TStanje& s) {
  double as = 0;
  for (const TLokacija& l : s.Lok) {
    if (l.Aktivna) as += l.AsStv;
  }
  return as;
}

void PovisiPragove(TPragovi& p, const TStanje& s) {
  for (std::size_t i = 0; i < s.Lok.size(); ++i) {
    if (!s.Lok[i].Aktivna) continue;
    p.AsPotr[i] = MaxR(p.AsPotr[i], s.Lok[i].AsPotr);
    p.AsMin[i] = MaxR(p.AsMin[i], s.Lok[i].AsMin);
  }
}

// None of the alternating states covers its own requirement. Starting from the heaviest, the
// passes require at least the largest area met so far at every location; these least areas
// only grow and take few values, so the choice comes to rest, and it covers the requirement at
// its own depth because that requirement is among them. Returns the state of the last pass.
TStanje PragovimaDoMirovanja(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog,
                             const std::vector<TStanje>& krug,
                             const std::vector<TStanje>& procijenjena) {
  TPragovi pragovi;
  std::size_t najteze = 0;
  for (std::size_t i = 0; i < krug.size(); ++i) {
    PovisiPragove(pragovi, procijenjena[i]);
    if (UkupnaArmatura(procijenjena[i]) > UkupnaArmatura(procijenjena[najteze])) najteze = i;
  }
  TStanje zadnje = krug[najteze];
  r.Lok = zadnje.Lok;
  for (int n = 0; n < NajviseProlazaSPragovima; ++n) {
    TStanje novo = Prolaz(u, r, katalog, &pragovi);
    PovisiPragove(pragovi, novo);
    const bool miruje = IstaArmatura(novo, zadnje);
    zadnje = std::move(novo);
    if (miruje) break;
  }
  return zadnje;
}

// The states a pass returns to in turn: the lightest that covers the requirement at its own
// depth, else the one the least areas bring to rest.
void IzaberiIzKruga(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog,
                    const std::vector<TStanje>& krug) {
  std::vector<TStanje> procijenjena;
  int izabrano = -1;
  for (const TStanje& s : krug) {
    procijenjena.push_back(NaVlastitojVisini(u, r, katalog, s));
    const TStanje& p = procijenjena.back();
    if (!Pokriva(p)) continue;
    if (izabrano < 0 ||
        UkupnaArmatura(p) < UkupnaArmatura(procijenjena[static_cast<std::size_t>(izabrano)])) {
      izabrano = static_cast<int>(procijenjena.size()) - 1;
    }
  }
  if (izabrano >= 0) {
    Zadrzi(r, std::move(procijenjena[static_cast<std::size_t>(izabrano)]));
    return;
  }
  const TStanje zadnje = PragovimaDoMirovanja(u, r, katalog, krug, procijenjena);
  TStanje konacno = NaVlastitojVisini(u, r, katalog, zadnje);
  // Only when the bound cut the search short can the last choice fall short at its own depth
  // where its selection saw no shortfall: that is told like any other.
  std::vector<std::size_t> kratke;
  for (std::size_t i = 0; i < konacno.Lok.size(); ++i) {
    if (konacno.Lok[i].Aktivna && !konacno.Lok[i].AsOK && zadnje.Lok[i].AsOK) kratke.push_back(i);
  }
  Zadrzi(r, std::move(konacno));
  for (const std::size_t i : kratke) {
    const TLokacija& l = r.Lok[i];
    UpozoriNedostatak(TProlaz{u, r, katalog, true}, l, l.AsPotr);
  }
}

}  // namespace

void ProjektirajArmaturu(const TUlaz& u, TRezultat& r, const TKatalogMreza& katalog) {
  for (int n = 1; n < PocetnihProlaza; ++n) ProlazProjekta(TProlaz{u, r, katalog, false});
  std::vector<TStanje> stanja{TStanje{r.Lok, r.MrezaDonja, {}}};
  for (int n = PocetnihProlaza; n <= NajviseProlaza; ++n) {
    stanja.push_back(Prolaz(u, r, katalog, nullptr));
    const TStanje& novo = stanja.back();
    if (IstaArmatura(novo, stanja[stanja.size() - 2])) {
      Zadrzi(r, std::move(stanja.back()));
      return;
    }
    for (std::size_t j = 0; j + 2 < stanja.size(); ++j) {
      if (!IstaArmatura(novo, stanja[j])) continue;
      IzaberiIzKruga(
          u, r, katalog,
          std::vector<TStanje>(stanja.begin() + static_cast<std::ptrdiff_t>(j) + 1, stanja.end()));
      return;
    }
  }
  IzaberiIzKruga(u, r, katalog, {stanja.back()});
}

}  // namespace zopra::calc

// A calculation line as the printed report sets it: the report model writes its formulas in ASCII
// (the text report prints them so), and the RTF turns their symbol names into Greek letters,
// their indices into subscripts, powers and the units' squares into superscripts, products of
// symbols into a centred dot and the comparisons into their signs:
// "mi,Ed = MEd / (b d2 fcd)" -> "μEd = MEd / (b·d²·fcd)" with Ed, Ed and cd set low.
#include "report/ZopraRTF.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>

namespace zopra {
namespace {

struct TGrcko {
  std::string_view Ime, Slovo;
};
// Longer names first: "eps" before "e...", "alfa" and "alpha" both as engineers write them.
constexpr std::array<TGrcko, 19> Grcka{{{"lambda", "λ"},
                                        {"omega", "ω"},
                                        {"sigma", "σ"},
                                        {"alpha", "α"},
                                        {"gamma", "γ"},
                                        {"alfa", "α"},
                                        {"gama", "γ"},
                                        {"zeta", "ζ"},
                                        {"beta", "β"},
                                        {"eta", "η"},
                                        {"rho", "ρ"},
                                        {"psi", "ψ"},
                                        {"eps", "ε"},
                                        {"phi", "φ"},
                                        {"tau", "τ"},
                                        {"mi", "μ"},
                                        {"xi", "ξ"},
                                        {"nu", "ν"},
                                        {"fi", "φ"}}};

// Indices that follow a symbol's letter without a comma: MEd, fcd, As1, lbd, wII, ...
constexpr std::array<std::string_view, 31> Indeksi{
    "nom", "Ed", "Rd", "cr", "k",  "qp",  "cd",  "ck",  "ctm", "ctd", "yd",
    "yk",  "bd", "s",  "s1", "c",  "ct",  "cm",  "cs",  "b",   "0",   "1",
    "2",   "t",  "el", "I",  "II", "min", "max", "lim", "w"};
// Letters a symbol with such an index may start with.
constexpr std::string_view SlovaSimbola = "MVNFfAEIlwkpqgvCcdsrta";
// Symbols of one letter that multiply their neighbours: b d, k1 k2 fi, 3,4 c.
constexpr std::string_view SamostalniSimboli = "bdzkchtLDIS";
// Units whose last digit is a power.
constexpr std::array<std::string_view, 6> Jedinice{"m2", "m3", "m4", "cm2", "cm4", "mm2"};

enum class TPolozaj { Redak, Indeks, Eksponent };
struct TDio {
  std::string Tekst;
  TPolozaj Polozaj = TPolozaj::Redak;
};
using TDijelovi = std::vector<TDio>;

bool Slovo(char z) { return std::isalpha(static_cast<unsigned char>(z)) != 0; }
bool Znamenka(char z) { return std::isdigit(static_cast<unsigned char>(z)) != 0; }
bool SlovoIliZnamenka(char z) { return Slovo(z) || Znamenka(z); }

bool SamoZnamenkeIliVeliko(std::string_view s) {
  return std::ranges::all_of(s, Znamenka) ||
         (s.size() == 1 && std::isupper(static_cast<unsigned char>(s[0])));
}

// One symbol token ("mi,Ed", "lb,rqd", "fcd", "d2", "cm2") as its parts, or nothing for a word
// that is no symbol; simbol is set when it multiplies a neighbour written beside it.
bool Simbol(std::string_view t, TDijelovi& d, bool& simbol) {
  simbol = true;
  std::string_view osnova = t, indeks;
  if (const auto z = t.find_first_of(",_"); z != std::string_view::npos) {
    osnova = t.substr(0, z);
    indeks = t.substr(z + 1);
  }
  const auto s = [](std::string_view x) { return std::string(x); };
  for (const TGrcko& g : Grcka) {
    if (!osnova.starts_with(g.Ime)) continue;
    const std::string_view ostatak = osnova.substr(g.Ime.size());
    if (!ostatak.empty() && !SamoZnamenkeIliVeliko(ostatak)) continue;
    d.push_back({s(g.Slovo)});
    std::string ind = s(ostatak);
    if (!indeks.empty()) {
      if (!ind.empty()) ind += ',';
      ind += s(indeks);
    }
    if (!ind.empty()) d.push_back({ind, TPolozaj::Indeks});
    return true;
  }
  if (std::ranges::find(Jedinice, t) != Jedinice.end()) {
    simbol = false;
    d.push_back({s(t.substr(0, t.size() - 1))});
    d.push_back({s(t.substr(t.size() - 1)), TPolozaj::Eksponent});
    return true;
  }
  if (t == "d2") {
    d.push_back({"d"});
    d.push_back({"2", TPolozaj::Eksponent});
    return true;
  }
  if (t == "sqrt") {
    simbol = false;
    d.push_back({"√"});
    return true;
  }
  if (osnova.empty() || SlovaSimbola.find(osnova[0]) == std::string_view::npos) return false;
  const std::string_view ostatak = osnova.substr(1);
  if (!indeks.empty()) {
    // The letter and all after it low: lb,rqd, As,min,w, VRd,c, sr,max, I,II.
    d.push_back({s(osnova.substr(0, 1))});
    d.push_back({s(ostatak) + (ostatak.empty() ? "" : ",") + s(indeks), TPolozaj::Indeks});
    return true;
  }
  if (std::ranges::find(Indeksi, ostatak) == Indeksi.end()) return false;
  d.push_back({s(osnova.substr(0, 1))});
  d.push_back({s(ostatak), TPolozaj::Indeks});
  return true;
}

// The signs written out in ASCII.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> Znakovi{
    {{"<=", "≤"}, {">=", "≥"}, {"->", "→"}}};

TDijelovi Rastavi(std::string_view f) {
  TDijelovi d;
  const auto redak = [&](std::string_view t) {
    if (d.empty() || d.back().Polozaj != TPolozaj::Redak) d.push_back({});
    d.back().Tekst += t;
  };
  bool prosliSimbol = false;  // the last token multiplies a neighbour
  std::size_t i = 0;
  while (i < f.size()) {
    const char z = f[i];
    // A single blank between two factors is their product.
    if (z == ' ' && prosliSimbol && i + 1 < f.size() && (Slovo(f[i + 1]) || Znamenka(f[i + 1]))) {
      std::size_t j = i + 1;
      while (j < f.size() && (SlovoIliZnamenka(f[j]) || ((f[j] == ',' || f[j] == '_') &&
                                                         j + 1 < f.size() && Slovo(f[j + 1]))))
        ++j;
      TDijelovi probni;
      bool simbol = false;
      const std::string_view sljedeci = f.substr(i + 1, j - i - 1);
      const bool samostalni =
          sljedeci.size() == 1 && SamostalniSimboli.find(sljedeci[0]) != std::string_view::npos;
      if (Slovo(f[i + 1]) && (samostalni || (Simbol(sljedeci, probni, simbol) && simbol))) {
        redak("·");
        ++i;
        continue;
      }
    }
    if (z == ' ' && f.substr(i).starts_with(" x ")) {
      redak(" · ");
      i += 3;
      prosliSimbol = false;
      continue;
    }
    bool znak = false;
    for (const auto& [ascii, zamjena] : Znakovi) {
      if (f.substr(i).starts_with(ascii)) {
        redak(zamjena);
        i += ascii.size();
        znak = true;
        break;
      }
    }
    if (znak) {
      prosliSimbol = false;
      continue;
    }
    if (z == '^' && i + 1 < f.size()) {
      // A power: a number ("^1,5") or a bracket ("^(1/3)") set high.
      std::size_t j = i + 1;
      std::string eksponent;
      if (f[j] == '(') {
        const std::size_t kraj = f.find(')', j);
        eksponent =
            std::string(f.substr(j + 1, kraj == std::string_view::npos ? kraj : kraj - j - 1));
        j = kraj == std::string_view::npos ? f.size() : kraj + 1;
      } else {
        while (j < f.size() &&
               (Znamenka(f[j]) || (f[j] == ',' && j + 1 < f.size() && Znamenka(f[j + 1]))))
          ++j;
        eksponent = std::string(f.substr(i + 1, j - i - 1));
      }
      d.push_back({eksponent, TPolozaj::Eksponent});
      i = j;
      prosliSimbol = true;  // the power's symbol multiplies the next: k^1,5 fck^0,5
      continue;
    }
    if (z == ')' && i + 1 < f.size() && Znamenka(f[i + 1]) &&
        (i + 2 >= f.size() || !SlovoIliZnamenka(f[i + 2]))) {
      // "(Mcr/Mk)2": the bracket squared.
      redak(")");
      d.push_back({std::string(1, f[i + 1]), TPolozaj::Eksponent});
      i += 2;
      prosliSimbol = false;
      continue;
    }
    if (Znamenka(z)) {
      std::size_t j = i;
      while (j < f.size() &&
             (Znamenka(f[j]) || (f[j] == ',' && j + 1 < f.size() && Znamenka(f[j + 1]))))
        ++j;
      redak(f.substr(i, j - i));
      // A number multiplies the symbol after it: 2,25 eta1, 0,4 x ...
      prosliSimbol = j < f.size() && f[j] == ' ' && (i == 0 || !SlovoIliZnamenka(f[i - 1]));
      i = j;
      continue;
    }
    if (Slovo(z)) {
      std::size_t j = i;
      while (j < f.size() && (SlovoIliZnamenka(f[j]) || ((f[j] == ',' || f[j] == '_') &&
                                                         j + 1 < f.size() && Slovo(f[j + 1]))))
        ++j;
      const std::string_view t = f.substr(i, j - i);
      bool simbol = false;
      // Within a word of the text ("Ldulji") or at a letter beyond ASCII nothing is a symbol.
      const bool unutarRijeci = (i > 0 && static_cast<unsigned char>(f[i - 1]) >= 0x80) ||
                                (j < f.size() && static_cast<unsigned char>(f[j]) >= 0x80);
      if (!unutarRijeci && Simbol(t, d, simbol)) {
        prosliSimbol = simbol;
      } else {
        const bool sam = t.size() == 1 && SamostalniSimboli.find(t[0]) != std::string_view::npos &&
                         !unutarRijeci;
        redak(t);
        prosliSimbol = sam;
      }
      i = j;
      continue;
    }
    redak(f.substr(i, 1));
    prosliSimbol = false;
    ++i;
  }
  return d;
}

}  // namespace

std::string RtfFormula(std::string_view ascii) {
  std::string rtf;
  for (const TDio& d : Rastavi(ascii)) {
    switch (d.Polozaj) {
      case TPolozaj::Redak:
        rtf += RtfTekst(d.Tekst);
        break;
      case TPolozaj::Indeks:
        rtf += "{\\sub " + RtfTekst(d.Tekst) + "}";
        break;
      case TPolozaj::Eksponent:
        rtf += "{\\super " + RtfTekst(d.Tekst) + "}";
        break;
    }
  }
  return rtf;
}

}  // namespace zopra

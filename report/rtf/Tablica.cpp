// Tables of the RTF report: one RTF row per report row, column widths by weight over the text
// width of the page, the header shaded and repeated on every page, failed status in red.
#include "report/ZopraRTF.h"
#include "report/rtf/Interno.h"

#include <algorithm>
#include <charconv>

namespace zopra::rtf {
namespace {

constexpr long long SirinaTeksta = 9638;  // twips: A4 width less the two 2 cm margins
constexpr std::string_view Neuspjeh = " NE ZADOVOLJAVA";
constexpr std::string_view ObrubCelije =
    "\\clbrdrt\\brdrs\\brdrw8\\clbrdrl\\brdrs\\brdrw8\\clbrdrb\\brdrs\\brdrw8\\clbrdrr\\brdrs"
    "\\brdrw8";

// Weight of a column: the whole number in its cell, 1 for a missing, malformed or non-positive
// one (a zero sum would divide by zero).
long long TezinaStupca(const std::vector<std::string>& tezine, std::size_t i) {
  if (i >= tezine.size()) return 1;
  const std::string& c = tezine[i];
  long long v = 0;
  const auto [kraj, greska] = std::from_chars(c.data(), c.data() + c.size(), v);
  const bool valjan = greska == std::errc() && kraj == c.data() + c.size() && v > 0;
  return valjan ? v : 1;
}

// Right edge of every column in twips: the rounded shares of the text width added up.
std::vector<long long> DesniRubovi(const std::string& stupci, std::size_t n) {
  std::vector<std::string> tezine;
  RastaviRed(stupci, tezine);
  std::vector<long long> t(n);
  long long ukupno = 0;
  for (std::size_t i = 0; i < n; ++i) ukupno += t[i] = TezinaStupca(tezine, i);
  std::vector<long long> rubovi;
  long long x = 0;
  for (const long long w : t) {
    x += ZaokruziParno(static_cast<double>(w) * SirinaTeksta / static_cast<double>(ukupno));
    rubovi.push_back(x);
  }
  return rubovi;
}

// Width of a character of Arial Bold in thousandths of an em (the header's face; Liberation Sans
// has the same widths). A letter beyond ASCII counts at its first byte as a wide lower-case
// letter, its further bytes as nothing.
int SirinaZnaka(unsigned char z) {
  if (z >= 0x80) return z >= 0xC0 ? 611 : 0;
  if (std::string_view("ijl.,:;'|!").find(static_cast<char>(z)) != std::string_view::npos)
    return 278;
  if (std::string_view(" /ft[]()-").find(static_cast<char>(z)) != std::string_view::npos)
    return 333;
  if (z == 'r') return 389;
  if (z == 'm' || z == '%' || z == 'M') return 889;
  if (z == 'w' || z == 'W') return 944;
  if (z == 'I') return 278;
  if (z >= 'A' && z <= 'Z') return 722;
  return 611;  // the other letters and the digits (556..611)
}

// Twips the longest word of a cell takes at the cell font size (half-points), with a tenth to
// spare for the renderer's rounding: a column narrower than that breaks the word. A number with
// its unit or a ratio ("0,05/2") is one word: it breaks only at a blank.
long long SirinaNajduljeRijeci(std::string_view tekst, int velicina) {
  long long najvise = 0, rijec = 0;
  for (const char z : tekst) {
    if (z == ' ') {
      rijec = 0;
      continue;
    }
    rijec += SirinaZnaka(static_cast<unsigned char>(z));
    najvise = std::max(najvise, rijec);
  }
  // thousandths of an em * half-points / 2 = thousandths of a point; 20 twips a point
  return ZaokruziParno(1.1 * static_cast<double>(najvise) * velicina / 2 * 20 / 1000);
}

// The least width of every column, twips: its longest word over all its rows and the inner
// margins (2 x 57 twips).
std::vector<double> NajmanjeSirine(const TBlok& blok, std::size_t n, int velicina) {
  std::vector<double> najmanje(n, 0);
  std::vector<std::string> celije;
  for (const std::string& red : blok.Redovi) {
    RastaviRed(red, celije);
    for (std::size_t i = 0; i < n && i < celije.size(); ++i)
      najmanje[i] =
          std::max(najmanje[i], static_cast<double>(SirinaNajduljeRijeci(celije[i], velicina)));
  }
  for (double& w : najmanje) w += 2 * 57 + 20;
  return najmanje;
}

// The right edges moved so every column holds its longest word: the width a narrow column needs
// comes from the columns with width to spare, in proportion to what they spare. Where the text
// width cannot hold every word, the columns share it in proportion to what they need.
std::vector<long long> RuboviBezPrijeloma(const std::vector<long long>& rubovi,
                                          const std::vector<double>& najmanje) {
  const std::size_t n = rubovi.size();
  std::vector<double> sirina(n);
  double potrebno = 0, manjak = 0, visak = 0;
  for (std::size_t i = 0; i < n; ++i) {
    sirina[i] = static_cast<double>(rubovi[i] - (i ? rubovi[i - 1] : 0));
    potrebno += najmanje[i];
    if (sirina[i] < najmanje[i])
      manjak += najmanje[i] - sirina[i];
    else
      visak += sirina[i] - najmanje[i];
  }
  if (manjak == 0) return rubovi;
  for (std::size_t i = 0; i < n; ++i) {
    if (potrebno > SirinaTeksta)
      sirina[i] = najmanje[i] * SirinaTeksta / potrebno;
    else if (sirina[i] < najmanje[i])
      sirina[i] = najmanje[i];
    else
      sirina[i] -= (sirina[i] - najmanje[i]) * manjak / visak;
  }
  std::vector<long long> novi;
  double x = 0;
  for (const double w : sirina) novi.push_back(ZaokruziParno(x += w));
  return novi;
}

// Cell font size in half-points: smaller as the table has more columns, and smaller still, down
// to 6 pt, until the longest words of its columns fit the text width side by side.
int VelicinaFonta(const TBlok& blok, std::size_t n) {
  int v = n > 7 ? 14 : n >= 6 ? 16 : 18;
  for (; v > 12; v -= 1) {
    const std::vector<double> w = NajmanjeSirine(blok, n, v);
    double ukupno = 0;
    for (const double x : w) ukupno += x;
    if (ukupno <= SirinaTeksta) break;
  }
  return v;
}

std::string DefinicijaReda(const std::vector<long long>& rubovi, bool zaglavlje) {
  std::string d = "\\trowd\\trgaph57\\trleft0\\trqc";
  if (zaglavlje) d += "\\trhdr";
  for (const long long x : rubovi) {
    if (zaglavlje) d += "\\clcbpat4";
    d += ObrubCelije;
    d += "\\clvertalc\\cellx" + std::to_string(x);
  }
  return d;
}

// One cell: the first column left-aligned, the others centred, the header bold; a failed status
// becomes red and bold within this cell only.
std::string Celija(std::size_t stupac, const std::string* tekst, int velicina, bool zaglavlje) {
  std::string c = stupac == 0 ? "\\pard\\intbl\\ql\\fs" : "\\pard\\intbl\\qc\\fs";
  c += std::to_string(velicina);
  if (zaglavlje) c += "\\b";
  if (tekst) c += ' ' + RtfTekst(*tekst);
  if (zaglavlje) c += "\\b0";
  if (tekst && tekst->find(Neuspjeh.substr(1)) != std::string::npos) {
    if (const auto p = c.find(Neuspjeh); p != std::string::npos) {
      // A blank after the words ("NE ZADOVOLJAVA – NIJE ZA IZVEDBU") would end the control word
      // before it and be lost: a second blank keeps it.
      const bool dalje = p + Neuspjeh.size() < c.size() && c[p + Neuspjeh.size()] == ' ';
      c.replace(p, Neuspjeh.size(),
                dalje ? "\\cf3\\b  NE ZADOVOLJAVA\\b0\\cf1 " : "\\cf3\\b  NE ZADOVOLJAVA\\b0\\cf1");
    }
  }
  return c + "\\cell";
}

}  // namespace

void PisiTablicu(std::vector<std::string>& redovi, const TBlok& blok) {
  std::vector<std::string> celije;
  const auto n = static_cast<std::size_t>(
      RastaviRed(blok.Redovi.empty() ? std::string() : blok.Redovi.front(), celije));
  const std::vector<long long> rubovi = DesniRubovi(blok.Stupci, n);
  const int velicina = VelicinaFonta(blok, n);
  const std::vector<long long> desno =
      RuboviBezPrijeloma(rubovi, NajmanjeSirine(blok, n, velicina));

  for (std::size_t j = 0; j < blok.Redovi.size(); ++j) {
    const bool zaglavlje = j == 0;
    RastaviRed(blok.Redovi[j], celije);
    redovi.push_back(DefinicijaReda(desno, zaglavlje));
    std::string red;
    for (std::size_t i = 0; i < n; ++i)
      red += Celija(i, i < celije.size() ? &celije[i] : nullptr, velicina, zaglavlje);
    redovi.push_back(red + "\\row");
  }
  redovi.emplace_back(KrajTablice);
}

}  // namespace zopra::rtf

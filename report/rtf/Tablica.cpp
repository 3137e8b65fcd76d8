// Tables of the RTF report: one RTF row per report row, column widths by weight over the text
// width of the page, the header shaded and repeated on every page, failed status in red.
#include "report/ZopraRTF.h"
#include "report/rtf/Interno.h"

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

// Cell font size in half-points: smaller as the table has more columns.
int VelicinaFonta(std::size_t n) {
  if (n > 7) return 14;
  if (n >= 6) return 16;
  return 18;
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
    if (const auto p = c.find(Neuspjeh); p != std::string::npos)
      c.replace(p, Neuspjeh.size(), "\\cf3\\b  NE ZADOVOLJAVA\\b0\\cf1");
  }
  return c + "\\cell";
}

}  // namespace

void PisiTablicu(std::vector<std::string>& redovi, const TBlok& blok) {
  std::vector<std::string> celije;
  const auto n = static_cast<std::size_t>(
      RastaviRed(blok.Redovi.empty() ? std::string() : blok.Redovi.front(), celije));
  const std::vector<long long> rubovi = DesniRubovi(blok.Stupci, n);
  const int velicina = VelicinaFonta(n);

  for (std::size_t j = 0; j < blok.Redovi.size(); ++j) {
    const bool zaglavlje = j == 0;
    RastaviRed(blok.Redovi[j], celije);
    redovi.push_back(DefinicijaReda(rubovi, zaglavlje));
    std::string red;
    for (std::size_t i = 0; i < n; ++i)
      red += Celija(i, i < celije.size() ? &celije[i] : nullptr, velicina, zaglavlje);
    redovi.push_back(red + "\\row");
  }
  redovi.emplace_back("\\pard\\sa120\\fs20\\par");
}

}  // namespace zopra::rtf

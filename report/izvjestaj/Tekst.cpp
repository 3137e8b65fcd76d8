// Plain-text rendering of the report for a fixed-pitch font (the report page of the window).
#include "report/ZopraIzvjestaj.h"

#include <algorithm>
#include <cstddef>

namespace zopra {
namespace {

// Characters of a UTF-8 text: every byte that does not continue a multi-byte sequence.
std::size_t BrojZnakova(std::string_view s) {
  return static_cast<std::size_t>(std::count_if(
      s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

void DodajLiniju(std::string& izlaz, std::string_view linija) {
  izlaz += linija;
  izlaz += "\r\n";
}

// An empty line, the heading, and a rule of crta exactly as long as the heading.
void PisiNaslov(std::string& izlaz, const std::string& tekst, char crta) {
  DodajLiniju(izlaz, "");
  DodajLiniju(izlaz, tekst);
  DodajLiniju(izlaz, std::string(BrojZnakova(tekst), crta));
}

void ZamijeniSve(std::string& s, std::string_view sto, std::string_view cime) {
  for (auto p = s.find(sto); p != std::string::npos; p = s.find(sto, p + cime.size()))
    s.replace(p, sto.size(), cime);
}

// A text as it is printed: the diameter code "%%c" reads "fi". Widths are measured on this, so
// rules and columns line up in the printed text.
std::string KaoIspisano(std::string tekst) {
  ZamijeniSve(tekst, "%%c", "fi");
  return tekst;
}

using TCelije = std::vector<std::string>;

// Width of every column over the rows that have it, in characters.
std::vector<std::size_t> SirineStupaca(const std::vector<TCelije>& redovi) {
  std::vector<std::size_t> sirine;
  for (const auto& red : redovi) {
    if (sirine.size() < red.size()) sirine.resize(red.size(), 0);
    for (std::size_t c = 0; c < red.size(); ++c)
      sirine[c] = std::max(sirine[c], BrojZnakova(red[c]));
  }
  return sirine;
}

// "  " + first cell padded on the right, then " | " + each further cell padded on the left.
std::string LinijaTablice(const TCelije& celije, const std::vector<std::size_t>& sirine) {
  std::string linija = "  ";
  for (std::size_t c = 0; c < celije.size(); ++c) {
    const std::string praznine(sirine[c] - BrojZnakova(celije[c]), ' ');
    if (c == 0) {
      linija += celije[c] + praznine;
    } else {
      linija += " | " + praznine + celije[c];
    }
  }
  return linija;
}

void PisiTablicu(std::string& izlaz, const TBlok& blok) {
  std::vector<TCelije> redovi(blok.Redovi.size());
  for (std::size_t i = 0; i < redovi.size(); ++i) {
    RastaviRed(blok.Redovi[i], redovi[i]);
    for (std::string& celija : redovi[i]) celija = KaoIspisano(std::move(celija));
  }
  const auto sirine = SirineStupaca(redovi);
  for (std::size_t i = 0; i < redovi.size(); ++i) {
    const std::string linija = LinijaTablice(redovi[i], sirine);
    DodajLiniju(izlaz, linija);
    if (i == 0) DodajLiniju(izlaz, "  " + std::string(BrojZnakova(linija) - 2, '-'));
  }
}

void PisiBlok(std::string& izlaz, const TBlok& blok) {
  const std::string tekst = KaoIspisano(blok.Tekst);
  switch (blok.Vrsta) {
    case TVrstaBloka::Poglavlje:
      PisiNaslov(izlaz, tekst, '=');
      break;
    case TVrstaBloka::Odjeljak:
      PisiNaslov(izlaz, tekst, '-');
      break;
    case TVrstaBloka::Tekst:
      DodajLiniju(izlaz, tekst);
      break;
    case TVrstaBloka::Formula:
      DodajLiniju(izlaz, "   " + tekst);
      break;
    case TVrstaBloka::Tablica:
      PisiTablicu(izlaz, blok);
      break;
    case TVrstaBloka::Slika:
      DodajLiniju(izlaz, "   [" + tekst + " - vidi karticu nacrta]");
      break;
    case TVrstaBloka::Napomena:
      DodajLiniju(izlaz, "  * " + tekst);
      break;
    case TVrstaBloka::Prijelom:
      DodajLiniju(izlaz, "");
      break;
  }
}

}  // namespace

std::string IzvjestajUTekst(const TIzvjestaj& iz) {
  std::string izlaz;
  for (const auto& blok : iz.Blokovi) PisiBlok(izlaz, blok);
  return izlaz;
}

}  // namespace zopra

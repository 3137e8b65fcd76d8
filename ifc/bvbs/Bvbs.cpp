// BF2D records of the BVBS guideline: header block H, geometry block G of outside leg lengths and
// bend angles, checksum block C.
#include "ifc/ZopraBVBS.h"

#include "core/ZopraSavijanje.h"
#include "core/ZopraTekst.h"
#include "ifc/ZopraIFC.h"

#include <cmath>

namespace zopra {
namespace {

// A header value in the record's ASCII: the Croatian letters without their marks, "@" (the field
// separator) and any other character outside printable ASCII as "_".
std::string AsciiPolje(std::string_view utf8) {
  static constexpr std::pair<std::string_view, char> slova[] = {
      {"č", 'c'}, {"ć", 'c'}, {"š", 's'}, {"ž", 'z'}, {"đ", 'd'},
      {"Č", 'C'}, {"Ć", 'C'}, {"Š", 'S'}, {"Ž", 'Z'}, {"Đ", 'D'}};
  std::string izlaz;
  for (std::size_t i = 0; i < utf8.size();) {
    bool zamijenjeno = false;
    for (const auto& [slovo, ascii] : slova)
      if (utf8.substr(i, slovo.size()) == slovo) {
        izlaz += ascii;
        i += slovo.size();
        zamijenjeno = true;
        break;
      }
    if (zamijenjeno) continue;
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c >= 0x80) {
      izlaz += '_';
      ++i;
      while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) ++i;
      continue;
    }
    izlaz += (c < 32 || c == 127 || c == '@') ? '_' : static_cast<char>(c);
    ++i;
  }
  return izlaz;
}

std::string Mm(double m) { return FmtTocka(0, m * 1000); }

// The turn at each bend, in degrees, as the bar is walked from its start in the bending plane:
// hooks and U-legs turn the same way; a chair turns up, over, down and out.
std::array<int, 4> Kutovi(const TSavijanje& s) {
  if (s.Sifra == "44") return {90, -90, -90, 90};
  return {90, 90, 90, 90};
}

}  // namespace

int KontrolniBrojBvbs(std::string_view tekstDoC) {
  unsigned zbroj = 0;
  for (const char c : tekstDoC) zbroj += static_cast<unsigned char>(c);
  return 96 - static_cast<int>(zbroj % 32);
}

std::string ZapisBvbs(const TPodaciProjekta& projekt, const TPozicija& poz, std::int32_t n) {
  const TSavijanje s = SavijanjePozicije(poz);
  // The cutting length, as the machine cuts it; the mass of one bar on the developed length, as
  // the schedule's masses.
  std::string z = "BF2D@Hj" + AsciiPolje(projekt.BrojProjekta) + "@r" +
                  AsciiPolje(projekt.BrojNacrta) + "@i" + AsciiPolje(projekt.Revizija) + "@p" +
                  std::to_string(poz.Broj) + "@l" + Mm(s.Rezanje) + "@n" + std::to_string(n) +
                  "@e" + FmtTocka(3, MasaSipke(poz.Fi) * s.Razvijena) + "@d" + FmtTocka(0, poz.Fi) +
                  "@gB500B@s" + FmtTocka(0, PromjerTrna(poz.Fi)) + "@G";
  const std::array<int, 4> kutovi = Kutovi(s);
  for (int i = 0; i <= s.Pregiba; ++i) {
    const auto k = static_cast<std::size_t>(i);
    z += 'l';
    z += Mm(s.Mjere[k]);
    z += "@w";
    z += std::to_string(i < s.Pregiba ? kutovi[k] : 0);
    z += '@';
  }
  z += "C";
  return z + std::to_string(KontrolniBrojBvbs(z)) + "@";
}

std::string BvbsTekst(const TUlaz& ulaz, const TRezultat& rez) {
  std::string tekst;
  for (const TPozicija& poz : rez.Pozicije) {
    // Chairs are counted where they stand; every other position has its count.
    const auto n =
        poz.Oblik == 3 ? static_cast<std::int32_t>(LinijePozicije(poz, rez).size()) : poz.Komada;
    if (n <= 0) continue;
    tekst += ZapisBvbs(ulaz.Projekt, poz, n) + "\r\n";
  }
  return tekst;
}

void SpremiBvbs(const TUlaz& ulaz, const TRezultat& rez, const std::filesystem::path& datoteka) {
  TSkupDatoteka skup;
  TIzlaznaDatoteka izlaz = skup.Otvori(datoteka);
  izlaz.Pisi(BvbsTekst(ulaz, rez));
  izlaz.Zatvori();
  skup.Potvrdi();
}

}  // namespace zopra

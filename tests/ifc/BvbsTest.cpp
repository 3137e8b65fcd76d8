// The BVBS bar list read back by a reader written here from the guideline alone: it splits each
// record into its blocks, recomputes the checksum and the cutting length from the legs, the
// mandrel and the diameter, and sums counts, lengths and masses against the schedule.
#include "zajednicko/ZadanaPloca.h"

#include "core/ZopraSavijanje.h"
#include "ifc/ZopraBVBS.h"
#include "ifc/ZopraIFC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <sstream>

namespace zopra {
namespace {

// One record: header fields by their letter, the legs with their angles, the checksum given and
// the one recomputed.
struct TZapis {
  std::string Vrsta;
  std::map<char, std::string> Glava;
  std::vector<std::pair<double, double>> Noge;  // leg [mm], angle at its end [°]
  int Kontrolni = -1, Izracunati = -2;
};

TZapis CitajZapis(const std::string& red) {
  TZapis z;
  const std::size_t c = red.rfind("@C");
  if (c == std::string::npos || red.back() != '@') return z;
  int zbroj = 0;
  for (std::size_t i = 0; i <= c + 1; ++i) zbroj += static_cast<unsigned char>(red[i]);
  z.Izracunati = 96 - zbroj % 32;
  z.Kontrolni = std::stoi(red.substr(c + 2));
  std::vector<std::string> polja;
  std::stringstream s(red.substr(0, c));
  for (std::string p; std::getline(s, p, '@');) polja.push_back(p);
  z.Vrsta = polja.at(0);
  char blok = 0;
  for (std::size_t i = 1; i < polja.size(); ++i) {
    std::string p = polja[i];
    if (!p.empty() && std::isupper(static_cast<unsigned char>(p[0]))) {
      blok = p[0];
      p.erase(0, 1);
    }
    if (p.empty()) continue;
    if (blok == 'H') z.Glava[p[0]] = p.substr(1);
    if (blok == 'G' && p[0] == 'l') z.Noge.push_back({std::stod(p.substr(1)), 0});
    if (blok == 'G' && p[0] == 'w' && !z.Noge.empty())
      z.Noge.back().second = std::stod(p.substr(1));
  }
  return z;
}

// The cutting length from outside leg lengths: each 90° bend around a mandrel of radius r takes
// 2 (r + d) of the two legs and gives back the quarter circle of the axis, pi/2 (r + d/2).
double DuljinaIzNogu(const TZapis& z) {
  const double d = std::stod(z.Glava.at('d')), r = std::stod(z.Glava.at('s')) / 2;
  double l = 0;
  for (const auto& [noga, kut] : z.Noge) {
    l += noga;
    if (kut != 0) l -= 2 * (r + d) - std::numbers::pi / 2 * (r + d / 2);
  }
  return l;
}

std::vector<TZapis> Zapisi(const std::string& tekst) {
  std::vector<TZapis> z;
  std::size_t i = 0;
  for (std::size_t kraj; (kraj = tekst.find("\r\n", i)) != std::string::npos; i = kraj + 2)
    z.push_back(CitajZapis(tekst.substr(i, kraj - i)));
  EXPECT_EQ(i, tekst.size()) << "every line ends with CR LF";
  return z;
}

// The guideline's own example record, and a record changed by one character.
TEST(Bvbs, KontrolniBrojPrimjeraSmjernice) {
  const std::string primjer =
      "BF2D@HjTestPDF@r417@ia@p1@l1000@n10@e0.888@d12@gB500A@s48@v@Gl400@w90@l600@w0@C72@";
  const TZapis z = CitajZapis(primjer);
  EXPECT_EQ(z.Kontrolni, 72);
  EXPECT_EQ(z.Izracunati, 72);
  EXPECT_EQ(KontrolniBrojBvbs(primjer.substr(0, primjer.rfind('C') + 1)), 72);
  std::string promijenjen = primjer;
  promijenjen[primjer.find("l600")] = 'l', promijenjen[primjer.find("l600") + 1] = '7';
  EXPECT_NE(CitajZapis(promijenjen).Izracunati, 72);
}

// Every position of the default slab, bars with hooks, straight bars and chairs: the reader
// accepts each record and the lengths, counts and masses add up to the schedule.
TEST(Bvbs, ZadanaPlocaJednakaIskazu) {
  const TUlaz& u = test::ZadanaPloca().Ulaz;
  const TRezultat& r = test::ZadanaPloca().Rezultat;
  const std::vector<TZapis> zapisi = Zapisi(BvbsTekst(u, r));
  ASSERT_EQ(zapisi.size(), r.Pozicije.size());
  double masa = 0, rezanje = 0, rezanjeIskaza = 0;
  std::size_t sipki = 0, sipkiIskaza = 0;
  for (std::size_t i = 0; i < zapisi.size(); ++i) {
    const TZapis& z = zapisi[i];
    const TPozicija& p = r.Pozicije[i];
    SCOPED_TRACE(p.Broj);
    EXPECT_EQ(z.Vrsta, "BF2D");
    EXPECT_EQ(z.Kontrolni, z.Izracunati);
    EXPECT_EQ(z.Glava.at('p'), std::to_string(p.Broj));
    EXPECT_EQ(std::stod(z.Glava.at('d')), p.Fi);
    EXPECT_EQ(z.Glava.at('g'), "B500B");
    const TSavijanje s = SavijanjePozicije(p);
    EXPECT_EQ(z.Noge.size(), static_cast<std::size_t>(s.Pregiba + 1));
    const double l = std::stod(z.Glava.at('l'));
    EXPECT_NEAR(l, 1000 * s.Rezanje, 0.5);
    // Each leg is written to the millimetre.
    EXPECT_NEAR(DuljinaIzNogu(z), l, 0.5 * static_cast<double>(z.Noge.size()) + 0.5);
    const auto n = static_cast<std::size_t>(std::stoi(z.Glava.at('n')));
    const std::size_t komada =
        p.Oblik == 3 ? LinijePozicije(p, r).size() : static_cast<std::size_t>(p.Komada);
    EXPECT_EQ(n, komada);
    sipki += n;
    sipkiIskaza += komada;
    masa += static_cast<double>(n) * std::stod(z.Glava.at('e'));
    rezanje += static_cast<double>(n) * l / 1000;
    rezanjeIskaza += static_cast<double>(komada) * s.Rezanje;
  }
  EXPECT_EQ(sipki, sipkiIskaza);
  EXPECT_NEAR(rezanje, rezanjeIskaza, 0.0005 * static_cast<double>(sipki));
  // Masses on the developed length, as the schedule's total.
  EXPECT_NEAR(masa, r.MasaSipki, 0.0005 * static_cast<double>(sipki));
}

// The header carries the project data as plain ASCII without the field separator.
TEST(Bvbs, PodaciProjektaUZaglavlju) {
  TPozicija p;
  p.Broj = 7;
  p.Fi = 12;
  p.Oblik = 1;
  p.Duljina = 3.0;
  p.KukaB = 0.15;
  p.Komada = 4;
  TPodaciProjekta pp;
  pp.BrojProjekta = "TD 17/26 Šibenik";
  pp.BrojNacrta = "K-101@2";
  pp.Revizija = "B";
  const TZapis z = CitajZapis(ZapisBvbs(pp, p, 4));
  EXPECT_EQ(z.Kontrolni, z.Izracunati);
  EXPECT_EQ(z.Glava.at('j'), "TD 17/26 Sibenik");
  EXPECT_EQ(z.Glava.at('r'), "K-101_2");
  EXPECT_EQ(z.Glava.at('i'), "B");
  EXPECT_EQ(z.Glava.at('s'), "48");  // 4 fi for 12 mm
  ASSERT_EQ(z.Noge.size(), 2u);
  EXPECT_EQ(z.Noge[0], std::make_pair(3006.0, 90.0));
  EXPECT_EQ(z.Noge[1], std::make_pair(156.0, 0.0));
  EXPECT_EQ(z.Glava.at('l'), "3137");  // 3150 - 12,9 for the bend
}

}  // namespace
}  // namespace zopra

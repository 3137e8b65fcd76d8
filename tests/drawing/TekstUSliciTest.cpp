// No text of any drawing reaches past its picture: each EMR_EXTTEXTOUTW is measured by the
// advances the record itself gives and the font it is drawn with, and its whole box, turned by
// the font's escapement, must lie within the picture's bounds.
#include "EmfZapisi.h"
#include "core/ZopraTekst.h"
#include "drawing/ZopraCrtez.h"
#include "drawing/ZopraEMF.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace zopra {
namespace {

struct TFont {
  double Em = 0, Kut = 0;  // logical units, degrees counter-clockwise
};

// Texts whose box leaves the picture of w x h logical units, one line each.
std::vector<std::string> TekstoviIzvanSlike(const std::string& emf, double w, double h) {
  std::map<std::int32_t, TFont> fontovi;
  TFont font;
  std::int32_t poravnanje = 0;
  std::vector<std::string> izvan;
  for (const test::TZapis& z : test::Zapisi(emf)) {
    if (z.Tip == EMR_EXTCREATEFONTINDIRECTW) {
      fontovi[z.Cijeli(0)] = {std::abs(static_cast<double>(z.Cijeli(1))), z.Cijeli(3) / 10.0};
    } else if (z.Tip == EMR_SELECTOBJECT && fontovi.contains(z.Cijeli(0))) {
      font = fontovi[z.Cijeli(0)];
    } else if (z.Tip == EMR_SETTEXTALIGN) {
      poravnanje = z.Cijeli(0);
    } else if (z.Tip == EMR_EXTTEXTOUTW) {
      const double x = z.Cijeli(7), y = z.Cijeli(8);
      const auto n = static_cast<std::size_t>(z.Cijeli(9));
      const auto pomakDx = static_cast<std::size_t>(z.Cijeli(16)) - 8;
      double sirina = 0;
      for (std::size_t i = 0; i < n; ++i) sirina += z.Cijeli(pomakDx / 4 + i);
      const double pocetak = poravnanje == PoravnanjeSredina ? -sirina / 2
                             : poravnanje == PoravnanjeDesno ? -sirina
                                                             : 0;
      // On the y-down device: along the text (cos, -sin), up from the baseline (-sin, -cos).
      const double kut = font.Kut * std::numbers::pi / 180;
      const double c = std::cos(kut), s = std::sin(kut);
      bool unutra = true;
      for (const double u : {pocetak, pocetak + sirina}) {
        for (const double v : {-SilazPoEmu * font.Em, UzlazPoEmu * font.Em}) {
          const double px = x + u * c - v * s, py = y - u * s - v * c;
          unutra = unutra && px >= -0.5 && px <= w + 0.5 && py >= -0.5 && py <= h + 0.5;
        }
      }
      if (!unutra) {
        std::u16string tekst(n, u'\0');
        std::memcpy(tekst.data(), z.Tijelo.data() + z.Cijeli(10) - 8, 2 * n);
        std::string opis =
            std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)) + " ";
        for (const char16_t znak : tekst) DodajUtf8(opis, znak);  // our texts stay in the BMP
        izvan.push_back(opis);
      }
    }
  }
  return izvan;
}

TEST(TekstUSlici, NijedanTekstNePrelaziRubSlike) {
  UgradeneMreze();
  const struct {
    const char* ime;
    std::function<void(TUlaz&)> promijeni;
  } ploce[] = {
      {"zadana", [](TUlaz&) {}},
      {"dugi naziv",
       [](TUlaz& u) {
         u.Naziv = "POZ 101 - Stambeno-poslovna građevina Šišićeva, međukatna ploča iznad garaže";
       }},
      {"raspon 20 m", [](TUlaz& u) { u.Lx = 20; }},
      {"traka 0,5 m", [](TUlaz& u) { u.Ly = 0.5; }},
      {"svi rubovi kontinuirani",
       [](TUlaz& u) {
         for (int i = 1; i <= 4; ++i) u.Rub[i] = {1, 5.0};
       }},
      {"mreže", [](TUlaz& u) { u.TipArmature = 1; }},
      {"mreže i šipke", [](TUlaz& u) { u.TipArmature = 2; }},
  };
  for (const auto& p : ploce) {
    SCOPED_TRACE(p.ime);
    TUlaz u;
    ZadaniUlaz(u);
    p.promijeni(u);
    TRezultat r;
    Proracunaj(u, r);
    const struct {
      const char* ime;
      std::function<void(TCrtez&)> crtaj;
      double sirina, visina;
    } crtezi[] = {
        {"statički sustav", [&](TCrtez& c) { CrtajStatickiSustav(u, r, c); }, 120, 110},
        {"momenti", [&](TCrtez& c) { CrtajMomente(u, r, c); }, 170, 90},
        {"nacrt", [&](TCrtez& c) { CrtajNacrtArmature(u, r, c, false); }, 170, 200},
        {"nacrt s tablicama", [&](TCrtez& c) { CrtajNacrtArmature(u, r, c, true); }, 297, 420},
    };
    for (const auto& c : crtezi) {
      SCOPED_TRACE(c.ime);
      TCrtez crtez(50);
      c.crtaj(crtez);
      const TEmfSlika slika = EmfSlika(crtez, c.sirina, c.visina);
      EXPECT_EQ(TekstoviIzvanSlike(slika.Bajtovi, slika.Velicina.Sirina * JedinicaPoMm,
                                   slika.Velicina.Visina * JedinicaPoMm),
                std::vector<std::string>{});
    }
  }
}

}  // namespace
}  // namespace zopra

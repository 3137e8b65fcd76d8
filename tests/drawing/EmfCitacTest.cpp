// Our EMF reader: it gives back what the writer wrote, and refuses malformed bytes with a message
// without reading outside them.
#include "Slike.h"
#include "drawing/ZopraEMF.h"
#include "drawing/ZopraEmfCitac.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace zopra {
namespace {

void Postavi32(std::string& b, std::size_t pomak, std::uint32_t v) {
  std::memcpy(b.data() + pomak, &v, 4);
}

std::uint32_t Procitaj32(const std::string& b, std::size_t pomak) {
  std::uint32_t v = 0;
  std::memcpy(&v, b.data() + pomak, 4);
  return v;
}

// A picture's title travels in the header's description and reads back as written, the records
// after a longer header as well; a picture without one, or a description pointing past the
// header, gives none.
TEST(EmfCitac, NaslovIzOpisaZaglavlja) {
  for (const std::u16string naslov : {u"Nacrt armature – POZ 101", u"Ač", u""}) {
    TEmfPisac p;
    p.Linija(1, 2, 3, 4);
    const std::string b = p.Dovrsi(100, 100, naslov);
    const TEmfCitanje emf = CitajEmf(b);
    ASSERT_TRUE(emf.Uspjelo()) << emf.Greska;
    EXPECT_EQ(emf.Zapisi.size(), 4u);  // header, move, line, end
    EXPECT_EQ(UTF16Tekst(NaslovEmf(b)), naslov);
  }
  TEmfPisac p;
  std::string b = p.Dovrsi(100, 100, u"Naslov");
  b[64] = 0x70;  // the description's offset beyond the header
  EXPECT_EQ(NaslovEmf(b), "");
}

TEST(EmfCitac, VracaOnoStoJePisacZapisao) {
  TEmfPisac p;
  p.PostaviOlovku(BojaRGB(255, 0, 0), 7);
  p.Linija(1, 2, 3, 4);
  p.PostaviKist(BojaRGB(0, 255, 0));
  const std::int32_t x[] = {0, 10, 10}, y[] = {0, 0, 10};
  p.Poligon(x, y, true);
  p.Elipsa(5, 6, 7, 8);
  p.IspisiTekst(100, 200, u"Ač", 50, 90, 1, BojaRGB(1, 2, 3));
  const std::string bajtovi = p.Dovrsi(300, 400);

  const TEmfCitanje emf = CitajEmf(bajtovi);
  ASSERT_TRUE(emf.Uspjelo()) << emf.Greska;
  EXPECT_EQ(emf.Granice, (TEmfPravokutnik{0, 0, 299, 399}));
  using V = std::vector<std::uint32_t>;
  V tipovi;
  std::size_t pomak = 0;
  for (const TEmfZapis& z : emf.Zapisi) {
    tipovi.push_back(z.Tip);
    EXPECT_EQ(z.Pomak, pomak);  // the records tile the file
    pomak += z.Velicina;
  }
  EXPECT_EQ(pomak, bajtovi.size());
  ASSERT_EQ(tipovi, (V{EMR_HEADER, EMR_CREATEPEN, EMR_SELECTOBJECT, EMR_MOVETOEX, EMR_LINETO,
                       EMR_CREATEBRUSHINDIRECT, EMR_SELECTOBJECT, EMR_POLYGON, EMR_ELLIPSE,
                       EMR_EXTCREATEFONTINDIRECTW, EMR_SELECTOBJECT, EMR_SETTEXTCOLOR,
                       EMR_SETTEXTALIGN, EMR_EXTTEXTOUTW, EMR_EOF}));
  const auto& z = emf.Zapisi;
  const auto& olovka = std::get<TEmfOlovka>(z[1].Sadrzaj);
  EXPECT_EQ(olovka.Indeks, 1u);
  EXPECT_EQ(olovka.Debljina, 7);
  EXPECT_EQ(olovka.Boja, 0xFFu);  // COLORREF: red in the low byte
  EXPECT_EQ(std::get<std::uint32_t>(z[2].Sadrzaj), 1u);
  EXPECT_EQ(std::get<TEmfTocka>(z[3].Sadrzaj), (TEmfTocka{1, 2}));
  EXPECT_EQ(std::get<TEmfTocka>(z[4].Sadrzaj), (TEmfTocka{3, 4}));
  EXPECT_EQ(std::get<TEmfKist>(z[5].Sadrzaj).Boja, 0xFF00u);
  EXPECT_EQ(std::get<std::vector<TEmfTocka>>(z[7].Sadrzaj),
            (std::vector<TEmfTocka>{{0, 0}, {10, 0}, {10, 10}}));
  EXPECT_EQ(std::get<TEmfPravokutnik>(z[8].Sadrzaj), (TEmfPravokutnik{5, 6, 7, 8}));
  const auto& font = std::get<TEmfFont>(z[9].Sadrzaj);
  EXPECT_EQ(font.Indeks, 3u);
  EXPECT_EQ(font.Visina, -50);
  EXPECT_EQ(font.KutDesetinke, 900);
  EXPECT_EQ(std::get<std::uint32_t>(z[11].Sadrzaj), 0x030201u);
  EXPECT_EQ(std::get<std::uint32_t>(z[12].Sadrzaj), static_cast<std::uint32_t>(PoravnanjeSredina));
  const auto& tekst = std::get<TEmfTekst>(z[13].Sadrzaj);
  EXPECT_EQ(tekst.Sidro, (TEmfTocka{100, 200}));
  EXPECT_EQ(tekst.Znakovi, u"Ač");
  // advances: 50 units times the widths in thousandths, rounded
  const auto sirina = [](char16_t znak) {
    return static_cast<std::int32_t>(std::nearbyint(50.0 * SirinaZnaka(znak) / 1000));
  };
  EXPECT_EQ(tekst.Pomaci, (std::vector<std::int32_t>{sirina(u'A'), sirina(u'č')}));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(z[14].Sadrzaj));
}

TEST(EmfCitac, OdbijaPokvareneBajtoveSPorukom) {
  TCrtez c(50);
  c.DodajLiniju(SlojZopra, BojaCrna, 0, 0, 100, 100, 0.5);
  const std::string dobar = EmfSlika(c, 50, 50).Bajtovi;
  ASSERT_TRUE(CitajEmf(dobar).Uspjelo());
  const std::string n = std::to_string(dobar.size());
  const std::uint32_t zapisa = Procitaj32(dobar, 52);
  const std::string nZapisa = std::to_string(zapisa);
  // The first record after the 88-byte header is EMR_SETBKMODE, 12 bytes.
  const auto izmijeni = [&dobar](std::size_t pomak, std::uint32_t v) {
    std::string b = dobar;
    Postavi32(b, pomak, v);
    return b;
  };
  std::string samoZaglavlje = dobar.substr(0, 88);
  Postavi32(samoZaglavlje, 48, 88);
  Postavi32(samoZaglavlje, 52, 1);
  std::string produzeno = dobar + std::string(4, '\0');
  Postavi32(produzeno, 48, static_cast<std::uint32_t>(produzeno.size()));
  const std::string velicina = " ima neispravnu veličinu ";
  const std::string pravilo = ": mora biti najmanje 8, djeljiva s 4 i unutar datoteke.";
  const struct {
    const char* opis;
    std::string bajtovi, poruka;
  } slucajevi[] = {
      {"prazno", "", "Datoteka nije EMF slika: nema EMF zaglavlja."},
      {"smece", std::string(200, '\x5A'), "Datoteka nije EMF slika: nema EMF zaglavlja."},
      {"bez potpisa", izmijeni(40, 0), "Datoteka nije EMF slika: nema EMF zaglavlja."},
      {"skraceno", dobar.substr(0, dobar.size() - 4),
       "EMF zaglavlje navodi " + n + " bajtova, a datoteka ih ima " +
           std::to_string(dobar.size() - 4) + "."},
      {"produzeno nulama", produzeno, "EMF zapis na bajtu " + n + velicina + "0" + pravilo},
      {"zapis velicine 0", izmijeni(92, 0), "EMF zapis na bajtu 88" + velicina + "0" + pravilo},
      {"velicina nije djeljiva s 4", izmijeni(92, 10),
       "EMF zapis na bajtu 88" + velicina + "10" + pravilo},
      {"zapis preko kraja", izmijeni(92, 0xFFFFFFF0),
       "EMF zapis na bajtu 88" + velicina + "4294967280" + pravilo},
      {"zaglavlje krace od 88", izmijeni(4, 84),
       "EMF zapis tipa 1 na bajtu 0 navodi više sadržaja nego što stane u njegovih 84 bajtova."},
      {"samo zaglavlje", samoZaglavlje, "EMF slika ne završava zapisom EMR_EOF."},
      {"drugo zaglavlje", izmijeni(88, EMR_HEADER), "EMF slika ima drugo zaglavlje na bajtu 88."},
      {"broj zapisa", izmijeni(52, zapisa + 1),
       "EMF zaglavlje navodi " + std::to_string(zapisa + 1) + " zapisa, a datoteka ih ima " +
           nZapisa + "."},
      {"granice bez povrsine", izmijeni(16, 0xFFFFFFFF),
       "EMF slika nema površinu: granice su (0, 0) – (-1, " +
           std::to_string(static_cast<std::int32_t>(Procitaj32(dobar, 20))) + ")."},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    const TEmfCitanje emf = CitajEmf(s.bajtovi);
    EXPECT_EQ(emf.Greska, s.poruka);
    EXPECT_TRUE(emf.Zapisi.empty());
  }
}

TEST(EmfCitac, SadrzajKojiNeStaneUSvojZapisSeOdbija) {
  TEmfPisac p;
  p.IspisiTekst(0, 0, u"abc", 1000, 0, 0, BojaCrna);
  const std::int32_t x[] = {0, 10}, y[] = {0, 10};
  p.Poligon(x, y, false);
  const std::string dobar = p.Dovrsi(100, 100);
  const TEmfCitanje emf = CitajEmf(dobar);
  ASSERT_TRUE(emf.Uspjelo()) << emf.Greska;
  std::size_t tekst = 0, lik = 0;
  for (const TEmfZapis& z : emf.Zapisi) {
    if (z.Tip == EMR_EXTTEXTOUTW) tekst = z.Pomak;  // 96 bytes
    if (z.Tip == EMR_POLYLINE) lik = z.Pomak;       // 44 bytes
  }
  ASSERT_GT(tekst, 0u);
  ASSERT_GT(lik, 0u);
  // Counts whose characters, advances or points run past the record, those that would wrap a
  // 32-bit size check included, and offsets beyond it.
  const struct {
    std::size_t pomak;
    std::uint32_t vrijednost, velicina;
  } slucajevi[] = {{tekst + 44, 7, 96},
                   {tekst + 44, 49, 96},
                   {tekst + 44, 0x40000000, 96},
                   {tekst + 44, 0x80000000, 96},
                   {tekst + 48, 95, 96},
                   {tekst + 72, 0xFFFFFFF0, 96},
                   {lik + 24, 3, 44},
                   {lik + 24, 0x20000000, 44}};
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(std::to_string(s.pomak) + " " + std::to_string(s.vrijednost));
    std::string b = dobar;
    Postavi32(b, s.pomak, s.vrijednost);
    const std::size_t zapis = s.pomak < lik ? tekst : lik;
    EXPECT_EQ(CitajEmf(b).Greska, "EMF zapis tipa " + std::to_string(Procitaj32(b, zapis)) +
                                      " na bajtu " + std::to_string(zapis) +
                                      " navodi više sadržaja nego što stane u njegovih " +
                                      std::to_string(s.velicina) + " bajtova.");
  }
}

// Every field of a picture with every kind of record set to the extremes, and every truncation:
// the reader either accepts or gives a message (the sanitizer build sees any read outside).
TEST(EmfCitac, IzmijenjenaPoljaIliSkracenaSlikaNikadNeCitajuVani) {
  const std::string dobar = test::OgledneSlike().back().Bajtovi;  // "oblici"
  for (std::size_t i = 0; i + 4 <= dobar.size(); i += 4) {
    for (const std::uint32_t v : {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
      std::string b = dobar;
      Postavi32(b, i, v);
      const TEmfCitanje emf = CitajEmf(b);
      EXPECT_EQ(emf.Uspjelo(), emf.Greska.empty());
      for (const TEmfZapis& z : emf.Zapisi) ASSERT_LE(z.Pomak + z.Velicina, b.size());
    }
  }
  for (std::size_t n = 0; n < dobar.size(); ++n) {
    std::string b = dobar.substr(0, n);
    if (n >= 52) Postavi32(b, 48, static_cast<std::uint32_t>(n));  // the header agrees
    EXPECT_FALSE(CitajEmf(b).Uspjelo()) << n;
  }
}

}  // namespace
}  // namespace zopra

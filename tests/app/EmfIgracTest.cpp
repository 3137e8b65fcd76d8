// Our EMF player: it refuses broken bytes and paints what the records say where they say it.
#include "../drawing/Slike.h"
#include "app/emf/EmfIgrac.h"
#include "drawing/ZopraEMF.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include <unistd.h>

namespace zopra {
namespace {

// Counts the pixels of the image close to the colour.
int Pikseli(const QImage& slika, QColor boja) {
  int n = 0;
  for (int y = 0; y < slika.height(); ++y) {
    for (int x = 0; x < slika.width(); ++x) {
      const QColor p = slika.pixelColor(x, y);
      n += std::abs(p.red() - boja.red()) + std::abs(p.green() - boja.green()) +
               std::abs(p.blue() - boja.blue()) <
           30;
    }
  }
  return n;
}

// The box around the pixels close to the colour.
QRect Okvir(const QImage& slika, QColor boja) {
  QRect okvir;
  for (int y = 0; y < slika.height(); ++y) {
    for (int x = 0; x < slika.width(); ++x) {
      const QColor p = slika.pixelColor(x, y);
      if (std::abs(p.red() - boja.red()) + std::abs(p.green() - boja.green()) +
              std::abs(p.blue() - boja.blue()) <
          30) {
        okvir |= QRect(x, y, 1, 1);
      }
    }
  }
  return okvir;
}

// What the reader refuses is not painted (the reader's own tests go through the cases).
TEST(EmfIgrac, OdbijaPokvareneBajtove) {
  TCrtez c(50);
  c.DodajLiniju(SlojZopra, BojaCrna, 0, 0, 100, 100, 0.5);
  const std::string dobar = EmfSlika(c, 50, 50).Bajtovi;
  ASSERT_TRUE(ZapisiEmf(dobar).has_value());
  std::string nulaVelicina = dobar;  // a record of size 0 would never end a naive loop
  const std::uint32_t nula = 0;
  std::memcpy(nulaVelicina.data() + 92, &nula, 4);
  QImage slika(10, 10, QImage::Format_ARGB32);
  slika.fill(Qt::white);
  QPainter p(&slika);
  for (const std::string& b : {std::string(), dobar.substr(0, dobar.size() - 4), nulaVelicina}) {
    EXPECT_FALSE(ZapisiEmf(b).has_value());
    EXPECT_FALSE(IgrajEmf(p, QRectF(0, 0, 10, 10), b));
    EXPECT_TRUE(EmfUSliku(b, 4).isNull());
  }
  p.end();
  EXPECT_EQ(Pikseli(slika, Qt::white), 100);
}

// Bounds a metafile may state but no screen or file could hold give no image, never an
// undefined conversion of the pixel count.
TEST(EmfIgrac, PrevelikaSlikaSeNeCrta) {
  TCrtez c(50);
  c.DodajLiniju(SlojZopra, BojaCrna, 0, 0, 100, 100, 0.5);
  std::string b = EmfSlika(c, 50, 50).Bajtovi;
  EXPECT_FALSE(EmfUSliku(b, 4).isNull());
  const std::int32_t lijevo = INT32_MIN, desno = INT32_MAX;
  std::memcpy(b.data() + 8, &lijevo, 4);
  std::memcpy(b.data() + 16, &desno, 4);
  EXPECT_TRUE(EmfUSliku(b, 4).isNull());
  EXPECT_TRUE(EmfUSliku(b, 1e300).isNull());
}

TEST(EmfIgrac, CrtaLikoveNaSvojeMjesto) {
  // A red disc in the left half and a blue filled square in the right half of a 100 x 50 box.
  TCrtez c(50);
  c.DodajPravokutnik(SlojOslonci, BojaCrna, 0, 0, 2000, 1000, 0.1, false, false);
  c.DodajKrug(SlojJahaci, BojaRGB(255, 0, 0), 500, 500, 300, 0.1, true);
  c.DodajPravokutnik(SlojIspuna, BojaRGB(0, 0, 255), 1200, 200, 1800, 800, 0.1, false, true);
  const TEmfSlika emf = EmfSlika(c, 104, 54);
  EXPECT_DOUBLE_EQ(emf.Velicina.Sirina, 104);
  const QImage slika = EmfUSliku(emf.Bajtovi, 4);
  ASSERT_EQ(slika.width(), 416);
  ASSERT_EQ(slika.height(), 216);
  // 2 mm margin = 8 px, model mm 0,05 mm of paper = 0,2 px: (500, 500) is at (108, 108).
  EXPECT_EQ(slika.pixelColor(108, 108), QColor(255, 0, 0));
  EXPECT_EQ(slika.pixelColor(8 + 300, 8 + 100), QColor(0, 0, 255));
  EXPECT_EQ(slika.pixelColor(8 + 200, 8 + 100), QColor(Qt::white));
  // Areas: pi r^2 = pi * 60^2 px and a 120 x 120 px square, within the antialiased rims.
  EXPECT_NEAR(Pikseli(slika, QColor(255, 0, 0)), 3.14159 * 60 * 60, 400);
  EXPECT_NEAR(Pikseli(slika, QColor(0, 0, 255)), 120 * 120, 400);
}

TEST(EmfIgrac, TekstStojiNaOsnovnojLinijiPoravnanIOkrenut) {
  // Anchor at (208, 208) px; capitals 250 model mm = 50 px high; "MM" about 2 * 0,833 * 70 px.
  const struct {
    int poravnanje;
    double kut;
    int lijevo, desno, gore, dolje;
  } slucajevi[] = {
      {0, 0, 208, 208 + 116, 208 - 50, 208},  // right of the anchor, on the baseline
      {1, 0, 208 - 58, 208 + 58, 208 - 50, 208},
      {2, 0, 208 - 116, 208, 208 - 50, 208},
      {0, 90, 208 - 50, 208, 208 - 116, 208},  // upwards, the letters' tops to the left
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.poravnanje * 1000 + s.kut);
    TCrtez c(50);
    c.DodajPravokutnik(SlojOslonci, BojaRGB(0, 255, 0), 0, 0, 2000, 2000, 0.1, false, false);
    c.DodajNatpis("MM", s.poravnanje, 1000, 1000, 250, s.kut, SlojTekst, BojaCrna);
    const QRect o = Okvir(EmfUSliku(EmfSlika(c, 104, 104).Bajtovi, 4), Qt::black);
    EXPECT_NEAR(o.left(), s.lijevo, 10);  // side bearings of the glyphs
    EXPECT_NEAR(o.right() + 1, s.desno, 10);
    EXPECT_NEAR(o.top(), s.gore, 10);
    EXPECT_NEAR(o.bottom() + 1, s.dolje, 10);
  }
}

TEST(EmfIgrac, SlikaZadanePloceImaSveBoje) {
  const auto slike = test::OgledneSlike();
  const QImage sustav = EmfUSliku(slike[0].Bajtovi, 4);
  EXPECT_GT(Pikseli(sustav, QColor(192, 224, 255)), 10000);  // slab area
  EXPECT_GT(Pikseli(sustav, QColor(200, 0, 0)), 100);        // direction cross and caption
  const QImage momenti = EmfUSliku(slike[1].Bajtovi, 4);
  EXPECT_GT(Pikseli(momenti, QColor(255, 192, 192)), 10000);  // diagram fill
  EXPECT_GT(Pikseli(momenti, QColor(200, 0, 0)), 500);
  const QImage nacrt = EmfUSliku(slike[2].Bajtovi, 4);
  EXPECT_GT(Pikseli(nacrt, QColor(0, 0, 200)), 200);   // top bars
  EXPECT_GT(Pikseli(nacrt, QColor(0, 140, 0)), 200);   // distribution bars
  EXPECT_GT(Pikseli(nacrt, QColor(200, 0, 0)), 200);   // bottom bars and sketches
  EXPECT_GT(Pikseli(nacrt, QColor(80, 80, 80)), 200);  // chairs
}

// The PNG preview is painted strip by strip into the picture's palette: read back, it is the
// full-colour image, seams between strips included. Every colour that fills an area (a pen's,
// a fill's, the paper) is kept exactly; a pixel may move to a near shade only at an
// anti-aliased edge, and few do.
TEST(EmfIgrac, PngPregledJeSlikaUPaleti) {
  const auto slike = test::OgledneSlike();
  const std::filesystem::path mapa =
      std::filesystem::temp_directory_path() / ("zopra-png-" + std::to_string(::getpid()));
  std::filesystem::create_directories(mapa);
  for (std::size_t k = 0; k < slike.size(); ++k) {
    SCOPED_TRACE(k);
    const QImage puna = EmfUSliku(slike[k].Bajtovi, 8).convertToFormat(QImage::Format_RGB32);
    const std::filesystem::path png = mapa / ("slika" + std::to_string(k) + ".png");
    SpremiEmfKaoPng(slike[k].Bajtovi, 8, png);
    QImage procitana(QString::fromStdString(png.string()));
    ASSERT_EQ(procitana.format(), QImage::Format_Indexed8);
    procitana = procitana.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(procitana.size(), puna.size());
    ASSERT_GT(puna.height(), 256);  // more than one strip
    std::map<QRgb, long> povrsine;
    for (int y = 0; y < puna.height(); ++y) {
      const auto* a = reinterpret_cast<const QRgb*>(puna.constScanLine(y));
      for (int x = 0; x < puna.width(); ++x) ++povrsine[a[x]];
    }
    long razliciti = 0, uPovrsini = 0;
    for (int y = 0; y < puna.height(); ++y) {
      const auto* a = reinterpret_cast<const QRgb*>(puna.constScanLine(y));
      const auto* b = reinterpret_cast<const QRgb*>(procitana.constScanLine(y));
      for (int x = 0; x < puna.width(); ++x) {
        if (a[x] == b[x]) continue;
        ++razliciti;
        uPovrsini += povrsine[a[x]] >= 1000;
      }
    }
    EXPECT_EQ(uPovrsini, 0);
    EXPECT_LT(razliciti, static_cast<long>(puna.width()) * puna.height() / 20);
  }
  std::filesystem::remove_all(mapa);
}

// The screen's player leaves out only what lies outside the view: a window onto the plan at a
// zoom whose texts are readable is the same window of the whole picture painted in full, but
// for a few anti-aliased pixels of lines drawn together or within a pixel; fitted small, its
// hairlines and text bars cover about what the full picture does.
TEST(EmfIgrac, ZaslonIzostavljaSamoNevidljivo) {
  const auto slike = test::OgledneSlike();
  const test::TSlika& nacrt = slike[2];
  const TEmfCitanje zapisi = CitajEmf(nacrt.Bajtovi);
  const auto nebijeli = [](const QImage& i) {
    long n = 0;
    for (int y = 0; y < i.height(); ++y)
      for (int x = 0; x < i.width(); ++x) n += i.pixel(x, y) != qRgb(255, 255, 255);
    return n;
  };
  const auto naslikaj = [&](QSize velicina, QRectF cilj, bool zaslon) {
    QImage slika(velicina, QImage::Format_RGB32);
    slika.fill(Qt::white);
    QPainter p(&slika);
    p.setRenderHint(QPainter::Antialiasing);
    if (zaslon) {
      EXPECT_TRUE(IgrajEmfNaZaslonu(p, cilj, zapisi));
    } else {
      EXPECT_TRUE(IgrajEmf(p, cilj, nacrt.Bajtovi));
    }
    return slika;
  };
  const TEmfPravokutnik& g = zapisi.Granice;
  const QSizeF puna(std::ceil((g.Desno - g.Lijevo + 1) / JedinicaPoMm * 8),
                    std::ceil((g.Dolje - g.Gore + 1) / JedinicaPoMm * 8));  // 8 pixels a mm
  const QImage cijela = naslikaj(puna.toSize(), QRectF(QPointF(0, 0), puna), false);
  for (const QPoint kut : {QPoint(0, 0), QPoint(300, 500), QPoint(int(puna.width()) - 400, 900)}) {
    SCOPED_TRACE(kut.x());
    const QImage prozor = naslikaj(QSize(400, 300), QRectF(-QPointF(kut), puna), true);
    const QImage isti = cijela.copy(QRect(kut, QSize(400, 300)));
    long razliciti = 0, veliki = 0;
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 400; ++x) {
        const QRgb a = prozor.pixel(x, y), b = isti.pixel(x, y);
        razliciti += a != b;
        veliki += std::abs(qGray(a) - qGray(b)) > 64;
      }
    EXPECT_LE(razliciti, 400 * 300 / 1000);
    EXPECT_EQ(veliki, 0);
    EXPECT_GT(nebijeli(prozor), 1000);
  }
  const QSizeF mala = puna / 16;  // half a pixel a mm: hairlines and text bars
  const long n = nebijeli(naslikaj(mala.toSize(), QRectF(QPointF(0, 0), mala), true));
  const long m = nebijeli(naslikaj(mala.toSize(), QRectF(QPointF(0, 0), mala), false));
  EXPECT_GT(n, m / 2);
  EXPECT_LT(n, m * 2);
}

// The player's face has the advance widths the records are made of, so a text fills exactly its
// advances: neither squeezed ("Lx =4,50 m") nor gapped.
TEST(EmfIgrac, FontSlikeImaSirineZnakovaSlike) {
  const QFont f = FontSlike(1000);
  EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("Liberation Sans"))
      << "the face of Debian's fonts-liberation is missing";
  const QFontMetricsF m(f);
  // Glyph by glyph, as the player draws them (kerning never applies between them).
  std::u16string znakovi = u"ČĆĐŠŽčćđšžØ";
  for (char16_t z = 0x20; z <= 0x7E; ++z) znakovi += z;
  for (const char16_t z : znakovi) {
    EXPECT_NEAR(m.horizontalAdvance(QChar(z)), SirinaZnaka(z), 1.0)
        << QString(QChar(z)).toStdString();
  }
}

// A file may state the most negative font height (no magnitude in 32 bits), the widest pen and
// the largest advances; they are painted, clamped, without undefined arithmetic (the sanitizer
// build watches).
TEST(EmfIgrac, KrajnjeVrijednostiSeCrtaju) {
  TEmfPisac p;
  p.PostaviOlovku(BojaCrna, 5);
  p.Linija(0, 0, 100, 100);
  p.IspisiTekst(10, 10, u"MW", 50, 33, 0, BojaCrna);
  std::string b = p.Dovrsi(2000, 2000);
  const std::int32_t najmanji = INT32_MIN, najveci = INT32_MAX;
  for (const TEmfZapis& z : CitajEmf(b).Zapisi) {
    if (z.Tip == EMR_CREATEPEN) std::memcpy(b.data() + z.Pomak + 16, &najveci, 4);  // width
    if (z.Tip == EMR_EXTCREATEFONTINDIRECTW) std::memcpy(b.data() + z.Pomak + 12, &najmanji, 4);
    if (z.Tip == EMR_EXTTEXTOUTW) {  // advances after two characters at 76
      for (std::size_t k = 0; k < 2; ++k) std::memcpy(b.data() + z.Pomak + 80 + 4 * k, &najveci, 4);
    }
  }
  ASSERT_TRUE(CitajEmf(b).Uspjelo());
  EXPECT_FALSE(EmfUSliku(b, 4).isNull());
}

}  // namespace
}  // namespace zopra

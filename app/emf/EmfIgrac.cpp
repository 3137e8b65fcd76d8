// The records of our EMF writer played onto a QPainter: pens, brushes and fonts from the object
// table, lines, polylines, polygons, ellipses and baseline-aligned, rotated texts.
#include "app/emf/EmfIgrac.h"

#include "core/ZopraTekst.h"
#include "drawing/ZopraEMF.h"  // JedinicaPoMm

#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <variant>

namespace zopra {
namespace {

QColor Boja(std::uint32_t colorref) {
  return QColor(static_cast<int>(colorref & 0xFF), static_cast<int>((colorref >> 8) & 0xFF),
                static_cast<int>((colorref >> 16) & 0xFF));
}

QPointF Tocka(const TEmfTocka& t) { return QPointF(t.X, t.Y); }

struct TFontIgraca {
  QFont Font;
  double Kut = 0;  // degrees counter-clockwise
};
using TObjekt = std::variant<QPen, QBrush, TFontIgraca>;

// What a GDI device context remembers between records.
struct TStanje {
  std::map<std::uint32_t, TObjekt> Objekti;
  TFontIgraca Font;
  QColor BojaTeksta = Qt::black;
  std::uint32_t Poravnanje = 0;
  QPointF Pozicija;
};

void Odaberi(QPainter& p, TStanje& s, std::uint32_t indeks) {
  if (indeks == NullPen) {
    p.setPen(Qt::NoPen);
  } else if (indeks == NullBrush) {
    p.setBrush(Qt::NoBrush);
  } else if (indeks & StockObjekt) {
    return;  // other stock objects are not in our pictures
  } else if (const auto i = s.Objekti.find(indeks); i != s.Objekti.end()) {
    if (const auto* o = std::get_if<QPen>(&i->second)) p.setPen(*o);
    if (const auto* k = std::get_if<QBrush>(&i->second)) p.setBrush(*k);
    if (const auto* f = std::get_if<TFontIgraca>(&i->second)) s.Font = *f;
  }
}

QPen Olovka(const TEmfOlovka& o) {
  QPen olovka(Boja(o.Boja), std::max(o.Debljina, 1));
  olovka.setCapStyle(Qt::RoundCap);
  olovka.setJoinStyle(Qt::RoundJoin);
  return olovka;
}

TFontIgraca Font(const TEmfFont& f) {
  TFontIgraca font;
  // A negative height is the character height (the em), a positive one the cell height; 64 bits
  // so that the most negative height has a magnitude.
  const std::int64_t visina = f.Visina;
  font.Font = FontSlike(static_cast<int>(
      std::clamp<std::int64_t>(visina < 0 ? -visina : visina * 85 / 100, 1, 1 << 24)));
  font.Kut = f.KutDesetinke / 10.0;
  return font;
}

void Lik(QPainter& p, std::uint32_t tip, const std::vector<TEmfTocka>& tocke) {
  QPolygonF lik;
  for (const TEmfTocka& t : tocke) lik << Tocka(t);
  if (tip == EMR_POLYGON) {
    p.drawPolygon(lik);
  } else {
    p.drawPolyline(lik);
  }
}

// A text drawn character by character at the advances the record gives, as GDI places it.
void Tekst(QPainter& p, const TStanje& s, const TEmfTekst& t) {
  const QString tekst = QString::fromStdU16String(t.Znakovi);
  double sirina = 0;
  for (const std::int32_t d : t.Pomaci) sirina += d;
  p.save();
  p.translate(Tocka(t.Sidro));
  p.rotate(-s.Font.Kut);  // counter-clockwise on a y-down device
  p.setFont(s.Font.Font);
  p.setPen(s.BojaTeksta);
  double x = (s.Poravnanje & TaSredina) == TaSredina ? -sirina / 2
             : (s.Poravnanje & TaDesno)              ? -sirina
                                                     : 0;
  for (qsizetype i = 0; i < tekst.size(); ++i) {
    const bool par = tekst[i].isHighSurrogate() && i + 1 < tekst.size();
    p.drawText(QPointF(x, 0), tekst.mid(i, par ? 2 : 1));
    x += t.Pomaci[static_cast<std::size_t>(i)] +
         (par ? t.Pomaci[static_cast<std::size_t>(i + 1)] : 0);
    if (par) ++i;
  }
  p.restore();
}

// The reader has checked every record's contents against its type: the alternative each type
// carries is there.
void IgrajZapis(QPainter& p, TStanje& s, const TEmfZapis& z) {
  const auto broj = [&z] { return std::get<std::uint32_t>(z.Sadrzaj); };
  switch (z.Tip) {
    case EMR_POLYGON:
    case EMR_POLYLINE:
      Lik(p, z.Tip, std::get<std::vector<TEmfTocka>>(z.Sadrzaj));
      break;
    case EMR_SETTEXTALIGN:
      s.Poravnanje = broj();
      break;
    case EMR_SETTEXTCOLOR:
      s.BojaTeksta = Boja(broj());
      break;
    case EMR_MOVETOEX:
      s.Pozicija = Tocka(std::get<TEmfTocka>(z.Sadrzaj));
      break;
    case EMR_LINETO: {
      const QPointF do_ = Tocka(std::get<TEmfTocka>(z.Sadrzaj));
      p.drawLine(s.Pozicija, do_);
      s.Pozicija = do_;
      break;
    }
    case EMR_SELECTOBJECT:
      Odaberi(p, s, broj());
      break;
    case EMR_CREATEPEN: {
      const auto& o = std::get<TEmfOlovka>(z.Sadrzaj);
      s.Objekti[o.Indeks] = Olovka(o);
      break;
    }
    case EMR_CREATEBRUSHINDIRECT: {
      const auto& k = std::get<TEmfKist>(z.Sadrzaj);
      s.Objekti[k.Indeks] = QBrush(Boja(k.Boja));
      break;
    }
    case EMR_DELETEOBJECT:
      s.Objekti.erase(broj());
      break;
    case EMR_ELLIPSE: {
      const auto& e = std::get<TEmfPravokutnik>(z.Sadrzaj);
      p.drawEllipse(QRectF(QPointF(e.Lijevo, e.Gore), QPointF(e.Desno, e.Dolje)));
      break;
    }
    case EMR_EXTCREATEFONTINDIRECTW: {
      const auto& f = std::get<TEmfFont>(z.Sadrzaj);
      s.Objekti[f.Indeks] = Font(f);
      break;
    }
    case EMR_EXTTEXTOUTW:
      Tekst(p, s, std::get<TEmfTekst>(z.Sadrzaj));
      break;
    default:
      break;  // modes and records our pictures do not need
  }
}

// Width and height of the bounds in logical units (64 bits: the extremes of 32-bit bounds).
double Sirina(const TEmfPravokutnik& g) {
  return static_cast<double>(static_cast<std::int64_t>(g.Desno) - g.Lijevo + 1);
}
double Visina(const TEmfPravokutnik& g) {
  return static_cast<double>(static_cast<std::int64_t>(g.Dolje) - g.Gore + 1);
}

// Paints records the reader accepted.
void Igraj(QPainter& p, const QRectF& cilj, const TEmfCitanje& emf) {
  const TEmfPravokutnik& g = emf.Granice;
  p.save();
  p.translate(cilj.topLeft());
  p.scale(cilj.width() / Sirina(g), cilj.height() / Visina(g));
  p.translate(-static_cast<double>(g.Lijevo), -static_cast<double>(g.Gore));
  p.setPen(QPen(Qt::black, 1));  // the default objects of a device context
  p.setBrush(Qt::white);
  TStanje stanje;
  for (const TEmfZapis& z : emf.Zapisi) IgrajZapis(p, stanje, z);
  p.restore();
}

// Text on an image needs a GUI application; a batch program may have none.
void OsigurajAplikaciju() {
  if (QCoreApplication::instance() != nullptr) return;
  // Qt wants a private runtime folder and complains on stderr when a batch session has none.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path mapa =
        fs::temp_directory_path(ec) / ("zopra-runtime-" + std::to_string(::getuid()));
    fs::create_directories(mapa, ec);
    fs::permissions(mapa, fs::perms::owner_all, ec);
    if (!ec) qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(mapa.string()));
  }
  static int argc = 3;
  static char ime[] = "zopra", opcija[] = "-platform", platforma[] = "offscreen";
  static char* argv[] = {ime, opcija, platforma, nullptr};
  static const std::unique_ptr<QGuiApplication> aplikacija =
      std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

QFont FontSlike(int pikselaEm) {
  // Liberation Sans, named first and explicitly: its advances are Arial's, so its glyphs fill
  // exactly the advances the records give. A wider face would be squeezed into them.
  OsigurajAplikaciju();  // the font database belongs to the GUI application
  QFont f;
  f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(std::max(1, pikselaEm));
  return f;
}

std::optional<std::vector<TEmfZapisPlayera>> ZapisiEmf(std::string_view b) {
  TEmfCitanje emf = CitajEmf(b);
  if (!emf.Uspjelo()) return std::nullopt;
  return std::move(emf.Zapisi);
}

bool IgrajEmf(QPainter& p, const QRectF& cilj, std::string_view b) {
  const TEmfCitanje emf = CitajEmf(b);
  if (!emf.Uspjelo()) return false;
  Igraj(p, cilj, emf);
  return true;
}

namespace {

// The pixel size of the picture at pikselaPoMm; nothing over 32767 pixels a side (which also
// keeps the casts defined).
std::optional<QSize> VelicinaSlike(const TEmfCitanje& emf, double pikselaPoMm) {
  // bounds in logical units of 0,05 mm
  const double sirina = std::ceil(Sirina(emf.Granice) / JedinicaPoMm * pikselaPoMm);
  const double visina = std::ceil(Visina(emf.Granice) / JedinicaPoMm * pikselaPoMm);
  constexpr double NajvisePiksela = 32767;
  if (!(sirina <= NajvisePiksela && visina <= NajvisePiksela)) return std::nullopt;
  return QSize(std::max(1, static_cast<int>(sirina)), std::max(1, static_cast<int>(visina)));
}

void Zagladi(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
}

// The picture's colours as indices of a palette of its 256 most frequent ones (the paper, the
// pens and fills, their commonest anti-aliased edges), the earliest met first among equals; a
// rarer colour is given the nearest of them, a shade of an edge pixel.
QImage UPaletu(const QImage& slika) {
  std::unordered_map<QRgb, long> broj;
  std::vector<QRgb> redom;
  for (int y = 0; y < slika.height(); ++y) {
    const auto* red = reinterpret_cast<const QRgb*>(slika.constScanLine(y));
    long* n = nullptr;
    for (int x = 0; x < slika.width(); ++x) {
      if (n == nullptr || red[x] != red[x - 1]) {
        const auto [it, novi] = broj.try_emplace(red[x], 0);
        if (novi) redom.push_back(red[x]);
        n = &it->second;
      }
      ++*n;
    }
  }
  std::vector<QRgb> paleta = redom;
  std::ranges::stable_sort(paleta, std::greater<>(), [&](QRgb c) { return broj[c]; });
  if (paleta.size() > 256) paleta.resize(256);
  std::unordered_map<QRgb, std::uint8_t> indeks;
  for (std::size_t i = 0; i < paleta.size(); ++i) indeks[paleta[i]] = static_cast<std::uint8_t>(i);
  for (const QRgb c : redom) {
    if (indeks.contains(c)) continue;
    std::size_t najbliza = 0;
    int najmanja = INT_MAX;
    for (std::size_t i = 0; i < paleta.size(); ++i) {
      const int dr = qRed(paleta[i]) - qRed(c), dg = qGreen(paleta[i]) - qGreen(c),
                db = qBlue(paleta[i]) - qBlue(c);
      if (const int d = dr * dr + dg * dg + db * db; d < najmanja) najmanja = d, najbliza = i;
    }
    indeks[c] = static_cast<std::uint8_t>(najbliza);
  }
  QImage u(slika.size(), QImage::Format_Indexed8);
  if (u.isNull()) return {};
  for (int y = 0; y < slika.height(); ++y) {
    const auto* red = reinterpret_cast<const QRgb*>(slika.constScanLine(y));
    uchar* cilj = u.scanLine(y);
    std::uint8_t i = 0;
    for (int x = 0; x < slika.width(); ++x) {
      if (x == 0 || red[x] != red[x - 1]) i = indeks[red[x]];
      cilj[x] = i;
    }
  }
  u.setColorTable(QList<QRgb>(paleta.begin(), paleta.end()));
  return u;
}

}  // namespace

QImage EmfUSliku(std::string_view b, double pikselaPoMm) {
  const TEmfCitanje emf = CitajEmf(b);
  if (!emf.Uspjelo()) return {};
  const std::optional<QSize> v = VelicinaSlike(emf, pikselaPoMm);
  if (!v) return {};
  OsigurajAplikaciju();
  QImage slika(*v, QImage::Format_RGB32);
  if (slika.isNull()) return {};
  slika.fill(Qt::white);
  QPainter p(&slika);
  Zagladi(p);
  Igraj(p, QRectF(0, 0, v->width(), v->height()), emf);
  return slika;
}

void SpremiEmfKaoPng(std::string_view b, double pikselaPoMm,
                     const std::filesystem::path& datoteka) {
  const auto neuspjeh = [&] {
    return std::runtime_error("Datoteku \"" + datoteka.string() + "\" nije moguće spremiti.");
  };
  // The full-colour picture, opaque, in 8-bit colours of its palette: what a preview file
  // needs, at a quarter of the bytes to pack.
  const QImage puna = EmfUSliku(b, pikselaPoMm);
  const QImage slika = puna.isNull() ? QImage() : UPaletu(puna);
  QByteArray png;
  QBuffer spremnik(&png);
  spremnik.open(QIODevice::WriteOnly);
  QImageWriter pisac(&spremnik, "png");
  // zlib's fastest level: a drawing is mostly white rows, which any level packs to almost
  // nothing; the higher ones spend their time on the little that is left.
  pisac.setQuality(89);
  if (slika.isNull() || !pisac.write(slika)) throw neuspjeh();
  PisiDatoteku(datoteka, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

bool IgrajEmfUMjerilu(QPainter& p, std::string_view b, double sirinaMm, double visinaMm,
                      double pikselaPoMm) {
  const TEmfCitanje emf = CitajEmf(b);
  if (!emf.Uspjelo()) return false;
  const double w = Sirina(emf.Granice) / JedinicaPoMm, h = Visina(emf.Granice) / JedinicaPoMm;
  const QRectF cilj(((sirinaMm - w) / 2) * pikselaPoMm, ((visinaMm - h) / 2) * pikselaPoMm,
                    w * pikselaPoMm, h * pikselaPoMm);
  p.setRenderHint(QPainter::Antialiasing);
  Igraj(p, cilj, emf);
  return true;
}

void SpremiEmfKaoPdf(std::string_view b, double sirinaMm, double visinaMm,
                     const std::filesystem::path& datoteka) {
  const auto neuspjeh = [&] {
    return std::runtime_error("Datoteku \"" + datoteka.string() + "\" nije moguće spremiti.");
  };
  if (!(sirinaMm > 0 && visinaMm > 0 && sirinaMm <= 5000 && visinaMm <= 5000)) throw neuspjeh();
  OsigurajAplikaciju();
  QByteArray pdf;
  {
    QBuffer spremnik(&pdf);
    spremnik.open(QIODevice::WriteOnly);
    QPdfWriter pisac(&spremnik);
    pisac.setCreator("Zopra");
    pisac.setTitle(QString::fromStdString(datoteka.stem().string()));
    // The page exactly as laid: a landscape sheet is a page wider than high, not a turned one.
    const QPageSize stranica(QSizeF(sirinaMm, visinaMm), QPageSize::Millimeter, QString(),
                             QPageSize::ExactMatch);
    pisac.setPageLayout(QPageLayout(stranica, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    pisac.setResolution(1200);
    QPainter slikar;
    if (!slikar.begin(&pisac)) throw neuspjeh();
    const bool igrano = IgrajEmfUMjerilu(slikar, b, sirinaMm, visinaMm, 1200 / 25.4);
    slikar.end();
    if (!igrano) throw neuspjeh();
  }
  PisiDatoteku(datoteka, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

}  // namespace zopra

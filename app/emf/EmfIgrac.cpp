// The records of our EMF writer played onto a QPainter: pens, brushes and fonts from the object
// table, lines, polylines, polygons, ellipses and baseline-aligned, rotated texts.
#include "app/emf/EmfIgrac.h"

#include "core/ZopraTekst.h"

#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <variant>

namespace zopra {
namespace {

enum : std::uint32_t {
  ZapisZaglavlje = 1,
  ZapisPoligon = 3,
  ZapisPolilinija = 4,
  ZapisKraj = 14,
  ZapisPoravnanje = 22,
  ZapisBojaTeksta = 24,
  ZapisPomakni = 27,
  ZapisOdaberi = 37,
  ZapisOlovka = 38,
  ZapisKist = 39,
  ZapisBrisi = 40,
  ZapisElipsa = 42,
  ZapisLinija = 54,
  ZapisFont = 82,
  ZapisTekst = 84,
};
constexpr std::uint32_t PotpisEmf = 0x464D4520;
constexpr std::uint32_t StockObjekt = 0x80000000;  // stock objects have the high bit set
constexpr std::uint32_t NullKist = 0x80000005, NullOlovka = 0x80000008;
constexpr std::uint32_t TaCentar = 6, TaDesno = 2;  // horizontal bits of the text alignment

std::uint32_t U32(std::string_view b, std::size_t i) {
  std::uint32_t v = 0;
  std::memcpy(&v, b.data() + i, 4);
  return v;
}
std::int32_t I32(std::string_view b, std::size_t i) { return static_cast<std::int32_t>(U32(b, i)); }
char16_t U16(std::string_view b, std::size_t i) {
  return static_cast<char16_t>(static_cast<unsigned char>(b[i]) |
                               (static_cast<unsigned char>(b[i + 1]) << 8));
}

QColor Boja(std::uint32_t colorref) {
  return QColor(static_cast<int>(colorref & 0xFF), static_cast<int>((colorref >> 8) & 0xFF),
                static_cast<int>((colorref >> 16) & 0xFF));
}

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

// Every record we may read lies wholly inside the bytes (checked by ZapisiEmf); these check
// the record's own fields against its size.
bool ImaMjesta(const TEmfZapisPlayera& z, std::size_t bajtova) { return bajtova <= z.Velicina; }

void Odaberi(QPainter& p, TStanje& s, std::uint32_t indeks) {
  if (indeks == NullOlovka) {
    p.setPen(Qt::NoPen);
  } else if (indeks == NullKist) {
    p.setBrush(Qt::NoBrush);
  } else if (indeks & StockObjekt) {
    return;  // other stock objects are not in our pictures
  } else if (const auto i = s.Objekti.find(indeks); i != s.Objekti.end()) {
    if (const auto* o = std::get_if<QPen>(&i->second)) p.setPen(*o);
    if (const auto* k = std::get_if<QBrush>(&i->second)) p.setBrush(*k);
    if (const auto* f = std::get_if<TFontIgraca>(&i->second)) s.Font = *f;
  }
}

TFontIgraca Font(std::string_view b, std::size_t o) {
  TFontIgraca f;
  // A negative height is the character height (the em), a positive one the cell height.
  const std::int32_t visina = I32(b, o + 12);
  f.Font = FontSlike(std::max(1, visina < 0 ? -visina : static_cast<int>(visina * 0.85)));
  f.Kut = I32(b, o + 20) / 10.0;  // escapement, tenths of a degree
  return f;
}

void Poligon(QPainter& p, std::string_view b, const TEmfZapisPlayera& z) {
  if (!ImaMjesta(z, 28)) return;
  const std::uint32_t n = U32(b, z.Pomak + 24);
  if (n > (z.Velicina - 28) / 8) return;
  QPolygonF tocke;
  for (std::uint32_t i = 0; i < n; ++i) {
    tocke << QPointF(I32(b, z.Pomak + 28 + 8 * i), I32(b, z.Pomak + 32 + 8 * i));
  }
  if (z.Tip == ZapisPoligon) {
    p.drawPolygon(tocke);
  } else {
    p.drawPolyline(tocke);
  }
}

// A text drawn character by character at the advances the record gives, as GDI places it.
void Tekst(QPainter& p, const TStanje& s, std::string_view b, const TEmfZapisPlayera& z) {
  if (!ImaMjesta(z, 76)) return;
  const std::size_t o = z.Pomak;
  const QPointF sidro(I32(b, o + 36), I32(b, o + 40));
  // 64 bits: a crafted count must not wrap the sums below the record size.
  const std::uint64_t c = U32(b, o + 44), pomakTeksta = U32(b, o + 48), pomakDx = U32(b, o + 72);
  if (pomakTeksta + 2 * c > z.Velicina || pomakDx + 4 * c > z.Velicina) return;
  QString tekst;
  std::vector<double> pomaci;
  double sirina = 0;
  for (std::uint64_t i = 0; i < c; ++i) {
    tekst.append(QChar(U16(b, o + pomakTeksta + 2 * i)));
    pomaci.push_back(I32(b, o + pomakDx + 4 * i));
    sirina += pomaci.back();
  }
  p.save();
  p.translate(sidro);
  p.rotate(-s.Font.Kut);  // counter-clockwise on a y-down device
  p.setFont(s.Font.Font);
  p.setPen(s.BojaTeksta);
  double x = (s.Poravnanje & TaCentar) == TaCentar ? -sirina / 2
             : (s.Poravnanje & TaDesno)            ? -sirina
                                                   : 0;
  for (qsizetype i = 0; i < tekst.size(); ++i) {
    const bool par = tekst[i].isHighSurrogate() && i + 1 < tekst.size();
    p.drawText(QPointF(x, 0), tekst.mid(i, par ? 2 : 1));
    x += pomaci[static_cast<std::size_t>(i)] + (par ? pomaci[static_cast<std::size_t>(i + 1)] : 0);
    if (par) ++i;
  }
  p.restore();
}

void IgrajZapis(QPainter& p, TStanje& s, std::string_view b, const TEmfZapisPlayera& z) {
  const std::size_t o = z.Pomak;
  const auto polje = [&](std::size_t i) { return I32(b, o + 8 + 4 * i); };
  const auto ima = [&](std::size_t polja) { return ImaMjesta(z, 8 + 4 * polja); };
  switch (z.Tip) {
    case ZapisPoligon:
    case ZapisPolilinija:
      Poligon(p, b, z);
      break;
    case ZapisPoravnanje:
      if (ima(1)) s.Poravnanje = static_cast<std::uint32_t>(polje(0));
      break;
    case ZapisBojaTeksta:
      if (ima(1)) s.BojaTeksta = Boja(static_cast<std::uint32_t>(polje(0)));
      break;
    case ZapisPomakni:
      if (ima(2)) s.Pozicija = QPointF(polje(0), polje(1));
      break;
    case ZapisLinija:
      if (!ima(2)) break;
      p.drawLine(s.Pozicija, QPointF(polje(0), polje(1)));
      s.Pozicija = QPointF(polje(0), polje(1));
      break;
    case ZapisOdaberi:
      if (ima(1)) Odaberi(p, s, static_cast<std::uint32_t>(polje(0)));
      break;
    case ZapisOlovka:
      if (ima(5)) {
        QPen olovka(Boja(static_cast<std::uint32_t>(polje(4))), std::max(polje(2), 1));
        olovka.setCapStyle(Qt::RoundCap);
        olovka.setJoinStyle(Qt::RoundJoin);
        s.Objekti[static_cast<std::uint32_t>(polje(0))] = olovka;
      }
      break;
    case ZapisKist:
      if (ima(3))
        s.Objekti[static_cast<std::uint32_t>(polje(0))] =
            QBrush(Boja(static_cast<std::uint32_t>(polje(2))));
      break;
    case ZapisBrisi:
      if (ima(1)) s.Objekti.erase(static_cast<std::uint32_t>(polje(0)));
      break;
    case ZapisElipsa:
      if (ima(4)) p.drawEllipse(QRectF(QPointF(polje(0), polje(1)), QPointF(polje(2), polje(3))));
      break;
    case ZapisFont:
      if (ima(1 + 23)) s.Objekti[static_cast<std::uint32_t>(polje(0))] = Font(b, o);
      break;
    case ZapisTekst:
      Tekst(p, s, b, z);
      break;
    default:
      break;  // modes and records our pictures do not need
  }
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
  if (b.size() < 88 || U32(b, 0) != ZapisZaglavlje || U32(b, 40) != PotpisEmf ||
      U32(b, 48) != b.size()) {
    return std::nullopt;
  }
  std::vector<TEmfZapisPlayera> zapisi;
  std::size_t i = 0;
  while (i + 8 <= b.size()) {
    const TEmfZapisPlayera z{U32(b, i), U32(b, i + 4), i};
    if (z.Velicina < 8 || z.Velicina % 4 != 0 || z.Velicina > b.size() - i) return std::nullopt;
    zapisi.push_back(z);
    i += z.Velicina;
  }
  if (i != b.size() || zapisi.front().Velicina < 88 || zapisi.back().Tip != ZapisKraj ||
      U32(b, 52) != zapisi.size()) {
    return std::nullopt;
  }
  return zapisi;
}

bool IgrajEmf(QPainter& p, const QRectF& cilj, std::string_view b) {
  const auto zapisi = ZapisiEmf(b);
  if (!zapisi) return false;
  const double lijevo = I32(b, 8), gore = I32(b, 12);
  const double sirina = I32(b, 16) - lijevo + 1, visina = I32(b, 20) - gore + 1;
  if (!(sirina > 0 && visina > 0)) return false;
  p.save();
  p.translate(cilj.topLeft());
  p.scale(cilj.width() / sirina, cilj.height() / visina);
  p.translate(-lijevo, -gore);
  p.setPen(QPen(Qt::black, 1));  // the default objects of a device context
  p.setBrush(Qt::white);
  TStanje stanje;
  for (const TEmfZapisPlayera& z : *zapisi) IgrajZapis(p, stanje, b, z);
  p.restore();
  return true;
}

QImage EmfUSliku(std::string_view b, double pikselaPoMm) {
  if (!ZapisiEmf(b)) return {};
  OsigurajAplikaciju();
  // bounds in logical units of 0,05 mm
  const double sirinaMm = (I32(b, 16) - I32(b, 8) + 1) / 20.0;
  const double visinaMm = (I32(b, 20) - I32(b, 12) + 1) / 20.0;
  const int w = std::max(1, static_cast<int>(std::ceil(sirinaMm * pikselaPoMm)));
  const int h = std::max(1, static_cast<int>(std::ceil(visinaMm * pikselaPoMm)));
  QImage slika(w, h, QImage::Format_ARGB32_Premultiplied);
  slika.fill(Qt::white);
  QPainter p(&slika);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  IgrajEmf(p, QRectF(0, 0, w, h), b);
  return slika;
}

void SpremiEmfKaoPng(std::string_view b, double pikselaPoMm,
                     const std::filesystem::path& datoteka) {
  const QImage slika = EmfUSliku(b, pikselaPoMm);
  QByteArray png;
  QBuffer spremnik(&png);
  spremnik.open(QIODevice::WriteOnly);
  if (slika.isNull() || !slika.save(&spremnik, "PNG")) {
    throw std::runtime_error("Datoteku \"" + datoteka.string() + "\" nije moguće spremiti.");
  }
  PisiDatoteku(datoteka, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

}  // namespace zopra

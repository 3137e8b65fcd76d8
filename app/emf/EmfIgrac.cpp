// The records of our EMF writer played onto a QPainter: pens, brushes and fonts from the object
// table, lines, polylines, polygons, ellipses and baseline-aligned, rotated texts.
#include "app/emf/EmfIgrac.h"

#include "core/ZopraTekst.h"
#include "drawing/ZopraEMF.h"  // JedinicaPoMm
#include "drawing/ZopraEmfCitac.h"

#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QLineF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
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

// The object table: slots as our writer numbers them (a few, reused) in a vector, any other in a
// map. A picture creates, selects and deletes a pen for most lines it draws.
class TObjekti {
 public:
  TObjekt* Nadji(std::uint32_t i) {
    if (i < Mali) return i < mali_.size() && mali_[i] ? &*mali_[i] : nullptr;
    const auto it = ostali_.find(i);
    return it == ostali_.end() ? nullptr : &it->second;
  }
  void Postavi(std::uint32_t i, TObjekt o) {
    if (i >= Mali) {
      ostali_[i] = std::move(o);
      return;
    }
    if (i >= mali_.size()) mali_.resize(i + 1);
    mali_[i] = std::move(o);
  }
  void Obrisi(std::uint32_t i) {
    if (i >= Mali)
      ostali_.erase(i);
    else if (i < mali_.size())
      mali_[i].reset();
  }

 private:
  static constexpr std::uint32_t Mali = 1024;
  std::vector<std::optional<TObjekt>> mali_;
  std::map<std::uint32_t, TObjekt> ostali_;
};

// What a GDI device context remembers between records.
struct TStanje {
  TObjekti Objekti;
  // Pens by colour and width: the same few made once, each later one a shared copy.
  std::map<std::pair<std::uint32_t, std::int32_t>, QPen> Olovke;
  TFontIgraca Font;
  QColor BojaTeksta = Qt::black;
  std::uint32_t Poravnanje = 0;
  QPointF Pozicija;
  // On screen: what lies outside Vidljivo (logical units) is not painted, a pen under a pixel
  // wide is a hairline and a text under NajmanjiTekstNaZaslonu pixels high a grey bar.
  bool Zaslon = false;
  QRectF Vidljivo;
  double PikselaPoJedinici = 1;
  double VisinaFonta = 0;      // logical units, of the font selected
  bool Dlaka = false;          // the pen selected is a one-pixel hairline
  std::vector<QLineF> Crte;    // on screen: lines of one pen, drawn together
  std::vector<QLineF> Kratke;  // the hairlines among them a few pixels long
  std::vector<QPointF> Tocke;  // and those within a pixel, as that pixel
};

// Lines shorter than this many pixels show no stair when drawn without anti-aliasing.
constexpr double NajduljaKratka = 8;

void DodajCrtu(TStanje& s, QPointF a, QPointF b) {
  const QPointF d = b - a;
  const bool kratka =
      s.Dlaka && std::max(std::abs(d.x()), std::abs(d.y())) * s.PikselaPoJedinici < NajduljaKratka;
  (kratka ? s.Kratke : s.Crte).emplace_back(a, b);
}

void NacrtajCrte(QPainter& p, TStanje& s) {
  if (!s.Crte.empty()) p.drawLines(s.Crte.data(), static_cast<int>(s.Crte.size()));
  if (!s.Kratke.empty()) {
    // Too short for a stair to show: drawn without anti-aliasing, at a third of the cost.
    const bool zagladeno = p.testRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawLines(s.Kratke.data(), static_cast<int>(s.Kratke.size()));
    p.setRenderHint(QPainter::Antialiasing, zagladeno);
  }
  if (!s.Tocke.empty()) p.drawPoints(s.Tocke.data(), static_cast<int>(s.Tocke.size()));
  s.Crte.clear();
  s.Kratke.clear();
  s.Tocke.clear();
}

// A text lower than this many pixels cannot be read on screen: its place is shown instead.
constexpr double NajmanjiTekstNaZaslonu = 3;

// Whether a record spanning the box (logical units) shows on the screen.
bool Vidljiv(const TStanje& s, double x0, double y0, double x1, double y1) {
  return !s.Zaslon || (x1 >= s.Vidljivo.left() && x0 <= s.Vidljivo.right() &&
                       y1 >= s.Vidljivo.top() && y0 <= s.Vidljivo.bottom());
}

void Odaberi(QPainter& p, TStanje& s, std::uint32_t indeks) {
  if (indeks == NullPen) {
    NacrtajCrte(p, s);
    p.setPen(Qt::NoPen);
    s.Dlaka = false;
  } else if (indeks == NullBrush) {
    p.setBrush(Qt::NoBrush);
  } else if (indeks & StockObjekt) {
    return;  // other stock objects are not in our pictures
  } else if (const TObjekt* i = s.Objekti.Nadji(indeks)) {
    if (const auto* o = std::get_if<QPen>(i)) {
      if (*o != p.pen()) NacrtajCrte(p, s);
      p.setPen(*o);
      s.Dlaka = o->widthF() == 0;
    }
    if (const auto* k = std::get_if<QBrush>(i)) p.setBrush(*k);
    if (const auto* f = std::get_if<TFontIgraca>(i)) {
      s.Font = *f;
      s.VisinaFonta = f->Font.pixelSize();
    }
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

void Lik(QPainter& p, TStanje& s, std::uint32_t tip, const std::vector<TEmfTocka>& tocke) {
  if (s.Zaslon) {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const TEmfTocka& t : tocke) {
      x0 = std::min<double>(x0, t.X), x1 = std::max<double>(x1, t.X);
      y0 = std::min<double>(y0, t.Y), y1 = std::max<double>(y1, t.Y);
    }
    if (!Vidljiv(s, x0, y0, x1, y1)) return;
    // A line within one pixel is that pixel.
    if (tip != EMR_POLYGON && std::max(x1 - x0, y1 - y0) * s.PikselaPoJedinici < 1) {
      s.Tocke.emplace_back((x0 + x1) / 2, (y0 + y1) / 2);
      return;
    }
    // A hairline has no joins: its pieces go with the other lines of its pen.
    if (tip != EMR_POLYGON && s.Dlaka) {
      for (std::size_t k = 1; k < tocke.size(); ++k)
        DodajCrtu(s, Tocka(tocke[k - 1]), Tocka(tocke[k]));
      return;
    }
  }
  QPolygonF lik;
  lik.reserve(static_cast<qsizetype>(tocke.size()));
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
  if (s.Zaslon) {
    // Turned any way about its anchor, the text stays within its length and height of it.
    const double r = std::abs(sirina) + s.VisinaFonta;
    if (!Vidljiv(s, t.Sidro.X - r, t.Sidro.Y - r, t.Sidro.X + r, t.Sidro.Y + r)) return;
  }
  const bool crtica = s.Zaslon && s.VisinaFonta * s.PikselaPoJedinici < NajmanjiTekstNaZaslonu;
  p.save();
  p.translate(Tocka(t.Sidro));
  p.rotate(-s.Font.Kut);  // counter-clockwise on a y-down device
  p.setFont(s.Font.Font);
  p.setPen(s.BojaTeksta);
  double x = (s.Poravnanje & TaSredina) == TaSredina ? -sirina / 2
             : (s.Poravnanje & TaDesno)              ? -sirina
                                                     : 0;
  if (crtica) {
    // Unreadable at this size: the line it takes, in its colour, lighter, as it would look.
    QColor boja = s.BojaTeksta;
    boja.setAlphaF(0.5);
    p.fillRect(QRectF(x, -0.7 * s.VisinaFonta, sirina, 0.6 * s.VisinaFonta), boja);
    p.restore();
    return;
  }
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
  // Any record but another line of the pen may paint over them: the lines gathered go first.
  // Creating and deleting objects paints nothing, and a selection only when it changes the pen.
  if (z.Tip != EMR_MOVETOEX && z.Tip != EMR_LINETO && z.Tip != EMR_CREATEPEN &&
      z.Tip != EMR_DELETEOBJECT && z.Tip != EMR_SELECTOBJECT && !(z.Tip == EMR_POLYLINE && s.Dlaka))
    NacrtajCrte(p, s);
  switch (z.Tip) {
    case EMR_POLYGON:
    case EMR_POLYLINE:
      Lik(p, s, z.Tip, std::get<std::vector<TEmfTocka>>(z.Sadrzaj));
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
      if (!s.Zaslon)
        p.drawLine(s.Pozicija, do_);
      else if (Vidljiv(s, std::min(s.Pozicija.x(), do_.x()), std::min(s.Pozicija.y(), do_.y()),
                       std::max(s.Pozicija.x(), do_.x()), std::max(s.Pozicija.y(), do_.y()))) {
        const QPointF d = do_ - s.Pozicija;
        if (std::max(std::abs(d.x()), std::abs(d.y())) * s.PikselaPoJedinici < 1)
          s.Tocke.push_back((s.Pozicija + do_) / 2);
        else
          DodajCrtu(s, s.Pozicija, do_);
      }
      s.Pozicija = do_;
      break;
    }
    case EMR_SELECTOBJECT:
      Odaberi(p, s, broj());
      break;
    case EMR_CREATEPEN: {
      const auto& o = std::get<TEmfOlovka>(z.Sadrzaj);
      auto [olovka, nova] = s.Olovke.try_emplace({o.Boja, o.Debljina});
      if (nova)
        olovka->second = s.Zaslon && o.Debljina * s.PikselaPoJedinici <= 1
                             ? QPen(Boja(o.Boja), 0)  // cosmetic: one pixel, nothing stroked
                             : Olovka(o);
      s.Objekti.Postavi(o.Indeks, olovka->second);
      break;
    }
    case EMR_CREATEBRUSHINDIRECT: {
      const auto& k = std::get<TEmfKist>(z.Sadrzaj);
      s.Objekti.Postavi(k.Indeks, QBrush(Boja(k.Boja)));
      break;
    }
    case EMR_DELETEOBJECT:
      s.Objekti.Obrisi(broj());
      break;
    case EMR_ELLIPSE: {
      const auto& e = std::get<TEmfPravokutnik>(z.Sadrzaj);
      if (!Vidljiv(s, e.Lijevo, e.Gore, e.Desno, e.Dolje)) break;
      p.drawEllipse(QRectF(QPointF(e.Lijevo, e.Gore), QPointF(e.Desno, e.Dolje)));
      break;
    }
    case EMR_EXTCREATEFONTINDIRECTW: {
      const auto& f = std::get<TEmfFont>(z.Sadrzaj);
      s.Objekti.Postavi(f.Indeks, Font(f));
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
void Igraj(QPainter& p, const QRectF& cilj, const TEmfCitanje& emf, bool zaslon = false) {
  const TEmfPravokutnik& g = emf.Granice;
  p.save();
  p.translate(cilj.topLeft());
  p.scale(cilj.width() / Sirina(g), cilj.height() / Visina(g));
  p.translate(-static_cast<double>(g.Lijevo), -static_cast<double>(g.Gore));
  p.setPen(QPen(Qt::black, 1));  // the default objects of a device context
  p.setBrush(Qt::white);
  TStanje stanje;
  if (zaslon && p.device() != nullptr) {
    stanje.Zaslon = true;
    const QRectF uredjaj = p.hasClipping()
                               ? p.clipBoundingRect()
                               : QRectF(0, 0, p.device()->width(), p.device()->height());
    const QTransform t = p.transform();
    stanje.PikselaPoJedinici = std::min(std::abs(t.m11()), std::abs(t.m22()));
    // A line just outside still shows half its width and its anti-aliased pixel.
    std::int64_t najsira = 1;
    for (const TEmfZapis& z : emf.Zapisi)
      if (z.Tip == EMR_CREATEPEN)
        najsira = std::max<std::int64_t>(najsira, std::get<TEmfOlovka>(z.Sadrzaj).Debljina);
    const double rub = static_cast<double>(najsira) / 2 + 2 / stanje.PikselaPoJedinici;
    stanje.Vidljivo =
        (p.hasClipping() ? uredjaj : t.inverted().mapRect(uredjaj)).adjusted(-rub, -rub, rub, rub);
  }
  for (const TEmfZapis& z : emf.Zapisi) IgrajZapis(p, stanje, z);
  NacrtajCrte(p, stanje);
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

bool IgrajEmfNaZaslonu(QPainter& p, const QRectF& cilj, const TEmfCitanje& emf) {
  if (!emf.Uspjelo()) return false;
  Igraj(p, cilj, emf, true);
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
    // The drawing's own title, which the picture carries; a picture without one is named by
    // its file.
    const std::string naslov = NaslovEmf(b);
    pisac.setTitle(QString::fromStdString(naslov.empty() ? datoteka.stem().string() : naslov));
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

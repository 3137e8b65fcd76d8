// Printing the report and the reinforcement plan.
#include "app/glavna/Ispis.h"

#include "app/emf/EmfIgrac.h"
#include "app/glavna/Glavna.h"
#include "app/glavna/Interno.h"
#include "drawing/ZopraCrtez.h"
#include "report/ZopraRTF.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zopra {

using glavna::Qt8;

namespace {

// The report's widest table (the bending design, about 175 characters with the crack-control
// minimum) must read on one line of an A4 page in portrait: 4,5 pt is still legible in print.
constexpr double NajvecaVelicina = 9, NajmanjaVelicina = 4.5;  // pt

QFont FontIspisa(double velicina) {
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setStyleHint(QFont::TypeWriter);
  f.setPointSizeF(velicina);
  return f;
}

void Podnozje(QPainter& slikar, const QRectF& stranica, int broj, int ukupno) {
  slikar.drawText(stranica, Qt::AlignBottom | Qt::AlignRight,
                  QString("Stranica %1 / %2").arg(broj).arg(ukupno));
}

}  // namespace

double MjeriloIspisa(double mjerilo, double umanjenje) {
  return umanjenje > 0 ? std::round(mjerilo / umanjenje) : 0;
}

double DuljinaGrafickogMjerila(double mjerilo, double najviseMm) {
  double duljina = 0.5;
  for (const double m : {1.0, 2.0, 5.0, 10.0, 20.0})
    if (m * 1000 / mjerilo <= najviseMm) duljina = m;
  return duljina;
}

namespace {

QString Mjerila(double tlocrt, double presjek) {
  return QString("1:%1, 1:%2").arg(tlocrt).arg(presjek);
}

// A bar of duljinaM metres at 1:mjerilo from lijevo along the base line y (device pixels), in
// five alternately filled parts, with its ends' lengths under it.
void GrafickoMjerilo(QPainter& slikar, QPointF lijevo, double pikselaPoMm, double mjerilo,
                     double duljinaM) {
  const double duljina = duljinaM * 1000 / mjerilo * pikselaPoMm, visina = 1.5 * pikselaPoMm;
  slikar.save();
  slikar.setPen(QPen(Qt::black, 0.2 * pikselaPoMm));
  for (int i = 0; i < 5; ++i) {
    const QRectF dio(lijevo.x() + i * duljina / 5, lijevo.y() - visina, duljina / 5, visina);
    slikar.fillRect(dio, i % 2 == 0 ? Qt::black : Qt::white);
    slikar.drawRect(dio);
  }
  const QFontMetricsF mjere(slikar.font(), slikar.device());
  const double ispod = lijevo.y() + mjere.ascent() + 0.5 * pikselaPoMm;
  slikar.drawText(QPointF(lijevo.x(), ispod), "0");
  const QString kraj = QString::fromStdString(FmtZarez(duljinaM < 1 ? 1 : 0, duljinaM)) + " m";
  slikar.drawText(QPointF(lijevo.x() + duljina - mjere.horizontalAdvance(kraj) / 2, ispod), kraj);
  slikar.restore();
}

}  // namespace

TEmfSlika SlikaLista(const TCrtez& list) {
  return EmfSlika(list, list.Format.Sirina + 4, list.Format.Visina + 4);
}

bool PrepisiMjerila(TCrtez& list, const TMjerilaNacrta& crtano, const TMjerilaNacrta& ispisano) {
  const auto m1 = [](double n) { return "M 1:" + FmtZarez(0, n); };
  const std::string mjerila = Mjerila(ispisano.Tlocrt, ispisano.Presjek).toStdString();
  const TGranice g = list.Granice();
  const double m = list.Mjerilo;
  const TPoljeLista p = PoljeMjerila(list.Format);
  // The cell in model units: the sheet's edge is the drawing's extents.
  const double x0 = g.MinX + p.X * m, x1 = g.MinX + (p.X + p.Sirina) * m;
  const double y0 = g.MaxY - (p.Y + p.Visina) * m, y1 = g.MaxY - p.Y * m;
  bool zaglavlje = false;
  for (TElement& e : list.Elementi) {
    if (e.Vrsta != veNatpis || e.Tocke.empty()) continue;
    for (const auto& [bilo, sada] :
         {std::pair{crtano.Tlocrt, ispisano.Tlocrt}, std::pair{crtano.Presjek, ispisano.Presjek}}) {
      if (e.Sloj != SlojZaglavlje && e.Tekst.ends_with(m1(bilo))) {
        e.Tekst.resize(e.Tekst.size() - m1(bilo).size());
        e.Tekst += m1(sada);
        break;
      }
    }
    const TTocka& t = e.Tocke[0];
    if (e.Sloj != SlojZaglavlje || t.X < x0 || t.X > x1 || t.Y < y0 || t.Y > y1 ||
        !e.Tekst.starts_with("1:"))
      continue;
    const double prije = SirinaTeksta(e.Tekst, e.Visina), poslije = SirinaTeksta(mjerila, e.Visina);
    if (poslije > prije && poslije > 0) e.Visina *= prije / poslije;
    e.Tekst = mjerila;
    zaglavlje = true;
  }
  return zaglavlje;
}

double IspisiListUmanjeno(QPainter& slikar, const QRectF& polje, double pikselaPoMm,
                          const TNacrtZaIspis& nacrt, const QString& stranica) {
  const TFormatLista& list = nacrt.Crtez.Format;
  if (!(list.Sirina > 0 && list.Visina > 0)) return 0;
  const QFontMetricsF mjere(slikar.font(), slikar.device());
  const double redak = mjere.lineSpacing();
  // A line above for the scales, room below for the bar and its lengths.
  const QRectF za(polje.adjusted(0, 1.5 * redak, 0, -(3 * pikselaPoMm + 2 * redak)));
  const double umanjenje =
      std::min(za.width() / (list.Sirina * pikselaPoMm), za.height() / (list.Visina * pikselaPoMm));
  if (!(umanjenje > 0)) return 0;
  const double tlocrt = MjeriloIspisa(nacrt.Mjerila.Tlocrt, umanjenje);
  const double presjek = MjeriloIspisa(nacrt.Mjerila.Presjek, umanjenje);

  slikar.drawText(QPointF(polje.left(), polje.top() + mjere.ascent()),
                  QString::fromUtf8("Nacrt armature, list %1 umanjen na %2: mjerilo ispisa "
                                    "tlocrta 1:%3, presjeka 1:%4 (list je crtan u %5)")
                      .arg(QString::fromStdString(list.Naziv), stranica)
                      .arg(tlocrt)
                      .arg(presjek)
                      .arg(Mjerila(nacrt.Mjerila.Tlocrt, nacrt.Mjerila.Presjek)));
  // The title block states the scales the sheet is printed at, not the ones it was drawn at.
  TCrtez umanjeni = nacrt.Crtez;
  PrepisiMjerila(umanjeni, nacrt.Mjerila, {tlocrt, presjek});
  slikar.save();
  slikar.translate(za.topLeft());
  slikar.setRenderHint(QPainter::Antialiasing);
  IgrajEmfUMjerilu(slikar, SlikaLista(umanjeni).Bajtovi, list.Sirina, list.Visina,
                   umanjenje * pikselaPoMm);
  slikar.restore();

  const double dno =
      za.top() + list.Visina * umanjenje * pikselaPoMm + 1.5 * redak + 1.5 * pikselaPoMm;
  slikar.drawText(QPointF(polje.left(), dno - 0.5 * redak),
                  QString::fromUtf8("Grafičko mjerilo tlocrta 1:%1").arg(tlocrt));
  GrafickoMjerilo(slikar, QPointF(polje.left() + mjere.horizontalAdvance(QString(34, 'M')), dno),
                  pikselaPoMm, tlocrt, DuljinaGrafickogMjerila(tlocrt, 60));
  return umanjenje;
}

double VelicinaFontaIspisa(int znakovaURedu, double sirinaStraniceUPt, double sirinaZnaka) {
  if (znakovaURedu <= 0 || sirinaZnaka <= 0) return NajvecaVelicina;
  // 2 % to spare: a font's real size is the asked one rounded to what it offers.
  const double stane = 0.98 * sirinaStraniceUPt / (znakovaURedu * sirinaZnaka);
  return std::clamp(stane, NajmanjaVelicina, NajvecaVelicina);
}

int ZnakovaTablica(const QStringList& redovi) {
  qsizetype n = 80;
  for (const QString& r : redovi) {
    if (!r.contains('|')) continue;
    qsizetype kraj = r.size();
    while (kraj > 0 && r[kraj - 1] == ' ') --kraj;  // trailing blanks print nothing
    n = std::max(n, kraj);
  }
  return static_cast<int>(n);
}

QStringList PrelomiRedove(const QStringList& redovi, int znakova) {
  QStringList rezultat;
  for (QString r : redovi) {
    qsizetype uvlaka = 0;
    while (uvlaka < r.size() && r[uvlaka] == ' ') ++uvlaka;
    const QString razmak(std::min<qsizetype>(uvlaka, znakova / 2), ' ');
    while (znakova > 0 && r.size() > znakova) {
      qsizetype prijelom = r.lastIndexOf(' ', znakova);
      if (prijelom <= razmak.size()) prijelom = znakova;
      rezultat << r.left(prijelom);
      QString ostatak = r.mid(prijelom).trimmed();
      r = razmak + ostatak;
    }
    rezultat << r;
  }
  return rezultat;
}

namespace {

// The printer's paper by name ("A4") or size.
QString NazivStranice(const QPrinter& pisac) {
  const QPageSize v = pisac.pageLayout().pageSize();
  if (v.id() != QPageSize::Custom) return v.name();
  const QSizeF mm = v.size(QPageSize::Millimeter);
  return QString("%1×%2 mm").arg(std::lround(mm.width())).arg(std::lround(mm.height()));
}

// Starts painting on the printer, or says why it cannot: no printer, or a file that cannot be
// written.
void ZapocniIspis(QPainter& slikar, QPrinter& pisac) {
  if (slikar.begin(&pisac)) return;
  throw std::runtime_error(pisac.outputFileName().isEmpty()
                               ? "Ispis nije moguće započeti."
                               : "Ispis u datoteku " + pisac.outputFileName().toStdString() +
                                     " nije moguć.");
}

}  // namespace

int BrojSlikeReda(const QString& red) {
  static const QRegularExpression uzorak(R"(^\s*\[Slika (\d+)\..* - vidi karticu nacrta\]\s*$)");
  const QRegularExpressionMatch m = uzorak.match(red);
  return m.hasMatch() ? m.captured(1).toInt() - 1 : -1;
}

std::vector<TMjestoIspisa> RasporediIspis(const QStringList& redovi, const TSlikeRtf* slike,
                                          double korak, double visinaStranice,
                                          double sirinaStranice, double pikselaPoMm) {
  std::vector<TMjestoIspisa> mjesta;
  int stranica = 0;
  double y = 0;
  for (const QString& red : redovi) {
    const int broj = slike ? BrojSlikeReda(red) : -1;
    const TEmfSlika* slika =
        broj >= 0 && broj < 3 ? &(*slike)[static_cast<std::size_t>(broj)] : nullptr;
    if (!slika || slika->Bajtovi.empty() || !(slika->Velicina.Sirina > 0) ||
        !(slika->Velicina.Visina > 0)) {
      if (y + korak > visinaStranice && y > 0) {
        ++stranica;
        y = 0;
      }
      mjesta.push_back({red, stranica, y});
      y += korak;
      continue;
    }
    // The caption over the picture at its size, smaller only where the page is.
    const double w = slika->Velicina.Sirina * pikselaPoMm, h = slika->Velicina.Visina * pikselaPoMm;
    const double umanjenje = std::min({1.0, sirinaStranice / w, (visinaStranice - 2 * korak) / h});
    const double visina = korak + h * umanjenje + korak;
    if (y + visina > visinaStranice && y > 0) {
      ++stranica;
      y = 0;
    }
    QString naslov = red.trimmed();
    naslov = naslov.mid(1, naslov.indexOf(" - vidi karticu nacrta") - 1);
    mjesta.push_back({naslov, stranica, y, broj, umanjenje});
    y += visina;
  }
  return mjesta;
}

void IspisiProracun(QPrinter& pisac, const QStringList& ulaz, const TNacrtZaIspis& nacrt,
                    const TSlikeRtf* slike) {
  QPainter slikar;
  ZapocniIspis(slikar, pisac);
  // The painter's origin is the corner of the printable area, within the margins.
  const QRectF stranica(QPointF(0, 0),
                        pisac.pageLayout().paintRectPixels(pisac.resolution()).size());
  const double ptPoPikselu = 72.0 / pisac.resolution();

  // The report: the widest table decides the font size, running text wraps; one page holds
  // what its height allows, less a line for the page number.
  const int znakova = ZnakovaTablica(ulaz);
  const QFont ogledni = FontIspisa(NajvecaVelicina);
  const double em =
      QFontMetricsF(ogledni, &pisac).horizontalAdvance('M') / (NajvecaVelicina / ptPoPikselu);
  const QFont font = FontIspisa(VelicinaFontaIspisa(znakova, stranica.width() * ptPoPikselu, em));
  slikar.setFont(font);
  const QFontMetricsF mjere(font, &pisac);
  const auto uRedu =
      static_cast<int>(stranica.width() / mjere.horizontalAdvance('M'));  // fixed pitch
  const QStringList redovi = PrelomiRedove(ulaz, uRedu);
  const double korak = mjere.lineSpacing();
  const double pikselaPoMm = pisac.resolution() / 25.4;
  // Each line and figure placed first (page and top), so that every page can carry the total.
  const std::vector<TMjestoIspisa> mjesta = RasporediIspis(
      redovi, slike, korak, stranica.height() - 2 * korak, stranica.width(), pikselaPoMm);
  const bool sNacrtom = nacrt.Crtez.Format.Sirina > 0;
  const int ukupno = (mjesta.empty() ? 1 : mjesta.back().Stranica + 1) + (sNacrtom ? 1 : 0);
  int broj = 1;
  for (const TMjestoIspisa& m : mjesta) {
    while (m.Stranica + 1 > broj) {
      Podnozje(slikar, stranica, broj++, ukupno);
      pisac.newPage();
    }
    slikar.drawText(QPointF(stranica.left(), stranica.top() + mjere.ascent() + m.Vrh), m.Red);
    if (m.Slika < 0) continue;
    const TEmfSlika& slika = (*slike)[static_cast<std::size_t>(m.Slika)];
    slikar.save();
    slikar.setRenderHint(QPainter::Antialiasing);
    IgrajEmf(slikar,
             QRectF(stranica.left(), stranica.top() + m.Vrh + korak,
                    slika.Velicina.Sirina * pikselaPoMm * m.Umanjenje,
                    slika.Velicina.Visina * pikselaPoMm * m.Umanjenje),
             slika.Bajtovi);
    slikar.restore();
  }
  Podnozje(slikar, stranica, broj++, ukupno);

  // The sheet on a page of its own, as large as the page allows, at the scales it prints at.
  if (sNacrtom) {
    pisac.newPage();
    IspisiListUmanjeno(slikar, stranica.adjusted(0, 0, 0, -2 * korak), pisac.resolution() / 25.4,
                       nacrt, NazivStranice(pisac));
    Podnozje(slikar, stranica, broj, ukupno);
  }
  slikar.end();
}

namespace {

// Qt's print dialog proposes the PDF file "<current folder>/<document name>.pdf": for the
// dialog's life the current folder is the project's and the document's name its base name, so
// the proposal is the project's own name in its folder. The PDF's title is set after the dialog.
class TPrijedlogIspisa {
 public:
  TPrijedlogIspisa(QPrinter& pisac, const QString& projekt, const QString& zamjena)
      : Prijasnja_(QDir::currentPath()) {
    const QFileInfo f(projekt);
    pisac.setDocName(projekt.isEmpty() ? zamjena : f.completeBaseName());
    if (!projekt.isEmpty()) QDir::setCurrent(f.absolutePath());
  }
  ~TPrijedlogIspisa() { QDir::setCurrent(Prijasnja_); }
  TPrijedlogIspisa(const TPrijedlogIspisa&) = delete;
  TPrijedlogIspisa& operator=(const TPrijedlogIspisa&) = delete;

 private:
  QString Prijasnja_;
};

bool OdaberiPisac(TSucelje& sucelje, QPrinter& pisac, const QString& projekt,
                  const QString& zamjena, const QString& naslov) {
  {
    const TPrijedlogIspisa prijedlog(pisac, projekt, zamjena);
    if (!sucelje.Ispis(pisac)) return false;
  }
  pisac.setDocName(naslov);
  return true;
}

TNacrtZaIspis NacrtZaIspis(const TUlaz& u, const TRezultat& r) {
  TNacrtZaIspis n;
  CrtajNacrtArmature(u, r, n.Crtez, true);
  n.Mjerila = MjerilaNacrta(u);
  return n;
}

}  // namespace

void TfrmGlavna::Ispis() {
  if (!IzracunajAkoTreba()) return;
  QPrinter pisac(QPrinter::HighResolution);
  pisac.setPageSize(QPageSize(QPageSize::A4));
  pisac.setPageMargins(QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter);
  if (!OdaberiPisac(Sucelje_, pisac, ImeDatoteke_, "Proracun zopre",
                    QString::fromUtf8("Statički proračun – ") + Qt8(Ulaz_.Naziv)))
    return;
  Naredba([&] {
    const TSlikeRtf slike = SlikeIzvjestaja(Ulaz_, Rezultat_);
    IspisiProracun(pisac, TekstProracuna()->toPlainText().split('\n'),
                   NacrtZaIspis(Ulaz_, Rezultat_), &slike);
  });
}

void TfrmGlavna::IspisNacrta() {
  if (!IzracunajAkoTreba()) return;
  TNacrtZaIspis nacrt;
  Naredba([&] { nacrt = NacrtZaIspis(Ulaz_, Rezultat_); });
  const TFormatLista list = nacrt.Crtez.Format;
  if (!(list.Sirina > 0 && list.Visina > 0)) return;
  QPrinter pisac(QPrinter::HighResolution);
  // The sheet's own format, the whole page: a printer offering it prints the sheet at its scale.
  const bool polozeno = list.Sirina > list.Visina;
  pisac.setPageSize(
      QPageSize(QSizeF(std::min(list.Sirina, list.Visina), std::max(list.Sirina, list.Visina)),
                QPageSize::Millimeter, QString::fromStdString(list.Naziv), QPageSize::FuzzyMatch));
  pisac.setPageOrientation(polozeno ? QPageLayout::Landscape : QPageLayout::Portrait);
  pisac.setFullPage(true);
  pisac.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  if (!OdaberiPisac(Sucelje_, pisac, ImeDatoteke_, "Nacrt armature",
                    QString::fromUtf8("Nacrt armature – ") + Qt8(Ulaz_.Naziv)))
    return;
  Naredba([&] {
    QPainter slikar;
    ZapocniIspis(slikar, pisac);
    const double pikselaPoMm = pisac.resolution() / 25.4;
    // The page the user's printer gives, in the orientation chosen.
    const QSizeF papir = pisac.pageLayout().fullRect(QPageLayout::Millimeter).size();
    if (papir.width() + 1 >= list.Sirina && papir.height() + 1 >= list.Visina) {
      // The painter's origin is the paper's corner (the whole page): the sheet at its scale.
      IgrajEmfUMjerilu(slikar, SlikaLista(nacrt.Crtez).Bajtovi, list.Sirina, list.Visina,
                       pikselaPoMm);
    } else {
      // A smaller paper: the sheet fitted within 10 mm margins, its true scales stated.
      const QRectF polje(QPointF(10, 10) * pikselaPoMm, (papir - QSizeF(20, 20)) * pikselaPoMm);
      IspisiListUmanjeno(slikar, polje, pikselaPoMm, nacrt, NazivStranice(pisac));
    }
    slikar.end();
  });
}

}  // namespace zopra

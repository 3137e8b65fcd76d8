// Printing the report and the reinforcement plan.
#include "app/glavna/Ispis.h"

#include "app/emf/EmfIgrac.h"
#include "app/glavna/Glavna.h"
#include "drawing/ZopraCrtez.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zopra {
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

void Podnozje(QPainter& slikar, const QRectF& stranica, int broj) {
  slikar.drawText(stranica, Qt::AlignBottom | Qt::AlignRight, QString("Stranica %1").arg(broj));
}

}  // namespace

double MjeriloIspisa(double sirinaModelaMm, double sirinaSlikeMm, double sirinaIspisaMm) {
  const double crtez = (sirinaSlikeMm - 4) * sirinaIspisaMm / sirinaSlikeMm;  // paper mm
  return crtez > 0 ? sirinaModelaMm / crtez : 0;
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

void IspisiProracun(QPrinter& pisac, const QStringList& ulaz, const TNacrtZaIspis& nacrt) {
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
  const int redovaNaStranici = std::max(1, static_cast<int>(stranica.height() / korak) - 2);
  int broj = 1;
  for (qsizetype i = 0; i < redovi.size(); ++i) {
    const auto naStranici = static_cast<int>(i % redovaNaStranici);
    if (i > 0 && naStranici == 0) {
      Podnozje(slikar, stranica, broj++);
      pisac.newPage();
    }
    slikar.drawText(QPointF(stranica.left(), stranica.top() + mjere.ascent() + naStranici * korak),
                    redovi[i]);
  }
  Podnozje(slikar, stranica, broj++);

  // The plan on a page of its own, as large as the page allows below its title line.
  if (!nacrt.Slika.Bajtovi.empty() && nacrt.Slika.Velicina.Sirina > 0 &&
      nacrt.Slika.Velicina.Visina > 0) {
    pisac.newPage();
    const double w = nacrt.Slika.Velicina.Sirina, h = nacrt.Slika.Velicina.Visina;
    const QRectF polje = stranica.adjusted(0, 2 * korak, 0, -2 * korak);
    const double s = std::min(polje.width() / w, polje.height() / h);  // pixels per picture mm
    const QRectF cilj(polje.left(), polje.top(), w * s, h * s);
    const double pikselaPoMm = pisac.resolution() / 25.4;
    const double mjerilo = MjeriloIspisa(nacrt.SirinaModelaMm, w, w * s / pikselaPoMm);
    slikar.drawText(QPointF(stranica.left(), stranica.top() + mjere.ascent()),
                    QString::fromUtf8("Nacrt armature - mjerilo ispisa 1:%1 (prilagođeno "
                                      "stranici)")
                        .arg(std::lround(mjerilo)));
    slikar.setRenderHint(QPainter::Antialiasing);
    IgrajEmf(slikar, cilj, nacrt.Slika.Bajtovi);
    Podnozje(slikar, stranica, broj);
  }
  slikar.end();
}

void TfrmGlavna::Ispis() {
  if (!IzracunajAkoTreba()) return;
  QPrinter pisac(QPrinter::HighResolution);
  pisac.setPageSize(QPageSize(QPageSize::A4));
  pisac.setPageMargins(QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter);
  pisac.setDocName(ImeDatoteke_.isEmpty() ? QString("Zopra") : ImeDatoteke_);
  if (!Sucelje_.Ispis(pisac)) return;
  Naredba([&] {
    TCrtez crtez(50);
    CrtajNacrtArmature(Ulaz_, Rezultat_, crtez, true);
    const TGranice g = crtez.Granice();
    const TNacrtZaIspis nacrt{EmfSlika(crtez, 420, 594), g.MaxX - g.MinX};
    IspisiProracun(pisac, TekstProracuna()->toPlainText().split('\n'), nacrt);
  });
}

void TfrmGlavna::IspisNacrta() {
  if (!IzracunajAkoTreba()) return;
  TCrtez crtez(50);
  Naredba([&] { CrtajNacrtArmature(Ulaz_, Rezultat_, crtez, true); });
  const TFormatLista list = crtez.Format;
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
  pisac.setDocName(ImeDatoteke_.isEmpty() ? QString("Nacrt armature") : ImeDatoteke_);
  if (!Sucelje_.Ispis(pisac)) return;
  Naredba([&] {
    const TEmfSlika slika = EmfSlika(crtez, list.Sirina + 4, list.Visina + 4);
    QPainter slikar;
    ZapocniIspis(slikar, pisac);
    // The painter's origin is the paper's corner (the whole page): the sheet at its scale.
    IgrajEmfUMjerilu(slikar, slika.Bajtovi, list.Sirina, list.Visina, pisac.resolution() / 25.4);
    slikar.end();
  });
}

}  // namespace zopra

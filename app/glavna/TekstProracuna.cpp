// The report page's fitted font.
#include "app/glavna/TekstProracuna.h"

#include "app/glavna/Ispis.h"

#include <QFontMetricsF>

#include <algorithm>

namespace zopra {

double VelicinaFontaStranice(double velicina, double sirinaZnaka, int znakova, int sirinaPiksela) {
  if (sirinaZnaka <= 0 || znakova <= 0 || sirinaPiksela <= 0) return velicina;
  const double stane = velicina * sirinaPiksela / (sirinaZnaka * znakova);
  return std::clamp(stane, NajmanjiFontProracuna, velicina);
}

TTekstProracuna::TTekstProracuna(const QFont& font, QWidget* roditelj)
    : QPlainTextEdit(roditelj), Osnovni_(font) {
  setFont(font);
  setLineWrapMode(QPlainTextEdit::NoWrap);
}

void TTekstProracuna::PostaviTekst(const QString& tekst) {
  Znakova_ = ZnakovaTablica(tekst.split('\n'));
  setPlainText(tekst);
  Prilagodi();
}

void TTekstProracuna::resizeEvent(QResizeEvent* dogadjaj) {
  QPlainTextEdit::resizeEvent(dogadjaj);
  Prilagodi();
}

void TTekstProracuna::Prilagodi() {
  const double znak = QFontMetricsF(Osnovni_).horizontalAdvance('M');
  // The document's margins and a character to spare.
  const int sirina =
      viewport()->width() - 2 * static_cast<int>(document()->documentMargin()) - int(znak);
  const double velicina = VelicinaFontaStranice(Osnovni_.pointSizeF(), znak, Znakova_, sirina);
  QFont f = Osnovni_;
  f.setPointSizeF(velicina);
  if (f != font()) setFont(f);
  // Where the tables fit, running text wraps at the edge; at the smallest size they scroll.
  const bool stane = velicina > NajmanjiFontProracuna ||
                     QFontMetricsF(f).horizontalAdvance('M') * Znakova_ <= sirina;
  const auto nacin = stane ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap;
  if (lineWrapMode() != nacin) setLineWrapMode(nacin);
}

}  // namespace zopra

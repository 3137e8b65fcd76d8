// The report page: fixed-pitch text whose font is fitted to the page's width so the widest table
// reads without horizontal scrolling; running text wraps at the edge.
#pragma once

#include <QFont>
#include <QPlainTextEdit>

namespace zopra {

// Point size that fits a table row of znakova characters into sirinaPiksela of a fixed-pitch
// font whose character is sirinaZnaka pixels wide at velicina points; never above velicina,
// never below NajmanjiFontProracuna (then the page scrolls sideways instead).
inline constexpr double NajmanjiFontProracuna = 6.5;
double VelicinaFontaStranice(double velicina, double sirinaZnaka, int znakova, int sirinaPiksela);

class TTekstProracuna : public QPlainTextEdit {
 public:
  TTekstProracuna(const QFont& font, QWidget* roditelj);
  // Shows the report and fits the font to it.
  void PostaviTekst(const QString& tekst);

 protected:
  void resizeEvent(QResizeEvent* dogadjaj) override;

 private:
  void Prilagodi();
  QFont Osnovni_;     // the report font at its full size
  int Znakova_ = 80;  // the widest table row of the text shown
};

}  // namespace zopra

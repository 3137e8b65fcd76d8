// Printing from the window: the calculation report in a fixed-pitch font sized so its widest
// line fits the page, then the reinforcement plan fitted to one page with the scale it prints at.
#pragma once

#include "drawing/ZopraEMF.h"

#include <QString>
#include <QStringList>

class QPrinter;

namespace zopra {

// The plan as printed: the picture and the width of what it shows, real millimetres.
struct TNacrtZaIspis {
  TEmfSlika Slika;
  double SirinaModelaMm = 0;
};

// Scale denominator of a picture sirinaSlikeMm wide (2 mm blank each side) showing
// sirinaModelaMm of the slab, printed sirinaIspisaMm wide: 1:N with N returned.
double MjeriloIspisa(double sirinaModelaMm, double sirinaSlikeMm, double sirinaIspisaMm);

// Point size of the report font: 9 pt, smaller down to 5 pt where the widest line of
// znakovaURedu characters would not fit sirinaStraniceUPt at 9 pt (one character is sirinaZnaka
// ems wide).
double VelicinaFontaIspisa(int znakovaURedu, double sirinaStraniceUPt, double sirinaZnaka);

// Characters of the widest table row of the report (a row holds "|"), at least 80: the width
// the report's font is fitted to; longer lines of running text wrap instead.
int ZnakovaTablica(const QStringList& redovi);

// The lines with every line longer than znakova broken at its last blank within the width
// (at the width where it has none); a continued line keeps the indent of its first part.
QStringList PrelomiRedove(const QStringList& redovi, int znakova);

// Prints the report lines and the plan onto pisac; a printer that cannot start (a PDF file that
// cannot be written) raises std::runtime_error with a Croatian message.
void IspisiProracun(QPrinter& pisac, const QStringList& redovi, const TNacrtZaIspis& nacrt);

}  // namespace zopra

// Printing from the window: the calculation report in a fixed-pitch font sized so its widest
// line fits the page, then the reinforcement plan fitted to one page with the scale it prints at.
#pragma once

#include "drawing/ZopraCrtez.h"
#include "drawing/ZopraEMF.h"
#include "report/ZopraRTF.h"

#include <QString>
#include <QStringList>

#include <vector>

class QPainter;
class QPrinter;
class QRectF;

namespace zopra {

// The issued sheet as printed: the drawing (its format set) and the scales it is drawn at.
struct TNacrtZaIspis {
  TCrtez Crtez{50};
  TMjerilaNacrta Mjerila;
};

// The sheet's picture at its size: the sheet and 2 mm blank around it.
TEmfSlika SlikaLista(const TCrtez& list);

// The scales a sheet drawn at crtano states, replaced by ispisano: the title block's ("1:50,
// 1:20" becomes "1:114, 1:46", lowered where the longer text would not fit its cell) and the
// views' titles ("DONJA ZONA  M 1:50"). False when the title block has no scales.
bool PrepisiMjerila(TCrtez& list, const TMjerilaNacrta& crtano, const TMjerilaNacrta& ispisano);

// The scale a view drawn at 1:mjerilo truly has when its sheet is printed at umanjenje (printed
// size over the sheet's size): 1:N with N returned, whole.
double MjeriloIspisa(double mjerilo, double umanjenje);

// The length of a scale bar at 1:mjerilo, m: the longest of 0,5, 1, 2, 5, 10 and 20 m that is at
// most najviseMm long on paper.
double DuljinaGrafickogMjerila(double mjerilo, double najviseMm);

// The sheet reduced to fit polje (device pixels, pikselaPoMm of them to a paper millimetre):
// a line stating the true scales over it, the title block stating them in place of the drawn
// ones, and a scale bar of the plans below it. Returns the reduction (printed size over the
// sheet's).
double IspisiListUmanjeno(QPainter& slikar, const QRectF& polje, double pikselaPoMm,
                          const TNacrtZaIspis& nacrt, const QString& stranica);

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

// The figure a report line stands for ("   [Slika 2. … - vidi karticu nacrta]"): 0 the static
// system, 1 the moment diagrams, 2 the plan; -1 for any other line.
int BrojSlikeReda(const QString& red);

// Where a line or a figure of the printed report goes: its page (from 0) and its top, device
// pixels below the printable area's top. A figure (Slika >= 0) has its caption in Red and is
// drawn under it at Umanjenje of its size.
struct TMjestoIspisa {
  QString Red;
  int Stranica = 0;
  double Vrh = 0;
  int Slika = -1;
  double Umanjenje = 1;
};
// The lines laid out korak apart on pages visinaStranice high; with slike, a figure's line is
// its caption and its picture at its size (reduced only to the page's width or height), moved
// to the next page whole when it does not fit.
std::vector<TMjestoIspisa> RasporediIspis(const QStringList& redovi, const TSlikeRtf* slike,
                                          double korak, double visinaStranice,
                                          double sirinaStranice, double pikselaPoMm);

// Prints the report lines, with the figures where slike are given, and the sheet onto pisac; a
// printer that cannot start (a PDF file that cannot be written) raises std::runtime_error with
// a Croatian message.
void IspisiProracun(QPrinter& pisac, const QStringList& redovi, const TNacrtZaIspis& nacrt,
                    const TSlikeRtf* slike = nullptr);

}  // namespace zopra

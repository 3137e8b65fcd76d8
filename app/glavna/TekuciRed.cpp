#include "app/glavna/TekuciRed.h"

#include <QWidget>

#include <algorithm>

namespace zopra {

TTekuciRed::TTekuciRed(QWidget* roditelj, int razmak) : QLayout(roditelj), Razmak_(razmak) {}

TTekuciRed::~TTekuciRed() {
  while (QLayoutItem* s = takeAt(0)) delete s;
}

void TTekuciRed::DodajRazmak(int sirina) { SljedeciRazmak_ += sirina; }

void TTekuciRed::addItem(QLayoutItem* stavka) {
  Stavke_.append(stavka);
  RazmaciPrije_.append(SljedeciRazmak_);
  SljedeciRazmak_ = 0;
}

int TTekuciRed::count() const { return static_cast<int>(Stavke_.size()); }

QLayoutItem* TTekuciRed::itemAt(int indeks) const {
  return indeks >= 0 && indeks < Stavke_.size() ? Stavke_[indeks] : nullptr;
}

QLayoutItem* TTekuciRed::takeAt(int indeks) {
  if (indeks < 0 || indeks >= Stavke_.size()) return nullptr;
  RazmaciPrije_.removeAt(indeks);
  return Stavke_.takeAt(indeks);
}

int TTekuciRed::heightForWidth(int sirina) const { return Rasporedi(QRect(0, 0, sirina, 0), true); }

QSize TTekuciRed::minimumSize() const {
  QSize s;
  for (const QLayoutItem* stavka : Stavke_) s = s.expandedTo(stavka->minimumSize());
  const QMargins m = contentsMargins();
  return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize TTekuciRed::sizeHint() const {
  // Everything on one row.
  int sirina = 0, visina = 0;
  for (int i = 0; i < Stavke_.size(); ++i) {
    const QSize s = Stavke_[i]->sizeHint();
    sirina += s.width() + (i > 0 ? Razmak_ + RazmaciPrije_[i] : 0);
    visina = std::max(visina, s.height());
  }
  const QMargins m = contentsMargins();
  return {sirina + m.left() + m.right(), visina + m.top() + m.bottom()};
}

void TTekuciRed::setGeometry(const QRect& r) {
  QLayout::setGeometry(r);
  Rasporedi(r, false);
}

int TTekuciRed::Rasporedi(const QRect& r, bool samoMjeri) const {
  const QMargins m = contentsMargins();
  const QRect polje = r.marginsRemoved(m);
  int x = polje.x(), y = polje.y(), visinaReda = 0;
  for (int i = 0; i < Stavke_.size(); ++i) {
    QLayoutItem* stavka = Stavke_[i];
    const QSize s = stavka->sizeHint();
    const bool prvi = x == polje.x();
    int lijevo = prvi ? x : x + Razmak_ + RazmaciPrije_[i];
    if (!prvi && lijevo + s.width() > polje.right() + 1) {  // onto the next row
      y += visinaReda + Razmak_;
      lijevo = polje.x();
      visinaReda = 0;
    }
    if (!samoMjeri) stavka->setGeometry(QRect(QPoint(lijevo, y), s));
    x = lijevo + s.width();
    visinaReda = std::max(visinaReda, s.height());
  }
  return y + visinaReda - r.y() + m.bottom();
}

}  // namespace zopra

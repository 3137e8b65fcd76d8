// A row of widgets that wraps onto further rows when the width runs out (the command bar): the
// window's minimum width is then the widest single widget's, not the whole row's.
#pragma once

#include <QLayout>
#include <QList>

namespace zopra {

class TTekuciRed : public QLayout {
 public:
  // razmak: pixels between widgets and between rows.
  explicit TTekuciRed(QWidget* roditelj, int razmak);
  ~TTekuciRed() override;

  // A gap of sirina pixels before the next widget (where a group of commands begins); it
  // falls away at the start of a row.
  void DodajRazmak(int sirina);

  void addItem(QLayoutItem* stavka) override;
  int count() const override;
  QLayoutItem* itemAt(int indeks) const override;
  QLayoutItem* takeAt(int indeks) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int sirina) const override;
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& r) override;

 private:
  // Lays the widgets out within r (only measures when samoMjeri); gives the height used.
  int Rasporedi(const QRect& r, bool samoMjeri) const;

  QList<QLayoutItem*> Stavke_;
  QList<int> RazmaciPrije_;  // per item: the extra gap before it
  int Razmak_;
  int SljedeciRazmak_ = 0;
};

}  // namespace zopra

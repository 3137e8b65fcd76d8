// One drawing view of the window: an EMF picture fitted into the area with 10 pixels to spare,
// wheel zoom about the mouse point, panning by dragging and a double-click reset; the same from
// the keyboard.
#pragma once

#include "drawing/ZopraEMF.h"
#include "drawing/ZopraEmfCitac.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <optional>

namespace zopra {

// Zoom limits of a view: a wheel step that would leave them is ignored.
inline constexpr double NajmanjiZoom = 0.3, NajveciZoom = 40.0;

// Where a picture of velicinaSlike pixels lands in an area of velicinaPodrucja pixels at the
// given zoom and pan (at zoom 1 it fits with 10 pixels to spare in its limiting direction).
QRect PravokutnikSlike(QSize velicinaPodrucja, QSizeF velicinaSlike, double zoom, QPoint pomak);

// One wheel step over the area with the mouse at mis: the new zoom and pan that keep the point
// under the mouse in place, or nothing when the zoom would leave its limits.
struct TPogled {
  double Zoom = 1.0;
  QPoint Pomak;
};
std::optional<TPogled> KorakKotacica(TPogled pogled, QSize velicinaPodrucja, QPoint mis,
                                     bool premaNaprijed);

// Screen pixels of a picture of the given size on paper (96 pixels per inch).
QSizeF PikseliSlike(const TVelicinaSlike& velicina);

class TCrtezPogled : public QWidget {
 public:
  explicit TCrtezPogled(QWidget* roditelj = nullptr);

  // Shows a new picture (empty bytes: none) and resets zoom and pan.
  void PostaviSliku(TEmfSlika slika);
  const TEmfSlika& Slika() const { return Slika_; }
  const TPogled& Pogled() const { return Pogled_; }
  bool ImaSliku() const;

 protected:
  void paintEvent(QPaintEvent* dogadjaj) override;
  void wheelEvent(QWheelEvent* dogadjaj) override;
  void mousePressEvent(QMouseEvent* dogadjaj) override;
  void mouseMoveEvent(QMouseEvent* dogadjaj) override;
  void mouseReleaseEvent(QMouseEvent* dogadjaj) override;
  void mouseDoubleClickEvent(QMouseEvent* dogadjaj) override;
  // Ctrl++ and Ctrl+- zoom about the middle, Ctrl+0 resets, the arrows pan.
  void keyPressEvent(QKeyEvent* dogadjaj) override;

 private:
  TEmfSlika Slika_;
  TEmfCitanje Zapisi_;  // the picture's records, read once for every paint
  TPogled Pogled_;
  // The whole picture rendered at the view's size and zoom: a repaint, and panning, only copy
  // it. A picture past NajvisePikselaPredmemorije pixels (a dense plan zoomed far in) is painted
  // straight into the view each time instead.
  static constexpr qint64 NajvisePikselaPredmemorije = 8'000'000;
  QImage Predmemorija_;
  QSize PredmemorijaVelicina_;
  double PredmemorijaZoom_ = 0;
  bool Povlacenje_ = false;
  QPoint ZadnjaTocka_;
};

}  // namespace zopra

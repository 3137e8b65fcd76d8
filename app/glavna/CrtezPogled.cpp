// The drawing views: fitting, zoom about the mouse, panning, reset.
#include "app/glavna/CrtezPogled.h"

#include "app/emf/EmfIgrac.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace zopra {
namespace {

// Real to integer pixel, halves to the even neighbour.
int Piksel(double x) { return static_cast<int>(std::nearbyint(x)); }

}  // namespace

QSizeF PikseliSlike(const TVelicinaSlike& velicina) {
  constexpr double PikselaPoMm = 96.0 / 25.4;
  return {velicina.Sirina * PikselaPoMm, velicina.Visina * PikselaPoMm};
}

QRect PravokutnikSlike(QSize velicinaPodrucja, QSizeF velicinaSlike, double zoom, QPoint pomak) {
  const int wa = velicinaPodrucja.width(), ha = velicinaPodrucja.height();
  const double s =
      std::min((wa - 20) / velicinaSlike.width(), (ha - 20) / velicinaSlike.height()) * zoom;
  const int w = Piksel(velicinaSlike.width() * s), h = Piksel(velicinaSlike.height() * s);
  // Integer division truncates toward zero, as the centring of the picture wants.
  return {pomak.x() + (wa - w) / 2, pomak.y() + (ha - h) / 2, w, h};
}

std::optional<TPogled> KorakKotacica(TPogled pogled, QSize velicinaPodrucja, QPoint mis,
                                     bool premaNaprijed) {
  const double f = premaNaprijed ? 1.25 : 0.8;
  const double z = pogled.Zoom * f;
  if (z < NajmanjiZoom || z > NajveciZoom) return std::nullopt;
  const double x = pogled.Pomak.x(), y = pogled.Pomak.y();
  pogled.Pomak = QPoint(Piksel(x - (f - 1) * (mis.x() - velicinaPodrucja.width() / 2.0 - x)),
                        Piksel(y - (f - 1) * (mis.y() - velicinaPodrucja.height() / 2.0 - y)));
  pogled.Zoom = z;
  return pogled;
}

TCrtezPogled::TCrtezPogled(QWidget* roditelj) : QWidget(roditelj) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(100, 100);
  // The keys zoom and pan as the wheel and the mouse do.
  setFocusPolicy(Qt::StrongFocus);
}

void TCrtezPogled::keyPressEvent(QKeyEvent* dogadjaj) {
  const bool ctrl = dogadjaj->modifiers() & Qt::ControlModifier;
  const QPoint sredina(width() / 2, height() / 2);
  // A tenth of the view per arrow: the arrow moves the view over the drawing.
  const int korakX = std::max(1, width() / 10), korakY = std::max(1, height() / 10);
  switch (dogadjaj->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Minus:
      if (!ctrl) break;
      if (const auto novi =
              KorakKotacica(Pogled_, size(), sredina, dogadjaj->key() != Qt::Key_Minus))
        Pogled_ = *novi;
      update();
      return;
    case Qt::Key_0:
      if (!ctrl) break;
      Pogled_ = {};
      update();
      return;
    case Qt::Key_Left:
      Pogled_.Pomak.rx() += korakX;
      update();
      return;
    case Qt::Key_Right:
      Pogled_.Pomak.rx() -= korakX;
      update();
      return;
    case Qt::Key_Up:
      Pogled_.Pomak.ry() += korakY;
      update();
      return;
    case Qt::Key_Down:
      Pogled_.Pomak.ry() -= korakY;
      update();
      return;
    default:
      break;
  }
  QWidget::keyPressEvent(dogadjaj);
}

void TCrtezPogled::PostaviSliku(TEmfSlika slika) {
  Slika_ = std::move(slika);
  Zapisi_ = CitajEmf(Slika_.Bajtovi);
  Pogled_ = {};
  Predmemorija_ = QImage();
  update();
}

bool TCrtezPogled::ImaSliku() const {
  return !Slika_.Bajtovi.empty() && Slika_.Velicina.Sirina > 0 && Slika_.Velicina.Visina > 0;
}

void TCrtezPogled::paintEvent(QPaintEvent*) {
  QPainter slikar(this);
  slikar.fillRect(rect(), Qt::white);
  if (!ImaSliku()) {
    slikar.setPen(QColor(0x80, 0x80, 0x80));
    slikar.drawText(QPoint(20, 20 + fontMetrics().ascent()), "Pokrenite proračun (F9).");
    return;
  }
  const QRect cilj =
      PravokutnikSlike(size(), PikseliSlike(Slika_.Velicina), Pogled_.Zoom, Pogled_.Pomak);
  if (static_cast<qint64>(cilj.width()) * cilj.height() > NajvisePikselaPredmemorije) {
    Predmemorija_ = QImage();
    slikar.setRenderHint(QPainter::Antialiasing);
    IgrajEmfNaZaslonu(slikar, QRectF(cilj), Zapisi_);
    return;
  }
  if (Predmemorija_.isNull() || PredmemorijaVelicina_ != size() ||
      PredmemorijaZoom_ != Pogled_.Zoom) {
    Predmemorija_ = QImage(cilj.size(), QImage::Format_ARGB32_Premultiplied);
    Predmemorija_.fill(Qt::white);
    QPainter slikarSlike(&Predmemorija_);
    slikarSlike.setRenderHint(QPainter::Antialiasing);
    IgrajEmfNaZaslonu(slikarSlike, QRectF(QPointF(0, 0), QSizeF(cilj.size())), Zapisi_);
    PredmemorijaVelicina_ = size();
    PredmemorijaZoom_ = Pogled_.Zoom;
  }
  slikar.drawImage(cilj.topLeft(), Predmemorija_);
}

void TCrtezPogled::wheelEvent(QWheelEvent* dogadjaj) {
  const QPoint mis = dogadjaj->position().toPoint();
  const int delta = dogadjaj->angleDelta().y();
  if (delta == 0 || !rect().adjusted(0, 0, 1, 1).contains(mis)) {
    dogadjaj->ignore();
    return;
  }
  dogadjaj->accept();
  if (const auto novi = KorakKotacica(Pogled_, size(), mis, delta > 0)) {
    Pogled_ = *novi;
    update();
  }
}

void TCrtezPogled::mousePressEvent(QMouseEvent* dogadjaj) {
  if (dogadjaj->button() != Qt::LeftButton) return;
  Povlacenje_ = true;
  ZadnjaTocka_ = dogadjaj->position().toPoint();
  setCursor(Qt::SizeAllCursor);
}

void TCrtezPogled::mouseMoveEvent(QMouseEvent* dogadjaj) {
  if (!Povlacenje_) return;
  const QPoint tocka = dogadjaj->position().toPoint();
  Pogled_.Pomak += tocka - ZadnjaTocka_;
  ZadnjaTocka_ = tocka;
  update();
}

void TCrtezPogled::mouseReleaseEvent(QMouseEvent*) {
  Povlacenje_ = false;
  unsetCursor();
}

void TCrtezPogled::mouseDoubleClickEvent(QMouseEvent*) {
  Pogled_ = {};
  update();
}

}  // namespace zopra

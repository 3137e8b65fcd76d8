// Where the window opens: as it was left when its size and state were kept, otherwise
// 1366 x 800 or less, so that the window with its frame lies within the screen's free area.
// The window manager's frame is known only once the window is shown, so the first show checks
// again with the real frame.
#include "app/glavna/Glavna.h"

#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

namespace zopra {
namespace {

// Before the window manager reports its frame: a title bar and thin borders as most draw them,
// logical pixels.
constexpr QMargins ProcijenjeniOkvir(4, 32, 4, 4);

// The size the report page's widest table (about 150 characters) reads in at 8 pt without
// sideways scrolling.
constexpr QSize ZeljenaVelicina(1366, 800);

}  // namespace

QRect SmjestajProzora(const QRect& slobodno, const QMargins& okvir, const QSize& zeljena,
                      const QSize& najmanja) {
  const QSize stane(slobodno.width() - okvir.left() - okvir.right(),
                    slobodno.height() - okvir.top() - okvir.bottom());
  const QSize velicina(std::max(std::min(zeljena.width(), stane.width()), najmanja.width()),
                       std::max(std::min(zeljena.height(), stane.height()), najmanja.height()));
  // Centred with its frame; a window larger than the area (a minimum it cannot go below) keeps
  // its frame's top left corner on the screen, where its title bar can still be grabbed.
  const QSize sOkvirom(velicina.width() + okvir.left() + okvir.right(),
                       velicina.height() + okvir.top() + okvir.bottom());
  const int x = slobodno.left() + std::max(0, (slobodno.width() - sOkvirom.width()) / 2);
  const int y = slobodno.top() + std::max(0, (slobodno.height() - sOkvirom.height()) / 2);
  return {QPoint(x + okvir.left(), y + okvir.top()), velicina};
}

QMargins TfrmGlavna::OkvirProzora() const {
  const QRect okvir = frameGeometry(), prozor = geometry();
  const QMargins stvarni(prozor.left() - okvir.left(), prozor.top() - okvir.top(),
                         okvir.right() - prozor.right(), okvir.bottom() - prozor.bottom());
  return stvarni.isNull() && !isVisible() ? ProcijenjeniOkvir : stvarni;
}

void TfrmGlavna::Smjesti() {
  const QScreen* zaslon = screen();
  if (!zaslon) return;
  setGeometry(SmjestajProzora(zaslon->availableGeometry(), OkvirProzora(), ZeljenaVelicina,
                              minimumSizeHint()));
}

void TfrmGlavna::ZapamtiSmjestaj() {
  if (Sucelje_.PisiSmjestaj) Sucelje_.PisiSmjestaj(saveGeometry());
}

void TfrmGlavna::showEvent(QShowEvent* dogadjaj) {
  QMainWindow::showEvent(dogadjaj);
  if (PrikazanJednom_) return;
  PrikazanJednom_ = true;
  if (Sucelje_.CitajSmjestaj) {
    const QByteArray zapamceno = Sucelje_.CitajSmjestaj();
    if (!zapamceno.isEmpty() && restoreGeometry(zapamceno)) return;
  }
  // The frame arrives from the window manager a moment after the show.
  const auto provjeri = [this] {
    if (isMaximized() || isFullScreen() || !screen()) return;
    if (!screen()->availableGeometry().contains(frameGeometry())) Smjesti();
  };
  QTimer::singleShot(0, this, provjeri);
  QTimer::singleShot(300, this, provjeri);
}

}  // namespace zopra

// The real window on an X server: keys typed through the server (xdotool) reach the input
// panel, F9 calculates, the status line tells. With ZOPRA_ZASLONI set to a folder the test also
// leaves screenshots there.
#include "tests/glavna/Pomoc.h"
#include "tests/glavna/Testovi.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>

using namespace zopra;

namespace {

bool Xdotool(const QStringList& argumenti) {
  QProcess p;
  p.start("xdotool", argumenti);
  return p.waitForFinished(10000) && p.exitCode() == 0;
}

// A click at the middle of the control, through the X server.
bool Klikni(QWidget* w) {
  // The X server counts device pixels: at a scale factor they are not the widget's.
  const QPoint t = w->mapToGlobal(w->rect().center()) * w->devicePixelRatioF();
  return Xdotool({"mousemove", "--sync", QString::number(t.x()), QString::number(t.y())}) &&
         Xdotool({"click", "1"});
}

void Zaslon(TfrmGlavna& w, const char* ime) {
  const QString mapa = qEnvironmentVariable("ZOPRA_ZASLONI");
  if (mapa.isEmpty()) return;
  QTest::qWait(200);
  const QPixmap slika = w.screen()->grabWindow(w.winId());
  QVERIFY(slika.save(QDir(mapa).filePath(ime), "PNG"));
}

// The whole screen, the window manager's frame included (left out of the golden files).
void ZaslonCijeli(TfrmGlavna& w, const char* ime) {
  const QString mapa = qEnvironmentVariable("ZOPRA_ZASLONI");
  if (mapa.isEmpty()) return;
  QTest::qWait(200);
  QVERIFY(w.screen()->grabWindow(0).save(QDir(mapa).filePath(ime), "PNG"));
}

class TTestXvfb : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != "xcb")
      QSKIP("Nema X poslužitelja (pokrenuti pod xvfb-run).");
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) QSKIP("xdotool nije instaliran.");
  }

  void TipkanjeIF9NaPravomProzoru() {
    TProzor p;
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.W.get()));
    p->activateWindow();

    QLineEdit* lx = p->Kontrole().Lx;
    QVERIFY(Klikni(lx));
    QTRY_VERIFY(lx->hasFocus());
    QVERIFY(Xdotool({"key", "--delay", "20", "ctrl+a"}));
    QVERIFY(Xdotool({"type", "--delay", "20", "4,75"}));
    QTRY_COMPARE(lx->text(), QString("4,75"));
    QVERIFY(Xdotool({"key", "F9"}));
    QTRY_VERIFY(p->Izracunato());
    QCOMPARE(p->Ulaz().Lx, 4.75);
    QVERIFY(p->Status().startsWith(QString::fromUtf8("  Proračun završen - zopra zadovoljava.")));
    QCOMPARE(lx->text(), QString("4,75"));

    // The default slab, then a mesh design and a failing slab, for the screenshots.
    p->NoviProjekt();
    QVERIFY(Klikni(p->Kontrole().h));
    QVERIFY(Xdotool({"key", "F9"}));
    QTRY_COMPARE(p->Ulaz().Lx, 4.5);
    Zaslon(*p.W, "zaslon_zadana.png");
    p->Stranice()->setCurrentIndex(StranicaStatika);
    Zaslon(*p.W, "zaslon_staticki_sustav.png");

    p->Kontrole().TipArmature->setCurrentIndex(1);
    QVERIFY(Xdotool({"key", "F9"}));
    QTRY_COMPARE(int(p->Ulaz().TipArmature), 1);
    p->Stranice()->setCurrentIndex(StranicaNacrt);
    Zaslon(*p.W, "zaslon_mreze_nacrt.png");
    p->Stranice()->setCurrentIndex(StranicaIskaz);
    Zaslon(*p.W, "zaslon_mreze.png");

    p->NoviProjekt();
    p->Kontrole().Lx->setText("6,00");
    p->Kontrole().h->setText("0,10");
    QVERIFY(Xdotool({"key", "F9"}));
    QTRY_COMPARE(p->Ulaz().h, 0.10);
    QVERIFY(p->Status().contains("NE ZADOVOLJAVA"));
    // The report's end: the failed checks and their messages.
    p->Stranice()->setCurrentIndex(StranicaProracun);
    p->TekstProracuna()->moveCursor(QTextCursor::End);
    Zaslon(*p.W, "zaslon_ne_zadovoljava.png");
  }

  // The window as it opens on this screen (at most 1366 x 800, within the free area): the
  // report reads without sideways scrolling, the schedule's descriptions are not clipped.
  // The screenshots carry the screen's size in their names.
  void ProzorNaZaslonu() {
    TProzor p;
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.W.get()));
    const QRect slobodno = p->screen()->availableGeometry();
    // With a window manager its frame arrives a moment after the show, and the window refits.
    QTest::qWait(500);
    QVERIFY2(slobodno.contains(p->frameGeometry()), qPrintable(QString("okvir %1,%2 %3x%4 na %5x%6")
                                                                   .arg(p->frameGeometry().x())
                                                                   .arg(p->frameGeometry().y())
                                                                   .arg(p->frameGeometry().width())
                                                                   .arg(p->frameGeometry().height())
                                                                   .arg(slobodno.width())
                                                                   .arg(slobodno.height())));
    QVERIFY(p->minimumSizeHint().width() <= slobodno.width());
    const QString velicina =
        QString("%1x%2").arg(p->screen()->geometry().width()).arg(p->screen()->geometry().height());
    p->Kontrole().TipArmature->setCurrentIndex(2);
    p->Izracunaj();
    QVERIFY(p->Izracunato());
    QTest::qWait(100);
    Zaslon(*p.W, qPrintable("zaslon_" + velicina + "_proracun.png"));
    ZaslonCijeli(*p.W, qPrintable("cijeli_" + velicina + ".png"));
    // At the full default width; a narrower screen may scroll the widest table at 6,5 pt.
    if (p->width() >= 1366)
      QVERIFY2(p->TekstProracuna()->horizontalScrollBar()->maximum() == 0,
               qPrintable(QString("font %1 pt, %2 px")
                              .arg(p->TekstProracuna()->font().pointSizeF())
                              .arg(p->TekstProracuna()->viewport()->width())));
    p->Stranice()->setCurrentIndex(StranicaIskaz);
    const QTableWidget* t = p->Iskaz();
    for (int red = 0; red < t->rowCount(); ++red)
      if (const QTableWidgetItem* c = t->item(red, 1))
        QVERIFY2(t->fontMetrics().horizontalAdvance(c->text()) < t->columnWidth(1),
                 qPrintable(c->text()));
    Zaslon(*p.W, qPrintable("zaslon_" + velicina + "_iskaz.png"));
    p->Stranice()->setCurrentIndex(StranicaNacrt);
    Zaslon(*p.W, qPrintable("zaslon_" + velicina + "_nacrt.png"));
    p->showMaximized();
    QTest::qWait(300);
    p->Stranice()->setCurrentIndex(StranicaProracun);
    if (p->width() >= 1366) QCOMPARE(p->TekstProracuna()->horizontalScrollBar()->maximum(), 0);
    Zaslon(*p.W, qPrintable("zaslon_" + velicina + "_puni.png"));
  }
};

}  // namespace

QObject* NoviTestXvfb() { return new TTestXvfb; }

#include "XvfbTest.moc"

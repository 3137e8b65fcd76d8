// The "Optimizacija" dialog as a user drives it: the tables show what the searches give, a taken
// row sets the thickness and kind (or the kind only), and rows without an answer cannot be taken.
#include "app/glavna/OptimizacijaDijalog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace zopra;

namespace {

// Opens the optimisation dialog on a known input, works its tables and buttons, and compares the
// cells with the same searches called directly. Every test begins with Zadana, which loads the
// built-in catalogue, so Mreze is filled before it is passed to the dialog. A row number is also
// the kind of reinforcement, 0 to 2. The dialog is not run with exec(): a click sets result(), and
// Primijeni then writes the choice into the record.
TUlaz Zadana() {
  UgradeneMreze();
  TUlaz u;
  ZadaniUlaz(u);
  return u;
}

// The button is found by its exact visible text, so a changed caption breaks the tests; without a
// match the result is nullptr.
QPushButton* Gumb(const QDialog& d, const QString& tekst) {
  for (QPushButton* g : d.findChildren<QPushButton*>())
    if (g->text() == tekst) return g;
  return nullptr;
}

// The cell must exist, so the row and column have to lie within the filled table.
QString Celija(const QTableWidget* t, int red, int stupac) { return t->item(red, stupac)->text(); }

}  // namespace

class OptimizacijaDijalogTest : public QObject {
  Q_OBJECT

 private slots:
  void TabliceSuOneIzJezgre() {
    const TUlaz u = Zadana();
    TOptimizacijaDijalog d(u, Mreze);
    QCOMPARE(d.windowTitle(), QStringLiteral("Optimizacija"));
    const TTablicaTeksta debljine = TablicaNajmanjihDebljina(NajmanjaDebljina(u));
    const TTablicaTeksta vrste = TablicaVrsta(UsporediVrste(u));
    QCOMPARE(d.TablicaDebljina()->rowCount(), 3);
    QCOMPARE(d.TablicaVrsta()->rowCount(), 3);
    for (int i = 0; i < 3; ++i) {
      for (int k = 0; k < d.TablicaDebljina()->columnCount(); ++k)
        QCOMPARE(Celija(d.TablicaDebljina(), i, k),
                 QString::fromStdString(
                     debljine.Redovi[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)]));
      for (int k = 0; k < d.TablicaVrsta()->columnCount(); ++k)
        QCOMPARE(Celija(d.TablicaVrsta(), i, k),
                 QString::fromStdString(
                     vrste.Redovi[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)]));
    }
    // This fixes the order of the rows: row 2 is the kind that Primijeni stores as TipArmature 2.
    QCOMPARE(Celija(d.TablicaVrsta(), 2, 0), QStringLiteral("Mreže + šipke"));
  }

  void RedDebljinePostavljaDebljinuIVrstu() {
    TUlaz u = Zadana();
    TOptimizacijaDijalog d(u, Mreze);
    QPushButton* uzmi = Gumb(d, QStringLiteral("Preuzmi debljinu i armaturu"));
    QVERIFY(uzmi);
    QVERIFY(!uzmi->isEnabled());  // nothing selected yet
    d.TablicaDebljina()->selectRow(1);
    QVERIFY(uzmi->isEnabled());
    QTest::mouseClick(uzmi, Qt::LeftButton);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The expected thickness is worked out before Primijeni changes u, so it comes from the same
    // input the dialog was given.
    const TNajmanjaDebljina ocekivano = NajmanjaDebljina(u).Vrste[1];
    QVERIFY(d.Primijeni(u));
    QCOMPARE(u.h, ocekivano.h);
    QCOMPARE(int(u.TipArmature), 1);
  }

  void RedVrstePostavljaSamoVrstu() {
    TUlaz u = Zadana();
    TOptimizacijaDijalog d(u, Mreze);
    d.TablicaVrsta()->selectRow(2);
    QTest::mouseClick(Gumb(d, QStringLiteral("Preuzmi vrstu armature")), Qt::LeftButton);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(d.Primijeni(u));
    // 0.18 is the default thickness; a row of this table leaves it alone.
    QCOMPARE(u.h, 0.18);
    QCOMPARE(int(u.TipArmature), 2);
  }

  void ZatvaranjeNistaNeMijenja() {
    TUlaz u = Zadana();
    TOptimizacijaDijalog d(u, Mreze);
    // A row is selected on purpose: selection alone must not count as a choice when the dialog is
    // closed.
    d.TablicaDebljina()->selectRow(0);
    QTest::mouseClick(Gumb(d, QStringLiteral("Zatvori")), Qt::LeftButton);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    const TUlaz prije = u;
    QVERIFY(!d.Primijeni(u));
    QVERIFY(u == prije);
  }

  void ZopraBezOdgovoraNeDaPreuzetiDebljinu() {
    TUlaz u = Zadana();
    u.Lx = u.Ly = 1.5, u.q = 300;  // fails in shear even at 1,0 m
    TOptimizacijaDijalog d(u, Mreze);
    d.TablicaDebljina()->selectRow(0);
    // The table gives centimetres, so "> 100" says that even the 1,0 m slab is not enough.
    QVERIFY(Celija(d.TablicaDebljina(), 0, 1).startsWith(QStringLiteral("> 100")));
    QPushButton* uzmi = Gumb(d, QStringLiteral("Preuzmi debljinu i armaturu"));
    QVERIFY(!uzmi->isEnabled());
    // A double click on the row takes nothing either.
    emit d.TablicaDebljina()->itemDoubleClicked(d.TablicaDebljina()->item(0, 0));
    QVERIFY(!d.Odabir());
  }

  void NevaljaniUlazPokazujePoruku() {
    TUlaz u = Zadana();
    u.Lx = 30;
    TOptimizacijaDijalog d(u, Mreze);
    QCOMPARE(d.TablicaDebljina()->rowCount(), 0);
    QCOMPARE(d.TablicaVrsta()->rowCount(), 0);
    bool pokazana = false;
    // The message stands in a label of the dialog itself, so all labels are searched and one match
    // is enough.
    for (QLabel* l : d.findChildren<QLabel*>())
      pokazana |= l->text() == QStringLiteral("Raspon Lx mora biti između 0,5 i 20 m.");
    QVERIFY(pokazana);
  }

  void KorakPolaCentimetra() {
    const TUlaz u = Zadana();
    TOptimizacijaDijalog d(u, Mreze);
    // Ticking the box makes the dialog search again. The 5 passed to the direct search below is
    // the same half centimetre in millimetres.
    d.findChild<QCheckBox*>()->setChecked(true);
    const TTablicaTeksta pola = TablicaNajmanjihDebljina(NajmanjaDebljina(u, 5));
    for (int i = 0; i < 3; ++i)
      QCOMPARE(Celija(d.TablicaDebljina(), i, 1),
               QString::fromStdString(pola.Redovi[static_cast<std::size_t>(i)][1]));
  }
};

// This test has a main function of its own, which also creates the application object that widgets
// need, so it has no factory function like the other tests.
QTEST_MAIN(OptimizacijaDijalogTest)
#include "OptimizacijaDijalogTest.moc"

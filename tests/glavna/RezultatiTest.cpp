// Results and the input they belong to: the banner and status line once they part, Novi
// clearing the pages, every export and print calculating the input shown first, F9 showing that
// it ran, and a failing design named and asked about before it is written.
#include "app/glavna/CrtezPogled.h"
#include "core/ZopraOptimizacija.h"
#include "report/ZopraIzvjestaj.h"
#include "tests/glavna/Pomoc.h"
#include "tests/glavna/Testovi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>

#include <functional>

using namespace zopra;

namespace {

const QString Zastarjelo =
    QString::fromUtf8("  Rezultati ne odgovaraju unosu - pokrenite proračun (F9)");

bool BanerVidljiv(const TfrmGlavna* p) {
  const auto* baner = p->findChild<QLabel*>("zastarjelo");
  return baner && !baner->isHidden();
}

// Each way a result leaves the window; the file it writes is named ime in the folder.
struct TIzlaz {
  const char* ime;
  std::function<void(TProzor&, const QString&)> pokreni;
};

const TIzlaz Izlazi[] = {
    {"nacrt.dxf",
     [](TProzor& p, const QString& put) {
       p.Z->Odgovori = {put};
       p->IzvozDxf();
     }},
    {"model.ifc",
     [](TProzor& p, const QString& put) {
       p.Z->Odgovori = {put};
       p->IzvozIfc();
     }},
    {"izvjestaj.rtf",
     [](TProzor& p, const QString& put) {
       p.Z->Odgovori = {put};
       p->IspisUWord();
     }},
    {"ispis.pdf",
     [](TProzor& p, const QString& put) {
       p.Z->PdfIspisa = put;
       p->Ispis();
     }},
    {"nacrt.pdf",
     [](TProzor& p, const QString& put) {
       p.Z->PdfIspisa = put;
       p->IspisNacrta();
     }},
};

// A slab too thin for its spans: it fails at least its deflection.
void PostaviPretankuPlocu(TProzor& p) {
  p->Kontrole().Lx->setText("7,50");
  p->Kontrole().Ly->setText("7,50");
  p->Kontrole().h->setText("0,120");
}

class TTestRezultata : public QObject {
  Q_OBJECT

 private slots:
  void IzmjenaOznacavaRezultateZastarjelima() {
    TProzor p;
    p->Izracunaj();
    const QString status = p->Status(), presuda = p->Presuda();
    QVERIFY(!BanerVidljiv(p.W.get()));
    QVERIFY(presuda.startsWith("Zadovoljava"));
    QVERIFY(p->RezultatVrijedi());

    p->Kontrole().Lx->setText("5,00");
    QVERIFY(p->Zastarjelo());
    QVERIFY(BanerVidljiv(p.W.get()));
    QCOMPARE(p->Status(), Zastarjelo);
    QVERIFY(p->Presuda().isEmpty());
    // An unreadable field is no input the result could belong to either.
    p->Kontrole().Lx->setText("4,5 x");
    QVERIFY(p->Zastarjelo());
    // The edit undone (the controls' rounding counts), the result belongs to the input again.
    p->Kontrole().Lx->setText("4,5");
    QVERIFY(!p->Zastarjelo());
    QVERIFY(!BanerVidljiv(p.W.get()));
    QCOMPARE(p->Status(), status);
    QCOMPARE(p->Presuda(), presuda);
    // A list and a check box count as much as a field.
    p->Kontrole().TipRuba[0]->setCurrentIndex(1);
    QVERIFY(p->Zastarjelo());
    p->Kontrole().TipRuba[0]->setCurrentIndex(0);
    p->Kontrole().PregradniZidovi->setChecked(false);
    QVERIFY(p->Zastarjelo());

    // A refused validation leaves the old pages marked, never passed off as the new input's.
    p->Kontrole().PregradniZidovi->setChecked(true);
    p->Kontrole().Lx->setText("0,4");
    p->Izracunaj();
    QVERIFY(p->Zastarjelo());
    QCOMPARE(p->Status(), Zastarjelo);
  }

  void NoviBriseRezultate() {
    TProzor p;
    p->Kontrole().Lx->setText("5,00");
    p->Izracunaj();
    p->NoviProjekt();
    QCOMPARE(p->Kontrole().Lx->text(), QString("4,50"));
    QVERIFY(!p->Izracunato());
    QVERIFY(!p->Zastarjelo() && !BanerVidljiv(p.W.get()));
    QVERIFY(p->TekstProracuna()->toPlainText().isEmpty());
    for (int i = 0; i < 3; ++i) QVERIFY(!p->Pogled(i)->ImaSliku());
    QCOMPARE(p->Iskaz()->rowCount(), 0);
    QVERIFY(p->Presuda().isEmpty());
    QCOMPARE(p->Status(), QString::fromUtf8("  Unesite podatke i pokrenite proračun (F9)."));
  }

  void SvakiIzvozIIspisRacunaPrikazaniUlaz() {
    for (const TIzlaz& izlaz : Izlazi) {
      QTemporaryDir mapa;
      const QString put = mapa.filePath(izlaz.ime);
      TProzor p;
      p->Izracunaj();
      p->Kontrole().Lx->setText("4,75");  // edited after the calculation
      izlaz.pokreni(p, put);
      QVERIFY2(QFile::exists(put), izlaz.ime);
      QCOMPARE(p->Ulaz().Lx, 4.75);
      QVERIFY2(p->RezultatVrijedi(), izlaz.ime);
      QVERIFY(!BanerVidljiv(p.W.get()));
      QVERIFY(p->TekstProracuna()->toPlainText().contains("4,75"));
      // The verdict stays beside the export's message.
      QVERIFY2(p->Presuda().startsWith("Zadovoljava"), qPrintable(p->Presuda()));
      QVERIFY(p.Z->Greske.isEmpty() && p.Z->Pitanja.isEmpty());
    }
  }

  void F9NaIstomUlazuPokazujeDaJeRadio() {
    TProzor p;
    p->Izracunaj();
    const QString prvi = p->Status();
    p->Izracunaj();
    QVERIFY(p->Status() != prvi);
    QVERIFY(prvi.contains(QString::fromUtf8("[proračun 1, ")));
    QVERIFY(p->Status().contains(QString::fromUtf8("[proračun 2, ")));
    QVERIFY(p->Status().startsWith(QString::fromStdString(StatusProracuna(p->Rezultat()))));
  }

  void NeispravnaPlocaSeImenujeIPitaPrijeIzvoza() {
    TProzor p;
    PostaviPretankuPlocu(p);
    p->Izracunaj();
    const std::vector<TProvjera> pale = NeispunjeneProvjere(p->Rezultat());
    QVERIFY(!pale.empty());
    const QString nazivi = QString::fromStdString(NaziviProvjera(pale));
    QVERIFY2(p->Status().startsWith(
                 QString::fromUtf8("  Proračun završen - ZOPRA NE ZADOVOLJAVA: ") + nazivi),
             qPrintable(p->Status()));
    QCOMPARE(p->Presuda(), QString::fromUtf8("NE ZADOVOLJAVA: ") + nazivi);

    p.Z->OdgovorDa = false;
    for (const TIzlaz& izlaz : Izlazi) {
      QTemporaryDir mapa;
      const QString put = mapa.filePath(izlaz.ime);
      const qsizetype pitanja = p.Z->Pitanja.size();
      izlaz.pokreni(p, put);
      QVERIFY2(!QFile::exists(put), izlaz.ime);
      QCOMPARE(p.Z->Pitanja.size(), pitanja + 1);
      QVERIFY(p.Z->Pitanja.back().contains(nazivi));
    }
    // Said yes to, the export writes it.
    p.Z->OdgovorDa = true;
    QTemporaryDir mapa;
    p.Z->Odgovori = {mapa.filePath("nacrt.dxf")};
    p->IzvozDxf();
    QVERIFY(QFile::exists(mapa.filePath("nacrt.dxf")));
  }
};

}  // namespace

QObject* NoviTestRezultata() { return new TTestRezultata; }

#include "RezultatiTest.moc"

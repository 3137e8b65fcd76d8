// The smaller habits of the window: the drawings from the keyboard, the result tabs by Ctrl+Tab,
// undo of the optimisation's take-over, the schedule copied as a table, the exports named after
// the project, the mesh fields open only for meshes, and the About box.
#include "app/glavna/CrtezPogled.h"
#include "app/glavna/Iskaz.h"
#include "app/glavna/PodaciProjekta.h"
#include "tests/glavna/Pomoc.h"
#include "tests/glavna/Testovi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

using namespace zopra;

namespace {

class TTestSitnica : public QObject {
  Q_OBJECT

 private slots:
  void CrtezSTipkovnice() {
    TProzor p;
    p->resize(1200, 800);
    p->Izracunaj();
    TCrtezPogled* v = p->Pogled(2);
    v->resize(600, 400);
    const struct {
      Qt::Key tipka;
      Qt::KeyboardModifiers uz;
      double zoom;
      QPoint pomak;
    } koraci[] = {
        {Qt::Key_Plus, Qt::ControlModifier, 1.25, {0, 0}},  // about the middle: no pan
        {Qt::Key_Minus, Qt::ControlModifier, 1.0, {0, 0}},
        {Qt::Key_Right, Qt::NoModifier, 1.0, {-60, 0}},  // the view moves right over the sheet
        {Qt::Key_Down, Qt::NoModifier, 1.0, {-60, -40}},
        {Qt::Key_Left, Qt::NoModifier, 1.0, {0, -40}},
        {Qt::Key_Up, Qt::NoModifier, 1.0, {0, 0}},
        {Qt::Key_Equal, Qt::ControlModifier, 1.25, {0, 0}},
        {Qt::Key_0, Qt::ControlModifier, 1.0, {0, 0}},
    };
    for (const auto& k : koraci) {
      QTest::keyClick(v, k.tipka, k.uz);
      QVERIFY(std::abs(v->Pogled().Zoom - k.zoom) < 1e-12);
      QCOMPARE(v->Pogled().Pomak, k.pomak);
    }
  }

  void CtrlTabMijenjaKartice() {
    TProzor p;
    p->show();
    QVERIFY(QTest::qWaitForWindowActive(p.W.get()));
    p->Kontrole().Lx->setFocus();
    QCOMPARE(p->Stranice()->currentIndex(), int(StranicaProracun));
    QTest::keyClick(p->Kontrole().Lx, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(p->Stranice()->currentIndex(), int(StranicaStatika));
    QTest::keyClick(p->Kontrole().Lx, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(p->Kontrole().Lx, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(p->Stranice()->currentIndex(), int(StranicaIskaz));  // round from the first
  }

  void PonistiPreuzimanjeOptimizacije() {
    TProzor p;
    p->Kontrole().h->setText("0,250");
    p.Z->Optimizacija = TOdabirOptimizacije{0.2, 1};
    p->Optimizacija();
    QCOMPARE(p->Kontrole().h->text(), QString("0,200"));
    QCOMPARE(p->Kontrole().TipArmature->currentIndex(), 1);
    p->Ponisti();
    QCOMPARE(p->Kontrole().h->text(), QString("0,250"));
    QCOMPARE(p->Kontrole().TipArmature->currentIndex(), 0);
    QVERIFY(p->Zastarjelo());  // the result shown is the take-over's
    p->Ponisti();              // nothing more to undo
    QCOMPARE(p->Kontrole().h->text(), QString("0,250"));
    p->Ponovi();
    QCOMPARE(p->Kontrole().h->text(), QString("0,200"));
    QVERIFY(!p->Zastarjelo());
  }

  void IskazSeKopiraKaoTablica() {
    TProzor p;
    p->Izracunaj();
    const QTableWidget* t = p->Iskaz();
    const QStringList sve = IskazKaoTekst(t).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(sve.size(), t->rowCount() + 1);
    QCOMPARE(sve[0],
             QString::fromUtf8("Poz\tOpis\tOblik\tØ [mm]\tL [m]\tn [kom]\tUkupno [m]\tMasa [kg]"
                               "\tISO 3766\tTrn [mm]\tL rez. [m]"));
    QCOMPARE(sve[1].split('\t').size(), 11);
    QCOMPARE(sve[1].split('\t')[0], QString("1"));
    // One cell selected: its row, whole.
    p->Iskaz()->setCurrentCell(1, 4);
    const QStringList red = IskazKaoTekst(t).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(red.size(), 2);
    QCOMPARE(red[1], sve[2]);
  }

  void IzvozNosiImeProjekta() {
    QTemporaryDir mapa;
    TProzor p;
    p.Z->Odgovori = {mapa.filePath("ploca 7.zpr")};
    QVERIFY(p->SpremiKao());
    p->IzvozDxf();
    p->IzvozIfc();
    p->IspisUWord();
    QCOMPARE(p.Z->Dijalozi.size(), std::size_t{4});
    for (std::size_t i = 1; i < 4; ++i)
      QCOMPARE(p.Z->Dijalozi[i].Predlozak, mapa.filePath("ploca 7"));
  }

  void PoljaMrezaSamoZaMreze() {
    TProzor p;
    const TKontrole& k = p->Kontrole();
    QVERIFY(!k.MrezaL->isEnabled() && !k.Preklop->isEnabled() && !k.FiU->isEnabled());
    k.TipArmature->setCurrentIndex(2);
    QVERIFY(k.MrezaL->isEnabled() && k.RazmakU->isEnabled() && k.FiU->isEnabled());
    // A refused text stays open to be mended after a switch to bars.
    k.MrezaB->setText("2,15 x");
    k.TipArmature->setCurrentIndex(0);
    QVERIFY(k.MrezaB->isEnabled());
    QVERIFY(!k.MrezaL->isEnabled());
    k.MrezaB->setText("2,15");
    QVERIFY(!k.MrezaB->isEnabled());
  }

  void PoljaPozaraSamoUzZahtjev() {
    TProzor p;
    const TKontrole& k = p->Kontrole();
    QVERIFY(!k.PozarOdvaja->isEnabled() && !k.NegorivaObloga->isEnabled());
    k.Pozar->setCurrentIndex(3);  // REI 90
    QVERIFY(k.PozarOdvaja->isEnabled() && k.NegorivaObloga->isEnabled());
    k.PozarOdvaja->setChecked(false);  // R alone: no separating function, no finish counted
    QVERIFY(!k.NegorivaObloga->isEnabled());
    k.NegorivaObloga->setText("30 cm");  // refused: stays open to be mended
    QVERIFY(k.NegorivaObloga->isEnabled());
  }

  void TrazenjeUProracunu() {
    TProzor p;
    p->Izracunaj();
    p->Stranice()->setCurrentIndex(StranicaNacrt);
    p.Z->Upiti = {QString::fromUtf8("ZAKLJUČAK")};
    p->Trazi();
    QCOMPARE(p->Stranice()->currentIndex(), int(StranicaProracun));
    QCOMPARE(p->TekstProracuna()->textCursor().selectedText(), QString::fromUtf8("ZAKLJUČAK"));
    const int prvi = p->TekstProracuna()->textCursor().position();
    p->TraziDalje();  // the only one: found again round from the top
    QCOMPARE(p->TekstProracuna()->textCursor().position(), prvi);
    p.Z->Upiti = {"nema toga"};
    p->Trazi();
    QVERIFY(p->Status().contains(QString::fromUtf8("nije nađeno")));
  }

  void OProgramuKazeVerziju() {
    TProzor p;
    p->Akcija("O programu")->trigger();
    QCOMPARE(p.Z->Obavijesti.size(), 1);
    QVERIFY(p.Z->Obavijesti[0].startsWith("Zopra 1."));
  }

  // The project-data dialog as a user fills it: every field typed under its caption lands in the
  // field of the project the sheet prints under that caption (a swapped row would put the
  // approver under the checker), blanks around it dropped; what was there shows first.
  void PodaciProjektaSvakoPoljeNaSvojeMjesto() {
    TPodaciProjekta stari;
    stari.Investitor = "Grad Split";
    stari.Izmjene[1] = "B; 1. 1. 2027.; x";
    QStringList vidjeno;
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(d);
      auto* obrazac = d->findChild<QFormLayout*>();
      QVERIFY(obrazac);
      for (QLineEdit* polje : d->findChildren<QLineEdit*>()) {
        auto* natpis = qobject_cast<QLabel*>(obrazac->labelForField(polje));
        QVERIFY(natpis);
        vidjeno << natpis->text() + "=" + polje->text();
        polje->setText("  " + natpis->text().chopped(1) + "  ");
      }
      d->accept();
    });
    const std::optional<TPodaciProjekta> novi = UrediPodatkeProjekta(nullptr, stari);
    QVERIFY(novi);
    QVERIFY(vidjeno.contains("Investitor:=Grad Split"));
    QVERIFY(vidjeno.contains("Izmjena 2:=B; 1. 1. 2027.; x"));
    const struct {
      const char* natpis;
      std::string TPodaciProjekta::*polje;
    } polja[] = {{"Projektni ured", &TPodaciProjekta::Tvrtka},
                 {"Adresa ureda", &TPodaciProjekta::AdresaTvrtke},
                 {"Investitor", &TPodaciProjekta::Investitor},
                 {"Građevina", &TPodaciProjekta::Gradjevina},
                 {"Lokacija", &TPodaciProjekta::Lokacija},
                 {"Sadržaj nacrta", &TPodaciProjekta::Sadrzaj},
                 {"Faza projekta", &TPodaciProjekta::Faza},
                 {"Broj projekta", &TPodaciProjekta::BrojProjekta},
                 {"ZOP / TD", &TPodaciProjekta::BrojZOP},
                 {"Broj nacrta", &TPodaciProjekta::BrojNacrta},
                 {"List", &TPodaciProjekta::List},
                 {"Ukupno listova", &TPodaciProjekta::Listova},
                 {"Status", &TPodaciProjekta::Status},
                 {"Revizija", &TPodaciProjekta::Revizija},
                 {"Datum", &TPodaciProjekta::Datum},
                 {"Projektant", &TPodaciProjekta::Projektant},
                 {"Broj ovlaštenja", &TPodaciProjekta::Ovlastenje},
                 {"Kontrolirao", &TPodaciProjekta::Kontrolirao},
                 {"Odobrio", &TPodaciProjekta::Odobrio}};
    for (const auto& p : polja)
      QCOMPARE(QString::fromStdString((*novi).*p.polje), QString::fromUtf8(p.natpis));
    for (std::size_t i = 0; i < novi->Izmjene.size(); ++i)
      QCOMPARE(QString::fromStdString(novi->Izmjene[i]), "Izmjena " + QString::number(i + 1));
  }
};

}  // namespace

QObject* NoviTestSitnica() { return new TTestSitnica; }

#include "SitniceTest.moc"

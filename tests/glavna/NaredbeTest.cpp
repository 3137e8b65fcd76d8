// The commands: F9 from any control, validation, open, save, new, the mesh catalogue, the
// schedule grid and the drawing views' zoom and pan.
#include "app/glavna/CrtezPogled.h"
#include "core/ZopraProjekt.h"
#include "report/ZopraIzvjestaj.h"
#include "tests/glavna/Pomoc.h"
#include "tests/glavna/Testovi.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cmath>

using namespace zopra;

namespace {

// Drives the window's commands and checks what they leave in the controls, the results, the status
// line and the recorded dialogs. Each window test queues its answers in Z before calling the
// command that asks for them; two wheel tests call the zoom functions without a window.
// Izracunato() is the state to follow: a calculation sets it, while rejected input, a new project
// and a reloaded catalogue clear it. After rejected input or a new project the earlier results
// still stay on show. Celija gives an empty text for a cell without an item, so schedule checks
// fail cleanly instead of following a null pointer.
QString Celija(const QTableWidget* t, int red, int stupac) {
  const QTableWidgetItem* c = t->item(red, stupac);
  return c ? c->text() : QString();
}

class TTestNaredbi : public QObject {
  Q_OBJECT

 private slots:
  void F9IzPoljaRacunaIPuniSveStranice() {
    TProzor p;
    QLineEdit* lx = p->Kontrole().Lx;
    lx->setText("4,75");  // a span the default thickness carries within every check
    p->show();
    lx->setFocus();
    QTest::keyClick(lx, Qt::Key_F9);
    QVERIFY(p->Izracunato());
    QCOMPARE(p->Ulaz().Lx, 4.75);
    QCOMPARE(lx->text(), QString("4,75"));  // the key never reached the edit box
    QVERIFY(p.Z->Greske.isEmpty());
    QVERIFY(p->Status().startsWith(QString::fromStdString(StatusProracuna(p->Rezultat()))));
    QVERIFY(p->Status().startsWith(QString::fromUtf8("  Proračun završen - zopra zadovoljava.")));
    QVERIFY(p->TekstProracuna()->toPlainText().contains("POZ 101 - Zopra"));
    for (int i = 0; i < 3; ++i) QVERIFY2(p->Pogled(i)->ImaSliku(), qPrintable(QString::number(i)));
    QVERIFY(p->Iskaz()->rowCount() > 5);
    QCOMPARE(Celija(p->Iskaz(), 0, 0), QString("1"));

    // With a modifier, from a drop-down list: the same command.
    p->Kontrole().Lx->setText("4,00");
    p->Kontrole().Beton->setFocus();
    const int indeks = p->Kontrole().Beton->currentIndex();
    QTest::keyClick(p->Kontrole().Beton, Qt::Key_F9, Qt::ShiftModifier);
    QCOMPARE(p->Ulaz().Lx, 4.0);
    QCOMPARE(p->Kontrole().Beton->currentIndex(), indeks);
  }

  // The window with its frame within the screen's free area: a 1366 x 768 laptop with a panel,
  // the same at 150 % (911 x 512 logical pixels), a large screen, and a minimum the area cannot
  // hold (the frame's corner stays on the screen).
  void SmjestajProzoraUnutarZaslona() {
    const QMargins okvir(1, 26, 1, 1);
    const struct {
      QRect slobodno;
      QSize najmanja, ocekivana;
    } slucajevi[] = {
        {QRect(0, 0, 1366, 740), QSize(700, 500), QSize(1364, 713)},
        {QRect(0, 20, 911, 492), QSize(700, 400), QSize(909, 465)},
        {QRect(0, 0, 1920, 1050), QSize(700, 500), QSize(1366, 800)},
        {QRect(0, 0, 640, 480), QSize(700, 500), QSize(700, 500)},
    };
    for (const auto& s : slucajevi) {
      const QRect r = SmjestajProzora(s.slobodno, okvir, QSize(1366, 800), s.najmanja);
      QCOMPARE(r.size(), s.ocekivana);
      const QRect sOkvirom = r.marginsAdded(okvir);
      if (s.najmanja.width() <= s.slobodno.width()) {
        QVERIFY(s.slobodno.contains(sOkvirom));
        // Centred.
        QVERIFY(std::abs(sOkvirom.center().x() - s.slobodno.center().x()) <= 1);
      } else {
        QCOMPARE(sOkvirom.topLeft(), s.slobodno.topLeft());
      }
    }
  }

  void NeispravanUlazPokazujePorukuINistaNeMijenja() {
    TProzor p;
    p->Izracunaj();
    const QString status = p->Status(), tekst = p->TekstProracuna()->toPlainText();
    const int redova = p->Iskaz()->rowCount();
    p->Kontrole().Lx->setText("0,4");
    p->Kontrole().h->setText("2");
    p->Izracunaj();
    QCOMPARE(p.Z->Greske, QStringList{QString::fromUtf8("Raspon Lx mora biti između 0,5 i 20 m.\n"
                                                        "Provjerite polje „Raspon Lx (osni)“.")});
    QVERIFY(!p->Izracunato());
    QVERIFY(status != p->Status());  // the pages stay, marked as not this input's
    QVERIFY(p->Zastarjelo());
    QCOMPARE(p->TekstProracuna()->toPlainText(), tekst);
    QCOMPARE(p->Iskaz()->rowCount(), redova);
    QCOMPARE(p->Kontrole().Lx->text(), QString("0,4"));
    QCOMPARE(p->Kontrole().h->text(), QString("2"));
    // An export now shows the message again and opens no dialog.
    p->IzvozDxf();
    QCOMPARE(p.Z->Greske.size(), 2);
    QVERIFY(p.Z->Dijalozi.empty());
  }

  void OtvaranjeProjektaRacuna() {
    QTemporaryDir mapa;
    const QString put = mapa.filePath("ploca.zpr");
    TUlaz u;
    ZadaniUlaz(u);
    u.Lx = 5.25;
    u.TipArmature = 1;
    u.Beton = "C30/37";
    // The file is written straight from a record, so the test of opening does not depend on the
    // window's own saving.
    SpremiProjekt(u, put.toStdString());

    TProzor p;
    p.Z->Odgovori = {put};
    p->OtvoriProjekt();
    QCOMPARE(p.Z->Dijalozi.size(), std::size_t{1});
    const TZahtjevDatoteke& d = p.Z->Dijalozi[0];
    QVERIFY(!d.Spremanje);
    QCOMPARE(d.Filteri, (QStringList{"Projekt zopre (*.zpr)", "Sve datoteke (*.*)"}));
    QCOMPARE(d.ZadanaEkstenzija, QString("zpr"));
    QVERIFY(d.Predlozak.isEmpty());
    QCOMPARE(p->ImeDatoteke(), put);
    QCOMPARE(p->Kontrole().Lx->text(), QString("5,25"));
    QCOMPARE(p->Kontrole().TipArmature->currentIndex(), 1);
    // Opening calculates at once, without a separate F9.
    QVERIFY(p->Izracunato());
    QCOMPARE(p->Ulaz().Lx, 5.25);
    QCOMPARE(p->Ulaz().Beton, std::string("C30/37"));
    QVERIFY(p.Z->Greske.isEmpty());
  }

  void NeprocitljivProjektUpozoravaIZadrzavaUlaz() {
    QTemporaryDir mapa;  // a folder is no project
    TProzor p;
    p->Kontrole().Lx->setText("7,00");
    p.Z->Odgovori = {mapa.path()};
    p->OtvoriProjekt();
    QCOMPARE(p.Z->Upozorenja.size(), 1);
    QCOMPARE(p->Kontrole().Lx->text(), QString("7,00"));
    QVERIFY(p->ImeDatoteke().isEmpty());
    QVERIFY(!p->Izracunato());
  }

  void OdustajanjeNeMijenjaNista() {
    TProzor p;
    p->Kontrole().Lx->setText("7,00");
    // Should the window ask about the unsaved edit, the double answers NeSpremaj because no reply
    // is queued. The file dialogs then return an empty text, which means cancel.
    p->OtvoriProjekt();
    p->SpremiKao();
    QCOMPARE(p->Kontrole().Lx->text(), QString("7,00"));
    QVERIFY(p->ImeDatoteke().isEmpty());
    QVERIFY(!p->Izracunato());
    QVERIFY(p.Z->Greske.isEmpty() && p.Z->Upozorenja.isEmpty());
  }

  void SpremanjeIPonovnoUcitavanje() {
    QTemporaryDir mapa;
    TProzor p;
    p->Kontrole().Naziv->setText(QString::fromUtf8("POZ 7 - šđčćž"));
    p->Kontrole().Lx->setText("5,25");
    p->Kontrole().TipArmature->setCurrentIndex(2);
    p->Kontrole().TipRuba[2]->setCurrentIndex(1);
    p->Kontrole().LSusjed[2]->setText("4,8");
    p->Kontrole().RazmakU->setText("12,5");
    p.Z->Odgovori = {mapa.filePath("ploca")};  // typed without an extension
    p->SpremiKao();
    const QString put = mapa.filePath("ploca.zpr");
    QVERIFY(QFile::exists(put));
    QCOMPARE(p->ImeDatoteke(), put);
    QVERIFY(!p->Izracunato());  // saving calculates nothing
    // The reference points into the vector of recorded dialogs, so its checks must come before the
    // next SpremiKao, which may move the elements.
    const TZahtjevDatoteke& d = p.Z->Dijalozi[0];
    QVERIFY(d.Spremanje);
    QCOMPARE(d.Filteri, QStringList{"Projekt zopre (*.zpr)"});
    QCOMPARE(d.ZadanaEkstenzija, QString("zpr"));
    // The file is loaded apart from the window and compared with the controls, so an error in
    // saving cannot be hidden by one in the window's opening.
    QVERIFY(UcitajProjekt(put.toStdString()) == p->ProcitajKontrole());

    // The next save proposes the current project.
    p->SpremiKao();
    QCOMPARE(p.Z->Dijalozi[1].Predlozak, put);

    // New, then opening the saved file restores every control.
    p->NoviProjekt();
    // NoviProjekt has put the defaults back, so the values checked below can only come from the
    // file. The span typed as 4,8 returns as 4,80 because the control formats it anew.
    p.Z->Odgovori = {put};
    p->OtvoriProjekt();
    QCOMPARE(p->Kontrole().Naziv->text(), QString::fromUtf8("POZ 7 - šđčćž"));
    QCOMPARE(p->Kontrole().RazmakU->text(), QString("12,5"));
    QCOMPARE(p->Kontrole().LSusjed[2]->text(), QString("4,80"));
    QCOMPARE(p->Kontrole().TipArmature->currentIndex(), 2);
  }

  void IskazZavrsavaBetonomIUkupnomArmaturom() {
    // 5 positions, 3 recapitulation lines, no meshes.
    TUlaz u;
    ZadaniUlaz(u);
    TRezultat r;
    for (int i = 1; i <= 5; ++i) {
      TPozicija poz;
      poz.Broj = i;
      poz.Fi = 10;
      poz.Duljina = 4;
      poz.Komada = 10;
      r.Pozicije.push_back(poz);
    }
    r.SipkeRekap = {{8, 10, 3.95}, {10, 20, 12.3}, {12, 5, 4.4}};
    r.MasaSipki = 20.75;
    r.VBetona = 5.5;
    const auto redovi = RedoviIskaza(u, r);
    QCOMPARE(redovi.size(), std::size_t{1 + 5 + 1 + 1 + 3 + 1 + 1 + 2});
    QCOMPARE(redovi[redovi.size() - 2][1], std::string("Beton C25/30 [m3]"));
    QCOMPARE(redovi[redovi.size() - 2][7], std::string("5,50"));
    QCOMPARE(redovi.back()[1], std::string("Armatura ukupno [kg]"));
    QCOMPARE(redovi.back()[7], std::string("20,8"));

    // In the window: the header and the last two rows of the default slab's grid.
    TProzor p;
    p->Izracunaj();
    const QTableWidget* t = p->Iskaz();
    QCOMPARE(t->columnCount(), 11);
    QCOMPARE(t->horizontalHeaderItem(3)->text(), QString("Ø [mm]"));
    // The description column holds its longest text (the chairs' line) and is never narrower
    // than its 210 pixels.
    QVERIFY(t->columnWidth(1) >= 210);
    for (int red = 0; red < t->rowCount(); ++red)
      QVERIFY2(t->fontMetrics().horizontalAdvance(Celija(t, red, 1)) < t->columnWidth(1),
               qPrintable(Celija(t, red, 1)));
    const int zadnji = t->rowCount() - 1;
    QCOMPARE(Celija(t, zadnji - 1, 1), QString("Beton C25/30 [m3]"));
    QCOMPARE(Celija(t, zadnji, 1), QString("Armatura ukupno [kg]"));
    QCOMPARE(Celija(t, zadnji, 7), QString::fromStdString(FmtZarez(
                                       1, p->Rezultat().MasaSipki + p->Rezultat().MasaMreza)));
  }

  void IskazMrezaImaUkupnoMreze() {
    TProzor p;
    p->Kontrole().TipArmature->setCurrentIndex(1);
    p->Izracunaj();
    QVERIFY(!p->Rezultat().MrezeRekap.empty());
    const QTableWidget* t = p->Iskaz();
    QStringList opisi;
    for (int r = 0; r < t->rowCount(); ++r) opisi << Celija(t, r, 1);
    QVERIFY(opisi.contains(QString::fromUtf8("UKUPNO MREŽE")));
    // contains() above needs the whole cell to match, while filter() looks for a part of it. The
    // size searched for is the default MrezaL by MrezaB, 6,00 by 2,15.
    QVERIFY(opisi.filter(" (6,00 x 2,15 m)").size() >= 1);
  }

  void KotacicImaGranice() {
    TPogled v;
    const QSize a(400, 300);
    // Each step outwards multiplies the zoom by 0.8, and five steps reach about 0.328. The sixth
    // would give 0.262 and is refused with an empty result, so the result may be dereferenced only
    // within the limits.
    for (int i = 0; i < 5; ++i) v = *KorakKotacica(v, a, {200, 150}, false);
    QVERIFY(std::abs(v.Zoom - std::pow(0.8, 5)) < 1e-12);
    QVERIFY(!KorakKotacica(v, a, {200, 150}, false));
    v = {};
    // Inwards the factor is 1.25: sixteen steps reach about 35.5, and the seventeenth, to about
    // 44.4, is refused.
    for (int i = 0; i < 16; ++i) v = *KorakKotacica(v, a, {10, 10}, true);
    QVERIFY(std::abs(v.Zoom - std::pow(1.25, 16)) < 1e-9);
    QVERIFY(!KorakKotacica(v, a, {10, 10}, true));
  }

  void KotacicDrziTockuIspodMisa() {
    const QSize a(500, 400);
    const QSizeF slika(300, 200);
    TPogled v;
    const QPoint mis(120, 90);
    const QRect prije = PravokutnikSlike(a, slika, v.Zoom, v.Pomak);
    // u and w are the mouse position as fractions of the picture, here u = (120 - 10) / 480 =
    // 0.229. The same fractions of the enlarged picture must fall under the mouse again.
    const double u = (mis.x() - prije.left()) / double(prije.width());
    const double w = (mis.y() - prije.top()) / double(prije.height());
    v = *KorakKotacica(v, a, mis, true);
    const QRect poslije = PravokutnikSlike(a, slika, v.Zoom, v.Pomak);
    // QRect and QPoint hold whole pixels, so rounding can move the point slightly; hence the
    // tolerance of 1.5 pixels.
    QVERIFY(std::abs(poslije.left() + u * poslije.width() - mis.x()) <= 1.5);
    QVERIFY(std::abs(poslije.top() + w * poslije.height() - mis.y()) <= 1.5);
    // At zoom 1 the limiting direction keeps 10 pixels on each side.
    QCOMPARE(prije.left(), 10);
    QCOMPARE(prije.width(), 480);
  }

  void PogledZumiraPomiceIVraca() {
    TProzor p;
    p->resize(1180, 800);
    p->show();
    p->Izracunaj();
    // The page with this view is brought to the front before the centre of the view is taken for
    // the mouse events.
    p->Stranice()->setCurrentIndex(StranicaStatika);
    TCrtezPogled* pogled = p->Pogled(0);
    const QPoint sredina = pogled->rect().center();
    // An angle delta of 120 is one notch of an ordinary wheel; positive means away from the user
    // and zooms in by one step.
    QWheelEvent kotac(QPointF(sredina), QPointF(pogled->mapToGlobal(sredina)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pogled, &kotac);
    QCOMPARE(pogled->Pogled().Zoom, 1.25);
    // The wheel step may have moved the picture already, so the drag is measured from this offset
    // and not from zero.
    const QPoint pomak = pogled->Pogled().Pomak;
    QTest::mousePress(pogled, Qt::LeftButton, {}, sredina);
    QTest::mouseMove(pogled, sredina + QPoint(30, -20));
    QTest::mouseRelease(pogled, Qt::LeftButton, {}, sredina + QPoint(30, -20));
    QCOMPARE(pogled->Pogled().Pomak, pomak + QPoint(30, -20));
    QTest::mouseDClick(pogled, Qt::LeftButton, {}, sredina);
    QCOMPARE(pogled->Pogled().Zoom, 1.0);
    QCOMPARE(pogled->Pogled().Pomak, QPoint());
    // A new calculation resets the view as well.
    QApplication::sendEvent(pogled, &kotac);
    p->Izracunaj();
    QCOMPARE(pogled->Pogled().Zoom, 1.0);
  }

  // The dialog opens for the input as entered (not yet calculated); the row taken sets the
  // thickness and kind into the controls and calculates; closing it changes nothing.
  void OptimizacijaPreuzimaRedIRacuna() {
    TProzor p;
    p->Kontrole().Lx->setText("5,00");
    p.Z->Optimizacija = TOdabirOptimizacije{0.2, 1};
    p->Optimizacija();
    QCOMPARE(p.Z->OptimiziraniUlazi.size(), std::size_t{1});
    QCOMPARE(p.Z->OptimiziraniUlazi[0].Lx, 5.0);
    QVERIFY(p.Z->Greske.isEmpty());
    QVERIFY(p->Izracunato());
    QCOMPARE(p->Ulaz().h, 0.2);
    QCOMPARE(p->Ulaz().TipArmature, std::uint8_t{1});
    QCOMPARE(p->Kontrole().h->text(), QString("0,200"));

    // The double returns the same choice on each call until it is cleared; an empty value stands
    // for a dialog closed without taking a row.
    p.Z->Optimizacija.reset();
    p->Kontrole().Lx->setText("6,00");
    p->Optimizacija();
    QCOMPARE(p->Ulaz().Lx, 5.0);  // nothing taken: no new calculation
    QCOMPARE(p->Kontrole().Lx->text(), QString("6,00"));
  }

  void KatalogSeStvaraPitaIUcitava() {
    // The user's own catalogue, created from the catalogue in use before the question.
    QTemporaryDir konfiguracija;
    const QByteArray stari = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", konfiguracija.path().toLocal8Bit());
    const QString put = konfiguracija.filePath("zopra/mreze.txt");
    TProzor p;
    p->Izracunaj();
    p.Z->OdgovorDa = false;
    p->KatalogMreza();
    QVERIFY(QFile::exists(put));
    QCOMPARE(p.Z->Pitanja.size(), 1);
    QVERIFY(p.Z->Pitanja[0].startsWith(QString::fromUtf8("Katalog mreža nalazi se u datoteci:\n") +
                                       put + "\n\n"));
    QVERIFY(p.Z->Otvoreno.isEmpty());
    QVERIFY(p->Izracunato());

    p.Z->OdgovorDa = true;
    p->KatalogMreza();
    QCOMPARE(p.Z->Otvoreno, QStringList{put});
    QCOMPARE(p.Z->Obavijesti.size(), 1);
    QVERIFY(p.Z->Obavijesti[0].startsWith(
        QString::fromUtf8("Kliknite OK nakon što spremite promjene u katalogu")));
    QVERIFY(!p->Izracunato());  // the next export calculates with the reloaded catalogue
    QCOMPARE(Mreze.size(), std::size_t{26});
    QVERIFY(p.Z->Greske.isEmpty() && p.Z->Upozorenja.isEmpty());
    if (stari.isEmpty())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", stari);
  }

  // F9 takes the catalogue as it is on disk: an edit saved outside the program is read again,
  // skipped lines are listed, and a desktop without an editor is told the file's path.
  void KatalogSeCitaSDiskaPriSvakomProracunu() {
    QTemporaryDir mapa;
    const QString put = mapa.filePath("mreze.txt");
    const auto pisi = [&](const QByteArray& tekst) {
      QFile f(put);
      QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(tekst);
    };
    pisi("Q-188;6.0;150;6.0;150\nQ-257;7.0;150;7.0;150\nLOSA;6;x;6;150\n");
    TProzor p;
    p->PratiKatalog(put.toStdString());
    QCOMPARE(Mreze.size(), std::size_t{2});
    QCOMPARE(p.Z->Upozorenja.size(), 1);
    QVERIFY2(p.Z->Upozorenja[0].contains(QString::fromUtf8("redak 3 (LOSA)")) &&
                 p.Z->Upozorenja[0].contains(put),
             qPrintable(p.Z->Upozorenja[0]));
    p->Kontrole().TipArmature->setCurrentIndex(1);
    p->Izracunaj();
    QVERIFY(p->Izracunato());

    pisi("Q-131;5.0;150;5.0;150\nQ-188;6.0;150;6.0;150\nQ-257;7.0;150;7.0;150\n");
    p->IzvozDxf();  // cancelled at its dialog, but calculated first with the file as it is now
    QCOMPARE(Mreze.size(), std::size_t{3});
    QVERIFY(p->RezultatVrijedi());
    QCOMPARE(p.Z->Upozorenja.size(), 1);  // no skipped line this time

    p.Z->UredjivacPostoji = false;
    const QByteArray stari = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", mapa.path().toLocal8Bit());
    p->KatalogMreza();
    QVERIFY(p.Z->Upozorenja.back().contains(QString::fromUtf8("Nije moguće pokrenuti")));
    QVERIFY(p.Z->Upozorenja.back().contains(mapa.filePath("zopra/mreze.txt")));
    QVERIFY(p.Z->Obavijesti.isEmpty());
    if (stari.isEmpty())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", stari);
  }
};

}  // namespace

// Other files cannot name the class in the unnamed namespace; they get the test here as a plain
// QObject and own it.
QObject* NoviTestNaredbi() { return new TTestNaredbi; }

#include "NaredbeTest.moc"

// No lost edits: the change mark in the caption, the question on every way that throws input
// away, saving, the shortcuts, the recent projects and printing to a PDF file.
#include "app/glavna/Ispis.h"
#include "app/glavna/Nedavni.h"
#include "core/ZopraIdentitet.h"
#include "core/ZopraProjekt.h"
#include "tests/glavna/Pomoc.h"
#include "tests/glavna/Testovi.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

using namespace zopra;

namespace {

// Two saved projects: a.zpr (Lx 5,00) that the window has open, b.zpr (Lx 6,00) to open next.
struct TDvaProjekta {
  QTemporaryDir Mapa;
  QString A = Mapa.filePath("a.zpr"), B = Mapa.filePath("b.zpr");
  TDvaProjekta() {
    TUlaz u;
    ZadaniUlaz(u);
    u.Lx = 5;
    SpremiProjekt(u, A.toStdString());
    u.Lx = 6;
    SpremiProjekt(u, B.toStdString());
  }
};

enum class TIzlaz { Novi, Otvori, Nedavni, Zatvori };

// Takes the way out; true when the window went on (a new, opened or closed project).
void Izadji(TProzor& p, TIzlaz izlaz, const QString& drugi) {
  switch (izlaz) {
    case TIzlaz::Novi:
      p->NoviProjekt();
      break;
    case TIzlaz::Otvori:
      p.Z->Odgovori.push_back(drugi);
      p->OtvoriProjekt();
      break;
    case TIzlaz::Nedavni:
      p->OtvoriNedavni(drugi);
      break;
    case TIzlaz::Zatvori:
      p->close();
      break;
  }
}

double LxNaDisku(const QString& put) { return UcitajProjekt(put.toStdString()).Lx; }

class TTestSpremanja : public QObject {
  Q_OBJECT

 private slots:
  void NaslovPokazujeProjektIIzmjenu() {
    QTemporaryDir mapa;
    TProzor p;
    QCOMPARE(p->windowTitle(), QString::fromUtf8("Novi projekt[*] – Zopra"));
    QVERIFY(!p->isWindowModified());
    // The controls round: a value typed as it reads back is no change.
    p->Kontrole().Lx->setText("4,5");
    p->Kontrole().h->setText(p->Kontrole().h->text() + "0");
    QVERIFY(!p->Izmijenjeno());
    QVERIFY(!p->isWindowModified());
    p->Kontrole().Lx->setText("4,6");
    QVERIFY(p->isWindowModified());
    p->Kontrole().Lx->setText("4,50");
    QVERIFY(!p->isWindowModified());
    // Every kind of control counts: a list, a tick box, a text.
    p->Kontrole().Beton->setCurrentIndex(3);
    QVERIFY(p->isWindowModified());
    p->Kontrole().Beton->setCurrentIndex(2);
    p->Kontrole().Konstruktivna->setChecked(false);
    QVERIFY(p->isWindowModified());
    p->Kontrole().Naziv->setText("POZ 202");

    p.Z->Odgovori = {mapa.filePath("ploca.zpr")};
    QVERIFY(p->Spremi());
    QCOMPARE(p->windowTitle(), QString::fromUtf8("ploca.zpr[*] – Zopra"));
    QVERIFY(!p->isWindowModified());
    // Ctrl+S on a saved project writes to its file without a dialog.
    p->Kontrole().Lx->setText("5,10");
    QVERIFY(p->isWindowModified());
    QVERIFY(p->Spremi());
    QCOMPARE(p.Z->Dijalozi.size(), std::size_t{1});
    QCOMPARE(LxNaDisku(mapa.filePath("ploca.zpr")), 5.1);
    QVERIFY(!p->isWindowModified());
    // Calculating changes nothing that needs saving; an unchanged window asks nothing.
    p->Izracunaj();
    p->NoviProjekt();
    QVERIFY(p.Z->PitanjaSpremanja.isEmpty());
  }

  // Each of the four ways out with each answer: Odustani leaves everything, Ne spremaj goes on
  // and leaves the file, Spremi writes the file and goes on.
  void SvakiIzlazPitaPrijeGubitka_data() {
    QTest::addColumn<int>("izlaz");
    QTest::addColumn<int>("odgovor");
    const std::pair<const char*, TIzlaz> izlazi[] = {{"Novi", TIzlaz::Novi},
                                                     {"Otvori", TIzlaz::Otvori},
                                                     {"Nedavni", TIzlaz::Nedavni},
                                                     {"Zatvori", TIzlaz::Zatvori}};
    const std::pair<const char*, TOdgovorSpremanja> odgovori[] = {
        {"Spremi", TOdgovorSpremanja::Spremi},
        {"NeSpremaj", TOdgovorSpremanja::NeSpremaj},
        {"Odustani", TOdgovorSpremanja::Odustani}};
    for (const auto& [i, izlaz] : izlazi)
      for (const auto& [o, odgovor] : odgovori)
        QTest::addRow("%s/%s", i, o) << int(izlaz) << int(odgovor);
  }
  void SvakiIzlazPitaPrijeGubitka() {
    QFETCH(int, izlaz);
    QFETCH(int, odgovor);
    const auto kako = TIzlaz(izlaz);
    const auto sto = TOdgovorSpremanja(odgovor);
    TDvaProjekta d;
    TProzor p;
    p->show();
    p->OtvoriDatoteku(d.A);
    p->Kontrole().Lx->setText("7,00");
    p.Z->OdgovoriSpremanja = {sto};
    Izadji(p, kako, d.B);

    QCOMPARE(p.Z->PitanjaSpremanja, QStringList{QString::fromUtf8("Spremiti promjene u „a.zpr“?")});
    QCOMPARE(LxNaDisku(d.A), sto == TOdgovorSpremanja::Spremi ? 7.0 : 5.0);
    QVERIFY(p.Z->Greske.isEmpty());
    if (sto == TOdgovorSpremanja::Odustani) {
      QCOMPARE(p->Kontrole().Lx->text(), QString("7,00"));
      QCOMPARE(p->ImeDatoteke(), d.A);
      QVERIFY(p->isWindowModified());
      QVERIFY(p->isVisible());
      QCOMPARE(p.Z->Dijalozi.size(), std::size_t{0});  // not even the open dialog
      return;
    }
    switch (kako) {
      case TIzlaz::Novi:
        QCOMPARE(p->Kontrole().Lx->text(), QString("4,50"));
        QVERIFY(p->ImeDatoteke().isEmpty());
        break;
      case TIzlaz::Otvori:
      case TIzlaz::Nedavni:
        QCOMPARE(p->Kontrole().Lx->text(), QString("6,00"));
        QCOMPARE(p->ImeDatoteke(), d.B);
        break;
      case TIzlaz::Zatvori:
        QVERIFY(!p->isVisible());
        return;
    }
    QVERIFY(!p->isWindowModified());
  }

  // Spremi on a new project opens the save dialog: cancelling it, or a save that fails, keeps
  // the window and the input.
  void NeuspjeloSpremanjeZadrzavaProzor() {
    QTemporaryDir mapa;
    QFile zapreka(mapa.filePath("datoteka"));
    QVERIFY(zapreka.open(QIODevice::WriteOnly));
    zapreka.close();
    const QString nemoguce = mapa.filePath("datoteka/ploca.zpr");  // a file is no folder
    TProzor p;
    p->show();
    p->Kontrole().Lx->setText("7,00");
    p.Z->OdgovoriSpremanja = {TOdgovorSpremanja::Spremi, TOdgovorSpremanja::Spremi};
    p.Z->Odgovori = {QString(), nemoguce};
    QVERIFY(!p->close());
    QVERIFY(p.Z->Greske.isEmpty());  // the dialog was cancelled
    QVERIFY(!p->close());
    QCOMPARE(p.Z->Greske.size(), 1);
    QVERIFY(p->isVisible());
    QVERIFY(p->isWindowModified());
    QVERIFY(p->ImeDatoteke().isEmpty());
    QCOMPARE(p->Kontrole().Lx->text(), QString("7,00"));
    QCOMPARE(p.Z->PitanjaSpremanja,
             QStringList(2, QString::fromUtf8("Spremiti promjene u „Novi projekt“?")));
    // Ne spremaj now lets it close.
    QVERIFY(p->close());
  }

  void PreciceIzbornika() {
    TProzor p;
    const std::pair<const char*, const char*> precice[] = {{"Novi", "Ctrl+N"},
                                                           {"Otvori...", "Ctrl+O"},
                                                           {"Spremi", "Ctrl+S"},
                                                           {"Spremi kao...", "Ctrl+Shift+S"},
                                                           {"Ispis proračuna...", "Ctrl+P"},
                                                           {"Ispis nacrta...", "Ctrl+Shift+P"},
                                                           {"Izlaz", "Ctrl+Q"}};
    for (const auto& [naziv, tipke] : precice) {
      QAction* a = p->Akcija(QString::fromUtf8(naziv));
      QVERIFY2(a, naziv);
      QCOMPARE(a->shortcut(), QKeySequence(tipke));
    }
    QVERIFY(p->Akcija(QString::fromUtf8("Proračun"))->text().endsWith("\tF9"));
    // Every command is in the menu bar, with an underlined letter for Alt.
    for (const char* naziv :
         {"Optimizacija...", "Katalog mreža", "Ispis u Word...", "Izvoz DXF...", "Izvoz IFC..."})
      QVERIFY2(p->Akcija(QString::fromUtf8(naziv))->text().contains('&'), naziv);

    // Typed in an edit box, Ctrl+S reaches the window.
    QTemporaryDir mapa;
    p->show();
    QVERIFY(QTest::qWaitForWindowActive(p.W.get()));
    p->Kontrole().Lx->setFocus();
    p.Z->Odgovori = {mapa.filePath("k.zpr")};
    QTest::keyClick(p->Kontrole().Lx, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFile::exists(mapa.filePath("k.zpr")));
    QCOMPARE(p->Kontrole().Lx->text(), QString("4,50"));
  }

  void NedavniPopis() {
    QTemporaryDir mapa;
    const QString a = mapa.filePath("a.zpr"), b = mapa.filePath("b.zpr");
    // The pure list: newest first, each file once (also as another spelling of its path), at
    // most a few.
    QCOMPARE(DodajNedavni({}, a), QStringList{a});
    QCOMPARE(DodajNedavni({a, b}, b), (QStringList{b, a}));
    QCOMPARE(DodajNedavni({a}, mapa.path() + "/./a.zpr"), QStringList{a});
    QStringList dugi;
    for (int i = 0; i < 10; ++i) dugi << mapa.filePath(QString("p%1.zpr").arg(i));
    const QStringList skraceni = DodajNedavni(dugi, a);
    QCOMPARE(skraceni.size(), NajviseNedavnih);
    QCOMPARE(skraceni.front(), a);
    QCOMPARE(skraceni.back(), dugi[NajviseNedavnih - 2]);
    QCOMPARE(SamoPostojeci({a, "", b}, [&](const QString& p) { return p == b; }), QStringList{b});

    // The window: files gone since are dropped at start, opening and saving put a file first.
    TDvaProjekta d;
    TProzor p({d.A, mapa.filePath("nema.zpr"), d.B});
    QCOMPARE(p->Nedavni(), (QStringList{d.A, d.B}));
    QVERIFY(p->Akcija("1 a.zpr") && p->Akcija("2 b.zpr"));
    p->OtvoriDatoteku(d.B);
    QCOMPARE(p.Z->Nedavni, (QStringList{d.B, d.A}));
    p->Akcija("2 a.zpr")->trigger();
    QCOMPARE(p->ImeDatoteke(), d.A);
    // A file removed while the window is open: a warning, and it leaves the list.
    QVERIFY(QFile::remove(d.B));
    p->OtvoriNedavni(d.B);
    QCOMPARE(p.Z->Upozorenja.size(), 1);
    QCOMPARE(p.Z->Nedavni, QStringList{d.A});
    QCOMPARE(p->ImeDatoteke(), d.A);
  }

  void MjeriloIspisaNacrta() {
    // A sheet at 1:50 printed at its size, at half, reduced onto A4: the scales it truly has.
    QCOMPARE(MjeriloIspisa(50, 1), 50.0);
    QCOMPARE(MjeriloIspisa(50, 0.5), 100.0);
    QCOMPARE(MjeriloIspisa(20, 0.35), 57.0);
    // The scale bar: the longest round length within 60 mm of paper.
    QCOMPARE(DuljinaGrafickogMjerila(50, 60), 2.0);
    QCOMPARE(DuljinaGrafickogMjerila(143, 60), 5.0);
    QCOMPARE(DuljinaGrafickogMjerila(500, 60), 20.0);
    QCOMPARE(DuljinaGrafickogMjerila(10, 60), 0.5);
    QCOMPARE(VelicinaFontaIspisa(80, 480, 0.6), 9.0);
    QVERIFY(std::abs(VelicinaFontaIspisa(120, 480, 0.6) - 0.98 * 480 / 72.0) < 1e-12);
    QCOMPARE(VelicinaFontaIspisa(1000, 480, 0.6), 4.5);
    // Running text wraps at blanks and keeps its indent; a table row sets the width.
    QCOMPARE(ZnakovaTablica({QString(200, 'x'), "  a | b  "}), 80);
    QCOMPARE(ZnakovaTablica({QString(90, '-') + "|"}), 91);
    QCOMPARE(PrelomiRedove({"  jedan dva tri", "abcdefghij", "kratko"}, 10),
             (QStringList{"  jedan", "  dva tri", "abcdefghij", "kratko"}));
    QCOMPARE(PrelomiRedove({"abcdefghijklm"}, 10), (QStringList{"abcdefghij", "klm"}));
  }

  // The printed report's layout: lines korak apart, a figure's line replaced by its caption and
  // its picture, moved whole to the next page when the rest of the page cannot hold it, and
  // reduced only where it is wider or taller than a page.
  void RasporedIspisaSaSlikama() {
    QCOMPARE(
        BrojSlikeReda(QString::fromUtf8("   [Slika 2. Dijagrami momenata - vidi karticu nacrta]")),
        1);
    QCOMPARE(BrojSlikeReda("   [Slika 2. bez kraja]"), -1);
    TSlikeRtf slike;
    for (TEmfSlika& s : slike) s = {"EMF", {100, 50}};  // 100 x 50 mm
    slike[2] = {"EMF", {400, 50}};                      // wider than the page
    const QStringList redovi = {"a", "b", "   [Slika 1. Sustav - vidi karticu nacrta]", "c",
                                "   [Slika 3. Plan - vidi karticu nacrta]"};
    // 1 pixel a millimetre, pages 200 wide and 100 high, lines 10 apart.
    const std::vector<TMjestoIspisa> m = RasporediIspis(redovi, &slike, 10, 100, 200, 1);
    QCOMPARE(m.size(), std::size_t{5});
    QCOMPARE(m[1].Vrh, 10.0);
    QCOMPARE(m[2].Red, QString("Slika 1. Sustav"));
    QCOMPARE(m[2].Slika, 0);
    QCOMPARE(m[2].Stranica, 0);  // 20 + 10 + 50 + 10 = 90 fits the 100 of the page
    QCOMPARE(m[3].Stranica, 0);
    QCOMPARE(m[3].Vrh, 90.0);
    QCOMPARE(m[4].Stranica, 1);  // the plan goes to the next page whole
    QCOMPARE(m[4].Vrh, 0.0);
    QCOMPARE(m[4].Umanjenje, 0.5);  // 400 mm onto 200
    // Without pictures the figure's line stays a line.
    QCOMPARE(RasporediIspis(redovi, nullptr, 10, 100, 200, 1)[2].Slika, -1);
  }

  // The title block's fields: the dialog's answer is input (changed, saved, read back), shown
  // on the sheet at once; a cancelled dialog changes nothing.
  void PodaciProjektaSuUlaz() {
    QTemporaryDir mapa;
    TProzor p;
    p->Izracunaj();
    p->PodaciProjekta();  // cancelled
    QVERIFY(!p->Izmijenjeno());
    TPodaciProjekta podaci;
    podaci.Investitor = "Grad Šibenik";
    podaci.BrojNacrta = "K-101";
    p.Z->Podaci = podaci;
    p->PodaciProjekta();
    QVERIFY(p->Izmijenjeno());
    QCOMPARE(p->Ulaz().Projekt, *p.Z->Podaci);
    QVERIFY(p->Izracunato());  // no result depends on them
    const QString put = mapa.filePath("p.zpr");
    p.Z->Odgovori = {put};
    QVERIFY(p->SpremiKao());
    QVERIFY(!p->Izmijenjeno());
    // The first save gives the project its identifier: the file keeps it, and the window's
    // next export already derives its GlobalIds from it.
    const std::string identifikator = p->Ulaz().Projekt.Identifikator;
    QVERIFY(CitajUuid(identifikator));
    TPodaciProjekta spremljeni = *p.Z->Podaci;
    spremljeni.Identifikator = identifikator;
    TProzor drugi;
    drugi->OtvoriDatoteku(put);
    QCOMPARE(drugi->ProcitajKontrole().Projekt, spremljeni);
    QCOMPARE(drugi->Ulaz().Projekt, spremljeni);
  }

  // The sheet printed to a PDF: one page of its format, the sheet at its scale.
  void IspisNacrtaUFormatuLista() {
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdfinfo.isEmpty() || pdftotext.isEmpty())
      QSKIP("pdfinfo i pdftotext nisu instalirani (paket poppler-utils).");
    QTemporaryDir mapa;
    TProzor p;
    p.Z->PdfIspisa = mapa.filePath("nacrt.pdf");
    p->IspisNacrta();
    QVERIFY(p.Z->Greske.isEmpty());
    QCOMPARE(p.Z->Ispisa, 1);
    QProcess info;
    info.start(pdfinfo, {p.Z->PdfIspisa});
    QVERIFY(info.waitForFinished(60000));
    const QString tekst = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpressionMatch m =
        QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(tekst);
    QVERIFY2(m.hasMatch(), qPrintable(tekst));
    QVERIFY(tekst.contains(QRegularExpression("Pages:\\s+1\n")));
    QVERIFY(std::abs(m.captured(1).toDouble() * 25.4 / 72 - 420) < 1);  // A2 upright
    QVERIFY(std::abs(m.captured(2).toDouble() * 25.4 / 72 - 594) < 1);
    QProcess pdf;
    pdf.start(pdftotext, {"-layout", p.Z->PdfIspisa, "-"});
    QVERIFY(pdf.waitForFinished(60000));
    const QString procitano = QString::fromUtf8(pdf.readAllStandardOutput());
    QVERIFY(procitano.contains(QString::fromUtf8("Nacrt armature – POZ 101 - Zopra")));
    QVERIFY(procitano.contains("1:50, 1:20"));  // at its scale the title block holds
    QVERIFY2(tekst.contains(QRegularExpression(
                 QString::fromUtf8("Title:\\s+Nacrt armature – POZ 101 - Zopra\n"))),
             qPrintable(tekst));
  }

  // The dialog proposes the project's base name in its folder; the PDF's title is the drawing's.
  void IspisPredlazeImeProjektaUNjegovojMapi() {
    QTemporaryDir mapa;
    TProzor p;
    const QString projekt = mapa.filePath("ploca 7.zpr");
    p.Z->Odgovori = {projekt};
    QVERIFY(p->SpremiKao());
    const QString prije = QDir::currentPath();
    p->IspisNacrta();
    p->Ispis();
    QCOMPARE(p.Z->ImenaIspisa, (QStringList{"ploca 7", "ploca 7"}));
    QCOMPARE(p.Z->MapeIspisa,
             (QStringList{QDir(mapa.path()).canonicalPath(), QDir(mapa.path()).canonicalPath()}));
    QCOMPARE(QDir::currentPath(), prije);
  }

  // On a paper smaller than the sheet (a printer without A2) the sheet is fitted, and the scale
  // stated above it and in its title block is the one it prints at: the A2 sheet's 420 x 594 mm
  // within A4's 190 x 277 mm less the lines above and below it.
  void IspisNacrtaNaManjemPapiruKazeStvarnoMjerilo() {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) QSKIP("pdftotext nije instaliran (paket poppler-utils).");
    QTemporaryDir mapa;
    TProzor p;
    p.Z->PdfIspisa = mapa.filePath("nacrt.pdf");
    p.Z->StranicaIspisa = QPageSize(QPageSize::A4);
    p->IspisNacrta();
    QVERIFY(p.Z->Greske.isEmpty());
    QProcess pdf;
    pdf.start(pdftotext, {"-layout", p.Z->PdfIspisa, "-"});
    QVERIFY(pdf.waitForFinished(60000));
    const QString tekst = QString::fromUtf8(pdf.readAllStandardOutput());
    const QRegularExpressionMatch m =
        QRegularExpression(
            R"(list A2 umanjen na A4: mjerilo ispisa tlocrta 1:(\d+), presjeka 1:(\d+))")
            .match(tekst);
    QVERIFY2(m.hasMatch(), qPrintable(tekst.left(2000)));
    const int tlocrt = m.captured(1).toInt(), presjek = m.captured(2).toInt();
    QVERIFY2(tlocrt >= 50 * 420 / 190.0 - 0.5 && tlocrt <= 50 * 594 / (277 - 30.0),
             qPrintable(QString::number(tlocrt)));
    QVERIFY(std::abs(presjek - tlocrt * 20 / 50.0) <= 1);
    QVERIFY2(tekst.contains(QString("1:%1, 1:%2").arg(tlocrt).arg(presjek)),  // the title block
             qPrintable(tekst.mid(tekst.indexOf("Mjerilo") - 400, 1200)));
    QCOMPARE(tekst.count("1:50, 1:20"), 1);  // only where the line above says what it was drawn at
    QVERIFY(tekst.contains(QString::fromUtf8("čko mjerilo tlocrta 1:%1").arg(tlocrt)));
    // The views' titles too.
    QVERIFY(tekst.contains(QString("PRESJEK A-A  M 1:%1").arg(presjek)) ||
            tekst.contains(QString("PRESJEK A-A M 1:%1").arg(presjek)));
    QVERIFY(!tekst.contains("M 1:50"));
  }

  void IspisUPdfCitaPdftotext() {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) QSKIP("pdftotext nije instaliran (paket poppler-utils).");
    QTemporaryDir mapa;
    TProzor p;
    p->Ispis();  // calculates first; the dialog cancelled prints nothing
    QVERIFY(p->Izracunato());
    QCOMPARE(p.Z->Ispisa, 1);
    p.Z->PdfIspisa = mapa.filePath("ispis.pdf");
    p->Ispis();
    QVERIFY(p.Z->Greske.isEmpty());
    QProcess pdf;
    pdf.start(pdftotext, {"-layout", p.Z->PdfIspisa, "-"});
    QVERIFY(pdf.waitForFinished(60000));
    const QString tekst = QString::fromUtf8(pdf.readAllStandardOutput());
    QVERIFY(tekst.contains("POZ 101 - Zopra"));
    QVERIFY(tekst.contains("8. ZAKLJUČAK"));
    // The figures are printed where the report names them, not referred to the window.
    QVERIFY(tekst.contains(QString::fromUtf8("Slika 1. Statički sustav zopre")));
    QVERIFY(!tekst.contains("vidi karticu nacrta"));
    QVERIFY(tekst.contains("slobodno oslonjeno"));  // a text of the static system's picture
    QVERIFY(tekst.contains(QString::fromUtf8("mjerilo ispisa tlocrta 1:")));
    // Every page numbered with the total, the sheet's page last.
    const QRegularExpressionMatch n =
        QRegularExpression(R"(Stranica (\d+) / (\d+)\s*$)").match(tekst.trimmed());
    QVERIFY2(n.hasMatch(), qPrintable(tekst.right(300)));
    QCOMPARE(n.captured(1), n.captured(2));
    QVERIFY(n.captured(2).toInt() >= 2);
    QCOMPARE(tekst.count(QRegularExpression(QString("Stranica \\d+ / %1").arg(n.captured(2)))),
             n.captured(2).toInt());
    // The widest table row fits the page: it reads back on one line.
    QString najdulji;
    for (const QString& r : p->TekstProracuna()->toPlainText().split('\n'))
      if (r.contains('|') && r.trimmed().size() > najdulji.size()) najdulji = r.trimmed();
    const QString pocetak = najdulji.section(' ', 0, 2, QString::SectionSkipEmpty);
    const QString kraj = najdulji.section(' ', -2, -1, QString::SectionSkipEmpty);
    bool nadjen = false;
    for (const QString& r : tekst.split('\n'))
      nadjen = nadjen || (r.contains(pocetak) && r.trimmed().endsWith(kraj));
    QVERIFY2(nadjen, qPrintable(najdulji));

    // A PDF file that cannot be written: a message, nothing else.
    p.Z->PdfIspisa = mapa.filePath("nema/ispis.pdf");
    p->Ispis();
    QCOMPARE(p.Z->Greske.size(), 1);
  }
};

}  // namespace

QObject* NoviTestSpremanja() { return new TTestSpremanja; }

#include "SpremanjeTest.moc"

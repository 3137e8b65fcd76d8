// Texts the number fields refuse: each is marked at its field at once, and the calculation, the
// save and the exports stop at it with a message naming it; nothing is calculated or saved.
#include "core/ZopraProjekt.h"
#include "tests/glavna/Pomoc.h"
#include "tests/glavna/Testovi.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace zopra;

namespace {

QByteArray Sadrzaj(const QString& put) {
  QFile f(put);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct TNeprocitljivo {
  const char* opis;
  QLineEdit* TKontrole::*polje;  // a field of the panel, or
  int rub;                       // the neighbour span of this edge (1..4) when polje is null
  const char* upisano;
  const char* naziv;   // the field as the message names it
  const char* razlog;  // a part of the reason
};

QLineEdit* Polje(const TKontrole& k, const TNeprocitljivo& s) {
  return s.polje ? k.*s.polje : k.LSusjed[static_cast<std::size_t>(s.rub - 1)];
}

const TNeprocitljivo Slucajevi[] = {
    {"slova u m", &TKontrole::Lx, 0, "abc", "Raspon Lx (osni)", "nije broj"},
    {"kriva jedinica m", &TKontrole::Lx, 0, "5,5 mm", "Raspon Lx (osni)", "jedinica „mm“"},
    {"prazno m", &TKontrole::h, 0, "", "Debljina zopre h", "prazno"},
    {"1e999 m", &TKontrole::Ly, 0, "1e999", "Raspon Ly (osni)", "izvan dosega"},
    {"kriva jedinica kN/m2", &TKontrole::q, 0, "10 kN", "Uporabno qk", "jedinica „kN“"},
    {"slova kN/m2", &TKontrole::gDod, 0, "dva", "Dodatno stalno", "nije broj"},
    {"jedinica bez jedinice", &TKontrole::GamaG, 0, "1,35 kN", "Koeficijent γG", "nema jedinicu"},
    {"prazno bez jedinice", &TKontrole::Psi2, 0, " ", "Koeficijent ψ2", "prazno"},
    {"1e999 mm", &TKontrole::cnom, 0, "1e999", "Zaštitni sloj cnom", "izvan dosega"},
    {"kriva jedinica cm", &TKontrole::RazmakU, 0, "150 mm", "Razmak U-šipki", "jedinica „mm“"},
    {"L/250", &TKontrole::Progib, 0, "L/250", "Granični progib L /", "nije broj"},
    {"susjed s jedinicom", nullptr, 2, "4 km", "L susj. desni (x=Lx)", "jedinica „km“"},
    {"susjed prazan", nullptr, 4, "", "L susj. gornji (y=Ly)", "prazno"},
    {"susjed slova", nullptr, 1, "četiri", "L susj. lijevi (x=0)", "nije broj"},
};

class TTestPolja : public QObject {
  Q_OBJECT

 private slots:
  void NeprocitljivTekstSeOznacavaIOdbija() {
    for (const TNeprocitljivo& s : Slucajevi) {
      const QString opis = QString::fromUtf8(s.opis);
      QTemporaryDir mapa;
      const QString put = mapa.filePath("ploca.zpr");
      TProzor p;
      p.Z->Odgovori = {put};
      QVERIFY(p->SpremiKao());
      const QByteArray spremljeno = Sadrzaj(put);
      p->show();
      QApplication::setActiveWindow(p.W.get());

      QLineEdit* polje = Polje(p->Kontrole(), s);
      const QString prije = polje->text();
      polje->setText(QString::fromUtf8(s.upisano));
      // Marked at once: the colour and the reason as the field's tip.
      QVERIFY2(polje->property("neispravno").toBool(), qPrintable(opis));
      QVERIFY2(!polje->styleSheet().isEmpty(), qPrintable(opis));
      QVERIFY2(polje->toolTip().contains(QString::fromUtf8(s.naziv)), qPrintable(polje->toolTip()));
      QVERIFY2(polje->toolTip().contains(QString::fromUtf8(s.razlog)),
               qPrintable(polje->toolTip()));
      QCOMPARE(p->PrvoNeispravnoPolje(), polje);
      QVERIFY2(p->isWindowModified(), qPrintable(opis));

      // F9: no calculation, the message names the field, the cursor is in it.
      QTest::keyClick(p.W.get(), Qt::Key_F9);
      QVERIFY2(!p->Izracunato(), qPrintable(opis));
      QCOMPARE(p.Z->Greske.size(), 1);
      QVERIFY2(p.Z->Greske[0].contains(QString::fromUtf8("„") + QString::fromUtf8(s.naziv)),
               qPrintable(p.Z->Greske[0]));
      QVERIFY(p.Z->Greske[0].endsWith(QString::fromUtf8("Proračun nije pokrenut.")));
      QCOMPARE(QApplication::focusWidget(), polje);

      // Spremi and Spremi kao: refused, the file untouched, the change mark stays.
      polje->clearFocus();
      QVERIFY(!p->Spremi());
      QVERIFY(!p->SpremiKao());
      QCOMPARE(p.Z->Greske.size(), 3);
      QVERIFY(p.Z->Greske[1].contains(QString::fromUtf8(s.naziv)));
      QVERIFY(p.Z->Greske[2].endsWith("Projekt nije spremljen."));
      QCOMPARE(p.Z->Dijalozi.size(), std::size_t{1});  // only the first save's dialog
      QCOMPARE(Sadrzaj(put), spremljeno);
      QVERIFY(p->isWindowModified());
      QCOMPARE(QApplication::focusWidget(), polje);

      // An export calculates first and is stopped the same way: nothing written.
      p->IzvozDxf();
      QCOMPARE(p.Z->Greske.size(), 4);
      QCOMPARE(p.Z->Dijalozi.size(), std::size_t{1});

      // Mended, the mark goes.
      polje->setText(prije);
      QVERIFY(!polje->property("neispravno").toBool());
      QVERIFY(polje->styleSheet().isEmpty());
      QVERIFY(!polje->toolTip().contains(QString::fromUtf8(s.razlog)));
      QVERIFY2(polje->toolTip().startsWith(QString::fromUtf8(s.naziv)),
               qPrintable(polje->toolTip()));
    }
  }

  // A range rule names its field and puts the cursor there, also for a rule whose message names
  // none, and for a mesh field while bars are chosen (it stays open to be mended).
  void PraviloImenujePoljeIDajeMuFokus() {
    const struct {
      QLineEdit* TKontrole::*polje;
      const char* upisano;
      const char* poruka;
      const char* naziv;
    } slucajevi[] = {
        {&TKontrole::gDod, "-1", "Opterećenje ne smije biti negativno.", "Dodatno stalno"},
        {&TKontrole::q, "-0,5", "Opterećenje ne smije biti negativno.", "Uporabno qk"},
        {&TKontrole::t, "3", "Neispravna širina oslonca.", "Širina oslonca t"},
        {&TKontrole::Preklop, "2,5", "Neispravne dimenzije lista mreže ili preklopa.",
         "Preklop mreža"},
        {&TKontrole::Jahaci, "17", "Broj jahača mora biti između 0 i 16 kom/m2.",
         "Jahači (0 = bez)"},
    };
    for (const auto& s : slucajevi) {
      TProzor p;
      p->show();
      QApplication::setActiveWindow(p.W.get());
      QLineEdit* polje = p->Kontrole().*s.polje;
      polje->setText(QString::fromUtf8(s.upisano));
      QVERIFY2(polje->isEnabled(), s.naziv);
      // Marked while typing, before any F9: the rule's message as its tip.
      QVERIFY2(polje->property("pravilo").toBool(), s.naziv);
      QVERIFY(!polje->property("neispravno").toBool());
      QCOMPARE(polje->toolTip(), QString::fromUtf8(s.poruka));
      p->Izracunaj();
      QVERIFY(!p->Izracunato());
      QCOMPARE(p.Z->Greske,
               QStringList{
                   QString::fromUtf8(s.poruka) +
                   QString::fromUtf8("\nProvjerite polje „%1“.").arg(QString::fromUtf8(s.naziv))});
      QCOMPARE(QApplication::focusWidget(), polje);
      polje->setText(p->Kontrole().*s.polje == p->Kontrole().Jahaci ? "4" : "0,2");
      QVERIFY2(!polje->property("pravilo").toBool() && polje->styleSheet().isEmpty(), s.naziv);
    }
  }

  void ZatvaranjeSNeprocitljivimPoljemNeGubiNista() {
    QTemporaryDir mapa;
    TProzor p;
    p->Kontrole().Lx->setText("5,5 km");
    p.Z->OdgovoriSpremanja = {TOdgovorSpremanja::Spremi};
    p.Z->Odgovori = {mapa.filePath("ploca.zpr")};
    QVERIFY(!p->close());  // the save is refused: the window stays with the text typed
    QCOMPARE(p->Kontrole().Lx->text(), QString("5,5 km"));
    QVERIFY(!QFile::exists(mapa.filePath("ploca.zpr")));
    QCOMPARE(p.Z->Greske.size(), 1);
  }
};

}  // namespace

QObject* NoviTestPolja() { return new TTestPolja; }

#include "PoljaTest.moc"

// The Word export through LibreOffice: one real conversion (slow), read back as a zip archive.
#include "app/glavna/WordIzvoz.h"
#include "report/ZopraRTF.h"
#include "tests/glavna/Pomoc.h"
#include "tests/glavna/Testovi.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace zopra;

namespace {

// The text of word/document.xml and the number of pictures under word/media of a .docx.
struct TDocx {
  QString Tekst;
  int Slika = -1;
};

TDocx ProcitajDocx(const QString& put) {
  static const char* skripta = R"(
import re, sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
print(sum(1 for n in z.namelist() if n.startswith('word/media/')))
print(re.sub(r'<[^>]+>', '', z.read('word/document.xml').decode('utf-8')))
)";
  QProcess p;
  p.start("python3", {"-c", skripta, put});
  p.waitForFinished(60000);
  const QString izlaz = QString::fromUtf8(p.readAllStandardOutput());
  const qsizetype kraj = izlaz.indexOf('\n');
  if (p.exitCode() != 0 || kraj < 0) return {};
  return {izlaz.mid(kraj + 1), izlaz.left(kraj).toInt()};
}

class TTestWorda : public QObject {
  Q_OBJECT

 private slots:
  void DocxSadrziTekstISlikeIZamjenjujeStari() {
    if (NadjiLibreOffice().isEmpty()) QSKIP("LibreOffice (soffice) nije instaliran.");
    if (QStandardPaths::findExecutable("python3").isEmpty()) QSKIP("python3 nije instaliran.");
    QTemporaryDir mapa;
    TProzor p;
    p->Izracunaj();
    const QString docx = mapa.filePath("Izvjestaj.docx");
    QFile stari(docx);
    QVERIFY(stari.open(QIODevice::WriteOnly));
    stari.write("staro");
    stari.close();
    p.Z->Odgovori = {docx};
    p->IspisUWord();
    QVERIFY2(p.Z->Upozorenja.isEmpty(), qPrintable(p.Z->Upozorenja.join('\n')));
    QCOMPARE(p->Status(), QString::fromUtf8("  Izvještaj spremljen: ") + docx);
    QCOMPARE(p.Z->Otvoreno, QStringList{docx});
    QCOMPARE(QDir(mapa.path()).entryList(QDir::Files), QStringList{"Izvjestaj.docx"});

    const TDocx d = ProcitajDocx(docx);
    QVERIFY(d.Tekst.contains("POZ 101 - Zopra"));
    QVERIFY(d.Tekst.contains("NACRT ARMATURE I ISKAZ MATERIJALA"));
    int slika = 0;
    for (const TEmfSlika& s : SlikeIzvjestaja(p->Ulaz(), p->Rezultat()))
      slika += s.Bajtovi.empty() ? 0 : 1;
    QVERIFY(slika >= 2);
    QCOMPARE(d.Slika, slika);
  }
};

}  // namespace

QObject* NoviTestWorda() { return new TTestWorda; }

#include "WordTest.moc"

// The exports with the file dialogs replaced: DXF, IFC, the report as RTF, and the Word export
// falling back to the RTF when LibreOffice is not on the PATH.
#include "core/ZopraProjekt.h"
#include "tests/glavna/Pomoc.h"
#include "tests/glavna/Testovi.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace zopra;

namespace {

QByteArray Sadrzaj(const QString& put) {
  QFile f(put);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Pisi(const QString& put, const QByteArray& bajtovi) {
  QFile f(put);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bajtovi);
}

// PATH without LibreOffice for the life of the object.
class TBezLibreOfficea {
 public:
  TBezLibreOfficea() : Stari_(qgetenv("PATH")) { qputenv("PATH", Prazna_.path().toLocal8Bit()); }
  ~TBezLibreOfficea() { qputenv("PATH", Stari_); }

 private:
  QByteArray Stari_;
  QTemporaryDir Prazna_;
};

// A stand-in "soffice" on the PATH for the life of the object: it writes "<outdir>/izvjestaj.<f>"
// holding "DOKUMENT <f>" for the formats it is given and fails for the others, as LibreOffice
// does when it cannot write a format.
class TLazniLibreOffice {
 public:
  explicit TLazniLibreOffice(const QString& formati) : Stari_(qgetenv("PATH")) {
    const QString skripta = Mapa_.filePath("soffice");
    Pisi(skripta, QString(R"(#!/bin/sh
f=""; d=""
while [ $# -gt 0 ]; do
  case "$1" in --convert-to) f="$2"; shift ;; --outdir) d="$2"; shift ;; esac
  shift
done
case " %1 " in *" $f "*) printf 'DOKUMENT %s' "$f" > "$d/izvjestaj.$f"; exit 0 ;; esac
echo "Error: no export filter for $f"; exit 1
)")
                      .arg(formati)
                      .toUtf8());
    QFile::setPermissions(skripta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", Mapa_.path().toLocal8Bit() + ":/usr/bin:/bin");
  }
  ~TLazniLibreOffice() { qputenv("PATH", Stari_); }

 private:
  QByteArray Stari_;
  QTemporaryDir Mapa_;
};

class TTestIzvoza : public QObject {
  Q_OBJECT

 private slots:
  void DxfNakonStartaPrvoRacuna() {
    QTemporaryDir mapa;
    TProzor p;
    p.Z->Odgovori = {mapa.filePath("plan")};
    p->IzvozDxf();
    QVERIFY(p->Izracunato());
    const TZahtjevDatoteke& d = p.Z->Dijalozi.at(0);
    QVERIFY(d.Spremanje);
    QCOMPARE(d.Filteri, QStringList{"AutoCAD DXF (*.dxf)"});
    QCOMPARE(d.ZadanaEkstenzija, QString("dxf"));
    QCOMPARE(d.Predlozak, QString("Armatura zopre"));
    const QString put = mapa.filePath("plan.dxf");
    QVERIFY(Sadrzaj(put).startsWith("  0\r\nSECTION\r\n"));
    QVERIFY(Sadrzaj(put).endsWith("EOF\r\n"));
    QCOMPARE(p->Status(), "  DXF spremljen: " + put + "  (jedinice mm, mjerilo 1:50)");
    QVERIFY(p.Z->Greske.isEmpty());
  }

  void IfcRacunaPrikazaniUlaz() {
    QTemporaryDir mapa;
    TProzor p;
    p->Izracunaj();
    p->Kontrole().Lx->setText("7,00");  // edited after the calculation: calculated first
    p.Z->Odgovori = {mapa.filePath("Zopra.ifc")};
    p->IzvozIfc();
    const TZahtjevDatoteke& d = p.Z->Dijalozi.at(0);
    QCOMPARE(d.Filteri, QStringList{"IFC 2x3 (*.ifc)"});
    QCOMPARE(d.ZadanaEkstenzija, QString("ifc"));
    QCOMPARE(d.Predlozak, QString("Zopra"));
    const QByteArray ifc = Sadrzaj(mapa.filePath("Zopra.ifc"));
    QVERIFY(ifc.startsWith("ISO-10303-21;"));
    QVERIFY(ifc.contains("IFCSLAB"));
    QCOMPARE(p->Ulaz().Lx, 7.0);
    QCOMPARE(p->Status(), "  IFC spremljen: " + mapa.filePath("Zopra.ifc"));
  }

  void OdustajanjeNePiseNista() {
    QTemporaryDir mapa;
    TProzor p;
    p->Izracunaj();
    const QString status = p->Status();
    p->IzvozDxf();
    p->IzvozIfc();
    p->IspisUWord();
    QCOMPARE(p.Z->Dijalozi.size(), std::size_t{3});
    QCOMPARE(p->Status(), status);
    QVERIFY(p.Z->Otvoreno.isEmpty());
  }

  void GreskaPisanjaSeJavljaPorukom() {
    QTemporaryDir mapa;
    TProzor p;
    p.Z->Odgovori = {mapa.filePath("nema/mape/plan.dxf")};
    p->IzvozDxf();
    QCOMPARE(p.Z->Greske.size(), 1);
    QVERIFY(p.Z->Greske[0].contains("plan.dxf"));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

  void WordDijalogPredlazeImeProjekta() {
    QTemporaryDir mapa;
    TProzor p;
    p->IspisUWord();
    const TZahtjevDatoteke& d = p.Z->Dijalozi.at(0);
    QCOMPARE(d.Filteri, (QStringList{"Word dokument (*.docx)", "Word 97-2003 (*.doc)",
                                     "Rich Text Format (*.rtf)"}));
    QCOMPARE(d.ZadanaEkstenzija, QString("docx"));
    QCOMPARE(d.Predlozak, QString("Proracun zopre"));

    TUlaz u;
    ZadaniUlaz(u);
    SpremiProjekt(u, mapa.filePath("ploca.zpr").toStdString());
    p.Z->Odgovori = {mapa.filePath("ploca.zpr")};
    p->OtvoriProjekt();
    p->IspisUWord();
    QCOMPARE(p.Z->Dijalozi.back().Predlozak, mapa.filePath("ploca"));
  }

  void WordKaoRtfPiseSamoRtfIOtvaraGa() {
    QTemporaryDir mapa;
    TProzor p;
    p->Izracunaj();
    const QString status = p->Status();
    const QString put = mapa.filePath("Izvjestaj.rtf");
    p.Z->Odgovori = {put};
    p->IspisUWord();
    QVERIFY(Sadrzaj(put).startsWith("{\\rtf1"));
    QCOMPARE(p.Z->Otvoreno, QStringList{put});
    QCOMPARE(p->Status(), status);
    QCOMPARE(QDir(mapa.path()).entryList(QDir::Files), QStringList{"Izvjestaj.rtf"});
  }

  void WordBezLibreOfficeaOstavljaRtfIUpozorava() {
    QTemporaryDir mapa;
    TProzor p;
    p->Izracunaj();
    const QString status = p->Status();
    const QString docx = mapa.filePath("Izvjestaj.docx"), rtf = mapa.filePath("Izvjestaj_tmp.rtf");
    Pisi(docx, "staro");
    p.Z->Odgovori = {docx};
    {
      TBezLibreOfficea bez;
      p->IspisUWord();
    }
    QCOMPARE(p.Z->Upozorenja.size(), 1);
    const QString& u = p.Z->Upozorenja[0];
    QVERIFY(
        u.startsWith(QString::fromUtf8("LibreOffice nije dostupan ili je došlo do pogreške:\n")));
    QVERIFY(u.endsWith(rtf));
    QVERIFY(!u.contains("Word "));  // names what is really used
    QVERIFY(Sadrzaj(rtf).startsWith("{\\rtf1"));
    QCOMPARE(p.Z->Otvoreno, QStringList{rtf});
    QCOMPARE(Sadrzaj(docx), QByteArray("staro"));  // the earlier document is left alone
    QCOMPARE(p->Status(), status);
  }

  void WordZamjenjujePostojeciDokumentTekNakonUspjeha() {
    QTemporaryDir mapa;
    TProzor p;
    p->Izracunaj();
    const QString docx = mapa.filePath("Izvjestaj.docx");
    Pisi(docx, "staro");
    p.Z->Odgovori = {docx, docx};
    {
      TLazniLibreOffice lo("");  // converts nothing
      p->IspisUWord();
    }
    QCOMPARE(p.Z->Upozorenja.size(), 1);
    QVERIFY(p.Z->Upozorenja[0].contains("Error: no export filter for"));
    QCOMPARE(Sadrzaj(docx), QByteArray("staro"));
    {
      TLazniLibreOffice lo("docx");
      p->IspisUWord();
    }
    QCOMPARE(p.Z->Upozorenja.size(), 1);
    QCOMPARE(Sadrzaj(docx), QByteArray("DOKUMENT docx"));
    QCOMPARE(p->Status(), QString::fromUtf8("  Izvještaj spremljen: ") + docx);
    QCOMPARE(p.Z->Otvoreno.back(), docx);
    QCOMPARE(QDir(mapa.path()).entryList(QDir::Files), QStringList{"Izvjestaj.docx"});
  }

  void WordBezDocxSpremaDoc() {
    QTemporaryDir mapa;
    TProzor p;
    p->Izracunaj();
    p.Z->Odgovori = {mapa.filePath("Izvjestaj.docx")};
    {
      TLazniLibreOffice lo("doc");
      p->IspisUWord();
    }
    const QString doc = mapa.filePath("Izvjestaj.doc");
    QVERIFY(p.Z->Upozorenja.isEmpty());
    QCOMPARE(Sadrzaj(doc), QByteArray("DOKUMENT doc"));
    QCOMPARE(p->Status(), QString::fromUtf8("  Izvještaj spremljen: ") + doc);
    QCOMPARE(p.Z->Otvoreno, QStringList{doc});
    QCOMPARE(QDir(mapa.path()).entryList(QDir::Files), QStringList{"Izvjestaj.doc"});
  }
};

}  // namespace

QObject* NoviTestIzvoza() { return new TTestIzvoza; }

#include "IzvozTest.moc"

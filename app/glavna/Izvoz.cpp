// The exports of the main window: the report as a Word document (through LibreOffice, with the
// RTF as fall-back), the reinforcement plan as DXF and the slab as IFC.
#include "app/glavna/Glavna.h"
#include "app/glavna/Interno.h"
#include "app/glavna/WordIzvoz.h"
#include "drawing/ZopraCrtez.h"
#include "drawing/ZopraDXF.h"
#include "ifc/ZopraBVBS.h"
#include "ifc/ZopraIFC.h"
#include "report/ZopraRTF.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zopra {

using glavna::Put;
using glavna::TPjescaniSat;

namespace {

// The path without its extension: "/a/Izvjestaj.docx" -> "/a/Izvjestaj".
QString BezEkstenzije(const QString& put) {
  // QFileInfo::path gives "." for a bare file name, so the test below drops that folder and
  // "ploca.zpr" becomes "ploca", not "./ploca". completeBaseName cuts the last suffix alone:
  // "a.b.docx" gives "a.b".
  const QFileInfo f(put);
  const QString mapa = f.path();
  return (mapa == "." && !put.startsWith("./") ? QString() : mapa + "/") + f.completeBaseName();
}

}  // namespace

void TfrmGlavna::IspisUWord() {
  if (!IzracunajAkoTreba()) return;
  const QString put = PutZaSpremanje(
      "Ispis proračuna",
      {"Word dokument (*.docx)", "Word 97-2003 (*.doc)", "Rich Text Format (*.rtf)"}, "docx",
      ImeDatoteke_.isEmpty() ? QString("Proracun zopre") : BezEkstenzije(ImeDatoteke_));
  if (put.isEmpty()) return;

  const QString e = QFileInfo(put).suffix().toLower();
  // Word formats go through an intermediate RTF beside the target: "/a/Izvjestaj.docx" writes
  // "/a/Izvjestaj_tmp.rtf" first. When RTF itself is chosen, the target is written directly and
  // needs no conversion.
  const QString rtf = e == "rtf" ? put : BezEkstenzije(put) + "_tmp.rtf";
  Naredba([&] {
    {
      TPjescaniSat sat;
      SpremiRtf(Ulaz_, Rezultat_, Put(rtf));
    }
    if (e == "rtf") {
      Sucelje_.OtvoriDokument(rtf);
      return;
    }
    QString konacni = put;
    TPretvorba p;
    {
      TPjescaniSat sat;
      p = PretvoriRtf(rtf, konacni, e == "docx" ? "docx" : "doc");
      // A format LibreOffice could not write: the older Word format instead.
      if (!p.Uspjelo && p.ImaPrograma && e != "doc") {
        // The retry moves konacni to the .doc path, which the status line and OtvoriDokument then
        // use. If it fails too, p still holds the first attempt, so the warning shows that
        // attempt's message.
        konacni = BezEkstenzije(put) + ".doc";
        const TPretvorba doc = PretvoriRtf(rtf, konacni, "doc");
        if (doc.Uspjelo) p = doc;
      }
    }
    // Returning here skips the removal below, so the intermediate RTF stays on disk as the user's
    // report.
    if (!p.Uspjelo) {
      Sucelje_.Upozorenje("LibreOffice nije dostupan ili je došlo do pogreške:\n" + p.Poruka +
                          "\n\nIzvještaj je spremljen kao RTF (otvara se programom za RTF "
                          "dokumente):\n" +
                          rtf);
      Sucelje_.OtvoriDokument(rtf);
      return;
    }
    // Reached after a successful conversion only, and the "rtf" choice has returned earlier, so
    // this deletes the intermediate and not a file the user picked.
    QFile::remove(rtf);
    PostaviStatus("  Izvještaj spremljen: " + QDir::toNativeSeparators(konacni));
    Sucelje_.OtvoriDokument(konacni);
  });
}

void TfrmGlavna::IzvozDxf() {
  if (!IzracunajAkoTreba()) return;
  const QString put = PutZaSpremanje(
      "Izvoz nacrta armature u DXF", {"AutoCAD DXF (*.dxf)"}, "dxf",
      ImeDatoteke_.isEmpty() ? QString("Armatura zopre") : BezEkstenzije(ImeDatoteke_));
  if (put.isEmpty()) return;
  Naredba([&] {
    TCrtez crtez(50);
    CrtajNacrtArmature(Ulaz_, Rezultat_, crtez, true);
    CrtezUDxf(crtez, Put(put));
    PostaviStatus(
        "  DXF spremljen: " + QDir::toNativeSeparators(put) +
        QString::fromStdString("  (jedinice mm, mjerilo 1:" + FmtZarez(0, crtez.Mjerilo) + ")"));
  });
}

// IFC2X3 by default; IFC4 with the bar positions as bar types with their bending shape codes.
void TfrmGlavna::IzvozIfc(bool ifc4) {
  if (!IzracunajAkoTreba()) return;
  const QString put =
      PutZaSpremanje(ifc4 ? "Izvoz modela u IFC4" : "Izvoz modela u IFC",
                     {ifc4 ? "IFC4 (*.ifc)" : "IFC 2x3 (*.ifc)"}, "ifc",
                     ImeDatoteke_.isEmpty() ? QString("Zopra") : BezEkstenzije(ImeDatoteke_));
  if (put.isEmpty()) return;
  Naredba([&] {
    {
      TPjescaniSat sat;
      SpremiIfc(Ulaz_, Rezultat_, Put(put), SadasnjeVrijeme(), {}, Mreze,
                ifc4 ? TShemaIfc::Ifc4 : TShemaIfc::Ifc2x3);
    }
    PostaviStatus("  IFC spremljen: " + QDir::toNativeSeparators(put));
  });
}

// The bar list for the bending shop's machines: one BVBS record per bar position.
void TfrmGlavna::IzvozBvbs() {
  if (!IzracunajAkoTreba()) return;
  const QString put =
      PutZaSpremanje("Izvoz popisa šipki (BVBS)", {"BVBS (*.abs)"}, "abs",
                     ImeDatoteke_.isEmpty() ? QString("Zopra") : BezEkstenzije(ImeDatoteke_));
  if (put.isEmpty()) return;
  Naredba([&] {
    SpremiBvbs(Ulaz_, Rezultat_, Put(put));
    PostaviStatus("  BVBS spremljen: " + QDir::toNativeSeparators(put));
  });
}

}  // namespace zopra

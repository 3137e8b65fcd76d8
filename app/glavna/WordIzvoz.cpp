// LibreOffice in place of a word processor's automation: one headless conversion per export.
#include "app/glavna/WordIzvoz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace zopra {
namespace {

TPretvorba Neuspjeh(QString poruka, bool imaPrograma = true) {
  return {false, imaPrograma, std::move(poruka)};
}

// Writes the bytes of izvor over cilj through a temporary file in cilj's folder.
QString ZamijeniCijelo(const QString& izvor, const QString& cilj) {
  QFile ulaz(izvor);
  if (!ulaz.open(QIODevice::ReadOnly)) return "Dokument \"" + izvor + "\" nije moguće pročitati.";
  QSaveFile izlaz(cilj);
  if (!izlaz.open(QIODevice::WriteOnly) || izlaz.write(ulaz.readAll()) < 0 || !izlaz.commit())
    return "Datoteku \"" + cilj + "\" nije moguće zapisati: " + izlaz.errorString();
  return {};
}

}  // namespace

QString NadjiLibreOffice() {
  for (const char* ime : {"soffice", "libreoffice"}) {
    const QString put = QStandardPaths::findExecutable(ime);
    if (!put.isEmpty()) return put;
  }
  return {};
}

TPretvorba PretvoriRtf(const QString& rtf, const QString& cilj, const QString& format,
                       int sekundi) {
  const QString program = NadjiLibreOffice();
  if (program.isEmpty()) return Neuspjeh("Program LibreOffice (soffice) nije pronađen.", false);

  QTemporaryDir mapa;
  if (!mapa.isValid()) return Neuspjeh("Privremenu mapu nije moguće napraviti.");
  const QString kopija = mapa.filePath("izvjestaj.rtf");
  if (!QFile::copy(rtf, kopija)) return Neuspjeh("Datoteku \"" + rtf + "\" nije moguće kopirati.");

  QProcess proces;
  proces.setProcessChannelMode(QProcess::MergedChannels);
  proces.setWorkingDirectory(mapa.path());
  proces.start(
      program,
      {"-env:UserInstallation=" + QUrl::fromLocalFile(mapa.filePath("profil")).toString(),
       "--headless", "--norestore", "--convert-to", format, "--outdir", mapa.path(), kopija});
  if (!proces.waitForStarted(30000))
    return Neuspjeh("LibreOffice se nije pokrenuo: " + proces.errorString());
  if (!proces.waitForFinished(sekundi * 1000)) {
    proces.kill();
    proces.waitForFinished(5000);
    return Neuspjeh("LibreOffice nije završio pretvorbu u " + QString::number(sekundi) + " s.");
  }
  const QString dokument = mapa.filePath("izvjestaj." + format);
  if (proces.exitStatus() != QProcess::NormalExit || proces.exitCode() != 0 ||
      QFileInfo(dokument).size() <= 0) {
    const QString ispis = QString::fromLocal8Bit(proces.readAll()).trimmed();
    return Neuspjeh("LibreOffice nije napravio dokument formata " + format +
                    (ispis.isEmpty() ? QString(".") : ": " + ispis));
  }
  if (const QString greska = ZamijeniCijelo(dokument, cilj); !greska.isEmpty())
    return Neuspjeh(greska);
  return {true, true, {}};
}

}  // namespace zopra

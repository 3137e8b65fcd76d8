// The real dialogs of the window: Qt's file dialog and message boxes, the desktop's open action.
#include "app/glavna/Sucelje.h"

#include "app/glavna/Interno.h"
#include "app/glavna/PodaciProjekta.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>

namespace zopra {
namespace {

// "Word dokument (*.docx)" -> "docx"; empty for "*.*".
QString EkstenzijaFiltera(const QString& filter) {
  static const QRegularExpression uzorak(R"(\*\.([A-Za-z0-9]+)\))");
  const auto nadjeno = uzorak.match(filter);
  return nadjeno.hasMatch() ? nadjeno.captured(1) : QString();
}

QString IzaberiDatoteku(QWidget* roditelj, const TZahtjevDatoteke& z) {
  QFileDialog dijalog(roditelj, z.Naslov);
  dijalog.setAcceptMode(z.Spremanje ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dijalog.setFileMode(z.Spremanje ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dijalog.setNameFilters(z.Filteri);
  dijalog.setDefaultSuffix(z.ZadanaEkstenzija);
  // A name typed without extension takes the extension of the type chosen in the list, as the
  // Word dialog's ".doc" entry expects.
  QObject::connect(&dijalog, &QFileDialog::filterSelected, &dijalog, [&](const QString& f) {
    const QString e = EkstenzijaFiltera(f);
    dijalog.setDefaultSuffix(e.isEmpty() ? z.ZadanaEkstenzija : e);
  });
  if (!z.Predlozak.isEmpty()) {
    const QFileInfo predlozak(z.Predlozak);
    if (predlozak.isAbsolute()) dijalog.setDirectory(predlozak.absolutePath());
    dijalog.selectFile(predlozak.fileName());
  }
  if (dijalog.exec() != QDialog::Accepted || dijalog.selectedFiles().isEmpty()) return {};
  return dijalog.selectedFiles().constFirst();
}

TOdgovorSpremanja PitajSpremanje(QWidget* roditelj, const QString& tekst) {
  QMessageBox pitanje(QMessageBox::Warning, "Zopra", tekst, QMessageBox::NoButton, roditelj);
  QPushButton* spremi = pitanje.addButton("Spremi", QMessageBox::AcceptRole);
  QPushButton* ne = pitanje.addButton("Ne spremaj", QMessageBox::DestructiveRole);
  QPushButton* odustani = pitanje.addButton("Odustani", QMessageBox::RejectRole);
  pitanje.setDefaultButton(spremi);
  pitanje.setEscapeButton(odustani);
  pitanje.exec();
  if (pitanje.clickedButton() == spremi) return TOdgovorSpremanja::Spremi;
  if (pitanje.clickedButton() == ne) return TOdgovorSpremanja::NeSpremaj;
  return TOdgovorSpremanja::Odustani;
}

// The user's settings file of the program (~/.config/zopra/zopra.ini).
QSettings Postavke() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, "zopra", "zopra");
}

}  // namespace

TSucelje StvarnoSucelje(QWidget* roditelj) {
  TSucelje s;
  s.Datoteka = [roditelj](const TZahtjevDatoteke& z) { return IzaberiDatoteku(roditelj, z); };
  s.Greska = [roditelj](const QString& t) { QMessageBox::critical(roditelj, "Greška", t); };
  s.Upozorenje = [roditelj](const QString& t) { QMessageBox::warning(roditelj, "Upozorenje", t); };
  s.Obavijest = [roditelj](const QString& t) {
    QMessageBox::information(roditelj, "Obavijest", t);
  };
  s.Pitanje = [roditelj](const QString& t) {
    return QMessageBox::information(roditelj, "Pitanje", t, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
  };
  s.SpremitiPromjene = [roditelj](const QString& t) { return PitajSpremanje(roditelj, t); };
  s.Upit = [roditelj](const QString& naslov, const QString& tekst) -> std::optional<QString> {
    bool u_redu = false;
    const QString upisano = QInputDialog::getText(roditelj, naslov, QString::fromUtf8("Tekst:"),
                                                  QLineEdit::Normal, tekst, &u_redu);
    if (!u_redu) return std::nullopt;
    return upisano;
  };
  s.Ispis = [roditelj](QPrinter& pisac) {
    QPrintDialog dijalog(&pisac, roditelj);
    dijalog.setWindowTitle("Ispis");
    return dijalog.exec() == QDialog::Accepted;
  };
  s.CitajNedavne = [] { return Postavke().value("nedavni").toStringList(); };
  s.PisiNedavne = [](const QStringList& popis) { Postavke().setValue("nedavni", popis); };
  s.CitajSmjestaj = [] { return Postavke().value("prozor").toByteArray(); };
  s.PisiSmjestaj = [](const QByteArray& b) { Postavke().setValue("prozor", b); };
  s.OtvoriDokument = [](const QString& put) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(put));
  };
  s.PodaciProjekta = [roditelj](const TPodaciProjekta& p) {
    return UrediPodatkeProjekta(roditelj, p);
  };
  s.Optimizacija = [roditelj](const TUlaz& ulaz) -> std::optional<TOdabirOptimizacije> {
    std::optional<TOptimizacijaDijalog> dijalog;
    {
      glavna::TPjescaniSat sat;  // both searches run as the dialog is made
      dijalog.emplace(ulaz, Mreze, roditelj);
    }
    if (dijalog->exec() != QDialog::Accepted) return std::nullopt;
    return dijalog->Odabir();
  };
  return s;
}

QString SaZadanomEkstenzijom(const QString& put, const QString& ekstenzija) {
  if (put.isEmpty() || !QFileInfo(put).suffix().isEmpty()) return put;
  return put + "." + ekstenzija;
}

}  // namespace zopra

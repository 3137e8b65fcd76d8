// The window's dialogs and desktop actions behind one seam: the program uses the real Qt dialogs
// and the desktop's open action, the tests put recording doubles in their place.
#pragma once

#include "app/glavna/OptimizacijaDijalog.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace zopra {

// What a file dialog shows: "Word dokument (*.docx)" filters, the extension a name typed without
// one receives, and the proposed name (a path or a bare name).
struct TZahtjevDatoteke {
  bool Spremanje = false;  // save dialog (asks before overwriting) or open dialog
  QString Naslov;
  QStringList Filteri;
  QString ZadanaEkstenzija;  // without the dot: "docx"
  QString Predlozak;
};

// The three answers before changed input would be thrown away.
enum class TOdgovorSpremanja { Spremi, NeSpremaj, Odustani };

struct TSucelje {
  // The chosen path, or an empty text when the user cancels.
  std::function<QString(const TZahtjevDatoteke&)> Datoteka;
  std::function<void(const QString&)> Greska;      // error box, one OK button
  std::function<void(const QString&)> Upozorenje;  // warning box, one OK button
  std::function<void(const QString&)> Obavijest;   // information box, one OK button
  std::function<bool(const QString&)> Pitanje;     // information box with Yes and No: true for Yes
  // A line of text asked for (title, the text proposed): nothing when cancelled.
  std::function<std::optional<QString>(const QString&, const QString&)> Upit;
  // "Spremiti promjene u ...?" with Spremi, Ne spremaj and Odustani.
  std::function<TOdgovorSpremanja(const QString&)> SpremitiPromjene;
  // The print dialog for the printer (a device or a PDF file): true when the user prints.
  std::function<bool(QPrinter&)> Ispis;
  // The recent projects as kept in the user's settings, newest first, and their storing.
  std::function<QStringList()> CitajNedavne;
  std::function<void(const QStringList&)> PisiNedavne;
  // The window's size and state as the user left it (Qt's saved geometry), and its storing.
  std::function<QByteArray()> CitajSmjestaj;
  std::function<void(const QByteArray&)> PisiSmjestaj;
  // Opens a document with the desktop's program for its type (also the text editor for a .txt);
  // false when no program could be started.
  std::function<bool(const QString&)> OtvoriDokument;
  // The "Podaci projekta" dialog: the title block's fields as the user left them, nothing when
  // cancelled.
  std::function<std::optional<TPodaciProjekta>(const TPodaciProjekta&)> PodaciProjekta;
  // The "Optimizacija" dialog for the input: the row the user took, nothing when closed.
  std::function<std::optional<TOdabirOptimizacije>(const TUlaz&)> Optimizacija;
};

// The real dialogs, message boxes and open action, parented to the window.
TSucelje StvarnoSucelje(QWidget* roditelj);

// The path with the default extension appended when its file name has none: "a/Izvjestaj" and
// "docx" give "a/Izvjestaj.docx"; "a/Izvjestaj.doc" stays.
QString SaZadanomEkstenzijom(const QString& put, const QString& ekstenzija);

}  // namespace zopra

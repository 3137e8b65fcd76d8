// A recording double of the window's dialogs: file dialogs answer from a queue, message boxes
// are remembered instead of shown, the desktop's open action only notes the path.
#pragma once

#include "app/glavna/Glavna.h"
#include "app/glavna/Sucelje.h"

#include <QDir>
#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

struct TZapisnik {
  std::deque<QString> Odgovori;  // paths the file dialogs return in turn; empty text = cancel
  std::vector<zopra::TZahtjevDatoteke> Dijalozi;
  QStringList Greske, Upozorenja, Obavijesti, Pitanja, Otvoreno;
  bool OdgovorDa = true;
  std::deque<QString> Upiti;  // texts the "Traži" dialog returns in turn; none = cancel
  std::optional<zopra::TOdabirOptimizacije> Optimizacija;  // the row the dialog "returns"
  std::vector<zopra::TUlaz> OptimiziraniUlazi;             // inputs the dialog was opened for
  // Answers to "Spremiti promjene u ...?" in turn; Ne spremaj once they run out.
  std::deque<zopra::TOdgovorSpremanja> OdgovoriSpremanja;
  QStringList PitanjaSpremanja;
  QString PdfIspisa;  // the print dialog "prints" to this PDF file; empty text = cancel
  int Ispisa = 0;     // how often the print dialog opened
  std::optional<QPageSize> StranicaIspisa;  // the paper the "printer" gives instead of the asked
  QStringList ImenaIspisa, MapeIspisa;      // document name and current folder at each dialog
  QStringList Nedavni;                      // the recent list as the user's settings hold it
  bool UredjivacPostoji = true;             // the desktop has a program to open a document with
  std::optional<zopra::TPodaciProjekta> Podaci;  // what the "Podaci projekta" dialog returns
};

inline zopra::TSucelje LaznoSucelje(const std::shared_ptr<TZapisnik>& z) {
  zopra::TSucelje s;
  s.Datoteka = [z](const zopra::TZahtjevDatoteke& d) {
    z->Dijalozi.push_back(d);
    if (z->Odgovori.empty()) return QString();
    QString put = z->Odgovori.front();
    z->Odgovori.pop_front();
    return put;
  };
  s.Greska = [z](const QString& t) { z->Greske << t; };
  s.Upozorenje = [z](const QString& t) { z->Upozorenja << t; };
  s.Obavijest = [z](const QString& t) { z->Obavijesti << t; };
  s.Upit = [z](const QString&, const QString&) -> std::optional<QString> {
    if (z->Upiti.empty()) return std::nullopt;
    QString t = z->Upiti.front();
    z->Upiti.pop_front();
    return t;
  };
  s.Pitanje = [z](const QString& t) {
    z->Pitanja << t;
    return z->OdgovorDa;
  };
  s.SpremitiPromjene = [z](const QString& t) {
    z->PitanjaSpremanja << t;
    if (z->OdgovoriSpremanja.empty()) return zopra::TOdgovorSpremanja::NeSpremaj;
    const auto odgovor = z->OdgovoriSpremanja.front();
    z->OdgovoriSpremanja.pop_front();
    return odgovor;
  };
  s.Ispis = [z](QPrinter& pisac) {
    ++z->Ispisa;
    z->ImenaIspisa << pisac.docName();
    z->MapeIspisa << QDir::current().canonicalPath();
    if (z->PdfIspisa.isEmpty()) return false;
    pisac.setOutputFormat(QPrinter::PdfFormat);
    pisac.setOutputFileName(z->PdfIspisa);
    if (z->StranicaIspisa) {
      pisac.setPageSize(*z->StranicaIspisa);
      pisac.setPageOrientation(QPageLayout::Portrait);
    }
    return true;
  };
  s.CitajNedavne = [z] { return z->Nedavni; };
  s.PisiNedavne = [z](const QStringList& popis) { z->Nedavni = popis; };
  s.OtvoriDokument = [z](const QString& p) {
    z->Otvoreno << p;
    return z->UredjivacPostoji;
  };
  s.PodaciProjekta = [z](const zopra::TPodaciProjekta&) { return z->Podaci; };
  s.Optimizacija = [z](const zopra::TUlaz& u) {
    z->OptimiziraniUlazi.push_back(u);
    return z->Optimizacija;
  };
  return s;
}

// A window with the double in place and the built-in catalogue; nedavni is the recent list the
// user's settings hold when the window opens.
struct TProzor {
  std::shared_ptr<TZapisnik> Z = std::make_shared<TZapisnik>();
  std::unique_ptr<zopra::TfrmGlavna> W;
  explicit TProzor(const QStringList& nedavni = {}) {
    zopra::UgradeneMreze();
    Z->Nedavni = nedavni;
    W = std::make_unique<zopra::TfrmGlavna>(LaznoSucelje(Z));
  }
  zopra::TfrmGlavna* operator->() const { return W.get(); }
};

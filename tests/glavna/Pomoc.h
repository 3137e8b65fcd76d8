// A recording double of the window's dialogs: file dialogs answer from a queue, message boxes
// are remembered instead of shown, the desktop's open action only notes the path.
#pragma once

#include "app/glavna/Glavna.h"
#include "app/glavna/Sucelje.h"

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
  std::optional<zopra::TOdabirOptimizacije> Optimizacija;  // the row the dialog "returns"
  std::vector<zopra::TUlaz> OptimiziraniUlazi;             // inputs the dialog was opened for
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
  s.Pitanje = [z](const QString& t) {
    z->Pitanja << t;
    return z->OdgovorDa;
  };
  s.OtvoriDokument = [z](const QString& p) { z->Otvoreno << p; };
  s.Optimizacija = [z](const zopra::TUlaz& u) {
    z->OptimiziraniUlazi.push_back(u);
    return z->Optimizacija;
  };
  return s;
}

// A window with the double in place and the built-in catalogue.
struct TProzor {
  std::shared_ptr<TZapisnik> Z = std::make_shared<TZapisnik>();
  std::unique_ptr<zopra::TfrmGlavna> W;
  TProzor() {
    zopra::UgradeneMreze();
    W = std::make_unique<zopra::TfrmGlavna>(LaznoSucelje(Z));
  }
  zopra::TfrmGlavna* operator->() const { return W.get(); }
};

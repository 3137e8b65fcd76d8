// No edit is lost without a question: the input is compared with the state last opened or saved,
// the caption shows the project and a change mark, and every way that would throw input away
// (Novi, Otvori, a recent project, closing the window) asks first.
#include "app/glavna/CitanjePolja.h"
#include "app/glavna/Glavna.h"
#include "app/glavna/Interno.h"
#include "app/glavna/Nedavni.h"
#include "core/ZopraIdentitet.h"
#include "core/ZopraProjekt.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

namespace zopra {

using glavna::Put;

bool TfrmGlavna::Izmijenjeno() const { return !(ProcitajKontrole() == Spremljeno_); }

void TfrmGlavna::OznaciSpremljeno() {
  Spremljeno_ = ProcitajKontrole();
  OsvjeziNaslov();
}

void TfrmGlavna::OsvjeziNaslov() {
  const QString ime =
      ImeDatoteke_.isEmpty() ? QString("Novi projekt") : QFileInfo(ImeDatoteke_).fileName();
  // "[*]" is where Qt shows the change mark while the window is modified.
  setWindowTitle(ime + QString::fromUtf8("[*] – Zopra"));
  setWindowModified(Izmijenjeno());
}

void TfrmGlavna::PromjenaUlaza() {
  OsvjeziPolja();
  OsvjeziNaslov();
  OsvjeziZastarjelost();
}

// Every control of the input panel, the ones added later included, updates the change mark and
// the results' banner; the number fields mark a text they refuse.
void TfrmGlavna::PratiIzmjene(QWidget* ulaz) {
  for (auto* e : ulaz->findChildren<QLineEdit*>()) {
    if (JeBrojcanoPolje(e)) {
      BrojcanaPolja_.push_back(e);
      // The field's own tip, or its label and unit and how a number may be written.
      if (e->toolTip().isEmpty()) {
        const QString jedinica = e->property("jedinica").toString();
        e->setToolTip(e->property("naziv").toString() +
                      (jedinica.isEmpty() ? QString() : " [" + jedinica + "]") +
                      QString::fromUtf8(": broj s decimalnim zarezom ili točkom") +
                      (jedinica.isEmpty()
                           ? QString()
                           : QString::fromUtf8(", jedinica smije stajati iza broja")));
      }
      e->setProperty("savjet", e->toolTip());
    }
    connect(e, &QLineEdit::textChanged, this, [this] { PromjenaUlaza(); });
  }
  for (auto* c : ulaz->findChildren<QComboBox*>())
    connect(c, &QComboBox::currentIndexChanged, this, [this] { PromjenaUlaza(); });
  for (auto* k : ulaz->findChildren<QCheckBox*>())
    connect(k, &QCheckBox::toggled, this, [this] { PromjenaUlaza(); });
}

bool TfrmGlavna::SmijeOdbacitiUlaz() {
  if (!Izmijenjeno()) return true;
  const QString ime =
      ImeDatoteke_.isEmpty() ? QString("Novi projekt") : QFileInfo(ImeDatoteke_).fileName();
  switch (Sucelje_.SpremitiPromjene(QString::fromUtf8("Spremiti promjene u „%1“?").arg(ime))) {
    case TOdgovorSpremanja::Spremi:
      return Spremi();
    case TOdgovorSpremanja::NeSpremaj:
      return true;
    case TOdgovorSpremanja::Odustani:
      break;
  }
  return false;
}

void TfrmGlavna::closeEvent(QCloseEvent* dogadjaj) {
  if (SmijeOdbacitiUlaz()) {
    ZapamtiSmjestaj();
    dogadjaj->accept();
  } else {
    dogadjaj->ignore();
  }
}

bool TfrmGlavna::Spremi() {
  if (!PoljaIspravna("Projekt nije spremljen.")) return false;
  if (ImeDatoteke_.isEmpty()) return SpremiKao();
  return SpremiU(ImeDatoteke_);
}

bool TfrmGlavna::SpremiKao() {
  if (!PoljaIspravna("Projekt nije spremljen.")) return false;
  const QString put =
      PutZaSpremanje("Spremi projekt", {"Projekt zopre (*.zpr)"}, "zpr", ImeDatoteke_);
  return !put.isEmpty() && SpremiU(put);
}

// The project file is replaced whole or not at all; a failed save shows its message and leaves
// the input counted as changed.
bool TfrmGlavna::SpremiU(const QString& put) {
  bool spremljeno = false;
  Naredba([&] {
    TUlaz u = ProcitajKontrole();
    // A project gets its identifier at its first save; the model's GlobalIds follow it.
    if (u.Projekt.Identifikator.empty()) u.Projekt.Identifikator = NoviIdentifikatorProjekta();
    SpremiProjekt(u, Put(put));
    Projekt_.Identifikator = Ulaz_.Projekt.Identifikator = u.Projekt.Identifikator;
    ImeDatoteke_ = put;
    spremljeno = true;
  });
  if (!spremljeno) return false;
  OznaciSpremljeno();
  ZapamtiNedavni(put);
  return true;
}

void TfrmGlavna::ZapamtiNedavni(const QString& put) {
  Nedavni_ = DodajNedavni(Nedavni_, put);
  if (Sucelje_.PisiNedavne) Sucelje_.PisiNedavne(Nedavni_);
  OsvjeziNedavne();
}

void TfrmGlavna::OtvoriNedavni(const QString& put) {
  if (!QFileInfo::exists(put)) {
    Sucelje_.Upozorenje(QString::fromUtf8("Datoteka više ne postoji:\n") + put);
    Nedavni_.removeAll(put);
    if (Sucelje_.PisiNedavne) Sucelje_.PisiNedavne(Nedavni_);
    OsvjeziNedavne();
    return;
  }
  if (!SmijeOdbacitiUlaz()) return;
  OtvoriDatoteku(put);
}

}  // namespace zopra

// Results and the input they belong to: the banner and status line when the input shown parts
// from the one calculated, the pages emptied for a new project, the verdict that names the
// failing checks, and the one rule every export and print follows: calculate the input shown
// first, and ask before a failing design leaves the program.
#include "app/glavna/CrtezPogled.h"
#include "app/glavna/Glavna.h"
#include "app/glavna/Interno.h"
#include "core/ZopraOptimizacija.h"
#include "report/ZopraIzvjestaj.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTime>

namespace zopra {

using glavna::Qt8;

namespace {

const char* const TekstZastarjelo = "Rezultati ne odgovaraju unosu - pokrenite proračun (F9)";

QString PresudaRezultata(const TRezultat& r) {
  const std::vector<TProvjera> pale = NeispunjeneProvjere(r);
  if (pale.empty())
    return QString::fromUtf8("Zadovoljava, armatura %1 kg")
        .arg(Qt8(FmtZarez(1, r.MasaSipki + r.MasaMreza)));
  return QString::fromUtf8("NE ZADOVOLJAVA: ") + Qt8(NaziviProvjera(pale));
}

QString StatusRezultata(const TRezultat& r, int broj, const QTime& vrijeme) {
  const std::vector<TProvjera> pale = NeispunjeneProvjere(r);
  // Serviceability counts as much as the ultimate limit state: a slab whose deflection or
  // cracks exceed their limits does not pass, whatever the stored verdict says.
  const QString tekst = pale.empty() ? Qt8(StatusProracuna(r))
                                     : QString::fromUtf8(
                                           "  Proračun završen - ZOPRA NE ZADOVOLJAVA: %1 (vidi "
                                           "napomene na kraju proračuna).")
                                           .arg(Qt8(NaziviProvjera(pale)));
  // The run's number and time: F9 on unchanged input visibly ran again.
  return tekst +
         QString::fromUtf8("  [proračun %1, %2]").arg(broj).arg(vrijeme.toString("HH:mm:ss"));
}

}  // namespace

void TfrmGlavna::PokaziPresudu() {
  Prikazano_ = true;
  StatusRezultata_ = StatusRezultata(Rezultat_, ++BrojProracuna_, QTime::currentTime());
  PostaviStatus(StatusRezultata_);
  Presuda_->setText(PresudaRezultata(Rezultat_));
  const bool prolazi = NeispunjeneProvjere(Rezultat_).empty();
  Presuda_->setStyleSheet(prolazi ? QString()
                                  : QString("QLabel { color: #c00000; font-weight: bold; }"));
  OsvjeziZastarjelost();
}

bool TfrmGlavna::RezultatVrijedi() const {
  return Izracunato_ && !PrvoNeispravnoPolje() && ProcitajKontrole() == Ulaz_;
}

bool TfrmGlavna::Zastarjelo() const { return Prikazano_ && !RezultatVrijedi(); }

QString TfrmGlavna::Presuda() const { return Presuda_ ? Presuda_->text() : QString(); }

void TfrmGlavna::OsvjeziZastarjelost() {
  if (!Zastarjelo_ || !Presuda_) return;  // the window is still being built
  const bool zastarjelo = Zastarjelo();
  Zastarjelo_->setVisible(zastarjelo);
  if (zastarjelo) {
    PostaviStatus(QString("  ") + QString::fromUtf8(TekstZastarjelo));
    Presuda_->clear();
  } else if (Prikazano_ && Presuda_->text().isEmpty()) {
    // Back to the input calculated (an edit undone): its status and verdict again.
    PostaviStatus(StatusRezultata_);
    Presuda_->setText(PresudaRezultata(Rezultat_));
  }
}

void TfrmGlavna::OcistiRezultate() {
  Prikazano_ = false;
  Izracunato_ = false;
  Rezultat_ = TRezultat{};
  Tekst_->PostaviTekst({});
  for (TCrtezPogled* pogled : Pogledi_) pogled->PostaviSliku({});
  Iskaz_->setRowCount(0);
  Presuda_->clear();
  StatusRezultata_.clear();
  OsvjeziZastarjelost();
  PostaviStatus("  Unesite podatke i pokrenite proračun (F9).");
}

bool TfrmGlavna::IzracunajAkoTreba() {
  OsvjeziKatalog();
  if (!RezultatVrijedi()) Izracunaj();
  if (!RezultatVrijedi()) return false;
  const std::vector<TProvjera> pale = NeispunjeneProvjere(Rezultat_);
  if (pale.empty()) return true;
  return Sucelje_.Pitanje(QString::fromUtf8("Zopra NE ZADOVOLJAVA: %1.\n\nIzvesti ipak rezultat "
                                            "koji ne zadovoljava?")
                              .arg(Qt8(NaziviProvjera(pale))));
}

}  // namespace zopra

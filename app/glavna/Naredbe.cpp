// The commands of the main window: calculate, new, open, the mesh catalogue, and the
// display of a calculation on the five pages and the status line.
#include "app/glavna/CrtezPogled.h"
#include "app/glavna/Glavna.h"
#include "app/glavna/Interno.h"
#include "app/glavna/Iskaz.h"
#include "app/glavna/TekstProracuna.h"
#include "core/ZopraKatalog.h"
#include "core/ZopraProjekt.h"
#include "core/ZopraTekst.h"
#include "drawing/ZopraCrtez.h"
#include "drawing/ZopraEMF.h"
#include "report/ZopraIzvjestaj.h"

#include <malloc.h>

#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextCursor>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace zopra {

using glavna::Put;
using glavna::Qt8;
using glavna::TPjescaniSat;

void TfrmGlavna::Naredba(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Sucelje_.Greska(QString::fromUtf8(e.what()));
  }
}

// A rule's message names no field: the field (PoljePravila) is named under the message and gets
// the focus.
QLineEdit* TfrmGlavna::PoljePravila(const std::string& poruka) const {
  for (QLineEdit* e : BrojcanaPolja_)
    if (PrvaGreskaUlaza(ProcitajKontroleBez(e)) != poruka) return e;
  return nullptr;
}

bool TfrmGlavna::ProvjeriUlaz() {
  const auto poruka = PrvaGreskaUlaza(Ulaz_);
  if (!poruka) return true;
  QLineEdit* krivo = PoljePravila(*poruka);
  if (!krivo) {
    Sucelje_.Greska(Qt8(*poruka));
    return false;
  }
  Sucelje_.Greska(
      Qt8(*poruka) +
      QString::fromUtf8("\nProvjerite polje „%1“.").arg(krivo->property("naziv").toString()));
  DajFokus(krivo);
  return false;
}

void TfrmGlavna::Izracunaj() {
  OsvjeziKatalog();
  if (!PoljaIspravna(QString::fromUtf8("Proračun nije pokrenut."))) {
    OsvjeziZastarjelost();
    return;
  }
  Ulaz_ = ProcitajKontrole();
  if (!ProvjeriUlaz()) {
    Izracunato_ = false;
    OsvjeziZastarjelost();
    return;
  }
  // A calculation that raised an error leaves no result the exports could take for valid.
  Izracunato_ = false;
  Naredba([this] {
    {
      TPjescaniSat sat;
      Rezultat_ = TRezultat{};
      Proracunaj(Ulaz_, Rezultat_);
    }
    Izracunato_ = true;
    PrikaziRezultate();
    // The calculation and the pictures freed tens of megabytes in blocks the allocator keeps
    // for reuse; a window that stays open gives them back, so that F9 after F9 does not climb.
    malloc_trim(0);
  });
  OsvjeziZastarjelost();
}

// The thinnest slab of each kind and the kinds compared, for the input as entered; the row the
// user takes sets the thickness and kind (or only the kind) into the controls and calculates.
void TfrmGlavna::Optimizacija() {
  if (!PoljaIspravna(QString::fromUtf8("Optimizacija nije pokrenuta."))) return;
  Naredba([this] {
    const std::optional<TOdabirOptimizacije> odabir = Sucelje_.Optimizacija(ProcitajKontrole());
    if (!odabir) return;
    TUlaz u = ProcitajKontrole();
    PrimijeniOdabir(*odabir, u);
    PostaviKontroleUnatrag(u);
    Izracunaj();
  });
}

QString TfrmGlavna::PutZaSpremanje(const QString& naslov, const QStringList& filteri,
                                   const QString& ekstenzija, const QString& predlozak) {
  const TZahtjevDatoteke z{.Spremanje = true,
                           .Naslov = naslov,
                           .Filteri = filteri,
                           .ZadanaEkstenzija = ekstenzija,
                           .Predlozak = predlozak};
  return SaZadanomEkstenzijom(Sucelje_.Datoteka(z), ekstenzija);
}

void TfrmGlavna::PrikaziRezultate() {
  {
    TPjescaniSat sat;
    TIzvjestaj izvjestaj;
    IzvjestajProracuna(Ulaz_, Rezultat_, izvjestaj);
    Tekst_->PostaviTekst(Qt8(IzvjestajUTekst(izvjestaj)));

    // Each drawing starts from an empty sheet at 1:50 (the reinforcement sheet takes its own
    // scale from the slab's size); the sizes are the largest picture, mm.
    {
      TCrtez crtez(50);
      CrtajStatickiSustav(Ulaz_, Rezultat_, crtez);
      PrikaziCrtez(0, crtez, 200, 200);
    }
    {
      TCrtez crtez(50);
      CrtajMomente(Ulaz_, Rezultat_, crtez);
      PrikaziCrtez(1, crtez, 300, 160);
    }
    {
      TCrtez crtez(50);
      CrtajNacrtArmature(Ulaz_, Rezultat_, crtez, true);
      // The sheet at its scale, with 2 mm blank around it.
      PrikaziCrtez(2, crtez, crtez.Format.Sirina + 4, crtez.Format.Visina + 4);
    }
    PopuniIskaz();
  }
  PokaziPresudu();
}

void TfrmGlavna::PrikaziCrtez(int indeks, const TCrtez& crtez, double sirinaMm, double visinaMm) {
  Pogled(indeks)->PostaviSliku(EmfSlika(crtez, sirinaMm, visinaMm));
}

void TfrmGlavna::PopuniIskaz() {
  zopra::PopuniIskaz(Iskaz_, RedoviIskaza(Ulaz_, Rezultat_));
  // The description and shape columns widen to their longest text (the chairs' line).
  const QAbstractItemView* pogled = Iskaz_;  // the view's size hints are public there
  for (const int stupac : {1, 2})
    Iskaz_->setColumnWidth(
        stupac, std::max(Iskaz_->columnWidth(stupac), pogled->sizeHintForColumn(stupac)));
}

void TfrmGlavna::PostaviKontroleUnatrag(const TUlaz& u) {
  Ponisti_.push_back(ProcitajKontrole());
  Ponovi_.clear();
  PostaviKontrole(u);
}

void TfrmGlavna::Ponisti() {
  if (Ponisti_.empty()) return;
  Ponovi_.push_back(ProcitajKontrole());
  PostaviKontrole(Ponisti_.back());
  Ponisti_.pop_back();
}

void TfrmGlavna::Ponovi() {
  if (Ponovi_.empty()) return;
  Ponisti_.push_back(ProcitajKontrole());
  PostaviKontrole(Ponovi_.back());
  Ponovi_.pop_back();
}

void TfrmGlavna::Trazi() {
  const std::optional<QString> tekst =
      Sucelje_.Upit(QString::fromUtf8("Traži u proračunu"), Trazeno_);
  if (!tekst || tekst->isEmpty()) return;
  Trazeno_ = *tekst;
  TraziDalje();
}

void TfrmGlavna::TraziDalje() {
  if (Trazeno_.isEmpty()) return Trazi();
  Stranice_->setCurrentIndex(StranicaProracun);
  if (Tekst_->find(Trazeno_)) return;
  Tekst_->moveCursor(QTextCursor::Start);  // round from the top
  if (!Tekst_->find(Trazeno_))
    PostaviStatus(QString::fromUtf8("  „%1“ nije nađeno u proračunu.").arg(Trazeno_));
}

void TfrmGlavna::NoviProjekt() {
  if (!SmijeOdbacitiUlaz()) return;
  Ponisti_.clear();
  Ponovi_.clear();
  ZadaniUlaz(Ulaz_);
  PostaviKontrole(Ulaz_);
  ImeDatoteke_.clear();
  OcistiRezultate();
  OznaciSpremljeno();
}

void TfrmGlavna::OtvoriProjekt() {
  if (!SmijeOdbacitiUlaz()) return;
  TZahtjevDatoteke z;
  z.Naslov = "Otvori projekt";
  z.Filteri = {"Projekt zopre (*.zpr)", "Sve datoteke (*.*)"};
  z.ZadanaEkstenzija = "zpr";
  QString put = Sucelje_.Datoteka(z);
  if (put.isEmpty()) return;
  if (!QFileInfo::exists(put)) put = SaZadanomEkstenzijom(put, z.ZadanaEkstenzija);
  OtvoriDatoteku(put);
}

void TfrmGlavna::OtvoriDatoteku(const QString& put) {
  TUlaz ucitano;
  std::vector<std::string> upozorenja;  // values that could not be read keep their defaults
  try {
    ucitano = UcitajProjekt(Put(put), &upozorenja);
  } catch (const std::exception& e) {
    // Not a project, or unreadable: the input in the window stays as it was.
    Sucelje_.Upozorenje(QString::fromUtf8(e.what()));
    return;
  }
  if (!upozorenja.empty()) {
    std::string tekst = "Projekt je učitan uz upozorenja:\n";
    for (const std::string& w : OgraniceneNapomene(upozorenja, NajviseNapomenaVrste, 20))
      tekst += "\n" + w;
    Sucelje_.Upozorenje(QString::fromUtf8(tekst.c_str()));
  }
  Ulaz_ = ucitano;
  PostaviKontrole(Ulaz_);
  ImeDatoteke_ = put;
  Ponisti_.clear();
  Ponovi_.clear();
  OcistiRezultate();  // nothing of the previous project stays, even when this one is refused
  OznaciSpremljeno();
  ZapamtiNedavni(put);
  Izracunaj();
}

}  // namespace zopra

// The main window: the command bar, the input panel, the five result pages and the status line.
// Its logic (controls to record and back, the commands, the status texts) runs without painting;
// dialogs and message boxes go through the TSucelje seam.
#pragma once

#include "app/glavna/Sucelje.h"
#include "app/glavna/TekstProracuna.h"
#include "core/ZopraCalc.h"
#include "core/ZopraTypes.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <filesystem>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace zopra {

class TCrtezPogled;

// Folder of the running program with a trailing separator; "mreze.txt" is looked for there.
QString MapaPrograma();

// Puts the program's catalogue together at start: the built-in meshes, replaced by the first
// catalogue file found (the user's own, mreze.txt in mapa, the one installed with the program).
void UcitajKatalogPrograma(const std::filesystem::path& mapa);

// Every input control, in creation order.
struct TKontrole {
  QLineEdit* Naziv = nullptr;
  QLineEdit *Lx = nullptr, *Ly = nullptr, *h = nullptr, *t = nullptr, *cnom = nullptr;
  std::array<QComboBox*, 4> TipRuba{};  // edges 1..4 at [0..3]
  std::array<QLineEdit*, 4> LSusjed{};
  QLineEdit *gDod = nullptr, *q = nullptr, *GamaBet = nullptr;
  QLineEdit *GamaG = nullptr, *GamaQ = nullptr, *Psi2 = nullptr;
  QComboBox* Beton = nullptr;
  QLineEdit *fyk = nullptr, *AlfaCC = nullptr, *Puzanje = nullptr, *wk = nullptr, *Progib = nullptr;
  QComboBox *TipArmature = nullptr, *FiMin = nullptr, *FiMax = nullptr;
  QCheckBox* Konstruktivna = nullptr;
  QLineEdit *MrezaL = nullptr, *MrezaB = nullptr, *Preklop = nullptr;
  QLineEdit* DuljinaSipke = nullptr;  // stock length of bars, m
  QComboBox* FiU = nullptr;
  QLineEdit *RazmakU = nullptr, *Jahaci = nullptr;
  QComboBox* FiJahaca = nullptr;
  QComboBox* Izlozenost = nullptr;
  QCheckBox* PregradniZidovi = nullptr;
};

// Indices of the result pages.
enum TStranica {
  StranicaProracun = 0,
  StranicaStatika,
  StranicaMomenti,
  StranicaNacrt,
  StranicaIskaz
};

class TfrmGlavna : public QMainWindow {
 public:
  // The window with its controls, the catalogue as the caller loaded it, the default input
  // shown and the start text in the status line.
  explicit TfrmGlavna(TSucelje sucelje = {}, QWidget* roditelj = nullptr);
  ~TfrmGlavna() override;

  // Transfers between the controls and an input record.
  void PostaviKontrole(const TUlaz& u);
  TUlaz ProcitajKontrole() const;

  // Commands of the buttons and the F9 key.
  void Izracunaj();
  void NoviProjekt();
  void OtvoriProjekt();
  // The Open command's work after its dialog: load the project at put, show it, calculate.
  void OtvoriDatoteku(const QString& put);
  // Saves to the project's file (the save dialog for a new project); false when the user
  // cancelled or the save failed, the input then counts as changed still.
  bool Spremi();
  bool SpremiKao();
  // The report, then the reinforcement plan fitted to a page, through the print dialog.
  void Ispis();
  // The issued sheet at its scale on a page of its format, through the print dialog (a printer
  // or a PDF file).
  void IspisNacrta();
  // The title block's fields in their dialog; they belong to the input and change no result.
  void PodaciProjekta();
  // A project of the recent list: asks about changed input first, drops a file that is gone.
  void OtvoriNedavni(const QString& put);
  void KatalogMreza();
  void Optimizacija();
  void IspisUWord();
  void IzvozDxf();
  void IzvozIfc();

  // State for the exports and the tests.
  const TUlaz& Ulaz() const { return Ulaz_; }
  const TRezultat& Rezultat() const { return Rezultat_; }
  bool Izracunato() const { return Izracunato_; }
  const QString& ImeDatoteke() const { return ImeDatoteke_; }
  // The input in the controls differs from the one last opened or saved (the controls' rounding
  // counts: "4,5" typed over "4,50" is no change).
  bool Izmijenjeno() const;
  const QStringList& Nedavni() const { return Nedavni_; }
  // The command's action ("Novi", "Spremi kao...", ...) with its shortcut, for the tests.
  QAction* Akcija(const QString& naziv) const;
  QString Status() const;

  const TKontrole& Kontrole() const { return K_; }
  QTabWidget* Stranice() const { return Stranice_; }
  QPlainTextEdit* TekstProracuna() const { return Tekst_; }
  TCrtezPogled* Pogled(int indeks) const { return Pogledi_[static_cast<std::size_t>(indeks)]; }
  QTableWidget* Iskaz() const { return Iskaz_; }
  QPushButton* Gumb(const QString& natpis) const;
  TSucelje& Sucelje() { return Sucelje_; }

 protected:
  bool eventFilter(QObject* objekt, QEvent* dogadjaj) override;
  // Closing asks before changed input is lost; Odustani keeps the window open.
  void closeEvent(QCloseEvent* dogadjaj) override;

 private:
  // Layout (Glavna.cpp).
  void IzradiSucelje();
  QWidget* IzradiNaredbe();
  QWidget* IzradiUlaz();
  QWidget* IzradiRezultate();
  void IzradiIzbornik();  // the menu bar and the commands' shortcuts (Izbornik.cpp)
  void OsvjeziNedavne();

  // Changed input (Spremanje.cpp): the state the input is compared with, the caption, and the
  // question before input is thrown away (true: go on).
  void OznaciSpremljeno();
  void OsvjeziNaslov();
  void PratiIzmjene(QWidget* ulaz);
  bool SmijeOdbacitiUlaz();
  bool SpremiU(const QString& put);
  void ZapamtiNedavni(const QString& put);

  // Commands and display (Naredbe.cpp).
  bool ProvjeriUlaz();
  void PrikaziRezultate();
  void PrikaziCrtez(int indeks, const class TCrtez& crtez, double sirinaMm, double visinaMm);
  void PopuniIskaz();
  void PostaviStatus(const QString& tekst);
  bool IzracunajAkoTreba();
  // The save dialog (it asks before overwriting); a name typed without extension gets ekstenzija.
  // An empty text when the user cancels.
  QString PutZaSpremanje(const QString& naslov, const QStringList& filteri,
                         const QString& ekstenzija, const QString& predlozak);
  // Runs a command; an error it raises restores the cursor and shows its message in an error box.
  void Naredba(const std::function<void()>& f);

  TSucelje Sucelje_;
  TKontrole K_;
  QTabWidget* Stranice_ = nullptr;
  TTekstProracuna* Tekst_ = nullptr;
  std::array<TCrtezPogled*, 3> Pogledi_{};
  QTableWidget* Iskaz_ = nullptr;

  TUlaz Ulaz_;
  TRezultat Rezultat_;
  bool Izracunato_ = false;
  QString ImeDatoteke_;
  TUlaz Spremljeno_;         // the controls' input right after the last open, save or "Novi"
  TPodaciProjekta Projekt_;  // the title block's fields, edited in their dialog
  QStringList Nedavni_;
  QMenu* NedavniIzbornik_ = nullptr;
};

}  // namespace zopra

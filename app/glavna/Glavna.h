// The main window: the command bar, the input panel, the five result pages and the status line.
// Its logic (controls to record and back, the commands, the status texts) runs without painting;
// dialogs and message boxes go through the TSucelje seam.
#pragma once

#include "app/glavna/Sucelje.h"
#include "app/glavna/TekstProracuna.h"
#include "core/ZopraCalc.h"
#include "core/ZopraTypes.h"

#include <QMainWindow>
#include <QMargins>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace zopra {

class TCrtezPogled;

// The window's place on first show: within slobodno (the screen's free area) with its frame
// (okvir, the window manager's margins), zeljena or less but never below najmanja, centred.
QRect SmjestajProzora(const QRect& slobodno, const QMargins& okvir, const QSize& zeljena,
                      const QSize& najmanja);

// Folder of the running program with a trailing separator; "mreze.txt" is looked for there.
QString MapaPrograma();

// Every input control, in creation order.
struct TKontrole {
  QLineEdit* Naziv = nullptr;
  QLineEdit *Lx = nullptr, *Ly = nullptr, *h = nullptr, *t = nullptr, *cnom = nullptr;
  std::array<QComboBox*, 4> TipRuba{};  // edges 1..4 at [0..3]
  std::array<QLineEdit*, 4> LSusjed{};
  std::array<QCheckBox*, 4> DaljnjiUpet{};  // the neighbour's far edge clamped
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
  QLineEdit *VlaznostRH = nullptr, *StarostOpterecenja = nullptr;
  QComboBox* RazredCementa = nullptr;
  QCheckBox *SusenjeObaLica = nullptr, *PuzanjeUpisano = nullptr, *SkupljanjeUpisano = nullptr;
  QLineEdit *Skupljanje = nullptr, *StarostPregrada = nullptr;
  QComboBox* Pozar = nullptr;  // required fire resistance
  QCheckBox* PozarOdvaja = nullptr;
  QLineEdit* NegorivaObloga = nullptr;  // mm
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
  // The same with one number field read as its default: which field a validation rule is about.
  TUlaz ProcitajKontroleBez(const QLineEdit* polje) const;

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
  // Undo and redo of the changes the window made to the input (the optimisation's take-over):
  // the controls go back to what they held before it, and forward again.
  void Ponisti();
  void Ponovi();
  // Ctrl+F: a text asked for and found in the report, from the cursor on and round from the top;
  // F3 finds it again.
  void Trazi();
  void TraziDalje();
  // The catalogue file the meshes come from: read now, and read again by every calculation and
  // export whenever it changed on disk (Katalog.cpp).
  void PratiKatalog(const std::filesystem::path& datoteka);
  void Optimizacija();
  void IspisUWord();
  void IzvozDxf();
  void IzvozIfc(bool ifc4 = false);
  void IzvozBvbs();

  // State for the exports and the tests.
  const TUlaz& Ulaz() const { return Ulaz_; }
  const TRezultat& Rezultat() const { return Rezultat_; }
  bool Izracunato() const { return Izracunato_; }
  // The result belongs to the input the controls show now (every field readable, nothing
  // changed since it was calculated).
  bool RezultatVrijedi() const;
  // Results are on the pages but no longer belong to the input shown: the banner is up.
  bool Zastarjelo() const;
  // The first number field whose text is refused, in the panel's order; none when all read.
  QLineEdit* PrvoNeispravnoPolje() const;
  const QString& ImeDatoteke() const { return ImeDatoteke_; }
  // The input in the controls differs from the one last opened or saved (the controls' rounding
  // counts: "4,5" typed over "4,50" is no change).
  bool Izmijenjeno() const;
  const QStringList& Nedavni() const { return Nedavni_; }
  // The command's action ("Novi", "Spremi kao...", ...) with its shortcut, for the tests.
  QAction* Akcija(const QString& naziv) const;
  QString Status() const;
  // The verdict of the result shown, kept beside the status line's messages; empty when the
  // pages hold no result that belongs to the input.
  QString Presuda() const;

  const TKontrole& Kontrole() const { return K_; }
  QTabWidget* Stranice() const { return Stranice_; }
  QPlainTextEdit* TekstProracuna() const { return Tekst_; }
  TCrtezPogled* Pogled(int indeks) const { return Pogledi_[static_cast<std::size_t>(indeks)]; }
  QTableWidget* Iskaz() const { return Iskaz_; }
  QPushButton* Gumb(const QString& natpis) const;
  TSucelje& Sucelje() { return Sucelje_; }

 protected:
  bool eventFilter(QObject* objekt, QEvent* dogadjaj) override;
  // The first show puts back the size and state kept at the last close, or fits the window
  // with the window manager's frame into the screen.
  void showEvent(QShowEvent* dogadjaj) override;
  // Closing asks before changed input is lost; Odustani keeps the window open.
  void closeEvent(QCloseEvent* dogadjaj) override;

 private:
  // Placement (Smjestaj.cpp): the frame's margins (estimated before the first show), the fit
  // into the screen, keeping size and state for the next start.
  QMargins OkvirProzora() const;
  void Smjesti();
  void ZapamtiSmjestaj();

  // The catalogue file's state when it was read (Katalog.cpp).
  struct TOtisakKataloga {
    bool Postoji = false;
    std::filesystem::file_time_type Vrijeme{};
    std::uintmax_t Velicina = 0;
  };
  static TOtisakKataloga OtisakKataloga(const std::filesystem::path& datoteka);
  void UcitajKatalog();
  void OsvjeziKatalog();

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
  void PromjenaUlaza();
  bool SmijeOdbacitiUlaz();
  bool SpremiU(const QString& put);
  void ZapamtiNedavni(const QString& put);

  // Number fields (Polja.cpp): marking a refused text or value at the field, and stopping at
  // the first such field with its message (posljedica: what did not happen) and the focus on it.
  // Every field's mark, and the mesh fields open only for meshes.
  void OsvjeziPolja();
  bool PoljaIspravna(const QString& posljedica);
  void DajFokus(QLineEdit* polje);
  // The field a validation rule's message is about: the first, in the panel's order, that put
  // back to its default no longer breaks that rule; none when no single field does.
  QLineEdit* PoljePravila(const std::string& poruka) const;

  // Results and input (Zastarjelost.cpp): the banner and status line when they part, the pages
  // emptied for a new project.
  void OsvjeziZastarjelost();
  void OcistiRezultate();
  // The calculation just shown: its status line (the failing checks named, the run's number and
  // time) and its verdict.
  void PokaziPresudu();

  // Commands and display (Naredbe.cpp). PostaviKontroleUnatrag: the record into the controls,
  // what they held kept for Poništi.
  void PostaviKontroleUnatrag(const TUlaz& u);
  bool ProvjeriUlaz();
  void PrikaziRezultate();
  void PrikaziCrtez(int indeks, const class TCrtez& crtez, double sirinaMm, double visinaMm);
  void PopuniIskaz();
  void PostaviStatus(const QString& tekst);
  // The save dialog (it asks before overwriting); a name typed without extension gets ekstenzija.
  // An empty text when the user cancels.
  QString PutZaSpremanje(const QString& naslov, const QStringList& filteri,
                         const QString& ekstenzija, const QString& predlozak);
  // The exports' and prints' one rule: the input shown is calculated first when the result does
  // not belong to it (refused input stops there with its message), and a failing design is
  // written only when the user says so. True: go on with the result.
  bool IzracunajAkoTreba();
  // Runs a command; an error it raises restores the cursor and shows its message in an error box.
  void Naredba(const std::function<void()>& f);

  TSucelje Sucelje_;
  TKontrole K_;
  QTabWidget* Stranice_ = nullptr;
  TTekstProracuna* Tekst_ = nullptr;
  std::array<TCrtezPogled*, 3> Pogledi_{};
  QTableWidget* Iskaz_ = nullptr;

  std::vector<QLineEdit*> BrojcanaPolja_;  // the input panel's number fields, in its order
  QLabel* Zastarjelo_ = nullptr;           // the banner over the result pages
  QLabel* Presuda_ = nullptr;              // the verdict at the status line's right end
  bool Prikazano_ = false;                 // the pages show a calculation
  QString StatusRezultata_;                // the status line of the calculation shown
  int BrojProracuna_ = 0;                  // calculations run since the window opened
  bool PrikazanJednom_ = false;
  std::vector<TUlaz> Ponisti_, Ponovi_;  // the controls' input before and after each change
  QString Trazeno_;                      // the text last looked for in the report
  std::optional<std::filesystem::path> DatotekaKataloga_;
  TOtisakKataloga OtisakKataloga_;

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

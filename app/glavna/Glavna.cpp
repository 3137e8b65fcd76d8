// The main window's frame: caption, fonts, the command bar, the result pages, the status line
// and F9 from any control.
#include "app/glavna/Glavna.h"

#include "app/glavna/CrtezPogled.h"
#include "app/glavna/Iskaz.h"
#include "app/glavna/Nedavni.h"
#include "app/glavna/TekstProracuna.h"
#include "app/glavna/TekuciRed.h"
#include "core/ZopraKatalog.h"
#include "core/ZopraTypes.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace zopra {
namespace {

// Tahoma 8 pt where it is installed, otherwise the system's sans-serif font.
QFont FontSucelja() {
  if (QFontDatabase::hasFamily("Tahoma")) return QFont("Tahoma", 8);
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}

// The report page must be fixed-pitch: Courier New 9 pt, otherwise the system's monospace font.
QFont FontIzvjestaja() {
  QFont f = QFontDatabase::hasFamily("Courier New")
                ? QFont("Courier New")
                : QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setStyleHint(QFont::TypeWriter);
  f.setPointSize(9);
  return f;
}

// A button of the command bar: it triggers the menu command of the same name.
struct TGumb {
  const char* Natpis;
  int Sirina;
  bool RazmakPrije;  // 10 more pixels before the button: a new group of commands begins
  const char* Naredba;
};

}  // namespace

QString MapaPrograma() {
  QString mapa = QCoreApplication::applicationDirPath();
  if (mapa.isEmpty()) mapa = QDir::currentPath();
  return QDir::toNativeSeparators(mapa + "/");
}

TfrmGlavna::TfrmGlavna(TSucelje sucelje, QWidget* roditelj)
    : QMainWindow(roditelj), Sucelje_(std::move(sucelje)) {
  if (!Sucelje_.Datoteka) Sucelje_ = StvarnoSucelje(this);
  if (!Sucelje_.SpremitiPromjene) Sucelje_.SpremitiPromjene = StvarnoSucelje(this).SpremitiPromjene;
  if (!Sucelje_.Ispis) Sucelje_.Ispis = StvarnoSucelje(this).Ispis;
  if (!Sucelje_.PodaciProjekta) Sucelje_.PodaciProjekta = StvarnoSucelje(this).PodaciProjekta;
  if (!Sucelje_.Upit) Sucelje_.Upit = StvarnoSucelje(this).Upit;
  IzradiSucelje();
  ZadaniUlaz(Ulaz_);
  PostaviKontrole(Ulaz_);
  for (QLineEdit* e : BrojcanaPolja_) e->setProperty("zadano", e->text());
  Izracunato_ = false;
  OznaciSpremljeno();
  if (Sucelje_.CitajNedavne)
    Nedavni_ = SamoPostojeci(Sucelje_.CitajNedavne(),
                             [](const QString& p) { return QFileInfo::exists(p); });
  OsvjeziNedavne();
  PostaviStatus("  Unesite podatke i pokrenite proračun (F9).");
  // F9 is seen before the focused control, whichever it is.
  qApp->installEventFilter(this);
}

TfrmGlavna::~TfrmGlavna() { qApp->removeEventFilter(this); }

void TfrmGlavna::IzradiSucelje() {
  setFont(FontSucelja());

  auto* sredina = new QWidget(this);
  auto* okvir = new QVBoxLayout(sredina);
  okvir->setContentsMargins(0, 0, 0, 0);
  okvir->setSpacing(0);
  IzradiIzbornik();
  okvir->addWidget(IzradiNaredbe());
  auto* donji = new QHBoxLayout;
  donji->setContentsMargins(0, 0, 0, 0);
  donji->setSpacing(0);
  QWidget* ulaz = IzradiUlaz();
  PratiIzmjene(ulaz);
  donji->addWidget(ulaz);
  donji->addWidget(IzradiRezultate(), 1);
  okvir->addLayout(donji, 1);
  setCentralWidget(sredina);

  auto* status = new QLabel(this);
  status->setObjectName("status");
  // A long message is cut at the window's edge, never widening the window.
  status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  status->setMinimumWidth(0);
  statusBar()->addWidget(status, 1);
  Presuda_ = new QLabel(this);
  Presuda_->setObjectName("presuda");
  statusBar()->addPermanentWidget(Presuda_);
  Smjesti();
}

QWidget* TfrmGlavna::IzradiNaredbe() {
  static const TGumb gumbi[] = {
      {"Novi", 60, false, "Novi"},
      {"Otvori...", 70, false, "Otvori..."},
      {"Spremi", 70, false, "Spremi"},
      {"PRORAČUN (F9)", 120, true, "Proračun"},
      {"Optimizacija...", 100, false, "Optimizacija..."},
      {"Ispis...", 70, true, "Ispis proračuna..."},
      {"Ispis u Word...", 105, false, "Ispis u Word..."},
      {"Izvoz DXF...", 90, false, "Izvoz DXF..."},
      {"Izvoz IFC...", 90, false, "Izvoz IFC..."},
      {"Katalog mreža", 100, true, "Katalog mreža"},
      {"Izlaz", 60, false, "Izlaz"},
  };
  auto* traka = new QWidget(this);
  traka->setObjectName("naredbe");
  traka->setMinimumHeight(40);
  // The bar wraps onto a second row on a narrow window (1366 pixels at 150 %) rather than
  // widening the window past the screen.
  auto* red = new TTekuciRed(traka, 4);
  red->setContentsMargins(6, 6, 6, 6);
  for (const TGumb& g : gumbi) {
    if (g.RazmakPrije) red->DodajRazmak(10);
    auto* gumb = new QPushButton(QString::fromUtf8(g.Natpis), traka);
    gumb->setMinimumSize(g.Sirina, 28);
    gumb->setFocusPolicy(Qt::TabFocus);
    const QString naredba = QString::fromUtf8(g.Naredba);
    if (naredba == QString::fromUtf8("Proračun")) {
      QFont f = gumb->font();
      f.setBold(true);
      gumb->setFont(f);
    }
    QAction* akcija = Akcija(naredba);
    Q_ASSERT(akcija);
    connect(gumb, &QPushButton::clicked, akcija, &QAction::trigger);
    red->addWidget(gumb);
  }
  return traka;
}

QWidget* TfrmGlavna::IzradiRezultate() {
  Stranice_ = new QTabWidget(this);
  Tekst_ = new TTekstProracuna(FontIzvjestaja(), Stranice_);
  Tekst_->setReadOnly(true);
  Tekst_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Tekst_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Stranice_->addTab(Tekst_, "Proračun");

  const char* nazivi[] = {"Statički sustav", "Momenti", "Nacrt armature"};
  for (std::size_t i = 0; i < Pogledi_.size(); ++i) {
    Pogledi_[i] = new TCrtezPogled(Stranice_);
    Stranice_->addTab(Pogledi_[i], QString::fromUtf8(nazivi[i]));
  }

  Iskaz_ = NapraviIskaz(Stranice_);
  Stranice_->addTab(Iskaz_, "Iskaz armature");
  Stranice_->setCurrentIndex(StranicaProracun);

  // Over the pages, while they show a calculation of another input than the one in the panel.
  auto* okvir = new QWidget(this);
  auto* stog = new QVBoxLayout(okvir);
  stog->setContentsMargins(0, 0, 0, 0);
  stog->setSpacing(0);
  Zastarjelo_ = new QLabel(
      QString::fromUtf8("  Rezultati ne odgovaraju unosu - pokrenite proračun (F9)"), okvir);
  Zastarjelo_->setObjectName("zastarjelo");
  Zastarjelo_->setStyleSheet(
      "QLabel { background-color: #fff0a0; color: #000000; font-weight: bold; padding: 4px; }");
  Zastarjelo_->setVisible(false);
  stog->addWidget(Zastarjelo_);
  stog->addWidget(Stranice_, 1);
  return okvir;
}

QString TfrmGlavna::Status() const {
  const auto* status = findChild<QLabel*>("status");
  return status ? status->text() : QString();
}

void TfrmGlavna::PostaviStatus(const QString& tekst) {
  if (auto* status = findChild<QLabel*>("status")) status->setText(tekst);
}

QPushButton* TfrmGlavna::Gumb(const QString& natpis) const {
  for (QPushButton* g : findChildren<QPushButton*>())
    if (g->text() == natpis) return g;
  return nullptr;
}

bool TfrmGlavna::eventFilter(QObject* objekt, QEvent* dogadjaj) {
  const auto vrsta = dogadjaj->type();
  if (vrsta == QEvent::KeyPress || vrsta == QEvent::ShortcutOverride) {
    const auto* tipka = static_cast<QKeyEvent*>(dogadjaj);
    const auto* widget = qobject_cast<QWidget*>(objekt);
    // F9 with or without modifiers, for a control of this window only (not for a message box).
    if (tipka->key() == Qt::Key_F9 && widget && widget->window() == this) {
      if (vrsta == QEvent::KeyPress && !tipka->isAutoRepeat()) Izracunaj();
      return true;
    }
  }
  return QMainWindow::eventFilter(objekt, dogadjaj);
}

}  // namespace zopra

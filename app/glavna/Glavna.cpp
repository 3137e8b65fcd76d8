// The main window's frame: caption, fonts, the command bar, the result pages, the status line
// and F9 from any control.
#include "app/glavna/Glavna.h"

#include "app/glavna/CrtezPogled.h"
#include "app/glavna/Iskaz.h"
#include "core/ZopraKatalog.h"
#include "core/ZopraTypes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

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

struct TGumb {
  const char* Natpis;
  int Sirina;
  bool RazmakPrije;  // 10 more pixels before the button: a new group of commands begins
  void (TfrmGlavna::*Naredba)();
};

}  // namespace

QString MapaPrograma() {
  QString mapa = QCoreApplication::applicationDirPath();
  if (mapa.isEmpty()) mapa = QDir::currentPath();
  return QDir::toNativeSeparators(mapa + "/");
}

void UcitajKatalogPrograma(const std::filesystem::path& mapa) {
  UgradeneMreze();
  if (const auto datoteka = DatotekaKatalogaMreza(mapa)) UcitajMreze(*datoteka);
}

TfrmGlavna::TfrmGlavna(TSucelje sucelje, QWidget* roditelj)
    : QMainWindow(roditelj), Sucelje_(std::move(sucelje)) {
  if (!Sucelje_.Datoteka) Sucelje_ = StvarnoSucelje(this);
  IzradiSucelje();
  ZadaniUlaz(Ulaz_);
  PostaviKontrole(Ulaz_);
  Izracunato_ = false;
  PostaviStatus("  Unesite podatke i pokrenite proračun (F9).");
  // F9 is seen before the focused control, whichever it is.
  qApp->installEventFilter(this);
}

TfrmGlavna::~TfrmGlavna() { qApp->removeEventFilter(this); }

void TfrmGlavna::IzradiSucelje() {
  setWindowTitle("ZOPRA - proračun AB zopre oslonjene na četiri ruba (HRN EN 1992-1-1)");
  setFont(FontSucelja());
  resize(1180, 800);
  if (const QScreen* zaslon = screen()) {
    const QRect r = zaslon->availableGeometry();
    move(r.center() - rect().center());
  }

  auto* sredina = new QWidget(this);
  auto* okvir = new QVBoxLayout(sredina);
  okvir->setContentsMargins(0, 0, 0, 0);
  okvir->setSpacing(0);
  okvir->addWidget(IzradiNaredbe());
  auto* donji = new QHBoxLayout;
  donji->setContentsMargins(0, 0, 0, 0);
  donji->setSpacing(0);
  donji->addWidget(IzradiUlaz());
  donji->addWidget(IzradiRezultate(), 1);
  okvir->addLayout(donji, 1);
  setCentralWidget(sredina);

  auto* status = new QLabel(this);
  status->setObjectName("status");
  statusBar()->addWidget(status, 1);
}

QWidget* TfrmGlavna::IzradiNaredbe() {
  static const TGumb gumbi[] = {
      {"Novi", 60, false, &TfrmGlavna::NoviProjekt},
      {"Otvori...", 70, false, &TfrmGlavna::OtvoriProjekt},
      {"Spremi...", 70, false, &TfrmGlavna::SpremiKao},
      {"PRORAČUN (F9)", 120, true, &TfrmGlavna::Izracunaj},
      {"Optimizacija...", 100, false, &TfrmGlavna::Optimizacija},
      {"Ispis u Word...", 105, true, &TfrmGlavna::IspisUWord},
      {"Izvoz DXF...", 90, false, &TfrmGlavna::IzvozDxf},
      {"Izvoz IFC...", 90, false, &TfrmGlavna::IzvozIfc},
      {"Katalog mreža", 100, true, &TfrmGlavna::KatalogMreza},
      {"Izlaz", 60, false, nullptr},
  };
  auto* traka = new QWidget(this);
  traka->setObjectName("naredbe");
  traka->setMinimumHeight(40);
  auto* red = new QHBoxLayout(traka);
  red->setContentsMargins(6, 6, 6, 6);
  red->setSpacing(4);
  for (const TGumb& g : gumbi) {
    if (g.RazmakPrije) red->addSpacing(10);
    auto* gumb = new QPushButton(QString::fromUtf8(g.Natpis), traka);
    gumb->setMinimumSize(g.Sirina, 28);
    gumb->setFocusPolicy(Qt::TabFocus);
    if (g.Naredba == &TfrmGlavna::Izracunaj) {
      QFont f = gumb->font();
      f.setBold(true);
      gumb->setFont(f);
    }
    if (g.Naredba) {
      const auto naredba = g.Naredba;
      connect(gumb, &QPushButton::clicked, this, [this, naredba] { (this->*naredba)(); });
    } else {
      connect(gumb, &QPushButton::clicked, this, &QWidget::close);
    }
    red->addWidget(gumb);
  }
  red->addStretch(1);
  return traka;
}

QWidget* TfrmGlavna::IzradiRezultate() {
  Stranice_ = new QTabWidget(this);
  Tekst_ = new QPlainTextEdit(Stranice_);
  Tekst_->setReadOnly(true);
  Tekst_->setLineWrapMode(QPlainTextEdit::NoWrap);
  Tekst_->setFont(FontIzvjestaja());
  Tekst_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Tekst_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Stranice_->addTab(Tekst_, "Proračun");

  const char* nazivi[] = {"Statički sustav", "Momenti", "Nacrt armature"};
  for (std::size_t i = 0; i < Pogledi_.size(); ++i) {
    Pogledi_[i] = new TCrtezPogled(Stranice_);
    Stranice_->addTab(Pogledi_[i], QString::fromUtf8(nazivi[i]));
  }

  Iskaz_ = NapraviIskaz(Stranice_);
  Stranice_->addTab(Iskaz_, "Iskaz armature");
  Stranice_->setCurrentIndex(StranicaProracun);
  return Stranice_;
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

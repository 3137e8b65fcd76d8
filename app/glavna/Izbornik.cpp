// The menu bar: every command of the window under its menu, reachable with Alt and the
// underlined letter, the usual shortcuts, and the recent projects.
#include "app/glavna/Glavna.h"
#include "app/glavna/Nedavni.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace zopra {
namespace {

// The command's name as the tests and the command bar know it: no accelerator mark, no shortcut
// text after the tab.
QString CistiNaziv(const QAction* a) { return a->text().section('\t', 0, 0).remove('&'); }

}  // namespace

void TfrmGlavna::IzradiIzbornik() {
  QMenuBar* traka = menuBar();
  const auto dodaj = [this](QMenu* izbornik, const QString& naziv, const QKeySequence& tipke,
                            auto naredba) {
    QAction* a = izbornik->addAction(naziv);
    a->setShortcut(tipke);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, naredba);
    return a;
  };

  QMenu* datoteka = traka->addMenu("&Datoteka");
  dodaj(datoteka, "&Novi", QKeySequence("Ctrl+N"), [this] { NoviProjekt(); });
  dodaj(datoteka, "&Otvori...", QKeySequence("Ctrl+O"), [this] { OtvoriProjekt(); });
  NedavniIzbornik_ = datoteka->addMenu("Nedavni &projekti");
  dodaj(datoteka, "&Spremi", QKeySequence("Ctrl+S"), [this] { Spremi(); });
  dodaj(datoteka, "Spremi &kao...", QKeySequence("Ctrl+Shift+S"), [this] { SpremiKao(); });
  dodaj(datoteka, "Po&daci projekta...", QKeySequence(), [this] { PodaciProjekta(); });
  datoteka->addSeparator();
  dodaj(datoteka, QString::fromUtf8("&Ispis proračuna..."), QKeySequence("Ctrl+P"),
        [this] { Ispis(); });
  dodaj(datoteka, "Ispis &nacrta...", QKeySequence("Ctrl+Shift+P"), [this] { IspisNacrta(); });
  datoteka->addSeparator();
  dodaj(datoteka, "I&zlaz", QKeySequence("Ctrl+Q"), [this] { close(); });

  QMenu* uredjivanje = traka->addMenu(QString::fromUtf8("&Uređivanje"));
  // In an edit box the keys undo its typing; elsewhere they undo a change the window made to
  // the input (the optimisation's take-over).
  dodaj(uredjivanje, QString::fromUtf8("&Poništi"), QKeySequence("Ctrl+Z"), [this] { Ponisti(); });
  QAction* ponovi = dodaj(uredjivanje, "Po&novi", QKeySequence("Ctrl+Y"), [this] { Ponovi(); });
  ponovi->setShortcuts({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")});

  dodaj(uredjivanje, QString::fromUtf8("&Traži u proračunu..."), QKeySequence::Find,
        [this] { Trazi(); });
  dodaj(uredjivanje, QString::fromUtf8("Traži &dalje"), QKeySequence::FindNext,
        [this] { TraziDalje(); });

  QMenu* prikaz = traka->addMenu("P&rikaz");
  const auto kartica = [this](int korak) {
    const int n = Stranice_->count();
    Stranice_->setCurrentIndex((Stranice_->currentIndex() + korak + n) % n);
  };
  dodaj(prikaz, QString::fromUtf8("&Sljedeća kartica"), QKeySequence("Ctrl+Tab"),
        [kartica] { kartica(1); });
  dodaj(prikaz, "P&rethodna kartica", QKeySequence("Ctrl+Shift+Tab"), [kartica] { kartica(-1); });

  QMenu* proracun = traka->addMenu("&Proračun");
  // F9 itself is caught for the whole window before any control sees it (Glavna.cpp); the menu
  // only shows the key.
  dodaj(proracun, QString::fromUtf8("&Proračun\tF9"), QKeySequence(), [this] { Izracunaj(); });
  dodaj(proracun, "&Optimizacija...", QKeySequence(), [this] { Optimizacija(); });
  proracun->addSeparator();
  dodaj(proracun, QString::fromUtf8("&Katalog mreža"), QKeySequence(), [this] { KatalogMreza(); });

  QMenu* izvoz = traka->addMenu("&Izvoz");
  dodaj(izvoz, "Ispis u &Word...", QKeySequence(), [this] { IspisUWord(); });
  dodaj(izvoz, "Izvoz &DXF...", QKeySequence(), [this] { IzvozDxf(); });
  dodaj(izvoz, "Izvoz &IFC...", QKeySequence(), [this] { IzvozIfc(); });
  dodaj(izvoz, "Izvoz IFC&4...", QKeySequence(), [this] { IzvozIfc(true); });
  dodaj(izvoz, "Izvoz popisa šipki (&BVBS)...", QKeySequence(), [this] { IzvozBvbs(); });

  QMenu* pomoc = traka->addMenu(QString::fromUtf8("Po&moć"));
  dodaj(pomoc, "&O programu", QKeySequence(), [this] {
    Sucelje_.Obavijest(
        QString::fromUtf8("Zopra %1\n\nProračun armiranobetonske zopre oslonjene na četiri ruba "
                          "prema HRN EN 1990, HRN EN 1991-1-1 i HRN EN 1992-1-1.")
            .arg(ZOPRA_VERZIJA));
  });
}

void TfrmGlavna::OsvjeziNedavne() {
  if (!NedavniIzbornik_) return;
  NedavniIzbornik_->clear();
  for (int i = 0; i < Nedavni_.size(); ++i) {
    const QString put = Nedavni_[i];
    // "&1 ploca.zpr": the digit opens it from the keyboard; the folder shows as its tip.
    QAction* a = NedavniIzbornik_->addAction(
        QString("&%1 %2").arg(i + 1).arg(QFileInfo(put).fileName().replace('&', "&&")));
    a->setToolTip(put);
    a->setStatusTip(put);
    connect(a, &QAction::triggered, this, [this, put] { OtvoriNedavni(put); });
  }
  NedavniIzbornik_->setEnabled(!Nedavni_.isEmpty());
}

QAction* TfrmGlavna::Akcija(const QString& naziv) const {
  for (QAction* a : findChildren<QAction*>())
    if (!a->menu() && CistiNaziv(a) == naziv) return a;
  return nullptr;
}

}  // namespace zopra

#include "app/glavna/OptimizacijaDijalog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zopra {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QTableWidget* NovaTablica(QWidget* roditelj) {
  auto* t = new QTableWidget(roditelj);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->verticalHeader()->setVisible(false);
  t->horizontalHeader()->setStretchLastSection(true);
  return t;
}

// Fills the table from the texts; the rows keep their kind (TipArmature) as the row's data.
void Popuni(QTableWidget* t, const TTablicaTeksta& tekst) {
  t->clearContents();
  t->setColumnCount(static_cast<int>(tekst.Zaglavlje.size()));
  QStringList zaglavlje;
  for (const std::string& z : tekst.Zaglavlje) zaglavlje << Q(z);
  t->setHorizontalHeaderLabels(zaglavlje);
  t->setRowCount(static_cast<int>(tekst.Redovi.size()));
  for (int i = 0; i < t->rowCount(); ++i) {
    const auto& red = tekst.Redovi[static_cast<std::size_t>(i)];
    for (int k = 0; k < t->columnCount(); ++k) {
      auto* celija = new QTableWidgetItem(Q(red[static_cast<std::size_t>(k)]));
      if (k > 0 && k + 1 < t->columnCount())
        celija->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      t->setItem(i, k, celija);
    }
  }
  t->resizeColumnsToContents();
}

int OdabraniRed(const QTableWidget* t) {
  const QList<QTableWidgetItem*> odabrane = t->selectedItems();
  return odabrane.isEmpty() ? -1 : odabrane.front()->row();
}

}  // namespace

TOptimizacijaDijalog::TOptimizacijaDijalog(const TUlaz& ulaz, const TKatalogMreza& katalog,
                                           QWidget* roditelj)
    : QDialog(roditelj), ulaz_(ulaz), katalog_(katalog) {
  setWindowTitle(QStringLiteral("Optimizacija"));
  auto* raspored = new QVBoxLayout(this);

  auto* okvirDebljina = new QGroupBox(
      QStringLiteral("Najmanja debljina koja zadovoljava sve provjere (8 do 100 cm)"), this);
  auto* rDebljina = new QVBoxLayout(okvirDebljina);
  polaCm_ = new QCheckBox(QStringLiteral("Korak 0,5 cm"), okvirDebljina);
  porukaDebljina_ = new QLabel(okvirDebljina);
  porukaDebljina_->setWordWrap(true);
  debljine_ = NovaTablica(okvirDebljina);
  debljine_->setObjectName(QStringLiteral("tablicaDebljina"));
  rDebljina->addWidget(polaCm_);
  rDebljina->addWidget(porukaDebljina_);
  rDebljina->addWidget(debljine_);
  raspored->addWidget(okvirDebljina);

  auto* okvirVrsta = new QGroupBox(QStringLiteral("Vrste armature pri debljini ") +
                                       Q(FmtRazmakCm(ulaz.h * 1000)) + QStringLiteral(" cm"),
                                   this);
  auto* rVrsta = new QVBoxLayout(okvirVrsta);
  porukaVrsta_ = new QLabel(okvirVrsta);
  porukaVrsta_->setWordWrap(true);
  vrste_ = NovaTablica(okvirVrsta);
  vrste_->setObjectName(QStringLiteral("tablicaVrsta"));
  rVrsta->addWidget(porukaVrsta_);
  rVrsta->addWidget(vrste_);
  raspored->addWidget(okvirVrsta);

  auto* gumbi = new QDialogButtonBox(this);
  uzmiDebljinu_ =
      gumbi->addButton(QStringLiteral("Preuzmi debljinu i armaturu"), QDialogButtonBox::AcceptRole);
  uzmiVrstu_ =
      gumbi->addButton(QStringLiteral("Preuzmi vrstu armature"), QDialogButtonBox::AcceptRole);
  gumbi->addButton(QStringLiteral("Zatvori"), QDialogButtonBox::RejectRole);
  raspored->addWidget(gumbi);

  connect(gumbi, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Each taking button records its choice before it accepts the dialog.
  connect(uzmiDebljinu_, &QPushButton::clicked, this, &TOptimizacijaDijalog::PreuzmiDebljinu);
  connect(uzmiVrstu_, &QPushButton::clicked, this, &TOptimizacijaDijalog::PreuzmiVrstu);
  connect(debljine_, &QTableWidget::itemSelectionChanged, this,
          &TOptimizacijaDijalog::OsvjeziGumbe);
  connect(vrste_, &QTableWidget::itemSelectionChanged, this, &TOptimizacijaDijalog::OsvjeziGumbe);
  connect(debljine_, &QTableWidget::itemDoubleClicked, this,
          &TOptimizacijaDijalog::PreuzmiDebljinu);
  connect(vrste_, &QTableWidget::itemDoubleClicked, this, &TOptimizacijaDijalog::PreuzmiVrstu);
  connect(polaCm_, &QCheckBox::toggled, this, &TOptimizacijaDijalog::PopuniDebljine);

  PopuniDebljine();
  PopuniVrste();
  resize(900, 480);
}

void TOptimizacijaDijalog::PopuniDebljine() {
  najmanje_ = NajmanjaDebljina(ulaz_, polaCm_->isChecked() ? 5 : 10, katalog_);
  porukaDebljina_->setText(najmanje_.GreskaUlaza ? Q(*najmanje_.GreskaUlaza) : QString());
  porukaDebljina_->setVisible(najmanje_.GreskaUlaza.has_value());
  Popuni(debljine_, TablicaNajmanjihDebljina(najmanje_));
  OsvjeziGumbe();
}

void TOptimizacijaDijalog::PopuniVrste() {
  usporedba_ = UsporediVrste(ulaz_, katalog_);
  porukaVrsta_->setText(usporedba_.GreskaUlaza ? Q(*usporedba_.GreskaUlaza) : QString());
  porukaVrsta_->setVisible(usporedba_.GreskaUlaza.has_value());
  Popuni(vrste_, zopra::TablicaVrsta(usporedba_));
  OsvjeziGumbe();
}

void TOptimizacijaDijalog::OsvjeziGumbe() {
  const int d = OdabraniRed(debljine_);
  uzmiDebljinu_->setEnabled(d >= 0 && !najmanje_.GreskaUlaza &&
                            najmanje_.Vrste[static_cast<std::size_t>(d)].Nadjena);
  const int v = OdabraniRed(vrste_);
  uzmiVrstu_->setEnabled(v >= 0 && !usporedba_.GreskaUlaza &&
                         !usporedba_.Vrste[static_cast<std::size_t>(v)].GreskaUlaza);
}

void TOptimizacijaDijalog::PreuzmiDebljinu() {
  const int d = OdabraniRed(debljine_);
  if (d < 0 || najmanje_.GreskaUlaza) return;
  const TNajmanjaDebljina& v = najmanje_.Vrste[static_cast<std::size_t>(d)];
  if (!v.Nadjena) return;  // no thickness to take: the slab fails even at 1,0 m
  odabir_ = TOdabirOptimizacije{v.h, v.TipArmature};
  accept();
}

void TOptimizacijaDijalog::PreuzmiVrstu() {
  const int r = OdabraniRed(vrste_);
  if (r < 0 || usporedba_.GreskaUlaza) return;
  const TVrstaArmiranja& v = usporedba_.Vrste[static_cast<std::size_t>(r)];
  if (v.GreskaUlaza) return;
  odabir_ = TOdabirOptimizacije{std::nullopt, v.TipArmature};
  accept();
}

void PrimijeniOdabir(const TOdabirOptimizacije& odabir, TUlaz& ulaz) {
  if (odabir.h) ulaz.h = *odabir.h;
  ulaz.TipArmature = odabir.TipArmature;
}

bool TOptimizacijaDijalog::Primijeni(TUlaz& ulaz) const {
  if (!odabir_) return false;
  PrimijeniOdabir(*odabir_, ulaz);
  return true;
}

}  // namespace zopra

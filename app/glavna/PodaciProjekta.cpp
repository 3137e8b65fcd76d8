// The title block's fields: their dialog and the window's command.
#include "app/glavna/PodaciProjekta.h"

#include "app/glavna/CrtezPogled.h"
#include "app/glavna/Glavna.h"
#include "core/ZopraTekst.h"
#include "drawing/ZopraCrtez.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace zopra {
namespace {

// As many characters as the project file keeps of a field (and of the title).
constexpr int NajduziPodatak = 200;

struct TPoljeDijaloga {
  const char* Natpis;
  std::string TPodaciProjekta::*Polje;
};
constexpr std::array<TPoljeDijaloga, 11> PoljaDijaloga{{
    {"Investitor:", &TPodaciProjekta::Investitor},
    {"Građevina:", &TPodaciProjekta::Gradjevina},
    {"Lokacija:", &TPodaciProjekta::Lokacija},
    {"Projektant:", &TPodaciProjekta::Projektant},
    {"Kontrolirao:", &TPodaciProjekta::Kontrolirao},
    {"Broj projekta:", &TPodaciProjekta::BrojProjekta},
    {"Broj nacrta:", &TPodaciProjekta::BrojNacrta},
    {"Revizija:", &TPodaciProjekta::Revizija},
    {"Datum:", &TPodaciProjekta::Datum},
    {"Etaža:", &TPodaciProjekta::Etaza},
    {"Kota etaže [m]:", &TPodaciProjekta::KotaEtaze},
}};

}  // namespace

std::string OcisceniPodatak(const QString& tekst) {
  return TekstZaIspis(tekst.left(NajduziPodatak).trimmed().toStdString());
}

std::optional<TPodaciProjekta> UrediPodatkeProjekta(QWidget* roditelj, const TPodaciProjekta& p) {
  QDialog dijalog(roditelj);
  dijalog.setWindowTitle("Podaci projekta");
  auto* obrazac = new QFormLayout(&dijalog);
  std::array<QLineEdit*, PoljaDijaloga.size()> polja{};
  for (std::size_t i = 0; i < PoljaDijaloga.size(); ++i) {
    polja[i] = new QLineEdit(QString::fromStdString(p.*PoljaDijaloga[i].Polje), &dijalog);
    polja[i]->setMaxLength(NajduziPodatak);
    polja[i]->setMinimumWidth(360);
    obrazac->addRow(QString::fromUtf8(PoljaDijaloga[i].Natpis), polja[i]);
  }
  auto* gumbi = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dijalog);
  gumbi->button(QDialogButtonBox::Cancel)->setText("Odustani");
  QObject::connect(gumbi, &QDialogButtonBox::accepted, &dijalog, &QDialog::accept);
  QObject::connect(gumbi, &QDialogButtonBox::rejected, &dijalog, &QDialog::reject);
  obrazac->addRow(gumbi);
  if (dijalog.exec() != QDialog::Accepted) return std::nullopt;
  // Fields the dialog does not show (the project's identifier) stay as they were.
  TPodaciProjekta novi = p;
  for (std::size_t i = 0; i < PoljaDijaloga.size(); ++i)
    novi.*PoljaDijaloga[i].Polje = OcisceniPodatak(polja[i]->text());
  return novi;
}

void TfrmGlavna::PodaciProjekta() {
  const std::optional<TPodaciProjekta> novi = Sucelje_.PodaciProjekta(Projekt_);
  if (!novi || *novi == Projekt_) return;
  Projekt_ = *novi;
  // The title block reads them; no result depends on them, so the calculated sheet is only
  // redrawn and the exports take them at once.
  Ulaz_.Projekt = Projekt_;
  OsvjeziNaslov();
  if (!Izracunato_) return;
  Naredba([this] {
    TCrtez crtez(50);
    CrtajNacrtArmature(Ulaz_, Rezultat_, crtez, true);
    Pogled(2)->PostaviSliku(EmfSlika(crtez, crtez.Format.Sirina + 4, crtez.Format.Visina + 4));
  });
}

}  // namespace zopra

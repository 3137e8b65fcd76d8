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
#include <tuple>

namespace zopra {
namespace {

// As many characters as the project file keeps of a field (and of the title).
constexpr int NajduziPodatak = 200;

struct TPoljeDijaloga {
  const char* Natpis;
  std::string TPodaciProjekta::*Polje;
};
// In the order of the title block, from the office down to the signatures.
constexpr std::array<TPoljeDijaloga, 21> PoljaDijaloga{{
    {"Projektni ured:", &TPodaciProjekta::Tvrtka},
    {"Adresa ureda:", &TPodaciProjekta::AdresaTvrtke},
    {"Investitor:", &TPodaciProjekta::Investitor},
    {"Građevina:", &TPodaciProjekta::Gradjevina},
    {"Lokacija:", &TPodaciProjekta::Lokacija},
    {"Sadržaj nacrta:", &TPodaciProjekta::Sadrzaj},
    {"Faza projekta:", &TPodaciProjekta::Faza},
    {"Broj projekta:", &TPodaciProjekta::BrojProjekta},
    {"ZOP / TD:", &TPodaciProjekta::BrojZOP},
    {"Broj nacrta:", &TPodaciProjekta::BrojNacrta},
    {"List:", &TPodaciProjekta::List},
    {"Ukupno listova:", &TPodaciProjekta::Listova},
    {"Status:", &TPodaciProjekta::Status},
    {"Revizija:", &TPodaciProjekta::Revizija},
    {"Datum:", &TPodaciProjekta::Datum},
    {"Projektant:", &TPodaciProjekta::Projektant},
    {"Broj ovlaštenja:", &TPodaciProjekta::Ovlastenje},
    {"Kontrolirao:", &TPodaciProjekta::Kontrolirao},
    {"Odobrio:", &TPodaciProjekta::Odobrio},
    {"Etaža:", &TPodaciProjekta::Etaza},
    {"Kota etaže [m]:", &TPodaciProjekta::KotaEtaze},
}};

// What an empty field stands for on the sheet, shown greyed in it.
const char* Zamjena(std::string TPodaciProjekta::*polje) {
  if (polje == &TPodaciProjekta::Sadrzaj) return "Nacrt armature – naziv zopre";
  if (polje == &TPodaciProjekta::List || polje == &TPodaciProjekta::Listova) return "1";
  if (polje == &TPodaciProjekta::Status)
    return "za izvedbu (projekt koji ne zadovoljava uvijek: NIJE ZA IZVEDBU)";
  return "";
}

}  // namespace

std::string OcisceniPodatak(const QString& tekst) {
  return TekstZaIspis(tekst.left(NajduziPodatak).trimmed().toStdString());
}

std::optional<TPodaciProjekta> UrediPodatkeProjekta(QWidget* roditelj, const TPodaciProjekta& p) {
  QDialog dijalog(roditelj);
  dijalog.setWindowTitle("Podaci projekta");
  auto* obrazac = new QFormLayout(&dijalog);
  const auto novoPolje = [&](const std::string& tekst, const char* zamjena) {
    auto* polje = new QLineEdit(QString::fromStdString(tekst), &dijalog);
    polje->setMaxLength(NajduziPodatak);
    polje->setMinimumWidth(360);
    polje->setPlaceholderText(QString::fromUtf8(zamjena));
    return polje;
  };
  std::array<QLineEdit*, PoljaDijaloga.size()> polja{};
  for (std::size_t i = 0; i < PoljaDijaloga.size(); ++i) {
    polja[i] = novoPolje(p.*PoljaDijaloga[i].Polje, Zamjena(PoljaDijaloga[i].Polje));
    obrazac->addRow(QString::fromUtf8(PoljaDijaloga[i].Natpis), polja[i]);
  }
  // The revision table, one row a revision: its mark, date and what changed, split by ";".
  std::array<QLineEdit*, std::tuple_size_v<decltype(p.Izmjene)>> izmjene{};
  for (std::size_t i = 0; i < izmjene.size(); ++i) {
    izmjene[i] = novoPolje(p.Izmjene[i], "oznaka; datum; opis izmjene");
    obrazac->addRow(QString::fromUtf8("Izmjena ") + QString::number(i + 1) + ":", izmjene[i]);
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
  for (std::size_t i = 0; i < izmjene.size(); ++i)
    novi.Izmjene[i] = OcisceniPodatak(izmjene[i]->text());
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

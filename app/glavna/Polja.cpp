// The number fields' validity: a field whose text is refused, or that a validation rule refuses,
// is marked at once (colour and the reason as its tip), and every command that would calculate or
// save from the input stops at the first such field, says which it is and puts the cursor there.
#include "app/glavna/CitanjePolja.h"
#include "app/glavna/Glavna.h"
#include "core/ZopraProjekt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>

namespace zopra {
namespace {

// Dark text on a light colour, legible on a light and on a dark theme alike: light red for a
// text that is no number, light orange for a number a validation rule refuses.
constexpr const char* IzgledNeispravnog =
    "QLineEdit { background-color: #ffc8c8; color: #000000; }";
constexpr const char* IzgledPravila = "QLineEdit { background-color: #ffe0b0; color: #000000; }";

// The field's colour and tip: the reason it is refused, or its own tip when it is not.
void PostaviIzgled(QLineEdit* e, const QString& razlog, bool pravilo) {
  const bool neispravno = !razlog.isEmpty() && !pravilo;
  const QString izgled = razlog.isEmpty() ? QString()
                         : pravilo        ? QString(IzgledPravila)
                                          : QString(IzgledNeispravnog);
  e->setProperty("neispravno", neispravno);
  e->setProperty("pravilo", pravilo);
  if (e->styleSheet() != izgled) e->setStyleSheet(izgled);
  const QString savjet = razlog.isEmpty() ? e->property("savjet").toString() : razlog;
  if (e->toolTip() != savjet) e->setToolTip(savjet);
}

}  // namespace

void TfrmGlavna::OsvjeziPolja() {
  // The rule is asked only of an input whose every field reads: a refused text is told first.
  QLineEdit* pravilo = nullptr;
  QString poruka;
  if (!PrvoNeispravnoPolje()) {
    if (const auto p = PrvaGreskaUlaza(ProcitajKontrole())) {
      pravilo = PoljePravila(*p);
      poruka = QString::fromStdString(*p);
    }
  }
  for (QLineEdit* e : BrojcanaPolja_) {
    const TCitanjePolja c = CitajPolje(e);
    if (!c.Vrijednost)
      PostaviIzgled(e, c.Razlog, false);
    else
      PostaviIzgled(e, e == pravilo ? poruka : QString(), e == pravilo);
  }
  // The mesh sheets' and U-bars' fields are open only for a design with meshes; one whose text
  // is refused, or that breaks a rule (the mesh dimensions are tested for every kind), stays
  // open so it can be mended.
  if (K_.TipArmature) {
    const bool mreze = K_.TipArmature->currentIndex() != 0;
    for (QLineEdit* e : {K_.MrezaL, K_.MrezaB, K_.Preklop, K_.RazmakU})
      if (e) e->setEnabled(mreze || e == pravilo || !CitajPolje(e).Vrijednost);
    if (K_.FiU) K_.FiU->setEnabled(mreze);
  }
  // The separating function means something only with a fire requirement, and the floor finish
  // only with the separating function; a field to mend stays open the same way.
  if (K_.Pozar && K_.PozarOdvaja && K_.NegorivaObloga) {
    const bool zahtjev = K_.Pozar->currentIndex() > 0;
    K_.PozarOdvaja->setEnabled(zahtjev);
    QLineEdit* e = K_.NegorivaObloga;
    e->setEnabled((zahtjev && K_.PozarOdvaja->isChecked()) || e == pravilo ||
                  !CitajPolje(e).Vrijednost);
  }
}

QLineEdit* TfrmGlavna::PrvoNeispravnoPolje() const {
  for (QLineEdit* e : BrojcanaPolja_)
    if (!CitajPolje(e).Vrijednost) return e;
  return nullptr;
}

bool TfrmGlavna::PoljaIspravna(const QString& posljedica) {
  QLineEdit* polje = PrvoNeispravnoPolje();
  if (!polje) return true;
  OsvjeziPolja();
  Sucelje_.Greska(CitajPolje(polje).Razlog + "\n" + posljedica);
  DajFokus(polje);
  return false;
}

void TfrmGlavna::DajFokus(QLineEdit* polje) {
  // The field may lie below the panel's visible part.
  for (QWidget* w = polje->parentWidget(); w; w = w->parentWidget())
    if (auto* svitak = qobject_cast<QScrollArea*>(w)) {
      svitak->ensureWidgetVisible(polje);
      break;
    }
  polje->setFocus(Qt::OtherFocusReason);
  polje->selectAll();
}

}  // namespace zopra

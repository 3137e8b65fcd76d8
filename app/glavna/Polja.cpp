// The number fields' validity: a field whose text is refused is marked at once (colour and the
// reason as its tip), and every command that would calculate or save from the input stops at
// the first such field, says which it is and puts the cursor there.
#include "app/glavna/CitanjePolja.h"
#include "app/glavna/Glavna.h"
#include "core/ZopraProjekt.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>

namespace zopra {
namespace {

// Light red under dark text: legible on a light and on a dark theme alike.
constexpr const char* IzgledNeispravnog =
    "QLineEdit { background-color: #ffc8c8; color: #000000; }";

}  // namespace

void TfrmGlavna::OznaciPolje(QLineEdit* polje) {
  const TCitanjePolja c = CitajPolje(polje);
  const bool neispravno = !c.Vrijednost;
  if (neispravno == polje->property("neispravno").toBool() &&
      (!neispravno || polje->toolTip() == c.Razlog))
    return;
  polje->setProperty("neispravno", neispravno);
  polje->setStyleSheet(neispravno ? QString(IzgledNeispravnog) : QString());
  polje->setToolTip(neispravno ? c.Razlog : polje->property("savjet").toString());
}

void TfrmGlavna::OsvjeziMreznaPolja() {
  if (!K_.TipArmature) return;
  const bool mreze = K_.TipArmature->currentIndex() != 0;
  // A field whose text is refused, or that breaks a validation rule (the mesh dimensions are
  // tested for every kind), stays open so it can be mended.
  QLineEdit* pravilo = nullptr;
  if (!mreze) {
    if (const auto poruka = PrvaGreskaUlaza(ProcitajKontrole())) pravilo = PoljePravila(*poruka);
  }
  for (QLineEdit* e : {K_.MrezaL, K_.MrezaB, K_.Preklop, K_.RazmakU})
    if (e) e->setEnabled(mreze || e == pravilo || !CitajPolje(e).Vrijednost);
  if (K_.FiU) K_.FiU->setEnabled(mreze);
}

QLineEdit* TfrmGlavna::PrvoNeispravnoPolje() const {
  for (QLineEdit* e : BrojcanaPolja_)
    if (!CitajPolje(e).Vrijednost) return e;
  return nullptr;
}

bool TfrmGlavna::PoljaIspravna(const QString& posljedica) {
  QLineEdit* polje = PrvoNeispravnoPolje();
  if (!polje) return true;
  OznaciPolje(polje);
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

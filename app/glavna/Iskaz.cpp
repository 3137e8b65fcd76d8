// The schedule grid: texts only, every number comes formatted from the schedule rows.
#include "app/glavna/Iskaz.h"

#include "app/glavna/Interno.h"

#include <QHeaderView>
#include <QTableWidget>

namespace zopra {

QTableWidget* NapraviIskaz(QWidget* roditelj) {
  auto* t = new QTableWidget(1, 8, roditelj);
  t->verticalHeader()->hide();
  t->verticalHeader()->setDefaultSectionSize(20);
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setHorizontalHeaderLabels(
      {"Poz", "Opis", "Oblik", "Ø [mm]", "L [m]", "n [kom]", "Ukupno [m]", "Masa [kg]"});
  const int sirine[] = {40, 210, 140, 60, 60, 60, 80, 80};
  for (int i = 0; i < 8; ++i) t->setColumnWidth(i, sirine[i]);
  return t;
}

void PopuniIskaz(QTableWidget* tablica, const std::vector<std::vector<std::string>>& redovi) {
  tablica->clearContents();
  tablica->setRowCount(redovi.empty() ? 0 : static_cast<int>(redovi.size()) - 1);
  for (std::size_t r = 1; r < redovi.size(); ++r) {
    for (std::size_t s = 0; s < redovi[r].size(); ++s) {
      if (redovi[r][s].empty()) continue;
      // The diameter is shown with its sign, as on the drawing and in the report: "fi 8" -> "Ø8".
      QString tekst = glavna::Qt8(redovi[r][s]);
      if (tekst.startsWith(QStringLiteral("fi "))) tekst = QStringLiteral("Ø") + tekst.mid(3);
      auto* celija = new QTableWidgetItem(tekst);
      // Descriptions and shapes read from the left, numbers from the right.
      if (s != 1 && s != 2) celija->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      tablica->setItem(static_cast<int>(r - 1), static_cast<int>(s), celija);
    }
  }
}

}  // namespace zopra

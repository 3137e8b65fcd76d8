// The schedule grid: texts only, every number comes formatted from the schedule rows.
#include "app/glavna/Iskaz.h"

#include "app/glavna/Interno.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

namespace zopra {

QTableWidget* NapraviIskaz(QWidget* roditelj) {
  auto* t = new QTableWidget(1, 11, roditelj);
  t->verticalHeader()->hide();
  t->verticalHeader()->setDefaultSectionSize(20);
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setHorizontalHeaderLabels({"Poz", "Opis", "Oblik", "Ø [mm]", "L [m]", "n [kom]", "Ukupno [m]",
                                "Masa [kg]", "ISO 3766", "Trn [mm]", "L rez. [m]"});
  const int sirine[] = {40, 210, 140, 60, 60, 60, 80, 80, 70, 70, 80};
  for (int i = 0; i < 11; ++i) t->setColumnWidth(i, sirine[i]);
  // Ctrl+C and the context menu copy the rows as a table a spreadsheet takes.
  auto* kopiraj = new QAction("Kopiraj tablicu", t);
  kopiraj->setShortcut(QKeySequence::Copy);
  kopiraj->setShortcutContext(Qt::WidgetShortcut);
  QObject::connect(kopiraj, &QAction::triggered, t,
                   [t] { QGuiApplication::clipboard()->setText(IskazKaoTekst(t)); });
  t->addAction(kopiraj);
  t->setContextMenuPolicy(Qt::ActionsContextMenu);
  return t;
}

QString IskazKaoTekst(const QTableWidget* t) {
  int prvi = 0, zadnji = t->rowCount() - 1;
  const QList<QTableWidgetSelectionRange> odabrano = t->selectedRanges();
  if (!odabrano.isEmpty()) {
    prvi = zadnji = odabrano.front().topRow();
    for (const QTableWidgetSelectionRange& r : odabrano) {
      prvi = std::min(prvi, r.topRow());
      zadnji = std::max(zadnji, r.bottomRow());
    }
  }
  QStringList redovi;
  QStringList zaglavlje;
  for (int s = 0; s < t->columnCount(); ++s)
    zaglavlje << (t->horizontalHeaderItem(s) ? t->horizontalHeaderItem(s)->text() : QString());
  redovi << zaglavlje.join('\t');
  for (int r = prvi; r <= zadnji; ++r) {
    QStringList celije;
    for (int s = 0; s < t->columnCount(); ++s)
      celije << (t->item(r, s) ? t->item(r, s)->text() : QString());
    redovi << celije.join('\t');
  }
  return redovi.join('\n') + '\n';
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

// The "Iskaz armature" page: a grid of eleven resizable columns under one header row (the
// schedule's eight, then the bending schedule's shape code, mandrel and cutting length).
#pragma once

#include <QString>

#include <string>
#include <vector>

class QTableWidget;
class QWidget;

namespace zopra {

// The empty grid: the header "Poz", "Opis", …, "Masa [kg]" with its column widths and one row.
QTableWidget* NapraviIskaz(QWidget* roditelj);

// Fills the grid with the rows of the schedule (RedoviIskaza: the header first, which the grid
// already shows); the last row of the schedule is the grid's last row.
void PopuniIskaz(QTableWidget* tablica, const std::vector<std::vector<std::string>>& redovi);

// The rows as tab-separated text under the header line, one row a line: the selected rows (from
// the first to the last row a selection touches, every column), all rows without a selection.
QString IskazKaoTekst(const QTableWidget* tablica);

}  // namespace zopra

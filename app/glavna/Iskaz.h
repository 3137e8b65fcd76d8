// The "Iskaz armature" page: a grid of eight resizable columns under one header row.
#pragma once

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

}  // namespace zopra

// The "Optimizacija" dialog: the thinnest slab of each reinforcement kind and the three kinds at
// the entered thickness, as two tables. The user takes a row; the window then sets the thickness
// and kind (or only the kind) into its input and calculates.
#pragma once

#include "core/ZopraOptimizacija.h"

#include <QDialog>

#include <cstdint>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace zopra {

// What the user took: a row of the thinnest-slab table gives its thickness and kind, a row of the
// kinds table its kind only.
struct TOdabirOptimizacije {
  std::optional<double> h;  // m
  std::uint8_t TipArmature = 0;
};

// Writes the choice into the input: the thickness when taken, and the kind.
void PrimijeniOdabir(const TOdabirOptimizacije& odabir, TUlaz& ulaz);

class TOptimizacijaDijalog : public QDialog {
  Q_OBJECT

 public:
  // Runs both searches for the input (validated or not: a fault is shown in place of a table).
  TOptimizacijaDijalog(const TUlaz& ulaz, const TKatalogMreza& katalog,
                       QWidget* roditelj = nullptr);

  // The row taken when the dialog was accepted; nothing when it was closed.
  std::optional<TOdabirOptimizacije> Odabir() const { return odabir_; }
  // Writes the choice into the input: true when something was taken.
  bool Primijeni(TUlaz& ulaz) const;

  QTableWidget* TablicaDebljina() const { return debljine_; }
  QTableWidget* TablicaVrsta() const { return vrste_; }

 private:
  void PopuniDebljine();
  void PopuniVrste();
  void OsvjeziGumbe();
  void PreuzmiDebljinu();
  void PreuzmiVrstu();

  TUlaz ulaz_;
  const TKatalogMreza& katalog_;
  TNajmanjeDebljine najmanje_;
  TUsporedbaVrsta usporedba_;
  std::optional<TOdabirOptimizacije> odabir_;

  QCheckBox* polaCm_ = nullptr;
  QLabel* porukaDebljina_ = nullptr;
  QLabel* porukaVrsta_ = nullptr;
  QTableWidget* debljine_ = nullptr;
  QTableWidget* vrste_ = nullptr;
  QPushButton* uzmiDebljinu_ = nullptr;
  QPushButton* uzmiVrstu_ = nullptr;
};

}  // namespace zopra

// The chapters of the calculation report, shared between the files of report/izvjestaj;
// nothing outside includes it. Each writer appends its chapter to the report in order.
#pragma once

#include "report/ZopraIzvjestaj.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace zopra::izvjestaj {

// A table row: the cells joined by "|"; a "|" inside a cell is written as the broken bar "¦".
std::string Red(std::initializer_list<std::string_view> celije);

// The title page: title, status, the project's data, the revision table; datum as printed.
void PisiNaslovnu(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r, const std::string& datum);
void PisiUlaznePodatke(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r);     // 1
void PisiOpterecenje(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r);       // 2
void PisiRezneSile(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r);         // 3
void PisiNosivost(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r);          // 4
void PisiOtpornostNaPozar(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r);  // 4, its last
void PisiUporabivost(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r);       // 5
void PisiOdabranuArmaturu(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r);  // 6
void PisiIskaz(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r,              // 7
               const TKatalogMreza& katalog);
void PisiZakljucak(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r);  // 8

// Chapter 3 of a one-way slab: the end zones designed from the plate, the central part as a strip.
void PisiKrajnjeZone(TIzvjestaj& iz, const TUlaz& u, const TRezultat& r);

// Renumbers the sections of every numbered chapter 1, 2, ... in the order they stand.
void NumerirajOdjeljke(TIzvjestaj& iz);

}  // namespace zopra::izvjestaj

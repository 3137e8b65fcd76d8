// Steps of the calculation shared between the files of core/calc; nothing outside includes it.
#pragma once

#include "core/ZopraCalc.h"

namespace zopra::calc {

// Detailing lengths of the top reinforcement and U-bars.
void DuljineArmature(const TUlaz& u, TRezultat& r);
// Empties Pozicije, Listovi and MrezeRekap, then lays out the bar positions and the chairs.
void PopisPozicija(const TUlaz& u, TRezultat& r);
// Bottom mesh sheets, then top meshes over edges 1..4, and the mesh schedule.
void PolozMreze(const TUlaz& u, TRezultat& r);
// Bar recapitulation, steel masses, concrete volume and formwork area.
void Kolicine(const TUlaz& u, TRezultat& r);

}  // namespace zopra::calc

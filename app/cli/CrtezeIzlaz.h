// The three drawings of a calculated slab as EMF pictures for the batch front end, optionally
// rendered to PNG beside them, and the reinforcement plan as DXF.
#pragma once

#include "app/cli/Izlazi.h"
#include "core/ZopraCalc.h"
#include "core/ZopraTypes.h"

// PNG previews: pixels per millimetre of paper.
inline constexpr double PikselaPoMm = 8;

// Adds "staticki_sustav.emf", "momenti.emf" (boxes 200 x 200 and 300 x 160 mm) and
// "nacrt_armature.emf" (the issued sheet with its schedules at its scale, MjerilaNacrta, the
// sheet with 2 mm blank around it) to the outputs and, with png, the same names as ".png"; with
// pdf "nacrt_armature.pdf", the sheet on one page of its format at its scale; then
// "nacrt_armature.dxf", the sheet in model millimetres for plotting at that scale. Throws
// std::runtime_error naming the file that could not be written.
void PisiCrteze(const zopra::TUlaz& ulaz, const zopra::TRezultat& rez, TIzlaziRada& izlazi,
                bool png, bool pdf = false);

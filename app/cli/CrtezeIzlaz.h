// The three drawings of a calculated slab as EMF pictures for the batch front end, optionally
// rendered to PNG beside them, and the reinforcement plan as DXF.
#pragma once

#include "core/ZopraCalc.h"
#include "core/ZopraTypes.h"

#include <filesystem>
#include <ostream>

// Writes "staticki_sustav.emf", "momenti.emf" and "nacrt_armature.emf" (boxes 200 x 200,
// 300 x 160 and 297 x 420 mm; the plan with its schedules) into mapa and, with png, the same
// names as ".png" at 8 pixels per millimetre; then "nacrt_armature.dxf", the plan with its
// schedules in model millimetres for plotting at 1:50. Names each written file on izvjesce. Throws
// std::runtime_error naming the file that could not be written.
void PisiCrteze(const zopra::TUlaz& ulaz, const zopra::TRezultat& rez,
                const std::filesystem::path& mapa, bool png, std::ostream& izvjesce);

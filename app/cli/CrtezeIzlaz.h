// The static system and the bending moments of a calculated slab as EMF pictures for the batch
// front end, optionally rendered to PNG beside them.
#pragma once

#include "core/ZopraCalc.h"
#include "core/ZopraTypes.h"

#include <filesystem>
#include <ostream>

// Writes "staticki_sustav.emf" and "momenti.emf" (boxes 200 x 200 and 300 x 160 mm, as the
// window shows them) into mapa and, with png, "staticki_sustav.png" and "momenti.png" at
// 8 pixels per millimetre; names each written file on izvjesce. Throws std::runtime_error
// naming the file that could not be written.
void PisiCrteze(const zopra::TUlaz& ulaz, const zopra::TRezultat& rez,
                const std::filesystem::path& mapa, bool png, std::ostream& izvjesce);

// The bar list for bending machines in the BVBS exchange format (.abs): one BF2D record per bar
// position of the schedule, with the project, drawing and revision of the project data, the
// bar's diameter, grade, mandrel, cutting length, count and mass, its legs and bend angles, and
// the checksum of the BVBS guideline.
#pragma once

#include "core/ZopraCalc.h"
#include "core/ZopraTypes.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zopra {

// The checksum block's number of a record's text up to and including the "C" of "@C":
// 96 - (sum of its character codes mod 32).
int KontrolniBrojBvbs(std::string_view tekstDoC);

// The BF2D record of one position, "BF2D@Hj…@C<n>@" without its line end; n bars.
std::string ZapisBvbs(const TPodaciProjekta& projekt, const TPozicija& poz, std::int32_t n);

// Every position of the schedule as a BF2D record, lines ended by CR LF; nothing for a slab
// without bars.
std::string BvbsTekst(const TUlaz& ulaz, const TRezultat& rez);

// Writes the list to the named file, replacing it only when the whole file was written;
// throws std::runtime_error naming the file.
void SpremiBvbs(const TUlaz& ulaz, const TRezultat& rez, const std::filesystem::path& datoteka);

}  // namespace zopra

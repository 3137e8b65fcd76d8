// zopra-cli --najmanja-debljina and --usporedi-vrste: the thinnest slab of each reinforcement
// kind and the kinds side by side, as aligned text tables or JSON.
#pragma once

#include "core/ZopraOptimizacija.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <string>

namespace zopra {

nlohmann::ordered_json NajmanjaDebljinaUJson(const TNajmanjeDebljine& n);
nlohmann::ordered_json UsporedbaVrstaUJson(const TUsporedbaVrsta& t);

// Columns padded to their widest cell, counted in characters; two blanks between columns.
std::string TablicaUTekst(const TTablicaTeksta& t);

// Runs the asked searches for the input and prints them on izlaz. A fault of the input goes to
// greske; the result is then 2, else 0.
int IspisiOptimizaciju(const TUlaz& u, bool najmanjaDebljina, bool usporediVrste, int korakMm,
                       bool json, std::ostream& izlaz, std::ostream& greske);

}  // namespace zopra

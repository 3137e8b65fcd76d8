// Never builds: core may not see the drawing layer. Compiled only by the test
// Slojevi.CoreNeVidiCrtez, which expects the compiler to miss the header.
#include "core/ZopraTypes.h"
#include "drawing/ZopraCrtez.h"

int zopra_slojevi_nedostupno() { return 0; }

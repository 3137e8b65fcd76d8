// Another layer may not.
#include "core/ZopraTypes.h"
#include "core/calc/Interno.h"

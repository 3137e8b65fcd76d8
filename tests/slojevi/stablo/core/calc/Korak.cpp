// Its own folder may include it.
#include "core/calc/Interno.h"

// The mirrored test folder may include it.
#include "core/calc/Interno.h"

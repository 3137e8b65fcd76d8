// A private header of core/calc.
#pragma once

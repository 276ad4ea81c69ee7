// Areas at a scale: a length on the map is Scale times as long in nature, so an area is Scale²
// times as large. Areas are in the base unit of the area table (mm², UnitTables.h).
#pragma once

#include "units/Units.h"

#include <string>

// MapBase × Scale², kept extended until the end. A result beyond the range of doubles raises
// EOverflow (FloatMath.h); an infinite operand gives an infinite result, 0 × inf EInvalidOp.
//   100 (1 cm²), 20000 -> 4e10 (4 ha);  645.16 (1 in²), 24000 -> 371612160000
double NatureAreaAt(double MapBase, double Scale);

// NatureBase / Scale², the way back. A scale of 0 raises EZeroDivide (EInvalidOp for an area
// of 0 too); a result beyond the range of doubles raises EOverflow.
//   4e10, 20000 -> 100
double MapAreaAt(double NatureBase, double Scale);

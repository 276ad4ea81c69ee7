// The area as printed maps state it: one of the map unit of area, and what that area is in
// nature at the scale.
#pragma once

#include "units/Units.h"

#include <string>

// "1 <map unit> = <A> <unit>", where A is one map unit of area in nature at 1:Scale, written
// with DoubleToStr and the process-wide decimal separator. For a metric map unit A is given in
// ha, or in m² below 1 ha; for an imperial one (in², ft², yd², ac, mi²) in ac, or in ft² below
// 1 ac ("below" as written: 0.9999999999999999 ha counts as 1 ha). A map unit outside the area
// table is answered in itself; a spoken unit missing from Units is skipped. Empty when MapUnit
// is none, and when A is beyond the range of doubles or infinite.
//   20000, cm² -> "1 cm² = 4 ha";  5000, cm² -> "1 cm² = 2500 m²"
//   24000, in² -> "1 in² = 91.8273645546373 ac";  1, in² -> "1 in² = 0.00694444444444444 ft²"
std::string AreaInWords(double Scale, const TOneUnit *MapUnit, const TUnits &Units);
// The same with the decimal separator Separator.
std::string AreaInWords(double Scale, const TOneUnit *MapUnit, const TUnits &Units, char Separator);

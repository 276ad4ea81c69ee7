// The scale as printed maps state it: one of the map unit, and what that length is in nature.
#pragma once

#include "numtext/PrintedScale.h"
#include "units/Units.h"

#include <string>
#include <string_view>

// "1 <map unit> = <L> <unit>", where L is one map unit in nature at 1:Scale, written with
// DoubleToStr and the process-wide decimal separator, its digits grouped as Language prints
// them (GroupDigits). L is given in the largest unit of the
// map unit's system in which it is at least 1 (as written, so 0.9999999999999999 km counts
// as 1 km), else in the map unit itself. The systems and the units spoken in them come from
// the shipped length table (UnitTables.h):
//   metric (mm, cm, dm, m, km): km, then m;  inch, ft, yd, mi: mi, then ft;  nmi: nmi.
// A map unit outside the table, or a spoken unit missing from Units, is skipped. Units are
// named as in the table, except the inch in Swedish: "tum". Judged on
// the magnitude, so a negative scale reads like a positive one with a minus sign.
// Empty when MapUnit is none, and when L is beyond the range of doubles or infinite.
//   200000, mm -> "1 mm = 200 m";  200000, cm -> "1 cm = 2 km";  24000, inch -> "1 inch = 2000 ft"
//   63360, inch -> "1 inch = 1 mi";  50, cm -> "1 cm = 50 cm";  2500, mm, "," -> "1 mm = 2,5 m"
//   24000, inch, English -> "1 inch = 2,000 ft";  24000, inch, Swedish -> "1 tum = 2000 ft"
//   1e11, mm, Finnish -> "1 mm = 100\u00A0000 km"
std::string ScaleInWords(double Scale, const TOneUnit *MapUnit, const TUnits &Units,
                         TNumberLanguage Language);

// A menu caption of a scale, "1:&50000", with the scale's digits grouped as Language prints a
// scale (GroupDigits) and its access letter "&" before the same digit as before:
//   "1:&50000" fi -> "1:&50\u00A0000";  "1:10000&0" en -> "1:100,00&0";  "1:25000" sv -> "1:25\u00A0000"
std::string GroupedScaleCaption(std::string_view Caption, TNumberLanguage Language, char Separator);

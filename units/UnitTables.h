// The unit tables the program ships, as definition lines for TUnits, with what the scale in
// words needs to know of each unit. The one place the units and their factors are written.
#pragma once

#include "numtext/PrintedScale.h"
#include "units/Units.h"

#include <string>
#include <string_view>
#include <vector>

// Units a printed map states its scale in, grouped as people count them: a length is said in
// the same system as the map unit.
enum class TUnitSystem { Metric, Imperial, Nautical };

// One unit of a shipped table, lengths or areas.
struct TShippedUnit
{
    std::string_view Line; // "name,factor" in millimetres (square millimetres for areas)
    TUnitSystem System;
    // A unit the scale or area in words may give the nature side in (km and m, mi and ft,
    // nmi; ha and m², ac and ft²).
    bool SpokenInWords;
};

// mm, cm, dm, m, km, inch, then ft, yd, mi and nmi: the international foot and yard, the
// statute mile and the nautical mile of published map tables. The millimetre is the base.
const std::vector<TShippedUnit> &LengthUnits();

// The lines of LengthUnits(), for TUnits::SetItems.
std::vector<std::string> LengthUnitLines();

// The row of the shipped length unit named Name (exactly, as the table spells it), or none.
const TShippedUnit *FindLengthUnit(std::string_view Name);

// Areas: mm², cm², dm², m², a, ha, km², then in², ft², yd², ac (the international acre,
// 4 046.856 422 4 m²) and mi² (640 ac). The names are written with "²" (UTF-8).
const std::vector<TShippedUnit> &AreaUnits();

// The lines of AreaUnits(), for TUnits::SetItems.
std::vector<std::string> AreaUnitLines();

// The row of the shipped area unit named Name (exactly, as the table spells it), or none.
const TShippedUnit *FindAreaUnit(std::string_view Name);

// The units of Units that words about MapUnit (the scale or area in words) may give the
// nature side in: those of Table in MapUnit's system that are SpokenInWords and have a factor,
// largest first. None when MapUnit is not of Table.
//   inch, lengths -> mi, ft;  cm², areas -> ha, m²;  nmi -> nmi
std::vector<const TOneUnit *> SpokenUnits(const TOneUnit &MapUnit, const TUnits &Units,
                                          const std::vector<TShippedUnit> &Table);

// At least 1 as a person reads it: 15 digits may round a value just below 1 up to "1".
bool AtLeastOneAsWritten(double X);

// The name of the area unit a typed text means when it spells it without "²": "2" or "^2"
// after a length ("cm2", "m^2"), or "sq" before one ("sq ft", "sq. mi", "sqm"), letter case
// ignored and blanks around the text skipped. Empty for any other text, the table's own
// names included (those a selector finds by themselves).
//   "cm2" -> "cm²";  "KM2" -> "km²";  "sq ft" -> "ft²";  "sq mi" -> "mi²";  "ha" -> ""
std::string AreaUnitForWritten(std::string_view Typed);

// Every word a person writes for a length of the shipped table: each table name and its
// written forms in Finnish, Swedish and English, singular and plural ("inch", "inches", "in",
// "tuuma", "tum"; "nautical mile", "meripeninkulma", "sjömil", "NM"; "metri", "metriä"), folded
// as FoldCase folds them, with the length in millimetres; and the Scandinavian mile of 10 km
// ("mil", "peninkulma"), which the table does not offer; and the inch and foot marks " and '.
// The words the printed-scale reader takes.
const std::vector<TLengthWord> &LengthWords();

// The name of the shipped unit Text stands for: a table name or a written form, letter case
// and the blanks around it ignored; empty for none, and for the Scandinavian mile.
//   "Inches" -> "inch";  " NM " -> "nmi";  "metriä" -> "m";  "KM" -> "km";  "mil" -> ""
std::string_view LengthUnitFor(std::string_view Text);

// LengthUnitFor as a selector of lengths takes it (TUnitComboBox::SetWrittenForms).
inline std::string LengthUnitForWritten(std::string_view Text)
{
    return std::string(LengthUnitFor(Text));
}

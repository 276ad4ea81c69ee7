// What the tool windows follow of the main window: its scale and its two units, copied, so
// that a tool's rules never reach into the window.
#pragma once

#include "core/ToolProblem.h"
#include "numtext/PrintedScale.h"
#include "units/UnitTables.h"
#include "units/Units.h"

#include <optional>
#include <string>

struct TFollowed
{
    double Scale = 0;
    // None while the main window's selector names no unit.
    std::optional<TOneUnit> MapUnit;
    std::optional<TOneUnit> NatureUnit;
    // The selectors' texts: what a tool names when a unit is missing ("furlong").
    std::string MapUnitText = {};
    std::string NatureUnitText = {};
};

// The system of a unit of the shipped length table, by its name; none for any other unit.
//   km -> Metric;  ft -> Imperial;  nmi -> Nautical
std::optional<TUnitSystem> SystemOf(const TOneUnit &Unit);

// The scale as our windows write it: "1:" and the denominator, its digits grouped as Language
// prints them (GroupDigits), with the decimal separator Separator.
//   25000, Finnish, ',' -> "1:25\u00A0000";  24000, English, '.' -> "1:24,000"
std::string ScaleLine(double Scale, TNumberLanguage Language, char Separator);

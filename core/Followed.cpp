/*
 * Finds a unit's system through the shipped length table and writes scales as ratios.
 */
#include "core/Followed.h"

#include "numtext/DoubleSt.h"

std::optional<TUnitSystem> SystemOf(const TOneUnit &Unit)
{
    // Only the name is looked up.
    if (const TShippedUnit *Row = FindLengthUnit(Unit.Name))
        return Row->System;
    return std::nullopt;
}

std::string ScaleLine(double Scale, TNumberLanguage Language, char Separator)
{
    return "1:" + GroupDigits(DoubleToStr(Scale, Separator), Language, Separator);
}

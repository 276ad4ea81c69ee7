/*
 * Works out one map unit's area in nature in base units, then goes through the spoken units in the
 * order SpokenUnits gives them and writes the sentence in the one it stops at. Math errors and
 * infinite areas end in an empty string, not an exception.
 */
#include "tools/area/AreaWords.h"

#include "floatmath/FloatMath.h"
#include "numtext/DoubleSt.h"
#include "tools/area/AreaScale.h"
#include "units/UnitTables.h"

#include <cmath>
#include <vector>

std::string AreaInWords(double Scale, const TOneUnit *MapUnit, const TUnits &Units)
{
    return AreaInWords(Scale, MapUnit, Units, DecimalSeparator());
}

std::string AreaInWords(double Scale, const TOneUnit *MapUnit, const TUnits &Units, char Separator)
{
    if (!MapUnit)
        return {};
    try {
        const double Nature = NatureAreaAt(MapUnit->ToBase(1), Scale);
        if (!std::isfinite(Nature))
            return {};

        // The largest spoken unit it is at least 1 of, else the smallest one (m², ft²), else
        // the map unit itself.
        const TOneUnit *Shown = MapUnit;
        const std::vector<const TOneUnit *> Spoken = SpokenUnits(*MapUnit, Units, AreaUnits());
        // At 5000, 1 cm² is 2.5e9 mm², only 0.25 ha, so the loop goes on to m² and stops at 2500.
        for (const TOneUnit *Target : Spoken) {
            Shown = Target;
            if (AtLeastOneAsWritten(Target->FromBase(Nature)))
                break;
        }
        if (Shown->Factor == 0)
            return {};
        const double Area = Shown->FromBase(Nature);
        if (!std::isfinite(Area))
            return {};
        return "1 " + MapUnit->Name + " = " + DoubleToStr(Area, Separator) + " " + Shown->Name;
    } catch (const EMathError &) {
        return {};
    }
}

#include "ScaleWords.h"

#include "DoubleSt.h"
#include "FloatMath.h"
#include "UnitTables.h"

#include <cmath>
#include <vector>

namespace {

// Base units in Unit, or nothing usable (a unit of factor 0, or a result out of range).
bool InUnit(double Base, const TOneUnit &Unit, double &Result)
{
    if (Unit.Factor == 0)
        return false;
    Result = Unit.FromBase(Base);
    return std::isfinite(Result);
}

} // namespace

std::string ScaleInWords(double Scale, const TOneUnit *MapUnit, const TUnits &Units,
                         TNumberLanguage Language)
{
    if (!MapUnit)
        return {};
    try {
        // One map unit in nature, in base units, as the recalculation computes it.
        const double Nature = ToDouble(ExtMul(ExtAdd(MapUnit->Factor, MapUnit->Offset), Scale));
        if (!std::isfinite(Nature))
            return {};

        const TOneUnit *Shown = MapUnit;
        double Length = 0;
        bool Found = false;
        for (const TOneUnit *Target : SpokenUnits(*MapUnit, Units, LengthUnits())) {
            if (InUnit(Nature, *Target, Length) && AtLeastOneAsWritten(Length)) {
                Shown = Target;
                Found = true;
                break;
            }
        }
        if (!Found && !InUnit(Nature, *MapUnit, Length))
            return {};
        return "1 " + MapUnit->Name + " = "
                + GroupDigits(DoubleToStr(Length), Language, DecimalSeparator()) + " "
                + Shown->Name;
    } catch (const EMathError &) {
        return {};
    }
}

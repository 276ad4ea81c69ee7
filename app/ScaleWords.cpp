#include "ScaleWords.h"

#include "DoubleSt.h"
#include "FloatMath.h"
#include "UnitTables.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Where the map unit is one of the shipped table, the lengths it may be spoken in: the units
// of its system that the scale in words uses, largest first.
std::vector<const TOneUnit *> SpokenUnits(const TOneUnit &MapUnit, const TUnits &Units)
{
    std::vector<const TOneUnit *> Spoken;
    const TShippedUnit *Row = FindLengthUnit(MapUnit.Name);
    if (!Row)
        return Spoken;
    for (const TUnits::TEntry &Entry : Units.Units()) {
        const TShippedUnit *Other = Entry.Unit ? FindLengthUnit(Entry.Name) : nullptr;
        if (Other && Other->System == Row->System && Other->SpokenInWords)
            Spoken.push_back(Entry.Unit.get());
    }
    std::stable_sort(Spoken.begin(), Spoken.end(),
                     [](const TOneUnit *A, const TOneUnit *B) { return A->Factor > B->Factor; });
    return Spoken;
}

// Base units in Unit, or nothing usable (a unit of factor 0, or a result out of range).
bool InUnit(double Base, const TOneUnit &Unit, double &Result)
{
    if (Unit.Factor == 0)
        return false;
    Result = Unit.FromBase(Base);
    return std::isfinite(Result);
}

// At least 1 as the person reads it: 15 digits may round a value just below 1 up to "1".
bool AtLeastOne(double X)
{
    return std::fabs(X) >= 1 || DoubleToStr(std::fabs(X), '.') == "1";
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
        for (const TOneUnit *Target : SpokenUnits(*MapUnit, Units)) {
            if (InUnit(Nature, *Target, Length) && AtLeastOne(Length)) {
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

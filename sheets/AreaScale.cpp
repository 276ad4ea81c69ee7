#include "AreaScale.h"

#include "DoubleSt.h"
#include "FloatMath.h"
#include "UnitTables.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Where the map unit is one of the shipped table, the areas it may be spoken in: the units of
// its system that the area in words uses, largest first.
std::vector<const TOneUnit *> SpokenUnits(const TOneUnit &MapUnit, const TUnits &Units)
{
    std::vector<const TOneUnit *> Spoken;
    const TShippedArea *Row = FindAreaUnit(MapUnit.Name);
    if (!Row)
        return Spoken;
    for (const TUnits::TEntry &Entry : Units.Units()) {
        const TShippedArea *Other = Entry.Unit ? FindAreaUnit(Entry.Name) : nullptr;
        if (Other && Other->System == Row->System && Other->SpokenInWords && Entry.Unit->Factor)
            Spoken.push_back(Entry.Unit.get());
    }
    std::stable_sort(Spoken.begin(), Spoken.end(),
                     [](const TOneUnit *A, const TOneUnit *B) { return A->Factor > B->Factor; });
    return Spoken;
}

// At least 1 as the person reads it: 15 digits may round a value just below 1 up to "1".
bool AtLeastOne(double X)
{
    return std::fabs(X) >= 1 || DoubleToStr(std::fabs(X), '.') == "1";
}

} // namespace

double NatureAreaAt(double MapBase, double Scale)
{
    return ToDouble(ExtMul(MapBase, ExtMul(Scale, Scale)));
}

double MapAreaAt(double NatureBase, double Scale)
{
    return ToDouble(ExtDiv(NatureBase, ExtMul(Scale, Scale)));
}

std::string AreaInWords(double Scale, const TOneUnit *MapUnit, const TUnits &Units)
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
        const std::vector<const TOneUnit *> Spoken = SpokenUnits(*MapUnit, Units);
        for (const TOneUnit *Target : Spoken) {
            Shown = Target;
            if (AtLeastOne(Target->FromBase(Nature)))
                break;
        }
        if (Shown->Factor == 0)
            return {};
        const double Area = Shown->FromBase(Nature);
        if (!std::isfinite(Area))
            return {};
        return "1 " + MapUnit->Name + " = " + DoubleToStr(Area) + " " + Shown->Name;
    } catch (const EMathError &) {
        return {};
    }
}

#include "ScaleWords.h"

#include "DoubleSt.h"
#include "FloatMath.h"

#include <array>
#include <cmath>
#include <string_view>

namespace {

struct TFamily
{
    std::array<std::string_view, 5> Members;
    std::array<std::string_view, 2> Targets; // largest first; empty names are unused
};

const TFamily Families[] = {
    { { "mm", "cm", "dm", "m", "km" }, { "km", "m" } },
    { { "inch", "ft", "yd", "mi" }, { "mi", "ft" } },
    { { "nmi" }, { "nmi" } },
};

const TFamily *FamilyOf(std::string_view Name)
{
    for (const TFamily &Family : Families)
        for (const std::string_view Member : Family.Members)
            if (!Member.empty() && Member == Name)
                return &Family;
    return nullptr;
}

const TOneUnit *FindUnit(const TUnits &Units, std::string_view Name)
{
    for (const TUnits::TEntry &Entry : Units.Units())
        if (Entry.Unit && Entry.Name == Name)
            return Entry.Unit.get();
    return nullptr;
}

// Base units in Unit, or nothing usable (a unit of factor 0, or a result out of range).
bool InUnit(double Base, const TOneUnit &Unit, double &Result)
{
    if (Unit.Factor == 0)
        return false;
    Result = ToDouble(ExtDiv(ExtSub(Base, Unit.Offset), Unit.Factor));
    return std::isfinite(Result);
}

// At least 1 as the person reads it: 15 digits may round a value just below 1 up to "1".
bool AtLeastOne(double X)
{
    return std::fabs(X) >= 1 || DoubleToStr(std::fabs(X), '.') == "1";
}

} // namespace

std::string ScaleInWords(double Scale, const TOneUnit *MapUnit, const TUnits &Units)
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
        if (const TFamily *Family = FamilyOf(MapUnit->Name)) {
            for (const std::string_view Name : Family->Targets) {
                const TOneUnit *Target = Name.empty() ? nullptr : FindUnit(Units, Name);
                if (Target && InUnit(Nature, *Target, Length) && AtLeastOne(Length)) {
                    Shown = Target;
                    Found = true;
                    break;
                }
            }
        }
        if (!Found && !InUnit(Nature, *MapUnit, Length))
            return {};
        return "1 " + MapUnit->Name + " = " + DoubleToStr(Length) + " " + Shown->Name;
    } catch (const EMathError &) {
        return {};
    }
}

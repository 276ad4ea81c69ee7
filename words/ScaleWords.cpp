#include "words/ScaleWords.h"

#include "floatmath/FloatMath.h"
#include "numtext/DoubleSt.h"
#include "units/UnitTables.h"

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

// A unit's name as Language writes it in words: the table's names are international, but
// Swedish says "tum" for the inch.
std::string Spoken(const std::string &Name, TNumberLanguage Language)
{
    return Language == TNumberLanguage::Swedish && Name == "inch" ? "tum" : Name;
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
        return "1 " + Spoken(MapUnit->Name, Language) + " = "
                + GroupDigits(DoubleToStr(Length), Language, DecimalSeparator()) + " "
                + Spoken(Shown->Name, Language);
    } catch (const EMathError &) {
        return {};
    }
}

std::string GroupedScaleCaption(std::string_view Caption, TNumberLanguage Language, char Separator)
{
    const std::size_t Colon = Caption.find(':');
    if (Colon == std::string_view::npos)
        return std::string(Caption);
    // The digits without the letter's "&", and how many of them come before it.
    std::string Digits;
    std::size_t Letter = std::string_view::npos;
    for (const char C : Caption.substr(Colon + 1)) {
        if (C == '&')
            Letter = Digits.size();
        else
            Digits += C;
    }
    const std::string Grouped = GroupDigits(Digits, Language, Separator);
    std::string Out(Caption.substr(0, Colon + 1));
    std::size_t Seen = 0;
    for (const char C : Grouped) {
        if (C >= '0' && C <= '9' && Seen++ == Letter)
            Out += '&';
        Out += C;
    }
    return Out;
}

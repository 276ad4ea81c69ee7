#include "core/NumberField.h"

#include "floatmath/FloatMath.h"
#include "numtext/DoubleSt.h"

#include <cmath>
#include <limits>
#include <string_view>

namespace {

// Strict: a relative change of exactly this much is applied.
constexpr long double RelativeChangeThreshold = 1e-5L;

// Nothing but blanks and the other white space a line edit keeps (the no-break spaces among
// them), in UTF-8.
bool Blank(std::string_view Text)
{
    static constexpr std::string_view Spaces[] = {
        "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
        "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000",
    };
    while (!Text.empty()) {
        if (Text.front() == ' ' || Text.front() == '\t') {
            Text.remove_prefix(1);
            continue;
        }
        bool Found = false;
        for (const std::string_view Space : Spaces)
            if (Text.starts_with(Space)) {
                Text.remove_prefix(Space.size());
                Found = true;
                break;
            }
        if (!Found)
            return false;
    }
    return true;
}

} // namespace

TFieldReading ReadFieldText(const std::string &Text, double InForce, char Separator,
                            const TTextReader &Reader)
{
    double Number = 0;
    try {
        // No text reads as NaN, so it marks a text that is not a number.
        Number = StrToDouble(Text, std::numeric_limits<double>::quiet_NaN(), Separator);
    } catch (const EOverflow &) {
        return { TReadKind::BeyondRange, InForce };
    }
    if (!std::isnan(Number))
        return { TReadKind::Read, Number };
    std::optional<TTwoReadings> TwoWays;
    if (Reader) {
        TTextReading Read = Reader(Text);
        if (Read.Value)
            return { TReadKind::Read, *Read.Value };
        TwoWays = std::move(Read.TwoWays);
    }
    if (Blank(Text))
        return { TReadKind::Empty, InForce };
    return { TReadKind::NotRead, InForce, std::move(TwoWays) };
}

TFieldMark MarkOf(const TFieldReading &Reading, bool NotComputed, char Separator)
{
    if (NotComputed)
        return { TMarkKind::NotComputed, {} };
    if (Reading.Kind == TReadKind::NotRead && Reading.TwoWays)
        return { TMarkKind::TwoWays, DoubleToStr(Reading.Value, Separator), Reading.TwoWays->Number,
                 DoubleToStr(Reading.TwoWays->AsDecimals, Separator),
                 DoubleToStr(Reading.TwoWays->AsGroups, Separator) };
    if (Reading.Kind == TReadKind::NotRead || Reading.Kind == TReadKind::BeyondRange)
        return { TMarkKind::NotRead, DoubleToStr(Reading.Value, Separator) };
    return {};
}

bool WithinThreshold(double Old, double V)
{
    if (V == 0 || Old == 0)
        return false;
    return std::fabs(ExtDiv(ExtSub(V, Old), V)) < RelativeChangeThreshold;
}

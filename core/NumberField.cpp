/*
 * Turns typed text into a value with a reading kind, and computed values back into text. The value
 * in force travels through each step: a text that gives no number hands it back unchanged, so a
 * field keeps a usable value whatever is typed. Marks are derived from the stored reading.
 */
#include "core/NumberField.h"

#include "floatmath/FloatMath.h"
#include "numtext/Blanks.h"
#include "numtext/DoubleSt.h"

#include <cmath>
#include <limits>

namespace {

// Strict: a relative change of exactly this much is applied.
constexpr long double RelativeChangeThreshold = 1e-5L;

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
    // Blanks are tested after Reader, so Reader is handed an empty text too and may give it a
    // value.
    if (AllBlank(Text))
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
    // V is the divisor below: zero has to leave here, or ExtDiv raises an error.
    if (V == 0 || Old == 0)
        return false;
    // From 2 to 2.0001 the change is about 5e-5, too large to ignore.
    return std::fabs(ExtDiv(ExtSub(V, Old), V)) < RelativeChangeThreshold;
}

void WriteFieldValue(TFieldState &Field, double Value, char Separator)
{
    const double Old = Field.Value();
    // The finite tests come first because an infinite Value makes WithinThreshold divide infinity
    // by infinity, which raises EInvalidOp.
    const bool Keep = std::isfinite(Value) && std::isfinite(Old) && WithinThreshold(Old, Value);
    const double Shown = Keep ? Old : Value;
    Field.Text = DoubleToStr(Shown, Separator);
    // Only the kind comes from reading the text back; the value stays Shown, which the written
    // digits may have rounded.
    Field.Reading = { ReadFieldText(Field.Text, Shown, Separator).Kind, Shown };
    Field.NotComputed = false;
}

void ClearField(TFieldState &Field)
{
    Field.Text.clear();
    Field.Reading = { TReadKind::Empty, Field.Value() };
    Field.NotComputed = false;
}

TReadKind TypeIntoField(TFieldState &Field, const std::string &Text, char Separator,
                        const TTextReader &Reader)
{
    Field.Text = Text;
    Field.NotComputed = false;
    Field.Reading = ReadFieldText(Text, Field.Value(), Separator, Reader);
    return Field.Reading.Kind;
}

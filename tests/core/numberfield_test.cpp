// The numeric field's rules as tables: reading a text, the mark that follows, the threshold.
#include "core/NumberField.h"
#include "floatmath/FloatMath.h"
#include "numtext/PrintedScale.h"
#include "units/UnitTables.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

bool SameBits(double A, double B)
{
    return std::bit_cast<std::uint64_t>(A) == std::bit_cast<std::uint64_t>(B);
}

} // namespace

TEST(NumberField, ReadsATextOrKeepsTheValue)
{
    const TTextReader Printed = [](const std::string &Text) {
        return ReadScaleText(Text, '.', LengthWords());
    };
    const struct
    {
        const char *Text;
        char Separator;
        bool WithReader;
        TReadKind Kind;
        double Value; // with 7 in force
    } Rows[] = {
        { "2.5", '.', false, TReadKind::Read, 2.5 },
        { "2,5", ',', false, TReadKind::Read, 2.5 },
        { "2,5", '.', false, TReadKind::NotRead, 7 },
        { "", '.', false, TReadKind::Empty, 7 },
        { " \u00A0 ", '.', false, TReadKind::Empty, 7 },
        { "-", '.', false, TReadKind::NotRead, 7 },
        { "1e309", '.', false, TReadKind::BeyondRange, 7 },
        { "1e4999", '.', false, TReadKind::Read, Inf },
        { "-0", '.', false, TReadKind::Read, -0.0 },
        { "1:25 000", '.', false, TReadKind::NotRead, 7 },
        { "1:25 000", '.', true, TReadKind::Read, 25000 },
        // A number is read as one first, the printed scale only otherwise.
        { "25", '.', true, TReadKind::Read, 25 },
    };
    for (const auto &Row : Rows) {
        const TFieldReading Read =
                ReadFieldText(Row.Text, 7, Row.Separator, Row.WithReader ? Printed : nullptr);
        EXPECT_EQ(Read.Kind, Row.Kind) << Row.Text;
        EXPECT_TRUE(SameBits(Read.Value, Row.Value)) << Row.Text << " gave " << Read.Value;
    }
}

// Every white space a line edit keeps is a blank: a field holding only such is empty (not
// marked), and one with a character more is not read. A thin space, pasted from a printed
// table, is the one people meet most.
TEST(NumberField, EveryKindOfBlankLeavesTheFieldEmpty)
{
    const struct
    {
        const char *Name;
        const char *Blank;
    } Blanks[] = {
        { "space", " " },
        { "tab", "\t" },
        { "no-break space", "\u00A0" },
        { "ogham space", "\u1680" },
        { "en quad", "\u2000" },
        { "em quad", "\u2001" },
        { "en space", "\u2002" },
        { "em space", "\u2003" },
        { "three-per-em space", "\u2004" },
        { "four-per-em space", "\u2005" },
        { "six-per-em space", "\u2006" },
        { "figure space", "\u2007" },
        { "punctuation space", "\u2008" },
        { "thin space", "\u2009" },
        { "hair space", "\u200A" },
        { "line separator", "\u2028" },
        { "paragraph separator", "\u2029" },
        { "narrow no-break space", "\u202F" },
        { "medium mathematical space", "\u205F" },
        { "ideographic space", "\u3000" },
    };
    for (const auto &[Name, Blank] : Blanks) {
        const std::string Text = Blank;
        EXPECT_EQ(ReadFieldText(Text, 7, '.').Kind, TReadKind::Empty) << Name;
        EXPECT_EQ(ReadFieldText(Text + Text, 7, ',').Kind, TReadKind::Empty) << Name;
        EXPECT_EQ(ReadFieldText(Text + "x", 7, '.').Kind, TReadKind::NotRead) << Name;
        EXPECT_EQ(MarkOf(ReadFieldText(Text, 7, '.'), false, '.'), TFieldMark{}) << Name;
    }
    // Neither a zero-width space nor a control character is white space a person sees.
    EXPECT_EQ(ReadFieldText("\u200B", 7, '.').Kind, TReadKind::NotRead);
    EXPECT_EQ(ReadFieldText("\n", 7, '.').Kind, TReadKind::NotRead);
}

TEST(NumberField, MarkNamesTheValueInForce)
{
    using enum TReadKind;
    EXPECT_EQ(MarkOf({ Read, 2 }, false, '.'), TFieldMark{});
    EXPECT_EQ(MarkOf({ Empty, 2 }, false, '.'), TFieldMark{});
    EXPECT_EQ(MarkOf({ NotRead, 2.5 }, false, ','), (TFieldMark{ TMarkKind::NotRead, "2,5" }));
    EXPECT_EQ(MarkOf({ BeyondRange, 200000 }, false, '.'),
              (TFieldMark{ TMarkKind::NotRead, "200000" }));
    // Not computed goes first, whatever the text.
    EXPECT_EQ(MarkOf({ NotRead, 2 }, true, '.'), (TFieldMark{ TMarkKind::NotComputed, "" }));
    EXPECT_EQ(MarkOf({ Empty, 2 }, true, '.'), (TFieldMark{ TMarkKind::NotComputed, "" }));
}

TEST(NumberField, TextThatReadsTwoWaysNamesBothReadings)
{
    const TTextReader Printed = [](const std::string &Text) {
        return ReadScaleText(Text, ',', LengthWords());
    };
    const TFieldReading Read = ReadFieldText("1 inch = 1.500 miles", 200000, ',', Printed);
    EXPECT_EQ(Read.Kind, TReadKind::NotRead);
    EXPECT_EQ(Read.Value, 200000);
    EXPECT_EQ(MarkOf(Read, false, ','),
              (TFieldMark{ TMarkKind::TwoWays, "200000", "1.500", "1,5", "1500" }));
    // Not computed still goes first.
    EXPECT_EQ(MarkOf(Read, true, ',').Kind, TMarkKind::NotComputed);
}

TEST(NumberField, ThresholdHoldsBackSmallChangesOnly)
{
    const struct
    {
        double Old, V;
        bool Held;
    } Rows[] = {
        { 2, 2.000001, true }, // 5e-7
        { 2, 2.0001, false }, // 5e-5
        { 5, 0, false },
        { 0, 7, false },
        { 2, -1, false },
        { 10, 10, true },
        // Exactly 1e-5 relative to V is written: 1e-5 is compared strictly.
        { 99999, 100000, false },
        { -2, -2.000001, true },
    };
    for (const auto &Row : Rows)
        EXPECT_EQ(WithinThreshold(Row.Old, Row.V), Row.Held) << Row.Old << " " << Row.V;
    // An infinite value gives no relative change.
    EXPECT_THROW(WithinThreshold(2, Inf), EInvalidOp);
    EXPECT_FALSE(WithinThreshold(0, Inf));
}

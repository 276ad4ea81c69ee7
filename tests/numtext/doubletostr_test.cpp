#include "numtext/DoubleSt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>

namespace {

struct TWriteCase
{
    const char *Name;
    double X;
    const char *Text; // with the full stop
};

std::ostream &operator<<(std::ostream &Out, const TWriteCase &C)
{
    return Out << C.Name << ": " << C.X << " -> \"" << C.Text << '"';
}

std::string WithComma(std::string Text)
{
    std::replace(Text.begin(), Text.end(), '.', ',');
    return Text;
}

const TWriteCase WriteCases[] = {
    // Zero, sign and infinity.
    { "Zero", 0.0, "0" },
    { "NegativeZero", -0.0, "0" },
    { "Infinity", std::numeric_limits<double>::infinity(), "INF" },
    { "NegativeInfinity", -std::numeric_limits<double>::infinity(), "-INF" },
    // Plain values.
    { "One", 1, "1" },
    { "Ten", 10, "10" },
    { "Million", 1000000, "1000000" },
    { "Inch", 25.4, "25.4" },
    { "Half", 0.5, "0.5" },
    { "NegativeFraction", -2.5, "-2.5" },
    { "Scale", 200000, "200000" },
    { "Third", 1.0 / 3, "0.333333333333333" },
    { "TwoThirds", 2.0 / 3, "0.666666666666667" },
    { "InchesPerMm", 1 / 25.4, "0.0393700787401575" },
    { "SumShowsRounded", 0.1 + 0.2, "0.3" },
    { "SixDigitFraction", 0.000123456, "0.000123456" },
    { "RoundsAtFifteenthDigit", 123456.789012345678, "123456.789012346" },
    // Lower edge of fixed notation: 0.0001 against 0.00009.
    { "SmallestFixed", 0.0001, "0.0001" },
    { "LargestScientificBelowFixed", 0.00009, "9E-5" },
    { "TwoTimesTenToMinusFive", 0.00002, "2E-5" },
    { "TenToMinusFive", 0.00001, "1E-5" },
    { "TenToMinusSix", 0.000001, "1E-6" },
    { "ScientificFraction", 1.5e-7, "1.5E-7" },
    { "NegativeScientific", -1.5e-7, "-1.5E-7" },
    // Shortening happens first: this rounds up to 0.0001 and is then written fixed.
    { "RoundsUpIntoFixed", std::nextafter(0.0001, 0.0), "0.0001" },
    // Upper edge: 999999999999999 in full against 10^15.
    { "TenToFourteen", 1e14, "100000000000000" },
    { "LargestFixed", 999999999999999, "999999999999999" },
    { "TenToFifteen", 1e15, "1E15" },
    { "SixteenDigits", 1234567890123456, "1.23456789012346E15" },
    { "SixteenDigitHalf", 1000000000000005, "1.00000000000001E15" },
    { "SixteenDigitCarry", 9999999999999996, "1E16" },
    { "LargestSixteenDigitsRoundedDown", 9999999999999994, "9.99999999999999E15" },
    { "TenToSixteen", 1e16, "1E16" },
    { "EighteenDigits", 123456789012345678.0, "1.23456789012346E17" },
    { "TenToTwenty", 1e20, "1E20" },
    // A carry out of the first digit adds a digit and may change the notation.
    { "CarryBelowTen", std::nextafter(10.0, 0.0), "10" },
    { "CarryIntoNextPower", 99999.99999999999, "100000" },
    { "CarryIntoScientific", 999999999999999.5, "1E15" },
    // Halves at the 16th digit go away from zero, where ties-to-even would give ...0 and ...2.
    { "HalfAwayFromZero", 100000000000000.5, "100000000000001" },
    { "HalfAwayFromZeroFraction", 1234567890123.125, "1234567890123.13" },
    { "NegativeHalfAwayFromZero", -100000000000000.5, "-100000000000001" },
    // Exactly 0.000900855521341713499743...: its 18-digit expansion ends in 500, which counts
    // as a half, though the exact value is below one.
    { "JudgedOnEighteenDigits", 0.0009008555213417135, "0.000900855521341714" },
    // Range ends.
    { "LargestDouble", std::numeric_limits<double>::max(), "1.79769313486232E308" },
    { "NegativeLargestDouble", -std::numeric_limits<double>::max(), "-1.79769313486232E308" },
    { "SmallestNormal", std::numeric_limits<double>::min(), "2.2250738585072E-308" },
    { "SmallestSubnormal", std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324" },
    { "TinyPower", 1e-300, "1E-300" },
    { "LongestText", -1.23456789012346e-308, "-1.23456789012346E-308" },
    { "LongestFixed", -0.000123456789012345, "-0.000123456789012345" },
};

class DoubleToStrTest : public ::testing::TestWithParam<TWriteCase>
{
protected:
    void TearDown() override { SetDecimalSeparator('.'); }
};

TEST_P(DoubleToStrTest, WritesText)
{
    const TWriteCase &C = GetParam();
    EXPECT_EQ(DoubleToStr(C.X, '.'), C.Text);
    SetDecimalSeparator(',');
    EXPECT_EQ(DoubleToStr(C.X), WithComma(C.Text));
}

INSTANTIATE_TEST_SUITE_P(Table, DoubleToStrTest, ::testing::ValuesIn(WriteCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

TEST(DoubleToStrNaN, HasAText)
{
    EXPECT_EQ(DoubleToStr(std::numeric_limits<double>::quiet_NaN(), '.'), "NAN");
}

// Format -> read -> format gives the same text, in any magnitude and with either separator,
// and the text is never longer than 22 characters.
TEST(DoubleToStrRoundTrip, TextIsStable)
{
    std::mt19937_64 Random(20240601);
    std::uniform_real_distribution<double> Mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> Exponent(-330, 308);
    std::uniform_int_distribution<int> Digits(1, 17);
    // The largest doubles round up at 15 digits to a text beyond the range.
    const double Limit = 1.79769313486231e308;
    int Checked = 0;
    for (int I = 0; I < 200000; ++I) {
        double X;
        switch (I % 3) {
        case 0: // any bit pattern
            X = std::bit_cast<double>(Random());
            break;
        case 1: // spread over all decades
            X = Mantissa(Random) * std::pow(10.0, Exponent(Random));
            break;
        default: // short decimals, the kind typed by hand
            X = std::round(Mantissa(Random) * std::pow(10.0, Digits(Random)))
                    / std::pow(10.0, Digits(Random) - 3);
            break;
        }
        if (!std::isfinite(X) || std::fabs(X) > Limit)
            continue;
        if (Random() & 1)
            X = -X;
        const char Separator = (I & 1) != 0 ? ',' : '.';
        const std::string Text = DoubleToStr(X, Separator);
        ASSERT_LE(Text.size(), 22u) << Text;
        const double Back = StrToDouble(Text, std::numeric_limits<double>::quiet_NaN(), Separator);
        ASSERT_EQ(DoubleToStr(Back, Separator), Text) << std::hexfloat << X;
        // Fifteen digits keep the value to within half a unit of the 15th digit.
        if (std::fabs(X) >= std::numeric_limits<double>::min()) {
            ASSERT_LE(std::fabs(Back - X), std::fabs(X) * 5.1e-15) << Text;
        }
        ++Checked;
    }
    EXPECT_GT(Checked, 150000);
}

// The 15 digits straight from the rule: the expansion at 18 digits, its 16th digit rounding
// away from zero. Read back as a double, which tells 15-digit decimals apart.
double ByTheRule(double X)
{
    char Sci[32];
    const auto End =
            std::to_chars(Sci, Sci + sizeof Sci, std::fabs(X), std::chars_format::scientific, 17)
                    .ptr;
    std::string Digits = std::string(1, Sci[0]) + std::string(Sci + 2, 14);
    const int Exponent = std::stoi(std::string(Sci + 20, End));
    long long Prefix = std::stoll(Digits);
    if (Sci[16] >= '5')
        ++Prefix;
    const std::string Text = std::to_string(Prefix) + "e" + std::to_string(Exponent - 14);
    double Value = 0;
    std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    return X < 0 ? -Value : Value;
}

// Doubles whose 16th to 18th digits lie anywhere, at a half among them, and their neighbours
// up to three units in the last place away.
TEST(DoubleToStrRoundTrip, MatchesTheEighteenDigitRule)
{
    std::mt19937_64 Random(7);
    std::uniform_int_distribution<long long> Prefix(100000000000000, 999999999999999);
    std::uniform_int_distribution<int> Tail(0, 999);
    std::uniform_int_distribution<int> Exponent(-300, 300);
    for (int I = 0; I < 100000; ++I) {
        const std::string Text = std::to_string(Prefix(Random))
                + std::to_string(1000 + Tail(Random)).substr(1) + "e"
                + std::to_string(Exponent(Random));
        double X = 0;
        std::from_chars(Text.data(), Text.data() + Text.size(), X);
        X = std::nextafter(X, 0.0);
        X = std::nextafter(X, 0.0);
        X = std::nextafter(X, 0.0);
        for (int Step = 0; Step < 7; ++Step) {
            ASSERT_EQ(StrToDouble(DoubleToStr(X, '.'), 0.0, '.'), ByTheRule(X)) << Text;
            X = std::nextafter(X, std::numeric_limits<double>::infinity());
        }
    }
}

// Decimals of one to 16 digits with up to four of them after the point, as typed, and the
// doubles beside them.
TEST(DoubleToStrRoundTrip, ShortDecimalsMatchTheEighteenDigitRule)
{
    std::mt19937_64 Random(5);
    for (int I = 0; I < 100000; ++I) {
        const auto Digits = static_cast<int>(1 + Random() % 16);
        const std::uint64_t Significand =
                1 + Random() % static_cast<std::uint64_t>(std::pow(10, Digits));
        const std::string Text = std::to_string(Significand) + "e-" + std::to_string(Random() % 5);
        double X = 0;
        std::from_chars(Text.data(), Text.data() + Text.size(), X);
        for (const double Y : { X, -X, std::nextafter(X, 0.0), std::nextafter(X, 1e300) })
            ASSERT_EQ(StrToDouble(DoubleToStr(Y, '.'), 0.0, '.'), ByTheRule(Y)) << Text;
    }
}

} // namespace

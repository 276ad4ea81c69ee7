#include "floatmath/FloatMath.h"
#include "numtext/DoubleSt.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double DblMax = std::numeric_limits<double>::max();
constexpr double DenormMin = std::numeric_limits<double>::denorm_min();

// Texts in the tables use the full stop; the comma run swaps full stops and commas, so every
// row is checked with both separators.
std::string Swapped(std::string Text)
{
    for (char &C : Text) {
        if (C == '.')
            C = ',';
        else if (C == ',')
            C = '.';
    }
    return Text;
}

std::string InSeparator(const std::string &Text, char Separator)
{
    return Separator == '.' ? Text : Swapped(Text);
}

// Exact decimal digits of (M * 2 + Bit) * 2^TwoExp, for texts that sit exactly on a
// rounding boundary (the extra bit makes room for the 65-bit significand below).
std::string ExactDecimal(std::uint64_t M, unsigned Bit, int TwoExp)
{
    constexpr std::uint32_t Base = 1000000000;
    std::vector<std::uint32_t> Limbs; // least significant first
    for (; M != 0; M /= Base)
        Limbs.push_back(static_cast<std::uint32_t>(M % Base));
    auto TimesTwoPlus = [&](std::uint32_t Carry) {
        for (auto &Limb : Limbs) {
            const std::uint32_t V = Limb * 2 + Carry;
            Limb = V % Base;
            Carry = V / Base;
        }
        if (Carry != 0)
            Limbs.push_back(Carry);
    };
    TimesTwoPlus(Bit);
    for (int I = 0; I < TwoExp; ++I)
        TimesTwoPlus(0);
    std::string Text = std::to_string(Limbs.back());
    for (auto It = Limbs.rbegin() + 1; It != Limbs.rend(); ++It) {
        const std::string Part = std::to_string(*It);
        Text += std::string(9 - Part.size(), '0') + Part;
    }
    return Text;
}

// The last digit of a power-of-two multiple is never 0, so this never borrows.
std::string MinusOne(std::string Text)
{
    --Text.back();
    return Text;
}

// Halfway between the largest double and 2^1024, and between the largest 80-bit value and
// 2^16384: both ties round up to infinity, since the largest values have odd significands.
const std::string DoubleMidpoint = ExactDecimal((std::uint64_t{ 1 } << 53) - 1, 1, 970);
const std::string ExtendedMidpoint = ExactDecimal(~std::uint64_t{ 0 }, 1, 16319);

class SeparatorFixture : public ::testing::TestWithParam<char>
{
protected:
    void TearDown() override { SetDecimalSeparator('.'); }
};

struct TReadCase
{
    const char *Name;
    std::string Text;
    double Expected;
};

std::ostream &operator<<(std::ostream &Out, const TReadCase &C)
{
    return Out << '"' << C.Text.substr(0, 60) << "\" -> " << C.Expected;
}

const TReadCase ReadCases[] = {
    { "Integer", "12", 12 },
    { "BlanksAround", "  12.5  ", 12.5 },
    { "Negative", "-0.25", -0.25 },
    { "PlusSign", "+3", 3 },
    { "LeadingAndTrailingZeros", "0012.500", 12.5 },
    { "TrailingSeparator", "1.", 1 },
    { "LeadingSeparator", ".5", 0.5 },
    { "SeparatorAlone", ".", 0.0 },
    { "MinusSeparatorIsNegativeZero", "-.", -0.0 },
    { "MinusZero", "-0", -0.0 },
    { "SignedFractionWithExponent", "+.5e3", 500 },
    { "CapitalE", "2E-3", 0.002 },
    { "EmptyExponent", "1e", 1 },
    { "EmptyExponentPlus", "1e+", 1 },
    { "EmptyExponentMinus", "1e-", 1 },
    { "SeparatorWithExponent", ".e5", 0 },
    { "BlankAfterExponent", "1e3 ", 1000 },
    // Zeros keep the exponent below 500, so any number of them is read.
    { "ExponentLeadingZeros", "1e00000000000000000000000000005", 1e5 },
    { "Exponent4999WithLeadingZeros", "-0.001e04999", -Inf },
    { "ZeroWithHugeExponent", "0e4999", 0 },
    { "Underflow", "1e-400", 0.0 },
    { "NegativeUnderflowKeepsSign", "-1e-400", -0.0 },
    { "SmallestExponent", "1e-4999", 0.0 },
    { "SmallestSubnormal", "4.9406564584124654e-324", DenormMin },
    // Half the smallest subnormal is 2.47032822920623272088e-324.
    { "JustAboveHalfSubnormal", "2.4703282292062328e-324", DenormMin },
    { "JustBelowHalfSubnormal", "2.4703282292062327e-324", 0.0 },
    { "LargestDouble", "1.7976931348623157e308", DblMax },
    { "JustBelowDoubleMidpoint", MinusOne(DoubleMidpoint), DblMax },
    // Rounding to 80 bits first and then to a double misses this one by a unit.
    { "NoDoubleRounding", "409113.88896389", 409113.88896389 },
    { "TieToEven", "9007199254740993", 9007199254740992.0 },
    { "AboveTieRoundsUp", "9007199254740993.0000000001", 9007199254740994.0 },
    { "BeyondExactPowersOfTen", "1e23", 1e23 },
    { "SeventeenDigits", "0.30000000000000004", 0.30000000000000004 },
    { "ThirtyDigits", "123456789012345678901234567890", 123456789012345678901234567890.0 },
    { "LeadingZerosBeforeExponent", "0.000000000000000000000000000000000000000001e41", 0.1 },
    { "TrailingZerosBeforeExponent", "100000000000000000000000e-23", 1 },
    { "BeyondExtendedRange", "1e4999", Inf },
    { "NegativeBeyondExtendedRange", "-1e4999", -Inf },
    { "JustBeyondExtendedRange", "1e4933", Inf },
    // The largest 80-bit value is 1.18973149535723176502e4932, the next step 2^16384 is
    // 1.18973149535723176509e4932; halfway between them rounds up.
    { "AboveExtendedMidpoint", "1.1897314953572317651e4932", Inf },
    { "ExtendedMidpointTiesToInfinity", ExtendedMidpoint, Inf },
};

using StrToDoubleReadTest = SeparatorFixture;

TEST_P(StrToDoubleReadTest, Table)
{
    const char Separator = GetParam();
    SetDecimalSeparator(Separator);
    for (const TReadCase &C : ReadCases) {
        SCOPED_TRACE(C.Name);
        const std::string Text = InSeparator(C.Text, Separator);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(StrToDouble(Text, 7)),
                  std::bit_cast<std::uint64_t>(C.Expected))
                << C;
        // The other separator makes a text with a separator not a number.
        if (Text.find(Separator) != std::string::npos) {
            EXPECT_EQ(StrToDouble(Swapped(Text), 7), 7) << Swapped(Text);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, StrToDoubleReadTest, ::testing::Values('.', ','),
                         [](const auto &Info) { return Info.param == '.' ? "FullStop" : "Comma"; });

const char *const NotNumbers[] = {
    "",        "   ",     "-",     "+",   "e5",   "E",
    "1e5000", // the exponent stops at 500 and leaves the 0 behind
    "1e05000", "1e49990",
    "1,5", // the other separator
    "1, 000",  "1.5.2",   "1e5e3", "- 1", "--1",  "+-1", "1 .5", "1 e5", "1e 5", "1e+-5",
    "12 mm",   "INF",     "-INF",  "NAN", "0x10", "\t1", "1\t",  "\n1",  "1\r",
};

using StrToDoubleFallbackTest = SeparatorFixture;

TEST_P(StrToDoubleFallbackTest, ReturnsFallbackBitForBit)
{
    const char Separator = GetParam();
    SetDecimalSeparator(Separator);
    const double Fallbacks[] = { 7, -0.0, -Inf, DenormMin,
                                 std::bit_cast<double>(std::uint64_t{ 0x7ff8000000000123 }) };
    for (const char *Row : NotNumbers) {
        const std::string Text = InSeparator(Row, Separator);
        for (const double Fallback : Fallbacks) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(StrToDouble(Text, Fallback)),
                      std::bit_cast<std::uint64_t>(Fallback))
                    << '"' << Text << "\" with fallback " << Fallback;
        }
    }
    const std::string WithNul("1\0", 2);
    EXPECT_EQ(StrToDouble(WithNul, 7), 7);
}

INSTANTIATE_TEST_SUITE_P(Separators, StrToDoubleFallbackTest, ::testing::Values('.', ','),
                         [](const auto &Info) { return Info.param == '.' ? "FullStop" : "Comma"; });

using StrToDoubleOverflowTest = SeparatorFixture;

// Finite in the 80-bit format but beyond the largest double.
TEST_P(StrToDoubleOverflowTest, RaisesEOverflow)
{
    const char Separator = GetParam();
    SetDecimalSeparator(Separator);
    const std::string Texts[] = {
        "1e309",
        "-1e309",
        "1e4932",
        "0.0001e313",
        "1.79769313486232E308", // the text written for the largest double
        "1.7976931348623159e308",
        DoubleMidpoint, // ties to even, which is 2^1024
        "1.18973149535723176502e4932", // the largest 80-bit value
        MinusOne(ExtendedMidpoint),
    };
    for (const std::string &Row : Texts) {
        const std::string Text = InSeparator(Row, Separator);
        EXPECT_THROW(StrToDouble(Text, 7), EOverflow) << Text.substr(0, 60);
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, StrToDoubleOverflowTest, ::testing::Values('.', ','),
                         [](const auto &Info) { return Info.param == '.' ? "FullStop" : "Comma"; });

TEST(StrToDoubleLongText, ReadsEveryDigitOf32767)
{
    constexpr std::size_t Length = 32767;
    // 2^53 + 1 lies halfway between two doubles: only the last of 32,767 characters decides.
    std::string Tie = "9007199254740993.";
    Tie.resize(Length, '0');
    EXPECT_EQ(StrToDouble(Tie, 7, '.'), 9007199254740992.0);
    Tie.back() = '1';
    ASSERT_EQ(Tie.size(), Length);
    EXPECT_EQ(StrToDouble(Tie, 7, '.'), 9007199254740994.0);

    std::string Third = "0.";
    Third.resize(Length, '3');
    EXPECT_EQ(StrToDouble(Third, 7, '.'), 1.0 / 3);

    std::string One(Length - 1, '0');
    One += '1';
    EXPECT_EQ(StrToDouble(One, 7, '.'), 1);

    std::string Huge(Length, '9');
    EXPECT_EQ(StrToDouble(Huge, 7, '.'), Inf);

    std::string Tiny = "-0.";
    Tiny.resize(Length - 3, '0');
    Tiny += "1e3";
    EXPECT_TRUE(std::signbit(StrToDouble(Tiny, 7, '.')));
    EXPECT_EQ(StrToDouble(Tiny, 7, '.'), 0);

    std::string Bad = Third;
    Bad.back() = ',';
    EXPECT_EQ(StrToDouble(Bad, 7, '.'), 7);
}

// Runs of digits are stepped over eight at a time: a byte that is not a digit, anywhere in a
// long run, just below '0' or above '9' or with its top bit set, still makes the text not a
// number.
TEST(StrToDoubleLongText, AnyOtherByteInARunOfDigits)
{
    for (const std::string Run : { "12345678901234567890", "0.12345678901234567890123" }) {
        for (std::size_t I = 1; I + 1 < Run.size(); ++I) {
            for (const char Other : { '/', ':', ' ', '\x80', '\xb9', '\xba', '\xff' }) {
                std::string Text = Run;
                Text[I] = Other;
                EXPECT_EQ(StrToDouble(Text, 7, '.'), 7) << Text;
            }
        }
        double Expected = 0;
        std::from_chars(Run.data(), Run.data() + Run.size(), Expected);
        EXPECT_EQ(StrToDouble(Run, 7, '.'), Expected);
    }
}

// Against the standard library's correctly rounding reader, bit for bit, on texts that take
// each way through the reader: short ones rounded by one multiplication, 17-digit and
// shortest texts of any double, random significands of up to 40 digits at every magnitude,
// and texts beside a midpoint between two doubles, where 19 digits cannot decide and the
// whole text has to.
TEST(StrToDoubleDifferential, MatchesTheStandardReader)
{
    std::mt19937_64 Random(11);
    std::vector<std::string> Texts;
    char Buffer[64];
    auto Write = [&](auto... Format) {
        for (;;) {
            const double X = std::bit_cast<double>(Random() >> 1);
            if (std::isfinite(X)) {
                Texts.emplace_back(Buffer,
                                   std::to_chars(Buffer, Buffer + sizeof Buffer, X, Format...).ptr);
                return X;
            }
        }
    };
    for (int I = 0; I < 20000; ++I) {
        Write(std::chars_format::scientific, 16);
        Write();
        // Just above and below the midpoint above a double, with 25 to 40 digits.
        const long double X = static_cast<long double>(Write(std::chars_format::general, 17));
        const double Next = std::nextafter(static_cast<double>(X), Inf);
        if (std::isfinite(Next)) {
            const long double Mid = X + (static_cast<long double>(Next) - X) / 2;
            const int Precision = 24 + static_cast<int>(Random() % 16);
            Texts.emplace_back(Buffer,
                               std::to_chars(Buffer, Buffer + sizeof Buffer, Mid,
                                             std::chars_format::scientific, Precision)
                                       .ptr);
        }
        std::string Digits = std::to_string(Random() % 1000000000);
        for (std::uint64_t More = Random() % 4; More > 0; --More)
            Digits += std::to_string(Random() % 10000000000);
        const std::size_t Point = Random() % (Digits.size() + 1);
        Digits.insert(Point, ".");
        Texts.push_back(Digits + "e" + std::to_string(static_cast<int>(Random() % 680) - 360));
    }
    // Exact midpoints above 2^53 (ties to even) and just beyond them.
    for (int I = 0; I < 2000; ++I) {
        const std::uint64_t M = (std::uint64_t{ 1 } << 52) | (Random() >> 12);
        if ((M * 2 + 1) % 5 == 0)
            continue; // the tie would end in 0, which MinusOne does not handle
        const std::string Tie = ExactDecimal(M, 1, static_cast<int>(Random() % 960));
        Texts.push_back(Tie);
        Texts.push_back(Tie + ".000000000000000000000001");
        Texts.push_back(MinusOne(Tie) + ".999999999999999999999");
    }

    for (const std::string &Text : Texts) {
        double Expected = 0;
        const auto R = std::from_chars(Text.data(), Text.data() + Text.size(), Expected);
        ASSERT_EQ(R.ptr, Text.data() + Text.size()) << Text;
        if (R.ec == std::errc::result_out_of_range) {
            if (Text.find("e-") != std::string::npos)
                EXPECT_EQ(StrToDouble(Text, 7, '.'), 0.0) << Text;
            else
                EXPECT_THROW(StrToDouble(Text, 7, '.'), EOverflow) << Text;
            continue;
        }
        ASSERT_EQ(std::bit_cast<std::uint64_t>(StrToDouble(Text, 7, '.')),
                  std::bit_cast<std::uint64_t>(Expected))
                << Text;
    }
}

} // namespace

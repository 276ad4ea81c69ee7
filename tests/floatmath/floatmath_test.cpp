/*
 * Checks that extended-precision arithmetic and the narrowing to double either give a value or
 * throw one of three exceptions, where plain IEEE 754 arithmetic would quietly give NaN or
 * infinity. Each row of one table becomes a test of its own: Apply runs the operation, the test
 * body turns an exception into a TOutcome, and that is compared with the row. Results are compared
 * down to the sign of zero. The expected numbers rely on long double being the 80-bit format. A
 * last test fixes the exception texts.
 */
#include "floatmath/FloatMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace {

constexpr long double Inf = std::numeric_limits<long double>::infinity();
constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();
constexpr long double ExtMax = std::numeric_limits<long double>::max();
// The smallest normal value, not the lowest one. Its square underflows to 0, and -ExtMin / 2^100
// lies below half the smallest subnormal, so it becomes minus zero.
constexpr long double ExtMin = std::numeric_limits<long double>::min();
// Halfway between the largest double and 2^1024.
constexpr long double DoubleMidpoint = 0x1.fffffffffffff8p1023L;

enum class TOp { ToDouble, Add, Sub, Mul, Div };
// Value also covers an infinite result that comes from an infinite operand; the other three each
// match one exception type.
enum class TOutcome { Value, Overflow, InvalidOp, ZeroDivide };

struct TMathCase
{
    const char *Name;
    TOp Op;
    long double A, B;
    TOutcome Outcome;
    // Held as long double because 1 + 2^-63 would round to 1 in a double. Rows that expect an
    // exception leave it out.
    long double Expected = 0; // compared with its sign when Outcome is Value
};

// GoogleTest finds this through the namespace of TMathCase and prints a failing row with it,
// instead of its raw bytes.
std::ostream &operator<<(std::ostream &Out, const TMathCase &C)
{
    return Out << C.Name << ": " << C.A << ", " << C.B;
}

// NaN is judged before the zero divisor, so NaN by zero is InvalidOp and not ZeroDivide. In
// narrowing, a tie goes to the even neighbour, which for DoubleMidpoint is 2^1024: the midpoint
// itself overflows, while the long double just below it still gives the largest double.
const TMathCase MathCases[] = {
    // What IEEE 754 would answer with NaN.
    { "InfMinusInfByAdd", TOp::Add, Inf, -Inf, TOutcome::InvalidOp },
    { "InfMinusInf", TOp::Sub, Inf, Inf, TOutcome::InvalidOp },
    { "ZeroTimesInf", TOp::Mul, 0, -Inf, TOutcome::InvalidOp },
    { "ZeroByZero", TOp::Div, 0, -0.0L, TOutcome::InvalidOp },
    { "InfByInf", TOp::Div, Inf, -Inf, TOutcome::InvalidOp },
    { "NaNAdded", TOp::Add, NaN, 1, TOutcome::InvalidOp },
    { "NaNSubtracted", TOp::Sub, 1, NaN, TOutcome::InvalidOp },
    { "NaNTimesZero", TOp::Mul, NaN, 0, TOutcome::InvalidOp },
    { "NaNByZero", TOp::Div, NaN, 0, TOutcome::InvalidOp },
    { "NaNToDouble", TOp::ToDouble, NaN, 0, TOutcome::InvalidOp },
    // Division by zero: an error for finite dividends, infinity for infinite ones.
    { "OneByZero", TOp::Div, 1, 0, TOutcome::ZeroDivide },
    { "MinusOneByMinusZero", TOp::Div, -1, -0.0L, TOutcome::ZeroDivide },
    { "TinyByZero", TOp::Div, std::numeric_limits<long double>::denorm_min(), 0,
      TOutcome::ZeroDivide },
    { "InfByZero", TOp::Div, Inf, 0, TOutcome::Value, Inf },
    { "InfByMinusZero", TOp::Div, Inf, -0.0L, TOutcome::Value, -Inf },
    { "MinusInfByZero", TOp::Div, -Inf, 0, TOutcome::Value, -Inf },
    // Finite operands with an infinite result overflow; an infinite operand does not.
    { "AddOverflows", TOp::Add, ExtMax, ExtMax, TOutcome::Overflow },
    { "SubOverflows", TOp::Sub, -ExtMax, ExtMax, TOutcome::Overflow },
    { "MulOverflows", TOp::Mul, ExtMax, -2, TOutcome::Overflow },
    { "DivOverflows", TOp::Div, ExtMax, 0.5L, TOutcome::Overflow },
    { "InfPlusOne", TOp::Add, Inf, 1, TOutcome::Value, Inf },
    { "InfTimesTwo", TOp::Mul, -Inf, 2, TOutcome::Value, -Inf },
    { "OneByInf", TOp::Div, 1, -Inf, TOutcome::Value, -0.0L },
    // Beyond the doubles is not beyond the 80-bit format.
    { "BeyondDoublesIsNoOverflow", TOp::Mul, 1e300L, 1e300L, TOutcome::Value, 1e600L },
    { "ExtendedPrecision", TOp::Add, 1, 0x1p-63L, TOutcome::Value, 1 + 0x1p-63L },
    { "UnderflowIsNoError", TOp::Mul, ExtMin, ExtMin, TOutcome::Value, 0 },
    { "NegativeUnderflowKeepsSign", TOp::Div, -ExtMin, 0x1p100L, TOutcome::Value,
      -ExtMin / 0x1p100L },
    { "Ordinary", TOp::Div, 1, 4, TOutcome::Value, 0.25L },
    // Narrowing: the overflow edge is the midpoint above the largest double.
    { "NarrowsInRange", TOp::ToDouble, 1e308L, 0, TOutcome::Value, 1e308 },
    { "NarrowsLargestDouble", TOp::ToDouble, std::numeric_limits<double>::max(), 0, TOutcome::Value,
      std::numeric_limits<double>::max() },
    { "BelowMidpointRoundsDown", TOp::ToDouble, std::nextafter(DoubleMidpoint, 0.0L), 0,
      TOutcome::Value, std::numeric_limits<double>::max() },
    { "MidpointOverflows", TOp::ToDouble, DoubleMidpoint, 0, TOutcome::Overflow },
    { "NegativeMidpointOverflows", TOp::ToDouble, -DoubleMidpoint, 0, TOutcome::Overflow },
    { "BeyondDoublesOverflows", TOp::ToDouble, 1e309L, 0, TOutcome::Overflow },
    { "LargestExtendedOverflows", TOp::ToDouble, ExtMax, 0, TOutcome::Overflow },
    { "InfinityPassesThrough", TOp::ToDouble, -Inf, 0, TOutcome::Value, -Inf },
    { "TinyBecomesZero", TOp::ToDouble, -1e-400L, 0, TOutcome::Value, -0.0L },
    { "TinyBecomesSubnormal", TOp::ToDouble, 0x1p-1074L, 0, TOutcome::Value, 0x1p-1074L },
};

long double Apply(const TMathCase &C)
{
    switch (C.Op) {
    case TOp::ToDouble:
        return ToDouble(C.A);
    case TOp::Add:
        return ExtAdd(C.A, C.B);
    case TOp::Sub:
        return ExtSub(C.A, C.B);
    case TOp::Mul:
        return ExtMul(C.A, C.B);
    case TOp::Div:
        return ExtDiv(C.A, C.B);
    }
    // Reached only if Op holds none of the enumerators; each case above returns.
    return 0;
}

class FloatMathTest : public ::testing::TestWithParam<TMathCase>
{
};

TEST_P(FloatMathTest, Outcome)
{
    const TMathCase &C = GetParam();
    // Stays Value when nothing is thrown. An exception of a type not caught below leaves the body,
    // and GoogleTest reports it as a failure.
    TOutcome Outcome = TOutcome::Value;
    long double R = 0;
    try {
        R = Apply(C);
    } catch (const EOverflow &) {
        Outcome = TOutcome::Overflow;
    } catch (const EInvalidOp &) {
        Outcome = TOutcome::InvalidOp;
    } catch (const EZeroDivide &) {
        Outcome = TOutcome::ZeroDivide;
    }
    // Stops here on a mismatch, since after an exception R is still its initial 0 and comparing it
    // would only mislead.
    ASSERT_EQ(Outcome, C.Outcome);
    if (Outcome == TOutcome::Value) {
        EXPECT_FALSE(std::isnan(R));
        EXPECT_EQ(R, C.Expected);
        // 0 and -0 compare equal, so the line above would accept +0 for 1 / -Inf, where -0 is
        // expected.
        EXPECT_EQ(std::signbit(R), std::signbit(C.Expected));
    }
}

// The row's name replaces the default index in the test name, as in
// Table/FloatMathTest.Outcome/ZeroByZero. Names must therefore be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, FloatMathTest, ::testing::ValuesIn(MathCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

// These texts are shown to the user in the error box.
TEST(FloatMathErrors, Messages)
{
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(EOverflow().what(), "Floating point overflow");
    EXPECT_STREQ(EInvalidOp().what(), "Invalid floating point operation");
    EXPECT_STREQ(EZeroDivide().what(), "Floating point division by zero");
}

} // namespace

// What the number text relies on of the fast_float library beyond its documented from_chars:
// the eight-digit reader, the Eisel-Lemire step and its table of powers of five. These are the
// library's internals; if an update changes what they do, these rows fail before any number
// the program reads or writes goes wrong.
#include <fast_float/fast_float.h>

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(FastFloatContract, EightDigitsAtOnce)
{
    EXPECT_TRUE(fast_float::is_made_of_eight_digits_fast("12345678"));
    EXPECT_FALSE(fast_float::is_made_of_eight_digits_fast("1234567."));
    EXPECT_FALSE(fast_float::is_made_of_eight_digits_fast("/2345678")); // the code before '0'
    EXPECT_FALSE(fast_float::is_made_of_eight_digits_fast("1234567:")); // the code after '9'
    EXPECT_EQ(fast_float::parse_eight_digits_unrolled("12345678"), 12345678u);
    EXPECT_EQ(fast_float::parse_eight_digits_unrolled("00000009"), 9u);
}

// compute_float(Q, W) with to_float gives W x 10^Q correctly rounded, as from_chars reads it;
// a negative power2 means the step could not decide.
TEST(FastFloatContract, EiselLemireStepRoundsAsFromChars)
{
    struct Row
    {
        std::uint64_t W;
        std::int64_t Q;
    };
    const Row Rows[] = { { 1, 0 },
                         { 254, -1 },
                         { 409113888963890ull, -9 },
                         { 9, -324 },
                         { 17976931348623157ull, 292 },
                         { 1, 23 },
                         { 123456789012345678ull, -30 },
                         { 5, -1 } };
    using Binary = fast_float::binary_format<double>;
    for (const Row &R : Rows) {
        const fast_float::adjusted_mantissa Rounded = fast_float::compute_float<Binary>(R.Q, R.W);
        ASSERT_GE(Rounded.power2, 0) << R.W << "e" << R.Q;
        double Step = 0;
        fast_float::to_float(false, Rounded, Step);
        const std::string Text = std::to_string(R.W) + "e" + std::to_string(R.Q);
        double Read = 0;
        fast_float::from_chars(Text.data(), Text.data() + Text.size(), Read);
        EXPECT_EQ(Step, Read) << Text;
    }
}

// The writer multiplies by 5^S from the table: (High, Low) is 5^S scaled to 128 bits with its
// top bit set, truncated.
TEST(FastFloatContract, PowersOfFiveTable)
{
    using fast_float::powers;
    EXPECT_LE(powers::smallest_power_of_five, -342);
    EXPECT_GE(powers::largest_power_of_five, 308);
    for (const int S : { 0, 1, 13, 27 }) {
        const std::size_t Index = 2 * static_cast<std::size_t>(S - powers::smallest_power_of_five);
        const std::uint64_t High = powers::power_of_five_128[Index];
        const std::uint64_t Low = powers::power_of_five_128[Index + 1];
        // 5^27 < 2^64: the whole power stands in the high word, shifted to its top bit.
        std::uint64_t Five = 1;
        for (int I = 0; I < S; ++I)
            Five *= 5;
        const int Shift = __builtin_clzll(Five);
        EXPECT_EQ(High, Five << Shift) << S;
        EXPECT_EQ(Low, 0u) << S;
    }
    const fast_float::value128 P = fast_float::full_multiplication(~0ull, ~0ull);
    EXPECT_EQ(P.high, ~0ull - 1);
    EXPECT_EQ(P.low, 1u);
}

} // namespace

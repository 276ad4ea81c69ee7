// Reads any bytes as a number text with either separator and checks what must always hold:
// the result is the fallback bit for bit exactly when the text is not a number, a number keeps
// the text's sign and its magnitude, and writing and reading back is stable after one round.
// Input: the first byte is "," for the decimal comma, anything else for the full stop; the
// rest is the text. The first eight bytes also serve as a double for the writer.
#include "floatmath/FloatMath.h"
#include "numtext/DoubleSt.h"
#include "tests/support/FuzzCheck.h"
#include "tests/support/WrittenText.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The parts of a number text, found by a reader of our own: the significand's digits without
// the separator, how many of them follow it, the sign and the exponent.
struct TParsed
{
    bool Negative = false;
    std::string Digits;
    std::size_t FracDigits = 0;
    long Exponent = 0;
};

std::optional<TParsed> Parse(std::string_view S, char Separator)
{
    TParsed N;
    std::size_t I = 0;
    const auto At = [&](char C) { return I < S.size() && S[I] == C; };
    const auto Digit = [&] { return I < S.size() && WrittenText::IsDigit(S[I]); };
    while (At(' '))
        ++I;
    if (At('+') || At('-'))
        N.Negative = S[I++] == '-';
    while (Digit())
        N.Digits += S[I++];
    bool Point = false;
    if (At(Separator)) {
        Point = true;
        ++I;
        while (Digit()) {
            N.Digits += S[I++];
            ++N.FracDigits;
        }
    }
    if (N.Digits.empty() && !Point)
        return std::nullopt;
    if (At('E') || At('e')) {
        ++I;
        bool Minus = false;
        if (At('+') || At('-'))
            Minus = S[I++] == '-';
        std::string Exp;
        while (Digit())
            Exp += S[I++];
        // Exponents up to 4999, with any number of leading zeros, are numbers; larger ones
        // are not.
        Exp.erase(0, std::min(Exp.find_first_not_of('0'), Exp.size()));
        if (Exp.size() > 4 || (Exp.size() == 4 && Exp > "4999"))
            return std::nullopt;
        N.Exponent = Exp.empty() ? 0 : std::stol(Exp);
        if (Minus)
            N.Exponent = -N.Exponent;
    }
    while (At(' '))
        ++I;
    if (I != S.size())
        return std::nullopt;
    return N;
}

// P for which the value lies in [10^(P-1), 10^P); none for zero.
std::optional<long> Magnitude(const TParsed &N)
{
    const std::size_t First = N.Digits.find_first_not_of('0');
    if (First == std::string::npos)
        return std::nullopt;
    const long IntDigits = static_cast<long>(N.Digits.size() - N.FracDigits);
    return IntDigits - static_cast<long>(First) + N.Exponent;
}

// The correctly rounded double, from the standard library (locale-independent); none when it
// does not give one.
std::optional<double> Reference(const TParsed &N)
{
    std::string Text = N.Digits.empty() ? "0" : N.Digits;
    Text += 'e' + std::to_string(N.Exponent - static_cast<long>(N.FracDigits));
    double X = 0;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), X);
    if (Error != std::errc() || End != Text.data() + Text.size())
        return std::nullopt;
    return X;
}

std::uint64_t Bits(double X)
{
    return std::bit_cast<std::uint64_t>(X);
}

// Writes X and reads it back twice: the text has the written form, and the second round
// changes nothing. A finite value whose 15-digit text lies beyond the largest double cannot be
// read back: that is the overflow error, and only there.
void CheckWritten(double X, char Separator)
{
    if (std::isnan(X))
        return; // never reaches the writer: every NaN is an invalid-operation error first
    const std::string Text = DoubleToStr(X, Separator);
    CHECK(Text.size() <= 22, Text);
    CHECK(WrittenText::IsWrittenText(Text, Separator), Text);
    CHECK(Text != "INF" || X == std::numeric_limits<double>::infinity(), Text);
    if (std::isinf(X))
        return;
    CHECK((X < 0) == (Text[0] == '-'), Text);
    double Back;
    try {
        Back = StrToDouble(Text, std::numeric_limits<double>::quiet_NaN(), Separator);
    } catch (const EOverflow &) {
        CHECK(std::fabs(X) >= 1.797693134862315e308, Text);
        return;
    }
    CHECK(!std::isnan(Back), Text);
    // 15 significant digits: at most half a unit in the 15th digit away, plus the rounding of
    // the text read back to a double.
    CHECK(X == 0 || std::fabs(Back - X) <= 5.3e-15 * std::fabs(X)
                  || std::fabs(X) < std::numeric_limits<double>::min(),
          Text);
    // The same text again, so reading it once more gives the same value: stable.
    CHECK(DoubleToStr(Back, Separator) == Text, Text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    if (Size == 0)
        return 0;
    const char Separator = Data[0] == ',' ? ',' : '.';
    const std::string_view Text(reinterpret_cast<const char *>(Data) + 1, Size - 1);
    if (Text.size() > 32767)
        return 0;

    // A NaN with a payload of its own: no number text ever reads as NaN, so meeting these
    // bits again means the text was taken as not a number.
    const double Fallback = std::bit_cast<double>(0x7ff8dead0000beefULL);
    const std::optional<TParsed> Parsed = Parse(Text, Separator);
    double Result;
    try {
        Result = StrToDouble(Text, Fallback, Separator);
    } catch (const EOverflow &) {
        CHECK(Parsed.has_value(), Text);
        const std::optional<long> P = Magnitude(*Parsed);
        // Overflow lies between the largest double and the largest 80-bit value.
        CHECK(P && *P >= 309 && *P <= 4933, Text);
        return 0;
    }
    SetDecimalSeparator(Separator);
    CHECK(Bits(StrToDouble(Text, Fallback)) == Bits(Result), Text);
    SetDecimalSeparator('.');

    if (!Parsed) {
        CHECK(Bits(Result) == Bits(Fallback), Text);
    } else {
        CHECK(!std::isnan(Result), Text);
        CHECK(std::signbit(Result) == Parsed->Negative, Text);
        const std::optional<long> P = Magnitude(*Parsed);
        if (!P)
            CHECK(Result == 0, Text);
        else if (*P >= 4934)
            CHECK(std::isinf(Result), Text); // beyond the 80-bit range: infinity, no error
        else if (*P <= -324)
            CHECK(Result == 0, Text); // below half the smallest subnormal
        else if (*P >= 310 && *P <= 4932)
            CHECK(false, Text); // beyond the largest double, short of the 80-bit limit
        CHECK(!std::isinf(Result) || (P && *P >= 4933), Text);

        // Within the range of normal doubles the result is the correctly rounded one, or one
        // unit in the last place off (the extended intermediate may round twice). Subnormals
        // are left out: there a unit in the last place is no longer relative precision.
        if (std::isfinite(Result) && std::fabs(Result) >= std::numeric_limits<double>::min()) {
            if (const std::optional<double> Exact = Reference(*Parsed)) {
                const double Magn = std::fabs(*Exact);
                if (std::isfinite(Magn) && Magn >= std::numeric_limits<double>::min()) {
                    const std::uint64_t A = Bits(std::fabs(Result)), B = Bits(Magn);
                    CHECK((A > B ? A - B : B - A) <= 1, Text);
                }
            }
        }
        CheckWritten(Result, Separator);
    }

    if (Text.size() >= 8) {
        double X;
        std::memcpy(&X, Text.data(), sizeof X);
        CheckWritten(X, Separator);
    }
    return 0;
}

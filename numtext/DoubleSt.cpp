#include "DoubleSt.h"

#include "FloatMath.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <langinfo.h>
#include <limits>
#include <locale.h>
#include <system_error>

namespace {

// Written only on the user-interface thread, between conversions, so no lock.
char CurrentSeparator = '.';

bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

// The parts of a text that matched the number syntax. The significand's digits are
// Text[IntBegin, IntEnd) before the separator and Text[FracBegin, FracEnd) after it.
struct TNumberText
{
    bool Negative = false;
    std::size_t IntBegin = 0, IntEnd = 0;
    std::size_t FracBegin = 0, FracEnd = 0;
    int Exponent = 0;
};

// Matches the whole of S against the syntax; false when S is not a number.
bool MatchNumber(std::string_view S, char Separator, TNumberText &N)
{
    const std::size_t End = S.size();
    std::size_t I = 0;
    while (I < End && S[I] == ' ')
        ++I;
    if (I < End && (S[I] == '+' || S[I] == '-')) {
        N.Negative = S[I] == '-';
        ++I;
    }
    N.IntBegin = I;
    while (I < End && IsDigit(S[I]))
        ++I;
    N.IntEnd = I;
    bool HasSeparator = false;
    if (I < End && S[I] == Separator) {
        HasSeparator = true;
        ++I;
    }
    N.FracBegin = I;
    if (HasSeparator) {
        while (I < End && IsDigit(S[I]))
            ++I;
    }
    N.FracEnd = I;
    if (N.IntBegin == N.IntEnd && !HasSeparator)
        return false;
    if (I < End && (S[I] == 'E' || S[I] == 'e')) {
        ++I;
        bool NegativeExponent = false;
        if (I < End && (S[I] == '+' || S[I] == '-')) {
            NegativeExponent = S[I] == '-';
            ++I;
        }
        // Digits are taken while the exponent is below 500, so 4999 (with any number of
        // leading zeros) reads whole and 5000 leaves its last digit behind, which makes the
        // text not a number. The value stays far from the int limits either way.
        int Exponent = 0;
        while (I < End && IsDigit(S[I]) && Exponent < 500) {
            Exponent = Exponent * 10 + (S[I] - '0');
            ++I;
        }
        N.Exponent = NegativeExponent ? -Exponent : Exponent;
    }
    while (I < End && S[I] == ' ')
        ++I;
    return I == End;
}

// Decimal digits kept when a value is handed on for rounding. Every midpoint between two
// adjacent doubles has at most 767 significant digits, and one between the largest 80-bit
// values at most 4933, so digits cut off beyond these counts can only act as a sticky digit.
constexpr std::size_t DoubleDigits = 800;
constexpr std::size_t ExtendedDigits = 5000;

// Magnitudes, as P in 0.d1d2... x 10^P, past which the result is known without rounding.
constexpr std::int64_t DoubleOverflowP = 310; // 10^309 and above: beyond the largest double
constexpr std::int64_t ExtendedEdgeP = 4933; // [10^4932, 10^4933) holds the 80-bit limit
constexpr std::int64_t ZeroP = -323; // below 10^-324: under half the smallest subnormal

double Signed(bool Negative, double X)
{
    return Negative ? -X : X;
}

double ReadValue(std::string_view S, const TNumberText &N)
{
    // 1. Find the first non-zero digit and the decimal exponent P of 0.d1d2... x 10^P.
    std::size_t First = N.IntBegin;
    while (First < N.IntEnd && S[First] == '0')
        ++First;
    std::int64_t P;
    if (First < N.IntEnd) {
        P = static_cast<std::int64_t>(N.IntEnd - First);
    } else {
        First = N.FracBegin;
        while (First < N.FracEnd && S[First] == '0')
            ++First;
        if (First == N.FracEnd)
            return Signed(N.Negative, 0.0);
        P = -static_cast<std::int64_t>(First - N.FracBegin);
    }
    P += N.Exponent;

    // 2. Decide by magnitude where rounding cannot matter.
    if (P > ExtendedEdgeP)
        return Signed(N.Negative, std::numeric_limits<double>::infinity());
    if (P >= DoubleOverflowP && P < ExtendedEdgeP)
        throw EOverflow();
    if (P < ZeroP)
        return Signed(N.Negative, 0.0);

    // 3. Collect the significant digits, without the separator and trailing zeros. A long
    // tail is cut off; if it holds a non-zero digit, one "1" stands in for it.
    const std::size_t Keep = P == ExtendedEdgeP ? ExtendedDigits : DoubleDigits;
    char Buffer[ExtendedDigits + 16];
    std::size_t Count = 0, Significant = 0;
    bool Sticky = false;
    auto Take = [&](std::size_t From, std::size_t To) {
        for (std::size_t I = From; I < To; ++I) {
            if (Count < Keep) {
                Buffer[Count++] = S[I];
                if (S[I] != '0')
                    Significant = Count;
            } else if (S[I] != '0') {
                Sticky = true;
                break;
            }
        }
    };
    if (First < N.IntEnd) {
        Take(First, N.IntEnd);
        if (!Sticky)
            Take(N.FracBegin, N.FracEnd);
    } else {
        Take(First, N.FracEnd);
    }
    if (Sticky) {
        Significant = Count;
        Buffer[Significant++] = '1';
    }
    const std::int64_t Shift = P - static_cast<std::int64_t>(Significant);

    // 4a. Up to 15 digits times an exact power of ten: both factors are exact doubles, so
    // the one multiplication or division rounds correctly.
    static constexpr double ExactPowers[] = { 1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };
    // Only where double arithmetic really rounds to double (not on an x87 stack).
#if FLT_EVAL_METHOD == 0
    if (Significant <= 15 && Shift >= -22 && Shift <= 22) {
        std::uint64_t Mantissa = 0;
        for (std::size_t I = 0; I < Significant; ++I)
            Mantissa = Mantissa * 10 + static_cast<std::uint64_t>(Buffer[I] - '0');
        const double M = static_cast<double>(Mantissa);
        return Signed(N.Negative, Shift >= 0 ? M * ExactPowers[Shift] : M / ExactPowers[-Shift]);
    }
#endif

    // 4b. Otherwise the library's correctly rounding reader; it never looks at the C locale.
    Buffer[Significant] = 'e';
    const auto Written = std::to_chars(Buffer + Significant + 1, Buffer + sizeof Buffer, Shift);
    const char *const Last = Written.ptr;

    if (P == ExtendedEdgeP) {
        // Finite in the 80-bit format (and then beyond the doubles) or not.
        long double Extended = 0;
        const auto R = std::from_chars(Buffer, Last, Extended);
        if (R.ec == std::errc::result_out_of_range)
            return Signed(N.Negative, std::numeric_limits<double>::infinity());
        throw EOverflow();
    }

    double Value = 0;
    const auto R = std::from_chars(Buffer, Last, Value);
    if (R.ec == std::errc::result_out_of_range) {
        // The reader leaves Value alone both when it overflows and when it underflows to 0.
        if (P > 0)
            throw EOverflow();
        Value = 0.0;
    }
    return Signed(N.Negative, Value);
}

// Step 2: a 16th digit of 5 or more adds one to the 15th, carrying as far as needed; a carry
// out of the first digit leaves the single digit 1 and raises P.
void RoundAtSixteenth(char (&Digits)[16], int &P)
{
    if (Digits[15] < '5')
        return;
    int I = 14;
    while (I >= 0 && Digits[I] == '9')
        Digits[I--] = '0';
    if (I >= 0) {
        ++Digits[I];
    } else {
        Digits[0] = '1';
        ++P;
    }
}

// The exponent in the library's scientific notation, from its "e" to End: a sign and two or
// three digits.
int ExponentOf(const char *E, const char *End)
{
    int Value = (E[2] - '0') * 10 + (E[3] - '0');
    if (End - E == 5)
        Value = Value * 10 + (E[4] - '0');
    return E[1] == '-' ? -Value : Value;
}

// Step 1 as stated: the expansion rounded to nearest at 18 significant digits,
// "d.ddddddddddddddddde-ddd"; digits 17 and 18 only matter through the 16th.
void FifteenFromExpansion(double A, char (&Digits)[16], int &P)
{
    char Sci[32];
    const char *const End =
            std::to_chars(Sci, Sci + sizeof Sci, A, std::chars_format::scientific, 17).ptr;
    Digits[0] = Sci[0];
    for (int I = 1; I < 16; ++I)
        Digits[I] = Sci[I + 1];
    P = ExponentOf(Sci + 19, End) + 1;
}

// The same first 15 digits and rounding decision, read off the shortest digits S that read
// back as A where that is safe; they cost about half as much to produce. False when the
// expansion has to decide. Let u be the unit of the 18th digit; the expansion lies within
// u/2 of A.
// - With at most 15 digits, S lies within half a unit in the last place of a normal A, at
//   most 2^-53 * A < 111.1u, and is a multiple of the 15th digit's unit 1000u (or the power
//   of ten just above A): the expansion, within 111.6u of S, rounds back to S.
// - With 16 or 17 digits, S has the magnitude of A (a power of ten between them would be
//   the shorter choice), and being the closest of its length it lies within 50u or 5u of
//   A: within 50.5u of the expansion. Write S's digits 16 to 18 as 10t (t = 0..99, a
//   multiple of 10 for 16 digits). Below t = 50 the expansion lies less than 500u from S's
//   15-digit prefix and rounds to it; above, it lies from 500u below the next prefix to
//   less than 500u above it and rounds to that. At t = 50 the expansion decides.
bool FifteenFromShortest(double A, char (&Digits)[16], int &P)
{
    if (A < std::numeric_limits<double>::min()) // a subnormal's last place is too coarse
        return false;
    // "d", or "d.ddd" with up to 16 digits after the point, then "e+dd" or "e-ddd".
    char Sci[32];
    const char *const End =
            std::to_chars(Sci, Sci + sizeof Sci, A, std::chars_format::scientific).ptr;
    const char *const E = End[-4] == 'e' ? End - 4 : End - 5;
    const int N = E == Sci + 1 ? 1 : static_cast<int>(E - Sci) - 1;
    bool Up = false;
    if (N > 15) {
        const int T = (Sci[16] - '0') * 10 + (N > 16 ? Sci[17] - '0' : 0);
        if (T == 50)
            return false;
        Up = T > 50;
    }
    Digits[0] = Sci[0];
    const int Copied = std::min(N, 15) - 1;
    std::memcpy(Digits + 1, Sci + 2, static_cast<std::size_t>(Copied));
    std::memset(Digits + 1 + Copied, '0', static_cast<std::size_t>(14 - Copied));
    // Stands for the expansion's 16th digit: below 5 or at least 5.
    Digits[15] = Up ? '9' : '0';
    P = ExponentOf(E, End) + 1;
    return true;
}

} // namespace

char DecimalSeparator()
{
    return CurrentSeparator;
}

void SetDecimalSeparator(char Separator)
{
    CurrentSeparator = Separator;
}

char SystemDecimalSeparator()
{
    // A locale object of our own: the process-wide C locale is left as it is.
    const locale_t Locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (Locale == static_cast<locale_t>(0))
        return '.';
    const char *const Radix = nl_langinfo_l(RADIXCHAR, Locale);
    const char Separator =
            Radix != nullptr && Radix[0] != '\0' && Radix[1] == '\0' ? Radix[0] : '.';
    freelocale(Locale);
    return Separator;
}

void LoadDecimalSeparator()
{
    SetDecimalSeparator(SystemDecimalSeparator());
}

double StrToDouble(std::string_view S, double Fallback)
{
    return StrToDouble(S, Fallback, DecimalSeparator());
}

double StrToDouble(std::string_view S, double Fallback, char Separator)
{
    TNumberText N;
    if (!MatchNumber(S, Separator, N))
        return Fallback;
    return ReadValue(S, N);
}

std::string DoubleToStr(double X)
{
    return DoubleToStr(X, DecimalSeparator());
}

std::string DoubleToStr(double X, char Separator)
{
    if (X == 0)
        return "0";
    if (std::isnan(X))
        return "NAN";
    if (std::isinf(X))
        return X < 0 ? "-INF" : "INF";

    // 1. and 2. The first 15 digits, rounded at the 16th of the 18-digit expansion.
    const double A = std::fabs(X);
    char Digits[16];
    int P = 0; // |X| is about 0.d1d2... x 10^P
    if (!FifteenFromShortest(A, Digits, P))
        FifteenFromExpansion(A, Digits, P);
    RoundAtSixteenth(Digits, P);

    // 3. Drop trailing zeros.
    int K = 15;
    while (K > 1 && Digits[K - 1] == '0')
        --K;

    // 4. Fixed notation from 0.0001 up to 10^15, scientific otherwise; at most 22 characters.
    char Out[24];
    int L = 0;
    if (X < 0)
        Out[L++] = '-';
    auto Put = [&](const char *From, int Count) {
        std::memcpy(Out + L, From, static_cast<std::size_t>(Count));
        L += Count;
    };
    auto Zeros = [&](int Count) {
        std::memset(Out + L, '0', static_cast<std::size_t>(Count));
        L += Count;
    };
    if (P >= 1 && P <= 15) {
        if (K <= P) {
            Put(Digits, K);
            Zeros(P - K);
        } else {
            Put(Digits, P);
            Out[L++] = Separator;
            Put(Digits + P, K - P);
        }
    } else if (P >= -3 && P <= 0) {
        Out[L++] = '0';
        Out[L++] = Separator;
        Zeros(-P);
        Put(Digits, K);
    } else {
        Out[L++] = Digits[0];
        if (K > 1) {
            Out[L++] = Separator;
            Put(Digits + 1, K - 1);
        }
        Out[L++] = 'E';
        L = static_cast<int>(std::to_chars(Out + L, Out + sizeof Out, P - 1).ptr - Out);
    }
    return std::string(Out, static_cast<std::size_t>(L));
}

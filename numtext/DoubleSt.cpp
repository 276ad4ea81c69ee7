#include "numtext/DoubleSt.h"

#include "floatmath/FloatMath.h"

#include <fast_float/fast_float.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <langinfo.h>
#include <limits>
#include <locale.h>
#include <system_error>

namespace {

// The reading below takes the 80-bit extended format's range for its overflow bands.
static_assert(std::numeric_limits<long double>::digits == 64
                      && std::numeric_limits<long double>::max_exponent == 16384,
              "long double must be the 80-bit extended format");

// Written only on the user-interface thread, between conversions, so no lock.
char CurrentSeparator = '.';

bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

// The parts of a text that matched the number syntax. The significand's digits are
// S[IntBegin, IntEnd) before the separator and S[FracBegin, FracEnd) after it; the number,
// its exponent included, ends at End, before the trailing blanks.
struct TNumberText
{
    bool Negative = false;
    std::size_t IntBegin = 0, IntEnd = 0;
    std::size_t FracBegin = 0, FracEnd = 0;
    std::size_t End = 0;
    int Exponent = 0;
};

// Whether the eight characters at P are all digits: no byte falls below '0' (taking 0x30
// away borrows into its top bit) or above '9' (adding 0x46 carries into it), and none has
// its top bit set already.
bool EightDigits(const char *P)
{
    std::uint64_t V;
    std::memcpy(&V, P, sizeof V);
    constexpr std::uint64_t Ones = 0x0101010101010101;
    return (((V + 0x46 * Ones) | (V - 0x30 * Ones)) & (0x80 * Ones)) == 0;
}

// Where the run of digits that starts at I ends; long runs are stepped over eight at a time.
[[gnu::always_inline]] inline std::size_t SkipDigits(std::string_view S, std::size_t I)
{
    while (S.size() - I >= 8 && EightDigits(S.data() + I))
        I += 8;
    while (I < S.size() && IsDigit(S[I]))
        ++I;
    return I;
}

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
    I = SkipDigits(S, I);
    N.IntEnd = I;
    bool HasSeparator = false;
    if (I < End && S[I] == Separator) {
        HasSeparator = true;
        ++I;
    }
    N.FracBegin = I;
    if (HasSeparator)
        I = SkipDigits(S, I);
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
    N.End = I;
    while (I < End && S[I] == ' ')
        ++I;
    return I == End;
}

// A matched text's magnitude as 0.d1d2... x 10^P, d1 being its first significant digit,
// which stands in the text at First.
struct TDecimal
{
    std::int64_t P = 0;
    std::size_t First = 0;
};

// False when the significand is zero.
bool ToDecimal(std::string_view S, const TNumberText &N, TDecimal &D)
{
    std::size_t First = N.IntBegin;
    while (First < N.IntEnd && S[First] == '0')
        ++First;
    if (First < N.IntEnd) {
        D.P = static_cast<std::int64_t>(N.IntEnd - First);
    } else {
        First = N.FracBegin;
        while (First < N.FracEnd && S[First] == '0')
            ++First;
        if (First == N.FracEnd)
            return false;
        D.P = -static_cast<std::int64_t>(First - N.FracBegin);
    }
    D.P += N.Exponent;
    D.First = First;
    return true;
}

// Magnitudes, as P in 0.d1d2... x 10^P, past which the result is known without rounding.
constexpr std::int64_t DoubleOverflowP = 310; // 10^309 and above: beyond the largest double
constexpr std::int64_t ExtendedEdgeP = 4933; // [10^4932, 10^4933) holds the 80-bit limit
constexpr std::int64_t ZeroP = -323; // below 10^-324: under half the smallest subnormal

// Decimal digits kept when a value is handed on for exact rounding to the 80-bit format.
// Every midpoint between the largest 80-bit values has at most 4933 significant digits, so
// digits cut off beyond this count can only act as a sticky digit.
constexpr std::size_t ExtendedDigits = 5000;

// Writes the text's significant digits, without the separator and trailing zeros, and its
// exponent as "ddd...e-nnn" into Buffer, for the library's correctly rounding reader (which
// never looks at the C locale); returns the end. After Keep digits a long tail is cut off;
// if it holds a non-zero digit, one "1" stands in for it.
template <std::size_t Keep>
const char *ExactText(std::string_view S, const TNumberText &N, const TDecimal &D,
                      char (&Buffer)[Keep + 24])
{
    std::size_t Count = 0, Significant = 0;
    bool Sticky = false;
    auto Copy = [&](std::size_t From, std::size_t To) {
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
    if (D.First < N.IntEnd) {
        Copy(D.First, N.IntEnd);
        if (!Sticky)
            Copy(N.FracBegin, N.FracEnd);
    } else {
        Copy(D.First, N.FracEnd);
    }
    if (Sticky) {
        Significant = Count;
        Buffer[Significant++] = '1';
    }
    Buffer[Significant] = 'e';
    const std::int64_t Shift = D.P - static_cast<std::int64_t>(Significant);
    return std::to_chars(Buffer + Significant + 1, Buffer + sizeof Buffer, Shift).ptr;
}

// For P = ExtendedEdgeP: whether the magnitude lies beyond the largest 80-bit value once
// rounded to that format.
[[gnu::noinline]] bool BeyondExtended(std::string_view S, const TNumberText &N, const TDecimal &D)
{
    char Buffer[ExtendedDigits + 24];
    const char *const Last = ExactText<ExtendedDigits>(S, N, D, Buffer);
    long double Value = 0;
    return std::from_chars(Buffer, Last, Value).ec == std::errc::result_out_of_range;
}

double Signed(bool Negative, double X)
{
    return Negative ? -X : X;
}

// Where the magnitude alone decides: beyond the 80-bit range infinity, beyond the doubles the
// overflow error, below half the smallest subnormal zero; at the 80-bit limit the digits
// decide between the last two.
[[gnu::noinline]] double ReadOutOfRange(std::string_view S, const TNumberText &N, const TDecimal &D)
{
    if (D.P < ZeroP)
        return Signed(N.Negative, 0.0);
    if (D.P < ExtendedEdgeP || (D.P == ExtendedEdgeP && !BeyondExtended(S, N, D)))
        throw EOverflow();
    return Signed(N.Negative, std::numeric_limits<double>::infinity());
}

double ReadValue(std::string_view S, const TNumberText &N, char Separator)
{
    TDecimal D;
    if (!ToDecimal(S, N, D))
        return Signed(N.Negative, 0.0);
    if (D.P < ZeroP || D.P >= DoubleOverflowP)
        return ReadOutOfRange(S, N, D);
    // Correctly rounded from all the digits, whatever their number; the syntax is checked, so
    // the reader takes the whole number.
    double Magnitude = 0;
    fast_float::from_chars_advanced(
            S.data() + N.IntBegin, S.data() + N.End, Magnitude,
            fast_float::parse_options(fast_float::chars_format::general, Separator));
    // Finite in the 80-bit format, beyond the largest double.
    if (std::isinf(Magnitude))
        throw EOverflow();
    return Signed(N.Negative, Magnitude);
}

// Shortens 16 digits to 15, halves away from zero: a 16th digit of 5 or more adds one to the
// 15th, carrying as far as needed; a carry out of the first digit leaves the single digit 1
// and raises P.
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

// The first 16 digits of |X|'s decimal expansion rounded to nearest at 18 significant
// digits, "d.ddddddddddddddddde-ddd" (the written text rounds at the 16th digit of that
// expansion, not of the exact value); digits 17 and 18 only matter through the 16th.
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
    return ReadValue(S, N, Separator);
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

    // The first 15 digits, rounded at the 16th of the 18-digit expansion.
    const double A = std::fabs(X);
    char Digits[16];
    int P = 0; // |X| is about 0.d1d2... x 10^P
    FifteenFromExpansion(A, Digits, P);
    RoundAtSixteenth(Digits, P);

    // Trailing zeros are not written.
    int K = 15;
    while (K > 1 && Digits[K - 1] == '0')
        --K;

    // Fixed notation from 0.0001 up to 10^15, scientific otherwise; at most 22 characters.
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

#include "DoubleSt.h"

#include "FloatMath.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <bit>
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
// S[IntBegin, IntEnd) before the separator and S[FracBegin, FracEnd) after it. Digits holds
// all of them read as one integer; it is exact while there are at most 19 after the leading
// zeros, and wraps (unused) beyond that.
struct TNumberText
{
    bool Negative = false;
    std::size_t IntBegin = 0, IntEnd = 0;
    std::size_t FracBegin = 0, FracEnd = 0;
    int Exponent = 0;
    std::uint64_t Digits = 0;
};

// Reads the run of digits that starts at I into Value, eight at a time where it can; returns
// where the run ends.
[[gnu::always_inline]] inline std::size_t ReadDigits(std::string_view S, std::size_t I,
                                                     std::uint64_t &Value)
{
    const std::size_t End = S.size();
    while (End - I >= 8 && fast_float::is_made_of_eight_digits_fast(S.data() + I)) {
        Value = Value * 100000000 + fast_float::parse_eight_digits_unrolled(S.data() + I);
        I += 8;
    }
    while (I < End && IsDigit(S[I])) {
        Value = Value * 10 + static_cast<std::uint64_t>(S[I] - '0');
        ++I;
    }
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
    I = ReadDigits(S, I, N.Digits);
    N.IntEnd = I;
    bool HasSeparator = false;
    if (I < End && S[I] == Separator) {
        HasSeparator = true;
        ++I;
    }
    N.FracBegin = I;
    if (HasSeparator)
        I = ReadDigits(S, I, N.Digits);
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

// A matched text's magnitude as W x 10^Q, W being its first significant digits, up to 19 of
// them; Truncated when more digits follow, so that the magnitude lies in (W, W + 1) x 10^Q.
// P is the decimal exponent of 0.d1d2... x 10^P, First where d1 stands in the text.
struct TDecimal
{
    std::uint64_t W = 0;
    std::int64_t Q = 0;
    bool Truncated = false;
    std::int64_t P = 0;
    std::size_t First = 0;
};

constexpr std::size_t SignificandDigits = 19; // 10^19 - 1 still fits in 64 bits

// False when the significand is zero.
bool ToDecimal(std::string_view S, const TNumberText &N, TDecimal &D)
{
    std::size_t First = N.IntBegin;
    while (First < N.IntEnd && S[First] == '0')
        ++First;
    std::size_t Count; // digits from d1 on
    if (First < N.IntEnd) {
        D.P = static_cast<std::int64_t>(N.IntEnd - First);
        Count = (N.IntEnd - First) + (N.FracEnd - N.FracBegin);
    } else {
        First = N.FracBegin;
        while (First < N.FracEnd && S[First] == '0')
            ++First;
        if (First == N.FracEnd)
            return false;
        D.P = -static_cast<std::int64_t>(First - N.FracBegin);
        Count = N.FracEnd - First;
    }
    D.P += N.Exponent;
    D.First = First;
    if (Count <= SignificandDigits) {
        D.W = N.Digits;
        D.Q = D.P - static_cast<std::int64_t>(Count);
        return true;
    }
    // Too many for 64 bits: the first 19 again, the rest only known to be there.
    std::uint64_t W = 0;
    std::size_t Taken = 0;
    auto Take = [&](std::size_t From, std::size_t To) {
        for (std::size_t I = From; I < To && Taken < SignificandDigits; ++I, ++Taken)
            W = W * 10 + static_cast<std::uint64_t>(S[I] - '0');
    };
    if (First < N.IntEnd) {
        Take(First, N.IntEnd);
        Take(N.FracBegin, N.FracEnd);
    } else {
        Take(First, N.FracEnd);
    }
    D.W = W;
    D.Q = D.P - static_cast<std::int64_t>(SignificandDigits);
    D.Truncated = true;
    return true;
}

// Magnitudes, as P in 0.d1d2... x 10^P, past which the result is known without rounding.
constexpr std::int64_t DoubleOverflowP = 310; // 10^309 and above: beyond the largest double
constexpr std::int64_t ExtendedEdgeP = 4933; // [10^4932, 10^4933) holds the 80-bit limit
constexpr std::int64_t ZeroP = -323; // below 10^-324: under half the smallest subnormal

// Rounds W x 10^Q to the nearest double where W's digits are enough to tell; false where
// they are not. Both W and 10^|Q| exact doubles: one correctly rounded multiplication or
// division. Otherwise the Eisel-Lemire step, which says when it cannot decide; with digits
// cut off after W, the result is known only when W and W + 1 round alike. A magnitude
// beyond the largest double comes back as infinity.
bool RoundFast(const TDecimal &D, double &Magnitude)
{
    // Only where double arithmetic really rounds to double (not on an x87 stack).
#if FLT_EVAL_METHOD == 0
    static constexpr double ExactPowers[] = { 1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };
    if (!D.Truncated && D.W <= (std::uint64_t{ 1 } << 53) && D.Q >= -22 && D.Q <= 22) {
        const double M = static_cast<double>(D.W);
        Magnitude = D.Q >= 0 ? M * ExactPowers[D.Q] : M / ExactPowers[-D.Q];
        return true;
    }
#endif
    using Binary = fast_float::binary_format<double>;
    const fast_float::adjusted_mantissa Rounded = fast_float::compute_float<Binary>(D.Q, D.W);
    if (Rounded.power2 < 0)
        return false;
    if (D.Truncated && Rounded != fast_float::compute_float<Binary>(D.Q, D.W + 1))
        return false;
    fast_float::to_float(false, Rounded, Magnitude);
    return true;
}

// Decimal digits kept when a value is handed on for exact rounding. Every midpoint between
// two adjacent doubles has at most 767 significant digits, and one between the largest
// 80-bit values at most 4933, so digits cut off beyond these counts can only act as a sticky
// digit.
constexpr std::size_t DoubleDigits = 800;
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

// The text's magnitude rounded to the nearest double from all its digits; infinity beyond
// the largest double.
[[gnu::noinline]] double RoundExact(std::string_view S, const TNumberText &N, const TDecimal &D)
{
    char Buffer[DoubleDigits + 24];
    const char *const Last = ExactText<DoubleDigits>(S, N, D, Buffer);
    double Value = 0;
    const auto R = std::from_chars(Buffer, Last, Value);
    // The reader leaves Value alone both when it overflows and when it underflows to 0.
    if (R.ec == std::errc::result_out_of_range)
        return D.P > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return Value;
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

double ReadValue(std::string_view S, const TNumberText &N)
{
    TDecimal D;
    if (!ToDecimal(S, N, D))
        return Signed(N.Negative, 0.0);
    if (D.P < ZeroP || D.P >= DoubleOverflowP)
        return ReadOutOfRange(S, N, D);
    double Magnitude = 0;
    if (!RoundFast(D, Magnitude))
        Magnitude = RoundExact(S, N, D);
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

// Writes the decimal digits of V < 10^16 as exactly 16 characters, two at a time.
void WriteSixteenDigits(std::uint64_t V, char *Out)
{
    static constexpr char Pairs[] =
            "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
            "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
            "8081828384858687888990919293949596979899";
    const std::uint32_t Halves[] = { static_cast<std::uint32_t>(V / 100000000),
                                     static_cast<std::uint32_t>(V % 100000000) };
    for (const std::uint32_t Half : Halves) {
        const std::uint32_t Quarters[] = { Half / 10000, Half % 10000 };
        for (const std::uint32_t Q : Quarters) {
            std::memcpy(Out, Pairs + 2 * (Q / 100), 2);
            std::memcpy(Out + 2, Pairs + 2 * (Q % 100), 2);
            Out += 4;
        }
    }
}

// The same 16 digits computed directly, where that is safe: |X| = M x 2^E times 10^S, with S
// chosen so that the product has 18 digits before the point, and rounded to an integer. The
// power 5^S comes from the reading library's table of 128-bit significands (off by less than
// one unit of its last bit), so the 192-bit product M x 5^S is off by less than M < 2^54
// units of its last bit, far below the fraction's resolution. False where that error could
// matter, when the fraction lies that close to a half (a tie included), and for subnormals
// and magnitudes below 10^-291, whose powers lie beyond the table.
bool FifteenFromProduct(double A, char (&Digits)[16], int &P)
{
    const std::uint64_t Bits = std::bit_cast<std::uint64_t>(A);
    const int Biased = static_cast<int>(Bits >> 52);
    if (Biased == 0)
        return false;
    const std::uint64_t M = (Bits & ((std::uint64_t{ 1 } << 52) - 1)) | (std::uint64_t{ 1 } << 52);
    const int E = Biased - 1075;
    // floor(log10(2^(E + 52))): the decimal exponent of A or one below it.
    int K = ((E + 52) * 78913) >> 18;
    std::uint64_t N = 0;
    bool Up = false;
    for (;;) {
        const int S = 17 - K;
        if (S < fast_float::powers::smallest_power_of_five
            || S > fast_float::powers::largest_power_of_five)
            return false;
        const std::size_t Index =
                2 * static_cast<std::size_t>(S - fast_float::powers::smallest_power_of_five);
        const std::uint64_t High = fast_float::powers::power_of_five_128[Index];
        const std::uint64_t Low = fast_float::powers::power_of_five_128[Index + 1];
        // 5^S = (High, Low) x 2^(L - 127), L = floor(log2(5^S)).
        const int L = (((152170 + 65536) * S) >> 16) - S;
        const fast_float::value128 A1 = fast_float::full_multiplication(M, High);
        const fast_float::value128 A0 = fast_float::full_multiplication(M, Low);
        const std::uint64_t P0 = A0.low;
        const std::uint64_t P1 = A1.low + A0.high;
        const std::uint64_t P2 = A1.high + (P1 < A1.low ? 1 : 0);
        // A x 10^S = (P2, P1, P0) / 2^Shift: Shift - 64 bits of P1 and all of P0 are fraction.
        const int FracBits = 127 - L - E - S - 64;
        if (FracBits < 2 || FracBits > 63)
            return false;
        N = (P2 << (64 - FracBits)) | (P1 >> FracBits);
        const std::uint64_t Fraction = P1 & ((std::uint64_t{ 1 } << FracBits) - 1);
        const std::uint64_t Half = std::uint64_t{ 1 } << (FracBits - 1);
        constexpr std::uint64_t Error = std::uint64_t{ 1 } << 54;
        if ((Fraction == Half && P0 < Error) || (Fraction == Half - 1 && P0 > ~Error))
            return false;
        Up = Fraction >= Half;
        if (N < 1000000000000000000)
            break;
        ++K; // A was 10^(K+1) or above: one more digit before the point
    }
    N += Up ? 1 : 0;
    if (N == 1000000000000000000) { // rounding carried into a 19th digit
        N /= 10;
        ++K;
    }
    WriteSixteenDigits(N / 100, Digits);
    P = K + 1;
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

    // The first 15 digits, rounded at the 16th of the 18-digit expansion.
    const double A = std::fabs(X);
    char Digits[16];
    int P = 0; // |X| is about 0.d1d2... x 10^P
    if (!FifteenFromProduct(A, Digits, P))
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

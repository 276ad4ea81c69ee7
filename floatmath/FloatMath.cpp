#include "floatmath/FloatMath.h"

#include <cmath>
#include <limits>

// The operations below are the program's extended intermediates only where long double is the
// 80-bit format with its 64-bit significand.
static_assert(std::numeric_limits<long double>::digits == 64
                      && std::numeric_limits<long double>::max_exponent == 16384,
              "long double must be the 80-bit extended format");

// Every case is decided by looking at the operands and the result: the compiler does not
// keep the floating-point status flags reliable across optimisation, so they are not read.

namespace {

// Halfway between the largest double and 2^1024. From here on rounding to nearest gives
// infinity (at the point itself the tie goes to the even significand, which is 2^1024).
constexpr long double DoubleOverflowEdge = 0x1.fffffffffffff8p1023L;

void CheckOperands(long double A, long double B)
{
    if (std::isnan(A) || std::isnan(B))
        throw EInvalidOp();
}

long double CheckResult(long double A, long double B, long double R)
{
    if (std::isnan(R))
        throw EInvalidOp();
    if (std::isinf(R) && std::isfinite(A) && std::isfinite(B))
        throw EOverflow();
    return R;
}

} // namespace

double ToDouble(long double X)
{
    if (std::isnan(X))
        throw EInvalidOp();
    if (std::isfinite(X) && std::fabs(X) >= DoubleOverflowEdge)
        throw EOverflow();
    // In range now, or infinite: the conversion is defined.
    return static_cast<double>(X);
}

long double ExtAdd(long double A, long double B)
{
    CheckOperands(A, B);
    return CheckResult(A, B, A + B);
}

long double ExtSub(long double A, long double B)
{
    CheckOperands(A, B);
    return CheckResult(A, B, A - B);
}

long double ExtMul(long double A, long double B)
{
    CheckOperands(A, B);
    return CheckResult(A, B, A * B);
}

long double ExtDiv(long double A, long double B)
{
    CheckOperands(A, B);
    if (B == 0) {
        if (A == 0)
            throw EInvalidOp();
        if (std::isinf(A)) {
            // Infinity divided by zero stays infinite without an error.
            const bool Negative = std::signbit(A) != std::signbit(B);
            const long double Inf = std::numeric_limits<long double>::infinity();
            return Negative ? -Inf : Inf;
        }
        throw EZeroDivide();
    }
    return CheckResult(A, B, A / B);
}

// Arithmetic with the program's floating-point rules: intermediates in the 80-bit extended
// format, rounding to nearest, and errors for invalid operations, division by zero and
// overflow. Underflow and inexact results are not errors. No NaN is ever produced: every
// operation that would produce one raises EInvalidOp instead.
#pragma once

#include <stdexcept>

class EMathError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class EOverflow : public EMathError
{
public:
    EOverflow() : EMathError("Floating point overflow") { }
};

class EInvalidOp : public EMathError
{
public:
    EInvalidOp() : EMathError("Invalid floating point operation") { }
};

class EZeroDivide : public EMathError
{
public:
    EZeroDivide() : EMathError("Floating point division by zero") { }
};

// Rounds X to the nearest double. A finite X whose rounded value lies beyond the largest
// double raises EOverflow (from 2^1024 - 2^970 on, where the tie already goes to infinity);
// infinities pass through unchanged; NaN raises EInvalidOp.
//   ToDouble(1e308L) -> 1e308;  ToDouble(1e309L) -> EOverflow;  ToDouble(inf) -> inf
double ToDouble(long double X);

// Extended-precision operations. Each raises EInvalidOp where IEEE 754 would give NaN
// (inf - inf, 0 * inf, 0 / 0, inf / inf, or a NaN operand), EZeroDivide for a finite non-zero
// value divided by zero, and EOverflow when finite operands give an infinite result.
long double ExtAdd(long double A, long double B);
long double ExtSub(long double A, long double B);
long double ExtMul(long double A, long double B);
long double ExtDiv(long double A, long double B);

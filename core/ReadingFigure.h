// Numbers rounded for reading: a result a person compares with a limit (30°, 35 %) or looks for
// with a ruler (0.7 mm between lines), where the fifteen digits of a field would bury the
// figure. Fields keep their fifteen digits; these are for results only.
#pragma once

#include <string>

// X with Decimals digits after the separator, trailing zeros kept, halves away from zero:
//   31.0°: 30.9637565320735, 1 -> "31.0";  57.7350269189626, 1, ',' -> "57,7"
// Outside [1e-4, 1e15) in magnitude, and for infinities, as DoubleToStr writes it.
std::string FixedFigure(double X, int Decimals, char Separator);

// X with Digits significant digits, but every digit before the separator kept:
//   0.692820323027551, 3 -> "0.693";  0.88, 3 -> "0.880";  1234.5, 3 -> "1235";  500, 3 -> "500"
// Outside [1e-4, 1e15) in magnitude with Digits digits before an exponent, as the fields write
// an exponent: 6.98131659330012E-10, 3 -> "6.98E-10";  7E-10, 3 -> "7.00E-10". Infinities as
// DoubleToStr writes them.
std::string SignificantFigure(double X, int Digits, char Separator);

// Exact decimals out of binary arithmetic: a sum or difference of decimals has no more decimal
// places than its terms carry, and the noise beyond them ("0.2" from 210 - 2 × 104.9 coming out
// 0.20000000000000284, 93.6 after 39 legs 93.6000000000001) is rounded away.
// The decimal places X carries as the program writes it (15 significant digits):
//   210 -> 0;  104.9 -> 1;  215.9 -> 1;  1E-5 -> 5;  1.25E-5 -> 7;  1E20 -> 0
int DecimalsOf(double X);
// X rounded to Decimals places (halves away from zero); infinities as they are.
long double RoundToDecimals(long double X, int Decimals);

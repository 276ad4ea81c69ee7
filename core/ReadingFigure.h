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
// Outside [1e-4, 1e15) in magnitude, and for infinities, as DoubleToStr writes it.
std::string SignificantFigure(double X, int Digits, char Separator);

// Conversion between doubles and the text shown in the numeric fields. The decimal separator
// is the only thing taken from the user's settings; digits, signs, "E" and the blank are
// fixed, and no thousands separator is written or accepted. Nothing here depends on the C
// library's locale.
#pragma once

#include <string>
#include <string_view>

// The process-wide decimal separator used by the one-argument forms below. "." until set.
char DecimalSeparator();
void SetDecimalSeparator(char Separator);

// The decimal separator of the user's regional settings (the LC_NUMERIC category of the
// environment's locale); "." when it cannot be read as exactly one character.
char SystemDecimalSeparator();

// SetDecimalSeparator(SystemDecimalSeparator()): called at start-up and whenever the user's
// settings change.
void LoadDecimalSeparator();

// Reads a number. Accepted: blanks (code 32 only), an optional sign, digits with at most one
// decimal separator (at least one digit or the separator; the separator alone is 0), an
// optional exponent "E"/"e" with optional sign and digits (none means 0), blanks. Anything
// else gives Fallback, unchanged in every bit.
//   "12" -> 12;  "  12.5  " -> 12.5;  "." -> 0;  "-." -> -0;  "+.5e3" -> 500;  "1e" -> 1
//   "1e-400" -> 0;  "1e4999" -> inf;  "1e309" -> EOverflow;  "1,5" -> Fallback;  "" -> Fallback
// A finite value beyond the range of doubles raises EOverflow (FloatMath.h); one beyond the
// range of the 80-bit extended format reads as infinity with the text's sign.
double StrToDouble(std::string_view S, double Fallback);
double StrToDouble(std::string_view S, double Fallback, char Separator);

// Writes X with 15 significant digits, halves at the 16th digit (judged on an 18-digit
// expansion) rounded away from zero, trailing zeros dropped; fixed notation from 0.0001 up to
// but not including 1E15, scientific otherwise. Zero of either sign is "0", infinity "INF"
// or "-INF", NaN "NAN". At most 22 characters.
//   25.4 -> "25.4";  1.0/3 -> "0.333333333333333";  0.00009 -> "9E-5";  1e15 -> "1E15"
std::string DoubleToStr(double X);
std::string DoubleToStr(double X, char Separator);

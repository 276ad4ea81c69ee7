#include "core/ReadingFigure.h"

#include "numtext/DoubleSt.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

bool Readable(double X)
{
    const double Magnitude = std::fabs(X);
    return X == 0 || (Magnitude >= 1e-4 && Magnitude < 1e15);
}

std::string Fixed(double X, int Decimals, char Separator)
{
    // Halves away from zero, as DoubleToStr rounds; to_chars alone rounds a binary half to
    // even ("0.125" to "0.12").
    const long double Power = std::pow(10.0L, Decimals);
    const long double Rounded = std::round(static_cast<long double>(X) * Power) / Power;
    char Text[64];
    const auto [End, Error] =
            std::to_chars(Text, Text + sizeof Text, Rounded, std::chars_format::fixed, Decimals);
    if (Error != std::errc())
        return DoubleToStr(X, Separator);
    std::string Figure(Text, End);
    std::replace(Figure.begin(), Figure.end(), '.', Separator);
    // No "-0.0" for a value that rounds to nothing.
    if (Figure.front() == '-' && Figure.find_first_not_of("-0.,") == std::string::npos)
        Figure.erase(0, 1);
    return Figure;
}

} // namespace

std::string FixedFigure(double X, int Decimals, char Separator)
{
    if (!Readable(X))
        return DoubleToStr(X, Separator);
    return Fixed(X, Decimals, Separator);
}

std::string SignificantFigure(double X, int Digits, char Separator)
{
    if (!std::isfinite(X))
        return DoubleToStr(X, Separator);
    if (!Readable(X)) {
        // Beyond fixed notation, the same digits before an exponent, as the fields write
        // exponents: "6.98E-10". A mantissa that rounds up to 10 moves to the next power.
        int Exponent = static_cast<int>(std::floor(std::log10(std::fabs(X))));
        long double Mantissa = static_cast<long double>(X) / std::pow(10.0L, Exponent);
        const long double Power = std::pow(10.0L, Digits - 1);
        if (std::fabs(std::round(Mantissa * Power) / Power) >= 10) {
            ++Exponent;
            Mantissa /= 10;
        }
        return Fixed(double(Mantissa), Digits - 1, Separator) + 'E' + std::to_string(Exponent);
    }
    if (X == 0)
        return Fixed(0, Digits - 1, Separator);
    // Digits before the separator: 1 for 0.5 as for 5, so that 0.693 keeps three.
    const int Exponent = static_cast<int>(std::floor(std::log10(std::fabs(X))));
    return Fixed(X, std::max(0, Digits - 1 - Exponent), Separator);
}

int DecimalsOf(double X)
{
    const std::string Text = DoubleToStr(X, '.');
    const std::size_t E = Text.find('E');
    const std::string Digits = Text.substr(0, E);
    const std::size_t Point = Digits.find('.');
    const int After = Point == std::string::npos ? 0 : int(Digits.size() - Point - 1);
    const int Exponent = E == std::string::npos ? 0 : std::stoi(Text.substr(E + 1));
    return std::max(0, After - Exponent);
}

long double RoundToDecimals(long double X, int Decimals)
{
    if (!std::isfinite(X))
        return X;
    const long double Unit = std::pow(10.0L, Decimals);
    return std::round(X * Unit) / Unit;
}

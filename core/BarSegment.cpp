/*
 * Turns the paper limit into the unit, rounds it down to 1, 2 or 5 times a power of ten and turns
 * the result back into millimetres.
 */
#include "core/BarSegment.h"

#include <cmath>

double Largest125(double Longest)
{
    if (!(Longest > 0) || !std::isfinite(Longest))
        return 0;
    // 40 gives 1, so 1 to 500 are tried and 20 wins; the neighbouring powers cover a log10 rounded
    // across a whole number.
    const int Around = int(std::floor(std::log10(Longest)));
    double Best = 0;
    for (int Exponent = Around - 1; Exponent <= Around + 1; ++Exponent)
        for (const double Mantissa : { 1.0, 2.0, 5.0 }) {
            // 10^-k is not exact in binary, so negative powers divide by 10^k instead.
            const double Value = Exponent >= 0 ? Mantissa * std::pow(10.0, Exponent)
                                               : Mantissa / std::pow(10.0, -Exponent);
            if (Value <= Longest * (1 + 1e-12) && Value > Best)
                Best = Value;
        }
    return std::isfinite(Best) ? Best : 0;
}

std::optional<TBarSegment> BarSegment(double UnitMm, double Scale, double LongestMm)
{
    if (!(UnitMm > 0) || !(Scale > 0) || !std::isfinite(UnitMm) || !std::isfinite(Scale))
        return std::nullopt;
    const double Segment = Largest125(LongestMm * Scale / UnitMm);
    const double Mm = Segment * UnitMm / Scale;
    if (!(Segment > 0) || !(Mm > 0) || !std::isfinite(Mm))
        return std::nullopt;
    return TBarSegment{ Segment, Mm };
}

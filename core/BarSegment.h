// A scale bar's segment: the longest of 1, 2, 5 × 10^k of a unit that is at most a given length
// on paper at 1:Scale. Every sheet and print that carries a scale bar picks its segment by this
// one rule, so that the bar of a printed map and the scale bar sheet's agree.
#pragma once

#include <optional>

// The longest a segment may be on paper, in mm.
inline constexpr double LongestSegmentMm = 40;

// The largest of 1, 2, 5 × 10^k not above Longest; 0 for none (Longest not positive or not
// finite). The powers are exact, so that a rounding in the last bit drops no segment.
//   40 -> 20;  1000 -> 1000;  999.9 -> 500;  0.07 -> 0.05
double Largest125(double Longest);

struct TBarSegment
{
    double Segment = 0; // in the unit: 1, 2 or 5 times a power of ten
    double SegmentMm = 0; // its length on paper at the scale
};

// The segment of a unit of UnitMm millimetres at 1:Scale, at most LongestMm on paper; none for
// a scale or unit not positive and finite, or a segment beyond the range of numbers.
//   metre (1000), 25000 -> 1000 m, 40 mm;  metre, 5000 -> 200 m, 40 mm
//   mile (1609344), 24000 -> 0.5 mi, 33.528 mm
std::optional<TBarSegment> BarSegment(double UnitMm, double Scale,
                                      double LongestMm = LongestSegmentMm);

// The check line every sheet that prints true to size carries (the scale bar sheet, the map
// printed at its scale), and what the user measured of it: the next sheet is drawn
// CheckLineMm / measured larger, so that it prints true.
#pragma once

#include "core/NumberField.h"

#include <string>

// The check line is drawn this long.
inline constexpr double CheckLineMm = 100;
// What a ruler gives for the check line of a printed sheet: a printer off by half or double is
// broken, not in need of a correction.
inline constexpr double ShortestMeasuredMm = 50, LongestMeasuredMm = 200;

// Why a measured length typed is not the one a sheet is corrected by.
enum class TMeasuredProblem {
    None,
    NotRead, // not a number
    OtherSeparator, // a number with the other decimal separator ("97.5" under the comma)
    NotPositive, // 0 or less
    TooShort, // below ShortestMeasuredMm
    TooLong, // above LongestMeasuredMm
    OutOfRange, // beyond the range of numbers ("1e309", "1e4999")
};

// The problem of Text, read as Reading (ReadFieldText with Separator); None for an empty text
// and for a length the correction takes.
//   "97" -> None;  "97.5", ',' -> OtherSeparator;  "30" -> TooShort;  "1e309" -> OutOfRange
TMeasuredProblem MeasuredProblemOf(const std::string &Text, const TFieldReading &Reading,
                                   char Separator);

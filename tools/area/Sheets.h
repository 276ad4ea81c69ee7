// What the printable part of a sheet covers in nature at a scale.
#pragma once

#include "core/Paper.h"
#include "units/Units.h"

#include <string_view>
#include <vector>

struct TSheetCover
{
    // Why there is no result; the sizes are then 0.
    enum class TProblem {
        None,
        NoUnit, // a unit to give the result in is missing
        ScaleNotPositive, // 0 or a negative scale: no map measures at it
        NegativeMargin,
        NothingPrintable, // the margins take the whole width or height, or more
        OutOfRange, // a size beyond the range of numbers
    };
    TProblem Problem = TProblem::None;
    // The printable part in nature: width and height in the length unit, area in the area
    // unit.
    double Width = 0, Height = 0, Area = 0;
};

// The printable part of Paper (turned when Landscape), Margin mm in from every edge, at
// 1:Scale. LengthUnit has the millimetre as base, AreaUnit the square millimetre. The
// printable size is as exact as the margin as written: A4 less 104.9 mm on each side is
// 0.2 mm across, exactly the double nearest 0.2, not 0.20000000000000284.
//   A4, portrait, 0 mm, 25000, km, ha -> 5.25 × 7.425 km, 3898.125 ha
//   A4, portrait, 10 mm, 25000, km, ha -> 4.75 × 6.925 km;  A4, 105 mm -> NothingPrintable
//   A4, portrait, 104.9 mm, 25000, km, ha -> 0.005 × 2.18 km, 1.09 ha
TSheetCover SheetCover(const TPaperSize &Paper, bool Landscape, double Margin, double Scale,
                       const TOneUnit *LengthUnit, const TOneUnit *AreaUnit);

/*
 * Keeps the table of paper sizes in millimetres and works out how much ground one sheet covers at
 * a given scale. The printable part of the paper, after margins on both sides, is multiplied by
 * the scale and only then converted to the caller's length and area units, so those units must
 * count from millimetres and square millimetres. Refusals and caught math errors come back as a
 * result with its Problem set.
 */
#include "Sheets.h"

#include "FloatMath.h"

#include <cmath>
#include <utility>

const std::vector<TPaperSize> &PaperSizes()
{
    // Built on first use, like the area table. The US sizes are defined in inches, 25.4 mm
    // each.
    static const std::vector<TPaperSize> Papers = {
        { "A5", 148, 210 },         { "A4", 210, 297 },        { "A3", 297, 420 },
        { "A2", 420, 594 },         { "A1", 594, 841 },        { "A0", 841, 1189 },
        { "Letter", 215.9, 279.4 }, { "Legal", 215.9, 355.6 }, { "Tabloid", 279.4, 431.8 },
    };
    return Papers;
}

TSheetCover SheetCover(const TPaperSize &Paper, bool Landscape, double Margin, double Scale,
                       const TOneUnit *LengthUnit, const TOneUnit *AreaUnit)
{
    using enum TSheetCover::TProblem;
    TSheetCover Cover;
    // Starts from a fresh TSheetCover, so figures already written to Cover never travel with a
    // problem.
    const auto Fail = [](TSheetCover::TProblem Problem) {
        TSheetCover Failed;
        Failed.Problem = Problem;
        return Failed;
    };
    if (!LengthUnit || !AreaUnit)
        return Fail(NoUnit);
    if (Margin < 0)
        return Fail(NegativeMargin);
    try {
        double Width = Paper.Width, Height = Paper.Height;
        if (Landscape)
            std::swap(Width, Height);
        // Extended, so that a huge margin gives a huge negative size, not an error.
        const long double Across = ExtSub(Width, ExtMul(2, Margin));
        const long double Down = ExtSub(Height, ExtMul(2, Margin));
        if (Across <= 0 || Down <= 0)
            return Fail(NothingPrintable);
        // A4 upright with a margin of 10 at 1:50000: 190 x 277 mm become 9500000 x 13850000 mm,
        // that is 9.5 x 13.85 km and 131.575 km².
        const long double NatureAcross = ExtMul(Across, Scale);
        const long double NatureDown = ExtMul(Down, Scale);
        Cover.Width = LengthUnit->FromBase(ToDouble(NatureAcross));
        Cover.Height = LengthUnit->FromBase(ToDouble(NatureDown));
        Cover.Area = AreaUnit->FromBase(ToDouble(ExtMul(NatureAcross, NatureDown)));
        if (!std::isfinite(Cover.Width) || !std::isfinite(Cover.Height)
            || !std::isfinite(Cover.Area))
            return Fail(OutOfRange);
    } catch (const EMathError &) {
        return Fail(OutOfRange);
    }
    return Cover;
}

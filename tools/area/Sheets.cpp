#include "tools/area/Sheets.h"

#include "core/ReadingFigure.h"
#include "floatmath/FloatMath.h"
#include "numtext/DoubleSt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

// Size - 2 × Margin, exact to the decimal places its terms carry: the difference of two
// decimals has no more places than they have, and binary noise beyond them ("0.2" from
// 210 - 2 × 104.9 coming out 0.20000000000000284) is rounded away.
long double Printable(double Size, double Margin)
{
    const long double Difference = ExtSub(Size, ExtMul(2, Margin));
    if (!std::isfinite(Difference))
        return Difference;
    return RoundToDecimals(Difference, std::max(DecimalsOf(Size), DecimalsOf(Margin)));
}

} // namespace

TSheetCover SheetCover(const TPaperSize &Paper, bool Landscape, double Margin, double Scale,
                       const TOneUnit *LengthUnit, const TOneUnit *AreaUnit)
{
    using enum TSheetCover::TProblem;
    TSheetCover Cover;
    const auto Fail = [](TSheetCover::TProblem Problem) {
        TSheetCover Failed;
        Failed.Problem = Problem;
        return Failed;
    };
    if (!LengthUnit || !AreaUnit)
        return Fail(NoUnit);
    if (!(Scale > 0))
        return Fail(ScaleNotPositive);
    if (Margin < 0)
        return Fail(NegativeMargin);
    try {
        double Width = Paper.Width, Height = Paper.Height;
        if (Landscape)
            std::swap(Width, Height);
        // Extended, so that a huge margin gives a huge negative size, not an error.
        const long double Across = Printable(Width, Margin);
        const long double Down = Printable(Height, Margin);
        if (Across <= 0 || Down <= 0)
            return Fail(NothingPrintable);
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

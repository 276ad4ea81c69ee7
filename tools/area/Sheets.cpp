#include "tools/area/Sheets.h"

#include "floatmath/FloatMath.h"
#include "numtext/DoubleSt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

// The decimal places X carries as the program writes it (15 significant digits):
//   210 -> 0;  104.9 -> 1;  215.9 -> 1;  1E-5 -> 5;  1.25E-5 -> 7;  1E20 -> 0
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

// Size - 2 × Margin, exact to the decimal places its terms carry: the difference of two
// decimals has no more places than they have, and binary noise beyond them ("0.2" from
// 210 - 2 × 104.9 coming out 0.20000000000000284) is rounded away.
long double Printable(double Size, double Margin)
{
    const long double Difference = ExtSub(Size, ExtMul(2, Margin));
    if (!std::isfinite(Difference))
        return Difference;
    const long double Unit = std::pow(10.0L, std::max(DecimalsOf(Size), DecimalsOf(Margin)));
    return std::round(Difference * Unit) / Unit;
}

} // namespace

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

#include "tools/copy/EnlargedCopy.h"

#include "floatmath/FloatMath.h"

#include <cmath>

namespace {

// The reason Field gives none, among the four reasons that start at First (Missing, NotRead,
// OutOfRange, NotPositive, in the order of the enumeration); None when it gives a positive
// number.
TCopyProblem FieldProblem(const TFieldReading &Field, TCopyProblem First)
{
    using enum TReadKind;
    int Offset = -1;
    switch (Field.Kind) {
    case Empty:
        Offset = 0;
        break;
    case NotRead:
        Offset = 1;
        break;
    case BeyondRange:
        Offset = 2;
        break;
    case Read:
        if (!std::isfinite(Field.Value))
            Offset = 2;
        else if (!(Field.Value > 0))
            Offset = 3;
        break;
    }
    return Offset < 0 ? TCopyProblem::None : TCopyProblem(int(First) + Offset);
}

} // namespace

TEnlargedCopy::TEnlargedCopy(double OriginalScale, double Percent)
    : FOriginal{ TReadKind::Read, OriginalScale }, FGivenReading{ TReadKind::Read, Percent }
{
    Recompute();
}

void TEnlargedCopy::SetOriginal(const TFieldReading &Original)
{
    FOriginal = Original;
    Recompute();
}

void TEnlargedCopy::SetPercent(const TFieldReading &Percent)
{
    FGiven = TGiven::Percent;
    FGivenReading = Percent;
    Recompute();
}

void TEnlargedCopy::SetCopyScale(const TFieldReading &CopyScale)
{
    FGiven = TGiven::CopyScale;
    FGivenReading = CopyScale;
    Recompute();
}

void TEnlargedCopy::Recompute()
{
    const bool PercentGiven = FGiven == TGiven::Percent;
    FPercent = FCopyScale = 0;
    FProblem = FieldProblem(FOriginal, TCopyProblem::OriginalMissing);
    if (FProblem == TCopyProblem::None)
        FProblem = FieldProblem(FGivenReading,
                                PercentGiven ? TCopyProblem::PercentMissing
                                             : TCopyProblem::CopyMissing);
    if (FProblem != TCopyProblem::None)
        return;
    // Both ways the same product over a quotient: N × 100 / p, and 100 × N / M.
    try {
        const double Other = ToDouble(ExtDiv(ExtMul(FOriginal.Value, 100), FGivenReading.Value));
        FPercent = PercentGiven ? FGivenReading.Value : Other;
        FCopyScale = PercentGiven ? Other : FGivenReading.Value;
        if (Other == 0 || !std::isfinite(Other))
            FProblem = TCopyProblem::OutOfRange;
    } catch (const EMathError &) {
        FProblem = TCopyProblem::OutOfRange;
    }
    if (FProblem != TCopyProblem::None)
        FPercent = FCopyScale = 0;
}

#include "tools/copy/EnlargedCopy.h"

#include "floatmath/FloatMath.h"
#include "numtext/PrintedScale.h"
#include "units/UnitTables.h"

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

TEnlargedCopy::TEnlargedCopy(double OriginalScale, char Separator) : FSeparator(Separator)
{
    WriteFieldValue(FState.Original, OriginalScale, FSeparator);
    WriteFieldValue(FState.Percent, 100, FSeparator);
    Recompute();
}

void TEnlargedCopy::EditOriginal(const std::string &Text)
{
    FOriginalWritten = false;
    Read(FState.Original, Text);
    Recompute();
}

void TEnlargedCopy::EditPercent(const std::string &Text)
{
    FState.Given = TGiven::Percent;
    Read(FState.Percent, Text);
    Recompute();
}

void TEnlargedCopy::EditCopyScale(const std::string &Text)
{
    FState.Given = TGiven::CopyScale;
    Read(FState.CopyScale, Text);
    Recompute();
}

void TEnlargedCopy::Read(TFieldState &Field, const std::string &Text)
{
    // Scales read as the main window's scale field reads them; the percentage a number only.
    TTextReader Reader;
    if (&Field != &FState.Percent)
        Reader = [this](const std::string &Scale) {
            return ReadScaleText(Scale, FSeparator, LengthWords());
        };
    TypeIntoField(Field, Text, FSeparator, Reader);
}

TCopyProblem TEnlargedCopy::OriginalProblem() const
{
    const TFieldReading &Original = FState.Original.Reading;
    if (FOriginalWritten || Original.Kind == TReadKind::Read)
        return TCopyProblem::None;
    return FieldProblem(Original, TCopyProblem::OriginalMissing);
}

void TEnlargedCopy::Recompute()
{
    TState &S = FState;
    const bool PercentGiven = S.Given == TGiven::Percent;
    const TFieldState &Given = PercentGiven ? S.Percent : S.CopyScale;
    TFieldState &Follows = PercentGiven ? S.CopyScale : S.Percent;
    S.Scale = 0;
    S.Problem = TToolProblem::None;
    S.CopyProblem = OriginalProblem();
    // The original's scale is the one a copy is made of: positive and finite, as every
    // tool's.
    if (S.CopyProblem == TCopyProblem::None)
        S.Problem = ScaleProblemOf(S.Original.Value());
    if (S.Found())
        S.CopyProblem = FieldProblem(Given.Reading,
                                     PercentGiven ? TCopyProblem::PercentMissing
                                                  : TCopyProblem::CopyMissing);
    double Other = 0;
    if (S.Found()) {
        // Both ways the same product over a quotient: N × 100 / p, and 100 × N / M.
        try {
            Other = ToDouble(ExtDiv(ExtMul(S.Original.Value(), 100), Given.Value()));
            if (Other == 0 || !std::isfinite(Other))
                S.Problem = TToolProblem::OutOfRange;
        } catch (const EMathError &) {
            S.Problem = TToolProblem::OutOfRange;
        }
    }
    if (!S.Found()) {
        ClearField(Follows);
        return;
    }
    S.Scale = PercentGiven ? Other : Given.Value();
    WriteFieldValue(Follows, Other, FSeparator);
}

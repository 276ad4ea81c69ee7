// The scale of a copy of a map enlarged or reduced on a copier, and the percentage a copy at a
// wanted scale needs: a map at 1:N copied at p % is at 1:(N × 100 / p), and a copy at 1:M
// needs 100 × N / M %.
//   1:15000 at 150 % -> 1:10000;  at 200 % -> 1:7500;  1:25000 at 141.4 % -> 1:17680.3394625177
//   1:24000 to 1:25000 -> 96 %
#pragma once

#include "core/NumberField.h"

// Why there is no copy's scale. A field that the user did not give (the one that follows)
// gives no reason.
enum class TCopyProblem {
    None,
    OriginalMissing,
    OriginalNotRead,
    OriginalOutOfRange,
    OriginalNotPositive,
    PercentMissing,
    PercentNotRead,
    PercentOutOfRange,
    PercentNotPositive,
    CopyMissing,
    CopyNotRead,
    CopyOutOfRange,
    CopyNotPositive,
    OutOfRange // the result is beyond the range of doubles, or comes out 0
};

class TEnlargedCopy
{
public:
    // The field the user gave last of the two that compute each other.
    enum class TGiven { Percent, CopyScale };

    // The original at OriginalScale (the main window's scale, which may be 0 or negative),
    // copied at Percent.
    TEnlargedCopy(double OriginalScale, double Percent);

    // The field that follows is recomputed; the one the user gave stays.
    void SetOriginal(const TFieldReading &Original);
    void SetPercent(const TFieldReading &Percent);
    void SetCopyScale(const TFieldReading &CopyScale);

    TGiven Given() const { return FGiven; }
    TCopyProblem Problem() const { return FProblem; }
    // Valid while Problem() is None.
    double Percent() const { return FPercent; }
    double CopyScale() const { return FCopyScale; }

private:
    void Recompute();

    TFieldReading FOriginal, FGivenReading;
    TGiven FGiven = TGiven::Percent;
    TCopyProblem FProblem = TCopyProblem::None;
    double FPercent = 0;
    double FCopyScale = 0;
};

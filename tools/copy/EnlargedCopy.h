// The scale of a copy of a map enlarged or reduced on a copier, and the percentage a copy at a
// wanted scale needs: a map at 1:N copied at p % is at 1:(N × 100 / p), and a copy at 1:M
// needs 100 × N / M %.
//   1:15000 at 150 % -> 1:10000;  at 200 % -> 1:7500;  1:25000 at 141.4 % -> 1:17680.3394625177
//   1:24000 to 1:25000 -> 96 %
// Texts in, state out: the dialog (DialogKopio.cpp) passes each text the user types here and
// shows State() afterwards. Scales are read as the main window's scale field reads them
// ("1:15 000" too).
#pragma once

#include "core/NumberField.h"
#include "core/ToolProblem.h"

#include <optional>
#include <string>

// The copy's own reasons for no scale; the shared ones (the original's scale 0, negative or
// infinite, a result beyond the range of numbers) are TToolProblem's. A field that the user
// did not give (the one that follows) gives no reason.
enum class TCopyProblem {
    None,
    OriginalMissing,
    OriginalNotRead,
    OriginalOutOfRange, // a number beyond the range of doubles typed ("1e309")
    PercentMissing,
    PercentNotRead,
    PercentOutOfRange,
    PercentNotPositive,
    CopyMissing,
    CopyNotRead,
    CopyOutOfRange,
    CopyNotPositive,
};

class TEnlargedCopy
{
public:
    // The field the user gave last of the two that compute each other.
    enum class TGiven { Percent, CopyScale };

    struct TState
    {
        TFieldState Original, Percent, CopyScale;
        TGiven Given = TGiven::Percent;
        // Why there is no copy's scale: one of the two is set, the other None.
        TToolProblem Problem = TToolProblem::None;
        TCopyProblem CopyProblem = TCopyProblem::None;
        // The copy's scale denominator, valid while Found().
        double Scale = 0;

        bool Found() const
        {
            return Problem == TToolProblem::None && CopyProblem == TCopyProblem::None;
        }
    };

    // The original at OriginalScale (the main window's, which may be 0, negative or
    // infinite), copied at 100 %, texts written and read with Separator.
    TEnlargedCopy(double OriginalScale, char Separator);

    // One change of a field's text by the user. The field that follows (the copy's scale
    // while the percentage is given, else the percentage) shows the result, or nothing while
    // there is none; the one given keeps what the user typed. What the core writes into the
    // field that follows keeps its text where the value is within the field's threshold.
    void EditOriginal(const std::string &Text);
    void EditPercent(const std::string &Text);
    void EditCopyScale(const std::string &Text);

    const TState &State() const { return FState; }
    // A number beyond the range of doubles is a reason the line gives, not an error: the
    // copy tells of none in a box.
    std::optional<std::string> TakeError() { return std::nullopt; }

private:
    void Read(TFieldState &Field, const std::string &Text);
    void Recompute();
    TCopyProblem OriginalProblem() const;

    TState FState;
    char FSeparator;
    // The original's text is the main window's scale as written, not typed: "INF" does not
    // read back, yet gives the scale.
    bool FOriginalWritten = true;
};

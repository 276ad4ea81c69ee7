// The scale of an enlarged or reduced copy, and the percentage a wanted scale needs.
#include "numtext/DoubleSt.h"
#include "tools/copy/EnlargedCopy.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TFieldReading Number(double Value)
{
    return { TReadKind::Read, Value };
}

TFieldReading Not(TReadKind State)
{
    return { State, 0 };
}

} // namespace

TEST(EnlargedCopy, CopysScaleFromThePercentage)
{
    const struct
    {
        double Original, Percent;
        const char *Copy;
    } Rows[] = {
        { 15000, 150, "10000" }, // orienteering map for younger classes
        { 15000, 200, "7500" },  { 25000, 141.4, "17680.3394625177" }, // A4 to A3
        { 50000, 50, "100000" }, // reduced
        { 25000, 100, "25000" },
    };
    for (const auto &Row : Rows) {
        TEnlargedCopy Copy(Row.Original, 100);
        Copy.SetPercent(Number(Row.Percent));
        ASSERT_EQ(Copy.Problem(), TCopyProblem::None) << Row.Copy;
        EXPECT_EQ(DoubleToStr(Copy.CopyScale()), Row.Copy);
        EXPECT_EQ(Copy.Percent(), Row.Percent);
        EXPECT_EQ(Copy.Given(), TEnlargedCopy::TGiven::Percent);
    }
}

TEST(EnlargedCopy, PercentageForAWantedScale)
{
    const struct
    {
        double Original, Copy;
        const char *Percent;
    } Rows[] = {
        { 24000, 25000, "96" },
        { 15000, 10000, "150" },
        { 15000, 7500, "200" },
        { 20000, 30000, "66.6666666666667" },
    };
    for (const auto &Row : Rows) {
        TEnlargedCopy Copy(Row.Original, 100);
        Copy.SetCopyScale(Number(Row.Copy));
        ASSERT_EQ(Copy.Problem(), TCopyProblem::None) << Row.Percent;
        EXPECT_EQ(DoubleToStr(Copy.Percent()), Row.Percent);
        EXPECT_EQ(Copy.CopyScale(), Row.Copy);
    }
}

TEST(EnlargedCopy, TheOriginalChangesWhatFollows)
{
    TEnlargedCopy Copy(15000, 150);
    EXPECT_EQ(Copy.CopyScale(), 10000);
    Copy.SetOriginal(Number(30000));
    EXPECT_EQ(Copy.CopyScale(), 20000);
    EXPECT_EQ(Copy.Percent(), 150);
    // Once the copy's scale is given, the percentage follows the original instead.
    Copy.SetCopyScale(Number(10000));
    Copy.SetOriginal(Number(15000));
    EXPECT_EQ(Copy.Given(), TEnlargedCopy::TGiven::CopyScale);
    EXPECT_EQ(Copy.Percent(), 150);
    EXPECT_EQ(Copy.CopyScale(), 10000);
}

TEST(EnlargedCopy, NoScaleSaysWhy)
{
    using enum TCopyProblem;
    using TState = TReadKind;
    constexpr double Inf = std::numeric_limits<double>::infinity();
    enum TStep { Original, Percent, CopyScale };
    const struct
    {
        const char *Name;
        double Start; // the original's scale before the step
        TStep Step;
        TFieldReading Reading;
        TCopyProblem Problem;
    } Rows[] = {
        { "original missing", 15000, Original, Not(TState::Empty), OriginalMissing },
        { "original not read", 15000, Original, Not(TState::NotRead), OriginalNotRead },
        { "original beyond doubles", 15000, Original, Not(TState::BeyondRange),
          OriginalOutOfRange },
        { "original infinite", 15000, Original, Number(Inf), OriginalOutOfRange },
        { "original 0", 15000, Original, Number(0), OriginalNotPositive },
        { "original negative", 15000, Original, Number(-15000), OriginalNotPositive },
        { "the window's scale 0", 0, Percent, Number(150), OriginalNotPositive },
        { "percentage missing", 15000, Percent, Not(TState::Empty), PercentMissing },
        { "percentage not read", 15000, Percent, Not(TState::NotRead), PercentNotRead },
        { "percentage beyond doubles", 15000, Percent, Not(TState::BeyondRange),
          PercentOutOfRange },
        { "percentage 0", 15000, Percent, Number(0), PercentNotPositive },
        { "percentage negative", 15000, Percent, Number(-150), PercentNotPositive },
        { "copy missing", 15000, CopyScale, Not(TState::Empty), CopyMissing },
        { "copy not read", 15000, CopyScale, Not(TState::NotRead), CopyNotRead },
        { "copy beyond doubles", 15000, CopyScale, Not(TState::BeyondRange), CopyOutOfRange },
        { "copy 0", 15000, CopyScale, Number(0), CopyNotPositive },
        { "copy negative", 15000, CopyScale, Number(-1), CopyNotPositive },
        { "copy's scale beyond doubles", 1e308, Percent, Number(1e-300), OutOfRange },
        { "copy's scale comes out 0", 1e-300, Percent, Number(1e308), OutOfRange },
        { "percentage beyond doubles", 1e308, CopyScale, Number(1e-300), OutOfRange },
    };
    for (const auto &Row : Rows) {
        TEnlargedCopy Copy(Row.Start, 150);
        if (Row.Step == Original)
            Copy.SetOriginal(Row.Reading);
        else if (Row.Step == Percent)
            Copy.SetPercent(Row.Reading);
        else
            Copy.SetCopyScale(Row.Reading);
        EXPECT_EQ(Copy.Problem(), Row.Problem) << Row.Name;
        EXPECT_EQ(Copy.CopyScale(), 0) << Row.Name;
        EXPECT_EQ(Copy.Percent(), 0) << Row.Name;
    }
}

TEST(EnlargedCopy, TheFieldThatFollowsGivesNoReason)
{
    // An empty copy's scale is the result to come while the percentage is given.
    TEnlargedCopy Copy(15000, 150);
    Copy.SetCopyScale(Not(TReadKind::Empty));
    EXPECT_EQ(Copy.Problem(), TCopyProblem::CopyMissing);
    Copy.SetPercent(Number(200));
    EXPECT_EQ(Copy.Problem(), TCopyProblem::None);
    EXPECT_EQ(Copy.CopyScale(), 7500);
}

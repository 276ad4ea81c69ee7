// The scale of an enlarged or reduced copy, and the percentage a wanted scale needs: texts in,
// the state out.
#include "numtext/DoubleSt.h"
#include "tools/copy/EnlargedCopy.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

} // namespace

TEST(EnlargedCopy, CopysScaleFromThePercentage)
{
    const struct
    {
        double Original;
        const char *Percent;
        const char *Copy;
    } Rows[] = {
        { 15000, "150", "10000" }, // orienteering map for younger classes
        { 15000, "200", "7500" },  { 25000, "141.4", "17680.3394625177" }, // A4 to A3
        { 50000, "50", "100000" }, // reduced
        { 25000, "100", "25000" },
    };
    for (const auto &Row : Rows) {
        TEnlargedCopy Copy(Row.Original, '.');
        Copy.EditPercent(Row.Percent);
        const TEnlargedCopy::TState &S = Copy.State();
        ASSERT_TRUE(S.Found()) << Row.Copy;
        EXPECT_EQ(DoubleToStr(S.Scale), Row.Copy);
        EXPECT_EQ(S.CopyScale.Text, Row.Copy);
        EXPECT_EQ(S.Percent.Text, Row.Percent);
        EXPECT_EQ(S.Given, TEnlargedCopy::TGiven::Percent);
    }
}

TEST(EnlargedCopy, PercentageForAWantedScale)
{
    const struct
    {
        double Original;
        const char *Copy;
        const char *Percent;
    } Rows[] = {
        { 24000, "25000", "96" },
        { 15000, "10000", "150" },
        { 15000, "7500", "200" },
        { 20000, "30000", "66.6666666666667" },
        // Scales read as the main window's scale field reads them.
        { 15000, "1:10 000", "150" },
    };
    for (const auto &Row : Rows) {
        TEnlargedCopy Copy(Row.Original, '.');
        Copy.EditCopyScale(Row.Copy);
        const TEnlargedCopy::TState &S = Copy.State();
        ASSERT_TRUE(S.Found()) << Row.Percent;
        EXPECT_EQ(S.Percent.Text, Row.Percent);
        EXPECT_EQ(S.CopyScale.Text, Row.Copy);
    }
}

TEST(EnlargedCopy, TheOriginalChangesWhatFollows)
{
    TEnlargedCopy Copy(15000, '.');
    Copy.EditPercent("150");
    EXPECT_EQ(Copy.State().Scale, 10000);
    Copy.EditOriginal("30000");
    EXPECT_EQ(Copy.State().Scale, 20000);
    EXPECT_EQ(Copy.State().Percent.Text, "150");
    // Once the copy's scale is given, the percentage follows the original instead.
    Copy.EditCopyScale("10000");
    Copy.EditOriginal("1:15 000");
    EXPECT_EQ(Copy.State().Given, TEnlargedCopy::TGiven::CopyScale);
    EXPECT_EQ(Copy.State().Percent.Text, "150");
    EXPECT_EQ(Copy.State().Scale, 10000);
}

TEST(EnlargedCopy, TheFieldThatFollowsKeepsItsTextWithinTheThreshold)
{
    // As a number field is written: 1:15000.0001 at 150 % is within 1e-5 of the 10000 shown.
    TEnlargedCopy Copy(15000, '.');
    Copy.EditPercent("150");
    Copy.EditOriginal("15000.0001");
    EXPECT_EQ(Copy.State().CopyScale.Text, "10000");
    EXPECT_EQ(Copy.State().CopyScale.Value(), 10000);
    // The result is the exact one all the same.
    EXPECT_EQ(DoubleToStr(Copy.State().Scale), "10000.0000666667");
    // After a line without a result the value in force is shown again.
    Copy.EditPercent("");
    EXPECT_EQ(Copy.State().CopyScale.Text, "");
    Copy.EditPercent("150");
    EXPECT_EQ(Copy.State().CopyScale.Text, "10000");
}

TEST(EnlargedCopy, NoScaleSaysWhy)
{
    using enum TCopyProblem;
    using TShared = TToolProblem;
    enum TStep { Original, Percent, CopyScale };
    const struct
    {
        const char *Name;
        double Start; // the main window's scale
        TStep Step;
        const char *Text;
        TCopyProblem Problem;
        TToolProblem Shared = TShared::None;
    } Rows[] = {
        { "original missing", 15000, Original, " ", OriginalMissing },
        { "original not read", 15000, Original, "1:", OriginalNotRead },
        { "original beyond doubles", 15000, Original, "1e309", OriginalOutOfRange },
        { "original infinite", 15000, Original, "1e4999", None, TShared::OutOfRange },
        { "original 0", 15000, Original, "0", None, TShared::ScaleNotPositive },
        { "original negative", 15000, Original, "-15000", None, TShared::ScaleNotPositive },
        { "the window's scale 0", 0, Percent, "150", None, TShared::ScaleNotPositive },
        { "the window's scale infinite", Inf, Percent, "150", None, TShared::OutOfRange },
        { "percentage missing", 15000, Percent, "", PercentMissing },
        { "percentage not read", 15000, Percent, "1x", PercentNotRead },
        { "percentage beyond doubles", 15000, Percent, "1e309", PercentOutOfRange },
        { "percentage infinite", 15000, Percent, "1e4999", PercentOutOfRange },
        { "percentage 0", 15000, Percent, "0", PercentNotPositive },
        { "percentage negative", 15000, Percent, "-150", PercentNotPositive },
        { "copy missing", 15000, CopyScale, "", CopyMissing },
        { "copy not read", 15000, CopyScale, "1:0", CopyNotRead },
        { "copy beyond doubles", 15000, CopyScale, "1e309", CopyOutOfRange },
        { "copy 0", 15000, CopyScale, "0", CopyNotPositive },
        { "copy negative", 15000, CopyScale, "-1", CopyNotPositive },
        { "copy's scale beyond doubles", 1e308, Percent, "1e-300", None, TShared::OutOfRange },
        { "copy's scale comes out 0", 1e-300, Percent, "1e308", None, TShared::OutOfRange },
        { "percentage beyond doubles", 1e308, CopyScale, "1e-300", None, TShared::OutOfRange },
    };
    for (const auto &Row : Rows) {
        TEnlargedCopy Copy(Row.Start, '.');
        if (Row.Step == Original)
            Copy.EditOriginal(Row.Text);
        else if (Row.Step == Percent)
            Copy.EditPercent(Row.Text);
        else
            Copy.EditCopyScale(Row.Text);
        const TEnlargedCopy::TState &S = Copy.State();
        EXPECT_EQ(S.CopyProblem, Row.Problem) << Row.Name;
        EXPECT_EQ(S.Problem, Row.Shared) << Row.Name;
        EXPECT_FALSE(S.Found()) << Row.Name;
        EXPECT_EQ(S.Scale, 0) << Row.Name;
        // The field that follows shows nothing while there is no result.
        EXPECT_EQ((Row.Step == CopyScale ? S.Percent : S.CopyScale).Text, "") << Row.Name;
        EXPECT_EQ(Copy.TakeError(), std::nullopt) << Row.Name;
    }
}

TEST(EnlargedCopy, TheFieldThatFollowsGivesNoReason)
{
    // An empty copy's scale is the result to come while the percentage is given.
    TEnlargedCopy Copy(15000, '.');
    Copy.EditCopyScale("");
    EXPECT_EQ(Copy.State().CopyProblem, TCopyProblem::CopyMissing);
    Copy.EditPercent("200");
    EXPECT_TRUE(Copy.State().Found());
    EXPECT_EQ(Copy.State().Scale, 7500);
    EXPECT_EQ(Copy.State().CopyScale.Text, "7500");
}

TEST(EnlargedCopy, AnInfiniteWindowScaleIsShownAndOutOfRange)
{
    // The main window keeps 1e4999 as infinity; the original shows it as written, marked as a
    // text that does not read back, and the copy has no scale.
    TEnlargedCopy Copy(Inf, ',');
    const TEnlargedCopy::TState &S = Copy.State();
    EXPECT_EQ(S.Original.Text, "INF");
    EXPECT_EQ(S.Original.Value(), Inf);
    EXPECT_EQ(S.Problem, TToolProblem::OutOfRange);
    EXPECT_EQ(S.CopyScale.Text, "");
}

// The slope between contour lines and the spacing of a slope, as a map reader checks them, and
// the figures the window rounds them to.
#include "core/ReadingFigure.h"
#include "numtext/DoubleSt.h"
#include "tools/slope/ContourSlope.h"
#include "units/UnitTables.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TOneUnit Unit(std::string_view Name)
{
    return TOneUnit(FindLengthUnit(Name)->Line);
}

TFollowed At(double Scale, std::string_view MapUnit = "mm", std::string_view NatureUnit = "m")
{
    return { Scale, Unit(MapUnit), Unit(NatureUnit) };
}

} // namespace

TEST(ContourSlope, SlopeFromTheSpacing)
{
    const struct
    {
        const char *Name;
        TFollowed Followed;
        double Spacing, Interval, Count;
        const char *Degrees, *Percent, *Ground;
    } Rows[] = {
        { "300 m of climb in 10 mm at 1:50000", At(50000), 10, 10, 30, "31.0", "60.0", "500" },
        { "one 10 m interval 0.693 mm apart at 1:25000", At(25000), 0.692820323027551, 10, 1,
          "30.0", "57.7", "17.3" },
        { "40 ft contours at 1:24000, nature in ft", At(24000, "mm", "ft"), 0.88, 40, 1, "30.0",
          "57.7", "69.3" },
        // 100 ft in 0.1 mile (528 ft).
        { "inches and miles: the interval in feet", At(63360, "inch", "mi"), 0.1, 100, 1, "10.7",
          "18.9", "0.100" },
        { "a fraction of an interval", At(10000), 2, 5, 0.5, "7.1", "12.5", "20.0" },
    };
    for (const auto &Row : Rows) {
        TContourSlope Slope(Row.Followed);
        Slope.SetSpacing(Row.Spacing);
        Slope.SetInterval(Row.Interval);
        Slope.SetCount(Row.Count);
        const TSlopeFound &Found = Slope.Slope();
        ASSERT_EQ(Found.Problem, TSlopeProblem::None) << Row.Name;
        EXPECT_EQ(FixedFigure(Found.Degrees, 1, '.'), Row.Degrees) << Row.Name;
        EXPECT_EQ(FixedFigure(Found.Percent, 1, '.'), Row.Percent) << Row.Name;
        EXPECT_EQ(SignificantFigure(Found.Ground, 3, '.'), Row.Ground) << Row.Name;
    }
}

TEST(ContourSlope, SpacingOfOneIntervalFromASlope)
{
    const struct
    {
        const char *Name;
        TFollowed Followed;
        double Interval, Slope;
        TSlopeMeasure Measure;
        const char *Spacing, *Degrees, *Percent;
    } Rows[] = {
        { "30 degrees, 10 m, 1:25000", At(25000), 10, 30, TSlopeMeasure::Degrees, "0.693", "30.0",
          "57.7" },
        { "30 degrees, 10 m, 1:50000", At(50000), 10, 30, TSlopeMeasure::Degrees, "0.346", "30.0",
          "57.7" },
        { "30 degrees, 40 ft, 1:24000", At(24000, "mm", "ft"), 40, 30, TSlopeMeasure::Degrees,
          "0.880", "30.0", "57.7" },
        { "30 degrees, 5 m, 1:10000", At(10000), 5, 30, TSlopeMeasure::Degrees, "0.866", "30.0",
          "57.7" },
        { "35 percent is 19.3 degrees", At(25000), 10, 35, TSlopeMeasure::Percent, "1.14", "19.3",
          "35.0" },
        { "the spacing in the map unit", At(25000, "cm", "km"), 10, 30, TSlopeMeasure::Degrees,
          "0.0693", "30.0", "57.7" },
        { "yards are imperial: feet", At(24000, "inch", "yd"), 40, 30, TSlopeMeasure::Degrees,
          "0.0346", "30.0", "57.7" },
        { "nautical miles are not: metres", At(25000, "mm", "nmi"), 10, 30, TSlopeMeasure::Degrees,
          "0.693", "30.0", "57.7" },
    };
    for (const auto &Row : Rows) {
        TContourSlope Slope(Row.Followed);
        Slope.SetInterval(Row.Interval);
        Slope.SetSlope(Row.Slope, Row.Measure);
        const TSpacingFound &Found = Slope.Spacing();
        ASSERT_EQ(Found.Problem, TSlopeProblem::None) << Row.Name;
        EXPECT_EQ(SignificantFigure(Found.Spacing, 3, '.'), Row.Spacing) << Row.Name;
        ASSERT_TRUE(Found.Degrees && Found.Percent) << Row.Name;
        EXPECT_EQ(FixedFigure(*Found.Degrees, 1, '.'), Row.Degrees) << Row.Name;
        EXPECT_EQ(FixedFigure(*Found.Percent, 1, '.'), Row.Percent) << Row.Name;
    }
}

TEST(ContourSlope, StartsAt30DegreesWith10MetreContours)
{
    const TContourSlope Slope(At(25000));
    EXPECT_EQ(Slope.Inputs().Spacing, 1);
    EXPECT_EQ(Slope.Inputs().Interval, 10);
    EXPECT_EQ(Slope.Inputs().Count, 1);
    EXPECT_EQ(Slope.IntervalUnit().Name, "m");
    EXPECT_EQ(SignificantFigure(Slope.Spacing().Spacing, 3, '.'), "0.693");
    EXPECT_EQ(FixedFigure(Slope.Slope().Degrees, 1, '.'), "21.8");
}

TEST(ContourSlope, IntervalUnitFollowsTheNatureUnitsSystem)
{
    TContourSlope Slope(At(24000, "mm", "ft"));
    EXPECT_EQ(Slope.IntervalUnit().Name, "ft");
    // While the main window's nature unit is half typed, the interval keeps its unit.
    Slope.Follow({ 24000, Unit("mm"), std::nullopt });
    EXPECT_EQ(Slope.IntervalUnit().Name, "ft");
    EXPECT_EQ(Slope.Slope().Problem, TSlopeProblem::NoUnit);
    EXPECT_EQ(Slope.Spacing().Problem, TSlopeProblem::None);
    Slope.Follow(At(24000, "mm", "km"));
    EXPECT_EQ(Slope.IntervalUnit().Name, "m");
    // The number stays as typed: contour intervals are round numbers in either unit.
    EXPECT_EQ(Slope.Inputs().Interval, 10);
}

TEST(ContourSlope, NoResultSaysWhy)
{
    using enum TSlopeProblem;
    constexpr double Inf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char *Name;
        TFollowed Followed;
        TSlopeInputs In;
        TSlopeProblem Slope, Spacing;
    } Rows[] = {
        { "lines 0 apart: no slope", At(25000), { 0, 10, 1, 30 }, SpacingNotPositive, None },
        { "a negative spacing: no slope", At(25000), { -1, 10, 1, 30 }, SpacingNotPositive, None },
        { "scale 0", At(0), {}, ScaleNotPositive, ScaleNotPositive },
        { "negative scale", At(-25000), {}, ScaleNotPositive, ScaleNotPositive },
        { "map unit half typed", { 25000, std::nullopt, Unit("m") }, {}, NoUnit, NoUnit },
        { "interval 0", At(25000), { 1, 0, 1, 30 }, IntervalNotPositive, IntervalNotPositive },
        { "no intervals", At(25000), { 1, 10, 0, 30 }, CountNotPositive, None },
        { "flat ground has no lines", At(25000), { 1, 10, 1, 0 }, None, SlopeNotPositive },
        { "0 percent", At(25000), { 1, 10, 1, 0, TSlopeMeasure::Percent }, None, SlopeNotPositive },
        { "a wall", At(25000), { 1, 10, 1, 90 }, None, SlopeTooSteep },
        { "beyond a wall", At(25000), { 1, 10, 1, 120 }, None, SlopeTooSteep },
        { "ground beyond doubles", At(1e308, "km", "mm"), {}, OutOfRange, None },
        { "infinite scale", At(Inf), {}, OutOfRange, None },
        { "infinite slope",
          At(25000),
          { 1, 10, 1, Inf, TSlopeMeasure::Percent },
          None,
          OutOfRange },
    };
    for (const auto &Row : Rows) {
        TContourSlope Slope(Row.Followed);
        Slope.SetSpacing(Row.In.Spacing);
        Slope.SetInterval(Row.In.Interval);
        Slope.SetCount(Row.In.Count);
        Slope.SetSlope(Row.In.Slope, Row.In.SlopeIn);
        EXPECT_EQ(Slope.Slope().Problem, Row.Slope) << Row.Name;
        EXPECT_EQ(Slope.Spacing().Problem, Row.Spacing) << Row.Name;
    }
}

TEST(ContourSlope, TheOtherMeasureWhereThereIsOne)
{
    TContourSlope Slope(At(25000));
    // A negative slope still converts; it only gives no spacing.
    Slope.SetSlope(-30, TSlopeMeasure::Degrees);
    EXPECT_EQ(FixedFigure(*Slope.Spacing().Percent, 1, '.'), "-57.7");
    Slope.SetSlope(90, TSlopeMeasure::Degrees);
    EXPECT_FALSE(Slope.Spacing().Percent);
    EXPECT_EQ(Slope.Spacing().Degrees, 90);
    Slope.SetSlope(100, TSlopeMeasure::Percent);
    EXPECT_EQ(DoubleToStr(*Slope.Spacing().Degrees), "45");
}

TEST(ReadingFigure, RoundsForReading)
{
    const struct
    {
        double X;
        int Decimals;
        char Separator;
        const char *Fixed;
    } FixedRows[] = {
        { 30.9637565320735, 1, '.', "31.0" },
        { 57.7350269189626, 1, ',', "57,7" },
        { 0.05, 1, '.', "0.1" }, // halves away from zero
        { -0.04, 1, '.', "0.0" }, // no "-0.0"
        { 1e15, 1, '.', "1E15" }, // beyond fixed notation, as the fields write it
        { 0.00009, 1, '.', "9E-5" },
        { std::numeric_limits<double>::infinity(), 1, '.', "INF" },
    };
    for (const auto &Row : FixedRows)
        EXPECT_EQ(FixedFigure(Row.X, Row.Decimals, Row.Separator), Row.Fixed) << Row.X;

    const struct
    {
        double X;
        char Separator;
        const char *Significant;
    } SignificantRows[] = {
        { 0.692820323027551, '.', "0.693" },
        { 0.88, ',', "0,880" }, // the zero says the precision
        { 1234.5, '.', "1235" }, // whole metres are never rounded away
        { 500, '.', "500" },
        { 17.3205080756888, '.', "17.3" },
        { 0.0001, '.', "0.000100" },
        { 999.6, '.', "1000" },
        { 0, '.', "0.00" },
    };
    for (const auto &Row : SignificantRows)
        EXPECT_EQ(SignificantFigure(Row.X, 3, Row.Separator), Row.Significant) << Row.X;
}

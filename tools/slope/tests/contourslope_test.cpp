// The slope between contour lines and the spacing of a slope, as a map reader checks them, and
// the figures the window rounds them to.
#include "core/ReadingFigure.h"
#include "numtext/DoubleSt.h"
#include "tools/slope/ContourSlope.h"
#include "units/UnitTables.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Name has to be one the length unit tables hold, as the lookup's result is dereferenced at once.
TOneUnit Unit(std::string_view Name)
{
    return TOneUnit(FindLengthUnit(Name)->Line);
}

// Both units are set here. The rows for a half-typed unit build TFollowed by hand instead, with
// std::nullopt in that unit's place.
TFollowed At(double Scale, std::string_view MapUnit = "mm", std::string_view NatureUnit = "m")
{
    return { Scale, Unit(MapUnit), Unit(NatureUnit) };
}

// Writes with a decimal point, so a core that is given these texts has to be constructed with '.'
// too.
std::string Text(double X)
{
    return DoubleToStr(X, '.');
}

} // namespace

// The spacing times the scale is the horizontal distance on the ground, and the count times the
// interval is the climb. In the first row 10 mm × 50000 = 500 m and 30 × 10 m = 300 m, so the
// slope is 300/500 = 60.0 %, and its arctangent is 31.0°.
TEST(ContourSlope, SlopeFromTheSpacing)
{
    const struct
    {
        const char *Name;
        TFollowed Followed;
        // Spacing is in the row's map unit. Interval is in metres or feet, whichever goes with the
        // nature unit: with miles, 100 means 100 ft.
        double Spacing, Interval, Count;
        // Figures only: the loop adds the degree sign, the percent sign and the unit's name before
        // comparing.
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
        // A new core for every row, so that no text typed for one row is still in force in the
        // next.
        TContourSlope Slope(Row.Followed, '.');
        Slope.EditSpacing(Text(Row.Spacing));
        Slope.EditInterval(Text(Row.Interval));
        Slope.EditCount(Text(Row.Count));
        const TSlopeFound &Found = Slope.State().Slope;
        // Without a result the texts below would be empty, so the test ends here and names the
        // row. The EXPECT checks let the other rows run on.
        ASSERT_TRUE(Found.Why.None()) << Row.Name;
        EXPECT_EQ(Found.DegreesText, std::string(Row.Degrees) + "°") << Row.Name;
        EXPECT_EQ(Found.PercentText, std::string(Row.Percent) + " %") << Row.Name;
        EXPECT_EQ(Found.GroundText, std::string(Row.Ground) + ' ' + Row.Followed.NatureUnit->Name)
                << Row.Name;
    }
}

// The reverse way: the interval divided by the slope's tangent is the ground distance between two
// lines, and dividing by the scale brings it to the map. For 10 m at 30°, 10 / 0.57735 = 17.32 m,
// and at 1:25000 that is 0.693 mm. The count is not typed, as the spacing is that of a single
// interval.
TEST(ContourSlope, SpacingOfOneIntervalFromASlope)
{
    const struct
    {
        const char *Name;
        TFollowed Followed;
        double Interval, Slope;
        // Tells how to read Slope: 35 as a percentage is a tangent of 0.35, which gives 19.3° and
        // 10 / 0.35 = 28.57 m of ground, or 1.14 mm at 1:25000.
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
        TContourSlope Slope(Row.Followed, '.');
        Slope.EditInterval(Text(Row.Interval));
        Slope.EditSlope(Text(Row.Slope), Row.Measure);
        const TSpacingFound &Found = Slope.State().LineSpacing;
        ASSERT_TRUE(Found.Why.None()) << Row.Name;
        EXPECT_EQ(Found.SpacingText, std::string(Row.Spacing) + ' ' + Row.Followed.MapUnit->Name)
                << Row.Name;
        // Either measure can be missing, as the percentage is at 90°, so both are checked before
        // they are dereferenced below.
        ASSERT_TRUE(Found.Degrees && Found.Percent) << Row.Name;
        EXPECT_EQ(FixedFigure(*Found.Degrees, 1, '.'), Row.Degrees) << Row.Name;
        EXPECT_EQ(FixedFigure(*Found.Percent, 1, '.'), Row.Percent) << Row.Name;
    }
}

TEST(ContourSlope, StartsAt30DegreesWith10MetreContours)
{
    // Nothing is typed into this core: the constructor alone has to fill the fields and work out
    // both results.
    const TContourSlope Slope(At(25000), ',');
    const TContourSlope::TState &S = Slope.State();
    EXPECT_EQ(S.Spacing.Text, "1");
    EXPECT_EQ(S.Interval.Text, "10");
    EXPECT_EQ(S.Count.Text, "1");
    EXPECT_EQ(S.Degrees.Text, "30");
    // A field that is filled in by conversion keeps fifteen significant digits, while a result is
    // rounded for reading. Both use the separator given to the constructor.
    EXPECT_EQ(S.Percent.Text, "57,7350269189626");
    EXPECT_EQ(S.IntervalUnit.Name, "m");
    EXPECT_EQ(S.LineSpacing.SpacingText, "0,693 mm");
    EXPECT_EQ(S.Slope.DegreesText, "21,8°");
}

TEST(ContourSlope, IntervalUnitFollowsTheNatureUnitsSystem)
{
    TContourSlope Slope(At(24000, "mm", "ft"), '.');
    EXPECT_EQ(Slope.State().IntervalUnit.Name, "ft");
    // While the main window's nature unit is half typed, the interval keeps its unit.
    Slope.Follow({ 24000, Unit("mm"), std::nullopt });
    EXPECT_EQ(Slope.State().IntervalUnit.Name, "ft");
    // The slope's result includes the ground distance in the nature unit, so it needs that unit.
    // The spacing is given in the map unit and only needs to know whether the interval is in feet
    // or metres, so it still has a value.
    EXPECT_EQ(Slope.State().Slope.Why.Shared, TToolProblem::NoUnit);
    EXPECT_TRUE(Slope.State().LineSpacing.Why.None());
    Slope.Follow(At(24000, "mm", "km"));
    EXPECT_EQ(Slope.State().IntervalUnit.Name, "m");
    // The number stays as typed: contour intervals are round numbers in either unit.
    EXPECT_EQ(Slope.State().Interval.Text, "10");
}

// The forward and the reverse result fail separately. A bad scale, map unit or interval stops
// both; a bad spacing or count stops only the slope, and a bad given slope stops only the spacing.
TEST(ContourSlope, NoResultSaysWhy)
{
    using enum TSlopeProblem;
    using TShared = TToolProblem;
    constexpr double Inf = std::numeric_limits<double>::infinity();
    // A default TSlopeWhy holds no problem, so here it stands for a result that has a value.
    const TSlopeWhy Fine;
    const auto Own = [](TSlopeProblem P) { return TSlopeWhy{ TShared::None, P }; };
    // The plain None is TSlopeProblem's, brought in by the using enum above. The other enum's None
    // has to be written with TShared.
    const auto Shared = [](TToolProblem P) { return TSlopeWhy{ P, None }; };
    // The spacing, the interval, the count and the slope typed (in SlopeIn).
    struct TInputs
    {
        // The defaults give both results at an ordinary scale, so a row lists texts only up to the
        // one it spoils: { "1", "0" } leaves the spacing at 1 and makes the interval 0.
        const char *Spacing = "1", *Interval = "10", *Count = "1", *Slope = "30";
        TSlopeMeasure SlopeIn = TSlopeMeasure::Degrees;
    };
    const struct
    {
        const char *Name;
        TFollowed Followed;
        TInputs In;
        // The reasons expected for the two results, in this order: the slope from the spacing,
        // then the spacing from the slope.
        TSlopeWhy Slope, Spacing;
    } Rows[] = {
        { "lines 0 apart: no slope", At(25000), { "0" }, Own(SpacingNotPositive), Fine },
        { "a negative spacing: no slope", At(25000), { "-1" }, Own(SpacingNotPositive), Fine },
        { "scale 0",
          At(0),
          {},
          Shared(TShared::ScaleNotPositive),
          Shared(TShared::ScaleNotPositive) },
        { "negative scale",
          At(-25000),
          {},
          Shared(TShared::ScaleNotPositive),
          Shared(TShared::ScaleNotPositive) },
        { "map unit half typed",
          { 25000, std::nullopt, Unit("m") },
          {},
          Shared(TShared::NoUnit),
          Shared(TShared::NoUnit) },
        { "interval 0",
          At(25000),
          { "1", "0" },
          Own(IntervalNotPositive),
          Own(IntervalNotPositive) },
        { "no intervals", At(25000), { "1", "10", "0" }, Own(CountNotPositive), Fine },
        { "flat ground has no lines",
          At(25000),
          { "1", "10", "1", "0" },
          Fine,
          Own(SlopeNotPositive) },
        { "0 percent",
          At(25000),
          { "1", "10", "1", "0", TSlopeMeasure::Percent },
          Fine,
          Own(SlopeNotPositive) },
        { "a wall", At(25000), { "1", "10", "1", "90" }, Fine, Own(SlopeTooSteep) },
        { "beyond a wall", At(25000), { "1", "10", "1", "120" }, Fine, Own(SlopeTooSteep) },
        { "ground beyond doubles", At(1e308, "km", "mm"), {}, Shared(TShared::OutOfRange), Fine },
        // An infinite scale is, for a tool, a result out of range: no slope of "0.00 mm".
        { "infinite scale", At(Inf), {}, Shared(TShared::OutOfRange), Shared(TShared::OutOfRange) },
        { "infinite slope",
          At(25000),
          { "1", "10", "1", "1e4999", TSlopeMeasure::Percent },
          Fine,
          Shared(TShared::OutOfRange) },
    };
    for (const auto &Row : Rows) {
        TContourSlope Slope(Row.Followed, '.');
        Slope.EditSpacing(Row.In.Spacing);
        Slope.EditInterval(Row.In.Interval);
        Slope.EditCount(Row.In.Count);
        Slope.EditSlope(Row.In.Slope, Row.In.SlopeIn);
        const TContourSlope::TState &S = Slope.State();
        // The whole reason is compared, the shared part and the slope's own, so a right problem
        // accompanied by a second one fails as well.
        EXPECT_EQ(S.Slope.Why, Row.Slope) << Row.Name;
        EXPECT_EQ(S.LineSpacing.Why, Row.Spacing) << Row.Name;
        // A result without a value shows nothing.
        EXPECT_EQ(S.Slope.DegreesText.empty(), !Row.Slope.None()) << Row.Name;
        EXPECT_EQ(S.LineSpacing.SpacingText.empty(), !Row.Spacing.None()) << Row.Name;
    }
}

TEST(ContourSlope, ALengthSoSmallKeepsTheRule)
{
    // Lengths beyond fixed notation: 30° with contours 1e-9 m apart at 1:25000 lie 6.93E-11 mm
    // apart, not "6.92820323027551E-11 mm": three digits with the unit, as every length.
    TContourSlope Slope(At(25000, "mm", "m"), '.');
    // 1e-9 m / 0.57735 = 1.732e-9 m of ground, or 1.732e-6 mm; divided by 25000 that is 6.93e-11
    // mm.
    Slope.EditInterval("1e-9");
    EXPECT_EQ(Slope.State().LineSpacing.SpacingText, "6.93E-11 mm");
    Slope.Follow(At(25000, "km", "m"));
    EXPECT_EQ(Slope.State().LineSpacing.SpacingText, "6.93E-17 km");
    Slope.Follow(At(25000, "mm", "km"));
    // The ground distance goes through the same rounding: 1e-12 mm × 25000 = 2.5e-8 mm, which is
    // 2.5e-14 km.
    Slope.EditSpacing("1e-12");
    EXPECT_EQ(Slope.State().Slope.GroundText, "2.50E-14 km");
}

TEST(ContourSlope, TextsNotReadChangeNothing)
{
    TContourSlope Slope(At(25000), '.');
    // A reference to the core's own state: the checks below see what later edits do without asking
    // for it again.
    const TContourSlope::TState &S = Slope.State();
    Slope.EditSpacing("x");
    EXPECT_EQ(S.Spacing.Text, "x");
    EXPECT_EQ(S.Spacing.Mark('.').Kind, TMarkKind::NotRead);
    // Still the slope for a spacing of 1, the last number that was read, although the field now
    // holds "x".
    EXPECT_EQ(S.Slope.DegreesText, "21.8°");
    // Typing in the measure that follows does not make it the given one, and nothing is
    // written over it.
    Slope.EditSlope("-", TSlopeMeasure::Percent);
    EXPECT_EQ(S.Percent.Text, "-");
    // Only a text that is read makes its measure the given one. Until then the degrees remain the
    // source, and the "-" is left for the user to go on typing.
    EXPECT_EQ(S.SlopeIn, TSlopeMeasure::Degrees);
    Slope.EditSlope("35", TSlopeMeasure::Percent);
    // Now the percentage is the given measure and the degrees follow it: the arctangent of 0.35,
    // written in full.
    EXPECT_EQ(S.Degrees.Text, "19.2900462191887");
    EXPECT_EQ(S.SlopeIn, TSlopeMeasure::Percent);
    // A number beyond the range of doubles is the overflow error, told once.
    Slope.EditCount("1e309");
    EXPECT_EQ(Slope.TakeError(), std::optional<std::string>("Floating point overflow"));
    // Taking the error also clears it, so the same overflow is not reported twice.
    EXPECT_EQ(Slope.TakeError(), std::nullopt);
}

TEST(ContourSlope, TheOtherMeasureWhereThereIsOne)
{
    TContourSlope Slope(At(25000), '.');
    // A negative slope still converts; it only gives no spacing.
    Slope.EditSlope("-30", TSlopeMeasure::Degrees);
    EXPECT_EQ(Slope.State().Percent.Text, "-57.7350269189626");
    Slope.EditSlope("90", TSlopeMeasure::Degrees);
    // A vertical wall has no percentage, as the tangent grows without bound towards 90°.
    EXPECT_FALSE(Slope.State().LineSpacing.Percent);
    // The field is emptied, so the -57.7350269189626 from the slope before does not stay beside
    // 90°.
    EXPECT_EQ(Slope.State().Percent.Text, "");
    Slope.EditSlope("100", TSlopeMeasure::Percent);
    EXPECT_EQ(Slope.State().Degrees.Text, "45");
}

// FixedFigure keeps a set number of decimals and suits degrees and percentages; SignificantFigure
// keeps a number of digits and suits lengths, whose size varies widely with the unit. Both go over
// to an exponent outside the range of fixed notation: 0.0001 is still written out, 0.00009 is not.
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
        // Expected for three digits. They are a minimum before the decimal point, where 1234.5
        // gives 1235 and not 1230. With an exponent, rounding can carry into it: 9.9996E-5 becomes
        // 1.00E-4, not 10.00E-5.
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
        // Beyond fixed notation the rule holds all the same: three digits, not fifteen.
        { 6.98131659330012E-10, '.', "6.98E-10" },
        { 7E-10, ',', "7,00E-10" },
        { -6.98131659330012E-10, '.', "-6.98E-10" },
        { 9.9996E-5, '.', "1.00E-4" },
        { 1.23456789E20, '.', "1.23E20" },
        { std::numeric_limits<double>::infinity(), '.', "INF" },
    };
    for (const auto &Row : SignificantRows)
        EXPECT_EQ(SignificantFigure(Row.X, 3, Row.Separator), Row.Significant) << Row.X;
}

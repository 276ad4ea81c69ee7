// The rules of the window of areas and sheets as a table: actions in, what the window is to
// show out (the areas' texts and marks, the words, the sheet and the error box).
#include "numtext/DoubleSt.h"
#include "tests/support/AreaSteps.h"
#include "tools/area/AlaArkki.h"
#include "units/UnitTables.h"

#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Steps run in order on a freshly built window, and the three lists are compared whole with what
// the core then holds, so each of them needs exactly three strings in the order given below.
struct TRow
{
    const char *Name;
    // "scale=25000 m" and "separator=," are carried out by the test itself; any other step, such
    // as "amap<2.50", goes unchanged to the driver.
    std::vector<std::string> Steps;
    // map area, nature area, words; marks as "-" (none), "read" (not read) or "computed"
    // (not computed) for map area, nature area and margin; width, height, sheet area.
    std::vector<std::string> Areas, Marks, Sheet;
    // A row that leaves this out still asserts something: that no step told of an error.
    const char *Error = "";
};

// The kinds get distinct words, so that a mark the rows never expect ("two ways") shows up by name
// in a failure instead of passing for another one.
std::string MarkName(const TFieldState &Field, char Separator)
{
    switch (Field.Mark(Separator).Kind) {
    case TMarkKind::None:
        return "-";
    case TMarkKind::NotRead:
        return "read";
    case TMarkKind::NotComputed:
        return "computed";
    case TMarkKind::TwoWays:
        return "two ways";
    }
    return "?";
}

class AlaArkkiTest : public ::testing::TestWithParam<TRow>
{
protected:
    // The separator is process-wide, so it is set here as well as put back in TearDown: a row that
    // switches to a comma must not change how the next one reads "2.5".
    void SetUp() override
    {
        Lengths.SetItems(LengthUnitLines());
        SetDecimalSeparator('.');
    }
    void TearDown() override { SetDecimalSeparator('.'); }

    // What the main window would tell the tool: always mm on the map, and the nature unit looked
    // up by name. A name that is not in the table leaves the nature unit empty. Lengths must be
    // filled first, which SetUp does.
    TFollowed Main(double Scale, const std::string &NatureUnit)
    {
        TFollowed Followed{ Scale, {}, {} };
        for (const TUnits::TEntry &Entry : Lengths.Units()) {
            if (Entry.Name == "mm")
                Followed.MapUnit = *Entry.Unit;
            if (Entry.Name == NatureUnit)
                Followed.NatureUnit = *Entry.Unit;
        }
        return Followed;
    }
    TUnits Lengths;
};

TEST_P(AlaArkkiTest, Shows)
{
    const TRow &Row = GetParam();
    // The steps of a person in the window (AreaSteps.h), and the main window's.
    TAreaDriver Window(Main(200000, "km"), '.');
    TAlaArkki &Core = Window.Core();
    for (const std::string &Step : Row.Steps) {
        // A step like "amap<3" has no '=', so At is npos and What becomes the whole step. It then
        // matches neither name below and reaches the driver complete.
        const std::size_t At = Step.find('=');
        const std::string What = Step.substr(0, At);
        const std::string Arg = At == std::string::npos ? "" : Step.substr(At + 1);
        if (What == "scale") {
            // "24000 km" splits at the space into 24000 and "km". The stream reads the number, so
            // the decimal separator being tested plays no part in it.
            std::istringstream In(Arg);
            double Scale = 0;
            std::string Unit;
            In >> Scale >> Unit;
            // The core's own separator is handed back, so that this step brings a new scale and
            // unit and nothing else.
            Window.Follow(Main(Scale, Unit), Core.Separator());
        } else if (What == "separator") {
            // The process-wide separator changes before the window is told, the order in which the
            // real window meets it: loaded first, then passed to the core.
            SetDecimalSeparator(Arg.at(0));
            Window.SeparatorChanged(Arg.at(0));
        } else {
            // A step the driver does not know ends the row here; otherwise a misspelt one would do
            // nothing and the row might still pass.
            ASSERT_TRUE(Window.Step(Step)) << Step;
        }
    }
    std::string Error;
    // Errors of all the steps are joined without anything between them, so an error told twice
    // comes out doubled and fails the comparison.
    for (const std::string &Told : Window.TakeErrors())
        Error += Told;
    const TAlaArkki::TState &S = Core.State();
    // Taken after the steps, since one of them may have changed it; marks and texts below are
    // judged by the separator now in force.
    const char Sep = Core.Separator();
    EXPECT_EQ((std::vector<std::string>{ S.MapArea.Text, S.NatureArea.Text, S.Words }), Row.Areas);
    EXPECT_EQ((std::vector<std::string>{ MarkName(S.MapArea, Sep), MarkName(S.NatureArea, Sep),
                                         MarkName(S.Margin, Sep) }),
              Row.Marks);
    EXPECT_EQ((std::vector<std::string>{ S.Width, S.Height, S.Area }), Row.Sheet);
    EXPECT_EQ(Error, Row.Error);
    // What a field shows is its value, to the 15 digits it is written with.
    for (const TFieldState *Field : { &S.MapArea, &S.NatureArea, &S.Margin }) {
        // Only a text that was read has a value to compare. Both sides are written out anew, so
        // "2.50" as typed agrees with the value 2.5.
        if (Field->Reading.Kind == TReadKind::Read) {
            EXPECT_EQ(DoubleToStr(StrToDouble(Field->Text, 0, Sep), Sep),
                      DoubleToStr(Field->Value(), Sep));
        }
    }
}

const std::vector<std::string> NoMarks{ "-", "-", "-" };
// 210 mm × 200000 is 42 km and 297 mm × 200000 is 59.4 km; together 2494.8 km², or 249480 ha.
const std::vector<std::string> A4At200000{ "42", "59.4", "249480" };
// Without a result the sheet's fields are empty, not "0".
const std::vector<std::string> NoSheet{ "", "", "" };

// The area typed last is kept and the other one follows: at 200000, 8 ha in nature gives 8 / 400 =
// 0.02 cm². When a result cannot be computed, the old text stays and the mark goes on the computed
// side: 1e300 leaves "4E32" from the step before, and typing the nature area at scale 0 marks the
// map area. In SeparatorReadsAnew the margin becomes 2.5 mm, so the width is 205 mm × 200000 = 41
// km.
const TRow Rows[] = {
    { "Start", {}, { "1", "400", "1 cm² = 400 ha" }, NoMarks, A4At200000 },
    { "MapTyped", { "amap<2.50" }, { "2.50", "1000", "1 cm² = 400 ha" }, NoMarks, A4At200000 },
    { "NatureTyped", { "anature<8" }, { "0.02", "8", "1 cm² = 400 ha" }, NoMarks, A4At200000 },
    { "FollowsTheScale",
      { "scale=25000 m" },
      { "1", "6.25", "1 cm² = 6.25 ha" },
      NoMarks,
      { "5250", "7425", "3898.125" } },
    { "UnitsInAcres",
      { "scale=24000 km", "aunit=in²", "anatureunit=ac" },
      { "1", "91.8273645546373", "1 in² = 91.8273645546373 ac" },
      NoMarks,
      { "5.04", "7.128", "8877.29048185369" } },
    { "NoUnitKeepsTheAreas",
      { "anatureunit~x", "amap<3" },
      { "3", "400", "1 cm² = 400 ha" },
      NoMarks,
      NoSheet },
    { "TextNotRead",
      { "amap<2,5" },
      { "2,5", "400", "1 cm² = 400 ha" },
      { "read", "-", "-" },
      A4At200000 },
    // The separator change reads the texts anew: the map area it now reads recomputes the
    // nature area, the margin the sheet.
    { "SeparatorReadsAnew",
      { "amap<2,5", "margin<2,5", "separator=," },
      { "2,5", "1000", "1 cm² = 400 ha" },
      NoMarks,
      { "41", "58,4", "239440" } },
    { "SeparatorMarksWhatNoLongerReads",
      { "amap<2.5", "separator=," },
      { "2.5", "1000", "1 cm² = 400 ha" },
      { "read", "-", "-" },
      { "42", "59,4", "249480" } },
    { "OverflowMarksTheResult",
      { "amap<1e30", "amap<1e300" },
      { "1e300", "4E32", "1 cm² = 400 ha" },
      { "-", "computed", "-" },
      A4At200000,
      "Floating point overflow" },
    { "TypedBeyondRange",
      { "amap<1e309" },
      { "1e309", "400", "1 cm² = 400 ha" },
      { "read", "-", "-" },
      A4At200000,
      "Floating point overflow" },
    { "InfiniteAreaIsNoResult",
      { "amap<1e4999" },
      { "1e4999", "400", "1 cm² = 400 ha" },
      { "-", "computed", "-" },
      A4At200000,
      "Invalid floating point operation" },
    { "ScaleWhoseSquareIsBeyondDoubles",
      { "scale=1e200 km" },
      { "1", "400", "" },
      { "-", "computed", "-" },
      NoSheet,
      "Floating point overflow" },
    { "NegativeScale",
      { "scale=-25000 km" },
      { "1", "400", "" },
      { "-", "computed", "-" },
      NoSheet },
    { "ScaleZeroThenNature",
      { "scale=0 km", "anature<8" },
      { "1", "8", "" },
      { "computed", "-", "-" },
      NoSheet },
    { "PositiveAgainComputes",
      { "scale=0 km", "scale=10000 km" },
      { "1", "1", "1 cm² = 1 ha" },
      NoMarks,
      { "2.1", "2.97", "623.7" } },
    { "MarginAsExactAsTyped",
      { "scale=25000 km", "margin<104.9" },
      { "1", "6.25", "1 cm² = 6.25 ha" },
      NoMarks,
      { "0.005", "2.18", "1.09" } },
    { "LandscapeA3",
      { "paper=A3", "landscape" },
      { "1", "400", "1 cm² = 400 ha" },
      NoMarks,
      { "84", "59.4", "498960" } },
    { "MarginTakesTheSheet", { "margin<105" }, { "1", "400", "1 cm² = 400 ha" }, NoMarks, NoSheet },
};

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Rows, AlaArkkiTest, ::testing::ValuesIn(Rows),
                         [](const auto &Info) { return std::string(Info.param.Name); });

// Checks the reasons the core gives, which the table above does not look at: there a missing
// result is just an empty text.
TEST(AlaArkkiProblems, SaysWhy)
{
    TUnits Lengths;
    Lengths.SetItems(LengthUnitLines());
    TFollowed Main{ -25000, {}, *Lengths.Units().at(4).Unit };
    // Built at a negative scale, so the reasons must be there from the constructor on, before any
    // Follow.
    TAlaArkki Core(Main, '.');
    EXPECT_EQ(Core.State().ScaleProblem, TToolProblem::ScaleNotPositive);
    EXPECT_EQ(Core.State().WordsProblem, TAlaArkki::TWordsProblem::ScaleNotPositive);
    EXPECT_EQ(Core.State().SheetProblem, TSheetCover::TProblem::ScaleNotPositive);
    // A positive scale, so its sign is no longer the reason; its square, 1e400, is beyond doubles.
    Main.Scale = 1e200;
    Core.Follow(Main);
    EXPECT_EQ(Core.State().WordsProblem, TAlaArkki::TWordsProblem::OutOfRange);
    EXPECT_EQ(Core.State().SheetProblem, TSheetCover::TProblem::OutOfRange);
    // With no map unit there is nothing to put into words. That is no problem to report, even
    // though the scale is still out of range.
    Core.SetMapUnit(nullptr);
    EXPECT_EQ(Core.State().WordsProblem, TAlaArkki::TWordsProblem::None);
    EXPECT_EQ(Core.State().Words, "");
}

// The main window keeps 1e4999 as infinity: for the tool a result out of range, said as such,
// and nothing measured at it.
TEST(AlaArkkiProblems, AnInfiniteScaleIsOutOfRange)
{
    TUnits Lengths;
    Lengths.SetItems(LengthUnitLines());
    TFollowed Main{ 25000, {}, *Lengths.Units().at(4).Unit };
    // Built at a usable scale first, so that a nature area of 6.25 ha exists before the scale
    // turns infinite. The checks below need it to show that the old text stays and is only marked.
    TAlaArkki Core(Main, '.');
    Main.Scale = std::numeric_limits<double>::infinity();
    Core.Follow(Main);
    const TAlaArkki::TState &S = Core.State();
    EXPECT_EQ(S.ScaleProblem, TToolProblem::OutOfRange);
    EXPECT_EQ(S.Words, "");
    EXPECT_TRUE(S.NatureArea.NotComputed);
    EXPECT_EQ(S.NatureArea.Text, "6.25");
    EXPECT_EQ(S.Width, "");
    // Unlike a scale of 1e200, which tells of an overflow in the table above, an infinite scale is
    // reported through the state alone, with no error box.
    EXPECT_EQ(Core.TakeError(), std::nullopt);
}

} // namespace

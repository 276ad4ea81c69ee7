// The scale bar's segment, the romer's square and the sheet they are drawn on.
#include "tools/scalebar/ScaleBar.h"

#include "numtext/DoubleSt.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace std::string_literals;

namespace {

// Fixed words handed to Drawing, so what the tests expect does not hang on a language installed.
// In the two notes on a measured line both "%1" take the measured length: 97 turns the fourth word
// into "Mitattu 97 mm: 100/97 suurempana", compared whole further down.
const TSheetWords Words = { "Mittakaava",
                            "Tulosta todellisessa koossa.",
                            "Mittaa viiva.",
                            "Mitattu %1 mm: 100/%1 suurempana",
                            "Mitattu %1 mm: 100/%1 pienempänä",
                            "Ruutu" };

// A sheet at Scale in System on the paper of that index, Measured typed, Square chosen.
TScaleBarSheet SheetAt(double Scale, TUnitSystem System = TUnitSystem::Metric,
                       std::size_t Paper = 0, const std::string &Measured = "100",
                       TRomerSquare Square = TRomerSquare::Automatic, char Separator = '.')
{
    // The separator goes in with the constructor because Measured is read by it: "97,5" is taken
    // under ',' and refused under '.'. With the default "100" the correction is 1, so a test that
    // leaves it alone sees lengths at true size.
    TScaleBarSheet Sheet(Separator);
    Sheet.SetSystem(System);
    Sheet.SetPaper(Paper);
    Sheet.SetSquare(Square);
    Sheet.EditMeasured(Measured);
    Sheet.SetScale(Scale);
    return Sheet;
}

// Compares whole texts, not parts of them: a search for "3" or "km" is met by a label of just
// that, and not by a title or caption that happens to contain it.
bool HasText(const TSheetDrawing &Sheet, const std::string &Text)
{
    return std::any_of(Sheet.Texts.begin(), Sheet.Texts.end(),
                       [&](const TSheetText &Item) { return Item.Text == Text; });
}

} // namespace

// A segment is 1, 2 or 5 times a power of ten of its unit, the longest that stays within 40 mm on
// paper. At 1:200000, 5 km are 25 mm and 10 km would be 50 mm, so 5 km it is; at 1:20000, 500 m
// are 25 mm while 1 km would be 50 mm. The imperial system gives two bars, miles before feet, each
// with a segment found for itself: at 1:24000 half a mile is 33.528 mm and 2000 ft are 25.4 mm.
TEST(ScaleBar, SegmentIsTheLongestOf125UpTo40Mm)
{
    using enum TBarUnit;
    const struct
    {
        double Scale;
        TUnitSystem System;
        std::vector<TScaleBar> Bars;
    } Rows[] = {
        { 25000, TUnitSystem::Metric, { { Kilometre, 1, 40 } } },
        { 50000, TUnitSystem::Metric, { { Kilometre, 2, 40 } } },
        { 5000, TUnitSystem::Metric, { { Metre, 200, 40 } } },
        { 200000, TUnitSystem::Metric, { { Kilometre, 5, 25 } } },
        { 20000, TUnitSystem::Metric, { { Metre, 500, 25 } } },
        { 1, TUnitSystem::Metric, { { Metre, 0.02, 20 } } },
        { 1e9, TUnitSystem::Metric, { { Kilometre, 20000, 20 } } },
        { 24000, TUnitSystem::Imperial, { { Mile, 0.5, 33.528 }, { Foot, 2000, 25.4 } } },
        { 63360, TUnitSystem::Imperial, { { Mile, 1, 25.4 }, { Foot, 5000, 24.053030303 } } },
        { 250000, TUnitSystem::Imperial, { { Mile, 5, 32.18688 }, { Foot, 20000, 24.384 } } },
        { 50000, TUnitSystem::Nautical, { { NauticalMile, 1, 37.04 } } },
        // 0.2 mi is exactly 40 mm at 1:8046.72, though 40 mm at the scale computes a hair
        // below 0.2 mi: the segment's epsilon keeps it from dropping to 0.1 mi.
        { 8046.72, TUnitSystem::Imperial, { { Mile, 0.2, 40 }, { Foot, 1000, 37.878787879 } } },
        { 1.524, TUnitSystem::Imperial, { { Mile, 0.00002, 21.12 }, { Foot, 0.2, 40 } } },
        { 1000000, TUnitSystem::Nautical, { { NauticalMile, 20, 37.04 } } },
    };
    for (const auto &Row : Rows) {
        const std::vector<TScaleBar> Bars = ScaleBars(Row.Scale, Row.System);
        // The sizes must agree before the loop below reads Row.Bars at the same index, so this one
        // stops the test instead of letting it go on. The scale is streamed as the rows have no
        // names.
        ASSERT_EQ(Bars.size(), Row.Bars.size()) << Row.Scale;
        for (std::size_t I = 0; I < Bars.size(); ++I) {
            EXPECT_EQ(Bars[I].Unit, Row.Bars[I].Unit) << Row.Scale;
            EXPECT_DOUBLE_EQ(Bars[I].Segment, Row.Bars[I].Segment) << Row.Scale;
            // The table writes lengths that do not end, such as 24.053030303 mm for 5000 ft at
            // 1:63360, to nine decimals, so they are compared to a millionth and not to the last
            // bits.
            EXPECT_NEAR(Bars[I].SegmentMm, Row.Bars[I].SegmentMm, 1e-6) << Row.Scale;
            // The hair of tolerance is for the rows that land on the limit itself, such as 1 km at
            // 1:25000, where rounding may leave the quotient just above 40.
            EXPECT_LE(Bars[I].SegmentMm, 40 + 1e-9) << Row.Scale;
        }
    }
}

TEST(ScaleBar, NoBarWithoutAPositiveScaleOrBeyondTheRangeOfNumbers)
{
    // The smallest positive double passes a test for being positive, yet 0.04 m times it rounds to
    // zero, so no segment can be found. At the other end 40 mm at 1e308 are 4e309 mm in nature,
    // past the largest double, about 1.8e308.
    constexpr double Tiny = std::numeric_limits<double>::denorm_min();
    constexpr double Infinite = std::numeric_limits<double>::infinity();
    for (const double Scale :
         { 0.0, -25000.0, Tiny, 1e308, std::numeric_limits<double>::max(), Infinite })
        for (const TUnitSystem System :
             { TUnitSystem::Metric, TUnitSystem::Imperial, TUnitSystem::Nautical })
            EXPECT_TRUE(ScaleBars(Scale, System).empty()) << Scale;

    // ScaleBars answers all these scales with the same empty list; the sheet has to tell the
    // reasons apart, since the user can mend a scale of zero by typing another sign or number,
    // while 1e308 is positive and still gives no segment.
    const struct
    {
        const char *Name;
        double Scale;
        TToolProblem Problem;
    } Rows[] = {
        { "zero", 0, TToolProblem::ScaleNotPositive },
        { "negative", -1, TToolProblem::ScaleNotPositive },
        { "segment beyond the range", 1e308, TToolProblem::OutOfRange },
        // The main window keeps "1e4999" as infinity: out of range, not "1:INF".
        { "infinite scale", Infinite, TToolProblem::OutOfRange },
    };
    for (const auto &Row : Rows) {
        const TScaleBarSheet Sheet = SheetAt(Row.Scale);
        EXPECT_EQ(Sheet.State().Problem, Row.Problem) << Row.Name;
        // A problem leaves nothing half made: the sheet is not drawn, Drawing can still be called
        // and comes back without texts, and the words of the square are empty too, so no figure
        // from an earlier scale is left standing.
        EXPECT_FALSE(Sheet.State().Drawn()) << Row.Name;
        EXPECT_TRUE(Sheet.Drawing(Words).Texts.empty()) << Row.Name;
        EXPECT_TRUE(Sheet.State().SquareSide.empty()) << Row.Name;
    }
    // The infinite scale is also reported as a problem of the scale itself, in ScaleProblem beside
    // Problem. A sheet just constructed, with no scale set, counts as one whose scale is not
    // positive.
    EXPECT_EQ(SheetAt(Infinite).State().ScaleProblem, TToolProblem::OutOfRange);
    EXPECT_EQ(TScaleBarSheet().State().Problem, TToolProblem::ScaleNotPositive);
}

// Miles and feet come together or not at all: a sheet with one of the two would look
// complete. At 1:1e-305 a segment in feet is still a number, one in miles no longer is.
TEST(ScaleBar, ImperialBarsBothOrNeither)
{
    // Forty millimetres at 1:1e-305 are 4e-307 m, about 1.3e-306 ft and 2.5e-310 mi. The last lies
    // under 2.2e-308, where doubles begin to lose digits, so the bar in miles fails and takes the
    // one in feet with it.
    EXPECT_EQ(ScaleBars(1e-305, TUnitSystem::Metric).size(), 1U);
    EXPECT_TRUE(ScaleBars(1e-305, TUnitSystem::Imperial).empty());
    EXPECT_EQ(SheetAt(1e-305, TUnitSystem::Imperial).State().Problem, TToolProblem::OutOfRange);
}

// Automatic takes the side that comes out from 10 to 100 mm on paper: 1 km is 100 mm at 1:10000
// and 10 mm at 1:100000, both still 1 km. At 1:100001 it would fall under 10 mm, so 10 km is taken
// at 99.999 mm, and at 1:5000 it would be 200 mm, so 100 m is taken at 20 mm. A side chosen by
// hand is kept whatever its size, from 1 mm to 400 mm here.
TEST(ScaleBar, RomerSquareBySideOrByChoice)
{
    using enum TRomerSquare;
    const struct
    {
        double Scale;
        TRomerSquare Choice, Square;
        double Mm;
        const char *Side, *Tenth;
    } Rows[] = {
        { 25000, Automatic, Kilometre1, 40, "1 km", "100 m" },
        { 50000, Automatic, Kilometre1, 20, "1 km", "100 m" },
        { 100000, Automatic, Kilometre1, 10, "1 km", "100 m" },
        { 100001, Automatic, Kilometres10, 99.999000, "10 km", "1 km" },
        { 250000, Automatic, Kilometres10, 40, "10 km", "1 km" },
        { 10000, Automatic, Kilometre1, 100, "1 km", "100 m" },
        { 5000, Automatic, Metres100, 20, "100 m", "10 m" },
        { 25000, Metres100, Metres100, 4, "100 m", "10 m" },
        { 25000, Kilometres10, Kilometres10, 400, "10 km", "1 km" },
        { 1000000, Kilometre1, Kilometre1, 1, "1 km", "100 m" },
    };
    for (const auto &Row : Rows) {
        // Held as a copy, since the sheet it comes from is a temporary that is gone at the end of
        // this statement.
        const TScaleBarSheet::TState State =
                SheetAt(Row.Scale, TUnitSystem::Metric, 0, "100", Row.Choice).State();
        // Square holds the side settled on, not the choice: a row with Automatic must come back
        // with a real side. The size and the words are filled in even for the 400 mm square that
        // no paper here can hold.
        EXPECT_EQ(State.Square, Row.Square) << Row.Scale;
        EXPECT_NEAR(State.SquareMm, Row.Mm, 1e-3) << Row.Scale;
        EXPECT_EQ(State.SquareSide, Row.Side) << Row.Scale;
        EXPECT_EQ(State.SquareTenth, Row.Tenth) << Row.Scale;
    }
}

TEST(ScaleBar, SheetFitsThePaperOrSaysWhatDoesNot)
{
    using enum TSheetFit;
    using enum TFitAdvice;
    // Indexes into SheetPapers(), in the order that the test of SheetPaperNamed below also relies
    // on.
    constexpr std::size_t A4 = 0, Letter = 1;
    // The advice goes by what would help. A smaller square is named when one fits; the other paper
    // when that holds the sheet, as Letter, being wider, does for 178.25 mm at 1:561; a smaller
    // scale when neither paper does. At 1:50000 a line measured as 50 mm doubles the four 40 mm
    // segments to 320 mm, which no square can cure, so the advice is to measure again.
    const struct
    {
        const char *Name;
        double Scale;
        TUnitSystem System;
        std::size_t Paper;
        TRomerSquare Choice;
        const char *Measured;
        // CorrectionTooLarge is kept for a sheet that would fit uncorrected: 1 km at 1:6000 is
        // 166.7 mm and fits A4, but times 100/90 it is 185.2 mm and does not. When the square is
        // too large by itself the fit is RomerTooLarge.
        TSheetFit Fit;
        TFitAdvice Advice;
        // The scale named by SmallerScale, 0 with other advice. It depends on the paper: 100 m are
        // 177.94 mm at 1:562 for A4 and 183.8 mm at 1:544 for the wider Letter.
        double FitsFrom;
    } Rows[] = {
        { "A4 at 1:25000", 25000, TUnitSystem::Metric, A4, TRomerSquare::Automatic, "100", Fits,
          None, 0 },
        { "Letter at 1:10000", 10000, TUnitSystem::Metric, Letter, TRomerSquare::Automatic, "100",
          Fits, None, 0 },
        { "enlarged, still fits", 50000, TUnitSystem::Metric, Letter, TRomerSquare::Automatic, "95",
          Fits, None, 0 },
        { "reduced", 25000, TUnitSystem::Metric, A4, TRomerSquare::Automatic, "110", Fits, None,
          0 },
        { "10 km square on A4", 25000, TUnitSystem::Metric, A4, TRomerSquare::Kilometres10, "100",
          RomerTooLarge, SmallerSquare, 0 },
        { "enlarged twice", 50000, TUnitSystem::Metric, A4, TRomerSquare::Automatic, "50",
          CorrectionTooLarge, MeasureAgain, 0 },
        { "enlarged, a smaller square fits", 6000, TUnitSystem::Metric, A4,
          TRomerSquare::Kilometre1, "90", CorrectionTooLarge, SmallerSquare, 0 },
        // The fit check to the millimetre: the 100 m square fits A4 down to 1:562 (177.94 mm,
        // 4 mm to spare across) and no further; the smallest square that does not fit
        // cannot be made smaller, so the advice is a scale at which it fits.
        { "A4 just fits at 1:562", 562, TUnitSystem::Metric, A4, TRomerSquare::Automatic, "100",
          Fits, None, 0 },
        { "A4 does not fit at 1:561", 561, TUnitSystem::Metric, A4, TRomerSquare::Automatic, "100",
          RomerTooLarge, OtherPaper, 0 },
        { "neither paper at 1:500", 500, TUnitSystem::Metric, A4, TRomerSquare::Automatic, "100",
          RomerTooLarge, SmallerScale, 562 },
        { "neither paper at 1:500 on Letter", 500, TUnitSystem::Metric, Letter,
          TRomerSquare::Automatic, "100", RomerTooLarge, SmallerScale, 544 },
        // Letter, two bars: the height is what binds (171.4 mm left for the square).
        { "Letter just fits at 1:584, imperial", 584, TUnitSystem::Imperial, Letter,
          TRomerSquare::Automatic, "100", Fits, None, 0 },
        { "Letter does not fit at 1:583, imperial", 583, TUnitSystem::Imperial, Letter,
          TRomerSquare::Automatic, "100", RomerTooLarge, OtherPaper, 0 },
    };
    for (const auto &Row : Rows) {
        const TScaleBarSheet Sheet =
                SheetAt(Row.Scale, Row.System, Row.Paper, Row.Measured, Row.Choice);
        const TScaleBarSheet::TState &State = Sheet.State();
        // A sheet that does not fit is no problem of the scale: Problem stays None and Fit tells
        // the rest. Drawn() needs both to be in order.
        EXPECT_EQ(State.Problem, TToolProblem::None) << Row.Name;
        EXPECT_EQ(State.Fit, Row.Fit) << Row.Name;
        EXPECT_EQ(State.Advice, Row.Advice) << Row.Name;
        EXPECT_EQ(State.FitsFrom, Row.FitsFrom) << Row.Name;
        EXPECT_EQ(State.Drawn(), Row.Fit == Fits) << Row.Name;
        // The advice holds: at the scale it names, the sheet fits.
        if (Row.Advice == SmallerScale) {
            EXPECT_TRUE(SheetAt(Row.FitsFrom, Row.System, Row.Paper, Row.Measured, Row.Choice)
                                .State()
                                .Drawn())
                    << Row.Name;
        }
        // What does not fit is not drawn, so there are no boxes to measure for it.
        if (Row.Fit != Fits)
            continue;
        // Everything drawn on the paper, clear of the edge a printer cannot print.
        const TSheetDrawing Drawing = Sheet.Drawing(Words);
        // Right and lower edges are held 6 mm inside the paper, which on A4 means no further than
        // 204 mm across and 291 mm down.
        for (const TSheetBox &Box : Drawing.Boxes) {
            EXPECT_LE(Box.X + Box.Width, Drawing.PaperWidth - 6 + 1e-9) << Row.Name;
            EXPECT_LE(Box.Y + Box.Height, Drawing.PaperHeight - 6 + 1e-9) << Row.Name;
        }
    }
}

// A check line measured is a length a ruler gives for it: 50 to 200 mm. Anything else keeps
// the length in force and says why.
TEST(ScaleBar, MeasuredLengthTakenOrRefusedWithItsReason)
{
    using enum TMeasuredProblem;
    const struct
    {
        const char *Name;
        const char *Text;
        char Separator;
        TMeasuredProblem Problem;
        // The length expected in force after the row's text. A refused or empty text must leave
        // 97, typed first, and not fall back to the 100 of a new sheet, which would silently drop
        // the correction.
        double InForce;
    } Rows[] = {
        { "true size", "100", '.', None, 100 },
        { "short", "97", '.', None, 97 },
        { "decimal comma", "97,5", ',', None, 97.5 },
        { "shortest", "50", '.', None, 50 },
        { "longest", "200", '.', None, 200 },
        { "empty keeps the length", "", '.', None, 97 },
        { "not a number", "abc", '.', NotRead, 97 },
        { "the full stop under the comma", "97.5", ',', OtherSeparator, 97 },
        { "the comma under the full stop", "97,5", '.', OtherSeparator, 97 },
        { "zero", "0", '.', NotPositive, 97 },
        { "negative", "-3", '.', NotPositive, 97 },
        { "below a ruler's reading", "49.9", '.', TooShort, 97 },
        { "a metre", "1000", '.', TooLong, 97 },
        { "100 m", "100000", '.', TooLong, 97 },
        { "1e308", "1e308", '.', TooLong, 97 },
        { "beyond doubles", "1e309", '.', OutOfRange, 97 },
        // Read as infinity: a length beyond the range of numbers, not merely a long one.
        { "infinite", "1e4999", '.', OutOfRange, 97 },
    };
    for (const auto &Row : Rows) {
        TScaleBarSheet Sheet(Row.Separator);
        Sheet.SetScale(25000);
        // Typed in the row's own separator, so that this first length is taken whichever separator
        // the row is about.
        Sheet.EditMeasured(Row.Separator == ',' ? "97,0" : "97");
        Sheet.EditMeasured(Row.Text);
        const TScaleBarSheet::TState &State = Sheet.State();
        EXPECT_EQ(State.MeasuredProblem, Row.Problem) << Row.Name;
        EXPECT_EQ(State.MeasuredInForce, Row.InForce) << Row.Name;
        // Text and value part ways on a refusal: after "abc" the field still holds "abc" for the
        // user to mend, while Value() and the length in force stay at 97.
        EXPECT_EQ(State.Measured.Value(), Row.InForce) << Row.Name;
        EXPECT_EQ(State.Measured.Text, Row.Text) << Row.Name;
        // The correction follows the length in force, not the text. The limits of 50 and 200 mm
        // keep it between 2 and 0.5.
        EXPECT_DOUBLE_EQ(State.Correction, 100 / Row.InForce) << Row.Name;
    }
    // A new separator reads the text anew.
    TScaleBarSheet Sheet('.');
    Sheet.SetScale(25000);
    Sheet.EditMeasured("97,5");
    EXPECT_EQ(Sheet.State().MeasuredProblem, OtherSeparator);
    // No new EditMeasured here: the text kept from before, refused under '.', must be taken once
    // the separator is ','.
    Sheet.SeparatorChanged(',');
    EXPECT_EQ(Sheet.State().MeasuredProblem, None);
    EXPECT_EQ(Sheet.State().MeasuredInForce, 97.5);
}

TEST(ScaleBar, DrawingAtTrueSizeAndCorrected)
{
    for (const char *Measured : { "100", "97", "103" }) {
        const TScaleBarSheet Sheet = SheetAt(25000, TUnitSystem::Metric, 0, Measured, {}, ',');
        // Worked out apart from the sheet. A printer that shrinks 100 mm to 97 mm needs everything
        // drawn 100/97 = 1.0309 times as long, so the check line is 103.09 mm in the drawing and
        // comes out at 100 mm on paper.
        const double K = 100 / std::stod(Measured);
        EXPECT_DOUBLE_EQ(Sheet.State().Correction, K);
        const TSheetDrawing Drawing = Sheet.Drawing(Words);
        EXPECT_EQ(Drawing.PaperWidth, 210);
        EXPECT_EQ(Drawing.PaperHeight, 297);
        EXPECT_NEAR(Drawing.CheckLine.X2 - Drawing.CheckLine.X1, 100 * K, 1e-9);
        ASSERT_EQ(Drawing.BarTicks.size(), 1U);
        // Five ticks bound four segments, 160 mm together at true size and 164.9 mm for a line
        // measured as 97 mm. The count is asserted since the loop below indexes up to 4.
        ASSERT_EQ(Drawing.BarTicks[0].size(), 5U);
        for (std::size_t I = 1; I < 5; ++I)
            EXPECT_NEAR(Drawing.BarTicks[0][I] - Drawing.BarTicks[0][I - 1], 40 * K, 1e-9);
        // Everything on the paper, clear of the edge a printer cannot print.
        for (const TSheetLine &Line : Drawing.Lines) {
            // The margin of 6 mm does not grow with the correction; it belongs to the paper, not
            // to the drawing.
            EXPECT_GE(std::min(Line.X1, Line.X2), 6);
            EXPECT_LE(std::max(Line.X1, Line.X2), 210 - 6);
            EXPECT_LE(std::max(Line.Y1, Line.Y2), 297 - 6);
        }
        // The core names the sheet; its first text is the same.
        EXPECT_EQ(Drawing.Title, "Mittakaava 1:25\u00A0000");
        EXPECT_TRUE(HasText(Drawing, "Mittakaava 1:25\u00A0000"));
        EXPECT_TRUE(HasText(Drawing, "km"));
        EXPECT_TRUE(HasText(Drawing, "Ruutu 1 km"));
        EXPECT_TRUE(HasText(Drawing, "3"));
        // Drawn larger for a line measured short, smaller for one measured long.
        EXPECT_EQ(HasText(Drawing, "Mitattu 97 mm: 100/97 suurempana"), Measured == "97"s);
        EXPECT_EQ(HasText(Drawing, "Mitattu 103 mm: 100/103 pienempänä"), Measured == "103"s);
    }
}

TEST(ScaleBar, NumbersWithTheSeparatorAndTheLanguagesGroups)
{
    // Decimal separator and language are separate settings: the comma gives "1,5" for three
    // segments of 0.5 mi, and the language decides the groups, "6000" in Swedish against "6,000"
    // in English.
    TScaleBarSheet Comma(',', TNumberLanguage::Swedish);
    Comma.SetSystem(TUnitSystem::Imperial);
    Comma.SetScale(24000);
    const TSheetDrawing InSwedish = Comma.Drawing(Words);
    EXPECT_TRUE(HasText(InSwedish, "1,5"));
    EXPECT_TRUE(HasText(InSwedish, "6000"));
    EXPECT_TRUE(HasText(InSwedish, "mi"));
    EXPECT_TRUE(HasText(InSwedish, "ft"));
    ASSERT_EQ(Comma.State().BarWords.size(), 2U);
    EXPECT_EQ(Comma.State().BarWords[0].Segment, "0,5");
    EXPECT_EQ(Comma.State().BarWords[0].SegmentMm, "33,528");
    // The square stays metric beside bars in miles and feet: 1 km at 1:24000 is 41.6667 mm, shown
    // to three decimals.
    EXPECT_EQ(Comma.State().SquareSideMm, "41,667");
    TScaleBarSheet English('.', TNumberLanguage::English);
    English.SetSystem(TUnitSystem::Imperial);
    English.SetScale(24000);
    const TSheetDrawing InEnglish = English.Drawing(Words);
    EXPECT_TRUE(HasText(InEnglish, "1.5"));
    EXPECT_TRUE(HasText(InEnglish, "6,000"));
    EXPECT_TRUE(HasText(InEnglish, "Mittakaava 1:24,000"));
    // BarWords runs in the order of the bars, miles at 0 and feet at 1. Whole is the length up to
    // the last number, three segments of 2,000 ft.
    EXPECT_EQ(English.State().BarWords[1].Whole, "6,000");
    // A unit that names nothing keeps the system.
    English.SetSystem(std::nullopt);
    EXPECT_EQ(English.State().Bars.size(), 2U);
    // Only the scale is filled in, so following the main window with no unit named must keep the
    // imperial system set earlier.
    TFollowed Followed;
    Followed.Scale = 25000;
    English.Follow(Followed);
    EXPECT_EQ(English.State().System, TUnitSystem::Imperial);
}

TEST(ScaleBar, SvgInMillimetres)
{
    TScaleBarSheet Sheet(',');
    // Letter, because its 215.9 by 279.4 mm have decimals. With the user's comma these would read
    // "215,9", and in an SVG attribute a comma parts two numbers instead of marking decimals.
    Sheet.SetPaper(1);
    Sheet.EditMeasured("97");
    Sheet.SetScale(25000);
    TSheetWords Marked = Words;
    // The three characters that would break the markup if written as they are: a tag opened, an
    // entity begun, an attribute's quote closed.
    Marked.Romer = "Ruutu <&\"";
    const TSheetDrawing Drawing = Sheet.Drawing(Marked);
    const std::string Svg = SheetSvg(Drawing);
    EXPECT_NE(Svg.find("width=\"215.9mm\" height=\"279.4mm\" viewBox=\"0 0 215.9 279.4\""),
              std::string::npos);
    // The check line with the user's separator nowhere in its numbers, and no caps.
    const TSheetLine &Check = Drawing.CheckLine;
    // The writer rounds coordinates to six decimals, so the expected ends are rounded the same
    // way. X1 goes in as it is and must therefore have no more than six decimals itself.
    const std::string Line = "<line x1=\"" + DoubleToStr(Check.X1, '.') + "\" y1=\""
            + DoubleToStr(std::round(Check.Y1 * 1e6) / 1e6, '.') + "\" x2=\""
            + DoubleToStr(std::round(Check.X2 * 1e6) / 1e6, '.') + "\"";
    EXPECT_NE(Svg.find(Line), std::string::npos) << Line;
    EXPECT_NE(Svg.find("stroke-linecap=\"butt\""), std::string::npos);
    EXPECT_NE(Svg.find("text-anchor=\"middle\">3</text>"), std::string::npos);
    EXPECT_NE(Svg.find(">Ruutu &lt;&amp;&quot; 1 km</text>"), std::string::npos);
    EXPECT_NE(Svg.find("<title>Mittakaava 1:25\u00A0000</title>"), std::string::npos);
    // A coordinate that is not a number would be written as this word, and a viewer could not
    // place the shape.
    EXPECT_EQ(Svg.find("NAN"), std::string::npos);
}

TEST(ScaleBar, ReadingTheCommandsValues)
{
    // The scale as the scale field reads it.
    const struct
    {
        const char *Text;
        char Separator;
        // Reading and judging are kept apart: "0" is Read, with the value 0, and it is the sheet
        // that later finds it not positive. In "1 in = 2,000 ft" under '.' the comma is a group
        // mark, and 2000 ft times 12 inches gives 24000.
        TReadKind Kind;
        double Value;
    } Scales[] = {
        { "25000", '.', TReadKind::Read, 25000 },
        { "1:25 000", ',', TReadKind::Read, 25000 },
        { "25k", '.', TReadKind::Read, 25000 },
        { "1 in = 2,000 ft", '.', TReadKind::Read, 24000 },
        { "1 inch to 1 mile", ',', TReadKind::Read, 63360 },
        { "0", '.', TReadKind::Read, 0 },
        { "abc", '.', TReadKind::NotRead, 0 },
        { "1e309", '.', TReadKind::BeyondRange, 0 },
    };
    for (const auto &Row : Scales) {
        const TFieldReading Reading = ReadScaleField(Row.Text, Row.Separator);
        EXPECT_EQ(Reading.Kind, Row.Kind) << Row.Text;
        // Value is compared for texts that were read; the zeros in the other rows just fill the
        // column.
        if (Row.Kind == TReadKind::Read) {
            EXPECT_EQ(Reading.Value, Row.Value) << Row.Text;
        }
    }
    // Unlike "1e309", which is reported as BeyondRange, this text yields an infinite value, the
    // one SetScale must then answer with OutOfRange.
    EXPECT_TRUE(std::isinf(ReadScaleField("1e4999", '.').Value));

    // The system a scale is written in: that of its nature side.
    const struct
    {
        const char *Text;
        std::optional<TUnitSystem> System;
    } Systems[] = {
        { "1 in = 2,000 ft", TUnitSystem::Imperial },
        { "1 inch to 1 mile", TUnitSystem::Imperial },
        { "2½ inches to the mile", TUnitSystem::Imperial },
        { "1\" = 2000'", TUnitSystem::Imperial },
        { "1 in. = 2000 ft.", TUnitSystem::Imperial },
        { "1 cm vastaa 200 metriä", TUnitSystem::Metric },
        { "1 cm = 0,25 km", TUnitSystem::Metric },
        { "1 inch = 1 nautical mile", TUnitSystem::Nautical },
        { "1 cm = 1 mil", TUnitSystem::Metric },
        { "1:25 000", std::nullopt },
        { "1:25'000", std::nullopt },
        { "25k", std::nullopt },
    };
    for (const auto &Row : Systems)
        EXPECT_EQ(SystemOfScaleText(Row.Text), Row.System) << Row.Text;

    // Names match whatever their case, and the answer is the very entry of SheetPapers(), or
    // nullptr for a paper that is not among them.
    EXPECT_EQ(SheetPaperNamed("a4"), SheetPapers()[0]);
    EXPECT_EQ(SheetPaperNamed("LETTER"), SheetPapers()[1]);
    EXPECT_EQ(SheetPaperNamed("A5"), nullptr);
    EXPECT_EQ(SheetPaperNamed("A3"), nullptr);

    // The format goes by the end of the file's own name: a dot in a folder, as in "dir.pdf/sheet",
    // does not count, nor does a bare "pdf" without a dot.
    EXPECT_EQ(FormatOfFile("sheet.pdf"), TSheetFormat::Pdf);
    EXPECT_EQ(FormatOfFile("/tmp/a.b/SHEET.SVG"), TSheetFormat::Svg);
    for (const char *Name : { "sheet.png", "sheet", "dir.pdf/sheet", "pdf" })
        EXPECT_EQ(FormatOfFile(Name), std::nullopt) << Name;

    // A file name takes the scale without group marks and with a full stop for decimals. The extra
    // dot in "2500.5.pdf" does no harm, as the last extension decides the format.
    EXPECT_EQ(ProposedFileName(25000), "mittakaava-1-25000.pdf");
    EXPECT_EQ(ProposedFileName(2500.5), "mittakaava-1-2500.5.pdf");
    // Three decimals at most, in the separator given: 24.0530303 becomes "24.053".
    EXPECT_EQ(MmText(33.528, ','), "33,528");
    EXPECT_EQ(MmText(24.0530303, '.'), "24.053");
}

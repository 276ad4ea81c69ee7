// The scale bar's segment, the romer's square and the sheet they are drawn on.
#include "tools/scalebar/ScaleBar.h"

#include "numtext/DoubleSt.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

const TSheetWords Words = { "Mittakaava", "Tulosta todellisessa koossa.", "Mittaa viiva.",
                            "Mitattu %1 mm: 100/%1", "Ruutu" };

bool HasText(const TSheetDrawing &Sheet, const std::string &Text)
{
    return std::any_of(Sheet.Texts.begin(), Sheet.Texts.end(),
                       [&](const TSheetText &Item) { return Item.Text == Text; });
}

} // namespace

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
        { 1000000, TUnitSystem::Nautical, { { NauticalMile, 20, 37.04 } } },
    };
    for (const auto &Row : Rows) {
        const std::vector<TScaleBar> Bars = ScaleBars(Row.Scale, Row.System);
        ASSERT_EQ(Bars.size(), Row.Bars.size()) << Row.Scale;
        for (std::size_t I = 0; I < Bars.size(); ++I) {
            EXPECT_EQ(Bars[I].Unit, Row.Bars[I].Unit) << Row.Scale;
            EXPECT_DOUBLE_EQ(Bars[I].Segment, Row.Bars[I].Segment) << Row.Scale;
            EXPECT_NEAR(Bars[I].SegmentMm, Row.Bars[I].SegmentMm, 1e-6) << Row.Scale;
            EXPECT_LE(Bars[I].SegmentMm, 40 + 1e-9) << Row.Scale;
        }
    }
}

TEST(ScaleBar, NoBarWithoutAPositiveScaleOrBeyondTheRangeOfNumbers)
{
    constexpr double Tiny = std::numeric_limits<double>::denorm_min();
    for (const double Scale : { 0.0, -25000.0, Tiny, 1e308, std::numeric_limits<double>::max() })
        for (const TUnitSystem System :
             { TUnitSystem::Metric, TUnitSystem::Imperial, TUnitSystem::Nautical })
            EXPECT_TRUE(ScaleBars(Scale, System).empty()) << Scale;

    TScaleBarSheet Sheet;
    EXPECT_EQ(Sheet.Problem(), TSheetProblem::ScaleNotPositive);
    Sheet.SetScale(-1);
    EXPECT_EQ(Sheet.Problem(), TSheetProblem::ScaleNotPositive);
    Sheet.SetScale(1e308);
    EXPECT_EQ(Sheet.Problem(), TSheetProblem::OutOfRange);
    EXPECT_TRUE(Sheet.Drawing(Words, TNumberLanguage::Finnish, ',').Texts.empty());
}

TEST(ScaleBar, RomerSquareBySideOrByChoice)
{
    using enum TRomerSquare;
    const struct
    {
        double Scale;
        TRomerSquare Choice, Square;
        double Mm;
    } Rows[] = {
        { 25000, Automatic, Kilometre1, 40 },       { 50000, Automatic, Kilometre1, 20 },
        { 100000, Automatic, Kilometre1, 10 },      { 100001, Automatic, Kilometres10, 99.999000 },
        { 250000, Automatic, Kilometres10, 40 },    { 10000, Automatic, Kilometre1, 100 },
        { 5000, Automatic, Metres100, 20 },         { 25000, Metres100, Metres100, 4 },
        { 25000, Kilometres10, Kilometres10, 400 }, { 1000000, Kilometre1, Kilometre1, 1 },
    };
    for (const auto &Row : Rows) {
        TScaleBarSheet Sheet;
        Sheet.SetSquare(Row.Choice);
        Sheet.SetScale(Row.Scale);
        EXPECT_EQ(Sheet.Square(), Row.Square) << Row.Scale;
        EXPECT_NEAR(Sheet.SquareMm(), Row.Mm, 1e-3) << Row.Scale;
    }
}

TEST(ScaleBar, SheetFitsThePaperOrSaysSo)
{
    const struct
    {
        double Scale;
        TSheetPaper Paper;
        TRomerSquare Choice;
        double Measured;
        TSheetProblem Problem;
    } Rows[] = {
        { 25000, TSheetPaper::A4, TRomerSquare::Automatic, 100, TSheetProblem::None },
        { 10000, TSheetPaper::Letter, TRomerSquare::Automatic, 100, TSheetProblem::None },
        { 50000, TSheetPaper::Letter, TRomerSquare::Automatic, 95, TSheetProblem::None },
        { 25000, TSheetPaper::A4, TRomerSquare::Automatic, 110, TSheetProblem::None },
        { 25000, TSheetPaper::A4, TRomerSquare::Kilometres10, 100, TSheetProblem::DoesNotFit },
        { 50000, TSheetPaper::A4, TRomerSquare::Automatic, 50, TSheetProblem::DoesNotFit },
    };
    for (const auto &Row : Rows) {
        TScaleBarSheet Sheet;
        Sheet.SetPaper(Row.Paper);
        Sheet.SetSquare(Row.Choice);
        Sheet.SetMeasured(Row.Measured);
        Sheet.SetScale(Row.Scale);
        EXPECT_EQ(Sheet.Problem(), Row.Problem) << Row.Scale << " " << Row.Measured;
    }
}

TEST(ScaleBar, DrawingAtTrueSizeAndCorrected)
{
    for (const double Measured : { 100.0, 97.0 }) {
        TScaleBarSheet Sheet;
        Sheet.SetMeasured(Measured);
        Sheet.SetScale(25000);
        const double K = 100 / Measured;
        EXPECT_DOUBLE_EQ(Sheet.Correction(), K);
        const TSheetDrawing Drawing = Sheet.Drawing(Words, TNumberLanguage::Finnish, ',');
        EXPECT_EQ(Drawing.PaperWidth, 210);
        EXPECT_EQ(Drawing.PaperHeight, 297);
        EXPECT_NEAR(Drawing.CheckLine.X2 - Drawing.CheckLine.X1, 100 * K, 1e-9);
        ASSERT_EQ(Drawing.BarTicks.size(), 1U);
        ASSERT_EQ(Drawing.BarTicks[0].size(), 5U);
        for (std::size_t I = 1; I < 5; ++I)
            EXPECT_NEAR(Drawing.BarTicks[0][I] - Drawing.BarTicks[0][I - 1], 40 * K, 1e-9);
        // Everything on the paper, clear of the edge a printer cannot print.
        for (const TSheetLine &Line : Drawing.Lines) {
            EXPECT_GE(std::min(Line.X1, Line.X2), 6);
            EXPECT_LE(std::max(Line.X1, Line.X2), 210 - 6);
            EXPECT_LE(std::max(Line.Y1, Line.Y2), 297 - 6);
        }
        EXPECT_TRUE(HasText(Drawing, "Mittakaava 1:25\u00A0000"));
        EXPECT_TRUE(HasText(Drawing, "km"));
        EXPECT_TRUE(HasText(Drawing, "Ruutu 1 km"));
        EXPECT_TRUE(HasText(Drawing, "3"));
        EXPECT_EQ(HasText(Drawing, "Mitattu 97 mm: 100/97"), Measured == 97);
    }
}

TEST(ScaleBar, NumbersWithTheSeparatorAndTheLanguagesGroups)
{
    TScaleBarSheet Sheet;
    Sheet.SetSystem(TUnitSystem::Imperial);
    Sheet.SetScale(24000);
    const TSheetDrawing Comma = Sheet.Drawing(Words, TNumberLanguage::Swedish, ',');
    EXPECT_TRUE(HasText(Comma, "1,5"));
    EXPECT_TRUE(HasText(Comma, "6000"));
    EXPECT_TRUE(HasText(Comma, "mi"));
    EXPECT_TRUE(HasText(Comma, "ft"));
    const TSheetDrawing English = Sheet.Drawing(Words, TNumberLanguage::English, '.');
    EXPECT_TRUE(HasText(English, "1.5"));
    EXPECT_TRUE(HasText(English, "6,000"));
    EXPECT_TRUE(HasText(English, "Mittakaava 1:24,000"));
    // A unit that names nothing keeps the system.
    Sheet.SetSystem(std::nullopt);
    EXPECT_EQ(Sheet.Bars().size(), 2U);
}

TEST(ScaleBar, SvgInMillimetres)
{
    TScaleBarSheet Sheet;
    Sheet.SetPaper(TSheetPaper::Letter);
    Sheet.SetMeasured(97);
    Sheet.SetScale(25000);
    TSheetWords Marked = Words;
    Marked.Romer = "Ruutu <&\"";
    const TSheetDrawing Drawing = Sheet.Drawing(Marked, TNumberLanguage::Finnish, ',');
    const std::string Svg = SheetSvg(Drawing, "Mittakaava 1:25\u00A0000");
    EXPECT_NE(Svg.find("width=\"215.9mm\" height=\"279.4mm\" viewBox=\"0 0 215.9 279.4\""),
              std::string::npos);
    // The check line with the user's separator nowhere in its numbers, and no caps.
    const TSheetLine &Check = Drawing.CheckLine;
    const std::string Line = "<line x1=\"" + DoubleToStr(Check.X1, '.') + "\" y1=\""
            + DoubleToStr(std::round(Check.Y1 * 1e6) / 1e6, '.') + "\" x2=\""
            + DoubleToStr(std::round(Check.X2 * 1e6) / 1e6, '.') + "\"";
    EXPECT_NE(Svg.find(Line), std::string::npos) << Line;
    EXPECT_NE(Svg.find("stroke-linecap=\"butt\""), std::string::npos);
    EXPECT_NE(Svg.find("text-anchor=\"middle\">3</text>"), std::string::npos);
    EXPECT_NE(Svg.find(">Ruutu &lt;&amp;&quot; 1 km</text>"), std::string::npos);
    EXPECT_NE(Svg.find("<title>Mittakaava 1:25\u00A0000</title>"), std::string::npos);
    EXPECT_EQ(Svg.find("NAN"), std::string::npos);
}

TEST(ScaleBar, ReadingTheCommandsValues)
{
    EXPECT_EQ(ReadMeasured("97", '.'), 97);
    EXPECT_EQ(ReadMeasured("97,5", ','), 97.5);
    for (const char *Text : { "0", "-3", "abc", "", "97,5", "1e309", "1e4999" })
        EXPECT_EQ(ReadMeasured(Text, '.'), std::nullopt) << Text;

    EXPECT_EQ(PaperNamed("a4"), TSheetPaper::A4);
    EXPECT_EQ(PaperNamed("LETTER"), TSheetPaper::Letter);
    EXPECT_EQ(PaperNamed("A5"), std::nullopt);

    EXPECT_EQ(FormatOfFile("sheet.pdf"), TSheetFormat::Pdf);
    EXPECT_EQ(FormatOfFile("/tmp/a.b/SHEET.SVG"), TSheetFormat::Svg);
    for (const char *Name : { "sheet.png", "sheet", "dir.pdf/sheet", "pdf" })
        EXPECT_EQ(FormatOfFile(Name), std::nullopt) << Name;

    EXPECT_EQ(ProposedFileName(25000), "mittakaava-1-25000.pdf");
    EXPECT_EQ(ProposedFileName(2500.5), "mittakaava-1-2500.5.pdf");
    EXPECT_EQ(MmText(33.528, ','), "33,528");
    EXPECT_EQ(MmText(24.0530303, '.'), "24.053");
}

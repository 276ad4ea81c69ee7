// Areas at a scale and sheet coverage, with the shipped tables.
#include "floatmath/FloatMath.h"
#include "numtext/DoubleSt.h"
#include "tests/support/UnitTablesFixture.h"
#include "tools/area/AreaScale.h"
#include "tools/area/Sheets.h"
#include "units/UnitTables.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace {

// ---- Area at a scale -------------------------------------------------------------------------

struct AreaCase
{
    const char *Name;
    double Scale;
    const char *MapUnit;
    double Map;
    const char *NatureUnit;
    const char *Nature; // as written
};

// GoogleTest prints a parameter through this operator; without it a failure would show the struct
// as raw bytes.
std::ostream &operator<<(std::ostream &Out, const AreaCase &Case)
{
    return Out << Case.Name;
}

// Tables is already a test fixture, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class AreaAtScaleTest : public Tables, public ::testing::WithParamInterface<AreaCase>
{
};

// Takes a map area to nature and back at the same scale. Forest: 1 cm² is 100 mm², times 20000² is
// 4e10 mm², which is 4 ha.
TEST_P(AreaAtScaleTest, BothWays)
{
    const AreaCase &Case = GetParam();
    const TOneUnit &MapUnit = Unit(Areas, Case.MapUnit);
    const TOneUnit &NatureUnit = Unit(Areas, Case.NatureUnit);
    const double Nature = NatureUnit.FromBase(NatureAreaAt(MapUnit.ToBase(Case.Map), Case.Scale));
    EXPECT_EQ(DoubleToStr(Nature), Case.Nature);
    // Goes back from the unrounded Nature, not from its text. The results are compared as written,
    // so a difference in the last binary digits does not fail the case.
    const double Back = MapUnit.FromBase(MapAreaAt(NatureUnit.ToBase(Nature), Case.Scale));
    EXPECT_EQ(DoubleToStr(Back), DoubleToStr(Case.Map));
}

// A mile is 63360 inches, so at that scale a square inch is a square mile. The negative scale
// gives an ordinary area because only its square counts here; sheets refuse such a scale.
const AreaCase kAreaCases[] = {
    { "StartValues", 200000, "cm²", 1, "ha", "400" },
    { "Forest", 20000, "cm²", 1, "ha", "4" },
    { "Quadrangle", 24000, "in²", 1, "ac", "91.8273645546373" },
    { "SquareMile", 63360, "in²", 1, "mi²", "1" },
    { "ArbitraryUnits", 10000, "mm²", 250, "a", "250" },
    { "NegativeScaleSquaresAway", -1000, "m²", 1, "km²", "1" },
};

INSTANTIATE_TEST_SUITE_P(Areas, AreaAtScaleTest, ::testing::ValuesIn(kAreaCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

TEST(AreaAtScale, ErrorsOfTheArithmetic)
{
    // 1e200² is beyond doubles, though the extended square is not.
    EXPECT_THROW(NatureAreaAt(1, 1e200), EOverflow);
    // Dividing by the square of a tiny scale grows the area: 1e300 / 1e-20 is 1e320, beyond
    // doubles.
    EXPECT_THROW(MapAreaAt(1e300, 1e-10), EOverflow);
    // Scale 0 gives two different errors: an area divided by zero, and zero by zero, which has no
    // value at all.
    EXPECT_THROW(MapAreaAt(5, 0), EZeroDivide);
    EXPECT_THROW(MapAreaAt(0, 0), EInvalidOp);
    // An empty area stays 0 even at this scale, so it is the product that must fit a double, not
    // the square of the scale.
    EXPECT_EQ(NatureAreaAt(0, 1e200), 0);
}

// ---- Sheets ----------------------------------------------------------------------------------

const TPaperSize &Paper(std::string_view Name)
{
    // Returns a reference into the list itself, so callers depend on PaperSizes() giving one that
    // outlives the loop.
    for (const TPaperSize &Size : PaperSizes())
        if (Size.Name == Name)
            return Size;
    // A misspelt name in a case stops the test with an exception instead of measuring some other
    // sheet.
    throw std::invalid_argument("no paper");
}

TEST(PaperSizes, IsoAndUsSizes)
{
    std::vector<std::string> Names;
    for (const TPaperSize &Size : PaperSizes())
        Names.emplace_back(Size.Name);
    // Compares the order as well as the names.
    EXPECT_EQ(Names,
              (std::vector<std::string>{ "A5", "A4", "A3", "A2", "A1", "A0", "Letter", "Legal",
                                         "Tabloid" }));
    EXPECT_EQ(Paper("A5").Width, 148);
    EXPECT_EQ(Paper("A0").Width, 841);
    EXPECT_EQ(Paper("A0").Height, 1189);
    // US sizes are whole or half inches turned into mm, which binary cannot hold exactly (14 ×
    // 25.4 = 355.6), hence the comparison with a small tolerance; the ISO sizes are whole
    // millimetres.
    EXPECT_DOUBLE_EQ(Paper("Legal").Height, 14 * 25.4);
    EXPECT_DOUBLE_EQ(Paper("Tabloid").Width, 11 * 25.4);
}

struct SheetCase
{
    const char *Name;
    const char *Paper;
    bool Landscape;
    double Margin;
    double Scale;
    const char *LengthUnit;
    const char *AreaUnit;
    TSheetCover::TProblem Problem;
    const char *Width, *Height, *Area; // as written
};

std::ostream &operator<<(std::ostream &Out, const SheetCase &Case)
{
    return Out << Case.Name;
}

class SheetCoverTest : public Tables, public ::testing::WithParamInterface<SheetCase>
{
};

// The sizes are checked on failing cases too. In AreaBeyondDoubles the width and height still fit
// and are already stored when the area overflows; the result must nevertheless come back with all
// three at 0.
TEST_P(SheetCoverTest, Covers)
{
    const SheetCase &Case = GetParam();
    const TSheetCover Cover =
            SheetCover(Paper(Case.Paper), Case.Landscape, Case.Margin, Case.Scale,
                       &Unit(Lengths, Case.LengthUnit), &Unit(Areas, Case.AreaUnit));
    EXPECT_EQ(Cover.Problem, Case.Problem);
    EXPECT_EQ(DoubleToStr(Cover.Width), Case.Width);
    EXPECT_EQ(DoubleToStr(Cover.Height), Case.Height);
    EXPECT_EQ(DoubleToStr(Cover.Area), Case.Area);
}

using enum TSheetCover::TProblem;
// As a margin it makes the printable size minus infinity, so nothing is printable. As a scale it
// passes the test for a positive one and is caught only as a size out of range.
const double Inf = std::numeric_limits<double>::infinity();

// A4 at 25000 is 210 × 25000 mm = 5.25 km across. A margin counts twice: 104.5 mm leaves 210 - 209
// = 1 mm across and 297 - 209 = 88 mm down, while 105 mm leaves nothing across, which is enough to
// refuse the sheet. With 104.99 mm, 0.02 mm remains, or 0.0005 km.
const SheetCase kSheetCases[] = {
    { "A4At25000", "A4", false, 0, 25000, "km", "ha", None, "5.25", "7.425", "3898.125" },
    // 374000000 ft² is 8585.858585... ac, a hair above the 15th digit's half-way point: no
    // double lies between the two, and the one nearest is written ending in 8.
    { "LetterAt24000", "Letter", false, 0, 24000, "ft", "ac", None, "17000", "22000",
      "8585.85858585858" },
    { "A4WithMargin", "A4", false, 10, 25000, "km", "ha", None, "4.75", "6.925", "3289.375" },
    { "A4Landscape", "A4", true, 0, 25000, "km", "km²", None, "7.425", "5.25", "38.98125" },
    { "TabloidLandscape", "Tabloid", true, 0, 1, "inch", "ac", None, "17", "11",
      "2.98120089786756E-5" },
    // Half the width: nothing left across, though something down.
    { "MarginTakesTheWidth", "A4", false, 105, 25000, "km", "ha", NothingPrintable, "0", "0", "0" },
    { "MarginJustLeavesSome", "A4", false, 104.5, 1, "mm", "mm²", None, "1", "88", "88" },
    { "MarginBeyondThePaper", "A0", false, 1000, 25000, "km", "ha", NothingPrintable, "0", "0",
      "0" },
    { "InfiniteMargin", "A0", false, Inf, 25000, "km", "ha", NothingPrintable, "0", "0", "0" },
    { "NegativeMargin", "A4", false, -1, 25000, "km", "ha", NegativeMargin, "0", "0", "0" },
    { "AreaBeyondDoubles", "A4", false, 0, 1e160, "km", "mm²", OutOfRange, "0", "0", "0" },
    { "InfiniteScale", "A4", false, 0, Inf, "km", "ha", OutOfRange, "0", "0", "0" },
    // The printable part is as exact as the margin typed: no binary noise in the results
    // (0.00499999999999972 km and 1.08999999999994 ha before).
    { "MarginLeavesAFifthOfAMillimetre", "A4", false, 104.9, 25000, "km", "ha", None, "0.005",
      "2.18", "1.09" },
    { "MarginLeavesTwoHundredths", "A4", false, 104.99, 25000, "km", "ha", None, "0.0005", "2.1755",
      "0.108775" },
    { "MarginOfManyPlaces", "Letter", false, 7.123456789, 1, "mm", "mm²", None, "201.653086422",
      "265.153086422", "53468.9382513156" },
    // A map measures only at a positive scale.
    { "ScaleZero", "A4", false, 0, 0, "km", "ha", ScaleNotPositive, "0", "0", "0" },
    { "ScaleNegative", "A4", false, 0, -25000, "km", "ha", ScaleNotPositive, "0", "0", "0" },
};

INSTANTIATE_TEST_SUITE_P(Sheets, SheetCoverTest, ::testing::ValuesIn(kSheetCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

// Leaves out one unit at a time, with a valid scale and margin, so that the missing unit is the
// only possible reason.
TEST_F(Tables, SheetWithoutUnit)
{
    EXPECT_EQ(SheetCover(Paper("A4"), false, 0, 1, nullptr, &Unit(Areas, "ha")).Problem, NoUnit);
    EXPECT_EQ(SheetCover(Paper("A4"), false, 0, 1, &Unit(Lengths, "m"), nullptr).Problem, NoUnit);
}

} // namespace

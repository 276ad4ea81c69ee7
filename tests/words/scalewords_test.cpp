// The scale in words, from the scale, the map unit and the unit table.
#include "numtext/DoubleSt.h"
#include "units/UnitTables.h"
#include "words/ScaleWords.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>

namespace {

using enum TNumberLanguage;

struct WordsCase
{
    const char *Name;
    double Scale;
    const char *MapUnit;
    char Separator;
    std::string Words;
    TNumberLanguage Language = TNumberLanguage::Finnish;
};

std::ostream &operator<<(std::ostream &Out, const WordsCase &Case)
{
    return Out << Case.Name;
}

class ScaleInWordsTest : public ::testing::TestWithParam<WordsCase>
{
protected:
    void SetUp() override { Units.SetItems(LengthUnitLines()); }
    void TearDown() override { SetDecimalSeparator('.'); }

    const TOneUnit *Unit(const std::string &Name) const
    {
        for (const TUnits::TEntry &Entry : Units.Units())
            if (Entry.Name == Name)
                return Entry.Unit.get();
        return nullptr;
    }

    TUnits Units;
};

TEST_P(ScaleInWordsTest, Text)
{
    const WordsCase &Case = GetParam();
    SetDecimalSeparator(Case.Separator);
    const TOneUnit *MapUnit = Unit(Case.MapUnit);
    ASSERT_TRUE(MapUnit);
    EXPECT_EQ(ScaleInWords(Case.Scale, MapUnit, Units, Case.Language), Case.Words);
}

const double Max = std::numeric_limits<double>::max();

const WordsCase kWordsCases[] = {
    // The examples printed maps use.
    { "MillimetreInMetres", 200000, "mm", '.', "1 mm = 200 m" },
    { "CentimetreInKilometres", 200000, "cm", '.', "1 cm = 2 km" },
    { "InchInFeet", 24000, "inch", '.', "1 inch = 2000 ft" },
    { "InchIsOneMile", 63360, "inch", '.', "1 inch = 1 mi" },
    { "BelowOneMetreInTheMapUnit", 50, "cm", '.', "1 cm = 50 cm" },
    { "CommaMetres", 12500, "cm", ',', "1 cm = 125 m" },
    { "CommaFraction", 2500, "mm", ',', "1 mm = 2,5 m" },
    { "PointFraction", 2500, "mm", '.', "1 mm = 2.5 m" },
    // The edges between units: exactly 1 km and 1 m, and just below.
    { "ExactlyOneKilometre", 100000, "cm", '.', "1 cm = 1 km" },
    { "JustBelowOneKilometre", 99999, "cm", '.', "1 cm = 999.99 m" },
    // 0.9999999999999999 km is written "1", so it is read as 1 km, not as 1000 m.
    { "WrittenAsOneKilometre", 99999.99999999999, "cm", '.', "1 cm = 1 km" },
    { "ExactlyOneMetre", 1000, "mm", '.', "1 mm = 1 m" },
    { "JustBelowOneMetre", 999, "mm", '.', "1 mm = 999 mm" },
    { "JustBelowOneMile", 63359, "inch", '.', "1 inch = 5279.91666666667 ft" },
    { "JustBelowOneFoot", 11, "inch", '.', "1 inch = 11 inch" },
    { "FeetOnTheMap", 5280, "ft", '.', "1 ft = 1 mi" },
    { "YardsOnTheMap", 1000, "yd", '.', "1 yd = 3000 ft" },
    { "KilometreOnTheMap", 0.5, "km", '.', "1 km = 500 m" },
    { "NauticalAlwaysNautical", 0.5, "nmi", '.', "1 nmi = 0.5 nmi" },
    { "NauticalChart", 1000000, "nmi", '.', "1 nmi = 1\u00A0000\u00A0000 nmi" },
    { "ScaleZero", 0, "cm", '.', "1 cm = 0 cm" },
    { "NegativeScaleByMagnitude", -200000, "cm", '.', "1 cm = -2 km" },
    { "OverflowIsEmpty", Max, "km", '.', "" },
    { "InfinityIsEmpty", std::numeric_limits<double>::infinity(), "mm", '.', "" },
    { "LargestThatFits", Max, "mm", '.', "1 mm = 1.79769313486232E302 km" },
    // Digits grouped as the language prints them.
    { "FinnishKeepsFourDigits", 24000, "inch", '.', "1 inch = 2000 ft" },
    { "EnglishGroupsFourDigits", 24000, "inch", '.', "1 inch = 2,000 ft", English },
    { "EnglishUnderComma", 24000, "inch", ',', "1 inch = 2000 ft", English },
    { "EnglishUnderCommaFive", 3e10, "mm", ',', "1 mm = 30\u00A0000 km", English },
    { "SwedishFiveDigits", 2.5e10, "mm", '.', "1 mm = 25\u00A0000 km", Swedish },
    { "EnglishFraction", 63359, "inch", '.', "1 inch = 5,279.91666666667 ft", English },
    // Swedish says "tum" for the inch, on either side.
    { "SwedishInch", 24000, "inch", '.', "1 tum = 2000 ft", Swedish },
    { "SwedishInchBothSides", 11, "inch", ',', "1 tum = 11 tum", Swedish },
    { "FinnishKeepsInch", 11, "inch", ',', "1 inch = 11 inch", Finnish },
};

INSTANTIATE_TEST_SUITE_P(Table, ScaleInWordsTest, ::testing::ValuesIn(kWordsCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

TEST(ScaleInWords, NoMapUnitIsEmpty)
{
    TUnits Units;
    Units.SetItems({ "mm,1", "km,1000000" });
    EXPECT_EQ(ScaleInWords(200000, nullptr, Units, TNumberLanguage::Finnish), "");
}

TEST(ScaleInWords, UnitOutsideTheFamiliesStaysItself)
{
    TUnits Units;
    Units.SetItems({ "mm,1", "km,1000000", "chain,20116.8" });
    EXPECT_EQ(ScaleInWords(100, &*Units.Units()[2].Unit, Units, TNumberLanguage::Finnish),
              "1 chain = 100 chain");
    // A metric table without km falls back to m.
    Units.SetItems({ "mm,1", "m,1000" });
    EXPECT_EQ(ScaleInWords(200000, &*Units.Units()[0].Unit, Units, TNumberLanguage::Finnish),
              "1 mm = 200 m");
}

// The scale in words, in every language and under both separators, read as a printed scale
// gives the scale it states (to the 15 digits it is written with).
TEST(ScaleInWords, ReadsBackAsItsScale)
{
    TUnits Units;
    Units.SetItems(LengthUnitLines());
    for (const char Separator : { '.', ',' }) {
        SetDecimalSeparator(Separator);
        for (const TNumberLanguage Language :
             { TNumberLanguage::Finnish, TNumberLanguage::Swedish, TNumberLanguage::English })
            for (const TUnits::TEntry &Entry : Units.Units())
                for (const double Scale :
                     { 1.0, 1125.0, 24000.0, 63360.0, 200000.0, 2.5e10, 1e20 }) {
                    const std::string Words =
                            ScaleInWords(Scale, Entry.Unit.get(), Units, Language);
                    const std::optional<double> Read =
                            ReadPrintedScale(Words, Separator, LengthWords());
                    ASSERT_TRUE(Read.has_value()) << Words;
                    EXPECT_NEAR(*Read, Scale, Scale * 1e-14) << Words << " under " << Separator;
                }
    }
    SetDecimalSeparator('.');
}

// The menu's common scales, grouped as each language prints a scale, the access letter on the
// same digit.
TEST(GroupedScaleCaption, KeepsTheAccessLetter)
{
    EXPECT_EQ(GroupedScaleCaption("1:&50000", Finnish, '.'), "1:&50\u00A0000");
    EXPECT_EQ(GroupedScaleCaption("1:&50000", English, '.'), "1:&50,000");
    EXPECT_EQ(GroupedScaleCaption("1:&50000", English, ','), "1:&50\u00A0000");
    EXPECT_EQ(GroupedScaleCaption("1:10000&0", English, '.'), "1:100,00&0");
    EXPECT_EQ(GroupedScaleCaption("1:10000&0", Swedish, ','), "1:100\u00A000&0");
    EXPECT_EQ(GroupedScaleCaption("1:250000", Finnish, ','), "1:250\u00A0000");
    EXPECT_EQ(GroupedScaleCaption("1:&2000", Finnish, '.'), "1:&2000");
    EXPECT_EQ(GroupedScaleCaption("&GT", English, '.'), "&GT");
}

// For random scales of maps (1 and up), in every language, under both separators and for
// every map unit: the scale in words reads back as the scale (to the 15 digits it is written
// with), and so does the scale as "1:" with its digits grouped as the language prints them.
TEST(ScaleInWords, RandomScalesReadBack)
{
    TUnits Units;
    Units.SetItems(LengthUnitLines());
    std::mt19937_64 Random(26);
    std::uniform_real_distribution<double> Magnitude(0, 13);
    std::bernoulli_distribution Whole(0.5);
    for (int Round = 0; Round < 400; ++Round) {
        double Scale = std::pow(10.0, Magnitude(Random));
        if (Whole(Random))
            Scale = std::round(Scale);
        for (const char Separator : { '.', ',' }) {
            SetDecimalSeparator(Separator);
            for (const TNumberLanguage Language : { Finnish, Swedish, English }) {
                for (const TUnits::TEntry &Entry : Units.Units()) {
                    const std::string Words =
                            ScaleInWords(Scale, Entry.Unit.get(), Units, Language);
                    const std::optional<double> Read =
                            ReadPrintedScale(Words, Separator, LengthWords());
                    ASSERT_TRUE(Read.has_value()) << Words << " under " << Separator;
                    ASSERT_NEAR(*Read, Scale, Scale * 1e-14) << Words << " under " << Separator;
                }
                const std::string Written = DoubleToStr(Scale, Separator);
                const std::string Fraction = "1:" + GroupDigits(Written, Language, Separator);
                const std::optional<double> Read =
                        ReadPrintedScale(Fraction, Separator, LengthWords());
                ASSERT_TRUE(Read.has_value()) << Fraction;
                ASSERT_EQ(*Read, StrToDouble(Written, 0, Separator)) << Fraction;
            }
        }
    }
    SetDecimalSeparator('.');
}

} // namespace

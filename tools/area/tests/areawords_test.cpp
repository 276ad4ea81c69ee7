// The area in words, with the shipped tables.
#include "numtext/DoubleSt.h"
#include "tests/support/UnitTablesFixture.h"
#include "tools/area/AreaWords.h"
#include "units/UnitTables.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace {

// ---- The area in words -----------------------------------------------------------------------

struct WordsCase
{
    const char *Name;
    double Scale;
    const char *MapUnit;
    const char *Words;
};

std::ostream &operator<<(std::ostream &Out, const WordsCase &Case)
{
    return Out << Case.Name;
}

class AreaInWordsTest : public Tables, public ::testing::WithParamInterface<WordsCase>
{
};

TEST_P(AreaInWordsTest, Line)
{
    const WordsCase &Case = GetParam();
    EXPECT_EQ(AreaInWords(Case.Scale, &Unit(Areas, Case.MapUnit), Areas), Case.Words);
}

const WordsCase kWordsCases[] = {
    { "At20000", 20000, "cm²", "1 cm² = 4 ha" },
    { "At10000", 10000, "cm²", "1 cm² = 1 ha" },
    { "At50000", 50000, "cm²", "1 cm² = 25 ha" },
    // 0.25 ha: below 1 ha, so in m².
    { "At5000BelowOneHectare", 5000, "cm²", "1 cm² = 2500 m²" },
    { "InchAt24000", 24000, "in²", "1 in² = 91.8273645546373 ac" },
    { "InchAt20000", 20000, "in²", "1 in² = 63.7690031629426 ac" },
    // 1 ac is 6272640 in², 2504.52...²: 2504.5² is just short of it and stays in ft².
    { "InchJustBelowOneAcre", 2504.5, "in²", "1 in² = 43559.1684027778 ft²" },
    { "InchJustAboveOneAcre", 2504.6, "in²", "1 in² = 1.00006076548311 ac" },
    { "FootAt1000", 1000, "ft²", "1 ft² = 22.9568411386593 ac" },
    { "FullSize", 1, "cm²", "1 cm² = 0.0001 m²" },
    { "LargeMetricUnitStaysInHectares", 10, "km²", "1 km² = 10000 ha" },
    { "ImperialNatureUnitOnTheMap", 1, "mi²", "1 mi² = 640 ac" },
};

INSTANTIATE_TEST_SUITE_P(Words, AreaInWordsTest, ::testing::ValuesIn(kWordsCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

TEST_F(Tables, AreaInWordsEdges)
{
    EXPECT_EQ(AreaInWords(20000, nullptr, Areas), "");
    // Beyond the range of doubles: nothing, never "INF".
    EXPECT_EQ(AreaInWords(1e200, &Unit(Areas, "cm²"), Areas), "");
    // A unit outside the table is answered in itself.
    const TOneUnit Pace("pace2,2");
    EXPECT_EQ(AreaInWords(10, &Pace, Areas), "1 pace2 = 100 pace2");
    SetDecimalSeparator(',');
    EXPECT_EQ(AreaInWords(5000, &Unit(Areas, "mm²"), Areas), "1 mm² = 25 m²");
    EXPECT_EQ(AreaInWords(24000, &Unit(Areas, "in²"), Areas), "1 in² = 91,8273645546373 ac");
}

} // namespace

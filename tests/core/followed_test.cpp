// What every tool window takes from the main window: which scales it can measure at, the
// system of a unit, and the scale line.
#include "core/Followed.h"

#include <gtest/gtest.h>
#include <limits>

TEST(Followed, OnlyAPositiveScaleIsMeasuredAt)
{
    // The smallest positive subnormal. Together with 1e308 it shows that neither tiny nor huge
    // scales are refused.
    constexpr double Tiny = std::numeric_limits<double>::denorm_min();
    for (const double Scale : { 1.0, 25000.0, 1e308, Tiny })
        EXPECT_EQ(ScaleProblemOf(Scale), TToolProblem::None) << Scale;
    // Minus zero compares equal to zero and is refused like it, and -Tiny is the negative double
    // nearest to zero.
    for (const double Scale : { 0.0, -0.0, -25000.0, -Tiny })
        EXPECT_EQ(ScaleProblemOf(Scale), TToolProblem::ScaleNotPositive) << Scale;
}

TEST(Followed, SystemByTheTablesName)
{
    EXPECT_EQ(SystemOf(TOneUnit("km,1000000")), TUnitSystem::Metric);
    EXPECT_EQ(SystemOf(TOneUnit("inch,25.4")), TUnitSystem::Imperial);
    EXPECT_EQ(SystemOf(TOneUnit("mi,1609344")), TUnitSystem::Imperial);
    EXPECT_EQ(SystemOf(TOneUnit("nmi,1852000")), TUnitSystem::Nautical);
    // A name that belongs to no known system gives an empty optional, not a default, even though
    // its factor is valid.
    EXPECT_EQ(SystemOf(TOneUnit("furlong,201168")), std::nullopt);
}

TEST(Followed, ScaleLineGroupsAsTheLanguagePrints)
{
    // Language picks the grouping and Separator the decimal mark: 17680.3394625177 in Finnish gets
    // a no-break space and a comma. Four digits stay together in the Swedish row.
    const struct
    {
        double Scale;
        TNumberLanguage Language;
        char Separator;
        const char *Line;
    } Rows[] = {
        { 25000, TNumberLanguage::Finnish, ',', "1:25\u00A0000" },
        { 24000, TNumberLanguage::English, '.', "1:24,000" },
        { 2500, TNumberLanguage::Swedish, ',', "1:2500" },
        { 17680.3394625177, TNumberLanguage::Finnish, ',', "1:17\u00A0680,3394625177" },
    };
    for (const auto &Row : Rows)
        EXPECT_EQ(ScaleLine(Row.Scale, Row.Language, Row.Separator), Row.Line) << Row.Line;
}

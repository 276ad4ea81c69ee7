// The scale bar's segment rule, shared by the scale bar sheet and the map printed at scale.
#include "core/BarSegment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(BarSegment, LargestOfOneTwoFive)
{
    const struct
    {
        double Longest, Expected;
    } Cases[] = {
        { 40, 20 },
        { 1000, 1000 },
        { 999.9, 500 },
        { 0.07, 0.05 },
        { 2, 2 },
        { 4.999, 2 },
        { 5, 5 },
        { 1e-3, 1e-3 },
        { 0, 0 },
        { -1, 0 },
        { std::numeric_limits<double>::infinity(), 0 },
    };
    for (const auto &Case : Cases)
        EXPECT_DOUBLE_EQ(Largest125(Case.Longest), Case.Expected) << Case.Longest;
}

TEST(BarSegment, SegmentAtScale)
{
    const struct
    {
        double UnitMm, Scale, Segment, Mm;
    } Cases[] = {
        // 1 km at 1:25 000 is exactly 40 mm: a rounding must not drop it to 500 m.
        { 1000, 25000, 1000, 40 }, { 1000, 5000, 200, 40 },         { 1000, 10000, 200, 20 },
        { 1000, 20000, 500, 25 },  { 1609344, 24000, 0.5, 33.528 }, { 304.8, 24000, 2000, 25.4 },
    };
    for (const auto &Case : Cases) {
        const auto Bar = BarSegment(Case.UnitMm, Case.Scale);
        ASSERT_TRUE(Bar) << Case.Scale;
        EXPECT_DOUBLE_EQ(Bar->Segment, Case.Segment) << Case.Scale;
        EXPECT_NEAR(Bar->SegmentMm, Case.Mm, 1e-9) << Case.Scale;
    }
    EXPECT_FALSE(BarSegment(1000, 0));
    EXPECT_FALSE(BarSegment(1000, -5));
    EXPECT_FALSE(BarSegment(1000, std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(BarSegment(0, 25000));
}

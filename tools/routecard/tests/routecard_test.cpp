// The route card's rules as tables: the walking-time rules and their checks, legs measured at
// a scale, what a text reads, the order of the legs, and the card as a spreadsheet reads it.
#include "numtext/DoubleSt.h"
#include "tests/support/DelimitedReader.h"
#include "tools/routecard/RouteCard.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace {

TOneUnit Unit(const char *Name)
{
    return TOneUnit(FindLengthUnit(Name)->Line);
}

TFollowed At(double Scale, const char *MapUnit = "mm", const char *NatureUnit = "km")
{
    return { Scale, Unit(MapUnit), Unit(NatureUnit) };
}

// A card at Followed whose legs are typed as { length, climb, descent, name }.
TRouteCard CardOf(const TFollowed &Followed, const std::vector<std::vector<std::string>> &Legs,
                  char Separator = '.')
{
    TRouteCard Card(Followed, Separator);
    for (std::size_t I = 0; I < Legs.size(); ++I) {
        if (I >= Card.Count())
            Card.Insert(Card.Count());
        for (std::size_t C = 0; C < Legs[I].size(); ++C)
            Card.SetText(I, TLegColumn(C), Legs[I][C]);
    }
    return Card;
}

const TCardWords Words = { "Leg",    "Map",  "Up",          "Down",  "Name", "Nature",
                           "So far", "Time", "Time so far", "Total", "" };

struct THoursRow
{
    const char *Name;
    TWalkingRule Rule;
    double Km, Up, Down, Speed;
    const char *Time;
};

std::ostream &operator<<(std::ostream &Out, const THoursRow &Row)
{
    return Out << Row.Name;
}

class WalkingHoursTest : public ::testing::TestWithParam<THoursRow>
{
};

} // namespace

TEST_P(WalkingHoursTest, RoundedToTheMinute)
{
    const THoursRow &Row = GetParam();
    EXPECT_EQ(DurationText(WalkingHours(Row.Rule, Row.Km, Row.Up, Row.Down, Row.Speed)), Row.Time);
}

using enum TWalkingRule;
const THoursRow HoursRows[] = {
    { "Naismith_12km_900up", Naismith, 12, 900, 0, 5, "3 h 54 min" },
    { "Naismith_ignores_descent", Naismith, 12, 900, 900, 5, "3 h 54 min" },
    { "Naismith_at_own_4kmh", Naismith, 12, 900, 0, 4, "4 h 30 min" },
    { "Scouts_9km_250up", Scouts, 9, 250, 0, 3, "3 h 25 min" },
    { "Scouts_ignores_descent", Scouts, 9, 250, 400, 3, "3 h 25 min" },
    { "Din_10km_1200up", Din33466, 10, 1200, 0, 4, "5 h 15 min" },
    { "Din_10km_1200down", Din33466, 10, 0, 1200, 4, "3 h 42 min" },
    // Flat 2 h, vertical 4 h: 4 + 1.
    { "Din_at_own_5kmh", Din33466, 10, 1200, 0, 5, "5 h 00 min" },
    { "Din_flat_only", Din33466, 8, 0, 0, 4, "2 h 00 min" },
    { "Din_climb_only", Din33466, 0, 600, 0, 4, "2 h 00 min" },
    // 300 m up and 500 m down: 2 h vertical, 2.5 h flat; 2.5 + 1.
    { "Din_up_and_down", Din33466, 10, 300, 500, 4, "3 h 30 min" },
};
INSTANTIATE_TEST_SUITE_P(Rules, WalkingHoursTest, ::testing::ValuesIn(HoursRows),
                         [](const auto &Info) { return std::string(Info.param.Name); });

TEST(RouteCard, DurationText)
{
    const struct
    {
        double Hours;
        const char *Text;
    } Rows[] = {
        { 0, "0 h 00 min" },
        { 1.0 + 5.0 / 60, "1 h 05 min" },
        // Either side of half a minute.
        { 0.49 / 60, "0 h 00 min" },
        { 0.51 / 60, "0 h 01 min" },
        // 59.6 min rounds up into the next hour.
        { 59.6 / 60, "1 h 00 min" },
        { 26.5, "26 h 30 min" },
        { 1e15, "1E15 h 00 min" },
    };
    for (const auto &Row : Rows)
        EXPECT_EQ(DurationText(Row.Hours), Row.Text) << Row.Hours;
    EXPECT_EQ(DurationText(2.5e16, ','), "2,5E16 h 00 min");
}

TEST(RouteCard, LegsMeasuredAtTheScale)
{
    const struct
    {
        TFollowed Followed;
        double Nature;
    } Rows[] = {
        { At(25000), 3.125 },
        { At(50000), 6.25 },
        { At(24000), 3 },
        { At(25000, "mm", "m"), 3125 },
    };
    for (const auto &Row : Rows) {
        const TRouteCard Card = CardOf(Row.Followed, { { "42" }, { "18" }, { "65" } });
        EXPECT_EQ(Card.State().MapLength, "125");
        EXPECT_EQ(Card.State().Nature, DoubleToStr(Row.Nature)) << Row.Followed.Scale;
        EXPECT_EQ(Card.State().Legs, 3u);
        // Running totals in the legs' order.
        EXPECT_DOUBLE_EQ(Card.Leg(1).NatureSoFar, Row.Nature * 60 / 125);
        EXPECT_DOUBLE_EQ(Card.Leg(2).Nature, Row.Nature * 65 / 125);
    }
}

TEST(RouteCard, TimesRoundOnlyAtTheEnd)
{
    // 350 m at 5 km/h is 4.2 min: each leg shows 4, the route 12.6, shown as 13.
    const TRouteCard Card = CardOf(At(1000, "mm", "m"), { { "350" }, { "350" }, { "350" } });
    EXPECT_EQ(DurationText(Card.Leg(0).Hours), "0 h 04 min");
    EXPECT_EQ(DurationText(Card.Leg(1).HoursSoFar), "0 h 08 min");
    EXPECT_EQ(DurationText(Card.Leg(2).HoursSoFar), "0 h 13 min");
    EXPECT_EQ(Card.State().Time, "0 h 13 min");
}

TEST(RouteCard, RulesAndOwnSpeedOnLegs)
{
    // 12 km with 900 m up in two legs of 6 km and 450 m up.
    TRouteCard Card = CardOf(At(25000), { { "240", "450" }, { "240", "450", "0", "ridge" } });
    EXPECT_EQ(Card.State().Time, "3 h 54 min");
    EXPECT_EQ(Card.State().RuleSpeed, "5");
    Card.SetOwnSpeed("4");
    EXPECT_EQ(Card.State().Time, "4 h 30 min");
    Card.SetRule(Din33466);
    // Each leg: flat 1.5 h, vertical 1.5 h: 2.25 h.
    EXPECT_EQ(DurationText(Card.Leg(0).Hours), "2 h 15 min");
    EXPECT_EQ(Card.State().Time, "4 h 30 min");
    Card.SetOwnSpeed("5");
    // Each leg: flat 1.2 h, vertical 1.5 h: 2.1 h.
    EXPECT_EQ(Card.State().Time, "4 h 12 min");
    // A speed that is not one gives the rule's own, and the field says so: one mark, with the
    // rule's speed in force.
    for (const char *Speed : { "0", "-3", "fast", "1e999", "1e4999" }) {
        Card.SetOwnSpeed(Speed);
        EXPECT_EQ(Card.State().OwnSpeed.Mark('.'), (TFieldMark{ TMarkKind::NotRead, "4" }))
                << Speed;
        EXPECT_EQ(Card.State().Time, "4 h 30 min") << Speed;
    }
    Card.SetOwnSpeed("");
    EXPECT_EQ(Card.State().OwnSpeed.Reading.Kind, TReadKind::Empty);
    EXPECT_EQ(Card.State().OwnSpeed.Mark('.'), TFieldMark{});
    Card.SetRule(Scouts);
    EXPECT_EQ(Card.State().RuleSpeed, "3");
}

TEST(RouteCard, ImperialNatureUnitTakesFeetAndMiles)
{
    // 1 inch to the mile: 3 inches are 3 mi; 984.25... ft are 300 m, half an hour by Naismith.
    TRouteCard Card = CardOf(At(63360, "inch", "mi"), { { "3", "984.251968503937" } });
    EXPECT_EQ(Card.State().HeightUnit, "ft");
    EXPECT_EQ(Card.State().SpeedUnit, "mph");
    EXPECT_EQ(Card.State().Nature, "3");
    EXPECT_EQ(Card.State().RuleSpeed, "3.1");
    EXPECT_EQ(Card.State().Time, "1 h 28 min");
    Card.SetOwnSpeed("3");
    EXPECT_EQ(Card.State().Time, "1 h 30 min");
    // Metric and nautical nature units take metres.
    TRouteCard Metric = CardOf(At(63360, "inch", "km"), {});
    EXPECT_EQ(Metric.State().HeightUnit, "m");
    EXPECT_EQ(Metric.State().SpeedUnit, "km/h");
    Metric.Follow(At(63360, "inch", "nmi"));
    EXPECT_EQ(Metric.State().HeightUnit, "m");
}

TEST(RouteCard, TextsReadAsTheFieldsRead)
{
    const struct
    {
        const char *Text;
        char Separator;
        TCellReading Reading;
        const char *Up;
    } Rows[] = {
        { "42", '.', TCellReading::Read, "42" },
        { " 4.5 ", '.', TCellReading::Read, "4.5" },
        { "4,5", ',', TCellReading::Read, "4,5" },
        { "4,5", '.', TCellReading::NotRead, "0" },
        { "4.5", ',', TCellReading::NotRead, "0" },
        { "1e2", '.', TCellReading::Read, "100" },
        { "-0", '.', TCellReading::Read, "0" },
        { "-1", '.', TCellReading::Negative, "0" },
        { "1e309", '.', TCellReading::NotRead, "0" },
        { "1e4999", '.', TCellReading::NotRead, "0" },
        { "mm", '.', TCellReading::NotRead, "0" },
        { "", '.', TCellReading::Empty, "0" },
        { "   ", '.', TCellReading::Empty, "0" },
        { "12 m", '.', TCellReading::Read, "12" },
        { "12 furlong", '.', TCellReading::NotRead, "0" },
    };
    for (const auto &Row : Rows) {
        // In the climb, so that the leg has a length besides.
        const TRouteCard Card = CardOf(At(25000), { { "10", Row.Text } }, Row.Separator);
        const TLegState Leg = Card.Leg(0);
        EXPECT_EQ(Leg.Climb, Row.Reading) << Row.Text;
        const bool Counts = Row.Reading == TCellReading::Read || Row.Reading == TCellReading::Empty;
        EXPECT_EQ(Leg.LeftOut, !Counts) << Row.Text;
        EXPECT_EQ(Leg.Computed, Counts) << Row.Text;
        EXPECT_EQ(Card.State().LeftOut, Counts ? 0u : 1u) << Row.Text;
        EXPECT_EQ(Card.State().Up, Row.Up) << Row.Text;
    }
}

TEST(RouteCard, LeftOutAndBlankLegs)
{
    TRouteCard Card = CardOf(At(25000), { { "42", "100" }, { "x" }, { "", "", "", "" }, { "65" } });
    EXPECT_TRUE(Card.Leg(2).Blank);
    EXPECT_TRUE(Card.Leg(1).LeftOut);
    EXPECT_EQ(Card.State().Legs, 2u);
    EXPECT_EQ(Card.State().LeftOut, 1u);
    EXPECT_EQ(Card.State().MapLength, "107");
    EXPECT_DOUBLE_EQ(Card.Leg(3).NatureSoFar, 2.675);
    // The separator changes what a text reads; the texts stay.
    Card.SetText(1, TLegColumn::Length, "1,5");
    EXPECT_TRUE(Card.Leg(1).LeftOut);
    Card.SeparatorChanged(',');
    EXPECT_FALSE(Card.Leg(1).LeftOut);
    EXPECT_EQ(Card.State().MapLength, "108,5");
    EXPECT_EQ(Card.CellText(1, TCardColumn::Length), "1,5");
    // A name alone makes a leg of no length.
    Card.SetText(2, TLegColumn::Name, "hut");
    EXPECT_FALSE(Card.Leg(2).Blank);
    EXPECT_EQ(Card.State().Legs, 4u);
}

TEST(RouteCard, LegsInsertedRemovedAndMoved)
{
    TRouteCard Card =
            CardOf(At(25000), { { "1", "", "", "a" }, { "2", "", "", "b" }, { "3", "", "", "c" } });
    const auto Names = [&Card] {
        std::string Text;
        for (std::size_t I = 0; I < Card.Count(); ++I) {
            const std::string Name = Card.CellText(I, TCardColumn::Name);
            Text += Name.empty() ? "_" : Name;
        }
        return Text;
    };
    Card.Move(0, 2);
    EXPECT_EQ(Names(), "bca");
    EXPECT_DOUBLE_EQ(Card.Leg(1).NatureSoFar, 0.125);
    Card.Move(2, 1);
    EXPECT_EQ(Names(), "bac");
    Card.Move(2, 3); // nowhere to go
    EXPECT_EQ(Names(), "bac");
    Card.Insert(1);
    EXPECT_EQ(Names(), "b_ac");
    Card.Remove(0);
    EXPECT_EQ(Names(), "_ac");
    Card.Remove(0);
    Card.Remove(0);
    Card.Remove(0);
    EXPECT_EQ(Card.Count(), 1u);
    EXPECT_TRUE(Card.Leg(0).Blank);
    EXPECT_EQ(Card.State().Legs, 0u);
}

TEST(RouteCard, ProblemsMeasureNothingInNature)
{
    const struct
    {
        TFollowed Followed;
        TToolProblem Problem;
        const char *MapTotal;
    } Rows[] = {
        { At(0), TToolProblem::ScaleNotPositive, "125" },
        { At(-25000), TToolProblem::ScaleNotPositive, "125" },
        { TFollowed{ 25000, Unit("mm"), std::nullopt }, TToolProblem::NoUnit, "125" },
        { TFollowed{ 25000, std::nullopt, Unit("km") }, TToolProblem::NoUnit, "" },
        { At(1e302, "km", "mm"), TToolProblem::OutOfRange, "" },
        { At(std::numeric_limits<double>::infinity()), TToolProblem::OutOfRange, "" },
    };
    for (const auto &Row : Rows) {
        const TRouteCard Card = CardOf(Row.Followed, { { "42" }, { "18" }, { "65" } });
        EXPECT_EQ(Card.State().Problem, Row.Problem);
        EXPECT_EQ(Card.State().MapLength, Row.MapTotal);
        EXPECT_EQ(Card.State().Nature, "");
        EXPECT_FALSE(Card.Leg(0).Computed);
        const auto Rows = Card.Card(Words);
        EXPECT_EQ(Rows.back()[5], "");
        EXPECT_EQ(Rows.back()[7], "");
    }
    TRouteCard Card = CardOf(At(1e302, "km", "mm"), { { "10" } });
    EXPECT_EQ(Card.State().Problem, TToolProblem::OutOfRange);
    Card.Follow(At(25000));
    EXPECT_EQ(Card.State().Problem, TToolProblem::None);
    // The leg typed in km stays 10 km.
    EXPECT_EQ(Card.State().Nature, "250000");
}

TEST(RouteCard, CardRows)
{
    const TRouteCard Card = CardOf(At(25000),
                                   { { "42", "100", "", "start; the \"old\" road" },
                                     { "oops", "", "", "" },
                                     { "", "", "", "" },
                                     { "80", "150", "20", "" } },
                                   ',');
    TCardWords Named = Words;
    Named.TotalNote = "1 left out";
    const std::vector<std::vector<std::string>> Expected = {
        { "Leg", "Map (mm)", "Up (m)", "Down (m)", "Name", "Nature (km)", "So far (km)", "Time",
          "Time so far", "Time (h:mm)", "Time so far (h:mm)" },
        // 12.6 min on the flat and 10 min up.
        { "1", "42", "100", "", "start; the \"old\" road", "1,05", "1,05", "0 h 23 min",
          "0 h 23 min", "0:23", "0:23" },
        { "2", "oops", "", "", "", "", "", "", "", "", "" },
        // 24 min on the flat and 15 min up; 22.6 + 39 is 61.6 min.
        { "4", "80", "150", "20", "", "2", "3,05", "0 h 39 min", "1 h 02 min", "0:39", "1:02" },
        { "Total", "122", "250", "20", "1 left out", "3,05", "", "1 h 02 min", "", "1:02", "" },
    };
    EXPECT_EQ(Card.Card(Named), Expected);
}

TEST(RouteCard, DelimitedTextReadsBackCellForCell)
{
    const std::vector<std::vector<std::string>> Rows = {
        { "Name", "Map (mm)" },       { "a;b", "1,5" },      { "say \"hi\"", "" },
        { "two\nlines", "cr\r\nlf" }, { "tab\there", "\"" }, { "", "plain" },
    };
    const std::string Tab = CardTabText(Rows);
    EXPECT_EQ(Tab.substr(0, 15), "Name\tMap (mm)\n\"");
    EXPECT_EQ(ReadDelimited(Tab, '\t'), Rows);
    for (const char Separator : { '.', ',' }) {
        const std::string Csv = CardCsv(Rows, Separator);
        ASSERT_EQ(Csv.substr(0, 3), "\xEF\xBB\xBF");
        EXPECT_EQ(Csv.substr(3, 15),
                  std::string("Name") + CsvSeparator(Separator) + "Map (mm)\r\n");
        EXPECT_EQ(ReadDelimited(Csv.substr(3), CsvSeparator(Separator)), Rows) << Separator;
    }
    EXPECT_EQ(CsvSeparator(','), ';');
    EXPECT_EQ(CsvSeparator('.'), ',');
    // The examples of the comments.
    EXPECT_EQ(DelimitedText({ { "a", "b;c" } }, ';', "\r\n"), "a;\"b;c\"\r\n");
    EXPECT_EQ(DelimitedText({ { "say \"hi\"" } }, ',', ""), "\"say \"\"hi\"\"\"");
    // The reader is strict: what it takes, a spreadsheet reads the same.
    EXPECT_EQ(ReadDelimited("a\"b\n", ','), std::nullopt);
    EXPECT_EQ(ReadDelimited("\"ab\n", ','), std::nullopt);
    EXPECT_EQ(ReadDelimited("\"a\"b\n", ','), std::nullopt);
}

TEST(RouteCard, CardOfTheChecksReadsBack)
{
    for (const char Separator : { '.', ',' }) {
        const TRouteCard Card = CardOf(At(25000),
                                       { { "42", "", "", "a,b;c" },
                                         { "18", "", "", "\"quoted\"" },
                                         { "65", "", "", "line\nbreak" } },
                                       Separator);
        const auto Rows = Card.Card(Words);
        const auto Csv = ReadDelimited(CardCsv(Rows, Separator).substr(3), CsvSeparator(Separator));
        ASSERT_TRUE(Csv);
        EXPECT_EQ(*Csv, Rows);
        EXPECT_EQ(Csv->back()[5], Separator == ',' ? "3,125" : "3.125");
        EXPECT_EQ(Csv->at(3)[4], "line\nbreak");
        EXPECT_EQ(ReadDelimited(CardTabText(Rows), '\t'), Rows);
    }
}

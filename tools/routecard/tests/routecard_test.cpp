// The route card's rules as tables: the walking-time rules and their checks, legs measured at
// a scale, what a text reads, the order of the legs, and the card as a spreadsheet reads it.
#include "numtext/DoubleSt.h"
#include "tests/support/DelimitedReader.h"
#include "tools/routecard/RouteCard.h"

#include <algorithm>
#include <functional>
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
        // The totals on the map and of the heights that show under the problem.
        const char *MapTotal, *Up;
    } Rows[] = {
        { At(0), TToolProblem::ScaleNotPositive, "125", "30" },
        { At(-25000), TToolProblem::ScaleNotPositive, "125", "30" },
        { TFollowed{ 25000, Unit("mm"), std::nullopt }, TToolProblem::NoUnit, "125", "30" },
        { TFollowed{ 25000, std::nullopt, Unit("km") }, TToolProblem::NoUnit, "", "30" },
        // A result out of range: no total is summed at all.
        { At(1e302, "km", "mm"), TToolProblem::OutOfRange, "", "" },
        { At(std::numeric_limits<double>::infinity()), TToolProblem::OutOfRange, "", "" },
    };
    for (const auto &Row : Rows) {
        const TRouteCard Card = CardOf(Row.Followed, { { "42", "30", "30" }, { "18" }, { "65" } });
        EXPECT_EQ(Card.State().Problem, Row.Problem);
        EXPECT_EQ(Card.State().MapTotalsShown, *Row.Up != 0);
        EXPECT_FALSE(Card.State().NatureTotalsShown);
        EXPECT_EQ(Card.State().MapLength, Row.MapTotal);
        EXPECT_EQ(Card.State().Up, Row.Up);
        EXPECT_EQ(Card.State().Nature, "");
        EXPECT_EQ(Card.State().Time, "");
        EXPECT_FALSE(Card.Leg(0).Computed);
        EXPECT_EQ(Card.CellText(0, TCardColumn::Nature), "");
        const auto Rows = Card.Card(Words);
        EXPECT_EQ(Rows.back(),
                  (std::vector<std::string>{ "Total", Row.MapTotal, Row.Up, Row.Up, "", "", "", "",
                                             "", "", "" }));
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

// ---- Units, exact sums, formulas, the card read back, paste and undo ----

namespace {

// The card's words in the three languages, as the window gives them.
const TCardWords Finnish = { "Osuus",     "Kartalla", "Nousu", "Lasku",          "Nimi",
                             "Luonnossa", "Kertymä",  "Aika",  "Aikaa kertynyt", "Yhteensä" };
const TCardWords Swedish = { "Etapp",       "På kartan", "Stigning", "Nedstigning",  "Namn",
                             "I terrängen", "Hittills",  "Tid",      "Tid hittills", "Totalt" };
const TCardWords English = { "Leg",       "On the map", "Climb", "Descent",     "Name",
                             "In nature", "So far",     "Time",  "Time so far", "Total" };
const TCardWords Languages[] = { Finnish, Swedish, English };

using TRows = std::vector<std::vector<std::string>>;

// What a person sees of every leg: the typed columns as shown.
TRows Typed(const TRouteCard &Card)
{
    TRows Rows;
    for (std::size_t I = 0; I < Card.Count(); ++I) {
        Rows.emplace_back();
        for (const TLegColumn Column :
             { TLegColumn::Length, TLegColumn::Climb, TLegColumn::Descent, TLegColumn::Name })
            Rows.back().push_back(Card.CellText(I, CardColumnOf(Column)));
    }
    return Rows;
}

} // namespace

TEST(RouteCard, EveryNumberKeepsItsUnit)
{
    // 42 mm with 350 m up at 1:25000, 4 km/h: 1.05 km, 15.75 + 35 min.
    const struct
    {
        const char *Name;
        TFollowed Then;
        const char *Length, *Climb, *MapLength, *Up, *Nature, *SpeedUnit;
    } Rows[] = {
        { "map_unit_mm_to_cm", At(25000, "cm", "km"), "42 mm", "350", "4.2", "350", "1.05",
          "km/h" },
        { "nature_unit_km_to_mi", At(25000, "mm", "mi"), "42", "350 m", "42", "1148.29396325459",
          "0.652439751849", "km/h" },
        { "both_at_once", At(25000, "inch", "ft"), "42 mm", "350 m", "1.65354330708661",
          "1148.29396325459", "3444.88188976378", "km/h" },
    };
    for (const auto &Row : Rows) {
        TRouteCard Card = CardOf(At(25000), { { "42", "350" } });
        Card.SetOwnSpeed("4");
        const std::string Time = Card.State().Time;
        ASSERT_EQ(Time, "0 h 51 min");
        Card.Follow(Row.Then);
        EXPECT_EQ(Card.CellText(0, TCardColumn::Length), Row.Length) << Row.Name;
        EXPECT_EQ(Card.CellText(0, TCardColumn::Climb), Row.Climb) << Row.Name;
        EXPECT_EQ(Card.State().MapLength, Row.MapLength) << Row.Name;
        EXPECT_EQ(Card.State().Up, Row.Up) << Row.Name;
        EXPECT_EQ(Card.State().Nature.substr(0, 14), std::string(Row.Nature).substr(0, 14))
                << Row.Name;
        EXPECT_EQ(Card.State().SpeedUnit, Row.SpeedUnit) << Row.Name;
        // A unit change never changes the route.
        EXPECT_EQ(Card.State().Time, Time) << Row.Name;
        // Back where it was typed, the unit goes from beside the number.
        Card.Follow(At(25000));
        EXPECT_EQ(Typed(Card), (TRows{ { "42", "350", "", "" } })) << Row.Name;
    }

    // A number may name its unit; a new leg takes its column's.
    TRouteCard Card =
            CardOf(At(25000, "cm", "km"), { { "4.2", "", "", "a" }, { "42 mm", "1 ft" } });
    EXPECT_EQ(Typed(Card), (TRows{ { "4.2", "", "", "a" }, { "42 mm", "1 ft", "", "" } }));
    EXPECT_EQ(Card.State().MapLength, "8.4");
    EXPECT_EQ(Card.State().Up, "0.3048");
    // An empty speed field follows the nature unit; a speed typed keeps the unit it had.
    Card.Follow(At(25000, "cm", "mi"));
    EXPECT_EQ(Card.State().SpeedUnit, "mph");
    Card.SetOwnSpeed("3");
    Card.Follow(At(25000, "cm", "km"));
    EXPECT_EQ(Card.State().SpeedUnit, "mph");
    // A leg typed while the main window names no map unit takes the first one it names.
    TRouteCard Unnamed =
            CardOf(TFollowed{ 25000, std::nullopt, Unit("km") }, { { "42" }, { "-1" } });
    EXPECT_EQ(Unnamed.State().Problem, TToolProblem::NoUnit);
    EXPECT_EQ(Unnamed.Card(Words)[2][1], "-1");
    Unnamed.Follow(At(25000, "cm", "km"));
    EXPECT_EQ(Typed(Unnamed), (TRows{ { "42", "", "", "" }, { "-1", "", "", "" } }));
    // A number left out takes it too, and is written as a number.
    TRouteCard LeftOut = CardOf(TFollowed{ 25000, std::nullopt, Unit("km") }, { { "-1" } });
    LeftOut.Follow(At(25000, "cm", "km"));
    EXPECT_EQ(LeftOut.Card(Words)[1][1], "-1");
    EXPECT_EQ(Unnamed.State().Nature, "10.5");
}

TEST(RouteCard, TotalsAsExactAsTheLegsTyped)
{
    // Forty legs of one decimal each, the same as climbs: binary sums came to 898.900000000001.
    const std::vector<std::string> Forty = {
        "10.9", "15.3", "5.7",  "36.1", "9.4",  "29.5", "22.7", "1.1",  "6.8",  "42.5",
        "38.7", "49.8", "21.1", "4.6",  "46.4", "28.1", "12.4", "21.0", "60.0", "3.1",
        "8.8",  "3.1",  "22.0", "28.5", "47.2", "22.2", "59.7", "3.2",  "49.7", "25.2",
        "13.7", "31.9", "14.7", "4.9",  "34.2", "37.0", "4.5",  "7.0",  "6.5",  "9.7",
    };
    std::vector<std::vector<std::string>> Legs;
    for (const std::string &Leg : Forty)
        Legs.push_back({ Leg, Leg });
    const TRouteCard Card = CardOf(At(25000), Legs);
    EXPECT_EQ(Card.State().MapLength, "898.9");
    EXPECT_EQ(Card.State().Up, "898.9");
    EXPECT_EQ(Card.State().Nature, "22.4725");
    const auto Rows = Card.Card(Words);
    EXPECT_EQ(Rows[40][6], "22.4725");
    EXPECT_EQ(Rows[39][6], "22.23");
    EXPECT_EQ(Rows.back()[1], "898.9");

    // Units of other decimals: 1.5 inch is 38.1 mm, 0.1 ft 0.03048 m.
    const TRouteCard Mixed =
            CardOf(At(25000, "mm", "m"),
                   { { "1.5 inch", "0.1 ft" }, { "0.3 cm", "0.2" }, { "38.1", "0.1 ft" } });
    EXPECT_EQ(Mixed.State().MapLength, "79.2");
    EXPECT_EQ(Mixed.State().Up, "0.26096");
    EXPECT_EQ(Mixed.State().Nature, "1980");
}

TEST(RouteCard, TextsAreWrittenSoThatNoSpreadsheetRunsThem)
{
    const struct
    {
        const char *Typed;
        const char *Written;
    } Names[] = {
        { "=1+1", "'=1+1" },
        { "=HYPERLINK(\"http://x\",\"y\")", "'=HYPERLINK(\"http://x\",\"y\")" },
        { "+358 40 123", "'+358 40 123" },
        { "-north", "'-north" },
        { "@SUM(A1)", "'@SUM(A1)" },
        { "\tindented", "'\tindented" },
        { "\rreturn", "'\rreturn" },
        // A ' that was typed stays, and the one written for it comes off again.
        { "'=1", "''=1" },
        { "'quoted", "'quoted" },
        { "a=b", "a=b" },
        { "", "" },
    };
    for (const auto &Row : Names) {
        EXPECT_EQ(AsSpreadsheetText(Row.Typed), Row.Written) << Row.Typed;
        EXPECT_EQ(FromSpreadsheetText(Row.Written), Row.Typed) << Row.Typed;
        const TRouteCard Card = CardOf(At(25000), { { "10", "", "", Row.Typed } });
        EXPECT_EQ(Card.Card(Words)[1][4], Row.Written) << Row.Typed;
    }
    // Numbers stay numbers, a negative one too; a text in a number's column is a text.
    const TRouteCard Card = CardOf(At(25000), { { "=1+1", "-3", "-2 ft", "" } });
    EXPECT_EQ(
            Card.Card(Words)[1],
            (std::vector<std::string>{ "1", "'=1+1", "-3", "'-2 ft", "", "", "", "", "", "", "" }));
}

TEST(RouteCard, SavedOpenedAndSavedAgainGivesTheSameBytes)
{
    for (const TCardWords &Words : Languages)
        for (const char Separator : { '.', ',' }) {
            const TFollowed Followed = At(25000, "cm", "km");
            // A number as typed under Separator.
            const auto Typed = [Separator](std::string Number) {
                std::replace(Number.begin(), Number.end(), '.', Separator);
                return Number;
            };
            TRouteCard Card = CardOf(Followed,
                                     { { Typed("4.2"), "100", "", "Lake; north, shore" },
                                       { "18 mm", Typed("0.5"), "", "\"Old\" bridge" },
                                       { "", "", "", "" },
                                       { Typed("6.4"), "", "40", "two\nlines" },
                                       { "oops", "", "-3", "=1+1" },
                                       { "1", "3 ft", "", "'quoted" },
                                       { "2", "", "", Words.Total },
                                       // More digits than the card writes: it computes
                                       // with the fifteen it writes.
                                       { Typed("1.23456789012345678"), "", "", "" } },
                                     Separator);
            Card.SetRule(TWalkingRule::Din33466);
            const std::string Csv = CardCsv(Card.Card(Words), Separator);
            const std::string Tab = CardTabText(Card.Card(Words));
            for (const std::string &Saved : { Csv, Tab }) {
                TRouteCard Opened(Followed, Separator);
                Opened.SetRule(TWalkingRule::Din33466);
                Opened.Open(Saved, Languages);
                // What was typed, but the number of more digits as the card writes it.
                TRows Legs = ::Typed(Card);
                Legs.back()[0] = Typed("1.23456789012346");
                EXPECT_EQ(::Typed(Opened), Legs) << Words.Leg << Separator;
                EXPECT_EQ(CardCsv(Opened.Card(Words), Separator), Csv) << Words.Leg << Separator;
                EXPECT_EQ(CardTabText(Opened.Card(Words)), Tab) << Words.Leg << Separator;
                EXPECT_FALSE(Opened.State().Modified);
                EXPECT_FALSE(Opened.State().CanUndo);
            }
            // Opened under other units, the legs are what they were.
            TRouteCard Elsewhere(At(50000, "inch", "mi"), Separator);
            Elsewhere.Open(Csv, Languages);
            EXPECT_EQ(Elsewhere.CellText(0, TCardColumn::Length), Typed("4.2") + " cm");
            EXPECT_EQ(Elsewhere.CellText(0, TCardColumn::Climb), "100 m");
            EXPECT_EQ(Elsewhere.CellText(5, TCardColumn::Climb), "3");
        }
}

TEST(RouteCard, OpensWhatASpreadsheetSavesAgain)
{
    // Columns moved and some dropped, no byte order mark, LF, every cell quoted, decimal
    // commas in a file of semicolons, a heading's unit in another written form, empty rows.
    const std::string Saved = "\"Nimi\";\"Kartalla (millimetri)\";\"Nousu (m)\";\"Osuus\";\"Lis\"\n"
                              "\"Lake\";\"42,5\";\"100\";\"1\";\"my note\"\n"
                              // Nothing typed, a note beside: no leg.
                              "\"\";\"\";\"\";\"5\";\"a note only\"\n"
                              "\"\";\"18\";\"\";\"3\";\"\"\n"
                              ";;;;\n"
                              "\"\";\"124\";\"100\";\"Yhteensä\";\"\"\n"
                              ";;;;\n";
    TRouteCard Card(At(25000), '.');
    Card.Open(Saved, Languages);
    EXPECT_EQ(Typed(Card),
              (TRows{ { "42.5", "100", "", "Lake" }, { "", "", "", "" }, { "18", "", "", "" } }));
    EXPECT_EQ(Card.State().MapLength, "60.5");
    // Tab-separated with CR LF and a byte order mark, in English, a full stop under the comma.
    Card.SeparatorChanged(',');
    Card.Open("\xEF\xBB\xBFOn the map (cm)\tDescent (ft)\r\n1.5\t10\r\n", Languages);
    EXPECT_EQ(Typed(Card), (TRows{ { "1,5 cm", "", "10 ft", "" } }));
}

TEST(RouteCard, WhatIsNoCardIsRefusedAndChangesNothing)
{
    const struct
    {
        const char *Name;
        std::string Text;
        TCardFailure Why;
        std::size_t Row;
    } Rows[] = {
        { "empty", "", TCardFailure::NoHeadings, 1 },
        { "other_table", "Date,Amount\r\n2026-01-01,5\r\n", TCardFailure::NoHeadings, 1 },
        { "headings_not_first", "\r\nKartalla (mm);Nimi\r\n42;a\r\n", TCardFailure::NoHeadings, 1 },
        { "not_utf8", "Kartalla (mm)\n\xFF\xFE\n", TCardFailure::NotText, 1 },
        { "nul", std::string("Kartalla (mm)\n4\0002\n", 18), TCardFailure::NotText, 1 },
        { "unknown_unit", "Kartalla (furlong);Nimi\n42;a\n", TCardFailure::UnknownUnit, 1 },
        { "one_heading_only", "Kartalla (mm)\n42\n", TCardFailure::NoHeadings, 1 },
        { "height_in_km", "Kartalla (mm);Nousu (km)\n42;1\n", TCardFailure::UnknownUnit, 1 },
        { "column_twice", "Kartalla (mm);Kartalla (cm)\n42;1\n", TCardFailure::SameColumnTwice, 1 },
        { "quote_not_closed", "Kartalla (mm);Nimi\n42;ok\n18;\"open\n", TCardFailure::Quoting, 3 },
        { "text_after_quote", "Kartalla (mm);Nimi\n42;\"a\"b\n", TCardFailure::Quoting, 2 },
        { "cells_past_headings", "Kartalla (mm);Nimi\n42;a\n18;b;c\n", TCardFailure::TooManyCells,
          3 },
        { "leg_after_total", "Osuus;Kartalla (mm)\n1;42\nYhteensä;42\n2;18\n",
          TCardFailure::AfterTotal, 4 },
    };
    for (const auto &Row : Rows) {
        TRouteCard Card = CardOf(At(25000), { { "42", "", "", "kept" } });
        Card.Saved();
        const TRows Before = Card.Card(English);
        try {
            Card.Open(Row.Text, Languages);
            ADD_FAILURE() << Row.Name << ": opened";
        } catch (const ECardText &Error) {
            EXPECT_EQ(Error.Why(), Row.Why) << Row.Name;
            EXPECT_EQ(Error.Row(), Row.Row) << Row.Name;
        }
        EXPECT_EQ(Card.Card(English), Before) << Row.Name;
        EXPECT_FALSE(Card.State().Modified) << Row.Name;
        EXPECT_TRUE(Card.State().CanUndo) << Row.Name;
    }
}

TEST(RouteCard, PasteTakesRowsAsLegsAndUndoTakesThemBack)
{
    const struct
    {
        const char *Name;
        std::size_t Leg;
        TLegColumn Column;
        const char *Text;
        bool Overwrite;
        TRows Legs;
        TCardChange Change;
    } Rows[] = {
        // Cells from the current column on, past the name left out; the rows replace legs and
        // go on past the end.
        { "replace_from_climb",
          1,
          TLegColumn::Climb,
          "100\t20\tHut\t1 h 05 min\n200\t\tRidge\n",
          true,
          { { "1", "", "", "a" }, { "2", "100", "20", "Hut" }, { "", "200", "", "Ridge" } },
          { 1, 1, 2, 1 } },
        { "insert_before",
          0,
          TLegColumn::Length,
          "4,5\t10\r\n",
          false,
          { { "4.5", "10", "", "" }, { "1", "", "", "a" }, { "2", "", "", "b" } },
          { 0, 0, 1, 0 } },
        { "short_row_keeps_the_rest",
          0,
          TLegColumn::Length,
          "7",
          true,
          { { "7", "", "", "a" }, { "2", "", "", "b" } },
          { 0, 1, 1, 0 } },
        { "quoted_name_with_a_line_break",
          0,
          TLegColumn::Name,
          "\"two\nlines\"\n",
          true,
          { { "1", "", "", "two\nlines" }, { "2", "", "", "b" } },
          { 0, 1, 1, 0 } },
        // A leg named as a heading is a leg.
        { "named_as_a_heading",
          2,
          TLegColumn::Length,
          "42\t\t\tOn the map\n",
          true,
          { { "1", "", "", "a" }, { "2", "", "", "b" }, { "42", "", "", "On the map" } },
          { 2, 0, 1, 2 } },
        // The card as "Kopioi" gives it: taken by its headings, whole legs.
        { "copied_card",
          1,
          TLegColumn::Climb,
          "Leg\tOn the map (cm)\tName\tIn nature (km)\n1\t1.5\tx\t0.375\nTotal\t1.5\t\t0.375\n",
          true,
          { { "1", "", "", "a" }, { "1.5 cm", "", "", "x" } },
          { 1, 1, 1, 1 } },
    };
    for (const auto &Row : Rows) {
        TRouteCard Card = CardOf(At(25000), { { "1", "", "", "a" }, { "2", "", "", "b" } });
        Card.Saved();
        const TRows Before = Typed(Card);
        const TCardChange Change =
                Card.Paste(Row.Leg, Row.Column, Row.Text, Row.Overwrite, Languages);
        EXPECT_EQ(Typed(Card), Row.Legs) << Row.Name;
        EXPECT_EQ(Change.At, Row.Change.At) << Row.Name;
        EXPECT_EQ(Change.Removed, Row.Change.Removed) << Row.Name;
        EXPECT_EQ(Change.Inserted, Row.Change.Inserted) << Row.Name;
        EXPECT_EQ(Change.ResultsFrom, Row.Change.ResultsFrom) << Row.Name;
        EXPECT_TRUE(Card.State().Modified) << Row.Name;
        // One step takes the whole paste back.
        const TCardChange Back = Card.Undo();
        EXPECT_EQ(Typed(Card), Before) << Row.Name;
        EXPECT_EQ(Back.Removed, Row.Change.Inserted) << Row.Name;
        EXPECT_EQ(Back.Inserted, Row.Change.Removed) << Row.Name;
    }
    // A delete and a move each are one step back too, in the order done.
    TRouteCard Card = CardOf(At(25000), { { "1", "", "", "a" }, { "2", "", "", "b" }, { "3" } });
    const TRows Three = Typed(Card);
    Card.Remove(0);
    Card.Move(1, 0);
    EXPECT_EQ(Typed(Card), (TRows{ { "3", "", "", "" }, { "2", "", "", "b" } }));
    EXPECT_EQ(Card.State().MapLength, "5");
    Card.Undo();
    EXPECT_EQ(Typed(Card), (TRows{ { "2", "", "", "b" }, { "3", "", "", "" } }));
    Card.Undo();
    EXPECT_EQ(Typed(Card), Three);
    EXPECT_EQ(Card.State().MapLength, "6");
    // A block that does not read changes nothing.
    EXPECT_THROW(Card.Paste(0, TLegColumn::Length, "\"open", true), ECardText);
    EXPECT_EQ(Typed(Card), Three);
}

TEST(RouteCard, AnEditChangesResultsFromItsLegOn)
{
    TRouteCard Card = CardOf(At(25000), { { "1" }, { "2" }, { "3" }, { "4" } });
    const struct
    {
        const char *Name;
        std::function<TCardChange()> Act;
        TCardChange Change;
    } Rows[] = {
        { "name",
          [&] { return Card.SetText(2, TLegColumn::Name, "hut"); },
          { 2, 1, 1, TCardChange::None } },
        { "same_text",
          [&] { return Card.SetText(2, TLegColumn::Length, "3"); },
          { 2, 0, 0, TCardChange::None } },
        { "length", [&] { return Card.SetText(2, TLegColumn::Length, "30"); }, { 2, 1, 1, 2 } },
        { "insert", [&] { return Card.Insert(1); }, { 1, 0, 1, 1 } },
        { "remove", [&] { return Card.Remove(1); }, { 1, 1, 0, 1 } },
        { "move_down", [&] { return Card.Move(0, 2); }, { 0, 3, 3, 0 } },
        { "follow", [&] { return Card.Follow(At(50000)); }, { 0, 0, 0, 0 } },
        { "rule", [&] { return Card.SetRule(TWalkingRule::Scouts); }, { 0, 0, 0, 0 } },
    };
    for (const auto &Row : Rows) {
        const TCardChange Change = Row.Act();
        EXPECT_EQ(Change.At, Row.Change.At) << Row.Name;
        EXPECT_EQ(Change.Removed, Row.Change.Removed) << Row.Name;
        EXPECT_EQ(Change.Inserted, Row.Change.Inserted) << Row.Name;
        EXPECT_EQ(Change.ResultsFrom, Row.Change.ResultsFrom) << Row.Name;
    }
    // The running sums after the edit are those of the legs as they now are.
    EXPECT_EQ(Typed(Card)[2][0], "1");
    EXPECT_EQ(Card.State().MapLength, "37");
    EXPECT_DOUBLE_EQ(Card.Leg(3).NatureSoFar, 37 * 0.05);
    Card.Saved();
    EXPECT_FALSE(Card.State().Modified);
    Card.SetText(0, TLegColumn::Climb, "5");
    EXPECT_TRUE(Card.State().Modified);
}

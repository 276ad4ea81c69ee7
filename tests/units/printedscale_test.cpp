// The printed-scale reader with the shipped length words, the grouping writer, and the written
// forms of the units.
#include "numtext/DoubleSt.h"
#include "numtext/PrintedScale.h"
#include "units/UnitTables.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <random>
#include <string>

using namespace std::string_literals;

namespace {

// Returns the bare scale, empty when the text is not taken. A text that reads two ways and one
// that is no scale at all look the same through this helper, which is why the two-way tests
// further down call ReadScaleText and look at its TwoWays.
std::optional<double> Read(const std::string &Text, char Separator)
{
    return ReadPrintedScale(Text, Separator, LengthWords());
}

// ---- Printed scales --------------------------------------------------------------------------

// Which decimal separators a row holds for.
enum class TUnder { Both, FullStop, Comma };

// One text and the scale it must give. A text whose result depends on the decimal separator needs
// two rows: "1 in = 2,000 ft" is 2000 feet and so 24000 under the full stop, but 2 feet and so 24
// under the comma.
struct ScaleCase
{
    // Becomes the last part of the test's name, so it must be unique within the table and made of
    // ASCII letters, digits and underscores, or GoogleTest refuses the suite.
    const char *Name;
    // A std::string and not a C string, because the Nul row holds a zero byte in the middle, which
    // would otherwise cut its text to "1:25".
    std::string Text;
    // Zero is free to serve as the mark because no row expects it as a result: "1:0" and "1 cm = 0
    // km" are themselves expected to stay unread.
    double Scale; // 0: not read
    // Rows that leave this out are run under both separators and must give the same scale under
    // each.
    TUnder Under = TUnder::Both;
};

// GoogleTest finds this by argument-dependent lookup when it prints a failing parameter, so it has
// to stay in the namespace of ScaleCase. Without it the failure would show the raw bytes of the
// struct.
std::ostream &operator<<(std::ostream &Out, const ScaleCase &Case)
{
    return Out << Case.Name << " [" << Case.Text << "]";
}

// Has no state of its own; it only ties the row type to the suite, so that GetParam returns a
// ScaleCase.
class PrintedScaleTest : public ::testing::TestWithParam<ScaleCase>
{
};

// Runs one row under each separator it holds for, within a single test. A row limited to one
// separator skips the other silently, so the result under that other separator is checked only if
// a second row states it.
TEST_P(PrintedScaleTest, Reads)
{
    const ScaleCase &Case = GetParam();
    for (const char Separator : { '.', ',' }) {
        if ((Case.Under == TUnder::FullStop && Separator != '.')
            || (Case.Under == TUnder::Comma && Separator != ','))
            continue;
        // The test's name does not tell which of the two passes failed; this adds the separator to
        // the message.
        SCOPED_TRACE(std::string("separator ") + Separator);
        const std::optional<double> Scale = Read(Case.Text, Separator);
        if (Case.Scale == 0) {
            // The value is streamed only when the expectation fails, which is when there is one,
            // so the optional is not dereferenced while empty.
            EXPECT_FALSE(Scale.has_value()) << *Scale;
        } else {
            // Has to be an ASSERT: it leaves the test before the dereference below. A failure
            // under the full stop therefore also keeps the comma from being tried.
            ASSERT_TRUE(Scale.has_value());
            // Exact equality of doubles, with no tolerance: a result that is off in its last bit
            // fails. A change in the order of the reader's multiplications and divisions can show
            // up here.
            EXPECT_EQ(*Scale, Case.Scale);
        }
    }
}

// The scale of a verbal row is the length in nature divided by the length on the map, both in one
// unit. "4 cm to 1 km" is 100000 cm / 4 cm = 25000, and "2 1/2 inches to the mile" is 63360 in /
// 2.5 in = 25344. Where words of place turn the sides round the result can fall below 1: 4 cm on
// the map for 1 cm gives 0.25. A new row should state its separator whenever its number holds a
// mark that the two separators read differently.
const ScaleCase kScaleCases[] = {
    // Representative fractions.
    { "Colon", "1:25000", 25000 },
    { "ColonBlanksAroundAndInside", " 1 : 25 000 ", 25000 },
    { "Slash", "1/25000", 25000 },
    { "NoOne", ":25000", 25000 },
    { "FrenchSlashGrouped", "1/25 000", 25000 },
    { "NoBreakSpace", "1:20\u00A0000", 20000 },
    { "NarrowNoBreakSpace", "1:20\u202F000", 20000 },
    { "ThinSpace", "1:1\u2009000\u2009000", 1000000 },
    { "Apostrophe", "1:300'000", 300000 },
    { "RightSingleQuote", "1:25\u2019000", 25000 },
    { "CommaGroups", "1:24,000", 24000 },
    { "FullStopGroups", "1:10.000", 10000 },
    { "ManyGroups", "1:1,000,000", 1000000 },
    // In a fraction, a mark before groups of exactly three digits groups them, whatever the
    // digits; the user's separator anywhere else is the decimal one.
    { "GroupEndingInZero", "1:63,360", 63360 },
    { "GroupEndingInOther", "1:63,361", 63361 },
    { "OneGroupAfterOneDigit", "1:1,125", 1125 },
    { "ProgramsOwnFraction", "1:2,5", 2.5, TUnder::Comma },
    { "FirstGroupZeroFullStop", "1:0.500", 0.5 },
    { "FirstGroupZeroComma", "1:0,500", 0.5 },
    { "LongFirstGroupThenDecimals", "1:2500,000", 2500, TUnder::Comma },
    { "OtherMarkAfterLongFirstGroup", "1:2500.000", 0, TUnder::Comma },
    { "OtherMarkDecimals", "1:2.5", 2.5 },
    { "GroupsThenDecimals", "1:12,345.5", 12345.5, TUnder::FullStop },
    { "BlankGroupsThenDecimals", "1:12 345,5", 12345.5, TUnder::Comma },
    { "Exponent", "1:2.5e4", 25000, TUnder::FullStop },
    { "ExponentAfterThreeDecimals", "1:1.811E39", 1.811e39, TUnder::FullStop },
    { "ExponentAfterThreeDecimalsComma", "1:1,811E39", 1.811e39, TUnder::Comma },
    { "ExponentInLength", "1 km = 1.811E39 km", 1.811e39 },
    { "MultiplierInFraction", "1:25k", 25000 },
    // Bare numbers and multipliers.
    { "BareGrouped", "25 000", 25000 },
    { "BareNoBreak", "250\u00A0000", 250000 },
    { "BareCommaGroups", "25,000", 25000 },
    { "Multiplier", "25k", 25000 },
    { "MultiplierAfterBlank", "25 k", 25000 },
    { "MultiplierUpper", "24K", 24000 },
    { "MultiplierDecimals", "2.5k", 2500, TUnder::FullStop },
    // Verbal scales: the results the issue lists.
    { "InchToMile", "1 inch to 1 mile", 63360 },
    { "SixInchesToTheMile", "6 inches to the mile", 10560 },
    { "TwoAndAHalfSlash", "2 1/2 inches to the mile", 25344 },
    { "TwoAndAHalfVulgar", "2½ inches to 1 mile", 25344 },
    { "TwoAndAHalfVulgarBlank", "2 ½ inches to the mile", 25344 },
    { "InEqualsGroupedFeet", "1 in = 2,000 ft", 24000, TUnder::FullStop },
    { "InEqualsDecimalFeet", "1 in = 2,000 ft", 24, TUnder::Comma },
    { "FourCmToKm", "4 cm to 1 km", 25000 },
    { "NoBlanks", "4cm=1km", 25000 },
    { "CmEqualsM", "1 cm = 250 m", 25000 },
    { "InchToYards", "1 inch to 100 yards", 3600 },
    { "Vastaa", "1 cm vastaa 200 metriä", 20000 },
    { "Motsvarar", "1 cm motsvarar 1 km", 100000 },
    { "PaKartan", "2 cm på kartan motsvarar 1 km", 50000 },
    // Verbal scales: the other words.
    { "EqualsWord", "1 cm equals 1 km", 100000 },
    { "Represents", "1 inch represents 1 mile", 63360 },
    { "Till", "1 cm till 500 m", 50000 },
    { "PlacesEnglish", "1 cm on the map = 250 m on the ground", 25000 },
    { "InNature", "1 cm = 250 m in nature", 25000 },
    { "PlacesFinnish", "1 cm kartalla vastaa 250 m luonnossa", 25000 },
    { "Maastossa", "1 cm vastaa 250 metriä maastossa", 25000 },
    { "PlacesSwedish", "1 cm på kartan motsvarar 250 meter i naturen", 25000 },
    { "ITerrangen", "1 cm motsvarar 250 m i terrängen", 25000 },
    { "LetterCase", "1 INCH TO 1 MILE", 63360 },
    { "LetterCaseNordic", "1 CM VASTAA 200 METRIÄ", 20000 },
    { "Quarter", "¼ inch to the mile", 253440 },
    { "ThreeQuarters", "¾ inch = 1 mile", 84480 },
    { "BareFraction", "1/2 inch to the mile", 126720 },
    { "Tuuma", "1 tuuma vastaa 1 mailia", 63360 },
    { "Tum", "1 tum motsvarar 1000 fot", 12000 },
    { "Jalka", "1 tuuma vastaa 100 jalkaa", 1200 },
    { "Jaardi", "1 tuuma vastaa 100 jaardia", 3600 },
    { "NauticalMile", "1 cm = 1 nautical mile", 185200 },
    { "Meripeninkulma", "1 cm vastaa 1 meripeninkulma", 185200 },
    { "Sjomil", "1 cm motsvarar 1 sjömil", 185200 },
    { "Distansminut", "1 cm motsvarar 1 distansminut", 185200 },
    { "NM", "1 cm = 1 NM", 185200 },
    { "ScandinavianMileSwedish", "1 cm motsvarar 1 mil", 1000000 },
    { "ScandinavianMileFinnish", "1 cm vastaa 1 peninkulmaa", 1000000 },
    { "TableNames", "1 mm = 1 nmi", 1852000 },
    { "Millimetre", "1 millimetre = 25 metres", 25000 },
    { "Decimals", "1 cm = 2.5 km", 250000 },
    { "DecimalsComma", "1 cm = 2,5 km", 250000 },
    // The scale in words as the program writes it, grouped or not.
    { "OwnWordsMetric", "1 cm = 2 km", 200000 },
    { "OwnWordsGrouped", "1 mm = 25\u00A0000 km", 25000000000 },
    { "OwnWordsEnglish", "1 inch = 2,000 ft", 24000, TUnder::FullStop },
    { "OwnWordsDecimals", "1 mm = 1,125 m", 1125, TUnder::Comma },
    { "OwnWordsDecimalsFullStop", "1 mm = 1.125 m", 1125, TUnder::FullStop },
    { "OwnWordsScientific", "1 mm = 1E20 km", 1e26 },
    // The user's decimal separator in a length is always the decimal one; a first group that
    // starts with 0 never groups.
    { "ZeroFirstFullStop", "1 cm = 0.250 km", 25000 },
    { "ZeroFirstComma", "1 cm = 0,250 km", 25000 },
    { "ZeroFirstEndingInZero", "1 cm = 0,200 km", 20000 },
    { "VastaaDecimals", "1 cm vastaa 1,500 km", 150000, TUnder::Comma },
    { "CommaGroupsInLengthUnderFullStop", "1 cm vastaa 1,500 km", 150000000, TUnder::FullStop },
    { "MillimetreToThousandths", "1 mm = 1,000 m", 1000, TUnder::Comma },
    { "DecimalsOnTheMapSide", "1,000 cm = 250 m", 25000, TUnder::Comma },
    { "GroupsOnTheMapSide", "1,000 cm = 250 m", 25, TUnder::FullStop },
    { "FullStopDecimals", "1 cm = 1.250 km", 125000, TUnder::FullStop },
    { "FullStopDecimalsMiles", "1 inch = 1.500 miles", 95040, TUnder::FullStop },
    { "FullStopGroupsThenDecimals", "1 cm = 1.500,5 km", 150050000, TUnder::Comma },
    { "FullStopManyGroups", "1 mm = 1.000.000 m", 1000000000, TUnder::Comma },
    // Reads two ways: not taken (ReadsTwoWays below names the readings).
    { "TwoWaysKm", "1 cm = 1.250 km", 0, TUnder::Comma },
    { "TwoWaysMiles", "1 inch = 1.500 miles", 0, TUnder::Comma },
    // Without words of place the shorter length is on the map; with them they decide.
    { "MileToInch", "1 mile = 1 inch", 63360 },
    { "KmToCm", "1 km = 4 cm", 25000 },
    { "SameUnitMagnification", "1 cm = 0,5 cm", 0.5, TUnder::Comma },
    { "PlaceOnTheLeft", "1 km on the ground = 4 cm", 25000 },
    { "PlaceOnTheRight", "4 km = 1 cm kartalla", 400000 },
    { "PlaceMakesMagnification", "4 cm kartalla vastaa 1 cm", 0.25 },
    { "PlaceSaysNature", "1 cm = 4 cm i naturen", 4 },
    { "BothOnTheMap", "1 cm on the map = 1 km on the map", 0 },
    { "BothInNature", "1 cm luonnossa = 1 km maastossa", 0 },
    // Legends as maps print them.
    { "TitleScale", "Scale 1:24,000", 24000 },
    { "TitleScaleColon", "Scale: 1:24,000", 24000 },
    { "TitleMittakaava", "Mittakaava 1:20 000", 20000 },
    { "TitleSkala", "Skala 1:50 000", 50000 },
    { "TitleMassstab", "Maßstab 1:25.000", 25000 },
    { "TitleEchelle", "Échelle 1:25 000", 25000 },
    { "TitleEchelleCapitals", "ÉCHELLE 1/25 000", 25000 },
    { "TitleEscala", "Escala 1:50.000", 50000 },
    { "TitleSchaal", "Schaal 1:10 000", 10000 },
    { "TitleRF", "RF 1/63360", 63360 },
    { "TitleRFEquals", "RF = 1:50,000", 50000 },
    { "TitleBeforeWords", "Scale: 1 inch = 1 mile", 63360 },
    { "QualifierScale", "1:50000 scale", 50000 },
    { "QualifierApprox", "1:25 000 (approx.)", 25000 },
    { "QualifierApproxBare", "1:25 000 approx.", 25000 },
    { "QualifierNoin", "1:20 000 noin", 20000 },
    { "QualifierUngefar", "1:50 000 ungefär", 50000 },
    { "TitleAndQualifiers", "Scale 1:24,000 (approx.)", 24000 },
    { "Millions", "1:1M", 1000000 },
    { "MillionsFullStop", "1:2.5M", 2500000 },
    { "MillionsComma", "1:2,5M", 2500000 },
    { "MillionsAfterBlank", "1:1 M", 1000000 },
    { "OneWords", "one inch to one mile", 63360 },
    { "YksiWords", "yksi tuuma vastaa yksi maili", 63360 },
    { "EnWord", "1 cm motsvarar en km", 100000 },
    { "EttWord", "ett tum motsvarar 1000 fot", 12000 },
    { "AbbreviationsFullStop", "1 in. = 2,000 ft.", 24000, TUnder::FullStop },
    { "AbbreviationsMiYd", "1 in. to 1 mi.", 63360 },
    { "AbbreviationYards", "1 in. = 100 yd.", 3600 },
    { "InchAndFootMarks", "1\" = 2000'", 24000 },
    { "Primes", "1″ = 2000′", 24000 },
    { "TypographicQuotes", "1” = 2000’", 24000 },
    { "FullWidthColon", "1：25000", 25000 },
    { "RatioSign", "1∶25000", 25000 },
    { "EnglishDecimalsUnderComma", "1 cm = 0.25 km", 25000 },
    // Texts that stay unread.
    { "SmallMIsTheMetre", "1:1m", 0 },
    { "MetresAreNoScale", "25 m", 0 },
    { "TitleAlone", "Scale", 0 },
    { "QualifierAlone", "approx.", 0 },
    { "Empty", "", 0 },
    { "BlanksOnly", "   ", 0 },
    { "Words", "abc", 0 },
    { "ZeroDenominator", "1:0", 0 },
    { "NegativeDenominator", "1:-25000", 0 },
    { "OtherNumerator", "2:25000", 0 },
    { "ShortGroup", "25 00", 0 },
    { "LongGroup", "25 0000", 0 },
    { "LongFirstGroup", "2500 000", 0 },
    { "MixedMarks", "1 000,000", 0, TUnder::FullStop },
    { "TrailingText", "1:25000 x", 0 },
    { "NoUnit", "1 to 1 mile", 0 },
    { "UnknownUnit", "1 inch to 1 furlong", 0 },
    { "NoLink", "1 inch 1 mile", 0 },
    { "UnitGlued", "1 inchto 1 mile", 0 },
    { "ZeroMap", "0 cm = 1 km", 0 },
    { "ZeroNature", "1 cm = 0 km", 0 },
    { "BeyondDoubles", "1:1e309", 0, TUnder::FullStop },
    { "RatioBeyondDoubles", "1 mm = 1e308 km", 0 },
    { "BeyondExtended", "1:1e5000", 0, TUnder::FullStop },
    { "RatioBelowDoubles", "1e300 km = 1e-300 mm", 0 },
    { "HalfWordMile", "1 cm = 1 mil2", 0 },
    { "MultiplierWord", "25 km", 0 },
    { "ControlCharacter",
      "1:25\x01"
      "000",
      0 },
    { "Nul",
      "1:25\0"s
      "000",
      0 },
};

// Names each test after its row instead of its position, so that adding a row in the middle does
// not rename the ones after it.
INSTANTIATE_TEST_SUITE_P(Forms, PrintedScaleTest, ::testing::ValuesIn(kScaleCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

// A number that reads two ways is named with both its readings, and the text is not taken;
// the same number where only one reading fits is taken.
TEST(ReadScaleText, ReadsTwoWays)
{
    struct
    {
        // Number is the part of the text that reads two ways, without its unit. An empty one marks
        // a row where no number may be named.
        std::string Text, Number;
        // The number's value with its full stop as the decimal separator and as a grouping mark:
        // 12.345 and 12345 for "12.345". These are the readings of the number alone, not the
        // scales that would follow from them.
        double AsDecimals, AsGroups;
    } const Cases[] = {
        { "1 inch = 1.500 miles", "1.500", 1.5, 1500 },
        { "1 cm = 1.250 km", "1.250", 1.25, 1250 },
        { "1 cm = 2.000 m", "2.000", 2, 2000 },
        { "1.500 cm = 1 km", "1.500", 1.5, 1500 },
        { "Scale: 1 cm = 12.345 km (approx.)", "12.345", 12.345, 12345 },
        { "1 cm = 1.500 km = 1.250 km", "", 0, 0 }, // not a scale at all: nothing to name
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Text);
        // Read under the comma, because that is what makes the full stop ambiguous: it is then not
        // the user's decimal separator, yet three digits follow it.
        const TTextReading Reading = ReadScaleText(Case.Text, ',', LengthWords());
        EXPECT_FALSE(Reading.Value.has_value());
        // The row with two equals signs is no scale under either reading. It must come back with
        // neither a value nor a pair of readings, so the checks below, which need both a pair and
        // a value under the full stop, are skipped for it.
        if (Case.Number.empty()) {
            EXPECT_FALSE(Reading.TwoWays.has_value());
            continue;
        }
        // Stops here when there is no pair, since the lines below reach into it.
        ASSERT_TRUE(Reading.TwoWays.has_value());
        // Compared as text, so the number must come back as it was typed: "2.000" keeps its zeros
        // although its decimal reading is 2.
        EXPECT_EQ(Reading.TwoWays->Number, Case.Number);
        EXPECT_EQ(Reading.TwoWays->AsDecimals, Case.AsDecimals);
        EXPECT_EQ(Reading.TwoWays->AsGroups, Case.AsGroups);
        // Under the full stop the same text reads one way.
        const TTextReading FullStop = ReadScaleText(Case.Text, '.', LengthWords());
        // Only that a value exists is checked here; for the first two texts the table above holds
        // the scales themselves, 95040 and 125000.
        EXPECT_TRUE(FullStop.Value.has_value());
        EXPECT_FALSE(FullStop.TwoWays.has_value());
    }
    // In a fraction the same mark groups, and in a length the user's own separator is decimal.
    for (const std::string Text : { "1:1.500", "1 cm = 1,500 km", "1 cm = 1.500,5 km" }) {
        // Each of the three has something that settles the mark. "1:1.500" is a fraction, so the
        // denominator is 1500; in "1,500 km" the comma is the user's own separator, so the length
        // is 1.5 km; in "1.500,5 km" the comma after the full stop leaves that only as a grouping
        // mark, so the length is 1500.5 km.
        const TTextReading Reading = ReadScaleText(Text, ',', LengthWords());
        EXPECT_TRUE(Reading.Value.has_value()) << Text;
        EXPECT_FALSE(Reading.TwoWays.has_value()) << Text;
    }
}

// For random lengths whose full stop reads two ways under the decimal comma ("12.345"), in
// either place of a verbal scale: the text is never taken, and the mark names the number and
// both its readings. Under the full stop the same text is taken with the decimals.
TEST(ReadScaleText, RandomTwoWaysNeverTaken)
{
    // A fixed seed gives the same texts on each run with one standard library, so a failure can be
    // repeated. The distributions may draw other numbers with another library, so no check may
    // depend on particular ones.
    std::mt19937_64 Random(26);
    // The bounds keep the number ambiguous. A first group of 0 never groups, and one of more than
    // three digits cannot be a group, so "0.500" or "2500.000" would read one way only and break
    // the test's premise.
    std::uniform_int_distribution<int> Lead(1, 999), Group(0, 999);
    const std::string Units[] = { "mm", "cm", "m", "km", "inch", "ft", "yd", "miles", "nmi" };
    // Both bounds are inclusive, hence the last index and not the count.
    std::uniform_int_distribution<std::size_t> Unit(0, std::size(Units) - 1);
    for (int Round = 0; Round < 2000; ++Round) {
        const int L = Lead(Random), G = Group(Random);
        const std::string Digits = std::to_string(G);
        // Pads the group to exactly three digits, without which the mark could not be a grouping
        // one. With L = 12 and G = 45, Digits is "45", one zero goes before it, and Number is
        // "12.045"; G = 0 gives "000". G is at most 999, so the unsigned subtraction cannot wrap.
        const std::string Number =
                std::to_string(L) + "." + std::string(3 - Digits.size(), '0') + Digits;
        const std::string Length = Number + " " + Units[Unit(Random)];
        // Drawn separately from the unit above, so both sides may have the same unit or the larger
        // one may stand first. The ambiguity must be reported whatever the sizes are.
        const std::string Other = "1 " + Units[Unit(Random)];
        for (const std::string &Text : { Other + " = " + Length, Length + " = " + Other }) {
            const TTextReading Reading = ReadScaleText(Text, ',', LengthWords());
            // ASSERT ends the whole test at the first text wrongly taken, instead of repeating the
            // failure over up to 4000 texts.
            ASSERT_FALSE(Reading.Value.has_value()) << Text;
            ASSERT_TRUE(Reading.TwoWays.has_value()) << Text;
            EXPECT_EQ(Reading.TwoWays->Number, Number);
            // The expected value comes from the program's own number reader with the full stop as
            // separator, so both sides round the decimals alike and can be compared exactly.
            EXPECT_EQ(Reading.TwoWays->AsDecimals, StrToDouble(Number, 0, '.')) << Text;
            // Worked out from the drawn integers and not from the text: 12 and 45 give 12045. The
            // largest result, 999999, is exact in a double.
            EXPECT_EQ(Reading.TwoWays->AsGroups, L * 1000.0 + G) << Text;
            EXPECT_TRUE(ReadScaleText(Text, '.', LengthWords()).Value.has_value()) << Text;
        }
    }
}

// ---- Grouping --------------------------------------------------------------------------------

struct GroupCase
{
    const char *Name;
    // The number as already written, with Separator as its decimal mark; GroupDigits takes and
    // returns text, not a double.
    std::string Number;
    TNumberLanguage Language;
    // Also limits the grouping mark, which must differ from it: English groups 25000 with a comma
    // under the full stop, but with a no-break space under the comma.
    char Separator;
    // The no-break space is written as an escape because it looks like an ordinary blank in an
    // editor.
    std::string Grouped;
};

std::ostream &operator<<(std::ostream &Out, const GroupCase &Case)
{
    return Out << Case.Name << " [" << Case.Number << "]";
}

class GroupDigitsTest : public ::testing::TestWithParam<GroupCase>
{
};

TEST_P(GroupDigitsTest, Writes)
{
    const GroupCase &Case = GetParam();
    // Compares the texts byte for byte, so an ordinary blank in place of a no-break space fails,
    // though both would look alike in the output.
    EXPECT_EQ(GroupDigits(Case.Number, Case.Language, Case.Separator), Case.Grouped);
}

using enum TNumberLanguage;

// Groups are counted leftwards from the decimal separator or the end, and the decimals stay whole:
// "12345.678" becomes "12,345.678". A minus sign does not count as a digit, so "-25000" is grouped
// like "25000". Text with an exponent comes back unchanged. The rows on both sides of a threshold,
// such as FinnishFour and FinnishFive, belong together when it is moved.
const GroupCase kGroupCases[] = {
    // Finnish and Swedish: from five digits; four stay together.
    { "FinnishFour", "2000", Finnish, '.', "2000" },
    { "FinnishFive", "25000", Finnish, '.', "25\u00A0000" },
    { "FinnishSix", "250000", Finnish, ',', "250\u00A0000" },
    { "FinnishSeven", "1000000", Finnish, ',', "1\u00A0000\u00A0000" },
    { "SwedishFive", "25000", Swedish, '.', "25\u00A0000" },
    { "SwedishDecimals", "12345,5", Swedish, ',', "12\u00A0345,5" },
    // English: a comma from four digits, unless the comma is the decimal separator.
    { "EnglishThree", "200", English, '.', "200" },
    { "EnglishFour", "2000", English, '.', "2,000" },
    { "EnglishFive", "25000", English, '.', "25,000" },
    { "EnglishDecimals", "12345.678", English, '.', "12,345.678" },
    { "EnglishUnderCommaFour", "2000", English, ',', "2000" },
    { "EnglishUnderCommaFive", "25000", English, ',', "25\u00A0000" },
    { "EnglishUnderCommaDecimals", "12345,5", English, ',', "12\u00A0345,5" },
    // Signs, small numbers and scientific notation.
    { "Negative", "-25000", English, '.', "-25,000" },
    { "NegativeFinnish", "-25000", Finnish, '.', "-25\u00A0000" },
    { "Fraction", "0.000123", English, '.', "0.000123" },
    { "Scientific", "8.22894168466523E-5", English, '.', "8.22894168466523E-5" },
    { "LargeScientific", "1E15", Finnish, '.', "1E15" },
    { "Fifteen", "123456789012345", English, '.', "123,456,789,012,345" },
    { "Infinity", "INF", English, '.', "INF" },
};

INSTANTIATE_TEST_SUITE_P(Languages, GroupDigitsTest, ::testing::ValuesIn(kGroupCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

// Every grouped text reads back as the number it groups, under its own separator.
TEST(GroupDigitsRoundTrip, ReadsBack)
{
    // The numbers have at least five digits because, by the table above, that is where grouping
    // starts for Finnish, Swedish and English under the comma; "2000" would often be left as it is
    // and test nothing.
    for (const TNumberLanguage Language : { Finnish, Swedish, English })
        for (const char Separator : { '.', ',' })
            for (const std::string Digits : { "12345", "250000", "1234567", "12345678901" }) {
                const std::string Grouped = GroupDigits(Digits, Language, Separator);
                // The "1:" makes the text a fraction, whose scale is the denominator itself, so
                // the value read can be compared directly with the number that was grouped.
                const std::optional<double> Scale = Read("1:" + Grouped, Separator);
                ASSERT_TRUE(Scale.has_value()) << Grouped;
                EXPECT_EQ(*Scale, std::stod(Digits)) << Grouped;
            }
}

// ---- Written forms of the units --------------------------------------------------------------

TEST(LengthUnitFor, NamesAndWrittenForms)
{
    // An empty second text means that no unit is named. "mil", "peninkulma" and the inch and foot
    // marks are taken inside a verbal scale above, yet stand for no unit here, so the words of
    // LengthWords and the written forms of the units are not the same set. "i" must not count as
    // the beginning of "inch": the window model's IndexOf relies on the empty answer to leave a
    // half-typed unit unselected.
    const std::pair<std::string, std::string> Cases[] = {
        { "km", "km" },       { "KM", "km" },
        { " inch ", "inch" }, { "in", "inch" },
        { "Inches", "inch" }, { "yards", "yd" },
        { "NM", "nmi" },      { "nautical mile", "nmi" },
        { "metriä", "m" },    { "METRIÄ", "m" },
        { "sjömil", "nmi" },  { "feet", "ft" },
        { "mil", "" },        { "peninkulma", "" },
        { "furlong", "" },    { "", "" },
        { "\"", "" },         { "'", "" },
        { "   ", "" },        { "i", "" },
    };
    // The brackets make blanks visible in the message, where the rows " inch " and "   " would
    // otherwise be hard to tell from others.
    for (const auto &[Text, Unit] : Cases)
        EXPECT_EQ(LengthUnitFor(Text), Unit) << "[" << Text << "]";
}

// Each word is folded as the reader folds the text, so that it can match at all.
TEST(LengthWords, AreFolded)
{
    for (const TLengthWord &Word : LengthWords()) {
        // A word that folding changes, one with a capital letter for instance, could not equal any
        // folded text, and its unit would go unread without an error.
        EXPECT_EQ(FoldCase(Word.Word), Word.Word);
        // A length of zero would turn the scales made with its word into zero or a division by
        // zero.
        EXPECT_GT(Word.Length, 0);
    }
}

} // namespace

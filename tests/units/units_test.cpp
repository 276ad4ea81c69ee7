/*
 * Follows a unit from text to conversion: a line is split into items, the items become a name, a
 * factor and an offset, and a list of such lines keeps one entry for each line it could read. Case
 * tables drive the first two stages, with exact equality on names and numbers. The shipped tables
 * are then loaded through the same list and read by position, so their order counts. The last
 * group counts rebuilds to fix when a change of the lines reaches the entries. The decimal
 * separator is state shared by the tests, so those that change it put the full stop back.
 */
#include "floatmath/FloatMath.h"
#include "numtext/DoubleSt.h"
#include "units/UnitTables.h"
#include "units/Units.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// ---- List syntax -----------------------------------------------------------------------------

struct SplitCase
{
    // Used as the test's name, so it must be unique within its table and hold only letters, digits
    // and underscores, as GoogleTest demands.
    const char *Name;
    // A std::string and not a character pointer, so that a row can carry a NUL byte. Such rows
    // need the s suffix, since a plain literal would be cut at the first NUL.
    std::string Text;
    std::vector<std::string> Items;
};

// GoogleTest picks this up to print the parameter when a case fails; without it the report would
// show the struct's raw bytes.
std::ostream &operator<<(std::ostream &Out, const SplitCase &Case)
{
    return Out << Case.Name;
}

class SplitCommaTextTest : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitCommaTextTest, Items)
{
    EXPECT_EQ(SplitCommaText(GetParam().Text), GetParam().Items);
}

// An unquoted empty item counts only when a comma follows it: ",a" gives two items, "a," gives
// one. Where a hex escape is followed by a letter from a to f, the literal must be split in two,
// as in the row with \x1f, or the compiler would read the letter as part of the escape.
const SplitCase kSplitCases[] = {
    { "Empty", "", {} },
    { "BlanksAndControlsOnly", " \t\x01\r\n ", {} },
    { "LeadingBlanksAndControlsSkipped", "\x01\t  a", { "a" } },
    { "EmptyItemBetweenCommas", "a,,b", { "a", "", "b" } },
    { "LeadingCommaGivesEmptyItem", ",a", { "", "a" } },
    { "TrailingCommaGivesNoItem", "a,", { "a" } },
    { "TrailingCommaAfterBlanks", "a ,  ", { "a" } },
    { "BlanksAroundCommaSkipped", "a  ,\t b", { "a", "b" } },
    { "BlankEndsUnquotedItem", "New York,5", { "New", "York", "5" } },
    { "ControlCharEndsUnquotedItem",
      "a\x1f"
      "b",
      { "a", "b" } },
    { "QuotedKeepsBlanksAndCommas", "\"New York, NY\",5", { "New York, NY", "5" } },
    { "DoubledQuoteIsOneQuote", "\"say \"\"hi\"\"\",x", { "say \"hi\"", "x" } },
    { "EmptyQuotedItem", "\"\",x", { "", "x" } },
    { "UnclosedQuoteRunsToEnd", "\"ab, c,,", { "ab, c,," } },
    { "QuoteInsideUnquotedItemIsKept", "a\"b,c", { "a\"b", "c" } },
    { "TextAfterClosingQuoteStartsAnItem", "\"a\"b,c", { "a", "b", "c" } },
    // A signed char would make these bytes negative, hence "below 33", and cut the item.
    { "BytesFrom128KeptInItem", "\xC2\xB5m,\xA0x\xFF", { "\xC2\xB5m", "\xA0x\xFF" } },
    { "NulEndsText", "a,b\0c,d"s, { "a", "b" } },
    { "NulAloneEndsText", "\0a"s, {} },
};

// The lambda names each case after its row; otherwise the cases would be numbered, and a new row
// in the middle would rename those after it.
INSTANTIATE_TEST_SUITE_P(ListSyntax, SplitCommaTextTest, ::testing::ValuesIn(kSplitCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

// ---- Definition lines ------------------------------------------------------------------------

struct LineCase
{
    const char *Name;
    std::string Line;
    std::string UnitName;
    // Expected to be 1 when the field is absent, empty or not a number.
    double Factor;
    // Expected to be 0 when the line has no third field.
    double Offset;
};

std::ostream &operator<<(std::ostream &Out, const LineCase &Case)
{
    return Out << Case.Name << " [" << Case.Line << "]";
}

class DefinitionLineTest : public ::testing::TestWithParam<LineCase>
{
protected:
    // The test body ends with the comma still set, and a failed or throwing case must not leave it
    // behind either. TearDown runs in those cases too.
    void TearDown() override { SetDecimalSeparator('.'); }
};

// Every row reads the same under either decimal separator: the lines are written with the
// full stop, whatever the user has chosen.
TEST_P(DefinitionLineTest, Fields)
{
    const LineCase &Case = GetParam();
    for (const char Separator : { '.', ',' }) {
        SCOPED_TRACE(std::string("decimal separator ") + Separator);
        SetDecimalSeparator(Separator);
        // Built after the separator is set, because the constructor is what reads the numbers.
        const TOneUnit Unit(Case.Line);
        EXPECT_EQ(Unit.Name, Case.UnitName);
        // Exact on purpose: the text "25.4" must give the very double that the compiler makes of
        // the literal 25.4.
        EXPECT_EQ(Unit.Factor, Case.Factor);
        EXPECT_EQ(Unit.Offset, Case.Offset);
    }
}

// The fields fall back one by one: in "mm,abc,5" the unreadable factor becomes 1, yet the offset
// is still read as 5.
const LineCase kLineCases[] = {
    { "NameAndFactor", "km,1000000", "km", 1000000, 0 },
    { "DecimalFactor", "inch,25.4", "inch", 25.4, 0 },
    { "NameAlone", "mm", "mm", 1, 0 },
    { "EmptyLine", "", "", 1, 0 },
    { "FactorNotANumber", "mm,abc,5", "mm", 1, 5 },
    { "EmptyFactor", "mm,,5", "mm", 1, 5 },
    { "Affine", "t,0.5,10", "t", 0.5, 10 },
    { "NegativeAndExponent", "u,-2E3,-0.25", "u", -2000, -0.25 },
    { "BlanksAroundFields", " km ,  1000000  ", "km", 1000000, 0 },
    { "FieldsAfterThirdIgnored", "a,2,3,4", "a", 2, 3 },
    // "York" takes the factor's place, so the 5 becomes the offset.
    { "BlankInNameSplitsIt", "New York,5", "New", 1, 5 },
    { "QuotedNameWithBlank", "\"New York\",5", "New York", 5, 0 },
    { "QuotedFactor", "inch,\"25.4\"", "inch", 25.4, 0 },
    // The comma is never the decimal separator here, quoted or not.
    { "DecimalCommaNotANumber", "inch,\"25,4\"", "inch", 1, 0 },
    { "EmptyName", ",3", "", 3, 0 },
    { "HighBytesInName", "\xC2\xB5m,0.001", "\xC2\xB5m", 0.001, 0 },
    // Split as it stands: the quote runs to the end of the line and the fields it took take
    // their fallbacks, with no error and nothing added to the name.
    { "UnclosedQuote", "\"New York,5", "New York,5", 1, 0 },
    { "UnclosedQuoteInFactor", "inch,\"25.4", "inch", 25.4, 0 },
    { "NulEndsLine", "cm,10\0,5"s, "cm", 10, 0 },
};

INSTANTIATE_TEST_SUITE_P(Lines, DefinitionLineTest, ::testing::ValuesIn(kLineCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

TEST(DefinitionLine, NumberBeyondDoublesOverflows)
{
    // The largest double is about 1.8e308. A number beyond it throws from the constructor, unlike
    // text that is no number, which quietly takes the fallback.
    EXPECT_THROW(TOneUnit("big,1e309"), EOverflow);
    EXPECT_THROW(TOneUnit("big,1,-1e309"), EOverflow);
}

TEST(DefinitionLine, ConvertsToAndFromBase)
{
    const TOneUnit Inch("inch,25.4");
    EXPECT_EQ(Inch.ToBase(1), 25.4);
    EXPECT_EQ(Inch.FromBase(254), 10);
    // Affine: 4 units are 4 * 0.5 + 10 base units.
    const TOneUnit Affine("a,0.5,10");
    EXPECT_EQ(Affine.ToBase(4), 12);
    // The offset comes off before the division: (12 - 10) / 0.5 = 4.
    EXPECT_EQ(Affine.FromBase(12), 4);
    // A factor of 0 cannot be divided by: back from base is 0, to base the offset.
    const TOneUnit Flat("flat,0,3");
    EXPECT_EQ(Flat.FromBase(7), 0);
    EXPECT_EQ(Flat.ToBase(7), 3);
    // 1e303 * 1000000 is 1e309, beyond the doubles, so the conversion throws although both the
    // unit and the argument are valid.
    EXPECT_THROW(TOneUnit("km,1000000").ToBase(1e303), EOverflow);
}

TEST(ShippedTable, LengthsInOrderWithTheirSystems)
{
    TUnits Units;
    Units.SetItems(LengthUnitLines());
    std::vector<std::string> Names;
    for (const TUnits::TEntry &Entry : Units.Units())
        Names.push_back(Entry.Name);
    EXPECT_EQ(Names,
              (std::vector<std::string>{ "mm", "cm", "dm", "m", "km", "inch", "ft", "yd", "mi",
                                         "nmi" }));
    // Published table values: a mile is 63360 inches, a nautical mile 1852 m.
    EXPECT_EQ(Units.Units()[8].Unit->ToBase(1) / Units.Units()[5].Unit->ToBase(1), 63360);
    // 1852 m at 1000 mm each; the base unit of the lengths is the millimetre.
    EXPECT_EQ(Units.Units()[9].Unit->ToBase(1), 1852000);
    // ASSERT and not EXPECT, because the next line dereferences the result.
    ASSERT_TRUE(FindLengthUnit("ft"));
    EXPECT_EQ(FindLengthUnit("ft")->System, TUnitSystem::Imperial);
    EXPECT_FALSE(FindLengthUnit("f"));
    EXPECT_FALSE(FindLengthUnit("FT")); // as the table spells it
}

TEST(ShippedTable, AreasInOrderAsSquaresOfTheLengths)
{
    TUnits Units;
    Units.SetItems(AreaUnitLines());
    std::vector<std::string> Names;
    for (const TUnits::TEntry &Entry : Units.Units())
        Names.push_back(Entry.Name);
    EXPECT_EQ(Names,
              (std::vector<std::string>{ "mm²", "cm²", "dm²", "m²", "a", "ha", "km²", "in²", "ft²",
                                         "yd²", "ac", "mi²" }));
    // Each squared unit is the square of its length; the acre is 4840 yd², the square mile
    // 640 ac; a is 100 m², ha 100 a.
    TUnits Lengths;
    Lengths.SetItems(LengthUnitLines());
    const auto Length = [&](std::size_t Index) { return Lengths.Units()[Index].Unit->Factor; };
    const auto Area = [&](std::size_t Index) { return Units.Units()[Index].Unit->Factor; };
    // Pairs of area index and length index. They drift apart because a and ha, at 4 and 5, are
    // squares of no listed length: { 6, 4 } sets km² against km, and after ac, at 10, { 11, 8 }
    // sets mi² against mi. A unit inserted in either table shifts these numbers.
    const std::pair<std::size_t, std::size_t> Squares[] = { { 0, 0 }, { 1, 1 }, { 2, 2 },
                                                            { 3, 3 }, { 6, 4 }, { 7, 5 },
                                                            { 8, 6 }, { 9, 7 }, { 11, 8 } };
    // EXPECT_DOUBLE_EQ accepts values up to 4 units in the last place apart.
    for (const auto &[AreaIndex, LengthIndex] : Squares)
        // The table writes the exact decimal square, the product rounds twice.
        EXPECT_DOUBLE_EQ(Area(AreaIndex), Length(LengthIndex) * Length(LengthIndex))
                << Names[AreaIndex];
    // These relations are exact, so the factors in the table must be written with enough digits
    // for the products to match to the last bit.
    EXPECT_EQ(Area(10), 4840 * Area(9));
    EXPECT_EQ(Area(11), 640 * Area(10));
    EXPECT_EQ(Area(4), 100 * Area(3));
    EXPECT_EQ(Area(5), 100 * Area(4));
    ASSERT_TRUE(FindAreaUnit("ac"));
    EXPECT_EQ(FindAreaUnit("ac")->System, TUnitSystem::Imperial);
    EXPECT_FALSE(FindAreaUnit("cm2")); // as the table spells it
}

TEST(ShippedTable, AreasTypedWithoutTheSquareSign)
{
    // Typed text and the table name it stands for, or "" for none. An empty result does not mean
    // that the text is no unit: "ha" and "cm²" are names of the table and give "" as well.
    const std::pair<const char *, const char *> Cases[] = {
        { "cm2", "cm²" },
        { "m2", "m²" },
        { "km2", "km²" },
        { "sq ft", "ft²" },
        { "sq mi", "mi²" },
        { "SQ. MI", "mi²" },
        { "sqm", "m²" },
        { " Km^2 ", "km²" },
        { "in2", "in²" },
        { "sq inch", "in²" },
        { "yd2", "yd²" },
        { "mm2", "mm²" },
        // Not areas of the table, or already its own names.
        { "ha", "" },
        { "cm²", "" },
        { "a2", "" },
        { "sq", "" },
        { "2", "" },
        { "", "" },
        { "cm3", "" },
        { "sq ha", "" },
        // A Swedish area of about 4936 m², not the acre: typed, it names nothing.
        { "tunnland", "" },
        { "tunnland2", "" },
        { "sq tunnland", "" },
    };
    for (const auto &[Typed, Name] : Cases)
        EXPECT_EQ(AreaUnitForWritten(Typed), Name) << "[" << Typed << "]";
}

// ---- The list --------------------------------------------------------------------------------

const std::vector<std::string> kShipped = { "mm,1",   "cm,10",      "dm,100",
                                            "m,1000", "km,1000000", "inch,25.4" };

// Counts the rebuilds that changes of Items() cause.
class TCountingUnits : public TUnits
{
public:
    void UpdateUnits() override
    {
        // Counted before the base class does the work, so a rebuild that throws is counted too.
        ++Rebuilds;
        TUnits::UpdateUnits();
    }
    int Rebuilds = 0;
};

// Also checks, for each entry, that it has a unit and that both carry the same name, so every
// comparison through this helper covers that rule.
std::vector<std::string> Names(const TUnits &Units)
{
    std::vector<std::string> Result;
    for (const TUnits::TEntry &Entry : Units.Units()) {
        // ASSERT cannot be used in a function that returns a value, hence the EXPECT followed by a
        // plain test of the pointer.
        EXPECT_NE(Entry.Unit, nullptr);
        if (Entry.Unit) {
            EXPECT_EQ(Entry.Unit->Name, Entry.Name);
        }
        Result.push_back(Entry.Name);
    }
    return Result;
}

TEST(Units, EmptyAfterCreation)
{
    TUnits Units;
    EXPECT_EQ(Units.Items().Count(), 0u);
    EXPECT_TRUE(Units.Units().empty());
}

TEST(Units, BatchRebuildsOnceAtItsEnd)
{
    TCountingUnits Units;
    // Six lines, one rebuild: SetItems counts as a single batch.
    Units.SetItems(kShipped);
    EXPECT_EQ(Units.Rebuilds, 1);
    EXPECT_EQ(Names(Units), (std::vector<std::string>{ "mm", "cm", "dm", "m", "km", "inch" }));
    EXPECT_EQ(Units.Units()[5].Unit->Factor, 25.4);

    Units.Items().BeginUpdate();
    Units.Items().BeginUpdate();
    Units.Items().Add("mi,1609344");
    Units.Items().Set(0, "mil,0.0254");
    Units.Items().Delete(1);
    Units.Items().EndUpdate();
    EXPECT_EQ(Units.Rebuilds, 1) << "inner end of a nested batch";
    Units.Items().EndUpdate();
    EXPECT_EQ(Units.Rebuilds, 2);
    EXPECT_EQ(Names(Units), (std::vector<std::string>{ "mil", "dm", "m", "km", "inch", "mi" }));

    Units.Items().BeginUpdate();
    Units.Items().EndUpdate();
    EXPECT_EQ(Units.Rebuilds, 2) << "a batch without changes";
}

TEST(Units, SingleChangeRebuildsAtOnce)
{
    TCountingUnits Units;
    Units.Items().Add("mm,1");
    EXPECT_EQ(Units.Rebuilds, 1);
    Units.Items().Add("km,1000000");
    EXPECT_EQ(Units.Rebuilds, 2);
    Units.Items().Set(0, "cm,10");
    EXPECT_EQ(Units.Rebuilds, 3);
    EXPECT_EQ(Names(Units), (std::vector<std::string>{ "cm", "km" }));
    Units.Items().Delete(0);
    EXPECT_EQ(Units.Rebuilds, 4);
    EXPECT_EQ(Names(Units), (std::vector<std::string>{ "km" }));
    // Clearing is one change and rebuilds once, leaving no entries.
    Units.Items().Clear();
    EXPECT_EQ(Units.Rebuilds, 5);
    EXPECT_TRUE(Units.Units().empty());
}

TEST(Units, EveryRebuildGivesEachLineItsOwnUnit)
{
    TUnits Units;
    Units.SetItems({ "m,1000", "m,1", "km,1000000" });
    // A second rebuild over existing entries, where a unit reused by name would show up as a
    // shared pointer or a wrong factor.
    Units.SetItems({ "m,1000", "m,1" });
    ASSERT_EQ(Names(Units), (std::vector<std::string>{ "m", "m" }));
    EXPECT_NE(Units.Units()[0].Unit.get(), Units.Units()[1].Unit.get());
    EXPECT_EQ(Units.Units()[0].Unit->Factor, 1000);
    EXPECT_EQ(Units.Units()[1].Unit->Factor, 1);
}

TEST(Units, CommaSeparatorReadsShippedTable)
{
    SetDecimalSeparator(',');
    TUnits Units;
    Units.SetItems(kShipped);
    // Restored before the first ASSERT, which would leave the function and skip it. The factors
    // were already read during SetItems.
    SetDecimalSeparator('.');
    ASSERT_EQ(Units.Units().size(), 6u);
    EXPECT_EQ(Units.Units()[5].Name, "inch");
    EXPECT_EQ(Units.Units()[5].Unit->Factor, 25.4);
}

TEST(Units, OverflowEndsRebuildAndLeavesEntriesWhole)
{
    TCountingUnits Units;
    EXPECT_THROW(Units.SetItems({ "mm,1", "big,1e309", "km,1000000" }), EOverflow);
    // The lines are all kept, while entries exist only up to the one that failed: mm is there, km
    // after it is not.
    EXPECT_EQ(Units.Items().Count(), 3u);
    EXPECT_EQ(Names(Units), (std::vector<std::string>{ "mm" }));

    // The failed batch is over: a single change rebuilds at once again.
    Units.Items().BeginUpdate();
    // Inside the batch the bad line raises nothing; the error comes from the rebuild at EndUpdate.
    Units.Items().Set(1, "m,1e309");
    EXPECT_THROW(Units.Items().EndUpdate(), EOverflow);
    const int Before = Units.Rebuilds;
    Units.Items().Set(1, "m,1000");
    EXPECT_EQ(Units.Rebuilds, Before + 1);
    // The rebuild works from the kept lines, so km now gets its entry without being set again.
    EXPECT_EQ(Names(Units), (std::vector<std::string>{ "mm", "m", "km" }));
}

} // namespace

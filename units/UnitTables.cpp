#include "units/UnitTables.h"

#include "numtext/DoubleSt.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

using enum TUnitSystem;

const std::vector<TShippedUnit> Lengths = {
    { "mm,1", Metric, false },        { "cm,10", Metric, false },
    { "dm,100", Metric, false },      { "m,1000", Metric, true },
    { "km,1000000", Metric, true },   { "inch,25.4", Imperial, false },
    { "ft,304.8", Imperial, true },   { "yd,914.4", Imperial, false },
    { "mi,1609344", Imperial, true }, { "nmi,1852000", Nautical, true },
};

std::string_view NameOf(const TShippedUnit &Row)
{
    return Row.Line.substr(0, Row.Line.find(','));
}

std::vector<std::string> LinesOf(const std::vector<TShippedUnit> &Table)
{
    std::vector<std::string> Lines;
    Lines.reserve(Table.size());
    for (const TShippedUnit &Row : Table)
        Lines.emplace_back(Row.Line);
    return Lines;
}

const TShippedUnit *FindIn(const std::vector<TShippedUnit> &Table, std::string_view Name)
{
    for (const TShippedUnit &Row : Table)
        if (NameOf(Row) == Name)
            return &Row;
    return nullptr;
}

} // namespace

const std::vector<TShippedUnit> &LengthUnits()
{
    return Lengths;
}

std::vector<std::string> LengthUnitLines()
{
    return LinesOf(Lengths);
}

const TShippedUnit *FindLengthUnit(std::string_view Name)
{
    return FindIn(Lengths, Name);
}

const std::vector<TShippedUnit> &AreaUnits()
{
    // Built on first use: a program that never shows an area does not pay for the table.
    static const std::vector<TShippedUnit> Areas = {
        { "mm²,1", Metric, false },
        { "cm²,100", Metric, false },
        { "dm²,10000", Metric, false },
        { "m²,1000000", Metric, true },
        { "a,100000000", Metric, false },
        { "ha,10000000000", Metric, true },
        { "km²,1000000000000", Metric, false },
        { "in²,645.16", Imperial, false },
        { "ft²,92903.04", Imperial, true },
        { "yd²,836127.36", Imperial, false },
        { "ac,4046856422.4", Imperial, true },
        // 640 ac, and exactly the square of the statute mile, 1609344 mm.
        { "mi²,2589988110336", Imperial, false },
    };
    return Areas;
}

std::vector<std::string> AreaUnitLines()
{
    return LinesOf(AreaUnits());
}

const TShippedUnit *FindAreaUnit(std::string_view Name)
{
    return FindIn(AreaUnits(), Name);
}

std::vector<const TOneUnit *> SpokenUnits(const TOneUnit &MapUnit, const TUnits &Units,
                                          const std::vector<TShippedUnit> &Table)
{
    std::vector<const TOneUnit *> Spoken;
    const TShippedUnit *Row = FindIn(Table, MapUnit.Name);
    if (!Row)
        return Spoken;
    for (const TUnits::TEntry &Entry : Units.Units()) {
        const TShippedUnit *Other = Entry.Unit ? FindIn(Table, Entry.Name) : nullptr;
        if (Other && Other->System == Row->System && Other->SpokenInWords && Entry.Unit->Factor)
            Spoken.push_back(Entry.Unit.get());
    }
    std::stable_sort(Spoken.begin(), Spoken.end(),
                     [](const TOneUnit *A, const TOneUnit *B) { return A->Factor > B->Factor; });
    return Spoken;
}

bool AtLeastOneAsWritten(double X)
{
    return std::fabs(X) >= 1 || DoubleToStr(std::fabs(X), '.') == "1";
}

std::string AreaUnitForWritten(std::string_view Typed)
{
    // Lower case, without the blanks around it; then the length the text squares, if any.
    std::string Text;
    for (const char C : Typed)
        Text += C >= 'A' && C <= 'Z' ? char(C - 'A' + 'a') : C;
    const auto First = Text.find_first_not_of(' ');
    if (First == std::string::npos)
        return {};
    Text = Text.substr(First, Text.find_last_not_of(' ') - First + 1);

    std::string Length;
    if (Text.ends_with("^2"))
        Length = Text.substr(0, Text.size() - 2);
    else if (Text.ends_with('2'))
        Length = Text.substr(0, Text.size() - 1);
    else if (Text.starts_with("sq")) {
        Length = Text.substr(2);
        if (Length.starts_with('.'))
            Length.erase(0, 1);
        Length.erase(0, std::min(Length.find_first_not_of(' '), Length.size()));
    }
    // "in" is how the area table spells the inch; "inch" is how the length table does.
    if (Length == "inch")
        Length = "in";
    if (Length.empty())
        return {};
    const std::string Name = Length + "²";
    return FindAreaUnit(Name) ? Name : std::string();
}

namespace {

// The written forms of each shipped unit, by its table name.
struct TWrittenForm
{
    std::string_view Form;
    std::string_view Unit;
};

const TWrittenForm WrittenForms[] = {
    { "millimetre", "mm" },
    { "millimetres", "mm" },
    { "millimeter", "mm" },
    { "millimeters", "mm" },
    { "millimetri", "mm" },
    { "millimetriä", "mm" },
    { "centimetre", "cm" },
    { "centimetres", "cm" },
    { "centimeter", "cm" },
    { "centimeters", "cm" },
    { "senttimetri", "cm" },
    { "senttimetriä", "cm" },
    { "decimetre", "dm" },
    { "decimetres", "dm" },
    { "decimeter", "dm" },
    { "decimeters", "dm" },
    { "desimetri", "dm" },
    { "desimetriä", "dm" },
    { "metre", "m" },
    { "metres", "m" },
    { "meter", "m" },
    { "meters", "m" },
    { "metri", "m" },
    { "metriä", "m" },
    { "kilometre", "km" },
    { "kilometres", "km" },
    { "kilometer", "km" },
    { "kilometers", "km" },
    { "kilometri", "km" },
    { "kilometriä", "km" },
    { "in", "inch" },
    { "inches", "inch" },
    { "tuuma", "inch" },
    { "tuumaa", "inch" },
    { "tum", "inch" },
    { "foot", "ft" },
    { "feet", "ft" },
    { "jalka", "ft" },
    { "jalkaa", "ft" },
    { "fot", "ft" },
    { "yard", "yd" },
    { "yards", "yd" },
    { "jaardi", "yd" },
    { "jaardia", "yd" },
    { "mile", "mi" },
    { "miles", "mi" },
    { "maili", "mi" },
    { "mailia", "mi" },
    { "nautical mile", "nmi" },
    { "nautical miles", "nmi" },
    { "nm", "nmi" },
    { "meripeninkulma", "nmi" },
    { "meripeninkulmaa", "nmi" },
    { "sjömil", "nmi" },
    { "distansminut", "nmi" },
    { "distansminuter", "nmi" },
};

// The Scandinavian mile, spoken of in Finland and Sweden but offered by no table.
constexpr long double ScandinavianMile = 10000000;
constexpr std::string_view ScandinavianMileForms[] = { "mil", "peninkulma", "peninkulmaa" };

// The inch and foot marks of legends ("1\" = 2000'"; the reader takes the primes ″ and ′ for
// them). Lengths of the reader only: typed into a unit selector they name nothing.
const TWrittenForm Marks[] = { { "\"", "inch" }, { "'", "ft" } };

long double FactorOf(const TShippedUnit &Row)
{
    // The factor's own digits in the extended format, closer than the double the list keeps:
    // a ratio of two lengths then comes out as the double nearest to it ("25.4" is not one).
    const std::string_view Text = Row.Line.substr(Row.Line.find(',') + 1);
    long double Factor = 0;
    std::from_chars(Text.data(), Text.data() + Text.size(), Factor);
    return Factor;
}

std::vector<TLengthWord> BuildLengthWords()
{
    std::vector<TLengthWord> Words;
    for (const TShippedUnit &Row : Lengths)
        Words.push_back({ NameOf(Row), FactorOf(Row) });
    for (const TWrittenForm &Written : WrittenForms)
        Words.push_back({ Written.Form, FactorOf(*FindLengthUnit(Written.Unit)) });
    for (const std::string_view Form : ScandinavianMileForms)
        Words.push_back({ Form, ScandinavianMile });
    for (const TWrittenForm &Mark : Marks)
        Words.push_back({ Mark.Form, FactorOf(*FindLengthUnit(Mark.Unit)) });
    return Words;
}

} // namespace

const std::vector<TLengthWord> &LengthWords()
{
    static const std::vector<TLengthWord> Words = BuildLengthWords();
    return Words;
}

std::string_view LengthUnitFor(std::string_view Text)
{
    const std::size_t First = Text.find_first_not_of(' ');
    if (First == std::string_view::npos)
        return {};
    Text = Text.substr(First, Text.find_last_not_of(' ') - First + 1);
    const std::string Folded = FoldCase(Text);
    for (const TShippedUnit &Row : Lengths)
        if (FoldCase(NameOf(Row)) == Folded)
            return NameOf(Row);
    for (const TWrittenForm &Written : WrittenForms)
        if (Written.Form == Folded)
            return Written.Unit;
    return {};
}

#include "UnitTables.h"

#include <algorithm>

namespace {

using enum TUnitSystem;

const std::vector<TShippedUnit> Lengths = {
    { "mm,1", Metric, false },        { "cm,10", Metric, false },
    { "dm,100", Metric, false },      { "m,1000", Metric, true },
    { "km,1000000", Metric, true },   { "inch,25.4", Imperial, false },
    { "ft,304.8", Imperial, true },   { "yd,914.4", Imperial, false },
    { "mi,1609344", Imperial, true }, { "nmi,1852000", Nautical, true },
};

std::string_view NameOf(std::string_view Line)
{
    return Line.substr(0, Line.find(','));
}

} // namespace

const std::vector<TShippedUnit> &LengthUnits()
{
    return Lengths;
}

std::vector<std::string> LengthUnitLines()
{
    std::vector<std::string> Lines;
    Lines.reserve(Lengths.size());
    for (const TShippedUnit &Row : Lengths)
        Lines.emplace_back(Row.Line);
    return Lines;
}

const TShippedUnit *FindLengthUnit(std::string_view Name)
{
    for (const TShippedUnit &Row : Lengths)
        if (NameOf(Row.Line) == Name)
            return &Row;
    return nullptr;
}

const std::vector<TShippedArea> &AreaUnits()
{
    // Built on first use: a program that never shows an area does not pay for the table.
    static const std::vector<TShippedArea> Areas = {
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
    std::vector<std::string> Lines;
    Lines.reserve(AreaUnits().size());
    for (const TShippedArea &Row : AreaUnits())
        Lines.emplace_back(Row.Line);
    return Lines;
}

const TShippedArea *FindAreaUnit(std::string_view Name)
{
    for (const TShippedArea &Row : AreaUnits())
        if (NameOf(Row.Line) == Name)
            return &Row;
    return nullptr;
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

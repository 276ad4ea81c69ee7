#include "UnitTables.h"

namespace {

using enum TUnitSystem;

const std::vector<TShippedUnit> Lengths = {
    { "mm,1", Metric, false },        { "cm,10", Metric, false },
    { "dm,100", Metric, false },      { "m,1000", Metric, true },
    { "km,1000000", Metric, true },   { "inch,25.4", Imperial, false },
    { "ft,304.8", Imperial, true },   { "yd,914.4", Imperial, false },
    { "mi,1609344", Imperial, true }, { "nmi,1852000", Nautical, true },
};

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
        if (Row.Line.substr(0, Row.Line.find(',')) == Name)
            return &Row;
    return nullptr;
}

// One unit definition line of any bytes: no crash, no sanitizer report, and the unit is what
// the list syntax and the number reader make of the line, read with the full stop whatever
// the user's separator.
#include "floatmath/FloatMath.h"
#include "numtext/DoubleSt.h"
#include "tests/support/FuzzCheck.h"
#include "units/Units.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::optional<TOneUnit> MakeUnit(std::string_view Line)
{
    try {
        return TOneUnit(Line);
    } catch (const EOverflow &) {
        return std::nullopt;
    }
}

std::uint64_t Bits(double X)
{
    return std::bit_cast<std::uint64_t>(X);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    const std::string_view Line(reinterpret_cast<const char *>(Data), Size);
    if (Line.size() > 32767)
        return 0;

    // A NUL ends the text.
    const std::vector<std::string> Items = SplitCommaText(Line);
    CHECK(Items == SplitCommaText(Line.substr(0, Line.find('\0'))), Line);
    for (const std::string &Item : Items)
        CHECK(Item.find('\0') == std::string::npos, Line);

    SetDecimalSeparator('.');
    const std::optional<TOneUnit> Unit = MakeUnit(Line);
    SetDecimalSeparator(',');
    const std::optional<TOneUnit> UnderComma = MakeUnit(Line);
    SetDecimalSeparator('.');

    // Name, factor and offset are the first three items of the line; a missing one reads as
    // an empty text and takes its fallback.
    const auto Field = [&Items](std::size_t Index) {
        return Index < Items.size() ? Items[Index] : std::string();
    };
    std::optional<double> Factor, Offset;
    try {
        Factor = StrToDouble(Field(1), 1, '.');
        Offset = StrToDouble(Field(2), 0, '.');
    } catch (const EOverflow &) {
    }
    CHECK(Unit.has_value() == (Factor && Offset), Line);
    CHECK(UnderComma.has_value() == Unit.has_value(), Line);
    if (!Unit)
        return 0;
    CHECK(Unit->Name == Field(0), Line);
    CHECK(Bits(Unit->Factor) == Bits(*Factor) && Bits(Unit->Offset) == Bits(*Offset), Line);
    CHECK(!std::isnan(Unit->Factor) && !std::isnan(Unit->Offset), Line);
    CHECK(UnderComma->Name == Unit->Name, Line);
    CHECK(Bits(UnderComma->Factor) == Bits(Unit->Factor), Line);
    CHECK(Bits(UnderComma->Offset) == Bits(Unit->Offset), Line);
    return 0;
}

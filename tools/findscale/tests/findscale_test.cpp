// The find-scale rule as a table: the scale, or the reason there is none, in the order the
// reasons are looked for.
#include "tools/findscale/FindScale.h"
#include "units/UnitTables.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

} // namespace

TEST(FindScale, ScaleOrReason)
{
    TUnits Lengths;
    Lengths.SetItems(LengthUnitLines());
    const auto Unit = [&Lengths](const std::string &Name) -> const TOneUnit * {
        for (const TUnits::TEntry &Entry : Lengths.Units())
            if (Entry.Name == Name)
                return Entry.Unit.get();
        return nullptr;
    };
    using enum TReadKind;
    using enum TFindProblem;
    const struct
    {
        const char *Name;
        TFieldReading Map;
        const char *MapUnit;
        TFieldReading Nature;
        const char *NatureUnit;
        TFindProblem Problem;
        double Scale;
    } Rows[] = {
        { "4 cm is 1 km", { Read, 4 }, "cm", { Read, 1 }, "km", None, 25000 },
        { "1 inch is 1 mi", { Read, 1 }, "inch", { Read, 1 }, "mi", None, 63360 },
        { "both negative", { Read, -10 }, "mm", { Read, -2 }, "km", None, 200000 },
        { "unit names nothing", { Read, 10 }, "x", { Read, 2 }, "km", NoUnit, 0 },
        { "no unit before the distances", { Empty, 10 }, "mm", { Read, 2 }, "", NoUnit, 0 },
        { "map missing", { Empty, 10 }, "mm", { Read, 2 }, "km", MapMissing, 0 },
        { "map first", { NotRead, 10 }, "mm", { Empty, 2 }, "km", MapNotRead, 0 },
        { "nature missing", { Read, 10 }, "mm", { Empty, 2 }, "km", NatureMissing, 0 },
        { "nature not read", { Read, 10 }, "mm", { NotRead, 2 }, "km", NatureNotRead, 0 },
        { "map beyond range", { BeyondRange, 10 }, "mm", { Read, 2 }, "km", MapOutOfRange, 0 },
        { "nature infinite", { Read, 10 }, "mm", { Read, Inf }, "km", NatureOutOfRange, 0 },
        { "map 0", { Read, 0 }, "mm", { Read, 2 }, "km", MapZero, 0 },
        { "nature 0", { Read, 10 }, "mm", { Read, -0.0 }, "km", NatureZero, 0 },
        { "opposite signs", { Read, 10 }, "mm", { Read, -2 }, "km", OppositeSigns, 0 },
        { "scale beyond range", { Read, 1e-300 }, "mm", { Read, 1e300 }, "mm", OutOfRange, 0 },
        { "scale rounds to 0", { Read, 1e300 }, "mm", { Read, 1e-300 }, "mm", OutOfRange, 0 },
        { "unit conversion overflows", { Read, 1e308 }, "km", { Read, 2 }, "km", OutOfRange, 0 },
    };
    for (const auto &Row : Rows) {
        const TFoundScale Found =
                FindScale(Row.Map, Unit(Row.MapUnit), Row.Nature, Unit(Row.NatureUnit));
        EXPECT_EQ(Found.Problem, Row.Problem) << Row.Name;
        EXPECT_EQ(Found.Scale, Row.Scale) << Row.Name;
    }
}

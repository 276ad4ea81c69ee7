// The find-scale rule as a table: texts in, the scale or the reason there is none out, in the
// order the reasons are looked for.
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
    // Gives null for a name that is not in the list, which is how the rows with "x" and "" stand
    // for a selector that names no unit. The pointers belong to Lengths.
    const auto Unit = [&Lengths](const std::string &Name) -> const TOneUnit * {
        for (const TUnits::TEntry &Entry : Lengths.Units())
            if (Entry.Name == Name)
                return Entry.Unit.get();
        return nullptr;
    };
    using enum TFindProblem;
    using TShared = TToolProblem;
    const struct
    {
        const char *Name;
        const char *Map, *MapUnit, *Nature, *NatureUnit; // the texts typed over 10 mm, 2 km
        TFindProblem Problem;
        // Compared exactly. Rows without a scale expect 0, because Recompute clears the old scale
        // before it looks for a reason.
        double Scale;
        // Left out by the rows that have a scale or one of the dialog's own reasons.
        TToolProblem Shared = TShared::None;
    } Rows[] = {
        { "4 cm is 1 km", "4", "cm", "1", "km", None, 25000 },
        { "1 inch is 1 mi", "1", "inch", "1", "mi", None, 63360 },
        { "both negative", "-10", "mm", "-2", "km", None, 200000 },
        { "unit names nothing", "10", "x", "2", "km", None, 0, TShared::NoUnit },
        { "no unit before the distances", "", "mm", "2", "", None, 0, TShared::NoUnit },
        { "map missing", "", "mm", "2", "km", MapMissing, 0 },
        { "map first", "x", "mm", "", "km", MapNotRead, 0 },
        { "nature missing", "10", "mm", " ", "km", NatureMissing, 0 },
        { "nature not read", "10", "mm", "2 km", "km", NatureNotRead, 0 },
        { "map beyond range", "1e309", "mm", "2", "km", MapOutOfRange, 0 },
        { "nature infinite", "10", "mm", "1e4999", "km", NatureOutOfRange, 0 },
        { "map 0", "0", "mm", "2", "km", MapZero, 0 },
        { "nature 0", "10", "mm", "-0", "km", NatureZero, 0 },
        { "opposite signs", "10", "mm", "-2", "km", OppositeSigns, 0 },
        { "scale beyond range", "1e-300", "mm", "1e300", "mm", None, 0, TShared::OutOfRange },
        { "scale rounds to 0", "1e300", "mm", "1e-300", "mm", None, 0, TShared::OutOfRange },
        { "unit conversion overflows", "1e308", "km", "2", "km", None, 0, TShared::OutOfRange },
    };
    for (const auto &Row : Rows) {
        // A new core for each row, so no row starts from what the one before it left. The four
        // changes pass through states in between, such as the new map text with the old unit; the
        // checks see the last state.
        TFindScale Core(10, Unit("mm"), 2, Unit("km"), '.');
        Core.EditMap(Row.Map);
        Core.SetMapUnit(Unit(Row.MapUnit));
        Core.EditNature(Row.Nature);
        Core.SetNatureUnit(Unit(Row.NatureUnit));
        const TFindScale::TState &S = Core.State();
        EXPECT_EQ(S.FindProblem, Row.Problem) << Row.Name;
        EXPECT_EQ(S.Problem, Row.Shared) << Row.Name;
        EXPECT_EQ(S.Found(), Row.Problem == None && Row.Shared == TShared::None) << Row.Name;
        EXPECT_EQ(S.Scale, Row.Scale) << Row.Name;
        // The text stays as typed even when it gives no number: "x" must still be "x" beside
        // MapNotRead.
        EXPECT_EQ(S.Map.Text, Row.Map) << Row.Name;
    }
}

TEST(FindScale, StartsWithTheWindowsDistances)
{
    TUnits Lengths;
    Lengths.SetItems(LengthUnitLines());
    // Both distances use this one unit, so the scale is their plain ratio: 2e6 / 10 = 200000.
    const TOneUnit *Mm = Lengths.Units().at(0).Unit.get();
    TFindScale Core(10, Mm, 2e6, Mm, ',');
    EXPECT_EQ(Core.State().Map.Text, "10");
    EXPECT_EQ(Core.State().Scale, 200000);
    // A distance the window holds as infinity shows as it is written, and gives no scale.
    TFindScale Infinite(Inf, Mm, 2, Mm, '.');
    EXPECT_EQ(Infinite.State().Map.Text, "INF");
    EXPECT_EQ(Infinite.State().FindProblem, TFindProblem::MapOutOfRange);
    // The distances are read with the separator given.
    Core.EditNature("2,5");
    // 2.5 / 10 = 0.25. A scale below 1 counts as found, and the map distance from the constructor
    // is still in use.
    EXPECT_EQ(Core.State().Scale, 0.25);
    EXPECT_EQ(Core.TakeError(), std::nullopt);
}

#include "tools/findscale/FindScale.h"

#include "floatmath/FloatMath.h"

#include <cmath>

namespace {

TFindProblem DistanceProblem(const TFieldReading &Distance, TFindProblem Missing,
                             TFindProblem NotRead, TFindProblem OutOfRange)
{
    if (Distance.Kind == TReadKind::BeyondRange || !std::isfinite(Distance.Value))
        return OutOfRange;
    if (Distance.Kind == TReadKind::Empty)
        return Missing;
    if (Distance.Kind == TReadKind::NotRead)
        return NotRead;
    return TFindProblem::None;
}

} // namespace

TFoundScale FindScale(const TFieldReading &Map, const TOneUnit *MapUnit,
                      const TFieldReading &Nature, const TOneUnit *NatureUnit)
{
    using enum TFindProblem;
    const auto Failed = [](TFindProblem Problem) { return TFoundScale{ Problem, 0 }; };
    if (!MapUnit || !NatureUnit)
        return Failed(NoUnit);
    if (const TFindProblem Problem = DistanceProblem(Map, MapMissing, MapNotRead, MapOutOfRange);
        Problem != None)
        return Failed(Problem);
    if (const TFindProblem Problem =
                DistanceProblem(Nature, NatureMissing, NatureNotRead, NatureOutOfRange);
        Problem != None)
        return Failed(Problem);
    // A scale beyond the range of doubles, or one that comes out 0 or infinite from finite
    // distances, cannot be written into the window.
    try {
        const double MapBase = MapUnit->ToBase(Map.Value);
        const double NatureBase = NatureUnit->ToBase(Nature.Value);
        if (MapBase == 0)
            return Failed(MapZero);
        if (NatureBase == 0)
            return Failed(NatureZero);
        if (std::signbit(MapBase) != std::signbit(NatureBase))
            return Failed(OppositeSigns);
        const double Scale = ToDouble(ExtDiv(NatureBase, MapBase));
        if (Scale == 0 || !std::isfinite(Scale))
            return Failed(OutOfRange);
        return { None, Scale };
    } catch (const EMathError &) {
        return Failed(OutOfRange);
    }
}

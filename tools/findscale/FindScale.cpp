/*
 * Turns two distance texts and two units into one scale, or into one reason why there is none. The
 * constructor, the two edits and the two unit setters each update FState and then call Recompute,
 * which derives Scale, Problem and FindProblem afresh, so State() is current when they return. The
 * first reason found wins, and Scale stays 0 unless a scale is found.
 */
#include "tools/findscale/FindScale.h"

#include "floatmath/FloatMath.h"

#include <cmath>

namespace {

// The range test comes first: a distance held as infinity is out of range even when its Kind does
// not say so.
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

// The state keeps a copy, not the caller's pointer.
std::optional<TOneUnit> Of(const TOneUnit *Unit)
{
    return Unit ? std::optional(*Unit) : std::nullopt;
}

} // namespace

TFindScale::TFindScale(double Map, const TOneUnit *MapUnit, double Nature,
                       const TOneUnit *NatureUnit, char Separator)
    : FSeparator(Separator)
{
    FState.MapUnit = Of(MapUnit);
    FState.NatureUnit = Of(NatureUnit);
    WriteFieldValue(FState.Map, Map, FSeparator);
    WriteFieldValue(FState.Nature, Nature, FSeparator);
    Recompute();
}

void TFindScale::EditMap(const std::string &Text)
{
    TypeIntoField(FState.Map, Text, FSeparator);
    Recompute();
}

void TFindScale::EditNature(const std::string &Text)
{
    TypeIntoField(FState.Nature, Text, FSeparator);
    Recompute();
}

void TFindScale::SetMapUnit(const TOneUnit *Unit)
{
    FState.MapUnit = Of(Unit);
    Recompute();
}

void TFindScale::SetNatureUnit(const TOneUnit *Unit)
{
    FState.NatureUnit = Of(Unit);
    Recompute();
}

void TFindScale::Recompute()
{
    using enum TFindProblem;
    TState &S = FState;
    S.Scale = 0;
    S.Problem = TToolProblem::None;
    S.FindProblem = None;
    if (!S.MapUnit || !S.NatureUnit) {
        S.Problem = TToolProblem::NoUnit;
        return;
    }
    S.FindProblem = DistanceProblem(S.Map.Reading, MapMissing, MapNotRead, MapOutOfRange);
    if (S.FindProblem == None)
        S.FindProblem =
                DistanceProblem(S.Nature.Reading, NatureMissing, NatureNotRead, NatureOutOfRange);
    if (S.FindProblem != None)
        return;
    // A scale beyond the range of doubles, or one that comes out 0 or infinite from finite
    // distances, cannot be written into the window.
    try {
        // Dividing base values lets the units differ: 4 cm and 1 km give 100000 cm / 4 cm = 25000.
        // Zero is tested before the signs because -0 equals 0 yet has its sign bit set, so "-0" is
        // reported as a zero distance.
        const double MapBase = S.MapUnit->ToBase(S.Map.Value());
        const double NatureBase = S.NatureUnit->ToBase(S.Nature.Value());
        if (MapBase == 0)
            S.FindProblem = MapZero;
        else if (NatureBase == 0)
            S.FindProblem = NatureZero;
        else if (std::signbit(MapBase) != std::signbit(NatureBase))
            S.FindProblem = OppositeSigns;
        if (S.FindProblem != None)
            return;
        const double Scale = ToDouble(ExtDiv(NatureBase, MapBase));
        if (Scale == 0 || !std::isfinite(Scale))
            S.Problem = TToolProblem::OutOfRange;
        else
            S.Scale = Scale;
    } catch (const EMathError &) {
        S.Problem = TToolProblem::OutOfRange;
    }
}

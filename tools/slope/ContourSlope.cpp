#include "tools/slope/ContourSlope.h"

#include "floatmath/FloatMath.h"
#include "units/UnitTables.h"

#include <cmath>
#include <numbers>

namespace {

constexpr long double DegreesPerRadian = 180 / std::numbers::pi_v<long double>;

TOneUnit ShippedUnit(std::string_view Name)
{
    return TOneUnit(FindLengthUnit(Name)->Line);
}

} // namespace

TContourSlope::TContourSlope(const TFollowed &Followed) : FIntervalUnit(ShippedUnit("m"))
{
    Follow(Followed);
}

void TContourSlope::Follow(const TFollowed &Followed)
{
    FFollowed = Followed;
    if (Followed.NatureUnit) {
        // A nautical chart's soundings aside, heights go in metres outside the imperial system.
        const bool Imperial = SystemOf(*Followed.NatureUnit) == TUnitSystem::Imperial;
        FIntervalUnit = ShippedUnit(Imperial ? "ft" : "m");
    }
    Recompute();
}

void TContourSlope::SetSpacing(double Spacing)
{
    FInputs.Spacing = Spacing;
    Recompute();
}

void TContourSlope::SetInterval(double Interval)
{
    FInputs.Interval = Interval;
    Recompute();
}

void TContourSlope::SetCount(double Count)
{
    FInputs.Count = Count;
    Recompute();
}

void TContourSlope::SetSlope(double Slope, TSlopeMeasure Measure)
{
    FInputs.Slope = Slope;
    FInputs.SlopeIn = Measure;
    Recompute();
}

void TContourSlope::Recompute()
{
    FSlope = FindSlope();
    FSpacing = FindSpacing();
}

TSlopeFound TContourSlope::FindSlope() const
{
    using enum TSlopeProblem;
    TSlopeFound Found;
    const TSlopeInputs &In = FInputs;
    if (ScaleProblemOf(FFollowed.Scale) != TToolProblem::None)
        Found.Problem = ScaleNotPositive;
    else if (!FFollowed.MapUnit || !FFollowed.NatureUnit)
        Found.Problem = NoUnit;
    else if (!(In.Spacing > 0))
        Found.Problem = SpacingNotPositive;
    else if (!(In.Interval > 0))
        Found.Problem = IntervalNotPositive;
    else if (!(In.Count > 0))
        Found.Problem = CountNotPositive;
    if (Found.Problem != None)
        return Found;
    try {
        // In millimetres, the base of both units.
        const long double Ground = ExtMul(FFollowed.MapUnit->ToBase(In.Spacing), FFollowed.Scale);
        const long double Rise = ExtMul(FIntervalUnit.ToBase(In.Interval), In.Count);
        const long double Tangent = ExtDiv(Rise, Ground);
        Found.Degrees = ToDouble(std::atan(Tangent) * DegreesPerRadian);
        Found.Percent = ToDouble(ExtMul(Tangent, 100));
        Found.Ground = FFollowed.NatureUnit->FromBase(ToDouble(Ground));
        if (!std::isfinite(Found.Percent) || !std::isfinite(Found.Ground))
            Found.Problem = OutOfRange;
    } catch (const EMathError &) {
        Found.Problem = OutOfRange;
    }
    return Found;
}

TSpacingFound TContourSlope::FindSpacing() const
{
    using enum TSlopeProblem;
    TSpacingFound Found;
    const TSlopeInputs &In = FInputs;
    long double Tangent = 0;
    if (!std::isfinite(In.Slope)) {
        Found.Problem = OutOfRange;
        return Found;
    }
    if (In.SlopeIn == TSlopeMeasure::Degrees) {
        Found.Degrees = In.Slope;
        if (std::fabs(In.Slope) < 90) {
            Tangent = std::tan(In.Slope / DegreesPerRadian);
            Found.Percent = ToDouble(Tangent * 100);
        }
    } else {
        Tangent = ExtDiv(In.Slope, 100);
        Found.Percent = In.Slope;
        Found.Degrees = ToDouble(std::atan(Tangent) * DegreesPerRadian);
    }

    if (ScaleProblemOf(FFollowed.Scale) != TToolProblem::None)
        Found.Problem = ScaleNotPositive;
    else if (!FFollowed.MapUnit)
        Found.Problem = NoUnit;
    else if (!(In.Interval > 0))
        Found.Problem = IntervalNotPositive;
    else if (!(In.Slope > 0))
        Found.Problem = SlopeNotPositive;
    else if (!Found.Percent)
        Found.Problem = SlopeTooSteep;
    if (Found.Problem != None)
        return Found;
    try {
        const long double OnMap =
                ExtDiv(ExtDiv(FIntervalUnit.ToBase(In.Interval), Tangent), FFollowed.Scale);
        Found.Spacing = FFollowed.MapUnit->FromBase(ToDouble(OnMap));
        if (!std::isfinite(Found.Spacing))
            Found.Problem = OutOfRange;
    } catch (const EMathError &) {
        Found.Problem = OutOfRange;
    }
    return Found;
}

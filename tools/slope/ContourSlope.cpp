#include "tools/slope/ContourSlope.h"

#include "core/ReadingFigure.h"
#include "floatmath/FloatMath.h"
#include "numtext/DoubleSt.h"
#include "units/UnitTables.h"

#include <cmath>
#include <numbers>

namespace {

constexpr long double DegreesPerRadian = 180 / std::numbers::pi_v<long double>;

TOneUnit ShippedUnit(std::string_view Name)
{
    return TOneUnit(FindLengthUnit(Name)->Line);
}

// Results are read against a limit or looked for with a ruler: degrees and percent to a tenth,
// lengths to three digits (a ruler tells no more), with their units.
std::string DegreesText(double X, char Separator)
{
    return FixedFigure(X, 1, Separator) + "°";
}

std::string PercentText(double X, char Separator)
{
    return FixedFigure(X, 1, Separator) + " %";
}

std::string LengthText(double X, const TOneUnit &Unit, char Separator)
{
    return SignificantFigure(X, 3, Separator) + ' ' + Unit.Name;
}

} // namespace

TContourSlope::TContourSlope(const TFollowed &Followed, char Separator) : FSeparator(Separator)
{
    WriteFieldValue(FState.Spacing, 1, FSeparator);
    WriteFieldValue(FState.Interval, 10, FSeparator);
    WriteFieldValue(FState.Count, 1, FSeparator);
    WriteFieldValue(FState.Degrees, 30, FSeparator);
    Follow(Followed);
}

void TContourSlope::Follow(const TFollowed &Followed)
{
    FState.Scale = Followed.Scale;
    FState.ScaleProblem = ScaleProblemOf(Followed.Scale);
    FState.MapUnit = Followed.MapUnit;
    FState.NatureUnit = Followed.NatureUnit;
    if (Followed.NatureUnit) {
        // A nautical chart's soundings aside, heights go in metres outside the imperial system.
        const bool Imperial = SystemOf(*Followed.NatureUnit) == TUnitSystem::Imperial;
        FState.IntervalUnit = ShippedUnit(Imperial ? "ft" : "m");
    }
    Recompute();
}

void TContourSlope::EditSpacing(const std::string &Text)
{
    Read(FState.Spacing, Text);
    if (FState.Spacing.Reading.Kind == TReadKind::Read)
        Recompute();
}

void TContourSlope::EditInterval(const std::string &Text)
{
    Read(FState.Interval, Text);
    if (FState.Interval.Reading.Kind == TReadKind::Read)
        Recompute();
}

void TContourSlope::EditCount(const std::string &Text)
{
    Read(FState.Count, Text);
    if (FState.Count.Reading.Kind == TReadKind::Read)
        Recompute();
}

void TContourSlope::EditSlope(const std::string &Text, TSlopeMeasure Measure)
{
    TFieldState &Field = Measure == TSlopeMeasure::Degrees ? FState.Degrees : FState.Percent;
    Read(Field, Text);
    // A text that is not read leaves the slope given as it was, and the other measure as it
    // is: nothing is written over what the user is typing.
    if (Field.Reading.Kind != TReadKind::Read)
        return;
    FState.SlopeIn = Measure;
    Recompute();
}

void TContourSlope::SeparatorChanged(char Separator)
{
    FSeparator = Separator;
    // The texts stay; each is read anew. A text already told of as beyond the range of
    // doubles is not told of again.
    for (TFieldState *Field :
         { &FState.Spacing, &FState.Interval, &FState.Count, &FState.Degrees, &FState.Percent })
        Field->Reading = ReadFieldText(Field->Text, Field->Value(), FSeparator);
    Recompute();
}

std::optional<std::string> TContourSlope::TakeError()
{
    std::optional<std::string> Taken;
    Taken.swap(FError);
    return Taken;
}

void TContourSlope::Read(TFieldState &Field, const std::string &Text)
{
    // As in the main window: a number beyond the range of doubles is not read, and the user
    // is told in the error box.
    if (TypeIntoField(Field, Text, FSeparator) == TReadKind::BeyondRange)
        FError = EOverflow().what();
}

double TContourSlope::GivenSlope() const
{
    return (FState.SlopeIn == TSlopeMeasure::Degrees ? FState.Degrees : FState.Percent).Value();
}

void TContourSlope::Recompute()
{
    FState.Slope = FindSlope();
    FState.LineSpacing = FindSpacing();
    // The measure the user gave stays as typed; the other shows it converted, or nothing.
    const bool InDegrees = FState.SlopeIn == TSlopeMeasure::Degrees;
    TFieldState &Other = InDegrees ? FState.Percent : FState.Degrees;
    const std::optional<double> &Converted =
            InDegrees ? FState.LineSpacing.Percent : FState.LineSpacing.Degrees;
    if (Converted)
        WriteFieldValue(Other, *Converted, FSeparator);
    else
        ClearField(Other);
}

TSlopeFound TContourSlope::FindSlope() const
{
    using enum TSlopeProblem;
    TSlopeFound Found;
    const TState &S = FState;
    const double Spacing = S.Spacing.Value(), Interval = S.Interval.Value(),
                 Count = S.Count.Value();
    if (S.ScaleProblem != TToolProblem::None)
        Found.Why.Shared = S.ScaleProblem;
    else if (!S.MapUnit || !S.NatureUnit)
        Found.Why.Shared = TToolProblem::NoUnit;
    else if (!(Spacing > 0))
        Found.Why.Own = SpacingNotPositive;
    else if (!(Interval > 0))
        Found.Why.Own = IntervalNotPositive;
    else if (!(Count > 0))
        Found.Why.Own = CountNotPositive;
    if (!Found.Why.None())
        return Found;
    try {
        // In millimetres, the base of both units.
        const long double Ground = ExtMul(S.MapUnit->ToBase(Spacing), S.Scale);
        const long double Rise = ExtMul(S.IntervalUnit.ToBase(Interval), Count);
        const long double Tangent = ExtDiv(Rise, Ground);
        Found.Degrees = ToDouble(std::atan(Tangent) * DegreesPerRadian);
        Found.Percent = ToDouble(ExtMul(Tangent, 100));
        Found.Ground = S.NatureUnit->FromBase(ToDouble(Ground));
        if (!std::isfinite(Found.Percent) || !std::isfinite(Found.Ground))
            Found.Why.Shared = TToolProblem::OutOfRange;
    } catch (const EMathError &) {
        Found.Why.Shared = TToolProblem::OutOfRange;
    }
    if (Found.Why.None()) {
        Found.DegreesText = DegreesText(Found.Degrees, FSeparator);
        Found.PercentText = PercentText(Found.Percent, FSeparator);
        Found.GroundText = LengthText(Found.Ground, *S.NatureUnit, FSeparator);
    }
    return Found;
}

TSpacingFound TContourSlope::FindSpacing() const
{
    using enum TSlopeProblem;
    TSpacingFound Found;
    const TState &S = FState;
    const double Slope = GivenSlope(), Interval = S.Interval.Value();
    long double Tangent = 0;
    if (!std::isfinite(Slope)) {
        Found.Why.Shared = TToolProblem::OutOfRange;
        return Found;
    }
    if (S.SlopeIn == TSlopeMeasure::Degrees) {
        Found.Degrees = Slope;
        if (std::fabs(Slope) < 90) {
            Tangent = std::tan(Slope / DegreesPerRadian);
            Found.Percent = ToDouble(Tangent * 100);
        }
    } else {
        Tangent = ExtDiv(Slope, 100);
        Found.Percent = Slope;
        Found.Degrees = ToDouble(std::atan(Tangent) * DegreesPerRadian);
    }

    if (S.ScaleProblem != TToolProblem::None)
        Found.Why.Shared = S.ScaleProblem;
    else if (!S.MapUnit)
        Found.Why.Shared = TToolProblem::NoUnit;
    else if (!(Interval > 0))
        Found.Why.Own = IntervalNotPositive;
    else if (!(Slope > 0))
        Found.Why.Own = SlopeNotPositive;
    else if (!Found.Percent)
        Found.Why.Own = SlopeTooSteep;
    if (!Found.Why.None())
        return Found;
    try {
        const long double OnMap = ExtDiv(ExtDiv(S.IntervalUnit.ToBase(Interval), Tangent), S.Scale);
        Found.Spacing = S.MapUnit->FromBase(ToDouble(OnMap));
        if (!std::isfinite(Found.Spacing))
            Found.Why.Shared = TToolProblem::OutOfRange;
    } catch (const EMathError &) {
        Found.Why.Shared = TToolProblem::OutOfRange;
    }
    if (Found.Why.None())
        Found.SpacingText = LengthText(Found.Spacing, *S.MapUnit, FSeparator);
    return Found;
}

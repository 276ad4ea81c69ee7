// The slope of the ground from the contour lines of a map, and the spacing of the lines a slope
// gives. With n contour intervals of CI in a distance d on the map at 1:N,
//   tan θ = n × CI / (d × N),
// and one interval of a slope θ lies CI / (tan θ × N) apart on the map. The spacing is in the
// main window's map unit, the ground distance d × N (horizontal) in its nature unit, and the
// contour interval in metres, or in feet while the nature unit is imperial.
//   10 mm, 30 × 10 m, 1:50000 -> 30.96°, 60 %, 500 m
//   30°, 10 m, 1:25000 -> 0.693 mm;  30°, 40 ft, 1:24000 -> 0.880 mm
#pragma once

#include "core/Followed.h"
#include "units/Units.h"

#include <optional>

// Why a part of the window has no result.
enum class TSlopeProblem {
    None,
    ScaleNotPositive, // the main window's scale is 0 or negative (ScaleProblemOf)
    NoUnit, // the main window's selector names no unit
    SpacingNotPositive, // lines 0 apart, or a negative spacing: no slope
    IntervalNotPositive,
    CountNotPositive,
    SlopeNotPositive, // flat ground, or a negative slope: no lines to look for
    SlopeTooSteep, // 90° or more
    OutOfRange // a result beyond the range of doubles
};

enum class TSlopeMeasure { Degrees, Percent };

// What the user gives; the window starts with these.
struct TSlopeInputs
{
    double Spacing = 1; // on the map, in the map unit
    double Interval = 10; // in the interval unit
    double Count = 1; // intervals within the spacing
    double Slope = 30; // in SlopeIn, for the spacing the other way
    TSlopeMeasure SlopeIn = TSlopeMeasure::Degrees;
};

// The slope the spacing gives. Degrees, Percent and Ground (in the nature unit) are valid
// while Problem is None.
struct TSlopeFound
{
    TSlopeProblem Problem = TSlopeProblem::None;
    double Degrees = 0;
    double Percent = 0;
    double Ground = 0;
};

// The spacing on the map of one interval of the slope given. Degrees and Percent are the slope
// given in both measures, where it has both (not at 90° and beyond); Spacing is valid while
// Problem is None.
struct TSpacingFound
{
    TSlopeProblem Problem = TSlopeProblem::None;
    std::optional<double> Degrees;
    std::optional<double> Percent;
    double Spacing = 0;
};

class TContourSlope
{
public:
    explicit TContourSlope(const TFollowed &Followed);

    // The main window's scale and units. The interval unit follows the nature unit's system;
    // while the nature unit names nothing, it stays as it was.
    void Follow(const TFollowed &Followed);
    void SetSpacing(double Spacing);
    void SetInterval(double Interval);
    void SetCount(double Count);
    // A slope in Measure: the other measure and the spacing follow.
    void SetSlope(double Slope, TSlopeMeasure Measure);

    const TSlopeInputs &Inputs() const { return FInputs; }
    double Scale() const { return FFollowed.Scale; }
    const std::optional<TOneUnit> &MapUnit() const { return FFollowed.MapUnit; }
    const std::optional<TOneUnit> &NatureUnit() const { return FFollowed.NatureUnit; }
    // m, or ft while the nature unit is imperial.
    const TOneUnit &IntervalUnit() const { return FIntervalUnit; }
    const TSlopeFound &Slope() const { return FSlope; }
    const TSpacingFound &Spacing() const { return FSpacing; }

private:
    void Recompute();
    TSlopeFound FindSlope() const;
    TSpacingFound FindSpacing() const;

    TFollowed FFollowed;
    TSlopeInputs FInputs;
    TOneUnit FIntervalUnit;
    TSlopeFound FSlope;
    TSpacingFound FSpacing;
};

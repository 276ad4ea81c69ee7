// The slope of the ground from the contour lines of a map, and the spacing of the lines a slope
// gives. With n contour intervals of CI in a distance d on the map at 1:N,
//   tan θ = n × CI / (d × N),
// and one interval of a slope θ lies CI / (tan θ × N) apart on the map. The spacing is in the
// main window's map unit, the ground distance d × N (horizontal) in its nature unit, and the
// contour interval in metres, or in feet while the nature unit is imperial.
//   10 mm, 30 × 10 m, 1:50000 -> 30.96°, 60 %, 500 m
//   30°, 10 m, 1:25000 -> 0.693 mm;  30°, 40 ft, 1:24000 -> 0.880 mm
// Texts in, state out: the window (FormKaltevuus.cpp) passes each text typed here and shows
// State() afterwards, the results as they are read: degrees and percent to a tenth, lengths
// to three digits, with their units.
#pragma once

#include "core/Followed.h"
#include "core/NumberField.h"
#include "core/ToolProblem.h"
#include "units/UnitTables.h"
#include "units/Units.h"

#include <optional>
#include <string>

// The slope's own reasons for no result; a scale 0, negative or infinite, a unit that names
// none and a result beyond the range of numbers are TToolProblem's.
enum class TSlopeProblem {
    None,
    SpacingNotPositive, // lines 0 apart, or a negative spacing: no slope
    IntervalNotPositive,
    CountNotPositive,
    SlopeNotPositive, // flat ground, or a negative slope: no lines to look for
    SlopeTooSteep, // 90° or more
};

enum class TSlopeMeasure { Degrees, Percent };

// Why a part of the window has no result: one of the two is set, the other None.
struct TSlopeWhy
{
    TToolProblem Shared = TToolProblem::None;
    TSlopeProblem Own = TSlopeProblem::None;

    bool None() const { return Shared == TToolProblem::None && Own == TSlopeProblem::None; }
    bool operator==(const TSlopeWhy &) const = default;
};

// The slope the spacing gives. The numbers and their texts ("31.0°", "60.0 %", "500 m", the
// ground in the nature unit) are valid while Why.None(); the texts are empty otherwise.
struct TSlopeFound
{
    TSlopeWhy Why;
    double Degrees = 0, Percent = 0, Ground = 0;
    std::string DegreesText, PercentText, GroundText;
};

// The spacing on the map of one interval of the slope given. Degrees and Percent are the slope
// given in both measures, where it has both (not at 90° and beyond); Spacing and its text
// ("0.693 mm") are valid while Why.None().
struct TSpacingFound
{
    TSlopeWhy Why;
    std::optional<double> Degrees;
    std::optional<double> Percent;
    double Spacing = 0;
    std::string SpacingText;
};

class TContourSlope
{
public:
    struct TState
    {
        double Scale = 0;
        TToolProblem ScaleProblem = TToolProblem::None;
        std::optional<TOneUnit> MapUnit, NatureUnit;
        // m, or ft while the nature unit is imperial.
        TOneUnit IntervalUnit = TOneUnit(FindLengthUnit("m")->Line);
        // What the user types: the spacing (in the map unit), the interval (in the interval
        // unit), the intervals within the spacing, and the slope in both measures, of which
        // SlopeIn is the one given and the other follows it.
        TFieldState Spacing, Interval, Count, Degrees, Percent;
        TSlopeMeasure SlopeIn = TSlopeMeasure::Degrees;
        TSlopeFound Slope;
        TSpacingFound LineSpacing;
    };

    // Lines 1 map unit apart, one 10 m (or ft) interval, and 30°, texts written with
    // Separator.
    TContourSlope(const TFollowed &Followed, char Separator);

    // The main window's scale and units. The interval unit follows the nature unit's system;
    // while the nature unit names nothing, it stays as it was.
    void Follow(const TFollowed &Followed);
    // One change of a field's text by the user. A text that is not read changes nothing: the
    // field is marked and its value stays; a number beyond the range of doubles is also the
    // overflow error (TakeError). A slope typed in one measure is given: the other measure
    // follows, and the spacing.
    void EditSpacing(const std::string &Text);
    void EditInterval(const std::string &Text);
    void EditCount(const std::string &Text);
    void EditSlope(const std::string &Text, TSlopeMeasure Measure);
    // The decimal separator changed: each field reads its text anew, the results are written
    // anew.
    void SeparatorChanged(char Separator);

    const TState &State() const { return FState; }
    char Separator() const { return FSeparator; }
    // The error of the last action that the user is told of in a box ("Floating point
    // overflow"), once; none when there is none.
    std::optional<std::string> TakeError();

private:
    void Read(TFieldState &Field, const std::string &Text);
    void Recompute();
    TSlopeFound FindSlope() const;
    TSpacingFound FindSpacing() const;
    double GivenSlope() const;

    TState FState;
    char FSeparator;
    std::optional<std::string> FError;
};

// Lengths and areas of a line traced on a map file, in nature, by a calibration's metric.
// No Qt.
#pragma once

#include "tools/map/MapCalibration.h"

#include <span>
#include <vector>

// Why a traced line gives no area.
enum class TAreaProblem {
    None,
    TooFewPoints, // fewer than three points
    CrossesItself, // two of its sides cross (or touch other than where they join)
    NoArea, // all points on one line
};

// The nature length in metres of each segment of Points, in order (one fewer than points).
//   (0,0), (3,4), (3,10) at 1 m per pixel -> 5, 6
std::vector<double> SegmentMetres(std::span<const TMapPoint> Points, const TPixelMetric &Metric);

// Whether the closed ring through Points (the last joined back to the first) crosses itself:
// two sides that are not neighbours meet, or two neighbours overlap. Exact for integer
// coordinates and coordinates of few bits; the cross products are computed in long double.
//   square -> false;  bow tie (0,0) (2,2) (2,0) (0,2) -> true
bool CrossesItself(std::span<const TMapPoint> Points);

struct TAreaMeasure
{
    TAreaProblem Problem = TAreaProblem::None;
    double SquarePixels = 0;
    double SquareMetres = 0; // in nature
};

// The area inside the closed ring through Points (the shoelace formula), in square pixels and
// in nature by Metric.
//   square of side 10 at 2 m per pixel -> 100 px², 400 m²
//   L-shape (0,0) (20,0) (20,10) (10,10) (10,20) (0,20) -> 300 px²
TAreaMeasure RingArea(std::span<const TMapPoint> Points, const TPixelMetric &Metric);

// How far apart two points of a map file are in nature and on the paper map: the calibration
// of a map file from its resolution and a scale, from its georeference, or from two points
// clicked a known length apart, and the scale it then measures at. No Qt; pure functions of
// what the file and the user give, so that a print at scale can build on the same numbers.
#pragma once

#include "tools/map/ImageInfo.h"
#include "tools/map/WorldFile.h"

#include <optional>

// A vector of pixels (dX, dY) to the vector in nature it spans, in metres:
//   East = XX * dX + XY * dY,   North = YX * dX + YY * dY
// A general linear map, so that a georeference with rotation or shear terms measures exactly
// what it states; the calibrations by resolution and by points are diagonal.
struct TPixelMetric
{
    double XX = 0, XY = 0, YX = 0, YY = 0;

    // The length in nature of the pixel vector (dX, dY), in metres.
    double Length(double DX, double DY) const;
    // Square metres in nature per square pixel: |XX * YY - XY * YX|.
    double AreaPerPixel() const;
    // Metres in nature per pixel along the file's X and its Y: the lengths of the columns.
    double AlongX() const;
    double AlongY() const;
    bool operator==(const TPixelMetric &) const = default;
};

// Where a calibration comes from, as the window says it.
enum class TCalibrationSource {
    None, // nothing to measure with yet
    Resolution, // the file's (or a typed) resolution and the printed scale
    Page, // a PDF page, its true size, and the printed scale
    Georeference, // a world file or a GeoTIFF
    TwoPoints, // two points a known length apart: both axes alike
    TwoPairs, // two pairs of points: each axis its own, for a scan stretched unevenly
};

// What the map's own coordinates are.
enum class TCoordinates {
    Projected, // metres (times UnitMetres: 0.3048 for a CRS in feet)
    WebMercator, // EPSG:3857: metres on the sphere, too long by 1/cos(latitude)
    Geographic, // degrees of longitude and latitude
};

struct TGeoreference
{
    TGeoTransform Transform;
    TCoordinates Coordinates = TCoordinates::Projected;
    double UnitMetres = 1; // Projected only: metres per unit of the map's coordinates
    bool operator==(const TGeoreference &) const = default;
};

// Why a calibration could not be made.
enum class TCalibrationProblem {
    None,
    NoResolution, // the file states no resolution and none was typed
    ResolutionNotPositive, // a typed resolution of 0 or less
    NoArea, // the georeference's pixels cover nothing (A*E - B*D is 0)
    LatitudeOutOfRange, // Web Mercator or degrees with a centre beyond 85° N or S
    PointsSame, // the two points of a pair are the same point
    LengthNotPositive, // the typed length is 0 or negative
    PairsParallel, // two pairs too close to one direction to tell the axes apart
    NoSolution, // two pairs whose lengths no stretch of the axes gives
    NoGeoreference, // calibration by georeference chosen for a file that has none
};

// A calibration: the metric of the pixels in nature, where it comes from, and when the paper
// size of a pixel is also known (a resolution, a page), the scale it measures at.
struct TCalibration
{
    TCalibrationSource Source = TCalibrationSource::None;
    TCalibrationProblem Problem = TCalibrationProblem::None;
    TPixelMetric Nature;
    // The resolution used (the file's or typed): the paper size of a pixel.
    std::optional<TResolution> Resolution;
    // The scale denominator the map measures at: nature over paper. For Resolution and Page,
    // the printed scale it was made with; for the others, known only with a Resolution.
    std::optional<double> Scale;
    // WebMercator and Geographic: the latitude at the map's centre, in degrees, at which the
    // map is measured, and for WebMercator the factor 1/cos(latitude) divided out.
    std::optional<double> Latitude;
    double MercatorFactor = 1;
};

// The mean radius of the sphere of Web Mercator (EPSG:3857): WGS 84's semi-major axis.
inline constexpr double WebMercatorRadius = 6378137.0;

// The latitude in degrees of a Web Mercator northing in metres.
//   0 -> 0;  8399737.89 -> 60 (about)
double WebMercatorLatitude(double Northing);

// How much too long Web Mercator's metres are at Latitude (degrees): 1/cos(latitude).
//   0 -> 1;  60 -> 2
double WebMercatorFactor(double Latitude);

// From a resolution and the printed scale: a pixel is 25.4/dpi mm on paper, that times Scale
// in nature. Scale must be positive and finite (the caller says ScaleProblemOf otherwise).
//   300 dpi, 1:25 000 -> 2.116666... m per pixel, Scale 25 000
TCalibration CalibrateByResolution(std::optional<TResolution> Resolution, double Scale,
                                   TCalibrationSource Source = TCalibrationSource::Resolution);

// From a georeference; Width and Height in pixels give the centre at which Web Mercator and
// degrees are measured. With Resolution (the file's), Scale is nature over paper.
//   2 m pixels in EPSG:3067 at 254 dpi -> 1:20 000
//   5 m pixels of Web Mercator at 60° N, 254 dpi -> 2.5 m per pixel, 1:25 000, factor 2
TCalibration CalibrateByGeoreference(const TGeoreference &Georeference, double Width, double Height,
                                     std::optional<TResolution> Resolution);

// From two points Metres apart in nature: the same metres per pixel along both axes.
//   (0,0), (1000,0), 2000 m -> 2 m per pixel
TCalibration CalibrateByTwoPoints(TMapPoint P1, TMapPoint P2, double Metres,
                                  std::optional<TResolution> Resolution);

// From two pairs of points, each MetresN apart: the metres per pixel of each axis, for a scan
// stretched unevenly. The pairs must lie in directions that tell the axes apart (a pair along
// each axis is best; two pairs mirrored about an axis say nothing of it).
//   (0,0)-(1000,0) 2000 m and (0,0)-(0,1000) 2100 m -> 2 along X, 2.1 along Y
TCalibration CalibrateByTwoPairs(TMapPoint P1, TMapPoint P2, double Metres1, TMapPoint Q1,
                                 TMapPoint Q2, double Metres2,
                                 std::optional<TResolution> Resolution);

// How much a calibration's scale differs from the printed one, in percent: positive when the
// map measures at a larger denominator (a map shrunk in print or in the scan).
//   25450, 25000 -> 1.8;  24550, 25000 -> -1.8
double ScaleDifferencePercent(double Measured, double Printed);

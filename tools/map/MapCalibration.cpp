#include "tools/map/MapCalibration.h"

#include <cmath>
#include <numbers>

double TPixelMetric::Length(double DX, double DY) const
{
    return std::hypot(XX * DX + XY * DY, YX * DX + YY * DY);
}

double TPixelMetric::AreaPerPixel() const
{
    return std::fabs(XX * YY - XY * YX);
}

double TPixelMetric::AlongX() const
{
    return std::hypot(XX, YX);
}

double TPixelMetric::AlongY() const
{
    return std::hypot(XY, YY);
}

namespace {

constexpr double Degree = std::numbers::pi / 180;
// Beyond this the web maps' square world ends (85.0511°); a map centred further out is not
// one of them, and the factor grows without bound.
constexpr double MaxLatitude = 85;

TCalibration Failed(TCalibrationSource Source, TCalibrationProblem Problem)
{
    TCalibration Calibration;
    Calibration.Source = Source;
    Calibration.Problem = Problem;
    Calibration.Source = TCalibrationSource::None;
    return Calibration;
}

// A resolution that measures: both axes positive and finite.
bool Measures(const std::optional<TResolution> &Resolution)
{
    return Resolution && Resolution->X > 0 && Resolution->Y > 0 && std::isfinite(Resolution->X)
            && std::isfinite(Resolution->Y);
}

// Nature over paper: the square root of the areas of a pixel, which for a map of one scale
// in both axes is that scale exactly, and for a scan stretched unevenly the mean of the two.
void SetScale(TCalibration &Calibration, const std::optional<TResolution> &Resolution)
{
    if (!Measures(Resolution))
        return;
    Calibration.Resolution = Resolution;
    const double Paper = (0.0254 / Resolution->X) * (0.0254 / Resolution->Y);
    Calibration.Scale = std::sqrt(Calibration.Nature.AreaPerPixel() / Paper);
}

} // namespace

double WebMercatorLatitude(double Northing)
{
    return (2 * std::atan(std::exp(Northing / WebMercatorRadius)) - std::numbers::pi / 2) / Degree;
}

double WebMercatorFactor(double Latitude)
{
    return 1 / std::cos(Latitude * Degree);
}

TCalibration CalibrateByResolution(std::optional<TResolution> Resolution, double Scale,
                                   TCalibrationSource Source)
{
    if (!Resolution)
        return Failed(Source, TCalibrationProblem::NoResolution);
    if (!Measures(Resolution))
        return Failed(Source, TCalibrationProblem::ResolutionNotPositive);
    TCalibration Calibration;
    Calibration.Source = Source;
    Calibration.Nature.XX = 0.0254 / Resolution->X * Scale;
    Calibration.Nature.YY = 0.0254 / Resolution->Y * Scale;
    Calibration.Resolution = Resolution;
    Calibration.Scale = Scale;
    return Calibration;
}

TCalibration CalibrateByGeoreference(const TGeoreference &Georeference, double Width, double Height,
                                     std::optional<TResolution> Resolution)
{
    const TGeoTransform &T = Georeference.Transform;
    TCalibration Calibration;
    Calibration.Source = TCalibrationSource::Georeference;
    Calibration.Nature = { T.A, T.B, T.D, T.E };
    const TMapPoint Centre = T.MapAt({ Width / 2, Height / 2 });
    switch (Georeference.Coordinates) {
    case TCoordinates::Projected: {
        const double Unit = Georeference.UnitMetres;
        Calibration.Nature = { T.A * Unit, T.B * Unit, T.D * Unit, T.E * Unit };
        break;
    }
    case TCoordinates::WebMercator: {
        // EPSG:3857 puts the sphere's formulas on WGS 84's latitudes: at latitude φ its metres
        // are 1/cos φ of true ones in every direction (on the ellipsoid a little less north
        // to south, under 0.7 %), so the map is measured true at its centre.
        const double Latitude = WebMercatorLatitude(Centre.Y);
        if (!(std::fabs(Latitude) <= MaxLatitude))
            return Failed(Calibration.Source, TCalibrationProblem::LatitudeOutOfRange);
        Calibration.Latitude = Latitude;
        Calibration.MercatorFactor = WebMercatorFactor(Latitude);
        const double K = 1 / Calibration.MercatorFactor;
        Calibration.Nature = { T.A * K, T.B * K, T.D * K, T.E * K };
        break;
    }
    case TCoordinates::Geographic: {
        // Degrees at the centre's latitude, on WGS 84: a degree of longitude is N cos φ
        // radians' worth, a degree of latitude M, with N and M the radii of curvature there.
        const double Latitude = Centre.Y;
        if (!(std::fabs(Latitude) <= MaxLatitude))
            return Failed(Calibration.Source, TCalibrationProblem::LatitudeOutOfRange);
        Calibration.Latitude = Latitude;
        const double A = 6378137.0, E2 = 0.00669437999014;
        const double S = std::sin(Latitude * Degree);
        const double W = std::sqrt(1 - E2 * S * S);
        const double East = A / W * std::cos(Latitude * Degree) * Degree;
        const double North = A * (1 - E2) / (W * W * W) * Degree;
        Calibration.Nature = { T.A * East, T.B * East, T.D * North, T.E * North };
        break;
    }
    }
    const double Area = Calibration.Nature.AreaPerPixel();
    if (!(Area > 0) || !std::isfinite(Area))
        return Failed(Calibration.Source, TCalibrationProblem::NoArea);
    SetScale(Calibration, Resolution);
    return Calibration;
}

TCalibration CalibrateByTwoPoints(TMapPoint P1, TMapPoint P2, double Metres,
                                  std::optional<TResolution> Resolution)
{
    const double Pixels = std::hypot(P2.X - P1.X, P2.Y - P1.Y);
    if (!(Pixels > 0))
        return Failed(TCalibrationSource::TwoPoints, TCalibrationProblem::PointsSame);
    if (!(Metres > 0) || !std::isfinite(Metres))
        return Failed(TCalibrationSource::TwoPoints, TCalibrationProblem::LengthNotPositive);
    TCalibration Calibration;
    Calibration.Source = TCalibrationSource::TwoPoints;
    Calibration.Nature.XX = Calibration.Nature.YY = Metres / Pixels;
    SetScale(Calibration, Resolution);
    return Calibration;
}

TCalibration CalibrateByTwoPairs(TMapPoint P1, TMapPoint P2, double Metres1, TMapPoint Q1,
                                 TMapPoint Q2, double Metres2,
                                 std::optional<TResolution> Resolution)
{
    constexpr TCalibrationSource Source = TCalibrationSource::TwoPairs;
    // Squares of the pixel spans, long double so that no square overflows.
    const long double X1 = (long double)(P2.X - P1.X) * (P2.X - P1.X);
    const long double Y1 = (long double)(P2.Y - P1.Y) * (P2.Y - P1.Y);
    const long double X2 = (long double)(Q2.X - Q1.X) * (Q2.X - Q1.X);
    const long double Y2 = (long double)(Q2.Y - Q1.Y) * (Q2.Y - Q1.Y);
    if (!(X1 + Y1 > 0) || !(X2 + Y2 > 0))
        return Failed(Source, TCalibrationProblem::PointsSame);
    if (!(Metres1 > 0) || !(Metres2 > 0) || !std::isfinite(Metres1) || !std::isfinite(Metres2))
        return Failed(Source, TCalibrationProblem::LengthNotPositive);
    // Each pair says X u + Y v = L², with u and v the squares of the metres per pixel along
    // the axes. The determinant over the pairs' squared lengths is cos²α sin²β - sin²α cos²β
    // for their directions α and β: 1 for one pair along each axis, 0 for pairs in one
    // direction or mirrored about an axis. Below 1/4 (one pair along an axis, the other
    // within 30° of it) a click's error of a pixel grows too much in the result.
    const long double Det = X1 * Y2 - Y1 * X2;
    if (!(std::fabs(Det / ((X1 + Y1) * (X2 + Y2))) >= 0.25L))
        return Failed(Source, TCalibrationProblem::PairsParallel);
    const long double L1 = (long double)Metres1 * Metres1, L2 = (long double)Metres2 * Metres2;
    const long double U = (L1 * Y2 - L2 * Y1) / Det;
    const long double V = (X1 * L2 - X2 * L1) / Det;
    if (!(U > 0) || !(V > 0))
        return Failed(Source, TCalibrationProblem::NoSolution);
    TCalibration Calibration;
    Calibration.Source = Source;
    Calibration.Nature.XX = double(std::sqrt(U));
    Calibration.Nature.YY = double(std::sqrt(V));
    SetScale(Calibration, Resolution);
    return Calibration;
}

double ScaleDifferencePercent(double Measured, double Printed)
{
    return (Measured - Printed) / Printed * 100;
}

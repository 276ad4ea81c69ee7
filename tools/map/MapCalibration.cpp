#include "tools/map/MapCalibration.h"

double TPixelMetric::Length(double, double) const
{
    return 0;
}
double TPixelMetric::AreaPerPixel() const
{
    return 0;
}
double TPixelMetric::AlongX() const
{
    return 0;
}
double TPixelMetric::AlongY() const
{
    return 0;
}
double WebMercatorLatitude(double)
{
    return 0;
}
double WebMercatorFactor(double)
{
    return 1;
}
TCalibration CalibrateByResolution(std::optional<TResolution>, double, TCalibrationSource)
{
    return {};
}
TCalibration CalibrateByGeoreference(const TGeoreference &, double, double,
                                     std::optional<TResolution>)
{
    return {};
}
TCalibration CalibrateByTwoPoints(TMapPoint, TMapPoint, double, std::optional<TResolution>)
{
    return {};
}
TCalibration CalibrateByTwoPairs(TMapPoint, TMapPoint, double, TMapPoint, TMapPoint, double,
                                 std::optional<TResolution>)
{
    return {};
}
double ScaleDifferencePercent(double Measured, double Printed)
{
    return (Measured - Printed) / Printed * 100;
}

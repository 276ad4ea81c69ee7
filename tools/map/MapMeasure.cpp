#include "tools/map/MapMeasure.h"

std::vector<double> SegmentMetres(std::span<const TMapPoint>, const TPixelMetric &)
{
    return {};
}
bool CrossesItself(std::span<const TMapPoint>)
{
    return false;
}
TAreaMeasure RingArea(std::span<const TMapPoint>, const TPixelMetric &)
{
    return {};
}

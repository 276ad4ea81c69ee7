#include "tools/map/WorldFile.h"

TMapPoint TGeoTransform::MapAt(TMapPoint Pixel) const
{
    return { X0 + Pixel.X * A + Pixel.Y * B, Y0 + Pixel.X * D + Pixel.Y * E };
}

TGeoTransform GeoTransformFromGdal(const std::array<double, 6> &Terms)
{
    return { Terms[0], Terms[1], Terms[2], Terms[3], Terms[4], Terms[5] };
}

TGeoTransform GeoTransformFromWorldFile(double A, double D, double B, double E, double C, double F)
{
    return { C - A / 2 - B / 2, A, B, F - D / 2 - E / 2, D, E };
}

TWorldFileReading ReadWorldFile(std::string_view)
{
    return {};
}

std::vector<std::string> WorldFileNamesFor(const std::string &)
{
    return {};
}

std::optional<TWorldFileFound> FindWorldFile(const std::string &)
{
    return std::nullopt;
}

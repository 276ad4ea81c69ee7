// Where the pixels of a georeferenced map lie: the affine transform from a pixel position to
// the map's own coordinates, as a world file (.pgw, .jgw, .tfw, .wld) or a GeoTIFF gives it.
// No Qt; a world file is read as the C locale writes numbers, whatever the user's separator.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A position in a map file, in its pixels: X to the right, Y down, from the top-left corner of
// the top-left pixel, so that the centre of that pixel is (0.5, 0.5). A PDF page's "pixels"
// are whatever unit the module draws the page in (TMapFile says which).
struct TMapPoint
{
    double X = 0, Y = 0;
    bool operator==(const TMapPoint &) const = default;
};

// The map coordinates of a pixel position (Col, Row), both continuous as in TMapPoint:
//   X = X0 + Col * A + Row * B,   Y = Y0 + Col * D + Row * E
// (X0, Y0) is the top-left corner of the top-left pixel. A and E are the pixel's width and
// height in map units (E negative for a map with north up); B and D are rotation terms.
struct TGeoTransform
{
    double X0 = 0, A = 1, B = 0, Y0 = 0, D = 0, E = -1;

    TMapPoint MapAt(TMapPoint Pixel) const;
    bool operator==(const TGeoTransform &) const = default;
};

// GDAL's order of the six terms: X0, A, B, Y0, D, E (corner convention, as ours).
TGeoTransform GeoTransformFromGdal(const std::array<double, 6> &Terms);

// A world file's six lines are A, D, B, E, C, F, and C, F are the centre of the top-left
// pixel, not its corner: X0 = C - A/2 - B/2, Y0 = F - D/2 - E/2.
//   A=2, D=0, B=0, E=-2, C=1001, F=6999 -> X0 1000, Y0 7000
TGeoTransform GeoTransformFromWorldFile(double A, double D, double B, double E, double C, double F);

enum class TWorldFileProblem {
    None,
    TooLong, // more than MaxWorldFileBytes: not a world file
    TooFewLines, // fewer than six lines with something on them
    NotANumber, // a line that is not one number (Line says which)
    NotFinite, // a number beyond the range of doubles, or infinite (Line says which)
    NoArea, // A*E - B*D is 0: the pixels would cover nothing, lengths could not be measured
    // Every number finite, but together beyond the range of doubles (A*E - B*D, or the corner
    // from the pixel centre): no one line is at fault.
    OutOfRange,
};

struct TWorldFileReading
{
    std::optional<TGeoTransform> Transform;
    TWorldFileProblem Problem = TWorldFileProblem::None;
    std::size_t Line = 0; // 1-based, for NotANumber and NotFinite
};

// A world file is six short lines; anything much longer is something else.
inline constexpr std::size_t MaxWorldFileBytes = 4096;

// Reads a world file's text: six numbers, one a line (LF or CR LF, blanks around a number
// skipped, a UTF-8 byte order mark skipped), written with the full stop, an exponent allowed
// ("1.0000000000E+000"). Blank lines before, between and after are skipped; a seventh line
// with anything on it is refused as NotANumber, since a file of more lines is no world file.
// Never throws.
//   "2\n0\n0\n-2\n1001\n6999\n" -> X0 1000, A 2, Y0 7000, E -2
//   "2\n0\n0\n-2\n1001\n" -> TooFewLines;  "2\n0\nx\n-2\n1\n1\n" -> NotANumber, line 3
TWorldFileReading ReadWorldFile(std::string_view Text);

// The names a world file beside ImagePath may have, most particular first: the extension's
// first and last letters and "w" (".pgw" for ".png", ".jgw" for ".jpg" and ".jpeg", ".tfw"
// for ".tif" and ".tiff"), its whole extension and "w" (".pngw", ".tifw"), then ".wld"; each
// in lower case and in upper case when the image's extension is in upper case.
//   "/maps/a.png" -> "/maps/a.pgw", "/maps/a.pngw", "/maps/a.wld"
std::vector<std::string> WorldFileNamesFor(const std::string &ImagePath);

// The world file beside ImagePath: the first of WorldFileNamesFor that exists, read (at most
// MaxWorldFileBytes + 1 bytes are read). None when no such file exists; a file that exists
// and is not read gives its problem. Path is the file found.
struct TWorldFileFound
{
    std::string Path;
    TWorldFileReading Reading;
};
std::optional<TWorldFileFound> FindWorldFile(const std::string &ImagePath);

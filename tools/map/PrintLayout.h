// A map printed at its scale, laid out on paper: which part of the map each page carries, where
// on the page, and what the print can and cannot do, said before anything is written. No Qt;
// the PDF (MapPrint.h) paints what this lays out.
//
// A length on the map printed at 1:Scale is its length in nature / Scale on the paper, times
// the correction of the printer measured on a check line (100 / measured). The calibration
// gives the metres in nature of a map pixel along either axis (TPixelMetric AlongX, AlongY),
// so each axis has its own millimetres per pixel on paper: a scan calibrated by two pairs of
// points prints true in both.
//
// Pages are in a grid: the rows are letters from the top (A, B, ..., Z, AA, AB, ...), the
// columns numbers from the left, so "B3" is the second row's third page. Neighbours overlap by
// the overlap set; the last row and column carry what is left, not a whole frame.
#pragma once

#include "core/CheckLine.h"
#include "core/NumberField.h"
#include "core/Paper.h"
#include "tools/map/MapCalibration.h"
#include "tools/map/WorldFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A rectangle of the map in its pixels: X0 < X1 and Y0 < Y1 once normalised.
struct TMapRect
{
    double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    double Width() const { return X1 - X0; }
    double Height() const { return Y1 - Y0; }
    bool operator==(const TMapRect &) const = default;
};

// The corners in any order, clipped to the map of Width x Height pixels; empty (zero width or
// height) when they do not meet it.
TMapRect NormalisedArea(double X0, double Y0, double X1, double Y1, double Width, double Height);

// A rectangle given in the map's own coordinates (a georeferenced map's eastings and northings)
// to the pixels that hold it: the bounding box of its four corners' pixels, not clipped.
TMapRect PixelsOfCoordinates(const TGeoTransform &Transform, double X0, double Y0, double X1,
                             double Y1);

// How the page is divided, in mm: the map's frame inside the margins, and under it the band
// for the scale, the scale bar and the check line.
inline constexpr double PrintMarginMm = 10;
inline constexpr double PrintFooterMm = 24;
inline constexpr double PrintOverlapMm = 10;
inline constexpr double PrintDpi = 300;
// The finest a raster is printed at, whatever the file's own: a page of A3 at 600 dpi is
// 7000 x 9900 pixels, and no printer shows more.
inline constexpr double FinestPrintDpi = 600;
// Below this a raster printed looks blurred.
inline constexpr double BlurredBelowDpi = 100;
inline constexpr int MostPages = 100;

struct TPrintRequest
{
    TMapRect Area; // in map pixels
    // The map's calibration: metres in nature per pixel along each axis.
    double MetresPerPixelX = 0, MetresPerPixelY = 0;
    double Scale = 0; // 1:Scale
    const TPaperSize *Paper = nullptr;
    bool Landscape = false;
    double OverlapMm = PrintOverlapMm;
    // The check line measured on the printer (mm, 100 when it prints true).
    double MeasuredMm = 100;
    // A vector page (a PDF) is not resampled; a raster is, at PrintDpi or the file's own on
    // paper where that is finer (up to FinestPrintDpi), rounded to a whole number of print
    // pixels per file pixel (254 dpi on paper is printed at 508).
    bool Vector = false;
};

// Why there is no print.
enum class TPrintProblem {
    None,
    NoArea, // the part chosen covers nothing of the map
    NotCalibrated, // no metres per pixel
    NoScale, // none typed, and the map has no scale of its own (calibrated in nature only)
    ScaleNotPositive,
    OutOfRange, // a scale or size beyond the range of numbers
    OverlapNotTaken, // negative, or half the frame or more
    MeasuredNotTaken, // the check line's measured length is not 50–200 mm
    TooManyPages, // more than MostPages
};

struct TPrintPage
{
    int Row = 0, Column = 0; // from 0
    std::string Label; // "A1"
    TMapRect Map; // the part of the map on it, in map pixels
    // Where it is drawn on the page, mm from the top-left corner of the paper.
    double X = 0, Y = 0, Width = 0, Height = 0;
    // Pixels of the image the part is resampled into (a raster).
    int PixelsX = 0, PixelsY = 0;
};

struct TPrintLayout
{
    TPrintProblem Problem = TPrintProblem::NotCalibrated;
    double PaperWidth = 0, PaperHeight = 0; // as it lies: landscape swaps them
    // The map's frame on every page.
    double FrameX = 0, FrameY = 0, FrameWidth = 0, FrameHeight = 0;
    double MmPerPixelX = 0, MmPerPixelY = 0; // on paper, with the correction
    double Correction = 1; // 100 / measured
    double OverlapMm = 0;
    int Columns = 0, Rows = 0;
    // The file's pixels per inch on the paper, and what it is printed at (a raster).
    double FileDpi = 0, Dpi = 0;
    bool Blurred = false; // a raster printed under BlurredBelowDpi: said, and allowed
    // The whole part on paper, mm.
    double AreaWidthMm = 0, AreaHeightMm = 0;
    std::vector<TPrintPage> Pages; // row by row; empty with a problem
    // Under the frame of every page: the scale bar of BarSegments segments of BarSegment
    // metres, each BarSegmentMm long on the paper (with the correction), from BarX at BarY
    // (its top), and the check line, CheckLineMm times the correction, from CheckX at CheckY.
    int BarSegments = 0;
    double BarSegment = 0, BarSegmentMm = 0, BarX = 0, BarY = 0;
    double CheckX = 0, CheckY = 0, CheckLength = 0;
    // The baseline of the scale's line, above the bar.
    double TextY = 0;
    int PageCount() const { return Columns * Rows; }
};

// The grid's label of a page: "A1", "B12", "AA3".
std::string PageLabel(int Row, int Column);

// The pages, or why there are none. The page count is known also when there are too many.
TPrintLayout LayOutPrint(const TPrintRequest &Request);

// The scale a map prints at when none is typed: the calibration's (a resolution and a scale, a
// georeference and the file's resolution); none without one.
std::optional<double> DefaultPrintScale(const TCalibration &Calibration);

// The scale typed for the print, read as the main window's scale field reads it: a number, else
// a printed scale ("1:25 000", "25k", "1 inch to 1 mile"), with Separator.
TFieldReading ReadPrintScale(const std::string &Text, char Separator);

// The papers a map is printed on, of core/Paper.h: A4 (the first), A3, Letter and Legal.
const std::vector<const TPaperSize *> &PrintPapers();
// The print's paper of that name, letter case ignored; none for any other.
const TPaperSize *PrintPaperNamed(std::string_view Name);

// The rules of "Tulosta mittakaavassa...", for the dialog and the command line alike: the map's
// calibration and the part chosen in, the user's texts (scale, overlap, measured check line)
// read as fields read them, one State() out with the layout; nothing is printed while the
// layout has a problem, and a blurred raster is said and allowed.
class TMapPrintSettings
{
public:
    struct TState
    {
        // The map: metres per pixel along each axis, the scale it was calibrated at (none when
        // unknown), whether it is a vector page, and Web Mercator's latitude corrected at.
        double MetresPerPixelX = 0, MetresPerPixelY = 0;
        std::optional<double> CalibratedScale;
        bool Vector = false;
        std::optional<double> MercatorLatitude;
        TMapRect Area;

        // "Mittakaava": empty is the calibrated scale. The scale in force, and whether a typed
        // text was not read (it then keeps the one before).
        TFieldState ScaleField;
        double Scale = 0;
        bool ScaleTyped = false;
        // "Limitys" (mm) and "Tarkistusviiva mitattiin" (mm): a text not read keeps the value
        // in force.
        TFieldState OverlapField, MeasuredField;
        std::size_t PaperIndex = 0; // in PrintPapers()
        bool Landscape = false;

        TPrintLayout Layout;
        bool Printable() const { return Layout.Problem == TPrintProblem::None; }
    };

    explicit TMapPrintSettings(char Separator = '.');

    void SetMap(double MetresPerPixelX, double MetresPerPixelY,
                std::optional<double> CalibratedScale, bool Vector,
                std::optional<double> MercatorLatitude);
    void SetArea(const TMapRect &Area);
    void EditScale(const std::string &Text);
    void EditOverlap(const std::string &Text);
    void EditMeasured(const std::string &Text);
    void SetPaper(std::size_t Index); // any other index keeps the paper
    void SetLandscape(bool Landscape);
    void SeparatorChanged(char Separator);

    const TState &State() const { return FState; }
    char Separator() const { return FSeparator; }

private:
    void Update();

    TState FState;
    char FSeparator;
};

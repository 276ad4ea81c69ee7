// What the map window asks of the map module, the shared library that reads map files: GDAL for
// rasters, poppler for PDF pages. The program links neither; the window loads the module the
// first time it is opened (MapModuleLoader.h), so that start-up reads no library of theirs.
//
// The module is built with the program, by the same compiler against the same Qt: the interface
// is plain C++ classes, and one C function hands out the reader. A raster is read by tiles and
// overviews, never as one image.
#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class QPainter;

// Raised whenever this interface changes; a module of another version is not used.
// 2: TMapSource::Draw, a vector page drawn onto a painter; TMapSource::Reopen.
constexpr int MapModuleVersion = 2;

// Why a file did not open.
enum class TMapOpenProblem {
    None,
    // It cannot be read at all (missing, no permission, a folder).
    Unreadable,
    // A PDF that needs a password.
    Locked,
    // Not a format the module reads.
    UnknownFormat,
    // The page asked for is not in the document.
    PageOutOfRange,
    // Too many pixels to show without overviews (a 100,000 x 100,000 TIFF).
    TooLarge,
    // The format is known, the contents are not whole.
    Damaged,
};

// The georeference of a raster as its file (GeoTIFF tags, a world file beside it) gives it: the
// affine transform of pixel corners, x = T[0] + column T[1] + row T[2], y = T[3] + column T[4]
// + row T[5] (a world file's centre coordinates already moved to the corner).
struct TMapGeoreference
{
    std::array<double, 6> Transform{};
    // The EPSG code of the coordinate system, 0 when it has none.
    int Epsg = 0;
    // Its name as the file gives it ("ETRS89 / TM35FIN(E,N)"); empty when unknown.
    QString CrsName;
    // Metres in one unit of the projected coordinates; 0 for geographic coordinates (degrees).
    double MetresPerUnit = 1;
};

struct TMapInfo
{
    // A raster's pixels; a PDF page's points (1/72 inch), as it is shown upright.
    QSizeF Size;
    // A PDF page: drawn anew at every zoom, sharp at any.
    bool Vector = false;
    // The pages of the document (1 for a raster) and the one shown, from 1.
    int Pages = 1;
    int Page = 1;
    // The resolution the file states, in dots per inch; none when it states none. A PDF page is
    // its true size: 72 points per inch.
    std::optional<double> DpiX, DpiY;
    std::optional<TMapGeoreference> Georeference;
    // The format as the module names it: "PNG", "JPEG", "GTiff", "PDF".
    QString Format;
};

class TMapSource
{
public:
    virtual ~TMapSource() = default;
    virtual const TMapInfo &Info() const = 0;
    // The part Source of the map (in Info().Size's units) drawn into an image of Out pixels,
    // from the overview nearest the zoom; what lies outside the map is transparent. A null
    // image when the file fails to read now (it changed on the disk).
    virtual QImage Render(const QRectF &Source, const QSize &Out) = 0;
    // A vector page's part Source drawn onto Painter as the page's own drawing (its lines,
    // fills and text stay vectors: a print of it stays sharp at any size), Source landing on
    // Target in the painter's coordinates (moved and scaled, never turned), the rest of the
    // page clipped away. The painter is left as it was given. False when the map is not
    // vector (a raster) or the page cannot be drawn so; a caller then reads pixels through
    // Render.
    virtual bool Draw(QPainter &Painter, const QRectF &Source, const QRectF &Target) = 0;
    // The same page opened anew, with a document of its own, for another thread to render
    // from (a source is used by one thread at a time); null when it cannot be, or for a
    // raster, which is read where it is shown.
    virtual std::unique_ptr<TMapSource> Reopen() const = 0;
};

struct TMapOpened
{
    std::unique_ptr<TMapSource> File;
    TMapOpenProblem Problem = TMapOpenProblem::None;
    // The reader's own words, for the curious (GDAL's message); may be empty.
    QString Detail;
    // The document's pages when known, also for a page out of range.
    int Pages = 0;
};

class TMapReader
{
public:
    virtual ~TMapReader() = default;
    // Opens page Page (from 1) of the file at Path.
    virtual TMapOpened Open(const QString &Path, int Page) = 0;
    // The libraries the module reads with, and their versions ("GDAL 3.6.2, poppler 22.12.0").
    virtual QString Libraries() const = 0;
};

// The module's one entry point (extern "C", looked up by name): the reader when Version is the
// module's own, else null. The reader lives as long as the module stays loaded.
extern "C" {
using TMapReaderEntry = TMapReader *(*)(int Version);
}
inline constexpr const char *MapReaderEntryName = "mittakaava_map_reader";

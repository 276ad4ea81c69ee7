// The map printed at its scale as a PDF, painted from a layout (PrintLayout.h): every page its
// part of the map, the scale in words, a scale bar, the 100 mm check line and the words to print
// at actual size, crop marks at the frame's corners and ticks where a neighbour's overlap
// begins; before them an overview page when there are several, showing which page is where.
// Written into memory with QPdfWriter, so that a file is written whole (WriteWholeFile).
#pragma once

#include "core/FileWriter.h"
#include "tools/map/PrintLayout.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

#include <functional>
#include <optional>
#include <string>

class TMapSource;

// Paints the part Map (in map pixels) of the map into Out pixels: the map's region reading.
// Called once per page (and once for the overview), never for the whole map at print
// resolution. A null image when the file fails to read.
using TRegionReader = std::function<QImage(const QRectF &Map, const QSize &Out)>;

// The region reading of an opened map file (TMapSource::Render).
TRegionReader RegionReaderOf(TMapSource &Source);

// Draws the part Map (in map units) of a vector page into Target (mm on the page) of Painter as
// the page's own drawing, so that a PDF map stays vector in the print; false when it cannot,
// and the part is then read as pixels at 600 dpi.
using TVectorPainter =
        std::function<bool(QPainter &Painter, const QRectF &Map, const QRectF &Target)>;

// The vector drawing of an opened map file (TMapSource::Draw): a PDF page's own, none for a
// raster (it declines, and is read by RegionReaderOf).
TVectorPainter VectorPainterOf(TMapSource &Source);

// What a page says besides the numbers, in the installed language.
struct TPrintWords
{
    QString Title; // "Mittakaava"
    QString PrintAtActualSize;
    QString MeasureTheLine;
    QString Corrected; // "%1": the measured length
    QString Latitude; // "%1": the latitude of the Web Mercator correction
    QString Overview;
};
TPrintWords PrintWords();

// The scale as every page writes it: "1:25 000" (digits grouped in the installed language).
QString PrintScaleText(double Scale);

// What is printed: the layout, the scale, and for Web Mercator the latitude corrected at.
struct TPrintJob
{
    TPrintLayout Layout;
    double Scale = 0;
    std::optional<double> MercatorLatitude;
    double MeasuredMm = 100;
    QString Title; // the document's title: the map file's name
};

// The PDF's bytes; std::runtime_error when the map cannot be read for a page (the region
// reading returned nothing) or the PDF cannot be begun. Layout must have no problem. Held once:
// a print of many pages runs to hundreds of megabytes.
QByteArray MapPrintPdf(const TPrintJob &Job, const TRegionReader &Read, const TPrintWords &Words,
                       const TVectorPainter &Vector = {});

// MapPrintPdf written to Path whole or not at all (EFileWrite).
void SaveMapPrint(const QString &Path, const TPrintJob &Job, const TRegionReader &Read,
                  const TVectorPainter &Vector = {}, const TFileCalls &Calls = SystemFileCalls());

// What a layout's problem or limit says to the user, in the installed language: the reason
// there is no print, or for a print that can be made, its page count and what it cannot do
// (blurred under 100 dpi); "Sivuja 6 (3 × 2), 300 dpi".
QString PrintProblemText(const TPrintLayout &Layout);
QString PrintSummaryText(const TPrintLayout &Layout);

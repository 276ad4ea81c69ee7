// Maps the tests and the benchmark make for themselves, with what is drawn on them where it is:
// a scan as PNG at 300 dpi with a 40 mm scale bar and three marked points, tiled GeoTIFFs in
// EPSG:3067 and EPSG:3857 written through GDAL, a PDF drawn with QPdfWriter, and the bad files
// (a PDF that needs a password, a TIFF that claims 100,000 x 100,000 pixels).
#pragma once

#include <QColor>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPointF>
#include <QString>

#include <cpl_conv.h>
#include <cpl_string.h>
#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace TestMaps {

// ---- The scan: 1200 x 900 pixels at 300 dpi ----
constexpr double ScanDpi = 300;
constexpr double ScanMmPerPixel = 25.4 / ScanDpi;
// The scale bar: 40 mm from (100, 800) to the right, drawn 3 pixels thick about its line.
constexpr double BarMm = 40;
inline const QPointF BarFrom(100, 800);
inline const QPointF BarTo(100 + BarMm / ScanMmPerPixel, 800);
// Three marked points: 500 px right, then 400 px down (a right triangle of 100 000 px²).
inline const QPointF ScanPoints[] = { { 200, 200 }, { 700, 200 }, { 700, 600 } };

inline bool MakeScanPng(const QString &Path)
{
    QImage Image(1200, 900, QImage::Format_RGB32);
    Image.fill(Qt::white);
    Image.setDotsPerMeterX(static_cast<int>(std::lround(ScanDpi / 0.0254)));
    Image.setDotsPerMeterY(static_cast<int>(std::lround(ScanDpi / 0.0254)));
    QPainter Painter(&Image);
    Painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::FlatCap));
    Painter.drawLine(BarFrom, BarTo);
    Painter.setPen(QPen(Qt::red, 2));
    for (const QPointF &At : ScanPoints) {
        Painter.drawLine(At - QPointF(8, 0), At + QPointF(8, 0));
        Painter.drawLine(At - QPointF(0, 8), At + QPointF(0, 8));
    }
    Painter.end();
    return Image.save(Path, "PNG");
}

// The scan as a scanner's 48-bit colour PNG (16 bits a sample), with a grey patch of a quarter
// of white (0x4040 of 0xffff) about GreyPatch.
inline const QPointF GreyPatch(900, 450);
inline bool MakeScanPng16(const QString &Path)
{
    QImage Image(1200, 900, QImage::Format_RGBX64);
    Image.fill(Qt::white);
    Image.setDotsPerMeterX(static_cast<int>(std::lround(ScanDpi / 0.0254)));
    Image.setDotsPerMeterY(static_cast<int>(std::lround(ScanDpi / 0.0254)));
    QPainter Painter(&Image);
    Painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::FlatCap));
    Painter.drawLine(BarFrom, BarTo);
    Painter.fillRect(QRectF(GreyPatch - QPointF(50, 50), QSizeF(100, 100)),
                     QColor::fromRgba64(0x4040, 0x4040, 0x4040));
    Painter.end();
    return Image.save(Path, "PNG");
}

// The same scan as a TIFF written by GDAL without a resolution tag (and without a
// georeference): grey, in strips.
inline bool MakeScanTiff(const std::string &Path)
{
    QImage Image(1200, 900, QImage::Format_Grayscale8);
    Image.fill(255);
    QPainter Painter(&Image);
    Painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::FlatCap));
    Painter.drawLine(BarFrom, BarTo);
    Painter.end();
    GDALAllRegister();
    GDALDriver *Driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    GDALDataset *Set =
            Driver ? Driver->Create(Path.c_str(), 1200, 900, 1, GDT_Byte, nullptr) : nullptr;
    if (!Set)
        return false;
    bool Ok = true;
    for (int Y = 0; Y < 900 && Ok; ++Y)
        Ok = Set->GetRasterBand(1)->RasterIO(GF_Write, 0, Y, 1200, 1, Image.scanLine(Y), 1200, 1,
                                             GDT_Byte, 0, 0)
                == CE_None;
    GDALClose(Set);
    return Ok;
}

// ---- GeoTIFFs: 1024 x 1024 pixels in 256 x 256 tiles, a black line along row 500 from
// column 100 to column 900 ----
constexpr int GeoSize = 1024;
inline const QPointF GeoFrom(100, 500);
inline const QPointF GeoTo(900, 500);

// The northing of 60° N in Web Mercator: R ln tan(45° + 30°).
inline double MercatorNorthing(double Latitude)
{
    const double Pi = 3.14159265358979323846;
    return 6378137.0 * std::log(std::tan(Pi / 4 + Latitude * Pi / 360));
}

// Pixel metres Metres in EPSG code Epsg, the map's centre at (CentreX, CentreY); a resolution
// tag of Dpi when given. Tiles as GDAL writes them (TILED=YES).
inline bool MakeGeoTiff(const std::string &Path, int Epsg, double Metres, double CentreX,
                        double CentreY, int Size = GeoSize, double Dpi = 0, bool Overviews = false)
{
    GDALAllRegister();
    GDALDriver *Driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    if (!Driver)
        return false;
    char **Options = nullptr;
    Options = CSLSetNameValue(Options, "TILED", "YES");
    Options = CSLSetNameValue(Options, "BLOCKXSIZE", "256");
    Options = CSLSetNameValue(Options, "BLOCKYSIZE", "256");
    Options = CSLSetNameValue(Options, "COMPRESS", "DEFLATE");
    GDALDataset *Set = Driver->Create(Path.c_str(), Size, Size, 1, GDT_Byte, Options);
    CSLDestroy(Options);
    if (!Set)
        return false;
    double Transform[6] = { CentreX - Size / 2.0 * Metres, Metres, 0,
                            CentreY + Size / 2.0 * Metres, 0,      -Metres };
    Set->SetGeoTransform(Transform);
    OGRSpatialReference Srs;
    Srs.importFromEPSG(Epsg);
    Set->SetSpatialRef(&Srs);
    if (Dpi > 0) {
        const std::string Res = std::to_string(Dpi);
        Set->SetMetadataItem("TIFFTAG_XRESOLUTION", Res.c_str());
        Set->SetMetadataItem("TIFFTAG_YRESOLUTION", Res.c_str());
        Set->SetMetadataItem("TIFFTAG_RESOLUTIONUNIT", "2");
    }
    GDALRasterBand *Band = Set->GetRasterBand(1);
    std::vector<unsigned char> Row(std::size_t(Size), 235);
    bool Ok = true;
    for (int Y = 0; Y < Size && Ok; ++Y) {
        std::fill(Row.begin(), Row.end(), static_cast<unsigned char>(200 + (Y / 64 % 2) * 40));
        if (std::abs(Y - GeoFrom.y()) < 2)
            for (int X = static_cast<int>(GeoFrom.x()); X < GeoTo.x() && X < Size; ++X)
                Row[std::size_t(X)] = 0;
        Ok = Band->RasterIO(GF_Write, 0, Y, Size, 1, Row.data(), Size, 1, GDT_Byte, 0, 0)
                == CE_None;
    }
    if (Ok && Overviews) {
        int Levels[] = { 2, 4, 8, 16, 32, 64 };
        Ok = Set->BuildOverviews("AVERAGE", 6, Levels, 0, nullptr, nullptr, nullptr) == CE_None;
    }
    GDALClose(Set);
    return Ok;
}

// A geospatial PDF made by GDAL's PDF driver from a GeoTIFF (as GIS programs export maps):
// the raster on the page at Dpi, its georeference in the page's dictionaries.
inline bool MakeGeoPdf(const std::string &From, const std::string &Path, int Dpi)
{
    // GDAL's PDF writer prints its numbers as the C library's locale writes them: under the
    // decimal comma the georeference would be written unreadable.
    const CPLThreadLocaleC InC;
    GDALAllRegister();
    GDALDriver *Driver = GetGDALDriverManager()->GetDriverByName("PDF");
    auto *Source = static_cast<GDALDataset *>(GDALOpen(From.c_str(), GA_ReadOnly));
    if (!Driver || !Source)
        return false;
    char **Options = nullptr;
    const std::string Resolution = std::to_string(Dpi);
    Options = CSLSetNameValue(Options, "DPI", Resolution.c_str());
    GDALDataset *Made = Driver->CreateCopy(Path.c_str(), Source, FALSE, Options, nullptr, nullptr);
    CSLDestroy(Options);
    GDALClose(Source);
    if (!Made)
        return false;
    GDALClose(Made);
    return true;
}

// ---- PDF: A4 upright, a line 100 mm long from (30 mm, 50 mm) to the right, 0.3 mm wide;
// Pages pages, each saying its number ----
constexpr double PdfLineMm = 100;
constexpr double PointsPerMm = 72 / 25.4;
inline const QPointF PdfFrom(30 * PointsPerMm, 50 * PointsPerMm);
inline const QPointF PdfTo((30 + PdfLineMm) * PointsPerMm, 50 * PointsPerMm);

inline bool MakePdf(const QString &Path, int Pages = 1)
{
    QPdfWriter Writer(Path);
    Writer.setPageSize(QPageSize(QPageSize::A4));
    Writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    Writer.setResolution(1200);
    QPainter Painter(&Writer);
    const double PerMm = 1200 / 25.4;
    for (int Page = 1; Page <= Pages; ++Page) {
        if (Page > 1)
            Writer.newPage();
        Painter.setPen(QPen(Qt::black, 0.3 * PerMm, Qt::SolidLine, Qt::FlatCap));
        Painter.drawLine(QPointF(30, 50) * PerMm, QPointF(30 + PdfLineMm, 50) * PerMm);
        Painter.drawText(QPointF(30, 80) * PerMm, QStringLiteral("Sivu %1").arg(Page));
    }
    return Painter.end();
}

// A PDF whose standard security handler wants a password the empty one is not: the document
// cannot be read without it.
inline bool MakeLockedPdf(const std::string &Path)
{
    std::string Body = "%PDF-1.4\n";
    std::vector<std::size_t> Offsets;
    const auto Object = [&](const std::string &Text) {
        Offsets.push_back(Body.size());
        Body += std::to_string(Offsets.size()) + " 0 obj\n" + Text + "\nendobj\n";
    };
    Object("<< /Type /Catalog /Pages 2 0 R >>");
    Object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    Object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >>");
    const std::string Filled(64, 'A');
    Object("<< /Filter /Standard /V 1 /R 2 /O <" + Filled + "> /U <" + Filled + "> /P -4 >>");
    const std::size_t Xref = Body.size();
    Body += "xref\n0 " + std::to_string(Offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t Offset : Offsets) {
        char Line[32];
        std::snprintf(Line, sizeof Line, "%010zu 00000 n \n", Offset);
        Body += Line;
    }
    Body += "trailer\n<< /Size " + std::to_string(Offsets.size() + 1)
            + " /Root 1 0 R /Encrypt 4 0 R /ID [<0123456789abcdef0123456789abcdef> "
              "<0123456789abcdef0123456789abcdef>] >>\nstartxref\n"
            + std::to_string(Xref) + "\n%%EOF\n";
    std::FILE *File = std::fopen(Path.c_str(), "wb");
    if (!File)
        return false;
    const bool Ok = std::fwrite(Body.data(), 1, Body.size(), File) == Body.size();
    return std::fclose(File) == 0 && Ok;
}

// A little-endian TIFF whose one directory says 100 000 x 100 000 pixels of 8 bits, in one
// strip that is not there: what a reader that believed it would try to allocate.
inline bool MakeHugeTiff(const std::string &Path)
{
    std::vector<unsigned char> Bytes = { 'I', 'I', 42, 0, 8, 0, 0, 0 };
    const auto Put16 = [&](unsigned V) {
        Bytes.push_back(static_cast<unsigned char>(V & 0xff));
        Bytes.push_back(static_cast<unsigned char>(V >> 8));
    };
    const auto Put32 = [&](unsigned long V) {
        for (int I = 0; I < 4; ++I)
            Bytes.push_back(static_cast<unsigned char>((V >> (8 * I)) & 0xff));
    };
    const auto Entry = [&](unsigned Tag, unsigned Type, unsigned long Value) {
        Put16(Tag);
        Put16(Type);
        Put32(1);
        if (Type == 3) {
            Put16(static_cast<unsigned>(Value));
            Put16(0);
        } else {
            Put32(Value);
        }
    };
    Put16(8);
    Entry(256, 4, 100000); // ImageWidth
    Entry(257, 4, 100000); // ImageLength
    Entry(258, 3, 8); // BitsPerSample
    Entry(259, 3, 1); // Compression: none
    Entry(262, 3, 1); // Photometric: black is zero
    Entry(273, 4, 200); // StripOffsets
    Entry(278, 4, 100000); // RowsPerStrip
    Entry(279, 4, 10000000000UL & 0xffffffffUL); // StripByteCounts
    Put32(0);
    std::FILE *File = std::fopen(Path.c_str(), "wb");
    if (!File)
        return false;
    const bool Ok = std::fwrite(Bytes.data(), 1, Bytes.size(), File) == Bytes.size();
    return std::fclose(File) == 0 && Ok;
}

} // namespace TestMaps

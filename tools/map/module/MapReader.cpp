// The map module: rasters through GDAL (tiles and overviews, a window of the file at a time),
// PDF pages through poppler (drawn as vectors at the zoom asked for). Loaded at run time by the
// map window only; see tools/map/MapModule.h.
#include "tools/map/MapModule.h"

#include <cpl_conv.h>
#include <cpl_error.h>
#include <gdal.h>
#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <poppler-qt6.h>
#include <poppler-version.h>

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// A map shown whole needs one level (the file or one of its overviews) small enough to read for
// the fitted picture in a moment: 2^30 pixels is an A0 sheet at 600 dpi, four times the A1 scan.
constexpr double MaxPixelsRead = 1073741824.0;
// GDAL's block cache: what keeps panning over the same tiles from reading them again, and the
// most of the module's memory. Its default (5 % of the memory) could exceed the window's goal.
constexpr int CacheMegabytes = 96;

QString LastGdalMessage()
{
    return QString::fromUtf8(CPLGetLastErrorMsg()).trimmed();
}

// GDAL's resolution tags (TIFF, and PNG's pHYs and JPEG's JFIF density as the drivers give
// them) in dots per inch; none without a unit, since an aspect ratio says no size.
void ReadResolution(GDALDataset &Set, TMapInfo &Info)
{
    const char *X = Set.GetMetadataItem("TIFFTAG_XRESOLUTION");
    const char *Y = Set.GetMetadataItem("TIFFTAG_YRESOLUTION");
    const char *Unit = Set.GetMetadataItem("TIFFTAG_RESOLUTIONUNIT");
    if (!X || !Unit)
        return;
    const int UnitCode = std::atoi(Unit);
    double PerInch = 0;
    if (UnitCode == 2)
        PerInch = 1;
    else if (UnitCode == 3)
        PerInch = 2.54;
    else
        return;
    const double DpiX = CPLAtof(X) * PerInch;
    const double DpiY = Y ? CPLAtof(Y) * PerInch : DpiX;
    if (DpiX > 0 && std::isfinite(DpiX))
        Info.DpiX = DpiX;
    if (DpiY > 0 && std::isfinite(DpiY))
        Info.DpiY = DpiY;
}

void ReadGeoreference(GDALDataset &Set, TMapInfo &Info)
{
    std::array<double, 6> T{};
    // GDAL's own default (0, 1, 0, 0, 0, 1) comes with CE_Failure: no georeference.
    if (Set.GetGeoTransform(T.data()) != CE_None)
        return;
    TMapGeoreference Geo;
    Geo.Transform = T;
    if (const OGRSpatialReference *Srs = Set.GetSpatialRef()) {
        Geo.CrsName = QString::fromUtf8(Srs->GetName() ? Srs->GetName() : "");
        OGRSpatialReference Copy(*Srs);
        if (Copy.AutoIdentifyEPSG() == OGRERR_NONE || Copy.GetAuthorityCode(nullptr)) {
            const char *Authority = Copy.GetAuthorityName(nullptr);
            const char *Code = Copy.GetAuthorityCode(nullptr);
            if (Authority && Code && std::strcmp(Authority, "EPSG") == 0)
                Geo.Epsg = std::atoi(Code);
        }
        Geo.MetresPerUnit = Srs->IsGeographic() ? 0 : Srs->GetLinearUnits();
    }
    Info.Georeference = Geo;
}

class TRasterFile : public TMapSource
{
public:
    TRasterFile(GDALDataset *Set, TMapInfo Info) : FSet(Set), FInfo(std::move(Info)) { }
    ~TRasterFile() override { GDALClose(FSet); }

    const TMapInfo &Info() const override { return FInfo; }

    QImage Render(const QRectF &Source, const QSize &Out) override
    {
        if (Out.isEmpty() || Source.isEmpty())
            return {};
        QImage Image(Out, QImage::Format_ARGB32_Premultiplied);
        Image.fill(Qt::transparent);
        // A large file without overviews: views reduced by CoarseFactor or more are drawn
        // from one reduced copy, read once, not from the whole file again at every zoom.
        if (NeedsCoarse() && Source.width() / Out.width() >= CoarseFactor) {
            if (FCoarse.isNull() && !ReadCoarse())
                return {};
            QPainter Painter(&Image);
            Painter.setRenderHint(QPainter::SmoothPixmapTransform);
            const double K = static_cast<double>(FCoarse.width()) / FInfo.Size.width();
            const QRectF From(Source.left() * K, Source.top() * K, Source.width() * K,
                              Source.height() * K);
            Painter.drawImage(QRectF(QPointF(0, 0), QSizeF(Out)), FCoarse, From);
            return Image;
        }
        // The part of Source on the map, and where it lands in the image.
        const QRectF Whole(QPointF(0, 0), FInfo.Size);
        const QRectF Part = Source.intersected(Whole);
        if (Part.isEmpty())
            return Image;
        const double Kx = Out.width() / Source.width();
        const double Ky = Out.height() / Source.height();
        const QRect Into =
                QRectF((Part.left() - Source.left()) * Kx, (Part.top() - Source.top()) * Ky,
                       Part.width() * Kx, Part.height() * Ky)
                        .toAlignedRect()
                        .intersected(Image.rect());
        if (Into.isEmpty())
            return Image;
        // The source window that maps onto the whole pixels of Into exactly.
        const double X0 = Source.left() + Into.left() / Kx;
        const double Y0 = Source.top() + Into.top() / Ky;
        const double W = std::min(Into.width() / Kx, Whole.width() - X0);
        const double H = std::min(Into.height() / Ky, Whole.height() - Y0);
        QImage Read(Into.size(), QImage::Format_RGBA8888);
        if (!ReadInto(Read, X0, Y0, W, H))
            return {};
        QPainter Painter(&Image);
        Painter.drawImage(Into.topLeft(), Read);
        return Image;
    }

    // A raster has pixels only: printed from Render.
    bool Draw(QPainter &, const QRectF &, const QRectF &) override { return false; }
    std::unique_ptr<TMapSource> Reopen() const override { return nullptr; }

private:
    // The reduction from which a file without overviews is drawn from a copy in memory, and
    // the size from which it has one: an A1 sheet at 600 dpi gets a copy of 17 MiB.
    static constexpr int CoarseFactor = 8;
    static constexpr double CoarseFrom = 16e6;

    bool NeedsCoarse() const
    {
        return FSet->GetRasterBand(1)->GetOverviewCount() == 0
                && FInfo.Size.width() * FInfo.Size.height() >= CoarseFrom;
    }

    bool ReadCoarse()
    {
        const int W = static_cast<int>(std::ceil(FInfo.Size.width() / CoarseFactor));
        const int H = static_cast<int>(std::ceil(FInfo.Size.height() / CoarseFactor));
        QImage Read(W, H, QImage::Format_RGBA8888);
        if (!ReadInto(Read, 0, 0, FInfo.Size.width(), FInfo.Size.height()))
            return false;
        FCoarse = std::move(Read);
        return true;
    }

    // Reads the window (X0, Y0, W, H) of the file, resampled to Read's size, as RGBA.
    bool ReadInto(QImage &Read, double X0, double Y0, double W, double H)
    {
        GDALRasterIOExtraArg Extra;
        INIT_RASTERIO_EXTRA_ARG(Extra);
        Extra.bFloatingPointWindowValidity = TRUE;
        Extra.dfXOff = X0;
        Extra.dfYOff = Y0;
        Extra.dfXSize = W;
        Extra.dfYSize = H;
        // Thin lines of a scan survive a reduction averaged, not one dropped by nearest.
        const bool Reduced = Read.width() < W * 0.99;
        Extra.eResampleAlg = Reduced ? GRIORA_Average : GRIORA_NearestNeighbour;
        const int XOff =
                std::clamp(static_cast<int>(std::floor(X0)), 0, FSet->GetRasterXSize() - 1);
        const int YOff =
                std::clamp(static_cast<int>(std::floor(Y0)), 0, FSet->GetRasterYSize() - 1);
        const int XSize = std::clamp(static_cast<int>(std::ceil(X0 + W)) - XOff, 1,
                                     FSet->GetRasterXSize() - XOff);
        const int YSize = std::clamp(static_cast<int>(std::ceil(Y0 + H)) - YOff, 1,
                                     FSet->GetRasterYSize() - YOff);
        const int Bands = FSet->GetRasterCount();
        uchar *Pixels = Read.bits();
        const GSpacing Pixel = 4;
        const GSpacing Line = Read.bytesPerLine();
        // Opaque white where no band writes (the alpha of a map without one).
        Read.fill(QColor(255, 255, 255, 255));
        CPLErrorReset();
        std::vector<std::uint16_t> Wide;
        const auto Band = [&](int Number, int Offset) {
            GDALRasterBand *From = FSet->GetRasterBand(Number);
            if (From->GetRasterDataType() != GDT_UInt16)
                return From->RasterIO(GF_Read, XOff, YOff, XSize, YSize, Pixels + Offset,
                                      Read.width(), Read.height(), GDT_Byte, Pixel, Line, &Extra)
                        == CE_None;
            // A scan of 16 bits a sample (a scanner's 48-bit colour, a 16-bit PNG): read as it
            // is and scaled to 8 bits. Read as bytes, GDAL would clip every shade to white.
            Wide.resize(std::size_t(Read.width()) * std::size_t(Read.height()));
            if (From->RasterIO(GF_Read, XOff, YOff, XSize, YSize, Wide.data(), Read.width(),
                               Read.height(), GDT_UInt16, 0, 0, &Extra)
                != CE_None)
                return false;
            const std::uint16_t *V = Wide.data();
            for (int Row = 0; Row < Read.height(); ++Row) {
                uchar *P = Pixels + Row * Line + Offset;
                for (int Col = 0; Col < Read.width(); ++Col, P += Pixel)
                    *P = static_cast<uchar>((*V++ + 128) / 257);
            }
            return true;
        };
        GDALRasterBand *First = FSet->GetRasterBand(1);
        if (Bands >= 3) {
            for (int B = 0; B < 3; ++B)
                if (!Band(B + 1, B))
                    return false;
            if (Bands >= 4 && FSet->GetRasterBand(4)->GetColorInterpretation() == GCI_AlphaBand)
                if (!Band(4, 3))
                    return false;
        } else if (const GDALColorTable *Table = First->GetColorTable()) {
            // A palette: the indices read as they are, never averaged into other colours.
            Extra.eResampleAlg = GRIORA_NearestNeighbour;
            if (!Band(1, 0))
                return false;
            const int Entries = Table->GetColorEntryCount();
            for (int Row = 0; Row < Read.height(); ++Row) {
                uchar *P = Read.scanLine(Row);
                for (int Col = 0; Col < Read.width(); ++Col, P += 4) {
                    const int Index = P[0];
                    GDALColorEntry Entry{ 255, 255, 255, 0 };
                    if (Index < Entries)
                        Table->GetColorEntryAsRGB(Index, &Entry);
                    P[0] = static_cast<uchar>(Entry.c1);
                    P[1] = static_cast<uchar>(Entry.c2);
                    P[2] = static_cast<uchar>(Entry.c3);
                    P[3] = static_cast<uchar>(Entry.c4);
                }
            }
        } else {
            // Grey: the one band into red, green and blue.
            for (int B = 0; B < 3; ++B)
                if (!Band(1, B))
                    return false;
            if (Bands == 2 && FSet->GetRasterBand(2)->GetColorInterpretation() == GCI_AlphaBand)
                if (!Band(2, 3))
                    return false;
        }
        Read.convertTo(QImage::Format_ARGB32_Premultiplied);
        return true;
    }

    GDALDataset *FSet;
    TMapInfo FInfo;
    QImage FCoarse;
};

class TPdfFile : public TMapSource
{
public:
    TPdfFile(std::unique_ptr<Poppler::Document> Document, std::unique_ptr<Poppler::Page> Page,
             TMapInfo Info, QString Path)
        : FDocument(std::move(Document)), FPage(std::move(Page)), FInfo(std::move(Info)),
          FPath(std::move(Path))
    {
    }

    const TMapInfo &Info() const override { return FInfo; }

    QImage Render(const QRectF &Source, const QSize &Out) override
    {
        if (Out.isEmpty() || Source.isEmpty())
            return {};
        // Poppler draws the page at a resolution and cuts the asked part out of that picture,
        // in its pixels: the part's corner and size at the same resolution.
        const double ResX = 72.0 * Out.width() / Source.width();
        const double ResY = 72.0 * Out.height() / Source.height();
        const int X = static_cast<int>(std::lround(Source.left() * ResX / 72.0));
        const int Y = static_cast<int>(std::lround(Source.top() * ResY / 72.0));
        QImage Drawn = FPage->renderToImage(ResX, ResY, X, Y, Out.width(), Out.height());
        if (Drawn.isNull())
            return {};
        // Outside the page poppler leaves the paper's colour; the window draws its own.
        QImage Image(Out, QImage::Format_ARGB32_Premultiplied);
        Image.fill(Qt::transparent);
        QPainter Painter(&Image);
        const QRectF Page(QPointF(-X, -Y), FInfo.Size * (ResX / 72.0));
        Painter.setClipRect(Page);
        Painter.drawImage(0, 0, Drawn);
        return Image;
    }

    bool Draw(QPainter &Painter, const QRectF &Source, const QRectF &Target) override
    {
        if (Source.isEmpty() || Target.isEmpty())
            return false;
        // Poppler's painter backend sets the painter's world transform to the page's own (its
        // points at the resolution asked, from the page's top left corner) instead of adding to
        // it, and leaves the view transform alone: the view (window onto viewport) puts Source
        // on Target. Both are in whole units: the window in 1/Fine points and the viewport in
        // the device's units (1/1200 inch in a print), which is finer than a print shows.
        constexpr double Fine = 100;
        const auto Whole = [](const QRectF &R) {
            const int X0 = int(std::lround(R.left())), Y0 = int(std::lround(R.top()));
            return QRect(X0, Y0, int(std::lround(R.right())) - X0,
                         int(std::lround(R.bottom())) - Y0);
        };
        const QRect Viewport = Whole(Painter.deviceTransform().mapRect(Target));
        const QRect Window = Whole(QRectF(Source.topLeft() * Fine, Source.size() * Fine));
        if (Viewport.isEmpty() || Window.isEmpty())
            return false;
        Painter.save();
        // The clip is kept in the device's units as set: the rest of the page stays off.
        Painter.setClipRect(Target, Qt::IntersectClip);
        Painter.resetTransform();
        Painter.setViewport(Viewport);
        Painter.setWindow(Window);
        // The view's tiles keep the raster backend, which is faster for pixels.
        FDocument->setRenderBackend(Poppler::Document::QPainterBackend);
        const bool Drawn = FPage->renderToPainter(&Painter, 72 * Fine, 72 * Fine);
        FDocument->setRenderBackend(Poppler::Document::SplashBackend);
        Painter.restore();
        return Drawn;
    }

    std::unique_ptr<TMapSource> Reopen() const override
    {
        std::unique_ptr<Poppler::Document> Document = LoadDocument(FPath);
        if (!Document || Document->isLocked() || Document->numPages() < FInfo.Page)
            return nullptr;
        std::unique_ptr<Poppler::Page> Page = Document->page(FInfo.Page - 1);
        // The file changed on the disk since it was opened: not the page shown.
        if (!Page || Page->pageSizeF() != FInfo.Size)
            return nullptr;
        return std::make_unique<TPdfFile>(std::move(Document), std::move(Page), FInfo, FPath);
    }

    // The document as every reader of it draws it.
    static std::unique_ptr<Poppler::Document> LoadDocument(const QString &Path)
    {
        std::unique_ptr<Poppler::Document> Document = Poppler::Document::load(Path);
        if (Document) {
            Document->setRenderHint(Poppler::Document::Antialiasing);
            Document->setRenderHint(Poppler::Document::TextAntialiasing);
            Document->setPaperColor(Qt::white);
        }
        return Document;
    }

private:
    std::unique_ptr<Poppler::Document> FDocument;
    std::unique_ptr<Poppler::Page> FPage;
    TMapInfo FInfo;
    QString FPath;
};

// A geospatial PDF's georeference, as GDAL's PDF driver reads it (the US topographic maps,
// maps exported from GIS): opened at 72 dpi, its pixels are the page's points, ours.
void ReadPdfGeoreference(const QString &Path, int Page, int Pages, TMapInfo &Info)
{
    static const char *const Drivers[] = { "PDF", nullptr };
    static const char *const Options[] = { "DPI=72", nullptr };
    const QByteArray Name =
            QFile::encodeName(Pages > 1 ? QStringLiteral("PDF:%1:%2").arg(Page).arg(Path) : Path);
    auto *Set = GDALDataset::FromHandle(GDALOpenEx(
            Name.constData(), GDAL_OF_RASTER | GDAL_OF_READONLY, Drivers, Options, nullptr));
    if (!Set)
        return;
    ReadGeoreference(*Set, Info);
    // The raster is the page rounded to whole points: its transform is brought to the page's.
    if (Info.Georeference && Set->GetRasterXSize() > 0 && Set->GetRasterYSize() > 0) {
        const double Kx = Set->GetRasterXSize() / Info.Size.width();
        const double Ky = Set->GetRasterYSize() / Info.Size.height();
        std::array<double, 6> &T = Info.Georeference->Transform;
        T[1] *= Kx, T[4] *= Kx, T[2] *= Ky, T[5] *= Ky;
    }
    GDALClose(Set);
}

bool IsPdf(const QString &Path)
{
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly))
        return false;
    // Readers accept the header anywhere in the first kilobyte.
    return File.read(1024).contains("%PDF-");
}

TMapOpened OpenPdf(const QString &Path, int Page)
{
    TMapOpened Opened;
    std::unique_ptr<Poppler::Document> Document = TPdfFile::LoadDocument(Path);
    if (!Document) {
        Opened.Problem = TMapOpenProblem::Damaged;
        return Opened;
    }
    if (Document->isLocked()) {
        Opened.Problem = TMapOpenProblem::Locked;
        return Opened;
    }
    Opened.Pages = Document->numPages();
    if (Page < 1 || Page > Opened.Pages) {
        Opened.Problem =
                Opened.Pages < 1 ? TMapOpenProblem::Damaged : TMapOpenProblem::PageOutOfRange;
        return Opened;
    }
    std::unique_ptr<Poppler::Page> Shown = Document->page(Page - 1);
    if (!Shown) {
        Opened.Problem = TMapOpenProblem::Damaged;
        return Opened;
    }
    // Already as the page is shown: poppler turns it by the page's /Rotate, as it draws it.
    const QSizeF Size = Shown->pageSizeF();
    if (!(Size.width() > 0 && Size.height() > 0)) {
        Opened.Problem = TMapOpenProblem::Damaged;
        return Opened;
    }
    TMapInfo Info;
    Info.Size = Size;
    Info.Vector = true;
    Info.Pages = Opened.Pages;
    Info.Page = Page;
    Info.DpiX = 72;
    Info.DpiY = 72;
    Info.Format = QStringLiteral("PDF");
    ReadPdfGeoreference(Path, Page, Opened.Pages, Info);
    Opened.File = std::make_unique<TPdfFile>(std::move(Document), std::move(Shown), Info, Path);
    return Opened;
}

TMapOpened OpenRaster(const QString &Path, int Page)
{
    TMapOpened Opened;
    // The formats of maps handed out as files; GDAL reads a hundred more, which are not offered.
    static const char *const Drivers[] = { "GTiff", "PNG", "JPEG", nullptr };
    const QByteArray Name = QFile::encodeName(Path);
    CPLErrorReset();
    GDALDriverH Driver = GDALIdentifyDriverEx(Name.constData(), GDAL_OF_RASTER, Drivers, nullptr);
    if (!Driver) {
        Opened.Problem = TMapOpenProblem::UnknownFormat;
        return Opened;
    }
    auto *Set = GDALDataset::FromHandle(GDALOpenEx(
            Name.constData(), GDAL_OF_RASTER | GDAL_OF_READONLY, Drivers, nullptr, nullptr));
    if (!Set) {
        Opened.Problem = TMapOpenProblem::Damaged;
        Opened.Detail = LastGdalMessage();
        return Opened;
    }
    Opened.Pages = 1;
    const auto Refuse = [&](TMapOpenProblem Problem) {
        GDALClose(Set);
        Opened.Problem = Problem;
        return std::move(Opened);
    };
    if (Page != 1)
        return Refuse(TMapOpenProblem::PageOutOfRange);
    const int Width = Set->GetRasterXSize(), Height = Set->GetRasterYSize();
    if (Set->GetRasterCount() < 1 || Width < 1 || Height < 1)
        return Refuse(TMapOpenProblem::Damaged);
    // The smallest level there is, the file or its smallest overview, is what the whole map
    // fitted in the window is read from.
    GDALRasterBand *First = Set->GetRasterBand(1);
    double Smallest = static_cast<double>(Width) * Height;
    for (int I = 0; I < First->GetOverviewCount(); ++I)
        if (GDALRasterBand *Overview = First->GetOverview(I))
            Smallest = std::min(Smallest,
                                static_cast<double>(Overview->GetXSize()) * Overview->GetYSize());
    if (Smallest > MaxPixelsRead)
        return Refuse(TMapOpenProblem::TooLarge);
    TMapInfo Info;
    Info.Size = QSizeF(Width, Height);
    Info.Format = QString::fromUtf8(Set->GetDriver()->GetDescription());
    // PNG and JPEG are read from their start, whole, for the first fitted picture anyway: read
    // once small now, so that a file cut short is refused here, not left as an empty view.
    if (Info.Format == QLatin1String("PNG") || Info.Format == QLatin1String("JPEG")) {
        const int W = std::max(1, std::min(Width, 64)), H = std::max(1, std::min(Height, 64));
        std::vector<unsigned char> Probe(std::size_t(W) * std::size_t(H));
        CPLErrorReset();
        if (First->RasterIO(GF_Read, 0, 0, Width, Height, Probe.data(), W, H, GDT_Byte, 0, 0)
                    != CE_None
            || CPLGetLastErrorType() >= CE_Failure) {
            Opened.Detail = LastGdalMessage();
            return Refuse(TMapOpenProblem::Damaged);
        }
    }
    ReadResolution(*Set, Info);
    ReadGeoreference(*Set, Info);
    Opened.File = std::make_unique<TRasterFile>(Set, Info);
    return Opened;
}

class TReader : public TMapReader
{
public:
    TReader()
    {
        // No side files written beside the user's maps (GDAL's .aux.xml), no messages on the
        // terminal: a file's problem is the window's to say.
        CPLSetConfigOption("GDAL_PAM_ENABLED", "NO");
        CPLSetErrorHandler(CPLQuietErrorHandler);
        GDALSetCacheMax64(static_cast<GIntBig>(CacheMegabytes) * 1024 * 1024);
        GDALAllRegister();
        Poppler::setDebugErrorFunction([](const QString &, const QVariant &) {}, QVariant());
        WarmPoppler();
    }

    // Poppler builds some of its process-wide state (its colour management's) on the first
    // page it draws, unguarded: drawn once here, on the loading thread, before a view's
    // worker thread and the window's thread can ever draw at the same time.
    static void WarmPoppler()
    {
        static const char Blank[] = "%PDF-1.4\n"
                                    "1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
                                    "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
                                    "3 0 obj << /Type /Page /Parent 2 0 R "
                                    "/MediaBox [0 0 72 72] >> endobj\n"
                                    "trailer << /Root 1 0 R >>\n%%EOF\n";
        if (std::unique_ptr<Poppler::Document> Document =
                    Poppler::Document::loadFromData(QByteArray(Blank, sizeof Blank - 1)))
            if (std::unique_ptr<Poppler::Page> Page = Document->page(0))
                Page->renderToImage(1, 1);
    }

    TMapOpened Open(const QString &Path, int Page) override
    {
        const QFileInfo File(Path);
        if (!File.isFile() || !File.isReadable()) {
            TMapOpened Opened;
            Opened.Problem = TMapOpenProblem::Unreadable;
            return Opened;
        }
        // GDAL finds a world file (.pgw, .jgw, .tfw, .wld) beside the image itself.
        return IsPdf(Path) ? OpenPdf(Path, Page) : OpenRaster(Path, Page);
    }

    QString Libraries() const override
    {
        return QStringLiteral("GDAL %1, poppler %2")
                .arg(QString::fromUtf8(GDALVersionInfo("RELEASE_NAME")),
                     Poppler::Version::string());
    }
};

} // namespace

extern "C" Q_DECL_EXPORT TMapReader *mittakaava_map_reader(int Version)
{
    if (Version != MapModuleVersion)
        return nullptr;
    static TReader Reader;
    return &Reader;
}

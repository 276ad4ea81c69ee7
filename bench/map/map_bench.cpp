// The map window on large scans: a synthetic A1 sheet scanned at 600 dpi (14031 x 19866
// pixels, RGB, a tiled TIFF written by make_scan through GDAL), with and without overviews,
// and an A3 sheet at the same resolution for how the cost grows, and a vector map on an A1 PDF
// page (20 000 polylines, 2 000 labels), drawn by poppler at every zoom. Each file is measured in a
// fresh process that links no GDAL of its own: the first opening of the map window (the module
// and its libraries loaded), the time to the first fitted picture, zoom steps, pan steps at
// full zoom, and the peak resident size.
//
//   map_bench [DIR]          makes the scans in DIR (a temporary folder when none) and measures
//   map_bench --measure FILE measures one file, one line of figures
//   map_bench --shot FILE OUT.png  the window on FILE, a line of three points measured on it,
//                            saved as a picture (to look at what the benchmark measures)
#include "app/FormMuunnos.h"
#include "numtext/DoubleSt.h"
#include "tools/map/FormKartta.h"
#include "tools/map/MapModule.h"
#include "tools/map/MapModuleLoader.h"
#include "tools/map/MapView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

double PeakMiB()
{
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    return Usage.ru_maxrss / 1024.0;
}

double CurrentMiB()
{
    std::ifstream Status("/proc/self/statm");
    long Pages = 0, Resident = 0;
    Status >> Pages >> Resident;
    return Resident * 4096.0 / (1024 * 1024);
}

// A vector map on an A1 page: 20 000 contour-like polylines of 40 points and 2 000 labels,
// drawn by QPdfWriter, so that every tile poppler draws has lines to draw.
bool MakeVectorPdf(const QString &Path)
{
    QPdfWriter Writer(Path);
    Writer.setPageSize(QPageSize(QPageSize::A1));
    Writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    Writer.setResolution(600);
    QPainter Painter(&Writer);
    const QRect Page = Painter.viewport();
    std::uint32_t Seed = 12345;
    const auto Next = [&Seed] {
        Seed = Seed * 1664525u + 1013904223u;
        return (Seed >> 8) / double(1 << 24);
    };
    Painter.setPen(QPen(QColor(170, 110, 60), 3));
    for (int Line = 0; Line < 20000; ++Line) {
        QPolygonF Points;
        QPointF At(Next() * Page.width(), Next() * Page.height());
        for (int I = 0; I < 40; ++I) {
            Points << At;
            At += QPointF((Next() - 0.5) * 120, (Next() - 0.5) * 120);
        }
        Painter.drawPolyline(Points);
    }
    Painter.setPen(Qt::black);
    for (int Label = 0; Label < 2000; ++Label)
        Painter.drawText(QPointF(Next() * Page.width(), Next() * Page.height()),
                         QStringLiteral("Korkeus %1").arg(Label));
    return Painter.end();
}

int Measure(int argc, char **argv, const QString &Path)
{
    QApplication Application(argc, argv);
    LoadDecimalSeparator();
    TFormMuunnos Main;
    Main.show();
    QApplication::processEvents();
    const double Before = CurrentMiB();

    // The first opening of the map window: the command builds it and loads the module.
    QElapsedTimer Clock;
    Clock.start();
    Main.Kartta1Click(nullptr);
    auto *Window = Main.findChild<TFormKartta *>();
    if (!Window || !LoadMapModule().Reader) {
        std::fprintf(stderr, "no map window or module\n");
        return 1;
    }
    QApplication::processEvents();
    const double FirstOpenMs = Clock.nsecsElapsed() / 1e6;
    const double ModuleMiB = CurrentMiB() - Before;

    TMapView *View = Window->View();
    Clock.restart();
    if (!Window->OpenFile(Path, 1))
        return 1;
    View->RenderShown();
    const double FirstPictureMs = Clock.nsecsElapsed() / 1e6;
    const int FittedTiles = View->TilesRendered();

    // Zoom steps from the fit to full zoom (1.25 each), each picture whole.
    Clock.restart();
    int ZoomSteps = 0;
    const int TilesBeforeZoom = View->TilesRendered();
    while (View->Zoom() < 1) {
        View->ZoomBy(1.25);
        View->RenderShown();
        ++ZoomSteps;
    }
    const double ZoomStepMs = Clock.nsecsElapsed() / 1e6 / std::max(1, ZoomSteps);
    // A tile drawn on the window's thread: what the window waited between events before the
    // page had a worker.
    const double TileMs =
            ZoomStepMs * ZoomSteps / std::max(1, View->TilesRendered() - TilesBeforeZoom);

    // Pan steps at full zoom: a quarter of the view each, along a row, then down and back.
    View->SetZoom(1);
    View->CentreOn(QPointF(View->width(), View->height()));
    const int Steps = 60;
    Clock.restart();
    for (int Step = 0; Step < Steps; ++Step) {
        const QPointF By =
                Step < 40 ? QPointF(-View->width() / 4.0, 0) : QPointF(0, -View->height() / 4.0);
        View->PanBy(By);
        View->RenderShown();
    }
    const double PanStepMs = Clock.nsecsElapsed() / 1e6 / Steps;
    const TMapInfo &Info = View->File()->Info();
    std::printf("%s\t%.0fx%.0f\t%d\t%.1f\t%.1f\t%.1f\t%d\t%.2f\t%.2f\t%.1f\t%.1f\n",
                qPrintable(QFileInfo(Path).fileName()), Info.Size.width(), Info.Size.height(),
                View->width(), FirstOpenMs, ModuleMiB, FirstPictureMs, FittedTiles, ZoomStepMs,
                PanStepMs, Before, PeakMiB());
    if (!Info.Vector)
        return 0;

    // A PDF page as the window zooms it: the paint shows the other zooms' tiles scaled and the
    // page's worker thread draws the new ones. Steps of 1.3 from the fit, zooms not drawn
    // above: what the paint makes the window wait, and when the last tile is in.
    View->Fit();
    QApplication::processEvents();
    double WaitMs = 0, FollowMs = 0, LongestWaitMs = 0;
    int Aside = View->TilesDrawnAside(), Waits = 0;
    while (View->Zoom() < 1) {
        View->ZoomBy(1.3);
        Clock.restart();
        View->repaint();
        const double Waited = Clock.nsecsElapsed() / 1e6;
        WaitMs += Waited;
        LongestWaitMs = std::max(LongestWaitMs, Waited);
        // The event loop as the window runs it, the tiles coming in as events.
        while (View->MissingShown() > 0)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        FollowMs += Clock.nsecsElapsed() / 1e6;
        ++Waits;
    }
    Aside = View->TilesDrawnAside() - Aside;
    std::printf("%s\tworker\tzoom steps %d\tpaint waits %.2f ms a step (longest %.2f)\t"
                "tiles in %.0f ms a step\ttiles by the worker %d\t"
                "a tile on the window's thread %.0f ms\twait x %.4f\n",
                qPrintable(QFileInfo(Path).fileName()), Waits, WaitMs / std::max(1, Waits),
                LongestWaitMs, FollowMs / std::max(1, Waits), Aside, TileMs,
                LongestWaitMs / TileMs);
    return 0;
}

int Shot(int argc, char **argv, const QString &Path, const QString &Out)
{
    QApplication Application(argc, argv);
    LoadDecimalSeparator();
    TFormMuunnos Main;
    Main.show();
    Main.Kartta1Click(nullptr);
    auto *Window = Main.findChild<TFormKartta *>();
    if (!Window || !Window->OpenFile(Path, 1))
        return 1;
    TMapView *View = Window->View();
    const QSizeF Size = View->File()->Info().Size;
    for (const QPointF &At : { QPointF(0.2, 0.2), QPointF(0.7, 0.25), QPointF(0.6, 0.7) })
        emit View->PointAdded(QPointF(At.x() * Size.width(), At.y() * Size.height()));
    View->RenderShown();
    QApplication::processEvents();
    return Window->grab().save(Out) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::string(argv[1]) == "--shot") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return Shot(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    if (argc == 3 && std::string(argv[1]) == "--measure") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return Measure(argc, argv, QString::fromLocal8Bit(argv[2]));
    }
    // The parent writes the vector page with Qt's PDF writer: a platform without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication Application(argc, argv);
    QTemporaryDir Temporary;
    const QString Dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : Temporary.path();
    QDir().mkpath(Dir);
    struct TScan
    {
        const char *Name;
        int Width, Height;
        bool Overviews;
    };
    // A3 and A1 at 600 dpi: 297 x 420 mm and 594 x 841 mm.
    const TScan Scans[] = {
        { "a3-600dpi-overviews.tif", 7016, 9921, true },
        { "a1-600dpi-overviews.tif", 14031, 19866, true },
        { "a3-600dpi.tif", 7016, 9921, false },
        { "a1-600dpi.tif", 14031, 19866, false },
        // A vector PDF page (points, not pixels): made here.
        { "a1-vector.pdf", 0, 0, false },
    };
    std::printf("file\tpixels\tview px\tfirst opening ms\tmodule MiB\tfirst picture ms\t"
                "tiles\tzoom step ms\tpan step ms\tbefore MiB\tpeak MiB\n");
    std::fflush(stdout);
    for (const TScan &Scan : Scans) {
        const QString Path = Dir + u'/' + QLatin1String(Scan.Name);
        if (Scan.Width == 0) {
            if (!QFileInfo::exists(Path) && !MakeVectorPdf(Path)) {
                std::fprintf(stderr, "could not write %s\n", qPrintable(Path));
                return 1;
            }
        } else if (!QFileInfo::exists(Path)) {
            QElapsedTimer Clock;
            Clock.start();
            const QString Maker =
                    QCoreApplication::applicationDirPath() + QStringLiteral("/make_scan");
            if (QProcess::execute(Maker,
                                  { Path, QString::number(Scan.Width), QString::number(Scan.Height),
                                    Scan.Overviews ? QStringLiteral("1") : QStringLiteral("0") })
                != 0) {
                std::fprintf(stderr, "could not write %s\n", qPrintable(Path));
                return 1;
            }
            std::fprintf(stderr, "%s written in %.1f s\n", Scan.Name, Clock.nsecsElapsed() / 1e9);
        }
        // Each in a process of its own: nothing cached in it, its own peak.
        QProcess Run;
        Run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        Run.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--measure"), Path });
        Run.waitForFinished(-1);
        std::fputs(Run.readAllStandardOutput().constData(), stdout);
        std::fflush(stdout);
    }
    return 0;
}

// The map printed at its scale, read back as a user sees it: the PDF the command writes is
// rendered by poppler at 400 dpi, and the lines of a map of known lengths are measured on every
// page, with the check line; the command's refusals and exit statuses.
#include "tools/map/MapPrint.h"
#include "tools/map/PrintLayout.h"
#include "tools/map/tests/TestMaps.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr double RenderDpi = 400;
constexpr double PxPerMm = RenderDpi / 25.4;

// The map: 2000 x 1500 pixels at 300 dpi of a map at 1:25 000, a line 3 pixels wide down the
// whole map at every 120th column from 60 and across it at every 120th row from 60: 10.16 mm
// apart on the map, 254 m in nature.
constexpr int MapWidth = 2000, MapHeight = 1500, Step = 120, First = 60;
constexpr double MapDpi = 300, MapScale = 25000;
constexpr double MetresPerPixel = 25.4 / MapDpi * MapScale / 1000;

bool MakeGridPng(const QString &Path)
{
    QImage Image(MapWidth, MapHeight, QImage::Format_RGB32);
    Image.fill(Qt::white);
    Image.setDotsPerMeterX(static_cast<int>(std::lround(MapDpi / 0.0254)));
    Image.setDotsPerMeterY(static_cast<int>(std::lround(MapDpi / 0.0254)));
    QPainter Painter(&Image);
    for (int X = First; X < MapWidth; X += Step)
        Painter.fillRect(X - 1, 0, 3, MapHeight, Qt::black);
    for (int Y = First; Y < MapHeight; Y += Step)
        Painter.fillRect(0, Y - 1, MapWidth, 3, Qt::black);
    Painter.end();
    return Image.save(Path, "PNG");
}

// A vector map all over an A4 page: lines 0.3 mm wide every 10 mm both ways, from edge to
// edge, so that anything of the page drawn outside a print page's part shows; without Lines the
// same page blank.
constexpr double GridPdfMm = 10;
bool MakeGridPdf(const QString &Path, bool Lines)
{
    QPdfWriter Writer(Path);
    Writer.setPageSize(QPageSize(QPageSize::A4));
    Writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    Writer.setResolution(1200);
    QPainter Painter(&Writer);
    const double PerMm = 1200 / 25.4;
    Painter.setPen(QPen(Qt::black, 0.3 * PerMm, Qt::SolidLine, Qt::FlatCap));
    for (double At = GridPdfMm; Lines && At < 297; At += GridPdfMm) {
        if (At < 210)
            Painter.drawLine(QPointF(At, 0) * PerMm, QPointF(At, 297) * PerMm);
        Painter.drawLine(QPointF(0, At) * PerMm, QPointF(210, At) * PerMm);
    }
    return Painter.end();
}

// An A4 page turned a quarter clockwise by its /Rotate, as a scanner or a map maker saves a
// landscape sheet: upright it is 297 x 210 mm, and its line (30 to 130 mm from the left, 50 mm
// from the top as written) stands upright 50 mm from the right edge, 30 to 130 mm from the top.
bool MakeTurnedPdf(const QString &Path)
{
    const double K = 72 / 25.4, Y = 842 - 50 * K;
    const QByteArray Content = QStringLiteral("%1 w 0 J %2 %3 m %4 %3 l S\n")
                                       .arg(0.3 * K, 0, 'f', 3)
                                       .arg(30 * K, 0, 'f', 3)
                                       .arg(Y, 0, 'f', 3)
                                       .arg(130 * K, 0, 'f', 3)
                                       .toLatin1();
    const QByteArrayList Objects = {
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Rotate 90 /Contents 4 0 R >>",
        "<< /Length " + QByteArray::number(Content.size()) + " >>\nstream\n" + Content + "endstream"
    };
    QByteArray Body = "%PDF-1.4\n";
    QByteArrayList Offsets;
    for (qsizetype I = 0; I < Objects.size(); ++I) {
        Offsets << QByteArray::number(Body.size()).rightJustified(10, '0');
        Body += QByteArray::number(I + 1) + " 0 obj\n" + Objects[I] + "\nendobj\n";
    }
    const qsizetype Xref = Body.size();
    Body += "xref\n0 5\n0000000000 65535 f \n";
    for (const QByteArray &Offset : Offsets)
        Body += Offset + " 00000 n \n";
    Body += "trailer\n<< /Size 5 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(Xref)
            + "\n%%EOF\n";
    QFile File(Path);
    return File.open(QIODevice::WriteOnly) && File.write(Body) == Body.size();
}

struct TRun
{
    int Status = -1;
    QString Out, Err;
};

// The program run with Arguments; with Module, the map module looked for there.
TRun RunProgram(const QStringList &Arguments, const QString &Module = {})
{
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    if (!Module.isEmpty())
        Env.insert(QStringLiteral("MITTAKAAVA_MAP_MODULE"), Module);
    for (const char *Name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE" })
        Env.remove(QString::fromLatin1(Name));
    Env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("fi"));
    Env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=/nonexistent/mittakaava-test"));
    QProcess Program;
    Program.setProcessEnvironment(Env);
    Program.start(QStringLiteral(MITTAKAAVA_PROGRAM), Arguments);
    TRun Result;
    if (!Program.waitForFinished(120000))
        return Result;
    Result.Status = Program.exitStatus() == QProcess::NormalExit ? Program.exitCode() : -1;
    Result.Out = QString::fromUtf8(Program.readAllStandardOutput());
    Result.Err = QString::fromUtf8(Program.readAllStandardError());
    return Result;
}

// Page Page (from 1) of the PDF at Path as poppler draws it, in grey.
QImage RenderPage(const QString &Path, int Page)
{
    const QString Base = Path + QStringLiteral("-page%1").arg(Page);
    QProcess Poppler;
    Poppler.start(QStringLiteral("pdftoppm"),
                  { QStringLiteral("-r"), QString::number(RenderDpi), QStringLiteral("-gray"),
                    QStringLiteral("-f"), QString::number(Page), QStringLiteral("-l"),
                    QString::number(Page), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                    Path, Base });
    if (!Poppler.waitForFinished(120000) || Poppler.exitCode() != 0)
        return {};
    QImage Image(Base + QStringLiteral(".png"));
    QFile::remove(Base + QStringLiteral(".png"));
    return Image;
}

// The pages of the pictures in the PDF at Path, one per picture, as pdfimages lists them.
std::vector<int> PdfPictures(const QString &Path)
{
    QProcess Images;
    Images.start(QStringLiteral("pdfimages"), { QStringLiteral("-list"), Path });
    if (!Images.waitForFinished(60000) || Images.exitCode() != 0)
        return { -1 };
    // Two lines of headings, then a line per picture starting with its page.
    std::vector<int> Pages;
    const QStringList Lines =
            QString::fromUtf8(Images.readAllStandardOutput()).trimmed().split(u'\n');
    for (qsizetype I = 2; I < Lines.size(); ++I)
        Pages.push_back(Lines[I].simplified().section(u' ', 0, 0).toInt());
    return Pages;
}

int PdfPages(const QString &Path)
{
    QProcess Info;
    Info.start(QStringLiteral("pdfinfo"), { Path });
    if (!Info.waitForFinished(60000))
        return -1;
    for (const QString &Line : QString::fromUtf8(Info.readAllStandardOutput()).split(u'\n'))
        if (Line.startsWith(QLatin1String("Pages:")))
            return Line.mid(6).trimmed().toInt();
    return -1;
}

QString PdfWords(const QString &Path)
{
    QProcess Text;
    Text.start(QStringLiteral("pdftotext"),
               { QStringLiteral("-layout"), Path, QStringLiteral("-") });
    if (!Text.waitForFinished(60000))
        return {};
    return QString::fromUtf8(Text.readAllStandardOutput());
}

// The dark runs crossing the line at Across (mm) between From and To (mm), along X (a row) or
// along Y (a column): each run's first and last pixel, in mm. Runs that touch either end are
// cut by it and left out.
struct TRunMm
{
    double From, To;
    double Centre() const { return (From + To) / 2; }
    double Length() const { return To - From; }
};
std::vector<TRunMm> DarkRuns(const QImage &Image, bool AlongX, double Across, double From,
                             double To)
{
    std::vector<TRunMm> Found;
    const int Fixed = int(std::lround(Across * PxPerMm));
    const int Start = int(std::ceil(From * PxPerMm)), End = int(std::floor(To * PxPerMm));
    int Begun = -1;
    for (int I = Start; I <= End + 1; ++I) {
        const bool Dark =
                I <= End && qGray(AlongX ? Image.pixel(I, Fixed) : Image.pixel(Fixed, I)) < 128;
        if (Dark && Begun < 0)
            Begun = I;
        else if (!Dark && Begun >= 0) {
            if (Begun > Start && I - 1 < End)
                Found.push_back({ Begun / PxPerMm, I / PxPerMm });
            Begun = -1;
        }
    }
    return Found;
}

// Crop marks: 5 mm lines 1 mm off each corner of the part drawn, along its edges; whether each
// is one run of 5 mm.
bool CropMarksWhole(const QImage &Image, const TPrintPage &P)
{
    for (const double X : { P.X, P.X + P.Width })
        for (const double Y : { P.Y, P.Y + P.Height }) {
            const double Out = X == P.X ? -1 : 1, Down = Y == P.Y ? -1 : 1;
            const double X1 = X + Out * 0.5, X2 = X + Out * 8;
            const std::vector<TRunMm> Across =
                    DarkRuns(Image, true, Y, std::min(X1, X2), std::max(X1, X2));
            const double Y1 = Y + Down * 0.5, Y2 = Y + Down * 8;
            const std::vector<TRunMm> Along =
                    DarkRuns(Image, false, X, std::min(Y1, Y2), std::max(Y1, Y2));
            if (Across.size() != 1 || Along.size() != 1 || std::abs(Across[0].Length() - 5) > 0.1
                || std::abs(Along[0].Length() - 5) > 0.1)
                return false;
        }
    return true;
}

// The layout the command makes for the grid map, as the core lays it out.
TPrintLayout GridLayout(double Scale, bool Landscape, double Overlap, double Measured,
                        const TMapRect &Area)
{
    TPrintRequest Q;
    Q.Area = Area;
    Q.MeasuredMm = Measured;
    Q.MetresPerPixelX = Q.MetresPerPixelY = MetresPerPixel;
    Q.Scale = Scale;
    Q.Paper = PrintPaperNamed("A4");
    Q.Landscape = Landscape;
    Q.OverlapMm = Overlap;
    return LayOutPrint(Q);
}

// A map row or column of the grid lines to page mm: the centre of the 3 pixels about it.
double PageMm(double MapPixel, double MapFrom, double PageFrom, double MmPerPixel)
{
    return PageFrom + (MapPixel + 0.5 - MapFrom) * MmPerPixel;
}

// Where a line between grid lines crosses a page: the middle between two grid lines inside the
// page's part, in map pixels.
std::optional<double> BetweenLines(double From, double To)
{
    for (int Line = First; Line + Step < To; Line += Step)
        if (Line + Step / 2 > From + 5 && Line + Step / 2 < To - 5)
            return Line + Step / 2 + 0.5;
    return std::nullopt;
}

} // namespace

class TMapPrintTest : public QObject
{
    Q_OBJECT

    QTemporaryDir Dir;

    QString At(const QString &Name) const { return Dir.filePath(Name); }

private slots:
    void initTestCase()
    {
        for (const char *Tool : { "pdftoppm", "pdfinfo", "pdftotext" })
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(Tool)).isEmpty(),
                     "poppler-utils is needed: bash scripts/setup --test");
        QVERIFY(Dir.isValid());
        QVERIFY(MakeGridPng(At(QStringLiteral("grid.png"))));
        QVERIFY(TestMaps::MakeGeoTiff(At(QStringLiteral("nodpi.tif")).toStdString(), 3067, 2,
                                      500000, 6700000));
        QVERIFY(MakeGridPdf(At(QStringLiteral("grid.pdf")), true));
        QVERIFY(MakeGridPdf(At(QStringLiteral("blank.pdf")), false));
        QFile Text(At(QStringLiteral("text.png")));
        QVERIFY(Text.open(QIODevice::WriteOnly));
        Text.write("not a picture\n");
    }

    void trueSize_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<double>("overlap");
        QTest::addColumn<double>("measured");
        QTest::addColumn<QString>("area");
        QTest::addColumn<int>("pages");
        QTest::addRow("1:25 000 on one page") << 25000.0 << true << 10.0 << 100.0 << QString() << 1;
        QTest::addRow("1:10 000 across pages")
                << 10000.0 << false << 10.0 << 100.0 << QString() << 6;
        QTest::addRow("1:10 000 overlap 30 mm")
                << 10000.0 << false << 30.0 << 100.0 << QString() << 6;
        // A printer that printed the check line 97 mm: all 100/97 larger, so that it prints true.
        QTest::addRow("1:25 000 measured 97 mm")
                << 25000.0 << true << 10.0 << 97.0 << QString() << 1;
        QTest::addRow("1:10 000 of an area")
                << 10000.0 << false << 10.0 << 100.0 << QStringLiteral("100,130,1250,1000") << 2;
    }
    // Every grid line on every page is where the layout puts it and its neighbour is 254 m /
    // the scale away, within 0.1 mm; the check line is 100 mm on every page, the overview's too;
    // where pages overlap, the same lines lie in the strip of both.
    void trueSize()
    {
        QFETCH(double, scale);
        QFETCH(bool, landscape);
        QFETCH(double, overlap);
        QFETCH(double, measured);
        QFETCH(QString, area);
        QFETCH(int, pages);
        const QString Pdf =
                At(QStringLiteral("%1.pdf").arg(QString::fromLatin1(QTest::currentDataTag())));
        QStringList Arguments = {
            QStringLiteral("--print-map"), At(QStringLiteral("grid.png")),
            QStringLiteral("--map-scale"), QStringLiteral("1:25 000"),
            QStringLiteral("--scale"),     QStringLiteral("1:%1").arg(scale, 0, 'f', 0),
            QStringLiteral("--overlap"),   QString::number(overlap),
            QStringLiteral("--output"),    Pdf
        };
        if (landscape)
            Arguments << QStringLiteral("--landscape");
        if (measured != 100)
            Arguments << QStringLiteral("--measured") << QString::number(measured);
        TMapRect Area{ 0, 0, MapWidth, MapHeight };
        if (!area.isEmpty()) {
            Arguments << QStringLiteral("--area") << area;
            const QStringList Corners = area.split(u',');
            Area = { Corners[0].toDouble(), Corners[1].toDouble(), Corners[2].toDouble(),
                     Corners[3].toDouble() };
        }
        const TRun Run = RunProgram(Arguments);
        QCOMPARE(Run.Err, QString());
        QCOMPARE(Run.Status, 0);
        QCOMPARE(Run.Out, QString());

        const TPrintLayout L = GridLayout(scale, landscape, overlap, measured, Area);
        const double Correction = 100 / measured;
        QCOMPARE(L.Problem, TPrintProblem::None);
        QCOMPARE(L.PageCount(), pages);
        const int Overview = pages > 1 ? 1 : 0;
        QCOMPARE(PdfPages(Pdf), pages + Overview);
        const double Apart = Step * MetresPerPixel * 1000 / scale * Correction;
        const QString Words = PdfWords(Pdf);
        // The digits grouped by a no-break space, which poppler may give as a space.
        const QString Written = QStringLiteral("Mittakaava 1:%1\u00a0000").arg(scale / 1000);
        QVERIFY2(Words.count(Written) + Words.count(QString(Written).replace(u'\u00a0', u' '))
                         == pages + Overview,
                 qPrintable(Words.left(400)));
        QVERIFY(Words.contains(QStringLiteral("Tulosta todellisessa koossa (100 %)")));

        double Checked = 0, Worst = 0;
        std::vector<std::vector<TRunMm>> Columns(static_cast<std::size_t>(pages)),
                Rows(static_cast<std::size_t>(pages));
        for (int PdfPage = 1; PdfPage <= pages + Overview; ++PdfPage) {
            const QImage Image = RenderPage(Pdf, PdfPage);
            QVERIFY(!Image.isNull());
            // The paper's size, to the whole point a PDF page is measured in.
            QVERIFY(std::abs(Image.width() / PxPerMm - L.PaperWidth) <= 25.4 / 72);
            QVERIFY(std::abs(Image.height() / PxPerMm - L.PaperHeight) <= 25.4 / 72);
            // The check line: one run of 100 mm (times the correction).
            const std::vector<TRunMm> Check =
                    DarkRuns(Image, true, L.CheckY, L.CheckX - 2, L.CheckX + 100 * Correction + 2);
            QCOMPARE(int(Check.size()), 1);
            QVERIFY2(std::abs(Check[0].Length() - 100 * Correction) <= 0.1,
                     qPrintable(QString::number(Check[0].Length())));
            QVERIFY(std::abs(Check[0].From - L.CheckX) <= 0.1);
            if (PdfPage <= Overview)
                continue;
            const TPrintPage &P = L.Pages[std::size_t(PdfPage - 1 - Overview)];
            QVERIFY2(CropMarksWhole(Image, P), qPrintable(QString::fromStdString(P.Label)));
            // Where the next page's overlap begins: a tick above and below the frame, clear of
            // the page's label under it.
            if (P.Column + 1 < L.Columns) {
                const double X = P.X + P.Width - overlap;
                QCOMPARE(int(DarkRuns(Image, false, X, P.Y - 3.5, P.Y - 0.5).size()), 1);
                QCOMPARE(int(DarkRuns(Image, false, X, P.Y + P.Height + 0.5, P.Y + P.Height + 3.5)
                                     .size()),
                         1);
            }
            // Down the columns, across a row between two grid rows; then the other way.
            for (const bool AlongX : { true, false }) {
                const double From = AlongX ? P.Map.Y0 : P.Map.X0, To = AlongX ? P.Map.Y1 : P.Map.X1;
                const std::optional<double> Between = BetweenLines(From, To);
                QVERIFY(Between);
                const double Across = AlongX ? PageMm(*Between - 0.5, P.Map.Y0, P.Y, L.MmPerPixelY)
                                             : PageMm(*Between - 0.5, P.Map.X0, P.X, L.MmPerPixelX);
                const double Edge0 = AlongX ? P.X : P.Y;
                const double Edge1 = Edge0 + (AlongX ? P.Width : P.Height);
                const std::vector<TRunMm> Found = DarkRuns(Image, AlongX, Across, Edge0, Edge1);
                // Each line where the layout puts it.
                std::vector<double> Expected;
                const double MapFrom = AlongX ? P.Map.X0 : P.Map.Y0;
                const double MapTo = AlongX ? P.Map.X1 : P.Map.Y1;
                const double Mm = AlongX ? L.MmPerPixelX : L.MmPerPixelY;
                for (int Line = First; Line < (AlongX ? MapWidth : MapHeight); Line += Step) {
                    const double Centre = PageMm(Line, MapFrom, Edge0, Mm);
                    if (Line - 1.5 > MapFrom + 0.1 && Line + 1.5 < MapTo - 0.1)
                        Expected.push_back(Centre);
                }
                QCOMPARE(Found.size(), Expected.size());
                QVERIFY(Found.size() >= 2);
                for (std::size_t I = 0; I < Found.size(); ++I) {
                    Worst = std::max(Worst, std::abs(Found[I].Centre() - Expected[I]));
                    QVERIFY2(std::abs(Found[I].Centre() - Expected[I]) <= 0.1,
                             qPrintable(QStringLiteral("%1 at %2 mm, laid out %3 mm")
                                                .arg(QString::fromStdString(P.Label))
                                                .arg(Found[I].Centre())
                                                .arg(Expected[I])));
                    if (I > 0) {
                        const double Length = Found[I].Centre() - Found[I - 1].Centre();
                        Worst = std::max(Worst, std::abs(Length - Apart));
                        QVERIFY2(std::abs(Length - Apart) <= 0.1,
                                 qPrintable(QStringLiteral("%1: %2 mm, not %3")
                                                    .arg(QString::fromStdString(P.Label))
                                                    .arg(Length)
                                                    .arg(Apart)));
                        ++Checked;
                    }
                }
                (AlongX ? Columns : Rows)[std::size_t(PdfPage - 1 - Overview)] = Found;
            }
        }
        // The overlap: the lines in the last Overlap mm of a page lie in the first Overlap mm
        // of its neighbour to the right (below), at the same place in the strip.
        for (const TPrintPage &P : L.Pages) {
            const std::size_t Index = std::size_t(P.Row * L.Columns + P.Column);
            for (const bool Right : { true, false }) {
                if (Right ? P.Column + 1 >= L.Columns : P.Row + 1 >= L.Rows)
                    continue;
                const std::size_t Next = Right ? Index + 1 : Index + std::size_t(L.Columns);
                const std::vector<TRunMm> &Here = (Right ? Columns : Rows)[Index];
                const std::vector<TRunMm> &There = (Right ? Columns : Rows)[Next];
                const double Frame = Right ? L.FrameWidth : L.FrameHeight;
                const double Edge = Right ? P.X : P.Y;
                std::vector<double> A, B;
                for (const TRunMm &R : Here)
                    if (R.Centre() - Edge > Frame - overlap + 0.5)
                        A.push_back(R.Centre() - Edge - (Frame - overlap));
                for (const TRunMm &R : There)
                    if (R.Centre() - Edge < overlap - 0.5)
                        B.push_back(R.Centre() - Edge);
                // A line cut by a page's edge is not found there: compare the whole ones.
                if (overlap > Apart) {
                    QVERIFY2(!A.empty(), qPrintable(QString::fromStdString(P.Label)));
                }
                for (const double X : A) {
                    bool Matched = false;
                    for (const double Y : B)
                        Matched = Matched || std::abs(X - Y) <= 0.1;
                    QVERIFY2(Matched || X > overlap - 1,
                             qPrintable(QStringLiteral("%1: %2 mm into the overlap")
                                                .arg(QString::fromStdString(P.Label))
                                                .arg(X)));
                }
            }
        }
        qInfo("1:%.0f: %.0f lengths between lines checked, each %.4f mm; the worst off by "
              "%.4f mm",
              scale, Checked, Apart, Worst);
    }

    // A GeoTIFF of 2 m pixels at 254 dpi is a map at 1:20 000: printed so without a scale
    // typed, its 800-pixel line (1600 m) is 80 mm; in Web Mercator at 60° N the pixels are
    // half as long in nature: the map is at 1:10 000, the page says at which latitude it was
    // corrected, and the line (800 m) is 80 mm again.
    void geoTiff_data()
    {
        QTest::addColumn<int>("epsg");
        QTest::addColumn<double>("centreY");
        QTest::addColumn<QString>("scaleWords");
        QTest::addColumn<double>("lineMm");
        QTest::addColumn<QString>("latitude");
        QTest::addRow("EPSG:3067")
                << 3067 << 6700000.0 << QStringLiteral("1:20 000") << 80.0 << QString();
        QTest::addRow("Web Mercator at 60 N")
                << 3857 << TestMaps::MercatorNorthing(60) << QStringLiteral("1:10 000") << 80.0
                << QStringLiteral("leveysasteella 60");
    }
    void geoTiff()
    {
        QFETCH(int, epsg);
        QFETCH(double, centreY);
        QFETCH(QString, scaleWords);
        QFETCH(double, lineMm);
        QFETCH(QString, latitude);
        const QString Tiff = At(QStringLiteral("geo-%1.tif").arg(epsg));
        QVERIFY(TestMaps::MakeGeoTiff(Tiff.toStdString(), epsg, 2, 500000, centreY,
                                      TestMaps::GeoSize, 254));
        const QString Pdf = At(QStringLiteral("geo-%1.pdf").arg(epsg));
        const TRun Run = RunProgram(
                { QStringLiteral("--print-map"), Tiff, QStringLiteral("--output"), Pdf });
        QCOMPARE(Run.Err, QString());
        QCOMPARE(Run.Status, 0);
        QCOMPARE(PdfPages(Pdf), 1);
        const QString Words = PdfWords(Pdf).replace(u'\u00a0', u' ');
        QVERIFY2(Words.contains(QStringLiteral("Mittakaava ") + scaleWords), qPrintable(Words));
        if (!latitude.isEmpty())
            QVERIFY2(Words.contains(latitude), qPrintable(Words));

        const QImage Image = RenderPage(Pdf, 1);
        QVERIFY(!Image.isNull());
        // The line's rows 499 to 501 of the map, 0.1 mm to the pixel at 1:20 000 (at 1:10 000
        // Web Mercator's pixels are 1 m: 0.1 mm too).
        const double Y = PrintMarginMm + 500.5 * 0.1;
        const std::vector<TRunMm> Found = DarkRuns(Image, true, Y, PrintMarginMm - 1, 200);
        QCOMPARE(int(Found.size()), 1);
        qInfo("%s: the line is %.4f mm, from %.4f mm", QTest::currentDataTag(), Found[0].Length(),
              Found[0].From);
        QVERIFY2(std::abs(Found[0].Length() - lineMm) <= 0.1,
                 qPrintable(QString::number(Found[0].Length())));
        QVERIFY(std::abs(Found[0].From - (PrintMarginMm + TestMaps::GeoFrom.x() * 0.1)) <= 0.1);
    }

    // A PDF page is its true size: at the map's own scale its 100 mm line prints 100 mm, at
    // half the scale 50 mm, where the page's part puts it.
    void pdfPage_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("lineMm");
        QTest::addRow("1:25 000") << 25000.0 << 100.0;
        QTest::addRow("1:50 000") << 50000.0 << 50.0;
    }
    void pdfPage()
    {
        QFETCH(double, scale);
        QFETCH(double, lineMm);
        const QString Map = At(QStringLiteral("page.pdf"));
        QVERIFY(TestMaps::MakePdf(Map));
        const QString Pdf = At(QStringLiteral("page-%1.pdf").arg(scale));
        // 150 x 100 mm of the page, in its points.
        const TRun Run = RunProgram(
                { QStringLiteral("--print-map"), Map, QStringLiteral("--map-scale=1:25000"),
                  QStringLiteral("--scale=1:%1").arg(scale, 0, 'f', 0),
                  QStringLiteral("--area=0,0,425.2,283.5"), QStringLiteral("--output"), Pdf });
        QCOMPARE(Run.Err, QString());
        QCOMPARE(Run.Status, 0);
        QCOMPARE(PdfPages(Pdf), 1);
        // The page's own drawing, not a picture of it.
        QCOMPARE(PdfPictures(Pdf), std::vector<int>());
        const QImage Image = RenderPage(Pdf, 1);
        QVERIFY(!Image.isNull());
        const double Shrink = 25000 / scale;
        const double Y = PrintMarginMm + TestMaps::PdfFrom.y() / TestMaps::PointsPerMm * Shrink;
        const std::vector<TRunMm> Found = DarkRuns(Image, true, Y, PrintMarginMm - 1, 200);
        QCOMPARE(int(Found.size()), 1);
        qInfo("%s: the line is %.4f mm", QTest::currentDataTag(), Found[0].Length());
        QVERIFY2(std::abs(Found[0].Length() - lineMm) <= 0.1,
                 qPrintable(QString::number(Found[0].Length())));
        QVERIFY(std::abs(Found[0].From - (PrintMarginMm + 30 * Shrink)) <= 0.1);
    }

    // A page turned by its /Rotate prints as it is shown, upright: the whole landscape sheet
    // at 1:50 000 is 148.5 x 105 mm, its upright line 50 mm long where the turn puts it.
    void turnedPdfPage()
    {
        const QString Map = At(QStringLiteral("turned.pdf")),
                      Pdf = At(QStringLiteral("turned-out.pdf"));
        QVERIFY(MakeTurnedPdf(Map));
        const TRun Run = RunProgram(
                { QStringLiteral("--print-map"), Map, QStringLiteral("--map-scale=1:25000"),
                  QStringLiteral("--scale=1:50000"), QStringLiteral("--output"), Pdf });
        QCOMPARE(Run.Err, QString());
        QCOMPARE(Run.Status, 0);
        QCOMPARE(PdfPictures(Pdf), std::vector<int>());
        const QImage Image = RenderPage(Pdf, 1);
        QVERIFY(!Image.isNull());
        // The frame's corners: the sheet's part is 148.5 mm across.
        TPrintPage Whole;
        Whole.X = Whole.Y = PrintMarginMm;
        Whole.Width = 148.5;
        Whole.Height = 105;
        QVERIFY(CropMarksWhole(Image, Whole));
        const std::vector<TRunMm> Found = DarkRuns(Image, false, PrintMarginMm + (297 - 50) / 2.0,
                                                   PrintMarginMm + 1, PrintMarginMm + 104);
        QCOMPARE(int(Found.size()), 1);
        QVERIFY2(std::abs(Found[0].Length() - 50) <= 0.1,
                 qPrintable(QString::number(Found[0].Length())));
        QVERIFY(std::abs(Found[0].From - (PrintMarginMm + 15)) <= 0.1);
    }

    // A vector page printed across pages: each page holds no picture (only the overview is
    // one), draws its part true to size, and nothing of the map outside its part: outside the
    // part the page is what the print of a blank map is, crop marks and words alike.
    void vectorPageClipped_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("pages");
        QTest::addRow("1:25 000 on one page") << 25000.0 << 1;
        QTest::addRow("1:10 000 across pages") << 10000.0 << 4;
    }
    void vectorPageClipped()
    {
        QFETCH(double, scale);
        QFETCH(int, pages);
        // 120 x 180 mm of the page, from (45 mm, 55 mm), in its points.
        const TMapRect Area{ 45 * TestMaps::PointsPerMm, 55 * TestMaps::PointsPerMm,
                             165 * TestMaps::PointsPerMm, 235 * TestMaps::PointsPerMm };
        const auto Print = [&](const QString &Map) {
            const QString Pdf = At(QStringLiteral("%1-%2.pdf").arg(Map).arg(scale));
            const TRun Run =
                    RunProgram({ QStringLiteral("--print-map"), At(Map + QStringLiteral(".pdf")),
                                 QStringLiteral("--map-scale=1:25000"),
                                 QStringLiteral("--scale=1:%1").arg(scale, 0, 'f', 0),
                                 QStringLiteral("--area=%1,%2,%3,%4")
                                         .arg(Area.X0, 0, 'f', 4)
                                         .arg(Area.Y0, 0, 'f', 4)
                                         .arg(Area.X1, 0, 'f', 4)
                                         .arg(Area.Y1, 0, 'f', 4),
                                 QStringLiteral("--output"), Pdf });
            return Run.Status == 0 && Run.Err.isEmpty() ? Pdf : QString();
        };
        const QString Pdf = Print(QStringLiteral("grid")), Blank = Print(QStringLiteral("blank"));
        QVERIFY(!Pdf.isEmpty() && !Blank.isEmpty());

        TPrintRequest Q;
        Q.Area = Area;
        Q.MetresPerPixelX = Q.MetresPerPixelY = 25.4 / 72 * 25;
        Q.Scale = scale;
        Q.Paper = PrintPaperNamed("A4");
        Q.Vector = true;
        const TPrintLayout L = LayOutPrint(Q);
        QCOMPARE(L.Problem, TPrintProblem::None);
        QCOMPARE(L.PageCount(), pages);
        const int Overview = pages > 1 ? 1 : 0;
        QCOMPARE(PdfPages(Pdf), pages + Overview);
        // The overview stays a picture, 150 dpi of the whole part; the pages are vectors.
        QCOMPARE(PdfPictures(Pdf), Overview ? std::vector<int>{ 1 } : std::vector<int>());
        // Every page says its scale.
        const QString Words = PdfWords(Pdf).replace(u'\u00a0', u' ');
        QCOMPARE(int(Words.count(QStringLiteral("Mittakaava 1:%1 000").arg(scale / 1000))),
                 pages + Overview);

        const double Apart = GridPdfMm * 25000 / scale;
        double Worst = 0;
        int Checked = 0;
        for (int PdfPage = Overview + 1; PdfPage <= pages + Overview; ++PdfPage) {
            const TPrintPage &P = L.Pages[std::size_t(PdfPage - 1 - Overview)];
            const QImage Image = RenderPage(Pdf, PdfPage), Empty = RenderPage(Blank, PdfPage);
            QVERIFY(!Image.isNull() && Image.size() == Empty.size());
            // Outside the part (and a pixel of its edge's smoothing) the same as the blank's.
            const QRectF Part(P.X * PxPerMm - 2, P.Y * PxPerMm - 2, P.Width * PxPerMm + 4,
                              P.Height * PxPerMm + 4);
            int Outside = 0, Differ = 0;
            for (int Y = 0; Y < Image.height(); ++Y)
                for (int X = 0; X < Image.width(); ++X)
                    if (!Part.contains(X + 0.5, Y + 0.5)) {
                        ++Outside;
                        if (std::abs(qGray(Image.pixel(X, Y)) - qGray(Empty.pixel(X, Y))) > 32)
                            ++Differ;
                    }
            QVERIFY(Outside > 0);
            // And the page's own drawing is there: crop marks, the 100 mm check line.
            QVERIFY(CropMarksWhole(Image, P));
            const std::vector<TRunMm> Check =
                    DarkRuns(Image, true, L.CheckY, L.CheckX - 2, L.CheckX + 102);
            QCOMPARE(int(Check.size()), 1);
            QVERIFY(std::abs(Check[0].Length() - 100) <= 0.1);
            QVERIFY2(Differ == 0,
                     qPrintable(QStringLiteral("%1: %2 pixels outside its part")
                                        .arg(QString::fromStdString(P.Label))
                                        .arg(Differ)));
            // Inside, the grid's lines where the layout puts them, across a row between two
            // lines and down a column between two.
            for (const bool AlongX : { true, false }) {
                const double MapFrom = (AlongX ? P.Map.X0 : P.Map.Y0) / TestMaps::PointsPerMm;
                const double MapTo = (AlongX ? P.Map.X1 : P.Map.Y1) / TestMaps::PointsPerMm;
                const double AcrossFrom = (AlongX ? P.Map.Y0 : P.Map.X0) / TestMaps::PointsPerMm;
                const double Mm = (AlongX ? L.MmPerPixelX : L.MmPerPixelY) * TestMaps::PointsPerMm;
                const double AcrossMm =
                        (AlongX ? L.MmPerPixelY : L.MmPerPixelX) * TestMaps::PointsPerMm;
                const double Edge = AlongX ? P.X : P.Y, AcrossEdge = AlongX ? P.Y : P.X;
                const double Between = (std::floor(AcrossFrom / GridPdfMm) + 1.5) * GridPdfMm;
                const double Across = AcrossEdge + (Between - AcrossFrom) * AcrossMm;
                const std::vector<TRunMm> Found =
                        DarkRuns(Image, AlongX, Across, Edge, Edge + (AlongX ? P.Width : P.Height));
                // Lines cut by the part's edge are left out; every whole one is found.
                const double End = Edge + (MapTo - MapFrom) * Mm, Half = 0.15 * 25000 / scale;
                std::vector<double> Whole;
                for (double Line = GridPdfMm; Line < 297; Line += GridPdfMm) {
                    const double Centre = Edge + (Line - MapFrom) * Mm;
                    if (Centre - Half > Edge + 0.2 && Centre + Half < End - 0.2)
                        Whole.push_back(Centre);
                }
                QVERIFY(Whole.size() >= 2);
                std::vector<double> Seen;
                for (const TRunMm &Run : Found)
                    if (Run.From > Edge + 0.1 && Run.To < End - 0.1)
                        Seen.push_back(Run.Centre());
                QCOMPARE(Seen.size(), Whole.size());
                for (std::size_t I = 0; I < Seen.size(); ++I) {
                    Worst = std::max(Worst, std::abs(Seen[I] - Whole[I]));
                    QVERIFY2(std::abs(Seen[I] - Whole[I]) <= 0.1,
                             qPrintable(QStringLiteral("%1: %2 mm, not %3")
                                                .arg(QString::fromStdString(P.Label))
                                                .arg(Seen[I])
                                                .arg(Whole[I])));
                    if (I > 0) {
                        QVERIFY(std::abs(Seen[I] - Seen[I - 1] - Apart) <= 0.1);
                        ++Checked;
                    }
                }
            }
        }
        qInfo("1:%.0f: %d lengths between lines checked, each %.1f mm; a line off by at most "
              "%.4f mm",
              scale, Checked, Apart, Worst);
    }

    // A vector page drawn by a painter stays vector: the page holds no picture, and the line
    // the painter draws across the part is where the layout puts it. A painter that cannot
    // draw leaves the page to the pixels.
    void vectorStaysVector_data()
    {
        QTest::addColumn<bool>("draws");
        QTest::addRow("painted") << true;
        QTest::addRow("painter declines") << false;
    }
    void vectorStaysVector()
    {
        QFETCH(bool, draws);
        TPrintRequest Q;
        Q.Area = { 0, 0, 425.2, 283.5 }; // 150 x 100 mm of a page, in points
        Q.MetresPerPixelX = Q.MetresPerPixelY = 25.4 / 72 * 25;
        Q.Scale = 25000;
        Q.Paper = PrintPaperNamed("A4");
        Q.Vector = true;
        TPrintJob Job;
        Job.Layout = LayOutPrint(Q);
        QCOMPARE(Job.Layout.Problem, TPrintProblem::None);
        Job.Scale = 25000;
        int Read = 0;
        const auto White = [&](const QRectF &, const QSize &Out) {
            ++Read;
            QImage Image(Out, QImage::Format_RGB32);
            Image.fill(Qt::white);
            return Image;
        };
        const auto Painter = [&](QPainter &On, const QRectF &Map, const QRectF &Target) {
            if (!draws)
                return false;
            // The map's line from (30, 50) mm, 100 mm long, in the target's millimetres.
            const double K = Target.width() / Map.width() * 72 / 25.4;
            On.setPen(QPen(Qt::black, 0.3, Qt::SolidLine, Qt::FlatCap));
            On.drawLine(QLineF(Target.x() + 30 * K, Target.y() + 50 * K, Target.x() + 130 * K,
                               Target.y() + 50 * K));
            return true;
        };
        const QString Pdf = At(QStringLiteral("vector-%1.pdf").arg(draws));
        QFile Out(Pdf);
        QVERIFY(Out.open(QIODevice::WriteOnly));
        Out.write(MapPrintPdf(Job, White, PrintWords(), Painter));
        Out.close();
        // Declined: the page read as pixels at 600 dpi, in bands.
        QVERIFY(draws ? Read == 0 : Read >= 1);
        QProcess Images;
        Images.start(QStringLiteral("pdfimages"), { QStringLiteral("-list"), Pdf });
        QVERIFY(Images.waitForFinished(60000));
        // Two lines of headings, then a line per picture.
        const int Pictures =
                int(QString::fromUtf8(Images.readAllStandardOutput()).trimmed().split(u'\n').size())
                - 2;
        QCOMPARE(Pictures, Read);
        if (draws) {
            const QImage Image = RenderPage(Pdf, 1);
            const std::vector<TRunMm> Found =
                    DarkRuns(Image, true, PrintMarginMm + 50, PrintMarginMm - 1, 200);
            QCOMPARE(int(Found.size()), 1);
            QVERIFY(std::abs(Found[0].Length() - 100) <= 0.1);
            QVERIFY(std::abs(Found[0].From - (PrintMarginMm + 30)) <= 0.1);
        }
    }

    // A module of the interface before this one (a map module left from an older program) is
    // refused as missing, by name, and never called.
    void moduleOfAnotherVersionRefused()
    {
        const QString Old = QStringLiteral(MITTAKAAVA_OLD_MAP_MODULE);
        const TRun Run = RunProgram({ QStringLiteral("--print-map"), At(QStringLiteral("grid.pdf")),
                                      QStringLiteral("--map-scale=1:25000"),
                                      QStringLiteral("--output"), At(QStringLiteral("old.pdf")) },
                                    Old);
        QCOMPARE(Run.Status, 2);
        QVERIFY2(Run.Err.contains(QStringLiteral("karttamoduulia ei ole")), qPrintable(Run.Err));
        QVERIFY2(Run.Err.contains(Old), qPrintable(Run.Err));
        QVERIFY(!QFile::exists(At(QStringLiteral("old.pdf"))));
    }

    void helpSaysIt()
    {
        const TRun Run = RunProgram({ QStringLiteral("--help") });
        QCOMPARE(Run.Status, 0);
        for (const char *Option : { "--print-map", "--map-scale", "--landscape", "--overlap",
                                    "--area", "A4|A3|Letter|Legal" })
            QVERIFY2(Run.Out.contains(QLatin1String(Option)), Option);
    }

    // The command's refusals: one line on standard error, nothing written, status 2 for what is
    // not taken and 1 for a file that cannot be written.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");
        const QString Grid = At(QStringLiteral("grid.png"));
        const QString Out = At(QStringLiteral("refused.pdf"));
        const auto Print = [&](const QStringList &More) {
            return QStringList{ QStringLiteral("--print-map"), Grid } + More;
        };
        const QString Scale = QStringLiteral("--map-scale=1:25000");
        const QString Output = QStringLiteral("--output=") + Out;
        QTest::addRow("scale not known")
                << Print({ Output }) << 2 << QStringLiteral("mittakaavaa ei tiedetä");
        QTest::addRow("scale not read") << Print({ Scale, Output, QStringLiteral("--scale=abc") })
                                        << 2 << QStringLiteral("\"abc\"");
        QTest::addRow("scale 0") << Print({ Scale, Output, QStringLiteral("--scale=0") }) << 2
                                 << QStringLiteral("\"0\"");
        QTest::addRow("scale infinite")
                << Print({ Scale, Output, QStringLiteral("--scale=1e4999") }) << 2
                << QStringLiteral("lukualueen ulkopuolella");
        QTest::addRow("no output") << Print({ Scale }) << 2 << QStringLiteral("--output");
        QTest::addRow("not a pdf") << Print({ Scale, QStringLiteral("--output=x.svg") }) << 2
                                   << QStringLiteral(".pdf");
        QTest::addRow("paper A5") << Print({ Scale, Output, QStringLiteral("--paper=A5") }) << 2
                                  << QStringLiteral("\"A5\"");
        QTest::addRow("area not four numbers")
                << Print({ Scale, Output, QStringLiteral("--area=1,2,3") }) << 2
                << QStringLiteral("X0,Y0,X1,Y1");
        QTest::addRow("area outside the map")
                << Print({ Scale, Output, QStringLiteral("--area=5000,5000,6000,6000") }) << 2
                << QStringLiteral("ei osu karttaan");
        QTest::addRow("overlap not read")
                << Print({ Scale, Output, QStringLiteral("--overlap=lots") }) << 2
                << QStringLiteral("\"lots\"");
        QTest::addRow("overlap half the frame")
                << Print({ Scale, Output, QStringLiteral("--overlap=200") }) << 2
                << QStringLiteral("Limityksen");
        QTest::addRow("measured 20 mm") << Print({ Scale, Output, QStringLiteral("--measured=20") })
                                        << 2 << QStringLiteral("50–200 mm");
        QTest::addRow("over 100 pages")
                << Print({ Scale, Output, QStringLiteral("--scale=1:1000") }) << 2
                << QStringLiteral("enintään 100");
        QTest::addRow("map missing") << QStringList{ QStringLiteral("--print-map"),
                                                     At(QStringLiteral("none.png")), Scale, Output }
                                     << 2 << QStringLiteral("none.png");
        // A georeference without a resolution measures in nature only: no scale of its own.
        QTest::addRow("georeferenced, no resolution, no scale")
                << QStringList{ QStringLiteral("--print-map"), At(QStringLiteral("nodpi.tif")),
                                Output }
                << 2 << QStringLiteral("--scale");
        QTest::addRow("map a folder")
                << QStringList{ QStringLiteral("--print-map"), Dir.path(), Scale, Output } << 2
                << QStringLiteral("ei ole tavallinen tiedosto");
        QTest::addRow("map not a map")
                << QStringList{ QStringLiteral("--print-map"), At(QStringLiteral("text.png")),
                                Scale, Output }
                << 2 << QStringLiteral("muotoa ei lueta");
        QTest::addRow("option without --print-map") << QStringList{ QStringLiteral("--overlap=5") }
                                                    << 2 << QStringLiteral("--print-map");
        QTest::addRow("cannot be written")
                << Print({ Scale, QStringLiteral("--output=/nonexistent/folder/map.pdf") }) << 1
                << QStringLiteral("/nonexistent/folder");
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, says);
        const TRun Run = RunProgram(arguments);
        QCOMPARE(Run.Status, status);
        QCOMPARE(Run.Out, QString());
        QVERIFY2(Run.Err.contains(says), qPrintable(Run.Err));
        QVERIFY2(Run.Err.count(u'\n') <= 2, qPrintable(Run.Err));
        QVERIFY(!QFile::exists(At(QStringLiteral("refused.pdf"))));
    }
};

QTEST_MAIN(TMapPrintTest)
#include "tst_mapprint.moc"

// The scale bar's sheet saved and read back as a user sees it: the PDF rendered by poppler and
// the SVG by Qt's renderer at 10 pixels to the millimetre, its check line and segments measured
// in pixels; and the command that saves it without a window.
#include "controls/FormPieces.h"
#include "controls/ToolProblemText.h"
#include "core/FileWriter.h"
#include "language/Language.h"
#include "numtext/DoubleSt.h"
#include "tests/support/FileTargets.h"
#include "tools/scalebar/ScaleBar.h"
#include "tools/scalebar/ScaleBarCommand.h"
#include "tools/scalebar/ScaleBarFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// 10 pixels to the millimetre is 254 dots per inch, since 25.4 mm make an inch. RenderPdf passes
// 254 to pdftoppm as its own literal, so a change here needs the same change there, or PDF and SVG
// are measured in different units.
constexpr int PxPerMm = 10;

// Dark pixels' runs along row Y, as [first, last + 1).
QList<QPair<int, int>> Runs(const QImage &Image, int Y)
{
    // Ends are exclusive, so a run's length is End - Start: dark pixels 3, 4 and 5 give { 3, 6 },
    // 3 pixels long. A row with no dark pixel gives an empty list. Y must lie inside the image.
    QList<QPair<int, int>> Found;
    int Start = -1;
    // X goes one step past the last pixel, and that step counts as light, so a run touching the
    // right edge is closed too. The width test stands first in the condition so that pixel() is
    // not called out of range.
    for (int X = 0; X <= Image.width(); ++X) {
        const bool Dark = X < Image.width() && qGray(Image.pixel(X, Y)) < 128;
        if (Dark && Start < 0)
            Start = X;
        else if (!Dark && Start >= 0) {
            Found.append({ Start, X });
            Start = -1;
        }
    }
    return Found;
}

int Px(double Mm)
{
    // Rounds to the nearest pixel instead of cutting off: 215.9 mm gives 2159 even if the product
    // comes out a hair below it.
    return int(std::lround(Mm * PxPerMm));
}

QImage RenderPdf(const QString &Path)
{
    // The picture is written beside the PDF and stays there: sheet.pdf gives sheet.pdf-page.png.
    // trueSize counts this file among the two it expects for a PDF.
    const QString Base = Path + QStringLiteral("-page");
    QProcess Poppler;
    // With -singlefile pdftoppm adds just ".png" to the base name and no page number, which is why
    // the name read back below is known beforehand.
    Poppler.start(QStringLiteral("pdftoppm"),
                  { QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-gray"),
                    QStringLiteral("-png"), QStringLiteral("-singlefile"), Path, Base });
    // A program that cannot start, takes more than a minute or ends with an error gives a null
    // image, which the caller must test for.
    if (!Poppler.waitForFinished(60000) || Poppler.exitCode() != 0)
        return {};
    return QImage(Base + QStringLiteral(".png"));
}

QImage RenderSvg(const QString &Path, const TSheetDrawing &Sheet)
{
    // The picture is sized from the layout, and render() stretches the drawing to fill it. The
    // width and height the SVG states for itself are therefore not measured here; svgSizeInMm
    // checks them as text.
    QSvgRenderer Renderer(Path);
    if (!Renderer.isValid())
        return {};
    QImage Image(Px(Sheet.PaperWidth), Px(Sheet.PaperHeight), QImage::Format_RGB32);
    // A new QImage holds undefined pixels and the SVG may leave its background bare, so the sheet
    // is made white before Runs looks for dark pixels.
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    Renderer.render(&Painter);
    return Image;
}

struct TRun
{
    // -1 stands for a run that did not end normally. The tests expect 0, 1 or 2, so a crash or a
    // timeout cannot pass for one of them.
    int Status = -1;
    QString Out, Err;
};

TRun RunCommand(const QStringList &Arguments, const QString &Lang = QStringLiteral("fi_FI.UTF-8"),
                const QString &Locale = {})
{
    // The child starts from the test's own environment, with the changes below. Locale, when
    // given, sets LC_ALL and so the number and measurement conventions; Lang sets just the
    // language of the words.
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    if (!Locale.isEmpty())
        Env.insert(QStringLiteral("LC_ALL"), Locale);
    // Without a display to reach, the program has to do its work without a window. QT_QPA_PLATFORM
    // goes as well, so that a platform chosen for the test run itself does not help the child.
    for (const char *Name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE" })
        Env.remove(QString::fromLatin1(Name));
    // The test's own LC_ALL (the decimal comma run) stays: the numbers follow it.
    Env.insert(QStringLiteral("LANGUAGE"), Lang.left(2));
    // No socket exists at this path, so the child cannot reach the desktop session's bus and the
    // result does not depend on what runs there.
    Env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=/nonexistent/mittakaava-test"));
    QProcess Program;
    Program.setProcessEnvironment(Env);
    Program.start(QStringLiteral(MITTAKAAVA_PROGRAM), Arguments);
    TRun Result;
    // Also taken when the program could not be started. Status is then still -1 and both texts are
    // empty.
    if (!Program.waitForFinished(60000))
        return Result;
    // exitCode() means nothing after a crash, so the exit status is looked at first.
    Result.Status = Program.exitStatus() == QProcess::NormalExit ? Program.exitCode() : -1;
    Result.Out = QString::fromUtf8(Program.readAllStandardOutput());
    Result.Err = QString::fromUtf8(Program.readAllStandardError());
    return Result;
}

// The words of a saved PDF, as poppler reads them.
QString PdfWords(const QString &Path)
{
    QProcess Text;
    // The "-" makes pdftotext write to standard output instead of to a file beside the PDF, so the
    // folder listings in the tests are not disturbed.
    Text.start(QStringLiteral("pdftotext"), { Path, QStringLiteral("-") });
    if (!Text.waitForFinished(60000))
        return {};
    return QString::fromUtf8(Text.readAllStandardOutput());
}

bool IsRoot()
{
    // The effective user decides, as it does for the kernel's permission checks.
    // commandFileTargets chooses by this how to make a folder unwritable and whether it can mount.
    return ::geteuid() == 0;
}

// The kind of file at Path, the link itself not followed.
char KindAt(const QString &Path)
{
    // lstat describes the link itself, where stat would describe what it points to. That is how
    // the tests see that a link is still a link. '-' means lstat failed, as for a path with
    // nothing there; '?' is a kind not listed, such as a socket.
    struct stat Info;
    if (::lstat(QFile::encodeName(Path).constData(), &Info) != 0)
        return '-';
    return S_ISLNK(Info.st_mode)     ? 'l'
            : S_ISCHR(Info.st_mode)  ? 'c'
            : S_ISFIFO(Info.st_mode) ? 'p'
            : S_ISDIR(Info.st_mode)  ? 'd'
            : S_ISREG(Info.st_mode)  ? 'f'
                                     : '?';
}

// A write that fails as a full disk fails.
ssize_t FullDiskWrite(int, const void *, std::size_t)
{
    // A failing write() returns -1 and leaves the reason in errno, so both are needed for the
    // caller to see a full disk.
    errno = ENOSPC;
    return -1;
}
// Just the write is replaced. Sync and close remain the system's, so a temporary file the writer
// opens is really closed.
const TFileCalls FullDisk = { FullDiskWrite, SystemFileCalls().Sync, SystemFileCalls().Close };

// What the command prints on standard error while Run runs in this process.
template <typename TRunIt>
QString StandardError(TRunIt Run)
{
    // The capture works on file descriptor 2 and not on the stdio stream, so it gets text however
    // it is printed in this process. If the temporary file cannot be opened, Run is not called at
    // all and the result is empty.
    QTemporaryFile Capture;
    if (!Capture.open())
        return {};
    // Text already buffered must leave for the real standard error before the switch, or it would
    // turn up in the capture.
    std::fflush(stderr);
    // Keeps a second descriptor for the real standard error, since dup2 closes the old descriptor
    // 2 when it puts the capture in its place.
    const int Saved = ::dup(2);
    ::dup2(Capture.handle(), 2);
    Run();
    // Flushed again while descriptor 2 still points to the capture; a text flushed after the
    // switch back would be missing from the result.
    std::fflush(stderr);
    ::dup2(Saved, 2);
    ::close(Saved);
    // Capture's descriptor shares its file offset with the duplicate that was written through, so
    // the offset stands at the end and has to go back to the start before reading.
    Capture.seek(0);
    return QString::fromLocal8Bit(Capture.readAll());
}

} // namespace

// Qt Test calls the private slots in turn, and a slot ending in _data fills the table for the slot
// of the same name, which then runs once for each row. The sheet tests call SaveSheet directly;
// the command tests start the program through RunCommand, apart from commandFullDiskInjected,
// which calls the command in this process to hand it failing file calls.
class TestScaleBarFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Done before any other test, because the data tables and the sheets ask
        // DecimalSeparator() for the separator. A failure in this slot keeps the remaining tests
        // from running, so a missing pdftoppm is reported once.
        LoadDecimalSeparator();
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty(),
                 "pdftoppm (poppler-utils) is needed: bash scripts/setup --test");
    }

    void trueSize_data()
    {
        // Eight rows: two formats, two measured lengths and two scales. At 97 the correction is
        // 100/97 = 1.0309, so the check line grows from 1000 to about 1031 pixels. With a
        // tolerance of one pixel, a correction left out or turned round is caught.
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("system");
        QTest::addColumn<double>("measured");
        QTest::addColumn<QString>("extension");
        for (const char *Extension : { "pdf", "svg" })
            for (const double Measured : { 100.0, 97.0 }) {
                QTest::addRow("1:25000 %s measured %g", Extension, Measured)
                        << 25000.0 << int(TUnitSystem::Metric) << Measured << Extension;
                QTest::addRow("1:24000 %s measured %g", Extension, Measured)
                        << 24000.0 << int(TUnitSystem::Imperial) << Measured << Extension;
            }
    }
    // The check line is 100 mm and a segment its length at the scale, both times 100/measured,
    // within 0.1 mm, where the layout puts them: the page's margins move nothing.
    void trueSize()
    {
        QFETCH(double, scale);
        QFETCH(int, system);
        QFETCH(double, measured);
        QFETCH(QString, extension);

        TScaleBarSheet Sheet(DecimalSeparator());
        Sheet.SetSystem(TUnitSystem(system));
        // The number is written with the same separator the sheet was given to read it with;
        // otherwise the edit could be refused or misread in the decimal comma run.
        Sheet.EditMeasured(DoubleToStr(measured, DecimalSeparator()));
        // Paper 1 is 215.9 by 279.4 mm and paper 0 is 210 by 297 mm, as svgSizeInMm states them,
        // so both sizes are measured over the rows.
        Sheet.SetPaper(system == int(TUnitSystem::Imperial) ? 1 : 0);
        Sheet.SetScale(scale);
        QVERIFY(Sheet.State().Drawn());
        const TSheetDrawing Drawing = Sheet.Drawing(SheetWords());

        QTemporaryDir Folder;
        const QString Path = Folder.filePath(QStringLiteral("sheet.") + extension);
        SaveSheet(Path, Drawing);
        const QImage Image = extension == u"pdf" ? RenderPdf(Path) : RenderSvg(Path, Drawing);
        QVERIFY(!Image.isNull());
        // One pixel is 0.1 mm. It leaves room for the renderer's rounding of the page size to
        // whole pixels.
        QVERIFY(std::abs(Image.width() - Px(Drawing.PaperWidth)) <= 1);
        QVERIFY(std::abs(Image.height() - Px(Drawing.PaperHeight)) <= 1);
        const double K = 100 / measured;

        // The check line, along its middle.
        const TSheetLine &Check = Drawing.CheckLine;
        // The row may cross other dark marks, so the run that covers the middle of the laid out
        // line is taken as the check line.
        const int Middle = Px((Check.X1 + Check.X2) / 2);
        bool Found = false;
        for (const auto &[Start, End] : Runs(Image, Px(Check.Y1)))
            if (Start <= Middle && Middle < End) {
                Found = true;
                QVERIFY2(std::abs((End - Start) - 100 * K * PxPerMm) <= 1,
                         qPrintable(QStringLiteral("check line %1 px").arg(End - Start)));
                // A line of the right length could still be shifted by a page margin, so its start
                // is compared with the layout as well.
                QVERIFY2(std::abs(Start - Check.X1 * PxPerMm) <= 1,
                         qPrintable(QStringLiteral("starts at %1 px").arg(Start)));
            }
        // Without this the test would pass when no run covers the middle, as the checks in the
        // loop would not have run.
        QVERIFY(Found);

        // Each bar's ticks, between the numbers and the bar: centre to centre.
        const std::vector<TScaleBar> &Bars = Sheet.State().Bars;
        // Bars and BarTicks are read by the same index below, so their sizes must agree first.
        QCOMPARE(Drawing.BarTicks.size(), Bars.size());
        for (std::size_t Bar = 0; Bar < Bars.size(); ++Bar) {
            const std::vector<double> &Ticks = Drawing.BarTicks[Bar];
            // The bar's leftmost tick: the Bar-th line standing there.
            auto Tick = Drawing.Lines.end();
            // Several bars may begin at the same X, so vertical lines standing there are counted
            // in drawing order. For Bar 1 the first match finds Seen at 0 and is passed over; the
            // second finds 1 and is taken. Seen grows just on a match, because the comparisons
            // before it stop the condition. This needs the lines to be drawn in the order of the
            // bars and to hold exactly the same X as the ticks.
            std::size_t Seen = 0;
            for (auto Line = Drawing.Lines.begin(); Line != Drawing.Lines.end(); ++Line)
                if (Line->X1 == Ticks[0] && Line->X2 == Ticks[0] && Seen++ == Bar) {
                    Tick = Line;
                    break;
                }
            QVERIFY(Tick != Drawing.Lines.end());
            QList<double> Centres;
            // The row halfway down the tick should meet the five ticks and nothing else. Centres
            // are compared and not edges, so the thickness of a tick does not enter into the
            // distance.
            for (const auto &[Start, End] : Runs(Image, Px((Tick->Y1 + Tick->Y2) / 2)))
                Centres.append((Start + End) / 2.0);
            // Five ticks bound four segments. The macro leaves the test when the count differs, so
            // the indexes up to 4 below stay in range.
            QCOMPARE(Centres.size(), 5);
            // The expected length in pixels with the correction in it: a 40 mm segment measured at
            // 97 gives 40 * 1.0309 * 10, about 412.4.
            const double Segment = Bars[Bar].SegmentMm * K * PxPerMm;
            for (int I = 1; I < 5; ++I)
                QVERIFY2(std::abs(Centres[I] - Centres[I - 1] - Segment) <= 1,
                         qPrintable(QStringLiteral("segment %1 px, not %2")
                                            .arg(Centres[I] - Centres[I - 1])
                                            .arg(Segment)));
            // A small error in each segment adds up over three: 0.5 pixels apiece passes the check
            // above but gives 1.5 here and fails.
            QVERIFY(std::abs(Centres[4] - Centres[1] - 3 * Segment) <= 1);
        }
        // The PDF has its rendered page beside it, while the SVG was rendered in memory. Hidden
        // files are listed too, so a leftover with "sheet." in its name would raise the count.
        QCOMPARE(QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden).filter(u"sheet.").size(),
                 extension == u"pdf" ? 2 : 1);
        // The PDF names the sheet as the SVG does.
        if (extension == u"pdf") {
            QProcess Info;
            Info.start(QStringLiteral("pdfinfo"), { Path });
            QVERIFY(Info.waitForFinished(60000));
            QVERIFY(QString::fromUtf8(Info.readAllStandardOutput())
                            .contains(FromStd(Drawing.Title)));
        }
    }

    // The SVG states its size in mm and draws in mm through its viewBox.
    void svgSizeInMm()
    {
        for (const std::size_t Paper : { 0, 1 }) {
            // Separator and language are fixed here and not taken from the locale, so that the
            // text looked for below is "1:50,000" in both runs.
            TScaleBarSheet Sheet('.', TNumberLanguage::English);
            Sheet.SetPaper(Paper);
            Sheet.SetScale(50000);
            QTemporaryDir Folder;
            const QString Path = Folder.filePath(QStringLiteral("sheet.svg"));
            SaveSheet(Path, Sheet.Drawing(SheetWords()));
            QFile File(Path);
            QVERIFY(File.open(QIODevice::ReadOnly));
            const QString Svg = QString::fromUtf8(File.readAll());
            const QString Size = Paper == 0
                    ? QStringLiteral("width=\"210mm\" height=\"297mm\"")
                    : QStringLiteral("width=\"215.9mm\" height=\"279.4mm\"");
            // On a failure the beginning of the file is printed, where the root element with its
            // size stands.
            QVERIFY2(Svg.contains(Size), qPrintable(Svg.left(300)));
            QVERIFY(Svg.contains(Paper == 0 ? QStringLiteral("viewBox=\"0 0 210 297\"")
                                            : QStringLiteral("viewBox=\"0 0 215.9 279.4\"")));
            QVERIFY(Svg.contains(QStringLiteral("1:50,000")));
        }
    }

    // A file that cannot be written: an error naming it, and nothing left behind; a file that
    // was there stays as it was.
    void failedSaveLeavesNothing()
    {
        TScaleBarSheet Sheet;
        Sheet.SetScale(25000);
        const TSheetDrawing Drawing = Sheet.Drawing(SheetWords());
        QTemporaryDir Folder;
        // The folder "no" does not exist, so there is nowhere to create the file.
        const QString Missing = Folder.filePath(QStringLiteral("no/sheet.pdf"));
        QVERIFY_THROWS_EXCEPTION(EFileWrite, SaveSheet(Missing, Drawing));
        // The macro above checks just the type of the exception, so the save is tried again to
        // look at its text.
        try {
            SaveSheet(Missing, Drawing);
        } catch (const EFileWrite &Error) {
            QVERIFY(FileWriteText(Error).contains(Missing));
        }
        // A folder where the file would go.
        const QString Taken = Folder.filePath(QStringLiteral("taken.svg"));
        QVERIFY(QDir(Folder.path()).mkdir(QStringLiteral("taken.svg")));
        QVERIFY_THROWS_EXCEPTION(EFileWrite, SaveSheet(Taken, Drawing));
        QVERIFY(QFileInfo(Taken).isDir());
        // An extension that is neither PDF nor SVG is the caller's mistake and has another type of
        // exception than a failed write.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 SaveSheet(Folder.filePath(QStringLiteral("sheet.png")), Drawing));
        // Hidden entries are included so that a temporary file would show; the folder made by the
        // test itself is what may remain.
        QCOMPARE(QDir(Folder.path())
                         .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{ QStringLiteral("taken.svg") });

        // Saved over: the new sheet replaces the old file whole.
        const QString Kept = Folder.filePath(QStringLiteral("kept.pdf"));
        SaveSheet(Kept, Drawing);
        Sheet.SetScale(50000);
        SaveSheet(Kept, Sheet.Drawing(SheetWords()));
        QProcess Text;
        Text.start(QStringLiteral("pdftotext"), { Kept, QStringLiteral("-") });
        QVERIFY(Text.waitForFinished(60000));
        // The search stops before the thousands, because the mark between the digits follows the
        // language.
        QVERIFY(QString::fromUtf8(Text.readAllStandardOutput()).contains(u"1:50"));
    }

    void command_data()
    {
        // The child inherits the test's LC_ALL, so decimals in the arguments must use the
        // separator of this run.
        const QString Sep = QString(QChar::fromLatin1(DecimalSeparator()));
        QTest::addColumn<QStringList>("arguments");
        // 0 is a saved sheet, 1 a file that could not be written and 2 arguments that were
        // refused. On status 0 the last column has another use: a word expected on the sheet.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("file"); // what is saved, if anything
        QTest::addColumn<QString>("said"); // part of the one line on standard error
        QTest::newRow("printed scale")
                << QStringList{ "--scale-bar", "1:25 000", "--output", "a.pdf" } << 0 << "a.pdf"
                << "";
        // Also covers the "--output=" form and an extension in capitals.
        QTest::newRow("verbal, Letter, measured")
                << QStringList{ "--scale-bar", "1 inch to 1 mile", "--output=b.SVG", "--paper",
                                "letter",      "--measured",       "97" + Sep + "5" }
                << 0 << "b.SVG"
                << "";
        QTest::newRow("miles and feet")
                << QStringList{ "--scale-bar", "1:24 000", "--output", "m.pdf", "--unit", "miles" }
                << 0 << "m.pdf"
                << "";
        QTest::newRow("unit") << QStringList{ "--scale-bar", "25k",    "--output",
                                              "c.pdf",       "--unit", "furlong" }
                              << 2 << ""
                              << "furlong";
        QTest::newRow("not positive")
                << QStringList{ "--scale-bar", "0", "--output", "c.pdf" } << 2 << ""
                << "\"0\"";
        QTest::newRow("not read") << QStringList{ "--scale-bar", "abc", "--output", "c.pdf" } << 2
                                  << ""
                                  << "\"abc\"";
        QTest::newRow("extension")
                << QStringList{ "--scale-bar", "25k", "--output", "c.png" } << 2 << ""
                << "c.png";
        QTest::newRow("paper") << QStringList{ "--scale-bar", "25k",     "--output",
                                               "c.pdf",       "--paper", "A3" }
                               << 2 << ""
                               << "A3";
        QTest::newRow("measured 0")
                << QStringList{ "--scale-bar", "25k", "--output", "c.pdf", "--measured", "0" } << 2
                << ""
                << "\"0\"";
        QTest::newRow("measured not a number")
                << QStringList{ "--scale-bar", "25k", "--output", "c.pdf", "--measured", "x" } << 2
                << ""
                << "\"x\"";
        // A line measured as 50 mm doubles the drawing, 100/50 = 2. The check line alone would
        // then take 200 mm of the 210 mm that A4 is wide.
        QTest::newRow("too large to fit")
                << QStringList{ "--scale-bar", "50000", "--output", "c.pdf", "--measured", "50" }
                << 2 << ""
                << "A4";
        // A measured check line is a length a ruler gives for it.
        for (const char *Length : { "1000", "100000", "1e308" })
            QTest::addRow("measured %s", Length) << QStringList{ "--scale-bar", "25k",
                                                                 "--output",    "c.pdf",
                                                                 "--measured",  Length }
                                                 << 2 << ""
                                                 << "yli 200 mm";
        QTest::newRow("measured 40")
                << QStringList{ "--scale-bar", "25k", "--output", "c.pdf", "--measured", "40" } << 2
                << ""
                << "alle 50 mm";
        // 1e4999 is beyond what a double can hold, so the message speaks of the range of numbers.
        // 1e308 above still fits in a double and is refused as longer than 200 mm.
        QTest::newRow("measured infinite")
                << QStringList{ "--scale-bar", "25k", "--output", "c.pdf", "--measured", "1e4999" }
                << 2 << ""
                << "lukualueen ulkopuolella";
        // The other separator is said to be the problem, not the number.
        QTest::newRow("measured with the other separator")
                << QStringList{ "--scale-bar",
                                "25k",
                                "--output",
                                "c.pdf",
                                "--measured",
                                "97" + QString(QChar::fromLatin1(DecimalSeparator() == ',' ? '.' : ',')) + "5" }
                << 2 << ""
                << "desimaalierotin";
        QTest::newRow("infinite scale")
                << QStringList{ "--scale-bar", "1e4999", "--output", "c.pdf" } << 2 << ""
                << "lukualueen ulkopuolella";
        // What does not fit is said, with advice that can be followed.
        QTest::newRow("romer too large at 1:500")
                << QStringList{ "--scale-bar", "1:500", "--output", "c.pdf" } << 2 << ""
                << "Koordinaattiruutu 100 m ei mahdu paperille A4: arkin voi tehdä mittakaavassa "
                   "1:562 tai pienemmässä";
        // At 1:25 000 a 10 km square would be 400 mm wide, so the advice here is a smaller square
        // and not another scale.
        QTest::newRow("square too large")
                << QStringList{ "--scale-bar", "25k", "--output", "c.pdf", "--square", "10km" } << 2
                << ""
                << "Koordinaattiruutu 10 km ei mahdu paperille A4: valitse pienempi ruutu";
        QTest::newRow("square 100 m")
                << QStringList{ "--scale-bar", "25k", "--output", "q.pdf", "--square", "100 m" }
                << 0 << "q.pdf"
                << "Koordinaattiruutu 100 m";
        QTest::newRow("square unknown")
                << QStringList{ "--scale-bar", "25k", "--output", "c.pdf", "--square", "2km" } << 2
                << ""
                << "\"2km\"";
        // A scale in imperial words gives miles and feet, unless --unit says otherwise.
        QTest::newRow("imperial words")
                << QStringList{ "--scale-bar",
                                DecimalSeparator() == '.' ? "1 in = 2,000 ft" : "1 in = 2000 ft",
                                "--output", "i.pdf" }
                << 0 << "i.pdf"
                << "6000";
        QTest::newRow("imperial words, --unit km")
                << QStringList{ "--scale-bar", "1 inch to 1 mile", "--output",
                                "k.pdf",       "--unit",           "km" }
                << 0 << "k.pdf"
                << "km";
        QTest::newRow("no output") << QStringList{ "--scale-bar", "25k" } << 2 << ""
                                   << "--output";
        QTest::newRow("unknown option")
                << QStringList{ "--scale-bar", "25k", "--output", "c.pdf", "--colour" } << 2 << ""
                << "--colour";
        QTest::newRow("value missing")
                << QStringList{ "--output", "c.pdf", "--scale-bar" } << 2 << ""
                << "--scale-bar";
        // The arguments are in order and the writing fails, hence status 1 and not 2.
        QTest::newRow("cannot write")
                << QStringList{ "--scale-bar", "25k", "--output", "no/c.pdf" } << 1 << ""
                << "no/c.pdf";
    }
    // Without a display: nothing printed on success; one line and the status on an error, and
    // no file.
    void command()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, file);
        QFETCH(QString, said);

        QTemporaryDir Folder;
        // Moves the file names into the temporary folder, as the program runs in the test's own
        // working directory. mid(9) skips the nine characters of "--output=". The other endings
        // are compared in lower case, so b.SVG is moved by the first branch alone.
        for (QString &Argument : arguments)
            if (Argument.startsWith(u"--output="))
                Argument = QStringLiteral("--output=") + Folder.filePath(Argument.mid(9));
            else if (Argument.endsWith(u".pdf") || Argument.endsWith(u".png")
                     || Argument.endsWith(u".svg"))
                Argument = Folder.filePath(Argument);
        const TRun Run = RunCommand(arguments);
        QCOMPARE(Run.Status, status);
        QCOMPARE(Run.Out, QString());
        const QStringList Left =
                QDir(Folder.path())
                        .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
        if (status == 0) {
            QCOMPARE(Run.Err, QString());
            // The sheet must be the single entry, hidden ones included, so a temporary file left
            // after a successful save fails the row.
            QCOMPARE(Left, QStringList{ file });
            QFile Saved(Folder.filePath(file));
            QVERIFY(Saved.open(QIODevice::ReadOnly));
            const QByteArray Head = Saved.read(200);
            // The first bytes show that the format written follows the extension; b.SVG takes the
            // "<?xml" side.
            QVERIFY(Head.startsWith(file.endsWith(u".pdf") ? "%PDF" : "<?xml"));
            if (arguments.contains(u"miles")) {
                const QString Words = PdfWords(Folder.filePath(file));
                // The bar in feet: 2000 ft segments.
                QVERIFY2(Words.contains(u"ft") && Words.contains(u"6000"), qPrintable(Words));
            }
            // For a success, said is a word on the sheet.
            if (!said.isEmpty() && file.endsWith(u".pdf")) {
                const QString Words = PdfWords(Folder.filePath(file));
                QVERIFY2(Words.contains(said), qPrintable(Words));
                // With --unit km the imperial words of the scale must not bring feet onto the
                // sheet.
                if (said == u"km")
                    QVERIFY2(!Words.contains(u" ft"), qPrintable(Words));
            }
        } else {
            // One newline means exactly one finished line, so neither a second message nor a
            // warning from a library gets by.
            QCOMPARE(Run.Err.count(u'\n'), 1);
            QVERIFY2(Run.Err.contains(said), qPrintable(Run.Err));
            QCOMPARE(Left, QStringList());
        }
    }

    // The command speaks the user's language.
    void commandInEnglish()
    {
        // Paper A3 is refused, so nothing is written under the relative name c.pdf.
        const TRun Run = RunCommand({ "--scale-bar", "25k", "--output", "c.pdf", "--paper", "A3" },
                                    QStringLiteral("en_GB.UTF-8"));
        QCOMPARE(Run.Status, 2);
        QVERIFY2(Run.Err.contains(u"paper"), qPrintable(Run.Err));
        const TRun Help = RunCommand({ "--help" }, QStringLiteral("en_GB.UTF-8"));
        QCOMPARE(Help.Status, 0);
        QVERIFY(Help.Out.contains(u"--scale-bar"));
    }

    // A locale whose measurement system is imperial gives miles and feet; --unit wins.
    void commandInAnImperialLocale()
    {
        QTemporaryDir Folder;
        const QString Path = Folder.filePath(QStringLiteral("us.pdf"));
        // The last argument sets LC_ALL, which carries the measurement system; the language on its
        // own picks just the words.
        TRun Run = RunCommand({ "--scale-bar", "1:24000", "--output", Path },
                              QStringLiteral("en_US.UTF-8"), QStringLiteral("en_US.UTF-8"));
        QCOMPARE(Run.Status, 0);
        QVERIFY2(PdfWords(Path).contains(u"ft"), qPrintable(PdfWords(Path)));
        // Saved over the same path, so the text read next comes from this second sheet.
        Run = RunCommand({ "--scale-bar", "1:25000", "--output", Path, "--unit", "m" },
                         QStringLiteral("en_US.UTF-8"), QStringLiteral("en_US.UTF-8"));
        QCOMPARE(Run.Status, 0);
        QVERIFY(!PdfWords(Path).contains(u"ft"));
    }

    void commandFileTargets_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("symlink to a file") << "link";
        QTest::newRow("symlink to /dev/full") << "devfull";
        QTest::newRow("read-only folder") << "readonly";
        QTest::newRow("full disk (tmpfs)") << "full";
    }
    // Only a regular file is replaced, whole or not at all: one line and status 1 otherwise,
    // the old file whole and nothing else left; a link to a file stays a link.
    void commandFileTargets()
    {
        QFETCH(QString, target);
        QTemporaryDir Folder;
        const QString Old = QStringLiteral("<svg>old</svg>\n");
        const auto Write = [](const QString &Path, const QString &Text) {
            QFile File(Path);
            return File.open(QIODevice::WriteOnly) && File.write(Text.toUtf8()) > 0;
        };
        const auto Read = [](const QString &Path) {
            QFile File(Path);
            return File.open(QIODevice::ReadOnly) ? QString::fromUtf8(File.readAll()) : QString();
        };
        // Inside is the folder whose entries are compared before and after the command. It is the
        // temporary folder itself unless the row below works in a subfolder.
        QString Output, Inside = Folder.path();
        // Empty unless a row needs a mount. Declared after Folder, so it is destroyed before
        // Folder removes its tree.
        std::optional<TScopedTmpfs> Mounted;
        int Status = 1;
        QString Said;
        if (target == u"fifo") {
            Output = Folder.filePath(QStringLiteral("pipe.svg"));
            QCOMPARE(::mkfifo(QFile::encodeName(Output).constData(), 0600), 0);
            Said = QStringLiteral("ei ole tavallinen tiedosto");
        } else if (target == u"link") {
            Output = Folder.filePath(QStringLiteral("link.svg"));
            QVERIFY(Write(Folder.filePath(QStringLiteral("real.svg")), Old));
            // A relative target is resolved from the link's own folder, so the link finds real.svg
            // beside it.
            QVERIFY(QFile::link(QStringLiteral("real.svg"), Output));
            Status = 0;
        } else if (target == u"devfull") {
            Output = Folder.filePath(QStringLiteral("full.svg"));
            QVERIFY(QFile::link(FullDevice(Folder), Output));
            Said = QStringLiteral("ei ole tavallinen tiedosto");
        } else {
            Inside = Folder.filePath(QStringLiteral("mounted"));
            QVERIFY(QDir().mkdir(Inside));
            Output = Inside + QStringLiteral("/keep.svg");
            QVERIFY(Write(Output, Old));
            if (target == u"readonly") {
                // Root writes into a folder without write permission: a read-only
                // filesystem holds it off.
                if (IsRoot()) {
                    Mounted.emplace(Inside, QStringLiteral("64k"));
                    if (!Mounted->Mounted())
                        QSKIP("mount -t tmpfs failed");
                    // The mount hides the file written to the folder before, so the old file is
                    // written again inside it. This has to come before the remount, after which
                    // nothing can be written.
                    QVERIFY(Write(Output, Old));
                    QCOMPARE(QProcess::execute(QStringLiteral("mount"),
                                               { QStringLiteral("-o"), QStringLiteral("remount,ro"),
                                                 Inside }),
                             0);
                } else {
                    // Read and search permission remain, so the folder can still be listed and the
                    // old file read, but no new entry can be made in it.
                    QVERIFY(QFile::setPermissions(Inside,
                                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner));
                }
                Said = QStringLiteral("ei voi luoda");
            } else {
                if (!IsRoot())
                    QSKIP("a tmpfs is mounted only as root");
                // Room for the old file and little more: the new sheet does not fit.
                Mounted.emplace(Inside, QStringLiteral("8k"));
                if (!Mounted->Mounted())
                    QSKIP("mount -t tmpfs failed");
                QVERIFY(Write(Output, Old));
                Said = QStringLiteral("vanha tiedosto on ennallaan");
            }
        }
        // Taken after the target is set up and just before the command. QDir::System is needed for
        // the FIFO and for a link to a device, which a plain listing leaves out.
        const QStringList Before = QDir(Inside).entryList(QDir::NoDotAndDotDot | QDir::AllEntries
                                                          | QDir::Hidden | QDir::System);
        const TRun Run = RunCommand({ "--scale-bar", "25k", "--output", Output });
        QCOMPARE(Run.Status, Status);
        QCOMPARE(Run.Out, QString());
        if (Status == 0) {
            QCOMPARE(Run.Err, QString());
        } else {
            QCOMPARE(Run.Err.count(u'\n'), 1);
            QVERIFY2(Run.Err.contains(Said), qPrintable(Run.Err));
        }
        QCOMPARE(QDir(Inside).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden
                                        | QDir::System),
                 Before);
        if (target == u"fifo")
            QCOMPARE(KindAt(Output), 'p');
        // Both ends are checked: the link has not become a regular file, and the device it points
        // to has not been replaced either.
        if (target == u"devfull") {
            QCOMPARE(KindAt(Output), 'l');
            QCOMPARE(KindAt(FullDevice(Folder)), 'c');
        }
        if (target == u"link") {
            // Renaming a new file over the link would leave 'f' here. The sheet has to arrive in
            // real.svg, which held no viewBox before.
            QCOMPARE(KindAt(Output), 'l');
            QVERIFY(Read(Folder.filePath(QStringLiteral("real.svg"))).contains(u"viewBox"));
        }
        if (target == u"readonly" || target == u"full")
            QCOMPARE(Read(Output), Old);
        // Write permission is given back so that the temporary folder can be emptied and removed.
        if (target == u"readonly" && !IsRoot())
            QFile::setPermissions(Inside,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner);
    }

    // A full disk through the writer's own calls, the command run in this process: one line,
    // status 1, the old file whole and no temporary file.
    void commandFullDiskInjected()
    {
        QTemporaryDir Folder;
        const QString Path = Folder.filePath(QStringLiteral("keep.pdf"));
        {
            // The inner block ends the file's life, which flushes and closes it, so "old" is on
            // the disk before the command runs.
            QFile File(Path);
            QVERIFY(File.open(QIODevice::WriteOnly));
            File.write("old");
        }
        // The language is given directly, as the environment RunCommand prepares plays no part in
        // a call within this process.
        TTranslations Texts(TLanguage::Finnish);
        TScaleBarOptions Options;
        Options.Scale = "1:25 000";
        Options.Output = Path.toStdString();
        // Stays -1 if StandardError cannot open its capture and so does not call the command; the
        // comparison below then fails.
        int Status = -1;
        const QString Said =
                StandardError([&] { Status = RunScaleBarCommand(Options, Texts, FullDisk); });
        QCOMPARE(Status, 1);
        QCOMPARE(Said.count(u'\n'), 1);
        QVERIFY2(Said.contains(QStringLiteral("vanha tiedosto on ennallaan")), qPrintable(Said));
        QVERIFY(Said.contains(Path));
        QFile File(Path);
        QVERIFY(File.open(QIODevice::ReadOnly));
        // The old bytes are compared whole, so a file cut short or partly overwritten is noticed.
        QCOMPARE(File.readAll(), QByteArray("old"));
        QCOMPARE(QDir(Folder.path())
                         .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{ QStringLiteral("keep.pdf") });
    }
};

// The macro supplies main() and runs the class above. The class is declared in a .cpp, so the
// meta-object code that Q_OBJECT needs is included after it.
QTEST_MAIN(TestScaleBarFile)
#include "tst_scalebarfile.moc"

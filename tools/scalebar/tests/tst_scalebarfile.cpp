// The scale bar's sheet saved and read back as a user sees it: the PDF rendered by poppler and
// the SVG by Qt's renderer at 10 pixels to the millimetre, its check line and segments measured
// in pixels; and the command that saves it without a window.
#include "numtext/DoubleSt.h"
#include "tools/scalebar/ScaleBar.h"
#include "tools/scalebar/ScaleBarFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

constexpr int PxPerMm = 10;

// Dark pixels' runs along row Y, as [first, last + 1).
QList<QPair<int, int>> Runs(const QImage &Image, int Y)
{
    QList<QPair<int, int>> Found;
    int Start = -1;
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
    return int(std::lround(Mm * PxPerMm));
}

QImage RenderPdf(const QString &Path)
{
    const QString Base = Path + QStringLiteral("-page");
    QProcess Poppler;
    Poppler.start(QStringLiteral("pdftoppm"),
                  { QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-gray"),
                    QStringLiteral("-png"), QStringLiteral("-singlefile"), Path, Base });
    if (!Poppler.waitForFinished(60000) || Poppler.exitCode() != 0)
        return {};
    return QImage(Base + QStringLiteral(".png"));
}

QImage RenderSvg(const QString &Path, const TSheetDrawing &Sheet)
{
    QSvgRenderer Renderer(Path);
    if (!Renderer.isValid())
        return {};
    QImage Image(Px(Sheet.PaperWidth), Px(Sheet.PaperHeight), QImage::Format_RGB32);
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    Renderer.render(&Painter);
    return Image;
}

struct TRun
{
    int Status = -1;
    QString Out, Err;
};

TRun RunCommand(const QStringList &Arguments, const QString &Lang = QStringLiteral("fi_FI.UTF-8"))
{
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    for (const char *Name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE" })
        Env.remove(QString::fromLatin1(Name));
    // The test's own LC_ALL (the decimal comma run) stays: the numbers follow it.
    Env.insert(QStringLiteral("LANGUAGE"), Lang.left(2));
    Env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=/nonexistent/mittakaava-test"));
    QProcess Program;
    Program.setProcessEnvironment(Env);
    Program.start(QStringLiteral(MITTAKAAVA_PROGRAM), Arguments);
    TRun Result;
    if (!Program.waitForFinished(60000))
        return Result;
    Result.Status = Program.exitStatus() == QProcess::NormalExit ? Program.exitCode() : -1;
    Result.Out = QString::fromUtf8(Program.readAllStandardOutput());
    Result.Err = QString::fromUtf8(Program.readAllStandardError());
    return Result;
}

} // namespace

class TestScaleBarFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        LoadDecimalSeparator();
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty(),
                 "pdftoppm (poppler-utils) is needed: bash scripts/setup --test");
    }

    void trueSize_data()
    {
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

        TScaleBarSheet Sheet;
        Sheet.SetSystem(TUnitSystem(system));
        Sheet.SetMeasured(measured);
        Sheet.SetPaper(system == int(TUnitSystem::Imperial) ? TSheetPaper::Letter
                                                            : TSheetPaper::A4);
        Sheet.SetScale(scale);
        QCOMPARE(Sheet.Problem(), TSheetProblem::None);
        const TSheetDrawing Drawing =
                Sheet.Drawing(SheetWords(), TNumberLanguage::Finnish, DecimalSeparator());

        QTemporaryDir Folder;
        const QString Path = Folder.filePath(QStringLiteral("sheet.") + extension);
        SaveSheet(Path, Drawing);
        const QImage Image = extension == u"pdf" ? RenderPdf(Path) : RenderSvg(Path, Drawing);
        QVERIFY(!Image.isNull());
        QVERIFY(std::abs(Image.width() - Px(Drawing.PaperWidth)) <= 1);
        QVERIFY(std::abs(Image.height() - Px(Drawing.PaperHeight)) <= 1);
        const double K = 100 / measured;

        // The check line, along its middle.
        const TSheetLine &Check = Drawing.CheckLine;
        const int Middle = Px((Check.X1 + Check.X2) / 2);
        bool Found = false;
        for (const auto &[Start, End] : Runs(Image, Px(Check.Y1)))
            if (Start <= Middle && Middle < End) {
                Found = true;
                QVERIFY2(std::abs((End - Start) - 100 * K * PxPerMm) <= 1,
                         qPrintable(QStringLiteral("check line %1 px").arg(End - Start)));
                QVERIFY2(std::abs(Start - Check.X1 * PxPerMm) <= 1,
                         qPrintable(QStringLiteral("starts at %1 px").arg(Start)));
            }
        QVERIFY(Found);

        // Each bar's ticks, between the numbers and the bar: centre to centre.
        const std::vector<TScaleBar> &Bars = Sheet.Bars();
        QCOMPARE(Drawing.BarTicks.size(), Bars.size());
        for (std::size_t Bar = 0; Bar < Bars.size(); ++Bar) {
            const std::vector<double> &Ticks = Drawing.BarTicks[Bar];
            // The bar's leftmost tick: the Bar-th line standing there.
            auto Tick = Drawing.Lines.end();
            std::size_t Seen = 0;
            for (auto Line = Drawing.Lines.begin(); Line != Drawing.Lines.end(); ++Line)
                if (Line->X1 == Ticks[0] && Line->X2 == Ticks[0] && Seen++ == Bar) {
                    Tick = Line;
                    break;
                }
            QVERIFY(Tick != Drawing.Lines.end());
            QList<double> Centres;
            for (const auto &[Start, End] : Runs(Image, Px((Tick->Y1 + Tick->Y2) / 2)))
                Centres.append((Start + End) / 2.0);
            QCOMPARE(Centres.size(), 5);
            const double Segment = Bars[Bar].SegmentMm * K * PxPerMm;
            for (int I = 1; I < 5; ++I)
                QVERIFY2(std::abs(Centres[I] - Centres[I - 1] - Segment) <= 1,
                         qPrintable(QStringLiteral("segment %1 px, not %2")
                                            .arg(Centres[I] - Centres[I - 1])
                                            .arg(Segment)));
            QVERIFY(std::abs(Centres[4] - Centres[1] - 3 * Segment) <= 1);
        }
        QCOMPARE(QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden).filter(u"sheet.").size(),
                 extension == u"pdf" ? 2 : 1);
    }

    // The SVG states its size in mm and draws in mm through its viewBox.
    void svgSizeInMm()
    {
        for (const TSheetPaper Paper : { TSheetPaper::A4, TSheetPaper::Letter }) {
            TScaleBarSheet Sheet;
            Sheet.SetPaper(Paper);
            Sheet.SetScale(50000);
            QTemporaryDir Folder;
            const QString Path = Folder.filePath(QStringLiteral("sheet.svg"));
            SaveSheet(Path, Sheet.Drawing(SheetWords(), TNumberLanguage::English, '.'));
            QFile File(Path);
            QVERIFY(File.open(QIODevice::ReadOnly));
            const QString Svg = QString::fromUtf8(File.readAll());
            const QString Size = Paper == TSheetPaper::A4
                    ? QStringLiteral("width=\"210mm\" height=\"297mm\"")
                    : QStringLiteral("width=\"215.9mm\" height=\"279.4mm\"");
            QVERIFY2(Svg.contains(Size), qPrintable(Svg.left(300)));
            QVERIFY(Svg.contains(Paper == TSheetPaper::A4
                                         ? QStringLiteral("viewBox=\"0 0 210 297\"")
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
        const TSheetDrawing Drawing = Sheet.Drawing(SheetWords(), TNumberLanguage::Finnish, '.');
        QTemporaryDir Folder;
        const QString Missing = Folder.filePath(QStringLiteral("no/sheet.pdf"));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, SaveSheet(Missing, Drawing));
        try {
            SaveSheet(Missing, Drawing);
        } catch (const std::runtime_error &Error) {
            QVERIFY(QString::fromUtf8(Error.what()).contains(Missing));
        }
        // A folder where the file would go.
        const QString Taken = Folder.filePath(QStringLiteral("taken.svg"));
        QVERIFY(QDir(Folder.path()).mkdir(QStringLiteral("taken.svg")));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, SaveSheet(Taken, Drawing));
        QVERIFY(QFileInfo(Taken).isDir());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 SaveSheet(Folder.filePath(QStringLiteral("sheet.png")), Drawing));
        QCOMPARE(QDir(Folder.path())
                         .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{ QStringLiteral("taken.svg") });

        // Saved over: the new sheet replaces the old file whole.
        const QString Kept = Folder.filePath(QStringLiteral("kept.pdf"));
        SaveSheet(Kept, Drawing);
        Sheet.SetScale(50000);
        SaveSheet(Kept, Sheet.Drawing(SheetWords(), TNumberLanguage::Finnish, '.'));
        QProcess Text;
        Text.start(QStringLiteral("pdftotext"), { Kept, QStringLiteral("-") });
        QVERIFY(Text.waitForFinished(60000));
        QVERIFY(QString::fromUtf8(Text.readAllStandardOutput()).contains(u"1:50"));
    }

    void command_data()
    {
        const QString Sep = QString(QChar::fromLatin1(DecimalSeparator()));
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("file"); // what is saved, if anything
        QTest::addColumn<QString>("said"); // part of the one line on standard error
        QTest::newRow("printed scale")
                << QStringList{ "--scale-bar", "1:25 000", "--output", "a.pdf" } << 0 << "a.pdf"
                << "";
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
        QTest::newRow("too large to fit")
                << QStringList{ "--scale-bar", "50000", "--output", "c.pdf", "--measured", "50" }
                << 2 << ""
                << "A4";
        QTest::newRow("no output") << QStringList{ "--scale-bar", "25k" } << 2 << ""
                                   << "--output";
        QTest::newRow("unknown option")
                << QStringList{ "--scale-bar", "25k", "--output", "c.pdf", "--colour" } << 2 << ""
                << "--colour";
        QTest::newRow("value missing")
                << QStringList{ "--output", "c.pdf", "--scale-bar" } << 2 << ""
                << "--scale-bar";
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
        for (QString &Argument : arguments)
            if (Argument.startsWith(u"--output="))
                Argument = QStringLiteral("--output=") + Folder.filePath(Argument.mid(9));
            else if (Argument.endsWith(u".pdf") || Argument.endsWith(u".png"))
                Argument = Folder.filePath(Argument);
        const TRun Run = RunCommand(arguments);
        QCOMPARE(Run.Status, status);
        QCOMPARE(Run.Out, QString());
        const QStringList Left =
                QDir(Folder.path())
                        .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
        if (status == 0) {
            QCOMPARE(Run.Err, QString());
            QCOMPARE(Left, QStringList{ file });
            QFile Saved(Folder.filePath(file));
            QVERIFY(Saved.open(QIODevice::ReadOnly));
            const QByteArray Head = Saved.read(200);
            QVERIFY(Head.startsWith(file.endsWith(u".pdf") ? "%PDF" : "<?xml"));
            if (arguments.contains(u"miles")) {
                QProcess Text;
                Text.start(QStringLiteral("pdftotext"),
                           { Folder.filePath(file), QStringLiteral("-") });
                QVERIFY(Text.waitForFinished(60000));
                const QString Words = QString::fromUtf8(Text.readAllStandardOutput());
                // The bar in feet: 2000 ft segments.
                QVERIFY2(Words.contains(u"ft") && Words.contains(u"6000"), qPrintable(Words));
            }
        } else {
            QCOMPARE(Run.Err.count(u'\n'), 1);
            QVERIFY2(Run.Err.contains(said), qPrintable(Run.Err));
            QCOMPARE(Left, QStringList());
        }
    }

    // The command speaks the user's language.
    void commandInEnglish()
    {
        const TRun Run = RunCommand({ "--scale-bar", "25k", "--output", "c.pdf", "--paper", "A3" },
                                    QStringLiteral("en_GB.UTF-8"));
        QCOMPARE(Run.Status, 2);
        QVERIFY2(Run.Err.contains(u"paper"), qPrintable(Run.Err));
        const TRun Help = RunCommand({ "--help" }, QStringLiteral("en_GB.UTF-8"));
        QCOMPARE(Help.Status, 0);
        QVERIFY(Help.Out.contains(u"--scale-bar"));
    }
};

QTEST_MAIN(TestScaleBarFile)
#include "tst_scalebarfile.moc"

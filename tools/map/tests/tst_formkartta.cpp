// The map window driven as a person drives it: opened by its key from the main window, on maps
// the test makes itself (a 300 dpi scan with a 40 mm scale bar, GeoTIFFs in EPSG:3067 and
// EPSG:3857, a PDF page), lines clicked with the mouse and with the keyboard alone, their
// lengths and areas read back as a screen reader reads them; bad files refused with the reason
// while the map shown stays; the legs and the area sent on through the main window.
#include "controls/FormPieces.h"
#include "controls/TextLine.h"
#include "language/Language.h"
#include "tests/support/AccessLetters.h"
#include "tests/support/ShownWindow.h"
#include "tools/area/FormAlaArkki.h"
#include "tools/map/FormKartta.h"
#include "tools/map/MapModule.h"
#include "tools/map/MapView.h"
#include "tools/map/tests/TestMaps.h"
#include "tools/routecard/FormReitti.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>

namespace {

// What a screen reader says of a result: its name, then its text whole.
QString Heard(QWidget *Field)
{
    QAccessibleInterface *Face = QAccessible::queryAccessibleInterface(Field);
    if (!Face || !Face->textInterface())
        return {};
    QAccessibleTextInterface *Text = Face->textInterface();
    return Face->text(QAccessible::Name) + QStringLiteral(": ")
            + Text->text(0, Text->characterCount());
}

// The first number of a text as the window writes it (digits grouped by a blank, either
// separator), NaN when there is none.
double FirstNumber(const QString &Text)
{
    static const QRegularExpression Number(
            QStringLiteral("-?[0-9][0-9\\x{00A0}\\x{202F} ]*([.,][0-9]+)?"));
    const QRegularExpressionMatch Match = Number.match(Text);
    if (!Match.hasMatch())
        return std::nan("");
    QString Digits = Match.captured(0);
    Digits.remove(QChar(0x00A0)).remove(QChar(0x202F)).remove(u' ').replace(u',', u'.');
    return Digits.toDouble();
}

} // namespace

class TestFormKartta : public QObject, TToolFixture<TFormKartta>
{
    Q_OBJECT

public:
    TestFormKartta() : TToolFixture(Qt::Key_K) { }

private:
    QTemporaryDir Dir;
    QString Scan, Scan72, Geo3067, Geo3857, Pdf, Pdf3;
    // The user's decimal separator, as the locale of the run gives it: both runs of the test.
    char Separator = '.';

    TMapView *View() const { return Window()->View(); }

    // The main window at 1:Scale, lengths on the map in mm and in nature in m.
    void MainAt(const QString &Scale)
    {
        QVERIFY(ApplyStep(*Form, QStringLiteral("scale=") + Scale));
        QVERIFY(ApplyStep(*Form, QStringLiteral("natureunit=m")));
        QVERIFY(ApplyStep(*Form, QStringLiteral("mapunit=mm")));
    }

    // The window opened from the main window with the file at Path (page Page of a PDF).
    [[nodiscard]] bool OpenMap(const QString &Path, int Page = 1)
    {
        return (Window() || Open()) && Window()->OpenFile(Path, Page);
    }

    // A click on the map point At, the view as it is.
    void Click(QPointF At)
    {
        QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, View()->ToView(At).toPoint());
    }
    // A click on At at full zoom (a screen pixel to a pixel of the file), At at the centre.
    void ClickAtFullZoom(QPointF At)
    {
        View()->SetZoom(1);
        View()->CentreOn(At);
        Click(At);
    }

    double Number(const char *Name) const { return FirstNumber(Text(Name)); }

    // How dark the view draws the map point At, 0 white to 255 black, from a grab of the view
    // as it is on the screen, the line and the cross hair left out.
    int DarknessAt(QPointF At)
    {
        View()->SetLine({}, false, {});
        View()->RenderShown();
        const QImage Shown = View()->grab().toImage();
        const QPoint Pixel = View()->ToView(At).toPoint();
        return 255 - qGray(Shown.pixel(Pixel));
    }

private slots:
    void initTestCase()
    {
        QuietOffscreenNotes();
        LoadDecimalSeparator();
        Separator = DecimalSeparator();
        QVERIFY(Dir.isValid());
        Scan = Dir.filePath(QStringLiteral("scan.png"));
        Scan72 = Dir.filePath(QStringLiteral("noresolution.tif"));
        Geo3067 = Dir.filePath(QStringLiteral("tm35fin.tif"));
        Geo3857 = Dir.filePath(QStringLiteral("webmercator.tif"));
        Pdf = Dir.filePath(QStringLiteral("page.pdf"));
        Pdf3 = Dir.filePath(QStringLiteral("pages.pdf"));
        QVERIFY(TestMaps::MakeScanPng(Scan));
        QVERIFY(TestMaps::MakeScanTiff(Scan72.toStdString()));
        QVERIFY(TestMaps::MakeGeoTiff(Geo3067.toStdString(), 3067, 2, 385000, 6672000));
        QVERIFY(TestMaps::MakeGeoTiff(Geo3857.toStdString(), 3857, 5, 2776000,
                                      TestMaps::MercatorNorthing(60)));
        QVERIFY(TestMaps::MakePdf(Pdf));
        QVERIFY(TestMaps::MakePdf(Pdf3, 3));
    }
    void init() { QVERIFY(Form.Open(Separator)); }
    void cleanup() { Form.Close(); }

    void builtOnFirstUseFittedAndClosedWithEsc()
    {
        QVERIFY(Open());
        TFormKartta *First = Window();
        QVERIFY(!First->isModal());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(View()));
        QVERIFY(First->OpenFile(Scan, 1));
        // The whole map fitted: all of it in the view, touching two of its sides.
        const QRectF Shown(View()->ToView(QPointF(0, 0)), View()->ToView(QPointF(1200, 900)));
        QVERIFY(QRectF(View()->rect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(Shown));
        QVERIFY(qAbs(Shown.width() - View()->width()) < 1
                || qAbs(Shown.height() - View()->height()) < 1);
        QCOMPARE(View()->Zoom(), View()->FitZoom());
        // Zoomed and fitted again by the keys; the wheel zooms about the pointer.
        KeyToWindow(Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(View()->Zoom() > View()->FitZoom() * 1.2);
        KeyToWindow(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(View()->Zoom(), View()->FitZoom());
        const QPoint Pointer(View()->width() / 3, View()->height() / 3);
        const QPointF Under = View()->ToMap(Pointer);
        QWheelEvent Wheel(Pointer, View()->mapToGlobal(Pointer), {}, QPoint(0, 240), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(View(), &Wheel);
        QCOMPARE(View()->Zoom(), View()->FitZoom() * 1.5625);
        QVERIFY((View()->ToMap(Pointer) - Under).manhattanLength() < 1e-6);
        // A drag pans and adds no point; Ctrl+arrow pans by a quarter of the view.
        const QPointF Before = View()->Centre();
        QTest::mousePress(View(), Qt::LeftButton, {}, QPoint(200, 200));
        QTest::mouseMove(View(), QPoint(260, 230));
        QTest::mouseRelease(View(), Qt::LeftButton, {}, QPoint(260, 230));
        QVERIFY((View()->Centre() - Before).manhattanLength() > 1);
        QVERIFY(Window()->Core().State().Points.empty());
        const QPointF Panned = View()->Centre();
        KeyToWindow(Qt::Key_Right, Qt::ControlModifier);
        QVERIFY(View()->Centre().x() > Panned.x());
        // Esc closes it; the command shows the same window again, the map still in it.
        KeyToWindow(Qt::Key_Escape);
        QVERIFY(!First->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&*Form));
        QVERIFY(Open());
        QCOMPARE(Window(), First);
        QVERIFY(View()->File());
    }

    void scanMeasuresItsScaleBarAndPoints()
    {
        MainAt(QStringLiteral("25000"));
        QVERIFY(OpenMap(Scan));
        QCOMPARE(Line("LabelTiedosto"), QStringLiteral("scan.png, 1200 × 900 px"));
        // Where the calibration comes from, always said.
        QCOMPARE(Line("LabelLahde"),
                 QStringLiteral("%1 tiedoston tarkkuudella 300 dpi").arg(ScaleText(25000)));
        QCOMPARE(Line("LabelMittaa"),
                 QStringLiteral("Mittaa mittakaavassa %1").arg(ScaleText(25000)));

        // The map is drawn: the bar dark on white paper.
        QVERIFY(DarknessAt((TestMaps::BarFrom + TestMaps::BarTo) / 2) > 100);
        QVERIFY(DarknessAt(QPointF(600, 450)) < 10);
        // The scale bar clicked at the fitted zoom: within 1 % (a screen pixel at each end).
        Click(TestMaps::BarFrom);
        Click(TestMaps::BarTo);
        QVERIFY2(qAbs(Number("EditYhteensaKartalla") / 40 - 1) < 0.01,
                 qPrintable(Text("EditYhteensaKartalla")));
        QVERIFY2(qAbs(Number("EditYhteensaLuonnossa") / 1000 - 1) < 0.01,
                 qPrintable(Text("EditYhteensaLuonnossa")));
        QVERIFY(Heard(In("EditYhteensaLuonnossa"))
                        .startsWith(QStringLiteral("Yhteensä luonnossa: ")));
        QVERIFY(Text("EditYhteensaLuonnossa").endsWith(QStringLiteral(" m")));
        KeyToWindow(Qt::Key_Escape);
        QVERIFY(Window()->isVisible());
        QVERIFY(Window()->Core().State().Points.empty());

        // The marked points at full zoom: to the pixel (25.4/300 mm on the map).
        for (const QPointF &At : TestMaps::ScanPoints)
            ClickAtFullZoom(At);
        const double Pixel = TestMaps::ScanMmPerPixel;
        const QString First = Heard(In("EditOsuus1"));
        QVERIFY2(First.startsWith(QStringLiteral("Osuus 1: ")), qPrintable(First));
        QVERIFY2(qAbs(FirstNumber(First.mid(9)) - 500 * Pixel) <= Pixel, qPrintable(First));
        QVERIFY(qAbs(Number("EditOsuus2") - 400 * Pixel) <= Pixel);
        QVERIFY(qAbs(Number("EditYhteensaKartalla") - 900 * Pixel) <= 2 * Pixel);
        // Closed into an area: the triangle's 100 000 px², 7.168 cm² on the map and 44.8 ha.
        QTest::mouseClick(In<QPushButton>("ButtonAlue"), Qt::LeftButton);
        QVERIFY2(qAbs(Number("EditAlaKartalla") / 7.168 - 1) < 0.005,
                 qPrintable(Text("EditAlaKartalla")));
        QVERIFY2(qAbs(Number("EditAlaLuonnossa") / 44.8 - 1) < 0.005,
                 qPrintable(Text("EditAlaLuonnossa")));
        QVERIFY(Heard(In("EditAlaLuonnossa")).startsWith(QStringLiteral("Pinta-ala luonnossa: ")));
        // Copied as tab-separated lines: headings, three points, the total, the closing
        // segment and the area.
        QTest::mouseClick(In<QPushButton>("ButtonKopioi"), Qt::LeftButton);
        const QStringList Lines =
                QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
        QVERIFY2(Lines.size() >= 5, qPrintable(Lines.join(u'|')));
        QVERIFY(Lines.at(0).contains(u'\t'));

        // The main window's scale followed: twice the scale, twice the nature.
        const double Nature = Number("EditYhteensaLuonnossa");
        QVERIFY(ApplyStep(*Form, QStringLiteral("scale=50000")));
        QVERIFY(qAbs(Number("EditYhteensaLuonnossa") / Nature - 2) < 1e-3);
        QVERIFY(Line("LabelLahde").startsWith(ScaleText(50000)));
    }

    // The length written at the line's last point stays whole in the view: on the point's
    // other side near the right edge or the top, never cut off ("13" of "131,6 mm").
    void lengthLabelStaysInTheView()
    {
        const QSizeF Text(120, 14), ViewSize(700, 600);
        for (const QPointF &At : { QPointF(350, 300), QPointF(695, 300), QPointF(350, 5),
                                   QPointF(695, 5), QPointF(5, 595) }) {
            const QRectF Box = TMapView::LabelBox(At, Text, ViewSize);
            QVERIFY2(QRectF(QPointF(0, 0), ViewSize).contains(Box),
                     qPrintable(QStringLiteral("%1,%2").arg(At.x()).arg(At.y())));
            QVERIFY(!Box.contains(At));
            QVERIFY(Box.width() >= Text.width() && Box.height() >= Text.height());
        }
    }

    // A 16-bit scan shows its shades, fitted and at full zoom: not every shade clipped to white.
    void sixteenBitScanShowsItsShades()
    {
        const QString Deep = Dir.filePath(QStringLiteral("scan16.png"));
        QVERIFY(TestMaps::MakeScanPng16(Deep));
        QVERIFY(OpenMap(Deep));
        QVERIFY(Line("LabelLahde").endsWith(QStringLiteral("300 dpi")));
        for (const bool Full : { false, true }) {
            if (Full) {
                View()->SetZoom(1);
                View()->CentreOn(TestMaps::GreyPatch);
            }
            const int Grey = DarknessAt(TestMaps::GreyPatch);
            QVERIFY2(qAbs(Grey - 191) <= 3, qPrintable(QString::number(Grey)));
            QVERIFY(DarknessAt(TestMaps::GreyPatch + QPointF(0, -200)) < 10);
        }
        View()->SetZoom(View()->FitZoom());
        QVERIFY(DarknessAt((TestMaps::BarFrom + TestMaps::BarTo) / 2) > 100);
    }

    // The scale bar clicked as two points 1 km apart: the scan measures at 1:25 000 from its
    // resolution; a printed scale of 1:24 000 typed shows the difference in percent.
    void calibratedByTwoPointsAgainstThePrintedScale()
    {
        MainAt(QStringLiteral("25000"));
        QVERIFY(OpenMap(Scan));
        Type(In("EditPituus"), QStringLiteral("1 km"));
        QTest::mouseClick(In<QPushButton>("ButtonPisteet"), Qt::LeftButton);
        QVERIFY(Line("LabelLahde").contains(QStringLiteral("1/2")));
        ClickAtFullZoom(TestMaps::BarFrom);
        ClickAtFullZoom(TestMaps::BarTo);
        QVERIFY2(Line("LabelLahde").startsWith(QStringLiteral("Kaksi pistettä: 2")),
                 qPrintable(Line("LabelLahde")));
        // No point of the line was added while calibrating.
        QVERIFY(Window()->Core().State().Points.empty());
        QCOMPARE(Line("LabelMittaa"),
                 QStringLiteral("Mittaa mittakaavassa %1").arg(ScaleText(25000)));
        Type(In("EditPainettu"), QStringLiteral("1:24 000"));
        // 25 000 against 24 000: 4.2 % (to a pixel at each end of the bar).
        const double Percent = FirstNumber(Line("LabelPoikkeama"));
        QVERIFY2(qAbs(Percent - 4.2) < 0.3, qPrintable(Line("LabelPoikkeama")));
        QVERIFY(Line("LabelPoikkeama")
                        .startsWith(
                                QStringLiteral("Kalibrointi poikkeaa painetusta mittakaavasta ")));
        // The units followed: the bar in cm on the map, in km in nature.
        ClickAtFullZoom(TestMaps::BarFrom);
        ClickAtFullZoom(TestMaps::BarTo);
        QVERIFY(ApplyStep(*Form, QStringLiteral("mapunit=cm")));
        QVERIFY(ApplyStep(*Form, QStringLiteral("natureunit=km")));
        QVERIFY2(Text("EditYhteensaKartalla").endsWith(QStringLiteral(" cm")),
                 qPrintable(Text("EditYhteensaKartalla")));
        QVERIFY(Text("EditYhteensaLuonnossa").endsWith(QStringLiteral(" km")));
        QVERIFY(qAbs(Number("EditYhteensaLuonnossa") - 1) < 0.003);
    }

    // A TIFF without a resolution tag has none (Qt would claim 96 dpi).
    void scanWithoutResolutionAsksForOne()
    {
        MainAt(QStringLiteral("25000"));
        QVERIFY(OpenMap(Scan72));
        QVERIFY2(Line("LabelLahde").contains(QStringLiteral("tarkkuut")),
                 qPrintable(Line("LabelLahde")));
        Click(TestMaps::BarFrom);
        Click(TestMaps::BarTo);
        QCOMPARE(Text("EditYhteensaKartalla"), QString());
        // The resolution typed: the same bar measures 40 mm.
        Type(In("EditTarkkuus"), QStringLiteral("300"));
        QVERIFY(qAbs(Number("EditYhteensaKartalla") / 40 - 1) < 0.01);
        QVERIFY(Line("LabelLahde").contains(QStringLiteral("annetulla tarkkuudella 300 dpi")));
    }

    void geoTiffsMeasureTheirLine_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("metres"); // the line's true length
        QTest::addColumn<double>("pixel"); // a pixel's true size
        QTest::addColumn<QString>("said");
        QTest::newRow("EPSG:3067, 2 m") << QStringLiteral("tm35fin.tif") << 1600.0 << 2.0
                                        << QStringLiteral("Georeferointi: 2 m/px × 2 m/px");
        // 5 m of Web Mercator at 60° N are 2.5 m on the ground.
        QTest::newRow("EPSG:3857 at 60° N") << QStringLiteral("webmercator.tif") << 2000.0 << 2.5
                                            << QStringLiteral("Web Mercator");
    }
    void geoTiffsMeasureTheirLine()
    {
        QFETCH(QString, file);
        QFETCH(double, metres);
        QFETCH(double, pixel);
        QFETCH(QString, said);
        MainAt(QStringLiteral("25000"));
        QVERIFY(OpenMap(Dir.filePath(file)));
        QVERIFY2(Line("LabelLahde").contains(said.replace(u'.', QChar::fromLatin1(Separator))),
                 qPrintable(Line("LabelLahde")));
        View()->SetZoom(1);
        View()->CentreOn((TestMaps::GeoFrom + TestMaps::GeoTo) / 2);
        QVERIFY(DarknessAt((TestMaps::GeoFrom + TestMaps::GeoTo) / 2) > 200);
        QVERIFY(DarknessAt((TestMaps::GeoFrom + TestMaps::GeoTo) / 2 + QPointF(0, 20)) < 60);
        View()->Fit();
        Click(TestMaps::GeoFrom);
        Click(TestMaps::GeoTo);
        QVERIFY2(qAbs(Number("EditYhteensaLuonnossa") / metres - 1) < 0.01,
                 qPrintable(Text("EditYhteensaLuonnossa")));
        KeyToWindow(Qt::Key_Escape);
        ClickAtFullZoom(TestMaps::GeoFrom);
        ClickAtFullZoom(TestMaps::GeoTo);
        QVERIFY2(qAbs(Number("EditYhteensaLuonnossa") - metres) <= pixel,
                 qPrintable(Text("EditYhteensaLuonnossa")));
        QVERIFY(Heard(In("EditOsuus1")).startsWith(QStringLiteral("Osuus 1: ")));
    }

    void pdfPageMeasuresAtItsTrueSize()
    {
        MainAt(QStringLiteral("25000"));
        QVERIFY(OpenMap(Pdf));
        QVERIFY(View()->File()->Info().Vector);
        // QPdfWriter writes A4 as 595 x 842 points.
        QCOMPARE(Line("LabelTiedosto"),
                 QStringLiteral("page.pdf, sivu 1/1, 595%1 × 842%1 pt")
                         .arg(QChar::fromLatin1(Separator) + QStringLiteral("0")));
        QCOMPARE(Line("LabelLahde"), QStringLiteral("%1 PDF-sivun koosta").arg(ScaleText(25000)));
        // The page drawn: its line dark, the paper white, sharp at 8 times the zoom too.
        const QPointF Middle = (TestMaps::PdfFrom + TestMaps::PdfTo) / 2;
        QVERIFY(DarknessAt(Middle) > 100);
        QVERIFY(DarknessAt(Middle + QPointF(0, 30)) < 10);
        Click(TestMaps::PdfFrom);
        Click(TestMaps::PdfTo);
        QVERIFY2(qAbs(Number("EditYhteensaKartalla") / 100 - 1) < 0.01,
                 qPrintable(Text("EditYhteensaKartalla")));
        QVERIFY(qAbs(Number("EditYhteensaLuonnossa") / 2500 - 1) < 0.01);
        // Zoomed in, the page is drawn anew at that zoom: tiles of the new zoom are rendered.
        const int Rendered = View()->TilesRendered();
        View()->SetZoom(8);
        View()->CentreOn(Middle);
        // The paint draws what it has (the fitted page, scaled) and leaves the new zoom's
        // tiles to the event loop, one at a time.
        View()->repaint();
        QCOMPARE(View()->TilesRendered(), Rendered);
        // They come from the page's worker thread, which the paint did not wait for, until
        // the view has them all.
        QTRY_VERIFY(View()->TilesRendered() > Rendered);
        QVERIFY(View()->TilesDrawnAside() > 0);
        QTRY_COMPARE(View()->MissingShown(), 0);
        QCOMPARE(View()->TilesRendered() - Rendered, View()->TilesDrawnAside());
        // The line is 0.3 mm wide: 6.8 screen pixels at this zoom, black across its middle
        // and white 3 pixels beyond its edge.
        QVERIFY(DarknessAt(Middle) > 240);
        QVERIFY(DarknessAt(Middle + QPointF(0, 0.15 * TestMaps::PointsPerMm + 3 / 8.0)) < 20);
    }

    // A geospatial PDF: the GeoTIFF's 2 m pixels put on a page at 144 dpi, the line measured
    // in nature by the PDF's own georeference.
    // Another file opened while the page's worker draws: the worker stops with the page, and
    // nothing of the page lands in the new file's view; the page opened again is drawn again.
    void fileChangedWhileThePageIsDrawn()
    {
        MainAt(QStringLiteral("25000"));
        for (int Round = 0; Round < 3; ++Round) {
            QVERIFY(OpenMap(Pdf));
            View()->SetZoom(8 + Round);
            View()->repaint();
            QVERIFY(View()->MissingShown() > 0);
            QVERIFY(OpenMap(Scan));
            QTest::qWait(100);
            QCOMPARE(View()->TilesDrawnAside(), 0);
        }
        QVERIFY(OpenMap(Pdf));
        View()->SetZoom(4);
        View()->repaint();
        QTRY_COMPARE(View()->MissingShown(), 0);
        QVERIFY(View()->TilesDrawnAside() > 0);
    }

    void geospatialPdfMeasuresByItsGeoreference()
    {
        const QString GeoPdf = Dir.filePath(QStringLiteral("geo.pdf"));
        QVERIFY(TestMaps::MakeGeoPdf(Geo3067.toStdString(), GeoPdf.toStdString(), 144));
        MainAt(QStringLiteral("25000"));
        QVERIFY(OpenMap(GeoPdf));
        QVERIFY(View()->File()->Info().Vector);
        QVERIFY2(Line("LabelLahde").startsWith(QStringLiteral("Georeferointi: 4 m/px")),
                 qPrintable(Line("LabelLahde")));
        // The line of the GeoTIFF from column 100 to 900 on the page: 1600 m.
        const double PointsPerPixel = 72.0 / 144;
        ClickAtFullZoom(TestMaps::GeoFrom * PointsPerPixel);
        ClickAtFullZoom(TestMaps::GeoTo * PointsPerPixel);
        QVERIFY2(qAbs(Number("EditYhteensaLuonnossa") - 1600) <= 4,
                 qPrintable(Text("EditYhteensaLuonnossa")));
    }

    void pdfOfSeveralPagesAsksWhichPage()
    {
        QVERIFY(Open());
        QTimer::singleShot(0, this, [] {
            auto *Chooser = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            QVERIFY(Chooser);
            QCOMPARE(Chooser->intMaximum(), 3);
            Chooser->setIntValue(2);
            Chooser->accept();
        });
        QVERIFY(Window()->OpenFile(Pdf3));
        QCOMPARE(View()->File()->Info().Page, 2);
        QVERIFY(Line("LabelTiedosto").contains(QStringLiteral("2/3")));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(Window()));
    }

    void badFilesAreRefusedAndTheMapStays_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("why");
        QTest::newRow("missing") << QStringLiteral("missing.png") << 1
                                 << QStringLiteral("ei voi lukea");
        // A named pipe nobody writes to: opened for reading it would wait forever.
        QTest::newRow("named pipe")
                << QStringLiteral("pipe.png") << 1 << QStringLiteral("ei voi lukea");
        QTest::newRow("folder") << QStringLiteral("folder.png") << 1
                                << QStringLiteral("ei voi lukea");
        QTest::newRow("not a map")
                << QStringLiteral("text.png") << 1 << QStringLiteral("muotoa ei lueta");
        QTest::newRow("cut short")
                << QStringLiteral("cut.png") << 1 << QStringLiteral("vioittunut");
        QTest::newRow("password") << QStringLiteral("locked.pdf") << 1
                                  << QStringLiteral("salasana");
        QTest::newRow("page 5 of 1")
                << QStringLiteral("page.pdf") << 5 << QStringLiteral("sivuja on 1");
        QTest::newRow("100000 x 100000")
                << QStringLiteral("huge.tif") << 1 << QStringLiteral("100000 × 100000");
    }
    void badFilesAreRefusedAndTheMapStays()
    {
        QFETCH(QString, file);
        QFETCH(int, page);
        QFETCH(QString, why);
        {
            QFile Text(Dir.filePath(QStringLiteral("text.png")));
            QVERIFY(Text.open(QIODevice::WriteOnly));
            Text.write("Tämä ei ole kuva.\n");
        }
        {
            QFile Whole(Scan);
            QVERIFY(Whole.open(QIODevice::ReadOnly));
            QFile Cut(Dir.filePath(QStringLiteral("cut.png")));
            QVERIFY(Cut.open(QIODevice::WriteOnly));
            Cut.write(Whole.read(Whole.size() / 3));
        }
        QVERIFY(TestMaps::MakeLockedPdf(Dir.filePath(QStringLiteral("locked.pdf")).toStdString()));
        const QByteArray Pipe = QFile::encodeName(Dir.filePath(QStringLiteral("pipe.png")));
        QVERIFY(QFileInfo::exists(QString::fromLocal8Bit(Pipe))
                || mkfifo(Pipe.constData(), 0600) == 0);
        QVERIFY(QDir(Dir.path()).mkpath(QStringLiteral("folder.png")));
        QVERIFY(TestMaps::MakeHugeTiff(Dir.filePath(QStringLiteral("huge.tif")).toStdString()));

        QVERIFY(OpenMap(Scan));
        const TMapSource *Shown = View()->File();
        const QString Described = Line("LabelTiedosto");
        QVERIFY(!Window()->OpenFile(Dir.filePath(file), page));
        const QStringList Errors = Form.Errors().Take();
        QCOMPARE(Errors.size(), 1);
        QVERIFY2(Errors.at(0).contains(file) && Errors.at(0).contains(why),
                 qPrintable(Errors.at(0)));
        QCOMPARE(Line("LabelTila"), Errors.at(0));
        QCOMPARE(View()->File(), Shown);
        QCOMPARE(Line("LabelTiedosto"), Described);
    }

    void keyboardAloneMeasures()
    {
        MainAt(QStringLiteral("25000"));
        QVERIFY(OpenMap(Scan));
        View()->SetZoom(1);
        View()->CentreOn(QPointF(600, 450));
        View()->setFocus();
        QCOMPARE(View()->CrossHair(), QPointF(600, 450));
        // Space adds the cross hair's point; an arrow moves it 10 screen pixels, with Shift 1.
        KeyToWindow(Qt::Key_Space);
        for (int I = 0; I < 10; ++I)
            KeyToWindow(Qt::Key_Right);
        for (int I = 0; I < 3; ++I)
            KeyToWindow(Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(View()->CrossHair(), QPointF(703, 450));
        KeyToWindow(Qt::Key_Space);
        for (int I = 0; I < 30; ++I)
            KeyToWindow(Qt::Key_Down);
        KeyToWindow(Qt::Key_Space);
        // The view followed the cross hair down.
        QVERIFY(View()->rect().contains(View()->ToView(View()->CrossHair()).toPoint()));
        QCOMPARE(Window()->Core().State().Points.size(), std::size_t(3));
        // Backspace takes the last point off; Enter ends the line.
        KeyToWindow(Qt::Key_Backspace);
        QCOMPARE(Window()->Core().State().Points.size(), std::size_t(2));
        QVERIFY(qAbs(Number("EditYhteensaKartalla") - 103 * TestMaps::ScanMmPerPixel) < 1e-3);
        KeyToWindow(Qt::Key_Return);
        QVERIFY(Window()->Core().State().Ended);
        // The lengths are in the Tab order after the map, each heard with its caption.
        QStringList Reached;
        for (int I = 0; I < 12 && Reached.size() < 3; ++I) {
            KeyToWindow(Qt::Key_Tab);
            if (auto *Line = qobject_cast<TTextLine *>(QApplication::focusWidget()))
                Reached << Heard(Line);
        }
        QCOMPARE(Reached.size(), 3);
        QVERIFY2(Reached.at(0).startsWith(QStringLiteral("Osuus 1: ")),
                 qPrintable(Reached.join(u'|')));
        QVERIFY(Reached.at(1).startsWith(QStringLiteral("Yhteensä kartalla: ")));
        // Esc in the map clears the line, and then closes the window.
        View()->setFocus();
        KeyToWindow(Qt::Key_Escape);
        QVERIFY(Window()->Core().State().Points.empty());
        QVERIFY(Window()->isVisible());
        KeyToWindow(Qt::Key_Escape);
        QVERIFY(!Window()->isVisible());
    }

    // A double click adds its point once and ends the line; the next click starts a new one.
    void doubleClickEndsTheLine()
    {
        MainAt(QStringLiteral("25000"));
        QVERIFY(OpenMap(Scan));
        Click(TestMaps::ScanPoints[0]);
        // A double click as Qt delivers it: press, release, the double click, release.
        const QPoint At = View()->ToView(TestMaps::ScanPoints[1]).toPoint();
        QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, At);
        QTest::mouseDClick(View(), Qt::LeftButton, Qt::NoModifier, At);
        QTest::mouseRelease(View(), Qt::LeftButton, Qt::NoModifier, At);
        QCOMPARE(Window()->Core().State().Points.size(), std::size_t(2));
        QVERIFY(Window()->Core().State().Ended);
        Click(TestMaps::ScanPoints[2]);
        QCOMPARE(Window()->Core().State().Points.size(), std::size_t(1));
    }

    void legsGoToTheRouteCardAndTheAreaToTheAreaWindow()
    {
        MainAt(QStringLiteral("25000"));
        QVERIFY(OpenMap(Scan));
        for (const QPointF &At : TestMaps::ScanPoints)
            ClickAtFullZoom(At);
        QTest::mouseClick(In<QPushButton>("ButtonReitille"), Qt::LeftButton);
        auto *Card = Form->findChild<TFormReitti *>();
        QVERIFY(Card && Card->isVisible());
        auto *Table = Card->findChild<QTableView *>(QStringLiteral("TableOsuudet"));
        QVERIFY(Table);
        const QAbstractItemModel *Legs = Table->model();
        QVERIFY(Legs->rowCount() >= 2);
        const auto Length = [Legs](int Row) { return Legs->index(Row, 0).data().toString(); };
        QVERIFY2(qAbs(FirstNumber(Length(0)) - 500 * TestMaps::ScanMmPerPixel) < 0.1,
                 qPrintable(Length(0)));
        QVERIFY2(qAbs(FirstNumber(Length(1)) - 400 * TestMaps::ScanMmPerPixel) < 0.1,
                 qPrintable(Length(1)));

        Window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window()));
        QTest::mouseClick(In<QPushButton>("ButtonAlue"), Qt::LeftButton);
        QTest::mouseClick(In<QPushButton>("ButtonPintaAlaan"), Qt::LeftButton);
        auto *Areas = Form->findChild<TFormAlaArkki *>();
        QVERIFY(Areas && Areas->isVisible());
        // 716.8 mm², in the window's cm².
        QVERIFY2(
                qAbs(FirstNumber(Control<QLineEdit>(*Areas, "EditAlaKartalla")->text()) / 7.168 - 1)
                        < 0.005,
                qPrintable(Control<QLineEdit>(*Areas, "EditAlaKartalla")->text()));
    }

    // The screen calibrated with the card: "Todellinen koko" then shows a pixel of the
    // 300 dpi scan at 25.4/300 mm of the screen.
    void trueSizeAfterTheScreenIsCalibrated()
    {
        QVERIFY(OpenMap(Scan));
        QTimer::singleShot(0, this, [] {
            QWidget *Dialog = QApplication::activeModalWidget();
            QVERIFY(Dialog);
            auto *Width = Dialog->findChild<QSpinBox *>(QStringLiteral("SpinLeveys"));
            QVERIFY(Width);
            // A card of 85.60 mm matched by a rectangle 400 pixels wide. (The PNG's pHYs holds
            // 11811 pixels a metre: 299.9994 dpi.)
            Width->setValue(400);
            QTest::keyClick(Dialog, Qt::Key_Return);
        });
        KeyToWindow(Qt::Key_U, Qt::ControlModifier);
        QVERIFY2(qAbs(View()->Zoom() / (400 / 85.6 * 25.4 / 300) - 1) < 1e-5,
                 qPrintable(QString::number(View()->Zoom())));
        // Calibrated once for the run: the key shows the true size at once after a fit.
        KeyToWindow(Qt::Key_F, Qt::ControlModifier);
        KeyToWindow(Qt::Key_U, Qt::ControlModifier);
        QVERIFY(qAbs(View()->Zoom() / (400 / 85.6 * 25.4 / 300) - 1) < 1e-5);
        QVERIFY(Line("LabelZoom").contains(QStringLiteral("100 %")));
    }

    // Without the module the command says what to install, and the window is not built.
    void withoutTheModuleTheCommandSaysWhatToInstall()
    {
        Form.Close();
        qputenv("MITTAKAAVA_MAP_MODULE",
                QFile::encodeName(Dir.filePath(QStringLiteral("none.so"))));
        QVERIFY(Form.Open(Separator));
        const QString Install = TFormKartta::InstallText();
        // The menu item says it, and a screen reader hears why in its description.
        QCOMPARE(Control<QAction>(*Form, "Kartta1")->text(),
                 QStringLiteral("K&artta... (asenna mittakaava-kartta)"));
        QCOMPARE(Control<QAction>(*Form, "Kartta1")->toolTip(), Install);
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&*Form));
        KeyToWindow(Qt::Key_K, Qt::ControlModifier);
        qunsetenv("MITTAKAAVA_MAP_MODULE");
        QCOMPARE(Form.Errors().Take(), QStringList{ Install });
        QVERIFY(!Window());
        QVERIFY(Install.contains(QStringLiteral("mittakaava-kartta")));
    }

    void languages_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("Finnish") << int(TLanguage::Finnish) << "K&artta..."
                                 << "&Avaa kartta..."
                                 << "tiedoston tarkkuudella 300 dpi"
                                 << "Peru";
        QTest::newRow("Swedish") << int(TLanguage::Swedish) << "Kar&ta..."
                                 << "&Öppna karta..."
                                 << "med filens upplösning 300 dpi"
                                 << "Avbryt";
        QTest::newRow("English") << int(TLanguage::English) << "&Map..."
                                 << "&Open map..."
                                 << "at the file's resolution of 300 dpi"
                                 << "Cancel";
    }
    void languages()
    {
        QFETCH(int, language);
        QFETCH(QString, command);
        QFETCH(QString, open);
        QFETCH(QString, said);
        QFETCH(QString, cancel);
        Form.Close();
        TTranslations Translations(static_cast<TLanguage>(language));
        Translations.Install();
        QVERIFY(Form.Open(Separator));
        QCOMPARE(Control<QAction>(*Form, "Kartta1")->text(), command);
        QCOMPARE(Control<QAction>(*Form, "AvaaKartta1")->text(), open);
        MainAt(QStringLiteral("25000"));
        QVERIFY(OpenMap(Scan));
        QVERIFY2(Line("LabelLahde").contains(said), qPrintable(Line("LabelLahde")));
        QStringList Captions;
        for (const QLabel *Label : Window()->findChildren<QLabel *>())
            if (Label->buddy())
                Captions.append(Label->text());
        for (const QPushButton *Button : Window()->findChildren<QPushButton *>())
            Captions.append(Button->text());
        QCOMPARE(AccessLetterClashes(Captions), QStringList());
        Click(TestMaps::BarFrom);
        Click(TestMaps::BarTo);
        QVERIFY(qAbs(Number("EditYhteensaKartalla") / 40 - 1) < 0.01);
        // The page chooser and the screen's calibration in the same language, their buttons
        // too (Qt's Swedish file has no words for them).
        const auto CancelOfNextDialog = [](QString *Text) {
            QTimer::singleShot(0, [Text] {
                QWidget *Dialog = QApplication::activeModalWidget();
                QDialogButtonBox *Buttons =
                        Dialog ? Dialog->findChild<QDialogButtonBox *>() : nullptr;
                if (!Buttons)
                    return;
                *Text = Buttons->button(QDialogButtonBox::Cancel)->text().remove(u'&');
                Buttons->button(QDialogButtonBox::Cancel)->click();
            });
        };
        QString Cancel;
        CancelOfNextDialog(&Cancel);
        QVERIFY(!Window()->OpenFile(Pdf3));
        QCOMPARE(Cancel, cancel);
        Cancel.clear();
        CancelOfNextDialog(&Cancel);
        QTest::mouseClick(In<QPushButton>("ButtonNaytto"), Qt::LeftButton);
        QCOMPARE(Cancel, cancel);
    }
};

QTEST_MAIN(TestFormKartta)
#include "tst_formkartta.moc"

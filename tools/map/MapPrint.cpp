/*
 * Turns a print layout into a PDF and writes it to a file. The layout arrives finished, with the
 * pages' positions in mm and their parts of the map; here one painter, scaled once to mm, goes
 * through them page by page, after an overview sheet when there are several. A page is first tried
 * as vectors where the layout asks for it, and otherwise read as pixels through the region reader,
 * band by band; marks and footer come last. A failed read throws and abandons the whole print. The
 * functions at the end put the layout's problem or page count into words for the user.
 */
#include "tools/map/MapPrint.h"

#include "controls/FormPieces.h"
#include "numtext/DoubleSt.h"
#include "tools/map/MapModule.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Gives the free functions here a tr() and their translations a context. The context is this
// type's name, so renaming it parts the texts from their existing translations.
struct TMapPrintTexts
{
    Q_DECLARE_TR_FUNCTIONS(TMapPrintTexts)
};

// The PDF's own units: far finer than a print, so that no length is rounded visibly.
constexpr int PdfDpi = 1200;
// 1200 / 25.4 = 47.24 units per mm. MapPrintPdf scales the painter by it once, so the coordinates,
// pen widths and text sizes in the helpers are all in mm.
constexpr double PdfUnitsPerMm = PdfDpi / 25.4;
constexpr double TextMm = 3.2, SmallMm = 2.4;
// The most pixels of a page read at once: 16 MB in 32-bit colour.
constexpr int BandPixels = 4'000'000;
// In mm: a crop mark starts 1 mm from its corner and ends 6 mm from it.
constexpr double LinePen = 0.2, CheckPen = 0.6, CropMm = 5, CropGapMm = 1;

// A length in mm as the page writes it: "100", "97,5".
QString Mm(double V)
{
    // Rounding to thousandths drops the noise of binary fractions, so that 97.4999999 is written
    // as 97.5. The footer writes degrees of latitude with it too.
    return QString::fromStdString(DoubleToStr(std::round(V * 1000) / 1000));
}

// Draws Text with its baseline at Y; Anchor -1 left, 0 centre, 1 right of X.
void Text(QPainter &Painter, double X, double Y, double SizeMm, const QString &Written,
          int Anchor = -1)
{
    // A font of P points is P * Dpi / 72 units high, and the painter's scale makes a unit a
    // millimetre. Dividing the device's dpi out again gives the size asked for: 3.2 mm at 1200 dpi
    // is 0.192 points, or 3.2 units.
    const double Dpi = Painter.device() ? Painter.device()->logicalDpiY() : 72;
    QFont Font;
    Font.setStyleHint(QFont::SansSerif);
    Font.setHintingPreference(QFont::PreferNoHinting);
    Font.setPointSizeF(SizeMm * 72 / Dpi);
    Painter.setFont(Font);
    // Measured against the painter's own device, so the width comes in the same units as X and can
    // be subtracted from it directly.
    const double Width = QFontMetricsF(Font, Painter.device()).horizontalAdvance(Written);
    if (Anchor == 0)
        X -= Width / 2;
    else if (Anchor > 0)
        X -= Width;
    Painter.setPen(Qt::black);
    Painter.drawText(QPointF(X, Y), Written);
}

// A line of exactly its length: flat ends.
void Line(QPainter &Painter, double X1, double Y1, double X2, double Y2, double Pen)
{
    // Qt's default square cap adds half the pen at both ends: with the 0.6 mm pen a check line of
    // 100 mm would measure 100.6.
    Painter.setPen(QPen(Qt::black, Pen, Qt::SolidLine, Qt::FlatCap));
    Painter.drawLine(QLineF(X1, Y1, X2, Y2));
}

// The caller picks the unit once for the whole bar, so that its numbers never mix metres and
// kilometres.
QString BarNumber(double Metres, bool Kilometres)
{
    return QString::fromStdString(DoubleToStr(Kilometres ? Metres / 1000 : Metres));
}

// The band under the frame: the scale, the page, the bar, the check line and its words.
void PaintFooter(QPainter &Painter, const TPrintJob &Job, const TPrintWords &Words,
                 const QString &PageName)
{
    const TPrintLayout &L = Job.Layout;
    QString Scale = Words.Title + u' ' + PrintScaleText(Job.Scale);
    if (Job.MercatorLatitude)
        Scale += QStringLiteral(" (") + Words.Latitude.arg(Mm(*Job.MercatorLatitude)) + u')';
    Text(Painter, L.FrameX, L.TextY, TextMm, Scale);
    Text(Painter, L.FrameX + L.FrameWidth, L.TextY, TextMm, PageName, 1);

    if (L.BarSegments > 0) {
        // The length of the whole bar decides the unit: 4 segments of 250 m make 1000 m, so the
        // numbers are 0, 0.25, 0.5, 0.75 and 1 with "km" after them.
        const bool Km = L.BarSegment * L.BarSegments >= 1000;
        Painter.setPen(QPen(Qt::black, LinePen));
        for (int I = 0; I < L.BarSegments; ++I) {
            const QRectF Box(L.BarX + I * L.BarSegmentMm, L.BarY, L.BarSegmentMm, 2.5);
            if (I % 2 == 0)
                Painter.fillRect(Box, Qt::black);
            Painter.setBrush(Qt::NoBrush);
            Painter.drawRect(Box);
        }
        // One number more than there are boxes, since both ends get one. They wait until the boxes
        // are done because Text sets a pen one unit wide, which here would outline the following
        // boxes with 1 mm lines.
        for (int I = 0; I <= L.BarSegments; ++I)
            Text(Painter, L.BarX + I * L.BarSegmentMm, L.BarY + 5.5, SmallMm,
                 BarNumber(I * L.BarSegment, Km), 0);
        Text(Painter, L.BarX + L.BarSegments * L.BarSegmentMm + 4, L.BarY + 2.5, SmallMm,
             Km ? QStringLiteral("km") : QStringLiteral("m"));
    }

    Line(Painter, L.CheckX, L.CheckY, L.CheckX + L.CheckLength, L.CheckY, CheckPen);
    const double After = L.CheckX + L.CheckLength + 3;
    Text(Painter, After, L.CheckY - 0.5, SmallMm, Words.MeasureTheLine);
    QString Print = Words.PrintAtActualSize;
    // 100 mm means that the check line measured right, so there is no correction to tell of.
    if (Job.MeasuredMm != 100)
        Print += u' ' + Words.Corrected.arg(Mm(Job.MeasuredMm));
    Text(Painter, After, L.CheckY + 2.8, SmallMm, Print);
}

// Crop marks at the corners of the part drawn, outside it, and ticks on the frame's edges
// where the overlap with the next page to the right or below begins.
void PaintMarks(QPainter &Painter, const TPrintLayout &L, const TPrintPage &P)
{
    const double X0 = P.X, Y0 = P.Y, X1 = P.X + P.Width, Y1 = P.Y + P.Height;
    for (const double X : { X0, X1 })
        for (const double Y : { Y0, Y1 }) {
            // Points away from the page's part: left and up at X0 and Y0, right and down at X1 and
            // Y1. The exact comparison holds because X and Y are copies of those same values.
            const double Out = X == X0 ? -1 : 1, Down = Y == Y0 ? -1 : 1;
            Line(Painter, X + Out * CropGapMm, Y, X + Out * (CropGapMm + CropMm), Y, LinePen);
            Line(Painter, X, Y + Down * CropGapMm, X, Y + Down * (CropGapMm + CropMm), LinePen);
        }
    // The last column has no page to its right to overlap with. With the right edge at 200 mm and
    // an overlap of 10 mm the ticks stand at 190 mm, just outside the top and bottom edges.
    if (P.Column + 1 < L.Columns && L.OverlapMm > 0) {
        const double X = X1 - L.OverlapMm;
        Line(Painter, X, Y0 - CropGapMm, X, Y0 - CropGapMm - CropMm / 3, LinePen);
        Line(Painter, X, Y1 + CropGapMm, X, Y1 + CropGapMm + CropMm / 3, LinePen);
    }
    if (P.Row + 1 < L.Rows && L.OverlapMm > 0) {
        const double Y = Y1 - L.OverlapMm;
        Line(Painter, X0 - CropGapMm, Y, X0 - CropGapMm - CropMm / 3, Y, LinePen);
        Line(Painter, X1 + CropGapMm, Y, X1 + CropGapMm + CropMm / 3, Y, LinePen);
    }
}

// Reads Part of the map into Px x Py pixels. A null image throws, so a file that stops being
// readable ends the print instead of leaving a blank band in it.
QImage ReadPart(const TRegionReader &Read, const TMapRect &Part, int Px, int Py)
{
    QImage Image = Read(QRectF(Part.X0, Part.Y0, Part.Width(), Part.Height()), QSize(Px, Py));
    if (Image.isNull())
        throw std::runtime_error(
                TMapPrintTexts::tr("Karttatiedostoa ei voitu lukea tulostettavaksi").toStdString());
    return Image;
}

// The overview: the whole part fitted in the frame, each page's part outlined and labelled.
void PaintOverview(QPainter &Painter, const TPrintJob &Job, const TRegionReader &Read,
                   const TPrintWords &Words)
{
    const TPrintLayout &L = Job.Layout;
    // The tighter direction decides, so the proportions stay: an area of 400 x 300 mm in a frame
    // of 200 x 250 mm gets min(0.5, 0.83) = 0.5 and is drawn at 200 x 150 mm.
    const double Fit = std::min(L.FrameWidth / L.AreaWidthMm, L.FrameHeight / L.AreaHeightMm);
    const double W = L.AreaWidthMm * Fit, H = L.AreaHeightMm * Fit;
    // Takes the first page to hold the top left corner of the printed part and the last its bottom
    // right; a layout that orders its pages otherwise would break the overview.
    const TPrintPage &First = L.Pages.front(), &Last = L.Pages.back();
    const TMapRect Whole{ First.Map.X0, First.Map.Y0, Last.Map.X1, Last.Map.Y1 };
    // 150 dpi is plenty to find a page by.
    const QImage Image = ReadPart(Read, Whole, std::max(1, int(std::lround(W / 25.4 * 150))),
                                  std::max(1, int(std::lround(H / 25.4 * 150))));
    Painter.drawImage(QRectF(L.FrameX, L.FrameY, W, H), Image);
    // Paper mm per map unit, separately for each axis, to place the pages' boxes on the image just
    // drawn.
    const double Sx = W / Whole.Width(), Sy = H / Whole.Height();
    for (const TPrintPage &P : L.Pages) {
        const QRectF Box(L.FrameX + (P.Map.X0 - Whole.X0) * Sx,
                         L.FrameY + (P.Map.Y0 - Whole.Y0) * Sy, P.Map.Width() * Sx,
                         P.Map.Height() * Sy);
        Painter.setPen(QPen(QColor(200, 0, 0), 0.4));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawRect(Box);
        // A quarter of the box's shorter side, kept between 2 and 12 mm: a side of 20 mm gives 5
        // mm, one of 60 mm gives 12. Below, a third of the size lowers the baseline so that the
        // label looks centred.
        const double Size = std::clamp(std::min(Box.width(), Box.height()) / 4, 2.0, 12.0);
        Painter.save();
        Text(Painter, Box.center().x(), Box.center().y() + Size / 3, Size,
             QString::fromStdString(P.Label), 0);
        Painter.restore();
    }
    PaintFooter(Painter, Job, Words,
                Words.Overview + QStringLiteral(" (%1 × %2)").arg(L.Columns).arg(L.Rows));
}

} // namespace

// The function returned holds a reference to Source, which must outlive it.
TRegionReader RegionReaderOf(TMapSource &Source)
{
    return [&Source](const QRectF &Map, const QSize &Out) { return Source.Render(Map, Out); };
}

// Keeps a reference to Source as well. The false that Draw gives for a raster passes through, and
// MapPrintPdf then reads pixels instead.
TVectorPainter VectorPainterOf(TMapSource &Source)
{
    return [&Source](QPainter &Painter, const QRectF &Map, const QRectF &Target) {
        return Source.Draw(Painter, Map, Target);
    };
}

// Translated anew at each call, in the language in use then. PaintFooter fills the %1 of Corrected
// and Latitude, so a translation has to keep it.
TPrintWords PrintWords()
{
    TPrintWords W;
    W.Title = TMapPrintTexts::tr("Mittakaava");
    W.PrintAtActualSize =
            TMapPrintTexts::tr("Tulosta todellisessa koossa (100 %), ei sivulle sovitettuna.");
    W.MeasureTheLine = TMapPrintTexts::tr("Mittaa viiva: sen pitää olla 100 mm.");
    W.Corrected = TMapPrintTexts::tr("Korjattu tarkistusviivan mitan %1 mm mukaan.");
    W.Latitude = TMapPrintTexts::tr("Web Mercator korjattu leveysasteella %1°");
    W.Overview = TMapPrintTexts::tr("Yleiskuva");
    return W;
}

QString PrintScaleText(double Scale)
{
    return ScaleText(Scale);
}

QByteArray MapPrintPdf(const TPrintJob &Job, const TRegionReader &Read, const TPrintWords &Words,
                       const TVectorPainter &Vector)
{
    const TPrintLayout &L = Job.Layout;
    // A layout with a problem is the caller's mistake here, not a message for the user;
    // PrintProblemText gives the words to show before it comes to this.
    if (L.Problem != TPrintProblem::None || L.Pages.empty())
        throw std::invalid_argument("MapPrintPdf: no pages");
    QByteArray Bytes;
    {
        // Buffer writes into Bytes through a pointer. The inner block ends the painter, the writer
        // and the buffer, in that order, before Bytes is returned.
        QBuffer Buffer(&Bytes);
        Buffer.open(QIODevice::WriteOnly);
        QPdfWriter Writer(&Buffer);
        Writer.setCreator(QStringLiteral("mittakaava"));
        Writer.setTitle(Job.Title);
        // Resolution and page layout are set before the painter begins, because begin opens the
        // first page with them. Portrait leaves width and height unswapped, so a landscape sheet
        // is simply a size wider than it is high.
        Writer.setResolution(PdfDpi);
        // No margins of the writer's: the layout is from the paper's own corner.
        Writer.setPageLayout(
                QPageLayout(QPageSize(QSizeF(L.PaperWidth, L.PaperHeight), QPageSize::Millimeter),
                            QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        QPainter Painter;
        if (!Painter.begin(&Writer))
            throw std::runtime_error(
                    TMapPrintTexts::tr("PDF-tiedostoa ei voitu aloittaa").toStdString());
        Painter.scale(PdfUnitsPerMm, PdfUnitsPerMm);
        bool First = true;
        // The painter's begin has already opened the first page; asking for another there would
        // leave a blank sheet in front. Six map pages and their overview make seven sheets from
        // six calls of newPage.
        const auto NewPage = [&] {
            if (!First)
                Writer.newPage();
            First = false;
        };
        if (L.Pages.size() > 1) {
            NewPage();
            PaintOverview(Painter, Job, Read, Words);
        }
        for (const TPrintPage &P : L.Pages) {
            NewPage();
            const QRectF Target(P.X, P.Y, P.Width, P.Height);
            bool Drawn = false;
            // PixelsX of 0 is the layout's way of asking for no pixel size. The clip must be
            // undone by restore whether the drawing succeeds or not, or it would cut away the
            // marks and the footer, which lie outside Target.
            if (Vector && P.PixelsX == 0) {
                Painter.save();
                Painter.setClipRect(Target);
                Drawn = Vector(Painter, QRectF(P.Map.X0, P.Map.Y0, P.Map.Width(), P.Map.Height()),
                               Target);
                Painter.restore();
            }
            // Read a page at a time at the print's resolution, in bands of rows, so that an A3
            // page at 600 dpi (6500 x 8900 pixels, 230 MB) is never in memory whole.
            const int Px =
                    P.PixelsX > 0 ? P.PixelsX : std::max(1, int(std::lround(P.Width / 25.4 * 600)));
            // Without a pixel count from the layout, as when vector drawing was refused, the page
            // is read at 600 dpi: 190 mm gives 4488 pixels.
            const int Py = P.PixelsY > 0 ? P.PixelsY
                                         : std::max(1, int(std::lround(P.Height / 25.4 * 600)));
            // 4488 pixels across give bands of 891 rows. The floor of 64 rows keeps very wide
            // pages from being read in slivers, at the cost of passing BandPixels.
            const int Band = std::max(64, BandPixels / Px);
            const double MapPerRow = P.Map.Height() / Py, MmPerRow = P.Height / Py;
            for (int From = 0; !Drawn && From < Py; From += Band) {
                // One row more than the band, drawn under the next band: no seam between.
                const int Rows = std::min(Band + 1, Py - From);
                // Counted from the page's top for every band, not added up from the one before, so
                // rounding does not build up down the page.
                const TMapRect Part{ P.Map.X0, P.Map.Y0 + From * MapPerRow, P.Map.X1,
                                     P.Map.Y0 + (From + Rows) * MapPerRow };
                const QImage Image = ReadPart(Read, Part, Px, Rows);
                Painter.drawImage(QRectF(P.X, P.Y + From * MmPerRow, P.Width, Rows * MmPerRow),
                                  Image);
            }
            PaintMarks(Painter, L, P);
            PaintFooter(Painter, Job, Words,
                        QString::fromStdString(P.Label)
                                + QStringLiteral(" (%1 × %2)").arg(L.Columns).arg(L.Rows));
        }
        // Finishes the document into Buffer; until then Bytes holds an incomplete PDF.
        Painter.end();
    }
    return Bytes;
}

// The PDF is made whole in memory before the path is touched, so a map that fails to read throws
// without disturbing a file already there.
void SaveMapPrint(const QString &Path, const TPrintJob &Job, const TRegionReader &Read,
                  const TVectorPainter &Vector, const TFileCalls &Calls)
{
    const QByteArray Bytes = MapPrintPdf(Job, Read, PrintWords(), Vector);
    WriteWholeFile(Path.toStdString(),
                   std::string_view(Bytes.constData(), std::size_t(Bytes.size())), Calls);
}

// Empty when the layout has no problem. The switch has no default, which lets a compiler warn when
// a new problem has no text.
QString PrintProblemText(const TPrintLayout &L)
{
    switch (L.Problem) {
    case TPrintProblem::None:
        return {};
    case TPrintProblem::NoArea:
        return TMapPrintTexts::tr("Tulostettava alue ei osu karttaan");
    case TPrintProblem::NotCalibrated:
        return TMapPrintTexts::tr(
                "Kartan mittakaavaa ei tiedetä: kalibroi kartta tai anna sen mittakaava");
    case TPrintProblem::NoScale:
        return TMapPrintTexts::tr("Anna tulosteen mittakaava: kartalla ei ole omaa mittakaavaa "
                                  "(sen tarkkuutta ei tiedetä)");
    case TPrintProblem::ScaleNotPositive:
        return TMapPrintTexts::tr("Tulostuksen mittakaavan pitää olla positiivinen");
    case TPrintProblem::OutOfRange:
        return TMapPrintTexts::tr("Tulostuksen mittakaava on lukualueen ulkopuolella");
    case TPrintProblem::OverlapNotTaken:
        return TMapPrintTexts::tr("Limityksen pitää olla vähintään 0 mm ja alle puolet sivun "
                                  "karttakehyksestä (%1 mm)")
                .arg(Mm(std::min(L.FrameWidth, L.FrameHeight) / 2));
    case TPrintProblem::MeasuredNotTaken:
        return TMapPrintTexts::tr("Tarkistusviivan mitan pitää olla 50–200 mm");
    case TPrintProblem::TooManyPages:
        // Multiplied as double, since a tiny scale can ask for 100,000 x 100,000 pages, more than
        // an int holds; 12 digits keep such a count out of exponent form.
        return TMapPrintTexts::tr("Tulosteeseen tarvittaisiin %1 sivua (%2 × %3); enintään %4 "
                                  "sivua tulostetaan: valitse pienempi alue tai mittakaava")
                .arg(double(L.Columns) * L.Rows, 0, 'g', 12)
                .arg(L.Columns)
                .arg(L.Rows)
                .arg(MostPages);
    }
    return {};
}

QString PrintSummaryText(const TPrintLayout &L)
{
    if (L.Problem != TPrintProblem::None)
        return PrintProblemText(L);
    // The overview is named but not counted, and only for more than one page, the same condition
    // by which MapPrintPdf draws it.
    QString Text = L.PageCount() == 1 ? TMapPrintTexts::tr("1 sivu")
                                      : TMapPrintTexts::tr("%1 sivua (%2 × %3) ja yleiskuva")
                                                .arg(L.PageCount())
                                                .arg(L.Columns)
                                                .arg(L.Rows);
    if (L.Dpi > 0)
        Text += TMapPrintTexts::tr(", %1 dpi").arg(std::lround(L.Dpi));
    // The coarser axis sets what the paper shows: 0.254 mm per map pixel is 100 dpi, and that is
    // told even if FileDpi is 300.
    if (L.Blurred)
        Text += TMapPrintTexts::tr(": kartta tulostuu sumeana, vain %1 dpi paperilla")
                        .arg(std::lround(std::min(L.FileDpi,
                                                  25.4 / std::max(L.MmPerPixelX, L.MmPerPixelY))));
    return Text;
}

#include "tools/scalebar/ScaleBarFile.h"

#include "controls/FormPieces.h"
#include "controls/ToolProblemText.h"
#include "language/Language.h"
#include "numtext/DoubleSt.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <stdexcept>

namespace {

// The sheet's and the errors' texts are translated in this class's name.
struct TScaleBarTexts
{
    Q_DECLARE_TR_FUNCTIONS(TScaleBarTexts)
};

// The PDF's own resolution: a millimetre is 47.24 of its units, far finer than a print.
constexpr int PdfDpi = 1200;

// The PDF painted into memory: the file is written whole once it is complete.
std::string PdfBytes(const TSheetDrawing &Sheet)
{
    QByteArray Bytes;
    {
        QBuffer Buffer(&Bytes);
        Buffer.open(QIODevice::WriteOnly);
        QPdfWriter Writer(&Buffer);
        Writer.setCreator(QStringLiteral("mittakaava"));
        Writer.setTitle(QString::fromStdString(Sheet.Title));
        Writer.setResolution(PdfDpi);
        // No margins: the writer's default ones would move the origin, and the sheet is laid
        // out from the paper's own corner.
        Writer.setPageLayout(QPageLayout(
                QPageSize(QSizeF(Sheet.PaperWidth, Sheet.PaperHeight), QPageSize::Millimeter),
                QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        QPainter Painter;
        if (!Painter.begin(&Writer))
            throw std::runtime_error(
                    TScaleBarTexts::tr("PDF-tiedostoa ei voitu aloittaa").toStdString());
        Painter.scale(PdfDpi / 25.4, PdfDpi / 25.4);
        PaintSheet(Painter, Sheet);
        Painter.end();
    }
    return Bytes.toStdString();
}

} // namespace

TSheetWords SheetWords()
{
    TSheetWords Words;
    Words.Title = TScaleBarTexts::tr("Mittakaava").toStdString();
    Words.PrintAtActualSize =
            TScaleBarTexts::tr("Tulosta todellisessa koossa (100 %), ei sivulle sovitettuna.")
                    .toStdString();
    Words.MeasureTheLine = TScaleBarTexts::tr("Mittaa viiva: sen pitää olla 100 mm.").toStdString();
    Words.CorrectedLarger =
            TScaleBarTexts::tr("Viiva mitattiin %1 mm: kaikki on piirretty 100/%1 suurempana.")
                    .toStdString();
    Words.CorrectedSmaller =
            TScaleBarTexts::tr("Viiva mitattiin %1 mm: kaikki on piirretty 100/%1 pienempänä.")
                    .toStdString();
    Words.Romer = TScaleBarTexts::tr("Koordinaattiruutu").toStdString();
    return Words;
}

void PaintSheet(QPainter &Painter, const TSheetDrawing &Sheet)
{
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.fillRect(QRectF(0, 0, Sheet.PaperWidth, Sheet.PaperHeight), Qt::white);

    Painter.setPen(QPen(Qt::black, Sheet.OutlineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    for (const TSheetBox &Box : Sheet.Boxes) {
        Painter.setBrush(Box.Filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
        Painter.drawRect(QRectF(Box.X, Box.Y, Box.Width, Box.Height));
    }
    Painter.setBrush(Qt::NoBrush);
    // A square cap would lengthen each line by its width.
    for (const TSheetLine &Line : Sheet.Lines) {
        Painter.setPen(QPen(Qt::black, Line.Width, Qt::SolidLine, Qt::FlatCap));
        Painter.drawLine(QLineF(Line.X1, Line.Y1, Line.X2, Line.Y2));
    }

    // A text's size is in mm like everything else: its size in points is taken at the device's
    // resolution, before the painter's own scaling.
    const double Dpi = Painter.device() ? Painter.device()->logicalDpiY() : 72;
    QFont Font;
    Font.setStyleHint(QFont::SansSerif);
    Font.setHintingPreference(QFont::PreferNoHinting);
    Painter.setPen(Qt::black);
    for (const TSheetText &Text : Sheet.Texts) {
        Font.setPointSizeF(Text.Size * 72 / Dpi);
        Painter.setFont(Font);
        const QString Written = QString::fromStdString(Text.Text);
        const double Width = QFontMetricsF(Font, Painter.device()).horizontalAdvance(Written);
        double X = Text.X;
        if (Text.Anchor == TTextAnchor::Centre)
            X -= Width / 2;
        else if (Text.Anchor == TTextAnchor::Right)
            X -= Width;
        Painter.drawText(QPointF(X, Text.Y), Written);
    }
    Painter.restore();
}

std::string SheetBytes(const TSheetDrawing &Sheet, TSheetFormat Format)
{
    // The SVG is written from the drawing directly: Qt's SVG generator would load its library
    // at every start of the program for a file saved now and then.
    return Format == TSheetFormat::Pdf ? PdfBytes(Sheet) : SheetSvg(Sheet);
}

void SaveSheet(const QString &Path, const TSheetDrawing &Sheet, const TFileCalls &Calls)
{
    const std::string Name = Path.toLocal8Bit().toStdString();
    const std::optional<TSheetFormat> Format = FormatOfFile(Name);
    if (!Format)
        throw std::invalid_argument(
                TScaleBarTexts::tr("Tiedostoa \"%1\" ei voitu tallentaa: %2")
                        .arg(Path,
                             TScaleBarTexts::tr("tiedoston päätteen pitää olla .pdf tai .svg"))
                        .toStdString());
    WriteWholeFile(Name, SheetBytes(Sheet, *Format), Calls);
}

QString SheetProblemText(const TScaleBarSheet::TState &State)
{
    if (State.Problem != TToolProblem::None)
        return ToolProblemText(State.Problem);
    const QString Paper =
            QString::fromLatin1(State.Paper->Name.data(), qsizetype(State.Paper->Name.size()));
    const QString Measured =
            QString::fromStdString(DoubleToStr(State.MeasuredInForce, DecimalSeparator()));
    QString What;
    switch (State.Fit) {
    case TSheetFit::Fits:
        return {};
    case TSheetFit::RomerTooLarge:
        What = TScaleBarTexts::tr("Koordinaattiruutu %1 ei mahdu paperille %2")
                       .arg(QString::fromStdString(State.SquareSide), Paper);
        break;
    case TSheetFit::CorrectionTooLarge:
        What = TScaleBarTexts::tr("Arkki ei mahdu paperille %1 piirrettynä 100/%2-kertaisena")
                       .arg(Paper, Measured);
        break;
    }
    QString Advice;
    switch (State.Advice) {
    case TFitAdvice::None:
        return What;
    case TFitAdvice::SmallerSquare:
        Advice = TScaleBarTexts::tr("valitse pienempi ruutu");
        break;
    case TFitAdvice::OtherPaper: {
        const TPaperSize *Other = SheetPapers()[State.PaperIndex == 0 ? 1 : 0];
        Advice = TScaleBarTexts::tr("valitse paperiksi %1")
                         .arg(QString::fromLatin1(Other->Name.data(),
                                                  qsizetype(Other->Name.size())));
        break;
    }
    case TFitAdvice::SmallerScale:
        Advice = TScaleBarTexts::tr("arkin voi tehdä mittakaavassa %1 tai pienemmässä")
                         .arg(ScaleText(State.FitsFrom));
        break;
    case TFitAdvice::MeasureAgain:
        Advice = TScaleBarTexts::tr("mittaa tarkistusviiva uudelleen");
        break;
    }
    return What + QStringLiteral(": ") + Advice;
}

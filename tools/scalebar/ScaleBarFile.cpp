#include "tools/scalebar/ScaleBarFile.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <stdexcept>

namespace {

// The sheet's and the errors' texts are translated in this class's name.
struct TScaleBarTexts
{
    Q_DECLARE_TR_FUNCTIONS(TScaleBarTexts)
};

// The PDF's own resolution: a millimetre is 47.24 of its units, far finer than a print.
constexpr int PdfDpi = 1200;

[[noreturn]] void CannotSave(const QString &Path, const QString &Why)
{
    throw std::runtime_error(TScaleBarTexts::tr("Tiedostoa \"%1\" ei voitu tallentaa: %2")
                                     .arg(Path, Why)
                                     .toStdString());
}

void WritePdf(QSaveFile &File, const TSheetDrawing &Sheet)
{
    QPdfWriter Writer(&File);
    Writer.setCreator(QStringLiteral("mittakaava"));
    Writer.setResolution(PdfDpi);
    // No margins: the writer's default ones would move the origin, and the sheet is laid out
    // from the paper's own corner.
    Writer.setPageLayout(QPageLayout(
            QPageSize(QSizeF(Sheet.PaperWidth, Sheet.PaperHeight), QPageSize::Millimeter),
            QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    QPainter Painter;
    if (!Painter.begin(&Writer))
        CannotSave(File.fileName(), TScaleBarTexts::tr("PDF-tiedostoa ei voitu aloittaa"));
    Painter.scale(PdfDpi / 25.4, PdfDpi / 25.4);
    PaintSheet(Painter, Sheet);
    Painter.end();
}

void WriteSvg(QSaveFile &File, const TSheetDrawing &Sheet)
{
    // Written from the drawing directly: Qt's SVG generator would load its library at every
    // start of the program for a file saved now and then.
    const std::string Svg =
            SheetSvg(Sheet, Sheet.Texts.empty() ? "mittakaava" : Sheet.Texts.front().Text);
    if (File.write(Svg.data(), qint64(Svg.size())) != qint64(Svg.size()))
        CannotSave(File.fileName(), File.errorString());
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
    Words.Corrected =
            TScaleBarTexts::tr("Viiva mitattiin %1 mm: kaikki on piirretty 100/%1 suurempana.")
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

void SaveSheet(const QString &Path, const TSheetDrawing &Sheet)
{
    const std::optional<TSheetFormat> Format = FormatOfFile(Path.toStdString());
    if (!Format)
        CannotSave(Path, TScaleBarTexts::tr("tiedoston päätteen pitää olla .pdf tai .svg"));
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly))
        CannotSave(Path, File.errorString());
    if (*Format == TSheetFormat::Pdf)
        WritePdf(File, Sheet);
    else
        WriteSvg(File, Sheet);
    // Nothing of a failed write is left: the temporary file goes, Path stays as it was.
    if (!File.commit())
        CannotSave(Path, File.errorString());
}

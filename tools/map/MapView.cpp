#include "tools/map/MapView.h"

#include "tools/map/MapModule.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// The rendered tiles kept for panning back and zooming back, in kibibytes: 256 tiles, about
// five views of a full HD screen.
constexpr int TileCacheKiB = 64 * 1024;
// A raster shown at most 32 screen pixels to one of its own; a PDF page at 64 per point
// (4608 dpi); the whole map at least a quarter of the view.
constexpr double RasterMaxZoom = 32;
constexpr double VectorMaxZoom = 64;
// The cross hair's steps in screen pixels: plain and fine (Shift).
constexpr double CrossStep = 10;
constexpr double CrossFineStep = 1;

} // namespace

// Lives in the view's worker thread with its own reading of the page.
class TTileWorker : public QObject
{
public:
    TTileWorker(std::unique_ptr<TMapSource> Source, std::shared_ptr<std::atomic<quint64>> Wanted)
        : FSource(std::move(Source)), FWanted(std::move(Wanted))
    {
    }
    // Draws Source into Size pixels, and calls Done in the view's thread with the image, a
    // null one when the view has gone to another zoom meanwhile (not drawn).
    template <typename TDone>
    void Render(quint64 Level, const QRectF &Source, int Size, QObject *View, TDone Done)
    {
        QImage Image;
        if (FWanted->load() == Level)
            Image = FSource->Render(Source, QSize(Size, Size));
        const bool Drawn = !Image.isNull();
        QMetaObject::invokeMethod(
                View, [Done, Image, Drawn] { Done(Image, Drawn); }, Qt::QueuedConnection);
    }

private:
    std::unique_ptr<TMapSource> FSource;
    std::shared_ptr<std::atomic<quint64>> FWanted;
};

TMapView::TMapView(QWidget *Parent) : QWidget(Parent), FTiles(TileCacheKiB)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);
    setCursor(Qt::CrossCursor);
}

TMapView::~TMapView()
{
    StopWorker();
}

void TMapView::StartWorker()
{
    std::unique_ptr<TMapSource> Own = FFile->Reopen();
    if (!Own)
        return;
    FThread = new QThread;
    FWorker = new TTileWorker(std::move(Own), FWanted);
    FWorker->moveToThread(FThread);
    FThread->start();
}

void TMapView::StopWorker()
{
    ++FGeneration;
    FAsked.clear();
    if (!FThread)
        return;
    // What is asked and not begun is dropped with the thread's events.
    FThread->quit();
    FThread->wait();
    delete FWorker;
    delete FThread;
    FWorker = nullptr;
    FThread = nullptr;
}

void TMapView::AskWorker(double Level, const QRect &Tiles)
{
    FWanted->store(std::bit_cast<quint64>(Level));
    const int Size = TileSize();
    for (int Row = Tiles.top(); Row <= Tiles.bottom(); ++Row)
        for (int Column = Tiles.left(); Column <= Tiles.right(); ++Column) {
            const TTileKey Key{ std::bit_cast<quint64>(Level), Column, Row };
            if (FTiles.contains(Key) || FAsked.contains(Key))
                continue;
            FAsked.insert(Key);
            const QRectF Source(Column * Size / Level, Row * Size / Level, Size / Level,
                                Size / Level);
            const quint64 Generation = FGeneration;
            TTileWorker *Worker = FWorker;
            QMetaObject::invokeMethod(
                    Worker,
                    [=, this] {
                        Worker->Render(Key.Level, Source, Size, this,
                                       [=, this](const QImage &Image, bool Drawn) {
                                           TileArrived(Generation, Key, Drawn ? Image : QImage());
                                       });
                    },
                    Qt::QueuedConnection);
        }
}

void TMapView::TileArrived(quint64 Generation, const TTileKey &Key, const QImage &Image)
{
    if (Generation != FGeneration)
        return;
    FAsked.remove(Key);
    // Skipped for another zoom, or not read: asked again when a paint still lacks it.
    if (Image.isNull() || FTiles.contains(Key))
        return;
    const qsizetype Cost = Image.sizeInBytes() / 1024;
    FTiles.insert(Key, new QImage(Image), std::max<qsizetype>(1, Cost));
    ++FTilesRendered;
    ++FTilesAside;
    update();
}

void TMapView::SetFile(TMapSource *File)
{
    StopWorker();
    FTilesAside = 0;
    FFile = File;
    FTiles.clear();
    FTilesRendered = 0;
    FFitted = false;
    FLine.clear();
    FLabel.clear();
    if (FFile && FFile->Info().Vector)
        StartWorker();
    Fit();
    if (FFile)
        FCrossHair = Centre();
}

double TMapView::FitZoom() const
{
    if (!FFile)
        return 1;
    const QSizeF Size = FFile->Info().Size;
    return std::min(width() / Size.width(), height() / Size.height());
}

double TMapView::MinZoom() const
{
    return FitZoom() / 4;
}

double TMapView::MaxZoom() const
{
    if (!FFile)
        return 1;
    return std::max(FitZoom(), FFile->Info().Vector ? VectorMaxZoom : RasterMaxZoom);
}

void TMapView::Fit()
{
    FFitted = true;
    if (!FFile) {
        update();
        return;
    }
    FZoom = FitZoom();
    const QSizeF Size = FFile->Info().Size;
    CentreOn(QPointF(Size.width() / 2, Size.height() / 2));
}

void TMapView::SetZoom(double Zoom)
{
    const QPointF Middle = Centre();
    FZoom = std::clamp(Zoom, MinZoom(), MaxZoom());
    FFitted = false;
    CentreOn(Middle);
}

void TMapView::ZoomBy(double Factor, std::optional<QPointF> At)
{
    const QPointF Fixed = At.value_or(QPointF(width() / 2.0, height() / 2.0));
    const QPointF Held = ToMap(Fixed);
    FZoom = std::clamp(FZoom * Factor, MinZoom(), MaxZoom());
    FFitted = false;
    FOrigin = Held - Fixed / FZoom;
    KeepInView();
    update();
    emit ViewChanged();
}

void TMapView::PanBy(QPointF Delta)
{
    FOrigin -= Delta / FZoom;
    KeepInView();
    update();
    emit ViewChanged();
}

QPointF TMapView::Centre() const
{
    return ToMap(QPointF(width() / 2.0, height() / 2.0));
}

void TMapView::CentreOn(QPointF MapPoint)
{
    FOrigin = MapPoint - QPointF(width() / 2.0, height() / 2.0) / FZoom;
    KeepInView();
    update();
    emit ViewChanged();
}

void TMapView::KeepInView()
{
    if (!FFile)
        return;
    // A map smaller than the view is centred on it; a larger one keeps at least a third of
    // the view covered, so that it is never panned out of sight.
    const QSizeF Size = FFile->Info().Size;
    const QSizeF Shown(width() / FZoom, height() / FZoom);
    const auto Axis = [](double Origin, double Map, double View) {
        if (Map <= View)
            return (Map - View) / 2;
        const double Keep = View / 3;
        return std::clamp(Origin, Keep - View, Map - Keep);
    };
    FOrigin.setX(Axis(FOrigin.x(), Size.width(), Shown.width()));
    FOrigin.setY(Axis(FOrigin.y(), Size.height(), Shown.height()));
}

QPointF TMapView::ToMap(QPointF ViewPoint) const
{
    return FOrigin + ViewPoint / FZoom;
}

QPointF TMapView::ToView(QPointF MapPoint) const
{
    return (MapPoint - FOrigin) * FZoom;
}

QRectF TMapView::LabelBox(QPointF At, QSizeF Text, QSizeF View)
{
    const double Gap = 10;
    QRectF Box(QPointF(0, 0), Text);
    Box.adjust(-4, -2, 4, 2);
    Box.moveBottomLeft(At + QPointF(Gap, -Gap));
    if (Box.right() > View.width())
        Box.moveRight(At.x() - Gap);
    if (Box.top() < 0)
        Box.moveTop(At.y() + Gap);
    return Box;
}

void TMapView::SetLine(const QVector<QPointF> &Points, bool Closed, const QString &Label)
{
    FLine = Points;
    FClosed = Closed;
    FLabel = Label;
    FHasLine = !Points.isEmpty();
    update();
}

void TMapView::SetCrossHair(QPointF MapPoint)
{
    FCrossHair = MapPoint;
    update();
}

int TMapView::TileSize() const
{
    // Poppler reads a page's whole content for every part it draws, whatever its size (a heavy
    // map page: about 0.46 s a call), a raster reader only the blocks asked for.
    return FFile && FFile->Info().Vector ? VectorTileSize : RasterTileSize;
}

double TMapView::TileLevel() const
{
    const double Level = FZoom * devicePixelRatioF();
    return FFile && !FFile->Info().Vector ? std::min(Level, 1.0) : Level;
}

const QImage *TMapView::Tile(double Level, int Column, int Row)
{
    const TTileKey Key{ std::bit_cast<quint64>(Level), Column, Row };
    if (const QImage *Kept = FTiles.object(Key))
        return Kept;
    const QRectF Source(Column * TileSize() / Level, Row * TileSize() / Level, TileSize() / Level,
                        TileSize() / Level);
    auto *Image = new QImage(FFile->Render(Source, QSize(TileSize(), TileSize())));
    ++FTilesRendered;
    const int Cost = std::max<int>(1, static_cast<int>(Image->sizeInBytes() / 1024));
    FTiles.insert(Key, Image, Cost);
    return FTiles.object(Key);
}

QRect TMapView::ShownTiles(double Level) const
{
    // The view's rectangle in the level's pixels, clipped to the map, in whole tiles.
    const QSizeF Size = FFile->Info().Size * Level;
    const QPointF From = FOrigin * Level;
    const QPointF To = ToMap(QPointF(width(), height())) * Level;
    const int C0 = std::max(0, static_cast<int>(std::floor(From.x() / TileSize())));
    const int R0 = std::max(0, static_cast<int>(std::floor(From.y() / TileSize())));
    const int C1 = static_cast<int>(std::ceil(std::min(To.x(), Size.width()) / TileSize()));
    const int R1 = static_cast<int>(std::ceil(std::min(To.y(), Size.height()) / TileSize()));
    return QRect(QPoint(C0, R0), QPoint(C1 - 1, R1 - 1));
}

void TMapView::RenderOneMissing()
{
    FRenderQueued = false;
    if (!FFile)
        return;
    const double Level = TileLevel();
    const QRect Tiles = ShownTiles(Level);
    for (int Row = Tiles.top(); Row <= Tiles.bottom(); ++Row)
        for (int Column = Tiles.left(); Column <= Tiles.right(); ++Column)
            if (!FTiles.contains(TTileKey{ std::bit_cast<quint64>(Level), Column, Row })) {
                Tile(Level, Column, Row);
                // The paint draws it, and asks for the next one missing.
                update();
                return;
            }
}

int TMapView::MissingShown() const
{
    if (!FFile)
        return 0;
    const double Level = TileLevel();
    const QRect Tiles = ShownTiles(Level);
    int Missing = 0;
    for (int Row = Tiles.top(); Row <= Tiles.bottom(); ++Row)
        for (int Column = Tiles.left(); Column <= Tiles.right(); ++Column)
            Missing += !FTiles.contains(TTileKey{ std::bit_cast<quint64>(Level), Column, Row });
    return Missing;
}

void TMapView::RenderShown()
{
    if (!FFile)
        return;
    const double Level = TileLevel();
    const QRect Tiles = ShownTiles(Level);
    for (int Row = Tiles.top(); Row <= Tiles.bottom(); ++Row)
        for (int Column = Tiles.left(); Column <= Tiles.right(); ++Column)
            Tile(Level, Column, Row);
}

void TMapView::paintEvent(QPaintEvent *)
{
    QPainter Painter(this);
    Painter.fillRect(rect(), palette().color(QPalette::Mid));
    if (!FFile)
        return;
    const double Level = TileLevel();
    const QRect Tiles = ShownTiles(Level);
    // The cache holds twice the tiles a view shows, whatever the screen: a tile drawn must
    // not push out another one of the same view, to be drawn again on the next paint.
    const qsizetype TileKiB = qsizetype(TileSize()) * TileSize() * 4 / 1024;
    const qsizetype ViewKiB = qsizetype(Tiles.width() + 1) * (Tiles.height() + 1) * TileKiB;
    if (FTiles.maxCost() < 2 * ViewKiB)
        FTiles.setMaxCost(2 * ViewKiB);
    // Edges on whole screen pixels, so that no seam shows between tiles.
    const auto Target = [this](double At, int Column, int Row) {
        const QPointF A = ToView(QPointF(Column, Row) * (TileSize() / At));
        const QPointF B = ToView(QPointF(Column + 1, Row + 1) * (TileSize() / At));
        return QRect(
                QPoint(static_cast<int>(std::lround(A.x())), static_cast<int>(std::lround(A.y()))),
                QPoint(static_cast<int>(std::lround(B.x())) - 1,
                       static_cast<int>(std::lround(B.y())) - 1));
    };
    // A PDF page's tiles are drawn after the paint, by the page's worker thread (without one,
    // one an event-loop turn), so that the wheel and the keys go on while poppler draws; until
    // then what is kept of other zooms stands in, scaled, coarser under finer.
    const bool Deferred = FFile->Info().Vector;
    bool Missing = false;
    for (int Row = Tiles.top(); Row <= Tiles.bottom() && Deferred && !Missing; ++Row)
        for (int Column = Tiles.left(); Column <= Tiles.right() && !Missing; ++Column)
            Missing = !FTiles.contains(TTileKey{ std::bit_cast<quint64>(Level), Column, Row });
    if (Missing) {
        QList<TTileKey> Kept = FTiles.keys();
        std::sort(Kept.begin(), Kept.end(), [](const TTileKey &A, const TTileKey &B) {
            return std::bit_cast<double>(A.Level) < std::bit_cast<double>(B.Level);
        });
        Painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const TTileKey &Key : Kept) {
            const double At = std::bit_cast<double>(Key.Level);
            const QRect Where = Target(At, Key.Column, Key.Row);
            if (At != Level && Where.intersects(rect()))
                if (const QImage *Image = FTiles.object(Key); Image && !Image->isNull())
                    Painter.drawImage(Where, *Image);
        }
        if (FWorker) {
            AskWorker(Level, Tiles);
        } else if (!FRenderQueued) {
            FRenderQueued = true;
            QTimer::singleShot(0, this, &TMapView::RenderOneMissing);
        }
    }
    // A raster's pixels shown larger stay square pixels, so that a click finds the one seen.
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, Level < FZoom * devicePixelRatioF());
    for (int Row = Tiles.top(); Row <= Tiles.bottom(); ++Row)
        for (int Column = Tiles.left(); Column <= Tiles.right(); ++Column) {
            const TTileKey Key{ std::bit_cast<quint64>(Level), Column, Row };
            const QImage *Image = Deferred ? FTiles.object(Key) : Tile(Level, Column, Row);
            if (Image && !Image->isNull())
                Painter.drawImage(Target(Level, Column, Row), *Image);
        }

    // The line: dark under light, to be seen on any map.
    Painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF Line;
    for (const QPointF &Point : FLine)
        Line << ToView(Point);
    if (!FClosed && FHover && !FLine.isEmpty() && underMouse())
        Line << *FHover;
    const auto Stroke = [&Painter, &Line, this](const QColor &Colour, double Width) {
        Painter.setPen(QPen(Colour, Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        Painter.setBrush(Qt::NoBrush);
        if (FClosed)
            Painter.drawPolygon(Line);
        else
            Painter.drawPolyline(Line);
    };
    if (FClosed) {
        QPainterPath Area;
        Area.addPolygon(Line);
        Painter.fillPath(Area, QColor(255, 40, 40, 50));
    }
    Stroke(QColor(0, 0, 0, 200), 4);
    Stroke(QColor(255, 60, 60), 2);
    for (const QPointF &Point : FLine) {
        const QPointF At = ToView(Point);
        Painter.setPen(QPen(Qt::black, 1));
        Painter.setBrush(Qt::white);
        Painter.drawEllipse(At, 3.5, 3.5);
    }
    if (!FLine.isEmpty() && !FLabel.isEmpty()) {
        const QRectF Box = LabelBox(ToView(FLine.constLast()),
                                    Painter.fontMetrics().boundingRect(FLabel).size().toSizeF(),
                                    QSizeF(size()));
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(QColor(255, 255, 255, 220));
        Painter.drawRoundedRect(Box, 3, 3);
        Painter.setPen(Qt::black);
        Painter.drawText(Box, Qt::AlignCenter, FLabel);
    }
    // The cross hair while the view has the keyboard: where Space adds a point.
    if (hasFocus()) {
        const QPointF At = ToView(FCrossHair);
        Painter.setRenderHint(QPainter::Antialiasing, false);
        for (const auto &[Colour, Width] :
             { std::pair{ QColor(Qt::white), 3 }, std::pair{ QColor(Qt::black), 1 } }) {
            Painter.setPen(QPen(Colour, Width));
            Painter.drawLine(At + QPointF(-12, 0), At + QPointF(-3, 0));
            Painter.drawLine(At + QPointF(3, 0), At + QPointF(12, 0));
            Painter.drawLine(At + QPointF(0, -12), At + QPointF(0, -3));
            Painter.drawLine(At + QPointF(0, 3), At + QPointF(0, 12));
        }
    }
}

void TMapView::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    // A map fitted stays fitted as the window grows; one zoomed keeps its centre's place.
    if (FFitted)
        Fit();
    else
        KeepInView();
}

void TMapView::wheelEvent(QWheelEvent *Event)
{
    if (!FFile)
        return;
    // One notch of a wheel (120) zooms by a quarter; a touch pad's small steps by their share.
    const double Notches = Event->angleDelta().y() / 120.0;
    if (Notches != 0)
        ZoomBy(std::pow(1.25, Notches), Event->position());
    Event->accept();
}

void TMapView::mousePressEvent(QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(Event);
        return;
    }
    FPressedAt = Event->position();
    FLastDrag = Event->position();
    FDragging = false;
}

void TMapView::mouseMoveEvent(QMouseEvent *Event)
{
    FHover = Event->position();
    if (FPressedAt && (Event->buttons() & Qt::LeftButton)) {
        if (!FDragging
            && (Event->position() - *FPressedAt).manhattanLength()
                    >= QApplication::startDragDistance()) {
            FDragging = true;
            setCursor(Qt::ClosedHandCursor);
        }
        if (FDragging) {
            PanBy(Event->position() - FLastDrag);
            FLastDrag = Event->position();
        }
    }
    if (!FLine.isEmpty() && !FClosed)
        update();
}

void TMapView::mouseReleaseEvent(QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton || !FPressedAt) {
        QWidget::mouseReleaseEvent(Event);
        return;
    }
    const bool Dragged = FDragging;
    FPressedAt.reset();
    FDragging = false;
    setCursor(Qt::CrossCursor);
    // The second release of a double click adds nothing: the double click ended the line.
    if (FDoubleClicked) {
        FDoubleClicked = false;
        return;
    }
    if (!Dragged && FFile) {
        FCrossHair = ToMap(Event->position());
        emit PointAdded(FCrossHair);
    }
}

void TMapView::mouseDoubleClickEvent(QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton)
        return;
    FDoubleClicked = true;
    FPressedAt = Event->position();
    emit LineEnded();
}

void TMapView::MoveCrossHair(QPointF Delta)
{
    if (!FFile)
        return;
    const QSizeF Size = FFile->Info().Size;
    QPointF At = FCrossHair + Delta / FZoom;
    At.setX(std::clamp(At.x(), 0.0, Size.width()));
    At.setY(std::clamp(At.y(), 0.0, Size.height()));
    FCrossHair = At;
    // The view follows a cross hair that would leave it, by the step taken, with a margin.
    const QPointF Seen = ToView(At);
    const double Margin = std::min({ 40.0, width() / 4.0, height() / 4.0 });
    QPointF Pan;
    if (Seen.x() < Margin)
        Pan.setX(Margin - Seen.x());
    else if (Seen.x() > width() - Margin)
        Pan.setX(width() - Margin - Seen.x());
    if (Seen.y() < Margin)
        Pan.setY(Margin - Seen.y());
    else if (Seen.y() > height() - Margin)
        Pan.setY(height() - Margin - Seen.y());
    if (!Pan.isNull())
        PanBy(Pan);
    update();
    emit ViewChanged();
}

void TMapView::keyPressEvent(QKeyEvent *Event)
{
    const Qt::KeyboardModifiers Mods = Event->modifiers() & ~Qt::KeypadModifier;
    const bool Fine = Mods == Qt::ShiftModifier;
    const bool Pan = Mods == Qt::ControlModifier;
    const double Step = Fine ? CrossFineStep : CrossStep;
    QPointF Direction;
    switch (Event->key()) {
    case Qt::Key_Left:
        Direction = { -1, 0 };
        break;
    case Qt::Key_Right:
        Direction = { 1, 0 };
        break;
    case Qt::Key_Up:
        Direction = { 0, -1 };
        break;
    case Qt::Key_Down:
        Direction = { 0, 1 };
        break;
    case Qt::Key_Space:
        if (FFile && Mods == Qt::NoModifier) {
            emit PointAdded(FCrossHair);
            return;
        }
        break;
    case Qt::Key_Backspace:
        if (Mods == Qt::NoModifier) {
            emit LastPointRemoved();
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (Mods == Qt::NoModifier) {
            emit LineEnded();
            return;
        }
        break;
    case Qt::Key_Escape:
        if (FHasLine && Mods == Qt::NoModifier) {
            emit LineCleared();
            return;
        }
        break;
    default:
        break;
    }
    if (!Direction.isNull() && (Mods == Qt::NoModifier || Fine || Pan)) {
        if (Pan) {
            // The view moves over the map; the cross hair stays on its point of the map.
            PanBy(-QPointF(Direction.x() * width(), Direction.y() * height()) / 4);
        } else {
            MoveCrossHair(Direction * Step);
        }
        return;
    }
    QWidget::keyPressEvent(Event);
}

void TMapView::focusInEvent(QFocusEvent *Event)
{
    // The cross hair comes back into the view if the view moved away from it.
    if (FFile && !rect().contains(ToView(FCrossHair).toPoint()))
        FCrossHair = Centre();
    update();
    QWidget::focusInEvent(Event);
}

void TMapView::focusOutEvent(QFocusEvent *Event)
{
    update();
    QWidget::focusOutEvent(Event);
}

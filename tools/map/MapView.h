// The map drawn in the window: tiles of the file rendered for the zoom shown (a PDF page drawn
// anew at that zoom, sharp at any), zoomed with the wheel and the window's commands, panned by
// dragging. The arrow keys move a cross hair (Shift in fine steps) and the view follows it
// when it would leave the view; Ctrl with an arrow pans the view by a quarter. Space adds the
// cross hair's point, as a click adds the clicked one. The measured line is drawn over the map.
#pragma once

#include <QCache>
#include <QHashFunctions>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <memory>
#include <optional>

class QThread;
class TMapSource;
class TTileWorker;

class TMapView : public QWidget
{
    Q_OBJECT

public:
    explicit TMapView(QWidget *Parent = nullptr);
    ~TMapView() override;

    // The map shown, or none; the view fits it whole. Kept by the window, not the view.
    void SetFile(TMapSource *File);
    TMapSource *File() const { return FFile; }

    // Screen pixels (device independent) per unit of the map (a raster's pixel, a PDF's point).
    double Zoom() const { return FZoom; }
    // The zoom at which the whole map fits the view.
    double FitZoom() const;
    // Zooms by Factor about the view's point At (its centre when none), within the limits.
    void ZoomBy(double Factor, std::optional<QPointF> At = std::nullopt);
    // Sets the zoom, keeping the map point at the view's centre where it is.
    void SetZoom(double Zoom);
    void Fit();
    // Pans the view by Delta screen pixels.
    void PanBy(QPointF Delta);
    // The map point shown at the view's centre, and brings a map point there.
    QPointF Centre() const;
    void CentreOn(QPointF MapPoint);

    QPointF ToMap(QPointF ViewPoint) const;
    QPointF ToView(QPointF MapPoint) const;

    // The measured line in map units, closed into an area or not, and the text written at its
    // last point (the length so far).
    void SetLine(const QVector<QPointF> &Points, bool Closed, const QString &Label);
    // Where the label of the length goes, for a last point At in a view of size View: above
    // and right of the point, or on its other side where the view would cut it off.
    static QRectF LabelBox(QPointF At, QSizeF Text, QSizeF View);
    // The keyboard's cross hair, in map units.
    QPointF CrossHair() const { return FCrossHair; }
    void SetCrossHair(QPointF MapPoint);

    // Tiles rendered since the file was set: the benchmark and the tests count them.
    int TilesRendered() const { return FTilesRendered; }
    // Renders every tile the view shows now, without painting: what a paint would wait for.
    void RenderShown();
    // Of TilesRendered, those a PDF page's worker thread drew while the view went on.
    int TilesDrawnAside() const { return FTilesAside; }
    // The tiles the view shows now and has not drawn yet.
    int MissingShown() const;

    // Tiles are this many device pixels square: a raster's 256, as its file's blocks; a PDF
    // page's 1024, since drawing any part of a page costs a pass over all of its content.
    static constexpr int RasterTileSize = 256;
    static constexpr int VectorTileSize = 1024;
    int TileSize() const;

signals:
    // A click or Space at the map point Point.
    void PointAdded(QPointF Point);
    // Backspace: the last point off.
    void LastPointRemoved();
    // Enter or a double click: the line ends.
    void LineEnded();
    // Esc while a line is drawn: it is cleared (Esc without a line closes the window).
    void LineCleared();
    // The zoom or the part shown changed.
    void ViewChanged();

public:
    // Whether the window has a line to clear: Esc clears it then, else Esc passes on.
    void SetHasLine(bool HasLine) { FHasLine = HasLine; }

protected:
    void paintEvent(QPaintEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void wheelEvent(QWheelEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;

private:
    // The zoom tiles are rendered at: the one shown, but a raster never above its own pixels
    // (they are drawn larger as they are), in device pixels.
    double TileLevel() const;
    double MinZoom() const;
    double MaxZoom() const;
    // Keeps some of the map in view whatever the pan.
    void KeepInView();
    // Moves the cross hair by Delta screen pixels, panning when it would leave the view.
    void MoveCrossHair(QPointF Delta);
    const QImage *Tile(double Level, int Column, int Row);
    // The columns and rows of the tiles at Level that the view shows (none: an empty rect).
    QRect ShownTiles(double Level) const;
    // Renders one tile of a PDF page that the view shows and lacks, and repaints.
    void RenderOneMissing();
    // A PDF page's tiles are drawn by a thread of its own, from a document of its own (the
    // view's is used by this thread only): asked for the tiles the view lacks, it posts each
    // back. Stopped when the file changes, waiting for the tile in hand.
    void StartWorker();
    void StopWorker();
    void AskWorker(double Level, const QRect &Tiles);

    TMapSource *FFile = nullptr;
    double FZoom = 1;
    // The map point at the view's top left corner.
    QPointF FOrigin;
    bool FFitted = false;

    struct TTileKey
    {
        quint64 Level;
        int Column, Row;
        friend bool operator==(const TTileKey &, const TTileKey &) = default;
        friend size_t qHash(const TTileKey &Key, size_t Seed = 0)
        {
            return qHashMulti(Seed, Key.Level, Key.Column, Key.Row);
        }
    };
    QCache<TTileKey, QImage> FTiles;
    int FTilesRendered = 0, FTilesAside = 0;
    bool FRenderQueued = false;
    void TileArrived(quint64 Generation, const TTileKey &Key, const QImage &Image);

    QThread *FThread = nullptr;
    TTileWorker *FWorker = nullptr;
    // The tiles asked for and not back yet; the file they are of (a tile of the file before
    // is dropped); the zoom the view wants, which the worker reads to skip tiles of others.
    QSet<TTileKey> FAsked;
    quint64 FGeneration = 0;
    std::shared_ptr<std::atomic<quint64>> FWanted = std::make_shared<std::atomic<quint64>>(0);

    QVector<QPointF> FLine;
    bool FClosed = false;
    QString FLabel;
    bool FHasLine = false;
    QPointF FCrossHair;
    // A press that becomes a drag pans; one that does not adds a point on its release.
    std::optional<QPointF> FPressedAt;
    QPointF FLastDrag;
    bool FDragging = false;
    bool FDoubleClicked = false;
    std::optional<QPointF> FHover;
};

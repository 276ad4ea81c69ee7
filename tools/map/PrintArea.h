// The part of the map to print, dragged as a rectangle on the map with Shift held: a rubber
// band over the view that follows its zoom and pan. The view itself is left as it is: a plain
// drag still pans, a click still adds a point.
#pragma once

#include "tools/map/PrintLayout.h"

#include <QObject>
#include <QPointF>

#include <optional>

class QRubberBand;
class TMapView;

class TPrintArea : public QObject
{
    Q_OBJECT

public:
    explicit TPrintArea(TMapView *View);

    // The rectangle dragged last, in map units; none before one is dragged (or after a new
    // file is shown, Clear).
    const std::optional<TMapRect> &Area() const { return FArea; }
    void Clear();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Show();

    TMapView *FView;
    QRubberBand *FBand;
    std::optional<QPointF> FFrom; // the map point the drag started at
    std::optional<TMapRect> FArea;
};

/*
 * Filters the view's mouse events to drag out a rectangle, kept in map units and drawn as a rubber
 * band. A Shift+left press sets FFrom, moves stretch FArea from it and the release ends the drag.
 * Show converts FArea to view pixels after each of these steps and whenever the view signals a
 * change.
 */
#include "tools/map/PrintArea.h"

#include "tools/map/MapView.h"

#include <QMouseEvent>
#include <QRubberBand>

#include <algorithm>

TPrintArea::TPrintArea(TMapView *View)
    : QObject(View), FView(View), FBand(new QRubberBand(QRubberBand::Rectangle, View))
{
    FBand->setObjectName(QStringLiteral("PrintArea"));
    View->installEventFilter(this);
    connect(View, &TMapView::ViewChanged, this, &TPrintArea::Show);
}

void TPrintArea::Clear()
{
    FFrom.reset();
    FArea.reset();
    FBand->hide();
}

void TPrintArea::Show()
{
    if (!FArea) {
        FBand->hide();
        return;
    }
    const QPointF A = FView->ToView(QPointF(FArea->X0, FArea->Y0));
    const QPointF B = FView->ToView(QPointF(FArea->X1, FArea->Y1));
    // Rounds outwards to whole pixels: 10.4 to 20.2 becomes 10 to 21.
    FBand->setGeometry(QRectF(A, B).normalized().toAlignedRect());
    FBand->show();
}

bool TPrintArea::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched != FView || !FView->File())
        return false;
    const auto *Mouse = dynamic_cast<QMouseEvent *>(Event);
    if (!Mouse)
        return false;
    const QPointF At = FView->ToMap(Mouse->position());
    switch (Event->type()) {
    case QEvent::MouseButtonPress:
        if (Mouse->button() != Qt::LeftButton || !(Mouse->modifiers() & Qt::ShiftModifier))
            return false;
        FFrom = At;
        FArea = TMapRect{ At.x(), At.y(), At.x(), At.y() };
        Show();
        return true;
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        // Shift counts only at the press; with no drag begun here, the event passes on to the
        // view.
        if (!FFrom)
            return false;
        // Ordered for drags in any direction: from (50, 80) to (20, 100) gives X 20 to 50, Y 80 to
        // 100.
        FArea = TMapRect{ std::min(FFrom->x(), At.x()), std::min(FFrom->y(), At.y()),
                          std::max(FFrom->x(), At.x()), std::max(FFrom->y(), At.y()) };
        if (Event->type() == QEvent::MouseButtonRelease) {
            FFrom.reset();
            // A Shift+click without a drag leaves no rectangle.
            if (!(FArea->Width() > 0) || !(FArea->Height() > 0))
                FArea.reset();
        }
        Show();
        return true;
    default:
        return false;
    }
}

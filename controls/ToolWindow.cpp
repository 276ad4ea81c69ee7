#include "controls/ToolWindow.h"

#include "controls/AccessibleComboBox.h"
#include "controls/FormPieces.h"

#include "numtext/DoubleSt.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>

TToolWindow::TToolWindow(QWidget *Main) : QDialog(Main)
{
    // The main window's font, not the application's: the window belongs to it.
    setAttribute(Qt::WA_WindowPropagation);
    // Its drop-downs are heard with their values.
    TAccessibleComboBox::Install();
}

std::optional<QPoint> TToolWindow::PlaceBeside(const QRect &Main, const QSize &FrameSize,
                                               const QRect &Available)
{
    const int Gap = 8;
    const QPoint Candidates[] = {
        { Main.right() + 1 + Gap, Main.top() },
        { Main.left() - Gap - FrameSize.width(), Main.top() },
        { Main.left(), Main.bottom() + 1 + Gap },
        { Main.left(), Main.top() - Gap - FrameSize.height() },
    };
    for (const QPoint &At : Candidates) {
        const QRect Frame(At, FrameSize);
        if (Available.contains(Frame))
            return At;
    }
    return std::nullopt;
}

QRect TToolWindow::PlaceTool(const QRect &Main, const QList<QRect> &Open, const QSize &FrameSize,
                             const QRect &Available)
{
    const int Gap = 8;
    const QSize Size = FrameSize.boundedTo(Available.size());
    QList<QRect> Taken = Open;
    Taken.prepend(Main);
    const auto Free = [&](const QPoint &At) {
        const QRect Frame(At, Size);
        if (!Available.contains(Frame))
            return false;
        return std::none_of(Taken.cbegin(), Taken.cend(),
                            [&Frame](const QRect &Other) { return Frame.intersects(Other); });
    };
    // Beside the main window, then beside each open tool window in turn.
    for (const QRect &Anchor : Taken)
        for (const QPoint &At : {
                     QPoint(Anchor.right() + 1 + Gap, Anchor.top()),
                     QPoint(Anchor.left() - Gap - Size.width(), Anchor.top()),
                     QPoint(Anchor.left(), Anchor.bottom() + 1 + Gap),
                     QPoint(Anchor.left(), Anchor.top() - Gap - Size.height()),
             })
            if (Free(At))
                return QRect(At, Size);
    // Any free place: along the edges of the screen and of every window, the nearest to Main.
    QList<int> Xs = { Available.left(), Available.right() + 1 - Size.width() };
    QList<int> Ys = { Available.top(), Available.bottom() + 1 - Size.height() };
    for (const QRect &Other : Taken) {
        Xs << Other.left() << Other.right() + 1 + Gap << Other.left() - Gap - Size.width();
        Ys << Other.top() << Other.bottom() + 1 + Gap << Other.top() - Gap - Size.height();
    }
    // The place that covers nothing, the nearest to Main; with none, the one that leaves the
    // main window whole (the scale it follows stays in sight) and covers the least of the
    // open tool windows.
    const auto Distance = [&Main, &Size](const QPoint &At) {
        return (QRect(At, Size).center() - Main.center()).manhattanLength();
    };
    const auto Covered = [&Open, &Size](const QPoint &At) {
        qint64 Area = 0;
        for (const QRect &Other : Open) {
            const QRect Both = QRect(At, Size).intersected(Other);
            Area += qint64(Both.width()) * Both.height();
        }
        return Area;
    };
    std::optional<QPoint> Best;
    qint64 BestCovered = 0;
    for (const int X : Xs)
        for (const int Y : Ys) {
            const QPoint At(X, Y);
            const QRect Frame(At, Size);
            if (!Available.contains(Frame) || Frame.intersects(Main))
                continue;
            const qint64 Area = Covered(At);
            if (!Best || Area < BestCovered
                || (Area == BestCovered && Distance(At) < Distance(*Best))) {
                Best = At;
                BestCovered = Area;
            }
        }
    if (Best)
        return QRect(*Best, Size);
    // No room: down and right from the main window's corner, a title bar's height at a time,
    // to the first step no open window starts at, kept on the screen; where keeping it on the
    // screen would put it on an open window's corner, it starts at the step and is shrunk to
    // fit there.
    const int Step = 32;
    const auto Unused = [&Open, Step](const QPoint &At) {
        return std::none_of(Open.cbegin(), Open.cend(), [&](const QRect &Other) {
            return (Other.topLeft() - At).manhattanLength() < Step;
        });
    };
    const QPoint Last = Available.bottomRight() - QPoint(Step, Step);
    for (int K = 1; K <= 64; ++K) {
        const QPoint Raw = Main.topLeft() + QPoint(K * Step, K * Step);
        const QPoint Whole(
                std::clamp(Raw.x(), Available.left(),
                           std::max(Available.left(), Available.right() + 1 - Size.width())),
                std::clamp(Raw.y(), Available.top(),
                           std::max(Available.top(), Available.bottom() + 1 - Size.height())));
        if (Unused(Whole))
            return QRect(Whole, Size);
        const QPoint Shrunk(
                std::clamp(Raw.x(), Available.left(), std::max(Available.left(), Last.x())),
                std::clamp(Raw.y(), Available.top(), std::max(Available.top(), Last.y())));
        if (Unused(Shrunk))
            return QRect(Shrunk,
                         Size.boundedTo(QSize(Available.right() + 1 - Shrunk.x(),
                                              Available.bottom() + 1 - Shrunk.y())));
    }
    return QRect(Available.topLeft(), Size);
}

void TToolWindow::showEvent(QShowEvent *Event)
{
    // Placed once, when it is first shown with its real size; afterwards it stays where the
    // user puts it.
    if (!FPlaced && parentWidget()) {
        FPlaced = true;
        QWidget *MainWindow = parentWidget();
        const QRect Main = MainWindow->frameGeometry();
        // The frame the window manager adds is known only once it is mapped: take the main
        // window's.
        const QSize Margins = Main.size() - MainWindow->size();
        QList<QRect> Open;
        for (const TToolWindow *Other :
             MainWindow->findChildren<TToolWindow *>(Qt::FindDirectChildrenOnly))
            if (Other != this && Other->isVisible())
                Open << Other->frameGeometry();
        if (const QScreen *Screen = MainWindow->screen()) {
            const QRect Frame =
                    PlaceTool(Main, Open, size() + Margins, Screen->availableGeometry());
            if (Frame.size() != size() + Margins)
                resize(Frame.size() - Margins);
            move(Frame.topLeft());
        }
    }
    QDialog::showEvent(Event);
    // Opened, or opened again, the window starts at its first field, whatever had the keyboard
    // when it was closed: "42 Enter" goes where it went the first time. The first field is the
    // one the window gave the keyboard when it was built, else the first in the Tab order.
    if (!FFirstField)
        FFirstField = focusWidget() ? focusWidget() : FirstField();
    if (FFirstField && FFirstField->isEnabled() && FFirstField->isVisibleTo(this)) {
        FFirstField->setFocus(Qt::TabFocusReason);
        SelectWholeField(FFirstField);
    }
    // Without a window manager nobody else gives the new window the keyboard; the command's
    // own request comes before the window is on the screen.
    activateWindow();
}

QWidget *TToolWindow::FirstField() const
{
    // The focus chain is the Tab order (ChainTabOrder sets both).
    for (QWidget *Widget = nextInFocusChain(); Widget && Widget != this;
         Widget = Widget->nextInFocusChain())
        if ((Widget->focusPolicy() & Qt::TabFocus) && Widget->isEnabled()
            && Widget->isVisibleTo(this) && Widget->window() == this && !Widget->focusProxy())
            return Widget;
    return nullptr;
}

void TToolWindow::hideEvent(QHideEvent *Event)
{
    QDialog::hideEvent(Event);
    // Without a window manager nobody gives the main window the keyboard back.
    if (QWidget *Main = parentWidget(); Main && Main->isVisible())
        Main->activateWindow();
}

void TToolWindow::keyPressEvent(QKeyEvent *Event)
{
    // A field passes a plain Enter up; the dialog would look for a default button, of which
    // a tool window has none.
    if (IsPlainEnter(Event)) {
        SelectWholeField(focusWidget());
        return;
    }
    QDialog::keyPressEvent(Event);
}

void TToolWindow::changeEvent(QEvent *Event)
{
    // The main window loads the separator too; whichever hears of the change first does.
    if (Event->type() == QEvent::LocaleChange) {
        LoadDecimalSeparator();
        SeparatorChanged();
    }
    QDialog::changeEvent(Event);
}

void TToolWindow::closeEvent(QCloseEvent *Event)
{
    if (!MayClose()) {
        Event->ignore();
        return;
    }
    QDialog::closeEvent(Event);
}

void TToolWindow::reject()
{
    if (MayClose())
        QDialog::reject();
}

#include "controls/ToolWindow.h"

#include "controls/FormPieces.h"

#include "numtext/DoubleSt.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

TToolWindow::TToolWindow(QWidget *Main) : QDialog(Main)
{
    // The main window's font, not the application's: the window belongs to it.
    setAttribute(Qt::WA_WindowPropagation);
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

void TToolWindow::showEvent(QShowEvent *Event)
{
    // Placed once, when it is first shown with its real size; afterwards it stays where the
    // user puts it.
    if (!FPlaced && parentWidget()) {
        FPlaced = true;
        const QRect Main = parentWidget()->frameGeometry();
        const QScreen *Screen = parentWidget()->screen();
        // The frame the window manager adds is known only once it is mapped: take the main
        // window's.
        const QSize Frame = size() + (Main.size() - parentWidget()->size());
        if (Screen)
            if (const std::optional<QPoint> At =
                        PlaceBeside(Main, Frame, Screen->availableGeometry()))
                move(*At);
    }
    QDialog::showEvent(Event);
    // Without a window manager nobody else gives the new window the keyboard; the command's
    // own request comes before the window is on the screen.
    activateWindow();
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

// The application object's services that the components rely on: the title, the error box
// and the message box, and the rule every box and dialog of the program follows.
#pragma once

#include <QPointer>
#include <QString>
#include <Qt>
#include <exception>
#include <functional>
#include <utility>

// The title of the program as derived from its file: the directory and everything from the
// first "." on removed, every letter after the first in lower case.
//   "/usr/bin/mittakaava" -> "mittakaava";  "C:/x/MITTAKAAVA.EXE" -> "Mittakaava"
QString ApplicationTitleFor(const QString &ProgramPath);

// The title of the running program (from QCoreApplication::applicationFilePath()).
QString ApplicationTitle();

// The text an error box shows for an exception's message: "." is appended unless the message
// is empty or ends in "." or in a character that sorts before it (blank, "!", ")", ",", "-").
QString ErrorBoxText(const QString &Message);

class QDialog;
class QWidget;

// The window that a box or dialog opened now is opened from: the modal box or dialog in
// front, else the active window, else a shown main window; null while no window is shown.
QWidget *BoxOwner();

// The window flags of every box and dialog: a title and a close button, no minimise or
// maximise button (a box closes; it is never put away or enlarged on its own).
Qt::WindowFlags BoxWindowFlags(Qt::WindowFlags Kept = {});

// Every box and dialog is attached with this before it is shown. Owner (null: BoxOwner())
// becomes its parent window, so that the window manager on X11 (WM_TRANSIENT_FOR) and the
// compositor on Wayland (xdg_toplevel.set_parent) place it over that window and keep it with
// it; it takes BoxWindowFlags, and keeps its modality. On Wayland where Qt draws the title bars
// itself (the compositor draws none, as on GNOME), and would draw minimise and maximise on the
// box too, the box draws its own title row instead (AddBoxTitle).
void AttachBox(QDialog &Box, QWidget *Owner = nullptr);

// Takes the box's title bar away and gives it a row of its own at the top: its title (as the
// title changes) and a close button, a drag on it moving the box.
void AddBoxTitle(QDialog &Box);

// Gives Owner's window the keyboard again, in the widget Focus when it is in that window: after a
// box or a dialog closes, the window it came from goes on, not whichever window the desktop (or,
// without a window manager, nobody) picks. Nothing for a window that is not shown.
void GiveKeyboardBack(QWidget *Owner, QWidget *Focus);

// While a box or dialog is open: the window it came from and the widget there that had the
// keyboard, given the keyboard back when this ends (the box closed, accepted or not). Every box
// the program shows runs inside one; a window that gives itself the keyboard when a box closes
// asks KeyboardGoesTo() first, so that it takes none from the window the box came from.
class TKeyboardReturn
{
public:
    // Owner null: BoxOwner().
    explicit TKeyboardReturn(QWidget *Owner = nullptr);
    ~TKeyboardReturn();
    TKeyboardReturn(const TKeyboardReturn &) = delete;
    TKeyboardReturn &operator=(const TKeyboardReturn &) = delete;

    // The window the innermost box open now gives the keyboard back to; null when none.
    static QWidget *KeyboardGoesTo();

private:
    QPointer<QWidget> FWindow;
    QPointer<QWidget> FFocus;
    TKeyboardReturn *FOuter;
};

// Reports one error. By default it shows the application-modal error box, which belongs to
// the active window; tests replace it.
using TErrorReporter = std::function<void(const QString &Message)>;
TErrorReporter SetErrorReporter(TErrorReporter Reporter); // returns the previous one
void ReportError(const QString &Message);

// Reports the exception being handled; call it only inside a catch block.
void ReportCurrentException() noexcept;

// Runs one notification's handling: an exception ends it and is reported, so that none ever
// crosses Qt's signal dispatch or event delivery.
template <typename F>
void Guarded(F &&Handling) noexcept
{
    try {
        std::forward<F>(Handling)();
    } catch (...) {
        ReportCurrentException();
    }
}

// The plain message box: modal, captioned with the title, no icon, one OK button, a box of
// Owner (null: BoxOwner()).
void ShowMessage(const QString &Text, QWidget *Owner = nullptr);

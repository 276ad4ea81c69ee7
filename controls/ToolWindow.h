// A tool window: not modal, built the first time its command is given, following the main
// window's scale and units while it is open, closed with Esc. It opens where it covers neither
// the main window nor another open tool window when the screen has room (PlaceTool), so that it
// does not hide the scale it follows (a compositor that places windows itself, as on Wayland,
// decides for it), and every time it is shown, the keyboard is in its first field.
#pragma once

#include "core/Followed.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QRect>
#include <optional>

class TToolWindow : public QDialog
{
    Q_OBJECT

public:
    explicit TToolWindow(QWidget *Main);

    // The main window's scale and units changed (or the window is opened again).
    virtual void Follow(const TFollowed &Followed) = 0;

    // Whether the window may close now (the program's end included); a window holding work not
    // saved asks the user here. Every window may close unless it says otherwise.
    virtual bool MayClose() { return true; }

    // Where a window of FrameSize goes beside Main's frame on a screen whose free area is
    // Available: to its right, else its left, below, above; none where it fits nowhere
    // without covering Main.
    static std::optional<QPoint> PlaceBeside(const QRect &Main, const QSize &FrameSize,
                                             const QRect &Available);

    // Where a tool window opens: the frame it gets on a screen whose free area is Available,
    // beside the main window's frame Main and the open tool windows' frames Open. Never larger
    // than Available (FrameSize shrunk to it); where it covers none of them, when the screen
    // has room: beside Main (PlaceBeside), else beside an open tool window, else in the free
    // place nearest Main; where there is no room, cascaded down and right from Main's corner,
    // off every open window's corner.
    static QRect PlaceTool(const QRect &Main, const QList<QRect> &Open, const QSize &FrameSize,
                           const QRect &Available);

protected:
    void showEvent(QShowEvent *Event) override;
    void hideEvent(QHideEvent *Event) override;
    // Enter selects the whole text of the field the cursor is in, as in the main window.
    void keyPressEvent(QKeyEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    // Esc closes a tool window too, asking MayClose first.
    void reject() override;
    // The user's decimal separator changed (and is loaded): the window reads its fields anew.
    virtual void SeparatorChanged() { }

private:
    // The first widget in the Tab order that takes the keyboard.
    QWidget *FirstField() const;

    bool FPlaced = false;
    QPointer<QWidget> FFirstField;
};

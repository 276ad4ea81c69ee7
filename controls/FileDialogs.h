// The file dialogs of our windows: Qt's own dialog, a box of the window it is opened from, which
// gets the keyboard back when the dialog closes, accepted or not.
#pragma once

#include <QString>

class QWidget;

// The path the user chose to save to, Proposed given at start; empty when cancelled.
// DefaultSuffix is added to a name typed without one ("csv").
QString AskSaveFile(QWidget *Owner, const QString &Title, const QString &Proposed,
                    const QString &Filter, const QString &DefaultSuffix = {});

// The path of an existing file the user chose to open; empty when cancelled.
QString AskOpenFile(QWidget *Owner, const QString &Title, const QString &Filter);

// Gives Owner's window the keyboard again, in the widget that had it: after a box or a dialog
// closes, the window it came from goes on, not whichever window the desktop picks.
void GiveKeyboardBack(QWidget *Owner, QWidget *Focus);

// The file dialogs of our windows: Qt's own dialog, a box of the window it is opened from, which
// gets the keyboard back when the dialog closes, accepted or not.
#pragma once

// GiveKeyboardBack and TKeyboardReturn, which every box of the program uses, are in
// appobject/Application.h.
#include "appobject/Application.h"

#include <QString>

class QWidget;

// The path the user chose to save to, Proposed given at start; empty when cancelled.
// DefaultSuffix is added to a name typed without one ("csv").
QString AskSaveFile(QWidget *Owner, const QString &Title, const QString &Proposed,
                    const QString &Filter, const QString &DefaultSuffix = {});

// The path of an existing file the user chose to open; empty when cancelled.
QString AskOpenFile(QWidget *Owner, const QString &Title, const QString &Filter);

// Drives the conversion window as a person would, without needing it on screen.
#pragma once

#include "ErrorRecorder.h"
#include "FormControls.h"

#include <QLineEdit>
#include <QTest>

// Replaces the field's whole text by typing, as after selecting it.
inline void Type(QLineEdit *Field, const QString &Text)
{
    Field->selectAll();
    if (Text.isEmpty())
        QTest::keyClick(Field, Qt::Key_Delete);
    else
        QTest::keyClicks(Field, Text);
}

// Picks a unit from the drop-down list: the selection and the text change first, then the
// combo announces the user's choice. False, with nothing done, when no item is named Name;
// callers check it (QVERIFY), since a check in here could only end this function.
[[nodiscard]] inline bool Pick(QComboBox *Combo, const QString &Name)
{
    const int Index = Combo->findText(Name);
    if (Index < 0)
        return false;
    Combo->setCurrentIndex(Index);
    emit Combo->activated(Index);
    return true;
}

// The offscreen platform notes what it cannot do with windows and menus; the notes are not
// the program's, and thousands of them would hide a test's result.
inline void QuietOffscreenNotes()
{
    static const QtMessageHandler Previous = qInstallMessageHandler(
            [](QtMsgType Type, const QMessageLogContext &Context, const QString &Message) {
                if (Type != QtWarningMsg
                    || !Message.startsWith(QLatin1String("This plugin does not support")))
                    Previous(Type, Context, Message);
            });
}

// Shows the window and waits until it is active, as a person finds it after start-up.
inline bool ShowActive(QWidget &Window)
{
    Window.show();
    Window.activateWindow();
    return QTest::qWaitForWindowActive(&Window);
}

// The three texts a person reads: scale, map distance, nature distance.
inline QStringList Shown(const TFormUnderTest &Form)
{
    return { Form.EditMittak->text(), Form.EditKartalla->text(), Form.EditLuonnossa->text() };
}

// Drives the conversion window as a person would, without needing it on screen.
#pragma once

#include "Application.h"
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
// combo announces the user's choice.
inline void Pick(QComboBox *Combo, const QString &Name)
{
    const int Index = Combo->findText(Name);
    QVERIFY2(Index >= 0, qPrintable(Name));
    Combo->setCurrentIndex(Index);
    emit Combo->activated(Index);
}

// Records every error the window reports, instead of showing the error box.
class ErrorRecorder
{
public:
    ErrorRecorder()
        : Previous(SetErrorReporter([this](const QString &Message) { Messages.append(Message); }))
    {
    }
    ~ErrorRecorder() { SetErrorReporter(Previous); }
    ErrorRecorder(const ErrorRecorder &) = delete;
    ErrorRecorder &operator=(const ErrorRecorder &) = delete;

    QStringList Messages;

private:
    TErrorReporter Previous;
};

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

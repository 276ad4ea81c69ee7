// Drives the conversion window as a person would, without needing it on screen.
#pragma once

#include "Application.h"
#include "FormMuunnos.h"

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

// The three texts a person reads: scale, map distance, nature distance.
inline QStringList Shown(const TFormMuunnos &Form)
{
    return { Form.EditMittak->text(), Form.EditKartalla->text(), Form.EditLuonnossa->text() };
}

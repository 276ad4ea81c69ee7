// What window tests start from: the window shown and active, as a person finds it after
// start-up, with its errors recorded; and the user's font for the length of a test.
#pragma once

#include "numtext/DoubleSt.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/FormDriver.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

// A test's init() calls Open() and its cleanup() Close().
class TShownForm
{
public:
    // A new window under Separator; false when it did not become active.
    [[nodiscard]] bool Open(char Separator = '.')
    {
        SetDecimalSeparator(Separator);
        FErrors = std::make_unique<ErrorRecorder>();
        FForm = std::make_unique<TFormUnderTest>();
        return ShowActive(*FForm);
    }
    // Ends the window. Errors the test did not take fail it; no window may be left open.
    void Close()
    {
        FForm.reset();
        FErrors.reset();
        SetDecimalSeparator('.');
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    TFormUnderTest *operator->() const { return FForm.get(); }
    TFormUnderTest &operator*() const { return *FForm; }
    ErrorRecorder &Errors() const { return *FErrors; }

private:
    std::unique_ptr<ErrorRecorder> FErrors;
    std::unique_ptr<TFormUnderTest> FForm;
};

// What a test of a tool window starts from: the main window shown (Form), the tool window
// found and its controls reached by name, and opened with its command's key (Ctrl+Key) from
// the main window once that has the keyboard. A test class derives from it beside QObject.
template <typename TWindow>
class TToolFixture
{
protected:
    explicit TToolFixture(Qt::Key Key) : FKey(Key) { }

    TShownForm Form;

    TWindow *Window() const { return Form->template findChild<TWindow *>(); }
    template <typename T = QLineEdit>
    T *In(const char *Name) const
    {
        return Control<T>(*Window(), Name);
    }
    QString Text(const char *Name) const { return In<QLineEdit>(Name)->text(); }
    QString Line(const char *Name) const { return In<QLabel>(Name)->text(); }

    // Built on first use, brought to the front afterwards; true once it is the active window.
    [[nodiscard]] bool Open()
    {
        Form->activateWindow();
        if (!QTest::qWaitForWindowActive(&*Form))
            return false;
        QTest::keyClick(QApplication::focusWidget(), FKey, Qt::ControlModifier);
        return Window()
                && QTest::qWaitFor([this] { return QApplication::activeWindow() == Window(); });
    }

private:
    Qt::Key FKey;
};

// The application's font at Points (0: as it is) for as long as this lives, as a desktop sets
// it before any window exists; the font before is put back afterwards.
class TScopedFont
{
public:
    explicit TScopedFont(int Points) : FBefore(QApplication::font())
    {
        if (Points > 0) {
            QFont Font = FBefore;
            Font.setPointSize(Points);
            QApplication::setFont(Font);
        }
    }
    ~TScopedFont() { QApplication::setFont(FBefore); }
    TScopedFont(const TScopedFont &) = delete;
    TScopedFont &operator=(const TScopedFont &) = delete;

private:
    const QFont FBefore;
};

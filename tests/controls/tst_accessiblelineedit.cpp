// What a screen reader gets from the program's own line edits, through the same accessibility
// interfaces the AT-SPI bridge reads.
#include "controls/EditDouble.h"
#include "controls/TextLine.h"
#include "numtext/DoubleSt.h"
#include "tests/support/ErrorRecorder.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace {

// The text as a screen reader assembles it for speech: attribute run after attribute run,
// from the start, each run's characters taken from where the last one ended.
QString ReadRunByRun(QAccessibleTextInterface *Text)
{
    // Both the step and the start of each slice are clamped to Offset, so the loop ends whatever
    // runs the interface reports. A skipped character is simply absent from Read, which then
    // differs from the field's text.
    QString Read;
    int Offset = 0;
    while (Offset < Text->characterCount()) {
        int Start = -1, End = -1;
        Text->attributes(Offset, &Start, &End);
        // A run that begins before Offset is cut there, so characters already read are not read
        // twice.
        Read += Text->text(std::max(Start, Offset), End);
        // An empty run at offset 0 (End 0) moves on to 1 without adding its character; a run 0 to
        // 6 over "200000" moves straight to 6 and ends the loop.
        Offset = std::max(End, Offset + 1);
    }
    return Read;
}

} // namespace

class TestAccessibleLineEdit : public QObject
{
    Q_OBJECT

private:
    // Declared before Window, so it is destroyed after it: members go in reverse order.
    std::unique_ptr<ErrorRecorder> Errors;
    std::unique_ptr<QWidget> Window;
    // Field and Result are children of Window, which deletes them; between cleanup() and the next
    // init() both pointers dangle.
    TEditDouble *Field = nullptr;
    TTextLine *Result = nullptr;

private slots:
    void init()
    {
        SetDecimalSeparator('.');
        Errors = std::make_unique<ErrorRecorder>();
        Window = std::make_unique<QWidget>();
        auto *Layout = new QVBoxLayout(Window.get());
        auto *Label = new QLabel(QStringLiteral("&Kartalla:"), Window.get());
        Field = new TEditDouble(Window.get());
        // The buddy label is where Field's accessible name comes from, with the "&" dropped.
        // Result has no label and is named explicitly below.
        Label->setBuddy(Field);
        Result = new TTextLine(Window.get());
        Result->setAccessibleName(QStringLiteral("Mittakaava"));
        Layout->addWidget(Label);
        Layout->addWidget(Field);
        Layout->addWidget(Result);
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
    }
    void cleanup()
    {
        // The window goes first, so the recorder outlives the fields.
        Window.reset();
        Errors.reset();
    }

    // Under Qt 6.4 a plain QLineEdit answers each offset with an empty run, and Orca read
    // "20000" for 200000 and nothing at all for "5".
    void readWholeWhenSelected_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("one digit") << "5";
        QTest::newRow("two digits") << "10";
        QTest::newRow("scale") << "200000";
        QTest::newRow("exponent") << "-1.5E-5";
        // With no characters the reading loop never runs, and no selection is expected.
        QTest::newRow("empty") << "";
    }
    void readWholeWhenSelected()
    {
        QFETCH(QString, text);
        for (QLineEdit *Edit :
             { static_cast<QLineEdit *>(Field), static_cast<QLineEdit *>(Result) }) {
            Edit->setText(text);
            Edit->setFocus(Qt::TabFocusReason);
            // Selecting all leaves the cursor at the end, which the cursor check below relies on.
            Edit->selectAll();
            QAccessibleInterface *Object = QAccessible::queryAccessibleInterface(Edit);
            QVERIFY(Object);
            QCOMPARE(Object->role(), QAccessible::EditableText);
            QCOMPARE(Object->text(QAccessible::Value), text);
            QAccessibleTextInterface *Text = Object->textInterface();
            QVERIFY(Text);
            QCOMPARE(Text->characterCount(), text.size());
            QCOMPARE(ReadRunByRun(Text), text);
            QCOMPARE(Text->selectionCount(), text.isEmpty() ? 0 : 1);
            // Only the difference is compared with the size, so for an empty text two equal
            // offsets pass, whatever their value.
            int Start = -1, End = -1;
            Text->selection(0, &Start, &End);
            QCOMPARE(End - Start, text.size());
            QCOMPARE(Text->text(Start, End), text);
            QCOMPARE(Text->cursorPosition(), text.size());
        }
    }

    void nameStateAndDescription()
    {
        QAccessibleInterface *Number = QAccessible::queryAccessibleInterface(Field);
        QCOMPARE(Number->text(QAccessible::Name), QStringLiteral("Kartalla:"));
        QVERIFY(Number->state().editable);
        QVERIFY(!Number->state().readOnly);
        QVERIFY(Number->state().focusable);
        Field->setAccessibleDescription(QStringLiteral("Luonnossa 2 km"));
        QCOMPARE(Number->text(QAccessible::Description), QStringLiteral("Luonnossa 2 km"));

        QAccessibleInterface *Line = QAccessible::queryAccessibleInterface(Result);
        QCOMPARE(Line->text(QAccessible::Name), QStringLiteral("Mittakaava"));
        QVERIFY(Line->state().readOnly);
        QVERIFY(!Line->state().editable);
        // Read-only, yet still reached with Tab, so the result can be read from the keyboard.
        QVERIFY(Result->focusPolicy() & Qt::TabFocus);
    }

    // A screen reader's edit goes through the field as typing does: the value follows it.
    void editingThroughTheInterface()
    {
        Field->setText(QStringLiteral("10"));
        QAccessibleEditableTextInterface *Edit =
                QAccessible::queryAccessibleInterface(Field)->editableTextInterface();
        QVERIFY(Edit);
        // End offsets are exclusive: 0 to 2 replaces both digits of "10". Inserting "0" at 2 then
        // gives "250", and deleting 0 to 1 leaves "50". Value() is checked after each step, since
        // the text alone could change without it.
        Edit->replaceText(0, 2, QStringLiteral("25"));
        QCOMPARE(Field->text(), QStringLiteral("25"));
        QCOMPARE(Field->Value(), 25.0);
        Edit->insertText(2, QStringLiteral("0"));
        QCOMPARE(Field->Value(), 250.0);
        Edit->deleteText(0, 1);
        QCOMPARE(Field->Value(), 50.0);

        QAccessibleEditableTextInterface *Line =
                QAccessible::queryAccessibleInterface(Result)->editableTextInterface();
        Result->setText(QStringLiteral("1:25000"));
        // Result takes text from the program but not through this interface: an accepted edit
        // would read "9:25000".
        Line->replaceText(0, 1, QStringLiteral("9"));
        QCOMPARE(Result->text(), QStringLiteral("1:25000"));
    }

    void characterGeometry()
    {
        Field->setText(QStringLiteral("200000"));
        QAccessibleTextInterface *Text =
                QAccessible::queryAccessibleInterface(Field)->textInterface();
        const QRect First = Text->characterRect(0);
        const QRect Second = Text->characterRect(1);
        QVERIFY(First.isValid());
        QVERIFY(Second.left() > First.left());
        // The round trip from offset to rectangle and back must give the same offset.
        QCOMPARE(Text->offsetAtPoint(Second.center()), 1);
        // Offsets in "200000" run from 0 to 5, so 6 is one past the last character and has no
        // rectangle.
        QVERIFY(Text->characterRect(6).isNull());
    }
};

QTEST_MAIN(TestAccessibleLineEdit)
#include "tst_accessiblelineedit.moc"

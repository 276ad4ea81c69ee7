// Numbers typed, pasted and read in the shown window, key by key as a person enters them.
#include "numtext/DoubleSt.h"
#include "tests/support/ShownWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QSpontaneKeyEvent>
#include <QTimer>
#include <QWheelEvent>

namespace {

// Where a person's keys go: the open menu or list, else the focused widget.
QWidget *KeyTarget()
{
    if (QWidget *Popup = QApplication::activePopupWidget())
        return Popup->focusWidget() ? Popup->focusWidget() : Popup;
    return QApplication::focusWidget();
}

// Types a key script: "<Alt+K>-0.5" presses Alt+K, then types "-", "0", ".", "5". A key in
// angle brackets is written as QKeySequence reads it ("Num+." is the keypad's decimal key).
void Keys(const QString &Script)
{
    for (qsizetype At = 0; At < Script.size(); ++At) {
        if (Script.at(At) == u'<') {
            const qsizetype End = Script.indexOf(u'>', At + 1);
            const QKeyCombination Key = QKeySequence(Script.mid(At + 1, End - At - 1))[0];
            QTest::keyClick(KeyTarget(), Key.key(), Key.keyboardModifiers());
            At = End;
        } else {
            QTest::keyClick(KeyTarget(), Script.at(At).toLatin1());
        }
    }
}

// Answers the next modal box with Esc as soon as it is open, for as long as Owner lives.
void EscapeNextBox(QObject &Owner)
{
    OnNextModal(Owner, [](QWidget &Box) { QTest::keyClick(&Box, Qt::Key_Escape); });
}

} // namespace

class TestTyping : public QObject
{
    Q_OBJECT

private:
    TShownForm Form;

    QStringList Texts() const { return Shown(*Form); }

private slots:
    void initTestCase() { QuietOffscreenNotes(); }
    void init() { QVERIFY(Form.Open()); }
    void cleanup() { Form.Close(); }

    // Alt+1, Alt+K and Alt+L select a field's text, so the keys after them replace it.
    void typedNumbersStayAsTyped_data()
    {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("texts"); // scale, map, nature afterwards

        for (const char Sep : { '.', ',' }) {
            const auto Row = [Sep](const char *Name, QString Keys, QStringList Texts) {
                Keys.replace(u'.', QChar::fromLatin1(Sep)); // only ever in numbers here
                for (QString &Text : Texts)
                    Text.replace(u'.', QChar::fromLatin1(Sep));
                QTest::addRow("%s %c", Name, Sep) << Sep << Keys << Texts;
            };
            Row("scale 05000", "<Alt+1>05000", { "05000", "10", "0.05" });
            Row("scale 0.5", "<Alt+1>0.5", { "0.5", "10", "5E-6" });
            Row("scale .5", "<Alt+1>.5", { ".5", "10", "5E-6" });
            Row("scale 0 stays 0", "<Alt+1>0", { "0", "10", "0" });
            Row("map -0.5", "<Alt+K>-0.5", { "200000", "-0.5", "-0.1" });
            Row("nature -0.5", "<Alt+L>-0.5", { "200000", "-2.5", "-0.5" });
            // The nature distance typed at scale 0 still makes the scale 1 first.
            Row("nature at scale 0", "<Alt+1>0<Alt+L>5", { "1", "5000000", "5" });
        }
    }
    void typedNumbersStayAsTyped()
    {
        QFETCH(char, separator);
        QFETCH(QString, keys);
        QFETCH(QStringList, texts);
        SetDecimalSeparator(separator);
        Keys(keys);
        QCOMPARE(Texts(), texts);
    }

    void programWrittenNumberShownFromItsStart()
    {
        // -5 mm at 1:1 is -0.196850393700787 inch: wider than the nature field.
        Keys("<Ctrl+0><Alt+L><Tab>inch<Alt+K>-5");
        TEditDouble *Nature = Form->EditLuonnossa;
        QCOMPARE(Nature->text(), QStringLiteral("-0.196850393700787"));
        Form->grab(); // lays the texts out as on screen
        QCOMPARE(Nature->cursorPositionAt(QPoint(0, Nature->height() / 2)), 0);
        // The user's own typing is not moved.
        QCOMPARE(Form->EditKartalla->cursorPosition(), 2);
    }

    void pastedTextKeepsItsFirstLine_data()
    {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("keys"); // pastes with Ctrl+V
        QTest::addColumn<QStringList>("texts");

        QTest::newRow("line break") << '.' << "12\n"
                                    << "<Alt+K><Ctrl+V>" << QStringList{ "200000", "12", "2.4" };
        QTest::newRow("CR LF, second line")
                << ',' << "1,5\r\n7"
                << "<Alt+K><Ctrl+V>" << QStringList{ "200000", "1,5", "0,3" };
        QTest::newRow("tab inside") << '.' << "1\t2"
                                    << "<Alt+K><Ctrl+V>" << QStringList{ "200000", "12", "2.4" };
        QTest::newRow("into the middle")
                << '.' << "5\n6"
                << "<Alt+K><Home><Right><Ctrl+V>" << QStringList{ "200000", "150", "30" };
    }
    void pastedTextKeepsItsFirstLine()
    {
        QFETCH(char, separator);
        QFETCH(QString, clipboard);
        QFETCH(QString, keys);
        QFETCH(QStringList, texts);
        SetDecimalSeparator(separator);
        QGuiApplication::clipboard()->setText(clipboard);
        Keys(keys);
        QCOMPARE(Texts(), texts);
    }

    void menusAndBoxesKeepTheSelection_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("Alt+M, 1") << "<Alt+M>1" << QStringList{ "10000", "20", "0.2" };
        QTest::newRow("Alt+M, Esc, Esc")
                << "<Alt+M><Esc><Esc>" << QStringList{ "200000", "20", "4" };
        QTest::newRow("About box") << "<Alt+A>t" << QStringList{ "200000", "20", "4" };
    }
    void menusAndBoxesKeepTheSelection()
    {
        QFETCH(QString, keys);
        QFETCH(QStringList, texts);
        EscapeNextBox(*Form);
        Keys(keys);
        QTRY_VERIFY(!QApplication::activeModalWidget() && !QApplication::activePopupWidget());
        QTRY_COMPARE(QApplication::focusWidget(), Form->EditKartalla);
        Keys("20");
        QCOMPARE(Texts(), texts);
    }

    void keypadDecimalKeyTypesTheSeparator_data()
    {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        // Keypads send a full stop or a comma, depending on the keyboard layout.
        QTest::newRow("comma, keypad sends .") << ',' << "2<Num+.>5"
                                               << "2,5";
        QTest::newRow("comma, keypad sends ,") << ',' << "2<Num+,>5"
                                               << "2,5";
        QTest::newRow("full stop, keypad sends ,") << '.' << "2<Num+,>5"
                                                   << "2.5";
        QTest::newRow("full stop, keypad sends .") << '.' << "2<Num+.>5"
                                                   << "2.5";
        QTest::newRow("main keyboard unchanged") << ',' << "2.5"
                                                 << "2.5";
    }
    void keypadDecimalKeyTypesTheSeparator()
    {
        QFETCH(char, separator);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        SetDecimalSeparator(separator);
        Keys("<Alt+K>" + keys);
        QCOMPARE(Form->EditKartalla->text(), text);
    }

    void wheelChangesAUnitOnlyWithTheFocus()
    {
        QComboBox *Unit = Form->CBLuonnossaYks;
        // One notch down over the selector, delivered as the window system delivers it: to the
        // widget under the pointer, passed on to its parents while nobody takes it.
        const auto Wheel = [this, Unit] {
            const QPoint InWindow = Unit->mapTo(&*Form, Unit->rect().center());
            QWidget *Under = Form->childAt(InWindow);
            const QPointF At = Under->mapFrom(&*Form, InWindow);
            QWheelEvent Event(At, Under->mapToGlobal(At), {}, { 0, -120 }, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QSpontaneKeyEvent::setSpontaneous(&Event);
            QApplication::instance()->notify(Under, &Event);
        };
        Wheel();
        QCOMPARE(Unit->currentText(), QStringLiteral("km"));
        QCOMPARE(QApplication::focusWidget(), Form->EditKartalla);
        QCOMPARE(Texts(), (QStringList{ "200000", "10", "2" }));

        Keys("<Alt+L><Tab>");
        Wheel();
        QCOMPARE(Unit->currentText(), QStringLiteral("inch"));
        QCOMPARE(Form->EditLuonnossa->text(), QStringLiteral("78740.157480315"));
    }

    void commandsLeaveTheirNumberVisible()
    {
        // The preset in force, into a cleared scale field.
        Keys("<Alt+1><Del><Ctrl+G>");
        QCOMPARE(Texts(), (QStringList{ "200000", "10", "2" }));
        // The unit in force picked again from the list, with the nature field cleared.
        Keys("<Alt+L><Del><Tab><Alt+Down>");
        QTRY_VERIFY(QApplication::activePopupWidget());
        Keys("<Return>");
        QCOMPARE(Texts(), (QStringList{ "200000", "10", "2" }));
    }

    void windowAsksForTheKeyboardWhenABoxCloses()
    {
        EscapeNextBox(*Form);
        Keys("<Alt+A>t");
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTRY_COMPARE(QApplication::activeWindow(), &*Form);
    }
};

QTEST_MAIN(TestTyping)
#include "tst_typing.moc"

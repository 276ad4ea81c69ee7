// The map reader's tools in the window on screen: the find-scale command, the scale in words
// and the common scales in the menu.
#include "numtext/DoubleSt.h"
#include "tests/support/ShownWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QTimer>

namespace {

// What the find-scale dialog showed and how it ended.
struct DialogSeen
{
    // Line is the dialog's scale line: a scale such as "1:25 000", or the reason why there is
    // none.
    QString Title, Line;
    // StepsTaken starts true because the step results are and-ed into it; the others start false,
    // so a dialog that was not examined cannot pass for one that was.
    bool StepsTaken = true, StartsInMap = false, Modal = false, OkEnabled = false;
    // Set from what the key alone did, before the callback closes a dialog that is still open.
    bool ClosedByKey = false;
};

// Once the dialog is open, applies Steps in it, then presses Key in the focused control.
void InNextDialog(QObject &Owner, DialogSeen &Seen, const QStringList &Steps, Qt::Key Key)
{
    // Steps and Key are copied because the callback runs after this function has returned; Seen is
    // held by reference, so the caller must keep it alive until the dialog has ended.
    OnNextModal(Owner, [&Seen, Steps, Key](QWidget &Modal) {
        auto *Dialog = qobject_cast<QDialog *>(&Modal);
        // A dialog counts as active while its parent is; wait until it has the keyboard.
        if (!Dialog
            || !QTest::qWaitFor([Dialog] { return QApplication::activeWindow() == Dialog; }))
            return;
        // Read before the steps, which may move the focus.
        Seen.StartsInMap = QApplication::focusWidget() == Control<QWidget>(*Dialog, "EditKartalla");
        // The && stops at the first step that fails: the remaining ones are not applied, and
        // StepsTaken stays false.
        for (const QString &Step : Steps)
            Seen.StepsTaken = Seen.StepsTaken && ApplyStep(*Dialog, Step);
        // Everything shown is read after the steps but before the key, which may close the dialog.
        Seen.Title = Dialog->windowTitle();
        Seen.Modal = Dialog->isModal();
        Seen.Line = Control<QLineEdit>(*Dialog, "LabelMittakaava")->text();
        Seen.OkEnabled =
                Dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled();
        // The key goes to the focused control, as from a real keyboard, so the dialog's own
        // handling of Enter and Esc is what gets tested.
        QTest::keyClick(QApplication::focusWidget(), Key);
        Seen.ClosedByKey = !Dialog->isVisible();
        // A dialog that refused the key is closed here, otherwise it would stay modal over the
        // window and the checks that follow could not run.
        if (!Seen.ClosedByKey)
            Dialog->reject();
    });
}

} // namespace

// Every data row gets a newly opened window, so expected values count from its start-up state:
// scale 200000, 10 mm on the map, 2 km in nature.
class TestMapReader : public QObject
{
    Q_OBJECT

private:
    // Opened in init() and closed in cleanup(), so it is usable only inside a test function.
    TShownForm Form;
    // The unit texts as they stand, map unit first, even when half typed: "i" is returned as "i".
    QStringList Units() const
    {
        return { Form->CBKartallaYks->currentText(), Form->CBLuonnossaYks->currentText() };
    }

private slots:
    void initTestCase() { QuietOffscreenNotes(); }
    // A failed check here makes Qt Test skip the row instead of running it without a window.
    void init() { QVERIFY(Form.Open()); }
    void cleanup() { Form.Close(); }

    // A row whose line starts with "1:" expects OK to be enabled and Enter to close the dialog;
    // any other line is a reason, and the window must keep its values.
    void findScale_data()
    {
        QTest::addColumn<QStringList>("before"); // in the window
        QTest::addColumn<QStringList>("inDialog"); // then in the dialog
        QTest::addColumn<int>("key"); // pressed last in the dialog
        QTest::addColumn<QString>("line"); // the dialog's scale line
        // In the order scale, map distance, nature distance.
        QTest::addColumn<QStringList>("shown"); // the window afterwards
        QTest::addColumn<QStringList>("units");

        // 1 km is 100000 cm, and 100000 / 4 = 25000.
        QTest::newRow("4 cm is 1 km")
                << QStringList{} << QStringList{ "mapunit=cm", "map=4", "nature=1" }
                << int(Qt::Key_Return) << "1:25\u00A0000" << QStringList{ "25000", "4", "1" }
                << QStringList{ "cm", "km" };
        // The nature distance stays at the prefilled 2 km: 200000 cm / 4 = 50000 in the dialog,
        // while the window keeps 200000.
        QTest::newRow("Esc changes nothing")
                << QStringList{} << QStringList{ "mapunit=cm", "map=4" } << int(Qt::Key_Escape)
                << "1:50\u00A0000" << QStringList{ "200000", "10", "2" }
                << QStringList{ "mm", "km" };
        // 20 mm at 1:200000 is 4 km in the window, and the dialog gets the same scale back from
        // that pair: 4000000 mm / 20 mm.
        QTest::newRow("prefilled as the window shows it")
                << QStringList{ "map=20" } << QStringList{} << int(Qt::Key_Return)
                << "1:200\u00A0000" << QStringList{ "200000", "20", "4" }
                << QStringList{ "mm", "km" };
        // Scale and map distance as before, only the units differ: the nature distance is
        // still recomputed.
        QTest::newRow("only the units change")
                << QStringList{} << QStringList{ "mapunit=cm", "nature=20" } << int(Qt::Key_Return)
                << "1:200\u00A0000" << QStringList{ "200000", "10", "20" }
                << QStringList{ "cm", "km" };
        // The old scale never meets the new map distance: 1e300 x 1e10 would overflow.
        QTest::newRow("old scale and new distance")
                << QStringList{ "scale=1e300" } << QStringList{ "map=1e10", "nature=1" }
                << int(Qt::Key_Return) << "1:0.0001" << QStringList{ "0.0001", "10000000000", "1" }
                << QStringList{ "mm", "km" };
        // The unfinished unit is carried into the dialog, which names it in the reason; the window
        // still has it afterwards.
        QTest::newRow("window unit half typed")
                << QStringList{ "mapunit~i" } << QStringList{} << int(Qt::Key_Return)
                << "Tuntematon yksikkö: i" << QStringList{ "200000", "10", "2" }
                << QStringList{ "i", "km" };
        // A mile is 63360 inches, so 1 inch to 1 mile gives that scale exactly.
        QTest::newRow("then completed in the dialog")
                << QStringList{ "mapunit~i" }
                << QStringList{ "mapunit~inch", "map=1", "natureunit=mi", "nature=1" }
                << int(Qt::Key_Return) << "1:63\u00A0360" << QStringList{ "63360", "1", "1" }
                << QStringList{ "inch", "mi" };
        // The scale is nature distance divided by map distance, so 0 must give a reason and no
        // division.
        QTest::newRow("map distance 0")
                << QStringList{} << QStringList{ "map=0" } << int(Qt::Key_Return)
                << "Matka kartalla on 0" << QStringList{ "200000", "10", "2" }
                << QStringList{ "mm", "km" };
        // A distance that gives no number is a reason, never the prefilled value, and never
        // an error box (the test's error recorder would fail on one).
        QTest::newRow("map distance not read")
                << QStringList{} << QStringList{ "map=abc" } << int(Qt::Key_Return)
                << "Matka kartalla ei ole luku" << QStringList{ "200000", "10", "2" }
                << QStringList{ "mm", "km" };
        // The text begins with a number, but as a whole it is no distance and must not be read as
        // 1.
        QTest::newRow("nature distance a printed scale")
                << QStringList{} << QStringList{ "nature=1:25000" } << int(Qt::Key_Return)
                << "Matka luonnossa ei ole luku" << QStringList{ "200000", "10", "2" }
                << QStringList{ "mm", "km" };
        // An empty field has a reason of its own, apart from text that cannot be read.
        QTest::newRow("map distance missing")
                << QStringList{} << QStringList{ "map=" } << int(Qt::Key_Return)
                << "Matka kartalla puuttuu" << QStringList{ "200000", "10", "2" }
                << QStringList{ "mm", "km" };
        // The largest double is about 1.8e308, so 1e309 does not fit.
        QTest::newRow("nature distance beyond the range of numbers")
                << QStringList{} << QStringList{ "nature<1e309" } << int(Qt::Key_Return)
                << "Matka luonnossa on lukualueen ulkopuolella"
                << QStringList{ "200000", "10", "2" } << QStringList{ "mm", "km" };
        // The 80-bit format ends near 1.2e4932, so this text is too large even for a wider
        // intermediate value.
        QTest::newRow("map distance beyond the 80-bit range")
                << QStringList{} << QStringList{ "map<1e4999" } << int(Qt::Key_Return)
                << "Matka kartalla on lukualueen ulkopuolella" << QStringList{ "200000", "10", "2" }
                << QStringList{ "mm", "km" };
        // An out-of-range text leaves nothing behind: once it is replaced, the scale is computed
        // as usual.
        QTest::newRow("read again")
                << QStringList{} << QStringList{ "map<1e309", "map=4", "mapunit=cm", "nature=1" }
                << int(Qt::Key_Return) << "1:25\u00A0000" << QStringList{ "25000", "4", "1" }
                << QStringList{ "cm", "km" };
        // Both distances fit a double, but their quotient does not: 1e300 km is 1e306 mm, and
        // divided by 1e-300 that is 1e606.
        QTest::newRow("beyond the range")
                << QStringList{} << QStringList{ "map=1e-300", "nature=1e300" }
                << int(Qt::Key_Return) << "Tulos on lukualueen ulkopuolella"
                << QStringList{ "200000", "10", "2" } << QStringList{ "mm", "km" };
    }
    // Brings the window to its starting state, runs the dialog through InNextDialog, then compares
    // first what the dialog showed and after that what it left in the window.
    void findScale()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, inDialog);
        QFETCH(int, key);
        QFETCH(QString, line);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, units);

        ErrorRecorder Errors;
        for (const QString &Step : before)
            QVERIFY2(ApplyStep(*Form, Step), qPrintable(Step));
        DialogSeen Seen;
        // Must come before the shortcut: the callback has to be waiting when the dialog opens.
        InNextDialog(*this, Seen, inDialog, Qt::Key(key));
        // Seen is read right after this call without waiting, so the dialog must be over when it
        // returns.
        KeyToWindow(Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(Seen.Title, QStringLiteral("Laske mittakaava"));
        QVERIFY(Seen.StepsTaken);
        QVERIFY(Seen.Modal);
        QVERIFY(Seen.StartsInMap);
        QCOMPARE(Seen.Line, line);
        // The expected line also decides the expected state of OK, so the rows need no column for
        // it.
        const bool HasScale = line.startsWith("1:");
        QCOMPARE(Seen.OkEnabled, HasScale);
        // Enter without a scale leaves the dialog open.
        QCOMPARE(Seen.ClosedByKey, HasScale || key == Qt::Key_Escape);
        // After Esc or a reason these are the values from before the dialog, which shows that
        // nothing was written back.
        QCOMPARE(Shown(*Form), shown);
        QCOMPARE(Units(), units);
    }

    // The words tell what one map unit is in nature: the scale times that unit, written in a
    // larger unit where one suits. At start-up 200000 mm becomes 200 m.
    void scaleInWords_data()
    {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("words");

        QTest::newRow("start-up") << '.' << QStringList{} << "1 mm = 200 m";
        QTest::newRow("cm") << '.' << QStringList{ "mapunit=cm" } << "1 cm = 2 km";
        // 24000 inches / 12 = 2000 feet.
        QTest::newRow("inch at 1:24000")
                << '.' << QStringList{ "mapunit=inch", "scale=24000" } << "1 inch = 2000 ft";
        // The unit is typed with a capital, yet the words use its listed spelling.
        QTest::newRow("inch at 1:63360")
                << '.' << QStringList{ "scale=63360", "mapunit~Inch" } << "1 inch = 1 mi";
        // Less than a metre stays in centimetres.
        QTest::newRow("cm at 1:50")
                << '.' << QStringList{ "mapunit=cm", "scale=50" } << "1 cm = 50 cm";
        QTest::newRow("comma, cm at 1:12500")
                << ',' << QStringList{ "scale=12500", "mapunit=cm" } << "1 cm = 125 m";
        // 2500 mm is 2.5 m; this row and the next differ only in the decimal separator.
        QTest::newRow("comma, mm at 1:2500")
                << ',' << QStringList{ "scale=2500" } << "1 mm = 2,5 m";
        QTest::newRow("point, mm at 1:2500")
                << '.' << QStringList{ "scale=2500" } << "1 mm = 2.5 m";
        QTest::newRow("preset") << '.' << QStringList{ "preset=N1500001" } << "1 mm = 50 m";
        QTest::newRow("nature unit does not matter")
                << '.' << QStringList{ "natureunit=nmi" } << "1 mm = 200 m";
        // Zero is written in the map unit itself.
        QTest::newRow("scale 0") << '.' << QStringList{ "scale=0" } << "1 mm = 0 mm";
        // Without a known unit the line is empty, and the next row shows that it comes back when
        // the unit is completed.
        QTest::newRow("map unit names nothing") << '.' << QStringList{ "mapunit~i" } << "";
        QTest::newRow("map unit named again")
                << '.' << QStringList{ "mapunit~i", "mapunit~nmi" } << "1 nmi = 200\u00A0000 nmi";
    }
    void scaleInWords()
    {
        QFETCH(char, separator);
        QFETCH(QStringList, steps);
        QFETCH(QString, words);

        ErrorRecorder Errors;
        // Set before the steps, so that the texts they cause are written with it, and in every
        // row, so that the comma of an earlier row does not carry over.
        SetDecimalSeparator(separator);
        for (const QString &Step : steps)
            QVERIFY2(ApplyStep(*Form, Step), qPrintable(Step));
        QCOMPARE(Form->LabelSanoin->text(), words);
    }

    void scaleInWordsIsReadAndCopied()
    {
        QLabel *Line = Form->LabelSanoin;
        QAccessibleInterface *Access = QAccessible::queryAccessibleInterface(Line);
        // A screen reader gets the words themselves as the name; what they stand for is in the
        // description.
        QCOMPARE(Access->text(QAccessible::Name), QStringLiteral("1 mm = 200 m"));
        QCOMPARE(Access->text(QAccessible::Description), QStringLiteral("Mittakaava sanoin"));
        QVERIFY(Line->isVisible());

        // Selected with the mouse and copied with Ctrl+C, without joining the Tab cycle.
        QTest::mouseDClick(Line, Qt::LeftButton, {}, QPoint(2, Line->height() / 2));
        QCOMPARE(Line->focusPolicy(), Qt::ClickFocus);
        // The double click selects at most a word, so the selection is widened to the whole text
        // before copying.
        Line->setSelection(0, Line->text().size());
        QTest::keyClick(Line, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1 mm = 200 m"));
    }

    void commonScalesInTheMenu()
    {
        // No two items share an access letter.
        QStringList Letters;
        // Only items with an & are collected, so separators and items without an access letter do
        // not count as clashes. "1:&50 000" gives "5"; lower case because access letters ignore
        // case.
        for (const QAction *Item : Form->Map1->actions()) {
            const qsizetype At = Item->text().indexOf(u'&');
            if (At >= 0)
                Letters << Item->text().mid(At + 1, 1).toLower();
        }
        // The count includes the letter itself, so 1 means that it is unique.
        for (const QString &Letter : Letters)
            QCOMPARE(Letters.count(Letter), 1);

        // The window starts at 200000 and the second pass at 50000, so each pass has to change the
        // scale to succeed.
        for (const auto &[Key, Scale] :
             { std::pair{ Qt::Key_5, "50000" }, std::pair{ Qt::Key_0, "100000" } }) {
            KeyToWindow(Qt::Key_M, Qt::AltModifier);
            // The key is sent only once the menu is open; sent earlier, it would not choose an
            // item.
            QTRY_VERIFY(QApplication::activePopupWidget() == Form->Map1);
            QTest::keyClick(Form->Map1, Key);
            QTRY_COMPARE(Form->EditMittak->text(), QString::fromLatin1(Scale));
        }
    }
};

QTEST_MAIN(TestMapReader)
#include "tst_mapreader.moc"

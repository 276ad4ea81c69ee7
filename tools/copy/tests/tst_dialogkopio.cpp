// The enlarged-copy dialog: on its own, the copy's scale and the percentage typed both ways
// with the reasons when there is none; through the main window, its command, OK and Esc.
#include "controls/TextLine.h"
#include "language/Language.h"
#include "tests/support/AccessLetters.h"
#include "tests/support/ShownWindow.h"
#include "tools/copy/DialogKopio.h"
#include "tools/slope/FormKaltevuus.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>

#include <limits>

// Drives TDialogKopio through its widgets as a user would and compares what the widgets show
// afterwards. The table tests and the accessibility tests build the dialog directly, type into its
// edits by object name and read back texts, the OK button and accessible descriptions. The window
// test goes through InDialog, which opens the modal dialog by shortcut and works inside its event
// loop, so what one opening sets in the main window is where the next one starts. The decimal
// separator outlives a test, so cleanup puts it back.
class TestDialogKopio : public QObject
{
    Q_OBJECT

private:
    // Runs Act in the dialog the command opens, from the event loop it runs; Esc afterwards
    // where Act left it open. False when no dialog opened.
    [[nodiscard]] static bool InDialog(TFormUnderTest &Form, std::function<void(QDialog &)> Act)
    {
        // The lambda below writes this local by reference. That holds because the modal dialog
        // keeps the key click further down from returning until it has closed, so the lambda has
        // finished before the function returns.
        bool Opened = false;
        OnNextModal(Form, [&](QWidget &Modal) {
            auto *Dialog = qobject_cast<QDialog *>(&Modal);
            if (!Dialog)
                return;
            // The keyboard reaches the dialog once it is the active window; the main window,
            // given the keyboard back when the last dialog closed, may still hold it.
            Opened = QTest::qWaitFor([Dialog] {
                // Both conditions are needed: an active window may not have placed its focus yet,
                // and the keys that Act sends go to the focus widget. With no focus widget,
                // isAncestorOf gets null and gives false, so the wait goes on.
                return Dialog->isActiveWindow()
                        && Dialog->isAncestorOf(QApplication::focusWidget());
            });
            // Act is skipped when the keyboard never arrived. Opened is then false and the
            // caller's QVERIFY fails, instead of the keys landing in another window.
            if (Opened)
                Act(*Dialog);
            // Without this a dialog that Act left open would hold the test in its event loop. It
            // also covers a QVERIFY failing inside Act, which returns from that lambda alone.
            if (Dialog->isVisible())
                Dialog->reject();
        });
        // The command from the main window, once it has the keyboard back from the last dialog.
        Form.activateWindow();
        // The shortcut below belongs to the main window, so sending it before the window is active
        // could open nothing.
        if (!QTest::qWaitForWindowActive(&Form))
            return false;
        // The handler must be in place before this click, as the click does not come back while
        // the dialog is open.
        QTest::keyClick(&Form, Qt::Key_T, Qt::ControlModifier);
        return Opened;
    }

    // Serves the result line as well as the three fields: LabelMittakaava is a TTextLine, which is
    // a QLineEdit despite its name.
    static QString Text(const QWidget &Dialog, const char *Name)
    {
        return Control<QLineEdit>(Dialog, Name)->text();
    }
    static QPushButton *Ok(const QWidget &Dialog)
    {
        return Dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    }

private slots:
    void initTestCase() { QuietOffscreenNotes(); }
    void cleanup()
    {
        // Rows with a decimal comma change the separator for the whole process; without this the
        // next row would read "141.4" under the wrong one.
        SetDecimalSeparator('.');
        // Retries rather than checking once, so that windows whose deletion waits for the event
        // loop have time to go. A window left over could take the focus in the next test.
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void checks_data()
    {
        QTest::addColumn<char>("separator");
        QTest::addColumn<double>("scale"); // the window's
        // An empty list checks the dialog as constructed. The order matters, since the later of
        // percent and copy is the one kept as typed, and the other is computed from it.
        QTest::addColumn<QStringList>("typed"); // "original=", "percent=", "copy=" in order
        // The original, the percentage, the copy's scale and the line.
        QTest::addColumn<QStringList>("shown");
        const auto Rows = [](const char *Name, char Separator, double Scale,
                             const QStringList &Typed, const QStringList &Shown) {
            QTest::newRow(Name) << Separator << Scale << Typed << Shown;
        };
        Rows("as it opens", '.', 200000, {}, { "200000", "100", "200000", "1:200\u00A0000" });
        // 15000 × 100 / 150 = 10000. The field shows the plain number, the line groups its digits
        // with a no-break space.
        Rows("1:15000 at 150 %", '.', 15000, { "percent=150" },
             { "15000", "150", "10000", "1:10\u00A0000" });
        // The original keeps the text as typed while its value 15000 is used: 15000 × 100 / 200 =
        // 7500, which the line shows ungrouped.
        Rows("at 200 %, the original as printed", '.', 25000,
             { "original=1:15 000", "percent=200" }, { "1:15 000", "200", "7500", "1:7500" });
        Rows("A4 to A3", '.', 25000, { "percent=141.4" },
             { "25000", "141.4", "17680.3394625177", "1:17\u00A0680.3394625177" });
        // 100 × 24000 / 25000 = 96: here the percentage is the field that follows.
        Rows("the percentage a scale needs", '.', 24000, { "copy=25000" },
             { "24000", "96", "25000", "1:25\u00A0000" });
        Rows("a wanted scale as printed", '.', 15000, { "copy=1:10 000" },
             { "15000", "150", "1:10 000", "1:10\u00A0000" });
        // Editing the original does not change which of the other two was given, so 150 stays and
        // the copy becomes 30000 × 100 / 150 = 20000.
        Rows("the original changes the copy's scale", '.', 15000,
             { "percent=150", "original=30000" }, { "30000", "150", "20000", "1:20\u00A0000" });
        Rows("decimal comma", ',', 25000, { "percent=141,4" },
             { "25000", "141,4", "17680,3394625177", "1:17\u00A0680,3394625177" });
        // 1 km is 100000 cm, and 100000 / 4 = 25000; at 50 % the copy is at 1:50000.
        Rows("decimal comma, printed in words", ',', 25000,
             { "original=4 cm = 1 km", "percent=50" },
             { "4 cm = 1 km", "50", "50000", "1:50\u00A0000" });
        // With no percentage to compute from, the copy's scale is cleared, so an old result does
        // not stay beside the reason.
        Rows("no percentage", '.', 15000, { "percent=" },
             { "15000", "", "", "Kopioprosentti puuttuu" });
        Rows("percentage not a number", '.', 15000, { "percent=1x" },
             { "15000", "1x", "", "Kopioprosentti ei ole luku" });
        Rows("percentage 0", '.', 15000, { "percent=0" },
             { "15000", "0", "", "Kopioprosentti ei ole positiivinen" });
        Rows("negative percentage", '.', 15000, { "percent=-150" },
             { "15000", "-150", "", "Kopioprosentti ei ole positiivinen" });
        // The text is kept in the field and the reason is given in the line.
        Rows("percentage beyond doubles: no error box", '.', 15000, { "percent=1e309" },
             { "15000", "1e309", "", "Kopioprosentti on lukualueen ulkopuolella" });
        Rows("no original", '.', 15000, { "original=" },
             { "", "100", "", "Alkuperäinen mittakaava puuttuu" });
        Rows("original not read", '.', 15000, { "original=1:" },
             { "1:", "100", "", "Alkuperäinen mittakaava ei ole luettavissa" });
        Rows("the window at 0", '.', 0, {}, { "0", "100", "", "Mittakaava ei ole positiivinen" });
        // An infinite scale is, for a tool, a result out of range: never "1:INF".
        Rows("the window's scale infinite", '.', std::numeric_limits<double>::infinity(), {},
             { "INF", "100", "", "Tulos on lukualueen ulkopuolella" });
        // Unlike 1e309 in the next row, this text reads as a number, an infinite one. The original
        // then passes its own field check and is refused by the check shared by the tools, hence
        // the different wording.
        Rows("an infinite original typed", '.', 15000, { "original=1e4999" },
             { "1e4999", "100", "", "Tulos on lukualueen ulkopuolella" });
        Rows("original beyond doubles", '.', 15000, { "original=1e309" },
             { "1e309", "100", "", "Alkuperäinen mittakaava on lukualueen ulkopuolella" });
        // The percentage, not the copy, is emptied here, because the copy's scale is the field
        // given.
        Rows("negative copy's scale", '.', 15000, { "copy=-5" },
             { "15000", "", "-5", "Kopion mittakaava ei ole positiivinen" });
        Rows("copy's scale not read", '.', 15000, { "copy=1:0" },
             { "15000", "", "1:0", "Kopion mittakaava ei ole luettavissa" });
    }
    void checks()
    {
        QFETCH(char, separator);
        QFETCH(double, scale);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);

        ErrorRecorder Errors;
        // Must come before the dialog is built: TEnlargedCopy takes the separator in its
        // constructor and keeps it.
        SetDecimalSeparator(separator);
        TDialogKopio Dialog(scale);
        const std::pair<const char *, const char *> Fields[] = {
            { "original", "EditAlkuperainen" },
            { "percent", "EditProsentti" },
            { "copy", "EditKopio" },
        };
        for (const QString &Step : typed) {
            // Splits at the first equals sign only, so "original=4 cm = 1 km" gives the name
            // "original" and the text "4 cm = 1 km".
            const QString What = Step.section(u'=', 0, 0), Arg = Step.section(u'=', 1);
            const auto Field = std::find_if(std::begin(Fields), std::end(Fields),
                                            [&](const auto &F) { return What == F.first; });
            // A misspelt field name in a row fails here, before the iterator is dereferenced.
            QVERIFY2(Field != std::end(Fields), qPrintable(Step));
            Type(Control<QLineEdit>(Dialog, Field->second), Arg);
        }
        QCOMPARE((QStringList{ Text(Dialog, "EditAlkuperainen"), Text(Dialog, "EditProsentti"),
                               Text(Dialog, "EditKopio"), Text(Dialog, "LabelMittakaava") }),
                 shown);
        // Whether a result is expected is taken from the line: a scale starts with "1:", and none
        // of the reasons do. A new row must keep to this.
        const bool Found = shown.at(3).startsWith(QLatin1String("1:"));
        QCOMPARE(Ok(Dialog)->isEnabled(), Found);
        QCOMPARE(Dialog.State().Found(), Found);
        // A disabled OK says why.
        QCOMPARE(Ok(Dialog)->accessibleDescription(), Found ? QString() : shown.at(3));
    }

    void enterSetsTheWindowsScale()
    {
        ErrorRecorder Errors;
        TFormUnderTest Form;
        QVERIFY(ShowActive(Form));
        auto *Command = Control<QAction>(Form, "Suurennettukopio1");
        // InDialog sends this same shortcut, so a change of it has to be made there too.
        QCOMPARE(Command->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
        const QList<QAction *> Items = Form.Map1->actions();
        QCOMPARE(Items.indexOf(Command), Items.indexOf(Form.Laskemittakaava1) + 1);

        // A tool window open beside it follows the scale the dialog sets.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(Form.findChild<TFormKaltevuus *>());
        // The tool window may have taken the keyboard, and the scale is to be typed in the main
        // window.
        Form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Form));
        Type(Form.EditMittak, QStringLiteral("1:15 000"));

        QString Title, Selected, Focus;
        QVERIFY(InDialog(Form, [&](QDialog &Dialog) {
            // Title, focus and selection are read before typing, which would replace the selected
            // 100. They are compared after the dialog has closed, where a failure ends the test
            // itself.
            Title = Dialog.windowTitle();
            Focus = QApplication::focusWidget()->objectName();
            Selected = Control<QLineEdit>(Dialog, "EditProsentti")->selectedText();
            // The keyboard is in the percentage, its text selected: typing replaces it.
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("150"));
            KeyToWindow(Qt::Key_Return);
        }));
        QCOMPARE(Title, QStringLiteral("Suurennettu kopio"));
        QCOMPARE(Focus, QStringLiteral("EditProsentti"));
        QCOMPARE(Selected, QStringLiteral("100"));
        // 15000 × 100 / 150 = 10000, and at that scale 1 mm on the map is 10000 mm, or 10 m. The
        // window's other texts must have followed the new scale.
        QCOMPARE(Form.EditMittak->text(), QStringLiteral("10000"));
        QCOMPARE(Form.EditLuonnossa->text(), QStringLiteral("0.1"));
        QCOMPARE(Form.LabelSanoin->text(), QStringLiteral("1 mm = 10 m"));
        // Searching for a QLabel cannot match the dialog's widget of the same name, which is a
        // line edit.
        QCOMPARE(Form.findChild<QLabel *>(QStringLiteral("LabelMittakaava"))->text(),
                 QStringLiteral("1:10\u00A0000"));

        // The copy's scale typed, then the Tab order down to OK.
        QStringList Order;
        QVERIFY(InDialog(Form, [&](QDialog &Dialog) {
            // The scale accepted in the first opening is the original of this one.
            QCOMPARE(Text(Dialog, "EditAlkuperainen"), QStringLiteral("10000"));
            KeyToWindow(Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1:7500"));
            // From the copy's scale, Tab passes the result line and then two buttons without
            // object names, which give the two empty strings.
            for (int Step = 0; Step < 3; ++Step) {
                KeyToWindow(Qt::Key_Tab);
                Order.append(QApplication::focusWidget()->objectName());
            }
            QVERIFY(qobject_cast<QPushButton *>(QApplication::focusWidget()));
            // Three steps back from the second button: the first button, the result line, the
            // copy's scale. One more reaches the percentage.
            KeyToWindow(Qt::Key_Tab, Qt::ShiftModifier);
            KeyToWindow(Qt::Key_Tab, Qt::ShiftModifier);
            KeyToWindow(Qt::Key_Tab, Qt::ShiftModifier);
            Order.append(QApplication::focusWidget()->objectName());
            KeyToWindow(Qt::Key_Tab, Qt::ShiftModifier);
            Order.append(QApplication::focusWidget()->objectName());
            Ok(Dialog)->click();
        }));
        QCOMPARE(Order, (QStringList{ "LabelMittakaava", "", "", "EditKopio", "EditProsentti" }));
        QCOMPARE(Form.EditMittak->text(), QStringLiteral("7500"));

        // Esc changes nothing, whatever was typed.
        QVERIFY(InDialog(Form, [&](QDialog &) {
            // Accepted, this would have given 7500 × 100 / 50 = 15000, so an unchanged 7500 shows
            // that Esc discarded it.
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("50"));
            KeyToWindow(Qt::Key_Escape);
        }));
        QCOMPARE(Form.EditMittak->text(), QStringLiteral("7500"));
        // Nor does Enter while OK is disabled.
        QVERIFY(InDialog(Form, [&](QDialog &Dialog) {
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0"));
            KeyToWindow(Qt::Key_Return);
            // Checked inside the dialog, as InDialog closes it as soon as this lambda returns.
            QVERIFY(Dialog.isVisible());
        }));
        QCOMPARE(Form.EditMittak->text(), QStringLiteral("7500"));
    }

    void screenReaders()
    {
        TDialogKopio Dialog(15000);
        auto *Line = Control<QLineEdit>(Dialog, "LabelMittakaava");
        QVERIFY(qobject_cast<TTextLine *>(Line));
        // The line takes Tab focus so that a keyboard user can reach the result and have it read.
        QVERIFY(Line->focusPolicy() & Qt::TabFocus);
        QAccessibleInterface *Face = QAccessible::queryAccessibleInterface(Line);
        QCOMPARE(Face->text(QAccessible::Name), QStringLiteral("Kopion mittakaava"));
        for (const char *Name : { "EditAlkuperainen", "EditProsentti", "EditKopio" })
            QVERIFY(!QAccessible::queryAccessibleInterface(Control<QLineEdit>(Dialog, Name))
                             ->text(QAccessible::Name)
                             .isEmpty());
    }

    // What a screen reader reads of each field after typing (its description, which Where Am
    // I and Tab give): the results as the dialog shows them, or the reason there are none.
    void resultsAreHeardInTheFields()
    {
        TDialogKopio Dialog(15000);
        const auto Described = [&Dialog](const char *Name) {
            return QAccessible::queryAccessibleInterface(Control<QLineEdit>(Dialog, Name))
                    ->text(QAccessible::Description);
        };
        Type(Control<QLineEdit>(Dialog, "EditProsentti"), QStringLiteral("150"));
        QCOMPARE(Described("EditProsentti"), QStringLiteral("Kopion mittakaava 1:10\u00A0000"));
        // The original's field describes both other values, while the percentage and the copy's
        // scale each describe the one computed from or for them.
        QCOMPARE(Described("EditAlkuperainen"),
                 QStringLiteral("Kopioprosentti 150 %, kopion mittakaava 1:10\u00A0000"));
        QCOMPARE(Described("EditKopio"), QStringLiteral("Kopioprosentti 150 %"));
        Type(Control<QLineEdit>(Dialog, "EditKopio"), QStringLiteral("7500"));
        // 100 × 15000 / 7500 = 200.
        QCOMPARE(Described("EditKopio"), QStringLiteral("Kopioprosentti 200 %"));
        QCOMPARE(Described("EditProsentti"), QStringLiteral("Kopion mittakaava 1:7500"));
        Type(Control<QLineEdit>(Dialog, "EditKopio"), QStringLiteral("0"));
        QCOMPARE(Described("EditProsentti"),
                 QStringLiteral("Kopion mittakaava ei ole positiivinen"));
        // A field's mark comes first, then the reason.
        Type(Control<QLineEdit>(Dialog, "EditKopio"), QStringLiteral("x"));
        // The 0 named as in force is the value typed just before: unreadable text leaves the
        // field's last value standing, yet the copy has no scale.
        QCOMPARE(
                Described("EditKopio"),
                QStringLiteral("Ei luettavissa; käytössä 0. Kopion mittakaava ei ole luettavissa"));
        // The line is a result named with its caption, and holds its value.
        QAccessibleInterface *Line = QAccessible::queryAccessibleInterface(
                Control<QLineEdit>(Dialog, "LabelMittakaava"));
        QCOMPARE(Line->text(QAccessible::Name), QStringLiteral("Kopion mittakaava"));
        QCOMPARE(Line->text(QAccessible::Value),
                 QStringLiteral("Kopion mittakaava ei ole luettavissa"));
    }

    void languages_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("line"); // 1:15000 at 150 %, grouped as the language does
        QTest::newRow("Finnish") << int(TLanguage::Finnish) << "&Suurennettu kopio..."
                                 << "Suurennettu kopio"
                                 << "Kopioprosentti puuttuu"
                                 << "1:10\u00A0000";
        QTest::newRow("Swedish") << int(TLanguage::Swedish) << "&Förstorad kopia..."
                                 << "Förstorad kopia"
                                 << "Kopieringsprocent saknas"
                                 << "1:10\u00A0000";
        // English groups digits with a comma, where the Finnish and Swedish rows expect a no-break
        // space.
        QTest::newRow("English") << int(TLanguage::English) << "&Enlarged copy..."
                                 << "Enlarged copy"
                                 << "The copy percentage is missing"
                                 << "1:10,000";
    }
    void languages()
    {
        QFETCH(int, language);
        QFETCH(QString, command);
        QFETCH(QString, title);
        QFETCH(QString, missing);
        QFETCH(QString, line);

        // Declared before the form and the dialog, so it is destroyed after them, and installed
        // first so that texts set in their constructors are already translated.
        TTranslations Translations(static_cast<TLanguage>(language));
        Translations.Install();
        {
            TFormUnderTest Form;
            QCOMPARE(Control<QAction>(Form, "Suurennettukopio1")->text(), command);
        }
        TDialogKopio Dialog(15000);
        QCOMPARE(Dialog.windowTitle(), title);
        QStringList Letters;
        // Labels and buttons share one set of access letters within the dialog, so their texts are
        // collected together before looking for clashes.
        for (const QLabel *Label : Dialog.findChildren<QLabel *>())
            Letters.append(Label->text());
        for (const QAbstractButton *Button : Dialog.findChildren<QAbstractButton *>())
            Letters.append(Button->text());
        QCOMPARE(AccessLetterClashes(Letters), QStringList());
        Type(Control<QLineEdit>(Dialog, "EditProsentti"), QString());
        QCOMPARE(Text(Dialog, "LabelMittakaava"), missing);
        Type(Control<QLineEdit>(Dialog, "EditProsentti"), QStringLiteral("150"));
        QCOMPARE(Text(Dialog, "LabelMittakaava"), line);
    }
};

// Supplies main with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestDialogKopio)
#include "tst_dialogkopio.moc"

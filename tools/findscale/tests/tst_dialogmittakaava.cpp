// The find-scale dialog on its own: the live scale line, the reasons when there is no scale,
// focus, tab order, Enter and Esc.
#include "controls/EditDouble.h"
#include "numtext/DoubleSt.h"
#include "tests/support/FormDriver.h"
#include "tools/findscale/DialogMittakaava.h"
#include "units/UnitComboBox.h"
#include "units/UnitTables.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

// Tests the dialog through its widgets, found by object name, and through step strings handed to
// ApplyStep. Qt Test runs init and cleanup around each test function and around each data row, so
// a case starts from a new dialog with 10 mm and 2 km, whatever the case before it typed.
class TestDialogMittakaava : public QObject
{
    Q_OBJECT

private:
    // Declared before Dialog and therefore destroyed after it: the dialog's selectors are bound to
    // this list, which must outlive them.
    TUnits Units;
    std::unique_ptr<TDialogMittakaava> Dialog;

    TEditDouble *Field(const char *Name) const { return Dialog->findChild<TEditDouble *>(Name); }
    TUnitComboBox *Combo(const char *Name) const
    {
        return Dialog->findChild<TUnitComboBox *>(Name);
    }
    // The line is a TTextLine, reached here through its base class QLineEdit.
    QString Line() const { return Dialog->findChild<QLineEdit *>("LabelMittakaava")->text(); }
    QPushButton *Ok() const
    {
        return Dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    }

    // The result must be checked: a step that did not apply would leave the case testing the wrong
    // state.
    [[nodiscard]] bool Apply(const QString &Step) { return ApplyStep(*Dialog, Step); }

private slots:
    void initTestCase()
    {
        QuietOffscreenNotes();
        Units.SetItems(LengthUnitLines());
    }
    void init()
    {
        // Set before the dialog is built, because the constructor hands the current separator to
        // its core, which keeps it.
        SetDecimalSeparator('.');
        Dialog = std::make_unique<TDialogMittakaava>(&Units, 10, "mm", 2, "km");
    }
    void cleanup()
    {
        // The separator is shared by the whole program, so a row that sets a comma must not leave
        // it behind.
        Dialog.reset();
        SetDecimalSeparator('.');
    }

    void prefilledFromTheWindow()
    {
        QCOMPARE(Dialog->windowTitle(), QStringLiteral("Laske mittakaava"));
        QCOMPARE(Field("EditKartalla")->text(), QStringLiteral("10"));
        QCOMPARE(Combo("CBKartallaYks")->currentText(), QStringLiteral("mm"));
        QCOMPARE(Field("EditLuonnossa")->text(), QStringLiteral("2"));
        QCOMPARE(Combo("CBLuonnossaYks")->currentText(), QStringLiteral("km"));
        QCOMPARE(Combo("CBKartallaYks")->count(), 10);
        // 2 km is 2000000 mm, and divided by 10 mm that is 200000. The digits are grouped with a
        // no-break space, so an ordinary space in the expected text would not match.
        QCOMPARE(Line(), QStringLiteral("1:200\u00A0000"));
        // A unit text that names nothing stays as the window showed it.
        TDialogMittakaava Typed(&Units, 10, "i", 2, "KM");
        // Binding the units empties a text that names none, and Prefill writes it back. Without
        // that the selector would be blank here.
        QCOMPARE(Typed.findChild<TUnitComboBox *>("CBKartallaYks")->currentText(), "i");
        QCOMPARE(Typed.State().Problem, TToolProblem::NoUnit);
    }

    // Each row gives the separator, the steps applied in order to the 10 mm and 2 km dialog, and
    // the whole line expected afterwards. What the steps leave alone keeps its starting value:
    // "map=0" still has mm, 2 and km.
    void scaleLine_data()
    {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("line");

        QTest::newRow("4 cm is 1 km")
                << '.' << QStringList{ "mapunit=cm", "map=4", "nature=1" } << "1:25\u00A0000";
        QTest::newRow("1 inch is 1 mi")
                << '.' << QStringList{ "mapunit=inch", "map=1", "natureunit=mi", "nature=1" }
                << "1:63\u00A0360";
        // 1 mm / 3 mm, a scale below 1 that keeps its decimals. The steps hold whole numbers,
        // since the core was built with a point by init; the comma shows in the printed scale.
        QTest::newRow("decimal comma") << ',' << QStringList{ "map=3", "natureunit=mm", "nature=1" }
                                       << "1:0,333333333333333";
        QTest::newRow("both negative")
                << '.' << QStringList{ "map=-10", "nature=-2" } << "1:200\u00A0000";
        QTest::newRow("map distance 0") << '.' << QStringList{ "map=0" } << "Matka kartalla on 0";
        QTest::newRow("nature distance 0")
                << '.' << QStringList{ "nature=0" } << "Matka luonnossa on 0";
        QTest::newRow("opposite signs")
                << '.' << QStringList{ "nature=-2" } << "Matkojen etumerkit eroavat";
        // The reason quotes the selector's text, so that the person sees which one is meant.
        QTest::newRow("unit names nothing")
                << '.' << QStringList{ "mapunit~i" } << "Tuntematon yksikkö: i";
        QTest::newRow("nature unit names nothing")
                << '.' << QStringList{ "natureunit~tunnland" } << "Tuntematon yksikkö: tunnland";
        // An emptied selector has nothing to quote, so the reason ends without a colon.
        QTest::newRow("nature unit emptied")
                << '.' << QStringList{ "natureunit~" } << "Tuntematon yksikkö";
        // The core must recover once the text names a unit again, here in capitals: a mile is
        // 63360 inches.
        QTest::newRow("unit typed whole again")
                << '.'
                << QStringList{ "mapunit~i", "mapunit~INCH", "map=1", "natureunit=mi", "nature=1" }
                << "1:63\u00A0360";
        QTest::newRow("beyond the range") << '.' << QStringList{ "map=1e-300", "nature=1e300" }
                                          << "Tulos on lukualueen ulkopuolella";
        // 1e-300 / 1e300 is far below the smallest double and comes out as 0, which is reported as
        // out of range and not printed as "1:0".
        QTest::newRow("rounds to 0")
                << '.' << QStringList{ "map=1e300", "natureunit=mm", "nature=1e-300" }
                << "Tulos on lukualueen ulkopuolella";
        // 1e308 is itself a valid double, so the map field passes. The overflow comes when the
        // kilometres are converted, and the reason therefore speaks of the result and not of the
        // map distance.
        QTest::newRow("unit conversion overflows")
                << '.' << QStringList{ "map=1e308", "mapunit=km" }
                << "Tulos on lukualueen ulkopuolella";
        QTest::newRow("infinite nature") << '.' << QStringList{ "nature<1e4999" }
                                         << "Matka luonnossa on lukualueen ulkopuolella";
        // The map distance is judged first, so its reason hides the one for nature.
        QTest::newRow("both infinite") << '.' << QStringList{ "map<1e4999", "nature<1e4999" }
                                       << "Matka kartalla on lukualueen ulkopuolella";
    }
    void scaleLine()
    {
        QFETCH(char, separator);
        QFETCH(QStringList, steps);
        QFETCH(QString, line);

        ErrorRecorder Errors;
        // The dialog exists already, so this changes how the scale is printed and not how its core
        // reads numbers.
        SetDecimalSeparator(separator);
        for (const QString &Step : steps)
            QVERIFY2(Apply(Step), qPrintable(Step));
        QCOMPARE(Line(), line);
        const bool HasScale = Dialog->State().Found();
        QCOMPARE(Ok()->isEnabled(), HasScale);
        // Ties three things together: the state has a scale exactly when OK is enabled and when
        // the line begins with "1:".
        QCOMPARE(HasScale, line.startsWith("1:"));
        QVERIFY(!Line().contains("NAN", Qt::CaseInsensitive));
    }

    void typingOneDistanceLeavesTheOther()
    {
        QVERIFY(Apply("map=40"));
        QVERIFY(Apply("mapunit=cm"));
        QCOMPARE(Field("EditLuonnossa")->text(), QStringLiteral("2"));
        QVERIFY(Apply("nature=7"));
        QCOMPARE(Field("EditKartalla")->text(), QStringLiteral("40"));
        // The distance comes back in the unit chosen, 40 for 40 cm, not converted to base units.
        QCOMPARE(Dialog->Kartalla(), 40.0);
        // Indexes into the bound list, counted from 0: cm is 1 and km is 4.
        QCOMPARE(Dialog->KartallaYks(), 1);
        QCOMPARE(Dialog->LuonnossaYks(), 4);
        // 7 km is 700000 cm, and 700000 / 40 = 17500.
        QCOMPARE(Dialog->Scale(), 17500.0);
    }

    // Through the interfaces the AT-SPI bridge reads: the result is a read-only text named
    // "Mittakaava" that reads the scale or the reason, a disabled OK describes the reason, and
    // each unit selector is labelled as in the window.
    void whatAScreenReaderGets()
    {
        QAccessibleInterface *Result = QAccessible::queryAccessibleInterface(
                Dialog->findChild<QLineEdit *>("LabelMittakaava"));
        QVERIFY(Result);
        QCOMPARE(Result->text(QAccessible::Name), QStringLiteral("Mittakaava"));
        QVERIFY(Result->state().readOnly);
        QVERIFY(Result->state().focusable);
        QAccessibleInterface *OkButton = QAccessible::queryAccessibleInterface(Ok());
        // The reason, then a scale, whatever their wording and digits.
        for (const char *Step : { "map=0", "map=4" }) {
            // The first step gives a reason and disables OK. The second gives 2 km / 4 mm, a
            // scale, so OK's description must be emptied again.
            QVERIFY(Apply(Step));
            QCOMPARE(Result->text(QAccessible::Value), Line());
            // A reader may ask for the value or go through the text interface; both have to give
            // the line as shown.
            QCOMPARE(Result->textInterface()->text(0, Result->textInterface()->characterCount()),
                     Line());
            QCOMPARE(OkButton->text(QAccessible::Description),
                     Ok()->isEnabled() ? QString() : Line());
        }
        QVERIFY(Ok()->isEnabled());
        QVERIFY(Line().startsWith(QStringLiteral("1:")));
        for (const auto &[Name, Label] : { std::pair{ "CBKartallaYks", "Kartalla, yksikkö" },
                                           std::pair{ "CBLuonnossaYks", "Luonnossa, yksikkö" } }) {
            // The labels are collected into a list so that a second label on a selector fails the
            // comparison just as a missing one does.
            QStringList Labels;
            for (const auto &[Object, Relation] :
                 QAccessible::queryAccessibleInterface(Combo(Name))->relations(QAccessible::Label))
                Labels.append(Object->text(QAccessible::Name));
            QCOMPARE(Labels, QStringList{ QString::fromUtf8(Label) });
        }
    }

    void focusTabOrderEnterAndEsc()
    {
        // Qt reports a focus widget only while a window of the program is active, so the dialog
        // has to be active before focus is checked.
        QVERIFY(ShowActive(*Dialog));
        QCOMPARE(QApplication::focusWidget(), Field("EditKartalla"));
        QCOMPARE(Field("EditKartalla")->selectedText(), QStringLiteral("10"));
        // EditKartalla is left out because it has the focus at the start. The result line is a
        // stop of its own, which lets a screen reader reach it before OK.
        const QList<QWidget *> Order = { Combo("CBKartallaYks"), Field("EditLuonnossa"),
                                         Combo("CBLuonnossaYks"),
                                         Dialog->findChild<QLineEdit *>("LabelMittakaava"), Ok() };
        for (QWidget *Next : Order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Next);
        }

        // No scale: Enter does nothing. A scale: Enter from a field or a unit applies.
        Field("EditKartalla")->setFocus();
        // A distance of 0 disables OK, the button Enter would press, so the dialog must stay open.
        Type(Field("EditKartalla"), "0");
        QTest::keyClick(Field("EditKartalla"), Qt::Key_Return);
        QVERIFY(Dialog->isVisible());
        Type(Field("EditKartalla"), "4");
        // Enter is pressed in a selector this time: it must reach the dialog and not be used up by
        // the combo box.
        Combo("CBLuonnossaYks")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!Dialog->isVisible());
        QCOMPARE(Dialog->result(), int(QDialog::Accepted));

        // The same dialog is shown again after being accepted, and Esc must replace the earlier
        // result.
        QVERIFY(ShowActive(*Dialog));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!Dialog->isVisible());
        QCOMPARE(Dialog->result(), int(QDialog::Rejected));
    }
};

// The class with Q_OBJECT is declared in a .cpp, so the file moc makes for it has to be included
// below the class.
QTEST_MAIN(TestDialogMittakaava)
#include "tst_dialogmittakaava.moc"

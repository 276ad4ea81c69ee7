#include "floatmath/FloatMath.h"
#include "tests/support/ErrorRecorder.h"
#include "units/UnitComboBox.h"
#include "units/UnitTables.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

// QCOMPARE takes doubles within about 1e-12 of each other as equal; conversions must be exact.
#define QCOMPARE_EXACT(Actual, Expected)                                                           \
    QVERIFY2((Actual) == (Expected),                                                               \
             qPrintable(QStringLiteral("%1 is not %2")                                             \
                                .arg(Actual, 0, 'g', 17)                                           \
                                .arg(Expected, 0, 'g', 17)))

// What the window would see at each change event: the text and the unit at that moment.
struct ChangeLog
{
    explicit ChangeLog(TUnitComboBox &Combo)
    {
        Combo.SetOnChange([this, &Combo](QObject *Sender) {
            Senders.append(Sender);
            Texts.append(Combo.currentText());
            Units.append(Combo.SelectedUnit() ? QString::fromStdString(Combo.SelectedUnit()->Name)
                                              : QStringLiteral("<none>"));
        });
    }
    int Count() const { return int(Senders.size()); }
    QList<QObject *> Senders;
    QStringList Texts;
    QStringList Units;
};

// A window stand-in that records the Enter keys its children pass up.
class EnterWindow : public QWidget
{
public:
    int Enters = 0;

protected:
    void keyPressEvent(QKeyEvent *Event) override
    {
        if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter)
            ++Enters;
        QWidget::keyPressEvent(Event);
    }
};

class TestUnitComboBox : public QObject
{
    Q_OBJECT

private:
    TUnits Shipped;
    std::unique_ptr<ErrorRecorder> Errors;

    // A selector bound to List with Text as its text before binding.
    // Bound as the window binds its selectors of lengths, written forms ("inches") included.
    static void Bind(TUnitComboBox &Combo, TUnits &List, const QString &Text)
    {
        Combo.SetWrittenForms(LengthUnitForWritten);
        Combo.setEditText(Text);
        Combo.SetUnits(&List);
    }

private slots:
    void initTestCase()
    {
        Shipped.SetItems({ "mm,1", "cm,10", "dm,100", "m,1000", "km,1000000", "inch,25.4" });
    }
    void init() { Errors = std::make_unique<ErrorRecorder>(); }
    void cleanup()
    {
        Errors.reset(); // fails the test if an error came that it did not take
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void bind_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("factor");

        QTest::newRow("km") << "km" << 4 << "km" << 1000000.0;
        QTest::newRow("letter case ignored") << "KM" << 4 << "km" << 1000000.0;
        QTest::newRow("first item") << "mm" << 0 << "mm" << 1.0;
        QTest::newRow("written form") << " Inches " << 5 << "inch" << 25.4;
        QTest::newRow("unknown name") << "furlong" << -1 << "" << 0.0;
        QTest::newRow("prefix is no match") << "k" << -1 << "" << 0.0;
        QTest::newRow("empty text") << "" << -1 << "" << 0.0;
    }
    void bind()
    {
        QFETCH(QString, remembered);
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(double, factor);

        TUnitComboBox Combo;
        ChangeLog Log(Combo);
        Bind(Combo, Shipped, remembered);
        QCOMPARE(Combo.Units(), &Shipped);
        QCOMPARE(Combo.count(), 6);
        QCOMPARE(Combo.itemText(5), QStringLiteral("inch"));
        QCOMPARE(Combo.currentIndex(), index);
        QCOMPARE(Combo.currentText(), text);
        QCOMPARE(Combo.Factor(), factor);
        QCOMPARE(Log.Count(), 0);
    }

    void duplicateNamesSelectFirst()
    {
        TUnits List;
        List.SetItems({ "mm,1", "m,1000", "M,1", "m,2" });
        TUnitComboBox Combo;
        Bind(Combo, List, "M");
        QCOMPARE(Combo.currentIndex(), 1);
        QCOMPARE(Combo.Factor(), 1000.0);
    }

    void itemsWithoutUnitConvertToZero()
    {
        TUnitComboBox Combo;
        QCOMPARE(Combo.SelectedUnit(), nullptr);
        QCOMPARE(Combo.ToBase(5), 0.0);
        QCOMPARE(Combo.FromBase(5), 0.0);

        // Items the program adds itself carry no unit, whatever their data.
        Combo.SetUnits(&Shipped);
        Combo.addItem("plain");
        Combo.addItem("numeric data", QStringLiteral("12345"));
        for (const int Index : { 6, 7 }) {
            Combo.setCurrentIndex(Index);
            QCOMPARE(Combo.SelectedUnit(), nullptr);
            QCOMPARE(Combo.Factor(), 0.0);
            QCOMPARE(Combo.FromBase(5), 0.0);
        }
        Combo.setCurrentIndex(5);
        QVERIFY(Combo.SelectedUnit());
        QCOMPARE(Combo.SelectedUnit()->Name, std::string("inch"));
        QCOMPARE(Combo.Factor(), 25.4);
    }

    // A rebuild of the list frees the list's units; the selector reads only its own copies
    // (under AddressSanitizer, reading the list's freed unit fails here), and binding again
    // shows the new units with the selection kept by name.
    void rebuiltListIsNeverReadFreed()
    {
        TUnits List;
        List.SetItems({ "mm,1", "km,1000000" });
        TUnitComboBox Combo;
        ChangeLog Log(Combo);
        Bind(Combo, List, "km");
        List.SetItems({ "ft,304.8", "km,5", "inch,25.4" });
        QCOMPARE(Combo.ToBase(2), 2000000.0);
        QCOMPARE(Combo.FromBase(4000000), 4.0);
        QCOMPARE(Combo.SelectedUnit()->Name, std::string("km"));

        Combo.SetUnits(&List);
        QCOMPARE(Combo.count(), 3);
        QCOMPARE(Combo.currentIndex(), 1);
        QCOMPARE(Combo.ToBase(2), 10.0);

        // A list whose units were freed without a rebuild gives items without units.
        List.FreeUnits();
        Combo.SetUnits(&List);
        QCOMPARE(Combo.currentText(), QStringLiteral("km"));
        QCOMPARE(Combo.SelectedUnit(), nullptr);
        QCOMPARE(Combo.ToBase(2), 0.0);
        QCOMPARE(Log.Count(), 0);
    }

    void conversions_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("toBase");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("fromBase");

        QTest::newRow("km") << "km" << 2.0 << 2000000.0 << 4000000.0 << 4.0;
        QTest::newRow("inch") << "inch" << 1.0 << 25.4 << 254.0 << 10.0;
        QTest::newRow("base") << "mm" << 7.5 << 7.5 << 7.5 << 7.5;
        QTest::newRow("affine") << "half" << 4.0 << 12.0 << 12.0 << 4.0;
        QTest::newRow("factor 0") << "zero" << 5.0 << 7.0 << 123.0 << 0.0;
        QTest::newRow("no selection") << "none" << 5.0 << 0.0 << 5.0 << 0.0;
        // (1 + 2^-30)^2 - 1 = 2^-29 + 2^-60, and back: both exact only if x * F and x - O are
        // not rounded to doubles on the way (that would lose the 2^-60).
        const double Fine = 1 + std::ldexp(1.0, -30);
        const double Tiny = std::ldexp(1.0, -29) + std::ldexp(1.0, -60);
        QTest::newRow("extended intermediates") << "fine" << Fine << Tiny << Tiny << Fine;
    }
    void conversions()
    {
        QFETCH(QString, unit);
        QFETCH(double, x);
        QFETCH(double, toBase);
        QFETCH(double, y);
        QFETCH(double, fromBase);

        TUnits List;
        List.SetItems({ "mm,1", "km,1000000", "inch,25.4", "half,0.5,10", "zero,0,7",
                        "fine,1.000000000931322574615478515625,-1" });
        TUnitComboBox Combo;
        Bind(Combo, List, unit);
        QCOMPARE_EXACT(Combo.ToBase(x), toBase);
        QCOMPARE_EXACT(Combo.FromBase(y), fromBase);
    }

    void conversionOverflowThrows()
    {
        TUnits List;
        List.SetItems({ "huge,1e300" });
        TUnitComboBox Combo;
        Bind(Combo, List, "huge");
        QVERIFY_THROWS_EXCEPTION(EOverflow, Combo.ToBase(1e300));
    }

    void programChangesRaiseNothing()
    {
        TUnitComboBox Combo;
        ChangeLog Log(Combo);
        Bind(Combo, Shipped, "km");
        Combo.setCurrentIndex(2);
        Combo.setEditText("inch");
        Combo.lineEdit()->setText("cm");
        Combo.clearEditText();
        Combo.UpdateItems();
        Combo.SetUnits(&Shipped);
        QCOMPARE(Log.Count(), 0);
    }

    void pickRaisesChangeAfterSelection()
    {
        EnterWindow Window;
        auto *Combo = new TUnitComboBox(&Window);
        (new QVBoxLayout(&Window))->addWidget(Combo);
        ChangeLog Log(*Combo);
        Bind(*Combo, Shipped, "mm");
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));

        // Picking from the open list: Enter stays with the list.
        Combo->showPopup();
        QTRY_VERIFY(Combo->view()->isVisible());
        QTest::keyClick(Combo->view(), Qt::Key_Down);
        QTest::keyClick(Combo->view(), Qt::Key_Return);
        QTRY_VERIFY(!Combo->view()->isVisible());
        QCOMPARE(Log.Count(), 1);
        QCOMPARE(Log.Senders.last(), Combo);
        QCOMPARE(Log.Texts.last(), QStringLiteral("cm"));
        QCOMPARE(Log.Units.last(), QStringLiteral("cm"));
        QCOMPARE(Window.Enters, 0);

        // Stepping with the arrow key in the closed selector is a pick too.
        QTest::keyClick(Combo, Qt::Key_Down);
        QCOMPARE(Log.Count(), 2);
        QCOMPARE(Log.Texts.last(), QStringLiteral("dm"));
        QCOMPARE(Log.Units.last(), QStringLiteral("dm"));
    }

    void typing_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("units");

        QTest::newRow("upper case selects the unit")
                << ""
                << "KM" << QStringList{ "K", "KM" } << QStringList{ "<none>", "km" };
        QTest::newRow("no completion of a prefix")
                << ""
                << "c" << QStringList{ "c" } << QStringList{ "<none>" };
        QTest::newRow("text past a unit leaves none")
                << "mm"
                << "x" << QStringList{ "mmx" } << QStringList{ "<none>" };
        // "In" is a written form of inch.
        QTest::newRow("mixed case") << ""
                                    << "InCh" << QStringList{ "I", "In", "InC", "InCh" }
                                    << QStringList{ "<none>", "inch", "<none>", "inch" };
        QTest::newRow("written form, plural")
                << ""
                << "inches" << QStringList{ "i", "in", "inc", "inch", "inche", "inches" }
                << QStringList{ "<none>", "inch", "<none>", "inch", "<none>", "inch" };
        QTest::newRow("written form, Finnish partitive")
                << ""
                << "metriä" << QStringList{ "m", "me", "met", "metr", "metri", "metriä" }
                << QStringList{ "m", "<none>", "<none>", "<none>", "m", "m" };
        QTest::newRow("blanks around a written form")
                << ""
                << " Tuuma "
                << QStringList{ " ", " T", " Tu", " Tuu", " Tuum", " Tuuma", " Tuuma " }
                << QStringList{ "<none>", "<none>", "<none>", "<none>", "<none>", "inch", "inch" };
        // The list names no Scandinavian mile and no yard: nothing is chosen for them.
        QTest::newRow("written form of a unit not in the list")
                << ""
                << "mil" << QStringList{ "m", "mi", "mil" }
                << QStringList{ "m", "<none>", "<none>" };
    }
    void typing()
    {
        QFETCH(QString, start);
        QFETCH(QString, typed);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, units);

        TUnitComboBox Combo;
        Bind(Combo, Shipped, start);
        ChangeLog Log(Combo);
        Combo.lineEdit()->end(false);
        // keyClicks takes ASCII only; other letters come as key events that carry their text.
        for (const QChar C : typed)
            if (C.unicode() < 128)
                QTest::keyClick(&Combo, C.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, &Combo, Qt::Key_unknown, QString(C),
                                    Qt::NoModifier);
        QCOMPARE(Log.Texts, texts);
        QCOMPARE(Log.Units, units);
        QCOMPARE(Combo.currentText(), texts.last());
        QCOMPARE(Combo.lineEdit()->text(), texts.last());
        QCOMPARE(Combo.count(), 6);
    }

    // Selecting a unit rewrites the edit text; the typed text and the cursor come back.
    void typingInTheMiddleKeepsCursor()
    {
        TUnitComboBox Combo;
        Bind(Combo, Shipped, "");
        ChangeLog Log(Combo);
        QTest::keyClicks(&Combo, "M");
        QCOMPARE(Log.Units.last(), QStringLiteral("m"));
        QTest::keyClick(&Combo, Qt::Key_Home);
        QTest::keyClicks(&Combo, "K");
        QCOMPARE(Log.Texts.last(), QStringLiteral("KM"));
        QCOMPARE(Log.Units.last(), QStringLiteral("km"));
        QCOMPARE(Combo.lineEdit()->cursorPosition(), 1);
        QTest::keyClick(&Combo, Qt::Key_Delete);
        QCOMPARE(Log.Texts.last(), QStringLiteral("K"));
        QCOMPARE(Log.Units.last(), QStringLiteral("<none>"));
        QCOMPARE(Combo.lineEdit()->cursorPosition(), 1);
        QCOMPARE(Log.Count(), 3);
    }

    void enterWithListClosedGoesToWindow()
    {
        // "KM" ahead of "km": typing km selects the first, ignoring case, and Enter must not
        // move the selection to the exact match or add an item.
        TUnits List;
        List.SetItems({ "mm,1", "KM,1", "km,1000000" });
        EnterWindow Window;
        auto *Combo = new TUnitComboBox(&Window);
        auto *Other = new QLineEdit(&Window);
        auto *Layout = new QVBoxLayout(&Window);
        Layout->addWidget(Combo);
        Layout->addWidget(Other);
        Bind(*Combo, List, "mm");
        ChangeLog Log(*Combo);
        Window.show();
        QVERIFY(QTest::qWaitForWindowActive(&Window));

        Combo->clearEditText();
        QTest::keyClicks(Combo, "km");
        QCOMPARE(Combo->currentIndex(), 1);
        QTest::keyClick(Combo, Qt::Key_Return);
        QTest::keyClick(Combo, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(Window.Enters, 2);
        QCOMPARE(Log.Count(), 2);
        QCOMPARE(Combo->currentIndex(), 1);
        QCOMPARE(Combo->currentText(), QStringLiteral("km"));
        QCOMPARE(Combo->count(), 3);

        // Nor does leaving the selector confirm anything.
        Combo->setFocus();
        QTRY_VERIFY(Combo->hasFocus());
        Other->setFocus();
        QTRY_VERIFY(Other->hasFocus());
        QCOMPARE(Log.Count(), 2);
        QCOMPARE(Combo->currentIndex(), 1);
    }

    // The shipped table's ten units, all in the open list without a scroll bar.
    void openListShowsEveryUnit()
    {
        TUnits Lengths;
        Lengths.SetItems(LengthUnitLines());
        QWidget Window;
        auto *Combo = new TUnitComboBox(&Window);
        Bind(*Combo, Lengths, "mm");
        QCOMPARE(Combo->count(), 10);
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
        Combo->showPopup();
        QAbstractItemView *List = Combo->view();
        QTRY_VERIFY(List->isVisible());
        QVERIFY(!List->verticalScrollBar()->isVisible());
        for (int Row = 0; Row < Combo->count(); ++Row)
            QVERIFY(List->viewport()->rect().contains(
                    List->visualRect(List->model()->index(Row, 0))));
        Combo->hidePopup();
    }

    void handlerErrorIsReported()
    {
        TUnitComboBox Combo;
        Bind(Combo, Shipped, "");
        Combo.SetOnChange([](QObject *) { throw EOverflow(); });
        QTest::keyClicks(&Combo, "cm");
        QCOMPARE(Errors->Take(),
                 (QStringList{ "Floating point overflow", "Floating point overflow" }));
        QCOMPARE(Combo.currentText(), QStringLiteral("cm"));
        QCOMPARE(Combo.Factor(), 10.0);
    }
};

QTEST_MAIN(TestUnitComboBox)
#include "tst_unitcombobox.moc"

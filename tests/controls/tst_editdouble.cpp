#include "controls/EditDouble.h"
#include "floatmath/FloatMath.h"
#include "numtext/DoubleSt.h"
#include "tests/support/ErrorRecorder.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <limits>
#include <memory>

// Records what a field announces: how often, and the value it held each time.
struct ChangeLog
{
    explicit ChangeLog(TEditDouble &Field)
    {
        Field.SetOnChange([this, &Field](QObject *Sender) {
            Senders.append(Sender);
            Values.append(Field.Value());
        });
    }
    QList<QObject *> Senders;
    QList<double> Values;
};

class TestEditDouble : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ErrorRecorder> Errors;

private slots:
    void init()
    {
        SetDecimalSeparator('.');
        Errors = std::make_unique<ErrorRecorder>();
    }
    void cleanup()
    {
        Errors.reset(); // fails the test if an error came that it did not take
        SetDecimalSeparator('.');
    }

    void setValue_data()
    {
        QTest::addColumn<QString>("startText");
        QTest::addColumn<double>("newValue");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("changes");

        QTest::newRow("below threshold") << "2" << 2.000001 << "2" << 0;
        QTest::newRow("above threshold") << "2" << 2.0001 << "2.0001" << 1;
        // |1.00001 - 1| / 1.00001 is just below 1e-5; 1 -> 1.0000101 is just above.
        QTest::newRow("just below threshold") << "1" << 1.00001 << "1" << 0;
        QTest::newRow("just past threshold") << "1" << 1.0000101 << "1.0000101" << 1;
        // (100000 - 99999) / 100000 is 1e-5 itself in the extended format: written, since
        // only a change below the threshold is held back.
        QTest::newRow("exactly the threshold") << "99999" << 100000.0 << "100000" << 1;
        QTest::newRow("zero never held back") << "5" << 0.0 << "0" << 1;
        QTest::newRow("from zero never held back") << "0" << 7.0 << "7" << 1;
        QTest::newRow("sign change") << "2" << -1.0 << "-1" << 1;
        QTest::newRow("same value") << "10" << 10.0 << "10" << 0;
        QTest::newRow("formatted text") << "1" << 1.0 / 3 << "0.333333333333333" << 1;
    }
    void setValue()
    {
        QFETCH(QString, startText);
        QFETCH(double, newValue);
        QFETCH(QString, text);
        QFETCH(int, changes);

        TEditDouble Field;
        Field.setText(startText);
        const double Before = Field.Value();
        ChangeLog Log(Field);

        Field.SetValue(newValue);

        QCOMPARE(Field.text(), text);
        QCOMPARE(Log.Values.size(), changes);
        QCOMPARE(Field.Value(), changes ? newValue : Before);
        if (changes)
            QCOMPARE(Log.Senders.first(), &Field);
    }

    void handlersSeeTheTextsValueCallerSeesTheExactOne()
    {
        TEditDouble Field;
        ChangeLog Log(Field);
        Field.SetValue(1.0 / 3);
        QCOMPARE(Log.Values, QList<double>{ 0.333333333333333 });
        QCOMPARE(Field.Value(), 1.0 / 3);
    }

    void nestedSetValueOfTheSameField()
    {
        // A handler that sets the field again: the text shows the nested value, while the
        // outer call's value is the one in force afterwards.
        TEditDouble Field;
        int Depth = 0;
        Field.SetOnChange([&](QObject *) {
            if (Depth++ == 0)
                Field.SetValue(5);
        });
        Field.SetValue(100);
        QCOMPARE(Field.text(), QStringLiteral("5"));
        QCOMPARE(Field.Value(), 100.0);
    }

    void sameTextAgainRaisesNothing()
    {
        TEditDouble Field;
        ChangeLog Log(Field);
        Field.setText("10");
        Field.setText("10");
        Field.setText("11");
        QCOMPARE(Log.Values, (QList<double>{ 10, 11 }));
    }

    void typing_data()
    {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QList<double>>("values"); // the value each keystroke announces

        QTest::newRow("number") << '.' << "12.5" << QList<double>{ 1, 12, 12, 12.5 };
        QTest::newRow("letters keep the value") << '.' << "12mm" << QList<double>{ 1, 12, 12, 12 };
        QTest::newRow("comma separator") << ',' << "2,5" << QList<double>{ 2, 2, 2.5 };
        QTest::newRow("other separator is not a number")
                << ',' << "2.5" << QList<double>{ 2, 2, 2 };
        QTest::newRow("lone minus keeps the value") << '.' << "-3" << QList<double>{ 0, -3 };
    }
    void typing()
    {
        QFETCH(char, separator);
        QFETCH(QString, keys);
        QFETCH(QList<double>, values);

        SetDecimalSeparator(separator);
        TEditDouble Field;
        ChangeLog Log(Field);
        QTest::keyClicks(&Field, keys);
        QCOMPARE(Log.Values, values);
        QCOMPARE(Field.Value(), values.last());
    }

    void clearingKeepsTheLastNumber()
    {
        TEditDouble Field;
        Field.setText("42");
        ChangeLog Log(Field);
        Field.selectAll();
        QTest::keyClick(&Field, Qt::Key_Delete);
        QCOMPARE(Field.text(), QString());
        QCOMPARE(Log.Values, QList<double>{ 42 });
    }

    void overflowWhileTypingEndsThatChangeOnly()
    {
        TEditDouble Field;
        ChangeLog Log(Field);
        QTest::keyClicks(&Field, "1e309");
        // The last keystroke failed before the value or the handler was reached.
        QCOMPARE(Errors->Take(), QStringList{ "Floating point overflow" });
        QCOMPARE(Log.Values.size(), 4);
        QCOMPARE(Field.Value(), 1e30);
        QCOMPARE(Field.text(), QStringLiteral("1e309"));

        QTest::keyClick(&Field, Qt::Key_Backspace);
        QCOMPARE(Field.Value(), 1e30);
        QCOMPARE(Log.Values.size(), 5);
    }

    void largestDoubleDoesNotReadBack()
    {
        // Its 15-digit text lies beyond the range of doubles: the change reports the
        // overflow, and SetValue still stores the exact value.
        TEditDouble Field;
        const double Max = std::numeric_limits<double>::max();
        Field.SetValue(Max);
        QCOMPARE(Field.text(), QStringLiteral("1.79769313486232E308"));
        QCOMPARE(Errors->Take(), QStringList{ "Floating point overflow" });
        QCOMPARE(Field.Value(), Max);
    }

    void infinity()
    {
        TEditDouble Field;
        Field.setText("1e4999");
        QVERIFY(std::isinf(Field.Value()));

        // An infinite value cannot give a relative change against a non-zero one.
        TEditDouble Other;
        Other.setText("5");
        QVERIFY_THROWS_EXCEPTION(EInvalidOp, Other.SetValue(Field.Value()));
        QCOMPARE(Other.text(), QStringLiteral("5"));
        QCOMPARE(Other.Value(), 5.0);

        // Against zero there is no relative change to form.
        TEditDouble Empty;
        Empty.SetValue(Field.Value());
        QCOMPARE(Empty.text(), QStringLiteral("INF"));
    }
};

QTEST_MAIN(TestEditDouble)
#include "tst_editdouble.moc"

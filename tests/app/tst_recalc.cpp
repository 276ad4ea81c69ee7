// The conversion chain, driven through the fields and selectors of a window never shown.
#include "numtext/DoubleSt.h"
#include "tests/support/FormDriver.h"

#include <QTest>
#include <limits>
#include <memory>

class TestRecalc : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ErrorRecorder> Errors;
    QByteArray StartLocale;

private slots:
    void initTestCase() { StartLocale = qgetenv("LC_ALL"); }
    void init()
    {
        SetDecimalSeparator('.');
        Errors = std::make_unique<ErrorRecorder>();
    }
    void cleanup()
    {
        Errors.reset(); // fails the test if an error came that it did not take
        qputenv("LC_ALL", StartLocale); // the separator steps change it
        SetDecimalSeparator('.');
    }

    void startUpStateAgrees()
    {
        TFormUnderTest Form;
        QCOMPARE(Shown(Form), (QStringList{ "200000", "10", "2" }));
        QCOMPARE(Form.EditMittak->Value(), 200000.0);
        QCOMPARE(Form.EditKartalla->Value(), 10.0);
        QCOMPARE(Form.EditLuonnossa->Value(), 2.0);
        QCOMPARE(Form.CBKartallaYks->currentText(), QStringLiteral("mm"));
        QCOMPARE(Form.CBLuonnossaYks->currentText(), QStringLiteral("km"));
        for (const QComboBox *Combo : { Form.CBKartallaYks, Form.CBLuonnossaYks }) {
            QStringList Items;
            for (int I = 0; I < Combo->count(); ++I)
                Items << Combo->itemText(I);
            QCOMPARE(Items,
                     (QStringList{ "mm", "cm", "dm", "m", "km", "inch", "ft", "yd", "mi", "nmi" }));
        }
    }

    void chains_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("shown"); // scale, map, nature afterwards

        QTest::newRow("map distance, echo stops")
                << QStringList{ "map=20" } << QStringList{ "200000", "20", "4" };
        QTest::newRow("preset keeps the map distance") << QStringList{ "map=20", "preset=N1100001" }
                                                       << QStringList{ "10000", "20", "0.2" };
        QTest::newRow("nature unit km to m")
                << QStringList{ "map=20", "natureunit=m" } << QStringList{ "200000", "20", "4000" };
        QTest::newRow("nature distance recomputes the map")
                << QStringList{ "nature=8" } << QStringList{ "200000", "40", "8" };
        QTest::newRow("GT preset from another")
                << QStringList{ "preset=N111", "preset=GT1" } << QStringList{ "200000", "10", "2" };
        // A 0 typed into the scale field stays while it is typed; nothing is computed back.
        QTest::newRow("typed scale 0 stays")
                << QStringList{ "scale=0" } << QStringList{ "0", "10", "0" };
        QTest::newRow("scale 0 while nature shows 0")
                << QStringList{ "map=0", "scale=0" } << QStringList{ "0", "0", "0" };
        // A nature distance typed at scale 0 makes the scale 1 first; the typed distance stays
        // and the map distance follows it at 1:1.
        QTest::newRow("then a nature distance")
                << QStringList{ "map=0", "scale=0", "map=7", "nature=5" }
                << QStringList{ "1", "5000000", "5" };
        QTest::newRow("scale 0, then a nature distance in m, map in km")
                << QStringList{ "mapunit=km", "natureunit=m", "scale=0", "nature=3" }
                << QStringList{ "1", "0.003", "3" };
        QTest::newRow("cleared scale keeps its value")
                << QStringList{ "scale=" } << QStringList{ "", "10", "2" };
        QTest::newRow("1:1 mm to mm") << QStringList{ "natureunit=mm", "preset=N111", "map=12.5" }
                                      << QStringList{ "1", "12.5", "12.5" };
        QTest::newRow("inch to m at 1:1000")
                << QStringList{ "mapunit=inch", "natureunit=m", "scale=1000", "map=1" }
                << QStringList{ "1000", "1", "25.4" };
        QTest::newRow("km to mm at 1:1")
                << QStringList{ "mapunit=km", "natureunit=mm", "preset=N111", "map=1" }
                << QStringList{ "1", "1", "1000000" };
        // A selector that names no unit holds every recalculation (it used to turn both
        // distances into 0); the change that names a unit again recalculates as usual.
        QTest::newRow("no unit keeps every field")
                << QStringList{ "mapunit~xx" } << QStringList{ "200000", "10", "2" };
        QTest::newRow("no unit: typed distance stays alone")
                << QStringList{ "mapunit~i", "map=20" } << QStringList{ "200000", "20", "2" };
        QTest::newRow("no unit: nature and scale stay alone")
                << QStringList{ "natureunit~", "nature=8", "scale=0" }
                << QStringList{ "0", "10", "8" };
        QTest::newRow("typing inch letter by letter") << QStringList{ "map=20", "mapunit~inch" }
                                                      << QStringList{ "200000", "20", "101.6" };
        QTest::newRow("picking inch") << QStringList{ "map=20", "mapunit=inch" }
                                      << QStringList{ "200000", "20", "101.6" };
        QTest::newRow("unit named again recalculates")
                << QStringList{ "mapunit~i", "map=20", "mapunit~INCH" }
                << QStringList{ "200000", "20", "101.6" };
        QTest::newRow("nature unit named again")
                << QStringList{ "natureunit~n", "map=20", "natureunit~nmi" }
                << QStringList{ "200000", "20", "2.15982721382289" };
        // Units of published map tables.
        QTest::newRow("1 mi at 1:24000 is 2.64 inch")
                << QStringList{ "mapunit=inch", "natureunit=mi", "scale=24000", "nature=1" }
                << QStringList{ "24000", "2.64", "1" };
        QTest::newRow("1 inch at 1:63360 is 1 mi")
                << QStringList{ "mapunit=inch", "natureunit=mi", "scale=63360", "map=1" }
                << QStringList{ "63360", "1", "1" };
        QTest::newRow("ft to yd") << QStringList{ "mapunit=ft", "natureunit=yd", "preset=N111" }
                                  << QStringList{ "1", "10", "3.33333333333333" };
        // The common scales keep the map distance like the presets.
        QTest::newRow("1:25000") << QStringList{ "preset=N1250001" }
                                 << QStringList{ "25000", "10", "0.25" };
        QTest::newRow("1:50000") << QStringList{ "preset=N1500001" }
                                 << QStringList{ "50000", "10", "0.5" };
        QTest::newRow("1:100000") << QStringList{ "preset=N11000001" }
                                  << QStringList{ "100000", "10", "1" };
        QTest::newRow("1:250000") << QStringList{ "map=4", "preset=N12500001" }
                                  << QStringList{ "250000", "4", "1" };
        QTest::newRow("typed unit is found ignoring case")
                << QStringList{ "natureunit~M" } << QStringList{ "200000", "10", "2000" };
        QTest::newRow("change below threshold does not travel")
                << QStringList{ "nature=2.00001" } << QStringList{ "200000", "10", "2.00001" };
        // A distance the program computes never counts as typed (issue 18): neither the 0 that a
        // scale of 0 gives the nature distance, nor one that underflows to 0, is computed back.
        QTest::newRow("issue18 unit named again at scale 0 keeps the map distance")
                << QStringList{ "mapunit~x", "scale=0", "mapunit~mm" }
                << QStringList{ "0", "10", "0" };
        QTest::newRow("issue18 underflowing scale keeps the map distance")
                << QStringList{ "mapunit=cm", "map=4", "scale=1e-320", "scale=25000" }
                << QStringList{ "25000", "4", "1" };
        // Found by the model of the window's rules: a text typed with the other separator kept
        // the value before it, and read as another number once the separator changed.
        QTest::newRow("separator change re-reads the texts")
                << QStringList{ "scale=10854,13", "separator=," }
                << QStringList{ "10854,13", "10", "0,1085413" };
        QTest::newRow("negative distance")
                << QStringList{ "map=-5" } << QStringList{ "200000", "-5", "-1" };
    }
    void chains()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, shown);

        TFormUnderTest Form;
        for (const QString &Step : steps)
            QVERIFY2(ApplyStep(Form, Step), qPrintable(Step));
        QCOMPARE(Shown(Form), shown);
    }

    // Each field's warning icon as shown after the steps: scale, map, nature (empty: none).
    void marks_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("marks");

        QTest::newRow("text of the other separator is marked")
                << QStringList{ "map=2,5" } << QStringList{ "", "Ei luettavissa; käytössä 2", "" };
        // The separator change re-reads the texts, and the icons follow what they read.
        QTest::newRow("separator change reads the marked text")
                << QStringList{ "map=2,5", "separator=," } << QStringList{ "", "", "" };
        QTest::newRow("separator change marks a text it no longer reads")
                << QStringList{ "map=2.5", "separator=," }
                << QStringList{ "", "Ei luettavissa; käytössä 2,5",
                                "Ei luettavissa; käytössä 0,5" };
        QTest::newRow("overflow in a recalculation marks the result")
                << QStringList{ "natureunit=mm", "preset=N111", "map<1e308", "scale=1e9" }
                << QStringList{ "", "", "Ei laskettu" };
        QTest::newRow("an empty field is not marked")
                << QStringList{ "map=" } << QStringList{ "", "", "" };
    }
    void marks()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, marks);

        TFormUnderTest Form;
        for (const QString &Step : steps)
            QVERIFY2(ApplyStep(Form, Step), qPrintable(Step));
        Errors->Take();
        QCOMPARE((QStringList{ ShownMark(Form.EditMittak), ShownMark(Form.EditKartalla),
                               ShownMark(Form.EditLuonnossa) }),
                 marks);
    }

    void overflowEndsOnlyTheFailingNotification()
    {
        // The nature distance is the largest double, whose 15-digit text does not read back:
        // that field's own change fails, while its SetValue still stores the exact value.
        TFormUnderTest Form;
        QVERIFY(Pick(Form.CBLuonnossaYks, "mm"));
        Form.N111->trigger();
        Type(Form.EditKartalla, "1.7976931348623157e308");
        QCOMPARE(Errors->Take(), QStringList{ "Floating point overflow" });
        QCOMPARE(Form.EditLuonnossa->text(), QStringLiteral("1.79769313486232E308"));
        QCOMPARE(Form.EditLuonnossa->Value(), std::numeric_limits<double>::max());

        // A product beyond the range of doubles fails the recalculation, and the window goes on.
        Type(Form.EditMittak, "1e9");
        QCOMPARE(Errors->Take(), QStringList{ "Floating point overflow" });
        // So does the scale 2, while the map distance is still the largest double.
        Type(Form.EditMittak, "2");
        QCOMPARE(Errors->Take(), QStringList{ "Floating point overflow" });
        Type(Form.EditKartalla, "3");
        QCOMPARE(Shown(Form), (QStringList{ "2", "3", "6" }));
    }

    void infinityReachingAFieldIsInvalid()
    {
        TFormUnderTest Form;
        Paste(Form.EditKartalla, "1e4999");
        QCOMPARE(Errors->Take(), QStringList{ "Invalid floating point operation" });
        QCOMPARE(Form.EditLuonnossa->text(), QStringLiteral("2"));
    }

    void commaSeparatorKeepsTheUnitTable()
    {
        SetDecimalSeparator(',');
        TFormUnderTest Form;
        for (const char *Step : { "mapunit=inch", "natureunit=m", "scale=1000", "map=1" })
            QVERIFY2(ApplyStep(Form, Step), Step);
        QCOMPARE(Shown(Form), (QStringList{ "1000", "1", "25,4" }));
        Type(Form.EditKartalla, "0,5");
        QCOMPARE(Form.EditLuonnossa->text(), QStringLiteral("12,7"));
    }
};

QTEST_MAIN(TestRecalc)
#include "tst_recalc.moc"

// The slope window, driven through the main window as a person does: opened by its command,
// the map reader's checks typed in, following the main window's scale and units, both decimal
// separators and the three languages.
#include "controls/TextLine.h"
#include "language/Language.h"
#include "tests/support/AccessLetters.h"
#include "tests/support/ShownWindow.h"
#include "tools/slope/FormKaltevuus.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>

class TestFormKaltevuus : public QObject, TToolFixture<TFormKaltevuus>
{
    Q_OBJECT

public:
    TestFormKaltevuus() : TToolFixture(Qt::Key_L) { }

private:
    // One step: "main:<step>" in the main window (FormDriver's steps), or a field of this
    // window typed: "spacing=", "interval=", "count=", "degrees=", "percent=".
    [[nodiscard]] bool Apply(const QString &Step)
    {
        QWidget *Target =
                Step.startsWith(QLatin1String("main:")) ? static_cast<QWidget *>(&*Form) : Window();
        Target->activateWindow();
        if (!QTest::qWaitForWindowActive(Target))
            return false;
        if (Target == &*Form)
            return ApplyStep(*Form, Step.mid(5));
        const QStringList Parts = Step.split(u'=');
        const std::pair<const char *, const char *> Fields[] = {
            { "spacing", "EditEtaisyys" },
            { "interval", "EditKayravali" },
            { "count", "EditMaara" },
            { "degrees", "EditAnnettuAsteet" },
            { "percent", "EditAnnettuProsentit" },
        };
        for (const auto &[What, Name] : Fields)
            if (Parts.size() == 2 && Parts.at(0) == QLatin1String(What)) {
                Type(In(Name), Parts.at(1));
                return true;
            }
        return false;
    }

    // The forward results and their line; the slope given both ways, the spacing and its line.
    QStringList Slope() const
    {
        return { Text("EditAsteet"), Text("EditProsentit"), Text("EditMatka"),
                 Line("LabelKaltevuusTila") };
    }
    QStringList Spacing() const
    {
        return { Text("EditAnnettuAsteet"), Text("EditAnnettuProsentit"), Text("EditVali"),
                 Line("LabelValiTila") };
    }

private slots:
    void initTestCase() { QuietOffscreenNotes(); }
    void init() { QVERIFY(Form.Open()); }
    void cleanup() { Form.Close(); }

    void keyboardPath()
    {
        // Nothing of it exists before the command.
        QVERIFY(!Window());
        auto *Command = Control<QAction>(*Form, "Kaltevuus1");
        QCOMPARE(Command->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
        QVERIFY(Form->Map1->actions().contains(Command));

        QVERIFY(Apply(QStringLiteral("main:preset=N1500001")));
        QVERIFY(Apply(QStringLiteral("main:natureunit=m")));
        QVERIFY(Open());
        TFormKaltevuus *const First = Window();
        QCOMPARE(First->windowTitle(), QStringLiteral("Kaltevuus"));
        QVERIFY(!First->isModal());
        QCOMPARE(Line("LabelMittakaava"), QStringLiteral("1:50\u00A0000"));
        QCOMPARE(Line("LabelEtaisyysYks"), QStringLiteral("mm"));
        QCOMPARE(Line("LabelKayravaliYks"), QStringLiteral("m"));

        // 300 m of climb, 30 intervals of 10 m, in 10 mm: typed field by field with Tab, each
        // field's text selected on arrival so that typing replaces it.
        QCOMPARE(QApplication::focusWidget(), In<QWidget>("EditEtaisyys"));
        QCOMPARE(In("EditEtaisyys")->selectedText(), QStringLiteral("1"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10"));
        KeyToWindow(Qt::Key_Tab);
        QCOMPARE(In("EditKayravali")->selectedText(), QStringLiteral("10"));
        KeyToWindow(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), In<QWidget>("EditMaara"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("30"));
        QCOMPARE(Slope(), (QStringList{ "31.0°", "60.0 %", "500 m", "" }));

        // The results and the rest, in reading order; every result in reach of Tab.
        for (const char *Name : { "EditAsteet", "EditProsentit", "EditMatka", "EditAnnettuAsteet",
                                  "EditAnnettuProsentit", "EditVali", "EditEtaisyys" }) {
            KeyToWindow(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), In<QWidget>(Name));
        }
        // Enter selects a result whole, for copying, and leaves the window open.
        KeyToWindow(Qt::Key_Tab, Qt::ShiftModifier);
        KeyToWindow(Qt::Key_Return);
        QCOMPARE(In("EditVali")->selectedText(), QStringLiteral("0.346 mm"));

        // Access letters reach the fields and the results.
        const std::pair<Qt::Key, const char *> Letters[] = {
            { Qt::Key_E, "EditEtaisyys" },
            { Qt::Key_V, "EditKayravali" },
            { Qt::Key_M, "EditMaara" },
            { Qt::Key_K, "EditAsteet" },
            { Qt::Key_L, "EditMatka" },
            { Qt::Key_A, "EditAnnettuAsteet" },
            { Qt::Key_P, "EditAnnettuProsentit" },
            { Qt::Key_Y, "EditVali" },
        };
        for (const auto &[Key, Name] : Letters) {
            KeyToWindow(Key, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), In<QWidget>(Name));
        }

        // Screen readers hear each result with its caption, the number whole.
        for (const char *Name : { "EditAsteet", "EditProsentit", "EditMatka", "EditVali" }) {
            QVERIFY(qobject_cast<TTextLine *>(In(Name)));
            QAccessibleInterface *Face = QAccessible::queryAccessibleInterface(In(Name));
            QVERIFY(!Face->text(QAccessible::Name).isEmpty());
            int Start = -1, End = -1;
            Face->textInterface()->attributes(0, &Start, &End);
            QCOMPARE(End - Start, Text(Name).size());
        }
        QCOMPARE(In("EditAsteet")->accessibleName(), QStringLiteral("Kaltevuus asteina"));

        // Esc closes it; the command shows the same window again, as it was left.
        KeyToWindow(Qt::Key_Escape);
        QVERIFY(!First->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&*Form));
        QVERIFY(Open());
        QCOMPARE(Window(), First);
        QCOMPARE(Form->findChildren<TFormKaltevuus *>().size(), 1);
        QCOMPARE(Text("EditAsteet"), QStringLiteral("31.0°"));
    }

    void checks_data()
    {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("slope"); // degrees, percent, ground, the line
        QTest::addColumn<QStringList>("spacing"); // degrees, percent, spacing, the line
        const QStringList Any;

        QTest::newRow("30 degrees at 1:25000, 10 m")
                << '.' << QStringList{ "main:preset=N1250001" } << Any
                << QStringList{ "30", "57.7350269189626", "0.693 mm", "" };
        QTest::newRow("at 1:50000") << '.' << QStringList{ "main:preset=N1500001" } << Any
                                    << QStringList{ "30", "57.7350269189626", "0.346 mm", "" };
        QTest::newRow("1:24000 with 40 ft contours")
                << '.' << QStringList{ "main:scale=24000", "main:natureunit=ft", "interval=40" }
                << QStringList{ "26.9°", "50.8 %", "78.7 ft", "" }
                << QStringList{ "30", "57.7350269189626", "0.880 mm", "" };
        QTest::newRow("1:10000 with 5 m")
                << '.' << QStringList{ "main:preset=N1100001", "interval=5" } << Any
                << QStringList{ "30", "57.7350269189626", "0.866 mm", "" };
        QTest::newRow("300 m of climb in 10 mm at 1:50000")
                << '.'
                << QStringList{ "main:preset=N1500001", "main:natureunit=m", "spacing=10",
                                "count=30" }
                << QStringList{ "31.0°", "60.0 %", "500 m", "" } << Any;
        QTest::newRow("35 percent")
                << '.' << QStringList{ "main:preset=N1250001", "percent=35" } << Any
                << QStringList{ "19.2900462191887", "35", "1.14 mm", "" };
        QTest::newRow("back to degrees") << '.' << QStringList{ "percent=35", "degrees=45" } << Any
                                         << QStringList{ "45", "100", "0.0500 mm", "" };
        QTest::newRow("spacing in the map unit")
                << '.' << QStringList{ "main:preset=N1250001", "main:mapunit=cm" } << Any
                << QStringList{ "30", "57.7350269189626", "0.0693 cm", "" };
        QTest::newRow("lines 0 apart: no slope")
                << '.' << QStringList{ "spacing=0" }
                << QStringList{ "", "", "",
                                "Ei kaltevuutta: käyrien etäisyys on 0 tai negatiivinen" }
                << Any;
        QTest::newRow("negative spacing")
                << '.' << QStringList{ "spacing=-2" }
                << QStringList{ "", "", "",
                                "Ei kaltevuutta: käyrien etäisyys on 0 tai negatiivinen" }
                << Any;
        QTest::newRow("scale 0") << '.' << QStringList{ "main:scale=0" }
                                 << QStringList{ "", "", "", "Mittakaava ei ole positiivinen" }
                                 << QStringList{ "30", "57.7350269189626", "",
                                                 "Mittakaava ei ole positiivinen" };
        QTest::newRow("a wall") << '.' << QStringList{ "degrees=90" } << Any
                                << QStringList{ "90", "", "", "Kaltevuus on 90° tai jyrkempi" };
        QTest::newRow("main map unit half typed")
                << '.' << QStringList{ "main:mapunit~i" }
                << QStringList{ "", "", "", "Tuntematon yksikkö" }
                << QStringList{ "30", "57.7350269189626", "", "Tuntematon yksikkö" };
        QTest::newRow("decimal comma") << ','
                                       << QStringList{ "main:preset=N1250001", "main:natureunit=m",
                                                       "spacing=0,5", "percent=35,5" }
                                       << QStringList{ "38,7°", "80,0 %", "12,5 m", "" }
                                       << QStringList{ "19,5448623266288", "35,5", "1,13 mm", "" };
    }
    void checks()
    {
        QFETCH(char, separator);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, slope);
        QFETCH(QStringList, spacing);

        Form.Close();
        QVERIFY(Form.Open(separator));
        QVERIFY(Open());
        for (const QString &Step : steps)
            QVERIFY2(Apply(Step), qPrintable(Step));
        if (!slope.isEmpty())
            QCOMPARE(Slope(), slope);
        if (!spacing.isEmpty())
            QCOMPARE(Spacing(), spacing);
        // What is said in the window is no error.
        QCOMPARE(Form.Errors().Take(), QStringList());
    }

    // The main window keeps 1e4999 as infinity: for the slope a result out of range, said as
    // such, never "1:INF" or a spacing of "0.00 mm".
    void anInfiniteScaleIsOutOfRange()
    {
        QVERIFY(Open());
        QVERIFY(Apply("main:scale<1e4999"));
        // The main window's own recalculation tells of its infinite nature distance.
        Form.Errors().Take();
        const QString OutOfRange = QStringLiteral("Tulos on lukualueen ulkopuolella");
        QCOMPARE(Line("LabelMittakaava"), OutOfRange);
        QCOMPARE(Slope(), (QStringList{ "", "", "", OutOfRange }));
        QCOMPARE(Spacing(), (QStringList{ "30", "57.7350269189626", "", OutOfRange }));
        QVERIFY(Apply("main:scale=25000"));
        QCOMPARE(Text("EditVali"), QStringLiteral("0.693 mm"));
    }

    // What a screen reader gets after typing: each field's description gives its unit and
    // the results it gives (Where Am I reads it), or the reason there are none; each result
    // is named with its caption and holds its value.
    void resultsAreHeardInTheFields()
    {
        QVERIFY(Open());
        QVERIFY(Apply("main:preset=N1500001"));
        QVERIFY(Apply("main:natureunit=m"));
        QVERIFY(Apply("spacing=10"));
        QVERIFY(Apply("count=30"));
        const auto Said = [this](const char *Name, QAccessible::Text What) {
            return QAccessible::queryAccessibleInterface(In(Name))->text(What);
        };
        const QString Slope = QStringLiteral("Kaltevuus 31.0°, 60.0 %, matka luonnossa 500 m");
        const QString Spacing = QStringLiteral("Yhden käyrävälin etäisyys kartalla 0.346 mm");
        QCOMPARE(Said("EditEtaisyys", QAccessible::Description), "mm. " + Slope);
        QCOMPARE(Said("EditKayravali", QAccessible::Description), "m. " + Slope + ". " + Spacing);
        QCOMPARE(Said("EditMaara", QAccessible::Description), Slope);
        QCOMPARE(Said("EditAnnettuAsteet", QAccessible::Description), Spacing);
        QVERIFY(Apply("percent=35"));
        QCOMPARE(Said("EditAnnettuProsentit", QAccessible::Description),
                 QStringLiteral("Yhden käyrävälin etäisyys kartalla 0.571 mm"));
        // No result: the reason, after the field's own mark.
        QVERIFY(Apply("spacing=0"));
        QCOMPARE(Said("EditEtaisyys", QAccessible::Description),
                 QStringLiteral("mm. Ei kaltevuutta: käyrien etäisyys on 0 tai negatiivinen"));
        QVERIFY(Apply("count=x"));
        QCOMPARE(Said("EditMaara", QAccessible::Description),
                 QStringLiteral("Ei luettavissa; käytössä 30. Ei kaltevuutta: käyrien etäisyys "
                                "on 0 tai negatiivinen"));
        QVERIFY(Apply("spacing=10"));
        const std::pair<const char *, const char *> Results[] = {
            { "EditAsteet", "Kaltevuus asteina" },
            { "EditProsentit", "Kaltevuus prosentteina" },
            { "EditMatka", "Matka luonnossa vaakasuoraan" },
            { "EditVali", "Yhden käyrävälin etäisyys kartalla" },
        };
        for (const auto &[Name, Caption] : Results) {
            QCOMPARE(Said(Name, QAccessible::Name), QString::fromUtf8(Caption));
            QCOMPARE(Said(Name, QAccessible::Value), Text(Name));
        }
        QCOMPARE(Said("EditMatka", QAccessible::Value), QStringLiteral("500 m"));
    }

    void followsTheMainWindow()
    {
        QVERIFY(Open());
        QCOMPARE(Text("EditVali"), QStringLiteral("0.0866 mm"));
        // The main window keeps the keyboard while the slope window follows its scale live.
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&*Form));
        QTest::keyClick(Form->EditMittak, Qt::Key_Backspace);
        QCOMPARE(Form->EditMittak->text(), QStringLiteral("20000"));
        QCOMPARE(Line("LabelMittakaava"), QStringLiteral("1:20\u00A0000"));
        QCOMPARE(Text("EditVali"), QStringLiteral("0.866 mm"));
        // A scale as maps print it.
        Type(Form->EditMittak, QStringLiteral("1:25 000"));
        QCOMPARE(Text("EditVali"), QStringLiteral("0.693 mm"));

        // An imperial nature unit gives the interval in feet; the number stays as typed.
        QVERIFY(ApplyStep(*Form, QStringLiteral("natureunit=mi")));
        QCOMPARE(Line("LabelKayravaliYks"), QStringLiteral("ft"));
        QCOMPARE(Text("EditKayravali"), QStringLiteral("10"));
        QCOMPARE(Text("EditMatka"), QStringLiteral("0.0155 mi"));
        QVERIFY(ApplyStep(*Form, QStringLiteral("natureunit=km")));
        QCOMPARE(Line("LabelKayravaliYks"), QStringLiteral("m"));
        QCOMPARE(Text("EditMatka"), QStringLiteral("0.0250 km"));

        // A text that is not read changes nothing; the field marks itself.
        Window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window()));
        Type(In("EditEtaisyys"), QStringLiteral("abc"));
        QCOMPARE(Text("EditAsteet"), QStringLiteral("21.8°"));
        QVERIFY(!In<TEditDouble>("EditEtaisyys")->MarkText().isEmpty());

        // The user's separator changes: the window writes and reads with the new one.
        Type(In("EditEtaisyys"), QStringLiteral("0.5"));
        QVERIFY(ApplyStep(*Window(), QStringLiteral("separator=,")));
        QCOMPARE(Text("EditAsteet"), QStringLiteral("38,7°"));
        QCOMPARE(Text("EditAnnettuProsentit"), QStringLiteral("57,7350269189626"));
        QCOMPARE(Line("LabelMittakaava"), QStringLiteral("1:25\u00A0000"));
        // "0.5" is no number under the comma: the value in force stays.
        QCOMPARE(Text("EditEtaisyys"), QStringLiteral("0.5"));
        QVERIFY(ApplyStep(*Window(), QStringLiteral("separator=.")));
        QCOMPARE(Text("EditAsteet"), QStringLiteral("38.7°"));
    }

    void languages_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("title");
        QTest::newRow("Finnish") << int(TLanguage::Finnish) << "&Kaltevuus..."
                                 << "Kaltevuus";
        QTest::newRow("Swedish") << int(TLanguage::Swedish) << "&Lutning..."
                                 << "Lutning";
        QTest::newRow("English") << int(TLanguage::English) << "S&lope..."
                                 << "Slope";
    }
    void languages()
    {
        QFETCH(int, language);
        QFETCH(QString, command);
        QFETCH(QString, title);

        Form.Close();
        TTranslations Translations(static_cast<TLanguage>(language));
        Translations.Install();
        QVERIFY(Form.Open());
        QCOMPARE(Control<QAction>(*Form, "Kaltevuus1")->text(), command);
        QVERIFY(Open());
        QCOMPARE(Window()->windowTitle(), title);
        QStringList Captions, Names;
        for (const QLabel *Label : Window()->findChildren<QLabel *>())
            Captions.append(Label->text());
        QCOMPARE(AccessLetterClashes(Captions), QStringList());
        // The checks read the same in every language.
        QVERIFY(Apply(QStringLiteral("main:preset=N1250001")));
        QCOMPARE(Text("EditVali"), QStringLiteral("0.693 mm"));
        // Every control is named in the language, none left in Finnish.
        for (const QWidget *Control : Window()->findChildren<QWidget *>())
            if (!Control->accessibleName().isEmpty())
                Names.append(Control->accessibleName());
        Names.append(Window()->findChild<QGroupBox *>()->title());
        QCOMPARE(Names.size(), 10);
        if (language != int(TLanguage::Finnish))
            QVERIFY2(!Names.join(u'|').contains(QStringLiteral("äyr")),
                     qPrintable(Names.join(u'|')));
    }
};

QTEST_MAIN(TestFormKaltevuus)
#include "tst_formkaltevuus.moc"

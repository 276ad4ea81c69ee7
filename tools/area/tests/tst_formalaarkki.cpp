// The window of areas and sheets, driven through the main window as a person does: opened by
// its command, the checks of areas and sheets typed in, following the main window's scale and
// nature unit, both decimal separators and the three languages.
#include "language/Language.h"
#include "numtext/DoubleSt.h"
#include "tests/support/AccessLetters.h"
#include "tests/support/ShownWindow.h"
#include "tools/area/FormAlaArkki.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QStyle>
#include <QTimer>

namespace {

} // namespace

class TestFormAlaArkki : public QObject, TToolFixture<TFormAlaArkki>
{
    Q_OBJECT

public:
    TestFormAlaArkki() : TToolFixture(Qt::Key_P) { }

private:
    QByteArray StartLocale;

    // One step: "main:<step>" in the main window (FormDriver's steps), or one in this window
    // (AreaStep).
    [[nodiscard]] bool Apply(const QString &Step)
    {
        if (Step.startsWith(QLatin1String("main:")))
            return ApplyStep(*Form, Step.mid(5));
        return AreaStep(*Window(), Step);
    }

private slots:
    void initTestCase()
    {
        QuietOffscreenNotes();
        StartLocale = qgetenv("LC_ALL");
    }
    void init() { QVERIFY(Form.Open()); }
    void cleanup()
    {
        Form.Close();
        // The separator steps change the environment's locale.
        qputenv("LC_ALL", StartLocale);
    }

    void builtOnFirstUseAndBroughtToTheFront()
    {
        // Nothing of it exists before the command.
        QVERIFY(!Window());
        QCOMPARE(Form->findChildren<TUnitComboBox *>().size(), 2);
        QCOMPARE(Form->Pintaalajaarkki1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QVERIFY(Form->Map1->actions().indexOf(Form->Pintaalajaarkki1)
                > Form->Map1->actions().indexOf(Form->Laskemittakaava1));

        QVERIFY(Open());
        TFormAlaArkki *const First = Window();
        QCOMPARE(First->windowTitle(), QStringLiteral("Pinta-ala ja arkki"));
        QVERIFY(!First->isModal());
        QCOMPARE(QApplication::focusWidget(), In<QWidget>("EditAlaKartalla"));
        QCOMPARE(Line("LabelMittakaava"), QStringLiteral("1:200\u00A0000"));
        QCOMPARE(Text("EditAlaKartalla"), QStringLiteral("1"));
        QCOMPARE(In<TUnitComboBox>("CBAlaKartallaYks")->currentText(), QStringLiteral("cm²"));
        QCOMPARE(Text("EditAlaLuonnossa"), QStringLiteral("400"));
        QCOMPARE(In<TUnitComboBox>("CBAlaLuonnossaYks")->currentText(), QStringLiteral("ha"));
        QCOMPARE(In<TUnitComboBox>("CBAlaKartallaYks")->count(), 12);
        QCOMPARE(Line("LabelSanoin"), QStringLiteral("1 cm² = 400 ha"));
        QCOMPARE(In<QComboBox>("CBArkki")->currentText(), QStringLiteral("A4"));
        QCOMPARE(Text("EditReunus"), QStringLiteral("0"));
        // A4 at 1:200000 in the main window's km.
        QCOMPARE(Text("EditLeveys"), QStringLiteral("42"));
        QCOMPARE(Text("EditKorkeus"), QStringLiteral("59.4"));
        QCOMPARE(Text("EditArkkiAla"), QStringLiteral("249480"));
        QCOMPARE(Line("LabelLeveysYks"), QStringLiteral("km"));
        QCOMPARE(Line("LabelArkkiAlaYks"), QStringLiteral("ha"));

        // Not modal: the main window takes keys while it is open, and it follows them.
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&*Form));
        Type(Form->EditMittak, QStringLiteral("20000"));
        QCOMPARE(Text("EditAlaLuonnossa"), QStringLiteral("4"));

        // Esc closes it; the command shows the same window again, in front.
        First->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(First));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!First->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&*Form));
        QVERIFY(Open());
        QCOMPARE(Window(), First);
        QVERIFY(First->isVisible());
        QCOMPARE(Form->findChildren<TFormAlaArkki *>().size(), 1);
        QCOMPARE(Line("LabelMittakaava"), QStringLiteral("1:20\u00A0000"));
    }

    void checks_data()
    {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QStringList>("steps");
        // Map area, nature area, words; then width, height, sheet area and the reason.
        QTest::addColumn<QStringList>("areas");
        QTest::addColumn<QStringList>("sheet");

        const QStringList AnySheet;
        QTest::newRow("forest at 1:20000") << '.' << QStringList{ "main:scale=20000" }
                                           << QStringList{ "1", "4", "1 cm² = 4 ha" } << AnySheet;
        QTest::newRow("preset 1:10000") << '.' << QStringList{ "main:preset=N1100001" }
                                        << QStringList{ "1", "1", "1 cm² = 1 ha" } << AnySheet;
        QTest::newRow("preset 1:50000") << '.' << QStringList{ "main:preset=N1500001" }
                                        << QStringList{ "1", "25", "1 cm² = 25 ha" } << AnySheet;
        QTest::newRow("below a hectare")
                << '.' << QStringList{ "main:scale=5000" }
                << QStringList{ "1", "0.25", "1 cm² = 2500 m²" } << AnySheet;
        QTest::newRow("quadrangle in acres")
                << '.' << QStringList{ "main:scale=24000", "aunit=in²", "anatureunit=ac" }
                << QStringList{ "1", "91.8273645546373", "1 in² = 91.8273645546373 ac" }
                << AnySheet;
        QTest::newRow("square inch at 1:20000")
                << '.' << QStringList{ "main:preset=N1200001", "aunit=in²" }
                << QStringList{ "1", "25.8064", "1 in² = 63.7690031629426 ac" } << AnySheet;
        QTest::newRow("nature area typed")
                << '.' << QStringList{ "anature=800" }
                << QStringList{ "2", "800", "1 cm² = 400 ha" } << AnySheet;
        QTest::newRow("units typed as written")
                << '.' << QStringList{ "aunit~in²", "aunit~M2", "anatureunit~km2" }
                << QStringList{ "1", "40000", "1 m² = 4000000 ha" } << AnySheet;
        QTest::newRow("square feet and miles typed")
                << '.' << QStringList{ "aunit~sq ft", "anatureunit~sq mi" }
                << QStringList{ "1", "1434.80257116621", "1 ft² = 918273.645546373 ac" }
                << AnySheet;
        QTest::newRow("A4 at 1:25000") << '.' << QStringList{ "main:preset=N1250001" }
                                       << QStringList{ "1", "6.25", "1 cm² = 6.25 ha" }
                                       << QStringList{ "5.25", "7.425", "3898.125", "" };
        QTest::newRow("Letter at 1:24000 in feet")
                << '.'
                << QStringList{ "main:scale=24000", "main:natureunit=ft", "paper=Letter",
                                "anatureunit=ac" }
                << QStringList{ "1", "14.2332699725087", "1 cm² = 5.76 ha" }
                << QStringList{ "17000", "22000", "8585.85858585858", "" };
        QTest::newRow("A4 with a 10 mm margin")
                << '.' << QStringList{ "main:preset=N1250001", "margin=10" } << QStringList()
                << QStringList{ "4.75", "6.925", "3289.375", "" };
        QTest::newRow("A3 landscape")
                << '.' << QStringList{ "main:preset=N1250001", "paper=A3", "landscape" }
                << QStringList() << QStringList{ "10.5", "7.425", "7796.25", "" };
        QTest::newRow("margin takes the sheet")
                << '.' << QStringList{ "margin=105" } << QStringList()
                << QStringList{ "", "", "", "Reunukset eivät jätä arkille tulostettavaa aluetta" };
        QTest::newRow("negative margin") << '.' << QStringList{ "margin=-1" } << QStringList()
                                         << QStringList{ "", "", "", "Reunus on negatiivinen" };
        QTest::newRow("tunnland names no area")
                << '.' << QStringList{ "anatureunit~tunnland" }
                << QStringList{ "1", "400", "1 cm² = 400 ha" }
                << QStringList{ "", "", "", "Tuntematon yksikkö: tunnland" };
        QTest::newRow("main nature unit half typed")
                << '.' << QStringList{ "main:natureunit~k" } << QStringList()
                << QStringList{ "", "", "", "Tuntematon yksikkö: k" };
        QTest::newRow("decimal comma")
                << ',' << QStringList{ "main:scale=24000", "aunit=in²", "anatureunit=ac" }
                << QStringList{ "1", "91,8273645546373", "1 in² = 91,8273645546373 ac" }
                << QStringList{ "5,04", "7,128", "8877,29048185369", "" };
        QTest::newRow("decimal comma typed")
                << ',' << QStringList{ "main:preset=N1250001", "margin=10,5", "amap=0,5" }
                << QStringList{ "0,5", "3,125", "1 cm² = 6,25 ha" }
                << QStringList{ "4,725", "6,9", "3260,25", "" };
    }
    void checks()
    {
        QFETCH(char, separator);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, areas);
        QFETCH(QStringList, sheet);

        ErrorRecorder Errors;
        SetDecimalSeparator(separator);
        QVERIFY(Open());
        for (const QString &Step : steps) {
            QWidget *Target = Step.startsWith(QLatin1String("main:"))
                    ? static_cast<QWidget *>(&*Form)
                    : Window();
            Target->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(Target));
            QVERIFY2(Apply(Step), qPrintable(Step));
        }
        if (!areas.isEmpty())
            QCOMPARE((QStringList{ Text("EditAlaKartalla"), Text("EditAlaLuonnossa"),
                                   Line("LabelSanoin") }),
                     areas);
        if (!sheet.isEmpty())
            QCOMPARE((QStringList{ Text("EditLeveys"), Text("EditKorkeus"), Text("EditArkkiAla"),
                                   Line("LabelArkkiTila") }),
                     sheet);
    }

    // At the window's smallest size every result is still shown whole, the longest number the
    // format writes included.
    void resultsWholeAtTheSmallestSize()
    {
        QVERIFY(Open());
        QVERIFY(Apply(QStringLiteral("main:scale=1.23456789012345e-300")));
        Window()->resize(Window()->minimumSizeHint());
        QTRY_COMPARE(Window()->size(), Window()->minimumSizeHint());
        QVERIFY2(Text("EditLeveys").size() >= 21, qPrintable(Text("EditLeveys")));
        for (const char *Name : { "EditLeveys", "EditKorkeus", "EditArkkiAla" }) {
            const QLineEdit *Result = In<QLineEdit>(Name);
            // QLineEdit's own margins: 2 pixels each side inside the frame's.
            const int Needed = Result->fontMetrics().horizontalAdvance(Result->text())
                    + 2
                            * Result->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr,
                                                           Result)
                    + 4;
            QVERIFY2(Result->width() >= Needed,
                     qPrintable(QStringLiteral("%1: %2 < %3")
                                        .arg(QLatin1String(Name))
                                        .arg(Result->width())
                                        .arg(Needed)));
        }
    }

    // What the window shows after the steps: the scale line; the map area, the nature area
    // and the words; each field's warning icon (map area, nature area, margin); the sheet's
    // width, height, area and reason; and the error boxes.
    void shown_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("areas");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QStringList>("sheet");
        QTest::addColumn<QStringList>("errors");

        const QString Start = QStringLiteral("1:200\u00A0000");
        const QStringList NoMarks{ "", "", "" };
        const QStringList A4{ "42", "59.4", "249480", "" };
        const QStringList Overflow{ "Floating point overflow" };
        // A margin typed with the other separator is read once the separator is the one it
        // was typed with (it stayed 2, and marked, before).
        QTest::newRow("separator change reads the margin")
                << QStringList{ "margin=2,5", "main:separator=," } << Start
                << QStringList{ "1", "400", "1 cm² = 400 ha" } << NoMarks
                << QStringList{ "41", "58,4", "239440", "" } << QStringList();
        QTest::newRow("separator change marks an area it no longer reads")
                << QStringList{ "amap=2.5", "main:separator=," } << Start
                << QStringList{ "2.5", "1000", "1 cm² = 400 ha" }
                << QStringList{ "Ei luettavissa; käytössä 2,5", "", "" }
                << QStringList{ "42", "59,4", "249480", "" } << QStringList();
        // A failed result says so, as in the main window (it kept 4E32 unmarked).
        QTest::newRow("overflow marks the nature area")
                << QStringList{ "amap=1e30", "amap=1e300" } << Start
                << QStringList{ "1e300", "4E32", "1 cm² = 400 ha" }
                << QStringList{ "", "Ei laskettu", "" } << A4 << Overflow;
        QTest::newRow("overflow back marks the map area")
                << QStringList{ "anature<1e308" } << Start
                << QStringList{ "1", "1e308", "1 cm² = 400 ha" }
                << QStringList{ "Ei laskettu", "", "" } << A4 << Overflow;
        // A scale that fails beside the main window leaves no stale result unmarked (the
        // value at 1:200000 stayed, with empty words and no mark).
        QTest::newRow("scale whose square is beyond doubles")
                << QStringList{ "main:scale<1e200" } << "1:1E200"
                << QStringList{ "1", "400", "Pinta-ala on lukualueen ulkopuolella" }
                << QStringList{ "", "Ei laskettu", "" }
                << QStringList{ "", "", "", "Koko on lukualueen ulkopuolella" } << Overflow;
        // No map is at a scale that is not positive: said instead of "1:-25,000", a width of
        // -5.25 km and an area of +3898.125 ha, or zeros at 0.
        QTest::newRow("negative scale")
                << QStringList{ "main:scale<-25000" } << "Mittakaava ei ole positiivinen"
                << QStringList{ "1", "400", "" } << QStringList{ "", "Ei laskettu", "" }
                << QStringList{ "", "", "", "Mittakaava ei ole positiivinen" } << QStringList();
        // The main window keeps 1e4999 as infinity: for the tool a result out of range, said
        // as such ("1:INF" before), and nothing measured at it.
        QTest::newRow("infinite scale")
                << QStringList{ "main:scale<1e4999" } << "Tulos on lukualueen ulkopuolella"
                << QStringList{ "1", "400", "" } << QStringList{ "", "Ei laskettu", "" }
                << QStringList{ "", "", "", "Koko on lukualueen ulkopuolella" }
                << QStringList{ "Invalid floating point operation" };
        QTest::newRow("scale 0") << QStringList{ "main:scale=0" }
                                 << "Mittakaava ei ole positiivinen"
                                 << QStringList{ "1", "400", "" }
                                 << QStringList{ "", "Ei laskettu", "" }
                                 << QStringList{ "", "", "", "Mittakaava ei ole positiivinen" }
                                 << QStringList();
        QTest::newRow("nature area typed at scale 0")
                << QStringList{ "main:scale=0", "anature=8" } << "Mittakaava ei ole positiivinen"
                << QStringList{ "1", "8", "" } << QStringList{ "Ei laskettu", "", "" }
                << QStringList{ "", "", "", "Mittakaava ei ole positiivinen" } << QStringList();
        // The printable part is as exact as the margin typed (0.00499999999999972 km and
        // 1.08999999999994 ha before).
        QTest::newRow("margin leaves a fifth of a millimetre")
                << QStringList{ "main:preset=N1250001", "margin=104.9" } << "1:25\u00A0000"
                << QStringList{ "1", "6.25", "1 cm² = 6.25 ha" } << NoMarks
                << QStringList{ "0.005", "2.18", "1.09", "" } << QStringList();
        QTest::newRow("margin beyond the range of doubles")
                << QStringList{ "margin<1e309" } << Start
                << QStringList{ "1", "400", "1 cm² = 400 ha" }
                << QStringList{ "", "", "Ei luettavissa; käytössä 0" } << A4 << Overflow;
    }
    void shown()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, line);
        QFETCH(QStringList, areas);
        QFETCH(QStringList, marks);
        QFETCH(QStringList, sheet);
        QFETCH(QStringList, errors);

        ErrorRecorder Errors;
        QVERIFY(Open());
        for (const QString &Step : steps)
            QVERIFY2(Apply(Step), qPrintable(Step));
        QCOMPARE(Errors.Take(), errors);
        QCOMPARE(Line("LabelMittakaava"), line);
        QCOMPARE((QStringList{ Text("EditAlaKartalla"), Text("EditAlaLuonnossa"),
                               Line("LabelSanoin") }),
                 areas);
        QCOMPARE((QStringList{ ShownMark(In("EditAlaKartalla")), ShownMark(In("EditAlaLuonnossa")),
                               ShownMark(In("EditReunus")) }),
                 marks);
        QCOMPARE((QStringList{ Text("EditLeveys"), Text("EditKorkeus"), Text("EditArkkiAla"),
                               Line("LabelArkkiTila") }),
                 sheet);
    }

    void followsTheScaleWithoutEcho()
    {
        ErrorRecorder Errors;
        QVERIFY(Open());
        // The user's own text stays as typed; the other area follows it.
        Type(In("EditAlaKartalla"), QStringLiteral("2.50"));
        QCOMPARE(Text("EditAlaKartalla"), QStringLiteral("2.50"));
        QCOMPARE(Text("EditAlaLuonnossa"), QStringLiteral("1000"));
        Type(In("EditAlaLuonnossa"), QStringLiteral("100e1"));
        QCOMPARE(Text("EditAlaLuonnossa"), QStringLiteral("100e1"));
        QCOMPARE(Text("EditAlaKartalla"), QStringLiteral("2.5"));

        // No map is at a scale of 0: the window says so, the nature area is not computed and
        // says so, and the map area stays. The next scale computes it again.
        Type(Form->EditMittak, QStringLiteral("0"));
        QCOMPARE(Line("LabelMittakaava"), QStringLiteral("Mittakaava ei ole positiivinen"));
        QCOMPARE(Text("EditAlaLuonnossa"), QStringLiteral("100e1"));
        QCOMPARE(ShownMark(In("EditAlaLuonnossa")), QStringLiteral("Ei laskettu"));
        QCOMPARE(Text("EditAlaKartalla"), QStringLiteral("2.5"));
        Type(Form->EditMittak, QStringLiteral("10000"));
        QCOMPARE(Text("EditAlaLuonnossa"), QStringLiteral("2.5"));
        QCOMPARE(ShownMark(In("EditAlaLuonnossa")), QString());

        // The find-scale dialog's OK: 4 cm is 1 km, 1:25000.
        QTimer::singleShot(0, [] {
            auto *Dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!Dialog)
                return;
            if (!ApplyStep(*Dialog, QStringLiteral("mapunit=cm")) || !ApplyStep(*Dialog, "map=4")
                || !ApplyStep(*Dialog, "nature=1"))
                Dialog->reject();
            else
                Dialog->accept();
        });
        Form->Laskemittakaava1->trigger();
        QCOMPARE(Form->EditMittak->text(), QStringLiteral("25000"));
        QCOMPARE(Line("LabelMittakaava"), QStringLiteral("1:25\u00A0000"));
        QCOMPARE(Text("EditAlaLuonnossa"), QStringLiteral("15.625"));
        QCOMPARE(Line("LabelSanoin"), QStringLiteral("1 cm² = 6.25 ha"));

        // The main window's nature unit gives the sheet its unit.
        QVERIFY(ApplyStep(*Form, QStringLiteral("natureunit=m")));
        QCOMPARE(Text("EditLeveys"), QStringLiteral("5250"));
        QCOMPARE(Line("LabelKorkeusYks"), QStringLiteral("m"));

        // Overflow: the error box, and the nature area keeps the text of "1e30", the last
        // keystroke that gave one.
        Type(In("EditAlaKartalla"), QStringLiteral("1e300"));
        QCOMPARE(Errors.Take(), QStringList{ QStringLiteral("Floating point overflow") });
        QCOMPARE(Text("EditAlaLuonnossa"), QStringLiteral("6.25E30"));
        // A scale whose square is beyond doubles: the main window is fine, this one reports.
        Type(In("EditAlaKartalla"), QStringLiteral("1"));
        Type(Form->EditMittak, QStringLiteral("1e200"));
        QCOMPARE(Errors.Take(), QStringList{ QStringLiteral("Floating point overflow") });
        QCOMPARE(Form->EditMittak->text(), QStringLiteral("1e200"));
        QCOMPARE(Line("LabelArkkiTila"), QStringLiteral("Koko on lukualueen ulkopuolella"));
    }

    void keyboardAndScreenReaders()
    {
        QVERIFY(Open());
        const QList<QWidget *> Order = {
            In<QWidget>("CBAlaKartallaYks"),  In<QWidget>("EditAlaLuonnossa"),
            In<QWidget>("CBAlaLuonnossaYks"), In<QWidget>("CBArkki"),
            In<QWidget>("CheckVaaka"),        In<QWidget>("EditReunus"),
            In<QWidget>("EditLeveys"),        In<QWidget>("EditKorkeus"),
            In<QWidget>("EditArkkiAla"),
        };
        for (QWidget *Next : Order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Next);
        }
        QVERIFY(In("EditArkkiAla")->isReadOnly());
        // Enter selects the whole text, in a result too, for copying.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(In("EditArkkiAla")->selectedText(), QStringLiteral("249480"));
        QVERIFY(Window()->isVisible());

        // Access letters: those of the main window for the same meaning.
        const std::pair<Qt::Key, const char *> Letters[] = {
            { Qt::Key_L, "EditAlaLuonnossa" }, { Qt::Key_K, "EditAlaKartalla" },
            { Qt::Key_A, "CBArkki" },          { Qt::Key_R, "EditReunus" },
            { Qt::Key_E, "EditLeveys" },       { Qt::Key_O, "EditKorkeus" },
            { Qt::Key_P, "EditArkkiAla" },
        };
        for (const auto &[Key, Name] : Letters) {
            QTest::keyClick(QApplication::focusWidget(), Key, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), In<QWidget>(Name));
        }

        // Every control has a name to be read by, the value-named selectors' edits too.
        for (QWidget *Control : Order + QList<QWidget *>{ In<QWidget>("EditAlaKartalla") }) {
            QWidget *Spoken = Control;
            if (auto *Combo = qobject_cast<QComboBox *>(Control); Combo && Combo->isEditable())
                Spoken = Combo->lineEdit();
            QAccessibleInterface *Face = QAccessible::queryAccessibleInterface(Spoken);
            QVERIFY(Face);
            QVERIFY2(!Face->text(QAccessible::Name).isEmpty(), qPrintable(Control->objectName()));
            // A number field or result a screen reader reads run by run: one run covers it all,
            // or Orca under Qt 6.4 drops its last character ("4" for 42). (A selector's value
            // it reads another way.)
            if (auto *Edit = qobject_cast<QLineEdit *>(Control); Edit && !Edit->text().isEmpty()) {
                int Start = -1, End = -1;
                Face->textInterface()->attributes(0, &Start, &End);
                QVERIFY2(Start == 0 && End == Edit->text().size(),
                         qPrintable(Control->objectName()));
            }
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(
                         In<TUnitComboBox>("CBAlaLuonnossaYks")->lineEdit())
                         ->text(QAccessible::Name),
                 QStringLiteral("Pinta-ala luonnossa, yksikkö"));
    }

    void languages_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("nature");
        QTest::newRow("Finnish") << int(TLanguage::Finnish) << "&Pinta-ala ja arkki..."
                                 << "Pinta-ala ja arkki"
                                 << "&Kartalla:"
                                 << "&Luonnossa:";
        QTest::newRow("Swedish") << int(TLanguage::Swedish) << "&Areal och ark..."
                                 << "Areal och ark"
                                 << "På &kartan:"
                                 << "I &naturen:";
        // "In nature", as the main window says it.
        QTest::newRow("English") << int(TLanguage::English) << "&Area and sheet..."
                                 << "Area and sheet"
                                 << "On the &map:"
                                 << "I&n nature:";
    }
    void languages()
    {
        QFETCH(int, language);
        QFETCH(QString, command);
        QFETCH(QString, title);
        QFETCH(QString, map);
        QFETCH(QString, nature);

        Form.Close();
        TTranslations Translations(static_cast<TLanguage>(language));
        Translations.Install();
        QVERIFY(Form.Open());
        QCOMPARE(Form->Pintaalajaarkki1->text(), command);
        QVERIFY(Open());
        QCOMPARE(Window()->windowTitle(), title);
        QStringList Captions, Names;
        for (const QLabel *Label : Window()->findChildren<QLabel *>())
            Captions.append(Label->text());
        Captions.append(In<QCheckBox>("CheckVaaka")->text());
        QVERIFY(Captions.contains(map));
        QVERIFY(Captions.contains(nature));
        QCOMPARE(AccessLetterClashes(Captions), QStringList());
        // The checks read the same in every language.
        QVERIFY(ApplyStep(*Form, QStringLiteral("preset=N1200001")));
        QCOMPARE(Line("LabelSanoin"), QStringLiteral("1 cm² = 4 ha"));
        // Every control is named in the language, none left in Finnish.
        for (const QWidget *Control : Window()->findChildren<QWidget *>())
            if (!Control->accessibleName().isEmpty())
                Names.append(Control->accessibleName());
        QVERIFY(!Names.isEmpty());
        if (language != int(TLanguage::Finnish))
            QVERIFY2(!Names.join(u'|').contains(QStringLiteral("Pinta-ala")),
                     qPrintable(Names.join(u'|')));
        // One name for the area in nature, as the main window says it.
        if (language == int(TLanguage::English))
            QVERIFY2(Names.join(u'|').contains(QStringLiteral("Area in nature"))
                             && !Names.join(u'|').contains(QStringLiteral("ground")),
                     qPrintable(Names.join(u'|')));
    }
};

QTEST_MAIN(TestFormAlaArkki)
#include "tst_formalaarkki.moc"

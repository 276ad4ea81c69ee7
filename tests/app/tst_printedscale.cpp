// Scales as maps print them, in the window on screen: typed or pasted into the scale field,
// unit names as people write them, and the scale written back with its digits grouped, under
// both decimal separators and in the three languages.
#include "language/Language.h"
#include "numtext/DoubleSt.h"
#include "tests/support/FormDriver.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QTimer>
#include <cmath>

namespace {

// Replaces the field's whole text key by key; letters beyond ASCII ("½", "ä", U+00A0) come as
// key events that carry their text, as a keyboard layout sends them.
void TypeText(QLineEdit *Field, const QString &Text)
{
    Field->selectAll();
    if (Text.isEmpty())
        QTest::keyClick(Field, Qt::Key_Delete);
    for (const QChar C : Text)
        if (C.unicode() < 128)
            QTest::keyClick(Field, C.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, Field, Qt::Key_unknown, QString(C), Qt::NoModifier);
}

// The field's mark as a person meets it: the visible icon's tooltip, or nothing.
QString MarkOf(TEditDouble *Field)
{
    QString Shown;
    for (const QAction *Action : Field->actions())
        if (Action->isVisible() && !Action->icon().isNull())
            Shown = Action->toolTip();
    if (Shown != Field->MarkText())
        return QStringLiteral("icon says \"%1\", field says \"%2\"").arg(Shown, Field->MarkText());
    return Shown;
}

bool Near(double A, double B)
{
    return std::fabs(A - B) <= 1e-14 * std::fabs(B);
}

} // namespace

class TestPrintedScale : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormUnderTest> Form;

private slots:
    void initTestCase() { QuietOffscreenNotes(); }
    void init()
    {
        SetDecimalSeparator('.');
        Form = std::make_unique<TFormUnderTest>();
        QVERIFY(ShowActive(*Form));
    }
    void cleanup()
    {
        Form.reset();
        SetDecimalSeparator('.');
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // Each text typed into the scale field in each language, under the separators named: the
    // field keeps the text, its value is the scale, and the nature distance follows it.
    void typed_data()
    {
        QTest::addColumn<QString>("separators");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("scale");

        const QString Both = QStringLiteral(".,");
        QTest::newRow("fraction") << Both << "1:25000" << 25000.0;
        QTest::newRow("fraction with blanks") << Both << "1 : 25 000" << 25000.0;
        QTest::newRow("slash") << Both << "1/25000" << 25000.0;
        QTest::newRow("no one") << Both << ":25000" << 25000.0;
        QTest::newRow("no-break space") << Both << "1:20\u00A0000" << 20000.0;
        QTest::newRow("narrow no-break space") << Both << "1:20\u202F000" << 20000.0;
        QTest::newRow("thin space") << Both << "1:20\u2009000" << 20000.0;
        QTest::newRow("comma groups") << Both << "1:24,000" << 24000.0;
        QTest::newRow("full stop groups") << Both << "1:10.000" << 10000.0;
        QTest::newRow("apostrophe") << Both << "1:300'000" << 300000.0;
        QTest::newRow("right single quote") << Both << "1:25\u2019000" << 25000.0;
        QTest::newRow("bare grouped") << Both << "25 000" << 25000.0;
        QTest::newRow("k") << Both << "25k" << 25000.0;
        QTest::newRow("blank k") << Both << "25 k" << 25000.0;
        QTest::newRow("K") << Both << "24K" << 24000.0;
        QTest::newRow("inch to mile") << Both << "1 inch to 1 mile" << 63360.0;
        QTest::newRow("in = ft") << "."
                                 << "1 in = 2,000 ft" << 24000.0;
        // In a length the user's decimal separator is always the decimal one.
        QTest::newRow("in = ft, decimal comma") << ","
                                                << "1 in = 2,000 ft" << 24.0;
        QTest::newRow("zero first, decimal comma") << ","
                                                   << "1 cm = 0,250 km" << 25000.0;
        QTest::newRow("English decimals, decimal comma") << ","
                                                         << "1 cm = 0.25 km" << 25000.0;
        QTest::newRow("fraction groups whatever the digits") << Both << "1:63,361" << 63361.0;
        // Legends as maps print them.
        QTest::newRow("shorter length on the map") << Both << "1 km = 4 cm" << 25000.0;
        QTest::newRow("title") << Both << "Scale 1:24,000" << 24000.0;
        QTest::newRow("qualifier") << Both << "1:25 000 (approx.)" << 25000.0;
        QTest::newRow("millions") << Both << "1:2,5M" << 2500000.0;
        QTest::newRow("inch and foot marks") << Both << "1\u2033 = 2000\u2032" << 24000.0;
        QTest::newRow("full-width colon") << Both << "1\uFF1A25000" << 25000.0;
        QTest::newRow("cm to km") << Both << "4 cm to 1 km" << 25000.0;
        QTest::newRow("no blanks") << Both << "4cm=1km" << 25000.0;
        QTest::newRow("cm = m") << Both << "1 cm = 250 m" << 25000.0;
        QTest::newRow("inch to yards") << Both << "1 inch to 100 yards" << 3600.0;
        QTest::newRow("to the mile") << Both << "6 inches to the mile" << 10560.0;
        QTest::newRow("2 1/2") << Both << "2 1/2 inches to the mile" << 25344.0;
        QTest::newRow("2½") << Both << "2½ inches to 1 mile" << 25344.0;
        QTest::newRow("vastaa") << Both << "1 cm vastaa 200 metriä" << 20000.0;
        QTest::newRow("motsvarar") << Both << "1 cm motsvarar 1 km" << 100000.0;
        QTest::newRow("på kartan") << Both << "2 cm på kartan motsvarar 1 km" << 50000.0;
        // A number first, as always: under the decimal comma "25,000" is 25.
        QTest::newRow("number under comma") << ","
                                            << "25,000" << 25.0;
        QTest::newRow("grouped under full stop") << "."
                                                 << "25,000" << 25000.0;
        QTest::newRow("number under full stop") << "."
                                                << "25.000" << 25.0;
        QTest::newRow("decimal scale in words") << ","
                                                << "1 cm = 2,5 km" << 250000.0;
    }
    void typed()
    {
        QFETCH(QString, separators);
        QFETCH(QString, text);
        QFETCH(double, scale);

        ErrorRecorder Errors;
        for (const TLanguage Language :
             { TLanguage::Finnish, TLanguage::Swedish, TLanguage::English }) {
            TTranslations Translations(Language);
            Translations.Install();
            for (const QChar Separator : separators) {
                Form = std::make_unique<TFormUnderTest>();
                SetDecimalSeparator(Separator.toLatin1());
                TypeText(Form->EditMittak, text);
                QCOMPARE(Form->EditMittak->text(), text);
                QCOMPARE(Form->EditMittak->Value(), scale);
                QCOMPARE(Form->EditMittak->MarkText(), QString());
                // 10 mm on the map, in km.
                QVERIFY2(Near(Form->EditLuonnossa->Value(), scale * 1e-5),
                         qPrintable(Form->EditLuonnossa->text()));
            }
        }
        QCOMPARE(Errors.Messages, QStringList());
    }

    // A text that states no scale leaves the value in force, and so the nature distance.
    void unread_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("words") << "abc";
        QTest::newRow("zero") << "1:0";
        QTest::newRow("short group") << "25 00";
        QTest::newRow("unknown unit") << "1 inch to 1 furlong";
        QTest::newRow("half typed") << "1 inch to";
    }
    void unread()
    {
        QFETCH(QString, text);
        ErrorRecorder Errors;
        for (const char Separator : { '.', ',' }) {
            Form = std::make_unique<TFormUnderTest>();
            SetDecimalSeparator(Separator);
            // Pasted whole: typed, its first digit would already be a scale.
            Paste(Form->EditMittak, text);
            QCOMPARE(Shown(*Form), (QStringList{ text, "10", "2" }));
            QCOMPARE(Form->EditMittak->Value(), 200000.0);
            QVERIFY(!Form->EditMittak->TextRead());
        }
        QCOMPARE(Errors.Messages, QStringList());
    }

    // The scale in words, in each language and under each separator, pasted into the scale
    // field reads back as the scale it states; the line then says the same again.
    void ownWordsReadBack_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("mapUnit");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("words");

        const int Fi = int(TLanguage::Finnish), Sv = int(TLanguage::Swedish),
                  En = int(TLanguage::English);
        QTest::newRow("fi inch") << Fi << '.' << "inch"
                                 << "24000"
                                 << "1 inch = 2000 ft";
        QTest::newRow("en inch") << En << '.' << "inch"
                                 << "24000"
                                 << "1 inch = 2,000 ft";
        QTest::newRow("en inch, comma") << En << ',' << "inch"
                                        << "24000"
                                        << "1 inch = 2000 ft";
        QTest::newRow("sv grouped") << Sv << '.' << "mm"
                                    << "25000000000"
                                    << "1 mm = 25\u00A0000 km";
        QTest::newRow("fi grouped, comma") << Fi << ',' << "mm"
                                           << "2,5E10"
                                           << "1 mm = 25\u00A0000 km";
        QTest::newRow("en grouped") << En << '.' << "mm"
                                    << "2.5E10"
                                    << "1 mm = 25,000 km";
        QTest::newRow("fi decimals, comma") << Fi << ',' << "mm"
                                            << "1125"
                                            << "1 mm = 1,125 m";
        QTest::newRow("en decimals") << En << '.' << "mm"
                                     << "1125"
                                     << "1 mm = 1.125 m";
        QTest::newRow("en grouped decimals") << En << '.' << "inch"
                                             << "63359"
                                             << "1 inch = 5,279.91666666667 ft";
        QTest::newRow("sv nautical") << Sv << ',' << "nmi"
                                     << "200000"
                                     << "1 nmi = 200\u00A0000 nmi";
    }
    void ownWordsReadBack()
    {
        QFETCH(int, language);
        QFETCH(char, separator);
        QFETCH(QString, mapUnit);
        QFETCH(QString, scale);
        QFETCH(QString, words);

        TTranslations Translations(static_cast<TLanguage>(language));
        Translations.Install();
        SetDecimalSeparator(separator);
        Form = std::make_unique<TFormUnderTest>();
        QVERIFY(ShowActive(*Form));
        ErrorRecorder Errors;
        QVERIFY(Pick(Form->CBKartallaYks, mapUnit));
        TypeText(Form->EditMittak, scale);
        const double Scale = Form->EditMittak->Value();
        QCOMPARE(Form->LabelSanoin->text(), words);

        Paste(Form->EditMittak, Form->LabelSanoin->text());
        QCOMPARE(Form->EditMittak->text(), words);
        QVERIFY2(Near(Form->EditMittak->Value(), Scale),
                 qPrintable(QString::number(Form->EditMittak->Value(), 'g', 17)));
        QCOMPARE(Form->LabelSanoin->text(), words);
        QCOMPARE(Errors.Messages, QStringList());
    }

    // The find-scale dialog's line groups the scale as the window's language prints it.
    void dialogLineGrouped_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("line");
        QTest::newRow("fi") << int(TLanguage::Finnish) << '.' << "1:25\u00A0000";
        QTest::newRow("sv, comma") << int(TLanguage::Swedish) << ',' << "1:25\u00A0000";
        QTest::newRow("en") << int(TLanguage::English) << '.' << "1:25,000";
        QTest::newRow("en, comma") << int(TLanguage::English) << ',' << "1:25\u00A0000";
    }
    void dialogLineGrouped()
    {
        QFETCH(int, language);
        QFETCH(char, separator);
        QFETCH(QString, line);

        TTranslations Translations(static_cast<TLanguage>(language));
        Translations.Install();
        SetDecimalSeparator(separator);
        Form = std::make_unique<TFormUnderTest>();
        QVERIFY(ShowActive(*Form));
        ErrorRecorder Errors;
        QString Seen;
        bool Taken = false;
        QTimer::singleShot(0, [&] {
            auto *Dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!Dialog)
                return;
            Taken = ApplyStep(*Dialog, "mapunit=cm") && ApplyStep(*Dialog, "map=4")
                    && ApplyStep(*Dialog, "nature=1");
            Seen = Control<QLineEdit>(*Dialog, "LabelMittakaava")->text();
            Dialog->reject();
        });
        Form->Laskemittakaava1->trigger();
        QVERIFY(Taken);
        QCOMPARE(Seen, line);
        // The window's own fields keep their exact format.
        QCOMPARE(Shown(*Form), (QStringList{ "200000", "10", "2" }));
    }

    // The unit selectors take the units as people write them, and the list names each once.
    void writtenUnits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("nature");
        QTest::newRow("in") << "in"
                            << "inch"
                            << "50.8";
        QTest::newRow("inches") << "inches"
                                << "inch"
                                << "50.8";
        QTest::newRow("yards") << "yards"
                               << "yd"
                               << "2187.22659667542";
        QTest::newRow("NM") << "NM"
                            << "nmi"
                            << "1.07991360691145";
        QTest::newRow("nautical mile") << "nautical mile"
                                       << "nmi"
                                       << "1.07991360691145";
        QTest::newRow("metriä") << "metriä"
                                << "m"
                                << "2000";
        QTest::newRow("blanks around") << "  Feet "
                                       << "ft"
                                       << "6561.67979002625";
    }
    void writtenUnits()
    {
        QFETCH(QString, typed);
        QFETCH(QString, unit);
        QFETCH(QString, nature);

        ErrorRecorder Errors;
        // The map unit at 1:200000 with 10 on the map, the nature unit then in its place.
        if (unit == "inch") {
            TypeText(Form->CBKartallaYks->lineEdit(), typed);
            QCOMPARE(Form->CBKartallaYks->currentText(), typed);
            QCOMPARE(QString::fromStdString(Form->CBKartallaYks->SelectedUnit()->Name), unit);
            QCOMPARE(Form->EditLuonnossa->text(), nature);
        } else {
            TypeText(Form->CBLuonnossaYks->lineEdit(), typed);
            QCOMPARE(Form->CBLuonnossaYks->currentText(), typed);
            QCOMPARE(QString::fromStdString(Form->CBLuonnossaYks->SelectedUnit()->Name), unit);
            QCOMPARE(Form->EditLuonnossa->text(), nature);
        }
        QCOMPARE(Form->CBKartallaYks->count(), 10);
        QCOMPARE(Form->CBKartallaYks->findText(typed.trimmed(), Qt::MatchFixedString) >= 0,
                 typed == unit);
        QCOMPARE(Errors.Messages, QStringList());
    }

    // A field whose text is not read says so, naming the value in force, until it reads again.
    void unreadMark_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mark");

        const int Fi = int(TLanguage::Finnish), Sv = int(TLanguage::Swedish),
                  En = int(TLanguage::English);
        QTest::newRow("scale, fi") << Fi << '.' << "scale"
                                   << "abc"
                                   << "Ei luettavissa; käytössä 200000";
        QTest::newRow("scale, sv") << Sv << ',' << "scale"
                                   << "1:0"
                                   << "Kan inte läsas; gäller 200000";
        QTest::newRow("scale, en") << En << '.' << "scale"
                                   << "1 inch to"
                                   << "Not readable; in use: 200000";
        QTest::newRow("map, comma") << Fi << ',' << "map"
                                    << "1.5"
                                    << "Ei luettavissa; käytössä 10";
        QTest::newRow("nature, printed scale is no distance") << En << '.' << "nature"
                                                              << "1:25000"
                                                              << "Not readable; in use: 2";
        QTest::newRow("scale, printed scale") << Fi << '.' << "scale"
                                              << "1:25 000"
                                              << "";
        // A number that reads two ways names both readings, in the user's way of writing.
        QTest::newRow("two ways, fi")
                << Fi << ',' << "scale"
                << "1 inch = 1.500 miles"
                << "Ei luettavissa: 1.500 voi olla 1,5 tai 1500; käytössä 200000";
        QTest::newRow("two ways, sv")
                << Sv << ',' << "scale"
                << "1 cm = 1.250 km"
                << "Kan inte läsas: 1.250 kan vara 1,25 eller 1250; gäller 200000";
        QTest::newRow("two ways, en") << En << ',' << "scale"
                                      << "Scale: 1 inch = 1.500 miles"
                                      << "Not readable: 1.500 may be 1,5 or 1500; in use: 200000";
        QTest::newRow("empty") << Fi << '.' << "scale"
                               << ""
                               << "";
        QTest::newRow("blanks") << Fi << '.' << "map"
                                << "  "
                                << "";
    }
    void unreadMark()
    {
        QFETCH(int, language);
        QFETCH(char, separator);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, mark);

        TTranslations Translations(static_cast<TLanguage>(language));
        Translations.Install();
        SetDecimalSeparator(separator);
        Form = std::make_unique<TFormUnderTest>();
        QVERIFY(ShowActive(*Form));
        ErrorRecorder Errors;
        TEditDouble *Field = field == "scale" ? Form->EditMittak
                : field == "map"              ? Form->EditKartalla
                                              : Form->EditLuonnossa;
        QVERIFY(MarkOf(Field).isEmpty());

        Paste(Field, text);
        QCOMPARE(Field->text(), text);
        QCOMPARE(MarkOf(Field), mark);
        // Nothing else changes.
        QCOMPARE(Form->EditMittak->Value(),
                 field == "scale" && mark.isEmpty() && !text.isEmpty() ? 25000.0 : 200000.0);
        if (mark.isEmpty())
            return;
        // The mark is said first, then what the field's description tells of the others.
        QVERIFY2(Field->accessibleDescription().startsWith(mark + QStringLiteral(". ")),
                 qPrintable(Field->accessibleDescription()));
        QAccessibleInterface *Access = QAccessible::queryAccessibleInterface(Field);
        QVERIFY(Access->text(QAccessible::Description).startsWith(mark));

        // Read again, the mark goes at once and the description is the field's own again.
        TypeText(Field, QStringLiteral("5"));
        QCOMPARE(MarkOf(Field), QString());
        QVERIFY(!Field->accessibleDescription().contains(mark));
        QVERIFY(!Field->accessibleDescription().isEmpty());
    }

    // After an error box, the field that could not be recomputed says so until a
    // recalculation writes it again.
    void notComputedMark_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("mark");
        QTest::newRow("fi") << int(TLanguage::Finnish) << "Ei laskettu";
        QTest::newRow("sv") << int(TLanguage::Swedish) << "Inte beräknad";
        QTest::newRow("en") << int(TLanguage::English) << "Not computed";
    }
    void notComputedMark()
    {
        QFETCH(int, language);
        QFETCH(QString, mark);

        TTranslations Translations(static_cast<TLanguage>(language));
        Translations.Install();
        for (const char Separator : { '.', ',' }) {
            SetDecimalSeparator(Separator);
            Form = std::make_unique<TFormUnderTest>();
            QVERIFY(ShowActive(*Form));
            ErrorRecorder Errors;

            // 10 mm at 1:1e308 is beyond the range in any unit: the nature distance stays.
            Paste(Form->EditMittak, "1e308");
            QCOMPARE(Errors.Take().size(), 1);
            QCOMPARE(Shown(*Form), (QStringList{ "1e308", "10", "2" }));
            QCOMPARE(MarkOf(Form->EditLuonnossa), mark);
            QVERIFY(Form->EditLuonnossa->accessibleDescription().startsWith(mark));
            QCOMPARE(MarkOf(Form->EditMittak), QString());
            // A text that is not read recalculates nothing, so no second box comes.
            Paste(Form->EditKartalla, "abc");
            QCOMPARE(Errors.Take(), QStringList());
            QCOMPARE(MarkOf(Form->EditLuonnossa), mark);
            QCOMPARE(MarkOf(Form->EditKartalla), Form->EditKartalla->MarkText());
            QVERIFY(!MarkOf(Form->EditKartalla).isEmpty());
            // Another failed recalculation keeps it; one that writes the field ends it.
            TypeText(Form->EditKartalla, "20");
            QCOMPARE(Errors.Take().size(), 2);
            QCOMPARE(MarkOf(Form->EditLuonnossa), mark);
            TypeText(Form->EditMittak, "1000");
            const QString Hundredths = QStringLiteral("0.02").replace(u'.', QLatin1Char(Separator));
            QCOMPARE(Shown(*Form), (QStringList{ "1000", "20", Hundredths }));
            QCOMPARE(MarkOf(Form->EditLuonnossa), QString());

            // The other way: a nature distance beyond the range in mm leaves the map distance.
            Paste(Form->EditLuonnossa, "1e305");
            QCOMPARE(Errors.Take().size(), 1);
            QCOMPARE(MarkOf(Form->EditKartalla), mark);
            // The same value written again by a recalculation still ends the mark.
            Paste(Form->EditLuonnossa, Hundredths);
            QCOMPARE(Form->EditKartalla->text(), QStringLiteral("20"));
            QCOMPARE(MarkOf(Form->EditKartalla), QString());
        }
    }
};

QTEST_MAIN(TestPrintedScale)
#include "tst_printedscale.moc"

// The window started under the environment's locale, as the program starts: the decimal
// separator comes from LC_NUMERIC, and every field, every unit and every shortcut works with
// it. MITTAKAAVA_EXPECT_SEPARATOR is the separator the program must take, and
// MITTAKAAVA_EXPECT_RADIX the locale's own decimal point, which proves the locale was loaded.
#include "numtext/DoubleSt.h"
#include "tests/support/ShownWindow.h"

#include <QApplication>
#include <QMenu>
#include <langinfo.h>
#include <locale.h>
#include <memory>

namespace {

// The factors every run must convert with, whatever its separator.
const std::pair<const char *, double> Table[] = {
    { "mm", 1 }, { "cm", 10 }, { "dm", 100 }, { "m", 1000 }, { "km", 1000000 }, { "inch", 25.4 },
};

// A number text written with the full stop, as the program must show it.
QString Local(QString Text)
{
    return Text.replace(u'.', QChar::fromLatin1(DecimalSeparator()));
}

QString Other()
{
    return DecimalSeparator() == ',' ? QStringLiteral(".") : QStringLiteral(",");
}

} // namespace

class TestLocale : public QObject
{
    Q_OBJECT

private:
    TShownForm Form;

private slots:
    void initTestCase()
    {
        QuietOffscreenNotes();
        // What main() does after QApplication has set the C library's locale.
        LoadDecimalSeparator();
    }

    void init() { QVERIFY(Form.Open(SystemDecimalSeparator())); }
    void cleanup() { Form.Close(); }

    void separatorComesFromTheLocale()
    {
        const QByteArray Expected = qgetenv("MITTAKAAVA_EXPECT_SEPARATOR");
        QCOMPARE(Expected.size(), 1);
        QCOMPARE(DecimalSeparator(), Expected[0]);
        const locale_t Locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
        QVERIFY2(Locale != static_cast<locale_t>(0), "the locale is not installed");
        const QByteArray Radix = nl_langinfo_l(RADIXCHAR, Locale);
        freelocale(Locale);
        QCOMPARE(Radix, qgetenv("MITTAKAAVA_EXPECT_RADIX"));
        QCOMPARE(Shown(*Form), (QStringList{ "200000", "10", "2" }));
    }

    void everyFieldReadsTheSeparator()
    {
        Type(Form->EditKartalla, Local("2.5"));
        QCOMPARE(Shown(*Form), (QStringList{ "200000", Local("2.5"), Local("0.5") }));
        Type(Form->EditLuonnossa, Local("1.25"));
        QCOMPARE(Shown(*Form), (QStringList{ "200000", Local("6.25"), Local("1.25") }));
        Type(Form->EditMittak, Local("1.5"));
        QCOMPARE(Shown(*Form), (QStringList{ Local("1.5"), Local("6.25"), Local("9.375E-6") }));
        // The other mark is no separator: from it on the text is no number, and the value
        // stays what "3" gave.
        Type(Form->EditKartalla, "3" + Other() + "5");
        QCOMPARE(Form->EditKartalla->Value(), 3.0);
        QCOMPARE(Form->EditLuonnossa->text(), Local("4.5E-6"));
    }

    void everyUnitConverts_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        for (int From = 0; From < 6; ++From)
            for (int To = 0; To < 6; ++To)
                QTest::addRow("%s to %s", Table[From].first, Table[To].first) << From << To;
    }
    void everyUnitConverts()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        // The shipped lines are read with the full stop under every separator.
        QCOMPARE(Form->CBKartallaYks->Units()->Units().at(from).Unit->Factor, Table[from].second);

        // Picked from the list, at 1:1.
        Form->N111->trigger();
        QVERIFY(Pick(Form->CBKartallaYks, Table[from].first));
        QVERIFY(Pick(Form->CBLuonnossaYks, Table[to].first));
        Type(Form->EditKartalla, "1");
        const QString Expected =
                QString::fromStdString(DoubleToStr(Table[from].second / Table[to].second));
        QCOMPARE(Form->EditLuonnossa->text(), Expected);

        // Typed in capitals, at 1:10000, with a fraction.
        Form->N1100001->trigger();
        Type(Form->CBKartallaYks->lineEdit(), QString(Table[from].first).toUpper());
        Type(Form->CBLuonnossaYks->lineEdit(), QString(Table[to].first).toUpper());
        Type(Form->EditKartalla, Local("0.5"));
        QCOMPARE(Form->EditLuonnossa->text(),
                 QString::fromStdString(
                         DoubleToStr(0.5 * Table[from].second * 10000 / Table[to].second)));
    }

    void everyShortcutWorks()
    {
        Type(Form->EditKartalla, Local("2.5"));
        const std::pair<Qt::Key, QStringList> Presets[] = {
            { Qt::Key_0, { "1", Local("2.5"), Local("2.5E-6") } },
            { Qt::Key_1, { "10000", Local("2.5"), Local("0.025") } },
            { Qt::Key_2, { "20000", Local("2.5"), Local("0.05") } },
            { Qt::Key_G, { "200000", Local("2.5"), Local("0.5") } },
        };
        for (const auto &[Letter, Texts] : Presets) {
            KeyToWindow(Letter, Qt::ControlModifier);
            QCOMPARE(Shown(*Form), Texts);
        }

        // Access letters, Tab and Enter select a field's whole text.
        const std::pair<Qt::Key, QLineEdit *> Letters[] = {
            { Qt::Key_1, Form->EditMittak },
            { Qt::Key_K, Form->EditKartalla },
            { Qt::Key_L, Form->EditLuonnossa },
        };
        for (const auto &[Letter, Field] : Letters) {
            KeyToWindow(Letter, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), Field);
            QCOMPARE(Field->selectedText(), Field->text());
        }
        KeyToWindow(Qt::Key_1, Qt::AltModifier);
        KeyToWindow(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form->EditKartalla);
        QCOMPARE(Form->EditKartalla->selectedText(), Local("2.5"));
        Form->EditKartalla->end(false);
        KeyToWindow(Qt::Key_Return);
        QCOMPARE(Form->EditKartalla->selectedText(), Local("2.5"));

        // The menus open by their letters; Alt+X ends the window.
        const std::pair<Qt::Key, QMenu *> Menus[] = {
            { Qt::Key_F, Form->File1 },
            { Qt::Key_M, Form->Map1 },
            { Qt::Key_A, Form->Apua1 },
        };
        for (const auto &[Letter, Menu] : Menus) {
            KeyToWindow(Letter, Qt::AltModifier);
            QTRY_COMPARE(QApplication::activePopupWidget(), Menu);
            QTest::keyClick(Menu, Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
        }
        KeyToWindow(Qt::Key_M, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), Form->Map1);
        QTest::keyClick(Form->Map1, Qt::Key_2);
        QCOMPARE(Form->EditLuonnossa->text(), Local("0.05"));
        KeyToWindow(Qt::Key_X, Qt::AltModifier);
        QVERIFY(!Form->isVisible());
    }
};

QTEST_MAIN(TestLocale)
#include "tst_locale.moc"

// The window in Finnish, Swedish and English: the language the user's settings choose, Qt's
// own texts in the same one, access letters that never clash, and what stays the same.
#include "language/Language.h"
#include "numtext/DoubleSt.h"
#include "tests/support/AccessLetters.h"
#include "tests/support/FormControls.h"
#include "tests/support/FormDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>

namespace {

// The commands of a field's context menu, without their shortcuts.
QStringList ContextMenu(QLineEdit *Field)
{
    const std::unique_ptr<QMenu> Menu(Field->createStandardContextMenu());
    QStringList Commands;
    for (const QAction *Command : Menu->actions())
        Commands.append(Command->text().section(u'\t', 0, 0));
    return Commands;
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QuietOffscreenNotes(); }
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    // The user's UI languages as Qt reads them from the locale settings.
    void choice_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("language");
        QTest::newRow("C") << QLocale::c().uiLanguages() << "fi";
        QTest::newRow("fi_FI") << QLocale(QStringLiteral("fi_FI")).uiLanguages() << "fi";
        QTest::newRow("sv_FI") << QLocale(QStringLiteral("sv_FI")).uiLanguages() << "sv";
        QTest::newRow("en_US") << QLocale(QStringLiteral("en_US")).uiLanguages() << "en";
        QTest::newRow("de_DE") << QLocale(QStringLiteral("de_DE")).uiLanguages() << "fi";
        QTest::newRow("German, then English")
                << QStringList{ "de", "de-DE", "en", "en-US" } << "en";
        QTest::newRow("none") << QStringList{} << "fi";
    }
    void choice()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, language);
        QCOMPARE(LanguageCode(LanguageFor(uiLanguages)), language);
    }

    void window_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("qtCopy"); // the fields' context menu, Qt's own text
        QTest::addColumn<QString>("dialog"); // the find-scale dialog's title
        QTest::addColumn<QString>("nature"); // the nature distance's caption
        QTest::addColumn<QStringList>("buttons"); // the dialog's OK and Cancel
        QTest::newRow("Finnish") << int(TLanguage::Finnish) << "&Kartalla:"
                                 << "&Mittakaava"
                                 << "K&opioi"
                                 << "Laske mittakaava"
                                 << "&Luonnossa" << QStringList{ "OK", "Peru" };
        QTest::newRow("Swedish") << int(TLanguage::Swedish) << "På &kartan:"
                                 << "&Skala"
                                 << "&Kopiera"
                                 << "Beräkna skala"
                                 << "I &naturen" << QStringList{ "OK", "Avbryt" };
        QTest::newRow("English") << int(TLanguage::English) << "On the &map:"
                                 << "&Scale"
                                 << "&Copy"
                                 << "Find scale"
                                 << "I&n nature" << QStringList{ "OK", "Cancel" };
    }
    void window()
    {
        QFETCH(int, language);
        QFETCH(QString, caption);
        QFETCH(QString, menu);
        QFETCH(QString, qtCopy);
        QFETCH(QString, dialog);
        QFETCH(QString, nature);
        QFETCH(QStringList, buttons);

        TTranslations Translations(static_cast<TLanguage>(language));
        Translations.Install();
        TFormUnderTest Form;

        QCOMPARE(Form.findChild<QLabel *>(QStringLiteral("Label3"))->text(), caption);
        QCOMPARE(Form.findChild<QLabel *>(QStringLiteral("Label4"))->text(), nature);
        QCOMPARE(Form.Map1->title(), menu);
        QVERIFY2(ContextMenu(Form.EditKartalla).contains(qtCopy),
                 qPrintable(ContextMenu(Form.EditKartalla).join(u',')));

        // The common scales grouped as the language prints a scale, access letters kept.
        const QString Mark = language == int(TLanguage::English) && DecimalSeparator() != ','
                ? QStringLiteral(",")
                : QStringLiteral("\u00A0");
        QCOMPARE(Form.N1500001->text(), "1:&50" + Mark + "000");
        QCOMPARE(Form.N11000001->text(), "1:100" + Mark + "00&0");
        QCOMPARE(Form.N12500001->text(), "1:250" + Mark + "000");

        // The shortcuts are the same in every language.
        QCOMPARE(Form.GT1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
        QCOMPARE(Form.N111->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
        QCOMPARE(Form.Exit1->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));

        // Access letters: the window's labels and menu titles share Alt; each menu has its own.
        QStringList WindowLevel;
        for (const QLabel *Label : Form.findChildren<QLabel *>())
            WindowLevel.append(Label->text());
        for (const QAction *Title : Form.menuBar()->actions())
            WindowLevel.append(Title->text());
        QCOMPARE(AccessLetterClashes(WindowLevel), QStringList());
        for (const QMenu *Menu : Form.findChildren<QMenu *>()) {
            QStringList Items;
            for (const QAction *Item : Menu->actions())
                Items.append(Item->text());
            QVERIFY2(AccessLetterClashes(Items).isEmpty(),
                     qPrintable(AccessLetterClashes(Items).join(u',')));
        }

        // The find-scale dialog in the same language, its access letters apart.
        QString Title;
        QStringList DialogLetters, Buttons;
        OnNextModal(Form, [&](QWidget &Dialog) {
            Title = Dialog.windowTitle();
            for (const QLabel *Label : Dialog.findChildren<QLabel *>())
                DialogLetters.append(Label->text());
            for (const QAbstractButton *Button : Dialog.findChildren<QAbstractButton *>()) {
                DialogLetters.append(Button->text());
                Buttons.append(Button->text());
            }
            QTest::keyClick(&Dialog, Qt::Key_Escape);
        });
        Control<QAction>(Form, "Laskemittakaava1")->trigger();
        QCOMPARE(Title, dialog);
        QCOMPARE(Buttons, buttons);
        QCOMPARE(AccessLetterClashes(DialogLetters), QStringList());

        // Arithmetic errors keep their words in every language.
        ErrorRecorder Errors;
        Type(Form.EditKartalla, QStringLiteral("1e309"));
        QCOMPARE(Errors.Take(), QStringList{ QStringLiteral("Floating point overflow") });
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"

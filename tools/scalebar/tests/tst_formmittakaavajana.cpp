// The window of the scale bar and romer, driven through the main window: opened by its command,
// following the main window's scale and nature unit, the picture in words, the correction,
// saving through the save dialog, both decimal separators and the three languages.
#include "language/Language.h"
#include "numtext/DoubleSt.h"
#include "tests/support/AccessLetters.h"
#include "tests/support/ShownWindow.h"
#include "tools/scalebar/FormMittakaavajana.h"

#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>

class TestFormMittakaavajana : public QObject, TToolFixture<TFormMittakaavajana>
{
    Q_OBJECT

public:
    TestFormMittakaavajana() : TToolFixture(Qt::Key_J) { }

private:
    QAction *Command() const { return Control<QAction>(*Form, "Mittakaavajana1"); }

private slots:
    void initTestCase() { QuietOffscreenNotes(); }
    void init() { QVERIFY(Form.Open()); }
    void cleanup() { Form.Close(); }

    void builtOnFirstUseAndFollowing()
    {
        QVERIFY(!Window());
        QCOMPARE(Command()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
        QCOMPARE(Command()->text(), QStringLiteral("Mittakaava&jana..."));
        QVERIFY(Form->Map1->actions().indexOf(Command())
                == Form->Map1->actions().indexOf(Form->Pintaalajaarkki1) + 1);

        QVERIFY(ApplyStep(*Form, QStringLiteral("preset=N1250001")));
        QVERIFY(Open());
        QCOMPARE(Window()->windowTitle(), QStringLiteral("Mittakaavajana"));
        QVERIFY(!Window()->isModal());
        QCOMPARE(Text("EditJana1"), QStringLiteral("0–3 km, 1 km välein; 1 km = 40 mm"));
        QVERIFY(!In("EditJana2")->isVisible());
        QCOMPARE(Text("EditRuutu"),
                 QStringLiteral("1 km = 40 mm, reunat kymmenesosiin: 100 m = 4 mm"));
        QVERIFY(Line("LabelEsikatselu").contains(QStringLiteral("1:25\u00A0000")));
        QVERIFY(Line("LabelEsikatselu").contains(QStringLiteral("ei todellisessa koossa")));
        QCOMPARE(In<QComboBox>("CBArkki")->currentText(), QStringLiteral("A4"));
        QCOMPARE(Text("EditMitattu"), QStringLiteral("100"));

        // The main window's scale and nature unit, live.
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&*Form));
        QVERIFY(ApplyStep(*Form, QStringLiteral("scale=24000")));
        QVERIFY(ApplyStep(*Form, QStringLiteral("natureunit=mi")));
        QCOMPARE(Text("EditJana1"), QStringLiteral("0–1.5 mi, 0.5 mi välein; 0.5 mi = 33.528 mm"));
        QVERIFY(In("EditJana2")->isVisibleTo(Window()));
        QCOMPARE(Text("EditJana2"), QStringLiteral("0–6000 ft, 2000 ft välein; 2000 ft = 25.4 mm"));
        QVERIFY(ApplyStep(*Form, QStringLiteral("natureunit=nmi")));
        QCOMPARE(Text("EditJana1"),
                 QStringLiteral("0–1.5 nmi, 0.5 nmi välein; 0.5 nmi = 38.583 mm"));
        // A scale the tool cannot measure at: said, nothing to save.
        QVERIFY(ApplyStep(*Form, QStringLiteral("scale=0")));
        QCOMPARE(Line("LabelTila"), QStringLiteral("Mittakaavan pitää olla positiivinen"));
        QCOMPARE(Text("EditJana1"), QString());
        QVERIFY(!In<QPushButton>("ButtonTallenna")->isEnabled());

        // Esc closes it; the command brings the same window back.
        TFormMittakaavajana *const First = Window();
        First->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(First));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!First->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&*Form));
        QVERIFY(Open());
        QCOMPARE(Window(), First);
    }

    void correctionAndSquare()
    {
        QVERIFY(ApplyStep(*Form, QStringLiteral("preset=N1500001")));
        QVERIFY(Open());
        Type(In("EditMitattu"), QStringLiteral("97"));
        QCOMPARE(Window()->Sheet().Correction(), 100 / 97.0);
        QVERIFY2(Line("LabelKorjaus").contains(QStringLiteral("100/97")),
                 qPrintable(Line("LabelKorjaus")));
        // The words keep the true lengths at the scale.
        QCOMPARE(Text("EditJana1"), QStringLiteral("0–6 km, 2 km välein; 2 km = 40 mm"));
        Type(In("EditMitattu"), QStringLiteral("0"));
        QVERIFY(Line("LabelKorjaus").contains(QStringLiteral("käytössä 97 mm")));
        Type(In("EditMitattu"), QStringLiteral("50"));
        QVERIFY(Line("LabelTila").startsWith(QStringLiteral("Arkki ei mahdu paperille")));
        QVERIFY(!In<QPushButton>("ButtonTallenna")->isEnabled());
        Type(In("EditMitattu"), QStringLiteral("100"));
        QVERIFY(In<QPushButton>("ButtonTallenna")->isEnabled());

        QVERIFY(Pick(In<QComboBox>("CBRuutu"), QStringLiteral("100 m")));
        QCOMPARE(Text("EditRuutu"),
                 QStringLiteral("100 m = 2 mm, reunat kymmenesosiin: 10 m = 0.2 mm"));
    }

    // Ctrl+S opens the save dialog with the name from the scale; the file is written there. A
    // file that cannot be written gives the error box and leaves nothing.
    void savingThroughTheDialog()
    {
        QVERIFY(ApplyStep(*Form, QStringLiteral("preset=N1250001")));
        QVERIFY(Open());
        QTemporaryDir Folder;
        for (const QString &Name :
             { QStringLiteral("sheet.svg"), QStringLiteral("no/sheet.pdf") }) {
            QString Proposed;
            OnNextModal(*Window(), [&](QWidget &Modal) {
                auto *Dialog = qobject_cast<QFileDialog *>(&Modal);
                if (!Dialog)
                    return;
                Proposed = Dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
                Dialog->selectFile(Folder.filePath(Name));
                static_cast<QDialog *>(Dialog)->accept();
            });
            // Without a window manager the closed dialog hands the keyboard to the main window.
            Window()->activateWindow();
            QTRY_VERIFY(QApplication::focusWidget()
                        && QApplication::focusWidget()->window() == Window());
            KeyToWindow(Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(Proposed, QStringLiteral("mittakaava-1-25000.pdf"));
            QFile Saved(Folder.filePath(Name));
            if (Name == u"sheet.svg") {
                QVERIFY(Saved.open(QIODevice::ReadOnly));
                QVERIFY(Saved.readAll().contains("width=\"210mm\""));
            } else {
                const QStringList Errors = Form.Errors().Take();
                QCOMPARE(Errors.size(), 1);
                QVERIFY(Errors.at(0).contains(Folder.filePath(Name)));
            }
        }
        QCOMPARE(QDir(Folder.path())
                         .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{ QStringLiteral("sheet.svg") });
    }

    void decimalComma()
    {
        Form.Close();
        QVERIFY(Form.Open(','));
        QVERIFY(ApplyStep(*Form, QStringLiteral("scale=24000")));
        QVERIFY(ApplyStep(*Form, QStringLiteral("natureunit=ft")));
        QVERIFY(Open());
        QCOMPARE(Text("EditJana1"), QStringLiteral("0–1,5 mi, 0,5 mi välein; 0,5 mi = 33,528 mm"));
        Type(In("EditMitattu"), QStringLiteral("97,5"));
        QCOMPARE(Window()->Sheet().Measured(), 97.5);
    }

    // Every control has its caption and is in the Tab order, which runs through the fields, the
    // picture in words and the save button.
    void captionsAndTabOrder()
    {
        QVERIFY(ApplyStep(*Form, QStringLiteral("natureunit=mi")));
        QVERIFY(Open());
        QWidget *const Start = QApplication::focusWidget();
        QCOMPARE(Start, In<QWidget>("CBRuutu"));
        QStringList Order;
        QWidget *At = Start;
        do {
            QVERIFY2(!At->accessibleName().isEmpty() || qobject_cast<QPushButton *>(At),
                     qPrintable(At->objectName()));
            Order.append(At->objectName());
            KeyToWindow(Qt::Key_Tab);
            At = QApplication::focusWidget();
        } while (At != Start && Order.size() < 20);
        QCOMPARE(Order,
                 (QStringList{ "CBRuutu", "CBArkki", "EditMitattu", "EditJana1", "EditJana2",
                               "EditRuutu", "ButtonTallenna" }));
        QCOMPARE(QAccessible::queryAccessibleInterface(In("EditJana1"))->text(QAccessible::Value),
                 Text("EditJana1"));
    }

    void languages_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("bar");
        QTest::newRow("Finnish") << int(TLanguage::Finnish) << "Mittakaava&jana..."
                                 << "0–3 km, 1 km välein; 1 km = 40 mm";
        QTest::newRow("Swedish") << int(TLanguage::Swedish) << "S&kalstock..."
                                 << "0–3 km, var 1 km; 1 km = 40 mm";
        QTest::newRow("English") << int(TLanguage::English) << "Scale &bar..."
                                 << "0–3 km in steps of 1 km; 1 km = 40 mm";
    }
    void languages()
    {
        QFETCH(int, language);
        QFETCH(QString, command);
        QFETCH(QString, bar);

        Form.Close();
        TTranslations Translations(static_cast<TLanguage>(language));
        Translations.Install();
        QVERIFY(Form.Open());
        QCOMPARE(Command()->text(), command);
        QStringList Items;
        for (const QAction *Item : Form->Map1->actions())
            Items.append(Item->text());
        QCOMPARE(AccessLetterClashes(Items), QStringList());
        QVERIFY(ApplyStep(*Form, QStringLiteral("preset=N1250001")));
        QVERIFY(Open());
        QCOMPARE(Text("EditJana1"), bar);
        QStringList Captions;
        for (const QLabel *Label : Window()->findChildren<QLabel *>())
            Captions.append(Label->text());
        Captions.append(In<QPushButton>("ButtonTallenna")->text());
        QCOMPARE(AccessLetterClashes(Captions), QStringList());
        if (language != int(TLanguage::Finnish)) {
            QStringList Names;
            for (const QWidget *Control : Window()->findChildren<QWidget *>())
                Names.append(Control->accessibleName());
            QVERIFY2(!Names.join(u'|').contains(QStringLiteral("Tarkistus")),
                     qPrintable(Names.join(u'|')));
        }
    }
};

QTEST_MAIN(TestFormMittakaavajana)
#include "tst_formmittakaavajana.moc"

// The window of the scale bar and romer, driven through the main window: opened by its command,
// following the main window's scale and nature unit, the picture in words, the correction,
// saving through the save dialog, both decimal separators and the three languages.
#include "appobject/Application.h"
#include "core/FileWriter.h"
#include "language/Language.h"
#include "numtext/DoubleSt.h"
#include "tests/support/AccessLetters.h"
#include "tests/support/FileTargets.h"
#include "tests/support/ShownWindow.h"
#include "tools/scalebar/FormMittakaavajana.h"

#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// A write that fails as a full disk fails.
ssize_t FullDiskWrite(int, const void *, std::size_t)
{
    // Answers as write(2) does on failure, -1 with the cause in errno, so the writer's own
    // handling and its message are put to work without a disk that is really full.
    errno = ENOSPC;
    return -1;
}

} // namespace

// A test sets up the main window by steps such as "scale=24000", opens the tool by its command,
// and compares what the tool shows in words, since a picture is hard to compare. Steps may come
// before Open() or while the tool is open; both ways are tried. Tests that need another separator,
// font or language close the main window that init() opened and open a new one.
class TestFormMittakaavajana : public QObject, TToolFixture<TFormMittakaavajana>
{
    Q_OBJECT

public:
    TestFormMittakaavajana() : TToolFixture(Qt::Key_J) { }

private:
    // Looked up by name at each call and not kept, since several tests close the main window and
    // open another, which has an action of its own.
    QAction *Command() const { return Control<QAction>(*Form, "Mittakaavajana1"); }

    // What a screen reader hears at each stop of the Tab order, from the first field round
    // to it again: the control's name, what it reads as its text, and its description.
    struct TStop
    {
        // Plain copies of the words, so they can be compared after the focus has moved on and the
        // window has changed.
        QString Object, Name, Value, Description;
    };
    QList<TStop> TabStops()
    {
        QList<TStop> Stops;
        In<QWidget>("CBRuutu")->setFocus();
        // Asked of the application, not assumed to be the combo box, because the loop must end at
        // the widget that really takes the focus. The test is at the foot of the loop, as the
        // first stop is the start itself, and 20 stops is the bound should Tab never come round.
        QWidget *const Start = QApplication::focusWidget();
        QWidget *At = Start;
        do {
            QAccessibleInterface *Face = QAccessible::queryAccessibleInterface(At);
            Stops.append({ At->objectName(), Face->text(QAccessible::Name),
                           Face->text(QAccessible::Value), Face->text(QAccessible::Description) });
            KeyToWindow(Qt::Key_Tab);
            At = QApplication::focusWidget();
        } while (At != Start && Stops.size() < 20);
        return Stops;
    }
    // Points into the list given, which must outlive the pointer. Nullptr means that Tab does not
    // reach the control, so callers test for it before reading the words.
    static const TStop *Stop(const QList<TStop> &Stops, const QString &Object)
    {
        for (const TStop &At : Stops)
            if (At.Object == Object)
                return &At;
        return nullptr;
    }
    // Every label shows its whole text, every line of words its whole text, in the window as
    // it opens.
    QStringList Clipped() const
    {
        QStringList Found;
        for (const QLabel *Label : Window()->findChildren<QLabel *>()) {
            // What is hidden or empty cannot be cut. Visibility is asked relative to the window,
            // so a label hidden on purpose is left out even while its parent is shown.
            if (!Label->isVisibleTo(Window()) || Label->text().isEmpty())
                continue;
            const QSize Hint = Label->sizeHint();
            // A wrapped label has no one natural size: what counts is the height its text takes at
            // the width it was given. Any other label must have room for its size hint both ways.
            const bool Whole = Label->wordWrap()
                    ? Label->heightForWidth(Label->width()) <= Label->height()
                    : Hint.width() <= Label->width() && Hint.height() <= Label->height();
            if (!Whole)
                Found.append(QStringLiteral("%1 \"%2\" %3x%4 in %5x%6")
                                     .arg(Label->objectName(), Label->text())
                                     .arg(Hint.width())
                                     .arg(Hint.height())
                                     .arg(Label->width())
                                     .arg(Label->height()));
        }
        for (const QLineEdit *Line : Window()->findChildren<QLineEdit *>()) {
            // Just the read-only lines, which hold the picture in words and must be readable at a
            // glance. A field typed into scrolls with the cursor and may hold more than it shows.
            if (!Line->isVisibleTo(Window()) || !Line->isReadOnly())
                continue;
            // The room a line edit leaves its text: its contents less its inner margins.
            const int Room = Line->contentsRect().width() - 4 - Line->textMargins().left()
                    - Line->textMargins().right();
            const int Needed = Line->fontMetrics().horizontalAdvance(Line->text());
            if (Needed > Room)
                Found.append(QStringLiteral("%1 \"%2\" %3 px in %4")
                                     .arg(Line->objectName(), Line->text())
                                     .arg(Needed)
                                     .arg(Room));
        }
        return Found;
    }

private slots:
    void initTestCase() { QuietOffscreenNotes(); }
    void init() { QVERIFY(Form.Open()); }
    // Runs after a test that has closed the main window itself as well, such as textsShowWhole, so
    // Close() is called a second time there.
    void cleanup() { Form.Close(); }

    void builtOnFirstUseAndFollowing()
    {
        // The tool's window is not built together with the main window: until the command is first
        // given there is none.
        QVERIFY(!Window());
        QCOMPARE(Command()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
        QCOMPARE(Command()->text(), QStringLiteral("Mittakaava&jana..."));
        // The place in the menu matters too: the command comes directly after the one for area
        // sheets, Pintaalajaarkki1.
        QVERIFY(Form->Map1->actions().indexOf(Command())
                == Form->Map1->actions().indexOf(Form->Pintaalajaarkki1) + 1);

        QVERIFY(ApplyStep(*Form, QStringLiteral("preset=N1250001")));
        QVERIFY(Open());
        QCOMPARE(Window()->windowTitle(), QStringLiteral("Mittakaavajana"));
        QVERIFY(!Window()->isModal());
        QCOMPARE(Text("EditJana1"), QStringLiteral("0–3 km, 1 km välein; 1 km = 40 mm"));
        // In metric there is one bar; the second line of words is for feet and must not stand
        // empty in the window.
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
        // Half a mile at 1:24000 is 804672 mm / 24000 = 33.528 mm, and three such segments make
        // the 1.5 mi at the end.
        QCOMPARE(Text("EditJana1"), QStringLiteral("0–1.5 mi, 0.5 mi välein; 0.5 mi = 33.528 mm"));
        QVERIFY(In("EditJana2")->isVisibleTo(Window()));
        QCOMPARE(Text("EditJana2"), QStringLiteral("0–6000 ft, 2000 ft välein; 2000 ft = 25.4 mm"));
        QVERIFY(ApplyStep(*Form, QStringLiteral("natureunit=nmi")));
        // Half a nautical mile, 926 m, is 38.583 mm at 1:24000; a whole one would pass 40 mm.
        QCOMPARE(Text("EditJana1"),
                 QStringLiteral("0–1.5 nmi, 0.5 nmi välein; 0.5 nmi = 38.583 mm"));
        // A scale the tool cannot measure at: said, nothing to save.
        QVERIFY(ApplyStep(*Form, QStringLiteral("scale=0")));
        // The reason takes the place of the words: the line of the bar is hidden instead of
        // keeping lengths from the scale before.
        QCOMPARE(Line("LabelTila"), QStringLiteral("Mittakaava ei ole positiivinen"));
        QVERIFY(!In("EditJana1")->isVisibleTo(Window()));
        QVERIFY(!Window()->Sheet().State().Drawn());

        // Esc closes it; the command brings the same window back.
        TFormMittakaavajana *const First = Window();
        // The steps above made the main window active, and Esc goes to whichever widget has the
        // focus, so the tool has to be in front first.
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
        // Written 97.0 so that the division is one of doubles; 100 / 97 in whole numbers would be
        // 1.
        QCOMPARE(Window()->Sheet().State().Correction, 100 / 97.0);
        QVERIFY2(Line("LabelKorjaus").contains(QStringLiteral("100/97")),
                 qPrintable(Line("LabelKorjaus")));
        // The words keep the true lengths at the scale.
        QCOMPARE(Text("EditJana1"), QStringLiteral("0–6 km, 2 km välein; 2 km = 40 mm"));
        // Refused, so the note must name the 97 mm still in force, or the user would think the
        // sheet was back at true size.
        Type(In("EditMitattu"), QStringLiteral("0"));
        QVERIFY(Line("LabelKorjaus").contains(QStringLiteral("käytössä 97 mm")));
        // This length is taken, being the shortest allowed, but it doubles the bar: four segments
        // of 40 mm become 320 mm, wider than A4. The measured length is valid and there is still
        // no sheet, until 100 is typed again.
        Type(In("EditMitattu"), QStringLiteral("50"));
        QVERIFY(Line("LabelTila").startsWith(QStringLiteral("Arkki ei mahdu paperille")));
        QVERIFY(!Window()->Sheet().State().Drawn());
        Type(In("EditMitattu"), QStringLiteral("100"));
        QVERIFY(Window()->Sheet().State().Drawn());

        // At 1:50000 the square of 100 m is 2 mm and its tenths 0.2 mm: a side picked by hand is
        // used even when it is too small to be handy.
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
        // The second name lies in a folder that does not exist, so it fails at the writing and not
        // in the dialog.
        for (const QString &Name :
             { QStringLiteral("sheet.svg"), QStringLiteral("no/sheet.pdf") }) {
            QString Proposed;
            // Set up before the key is pressed, as the dialog runs its own event loop and
            // KeyToWindow does not return until it has closed. The name proposed is caught inside
            // and compared afterwards.
            OnNextModal(*Window(), [&](QWidget &Modal) {
                auto *Dialog = qobject_cast<QFileDialog *>(&Modal);
                if (!Dialog)
                    return;
                // The object name Qt gives the name field of its own file dialog; a native dialog
                // would have no such child.
                Proposed = Dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
                Dialog->selectFile(Folder.filePath(Name));
                // QFileDialog makes accept() protected while it is public in QDialog, hence the
                // cast. The call is virtual, so the file dialog's own acceptance still runs.
                static_cast<QDialog *>(Dialog)->accept();
            });
            // Without a window manager the closed dialog hands the keyboard to the main window.
            Window()->activateWindow();
            // Ctrl+S goes to the window holding the focus. Without this wait the second round
            // could send it to the main window and no dialog would open.
            QTRY_VERIFY(QApplication::focusWidget()
                        && QApplication::focusWidget()->window() == Window());
            KeyToWindow(Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(Proposed, QStringLiteral("mittakaava-1-25000.pdf"));
            QFile Saved(Folder.filePath(Name));
            if (Name == u"sheet.svg") {
                QVERIFY(Saved.open(QIODevice::ReadOnly));
                QVERIFY(Saved.readAll().contains("width=\"210mm\""));
            } else {
                // One error and no more, and it names the file, so the user knows which save
                // failed.
                const QStringList Errors = Form.Errors().Take();
                QCOMPARE(Errors.size(), 1);
                QVERIFY(Errors.at(0).contains(Folder.filePath(Name)));
            }
        }
        // Hidden entries are listed too, because a temporary file left over might be one. Neither
        // that nor the missing folder "no" may have appeared.
        QCOMPARE(QDir(Folder.path())
                         .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{ QStringLiteral("sheet.svg") });
    }

    void decimalComma()
    {
        // init() has opened the main window with the default separator, which is given at opening,
        // so it has to be opened anew for the comma.
        Form.Close();
        QVERIFY(Form.Open(','));
        QVERIFY(ApplyStep(*Form, QStringLiteral("scale=24000")));
        // Feet lead to the same pair of bars as miles do: the unit picks the system, and miles
        // still come first.
        QVERIFY(ApplyStep(*Form, QStringLiteral("natureunit=ft")));
        QVERIFY(Open());
        QCOMPARE(Text("EditJana1"), QStringLiteral("0–1,5 mi, 0,5 mi välein; 0,5 mi = 33,528 mm"));
        Type(In("EditMitattu"), QStringLiteral("97,5"));
        QCOMPARE(Window()->Sheet().State().MeasuredInForce, 97.5);
    }

    // Every control has its caption and is in the Tab order, which runs through the fields, the
    // picture in words and the save button.
    void captionsAndTabOrder()
    {
        // Miles bring up the second bar, so that EditJana2 is shown and takes its place in the Tab
        // order compared below.
        QVERIFY(ApplyStep(*Form, QStringLiteral("natureunit=mi")));
        QVERIFY(Open());
        QWidget *const Start = QApplication::focusWidget();
        QCOMPARE(Start, In<QWidget>("CBRuutu"));
        QStringList Order;
        QWidget *At = Start;
        do {
            // A control without a name would be a silent stop for a screen reader. It is checked
            // at each stop, and the order is compared once the round is complete.
            QVERIFY2(!QAccessible::queryAccessibleInterface(At)->text(QAccessible::Name).isEmpty(),
                     qPrintable(At->objectName()));
            Order.append(At->objectName());
            KeyToWindow(Qt::Key_Tab);
            At = QApplication::focusWidget();
        } while (At != Start && Order.size() < 20);
        // The note on the correction is a label and yet a stop, as there is no other way to it
        // with the keyboard. LabelTila is missing here because there is a sheet and so no reason
        // to give.
        QCOMPARE(Order,
                 (QStringList{ "CBRuutu", "CBArkki", "EditMitattu", "LabelKorjaus", "EditJana1",
                               "EditJana2", "EditRuutu", "ButtonTallenna" }));
        QCOMPARE(QAccessible::queryAccessibleInterface(In("EditJana1"))->text(QAccessible::Value),
                 Text("EditJana1"));
    }

    void languages_data()
    {
        // The language travels as an int, a type the test data can hold without further
        // declaration, and is cast back on use. QFETCH must name the same type as the column.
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
        // Installed between closing the old main window and opening the new, so that the texts are
        // already translated when the windows are built. The object lives to the end of the test,
        // as the tool is opened later still.
        TTranslations Translations(static_cast<TLanguage>(language));
        Translations.Install();
        QVERIFY(Form.Open());
        QCOMPARE(Command()->text(), command);
        QStringList Items;
        for (const QAction *Item : Form->Map1->actions())
            Items.append(Item->text());
        // No two entries of the menu may share an access letter in any of the three languages:
        // with a clash, one key press would no longer pick one command. The captions of the tool
        // are put to the same test below, with its save button.
        QCOMPARE(AccessLetterClashes(Items), QStringList());
        QVERIFY(ApplyStep(*Form, QStringLiteral("preset=N1250001")));
        QVERIFY(Open());
        QCOMPARE(Text("EditJana1"), bar);
        QStringList Captions;
        for (const QLabel *Label : Window()->findChildren<QLabel *>())
            Captions.append(Label->text());
        Captions.append(In<QPushButton>("ButtonTallenna")->text());
        QCOMPARE(AccessLetterClashes(Captions), QStringList());
        // Accessible names are not seen on screen, so one left untranslated is easily missed. The
        // Finnish word is looked for in the other two languages, as in Finnish it belongs there.
        if (language != int(TLanguage::Finnish)) {
            QStringList Names;
            for (const QWidget *Control : Window()->findChildren<QWidget *>())
                Names.append(Control->accessibleName());
            QVERIFY2(!Names.join(u'|').contains(QStringLiteral("Tarkistus")),
                     qPrintable(Names.join(u'|')));
        }
    }

    // A measured length is a length a ruler gives for the check line: anything else is
    // refused, the field marked and the reason said, and the length in force stays.
    void measuredLengthRefusedWithItsReason_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("infinite") << "1e4999"
                                  << "lukualueen ulkopuolella";
        QTest::newRow("beyond doubles") << "1e309"
                                        << "lukualueen ulkopuolella";
        QTest::newRow("1e308") << "1e308"
                               << "yli 200 mm";
        QTest::newRow("a metre") << "1000"
                                 << "yli 200 mm";
        QTest::newRow("100 m") << "100000"
                               << "yli 200 mm";
        QTest::newRow("too short") << "20"
                                   << "alle 50 mm";
        QTest::newRow("zero") << "0"
                              << "positiivinen";
        QTest::newRow("the comma under the full stop") << "97,5"
                                                       << "desimaalierotin";
    }
    void measuredLengthRefusedWithItsReason()
    {
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        QVERIFY(ApplyStep(*Form, QStringLiteral("preset=N1250001")));
        QVERIFY(Open());
        // A good length first, so that there is something in force for the refusal to keep other
        // than the 100 of a new window.
        Type(In("EditMitattu"), QStringLiteral("97"));
        Type(In("EditMitattu"), typed);
        // Typed a key at a time, "1000" passes through "100": the length in force is the last
        // one taken, never the refused one.
        const double InForce = Window()->Sheet().State().MeasuredInForce;
        // Not compared with 97, since the way to a refused text can pass a good one: "1000" leaves
        // 100 in force, while "20" passes through nothing long enough and leaves 97.
        QVERIFY(InForce >= 50 && InForce <= 200);
        QVERIFY2(Line("LabelKorjaus").contains(reason), qPrintable(Line("LabelKorjaus")));
        // The note gives the reason and the length in force together; arg() writes 97.0 as "97",
        // just as the note does.
        QVERIFY2(Line("LabelKorjaus").contains(QStringLiteral("käytössä %1 mm").arg(InForce)),
                 qPrintable(Line("LabelKorjaus")));
        // The field is marked, and a screen reader hears why.
        bool Marked = false;
        // The mark is an action placed inside the field, so it is found among the field's actions,
        // and it is its being visible that counts, not its being there.
        for (const QAction *Action : In("EditMitattu")->actions())
            Marked = Marked || Action->isVisible();
        QVERIFY(Marked);
        QVERIFY(!QAccessible::queryAccessibleInterface(In("EditMitattu"))
                         ->text(QAccessible::Description)
                         .isEmpty());
        // The sheet is drawn at the length in force, and can be saved.
        QVERIFY(Window()->Sheet().State().Drawn());
        QVERIFY(Line("LabelKorjaus").size() > 0);
        QVERIFY(Form.Errors().Take().isEmpty());
    }

    // Without a sheet the reasons are text in the Tab order, not empty fields; Save stays
    // there and says why it cannot save, and Ctrl+S tells the reason.
    void reasonsHeard_data()
    {
        // An empty "measured" means that nothing is typed. The four rows cover a bad scale, one
        // out of range, a square of 200 mm that neither paper holds, and a bar doubled to 320 mm
        // by the correction.
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("measured");
        QTest::addColumn<QString>("reason");
        QTest::newRow("scale 0") << "scale=0"
                                 << ""
                                 << "Mittakaava ei ole positiivinen";
        QTest::newRow("infinite scale") << "scale=1e4999"
                                        << ""
                                        << "Tulos on lukualueen ulkopuolella";
        QTest::newRow("does not fit") << "scale=500"
                                      << ""
                                      << "Koordinaattiruutu 100 m ei mahdu paperille A4";
        QTest::newRow("does not fit, corrected") << "scale=50000"
                                                 << "50"
                                                 << "Arkki ei mahdu paperille A4";
    }
    void reasonsHeard()
    {
        QFETCH(QString, step);
        QFETCH(QString, measured);
        QFETCH(QString, reason);
        QVERIFY(Open());
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&*Form));
        QVERIFY(ApplyStep(*Form, step));
        // The main window's own errors at an infinite scale are its own.
        Form.Errors().Take();
        // The main window was made active for the step; the command brings the tool to the front
        // again, as Tab and Ctrl+S go to the window in front.
        QVERIFY(Open());
        if (!measured.isEmpty())
            Type(In("EditMitattu"), measured);
        const QList<TStop> Stops = TabStops();
        QStringList Heard;
        for (const TStop &At : Stops) {
            Heard.append(At.Object + u'=' + At.Name + u'|' + At.Value + u'|' + At.Description);
            // No stop is an empty text.
            QVERIFY2(!At.Name.isEmpty()
                             && (!At.Object.startsWith(u"Edit") || !At.Value.isEmpty()
                                 || At.Object == u"EditMitattu"),
                     qPrintable(Heard.join(u'\n')));
        }
        const QString All = Heard.join(u'\n');
        const TStop *Reason = Stop(Stops, QStringLiteral("LabelTila"));
        QVERIFY2(Reason && Reason->Name.contains(reason), qPrintable(All));
        // The button has to stay enabled for this: Qt passes over a disabled widget on Tab, and
        // the reason would not be heard.
        const TStop *Save = Stop(Stops, QStringLiteral("ButtonTallenna"));
        QVERIFY2(Save && Save->Description.contains(reason), qPrintable(All));
        if (!measured.isEmpty()) {
            // Here the reason lies in the correction, so its note must be reachable as well: it
            // tells that the sheet is drawn 100/50 larger.
            const TStop *Note = Stop(Stops, QStringLiteral("LabelKorjaus"));
            QVERIFY2(Note && Note->Name.contains(QStringLiteral("100/50")), qPrintable(All));
        }
        // Ctrl+S says why instead of doing nothing.
        KeyToWindow(Qt::Key_S, Qt::ControlModifier);
        // The error box carries the same reason as the label, and comes once.
        const QStringList Errors = Form.Errors().Take();
        QCOMPARE(Errors.size(), 1);
        QVERIFY2(Errors.at(0).contains(reason), qPrintable(Errors.at(0)));
    }

    // "Tarkistusviiva mitattiin" speaks its unit: screen readers speak the caption, which
    // carries it.
    void measuredFieldSpeaksItsUnit()
    {
        QVERIFY(Open());
        QAccessibleInterface *Field = QAccessible::queryAccessibleInterface(In("EditMitattu"));
        QString Captions;
        // The relation leads from the field to the labels that caption it, which is the way a
        // screen reader finds them. All their names are joined, as it does not matter which of
        // them has the unit.
        for (const auto &[Label, Relation] : Field->relations(QAccessible::Label))
            Captions += Label->text(QAccessible::Name);
        QVERIFY2(Captions.contains(QStringLiteral("mm")), qPrintable(Captions));
    }

    // The window is no larger than it needs: at a desktop's 11 pt it opens well within a small
    // screen (it was 667 × 533 here, 774 × 720 on a desktop), the preview beside the fields
    // and shrinking first.
    void openedNoLargerThanNeeded()
    {
        // The main window is closed first and opened after the font is set, so that the sizes are
        // worked out with the larger letters from the start.
        Form.Close();
        TScopedFont Font(11);
        QVERIFY(Form.Open());
        QVERIFY(Open());
        QVERIFY2(
                Window()->width() <= 800 && Window()->height() <= 420,
                qPrintable(QStringLiteral("%1x%2").arg(Window()->width()).arg(Window()->height())));
        // The room between the two hints is what the layout can take from the preview when the
        // window is made smaller, before the fields have to give way.
        QVERIFY(In<QWidget>("Preview")->minimumSizeHint().height()
                < In<QWidget>("Preview")->sizeHint().height());
        // Closed before the end of the test and not left to cleanup(), because Font goes out of
        // scope first and the window would otherwise live through the change back.
        Form.Close();
    }

    // Every text shows whole, at the user's font and at 14 pt (and, in the run with
    // QT_SCALE_FACTOR=2, at 200 %): the romer's line at 1:24000 in miles the longest.
    void textsShowWhole_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("scale");
        // Twelve rows: two fonts, three units, two scales. 0 stands for the user's own font. At
        // 1:24000 the words of the bars are shown, at 1:500 the square of 100 m fits no paper and
        // the long reason with its advice is shown instead.
        for (const int Points : { 0, 14 })
            for (const char *Unit : { "mi", "km", "nmi" }) {
                QTest::addRow("%d pt, %s, 1:24000", Points, Unit) << Points << Unit << "24000";
                QTest::addRow("%d pt, %s, 1:500", Points, Unit) << Points << Unit << "500";
            }
    }
    void textsShowWhole()
    {
        QFETCH(int, points);
        QFETCH(QString, unit);
        QFETCH(QString, scale);
        Form.Close();
        TScopedFont Font(points);
        QVERIFY(Form.Open(','));
        QVERIFY(ApplyStep(*Form, QStringLiteral("scale=") + scale));
        QVERIFY(ApplyStep(*Form, QStringLiteral("natureunit=") + unit));
        QVERIFY(Open());
        // A length other than 100 brings up the note on the correction, so that its text is
        // measured too, with a decimal in it.
        Type(In("EditMitattu"), QStringLiteral("97,5"));
        // The layout takes the new texts' sizes when its event comes.
        QCoreApplication::processEvents();
        const QStringList Cut = Clipped();
        QVERIFY2(Cut.isEmpty(), qPrintable(Cut.join(u'\n')));
        Form.Close();
    }

    // A save that fails says why in the error box (the writer's words), leaves the old file
    // whole and nothing beside it; a target that is not a regular file is refused; a link to
    // a file stays a link.
    void savingRefusedOrWhole_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("full disk (a failing write)") << "injected";
        QTest::newRow("full disk (tmpfs)") << "full";
        QTest::newRow("read-only folder") << "readonly";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("symlink to a file") << "link";
        QTest::newRow("symlink to /dev/full") << "devfull";
    }
    void savingRefusedOrWhole()
    {
        QFETCH(QString, target);
        QVERIFY(ApplyStep(*Form, QStringLiteral("preset=N1250001")));
        QVERIFY(Open());
        QTemporaryDir Folder;
        const QByteArray Old = "<svg>old</svg>\n";
        const auto Write = [](const QString &Path, const QByteArray &Bytes) {
            QFile File(Path);
            return File.open(QIODevice::WriteOnly) && File.write(Bytes) == Bytes.size();
        };
        const auto Read = [](const QString &Path) {
            QFile File(Path);
            return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
        };
        // Path is the target, Inside the folder whose entries must not change, and Said the words
        // expected in the error. Said left empty, as for the link, means that the save must
        // succeed.
        QString Path, Inside = Folder.path(), Said;
        // Set in just the cases that mount something. Declared after Folder, so it is destroyed
        // before it, while the folder mounted on still exists.
        std::optional<TScopedTmpfs> Mounted;
        // A copy of the real calls: "injected" replaces the writing alone, so creating and
        // removing files go on as usual around the failure.
        TFileCalls Calls = SystemFileCalls();
        if (target == u"injected") {
            Path = Folder.filePath(QStringLiteral("keep.svg"));
            QVERIFY(Write(Path, Old));
            Calls.Write = FullDiskWrite;
            Said = QStringLiteral("vanha tiedosto on ennallaan");
        } else if (target == u"fifo") {
            Path = Folder.filePath(QStringLiteral("pipe.svg"));
            // The refusal must come before an ordinary open for writing: with nobody reading the
            // FIFO, that would wait and the test would hang.
            QCOMPARE(::mkfifo(QFile::encodeName(Path).constData(), 0600), 0);
            Said = QStringLiteral("ei ole tavallinen tiedosto");
        } else if (target == u"link") {
            Path = Folder.filePath(QStringLiteral("link.svg"));
            QVERIFY(Write(Folder.filePath(QStringLiteral("real.svg")), Old));
            // The link holds a bare name, which is resolved from the folder the link lies in.
            QVERIFY(QFile::link(QStringLiteral("real.svg"), Path));
        } else if (target == u"devfull") {
            Path = Folder.filePath(QStringLiteral("full.svg"));
            QVERIFY(QFile::link(FullDevice(Folder), Path));
            Said = QStringLiteral("ei ole tavallinen tiedosto");
        } else {
            if (::geteuid() != 0 && target == u"full")
                QSKIP("a tmpfs is mounted only as root");
            Inside = Folder.filePath(QStringLiteral("mounted"));
            QVERIFY(QDir().mkdir(Inside));
            Path = Inside + QStringLiteral("/keep.svg");
            // Root gets a mounted file system for the read-only case too, because root may write
            // in a folder whose permissions forbid it, while a read-only mount stops root as well.
            // Other users get by with permissions.
            if (::geteuid() == 0) {
                // The 8k must hold the old file, whose writing is verified below, and must be too
                // little for a new sheet beside it; 64k is ample, as there the folder fails for
                // another reason.
                Mounted.emplace(Inside,
                                target == u"full" ? QStringLiteral("8k") : QStringLiteral("64k"));
                if (!Mounted->Mounted())
                    QSKIP("mount -t tmpfs failed");
            }
            // Written while the folder still allows it: the remount or the change of permissions
            // comes after.
            QVERIFY(Write(Path, Old));
            if (target == u"readonly") {
                if (::geteuid() == 0)
                    QCOMPARE(QProcess::execute(QStringLiteral("mount"),
                                               { QStringLiteral("-o"), QStringLiteral("remount,ro"),
                                                 Inside }),
                             0);
                else
                    QVERIFY(QFile::setPermissions(Inside,
                                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner));
                // In a read-only folder the failure comes already at creating the new file, with
                // other words than a disk that fills up during the writing.
                Said = QStringLiteral("ei voi luoda");
            } else {
                Said = QStringLiteral("vanha tiedosto on ennallaan");
            }
        }
        const auto Entries = [&] {
            // QDir leaves out FIFOs, devices and broken links unless System is asked for, and the
            // FIFO itself is one of the entries compared.
            return QDir(Inside).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden
                                          | QDir::System);
        };
        const QStringList Before = Entries();
        // Straight to the saving, past the dialog, because the failing calls have to be passed in
        // along with the path.
        Guarded([&] { Window()->SaveTo(Path, Calls); });
        const QStringList Errors = Form.Errors().Take();
        if (Said.isEmpty()) {
            QCOMPARE(Errors, QStringList());
        } else {
            QCOMPARE(Errors.size(), 1);
            QVERIFY2(Errors.at(0).contains(Said) && Errors.at(0).contains(Path),
                     qPrintable(Errors.at(0)));
        }
        // Holds for successes and failures alike: no temporary file is left, and none of the old
        // entries has gone.
        QCOMPARE(Entries(), Before);
        // lstat and not stat, so that a link is seen as a link and not as what it points to. 0,
        // which is no kind of file, stands for nothing there.
        const auto Kind = [](const QString &At) {
            struct stat Info;
            return ::lstat(QFile::encodeName(At).constData(), &Info) == 0 ? Info.st_mode & S_IFMT
                                                                          : 0;
        };
        // A writer that renames its new file over the target would leave a regular file here; the
        // FIFO must still be a FIFO.
        if (target == u"fifo")
            QCOMPARE(Kind(Path), mode_t(S_IFIFO));
        if (target == u"devfull") {
            QCOMPARE(Kind(Path), mode_t(S_IFLNK));
            // The device behind the link is looked at as well, since replacing it in place of the
            // link would be just as wrong.
            QCOMPARE(Kind(FullDevice(Folder)), mode_t(S_IFCHR));
        }
        if (target == u"link") {
            QCOMPARE(Kind(Path), mode_t(S_IFLNK));
            // The old text has no "viewBox", so finding it shows that the new sheet went through
            // the link into the real file.
            QVERIFY(Read(Folder.filePath(QStringLiteral("real.svg"))).contains("viewBox"));
        }
        if (target == u"injected" || target == u"full" || target == u"readonly")
            QCOMPARE(Read(Path), Old);
        // The folder gets its write permission back so that QTemporaryDir can empty and remove it.
        // As root the mount is undone instead.
        if (target == u"readonly" && ::geteuid() != 0)
            QFile::setPermissions(Inside,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner);
    }
};

QTEST_MAIN(TestFormMittakaavajana)
#include "tst_formmittakaavajana.moc"

// The window as a person meets it: focus, keyboard, menus, the About and error boxes.
#include "numtext/DoubleSt.h"
#include "tests/support/ShownWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <functional>

namespace {

// Answers the next modal box with Key once it is open, remembering what it showed.
struct BoxSeen
{
    QString Title, Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    bool AppModal = false;
    bool Centred = false;
    // Set only when a message box was met, so tests check it before the other fields, whose
    // defaults could pass for an answer: Icon starts as NoIcon, which is also what the About box
    // is expected to have.
    bool Seen = false;
};

// Call it before the action that opens the box: the tests read Seen as soon as that action
// returns, so the answer has to come while the box is still open. Seen is held by reference and
// must live until then; Key is copied.
void AnswerNextBox(QObject &Owner, BoxSeen &Seen, Qt::Key Key)
{
    OnNextModal(Owner, [&Seen, Key](QWidget &Modal) {
        // Another kind of modal window is neither recorded nor sent the key, so Seen.Seen stays
        // false and the test fails on it.
        auto *Box = qobject_cast<QMessageBox *>(&Modal);
        if (!Box)
            return;
        // Measured with the window frame and against the screen area left free by panels.
        // QRect::center() rounds to whole pixels, so the check below allows a total of 2: an
        // offset of (1, -1) passes, (2, 1) does not.
        const QPoint Off =
                Box->frameGeometry().center() - Box->screen()->availableGeometry().center();
        // The values are matched to BoxSeen's fields by position; a field added or moved there
        // must be added or moved here too.
        Seen = { Box->windowTitle(),
                 Box->text(),
                 Box->icon(),
                 Box->windowModality() == Qt::ApplicationModal,
                 Off.manhattanLength() <= 2,
                 true };
        // Sent last, because the key ends the box and everything above has to be read while it is
        // open.
        QTest::keyClick(Box, Key);
    });
}

} // namespace

// Each test, and each row of a test with data, gets a newly opened window, so all of them start
// from 1:200000, 10 mm on the map and 2 km in nature with the focus in the map distance. Many
// tests first move away from that state, so that a key which does nothing cannot pass.
class TestFormMuunnos : public QObject
{
    Q_OBJECT

private:
    // The arrow reaches the form and its widgets, the dot the holder's own Open, Close and Errors.
    // The holder is shared by all tests; only the window in it is renewed.
    TShownForm Form;

private slots:
    void initTestCase() { QuietOffscreenNotes(); }
    // If the window does not open, QTest skips the test function instead of running it on a
    // missing form.
    void init() { QVERIFY(Form.Open()); }
    void cleanup() { Form.Close(); }

    void startsWithTheMapDistanceSelected()
    {
        QCOMPARE(Form->windowTitle(), QStringLiteral("Muunnos"));
        QCOMPARE(QApplication::focusWidget(), Form->EditKartalla);
        QCOMPARE(Form->EditKartalla->selectedText(), QStringLiteral("10"));
        // The digit replaces the selected 10 instead of joining it, which proves the selection is
        // live: 5 mm at 1:200000 is 1 km.
        KeyToWindow(Qt::Key_5);
        QCOMPARE(Shown(*Form), (QStringList{ "200000", "5", "1" }));
    }

    void tabCycle()
    {
        // The expected tab order, starting from the field that is given the focus below; the loop
        // relies on EditMittak being at index 0.
        const QList<QWidget *> Cycle = { Form->EditMittak,     Form->EditKartalla,
                                         Form->CBKartallaYks,  Form->EditLuonnossa,
                                         Form->CBLuonnossaYks, Form->ButtonSelectAll };
        Form->EditMittak->setFocus(Qt::TabFocusReason);
        // The remainder closes the ring: steps 1 to 5 expect the widgets at indexes 1 to 5, and
        // step 6 gives 6 % 6 = 0, the scale field again.
        for (int Step = 1; Step <= Cycle.size(); ++Step) {
            KeyToWindow(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Cycle.at(Step % Cycle.size()));
        }
        // Going backwards from the first field has to wrap to the hidden button too, and then
        // leave it for the unit selector.
        KeyToWindow(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), Form->ButtonSelectAll);
        KeyToWindow(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), Form->CBLuonnossaYks);
        // Enter or Space on the hidden button does nothing.
        KeyToWindow(Qt::Key_Tab);
        KeyToWindow(Qt::Key_Space);
        KeyToWindow(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), Form->ButtonSelectAll);
        QCOMPARE(Shown(*Form), (QStringList{ "200000", "10", "2" }));
    }

    void hiddenButtonDrawsNothing()
    {
        // Under the map field it would only be painted over, focused or not.
        for (const bool Focused : { false, true }) {
            // The first round sees the button without the focus, which the window gives to the map
            // distance when it opens; the second would show a focus frame.
            if (Focused)
                Form->ButtonSelectAll->setFocus(Qt::TabFocusReason);
            const QImage Image = Form->ButtonSelectAll->grab().toImage();
            // An empty image would let the loops below pass without comparing a single pixel.
            QVERIFY(!Image.isNull());
            // Only evenness is tested: any flat background passes, whatever its colour, while a
            // letter, border or focus frame makes some pixel differ from the top left one.
            for (int Y = 0; Y < Image.height(); ++Y)
                for (int X = 0; X < Image.width(); ++X)
                    QCOMPARE(Image.pixel(X, Y), Image.pixel(0, 0));
        }
    }

    void accessLettersSelectTheField_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("field");
        QTest::newRow("Alt+1") << int(Qt::Key_1) << "EditMittak";
        QTest::newRow("Alt+K") << int(Qt::Key_K) << "EditKartalla";
        QTest::newRow("Alt+L") << int(Qt::Key_L) << "EditLuonnossa";
    }
    void accessLettersSelectTheField()
    {
        QFETCH(int, key);
        QFETCH(QString, field);
        // The map distance starts with the focus and its text selected, so without this step Alt+K
        // would pass even if it did nothing.
        Form->CBKartallaYks->setFocus();
        KeyToWindow(key, Qt::AltModifier);
        auto *Field = Form->findChild<TEditDouble *>(field);
        QCOMPARE(QApplication::focusWidget(), Field);
        QCOMPARE(Field->selectedText(), Field->text());
    }

    void mouseClickDoesNotSelect()
    {
        QTest::mouseClick(Form->EditLuonnossa, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), Form->EditLuonnossa);
        // Unlike the access letters, which select the whole text, a click must leave it
        // unselected.
        QVERIFY(!Form->EditLuonnossa->hasSelectedText());
    }

    void enterSelectsTheFieldsText()
    {
        Form->EditMittak->setFocus(Qt::MouseFocusReason);
        // Puts the cursor at the end and drops any selection, here and before the next key, so
        // that a selection found afterwards can only come from the key just pressed.
        Form->EditMittak->end(false);
        // Enter with Shift is not the selecting key; only the plain Return and the keypad's Enter,
        // which carries KeypadModifier as on a real keyboard, are.
        KeyToWindow(Qt::Key_Return, Qt::ShiftModifier);
        QVERIFY(!Form->EditMittak->hasSelectedText());
        KeyToWindow(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(Form->EditMittak->selectedText(), QStringLiteral("200000"));
        Form->EditMittak->end(false);
        KeyToWindow(Qt::Key_Return);
        QCOMPARE(Form->EditMittak->selectedText(), QStringLiteral("200000"));
        QCOMPARE(QApplication::focusWidget(), Form->EditMittak);
    }

    // The accessibility bridge offers each key press to the screen reader from an application
    // event filter; a shortcut matched before delivery would keep the screen reader's own
    // keys (Where Am I is the keypad's Enter) from it.
    void enterIsDeliveredAsAKeyPress()
    {
        struct KeyPresses : QObject
        {
            QList<int> Keys;
            bool eventFilter(QObject *, QEvent *Event) override
            {
                // Only KeyPress counts. A key that Qt matches to a shortcut reaches the program as
                // ShortcutOverride and Shortcut events and never as a KeyPress, so the checks at
                // the end would miss it.
                if (Event->type() == QEvent::KeyPress)
                    Keys.append(static_cast<QKeyEvent *>(Event)->key());
                // False lets the event go on to its receiver; true would swallow the key, and the
                // field would never select its text.
                return false;
            }
        } Seen;
        // A filter on the application sees events for every object, so one press may be noted more
        // than once on its way to the field. That is why the list is searched with contains and
        // not compared as a whole.
        qApp->installEventFilter(&Seen);
        Form->EditMittak->setFocus(Qt::MouseFocusReason);
        for (const int Key : { Qt::Key_Enter, Qt::Key_Return }) {
            Form->EditMittak->end(false);
            KeyToWindow(Key, Key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            QCOMPARE(Form->EditMittak->selectedText(), QStringLiteral("200000"));
        }
        qApp->removeEventFilter(&Seen);
        QVERIFY(Seen.Keys.contains(Qt::Key_Enter));
        QVERIFY(Seen.Keys.contains(Qt::Key_Return));
    }

    void enterInASelectorSelectsNothing()
    {
        // The map distance is selected when the window opens, and that selection would be mistaken
        // below for one made by Enter.
        Form->EditKartalla->deselect();
        Form->CBLuonnossaYks->setFocus(Qt::TabFocusReason);
        KeyToWindow(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), Form->CBLuonnossaYks);
        QCOMPARE(Form->CBLuonnossaYks->currentText(), QStringLiteral("km"));
        // An editable QComboBox can add its text to the list on Return; the unchanged count shows
        // that no item was added.
        QCOMPARE(Form->CBLuonnossaYks->count(), 10);
        QVERIFY(!Form->EditKartalla->hasSelectedText());
        QCOMPARE(Shown(*Form), (QStringList{ "200000", "10", "2" }));
    }

    void presetShortcuts_data()
    {
        // The map distance stays at 10 mm and the distance in nature follows the scale: 10 mm
        // times 20000 is 200 m, shown as 0.2 km. At 1:1 it is 10 mm, shown as 1E-5 km.
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("Ctrl+0") << int(Qt::Key_0) << QStringList{ "1", "10", "1E-5" };
        QTest::newRow("Ctrl+1") << int(Qt::Key_1) << QStringList{ "10000", "10", "0.1" };
        QTest::newRow("Ctrl+2") << int(Qt::Key_2) << QStringList{ "20000", "10", "0.2" };
        QTest::newRow("Ctrl+G") << int(Qt::Key_G) << QStringList{ "200000", "10", "2" };
    }
    void presetShortcuts()
    {
        QFETCH(int, key);
        QFETCH(QStringList, shown);
        // Ctrl+G chooses 1:200000, which the window already shows at the start, so another scale
        // is set first to make the change visible.
        if (key == Qt::Key_G)
            KeyToWindow(Qt::Key_1, Qt::ControlModifier);
        KeyToWindow(key, Qt::ControlModifier);
        QCOMPARE(Shown(*Form), shown);
    }

    void menusOpenByTheirAccessLetters_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Alt+F") << int(Qt::Key_F) << "File1";
        QTest::newRow("Alt+M") << int(Qt::Key_M) << "Map1";
        QTest::newRow("Alt+A") << int(Qt::Key_A) << "Apua1";
    }
    void menusOpenByTheirAccessLetters()
    {
        QFETCH(int, key);
        QFETCH(QString, menu);
        KeyToWindow(key, Qt::AltModifier);
        // Waits for the menu instead of checking once, as a popup may take a few turns of the
        // event loop to become active.
        QTRY_COMPARE(QApplication::activePopupWidget(), Form->findChild<QMenu *>(menu));
        // Closes the menu again, so that no popup is left to take the keys of the next row.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    }

    void menuItemsCarryScaleAndShortcut()
    {
        QCOMPARE(Form->GT1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
        QCOMPARE(Form->Exit1->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
        QCOMPARE(Form->N1200001->property("Tag").toInt(), 20000);

        // Within the open menu, the item's access letter chooses it.
        KeyToWindow(Qt::Key_M, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() == Form->Map1);
        // Sent to the menu itself and without Ctrl, so it is the item's letter and not the Ctrl+2
        // shortcut that is tested. The result, 20000, differs from the scale at the start.
        QTest::keyClick(Form->Map1, Qt::Key_2);
        QTRY_COMPARE(Form->EditMittak->text(), QStringLiteral("20000"));
    }

    // What a screen reader gets for each object that takes the focus, in tab order: its role,
    // its name and the labels that name it (the AT-SPI bridge passes these on as they are).
    // On Linux Qt names a combo box by its value, so its label says which unit it is.
    void accessibleFocusStops_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name"); // empty: the combo's value
        QTest::addColumn<QString>("label");
        QTest::newRow("scale") << "EditMittak" << int(QAccessible::EditableText) << "Mittakaava 1:"
                               << "Mittakaava 1:";
        QTest::newRow("map distance")
                << "EditKartalla" << int(QAccessible::EditableText) << "Kartalla:"
                << "Kartalla:";
        QTest::newRow("map unit") << "CBKartallaYks" << int(QAccessible::ComboBox) << ""
                                  << "Kartalla, yksikkö";
        QTest::newRow("nature distance")
                << "EditLuonnossa" << int(QAccessible::EditableText) << "Luonnossa"
                << "Luonnossa";
        QTest::newRow("nature unit") << "CBLuonnossaYks" << int(QAccessible::ComboBox) << ""
                                     << "Luonnossa, yksikkö";
        // The only stop without a label, so its name has to explain it. The empty label column
        // stands for an empty list of labels, not for a label with an empty name.
        QTest::newRow("hidden button") << "ButtonSelectAll" << int(QAccessible::Button)
                                       << "Enter valitsee kentän koko tekstin"
                                       << "";
    }
    void accessibleFocusStops()
    {
        QFETCH(QString, object);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, label);

        auto *Widget = Form->findChild<QWidget *>(object);
        QVERIFY(Widget);
        QVERIFY(Widget->focusPolicy() & Qt::TabFocus);
        QAccessibleInterface *Object = QAccessible::queryAccessibleInterface(Widget);
        QVERIFY(Object);
        QCOMPARE(int(Object->role()), role);
        // An empty name in the row asks for the name to equal the value, whatever the current unit
        // is.
        if (name.isEmpty())
            QCOMPARE(Object->text(QAccessible::Name), Object->text(QAccessible::Value));
        else
            QCOMPARE(Object->text(QAccessible::Name), name);

        QStringList Labels;
        // Asked with Label, relations() gives the objects that label this one, each paired with
        // its kind of relation.
        for (const auto &[Label, Relation] : Object->relations(QAccessible::Label))
            Labels.append(Label->text(QAccessible::Name));
        // The whole list is compared, so a second label on the same widget fails as well as a
        // missing one.
        QCOMPARE(Labels, label.isEmpty() ? QStringList() : QStringList{ label });
    }

    // Where Am I in a field says its description: what the last change made of the others.
    void descriptionsFollowEveryChange_data()
    {
        // Each step names what to change and its new value; "=" enters or picks a whole value, "~"
        // leaves a unit half typed.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("described"); // scale, map distance, nature distance
        QTest::newRow("start") << QStringList()
                               << QStringList{ "Kartalla 10 mm, luonnossa 2 km. 1 mm = 200 m",
                                               "Luonnossa 2 km. 1 mm = 200 m",
                                               "Kartalla 10 mm. 1 mm = 200 m" };
        QTest::newRow("map typed")
                << QStringList{ "map=25" }
                << QStringList{ "Kartalla 25 mm, luonnossa 5 km. 1 mm = 200 m",
                                "Luonnossa 5 km. 1 mm = 200 m", "Kartalla 25 mm. 1 mm = 200 m" };
        // The order matters: 4 km at 1:200000 makes the map distance 20 mm, and the preset 1:10000
        // then keeps those 20 mm and changes nature to 200 m, or 0.2 km.
        QTest::newRow("nature typed, then a preset")
                << QStringList{ "nature=4", "preset=N1100001" }
                << QStringList{ "Kartalla 20 mm, luonnossa 0.2 km. 1 mm = 10 m",
                                "Luonnossa 0.2 km. 1 mm = 10 m", "Kartalla 20 mm. 1 mm = 10 m" };
        // 10 inches times 200000 is 2000000 inches, or 50.8 km. One inch on the map is 200000
        // inches in nature, and divided by the 63360 inches of a mile that gives about 3.1566 mi.
        QTest::newRow("unit picked")
                << QStringList{ "mapunit=inch" }
                << QStringList{ "Kartalla 10 inch, luonnossa 50.8 km. 1 inch = 3.15656565656566 mi",
                                "Luonnossa 50.8 km. 1 inch = 3.15656565656566 mi",
                                "Kartalla 10 inch. 1 inch = 3.15656565656566 mi" };
        // A half-typed unit: the fields keep their texts, and no scale in words is shown.
        QTest::newRow("unit half typed") << QStringList{ "mapunit~i" }
                                         << QStringList{ "Kartalla 10 i, luonnossa 2 km",
                                                         "Luonnossa 2 km", "Kartalla 10 i" };
    }
    void descriptionsFollowEveryChange()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, described);
        // The steps build on each other in the row's order; one that cannot be applied stops the
        // test and is named in the message.
        for (const QString &Step : steps)
            QVERIFY2(ApplyStep(*Form, Step), qPrintable(Step));
        QStringList Descriptions;
        // The same order as the described column. Each field's description leaves out its own
        // value, so the three texts differ. The casts give the list one common type, as the fields
        // have different classes.
        for (QWidget *Field :
             { static_cast<QWidget *>(Form->EditMittak), static_cast<QWidget *>(Form->EditKartalla),
               static_cast<QWidget *>(Form->EditLuonnossa) })
            Descriptions.append(
                    QAccessible::queryAccessibleInterface(Field)->text(QAccessible::Description));
        QCOMPARE(Descriptions, described);
    }

    // A review of the screen (Orca's flat review) reads the objects that say they are showing.
    // The hidden button is never seen: it is left out, though it still takes the focus.
    void onlyWhatIsSeenIsShowing()
    {
        QStringList Showing;
        // A std::function, because the lambda has to call itself by name to go down the tree.
        const std::function<void(QAccessibleInterface *)> Walk = [&](QAccessibleInterface *Object) {
            // An invisible object ends its whole branch: its children are not visited either.
            if (Object->state().invisible)
                return;
            Showing.append(Object->text(QAccessible::Name));
            for (int Index = 0; Index < Object->childCount(); ++Index)
                Walk(Object->child(Index));
        };
        Walk(QAccessible::queryAccessibleInterface(&*Form));
        // These two show that the walk really reached the fields; an empty list would pass the
        // loop below without proving anything.
        QVERIFY(Showing.contains(QStringLiteral("Kartalla:")));
        QVERIFY(Showing.contains(QStringLiteral("1 mm = 200 m")));
        for (const QString &Name : Showing)
            QVERIFY2(!Name.contains(QStringLiteral("ButtonSelectAll"))
                             && !Name.contains(QStringLiteral("Enter valitsee")),
                     qPrintable(Name));

        // Read as an object, the scale in words says what it is.
        QStringList Labels;
        for (const auto &[Label, Relation] :
             QAccessible::queryAccessibleInterface(Form->LabelSanoin)
                     ->relations(QAccessible::Label))
            Labels.append(Label->text(QAccessible::Name));
        QCOMPARE(Labels, QStringList{ QStringLiteral("Mittakaava sanoin") });

        QAccessibleInterface *Button = QAccessible::queryAccessibleInterface(Form->ButtonSelectAll);
        QVERIFY(Button->state().invisible);
        QVERIFY(Button->state().focusable);
        // Pressed once while the focus is still in the map distance. The second press, after the
        // focus has moved, must select the scale's text, so a field remembered from the first
        // press would fail.
        Button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        Form->EditMittak->setFocus(Qt::MouseFocusReason);
        Form->EditMittak->deselect();
        Button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(Form->EditMittak->selectedText(), QStringLiteral("200000"));
    }

    // Screen readers read a menu item's key binding as "access letter;keys;shortcut".
    void menuItemsTellTheirShortcuts()
    {
        QAccessibleInterface *Menu = QAccessible::queryAccessibleInterface(Form->Map1);
        QStringList Items;
        for (int Index = 0; Index < Menu->childCount(); ++Index) {
            QAccessibleInterface *Item = Menu->child(Index);
            // Skips whatever is not a menu item, such as separators, so the positions compared
            // below count items only.
            if (Item->role() != QAccessible::MenuItem)
                continue;
            QAccessibleActionInterface *Action = Item->actionInterface();
            QVERIFY(Action);
            const QStringList Binding = Action->keyBindingsForAction(Action->pressAction());
            Items.append(Item->text(QAccessible::Name) + u' ' + Binding.join(u';'));
        }
        // The first two parts of a binding are empty here, hence ";;" before the shortcut. The
        // item for 1:25000 has a no-break space in its name, which an ordinary space would not
        // match.
        QCOMPARE(Items.mid(0, 5),
                 (QStringList{ "1:1 ;;Ctrl+0", "1:10000 ;;Ctrl+1", "1:20000 ;;Ctrl+2",
                               "GT ;;Ctrl+G", "1:25\u00A0000 " }));
        QVERIFY(Items.contains(QStringLiteral("Laske mittakaava... ;;Ctrl+M")));
        QVERIFY(Items.contains(QStringLiteral("Pinta-ala ja arkki... ;;Ctrl+P")));
        QVERIFY(Items.contains(QStringLiteral("Kartta... ;;Ctrl+K")));
        // The file menu: "Avaa kartta..." first, "Exit" last.
        QAccessibleInterface *File = QAccessible::queryAccessibleInterface(Form->File1);
        QCOMPARE(File->child(0)->text(QAccessible::Name), QStringLiteral("Avaa kartta..."));
        QAccessibleInterface *Exit = File->child(File->childCount() - 1);
        QCOMPARE(Exit->text(QAccessible::Name), QStringLiteral("Exit"));
        QCOMPARE(Exit->parent()->object(), Form->File1);
        // Kept to the end, since pressing Exit through the accessibility interface closes the
        // window the earlier checks read from.
        Exit->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!Form->isVisible());
    }

    void aboutBoxIsModalAndClosesWithEsc()
    {
        BoxSeen Seen;
        AnswerNextBox(*this, Seen, Qt::Key_Escape);
        Form->Tietoja1->trigger();
        // Checked first: without it a box that never opened would be reported as a wrong title.
        QVERIFY(Seen.Seen);
        QCOMPARE(Seen.Title, ApplicationTitle());
        QVERIFY(Seen.Text.contains(QStringLiteral("Kartan mittakaavan muunnin")));
        QCOMPARE(Seen.Icon, QMessageBox::NoIcon);
        QVERIFY(Seen.AppModal);
        QVERIFY(Seen.Centred);
    }

    void errorBoxForOverflowThenWindowGoesOn()
    {
        // The real box this time, answered by AnswerNextBox.
        SetErrorReporter(Form.Errors().Previous());
        BoxSeen Seen;
        AnswerNextBox(*this, Seen, Qt::Key_Return);
        Form->EditKartalla->setFocus();
        // Still a finite number. The 9 typed after it makes 1e309, beyond the largest double of
        // about 1.8e308, so the overflow comes from a single key press as it would for a user.
        Form->EditKartalla->setText("1e30");
        Form->EditKartalla->end(false);
        QTest::keyClick(Form->EditKartalla, Qt::Key_9); // "1e309"
        QVERIFY(Seen.Seen);
        QCOMPARE(Seen.Text, QStringLiteral("Floating point overflow."));
        QCOMPARE(Seen.Title, ApplicationTitle());
        QCOMPARE(Seen.Icon, QMessageBox::Critical);
        QVERIFY(Seen.AppModal);

        // The field must accept input again after the error: 20 mm at 1:200000 is 4 km.
        Type(Form->EditKartalla, "20");
        QCOMPARE(Shown(*Form), (QStringList{ "200000", "20", "4" }));
    }

    // Each box and the dialog is a window of the main window (so that the window manager and
    // the compositor keep it over it), offers no minimise or maximise button, and while it is
    // open a close request for the main window is refused and loses nothing typed.
    void boxesBelongToTheWindowAndHoldItsClose_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<int>("key");
        QTest::newRow("About box") << "about" << int(Qt::Key_Escape);
        QTest::newRow("find-scale dialog") << "dialog" << int(Qt::Key_Escape);
        QTest::newRow("error box") << "error" << int(Qt::Key_Return);
    }
    void boxesBelongToTheWindowAndHoldItsClose()
    {
        QFETCH(QString, opened);
        QFETCH(int, key);
        // Puts back the reporter that was in use before the test's own, so that typing an
        // overflowing number opens a box that OnNextModal can meet.
        SetErrorReporter(Form.Errors().Previous()); // the real error box
        // The callback only collects results here; they are verified after the box has closed, so
        // that a failed check cannot leave it open.
        struct
        {
            bool Seen = false, OwnedByForm = false, NoMinMax = false, Closable = false;
            bool CloseRefused = false, BoxStays = false, TypedKept = false;
        } Seen;
        OnNextModal(*this, [&](QWidget &Modal) {
            QWidget *Box = &Modal;
            const Qt::WindowFlags Flags = Box->windowFlags();
            Seen.Seen = true;
            Seen.OwnedByForm = Box->parentWidget() == &*Form;
            Seen.NoMinMax = Box->windowType() == Qt::Dialog
                    && !(Flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
            Seen.Closable = Flags.testFlags(Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
            // Null when the box has no field of this name; TypedKept is then true, as there is no
            // typed text to lose.
            auto *Typed = Box->findChild<QLineEdit *>(QStringLiteral("EditKartalla"));
            if (Typed)
                Type(Typed, "4");
            // The close request comes after the typing and before the closing key, so the next two
            // results show what it did to the open box and its text. QWidget::close() returns
            // false when the window refuses.
            Seen.CloseRefused = !Form->close() && Form->isVisible();
            Seen.BoxStays = Box->isVisible() && QApplication::activeModalWidget() == Box;
            Seen.TypedKept = !Typed || Typed->text() == QLatin1String("4");
            QTest::keyClick(Box, Qt::Key(key));
        });
        if (opened == QLatin1String("about"))
            Form->Tietoja1->trigger();
        else if (opened == QLatin1String("dialog"))
            Form->Laskemittakaava1->trigger();
        else
            Type(Form->EditKartalla, "1e309");
        QVERIFY(Seen.Seen);
        QVERIFY(Seen.OwnedByForm);
        QVERIFY(Seen.NoMinMax);
        QVERIFY(Seen.Closable);
        QVERIFY(Seen.CloseRefused);
        QVERIFY(Seen.BoxStays);
        QVERIFY(Seen.TypedKept);
        // Once the box is gone the window closes as before.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(Form->close());
    }

    void localeChangeRereadsTheSeparator()
    {
        // A separator no locale gives: only a fresh reading can replace it.
        SetDecimalSeparator('#');
        QEvent Change(QEvent::LocaleChange);
        QApplication::sendEvent(&*Form, &Change);
        QCOMPARE(DecimalSeparator(), SystemDecimalSeparator());
    }

    void exitClosesTheWindow()
    {
        // Exit's own shortcut, sent to the window with no menu open.
        KeyToWindow(Qt::Key_X, Qt::AltModifier);
        QVERIFY(!Form->isVisible());
    }
};

// Makes the QApplication that widgets need before any test runs. The .moc file is included after
// it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestFormMuunnos)
#include "tst_formmuunnos.moc"

// The tool windows as the main window keeps them: a closed one follows nothing and tells of no
// error, and catches up when opened again; the program asks the open ones before it ends; the
// program's keys work in every one of them.
#include "controls/ToolWindow.h"
#include "tests/support/ShownWindow.h"
#include "tools/area/FormAlaArkki.h"
#include "tools/copy/DialogKopio.h"
#include "tools/findscale/DialogMittakaava.h"
#include "tools/routecard/FormReitti.h"
#include "tools/scalebar/FormMittakaavajana.h"
#include "tools/slope/FormKaltevuus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace {

// A tool window whose answer to MayClose the test sets, counting the questions.
class TAskedWindow : public TToolWindow
{
public:
    using TToolWindow::TToolWindow;
    void Follow(const TFollowed &) override { }
    bool MayClose() override
    {
        ++Asked;
        return Answer;
    }
    bool Answer = true;
    int Asked = 0;
};

// Ctrl+Key as the user gives it, where the keyboard is now.
void Press(Qt::Key Key, Qt::KeyboardModifiers With = Qt::ControlModifier)
{
    QTest::keyClick(static_cast<QWidget *>(nullptr), Key, With);
}

} // namespace

class TestToolWindows : public QObject
{
    Q_OBJECT

    TShownForm Form;

    template <typename TWindow>
    TWindow *Tool() const
    {
        return Form->findChild<TWindow *>();
    }
    // Opens the tool of Key from the window that has the keyboard; the tool window then has it.
    [[nodiscard]] QWidget *OpenWith(Qt::Key Key)
    {
        Press(Key);
        QWidget *Active = nullptr;
        if (!QTest::qWaitFor([&] {
                Active = QApplication::activeWindow();
                return Active && Active != &*Form;
            }))
            return nullptr;
        return Active;
    }
    QString ScaleOf(const QWidget *Area) const
    {
        return Control<QLabel>(*Area, "LabelMittakaava")->text();
    }
    void TypeScale(const QString &Text)
    {
        Form->EditMittak->selectAll();
        QTest::keyClicks(Form->EditMittak, Text);
    }

private slots:
    void init() { QVERIFY(Form.Open()); }
    void cleanup()
    {
        for (TToolWindow *Tool : Form->findChildren<TToolWindow *>())
            Tool->hide();
        Form.Close();
    }

    // Closed, the area window keeps the scale it last showed and raises no error for a scale
    // whose square is beyond doubles; opened again it shows the scale in force.
    void ClosedWindowFollowsNothingAndCatchesUp()
    {
        QWidget *Area = OpenWith(Qt::Key_P);
        QVERIFY(Area);
        const QString Shown = ScaleOf(Area);
        QTest::keyClick(Area, Qt::Key_Escape);
        QTRY_VERIFY(!Area->isVisible());

        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&*Form));
        TypeScale(QStringLiteral("1e200"));
        QCOMPARE(ScaleOf(Area), Shown);
        QCOMPARE(Form.Errors().Take(), QStringList());
        TypeScale(QStringLiteral("50000"));
        QCOMPARE(ScaleOf(Area), Shown);

        QCOMPARE(OpenWith(Qt::Key_P), Area);
        QVERIFY2(ScaleOf(Area).contains(QStringLiteral("50")), qPrintable(ScaleOf(Area)));
        QVERIFY(ScaleOf(Area) != Shown);
        // Open, it follows at once.
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&*Form));
        TypeScale(QStringLiteral("1e200"));
        QCOMPARE(Form.Errors().Take().size(), 1);
    }

    // Opened again, each tool window has the keyboard in its first field, the one it had when
    // first opened, whatever had it when the window was closed (the route card reopened in
    // "Oma nopeus", and "42 Enter" became a speed of 42).
    void ReopenedInItsFirstField_data()
    {
        QTest::addColumn<int>("Key");
        QTest::newRow("Pinta-ala ja arkki") << int(Qt::Key_P);
        QTest::newRow("Kaltevuus") << int(Qt::Key_L);
        QTest::newRow("Reitti") << int(Qt::Key_R);
        QTest::newRow("Mittakaavajana") << int(Qt::Key_J);
    }
    void ReopenedInItsFirstField()
    {
        QFETCH(int, Key);
        QWidget *Tool = OpenWith(Qt::Key(Key));
        QVERIFY(Tool);
        QWidget *First = QApplication::focusWidget();
        QVERIFY(First && First->window() == Tool);
        // The last field that takes the keyboard ("Oma nopeus" in the route card, whose table
        // keeps Tab for its cells).
        QWidget *Last = nullptr;
        for (QWidget *Field : Tool->findChildren<QWidget *>())
            if ((Field->focusPolicy() & Qt::TabFocus) && Field->isVisible() && Field != First
                && !qobject_cast<QAbstractButton *>(Field))
                Last = Field;
        QVERIFY(Last);
        Last->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), Last);
        Tool->close();
        QTRY_VERIFY(!Tool->isVisible());
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&*Form));

        QCOMPARE(OpenWith(Qt::Key(Key)), Tool);
        QCOMPARE(QApplication::focusWidget(), First);
    }

    // The program ends (the main window destroyed) while a cell of the route card is being
    // edited: the edit ends while the card is whole (it crashed in the card's destruction).
    void EndsWithACellBeingEdited()
    {
        QWidget *Card = OpenWith(Qt::Key_R);
        QVERIFY(Card);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("42"));
        QVERIFY(QApplication::focusWidget() != nullptr);
        Form.Close();
        QVERIFY(Form.Open());
    }

    // Alt+X and the close of the main window ask each open tool window; one that says no keeps
    // the program running. A closed tool window is not asked.
    void QuitAsksTheOpenToolWindows_data()
    {
        QTest::addColumn<bool>("ByKey");
        QTest::newRow("Alt+X") << true;
        QTest::newRow("window closed") << false;
    }
    void QuitAsksTheOpenToolWindows()
    {
        QFETCH(bool, ByKey);
        auto *Open = new TAskedWindow(&*Form);
        auto *Closed = new TAskedWindow(&*Form);
        Closed->Answer = false;
        Open->show();
        QVERIFY(QTest::qWaitForWindowActive(Open));
        const auto Quit = [&] {
            if (ByKey)
                Press(Qt::Key_X, Qt::AltModifier);
            else
                Form->close();
        };

        Open->Answer = false;
        Quit();
        QCOMPARE(Open->Asked, 1);
        QVERIFY(Form->isVisible());
        QVERIFY(Open->isVisible());

        Open->Answer = true;
        QVERIFY(QTest::qWaitForWindowActive(Open));
        Quit();
        QCOMPARE(Open->Asked, 2);
        QCOMPARE(Closed->Asked, 0);
        QVERIFY(!Form->isVisible());
    }

    // Each of the program's keys, given in each tool window, does what it does from the main
    // window: opens its tool window (which then has the keyboard), its dialog (after which the
    // keyboard is back in the tool window it came from), or ends the program.
    void ProgramKeysInEveryToolWindow_data()
    {
        QTest::addColumn<int>("From");
        QTest::addColumn<int>("Key");
        QTest::addColumn<int>("Modifiers");
        QTest::addColumn<QString>("Does");
        const std::pair<Qt::Key, const char *> Windows[] = {
            { Qt::Key_P, "TFormAlaArkki" }, { Qt::Key_L, "TFormKaltevuus" },
            { Qt::Key_R, "TFormReitti" },   { Qt::Key_J, "TFormMittakaavajana" },
            { Qt::Key_K, "TFormKartta" },
        };
        const std::tuple<Qt::Key, Qt::KeyboardModifiers, const char *, const char *> Keys[] = {
            { Qt::Key_R, Qt::ControlModifier, "Ctrl+R", "TFormReitti" },
            { Qt::Key_L, Qt::ControlModifier, "Ctrl+L", "TFormKaltevuus" },
            { Qt::Key_J, Qt::ControlModifier, "Ctrl+J", "TFormMittakaavajana" },
            { Qt::Key_P, Qt::ControlModifier, "Ctrl+P", "TFormAlaArkki" },
            { Qt::Key_K, Qt::ControlModifier, "Ctrl+K", "TFormKartta" },
            { Qt::Key_M, Qt::ControlModifier, "Ctrl+M", "TDialogMittakaava" },
            { Qt::Key_T, Qt::ControlModifier, "Ctrl+T", "TDialogKopio" },
            { Qt::Key_X, Qt::AltModifier, "Alt+X", "quit" },
        };
        for (const auto &[From, Window] : Windows)
            for (const auto &[Key, Modifiers, Name, Does] : Keys)
                QTest::addRow("%s in %s", Name, Window)
                        << int(From) << int(Key) << int(Modifiers) << QString::fromLatin1(Does);
    }
    void ProgramKeysInEveryToolWindow()
    {
        QFETCH(int, From);
        QFETCH(int, Key);
        QFETCH(int, Modifiers);
        QFETCH(QString, Does);
        QWidget *Sender = OpenWith(Qt::Key(From));
        QVERIFY(Sender);
        QWidget *Focus = QApplication::focusWidget();
        QVERIFY(Focus && Focus->window() == Sender);

        if (Does == QLatin1String("quit")) {
            Press(Qt::Key(Key), Qt::KeyboardModifiers(Modifiers));
            QTRY_VERIFY(!Form->isVisible());
            return;
        }
        if (Does.startsWith(QLatin1String("TDialog"))) {
            // The dialog runs in its own loop: it is looked at and closed from there.
            QString Seen;
            auto *Poll = new QTimer(this);
            Poll->setInterval(20);
            connect(Poll, &QTimer::timeout, Poll, [Poll, &Seen] {
                QWidget *Dialog = QApplication::activeModalWidget();
                if (!Dialog || !Dialog->isVisible())
                    return;
                Poll->stop();
                Poll->deleteLater();
                Seen = QString::fromLatin1(Dialog->metaObject()->className());
                QTest::keyClick(Dialog, Qt::Key_Escape);
            });
            Poll->start();
            Press(Qt::Key(Key), Qt::KeyboardModifiers(Modifiers));
            QTRY_COMPARE(Seen, Does);
            QTRY_VERIFY(!QApplication::activeModalWidget());
            QTest::qWait(50);
            QTRY_COMPARE(QApplication::activeWindow(), Sender);
            return;
        }
        Press(Qt::Key(Key), Qt::KeyboardModifiers(Modifiers));
        QTRY_VERIFY(QApplication::activeWindow());
        QTRY_COMPARE(QString::fromLatin1(QApplication::activeWindow()->metaObject()->className()),
                     Does);
    }
};

QTEST_MAIN(TestToolWindows)
#include "tst_toolwindows.moc"

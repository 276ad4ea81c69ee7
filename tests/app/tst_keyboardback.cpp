// After a box or dialog closes, the keyboard is back in the window it was opened from: typed
// "42" goes into the tool window, never into the main window's scale (25000 -> 2500042).
#include "appobject/Application.h"
#include "controls/FileDialogs.h"
#include "tests/support/ShownWindow.h"
#include "tools/routecard/FormReitti.h"

#include <QApplication>
#include <QTimer>
#include <memory>

class TestKeyboardBack : public QObject, TToolFixture<TFormReitti>
{
    Q_OBJECT

public:
    TestKeyboardBack() : TToolFixture(Qt::Key_R) { }

private:
    // Esc in whichever box or dialog opens next, as a person closes it; true once pressed.
    static std::shared_ptr<bool> EscInTheNextBox()
    {
        auto Pressed = std::make_shared<bool>(false);
        auto *Poll = new QTimer;
        Poll->setInterval(20);
        QObject::connect(Poll, &QTimer::timeout, Poll, [Poll, Pressed] {
            QWidget *Box = QApplication::activeModalWidget();
            if (!Box || !Box->isVisible())
                return;
            Poll->deleteLater();
            Poll->stop();
            QTest::keyClick(Box->focusWidget() ? Box->focusWidget() : Box, Qt::Key_Escape);
            *Pressed = true;
        });
        Poll->start();
        return Pressed;
    }

private slots:
    void init()
    {
        QVERIFY(Form.Open());
        QVERIFY(Open());
    }
    void cleanup()
    {
        // The card's cell editor ends while the card is whole: the card's own destruction with
        // an editor open is not what this test is about.
        if (QWidget *Typed = QApplication::focusWidget())
            QTest::keyClick(Typed, Qt::Key_Escape);
        Window()->hide();
        Form.Close();
    }

    void TypedKeysGoToTheWindowTheBoxCameFrom_data()
    {
        QTest::addColumn<int>("Kind");
        QTest::newRow("error box from a tool window") << 0;
        QTest::newRow("message box of a tool window") << 1;
        QTest::newRow("save dialog (AskSaveFile)") << 2;
        QTest::newRow("open dialog (AskOpenFile)") << 3;
        QTest::newRow("route card: Alt+T, Esc") << 4;
    }
    void TypedKeysGoToTheWindowTheBoxCameFrom()
    {
        QFETCH(int, Kind);
        TFormReitti *Card = Window();
        QWidget *Field = QApplication::focusWidget();
        QVERIFY(Field && Field->window() == Card);
        const QString Scale = Form->EditMittak->text();

        const std::shared_ptr<bool> Closed = EscInTheNextBox();
        switch (Kind) {
        case 0: {
            // The real box, not the recorder's list.
            const TErrorReporter Recorder = SetErrorReporter(Form.Errors().Previous());
            ReportError(QStringLiteral("Levy on täynnä"));
            SetErrorReporter(Recorder);
            break;
        }
        case 1:
            ShowMessage(QStringLiteral("Viesti"), Card);
            break;
        case 2:
            QVERIFY(AskSaveFile(Card, QStringLiteral("Tallenna"), QStringLiteral("kortti.csv"),
                                QStringLiteral("CSV (*.csv)"))
                            .isEmpty());
            break;
        case 3:
            QVERIFY(AskOpenFile(Card, QStringLiteral("Avaa"), QStringLiteral("CSV (*.csv)"))
                            .isEmpty());
            break;
        case 4:
            QTest::keyClick(Card, Qt::Key_T, Qt::AltModifier);
            QTRY_VERIFY(*Closed);
            QTRY_VERIFY(!QApplication::activeModalWidget());
            break;
        }
        QVERIFY(*Closed);
        // Whatever the window system makes of the requests that came with the closing.
        QTest::qWait(50);
        QTRY_VERIFY(QApplication::activeWindow());
        QCOMPARE(QApplication::activeWindow(), Card);
        QCOMPARE(QApplication::focusWidget(), Field);
        QTest::keyClicks(nullptr, QStringLiteral("42"));
        QCOMPARE(Form->EditMittak->text(), Scale);
        if (auto *Typed = qobject_cast<QLineEdit *>(Field))
            QVERIFY2(Typed->text().contains(QStringLiteral("42")), qPrintable(Typed->text()));
    }
};

QTEST_MAIN(TestKeyboardBack)
#include "tst_keyboardback.moc"

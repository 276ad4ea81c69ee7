// The application object's texts: the title derived from the program file and the error box;
// the title row a box draws itself where Qt would draw its title bar.
#include "appobject/Application.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>

class TestAppObject : public QObject
{
    Q_OBJECT

private slots:
    // The directory goes, whether written with slashes or backslashes, and the name is cut at its
    // first dot. A name all in capitals keeps only the first one, while one in small letters stays
    // as it is.
    void title_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("installed") << "/usr/bin/mittakaava"
                                   << "mittakaava";
        QTest::newRow("upper case, extension") << "C:\\Ohjelmat\\MITTAKAAVA.EXE"
                                               << "Mittakaava";
        QTest::newRow("from the first dot") << "/opt/kartta.v2.bin"
                                            << "kartta";
        // Cutting at the first dot before dropping the directory would leave "/home/a" and lose
        // the program's name.
        QTest::newRow("dot in the directory only") << "/home/a.b/muunnin"
                                                   << "muunnin";
    }
    void title()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitleFor(path), title);
    }

    // The rows pin a rule by character order: a full stop is added only when the last character
    // sorts after the full stop (code 46). So "!" (33), ")" (41) and a blank (32) get none, while
    // "1" (49) and letters do.
    void errorBoxText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("full stop added") << "Floating point overflow"
                                         << "Floating point overflow.";
        QTest::newRow("empty stays empty") << ""
                                           << "";
        QTest::newRow("ends in full stop") << "Valmis."
                                           << "Valmis.";
        QTest::newRow("sorts before full stop") << "Virhe!"
                                                << "Virhe!";
        QTest::newRow("closing bracket") << "Virhe (1)"
                                         << "Virhe (1)";
        QTest::newRow("trailing blank") << "Virhe "
                                        << "Virhe ";
        QTest::newRow("digit sorts after") << "Virhe 1"
                                           << "Virhe 1.";
        // The slash, code 47, is the closest neighbour above the full stop, so this row fixes the
        // exact edge of the comparison.
        QTest::newRow("slash sorts after") << "a/b"
                                           << "a/b.";
    }
    void errorBoxText()
    {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QCOMPARE(ErrorBoxText(message), text);
    }

    // Guarded must let neither exception out: a standard one is reported by its own text, and a
    // thrown int, which has none, as "Unknown error".
    void reportingGoesToTheReplacedReporter()
    {
        QStringList Seen;
        const TErrorReporter Previous =
                SetErrorReporter([&](const QString &Message) { Seen.append(Message); });
        Guarded([] { throw std::runtime_error("Invalid floating point operation"); });
        Guarded([] { throw 42; });
        // Put back before the comparison, because a failing QCOMPARE returns at once and would
        // leave installed a reporter that refers to the dead local Seen.
        SetErrorReporter(Previous);
        QCOMPARE(Seen, (QStringList{ "Invalid floating point operation", "Unknown error" }));
    }

    // An error right after a box closed, before the window manager has made the window the box
    // gave the keyboard back to active again, is that window's error: its box belongs to it,
    // not to whichever window is found first.
    void boxOwnerIsTheWindowTheKeyboardWentBackTo()
    {
        QWidget Main, Tool;
        Main.show();
        Tool.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Tool));
        {
            // Its lifetime plays that of a box: leaving the block is the moment the keyboard goes
            // back to Tool.
            const TKeyboardReturn Back(&Tool);
        }
        // Recreates the gap in which no window is active, so BoxOwner can only answer from what it
        // remembered.
        QApplication::setActiveWindow(nullptr);
        QCOMPARE(QApplication::activeWindow(), nullptr);
        QCOMPARE(BoxOwner(), &Tool);
        // A remembered window that is no longer visible must not own a box; the answer falls to
        // the one still shown.
        Tool.hide();
        QCOMPARE(BoxOwner(), &Main);
    }

    // In place of a title bar with minimise and maximise: the title and a close button, above
    // everything else in the box, which is wide enough for the whole title.
    void boxTitleRow_data()
    {
        QTest::addColumn<bool>("messageBox");
        QTest::newRow("message box") << true;
        QTest::newRow("dialog") << false;
    }
    void boxTitleRow()
    {
        QFETCH(bool, messageBox);
        const QString Title = QStringLiteral("Laske mittakaava, pitkä otsikko rivin leveydeksi");
        std::unique_ptr<QDialog> Box;
        if (messageBox) {
            Box = std::make_unique<QMessageBox>(QMessageBox::Critical, Title, "Virhe.",
                                                QMessageBox::Ok);
        } else {
            // The line edit takes the grid's first cell, the very place the title needs, so the
            // check of positions below shows that existing content is moved down.
            Box = std::make_unique<QDialog>();
            Box->setWindowTitle(Title);
            auto *Grid = new QGridLayout(Box.get());
            Grid->addWidget(new QLineEdit(Box.get()), 0, 0);
        }
        AddBoxTitle(*Box);
        const Qt::WindowFlags Flags = Box->windowFlags();
        QVERIFY(Flags & Qt::FramelessWindowHint);
        QVERIFY(!(Flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        Box->show();
        QVERIFY(QTest::qWaitForWindowExposed(Box.get()));
        auto *Row = Box->findChild<QWidget *>(QStringLiteral("BoxTitle"));
        auto *Caption = Box->findChild<QLabel *>(QStringLiteral("BoxCaption"));
        auto *Close = Box->findChild<QToolButton *>(QStringLiteral("BoxClose"));
        // findChild gives null for a name it doesn't find, so this must come before the pointers
        // are used.
        QVERIFY(Row && Caption && Close);
        QCOMPARE(Caption->text(), Title);
        QVERIFY(Caption->width() >= Caption->sizeHint().width());
        // The row has to touch the box's left, top and right edges, with no layout margin around
        // it.
        QCOMPARE(Row->geometry(), QRect(0, 0, Box->width(), Row->height()));
        // Direct children only, since a deeper widget's y counts from its own parent and not from
        // the box. Hidden ones take no room and are skipped.
        for (QWidget *Child : Box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (Child != Row && Child->isVisible())
                QVERIFY2(Child->y() >= Row->height(), qPrintable(Child->objectName()));
        // The caption has to follow a title changed after the row was made, not keep a copy of the
        // first.
        Box->setWindowTitle(QStringLiteral("mittakaava"));
        QCOMPARE(Caption->text(), QStringLiteral("mittakaava"));

        // Closing by the button must count as an answer: the message box reports its only button,
        // OK, as clicked. For the plain dialog the cast gives null and hiding is all that is
        // checked.
        QTest::mouseClick(Close, Qt::LeftButton);
        QVERIFY(!Box->isVisible());
        if (auto *Message = qobject_cast<QMessageBox *>(Box.get()))
            QCOMPARE(Message->clickedButton(), Message->button(QMessageBox::Ok));
    }
};

// Creates the QApplication that the widgets need before the first test runs. The moc file is
// included after it because the Q_OBJECT class is defined in a .cpp and not in a header.
QTEST_MAIN(TestAppObject)
#include "tst_appobject.moc"

// What a screen reader gets from the tool windows through Qt's accessibility interfaces, the
// ones the AT-SPI bridge reads: each drop-down's name and value, before and after a change;
// the save dialog's file name read whole.
#include "controls/FileDialogs.h"
#include "tests/support/ShownWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QTimer>

namespace {

// The whole text as a reader reads it: run by run of its attributes, from offset 0 on, each
// run from the end of the one before (Orca 43's way).
QString ReadByRuns(QAccessibleTextInterface *Text)
{
    QString Read;
    int Offset = 0;
    for (int Guard = 0; Guard < 1000 && Offset < Text->characterCount(); ++Guard) {
        int Start = 0, End = 0;
        Text->attributes(Offset, &Start, &End);
        if (End <= Offset) {
            ++Offset; // an empty run: on to the next character
            continue;
        }
        Read += Text->text(Offset, End);
        Offset = End;
    }
    return Read;
}

} // namespace

class TestToolAccess : public QObject
{
    Q_OBJECT

    TShownForm Form;

    QWidget *OpenWith(Qt::Key Key)
    {
        QTest::keyClick(QApplication::focusWidget(), Key, Qt::ControlModifier);
        QWidget *Active = nullptr;
        const bool Opened = QTest::qWaitFor([&] {
            Active = QApplication::activeWindow();
            return Active && Active != &*Form;
        });
        return Opened ? Active : nullptr;
    }

private slots:
    void init() { QVERIFY(Form.Open()); }
    void cleanup()
    {
        for (QWidget *Tool : Form->findChildren<QDialog *>())
            Tool->hide();
        Form.Close();
    }

    // Focused, a drop-down says its name and its value ("Sääntö", "Naismith"); Down chooses the
    // next item and the new value is told.
    void DropDownsTellTheirValue_data()
    {
        QTest::addColumn<int>("Key");
        QTest::addColumn<QString>("Combo");
        QTest::newRow("Arkki") << int(Qt::Key_P) << QStringLiteral("CBArkki");
        QTest::newRow("Ruutu") << int(Qt::Key_J) << QStringLiteral("CBRuutu");
        QTest::newRow("Sääntö") << int(Qt::Key_R) << QStringLiteral("CBSaanto");
    }
    void DropDownsTellTheirValue()
    {
        QFETCH(int, Key);
        QFETCH(QString, Combo);
        QWidget *Tool = OpenWith(Qt::Key(Key));
        QVERIFY(Tool);
        auto *Box = Tool->findChild<QComboBox *>(Combo);
        QVERIFY(Box && !Box->isEditable() && Box->count() > 1);
        Box->setFocus();
        QAccessibleInterface *Face = QAccessible::queryAccessibleInterface(Box);
        QVERIFY(Face);
        QCOMPARE(Face->role(), QAccessible::ComboBox);
        QVERIFY(!Box->accessibleName().isEmpty());
        QCOMPARE(Face->text(QAccessible::Name), Box->accessibleName());
        QCOMPARE(Face->text(QAccessible::Value), Box->currentText());
        QAccessibleTextInterface *Text = Face->textInterface();
        QVERIFY2(Text, "no text: Orca finds no value for a combo box without one");
        QCOMPARE(ReadByRuns(Text), Box->currentText());
        // Selected whole, as it is shown: Orca speaks a changed text that comes in selected.
        int Start = -1, End = -1;
        Text->selection(0, &Start, &End);
        QCOMPARE(std::pair(Start, End), std::pair(0, int(Box->currentText().size())));
        QVERIFY(Face->state().collapsed);

        // (The text change it tells goes out only through a platform's bridge: scripts/orca-tabs
        // hears it.)
        const int Was = Box->currentIndex();
        QTest::keyClick(Box, Box->currentIndex() + 1 < Box->count() ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(Box->currentIndex() != Was);
        QCOMPARE(ReadByRuns(Text), Box->currentText());
    }

    // The proposed file name in the save dialog is read whole, the last character included.
    void SaveDialogFileNameReadWhole()
    {
        QWidget *Card = OpenWith(Qt::Key_R);
        QVERIFY(Card);
        const QString Proposed = QStringLiteral("mittakaava-1-25000.pdf");
        QString Read;
        QTimer::singleShot(0, [&Read, &Proposed] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            QWidget *Dialog = QApplication::activeModalWidget();
            for (QLineEdit *Name : Dialog->findChildren<QLineEdit *>())
                if (Name->text() == Proposed)
                    if (QAccessibleInterface *Face = QAccessible::queryAccessibleInterface(Name))
                        Read = ReadByRuns(Face->textInterface());
            QTest::keyClick(Dialog, Qt::Key_Escape);
        });
        AskSaveFile(Card, QStringLiteral("Tallenna"), Proposed, QStringLiteral("PDF (*.pdf)"));
        QCOMPARE(Read, Proposed);
    }
};

QTEST_MAIN(TestToolAccess)
#include "tst_toolaccess.moc"

// The window at the user's font: laid out, never clipped, resizable, placed on the screen.
#include "tests/support/FormControls.h"
#include "tests/support/ShownWindow.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// Every visible control lies inside its parent, and every visible label is wide and tall
// enough for its text; the list says what does not.
QStringList Clipped(const QMainWindow &Window)
{
    QStringList Faults;
    for (const QWidget *Child : Window.findChildren<QWidget *>()) {
        if (!Child->isVisible() || Child->isWindow())
            continue;
        const QString Name = Child->objectName();
        if (!Child->parentWidget()->rect().contains(Child->geometry()))
            Faults.append(Name + QStringLiteral(" outside its parent"));
        if (const auto *Label = qobject_cast<const QLabel *>(Child)) {
            QString Text = Label->text();
            Text.remove(u'&');
            const QSize Needed = Label->fontMetrics().size(Qt::TextSingleLine, Text);
            if (Label->contentsRect().width() < Needed.width()
                || Label->contentsRect().height() < Needed.height())
                Faults.append(Name + QStringLiteral(" narrower than its text"));
        }
        // The window's own controls; the hidden button is never seen, by design.
        if (Child->parentWidget() == Window.centralWidget()
            && Name != QLatin1String("ButtonSelectAll")
            && Child->height() < Child->minimumSizeHint().height())
            Faults.append(Name + QStringLiteral(" lower than it needs"));
    }
    return Faults;
}

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QuietOffscreenNotes(); }
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void atTheUsersFont_data()
    {
        QTest::addColumn<int>("points"); // 0: the default font
        QTest::newRow("default font") << 0;
        QTest::newRow("14 pt") << 14;
    }
    void atTheUsersFont()
    {
        QFETCH(int, points);
        const TScopedFont Font(points);
        TFormUnderTest Form;
        QVERIFY(ShowActive(Form));

        // The desktop's font, not one of the window's own.
        QCOMPARE(Form.EditKartalla->font(), QApplication::font());
        QCOMPARE(Clipped(Form), QStringList());

        // The hidden button stays inside the map field, under it.
        QVERIFY(Form.EditKartalla->geometry().contains(Form.ButtonSelectAll->geometry()));

        // Wider: the fields take the width; the units keep theirs.
        const int Field = Form.EditLuonnossa->width();
        const int Unit = Form.CBLuonnossaYks->width();
        Form.resize(Form.width() + 200, Form.height());
        QTRY_VERIFY(Form.EditLuonnossa->width() > Field + 50);
        QCOMPARE(Form.CBLuonnossaYks->width(), Unit);
        QVERIFY(Form.EditMittak->width() > Form.EditMittak->sizeHint().width());
        QCOMPARE(Clipped(Form), QStringList());

        // Smaller than the controls need: the window keeps their size.
        Form.resize(50, 20);
        QTRY_COMPARE(Form.size(), Form.minimumSize());
        QCOMPARE(Clipped(Form), QStringList());

        Form.showMaximized();
        QTRY_VERIFY(Form.width() >= Form.screen()->availableGeometry().width() - 20);
        QVERIFY(Form.EditLuonnossa->width() > Field + 50);
        QCOMPARE(Clipped(Form), QStringList());
    }

    // The longest texts the number format writes show whole, exponent included, in each
    // numeric field of the window as it opens (a shorter field shows "8.22894168466523E-5" as
    // "8.22894168466523", which reads as 8.2).
    void numbersShowWhole_data()
    {
        QTest::addColumn<int>("points"); // 0: the default font
        QTest::newRow("default font") << 0;
        QTest::newRow("14 pt") << 14;
    }
    void numbersShowWhole()
    {
        QFETCH(int, points);
        const TScopedFont Font(points);
        TFormUnderTest Form;
        QVERIFY(ShowActive(Form));
        for (TEditDouble *Field : { Form.EditMittak, Form.EditKartalla, Form.EditLuonnossa }) {
            QStyleOptionFrame Option;
            Option.initFrom(Field);
            Option.lineWidth =
                    Field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &Option, Field);
            // QLineEdit keeps 2 pixels on each side of the text inside its contents.
            const int Room = Field->style()
                                     ->subElementRect(QStyle::SE_LineEditContents, &Option, Field)
                                     .width()
                    - 4;
            for (const QString &Text :
                 { QStringLiteral("8.22894168466523E-5"), QStringLiteral("-8.88888888888888E-308"),
                   QStringLiteral("-4,44444444444444E-308") })
                QVERIFY2(Field->fontMetrics().horizontalAdvance(Text) <= Room,
                         qPrintable(QStringLiteral("%1: %2 needs %3 pixels of %4")
                                            .arg(Field->objectName(), Text)
                                            .arg(Field->fontMetrics().horizontalAdvance(Text))
                                            .arg(Room)));
        }
    }

    void largerFontGrowsTheControls()
    {
        TFormUnderTest Small;
        const TScopedFont Font(QApplication::font().pointSize() * 2);
        TFormUnderTest Large;
        QVERIFY(Large.EditKartalla->sizeHint().height()
                > Small.EditKartalla->sizeHint().height() * 3 / 2);
        QVERIFY(Large.minimumSizeHint().width() > Small.minimumSizeHint().width() * 3 / 2);
    }

    // At the stored place when the window fits on the screen there, else centred.
    void placeOnTheScreen_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("stored");
        // The screen of the offscreen platform is 800 pixels wide: at the default font the
        // window, wide enough for the longest numbers, no longer fits beside x = 322.
        QTest::newRow("fits") << 7 << true;
        QTest::newRow("too wide for the stored place") << 30 << false;
    }
    void placeOnTheScreen()
    {
        QFETCH(int, points);
        QFETCH(bool, stored);
        const TScopedFont Font(points);
        TFormUnderTest Form;
        const QRect Screen = QApplication::primaryScreen()->availableGeometry();
        if (stored) {
            QCOMPARE(Form.pos(), QPoint(322, 122));
        } else {
            QVERIFY(Form.width() > Screen.right() - 322);
            const QPoint Off = Form.frameGeometry().center() - Screen.center();
            QVERIFY2(Off.manhattanLength() <= 2, qPrintable(QString::number(Off.x())));
        }
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"

// "Tulosta mittakaavassa..." driven as a person drives it: opened by its key from the map
// window on a 300 dpi scan of a map at 1:25 000, the scale typed as the scale field reads it,
// the page count and the limits said live, the PDF saved; the keyboard back in the map window.
#include "language/Language.h"
#include "numtext/DoubleSt.h"
#include "tests/support/FormDriver.h"
#include "tests/support/ShownWindow.h"
#include "tools/map/DialogTulosta.h"
#include "tools/map/FormKartta.h"
#include "tools/map/MapView.h"
#include "tools/map/tests/TestMaps.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

class TestDialogTulosta : public QObject, TToolFixture<TFormKartta>
{
    Q_OBJECT

public:
    TestDialogTulosta() : TToolFixture(Qt::Key_K) { }

private:
    QTemporaryDir Dir;
    QString Scan;

    // Opens the dialog by its key in the map window and runs Check in it; the dialog is
    // closed with Esc afterwards.
    void InDialog(const std::function<void(TDialogTulosta &)> &Check)
    {
        bool Ran = false;
        QTimer::singleShot(0, this, [&] {
            auto *Dialog = qobject_cast<TDialogTulosta *>(QApplication::activeModalWidget());
            if (Dialog) {
                Check(*Dialog);
                Ran = true;
                QTest::keyClick(Dialog, Qt::Key_Escape);
                if (Dialog->isVisible())
                    Dialog->reject();
            }
        });
        QTest::keyClick(Window(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(Ran);
    }

    static void Type(TDialogTulosta &Dialog, const char *Field, const QString &Text)
    {
        auto *Edit = Dialog.findChild<QLineEdit *>(QLatin1String(Field));
        QVERIFY(Edit);
        Edit->selectAll();
        QTest::keyClick(Edit, Qt::Key_Delete);
        QTest::keyClicks(Edit, Text);
    }
    static QString Said(const TDialogTulosta &Dialog)
    {
        return Dialog.findChild<QLabel *>(QStringLiteral("LabelSivut"))->text();
    }

private slots:
    void initTestCase()
    {
        QuietOffscreenNotes();
        LoadDecimalSeparator();
        QVERIFY(Dir.isValid());
        Scan = Dir.filePath(QStringLiteral("scan.png"));
        QVERIFY(TestMaps::MakeScanPng(Scan));
    }
    void init()
    {
        QVERIFY(Form.Open(DecimalSeparator()));
        QVERIFY(ApplyStep(*Form, QStringLiteral("scale=25000")));
        QVERIFY(Open());
        QVERIFY(Window()->OpenFile(Scan, 1));
    }
    void cleanup() { Form.Close(); }

    // The key is the button's, and the button says it.
    void keyOfTheButton()
    {
        auto *Button = In<QPushButton>("ButtonTulosta");
        QCOMPARE(Button->text(), QStringLiteral("Tulosta mittakaavassa..."));
        QCOMPARE(Button->toolTip(),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P).toString(QKeySequence::NativeText));
    }

    // Shift and a drag on the map mark the part to print, which the dialog then offers first;
    // the view keeps its line (no point added) and a plain drag still pans.
    void draggedRectangle()
    {
        TMapView *View = Window()->View();
        const QPointF From = View->ToView(QPointF(200, 150)), To = View->ToView(QPointF(700, 600));
        const auto Send = [&](QEvent::Type Type, QPointF At, Qt::MouseButtons Buttons) {
            QMouseEvent Event(Type, At, View->mapToGlobal(At), Qt::LeftButton, Buttons,
                              Qt::ShiftModifier);
            QApplication::sendEvent(View, &Event);
        };
        Send(QEvent::MouseButtonPress, From, Qt::LeftButton);
        Send(QEvent::MouseMove, (From + To) / 2, Qt::LeftButton);
        Send(QEvent::MouseMove, To, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, To, Qt::NoButton);
        QVERIFY(Window()->Core().State().Points.empty());
        InDialog([&](TDialogTulosta &Dialog) {
            auto *Area = Dialog.findChild<QComboBox *>(QStringLiteral("CBAlue"));
            QCOMPARE(Area->currentText(), QStringLiteral("Rajattu alue (Vaihto+veto kartalla)"));
            const TMapRect &Chosen = Dialog.Core().State().Area;
            QVERIFY(std::abs(Chosen.X0 - 200) < 1 && std::abs(Chosen.Y0 - 150) < 1);
            QVERIFY(std::abs(Chosen.X1 - 700) < 1 && std::abs(Chosen.Y1 - 600) < 1);
            // 500 x 450 pixels at 300 dpi are 42.3 x 38.1 mm at 1:25 000.
            QVERIFY(std::abs(Dialog.Core().State().Layout.AreaWidthMm - 500 * 25.4 / 300) < 0.2);
            Area->setCurrentIndex(1);
            QCOMPARE(Dialog.Core().State().Area, (TMapRect{ 0, 0, 1200, 900 }));
        });
    }

    void pagesSaidLive()
    {
        const QString Pdf = Dir.filePath(QStringLiteral("scan-10000.pdf"));
        InDialog([&](TDialogTulosta &Dialog) {
            // The whole scan, 1200 x 900 pixels at 300 dpi, at its own 1:25 000 on one page.
            auto *Area = Dialog.findChild<QComboBox *>(QStringLiteral("CBAlue"));
            Area->setCurrentIndex(1);
            QCOMPARE(Dialog.Core().State().Scale, 25000.0);
            QVERIFY2(Said(Dialog).contains(QStringLiteral("1 sivu")), qPrintable(Said(Dialog)));
            QVERIFY2(Said(Dialog).contains(QStringLiteral("300 dpi")), qPrintable(Said(Dialog)));
            // 254 x 190.5 mm at 1:10 000: two pages across A4, one down.
            Type(Dialog, "EditMittakaava", QStringLiteral("1:10 000"));
            QCOMPARE(Dialog.Core().State().Scale, 10000.0);
            QVERIFY2(Said(Dialog).contains(QStringLiteral("2 sivua (2 × 1)")),
                     qPrintable(Said(Dialog)));
            // Landscape: 277 mm across, 166 down: one across, two down.
            Dialog.findChild<QCheckBox *>(QStringLiteral("CheckVaaka"))->setChecked(true);
            QVERIFY2(Said(Dialog).contains(QStringLiteral("2 sivua (1 × 2)")),
                     qPrintable(Said(Dialog)));
            Dialog.findChild<QCheckBox *>(QStringLiteral("CheckVaaka"))->setChecked(false);
            // A3 holds it whole.
            Dialog.findChild<QComboBox *>(QStringLiteral("CBPaperi"))->setCurrentIndex(1);
            QVERIFY2(Said(Dialog).contains(QStringLiteral("1 sivu")), qPrintable(Said(Dialog)));
            Dialog.findChild<QComboBox *>(QStringLiteral("CBPaperi"))->setCurrentIndex(0);
            // "25k" is read as the scale field reads it; a scale of 1:500 is 100+ pages.
            Type(Dialog, "EditMittakaava", QStringLiteral("25k"));
            QCOMPARE(Dialog.Core().State().Scale, 25000.0);
            Type(Dialog, "EditMittakaava", QStringLiteral("1:500"));
            QVERIFY2(Said(Dialog).contains(QStringLiteral("enintään 100")),
                     qPrintable(Said(Dialog)));
            QVERIFY(!Dialog.findChild<QPushButton *>(QStringLiteral("ButtonTallenna"))
                             ->isEnabled());
            // Blurred, said and allowed: 1:2500 enlarges the scan ten times (30 dpi on paper).
            Type(Dialog, "EditMittakaava", QStringLiteral("1:2500"));
            QVERIFY2(Said(Dialog).contains(QStringLiteral("sumeana")), qPrintable(Said(Dialog)));
            QVERIFY(Dialog.findChild<QPushButton *>(QStringLiteral("ButtonTallenna"))->isEnabled());
            Type(Dialog, "EditMittakaava", QStringLiteral("1:10000"));
            Type(Dialog, "EditMitattu", QStringLiteral("20"));
            QVERIFY2(Said(Dialog).contains(QStringLiteral("50–200 mm")), qPrintable(Said(Dialog)));
            Type(Dialog, "EditMitattu", QStringLiteral("100"));
            Dialog.SaveTo(Pdf);
        });
        QFile Saved(Pdf);
        QVERIFY(Saved.open(QIODevice::ReadOnly));
        QVERIFY(Saved.read(5) == "%PDF-");
        // The keyboard is back in the map window.
        QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == Window(); }));
    }

    // A PDF map is saved as the page's own drawing: the print holds no picture.
    void vectorPageSavedAsVectors()
    {
        const QString Map = Dir.filePath(QStringLiteral("page.pdf"));
        const QString Pdf = Dir.filePath(QStringLiteral("page-50000.pdf"));
        QVERIFY(TestMaps::MakePdf(Map));
        QVERIFY(Window()->OpenFile(Map, 1));
        InDialog([&](TDialogTulosta &Dialog) {
            Dialog.findChild<QComboBox *>(QStringLiteral("CBAlue"))->setCurrentIndex(1);
            // The A4 page at half its size: one page.
            Type(Dialog, "EditMittakaava", QStringLiteral("1:50 000"));
            QVERIFY2(Said(Dialog).contains(QStringLiteral("1 sivu")), qPrintable(Said(Dialog)));
            Dialog.SaveTo(Pdf);
        });
        QProcess Images;
        Images.start(QStringLiteral("pdfimages"), { QStringLiteral("-list"), Pdf });
        QVERIFY(Images.waitForFinished(60000));
        QCOMPARE(Images.exitCode(), 0);
        // Its two lines of headings only.
        const QStringList Lines =
                QString::fromUtf8(Images.readAllStandardOutput()).trimmed().split(u'\n');
        QCOMPARE(Lines.size(), 2);
    }
};

QTEST_MAIN(TestDialogTulosta)
#include "tst_dialogtulosta.moc"

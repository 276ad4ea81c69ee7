// Where a tool window opens: beside the main window, never over the scale it follows.
#include "controls/ToolWindow.h"

#include <QTest>

class TestToolWindow : public QObject
{
    Q_OBJECT

private slots:
    void PlacedBesideTheMainWindow_data()
    {
        QTest::addColumn<QRect>("Main");
        QTest::addColumn<QSize>("Frame");
        QTest::addColumn<QRect>("Screen");
        QTest::addColumn<bool>("Placed");
        QTest::addColumn<QPoint>("At");
        const QRect Screen(0, 0, 1920, 1080);
        QTest::newRow("right") << QRect(322, 122, 506, 141) << QSize(400, 300) << Screen << true
                               << QPoint(836, 122);
        QTest::newRow("left: no room right") << QRect(1400, 122, 506, 141) << QSize(400, 300)
                                             << Screen << true << QPoint(992, 122);
        QTest::newRow("below: no room either side") << QRect(300, 100, 1400, 141) << QSize(400, 300)
                                                    << Screen << true << QPoint(300, 249);
        QTest::newRow("above") << QRect(300, 700, 1400, 300) << QSize(400, 300) << Screen << true
                               << QPoint(300, 392);
        QTest::newRow("nowhere: left where the window system puts it")
                << QRect(0, 0, 1920, 1080) << QSize(400, 300) << Screen << false << QPoint();
        QTest::newRow("second screen") << QRect(2000, 100, 506, 141) << QSize(400, 300)
                                       << QRect(1920, 0, 1920, 1080) << true << QPoint(2514, 100);
    }
    void PlacedBesideTheMainWindow()
    {
        QFETCH(QRect, Main);
        QFETCH(QSize, Frame);
        QFETCH(QRect, Screen);
        QFETCH(bool, Placed);
        QFETCH(QPoint, At);
        const std::optional<QPoint> Got = TToolWindow::PlaceBeside(Main, Frame, Screen);
        QCOMPARE(Got.has_value(), Placed);
        if (Placed) {
            QCOMPARE(*Got, At);
            QVERIFY(!QRect(*Got, Frame).intersects(Main));
        }
    }
};

QTEST_MAIN(TestToolWindow)
#include "tst_toolwindow.moc"

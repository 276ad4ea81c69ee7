// Where a tool window opens: beside the main window, never over the scale it follows.
#include "controls/ToolWindow.h"

#include <QTest>
#include <algorithm>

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

    // Where PlaceTool puts one window among the open ones: the frame it gets.
    void PlacedAmongTheOpenWindows_data()
    {
        QTest::addColumn<QRect>("Main");
        QTest::addColumn<QList<QRect>>("Open");
        QTest::addColumn<QSize>("Frame");
        QTest::addColumn<QRect>("Screen");
        QTest::addColumn<QRect>("Placed");
        const QRect Screen(0, 0, 1920, 1080);
        const QRect Main(322, 122, 506, 141);
        QTest::newRow("right of the main window")
                << Main << QList<QRect>() << QSize(400, 300) << Screen << QRect(836, 122, 400, 300);
        QTest::newRow("right taken by a tool window: below the main window")
                << Main << QList<QRect>{ QRect(836, 122, 400, 300) } << QSize(400, 300) << Screen
                << QRect(322, 271, 400, 300);
        QTest::newRow("around the main window taken: beside the open window")
                << QRect(0, 0, 1280, 300) << QList<QRect>{ QRect(0, 308, 400, 300) }
                << QSize(400, 300) << QRect(0, 0, 1280, 800) << QRect(408, 308, 400, 300);
        QTest::newRow("the scale bar over the main window at 1:1 size: beside it")
                << Main << QList<QRect>() << QSize(774, 720) << Screen << QRect(836, 122, 774, 720);
        QTest::newRow("no room: cascaded from the main window's corner")
                << QRect(0, 0, 1280, 800) << QList<QRect>() << QSize(400, 300)
                << QRect(0, 0, 1280, 800) << QRect(32, 32, 400, 300);
        QTest::newRow("no room: off the corner of the window cascaded before")
                << QRect(0, 0, 1280, 800) << QList<QRect>{ QRect(32, 32, 400, 300) }
                << QSize(400, 300) << QRect(0, 0, 1280, 800) << QRect(64, 64, 400, 300);
        QTest::newRow("no room: cascaded, kept on the screen")
                << QRect(1000, 600, 280, 200) << QList<QRect>() << QSize(1200, 700)
                << QRect(0, 0, 1280, 800) << QRect(80, 100, 1200, 700);
        QTest::newRow("larger than the screen: shrunk to its free area")
                << Main << QList<QRect>() << QSize(2000, 1200) << QRect(0, 30, 1920, 1050)
                << QRect(0, 30, 1920, 1050);
        // The real windows on a 1280x800 screen: the scale bar finds no free place once the
        // area window is below the main window; it goes where it covers the least of the area
        // window and none of the main window, not over the main window as a cascade would.
        QTest::newRow("no free place: the main window left whole")
                << QRect(323, 142, 506, 141) << QList<QRect>{ QRect(322, 296, 486, 271) }
                << QSize(698, 308) << QRect(0, 0, 1280, 800) << QRect(582, 492, 698, 308);
        QTest::newRow("the free place nearest the main window")
                << QRect(400, 300, 480, 200) << QList<QRect>{ QRect(888, 300, 392, 200) }
                << QSize(500, 250) << QRect(0, 0, 1280, 800) << QRect(400, 508, 500, 250);
    }
    void PlacedAmongTheOpenWindows()
    {
        QFETCH(QRect, Main);
        QFETCH(QList<QRect>, Open);
        QFETCH(QSize, Frame);
        QFETCH(QRect, Screen);
        QFETCH(QRect, Placed);
        QCOMPARE(TToolWindow::PlaceTool(Main, Open, Frame, Screen), Placed);
    }

    // The four tool windows that follow the main window, opened in turn on a 1280x800 screen at
    // the sizes they have at 100 %: each on the screen and no larger than it (shrunk only as a
    // cascade needs), none over the main
    // window or one opened before while there is room; the one that finds none cascaded, its
    // corner on no other window's. Small windows all find room.
    void FourToolWindows_data()
    {
        QTest::addColumn<QList<QSize>>("Frames");
        QTest::addColumn<int>("WithRoom");
        QTest::newRow("areas, slope, route card, scale bar")
                << QList<QSize>{ { 430, 360 }, { 380, 260 }, { 720, 400 }, { 774, 720 } } << 2;
        QTest::newRow("four small windows")
                << QList<QSize>{ { 300, 200 }, { 300, 200 }, { 300, 200 }, { 300, 200 } } << 4;
        QTest::newRow("four windows larger than the screen")
                << QList<QSize>{ { 1400, 900 }, { 1400, 900 }, { 1400, 900 }, { 1400, 900 } } << 0;
    }
    void FourToolWindows()
    {
        QFETCH(QList<QSize>, Frames);
        QFETCH(int, WithRoom);
        const QRect Screen(0, 0, 1280, 800);
        const QRect Main(322, 122, 506, 141);
        QList<QRect> Open;
        for (const QSize &Frame : Frames) {
            const QRect Placed = TToolWindow::PlaceTool(Main, Open, Frame, Screen);
            QVERIFY(Screen.contains(Placed));
            QVERIFY(Frame.boundedTo(Screen.size()).expandedTo(Placed.size())
                    == Frame.boundedTo(Screen.size()));
            QVERIFY(Placed.width() >= 200 && Placed.height() >= 200);
            const bool Covers = Placed.intersects(Main)
                    || std::any_of(Open.cbegin(), Open.cend(),
                                   [&](const QRect &Other) { return Placed.intersects(Other); });
            QCOMPARE(Covers, Open.size() >= WithRoom);
            for (const QRect &Other : Open)
                QVERIFY(Other.topLeft() != Placed.topLeft());
            Open.append(Placed);
        }
    }
};

QTEST_MAIN(TestToolWindow)
#include "tst_toolwindow.moc"

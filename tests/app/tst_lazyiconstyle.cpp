// The style that makes the menu bar's overflow icon on first use: the same pixels as the base
// style's icon, and every other request answered by the base style.
#include "program/LazyIconStyle.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

class TestLazyIconStyle : public QObject
{
    Q_OBJECT

private slots:
    void IconHasTheBaseStylesPixels()
    {
        TLazyIconStyle Style(QStyleFactory::create(QStringLiteral("fusion")));
        QCOMPARE(Style.objectName(), QStringLiteral("fusion"));
        for (const auto Which : { QStyle::SP_ToolBarHorizontalExtensionButton,
                                  QStyle::SP_ToolBarVerticalExtensionButton }) {
            const QIcon Lazy = Style.standardIcon(Which);
            const QIcon Made = Style.baseStyle()->standardIcon(Which);
            QVERIFY(!Lazy.isNull());
            QCOMPARE(Lazy.availableSizes(), Made.availableSizes());
            for (const int Size : { 12, 16, 32 }) {
                QCOMPARE(Lazy.actualSize(QSize(Size, Size)), Made.actualSize(QSize(Size, Size)));
                QCOMPARE(Lazy.pixmap(Size).toImage(), Made.pixmap(Size).toImage());
                QCOMPARE(Lazy.pixmap(QSize(Size, Size), 2.0).toImage(),
                         Made.pixmap(QSize(Size, Size), 2.0).toImage());
            }
        }
        // Any other icon is the base style's own.
        QCOMPARE(
                Style.standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage(),
                Style.baseStyle()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage());
    }

    void MenuBarOverflowButtonPaintsTheSame()
    {
        auto *Style = new TLazyIconStyle(QStyleFactory::create(QStringLiteral("fusion")));
        QApplication::setStyle(Style);
        QMainWindow Window;
        auto *Menu = Window.menuBar()->addMenu(QStringLiteral("&Muunnos"));
        Menu->addAction(QStringLiteral("&Lopeta"));
        auto *Button =
                Window.menuBar()->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(Button);
        const QIcon Made =
                Style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QCOMPARE(Button->icon().pixmap(16).toImage(), Made.pixmap(16).toImage());
        // The icon outlives its style harmlessly: empty once the style is gone.
        const QIcon Kept = Style->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton);
        QApplication::setStyle(QStringLiteral("fusion"));
        QVERIFY(Kept.pixmap(16).isNull());
    }
};

QTEST_MAIN(TestLazyIconStyle)
#include "tst_lazyiconstyle.moc"

// The application object's texts: the title derived from the program file and the error box.
#include "Application.h"

#include <QTest>

class TestAppObject : public QObject
{
    Q_OBJECT

private slots:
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
        QTest::newRow("dot in the directory only") << "/home/a.b/muunnin"
                                                   << "muunnin";
    }
    void title()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitleFor(path), title);
    }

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
        QTest::newRow("slash sorts after") << "a/b"
                                           << "a/b.";
    }
    void errorBoxText()
    {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QCOMPARE(ErrorBoxText(message), text);
    }

    void reportingGoesToTheReplacedReporter()
    {
        QStringList Seen;
        const TErrorReporter Previous =
                SetErrorReporter([&](const QString &Message) { Seen.append(Message); });
        Guarded([] { throw std::runtime_error("Invalid floating point operation"); });
        Guarded([] { throw 42; });
        SetErrorReporter(Previous);
        QCOMPARE(Seen, (QStringList{ "Invalid floating point operation", "Unknown error" }));
    }
};

QTEST_GUILESS_MAIN(TestAppObject)
#include "tst_appobject.moc"

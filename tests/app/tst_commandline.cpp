// The program's command line, run as a user runs it: without a display, in three languages.
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

struct TRun
{
    int Status = -1;
    bool Crashed = false;
    QString Out, Err;
};

// The user's environment without a display or a chosen platform, in the language of Lang.
QProcessEnvironment WithoutDisplay(const QString &Lang)
{
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    for (const char *Name :
         { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES" })
        Env.remove(QString::fromLatin1(Name));
    Env.insert(QStringLiteral("LANG"), Lang);
    // No session bus either, so that nothing is started that outlives the run.
    Env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=/nonexistent/mittakaava-test"));
    return Env;
}

TRun Run(const QStringList &Arguments, const QProcessEnvironment &Env)
{
    QProcess Program;
    Program.setProcessEnvironment(Env);
    Program.start(QStringLiteral(MITTAKAAVA_PROGRAM), Arguments);
    TRun Result;
    if (!Program.waitForFinished(30000)) {
        Program.kill();
        Program.waitForFinished();
        return Result;
    }
    Result.Status = Program.exitCode();
    Result.Crashed = Program.exitStatus() == QProcess::CrashExit;
    Result.Out = QString::fromUtf8(Program.readAllStandardOutput());
    Result.Err = QString::fromUtf8(Program.readAllStandardError());
    return Result;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void withoutDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out"); // the start of standard output
        // Where the program says why it ends: the end of standard error for status 2 (Qt may
        // warn before, while the application object is made), some line of it for status 1.
        QTest::addColumn<QString>("err");

        const QString Version = QStringLiteral("mittakaava " MITTAKAAVA_VERSION "\n");
        QTest::newRow("--help") << QStringList{ "--help" } << "C" << 0
                                << "Käyttö: mittakaava [valitsimet] [TIEDOSTO]\n"
                                << "";
        // The language follows the user's: Swedish, English, Finnish for everything else.
        const QString Finnish = QStringLiteral("Käyttö: mittakaava [valitsimet] [TIEDOSTO]\n");
        const QString Swedish = QStringLiteral("Användning: mittakaava [flaggor] [FIL]\n");
        const QString English = QStringLiteral("Usage: mittakaava [options] [FILE]\n");
        QTest::newRow("-h, fi_FI") << QStringList{ "-h" } << "fi_FI.UTF-8" << 0 << Finnish << "";
        QTest::newRow("-h, sv_FI") << QStringList{ "-h" } << "sv_FI.UTF-8" << 0 << Swedish << "";
        QTest::newRow("-h, en_US") << QStringList{ "-h" } << "en_US.UTF-8" << 0 << English << "";
        QTest::newRow("-h, de_DE") << QStringList{ "-h" } << "de_DE.UTF-8" << 0 << Finnish << "";
        QTest::newRow("--version") << QStringList{ "--version" } << "C" << 0 << Version << "";
        QTest::newRow("-v after Qt's -style")
                << QStringList{ "-style", "Fusion", "-v" } << "C" << 0 << Version << "";
        // What Qt leaves of the command line once it has taken its own options.
        QTest::newRow("unknown option")
                << QStringList{ "-platform", "offscreen", "-style", "Fusion", "--bogus" } << "C"
                << 2 << ""
                << "mittakaava: tuntematon valitsin \"--bogus\"\n"
                   "Katso lisätietoja komennolla \"mittakaava --help\".\n";
        QTest::newRow("unknown option, English")
                << QStringList{ "-platform", "offscreen", "-x" } << "en_US.UTF-8" << 2 << ""
                << "mittakaava: unknown option \"-x\"\n"
                   "Try \"mittakaava --help\" for more information.\n";
        // One argument is a map file to show; a second one is refused.
        QTest::newRow("an argument")
                << QStringList{ "-platform", "offscreen", "kartta.png", "kartta" } << "C" << 2 << ""
                << "mittakaava: ylimääräinen argumentti \"kartta\"\n"
                   "Katso lisätietoja komennolla \"mittakaava --help\".\n";
        // The X11 platform's option, which the offscreen platform does not take.
        QTest::newRow("another platform's option")
                << QStringList{ "-platform", "offscreen", "-display", ":0" } << "C" << 2 << ""
                << "mittakaava: tuntematon valitsin \"-display\"\n"
                   "Katso lisätietoja komennolla \"mittakaava --help\".\n";
        // The scale bar's options go with --scale-bar only, and say so without a display too.
        QTest::newRow("a scale bar's option alone")
                << QStringList{ "--output", "a.pdf" } << "C" << 2 << ""
                << "mittakaava: valitsin \"--output\" kuuluu komentoon --scale-bar\n"
                   "Katso lisätietoja komennolla \"mittakaava --help\".\n";
        QTest::newRow("a scale bar's option alone, English")
                << QStringList{ "-platform", "offscreen", "--square=1km" } << "en_US.UTF-8" << 2
                << ""
                << "mittakaava: the option \"--square\" belongs to the command --scale-bar\n"
                   "Try \"mittakaava --help\" for more information.\n";
        // With --scale-bar nothing else is taken, Qt's options included: one line.
        QTest::newRow("--scale-bar with Qt's option")
                << QStringList{ "--scale-bar",        "25k",    "--output",
                                "/nonexistent/a.pdf", "-style", "Fusion" }
                << "C" << 2 << ""
                << "mittakaava: tuntematon valitsin \"-style\"\n";
        QTest::newRow("--scale-bar with an argument")
                << QStringList{ "--scale-bar=25k", "--output=/nonexistent/a.pdf", "kartta" } << "C"
                << 2 << ""
                << "mittakaava: ylimääräinen argumentti \"kartta\"\n";
        QTest::newRow("--scale-bar, --help first")
                << QStringList{ "--scale-bar", "25k", "--help" } << "C" << 0
                << "Käyttö: mittakaava [valitsimet] [TIEDOSTO]\n"
                << "";
        QTest::newRow("no display")
                << QStringList{} << "C" << 1 << ""
                << "mittakaava: näyttöä ei ole (DISPLAY ja WAYLAND_DISPLAY puuttuvat)";
        // Only Qt tells its options from unknown ones, and it needs a display to start.
        QTest::newRow("unknown option without a display")
                << QStringList{ "--bogus" } << "C" << 1 << ""
                << "mittakaava: näyttöä ei ole (DISPLAY ja WAYLAND_DISPLAY puuttuvat)";
        QTest::newRow("no display, English")
                << QStringList{ "-style", "Fusion" } << "en_US.UTF-8" << 1 << ""
                << "mittakaava: no display";
        // A platform was chosen, but it finds no display: Qt's fatal error ends the program
        // without an abort.
        QTest::newRow("chosen platform without a display")
                << QStringList{ "-platform", "xcb" } << "C" << 1 << ""
                << "";
    }
    void withoutDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, lang);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);

        const TRun Result = Run(arguments, WithoutDisplay(lang));
        QVERIFY2(!Result.Crashed, qPrintable(Result.Err));
        QCOMPARE(Result.Status, status);
        QCOMPARE(Result.Out.left(out.size()), out);
        if (status == 2)
            QVERIFY2(Result.Err.endsWith(err), qPrintable(Result.Err));
        else
            QVERIFY2(Result.Err.contains(err), qPrintable(Result.Err));
        if (status == 0)
            QCOMPARE(Result.Err, QString());
        else
            QCOMPARE(Result.Out, QString());
        // One line says why the window cannot open, the last one.
        if (status == 1) {
            const QStringList Lines = Result.Err.trimmed().split(u'\n');
            QVERIFY2(Lines.last().startsWith(QStringLiteral("mittakaava: ")),
                     qPrintable(Result.Err));
            QVERIFY(!Result.Err.contains(QStringLiteral("einstall")));
        }
    }

    // --help and the manual page name every option of the program, in each language.
    void helpAndManualNameEveryOption()
    {
        QFile Page(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../data/mittakaava.1"));
        QVERIFY(Page.open(QIODevice::ReadOnly));
        const QString Manual = QString::fromUtf8(Page.readAll()).remove(u'\\');
        for (const char *Lang : { "C", "sv_FI.UTF-8", "en_US.UTF-8" }) {
            const TRun Help = Run({ "--help" }, WithoutDisplay(QString::fromLatin1(Lang)));
            QCOMPARE(Help.Status, 0);
            for (const char *Option : { "--help", "--version", "--scale-bar", "--output", "--paper",
                                        "--measured", "--unit", "--square" }) {
                QVERIFY2(Help.Out.contains(QLatin1String(Option)), Option);
                QVERIFY2(Manual.contains(QLatin1String(Option)), Option);
            }
        }
    }

    // Qt's own options, with their values or without, choose the platform and more, and the
    // window opens on it.
    void qtsOptionsOpenTheWindow()
    {
        QProcess Program;
        Program.setProcessEnvironment(WithoutDisplay(QStringLiteral("C")));
        Program.start(QStringLiteral(MITTAKAAVA_PROGRAM),
                      { "-platform", "offscreen", "--style", "Fusion", "-reverse", "-qwindowtitle",
                        "Kartta", "-stylesheet=" });
        QVERIFY(Program.waitForStarted());
        // Running a while later: the command line let it through and the window is open.
        QVERIFY2(!Program.waitForFinished(2000), Program.readAllStandardError().constData());
        Program.kill();
        Program.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"

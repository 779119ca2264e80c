// The program's start-up, log file and crash hook, seen from outside: each case
// runs the real start-up in a child process with its own data and settings folders.
#include "test_paths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class StartupTest : public QObject
{
    Q_OBJECT

    struct Run
    {
        int exitCode = 0;
        QProcess::ExitStatus status = QProcess::NormalExit;
        QString out, err;
    };

    QTemporaryDir home;
    // The platform the probe runs on: offscreen, with a screen of its own where a test gives one.
    QString platform;

    QString dataDir() const { return home.path() + QStringLiteral("/data/Quellin/VelmarGNSS/"); }
    QString configFile() const { return home.path() + QStringLiteral("/config/Quellin/VelmarGNSS.conf"); }

    Run probe(const QStringList &args = {}, const QString &dataHome = {}, const QString &loggingRules = {})
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!loggingRules.isEmpty())
            env.insert(QStringLiteral("QT_LOGGING_RULES"), loggingRules);
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.isEmpty() ? home.path() + QStringLiteral("/data") : dataHome);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        process.setProcessEnvironment(env);
        process.start(paths::probe(), args);
        if (!process.waitForFinished(60000))
            qFatal("the probe did not finish");
        return {process.exitCode(), process.exitStatus(), QString::fromLocal8Bit(process.readAllStandardOutput()),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    // The probe on the offscreen platform with one screen of that geometry.
    Run probeOnScreen(const QRect &screen, const QStringList &args)
    {
        const QString file = home.path() + QStringLiteral("/screen.json");
        QFile config(file);
        if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("could not write the screen's configuration");
        config.write(QStringLiteral(R"({"screens": [{"name": "one", "x": %1, "y": %2, "width": %3, "height": %4}]})")
                         .arg(screen.x()).arg(screen.y()).arg(screen.width()).arg(screen.height()).toUtf8());
        config.close();
        platform = QStringLiteral("offscreen:configfile=") + file;
        return probe(args);
    }

    // A rectangle the probe printed as "NAME x y width height".
    static QRect shown(const QString &out, const char *name)
    {
        const QRegularExpression line(QStringLiteral("^%1 (-?\\d+) (-?\\d+) (\\d+) (\\d+)$").arg(QLatin1String(name)),
                                      QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = line.match(out);
        return match.hasMatch() ? QRect(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                                        match.captured(4).toInt())
                                : QRect();
    }

    QStringList logLines(const QString &file = {}) const
    {
        QFile log(file.isEmpty() ? dataDir() + QStringLiteral("log.txt") : file);
        if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        QStringList lines = QString::fromLocal8Bit(log.readAll()).split(u'\n');
        if (lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

private slots:
    void init()
    {
        platform = QStringLiteral("offscreen");
        QDir(home.path()).removeRecursively();
        QDir().mkpath(home.path());
    }

    // Every start applies the stored style, stored as Material when absent. A
    // page that takes its controls without naming a style shows it: the probe
    // prints the document that implements its control, in the style's folder.
    void theStoredStyleIsAppliedAtEveryStart_data()
    {
        QTest::addColumn<QString>("stored"); // empty: no key yet
        QTest::addColumn<QString>("style");
        QTest::newRow("first start stores Material") << QString() << QStringLiteral("Material");
        QTest::newRow("a style stored earlier") << QStringLiteral("Universal") << QStringLiteral("Universal");
    }

    void theStoredStyleIsAppliedAtEveryStart()
    {
        QFETCH(QString, stored);
        QFETCH(QString, style);
        if (!stored.isEmpty())
            QSettings(configFile(), QSettings::IniFormat).setValue("style", stored);
        const QStringList page{QStringLiteral("--url"), paths::testData(QStringLiteral("/StyleWindow.qml")),
                               QStringLiteral("--control-style")};
        static const QRegularExpression control(QStringLiteral(R"(^control \S*/Controls/(\w+)/Button\.qml$)"),
                                                QRegularExpression::MultilineOption);
        for (int start = 1; start <= 2; ++start) {
            const Run run = probe(page);
            QCOMPARE(run.exitCode, 0);
            QVERIFY2(run.out.contains(QStringLiteral("style ") + style + u'\n'), qPrintable(run.out));
            const QRegularExpressionMatch shown = control.match(run.out);
            QVERIFY2(shown.hasMatch(), qPrintable(run.out));
            QCOMPARE(shown.captured(1), style);
            QCOMPARE(QSettings(configFile(), QSettings::IniFormat).value("style").toString(), style);
        }
    }

    // The interface draws with the bundled font, regular and bold, on any
    // machine: the application's font and a control's both resolve to it.
    void theInterfaceDrawsWithTheBundledFont()
    {
        const Run run = probe({QStringLiteral("--url"), paths::testData(QStringLiteral("/StyleWindow.qml")),
                               QStringLiteral("--fonts")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains(QStringLiteral("font application Liberation Sans\n")), qPrintable(run.out));
        QVERIFY2(run.out.contains(QStringLiteral("font control Liberation Sans\n")), qPrintable(run.out));
        QVERIFY2(run.out.contains(QStringLiteral("font bold Liberation Sans Bold\n")), qPrintable(run.out));
    }

    // The window opens at its size where the screen's free area holds it,
    // centred there; on a smaller screen it takes that area, frame and all,
    // so the title bar and both ends of the toolbar stay on the screen. Its
    // minimum size stays.
    void theWindowLiesOnItsScreen_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QSize>("size"); // the window's, centred; none: it fills the screen
        QTest::addColumn<QSize>("minimum");
        QTest::newRow("laptop 1280x800") << QRect(0, 0, 1280, 800) << QSize() << QSize(640, 480);
        QTest::newRow("laptop 1366x768") << QRect(0, 0, 1366, 768) << QSize() << QSize(640, 480);
        QTest::newRow("laptop 1280x720 beside another screen") << QRect(1920, 0, 1280, 720) << QSize() << QSize(640, 480);
        QTest::newRow("portrait tablet 800x1280") << QRect(0, 0, 800, 1280) << QSize() << QSize(480, 640);
        QTest::newRow("desktop 1920x1080") << QRect(0, 0, 1920, 1080) << QSize(1380, 820) << QSize(640, 480);
        QTest::newRow("portrait desktop 1080x1920") << QRect(0, 0, 1080, 1920) << QSize(820, 1380) << QSize(480, 640);
    }

    void theWindowLiesOnItsScreen()
    {
        QFETCH(QRect, screen);
        QFETCH(QSize, size);
        QFETCH(QSize, minimum);
        const Run run = probeOnScreen(screen, {QStringLiteral("--geometry")});
        QCOMPARE(run.exitCode, 0);
        const QRect free = shown(run.out, "screen"), window = shown(run.out, "window"), frame = shown(run.out, "frame");
        QCOMPARE(free, screen);
        QVERIFY2(screen.contains(frame), qPrintable(run.out));
        if (size.isValid()) {
            QVERIFY2(window.size() == size, qPrintable(run.out));
            QVERIFY2((frame.center() - screen.center()).manhattanLength() <= 2, qPrintable(run.out));
        } else {
            QVERIFY2(frame == screen, qPrintable(run.out));
        }
        QVERIFY2(run.out.contains(QStringLiteral("minimum %1 %2\n").arg(minimum.width()).arg(minimum.height())),
                 qPrintable(run.out));
    }

    // A screen smaller than the minimum size: the window, and its minimum
    // with it, take the screen's free area, frame and all, so no part of it
    // runs under a panel or off the screen.
    void onAScreenSmallerThanTheMinimumTheWindowTakesItsFreeArea()
    {
        const QRect screen(0, 0, 600, 400);
        const Run run = probeOnScreen(screen, {QStringLiteral("--geometry")});
        QCOMPARE(run.exitCode, 0);
        const QSize window = shown(run.out, "window").size();
        QVERIFY2(shown(run.out, "frame") == screen, qPrintable(run.out));
        QVERIFY2(run.out.contains(QStringLiteral("minimum %1 %2\n").arg(window.width()).arg(window.height())),
                 qPrintable(run.out));
    }

    // A Wayland desktop matches the window with its menu entry by the name
    // of the entry's file, which the program gives.
    void theProgramNamesItsMenuEntry()
    {
        const Run run = probe({QStringLiteral("--desktop-file")});
        QCOMPARE(run.exitCode, 0);
        static const QRegularExpression named(QStringLiteral("^desktop (\\S+)$"), QRegularExpression::MultilineOption);
        const QRegularExpressionMatch name = named.match(run.out);
        QVERIFY2(name.hasMatch(), qPrintable(run.out));
        QCOMPARE(name.captured(1), QStringLiteral("velmargnss"));
        QVERIFY(QFile::exists(paths::sourceDir(QStringLiteral("/packaging/")) + name.captured(1) + QStringLiteral(".desktop")));
    }

    void logStartsWithQuotedTimeAndFollowsThePattern()
    {
        QVERIFY(probe().exitCode == 0);
        QFile stale(dataDir() + QStringLiteral("log.txt"));
        QVERIFY(stale.open(QIODevice::Append));
        stale.write("a line of an earlier run\n");
        stale.close();

        QCOMPARE(probe({QStringLiteral("--url"), paths::testData(QStringLiteral("/ConsoleWindow.qml"))}).exitCode, 0);
        const QStringList lines = logLines();
        QVERIFY(lines.size() >= 4);
        QVERIFY2(QRegularExpression(QStringLiteral(R"(^"\d\d/\d\d/\d{4}, \d\d:\d\d:\d\d"$)")).match(lines.first()).hasMatch(),
                 qPrintable(lines.first()));
        QVERIFY(!lines.join(u'\n').contains(QStringLiteral("earlier run")));

        const int debug = lines.indexOf(QRegularExpression(QStringLiteral(R"(^\[ *\d+\.\d{3}, debug\] probe says hello$)")));
        QVERIFY2(debug > 0, qPrintable(lines.join(u'\n')));
        QVERIFY2(QRegularExpression(QStringLiteral(R"(^\tgreet, 6$)")).match(lines.at(debug + 1)).hasMatch(),
                 qPrintable(lines.at(debug + 1)));
        const int info = lines.indexOf(QRegularExpression(QStringLiteral(R"(^\[ *\d+\.\d{3}, info\] probe informs$)")));
        QVERIFY(info > debug);
        QVERIFY(info + 1 == lines.size() || lines.at(info + 1).startsWith(u'['));
    }

    void linesFromManyThreadsNeverInterleave()
    {
        QCOMPARE(probe({QStringLiteral("--threads")}).exitCode, 0);
        const QRegularExpression line(QStringLiteral(R"(^\[ *\d+\.\d{3}, info\] thread (\d) line (\d+) of a message long enough to interleave$)"));
        int threadLines = 0;
        for (const QString &text : logLines().mid(1)) {
            if (text.contains(QStringLiteral("thread"))) {
                QVERIFY2(line.match(text).hasMatch(), qPrintable(text));
                ++threadLines;
            }
        }
        QCOMPARE(threadLines, 8 * 500);
    }

    void startLoadsNoLibraryOnlyPagesUse()
    {
        // Charts and 3D come with the pages that show them, after a connection;
        // a model that links them would load them with every start.
        const Run run = probe({QStringLiteral("--libraries")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains(QStringLiteral("libQt6Quick.so")), qPrintable(run.out));
        for (const char *library : {"libQt6Graphs", "libQt6Quick3D", "libQt6ShaderTools"})
            QVERIFY2(!run.out.contains(QLatin1String(library)), library);
    }

    void startLoadsNoDocumentOfThePagesADeviceBrings()
    {
        // The pages of a family, and those all families share, come with a
        // connection, and the Android windows' documents are never the
        // desktop's: however many of them there are, a start loads none.
        const Run run = probe({QStringLiteral("--documents")});
        QCOMPARE(run.exitCode, 0);
        const QString prefix = QStringLiteral("document qrc:/main/Qml/");
        QStringList documents;
        for (const QString &line : run.out.split(u'\n'))
            if (line.startsWith(prefix))
                documents << line.mid(prefix.size());
        for (const char *shown : {"MainWindow.qml", "Connection.qml", "Connection/SerialPort/Port.qml", "Menu.qml"})
            QVERIFY2(documents.contains(QLatin1String(shown)), qPrintable(run.out));
        static const QRegularExpression pages(
            QStringLiteral("^(Javad|Sino|Velmar|VelmarModem|TerminalMode|Terminal|Satellites|Tools|Android)(/|\\.qml$)"));
        for (const QString &document : std::as_const(documents))
            QVERIFY2(!pages.match(document).hasMatch(), qPrintable(document));
    }

    void whatIsLoggedFromTheVeryStartReachesTheLog()
    {
        // The logger is made before anything else: the application object's
        // loading of its platform, and the first listing of the serial ports
        // on a thread of its own, log into the file too.
        const Run run = probe({}, {}, QStringLiteral("qt.qpa.plugin.debug=true;velmar.ports.debug=true"));
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = logLines();
        for (const QString marker : {QStringLiteral("Successfully loaded Qt platform plugin"), QStringLiteral("serial ports listed:")}) {
            const int shown = int(run.err.count(marker));
            QVERIFY2(shown > 0, qPrintable(marker + u'\n' + run.err));
            const auto inLog = std::count_if(lines.cbegin(), lines.cend(), [&](const QString &l) { return l.contains(marker); });
            QVERIFY2(inLog == shown, qPrintable(QStringLiteral("%1: %2 logged, %3 in the log:\n").arg(marker).arg(shown).arg(inLog)
                                                + lines.join(u'\n')));
        }
    }

    void brokenMainWindowExitsWithMinusOne()
    {
        const Run run = probe({QStringLiteral("--url"), paths::testData(QStringLiteral("/BrokenWindow.qml"))});
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 255);
        QVERIFY(logLines().join(u'\n').contains(QStringLiteral("NoSuchType")));
    }

    void languageChangeRetranslatesButNotWhileClosing()
    {
        const Run run = probe({QStringLiteral("--language")});
        QCOMPARE(run.exitCode, 0);
        // One change while running; the one sent while the window is destroyed is ignored.
        QVERIFY2(run.out.contains(QStringLiteral("languageChanges 1\n")), qPrintable(run.out));
    }

    void unwritableDataFolderKeepsRunningAndStillReportsToThePreviousHandler()
    {
        const Run run = probe({}, QStringLiteral("/proc/velmar-cannot-be-created"));
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(QRegularExpression(QStringLiteral(R"("\d\d/\d\d/\d{4}, \d\d:\d\d:\d\d")")).match(run.err).hasMatch(), qPrintable(run.err));
    }

    void corruptSettingsFileDoesNotStopStartUp()
    {
        QDir().mkpath(QFileInfo(configFile()).absolutePath());
        QFile conf(configFile());
        QVERIFY(conf.open(QIODevice::WriteOnly));
        static const char garbage[] = "\x00\xff[style\n=\n[[[\x01garbage";
        conf.write(garbage, sizeof garbage - 1);
        conf.close();
        QCOMPARE(probe().exitCode, 0);
    }

    void crashWritesDumpReportAndLogCopy()
    {
        const Run run = probe({QStringLiteral("--crash")});
        QCOMPARE(run.status, QProcess::CrashExit);
        QVERIFY(run.err.contains(QStringLiteral("Crash Detected")));

        const QString dir = dataDir() + QStringLiteral("crash_dumps/");
        const QStringList dumps = QDir(dir).entryList({QStringLiteral("crash_*.dmp")});
        QCOMPARE(dumps.size(), 1);
        const QString stamp = dumps.first().mid(6).chopped(4);
        QVERIFY(QRegularExpression(QStringLiteral(R"(^\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d$)")).match(stamp).hasMatch());

        QFile dump(dir + dumps.first());
        QVERIFY(dump.open(QIODevice::ReadOnly));
        const QByteArray dumpText = dump.readAll();
        QVERIFY(dumpText.contains("SIGSEGV"));
        QVERIFY(dumpText.contains("Backtrace"));

        const QStringList report = logLines(dir + QStringLiteral("crash_") + stamp + QStringLiteral(".txt"));
        QCOMPARE(report.mid(0, 8), (QStringList{"Crash Report", "============", "Timestamp: " + stamp, "",
                                                "Environment Info:", "App Version: 4.1",
                                                "Build Config: Release", "Platform: Linux"}));
        QVERIFY(report.value(8).startsWith(QStringLiteral("Executable: /")));
        QVERIFY(report.value(8).endsWith(QStringLiteral("startup_probe")));

        const QStringList copy = logLines(dir + QStringLiteral("log_") + stamp + QStringLiteral(".txt"));
        QVERIFY(copy.size() >= 3);
        QVERIFY(copy.first().startsWith(u'"'));
        QVERIFY2(QRegularExpression(QStringLiteral(R"(^\[ *\d+\.\d{3}, critical\] Crash occurred. Dump and log written to:$)"))
                     .match(copy.at(copy.size() - 2)).hasMatch(), qPrintable(copy.at(copy.size() - 2)));
        QCOMPARE(copy.last(), QStringLiteral("\t \"") + dir + u'"');
    }

    void crashWhoseLogCopyExistsSaysSoInTheLog()
    {
        // The copy never overwrites: take every name the next seconds could give.
        const QString dir = dataDir() + QStringLiteral("crash_dumps/");
        QDir().mkpath(dir);
        const QDateTime now = QDateTime::currentDateTime();
        for (int s = -2; s < 30; ++s) {
            QFile taken(dir + QStringLiteral("log_") + now.addSecs(s).toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")) + QStringLiteral(".txt"));
            QVERIFY(taken.open(QIODevice::WriteOnly));
        }
        QCOMPARE(probe({QStringLiteral("--crash")}).status, QProcess::CrashExit);
        const QStringList lines = logLines();
        QVERIFY2(QRegularExpression(QStringLiteral(R"(^\[ *\d+\.\d{3}, critical\] Cannot copy the log file to the dump folder$)"))
                     .match(lines.last()).hasMatch(), qPrintable(lines.last()));
    }
};

QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"

// Data logging of the stand-in device model: the file holds the received bytes
// exactly, appears under its name only when saved, and survives write errors
// and the connection's closing.
#include "standin_fixture.h"

#include <models/link/Logging.h>

#include <QDir>
#include <QLocale>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace fixture;
using models::Logging;
using models::Main;

namespace {

// A file that cannot be opened reads as empty, so a test that cares whether the file exists has to
// ask that separately.
QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Connects, in terminal mode, to a device that streams `data`.
void stream(Main &model, const QByteArray &data, qsizetype piece)
{
    // The mode is set before the link is opened, and the spy is in place before it too, so that an
    // early signal is not missed. A failed check leaves only this helper: the calling test is
    // marked as failed but runs on.
    setTerminalMode(model, true);
    QSignalSpy connected(&model, &Main::connected);
    // The lambda holds copies of the data and the piece size, so it does not depend on the
    // caller's variables still being there when it is run.
    model.openLink([data, piece] { return new StreamLink(data, piece); }, QStringLiteral("stream"));
    QVERIFY(connected.wait(3000));
}

} // namespace

// The tests share one temporary folder, which is removed with the test object. Each therefore uses
// file names of its own, and a leftover would be found by the test that made it.
class LoggingTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.filePath(name); }

private slots:
    void theFileHoldsTheReceivedBytesExactlyAndOnlyOnceSaved()
    {
        Main model;
        Logging *logging = model.loggingModel();
        // The length is no multiple of the piece size: 3145745 bytes make 768 pieces of 4093 and
        // one of 2321, so a last short piece that got lost would be noticed.
        const QByteArray data = pattern(3 * 1024 * 1024 + 17);
        const QString target = path(QStringLiteral("exact.txt"));

        QSignalSpy finished(logging, &Logging::finished);
        // Logging starts before the link is opened, so the very first byte belongs in the file and
        // the comparison can cover all the data.
        logging->start(QUrl::fromLocalFile(target));
        QVERIFY(logging->active());
        QCOMPARE(logging->fileName(), QStringLiteral("exact.txt"));
        stream(model, data, 4093);

        QTRY_COMPARE_WITH_TIMEOUT(logging->bytes(), qint64(data.size()), 10000);
        // Until it is saved, nothing stands under the chosen name.
        QVERIFY(!QFile::exists(target));

        logging->stop();
        // Logging counts as over as soon as stop() returns, but the file is complete only with the
        // finished signal, which comes later through the event loop. Reading it before that would
        // be too early.
        QVERIFY(!logging->active());
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(read(target), data);
        QCOMPARE(logging->fileSize(), QStringLiteral("3.00 MB")); // the size form of every list
        // The temporary file went with the commit.
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("exact.txt*")}, QDir::Files), QStringList{"exact.txt"});
    }

    void cancellingLeavesNoFileAndAnEarlierFileUntouched_data()
    {
        // In the first row nothing may be left under the name; in the second the earlier content
        // has to stay, though logging was started on the same name.
        QTest::addColumn<bool>("existed");
        QTest::newRow("new file") << false;
        QTest::newRow("file there before") << true;
    }

    void cancellingLeavesNoFileAndAnEarlierFileUntouched()
    {
        QFETCH(bool, existed);
        const QString target = path(existed ? QStringLiteral("old.txt") : QStringLiteral("cancelled.txt"));
        if (existed) {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("kept as it was");
        }
        Main model;
        Logging *logging = model.loggingModel();
        QSignalSpy finished(logging, &Logging::finished);
        logging->start(QUrl::fromLocalFile(target));
        stream(model, pattern(200000), 1000);
        // Cancelling waits for the first bytes, so that there is something to throw away.
        QTRY_VERIFY_WITH_TIMEOUT(logging->bytes() > 0, 5000);
        logging->cancel();
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(QFile::exists(target), existed);
        if (existed)
            QCOMPARE(read(target), QByteArray("kept as it was"));
        // The star also finds files whose names only begin with the target's, so a temporary file
        // left behind would raise the count above 1 or 0.
        QCOMPARE(QDir(dir.path()).entryList({QFileInfo(target).fileName() + u'*'}, QDir::Files).size(), existed ? 1 : 0);
    }

    void aTargetThatCannotBeCreatedIsReported()
    {
        // A folder that cannot exist: its parent is a file (this holds for root too).
        QFile blocker(path(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Main model;
        Logging *logging = model.loggingModel();
        QSignalSpy errors(logging, &Logging::errorOccured);
        logging->start(QUrl::fromLocalFile(path(QStringLiteral("blocker/log.txt"))));
        // Opening may fail only after start() has returned, so the error is waited for and not
        // expected at once.
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 3000);
        QVERIFY(errors.first().first().toString().startsWith(QStringLiteral("Cannot create the log file")));
        QVERIFY(!logging->active());

        errors.clear();
        // An address that is no local file is refused inside start() itself: the error is counted
        // with no wait in between.
        logging->start(QUrl(QStringLiteral("https://example.invalid/log.txt")));
        QCOMPARE(errors.count(), 1);
        QVERIFY(!logging->active());
    }

#ifdef Q_OS_UNIX
    // By default, writing past the file-size limit ends the process with SIGXFSZ. With the signal
    // ignored the write fails with an error instead, which is what the logging has to handle.
    void aWriteErrorStopsLoggingAndKeepsWhatWasWritten()
    {
        // The file-size limit makes the disk "full" at 64 KiB, for root as well.
        signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        Main model;
        Logging *logging = model.loggingModel();
        const QString target = path(QStringLiteral("full.txt"));
        QSignalSpy errors(logging, &Logging::errorOccured);
        QSignalSpy finished(logging, &Logging::finished);
        logging->start(QUrl::fromLocalFile(target));
        QTest::qWait(100); // the file is open before the limit applies

        // Only the soft limit is lowered. The hard one stays, so a process without special rights
        // can raise the limit again afterwards.
        rlimit limit = saved;
        limit.rlim_cur = 64 * 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        const QByteArray data = pattern(512 * 1024);
        stream(model, data, 3000);
        // The outcome is kept in a variable and checked only after the old limit is back. A check
        // that failed here would leave the function with the limit still on, for every later test
        // as well.
        const bool stopped = QTest::qWaitFor([&] { return errors.count() > 0 && finished.count() > 0; }, 5000);
        setrlimit(RLIMIT_FSIZE, &saved);
        QVERIFY(stopped);

        QVERIFY(!logging->active());
        QVERIFY(errors.first().first().toString().startsWith(QStringLiteral("Logging stopped: cannot write")));
        // Finished reports success although an error came too: what was written up to then is
        // saved under the chosen name.
        QCOMPARE(finished.first().first().toBool(), true);
        const QByteArray kept = read(target);
        QVERIFY(kept.size() > 0);
        // 512 KiB are offered, but no more than 65536 bytes fit. In pieces of 3000 that is 21
        // whole ones, 63000 bytes, and the next crosses the limit. What is kept must be an
        // unbroken beginning of the data, and bytes() must not count what never reached the file.
        QVERIFY(kept.size() <= 64 * 1024);
        QCOMPARE(kept, data.left(kept.size()));
        QCOMPARE(logging->bytes(), qint64(kept.size()));
    }
#endif

    void closingThePortWhileLoggingSavesTheLogFirstAndSaysSo()
    {
        Main model;
        QVERIFY(choosePort(model, QStringLiteral("SIM-JAVAD")));
        QSignalSpy connected(&model, &Main::connected);
        QSignalSpy disconnected(&model, &Main::disconnected);
        QSignalSpy messages(&model, &Main::message);
        model.openNewPort();
        QVERIFY(connected.wait(3000));
        Logging *logging = model.loggingModel();
        const QString target = path(QStringLiteral("closed.txt"));
        logging->start(QUrl::fromLocalFile(target));
        QTRY_VERIFY_WITH_TIMEOUT(logging->bytes() > 0, 5000);

        // As the menu's terminal-mode switch does: close, then clear the status line.
        model.closeCurrentPort();
        // The empty text comes straight after the closing. The message naming the saved file must
        // arrive after it, or the status line would be wiped: two messages, the last with the
        // path.
        emit model.message(QString());
        QVERIFY(!logging->active());
        QTRY_VERIFY_WITH_TIMEOUT(messages.count() == 2, 5000);
        QVERIFY(messages.last().first().toString().contains(QDir::toNativeSeparators(target)));
        QCOMPARE(disconnected.count(), 1);

        const QByteArray kept = read(target);
        // The device was already sending when logging began, and the file still has to open with
        // the start of a sentence.
        QVERIFY(kept.startsWith("$GN") || kept.startsWith("$G"));
        QCOMPARE(qint64(kept.size()), logging->bytes());
    }

    void aLostConnectionAlsoSavesTheLog()
    {
        Main model;
        setTerminalMode(model, true);
        QSignalSpy connected(&model, &Main::connected);
        QSignalSpy disconnected(&model, &Main::disconnected);
        QSignalSpy errors(&model, &Main::error);
        // A link that fails on the first write. The test thus picks the moment of the loss by
        // sending something, once logging is running.
        struct Dropping : ScriptLink
        {
            Dropping() : ScriptLink({"some data"}) {}
            void write(const QByteArray &) override { emit failed(QStringLiteral("the cable is out")); }
        };
        model.openLink([] { return new Dropping; }, QStringLiteral("dropping"));
        QVERIFY(connected.wait(3000));
        Logging *logging = model.loggingModel();
        const QString target = path(QStringLiteral("lost.txt"));
        QSignalSpy finished(logging, &Logging::finished);
        logging->start(QUrl::fromLocalFile(target));
        model.send(QStringLiteral("x"));
        QVERIFY(disconnected.wait(3000));
        QCOMPARE(errors.last().first().toString(), QStringLiteral("the cable is out"));
        // The signal may come before or after `disconnected`. Waiting alone would miss one that
        // has already arrived, so the count is looked at first.
        QVERIFY(finished.count() == 1 || finished.wait(3000));
        QVERIFY(QFile::exists(target));
    }
};

int main(int argc, char **argv)
{
    isolate();
    QCoreApplication app(argc, argv);
    LoggingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_logging.moc"

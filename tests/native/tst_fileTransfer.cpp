// A file from the device reaches its target whole or not at all: what was
// there before stays until the last byte has come.
#include <models/core/FileTransfer.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using models::FileTransfer;

// Runs one transfer of 3000 announced bytes over a file that already holds "old", ends it in each
// of six ways, and checks the signals and what is left on disk. The data rows name an ending and
// the expected content, and endings() branches on that name. Two more tests cover a target that
// cannot be opened and a transfer of no bytes. Results are looked at straight after each call,
// except for the silent device, where the event loop has to run for the timeout to strike.
class FileTransferTest : public QObject
{
    Q_OBJECT

    static QByteArray read(const QString &path)
    {
        // The marker keeps a missing or unreadable file apart from an empty one, which reads as an
        // empty array.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

private slots:
    void endings_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QByteArray>("target"); // what the target holds afterwards
        QTest::newRow("complete") << "complete" << QByteArray(3000, 'n');
        QTest::newRow("failed midway") << "fail" << QByteArray("old");
        QTest::newRow("cancelled") << "cancel" << QByteArray("old");
        QTest::newRow("device fell silent") << "silent" << QByteArray("old");
        QTest::newRow("more than announced") << "excess" << QByteArray("old");
        QTest::newRow("destroyed while running") << "destroy" << QByteArray("old");
    }

    void endings()
    {
        QFETCH(QString, ending);
        QFETCH(QByteArray, target);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("log.jps"));
        {
            // The inner scope closes the file, so "old" is on disk before the transfer touches the
            // same path.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        auto transfer = std::make_unique<FileTransfer>();
        transfer->setTimeout(100);
        QSignalSpy ended(transfer.get(), &FileTransfer::ended);
        QSignalSpy finished(transfer.get(), &FileTransfer::finished);
        QVERIFY(transfer->begin(path, 3000));
        // 3000 / 1024 is 2.93 and counts as 3; the 1000 bytes below are 0.98 and count as 1, so
        // neither figure is cut down to whole KiB.
        QCOMPARE(transfer->count(), 3); // KiB
        transfer->append(QByteArray(1000, 'n'));
        QCOMPARE(transfer->current(), 1);
        QCOMPARE(read(path), QByteArray("old"));
        // 1000 + 2000 reaches the announced 3000 and completes without a closing call; 2001 makes
        // 3001, one byte too many.
        if (ending == QLatin1String("complete"))
            transfer->append(QByteArray(2000, 'n'));
        else if (ending == QLatin1String("fail"))
            transfer->fail(QStringLiteral("link lost"));
        else if (ending == QLatin1String("cancel"))
            transfer->cancel();
        else if (ending == QLatin1String("silent"))
            QVERIFY(ended.wait(2000));
        else if (ending == QLatin1String("excess"))
            transfer->append(QByteArray(2001, 'n'));
        else
            transfer.reset();
        // After reset() the pointer is null, so the destroyed row is judged by the folder alone.
        if (transfer) {
            QCOMPARE(ended.count(), 1);
            QCOMPARE(finished.count(), ending == QLatin1String("complete") ? 1 : 0);
            QVERIFY(!transfer->running());
            transfer->append("late"); // after the end, nothing more is written
        }
        QCOMPARE(read(path), target);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("log.jps")});
    }

    void unwritableTargetFailsAtOnce()
    {
        QTemporaryDir dir;
        FileTransfer transfer;
        QSignalSpy failed(&transfer, &FileTransfer::failed);
        QVERIFY(!transfer.begin(dir.filePath(QStringLiteral("missing/folder/file")), 10));
        QCOMPARE(failed.count(), 1);
        QVERIFY(!transfer.running());
    }

    void emptyFileCompletesAtOnce()
    {
        QTemporaryDir dir;
        FileTransfer transfer;
        QSignalSpy finished(&transfer, &FileTransfer::finished);
        // With 0 bytes announced no append() will follow, so begin() itself has to finish; the spy
        // must be attached before it.
        QVERIFY(transfer.begin(dir.filePath(QStringLiteral("empty")), 0));
        QCOMPARE(finished.count(), 1);
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("empty"))));
    }
};

QTEST_GUILESS_MAIN(FileTransferTest)
#include "tst_fileTransfer.moc"

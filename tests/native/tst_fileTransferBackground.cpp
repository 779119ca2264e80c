// A file transfer written in a thread of its own: the same promise as written
// in place (whole or not at all, what was there before kept), with its ending
// reported once the file is on disk.
#include <models/core/FileTransfer.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using models::FileTransfer;

// Puts transfers through the same kinds of ending with writing moved to the background, and adds
// one more: destruction while the finished file may be on its way into place. Appending returns
// before the outcome is known, so success, silence and a bad target are awaited through signals
// with the event loop running, while fail, cancel and excess must have ended the transfer by the
// time the call returns. The last test reuses one transfer object for two targets in a row.
class FileTransferBackgroundTest : public QObject
{
    Q_OBJECT

    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

private slots:
    void endings_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("complete") << "complete" << QByteArray(3 * 1024 * 1024, 'n');
        QTest::newRow("failed midway") << "fail" << QByteArray("old");
        QTest::newRow("cancelled") << "cancel" << QByteArray("old");
        QTest::newRow("device fell silent") << "silent" << QByteArray("old");
        QTest::newRow("more than announced") << "excess" << QByteArray("old");
        QTest::newRow("destroyed while running") << "destroy" << QByteArray("old");
        // "<either>" is a marker, not file content: the destruction races with the commit, so the
        // old file and the complete new one are both right.
        QTest::newRow("destroyed while committing") << "destroy committing" << QByteArray("<either>");
    }

    void endings()
    {
        QFETCH(QString, ending);
        QFETCH(QByteArray, target);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("log.jps"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        const QByteArray piece(1024 * 1024, 'n');
        auto transfer = std::make_unique<FileTransfer>();
        transfer->setWriteInBackground(true);
        transfer->setTimeout(300);
        QSignalSpy ended(transfer.get(), &FileTransfer::ended);
        QSignalSpy finished(transfer.get(), &FileTransfer::finished);
        QVERIFY(transfer->begin(path, 3 * piece.size()));
        transfer->append(piece);
        // 1 MiB is 1024 KiB. It is read straight after append(), with no event loop run in
        // between, so the figure cannot wait for a queued signal.
        QCOMPARE(transfer->current(), 1024);
        if (ending == QLatin1String("complete")) {
            transfer->append(piece);
            transfer->append(piece);
            QCOMPARE(ended.count(), 0); // not before the file is in place
            QVERIFY(ended.wait(5000));
            QCOMPARE(transfer->backlog(), 0);
        } else if (ending == QLatin1String("fail")) {
            transfer->fail(QStringLiteral("link lost"));
        } else if (ending == QLatin1String("cancel")) {
            transfer->cancel();
        } else if (ending == QLatin1String("silent")) {
            QVERIFY(ended.wait(3000));
        } else if (ending == QLatin1String("excess")) {
            // Together with the first piece this makes 3145729 bytes, one more than the announced
            // 3145728.
            transfer->append(piece + piece + "x");
        } else if (ending == QLatin1String("destroy")) {
            transfer.reset();
        } else {
            // These two pieces bring the total to what was announced, and the transfer is
            // destroyed at once, without waiting for its ending.
            transfer->append(piece);
            transfer->append(piece);
            transfer.reset();
        }
        if (transfer) {
            QCOMPARE(ended.count(), 1);
            QCOMPARE(finished.count(), ending == QLatin1String("complete") ? 1 : 0);
            QVERIFY(!transfer->running());
            transfer->append("late");
            // Running the event loop for 200 ms gives a stray second ending, queued by the late
            // bytes or the writer, time to arrive before the count is checked again.
            QTest::qWait(200);
            QCOMPARE(ended.count(), 1);
            transfer.reset(); // the writer is gone before the folder is looked at
        }
        const QByteArray now = read(path);
        // One or two of the three pieces would match neither value, so a partly written target
        // fails here.
        if (target == "<either>")
            QVERIFY(now == "old" || now == QByteArray(3 * piece.size(), 'n'));
        else
            QCOMPARE(now, target);
        // QDir::Hidden lists dot files too, so a leftover working file with a hidden name would
        // also be noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("log.jps")});
    }

    void unwritableTargetFailsAfterwards()
    {
        QTemporaryDir dir;
        FileTransfer transfer;
        transfer.setWriteInBackground(true);
        QSignalSpy failed(&transfer, &FileTransfer::failed);
        // begin() returns true although the folder is missing; the caller learns of it only later
        // through failed, and must not take true as proof that the target can be written.
        QVERIFY(transfer.begin(dir.filePath(QStringLiteral("missing/folder/file")), 10));
        transfer.append("0123456789");
        QVERIFY(failed.wait(5000));
        QCOMPARE(failed.count(), 1);
        QVERIFY(!transfer.running());
    }

    // One writer serves the transfers one after another; the second never
    // sees anything of the first.
    void aNewTransferAfterACancelledOne()
    {
        QTemporaryDir dir;
        FileTransfer transfer;
        transfer.setWriteInBackground(true);
        // Only three of the six announced bytes come before the cancel, so "a" must not exist at
        // the end.
        QVERIFY(transfer.begin(dir.filePath(QStringLiteral("a")), 6));
        transfer.append("abc");
        transfer.cancel();
        QSignalSpy finished(&transfer, &FileTransfer::finished);
        QVERIFY(transfer.begin(dir.filePath(QStringLiteral("b")), 6));
        transfer.append("123");
        transfer.append("456");
        QVERIFY(finished.wait(5000));
        // Had anything of the cancelled transfer leaked into this one, "abc" would show up here or
        // the byte count would be off.
        QCOMPARE(read(dir.filePath(QStringLiteral("b"))), QByteArray("123456"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("a"))));
    }
};

QTEST_GUILESS_MAIN(FileTransferBackgroundTest)
#include "tst_fileTransferBackground.moc"

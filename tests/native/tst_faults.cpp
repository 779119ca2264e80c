// How each long operation ends when the world fails under it: the disk fills,
// the link is cut, the device falls silent or talks garbage. Every case shows
// that the program says so in red, loses nothing the operator had, ends the
// operation's progress exactly once and can do the same thing again.
#include "disk_fixture.h"
#include "pty_fixture.h"
#include "standin_fixture.h"

#include <models/Main.h>
#include <models/core/DeviceList.h>
#include <models/families/javad/LogDownload.h>
#include <models/families/velmar/FileModels.h>
#include <models/families/velmar/ToolModels.h>
#include <models/families/velmarModem/ModemFwLoader.h>
#include <models/families/velmarModem/Params.h>
#include <models/link/Link.h>
#include <models/link/Logging.h>
#include <models/simulation/javad/Recorder.h>
#include <models/simulation/velmar/FirmwareServer.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>
#include <QUrl>

using namespace models;

namespace {

// An operation on a device whose link is cut or that goes silent: the
// simulated device's fault named by the row.
void deviceFaultRows()
{
    // The values go unchanged into the "then" entry of the device's fault, so a new row here must
    // name something the simulated device understands. The firmware upload, the modem save and
    // Remove All share these rows.
    QTest::addColumn<QString>("fault");
    QTest::newRow("link cut") << "close";
    QTest::newRow("device silent") << "silent";
}

// A file that is missing or cannot be opened reads as empty. A comparison with non-empty contents
// therefore also shows that the file exists.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An existing file is truncated. The result is true only if the whole of `bytes` was accepted, so
// a short write counts as a failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A simulated device of the catalogue, failing as `fault` says (empty: sound).
QJsonObject simulated(const QString &port, const QJsonObject &fault = {})
{
    QJsonObject device = SimulatedDevices::device(port);
    // The key is left out altogether for a sound device, so no empty fault object reaches the
    // simulation.
    if (!fault.isEmpty())
        device.insert(QStringLiteral("fault"), fault);
    return device;
}

// The third argument picks which matching line fails: with "^#SET,files\.remove," and 2, the first
// removal is carried out and the second meets the fault.
QJsonObject fault(const QString &then, const QString &after, int count = 1)
{
    return {{"then", then}, {"after", after}, {"count", count}};
}

} // namespace

// Every row gets a fresh Main without a window, and drives its objects directly by path. The spies
// on the model gather from init() to the end of the row unless a test clears them. The tests share
// one pattern: do the operation under a fault, check what is left on disk and in the status text,
// then repeat it under sound conditions.
class FaultsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Main> model;
    // Both spies are tied to the current model; whoever replaces the model must make them anew, as
    // historyAtExit() does.
    std::unique_ptr<QSignalSpy> errors;
    std::unique_ptr<QSignalSpy> disconnected;

    // The spy is made before the link opens. It returns false after twenty seconds without a
    // connection, which the callers check at once.
    bool open(const QJsonObject &device)
    {
        QSignalSpy connected(model.get(), &Main::connected);
        model->openLink([device] { return new SimulatedLink(device); }, QStringLiteral("test device"));
        return connected.wait(20000);
    }

    // Connects again to the same device, sound this time, as an operator does
    // after a fault: whatever the last connection left is closed first.
    bool reopen(const QString &port)
    {
        // Takes a port of the catalogue, so a test that gave its receiver an identity of its own
        // has to reconnect by hand. Objects found by path before this call must be looked up again
        // afterwards.
        model->closeCurrentPort();
        return open(simulated(port));
    }

    // Empty texts are kept here, so the list has one entry for each error signal.
    QStringList errorTexts() const
    {
        QStringList out;
        for (const QList<QVariant> &call : *errors)
            out << call.at(0).toString();
        return out;
    }

    // Looks for a part of the text in all the errors of the row: a fault may bring both the
    // operation's own message and the link's, and their order is not fixed here.
    bool anError(const QString &part) const
    {
        for (const QString &text : errorTexts())
            if (text.contains(part))
                return true;
        return false;
    }

    QObject *object(const QString &path) { return fixture::object(*model, path); }

    // The program's own serial link on the program's end of a pseudo-terminal
    // pair, named "pty-line" in its texts.
    bool openPty(const fixture::PtyPair &line)
    {
        // The name shown and the path opened are separate: messages speak of "pty-line", which
        // logging() looks for, while the link opens the pair's own path.
        ConnectionSpec spec;
        spec.kind = ConnectionSpec::Serial;
        spec.portName = QStringLiteral("pty-line");
        QSignalSpy connected(model.get(), &Main::connected);
        // Both values are copied into the factory, so it does not refer back to `line` or to this
        // method's locals.
        model->openLink([spec, path = line.appPath()] { return new SerialLink(spec, path); }, spec);
        return connected.wait(20000);
    }

    // Whether the noise of a garbage-talking device reached the program.
    static bool noiseSeen(const QSignalSpy &raw)
    {
        // The marks are fragments that the tests look for among the raw data; one hit is enough.
        // The spy must be made before the link opens, or early noise is missed.
        for (const QList<QVariant> &call : raw)
            for (const char *mark : {"*ZZ", "READY?", "#END,files,x", "!END,changes,-", "$GPGSV,9,9,99"})
                if (call.at(0).toString().contains(QLatin1String(mark)))
                    return true;
        return false;
    }
    QQmlPropertyMap *node(const QString &path) { return fixture::node(*model, path); }

private slots:
    void init()
    {
        // The model comes first because the spies attach to it. The old spies are replaced only
        // here, after their model has already gone.
        model = std::make_unique<Main>();
        errors = std::make_unique<QSignalSpy>(model.get(), &Main::error);
        disconnected = std::make_unique<QSignalSpy>(model.get(), &Main::disconnected);
    }

    void cleanup()
    {
        // The port is closed while the model still exists, and this runs for a failed row as well.
        model->closeCurrentPort();
        model.reset();
    }

    // --- data logging ---------------------------------------------------------

    void logging_data()
    {
        // The third row uses the program's serial link over a pseudo-terminal in place of the
        // simulated one, so the end of the line reaches the program through the system's own
        // device.
        QTest::addColumn<QString>("fault");
        QTest::newRow("disk full") << "disk";
        QTest::newRow("link cut") << "close";
        QTest::newRow("link cut (pseudo-terminal)") << "hang-up";
    }

    void logging()
    {
        QFETCH(QString, fault);
        // Declared before the log is started, so the disk outlasts everything written to it in
        // this row.
        fixture::SmallDisk disk(1024);
        // The small disk can be made in two ways; the log of the test run says which one this run
        // had.
        if (fault == QLatin1String("disk"))
            qInfo("the disk: %s", disk.isTmpfs() ? "a tmpfs of its own" : "the file-size limit");
        // A bystander in the same folder. It has to come through the fault unchanged.
        QVERIFY(writeFile(disk.filePath(QStringLiteral("earlier.log")), "the operator's earlier log"));
        Logging *logging = model->loggingModel();
        QSignalSpy logErrors(logging, &Logging::errorOccured);
        QSignalSpy finished(logging, &Logging::finished);
        const QString target = disk.filePath(QStringLiteral("log.txt"));

        if (fault == QLatin1String("disk")) {
            // The stream is 512 KiB and fill() is given 64 KiB, so the room runs out long before
            // the stream does.
            const QByteArray data = fixture::pattern(512 * 1024);
            QVERIFY(disk.fill(64 * 1024));
            // Logging starts before the link opens, so the first byte of the stream is the first
            // byte of the file. The comparison of beginnings below depends on this order.
            logging->start(QUrl::fromLocalFile(target));
            // Terminal mode is set before the link opens, because a plain stream does not answer
            // like a receiver.
            fixture::setTerminalMode(*model, true);
            QSignalSpy connected(model.get(), &Main::connected);
            model->openLink([data] { return new fixture::StreamLink(data, 4096); }, QStringLiteral("stream"));
            QVERIFY(connected.wait(20000));
            QTRY_VERIFY_WITH_TIMEOUT(finished.count() > 0, 20000);
            // The stream goes on after the first failed write, yet the operator is told once.
            QCOMPARE(logErrors.count(), 1);
            QVERIFY2(logErrors.first().first().toString().startsWith(QStringLiteral("Logging stopped: cannot write")),
                     qPrintable(logErrors.first().first().toString()));
            // What reached the disk is the stream's start, byte for byte.
            const QByteArray kept = bytesOf(target);
            // Something was written and something was lost; with either end of the range the
            // comparison below would prove nothing about a cut.
            QVERIFY(kept.size() > 0 && kept.size() < data.size());
            QCOMPARE(kept, data.left(kept.size()));
        } else if (fault == QLatin1String("close")) {
            // The device closes the link on a line that is exactly "cut", so the test chooses the
            // moment itself: after the log has received data.
            QVERIFY(open(simulated(QStringLiteral("SIM-VELMAR"), ::fault("close", QStringLiteral("^cut$")))));
            logging->start(QUrl::fromLocalFile(target));
            // Without this wait the cut could come before a single byte was logged, and the file
            // check below would have nothing to look at.
            QTRY_VERIFY_WITH_TIMEOUT(logging->bytes() > 0, 20000);
            model->send(QStringLiteral("cut"));
            QTRY_VERIFY_WITH_TIMEOUT(disconnected->count() > 0, 20000);
            QTRY_VERIFY_WITH_TIMEOUT(finished.count() > 0, 20000);
            QVERIFY2(anError(QStringLiteral("closed the connection")), qPrintable(errorTexts().join(u'\n')));
            // A lost link still ends the log as a success, unlike a write error: what arrived has
            // been stored.
            QCOMPARE(finished.first().first().toBool(), true);
            QVERIFY(bytesOf(target).startsWith("$G"));
        } else if (fault == QLatin1String("hang-up")) {
            // The program's own serial link on a line whose other end goes.
            fixture::PtyPair line;
            // start() reports a problem as text, and an empty string means that the pair is ready.
            const QString problem = line.start();
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            fixture::setTerminalMode(*model, true);
            QVERIFY(openPty(line));
            logging->start(QUrl::fromLocalFile(target));
            // The condition is evaluated again until it holds, and each attempt writes the
            // sentence once more. The file may therefore hold it several times, which is why the
            // check below asks how it starts and not what it equals.
            QTRY_VERIFY_WITH_TIMEOUT(line.write("$GPTXT,01,01,02,before the line goes*00\r\n") && logging->bytes() > 0, 20000);
            line.hangUp();
            QTRY_VERIFY_WITH_TIMEOUT(disconnected->count() > 0, 20000);
            QTRY_VERIFY_WITH_TIMEOUT(finished.count() > 0, 20000);
            QVERIFY2(anError(QStringLiteral("pty-line closed the connection")), qPrintable(errorTexts().join(u'\n')));
            QCOMPARE(finished.first().first().toBool(), true);
            QVERIFY(bytesOf(target).startsWith("$GPTXT,01,01,02,before the line goes*00\r\n"));
            QVERIFY(!model->isConnected());
        }
        // Leaves time for a second `finished` before the count is taken.
        QTest::qWait(200);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!logging->active());
        // The number shown to the operator agrees with the file, also when the last write failed
        // part of the way.
        QCOMPARE(qint64(bytesOf(target).size()), logging->bytes());
        QCOMPARE(bytesOf(disk.filePath(QStringLiteral("earlier.log"))), QByteArray("the operator's earlier log"));
        // The listing is exact, so a leftover temporary file would fail it. No earlier log stood
        // at this target, so the cut log has taken the chosen name itself.
        QCOMPARE(disk.entries(), (QStringList{QStringLiteral("earlier.log"), QStringLiteral("log.txt")}));

        // Room again, a device again: the next log is whole.
        disk.release();
        // In the disk row the stream is still connected; in the others the link has already ended.
        model->closeCurrentPort();
        const QString again = disk.filePath(QStringLiteral("again.txt"));
        // Declared outside the branch because the line must stay up until the second log has been
        // stopped and checked.
        fixture::PtyPair freshLine;
        if (fault == QLatin1String("hang-up")) {
            // A fresh line, the same serial link.
            const QString problem = freshLine.start();
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            // Terminal mode is still on from the first part, so it is not set again here.
            QVERIFY(openPty(freshLine));
            logging->start(QUrl::fromLocalFile(again));
            // As above, the sentence is repeated until the log has counted some of it.
            QTRY_VERIFY_WITH_TIMEOUT(freshLine.write("$GPTXT,01,01,02,a fresh line*00\r\n") && logging->bytes() > 0, 20000);
            QVERIFY(model->isConnected());
        } else {
            // The disk row switched terminal mode on for its stream; a simulated receiver is
            // opened with it off.
            fixture::setTerminalMode(*model, false);
            QVERIFY(open(simulated(QStringLiteral("SIM-VELMAR"))));
            logging->start(QUrl::fromLocalFile(again));
            QTRY_VERIFY_WITH_TIMEOUT(logging->bytes() > 0, 20000);
        }
        logging->stop();
        // The same spy watches both logs: one end from the fault and one from stop() make two.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 20000);
        QCOMPARE(finished.last().first().toBool(), true);
        // A cut link is not a logging error. Only the full disk raises one, and the second log
        // adds none to it.
        QCOMPARE(logErrors.count(), fault == QLatin1String("disk") ? 1 : 0);
        // Holds for both kinds of second link, since the sentence written to the fresh line starts
        // with "$GPTXT".
        QVERIFY(bytesOf(again).startsWith("$G"));
    }

    // The operator chose a file that holds an earlier log: a log cut short by
    // the full disk never takes its place, it stays beside it and says where.
    void loggingOverAnEarlierLog()
    {
        // The same full disk as in logging(), but with the target already taken, which changes
        // where the cut log ends up.
        fixture::SmallDisk disk(1024);
        const QString target = disk.filePath(QStringLiteral("session.log"));
        QVERIFY(writeFile(target, "the operator's earlier, complete log"));
        Logging *logging = model->loggingModel();
        QSignalSpy logErrors(logging, &Logging::errorOccured);
        QSignalSpy finished(logging, &Logging::finished);
        const QByteArray data = fixture::pattern(512 * 1024);
        // The disk is filled after the earlier log is written, so that log is complete on disk
        // before room gets short.
        QVERIFY(disk.fill(64 * 1024));
        logging->start(QUrl::fromLocalFile(target));
        fixture::setTerminalMode(*model, true);
        QSignalSpy connected(model.get(), &Main::connected);
        model->openLink([data] { return new fixture::StreamLink(data, 4096); }, QStringLiteral("stream"));
        QVERIFY(connected.wait(20000));
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() > 0, 20000);
        QTest::qWait(200);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(logErrors.count(), 1);
        // The earlier log is compared whole. A target that had been opened for writing and
        // truncated would show here.
        QCOMPARE(bytesOf(target), QByteArray("the operator's earlier, complete log"));
        // The filter keeps names that contain ".part"; exactly one may exist, so the text below
        // can point at a single file.
        const QStringList beside = disk.entries().filter(QStringLiteral(".part"));
        QCOMPARE(beside.size(), 1);
        const QByteArray kept = bytesOf(disk.filePath(beside.first()));
        QVERIFY(kept.size() > 0);
        // The part is worth keeping: it is the unbroken start of the stream, as in logging().
        QCOMPARE(kept, data.left(kept.size()));
        const QString text = logErrors.first().first().toString();
        // The message gives the full path in the platform's own notation, so the comparison
        // converts the path in the same way.
        QVERIFY2(text.contains(QDir::toNativeSeparators(disk.filePath(beside.first()))), qPrintable(text));
    }

    // --- Javad log-file download -------------------------------------------

    void javadDownload_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("disk full") << "disk";
        QTest::newRow("link cut") << "close";
        QTest::newRow("device silent") << "silent";
    }

    void javadDownload()
    {
        QFETCH(QString, fault);
        // Comes before the device is opened, so the recorder starts without what an earlier row
        // put into it.
        javad::Recorder::forgetAll();
        const QString name = QStringLiteral("log0309a");
        const QString port = QStringLiteral("SIM-JAVAD");
        // The third read of the file is the one that fails.
        const QJsonObject failing = fault == QLatin1String("disk")
                                        ? QJsonObject()
                                        : ::fault(fault, QStringLiteral("^%FRD,") + name + u',', 3);
        // For the full disk the fault object is empty, and simulated() then builds a sound device:
        // the failure comes from the operator's side.
        QVERIFY(open(simulated(port, failing)));
        QVERIFY(model->isJavad());
        QMetaObject::invokeMethod(node(QStringLiteral("receiver.javad.logfile.list")), "update");
        auto *files = qobject_cast<DeviceList *>(object(QStringLiteral("receiver.javad.logfile.list.files")));
        // A non-empty list is not yet enough. The file itself is awaited below, since the
        // selection goes by its name.
        QTRY_VERIFY_WITH_TIMEOUT(files->count() > 0, 20000);
        const auto listed = [files, &name] {
            for (int row = 0; row < files->count(); ++row)
                if (files->get(row).value(QStringLiteral("name")).toString() == name)
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(listed(), 20000);
        files->setSelectedName(name);
        // Read after the selection, because it is the size of the selected row. It is used for
        // both downloads and for the expected bytes.
        const qint64 size = files->selectedItemSize();
        // More than 256 KiB is twice the 128 KiB given to fill() below, so the full-disk row
        // really fails. A smaller file could fit and turn the row into a plain download.
        QVERIFY2(size > 256 * 1024, qPrintable(QString::number(size)));

        fixture::SmallDisk disk(2048);
        auto *download = qobject_cast<javad::LogDownload *>(object(QStringLiteral("receiver.javad.logfile.list.downloadedFile")));
        // The download itself decides the local file name, so the earlier copy lies exactly where
        // the new one is to go.
        const QString target = disk.filePath(download->fileName(name));
        QVERIFY(writeFile(target, "the operator's earlier copy"));
        // Filled after the earlier copy was written, or that write could fail first.
        if (fault == QLatin1String("disk"))
            QVERIFY(disk.fill(128 * 1024));
        QSignalSpy stopped(download, &javad::LogDownload::stopped);
        // Called by name, so the argument types must match the method's parameters: the size
        // travels as a QVariant and the target as the text of a file URL.
        QMetaObject::invokeMethod(download, "start", Q_ARG(QString, name), Q_ARG(QVariant, size),
                                  Q_ARG(QString, QUrl::fromLocalFile(target).toString()));
        QVERIFY(stopped.wait(30000));
        // Time for a second `stopped`, which the count would then show.
        QTest::qWait(300);
        QCOMPARE(stopped.count(), 1);
        QVERIFY(!download->running());
        // Blocks still under way are let through first, never shown as text.
        QTRY_VERIFY_WITH_TIMEOUT(!model->isDownloadMode(), 20000);
        QVERIFY2(anError(name + QStringLiteral(" was not downloaded")), qPrintable(errorTexts().join(u'\n')));
        // The earlier copy is unchanged, and the listing below shows nothing partial beside it.
        QCOMPARE(bytesOf(target), QByteArray("the operator's earlier copy"));
        QCOMPARE(disk.entries(), QStringList{download->fileName(name)});

        disk.release();
        // With a full disk the link is still good, so the retry runs on the same connection. This
        // also shows that a failed write leaves the link usable.
        if (fault != QLatin1String("disk"))
            QVERIFY(reopen(port));
        // After reopen() the object found before belongs to the old connection, so it is looked up
        // again. In the disk row the lookup costs nothing.
        download = qobject_cast<javad::LogDownload *>(object(QStringLiteral("receiver.javad.logfile.list.downloadedFile")));
        QSignalSpy stoppedAgain(download, &javad::LogDownload::stopped);
        // The failure of the first attempt is still in the list and would spoil the check after
        // the second.
        errors->clear();
        QMetaObject::invokeMethod(download, "start", Q_ARG(QString, name), Q_ARG(QVariant, size),
                                  Q_ARG(QString, QUrl::fromLocalFile(target).toString()));
        QVERIFY(stoppedAgain.wait(30000));
        QVERIFY2(errors->isEmpty(), qPrintable(errorTexts().join(u'\n')));
        QByteArray expected;
        QString why;
        // The expected bytes come straight from the recorder with the same serial number, past the
        // link and the download, from offset 0 over the whole size.
        QVERIFY(javad::Recorder::of(simulated(port).value(QStringLiteral("serialNumber")).toString(), {}, {})
                    ->read(name, 0, size, &expected, &why));
        QCOMPARE(bytesOf(target), expected);
    }

    // --- Velmar firmware: copy into the program's folder, upload to the drive --

    void velmarFirmware_data()
    {
        // The two stages write to different disks, and the stage decides which of them is full.
        QTest::addColumn<QString>("stage");
        QTest::newRow("copy, disk full") << "copy";
        QTest::newRow("upload, drive full") << "upload";
    }

    void velmarFirmware()
    {
        QFETCH(QString, stage);
        // Far more than the 128 KiB given to fill(), yet small enough for an empty disk to hold
        // beside the earlier file.
        const int bytes = 600 * 1024;
        // Three separate disks, so that filling one leaves room on the other two and the failure
        // can come from one place only.
        fixture::SmallDisk disk(2048);     // the program's own folder, for the copy
        fixture::SmallDisk drive(2048);    // the receiver's drive, for the upload
        fixture::SmallDisk operatorDisk(2048);
        const QByteArray home = qgetenv("XDG_DATA_HOME");
        // Changed before the loader is built, so its stored file lies on the small disk.
        qputenv("XDG_DATA_HOME", disk.path().toLocal8Bit());
        // The guard puts the variable back even when a check returns early; otherwise later tests
        // in this process would look on a disk that has gone. main() sets the variable, so there
        // is a value to restore.
        const auto restore = qScopeGuard([home] { qputenv("XDG_DATA_HOME", home); });

        // Starts from the program's own description of the loader and changes just the file name,
        // the chunk size and the pause between steps.
        QJsonObject json = fixture::resource(QStringLiteral(":/models/data/velmar/tree.json"))
                               .value(QStringLiteral("tools")).toObject().value(QStringLiteral("fwLoader")).toObject();
        json.insert(QStringLiteral("fileName"), QStringLiteral("vr-fault-fw.bin"));
        // At 32 KiB a chunk, 600 KiB make 18 full chunks and one of 24 KiB, so the write fails in
        // the middle of the work and not on its first step.
        json.insert(QStringLiteral("chunkBytes"), 32 * 1024);
        json.insert(QStringLiteral("stepMs"), 1);
        // The loader is built directly, without a connected receiver; it works on files and a
        // mounted folder.
        velmar::ReceiverFwLoader loader(json, nullptr, QStringLiteral("models::Velmar"));
        auto *progress = loader.value(QStringLiteral("progress")).value<QObject *>();
        // The string form of the signal is needed because the progress object is known here as a
        // plain QObject.
        QSignalSpy finished(progress, SIGNAL(finished()));
        QSignalSpy failed(&loader, &velmar::ReceiverFwLoader::error);

        // What the operator has: a firmware file kept from before, one on the
        // drive, and the new one on their disk.
        const QByteArray earlier = velmar::FirmwareServer::image(QStringLiteral("earlier"), 100 * 1024);
        const QByteArray image = velmar::FirmwareServer::image(QStringLiteral("new"), bytes);
        // The upload takes the new file from the program's folder.
        QVERIFY(writeFile(loader.storedPath(), stage == QLatin1String("copy") ? earlier : image));
        // The file on the drive has the same name as the new one, so an upload has something to
        // replace and something to lose.
        QVERIFY(writeFile(drive.filePath(QStringLiteral("vr-fault-fw.bin")), earlier));
        const QString source = operatorDisk.filePath(QStringLiteral("vr-fault-fw.bin"));
        QVERIFY(writeFile(source, image));

        // A reference, so that fill() here and release() further down act on the same disk.
        fixture::SmallDisk &full = stage == QLatin1String("copy") ? disk : drive;
        // Filled last, when the files that the test relies on are already in place.
        QVERIFY(full.fill(128 * 1024));
        if (stage == QLatin1String("copy"))
            loader.copyFile(QUrl::fromLocalFile(source));
        else
            loader.uploadFile(QUrl::fromLocalFile(drive.path()));
        // Copy and upload share this progress object, and it finishes on failure too. Whether the
        // step succeeded is told by `failed`.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        QTest::qWait(200);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(failed.count(), 1);
        QVERIFY2(failed.first().first().toString().startsWith(QStringLiteral("Could not write")),
                 qPrintable(failed.first().first().toString()));
        // In the copy stage the old file must have survived; in the upload stage the stored file
        // is merely the source and must be unchanged.
        QCOMPARE(bytesOf(loader.storedPath()), stage == QLatin1String("copy") ? earlier : image);
        // Holds in both stages: the copy does not touch the drive, and the failed upload must not
        // have replaced its file.
        QCOMPARE(bytesOf(drive.filePath(QStringLiteral("vr-fault-fw.bin"))), earlier);
        QCOMPARE(drive.entries(), QStringList{QStringLiteral("vr-fault-fw.bin")});
        // Hidden files are listed too, so a temporary file with a leading dot would be found.
        QCOMPARE(QDir(QFileInfo(loader.storedPath()).path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("vr-fault-fw.bin")});

        full.release();
        // Both stages now go the whole way, copy and then upload, so `finished` rises from 1 to 2
        // and then to 3.
        loader.copyFile(QUrl::fromLocalFile(source));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 20000);
        loader.uploadFile(QUrl::fromLocalFile(drive.path()));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 3, 20000);
        // Still the one failure from the full disk; neither repeated step has added another.
        QCOMPARE(failed.count(), 1);
        QCOMPARE(bytesOf(loader.storedPath()), image);
        QCOMPARE(bytesOf(drive.filePath(QStringLiteral("vr-fault-fw.bin"))), image);
    }

    // --- VelmarModem firmware upload -----------------------------------------

    void modemUpload_data()
    {
        deviceFaultRows();
    }

    void modemUpload()
    {
        QFETCH(QString, fault);
        const QString port = QStringLiteral("SIM-MODEM");
        // The semicolon ends the block number, so the fault strikes on block 5 and not on 50. By
        // then the upload is already under way.
        QVERIFY(open(simulated(port, ::fault(fault, QStringLiteral("^!SET,fw\\.block,5;")))));
        QVERIFY(model->isVelmarModem());
        QTemporaryFile image(QDir::tempPath() + QStringLiteral("/modem-XXXXXX.bin"));
        QVERIFY(image.open());
        image.write(fixture::pattern(3000));
        // Closing writes the buffered bytes out, and the loader then opens the file by name. The
        // object must stay until the second upload, because it deletes the file when it goes.
        image.close();
        const QString path = QStringLiteral("terminalMode.terminal.tools.velmarModem.fwLoader");
        auto *loader = qobject_cast<velmarModem::ModemFwLoader *>(object(path));
        QSignalSpy failed(loader, &velmarModem::ModemFwLoader::errorOccured);
        QSignalSpy succeeded(loader, &velmarModem::ModemFwLoader::successOccured);
        loader->start(QUrl::fromLocalFile(image.fileName()));
        QVERIFY(failed.wait(30000));
        // Leaves time for a second failure or a late success, either of which the counts below
        // would show.
        QTest::qWait(300);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(succeeded.count(), 0);
        // The wording depends on the fault, so only its presence is checked.
        QVERIFY(!failed.first().first().toString().isEmpty());

        QVERIFY(reopen(port));
        // The loader of the closed connection is not used again; it gets a successor by the same
        // path, and new spies with it.
        loader = qobject_cast<velmarModem::ModemFwLoader *>(object(path));
        QSignalSpy failedAgain(loader, &velmarModem::ModemFwLoader::errorOccured);
        QSignalSpy succeededAgain(loader, &velmarModem::ModemFwLoader::successOccured);
        loader->start(QUrl::fromLocalFile(image.fileName()));
        QVERIFY(succeededAgain.wait(30000));
        QCOMPARE(failedAgain.count(), 0);
    }

    // --- VelmarModem save of pending changes ---------------------------------

    void modemSave_data()
    {
        deviceFaultRows();
    }

    void modemSave()
    {
        QFETCH(QString, fault);
        const QString port = QStringLiteral("SIM-MODEM");
        QVERIFY(open(simulated(port, ::fault(fault, QStringLiteral("^!SET,blt\\.destName,")))));
        QVERIFY(model->isVelmarModem());
        // The device's value is read first. An edit made before it arrived would not be a change
        // from Rover-7.
        QMetaObject::invokeMethod(node(QStringLiteral("receiver.velmarModem")), "update");
        QQmlPropertyMap *destName = node(QStringLiteral("receiver.velmarModem.params.blt.destName"));
        QTRY_COMPARE_WITH_TIMEOUT(destName->value(QStringLiteral("value")).toString(), QStringLiteral("Rover-7"), 20000);
        auto *changes = qobject_cast<velmarModem::Changes *>(object(QStringLiteral("receiver.velmarModem.params.changes")));
        // Set as a property, as a document would do it. The count below confirms that this alone
        // makes one pending change, with nothing sent yet.
        destName->setProperty("value", QStringLiteral("Rover-8"));
        QCOMPARE(changes->count(), 1);
        // This signal marks the end of a save in this test, whether the change was taken or not.
        QSignalSpy ended(changes, &velmarModem::Changes::prgResetOccured);
        changes->save();
        QVERIFY(ended.wait(30000));
        QTest::qWait(300);
        QCOMPARE(ended.count(), 1);
        // The saving state must be over as well, or the operator could not try again.
        QVERIFY(!changes->saving());
        // The two faults are reported in different places. A silent device leaves the connection
        // up, so the change can be seen still pending with its reason; after a cut the status text
        // is what is checked.
        if (fault == QLatin1String("silent")) {
            // Not taken, so still pending, and the reason is listed.
            QCOMPARE(changes->count(), 1);
            QVERIFY2(changes->errors().join(u'\n').contains(QStringLiteral("no answer")), qPrintable(changes->errors().join(u'\n')));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(anError(QStringLiteral("did not confirm")), 20000);
        }

        QVERIFY(reopen(port));
        QMetaObject::invokeMethod(node(QStringLiteral("receiver.velmarModem")), "update");
        destName = node(QStringLiteral("receiver.velmarModem.params.blt.destName"));
        // The device's own value shows again and not the edit, so Rover-8 is once more a change to
        // be saved.
        QTRY_COMPARE_WITH_TIMEOUT(destName->value(QStringLiteral("value")).toString(), QStringLiteral("Rover-7"), 20000);
        changes = qobject_cast<velmarModem::Changes *>(object(QStringLiteral("receiver.velmarModem.params.changes")));
        destName->setProperty("value", QStringLiteral("Rover-8"));
        QSignalSpy endedAgain(changes, &velmarModem::Changes::prgResetOccured);
        changes->save();
        QVERIFY(endedAgain.wait(30000));
        // An empty list of reasons and a count of 0 together mean that the device confirmed the
        // change; the end signal alone would not say so.
        QVERIFY(changes->errors().isEmpty());
        QCOMPARE(changes->count(), 0);
        QCOMPARE(destName->value(QStringLiteral("value")).toString(), QStringLiteral("Rover-8"));
    }

    // --- Velmar Remove All ----------------------------------------------------

    void velmarRemoveAll_data()
    {
        deviceFaultRows();
    }

    void velmarRemoveAll()
    {
        QFETCH(QString, fault);
        // The count of 2 lets one of the three files go before the fault, so the test can tell a
        // partial removal from none.
        QJsonObject device = simulated(QStringLiteral("SIM-VELMAR"), ::fault(fault, QStringLiteral("^#SET,files\\.remove,"), 2));
        // A receiver of its own, with three files.
        const QString port = QStringLiteral("SIM-VELMAR-F%1-%2").arg(QCoreApplication::applicationPid()).arg(fault);
        // The name holds the process id and the fault, so the rows do not share files. It must
        // stay the same for the reconnection below, which expects to find what was left.
        device.insert(QStringLiteral("port"), port);
        device.insert(QStringLiteral("serialNumber"), port);
        device.insert(QStringLiteral("files"), QJsonObject{{QStringLiteral("starting"), 3}});
        QVERIFY(open(device));
        QVERIFY(model->isVelmar());
        QQmlPropertyMap *filesNode = node(QStringLiteral("receiver.velmar.files"));
        QMetaObject::invokeMethod(filesNode, "update");
        auto *files = qobject_cast<velmar::FileList *>(object(QStringLiteral("receiver.velmar.files.list.files")));
        // The exact number matters here: the check after the fault counts down from it.
        QTRY_COMPARE_WITH_TIMEOUT(files->count(), 3, 20000);
        auto *removeAll = qobject_cast<velmar::RemoveFiles *>(object(QStringLiteral("receiver.velmar.files.list.removeAll")));
        QSignalSpy finished(removeAll, &velmar::RemoveFiles::finished);
        // The names are taken from the list as it stands, so it has to be filled first.
        removeAll->process(files->names());
        QVERIFY(finished.wait(30000));
        QTest::qWait(300);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!removeAll->running());
        // A silent device leaves the removal to report its own failure, while a cut link is
        // reported by the connection.
        QVERIFY2(anError(fault == QLatin1String("silent") ? QStringLiteral("files were not deleted")
                                                          : QStringLiteral("closed the connection")),
                 qPrintable(errorTexts().join(u'\n')));

        // Takes just the fault out and keeps the identity. reopen() would not do, as it builds the
        // device from its catalogue port and would meet another receiver.
        device.remove(QStringLiteral("fault"));
        model->closeCurrentPort();
        QVERIFY(open(device));
        filesNode = node(QStringLiteral("receiver.velmar.files"));
        QMetaObject::invokeMethod(filesNode, "update");
        files = qobject_cast<velmar::FileList *>(object(QStringLiteral("receiver.velmar.files.list.files")));
        // The first file went before the fault; the others are still there.
        QTRY_COMPARE_WITH_TIMEOUT(files->count(), 2, 20000);
        // The earlier pointer belongs to the closed connection, so the operation is looked up
        // again together with the list.
        removeAll = qobject_cast<velmar::RemoveFiles *>(object(QStringLiteral("receiver.velmar.files.list.removeAll")));
        QSignalSpy finishedAgain(removeAll, &velmar::RemoveFiles::finished);
        errors->clear();
        removeAll->process(files->names());
        QVERIFY(finishedAgain.wait(30000));
        // The list may empty a little after `finished`, so it is awaited and not compared at once.
        QTRY_COMPARE_WITH_TIMEOUT(files->count(), 0, 20000);
        QVERIFY2(errors->isEmpty(), qPrintable(errorTexts().join(u'\n')));
    }

    // --- a device that answers garbage, while its family's pages read it ------

    void garbageAnswers_data()
    {
        // The parameter lies inside the section that is read, and the expected text is the
        // simulated device's value for it.
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("section"); // what a page of the family reads when it is shown
        QTest::addColumn<QString>("param");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Sino") << "SIM-SINO" << "receiver.sino" << "receiver.sino.info.model" << "T300-SIM";
        QTest::newRow("Javad") << "SIM-JAVAD" << "receiver.javad.params.survey.positioning"
                               << "receiver.javad.params.survey.positioning.elMask.lockSats" << "5";
        QTest::newRow("Velmar") << "SIM-VELMAR" << "receiver.velmar.params.bluetooth"
                                << "receiver.velmar.params.bluetooth.params.name" << "VR-SIM-03158";
        QTest::newRow("VelmarModem") << "SIM-MODEM" << "receiver.velmarModem"
                                     << "receiver.velmarModem.params.blt.destName" << "Rover-7";
    }

    void garbageAnswers()
    {
        QFETCH(QString, port);
        QFETCH(QString, section);
        QFETCH(QString, param);
        QFETCH(QString, expected);
        QJsonObject device = simulated(port);
        device.insert(QStringLiteral("garbage"), QJsonObject{{QStringLiteral("seed"), 11}});
        // Made before the link opens, so noise sent during the connection is kept for noiseSeen().
        QSignalSpy raw(model.get(), &Main::responsedRawData);
        QVERIFY(open(device));
        // One of the four families must have been recognised in spite of the noise. Which one is
        // settled by the lookups below, whose paths name the family.
        QVERIFY(model->isSino() || model->isJavad() || model->isVelmar() || model->isVelmarModem());
        QMetaObject::invokeMethod(node(section), "update");
        QTRY_COMPARE_WITH_TIMEOUT(node(param)->value(QStringLiteral("value")).toString(), expected, 20000);
        // The noise goes on for a while; the link and the values stay.
        QTest::qWait(2500);
        QVERIFY(model->isConnected());
        // The connection check above sees one moment; the count also reveals a drop followed by a
        // reconnection.
        QCOMPARE(disconnected->count(), 0);
        // Compared a second time after the wait: a garbled line must not have overwritten a value
        // that was read correctly.
        QCOMPARE(node(param)->value(QStringLiteral("value")).toString(), expected);
        // Proves that the noise really came through. Otherwise the row would pass on a device that
        // kept quiet.
        QVERIFY(noiseSeen(raw));
        QMetaObject::invokeMethod(node(section), "idle");

        // The same pages of a sound device afterwards.
        QVERIFY(reopen(port));
        // The node is found by path again, since the section of the first connection went with it.
        QMetaObject::invokeMethod(node(section), "update");
        QTRY_COMPARE_WITH_TIMEOUT(node(param)->value(QStringLiteral("value")).toString(), expected, 20000);
        QMetaObject::invokeMethod(node(section), "idle");
    }

    // Garbage in the middle of an operation's own exchange: it goes through.
    void garbageDuringOperations_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("VelmarModem firmware upload") << "upload";
        QTest::newRow("VelmarModem save") << "save";
        QTest::newRow("Velmar Remove All") << "removeAll";
    }

    void garbageDuringOperations()
    {
        QFETCH(QString, operation);
        // The same noise for the three operations; each branch puts it into its own device.
        const QJsonObject noise{{QStringLiteral("seed"), 5}};
        // Placed before the branches because the links are opened inside them.
        QSignalSpy raw(model.get(), &Main::responsedRawData);
        if (operation == QLatin1String("upload")) {
            QJsonObject device = simulated(QStringLiteral("SIM-MODEM"));
            device.insert(QStringLiteral("garbage"), noise);
            QVERIFY(open(device));
            QTemporaryFile image(QDir::tempPath() + QStringLiteral("/modem-XXXXXX.bin"));
            QVERIFY(image.open());
            image.write(fixture::pattern(3000));
            image.close();
            auto *loader = qobject_cast<velmarModem::ModemFwLoader *>(object(QStringLiteral("terminalMode.terminal.tools.velmarModem.fwLoader")));
            QSignalSpy failed(loader, &velmarModem::ModemFwLoader::errorOccured);
            QSignalSpy succeeded(loader, &velmarModem::ModemFwLoader::successOccured);
            loader->start(QUrl::fromLocalFile(image.fileName()));
            QVERIFY(succeeded.wait(30000));
            // Time for a second success or a late failure, caused for instance by noise mistaken
            // for an answer.
            QTest::qWait(300);
            QCOMPARE(succeeded.count(), 1);
            QCOMPARE(failed.count(), 0);
        } else if (operation == QLatin1String("save")) {
            QJsonObject device = simulated(QStringLiteral("SIM-MODEM"));
            device.insert(QStringLiteral("garbage"), noise);
            QVERIFY(open(device));
            QMetaObject::invokeMethod(node(QStringLiteral("receiver.velmarModem")), "update");
            QQmlPropertyMap *destName = node(QStringLiteral("receiver.velmarModem.params.blt.destName"));
            QTRY_COMPARE_WITH_TIMEOUT(destName->value(QStringLiteral("value")).toString(), QStringLiteral("Rover-7"), 20000);
            auto *changes = qobject_cast<velmarModem::Changes *>(object(QStringLiteral("receiver.velmarModem.params.changes")));
            // The new name differs from the device's Rover-7, so there is one change to save.
            destName->setProperty("value", QStringLiteral("Rover-9"));
            QSignalSpy ended(changes, &velmarModem::Changes::prgResetOccured);
            changes->save();
            QVERIFY(ended.wait(30000));
            QTest::qWait(300);
            QCOMPARE(ended.count(), 1);
            // Checked apart from the count: an empty list shows that no noise was taken for a
            // refusal.
            QVERIFY2(changes->errors().isEmpty(), qPrintable(changes->errors().join(u'\n')));
            QCOMPARE(changes->count(), 0);
        } else {
            QJsonObject device = simulated(QStringLiteral("SIM-VELMAR"));
            // The process id alone is enough here, as just one row of this test uses the receiver.
            const QString port = QStringLiteral("SIM-VELMAR-G%1").arg(QCoreApplication::applicationPid());
            device.insert(QStringLiteral("port"), port);
            device.insert(QStringLiteral("serialNumber"), port);
            device.insert(QStringLiteral("files"), QJsonObject{{QStringLiteral("starting"), 3}});
            device.insert(QStringLiteral("garbage"), noise);
            QVERIFY(open(device));
            QMetaObject::invokeMethod(node(QStringLiteral("receiver.velmar.files")), "update");
            auto *files = qobject_cast<velmar::FileList *>(object(QStringLiteral("receiver.velmar.files.list.files")));
            QTRY_COMPARE_WITH_TIMEOUT(files->count(), 3, 20000);
            auto *removeAll = qobject_cast<velmar::RemoveFiles *>(object(QStringLiteral("receiver.velmar.files.list.removeAll")));
            QSignalSpy finished(removeAll, &velmar::RemoveFiles::finished);
            removeAll->process(files->names());
            QVERIFY(finished.wait(30000));
            // Awaited after `finished`, as the list may catch up a moment later.
            QTRY_COMPARE_WITH_TIMEOUT(files->count(), 0, 20000);
            QTest::qWait(300);
            QCOMPARE(finished.count(), 1);
        }
        // Common to the three operations: no error shown, the link still up, and noise seen while
        // they ran. The last check keeps the row from passing on a quiet line.
        QVERIFY2(errors->isEmpty(), qPrintable(errorTexts().join(u'\n')));
        QVERIFY(model->isConnected());
        QVERIFY(noiseSeen(raw));
    }

    // --- terminal history and settings written at exit -----------------------

    // The model's store lives on a disk of its own (main() puts it there); it
    // fills while the program runs, and the program ends.
    void historyAtExit()
    {
        // The path is built from the environment that main() set, so it points at the disk that
        // this test fills.
        const QString store = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/Quellin/VelmarGNSS/models.ini");
        auto *history = fixture::node(*model, QStringLiteral("terminalMode.terminal.recent"));
        QVERIFY(history);
        QMetaObject::invokeMethod(history, "add", Q_ARG(QString, QStringLiteral("kept before")));
        // Checked without a wait, so the command must be on disk by the time "add" returns.
        QVERIFY(QFile::exists(store));
        // The reference for the whole test: the store as it was while there was still room.
        const QByteArray before = bytesOf(store);
        QVERIFY(before.contains("kept before"));

        // A long history meets a full disk, and the program ends.
        QVERIFY(dataDisk->fill(0));
        // The commands are 210 or 211 characters long: "command 0 " has 10, "command 10 " has 11,
        // and 200 follow. Together that is 10 x 210 + 30 x 211 = 8430 characters, so the grown
        // store needs room that the disk no longer has.
        for (int i = 0; i < 40; ++i)
            QMetaObject::invokeMethod(history, "add", Q_ARG(QString, QStringLiteral("command %1 %2").arg(i).arg(QString(200, u'x'))));
        // Destroying the model stands for the end of the program, when a last write may be tried.
        model.reset();
        // The next start, still on the full disk. The spies are made again because the old ones
        // watched the destroyed model.
        model = std::make_unique<Main>();
        errors = std::make_unique<QSignalSpy>(model.get(), &Main::error);
        disconnected = std::make_unique<QSignalSpy>(model.get(), &Main::disconnected);
        // Compared after both the end and the new start, so neither may have truncated or
        // half-written the store.
        QCOMPARE(bytesOf(store), before);
        dataDisk->release();

        // What the next start reads is the history as it was.
        QVERIFY(QSettings(store, QSettings::IniFormat).value(QStringLiteral("terminalMode/terminal/recent"))
                    .toStringList().contains(QStringLiteral("kept before")));

        // Room again: the next command is kept.
        history = fixture::node(*model, QStringLiteral("terminalMode.terminal.recent"));
        // Goes through the new model, which must have read the old history: the file is expected
        // to hold both commands afterwards.
        QMetaObject::invokeMethod(history, "add", Q_ARG(QString, QStringLiteral("kept after")));
        QVERIFY(bytesOf(store).contains("kept after"));
        QVERIFY(bytesOf(store).contains("kept before"));
    }

public:
    // Not owned. main() sets it before the tests run, and it is the disk behind XDG_DATA_HOME;
    // only historyAtExit() fills it, and must release it for whatever comes after.
    fixture::SmallDisk *dataDisk = nullptr;
};

int main(int argc, char **argv)
{
    // Before any thread: the I/O and writer threads must see the small disks.
    fixture::enterOwnMountNamespace();
    // Declared before the application and the test, so it is destroyed after them and the store
    // has a disk to the very end.
    fixture::SmallDisk home(4096);
    // The environment is set before the application and the first Main exist, so their paths lead
    // to this disk and not to the user's own files.
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("VELMAR_KEYCHAIN", "off");
    // No window is made in these tests, so the core application is enough and no display is
    // needed.
    QCoreApplication app(argc, argv);
    FaultsTest test;
    // Must come before qExec(), since historyAtExit() uses the pointer without checking it.
    test.dataDisk = &home;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faults.moc"

// The Javad receiver's log files over a real link to the simulated receiver:
// recording fills its memory, the list shows the files, a download copies one
// byte for byte into the chosen folder and only whole, and deletion removes it.
#include "loopback_servers.h"
#include "standin_fixture.h"

#include <models/Main.h>
#include <models/core/DeviceList.h>
#include <models/families/javad/LogDownload.h>
#include <models/simulation/SimulatedServer.h>
#include <models/simulation/javad/FileBlockReplies.h>
#include <models/simulation/javad/Recorder.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace fixture;
using models::DeviceList;
using models::Main;
using models::javad::LogDownload;
using models::javad::Recorder;
namespace FileBlocks = models::javad::FileBlocks;

namespace {

// Recorder::of() with this serial number reaches the recorder behind the simulated receiver, so a
// test can add files to it and read the expected bytes without using the link.
const QString serial = QStringLiteral("SIM-J-00412");

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// A failing QVERIFY leaves this helper only; the calling test runs on. The file is flushed and
// closed when `file` goes out of scope, so its content is on disk on return.
void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A receiver that answers block requests wrongly, in the way `fault` says.
class FaultyJavad : public models::Link
{
public:
    // The names are those in the `fault` column of damagedBlocksEndTheDownload_data(). A name that
    // answer() does not know would give correct blocks.
    explicit FaultyJavad(QString fault) : fault(std::move(fault)) {}
    void open() override
    {
        // The signals come from the event loop, after open() has returned. The text line then
        // names the device, which connectOver() needs for its isJavad() check.
        QTimer::singleShot(0, this, [this] {
            emit opened();
            emit received("$GPTXT,01,01,02,JAVAD FAULTY SN 9*00\r\n");
        });
    }
    void write(const QByteArray &bytes) override
    {
        // A request may arrive in pieces or several at once. Complete lines are taken off the
        // front, and an unfinished one waits in the buffer for the next call.
        buffer += bytes;
        qsizetype end;
        while ((end = buffer.indexOf('\n')) >= 0) {
            const FileBlocks::Message m = FileBlocks::parse(QString::fromUtf8(buffer.left(end)).trimmed());
            buffer.remove(0, end + 1);
            // Other commands get no answer at all, so nothing but block transfer works over this
            // link.
            if (m.kind == FileBlocks::Message::Request)
                answer(m);
        }
    }
    void close() override {}

private:
    void answer(const FileBlocks::Message &m)
    {
        QByteArray data(m.count, 'j');
        // The header is made from the intact data. The "damaged" case changes a byte afterwards,
        // so that header and data disagree.
        QByteArray header = FileBlocks::blockHeader(m.name, m.offset, data);
        if (fault == QLatin1String("damaged"))
            data[data.size() / 2] = 'k';
        else if (fault == QLatin1String("short")) {
            // The header is rebuilt after the cut, so the block is consistent in itself and merely
            // one byte shorter than asked.
            data.chop(1);
            header = FileBlocks::blockHeader(m.name, m.offset, data);
        } else if (fault == QLatin1String("other part"))
            header = FileBlocks::blockHeader(m.name, m.offset + 1, data);
        else if (fault == QLatin1String("oversized header"))
            header = QStringLiteral("%FBK,%1,%2,%3,0\r\n").arg(m.name).arg(m.offset).arg(FileBlocks::maxBlock + 1).toUtf8();
        else if (fault == QLatin1String("refused"))
            header = FileBlocks::refusal(m.name, QStringLiteral("busy")), data.clear();
        else if (fault == QLatin1String("silent") && answered++ > 0) {
            // Half of the second block, then nothing more.
            if (answered > 2)
                return;
            data.truncate(data.size() / 2);
        }
        // Header and data go out as one piece. The bytes are captured by value because the locals
        // are gone when the timer fires, and with `this` as context a destroyed link sends
        // nothing.
        QTimer::singleShot(5, this, [this, bytes = header + data] { emit received(bytes); });
    }
    QString fault;
    QByteArray buffer;
    // Counts requests in the "silent" case alone. The first finds 0 and is answered in full, the
    // second finds 1 and gets half its data, and later ones return without an answer.
    int answered = 0;
};

} // namespace

// init() gives each test a new simulated receiver and an empty folder. The test then builds its
// own model, mostly through connectOver(), and cleanup() takes down first the model and then the
// receiver.
class JavadLogfilesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<models::SimulatedServer> simulator;
    // Null until a test creates it. The lookup helpers below dereference it, so they may be called
    // only after that.
    std::unique_ptr<Main> model;
    // Both spies are replaced by connectOver() along with the model, so their counts start at zero
    // with each connection. A test that makes its model itself must not rely on them.
    std::unique_ptr<QSignalSpy> errors;
    std::unique_ptr<QSignalSpy> messages;
    // One folder serves the whole class, so files would carry over between tests if init() did not
    // remove them.
    QTemporaryDir folder;

    QQmlPropertyMap *node(const QString &path) { return fixture::node(*model, QStringLiteral("receiver.javad.") + path); }
    // The same lookup as node(); the other name marks the places where a single setting is meant.
    QQmlPropertyMap *param(const QString &path) { return node(path); }
    DeviceList *files() { return qobject_cast<DeviceList *>(object(*model, QStringLiteral("receiver.javad.logfile.list.files"))); }
    LogDownload *download()
    {
        return qobject_cast<LogDownload *>(object(*model, QStringLiteral("receiver.javad.logfile.list.downloadedFile")));
    }
    // The address a page would hand over: the device's name passed through fileName() and joined
    // to the folder as a file URL, so "x" ends in "/x.jps".
    QString target(const QString &name) { return QUrl::fromLocalFile(folder.filePath(download()->fileName(name))).toString(); }

    // Without a factory the model connects over TCP to the simulated receiver; with one it opens
    // the link the factory makes. The checks at the end leave only this helper when they fail, not
    // the test that called it.
    void connectOver(const models::LinkFactory &factory = {})
    {
        model = std::make_unique<Main>();
        errors = std::make_unique<QSignalSpy>(model.get(), &Main::error);
        messages = std::make_unique<QSignalSpy>(model.get(), &Main::message);
        // The spy has to exist before the link is opened, or an early signal would be missed.
        QSignalSpy connected(model.get(), &Main::connected);
        if (factory) {
            model->openLink(factory, QStringLiteral("faulty receiver"));
        } else {
            model->connectionModel()->setSource(int(Enums::ConnectionSource::Network));
            QQmlPropertyMap *network = fixture::node(*model, QStringLiteral("connection.port.network"));
            network->setProperty("host", QStringLiteral("127.0.0.1"));
            // The port is asked from the simulator each time, because init() makes a new server
            // for every test.
            network->setProperty("port", QString::number(simulator->ports().value(QStringLiteral("javad")).toInt()));
            model->openNewPort();
        }
        QVERIFY(connected.wait(8000));
        QVERIFY(model->isJavad());
    }

    void readList()
    {
        QMetaObject::invokeMethod(node(QStringLiteral("logfile.list")), "update");
        // The wait ends with the first row, and at once if the list already has some. A test that
        // needs a certain row or count has to wait for it itself.
        QTRY_VERIFY(files()->count() > 0);
    }

    // A member of a slot's default data.
    QQmlPropertyMap *slotParam(int slot, const QString &member)
    {
        // `slot` counts from 0 and must be within the list, as at() does not tolerate an index
        // past its end.
        auto *entry = qobject_cast<QQmlPropertyMap *>(node(QStringLiteral("logfile.file"))->value("dynamicData").toList().at(slot).value<QObject *>());
        auto *defaults = qobject_cast<QQmlPropertyMap *>(entry->value("defaultData").value<QObject *>());
        return qobject_cast<QQmlPropertyMap *>(defaults->value(member).value<QObject *>());
    }

    QStringList names()
    {
        // The names come in row order, so a position in this list is also a row number in files().
        QStringList out;
        for (int row = 0; row < files()->count(); ++row)
            out << files()->get(row).value(QStringLiteral("name")).toString();
        return out;
    }

    // Starts a download of `name` and returns a spy on its end.
    std::unique_ptr<QSignalSpy> startDownload(const QString &name, qint64 size, const QString &path)
    {
        // The spy is created before the start, so a `stopped` emitted inside start() would be
        // counted. pathsOutsideTheFolderAreRefused() depends on that.
        auto stopped = std::make_unique<QSignalSpy>(download(), &LogDownload::stopped);
        // A call by name compares the argument types with the method's signature, which is why the
        // size is wrapped as a QVariant and not passed as a qint64.
        QMetaObject::invokeMethod(download(), "start", Q_ARG(QString, name), Q_ARG(QVariant, size), Q_ARG(QString, path));
        return stopped;
    }

    // Hidden files are listed as well, so a temporary file left behind by a download shows up in
    // the comparisons.
    QStringList folderFiles() { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

private slots:
    void init()
    {
        // Done before the server exists, so that the receiver it serves does not start with the
        // recorder of the previous test.
        Recorder::forgetAll();
        simulator = std::make_unique<models::SimulatedServer>();
        QVERIFY(simulator->serve(QStringLiteral("SIM-JAVAD")) > 0);
        // Several tests compare the complete listing of the folder, so a leftover from an earlier
        // test would fail them.
        for (const QString &f : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(folder.filePath(f));
    }

    void cleanup()
    {
        // The model closes its port while the receiver is still there. The other way round the
        // link would end as a lost connection.
        if (model)
            model->closeCurrentPort();
        model.reset();
        simulator.reset();
    }

    void recordListDownloadDelete()
    {
        connectOver();
        QQmlPropertyMap *logfile = node(QStringLiteral("logfile"));
        QMetaObject::invokeMethod(logfile, "update");
        readList();
        // The receiver has files of its own, so new ones are recognised by comparison with this
        // list.
        const QStringList before = names();
        // Waiting for the period to show 60 puts this reading before the writes that follow.
        QTRY_COMPARE(param(QStringLiteral("logfile.file.afrmData.period"))->value("value").toInt(), 60);

        // Two files a slot, a second each, both slots recording.
        param(QStringLiteral("logfile.file.afrmData.period"))->setProperty("value", 1);
        param(QStringLiteral("logfile.file.afrmData.count"))->setProperty("value", 2);
        // Only the second slot is turned on here; listShowsSizesAndTheRecordsTheirState() finds
        // the first one recording without such a step.
        slotParam(1, QStringLiteral("recordAvailable"))->setProperty("value", true);
        QQmlPropertyMap *mode = param(QStringLiteral("logfile.file.afrmData.mode"));
        // The pause gives the settings time to go out before the recording starts with them.
        QTest::qWait(300);
        // Two files of a second each take about 2 seconds, well within the 6 allowed below.
        mode->setProperty("value", true);
        // The recording ends by itself after its count; the poll shows it.
        QTRY_COMPARE_WITH_TIMEOUT(mode->value("value").toBool(), false, 6000);
        // first() needs a list that is not empty, and the message may be built even when the check
        // holds, hence the condition inside it.
        QVERIFY2(errors->isEmpty(), qPrintable(errors->isEmpty() ? QString() : errors->first().first().toString()));
        readList();
        // Two slots with two files each make four new rows.
        QTRY_COMPARE(files()->count(), before.size() + 4);
        QString recorded;
        // Several new names can begin with "raw"; the last one in row order is kept.
        for (const QString &n : names())
            if (!before.contains(n) && n.startsWith(QLatin1String("raw")))
                recorded = n;
        QVERIFY(!recorded.isEmpty());

        // Pick it, download it, compare every byte with the receiver's.
        files()->setSelectedName(recorded);
        // The size belongs to the selected row, so the name has to be selected first.
        // startDownload() passes it on as the length to expect.
        const qint64 size = files()->selectedItemSize();
        QVERIFY2(size > 20000, qPrintable(QString::number(size))); // 0.2 s records, 30 KB/s, a second
        QString shown; // the data shown as text meanwhile (terminal, logs)
        // `this` serves as the context so that the connection can be removed again by receiver. It
        // has to go before the test returns, since the lambda writes to the local `shown`.
        connect(model.get(), &Main::responsedRawData, this, [&shown](const QString &text) { shown += text; });
        auto stopped = startDownload(recorded, size, target(recorded));
        // Download mode is already on when start() returns, before any data has come.
        QVERIFY(model->isDownloadMode());
        QVERIFY(stopped->wait(10000));
        QVERIFY2(!shown.contains(QLatin1String("%FBK")), "file data is not shown as text");
        model->disconnect(this);
        QCOMPARE(stopped->count(), 1);
        QVERIFY(!model->isDownloadMode());
        QByteArray expected;
        QString why;
        // The expected bytes are taken from the recorder directly, so the comparison covers the
        // whole way over the link and onto the disk.
        QVERIFY(Recorder::of(serial, {}, {})->read(recorded, 0, size, &expected, &why));
        QCOMPARE(read(folder.filePath(recorded + QStringLiteral(".jps"))), expected);
        // Exactly one file, under its final name: nothing temporary remains beside it.
        QCOMPARE(folderFiles(), QStringList{recorded + QStringLiteral(".jps")});
        QVERIFY(messages->last().at(0).toString().contains(recorded));

        // Delete it: the list loses it, and with it the selection.
        QMetaObject::invokeMethod(object(*model, QStringLiteral("receiver.javad.logfile.list.removeFile")), "process", Q_ARG(QString, recorded));
        QTRY_VERIFY(!names().contains(recorded));
        QCOMPARE(files()->selectedName(), QString());
        // With nothing selected the size is -1, the value the "stale size" case of
        // downloadEndings() passes to a download.
        QCOMPARE(files()->selectedItemSize(), -1);
        QCOMPARE(errors->count(), 0);
    }

    void listShowsSizesAndTheRecordsTheirState()
    {
        connectOver();
        readList();
        const int row = int(names().indexOf(QStringLiteral("raw0311a")));
        QVERIFY(row >= 0);
        // Shown as a size, sorted and handed over as the byte count.
        QCOMPARE(files()->data(files()->index(row), Qt::UserRole + 1).toString(),
                 QLocale().formattedDataSize(41943040, 2, QLocale::DataSizeTraditionalFormat));
        // Column 1 is the size, smallest first. raw0311a with 41943040 bytes, 40 x 1024 x 1024, is
        // the largest and so ends up last.
        files()->sortColumn(1);
        QCOMPARE(files()->get(0).value("name").toString(), QStringLiteral("log0312a"));
        QCOMPARE(files()->get(files()->count() - 1).value("name").toString(), QStringLiteral("raw0311a"));
        files()->setSelectedName(QStringLiteral("raw0311a"));
        QCOMPARE(files()->selectedItemSize(), 41943040);

        auto *records = qobject_cast<DeviceList *>(object(*model, QStringLiteral("receiver.javad.logfile.slots_")));
        records->update();
        QTRY_VERIFY2(records->count() == 2, qPrintable(errors->isEmpty() ? QString() : errors->first().first().toString()));
        QCOMPARE(records->get(0).value("slot").toString(), QStringLiteral("A"));
        // The type matters apart from the value: the text "false" would also pass toBool() as
        // false, but counts as true in a QML condition.
        QCOMPARE(records->get(0).value("active").typeId(), QMetaType::Bool);
        QCOMPARE(records->get(0).value("active").toBool(), false);

        // A recording slot turned off from its row stops; with no slot left the recording ends.
        param(QStringLiteral("logfile.file.afrmData.mode"))->setProperty("value", true);
        QTest::qWait(300);
        records->idle();
        records->update();
        QTRY_VERIFY(records->get(0).value("active").toBool());
        // The second slot was not turned on in this test, so only row 0 may become active.
        QVERIFY(!records->get(1).value("active").toBool());
        QMetaObject::invokeMethod(records, "turnOff", Q_ARG(int, 0));
        QTRY_COMPARE(records->get(0).value("active").toBool(), false);
        QTRY_COMPARE(param(QStringLiteral("logfile.file.afrmData.mode"))->value("value").toBool(), false);
        QCOMPARE(errors->count(), 0);
    }

    // However a download ends, `stopped` comes once, download mode ends, and
    // the target holds either the whole file or what it held before.
    void downloadEndings_data()
    {
        // The column holds a keyword that downloadEndings() compares literally. A keyword it does
        // not know would run as an ordinary download and then be expected to leave the old file.
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("error"); // a part of the status-line text, empty: none
        QTest::newRow("complete") << "complete" << "";
        QTest::newRow("aborted midway") << "abort" << "";
        QTest::newRow("link lost midway") << "lost" << "connection to the receiver was lost";
        QTest::newRow("file not on the receiver") << "unknown" << "refused to send it";
        QTest::newRow("name the list never had") << "stale size" << "not known";
    }

    // The target already holds "old" before each download, so a file that was replaced, emptied or
    // removed can be told from one left alone.
    void downloadEndings()
    {
        QFETCH(QString, ending);
        QFETCH(QString, error);
        Recorder::of(serial, {}, {}); // made before the receiver is: the data comes with the first connection
        Recorder::forgetAll();
        connectOver();
        // 24 MiB is long enough to catch the download midway. The date is fixed because
        // Recorder::content() takes it together with the name, and the check at the end has to
        // pass the same pair.
        Recorder::of(serial, {}, {})->addFile(QStringLiteral("big0101a"), 24 * 1024 * 1024,
                                              QDateTime::fromString(QStringLiteral("2026-01-01T00:00:00Z"), Qt::ISODate));
        readList();
        // "gone0101a" is never added to the recorder, so the receiver has nothing to send under
        // that name.
        const QString name = ending == QLatin1String("unknown") ? QStringLiteral("gone0101a") : QStringLiteral("big0101a");
        const QString path = folder.filePath(name + QStringLiteral(".jps"));
        write(path, "old");
        const qint64 size = ending == QLatin1String("stale size") ? -1 : 24 * 1024 * 1024;

        std::unique_ptr<QSignalSpy> stopped = startDownload(name, size, target(name));
        if (ending == QLatin1String("abort") || ending == QLatin1String("lost")) {
            // A step above 0 shows that data has arrived, and the next check that some is still to
            // come. Without both, the abort or the lost link would not fall in the middle.
            QTRY_VERIFY(download()->step() > 0);
            QVERIFY(download()->step() < download()->count());
            if (ending == QLatin1String("abort"))
                QMetaObject::invokeMethod(download(), "abort");
            else
                simulator.reset(); // the receiver's end of the link goes
        }
        QVERIFY(stopped->wait(15000));
        // A second `stopped` would come after the first, so the count is taken a moment later.
        QTest::qWait(100);
        QCOMPARE(stopped->count(), 1);
        // Download mode may end a little after `stopped`, so this is polled.
        QTRY_VERIFY(!model->isDownloadMode());
        if (ending == QLatin1String("complete")) {
            QCOMPARE(read(path), Recorder::content(name, QDateTime::fromString(QStringLiteral("2026-01-01T00:00:00Z"), Qt::ISODate), 0, size));
        } else {
            QCOMPARE(read(path), QByteArray("old"));
        }
        QCOMPARE(folderFiles(), QStringList{name + QStringLiteral(".jps")}); // nothing half-written left
        QStringList texts;
        for (const QList<QVariant> &e : std::as_const(*errors))
            texts << e.at(0).toString();
        // Exactly one message must name the file. A lost link adds another without the name, which
        // filter() leaves out.
        if (error.isEmpty())
            QVERIFY2(texts.isEmpty(), qPrintable(texts.join(u'\n')));
        else // a lost link is also reported as such
            QVERIFY2(texts.filter(name).size() == 1 && texts.filter(name)[0].contains(error), qPrintable(texts.join(u'\n')));
        // The link goes on serving lines after the data (unless it is gone).
        if (ending != QLatin1String("lost")) {
            QQmlPropertyMap *upTime = param(QStringLiteral("info.main.upTime"));
            QMetaObject::invokeMethod(node(QStringLiteral("info")), "update");
            QTRY_VERIFY(!upTime->value("value").toString().isEmpty());
        }
    }

    // Only the file named after the device's file, directly in the folder the
    // page joined it to, is written; every other path is refused untouched.
    void pathsOutsideTheFolderAreRefused_data()
    {
        QTest::addColumn<QString>("path");
        // The rows are built before init() runs for them. The folder belongs to the test object
        // and keeps its path, so these addresses stay valid.
        const QString dir = QUrl::fromLocalFile(folder.path()).toString();
        QTest::newRow("another name") << dir + QStringLiteral("/other.jps");
        QTest::newRow("the name without its suffix") << dir + QStringLiteral("/log0302a");
        // Resolved, this path is the right file in the right folder. It is refused all the same,
        // because it does not join the name directly to the folder.
        QTest::newRow("up and back") << dir + QStringLiteral("/../") + QFileInfo(folder.path()).fileName() + QStringLiteral("/log0302a.jps");
        // "%2F" decodes to a slash, so what looks like one file name turns into a path leading two
        // folders up.
        QTest::newRow("encoded separators") << dir + QStringLiteral("/..%2F..%2Flog0302a.jps");
        QTest::newRow("a folder that does not exist") << dir + QStringLiteral("/missing/log0302a.jps");
        QTest::newRow("relative") << QStringLiteral("log0302a.jps");
        QTest::newRow("not a local file") << QStringLiteral("http://127.0.0.1/log0302a.jps");
    }

    void pathsOutsideTheFolderAreRefused()
    {
        QFETCH(QString, path);
        connectOver();
        std::unique_ptr<QSignalSpy> stopped = startDownload(QStringLiteral("log0302a"), 2480123, path);
        QCOMPARE(stopped->count(), 0); // never inside start()
        QVERIFY(stopped->wait(2000));
        // A refused path is reported once, download mode is off again, and the folder stays empty.
        QCOMPARE(errors->count(), 1);
        QVERIFY(!model->isDownloadMode());
        QCOMPARE(folderFiles(), QStringList());
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("../log0302a.jps"))));
    }

    // A name with characters a URL gives a meaning to arrives encoded, as the
    // page joins it to the folder, and is saved under that very name.
    void anEncodedNameIsSavedAsItIs()
    {
        connectOver();
        const QString name = QStringLiteral("odd #1 50%?");
        Recorder::of(serial, {}, {})->addFile(name, 70000, QDateTime::fromString(QStringLiteral("2026-02-01T00:00:00Z"), Qt::ISODate));
        // '#' travels as "%23" and '%' as "%25". Left as they are, '#' would start the fragment
        // and cut the name short, and '%' would be read as the start of an escape.
        const QString path = QUrl::fromLocalFile(folder.path()).toString() + u'/'
                             + QString::fromUtf8(QUrl::toPercentEncoding(download()->fileName(name)));
        std::unique_ptr<QSignalSpy> stopped = startDownload(name, 70000, path);
        QVERIFY(stopped->wait(5000));
        // fileName() has already turned '?' into '_', while '#', '%' and the blanks survive
        // encoding and decoding unchanged.
        QCOMPARE(folderFiles(), QStringList{QStringLiteral("odd #1 50%_.jps")});
        QCOMPARE(read(folder.filePath(QStringLiteral("odd #1 50%_.jps"))),
                 Recorder::content(name, QDateTime::fromString(QStringLiteral("2026-02-01T00:00:00Z"), Qt::ISODate), 0, 70000));
        QVERIFY(errors->isEmpty());
    }

    // A name that would end the request line is never sent.
    void aNameThatWouldSplitTheRequestIsRefused()
    {
        connectOver();
        const QString name = QStringLiteral("log\r%SET,rcv.reset,soft");
        // target() replaces the carriage return, so the path is a proper one and the refusal can
        // only come from the name to be requested.
        std::unique_ptr<QSignalSpy> stopped = startDownload(name, 100, target(name));
        QVERIFY(stopped->wait(2000));
        QCOMPARE(errors->count(), 1);
        QVERIFY(errors->first().first().toString().contains(QLatin1String("cannot be asked for")));
        QVERIFY(!model->isDownloadMode());
        QCOMPARE(folderFiles(), QStringList());
    }

    void savedNamesStayInTheFolder_data()
    {
        // Taken together the rows say: what precedes the last slash or backslash is dropped,
        // control and reserved characters and a pair of dots each become '_', dots and blanks at
        // the end go, a name with nothing left becomes '_', and ".jps" is appended.
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QString>("saved");
        QTest::newRow("plain") << "log0312a" << "log0312a.jps";
        // The suffix is added even when it is there already, so the device's files "a" and "a.jps"
        // do not end up under the same name.
        QTest::newRow("with a suffix already") << "log0312a.jps" << "log0312a.jps.jps";
        QTest::newRow("a path") << "/data/logs/log0312a" << "log0312a.jps";
        QTest::newRow("up the tree") << "../../etc/passwd" << "passwd.jps";
        QTest::newRow("backslashes") << "..\\..\\boot.ini" << "boot.ini.jps";
        QTest::newRow("only dots") << ".." << "_.jps";
        QTest::newRow("dots inside") << "a..b" << "a_b.jps";
        QTest::newRow("control characters") << QStringLiteral("a\u0001b\nc\u007f") << "a_b_c_.jps";
        QTest::newRow("characters file systems refuse") << "a:b*c?d\"e<f>g|h" << "a_b_c_d_e_f_g_h.jps";
        QTest::newRow("URL characters stay, the page encodes them") << "a#b%20c?" << "a#b%20c_.jps";
        QTest::newRow("trailing dots and blanks") << "log. . " << "log.jps";
        QTest::newRow("empty") << "" << "_.jps";
    }

    void savedNamesStayInTheFolder()
    {
        QFETCH(QString, deviceName);
        QFETCH(QString, saved);
        // Naming needs no receiver, so the model is made without connecting and the spies are not
        // renewed.
        model = std::make_unique<Main>();
        QCOMPARE(download()->fileName(deviceName), saved);
    }

    // Blocks that do not match their header are never written.
    void damagedBlocksEndTheDownload_data()
    {
        // `fault` selects the branch in FaultyJavad::answer(), and `error` is a part of the text
        // the user gets. Both are compared literally, so a reworded message has to be changed here
        // too.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("error");
        QTest::newRow("damaged data") << "damaged" << "damaged block";
        QTest::newRow("fewer bytes than asked") << "short" << "shorter than listed";
        QTest::newRow("another part of the file") << "other part" << "another part";
        QTest::newRow("a header announcing too much") << "oversized header" << "damaged block";
        QTest::newRow("refused") << "refused" << "refused to send it (busy)";
        QTest::newRow("silent mid-download") << "silent" << "receiver stopped answering";
    }

    void damagedBlocksEndTheDownload()
    {
        QFETCH(QString, fault);
        QFETCH(QString, error);
        // The factory takes the simulator's place: the one started by init() keeps running but is
        // not connected to.
        connectOver([fault] { return new FaultyJavad(fault); });
        const QString path = folder.filePath(QStringLiteral("x.jps"));
        write(path, "old");
        // The size has to need more than one block, because the "silent" receiver answers the
        // first request in full and fails on the second.
        std::unique_ptr<QSignalSpy> stopped = startDownload(QStringLiteral("x"), 300000, target(QStringLiteral("x")));
        // The limit must be longer than the download's own patience, since "silent" ends only when
        // the model gives up waiting.
        QVERIFY(stopped->wait(12000));
        // Whatever the fault, the earlier file keeps its content and nothing is left beside it,
        // even after a first block that was good.
        QCOMPARE(read(path), QByteArray("old"));
        QCOMPARE(folderFiles(), QStringList{QStringLiteral("x.jps")});
        QCOMPARE(errors->count(), 1);
        QVERIFY2(errors->last().at(0).toString().contains(error), qPrintable(errors->last().at(0).toString()));
        QTRY_VERIFY_WITH_TIMEOUT(!model->isDownloadMode(), 3000);
    }

    // Reset goes out before the port closes: the receiver gets it.
    void resetIsWrittenBeforeThePortCloses()
    {
        // A plain server is used because the test needs the raw bytes that reached the other end,
        // which `received` collects. Its greeting makes the model take it for a Javad receiver.
        DeviceServer receiver("$GPTXT,01,01,02,JAVAD TEST SN 1*00\r\n");
        model = std::make_unique<Main>();
        model->connectionModel()->setSource(int(Enums::ConnectionSource::Network));
        QQmlPropertyMap *network = fixture::node(*model, QStringLiteral("connection.port.network"));
        network->setProperty("host", QStringLiteral("127.0.0.1"));
        network->setProperty("port", QString::number(receiver.port()));
        QSignalSpy connected(model.get(), &Main::connected);
        model->openNewPort();
        QVERIFY(connected.wait(5000));
        QMetaObject::invokeMethod(node(QStringLiteral("tools.resetReceiver")), "noClearSettings");
        // The port is closed straight after the command, with no event loop in between, so the
        // command arrives only if closing lets pending bytes out first.
        model->closeCurrentPort();
        QTRY_VERIFY(receiver.received.contains("%SET,rcv.reset,soft\r\n"));
    }
};

int main(int argc, char **argv)
{
    // Runs before the application and any model exist, which is why this file has its own main()
    // and not one of the QTest macros.
    fixture::isolate();
    QGuiApplication app(argc, argv);
    JavadLogfilesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_javadLogfiles.moc"

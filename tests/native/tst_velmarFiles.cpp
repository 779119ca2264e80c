// The Velmar receiver's files, recording, restarts and firmware loading, as
// the models do them over the simulated receiver: lists cut short by the
// receiver, deletions that only ever name a listed file, removals that end
// once, a recording that becomes a file, a restart that drops the link, and
// firmware files that only ever land whole and under their own name.
#include "standin_fixture.h"

#include <models/Main.h>
#include <models/core/Param.h>
#include <models/engine/Family.h>
#include <models/engine/ResetSection.h>
#include <models/families/velmar/FileModels.h>
#include <models/families/velmar/ToolModels.h>
#include <models/simulation/Simulator.h>
#include <models/simulation/velmar/FirmwareServer.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJSEngine>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace models;

namespace {

// The firmware loader's own data, storing its firmware under a file name of the test's.
QJsonObject fwLoaderData(const QString &fileName)
{
    // The object is taken out by value, so a test can change its file name, size or timing without
    // touching the resource or another test's loader. A key missing along the way gives an empty
    // object here, not a failure.
    QJsonObject json = fixture::resource(QStringLiteral(":/models/data/velmar/tree.json"))
                           .value(QStringLiteral("tools")).toObject().value(QStringLiteral("fwLoader")).toObject();
    json.insert(QStringLiteral("fileName"), fileName);
    return json;
}

// Hidden and system entries count too, so a partial file left under a dotted name would show.
// Folders are not listed, and a folder that does not exist gives an empty list as well, which is
// why the tests create their target first.
QStringList listedFiles(const QDir &dir)
{
    return dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// A file that cannot be opened and an empty one both give an empty array. Comparing with known
// non-empty bytes therefore also proves that the file exists.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Two kinds of test share this class. Those on the list, recording and restart call
// connectReceiver() first, then showFiles(), and watch the model through the three spies. Most of
// those on firmware transfers build a ReceiverFwLoader of their own with a null second argument
// and need no connection, only an event loop and a temporary folder.
class VelmarFilesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Main> model;
    // Everything the model reports as raw data since init(), from before the link was opened;
    // received() searches it.
    std::unique_ptr<QSignalSpy> raw;
    std::unique_ptr<QSignalSpy> errors;
    std::unique_ptr<QSignalSpy> messages;
    // Counts on over the whole run and is not set back in init(), so no two tests share a
    // simulated receiver's name.
    int receivers = 0;
    // Kept after connecting, so that open() can reach the same receiver again after a restart and
    // tests can build the expected error texts from its port.
    QJsonObject identity;
    bool bluetooth = false;

    // A simulated Velmar receiver of its own (its files and its down time are
    // its own), holding `starting` files of which it lists `listed`.
    // `downMs`: how long a restart keeps it away; `overBluetooth`: the link
    // stands for a Bluetooth connection.
    void connectReceiver(int starting = 6, int listed = 50, const QJsonObject &treeChanges = {}, int downMs = 400,
                         bool overBluetooth = false)
    {
        identity = SimulatedDevices::device(QStringLiteral("SIM-VELMAR"));
        // The process id keeps apart test programs running at the same time, the counter the tests
        // of one run: the second receiver of process 4711 is SIM-VELMAR-T4711-2.
        const QString name = QStringLiteral("SIM-VELMAR-T%1-%2").arg(QCoreApplication::applicationPid()).arg(++receivers);
        identity.insert(QStringLiteral("port"), name);
        identity.insert(QStringLiteral("serialNumber"), name);
        identity.insert(QStringLiteral("restartDownMs"), downMs);
        bluetooth = overBluetooth;
        identity.insert(QStringLiteral("files"), QJsonObject{{QStringLiteral("starting"), starting},
                                                             {QStringLiteral("listed"), listed}});
        // QJsonObject hands out copies of nested objects, so the changed loader has to be put back
        // into tools and tools back into the tree. This comes before open(), so that the
        // connection meets the changed family.
        if (!treeChanges.isEmpty()) {
            QJsonObject tree = fixture::resource(QStringLiteral(":/models/data/velmar/tree.json"));
            QJsonObject tools = tree.value(QStringLiteral("tools")).toObject();
            QJsonObject loader = tools.value(QStringLiteral("fwLoader")).toObject();
            for (auto it = treeChanges.begin(); it != treeChanges.end(); ++it)
                loader.insert(it.key(), it.value());
            tools.insert(QStringLiteral("fwLoader"), loader);
            tree.insert(QStringLiteral("tools"), tools);
            model->adopt(new Family(QStringLiteral("velmar"), tree, Protocol::fromResource(QStringLiteral("velmar")), model.get()));
        }
        open();
    }

    // Connects to the receiver in `identity`, for the first time or again after a restart. A
    // QVERIFY that fails in here leaves only this helper: the test counts as failed, but its
    // caller carries on with the next line.
    void open()
    {
        // The lambda holds its own copy, because the model can need a link again long after this
        // helper has returned, as in the tests that reconnect after a reset.
        const QJsonObject device = identity;
        QSignalSpy connected(model.get(), &Main::connected);
        ConnectionSpec spec;
        spec.kind = bluetooth ? ConnectionSpec::Bluetooth : ConnectionSpec::Custom;
        spec.customLabel = QStringLiteral("test receiver");
        spec.btName = device.value(QStringLiteral("port")).toString();
        spec.btAddress = QStringLiteral("00:11:22:33:44:55");
        model->openLink([device] { return new SimulatedLink(device); }, spec);
        // wait() counts only signals emitted after it was called. It passes because the connection
        // is announced from the event loop and not from within openLink().
        QVERIFY(connected.wait(5000));
        QVERIFY(model->isVelmar());
    }

    // These look the object up by its path on each call instead of keeping a pointer, and the
    // casts give null if another type stands there. removeFile() and removeAll() return two
    // objects of one class, so a spy on one says nothing about the other.
    QQmlPropertyMap *node(const QString &path) { return fixture::node(*model, path); }
    velmar::FileList *files() { return qobject_cast<velmar::FileList *>(fixture::object(*model, QStringLiteral("receiver.velmar.files.list.files"))); }
    velmar::RemoveFiles *removeFile() { return qobject_cast<velmar::RemoveFiles *>(fixture::object(*model, QStringLiteral("receiver.velmar.files.list.removeFile"))); }
    velmar::RemoveFiles *removeAll() { return qobject_cast<velmar::RemoveFiles *>(fixture::object(*model, QStringLiteral("receiver.velmar.files.list.removeAll"))); }
    velmar::Recording *current() { return qobject_cast<velmar::Recording *>(fixture::object(*model, QStringLiteral("receiver.velmar.files.current"))); }

    // The files page is shown: the list and the recording are read.
    void showFiles()
    {
        // The node is known here only as a QQmlPropertyMap, so its update method is called by name
        // through the meta-object.
        node(QStringLiteral("receiver.velmar.files"))->metaObject()->invokeMethod(node(QStringLiteral("receiver.velmar.files")), "update");
        // Either number is enough to go on, so the list may still be incomplete on return; callers
        // wait for the exact count themselves. With a receiver that holds no files this would run
        // into its timeout.
        QTRY_VERIFY(files()->count() > 0 || files()->total() > 0);
    }

    int received(const QString &text) const
    {
        // Occurrences are counted, not emissions, as one piece of raw data can hold several lines.
        // Three answers arriving in one emission count as three.
        int n = 0;
        for (const QList<QVariant> &call : *raw)
            n += int(call.at(0).toString().count(text));
        return n;
    }

    // The texts in order of arrival. Tests read them with value(0) while waiting, which gives an
    // empty string as long as there is no error yet.
    QStringList errorTexts() const
    {
        QStringList out;
        for (const QList<QVariant> &call : *errors)
            out << call.at(0).toString();
        return out;
    }

private slots:
    void initTestCase() { fixture::isolate(); }

    // Runs before every test and every data row, so each starts with an empty model and empty
    // spies. The spies are set up before any link exists and therefore miss nothing of the
    // connection.
    void init()
    {
        model = std::make_unique<Main>();
        raw = std::make_unique<QSignalSpy>(model.get(), &Main::responsedRawData);
        errors = std::make_unique<QSignalSpy>(model.get(), &Main::error);
        messages = std::make_unique<QSignalSpy>(model.get(), &Main::message);
    }

    // Also runs after a failed test and after tests that have closed the connection themselves.
    // The link is closed while the model is still whole, then the model goes.
    void cleanup()
    {
        model->closeCurrentPort();
        model.reset();
    }

    void theListShowsWhatTheReceiverHoldsUpToItsCap()
    {
        // Seven files held and five listed: count() is the number of rows the receiver sent,
        // total() the number it says it holds, and the two must not be mixed up.
        connectReceiver(7, 5);
        showFiles();
        QTRY_COMPARE(files()->count(), 5);
        QCOMPARE(files()->total(), 7);
        const QStringList names = files()->names();
        QCOMPARE(names.size(), 5);
        QVERIFY(names.first().startsWith(QStringLiteral("VR_")));
        // Sizes show as sizes and sort as the numbers the receiver sent.
        const QString shownSize = files()->data(files()->index(0), Qt::UserRole + 1).toString();
        // A shown size has a number, a space and a unit ending in B, so "12.5 KB" passes and a
        // bare "12800" does not.
        QVERIFY2(shownSize.endsWith(QStringLiteral("B")) && shownSize.contains(u' '), qPrintable(shownSize));
        files()->sortColumn(1);
        // value() gives the number behind the shown text. Sorted as text, 1000 would come before
        // 900 and fail here; equal neighbours are allowed.
        for (int row = 1; row < files()->count(); ++row)
            QVERIFY(files()->value(row - 1, QStringLiteral("size")).toLongLong() <= files()->value(row, QStringLiteral("size")).toLongLong());
        // The end of the connection forgets both.
        QSignalSpy disconnected(model.get(), &Main::disconnected);
        model->closeCurrentPort();
        // Compared at once, without waiting: the list has to be empty by the time
        // closeCurrentPort() returns.
        QCOMPARE(files()->count(), 0);
        QCOMPARE(files()->total(), 0);
    }

    void aDeletionNamesOnlyAListedFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        QTest::newRow("nothing selected") << "" << "No file is selected: nothing was deleted.";
        QTest::newRow("not listed") << "VR_19990101_0000.vmr" << "\"VR_19990101_0000.vmr\" is not a file of the list: nothing was deleted.";
        // The line break would turn one removal request into two commands, the second of them a
        // reset. The name is refused as a whole because no listed file is called that, and the
        // test also checks that no reset was seen.
        QTest::newRow("a second line") << "x\r\n#SET,rcv.reset,1" << "\"x\r\n#SET,rcv.reset,1\" is not a file of the list: nothing was deleted.";
    }

    void aDeletionNamesOnlyAListedFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, error);
        connectReceiver();
        showFiles();
        QTRY_COMPARE(files()->count(), 6);
        // The refusal is immediate: process() returns false and the error is there before any
        // event is handled.
        QVERIFY(!removeFile()->process(name));
        QCOMPARE(errorTexts(), QStringList{error});
        // Gives a request sent by mistake the time to be answered. The texts counted next carry no
        // prefix, so any line of the raw data with one of these keys would be found.
        QTest::qWait(300);
        QCOMPARE(received(QStringLiteral("files.remove")), 0);
        QCOMPARE(received(QStringLiteral("rcv.reset")), 0);
        QCOMPARE(files()->count(), 6);
    }

    void aListedFileIsDeleted()
    {
        connectReceiver();
        showFiles();
        QTRY_COMPARE(files()->count(), 6);
        const QString name = files()->names().at(2);
        // The doomed file is selected first, to show that the selection goes with it and no name
        // stays behind that the list no longer holds.
        files()->setSelectedName(name);
        QSignalSpy removed(removeFile(), &velmar::RemoveFiles::removed);
        QVERIFY(removeFile()->process(name));
        // The answer comes through the event loop, hence the wait. The list may follow a little
        // later, so its count is polled while the rest is compared directly.
        QVERIFY(removed.wait(3000));
        QTRY_COMPARE(files()->count(), 5);
        QCOMPARE(files()->total(), 5);
        QVERIFY(!files()->names().contains(name));
        QCOMPARE(files()->selectedName(), QString());
        QCOMPARE(messages->last().at(0).toString(), name + QStringLiteral(" was deleted."));
        QVERIFY(errors->isEmpty());
    }

    // The pages call process() with one name (Delete) or with the names taken
    // at the click (Remove All): each call reaches its own way of deleting.
    void thePagesCallsDeleteOneFileOrAList()
    {
        connectReceiver();
        showFiles();
        QTRY_COMPARE(files()->count(), 6);
        // The script engine picks the overload from the type of the argument, as it does for the
        // pages. A string reaches the call that returns a bool, an array of strings the one that
        // returns nothing, which is seen as undefined.
        QJSEngine engine;
        engine.globalObject().setProperty(QStringLiteral("removeFile"), engine.newQObject(removeFile()));
        engine.globalObject().setProperty(QStringLiteral("removeAll"), engine.newQObject(removeAll()));
        // Three names are taken before anything is deleted. names[0] goes alone, slice(1) leaves
        // two for the second call, and of six files three remain.
        engine.globalObject().setProperty(QStringLiteral("names"), engine.toScriptValue(files()->names().mid(0, 3)));
        QSignalSpy removed(removeFile(), &velmar::RemoveFiles::removed);
        QSignalSpy count(removeAll(), &velmar::RemoveFiles::count);
        QSignalSpy finished(removeAll(), &velmar::RemoveFiles::finished);

        QCOMPARE(engine.evaluate(QStringLiteral("removeFile.process(names[0])")).toVariant(), QVariant(true));
        QVERIFY(removed.wait(3000));
        QTRY_COMPARE(files()->count(), 5);
        QVERIFY(engine.evaluate(QStringLiteral("removeAll.process(names.slice(1))")).isUndefined());
        QCOMPARE(count.size(), 1);
        QCOMPARE(count.first().at(0).toInt(), 2);
        QVERIFY(finished.wait(5000));
        QTRY_COMPARE(files()->count(), 3);
    }

    void removingAllEndsOnceWithAStepPerFile()
    {
        connectReceiver();
        showFiles();
        QTRY_COMPARE(files()->count(), 6);
        QStringList names = files()->names().mid(0, 3);
        // A name that is not listed still counts as one of the four and gets its step, so a
        // progress bar reaches its end. Only three requests are answered, and the closing message
        // speaks of three files.
        names << QStringLiteral("VR_19990101_0000.vmr"); // gone already
        QSignalSpy count(removeAll(), &velmar::RemoveFiles::count);
        QSignalSpy steps(removeAll(), &velmar::RemoveFiles::step);
        QSignalSpy finished(removeAll(), &velmar::RemoveFiles::finished);
        removeAll()->process(names);
        QCOMPARE(count.size(), 1);
        QCOMPARE(count.first().at(0).toInt(), 4);
        QVERIFY(finished.wait(5000));
        QCOMPARE(steps.size(), 4);
        QTRY_COMPARE(files()->count(), 3);
        // Only answers start with this text. Three of them for four names show that nothing was
        // sent to the receiver for the missing file.
        QCOMPARE(received(QStringLiteral("#VAL,files.remove,")), 3);
        QCOMPARE(messages->last().at(0).toString(), QStringLiteral("Files deleted: 3."));
        // Nothing more: a cancel after the end is no second end.
        removeAll()->cancel();
        QTest::qWait(300);
        QCOMPARE(finished.size(), 1);
    }

    void aCancelStopsTheRemovalAndEndsItOnce()
    {
        connectReceiver();
        showFiles();
        QTRY_COMPARE(files()->count(), 6);
        QSignalSpy steps(removeAll(), &velmar::RemoveFiles::step);
        QSignalSpy finished(removeAll(), &velmar::RemoveFiles::finished);
        // The cancel runs inside the emission of the first step, the earliest moment at which a
        // file is known to be gone. The connection is used once, so a further step would be
        // counted by the spy and not cancelled again.
        connect(removeAll(), &velmar::RemoveFiles::step, removeAll(), &velmar::RemoveFiles::cancel, Qt::SingleShotConnection);
        removeAll()->process(files()->names());
        QTRY_COMPARE(finished.size(), 1);
        // Time for a second step or a second end to show up. With six names and a cancel after the
        // first, one answer has come and five files remain.
        QTest::qWait(500);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(steps.size(), 1);
        QCOMPARE(received(QStringLiteral("#VAL,files.remove,")), 1);
        QTRY_COMPARE(files()->count(), 5);
        QVERIFY(!removeAll()->running());
    }

    void theEndOfTheConnectionEndsTheRemoval()
    {
        connectReceiver();
        showFiles();
        QTRY_COMPARE(files()->count(), 6);
        QSignalSpy finished(removeAll(), &velmar::RemoveFiles::finished);
        // The link is closed from within a step, while the removal is still busy reporting it. The
        // removal must end all the same, and only once, although the answers for the other files
        // can no longer come.
        connect(removeAll(), &velmar::RemoveFiles::step, model.get(), &Main::closeCurrentPort, Qt::SingleShotConnection);
        removeAll()->process(files()->names());
        QTRY_COMPARE(finished.size(), 1);
        QTest::qWait(300);
        QCOMPARE(finished.size(), 1);
    }

    void aSecondRemovalWaitsForTheFirst()
    {
        connectReceiver();
        showFiles();
        QTRY_COMPARE(files()->count(), 6);
        QSignalSpy count(removeAll(), &velmar::RemoveFiles::count);
        QSignalSpy finished(removeAll(), &velmar::RemoveFiles::finished);
        const QStringList names = files()->names();
        removeAll()->process(names.mid(0, 2));
        // Has to be set before the call that warns. It also makes the test fail if the warning
        // does not come.
        QTest::ignoreMessage(QtWarningMsg, "RemoveAll: a removal is under way; the new one is not started");
        removeAll()->process(names.mid(2, 2));
        QVERIFY(finished.wait(5000));
        QTest::qWait(300);
        // The refused call announces no count and no end of its own. Its two files stay, so six
        // less the two of the first call makes four.
        QCOMPARE(count.size(), 1);
        QCOMPARE(finished.size(), 1);
        QTRY_COMPARE(files()->count(), 4);
    }

    void aDeletionAndARemovalOfAllEndOnTheirOwnAnswers_data()
    {
        QTest::addColumn<bool>("deleteFirst");
        QTest::newRow("a deletion pending when the removal starts") << true;
        QTest::newRow("a deletion asked while the removal runs") << false;
    }

    // Both send the receiver's one removal key: each request ends on the
    // answer about its own file, never on the other's.
    void aDeletionAndARemovalOfAllEndOnTheirOwnAnswers()
    {
        QFETCH(bool, deleteFirst);
        connectReceiver();
        showFiles();
        QTRY_COMPARE(files()->count(), 6);
        const QStringList names = files()->names();
        // The single file and the two of the removal have no name in common, so each answer
        // belongs to exactly one of the requests.
        const QString single = names.at(0);
        const QStringList all = names.mid(1, 2);

        // The receiver's answers, as the family gets them, before the models do.
        QStringList answered;
        // The text after the key is the file's name, so `answered` grows by one name per removal,
        // whichever request caused it.
        connect(model->familyModel(QStringLiteral("velmar")), &Family::lineReceived, this, [&answered](const QString &line) {
            static const QString answer = QStringLiteral("#VAL,files.remove,");
            if (line.startsWith(answer))
                answered << line.mid(answer.size());
        });
        // Counted anew each time a signal comes, so what gets recorded is the state at that
        // moment. A step reported ahead of its own answer would leave a number that is too low.
        const auto answeredOfAll = [&] { return int(std::count_if(all.cbegin(), all.cend(), [&](const QString &n) { return answered.contains(n); })); };
        QList<bool> deletionKnown; // at each report of the deletion: was its file answered?
        QList<int> stepsAnswered;  // at each step: files of the removal answered so far
        // -1 means not finished yet. Zero would not do, because it is what an end ahead of all
        // answers would record.
        int finishedAnswered = -1;
        // The deletion reports itself twice, by this signal and by the message below, which is why
        // two entries are expected later.
        connect(removeFile(), &velmar::RemoveFiles::removed, this, [&] { deletionKnown << answered.contains(single); });
        connect(model.get(), &Main::message, this, [&](const QString &text) {
            if (text == single + QStringLiteral(" was deleted."))
                deletionKnown << answered.contains(single);
        });
        connect(removeAll(), &velmar::RemoveFiles::step, this, [&] { stepsAnswered << answeredOfAll(); });
        connect(removeAll(), &velmar::RemoveFiles::finished, this, [&] { finishedAnswered = answeredOfAll(); });

        if (deleteFirst) {
            QVERIFY(removeFile()->process(single));
            removeAll()->process(all);
        } else {
            removeAll()->process(all);
            QVERIFY(removeFile()->process(single));
        }
        // Both requests have to be through before anything is compared. The short wait after it
        // lets a surplus step or report arrive, which would make the lists longer than expected.
        QTRY_VERIFY(finishedAnswered >= 0 && deletionKnown.size() == 2);
        QTest::qWait(300);
        QCOMPARE(deletionKnown, QList<bool>({true, true}));
        // One file answered at the first step, two at the second. Had the removal taken the answer
        // about the single file for its own, the first entry would be 0 when the deletion was sent
        // first.
        QCOMPARE(stepsAnswered, QList<int>({1, 2}));
        QCOMPARE(finishedAnswered, 2);
        QTRY_COMPARE(files()->count(), 3);
        QCOMPARE(messages->last().at(0).toString(), QStringLiteral("Files deleted: 2."));
        QVERIFY2(errors->isEmpty(), qPrintable(errorTexts().join(u'\n')));
    }

    void aRecordingBecomesAFileOfTheList()
    {
        connectReceiver();
        showFiles();
        QTRY_COMPARE(files()->count(), 6);
        QVERIFY(!current()->writing());
        QSignalSpy writing(current(), &velmar::Recording::writingChanged);
        current()->startDefaultMessages();
        QTRY_VERIFY_WITH_TIMEOUT(current()->writing(), 3000);
        QCOMPARE(messages->last().at(0).toString(), QStringLiteral("The receiver started its default message set and a new file."));
        // value(0) gives an empty string when there is no row, so a missing recording fails the
        // check below with a readable text.
        const QString name = current()->names().value(0);
        QVERIFY2(name.startsWith(QStringLiteral("VR_")) && name.endsWith(QStringLiteral(".vmr")), qPrintable(name));
        // The file grows while the page polls it.
        const qint64 first = current()->value(0, QStringLiteral("size")).toLongLong();
        QTRY_VERIFY_WITH_TIMEOUT(current()->value(0, QStringLiteral("size")).toLongLong() > first, 4000);
        // One recording at a time.
        current()->startDefaultMessages();
        // The refusal comes from the receiver, so it is waited for. It must leave the running
        // recording alone.
        QTRY_COMPARE(errorTexts().value(0), QStringLiteral("The receiver did not start recording: a file is being written"));
        // Closing it: the file joins the list, newest first.
        current()->setCloseMessages(false);
        // The file is closed only after the receiver has confirmed the setting.
        QTRY_COMPARE(received(QStringLiteral("#VAL,rec.closeMsgs,0")), 1);
        QCOMPARE(current()->closeMessages(), false);
        current()->closeFile();
        QTRY_VERIFY_WITH_TIMEOUT(!current()->writing(), 3000);
        QTRY_COMPARE(files()->count(), 7);
        QCOMPARE(files()->names().first(), name);
        // One change at the start and one at the close. The refused second start has not touched
        // the state in between.
        QCOMPARE(writing.size(), 2);
    }

    void aRestartDropsTheLinkAndTheReceiverComesBack()
    {
        connectReceiver();
        showFiles();
        QTRY_COMPARE(files()->count(), 6);
        current()->startDefaultMessages();
        QTRY_VERIFY_WITH_TIMEOUT(current()->writing(), 3000);
        const QString recorded = current()->names().value(0);
        auto *reset = qobject_cast<ResetSection *>(fixture::object(*model, QStringLiteral("receiver.velmar.tools.resetReceiver")));
        QSignalSpy started(reset, &ResetSection::restartStarted);
        QSignalSpy disconnected(model.get(), &Main::disconnected);
        reset->noClearSettings();
        // Two waits in this order: the disconnection has to come after the first wait has
        // returned, since a wait sees only new signals.
        QVERIFY(started.wait(3000));
        QVERIFY(disconnected.wait(3000));
        QVERIFY(errorTexts().contains(identity.value(QStringLiteral("port")).toString() + QStringLiteral(" restarted and dropped the connection")));
        // Away for a while: the port cannot be opened.
        errors->clear();
        // open() would not do here, because it demands a successful connection. This attempt falls
        // into the 400 ms the receiver stays away.
        model->openLink([device = identity] { return new SimulatedLink(device); }, QStringLiteral("test receiver"));
        QTRY_VERIFY(!errorTexts().isEmpty());
        QCOMPARE(errorTexts().first(), identity.value(QStringLiteral("port")).toString() + QStringLiteral(" is not available: the device is restarting"));
        QVERIFY(!model->isConnected());
        // Back again, with its files: the recording the restart ended among them.
        QTest::qWait(450);
        open();
        showFiles();
        QTRY_COMPARE(files()->count(), 7);
        QCOMPARE(files()->names().first(), recorded);
        QVERIFY(!current()->writing());
    }

    void theFirmwareIsFetchedAndUploadedWhole()
    {
        QTemporaryDir drive;
        QJsonObject json = fwLoaderData(QStringLiteral("vr-test-fw.bin"));
        json.insert(QStringLiteral("sourceBytes"), 300 * 1024);
        json.insert(QStringLiteral("stepMs"), 1);
        velmar::ReceiverFwLoader loader(json, nullptr, QStringLiteral("models::Velmar"));
        // Removes what an earlier run may have stored under this name, so the bytes compared below
        // can only come from this download.
        QFile::remove(loader.storedPath());
        // The progress object is reached as a plain QObject, so its signal is named by string and
        // its numbers are read as properties. The other loader tests do the same.
        auto *progress = loader.value(QStringLiteral("progress")).value<QObject *>();
        QSignalSpy finished(progress, SIGNAL(finished()));
        QSignalSpy failed(&loader, &velmar::ReceiverFwLoader::error);
        auto *download = loader.child(QStringLiteral("downloadStage"));
        QCOMPARE(download->value(QStringLiteral("complete")).toBool(), false);
        QCOMPARE(download->value(QStringLiteral("info")).toString(),
                 QStringLiteral("1. Select file \"vr-test-fw.bin\" on your disk or try downloading it from the server."));

        loader.downloadFile();
        // Known as soon as downloadFile() returns. The progress counts in units of 1024 bytes, so
        // 300 * 1024 bytes make a size of 300, and the last step must be 300 too.
        QCOMPARE(progress->property("size").toInt(), 300);
        QVERIFY(finished.wait(5000));
        QTest::qWait(50);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(progress->property("step").toInt(), 300);
        QVERIFY(failed.isEmpty());
        QCOMPARE(download->value(QStringLiteral("complete")).toBool(), true);
        QVERIFY(!loader.child(QStringLiteral("uploadStage"))->value(QStringLiteral("fileSize")).toString().isEmpty());
        const QByteArray image = bytesOf(loader.storedPath());
        // The same name and length give the same image, so the stored file can be compared byte
        // for byte with what the server hands out.
        QCOMPARE(image, velmar::FirmwareServer::image(QStringLiteral("vr-test-fw.bin"), 300 * 1024));

        loader.uploadFile(QUrl::fromLocalFile(drive.path()));
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.size(), 2);
        // Exactly one entry: the image under its own name, with no partial file beside it.
        QCOMPARE(listedFiles(QDir(drive.path())), QStringList{QStringLiteral("vr-test-fw.bin")});
        QCOMPARE(bytesOf(QDir(drive.path()).filePath(QStringLiteral("vr-test-fw.bin"))), image);
    }

    void aTransferThatDoesNotEndWholeLeavesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("upload cancelled") << "cancel";
        QTest::newRow("upload into a file") << "notAFolder";
        QTest::newRow("upload into no folder") << "noFolder";
    }

    void aTransferThatDoesNotEndWholeLeavesNothing()
    {
        QFETCH(QString, how);
        QTemporaryDir drive;
        QJsonObject json = fwLoaderData(QStringLiteral("vr-cancel-fw.bin"));
        json.insert(QStringLiteral("sourceBytes"), 2 * 1024 * 1024);
        // 2 MiB in chunks of 16 KiB makes 128 chunks, so a cancel after the first visible progress
        // falls well before the end.
        json.insert(QStringLiteral("chunkBytes"), 16 * 1024);
        json.insert(QStringLiteral("stepMs"), 5);
        velmar::ReceiverFwLoader loader(json, nullptr, QStringLiteral("models::Velmar"));
        auto *progress = loader.value(QStringLiteral("progress")).value<QObject *>();
        QSignalSpy finished(progress, SIGNAL(finished()));
        QSignalSpy failed(&loader, &velmar::ReceiverFwLoader::error);
        // A copy from the disk puts the file at hand.
        QFile source(QDir(drive.path()).filePath(QStringLiteral("vr-cancel-fw.bin")));
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write(velmar::FirmwareServer::image(QStringLiteral("from the disk"), 2 * 1024 * 1024));
        source.close();
        loader.copyFile(QUrl::fromLocalFile(source.fileName()));
        QVERIFY(finished.wait(5000));
        QCOMPARE(bytesOf(loader.storedPath()).size(), 2 * 1024 * 1024);
        // The copy has ended once already; from here on only the upload is counted.
        finished.clear();

        QDir target(QDir(drive.path()).filePath(QStringLiteral("RECEIVER")));
        QVERIFY(QDir().mkpath(target.path()));
        if (how == QLatin1String("cancel")) {
            loader.uploadFile(QUrl::fromLocalFile(target.path()));
            // Cancelled only once something has been transferred, so there is something to clean
            // up. The second cancel must not bring a second end.
            QTRY_VERIFY(progress->property("step").toInt() > 0);
            loader.progressCancel();
            loader.progressCancel();
        } else if (how == QLatin1String("notAFolder")) {
            loader.uploadFile(QUrl::fromLocalFile(source.fileName()));
        } else {
            loader.uploadFile(QUrl::fromLocalFile(target.filePath(QStringLiteral("missing"))));
        }
        // Polled instead of waited for, because an upload that fails at once may have ended before
        // this line, and wait() would miss that.
        QTRY_COMPARE(finished.size(), 1);
        QTest::qWait(200);
        QCOMPARE(finished.size(), 1);
        // A cancel is the user's wish and no error. A target that is a file or does not exist
        // gives exactly one error, and the progress still ends once.
        QCOMPARE(failed.size(), how == QLatin1String("cancel") ? 0 : 1);
        QCOMPARE(listedFiles(target), QStringList());
        // The source lies in the parent of the target and must survive; the RECEIVER folder does
        // not appear because only files are listed.
        QCOMPARE(listedFiles(QDir(drive.path())), QStringList{QStringLiteral("vr-cancel-fw.bin")});
    }

    void aFileNameNeverPicksTheFolder()
    {
        QTemporaryDir drive;
        QJsonObject json = fwLoaderData(QStringLiteral("../../outside/vr-path-fw.bin"));
        json.insert(QStringLiteral("sourceBytes"), 4096);
        json.insert(QStringLiteral("stepMs"), 1);
        velmar::ReceiverFwLoader loader(json, nullptr, QStringLiteral("models::Velmar"));
        auto *progress = loader.value(QStringLiteral("progress")).value<QObject *>();
        QSignalSpy finished(progress, SIGNAL(finished()));
        // Only the last part of the name is kept: "../../outside/vr-path-fw.bin" is stored as
        // vr-path-fw.bin, and the upload below uses that name too.
        QVERIFY(loader.storedPath().endsWith(QStringLiteral("/vr-path-fw.bin")));
        loader.downloadFile();
        QVERIFY(finished.wait(5000));
        QDir target(QDir(drive.path()).filePath(QStringLiteral("RECEIVER")));
        QVERIFY(QDir().mkpath(target.path()));
        loader.uploadFile(QUrl::fromLocalFile(target.path()));
        QVERIFY(finished.wait(5000));
        QCOMPARE(listedFiles(target), QStringList{QStringLiteral("vr-path-fw.bin")});
        // Folders are listed here as well, so one created beside RECEIVER would be noticed.
        QCOMPARE(QDir(drive.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("RECEIVER")});
    }

    void onlyTheFirmwareFileIsCopied_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("refusal"); // empty: copied
        QTest::newRow("another name") << "notes.txt" << "notes.txt is not the firmware file vr-named-fw.bin: nothing was copied.";
        // The kind of name a browser gives to a repeated download. The whole name has to match,
        // not just its beginning and its ending.
        QTest::newRow("a copy of it renamed") << "vr-named-fw (1).bin"
                                           << "vr-named-fw (1).bin is not the firmware file vr-named-fw.bin: nothing was copied.";
        QTest::newRow("the firmware file") << "vr-named-fw.bin" << "";
    }

    void onlyTheFirmwareFileIsCopied()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, refusal);
        QTemporaryDir disk;
        QJsonObject json = fwLoaderData(QStringLiteral("vr-named-fw.bin"));
        json.insert(QStringLiteral("stepMs"), 1);
        velmar::ReceiverFwLoader loader(json, nullptr, QStringLiteral("models::Velmar"));
        QFile::remove(loader.storedPath());
        auto *progress = loader.value(QStringLiteral("progress")).value<QObject *>();
        QSignalSpy finished(progress, SIGNAL(finished()));
        QSignalSpy failed(&loader, &velmar::ReceiverFwLoader::error);
        QFile source(QDir(disk.path()).filePath(chosen));
        QVERIFY(source.open(QIODevice::WriteOnly));
        // The contents play no part in the choice: 5000 times the letter x is accepted under the
        // right name and refused under any other here.
        source.write(QByteArray(5000, 'x'));
        source.close();

        loader.copyFile(QUrl::fromLocalFile(source.fileName()));
        // Polled, because a refusal may end the progress before copyFile() returns. A refused copy
        // has to end it as well, or a page would go on waiting.
        QTRY_COMPARE(finished.size(), 1);
        QTest::qWait(50);
        QCOMPARE(finished.size(), 1);
        auto *download = loader.child(QStringLiteral("downloadStage"));
        if (refusal.isEmpty()) {
            QVERIFY(failed.isEmpty());
            QCOMPARE(bytesOf(loader.storedPath()), QByteArray(5000, 'x'));
            QCOMPARE(download->value(QStringLiteral("complete")).toBool(), true);
            QFile::remove(loader.storedPath());
        } else {
            QCOMPARE(failed.size(), 1);
            QCOMPARE(failed.first().at(0).toString(), refusal);
            QVERIFY(!QFile::exists(loader.storedPath()));
            QCOMPARE(download->value(QStringLiteral("complete")).toBool(), false);
        }
    }

    void aFailedCopyEndsOnceAndSaysWhy()
    {
        QJsonObject json = fwLoaderData(QStringLiteral("vr-missing-fw.bin"));
        velmar::ReceiverFwLoader loader(json, nullptr, QStringLiteral("models::Velmar"));
        auto *progress = loader.value(QStringLiteral("progress")).value<QObject *>();
        QSignalSpy finished(progress, SIGNAL(finished()));
        QSignalSpy failed(&loader, &velmar::ReceiverFwLoader::error);
        // The name is the right one, so the copy is not refused for it and gets as far as reading
        // the file.
        loader.copyFile(QUrl::fromLocalFile(QStringLiteral("/nonexistent/vr-missing-fw.bin")));
        // No event is handled in between: the error and the end are both reported before
        // copyFile() returns.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("Could not read /nonexistent/vr-missing-fw.bin."));
        QVERIFY(!QFile::exists(loader.storedPath()));
        QCOMPARE(loader.child(QStringLiteral("downloadStage"))->value(QStringLiteral("complete")).toBool(), false);
    }

    // While the program waits for the receiver to be back, the status line
    // counts the wait down, a second at a time, in blue.
    void theWaitAfterTheInstallingResetIsCountedDown()
    {
        connectReceiver(6, 50, QJsonObject{{QStringLiteral("reconnectS"), 3}});
        auto *loader = qobject_cast<velmar::ReceiverFwLoader *>(fixture::object(*model, QStringLiteral("receiver.velmar.tools.fwLoader")));
        QStringList countdown;
        // Other messages are left out, but the empty text is kept, since clearing the status line
        // is the last act of the countdown.
        connect(model.get(), &Main::message, this, [&countdown](const QString &text) {
            if (text.startsWith(QStringLiteral("Reconnect")) || text.isEmpty())
                countdown << text;
        });
        QSignalSpy connected(model.get(), &Main::connected);
        loader->resetReceiver();
        QVERIFY(connected.wait(8000));
        // Three seconds give 3, 2 and 1, then the line is cleared; there is no "0s".
        QCOMPARE(countdown, QStringList({QStringLiteral("Reconnect in 3s ..."), QStringLiteral("Reconnect in 2s ..."),
                                         QStringLiteral("Reconnect in 1s ..."), QString()}));
        QVERIFY2(errors->isEmpty(), qPrintable(errorTexts().join(u'\n')));
    }

    // Over Bluetooth the receiver takes as long to come back as after any reset.
    void theInstallingResetWaitsLongerOverBluetooth()
    {
        connectReceiver(6, 50, QJsonObject{{QStringLiteral("reconnectS"), 3}}, 400, true);
        QVERIFY(model->bluetooth());
        auto *loader = qobject_cast<velmar::ReceiverFwLoader *>(fixture::object(*model, QStringLiteral("receiver.velmar.tools.fwLoader")));
        QSignalSpy occurred(loader, &velmar::ReceiverFwLoader::resetReceiverOccured);
        // Drops the messages of the connection, so that the first one left is the start of the
        // countdown.
        messages->clear();
        loader->resetReceiver();
        QVERIFY(occurred.wait(3000));
        QTRY_VERIFY(!messages->isEmpty());
        // The data says 3 seconds, yet the wait is 90: over Bluetooth the value from the data is
        // not used. One tick down to 89 proves that it runs, without sitting it out.
        QCOMPARE(messages->first().at(0).toString(), QStringLiteral("Reconnect in 90s ..."));
        QTRY_COMPARE_WITH_TIMEOUT(messages->last().at(0).toString(), QStringLiteral("Reconnect in 89s ..."), 3000);
        // Closing the connection ends the wait, and its countdown with it.
        model->closeCurrentPort();
        const qsizetype shown = messages->size();
        // Longer than one tick, so a countdown that was still running would have added a message.
        QTest::qWait(1500);
        QCOMPARE(messages->size(), shown);
    }

    // The receiver is not back when the wait is over: the status line says so, in red.
    void aFailedReconnectSaysSo()
    {
        // The reconnect is tried after 1 second, while the receiver stays away for 8, so the
        // attempt meets a closed port.
        connectReceiver(6, 50, QJsonObject{{QStringLiteral("reconnectS"), 1}}, 8000);
        auto *loader = qobject_cast<velmar::ReceiverFwLoader *>(fixture::object(*model, QStringLiteral("receiver.velmar.tools.fwLoader")));
        QSignalSpy occurred(loader, &velmar::ReceiverFwLoader::resetReceiverOccured);
        loader->resetReceiver();
        QVERIFY(occurred.wait(3000));
        QTRY_VERIFY_WITH_TIMEOUT(!errors->isEmpty(), 5000);
        // The text joins the failed reconnect with the reason the link gave, the same one as for
        // an attempt by hand during a restart.
        QCOMPARE(errorTexts().last(), QStringLiteral("Reconnecting failed: ") + identity.value(QStringLiteral("port")).toString()
                                          + QStringLiteral(" is not available: the device is restarting"));
        QVERIFY(!model->isConnected());
    }

    void theInstallingResetReconnectsWhenTheReceiverIsBack()
    {
        // The opposite case: away for 400 ms and tried after 1 second, so the receiver is back in
        // time.
        connectReceiver(6, 50, QJsonObject{{QStringLiteral("reconnectS"), 1}});
        auto *loader = qobject_cast<velmar::ReceiverFwLoader *>(fixture::object(*model, QStringLiteral("receiver.velmar.tools.fwLoader")));
        QVERIFY(loader);
        QSignalSpy occurred(loader, &velmar::ReceiverFwLoader::resetReceiverOccured);
        QSignalSpy disconnected(model.get(), &Main::disconnected);
        QSignalSpy connected(model.get(), &Main::connected);
        loader->resetReceiver();
        QVERIFY(occurred.wait(3000));
        QVERIFY(disconnected.wait(3000));
        QVERIFY(connected.wait(5000));
        QVERIFY(model->isVelmar());
        // The link dropped once, for the reset, and the new connection has held since.
        QCOMPARE(disconnected.size(), 1);
    }
};

// Supplies the application whose event loop the waits and timers above rely on. The moc output is
// included after it because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(VelmarFilesTest)
#include "tst_velmarFiles.moc"

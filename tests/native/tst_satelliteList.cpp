// The families' satellite lists over real links: recordings of real receivers
// replayed over TCP, the simulated receivers with their elevation mask, and
// the list's manners towards a view (row by row, only while active).
#include "loopback_servers.h"
#include "standin_fixture.h"
#include "test_paths.h"

#include <models/engine/Family.h>
#include <models/gnss/SatelliteList.h>
#include <models/gnss/SatelliteSystems.h>
#include <models/simulation/Simulator.h>

#include <QAbstractItemModelTester>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace fixture;
using models::Main;
using models::SatelliteList;
using models::SatelliteSystems;

namespace {

// Both kinds of device in these tests that greet with this send it before their data. The name
// goes in upper case here, while the object paths below use the same name in lower case.
QByteArray identity(const QByteArray &family)
{
    return models::Nmea::sentence("GPTXT,01,01,02," + family + " REPLAY");
}

// Null when no object stands at that path or when it is of another type, so a wrong family name
// shows up as a null list.
SatelliteList *satellites(Main &model, const QString &family)
{
    return qobject_cast<SatelliteList *>(object(model, QStringLiteral("receiver.%1.satellites").arg(family)));
}

// Unlike the lists, this path names no family: one filter object per model serves the list of
// whichever family is connected.
SatelliteSystems *systems(Main &model)
{
    return qobject_cast<SatelliteSystems *>(object(model, QStringLiteral("receiver.satellites.systems")));
}

// Roles are found by name, as a view's delegate does. A name missing from roleNames() gives key 0,
// which is Qt::DisplayRole, so a misspelt role reads the wrong data instead of failing here.
QVariant role(const QAbstractItemModel *list, int row, const char *name)
{
    return list->data(list->index(row, 0), list->roleNames().key(name));
}

// "GPS 12 40/100" for every row: system, id, elevation and azimuth.
QStringList rows(const QAbstractItemModel *list)
{
    QStringList out;
    for (int r = 0; r < list->rowCount(); ++r)
        out << QStringLiteral("%1 %2 %3/%4")
                   .arg(role(list, r, "systemText").toString(), role(list, r, "satID").toString(),
                        role(list, r, "elevation").toString(), role(list, r, "azimuth").toString());
    // Sorted as text, as lastReported() also does, so the comparison covers which satellites are
    // shown and their values, but not the order of the rows.
    out.sort();
    return out;
}

// What a capture's last reports say is in view, read from the file on its
// own terms: runs of GSV sentences of one talker, the cycles complete in
// them, and per talker the satellites of its last run with a complete cycle.
QStringList lastReported(const QByteArray &file)
{
    // Captures the talker, the fields between "GSV," and the asterisk, and the checksum.
    static const QRegularExpression gsv(QStringLiteral("\\$(G[A-Z])GSV,([^*$\\r\\n]*)\\*([0-9A-F]{2})"));
    // Not tied to the start of a line, so sentences are found between stretches of binary data
    // too.
    static const QRegularExpression any(QStringLiteral("\\$([A-Z]{5}),[^*$\\r\\n]*\\*[0-9A-F]{2}"));
    // Latin-1 turns each byte into one character, so binary bytes can neither fail to decode nor
    // alter the text that the checksum is computed from.
    const QString text = QString::fromLatin1(file);
    // `next` is the sentence number expected next, so a cycle is complete once it exceeds `total`:
    // after the third of 3 sentences it is 4.
    struct Cycle { int total = 0, next = 1; QStringList satellites; };
    QHash<QString, QStringList> last; // talker -> satellites
    QString runTalker;
    // Cycles of different signals may follow each other within one run, each numbered from 1, so
    // each signal's progress is counted apart.
    QHash<QString, Cycle> run;        // by signal id
    // Joins the run's complete cycles into one sky. A satellite heard on two signals is listed in
    // both cycles with the same text and is kept once. With no complete cycle, the talker's
    // earlier entry stands.
    const auto endRun = [&] {
        QStringList all;
        bool complete = false;
        for (const Cycle &c : std::as_const(run))
            if (c.next > c.total) {
                complete = true;
                for (const QString &s : c.satellites)
                    if (!all.contains(s))
                        all << s;
            }
        if (complete)
            last[runTalker] = all;
        run.clear();
        runTalker.clear();
    };
    for (auto it = any.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch sentence = it.next();
        const QRegularExpressionMatch m = gsv.match(sentence.captured(0));
        // The checksum covers what lies between the dollar sign and the asterisk, both excluded:
        // with the asterisk at position n, that is n - 1 characters from position 1.
        const QByteArray body = sentence.captured(0).mid(1, sentence.captured(0).indexOf(u'*') - 1).toLatin1();
        // A damaged sentence is passed over without ending the run. If it was the second of 3, the
        // third then arrives while 2 is expected, and that cycle is dropped below.
        if (models::Nmea::checksum(body) != sentence.captured(0).right(2).toUInt(nullptr, 16))
            continue;
        // A valid sentence of another kind marks the end of a run, so satellites reported after it
        // replace those before it and are not added to them.
        if (!m.hasMatch() || sentence.captured(1).startsWith(u'P')) {
            if (!runTalker.isEmpty())
                endRun();
            continue;
        }
        const QString talker = m.captured(1);
        QStringList f = m.captured(2).split(u',');
        // Three leading fields, then four per satellite; one field left over is the signal id.
        // With four satellites, 19 fields carry none and 20 carry one. Without it the empty string
        // serves as the key.
        const QString signal = (f.size() - 3) % 4 == 1 ? f.takeLast() : QString();
        // Each talker's satellites are stored under its own name, so the old run must be closed
        // while runTalker still holds the old talker.
        if (!runTalker.isEmpty() && talker != runTalker)
            endRun();
        runTalker = talker;
        Cycle &c = run[signal];
        const int total = f[0].toInt(), index = f[1].toInt();
        if (index == 1) {
            // A first sentence for a signal whose cycle is already complete can only be a new
            // epoch. The test of `total` leaves out the entry just created by run[signal], whose 0
            // and 1 would otherwise look complete.
            if (c.total && c.next > c.total) { // the next epoch with nothing between
                endRun();
                runTalker = talker;
            }
            // Looked up anew, not written through `c`: endRun() clears the hash that `c` refers
            // into.
            run[signal] = Cycle{total, 1, {}};
        } else if (run[signal].next != index || run[signal].total != total) {
            // A gap or a changed total discards the whole cycle. After 1 of 3, a 3 of 3 finds 2
            // expected and removes the entry; later parts then meet a fresh entry expecting 1 and
            // are dropped too, until the next first sentence.
            run.remove(signal);
            continue;
        }
        Cycle &cycle = run[signal];
        // Steps by satellite: id, elevation, azimuth, strength. Slots without an id are filler.
        // Numbers are normalised, so "045" becomes 45 and an azimuth of 360 becomes 0, while an
        // empty field stays empty and does not turn into 0.
        for (int i = 3; i + 2 < f.size(); i += 4)
            if (!f[i].isEmpty())
                cycle.satellites << QStringLiteral("%1 %2 %3/%4").arg(talker, f[i], f[i + 1].isEmpty() ? QString() : QString::number(f[i + 1].toInt()),
                                                                      f[i + 2].isEmpty() ? QString() : QString::number(f[i + 2].toInt() % 360));
        cycle.next = index + 1;
    }
    // The file may end with satellite sentences, and then no later sentence closes the last run.
    if (!runTalker.isEmpty())
        endRun();
    // The talkers as the lists name their sections; numbers 33 to 64 and
    // from 120 under GP are SBAS, from 193 QZSS.
    QStringList out;
    for (const QStringList &satellites : std::as_const(last))
        for (QString s : satellites) {
            // The id is the second word: "GP 02 10/45" gives 2. It is used only to choose the
            // system.
            const int number = s.section(u' ', 1, 1).toInt();
            const QString talker = s.left(2);
            QString system = talker == QLatin1String("GL") ? QStringLiteral("GLONASS")
                           : talker == QLatin1String("GA") ? QStringLiteral("Galileo")
                           : talker == QLatin1String("GB") || talker == QLatin1String("BD") ? QStringLiteral("BeiDou")
                           : talker == QLatin1String("GQ") ? QStringLiteral("QZSS")
                                                          : QStringLiteral("GPS");
            // Only GP is split by number. "GP 46 30/120" becomes "SBAS 46 30/120", while the same
            // number from GA stays Galileo.
            if (talker == QLatin1String("GP") && ((number >= 33 && number <= 64) || (number >= 120 && number <= 158)))
                system = QStringLiteral("SBAS");
            if (talker == QLatin1String("GP") && number >= 193 && number <= 202)
                system = QStringLiteral("QZSS");
            // Replaces the two talker letters and keeps the rest, so the id stays as sent, with
            // its leading zero.
            out << system + s.mid(2);
        }
    out.sort();
    return out;
}

// A recording of tests/native/data, without its leading comment lines.
QByteArray recording(const QString &path)
{
    QFile file(paths::testData(QStringLiteral("/")) + path);
    // A file that cannot be opened gives empty data, so callers must check that something was read
    // where an empty result could pass.
    QByteArray data = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    while (data.startsWith('#'))
        data.remove(0, data.indexOf('\n') + 1);
    return data;
}

// Opens a link to a device that greets as `family` and then sends `data`.
bool replay(Main &model, DeviceServer &device, const QString &name)
{
    // The spy is made before the link is opened, so that it sees the signal however early it
    // comes.
    QSignalSpy connected(&model, &Main::connected);
    const quint16 port = device.port();
    // The factory takes a copy of the port number and so holds no reference to the server.
    model.openLink([port] {
        models::ConnectionSpec spec;
        spec.kind = models::ConnectionSpec::Network;
        spec.host = QStringLiteral("127.0.0.1");
        spec.port = port;
        return models::Link::create(spec);
    }, name);
    return connected.wait(5000);
}

// A device that sends what the test tells it to, and answers nothing.
class PushLink : public models::Link
{
public:
    // Greets from the event loop, after open() has returned, and announces the opening before the
    // first bytes. With `this` as context, the timer does nothing if the link is deleted first.
    void open() override
    {
        QTimer::singleShot(0, this, [this] {
            emit opened();
            emit received(identity("VELMAR"));
        });
    }
    // This echo lets a test feed the model by calling Main::send(), without keeping a pointer to
    // the link.
    void write(const QByteArray &bytes) override
    {
        // What the model sends the device comes back as what the device says.
        emit received(bytes);
    }
    void close() override {}
};

} // namespace

// Each test builds its own Main, connects, finds the list and calls update(), since a list shows
// nothing until then. Results that arrive through the event loop are polled for; waits of fixed
// length are used where nothing must happen.
class SatelliteListTest : public QObject
{
    Q_OBJECT

private slots:
    // The family says which greeting precedes the recording and so which family's list is read. It
    // need not match the receiver that made the recording.
    void aReplayedCaptureShowsItsLastReportedSky_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("family");
        QTest::newRow("SiRF, GPS and GLONASS") << "bu353-glonass.log" << QByteArray("VELMAR");
        QTest::newRow("SkyTraq, four systems") << "skytraq-PX1172RH_DS.log" << QByteArray("JAVAD");
        QTest::newRow("u-blox M9, NMEA 4.10") << "ublox-neo-m9n-nmea.log" << QByteArray("SINO");
        QTest::newRow("Quectel") << "quectel-eg25-g.log" << QByteArray("VELMAR");
        QTest::newRow("u-blox F9R, binary between") << "ublox-zed-f9r.log" << QByteArray("VELMAR");
    }

    void aReplayedCaptureShowsItsLastReportedSky()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, family);
        const QByteArray data = recording(QStringLiteral("captures/") + file);
        const QStringList expected = lastReported(data);
        // The list starts empty, so an empty expectation from an unreadable file would match at
        // once and prove nothing.
        QVERIFY(expected.size() >= 8);

        DeviceServer device(identity(family) + data);
        Main model;
        QVERIFY(replay(model, device, file));
        SatelliteList *list = satellites(model, QString::fromLatin1(family).toLower());
        QVERIFY(list);
        // The tester checks the model's consistency at each change it signals and reports a breach
        // as a failure of this test.
        QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(list, &QAbstractItemModel::modelReset);
        list->update();

        // The list may pass through earlier skies of the recording on its way, so it is polled
        // until the last one stands.
        QTRY_COMPARE_WITH_TIMEOUT(rows(list), expected, 10000);
        QCOMPARE(resets.count(), 0);
        // Every system in the list is offered in the filter, in catalogue order.
        QStringList sections, offered;
        // Collects the systems in the order of their first row, without sorting, so the comparison
        // below checks the order of the filter as well as its content.
        for (int r = 0; r < list->rowCount(); ++r)
            if (!sections.contains(role(list, r, "systemText").toString()))
                sections << role(list, r, "systemText").toString();
        for (int r = 0; r < systems(model)->rowCount(); ++r)
            offered << role(systems(model), r, "key").toString();
        QCOMPARE(offered, sections);
    }

    // A family made alone and adopted later finds the root's satellite
    // systems then, and lists what its device reports.
    void aFamilyAdoptedAfterItWasMadeListsItsSatellites()
    {
        const QString file = QStringLiteral("bu353-glonass.log");
        const QByteArray data = recording(QStringLiteral("captures/") + file);
        DeviceServer device(identity("VELMAR") + data);
        Main model;
        // Handed over before the link opens, so the family is already in place when the device
        // greets.
        model.adopt(new models::Family(QStringLiteral("velmar"), nullptr));
        QVERIFY(replay(model, device, file));
        SatelliteList *list = satellites(model, QStringLiteral("velmar"));
        QVERIFY(list);
        list->update();
        QTRY_COMPARE_WITH_TIMEOUT(rows(list), lastReported(data), 10000);
    }

    void aReceiverMixingSignalIdsInACycleShowsAllItHears()
    {
        // Only the last sentence of each cycle names its signal, and a Galileo
        // satellite is numbered 102. Each satellite is one row, its signals in
        // their columns (GPS L1 and L5, Galileo E1 and E5a), its id as sent.
        DeviceServer device(identity("VELMAR") + recording(QStringLiteral("nmea/mixed-signal-ids.log")));
        Main model;
        QVERIFY(replay(model, device, QStringLiteral("mixed")));
        SatelliteList *list = satellites(model, QStringLiteral("velmar"));
        QVERIFY(list);
        QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        list->update();
        // Keeps the list's own order, unlike rows(), so the order of systems and of satellites
        // within them is checked as well.
        const auto shown = [list] {
            QStringList out;
            for (int r = 0; r < list->rowCount(); ++r) {
                QStringList snr;
                // The roles are numbered from 1: "38,,,,47," means strength 38 in snr1 and 47 in
                // snr5, with the other four empty.
                for (int c = 1; c <= 6; ++c)
                    snr << role(list, r, QByteArray("snr" + QByteArray::number(c)).constData()).toString();
                out << QStringLiteral("%1 %2 %3/%4 %5 %6")
                           .arg(role(list, r, "systemText").toString(), role(list, r, "satID").toString(),
                                role(list, r, "elevation").toString(), role(list, r, "azimuth").toString(),
                                role(list, r, "status").toString(), snr.join(u','));
            }
            return out;
        };
        // Galileo 102 comes after 27, which shows ids ordered as numbers; as text "102" would come
        // first. In this sky the rows with status S have no strength in any column.
        QTRY_COMPARE_WITH_TIMEOUT(shown(), (QStringList{
            "GPS 02 46/120 U 38,,,,47,", "GPS 05 30/60 U 35,,,,41,", "GPS 07 15/300 S ,,,,,",
            "GPS 09 70/200 U 42,,,,45,", "GPS 13 25/250 T 30,,,,,", "GPS 15 10/30 S ,,,,,",
            "GPS 18 55/100 U 44,,,,47,", "GPS 20 40/330 T 37,,,,,", "GPS 25 20/160 U 33,,,,37,",
            "GPS 29 5/80 S ,,,,,",
            "GLONASS 68 35/40 U 40,,,,,", "GLONASS 69 60/110 U 43,,,,,", "GLONASS 78 20/320 T 31,,,,,",
            "GLONASS 79 50/250 T 39,,,,,", "GLONASS 84 10/190 S ,,,,,", "GLONASS 85 26/270 T 28,,,,,",
            "Galileo 04 50/300 U 41,44,,,,", "Galileo 11 33/80 T 38,40,,,,", "Galileo 19 12/150 S ,,,,,",
            "Galileo 27 8/30 S ,,,,,", "Galileo 102 41/220 U 36,40,,,,"}), 10000);
    }

    void rowsFollowTheStreamRowByRowAndOnlyWhileActive()
    {
        Main model;
        QSignalSpy connected(&model, &Main::connected);
        model.openLink([] { return new PushLink; }, QStringLiteral("push"));
        QVERIFY(connected.wait(3000));
        SatelliteList *list = satellites(model, QStringLiteral("velmar"));
        QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(list, &QAbstractItemModel::modelReset);
        QSignalSpy removed(list, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(list, &QAbstractItemModel::dataChanged);
        // Sends the satellite sentences in one piece and closes them with a GGA, so that each
        // burst is followed by a sentence of another kind, as in a real epoch.
        const auto say = [&](const QList<QByteArray> &bodies) {
            QByteArray bytes;
            for (const QByteArray &body : bodies)
                bytes += models::Nmea::sentence(body);
            model.send(QString::fromLatin1(bytes + models::Nmea::sentence("GNGGA,,,,,,1,,,,,,,,")));
        };

        // Not active: the stream is read, nothing is shown.
        say({"GPGSV,1,1,03,02,10,045,30,05,20,090,31,07,30,135,40"});
        // That nothing appears cannot be polled for, so the test gives a wrong update time to show
        // itself.
        QTest::qWait(300);
        QCOMPARE(list->rowCount(), 0);
        // Active: what the stream said so far, at once.
        list->update();
        QTRY_COMPARE(rows(list), (QStringList{"GPS 02 10/45", "GPS 05 20/90", "GPS 07 30/135"}));

        // 05 leaves and 07 moves: one row removed, one row changed, nothing else.
        removed.clear();
        // Both spies are emptied after the first filling, so the counts below belong to this one
        // change.
        changed.clear();
        say({"GPGSV,1,1,02,02,10,045,30,07,31,135,40"});
        QTRY_COMPARE(rows(list), (QStringList{"GPS 02 10/45", "GPS 07 31/135"}));
        QCOMPARE(removed.count(), 1);
        // The second argument of rowsRemoved is the first row removed: 05 stood at row 1, between
        // 02 and 07.
        QCOMPARE(removed.first().at(1).toInt(), 1);
        QCOMPARE(changed.count(), 1);
        // 07 stood at row 2 before 05 left. The recorded index keeps the row it had when
        // signalled, so row 1 shows that the removal was told before the change.
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);

        // While the operator scrolls, the rows stand still; then they catch up.
        list->onStartScrolling();
        say({"GPGSV,1,1,01,02,11,045,30"});
        QTest::qWait(300);
        // The new report holds one satellite, so two rows mean that the old sky is still shown.
        QCOMPARE(list->rowCount(), 2);
        list->onStopScrolling();
        QTRY_COMPARE(rows(list), QStringList{"GPS 02 11/45"});

        // Idle: the rows stay as they were until the next update().
        list->idle();
        say({"GPGSV,1,1,02,02,12,045,30,09,50,300,41"});
        QTest::qWait(300);
        QCOMPARE(rows(list), QStringList{"GPS 02 11/45"});
        list->update();
        QTRY_COMPARE(rows(list), (QStringList{"GPS 02 12/45", "GPS 09 50/300"}));

        // The connection ends: no satellite and no system is left.
        QSignalSpy disconnected(&model, &Main::disconnected);
        model.closeCurrentPort();
        // Checked without waiting: the list and the systems must be empty by the time
        // closeCurrentPort() returns.
        QCOMPARE(list->rowCount(), 0);
        QCOMPARE(systems(model)->rowCount(), 0);
        // Counted over the whole test, so the emptying at the end must also go by removing rows
        // and not by a reset.
        QCOMPARE(resets.count(), 0);
    }

    void theSystemsFilterShowsOneOrAll()
    {
        Main model;
        QSignalSpy connected(&model, &Main::connected);
        model.openLink([] { return new PushLink; }, QStringLiteral("push"));
        QVERIFY(connected.wait(3000));
        SatelliteList *list = satellites(model, QStringLiteral("velmar"));
        SatelliteSystems *filter = systems(model);
        list->update();
        QByteArray bytes;
        // One satellite for each of three systems, so row r of the list belongs to row r of the
        // filter, and shown() can compare the two by index.
        for (const QByteArray body : {"GPGSV,1,1,01,02,10,045,30", "GLGSV,1,1,01,70,10,045,30", "GAGSV,1,1,01,11,10,045,30"})
            bytes += models::Nmea::sentence(body);
        model.send(QString::fromLatin1(bytes + models::Nmea::sentence("GNGGA,,,,,,1,,,,,,,,")));
        QTRY_COMPARE(filter->rowCount(), 3);
        QTRY_COMPARE(list->rowCount(), 3);
        // Needs three rows in both models, hence the waits above. If filter and rows disagree, the
        // text returned names both and matches none of the expected ones.
        const auto shown = [&] {
            QString marks, rowsShown;
            for (int r = 0; r < 3; ++r) {
                marks += role(filter, r, "visibleSystem").toBool() ? u'x' : u'.';
                rowsShown += role(list, r, "systemVisible").toBool() ? u'x' : u'.';
            }
            return marks == rowsShown ? marks : marks + QStringLiteral(" but rows ") + rowsShown;
        };
        QCOMPARE(shown(), QStringLiteral("xxx"));
        // setVisible() toggles the system at that row: GLONASS, at row 1, goes from shown to
        // hidden.
        filter->setVisible(1);
        QCOMPARE(shown(), QStringLiteral("x.x"));
        filter->setOneVisible(2);
        QCOMPARE(shown(), QStringLiteral("..x"));
        filter->setOneVisible(2); // alone already: all again
        QCOMPARE(shown(), QStringLiteral("xxx"));
        // Toggled twice, the first system is hidden and shown again, which leaves all three
        // visible.
        filter->setVisible(0);
        filter->setVisible(0);
        QCOMPARE(shown(), QStringLiteral("xxx"));
        QCOMPARE(role(filter, 1, "name").toString(), QStringLiteral("GLONASS"));
        QCOMPARE(list->title(QStringLiteral("GLONASS")), QStringLiteral("GLO"));
        // snrAbbr() counts columns from 0 and freqAbbr() from 1, so 0 and 1 name the same L1.
        // Index 6 is one past the six columns and gives an empty string.
        QCOMPARE(list->snrAbbr(QStringLiteral("GPS"), 0), QStringLiteral("L1"));
        QCOMPARE(list->freqAbbr(QStringLiteral("GPS"), 1), QStringLiteral("L1"));
        QCOMPARE(list->snrAbbr(QStringLiteral("GPS"), 6), QString());
        QCOMPARE(list->statusDesc(QStringLiteral("U")), QStringLiteral("used in the position fix"));
    }

    // `initial` is the mask the simulated receiver reports before it is set, and `lowest` is the
    // smallest one the family accepts.
    void theSimulatedReceiverTakesTheElevationMask_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("initial");
        QTest::addColumn<int>("lowest");
        QTest::newRow("Velmar") << "SIM-VELMAR" << "velmar" << 5 << -1;
        QTest::newRow("Sino") << "SIM-SINO" << "sino" << 10 << -90;
    }

    void theSimulatedReceiverTakesTheElevationMask()
    {
        QFETCH(QString, port);
        QFETCH(QString, family);
        QFETCH(int, initial);
        QFETCH(int, lowest);
        Main model;
        QVERIFY(choosePort(model, port));
        QSignalSpy connected(&model, &Main::connected);
        model.openNewPort();
        QVERIFY(connected.wait(3000));
        SatelliteList *list = satellites(model, family);
        // Made before update(), which is what brings the first report of the mask.
        QSignalSpy masks(list, &SatelliteList::elevationMaskUpdated);
        QSignalSpy errors(&model, &Main::error);

        list->update();
        QVERIFY(masks.wait(2000));
        QCOMPARE(masks.last().first().toInt(), initial);
        QTRY_VERIFY(list->rowCount() > 0);
        // Starts at 90, the highest possible elevation, so the first row already lowers it. A
        // satellite below 30 must be present now, or the mask of 30 set next would have nothing to
        // hide.
        int low = 90;
        for (int r = 0; r < list->rowCount(); ++r)
            low = std::min(low, role(list, r, "elevation").toInt());
        QVERIFY(low < 30);

        list->setElevationMask(30);
        QVERIFY(masks.wait(2000));
        QCOMPARE(masks.last().first().toInt(), 30);
        // From the next epoch on the receiver reports only what stands higher.
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            for (int r = 0; r < list->rowCount(); ++r)
                if (role(list, r, "elevation").toInt() < 30)
                    return false;
            return list->rowCount() > 0;
        }(), 4000);

        // Out of the family's range: nothing goes to the receiver.
        masks.clear();
        // One degree below the limit: -2 for Velmar and -91 for Sino. The error is counted
        // straight after the call, so it must be raised within it, and its text must name the
        // limit.
        list->setElevationMask(lowest - 1);
        QCOMPARE(errors.count(), 1);
        QVERIFY(errors.first().first().toString().contains(QString::number(lowest)));
        QVERIFY(!masks.wait(500));
        // A further view is told the mask too.
        list->update();
        // The mask is still 30, so the refused value has not replaced it.
        QVERIFY(masks.wait(2000));
        QCOMPARE(masks.last().first().toInt(), 30);
    }

    // A receiver that leaves the mask unanswered is told of, as any request.
    void anUnansweredMaskIsReported_data()
    {
        // Negative values serve only as the mark for asking, so a row here cannot test the setting
        // of a negative mask.
        QTest::addColumn<int>("degrees"); // -1: only asked for
        QTest::newRow("asked for") << -1;
        QTest::newRow("set") << 20;
    }
    void anUnansweredMaskIsReported()
    {
        QFETCH(int, degrees);
        Main model;
        QSignalSpy connected(&model, &Main::connected);
        // It says what it is and then only echoes: no answer ever comes.
        model.openLink([] { return new ScriptLink({"$GPTXT,01,01,02,VELMAR echo\r\n"}); }, QStringLiteral("echo"));
        QVERIFY(connected.wait(3000));
        SatelliteList *list = satellites(model, QStringLiteral("velmar"));
        QSignalSpy masks(list, &SatelliteList::elevationMaskUpdated);
        QSignalSpy errors(&model, &Main::error);
        if (degrees < 0)
            list->update();
        else
            list->setElevationMask(degrees);
        // The wait must be longer than the time the model gives a request before it counts as
        // unanswered.
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 5000);
        QCOMPARE(errors.first().first().toString(), QStringLiteral("The receiver did not answer about the elevation mask."));
        // A mask that was set but not confirmed must not be announced as if it held.
        QCOMPARE(masks.count(), 0);
    }
};

// Written out instead of using QTEST_MAIN, so that isolate() runs before the application object
// exists.
int main(int argc, char **argv)
{
    isolate();
    QCoreApplication app(argc, argv);
    SatelliteListTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_satelliteList.moc"

// The Sino family's models against the simulated Sino receiver: measurements
// from its stream (and from a real receiver's recording), its output table,
// ports, base position and message profiles.
#include "standin_fixture.h"
#include "test_paths.h"

#include <models/core/DeviceList.h>
#include <models/core/MessageSet.h>
#include <models/core/Param.h>
#include <models/families/sino/BasePosition.h>
#include <models/gnss/NmeaMeasurements.h>
#include <models/families/sino/Messages.h>
#include <models/families/sino/Ports.h>
#include <models/families/sino/Profile.h>
#include <models/Types.h>

#include <QDate>
#include <QFile>
#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace fixture;
using namespace models;

namespace {

// Reads the tree from the source directory. Without it no test could build a Sino model, so a
// missing file ends the program at once.
QJsonObject sinoTree()
{
    QFile file(paths::sourceDir(QStringLiteral("/standin/models/data/sino/tree.json")));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no Sino tree");
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Follows a dotted path such as "position.lat" down the tree and returns what the last node shows
// as text. Every part of the path must exist, as each child is used unchecked. A measurement that
// is not there gives an empty string.
QString value(QObject *meas, const QString &path)
{
    auto *node = qobject_cast<Node *>(meas);
    for (const QString &key : path.split(u'.'))
        node = node->child(key);
    return node->value(QStringLiteral("value")).toString();
}

// The rows of the output table as "PORT NAME".
QStringList outputs(DeviceList *table)
{
    QStringList out;
    for (int row = 0; row < table->count(); ++row)
        out << table->value(row, QStringLiteral("port")).toString() + u' ' + table->value(row, QStringLiteral("name")).toString();
    return out;
}

// The first row whose role shows the wanted text, or -1. Callers look rows up by name, so they
// don't depend on the order in which the receiver lists its ports.
int rowOf(DeviceList *list, const QString &role, const QString &wanted)
{
    for (int row = 0; row < list->count(); ++row)
        if (list->value(row, role).toString() == wanted)
            return row;
    return -1;
}

} // namespace

// Most tests share one model and one connection, opened in initTestCase(), so settings made by one
// test are still there in the next. Where the start values matter a test calls reconnect(), and
// the test of a refusal builds its own model. A typical test clears the traffic, acts on a model
// object, then waits for the receiver's answer in the traffic or in the model.
class SinoModelTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Main> model;
    // Records the receiver's raw data from the moment the port is opened. It stays attached to the
    // same model over a reconnect.
    std::unique_ptr<QSignalSpy> raw;
    std::unique_ptr<QSignalSpy> errors;

    // Joins all the recorded pieces, so that a text cut between two signals is still found whole.
    QString traffic() const
    {
        QString all;
        for (const QList<QVariant> &call : std::as_const(*raw))
            all += call.at(0).toString();
        return all;
    }

    // Raw data from now on only.
    void forgetTraffic() { raw->clear(); }

    // A connection of its own: the receiver as it starts, nothing typed.
    bool reconnect()
    {
        // Both spies exist before the port is closed, and the new port is opened after the old one
        // has reported its end. A false result means that a step timed out or that the receiver
        // was not taken for a Sino.
        QSignalSpy disconnected(model.get(), &Main::disconnected);
        QSignalSpy connected(model.get(), &Main::connected);
        model->closeCurrentPort();
        if (!disconnected.wait(3000))
            return false;
        model->openNewPort();
        return connected.wait(5000) && model->isSino();
    }

    // The view `shown` comes into sight: the base position is read; what the
    // receiver answered, or nothing.
    QString readBase(const QString &shown)
    {
        // The traffic is cleared first, so an answer from an earlier read can't be mistaken for
        // this one. idle() follows whether or not an answer came, so the view never stays in its
        // updating state.
        QObject *view = object(*model, shown);
        forgetTraffic();
        QMetaObject::invokeMethod(view, "update");
        const bool answered = QTest::qWaitFor([this] { return traffic().contains(QStringLiteral("&VAL,base.position,")); }, 3000);
        QMetaObject::invokeMethod(view, "idle");
        // Captures the rest of the line after the command's name, for example "31.230416000
        // 121.473701000 12.800".
        static const QRegularExpression line(QStringLiteral("&VAL,base\\.position,([^\r\n]*)"));
        return answered ? line.match(traffic()).captured(1) : QString();
    }

private slots:
    void initTestCase()
    {
        model = std::make_unique<Main>();
        QVERIFY(choosePort(*model, QStringLiteral("SIM-SINO")));
        QSignalSpy connected(model.get(), &Main::connected);
        // The spies are created before the port opens, so the first exchange with the receiver is
        // recorded too.
        raw = std::make_unique<QSignalSpy>(model.get(), &Main::responsedRawData);
        errors = std::make_unique<QSignalSpy>(model.get(), &Main::error);
        model->openNewPort();
        QVERIFY(connected.wait(5000));
        QVERIFY(model->isSino());
    }

    void cleanupTestCase()
    {
        // Ends the model while the application still exists, instead of leaving it to the test
        // object's destructor.
        model.reset();
    }

    // Error counts thus refer to one test or one data row. The traffic is not cleared here; a test
    // that reads it calls forgetTraffic() where its own part begins.
    void init()
    {
        errors->clear();
    }

    void measurementsComeFromTheStream()
    {
        QObject *meas = object(*model, QStringLiteral("receiver.sino.meas"));
        QMetaObject::invokeMethod(meas, "update");
        const QStringList paths = {
            "position.lat", "position.lon", "position.hgt", "position.positionType", "position.solutionStatus",
            "position.latSigma", "position.lonSigma", "position.hgtSigma", "position.idBase", "position.diffAge",
            "position.solAge", "position.sv", "position.svSolution", "velocity.sum", "dop.gdop", "dop.pdop",
            "clock.time", "clock.date"};
        // The rows come from different sentences and fill at different times, so the test waits
        // until none is empty.
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(paths.begin(), paths.end(), [&](const QString &p) { return !value(meas, p).isEmpty(); }),
                                 5000);
        // Degrees and minutes are fixed and the seconds left open, because the simulated position
        // moves a little.
        QVERIFY2(QRegularExpression(QStringLiteral("^31\u00B013'\\d\\d\\.\\d{5}\" N$")).match(value(meas, "position.lat")).hasMatch(),
                 qPrintable(value(meas, "position.lat")));
        QVERIFY(value(meas, "position.lon").startsWith(QStringLiteral("121\u00B028'")));
        QCOMPARE(value(meas, "position.positionType"), QStringLiteral("DGNSS"));
        QCOMPARE(value(meas, "position.solutionStatus"), QStringLiteral("3D"));
        QVERIFY(value(meas, "position.svSolution").toInt() >= 4);
        // Satellites in view can't be fewer than those used in the solution.
        QVERIFY(value(meas, "position.sv").toInt() >= value(meas, "position.svSolution").toInt());
        // GDOP adds the clock's share to PDOP, so it can't be the smaller one.
        QVERIFY(value(meas, "dop.gdop").toDouble() >= value(meas, "dop.pdop").toDouble());
        const QDate date = QDate::fromString(value(meas, "clock.date"), QStringLiteral("yyyy-MM-dd"));
        // A day either way allows for a run across midnight.
        QVERIFY(std::abs(date.daysTo(QDateTime::currentDateTimeUtc().date())) <= 1);
    }

    // A real receiver's recording, sentence by sentence: what the rows show is
    // what its last epoch says.
    void measurementsOfARealReceiversRecording()
    {
        QFile file(paths::testData(QStringLiteral("/captures/ublox-neo-m9n-nmea.log")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        registerModelTypes();
        // No connection is needed here: the measurements are built from the tree alone and fed by
        // hand, line by line. The model types are registered before, since the cast that follows
        // expects the node to be of its own class.
        Node *root = Node::fromJson(sinoTree(), this);
        auto *meas = qobject_cast<NmeaMeasurements *>(root->value(QStringLiteral("meas")).value<QObject *>());
        QVERIFY(meas);

        // Each list is overwritten by every new sentence of its kind, so after the loop they hold
        // the last epoch, the one the rows should show.
        QStringList gga, gst, gsa, rmc;
        // The number in view, under keys such as "GP/1". A GSV has 4 leading fields and groups of
        // 4; one field over is the signal number. 21 fields give (21 - 4) % 4 = 1, so the last is
        // the signal; 20 give 0, and the signal stays empty.
        QHash<QString, int> inView; // per talker and signal
        for (const QByteArray &raw : file.readAll().split('\n')) {
            const QString line = QString::fromLatin1(raw.trimmed());
            // Lines that begin with # are notes in the capture, not sentences.
            if (line.startsWith(u'#'))
                continue;
            meas->take(line);
            const QStringList f = line.left(line.indexOf(u'*')).split(u',');
            // Skips the dollar sign and the two letters of the talker, so GP, GN and the others
            // are treated alike.
            if (line.mid(3, 3) == QLatin1String("GGA"))
                gga = f;
            else if (line.mid(3, 3) == QLatin1String("GST"))
                gst = f;
            else if (line.mid(3, 3) == QLatin1String("GSA"))
                gsa = f;
            else if (line.mid(3, 3) == QLatin1String("RMC"))
                rmc = f;
            else if (line.mid(3, 3) == QLatin1String("GSV"))
                inView.insert(line.mid(1, 2) + u'/' + ((f.size() - 4) % 4 == 1 ? f.last() : QString()), f.at(3).toInt());
        }
        QVERIFY(!gga.isEmpty() && !gst.isEmpty() && !gsa.isEmpty() && !rmc.isEmpty());

        // Works out the expected text apart from the model. A field of 3806.62964 is 38 degrees
        // and 6.62964 minutes; 0.62964 * 60 is 37.7784, so the row reads 38°06'37.77840".
        const double latitude = gga.at(2).toDouble();
        const int degrees = int(latitude / 100);
        const double minutes = latitude - degrees * 100;
        const QString lat = QStringLiteral("%1\u00B0%2'%3\" %4").arg(degrees).arg(int(minutes), 2, 10, QLatin1Char('0'))
                                .arg((minutes - int(minutes)) * 60, 8, 'f', 5, QLatin1Char('0')).arg(gga.at(3));
        QCOMPARE(value(meas, "position.lat"), lat);
        QCOMPARE(value(meas, "position.hgt"), QString::number(gga.at(9).toDouble(), 'f', 3));
        QCOMPARE(value(meas, "position.svSolution"), QString::number(gga.at(7).toInt()));
        QCOMPARE(value(meas, "position.idBase"), gga.at(14));
        QCOMPARE(value(meas, "position.diffAge"), QString()); // the recording has none
        QCOMPARE(value(meas, "position.latSigma"), QString::number(gst.at(6).toDouble(), 'f', 3));
        QCOMPARE(value(meas, "position.lonSigma"), QString::number(gst.at(7).toDouble(), 'f', 3));
        QCOMPARE(value(meas, "position.hgtSigma"), QString::number(gst.at(8).toDouble(), 'f', 3));
        QCOMPARE(value(meas, "dop.pdop"), QString::number(gsa.at(15).toDouble(), 'f', 1));
        // The clock's share is above zero in a real solution, so GDOP has to be strictly larger.
        QVERIFY(value(meas, "dop.gdop").toDouble() > gsa.at(15).toDouble());
        // A satellite tracked on two signals counts once: per system, its largest count.
        QHash<QString, int> perSystem;
        // With "GP/1" at 9 and "GP/5" at 6, GPS counts 9 and not 15. The total is the sum over the
        // systems.
        for (auto it = inView.cbegin(); it != inView.cend(); ++it)
            perSystem[it.key().left(2)] = std::max(perSystem.value(it.key().left(2)), it.value());
        int total = 0;
        for (int n : std::as_const(perSystem))
            total += n;
        QCOMPARE(value(meas, "position.sv"), QString::number(total));
        // RMC gives the speed in knots; a knot is 1852 metres in 3600 seconds, so 10 knots are
        // 5.144 m/s.
        QCOMPARE(value(meas, "velocity.sum"), QString::number(rmc.at(7).toDouble() * 1852 / 3600, 'f', 3));
        // Qt reads a year of two digits as 19yy, hence the hundred years added.
        QCOMPARE(value(meas, "clock.date"), QDate::fromString(rmc.at(9), QStringLiteral("ddMMyy")).addYears(100)
                                               .toString(QStringLiteral("yyyy-MM-dd")));
        // The first six characters are the time and the rest is its fraction, carried over as it
        // stands: "223845.00" becomes "22:38:45.00".
        QCOMPARE(value(meas, "clock.time"), QTime::fromString(gga.at(1).left(6), QStringLiteral("hhmmss"))
                                               .toString(QStringLiteral("HH:mm:ss")) + gga.at(1).mid(6));

        // Damaged sentences change nothing.
        const QString before = value(meas, "position.lat");
        // Complete in form, but its checksum doesn't match. Had it been accepted, the latitude
        // would read one degree south.
        meas->take(QStringLiteral("$GNGGA,000000.00,0101.00000,S,00101.00000,E,1,05,1.0,1.0,M,0,M,,*00"));
        // Cut off before its checksum, and with other bytes in front of it.
        meas->take(QStringLiteral("\u00d3\u0001garbage$GNGGA,000000.00,0101.0000"));
        QCOMPARE(value(meas, "position.lat"), before);
    }

    void turningAMessageOffStopsItInTheStream()
    {
        auto *table = qobject_cast<sino::OutputTable *>(object(*model, QStringLiteral("receiver.sino.messages.logging")));
        QObject *messages = object(*model, QStringLiteral("receiver.sino.messages"));
        QMetaObject::invokeMethod(messages, "update");
        QTRY_VERIFY_WITH_TIMEOUT(outputs(table).contains(QStringLiteral("COM1 GPGST")), 3000);
        // Shows first that GST really arrives; otherwise its absence later would prove nothing.
        forgetTraffic();
        QTRY_VERIFY_WITH_TIMEOUT(traffic().contains(QStringLiteral("GST,")), 3000);

        // The table takes a row number, so the row is looked up just before the call.
        table->turnOffMessage(int(outputs(table).indexOf(QStringLiteral("COM1 GPGST"))));
        // The row has to go from the table within the time limit; the call itself need not have
        // removed it on return.
        QTRY_VERIFY_WITH_TIMEOUT(!outputs(table).contains(QStringLiteral("COM1 GPGST")), 3000);
        QVERIFY(outputs(table).contains(QStringLiteral("COM1 GPGGA")));
        forgetTraffic();
        // Two more GGA sentences mean that time for another GST has passed, so its absence is not
        // just a matter of looking too early.
        QTRY_VERIFY_WITH_TIMEOUT(traffic().count(QStringLiteral("GGA,")) >= 2, 4000);
        QVERIFY(!traffic().contains(QStringLiteral("GST,")));

        // The meas rows of the silent sentence go blank rather than stay as if current.
        QObject *meas = object(*model, QStringLiteral("receiver.sino.meas"));
        QMetaObject::invokeMethod(meas, "update");
        // The sigmas come from GST. They are cleared after a spell of silence and not at once,
        // hence the long limit; the latitude, which comes from GGA, stays.
        QTRY_VERIFY_WITH_TIMEOUT(value(meas, "position.latSigma").isEmpty(), 8000);
        QVERIFY(!value(meas, "position.lat").isEmpty());
        QMetaObject::invokeMethod(meas, "idle");
        QCOMPARE(errors->count(), 0);
    }

    void aStationMessageBringsItsDescriptors()
    {
        auto *collection = qobject_cast<Node *>(object(*model, QStringLiteral("receiver.sino.messages.collection")));
        QVERIFY(collection);
        collection->child(QStringLiteral("port"))->setProperty("index", 1); // COM2
        collection->child(QStringLiteral("type"))->setProperty("index", 1); // RTCM3
        auto *names = qobject_cast<MessageSet *>(collection->value(QStringLiteral("names")).value<QObject *>());
        // Once the type is chosen, the set offers the names of that type alone.
        const QList<MessageSet::Message> offered = names->messageList();
        QVERIFY(std::all_of(offered.begin(), offered.end(), [](const MessageSet::Message &m) { return m.name.startsWith(QLatin1String("RTCM")); }));
        // If the name were missing, row would end at the size of the list, and the check of the
        // selected items would fail.
        int row = 0;
        while (row < offered.size() && offered.at(row).name != QLatin1String("RTCM1005"))
            ++row;
        names->select(row);
        QCOMPARE(names->selectedItems(), QStringList{QStringLiteral("RTCM1005")});

        forgetTraffic();
        QObject *messages = object(*model, QStringLiteral("receiver.sino.messages"));
        QMetaObject::invokeMethod(messages, "send");
        QTRY_VERIFY_WITH_TIMEOUT(traffic().contains(QStringLiteral("&VAL,msg.on,COM2 RTCM1005 ONTIME 1 0")), 3000);
        auto *table = qobject_cast<sino::OutputTable *>(object(*model, QStringLiteral("receiver.sino.messages.logging")));
        QTRY_VERIFY_WITH_TIMEOUT(outputs(table).contains(QStringLiteral("COM2 RTCM1005")), 3000);
        // The table at first shows what was sent. The companion message is the receiver's doing,
        // and the model learns of it by reading the table again.
        QVERIFY(!outputs(table).contains(QStringLiteral("COM2 RTCM1033")));
        // The receiver adds it by itself; a refresh shows it.
        QTRY_VERIFY_WITH_TIMEOUT((QMetaObject::invokeMethod(messages, "update"), outputs(table).contains(QStringLiteral("COM2 RTCM1033"))),
                                 9000);
        QCOMPARE(errors->count(), 0);
    }

    void portsTakeTheChoiceOfTheirRow()
    {
        auto *ports = qobject_cast<sino::Ports *>(object(*model, QStringLiteral("receiver.sino.parameters.ports")));
        ports->update();
        QTRY_COMPARE_WITH_TIMEOUT(ports->count(), 5, 3000);
        // The setters take an index into these lists, so modes are looked up by name below.
        const QStringList rx = qobject_cast<Node *>(ports->rxMode())->value(QStringLiteral("values")).toStringList();
        const QStringList tx = qobject_cast<Node *>(ports->txMode())->value(QStringLiteral("values")).toStringList();
        const int com2 = rowOf(ports, QStringLiteral("name"), QStringLiteral("COM2"));
        const int com3 = rowOf(ports, QStringLiteral("name"), QStringLiteral("COM3"));
        QVERIFY(ports->portTurnedOn(com2));
        QVERIFY(!ports->portTurnedOn(com3));

        // Outside single selection the receive mode changes alone; the transmit mode stays at
        // RTCM3.
        ports->setRxMode(com2, int(rx.indexOf(QStringLiteral("CMR"))));
        QTRY_COMPARE_WITH_TIMEOUT(ports->value(com2, QStringLiteral("rxMode")).toString(), QStringLiteral("CMR"), 3000);
        QCOMPARE(ports->value(com2, QStringLiteral("txMode")).toString(), QStringLiteral("RTCM3"));

        // With single selection on, a transmit mode that can also be received is set in both
        // directions: RTCM2 goes to both. NMEA can't be received here, so the receive mode stays
        // at RTCM2.
        ports->setSingleSelection(true);
        ports->setTxMode(com2, int(tx.indexOf(QStringLiteral("RTCM2"))));
        QTRY_COMPARE_WITH_TIMEOUT(ports->value(com2, QStringLiteral("rxMode")).toString(), QStringLiteral("RTCM2"), 3000);
        QCOMPARE(ports->value(com2, QStringLiteral("txMode")).toString(), QStringLiteral("RTCM2"));
        ports->setTxMode(com2, int(tx.indexOf(QStringLiteral("NMEA")))); // a transmit mode alone
        QTRY_COMPARE_WITH_TIMEOUT(ports->value(com2, QStringLiteral("txMode")).toString(), QStringLiteral("NMEA"), 3000);
        QCOMPARE(ports->value(com2, QStringLiteral("rxMode")).toString(), QStringLiteral("RTCM2"));
        // Put back, because the following tests use the same model.
        ports->setSingleSelection(false);
        QCOMPARE(errors->count(), 0);

        // A port that is off keeps its modes; the receiver says why.
        ports->setRxMode(com3, int(rx.indexOf(QStringLiteral("RTCM3"))));
        QTRY_COMPARE_WITH_TIMEOUT(errors->count(), 1, 3000);
        QVERIFY2(errors->last().at(0).toString().contains(QStringLiteral("off")), qPrintable(errors->last().at(0).toString()));
        // The refused mode doesn't show, not even as a pending choice: the row still reads NONE.
        QCOMPARE(ports->value(com3, QStringLiteral("rxMode")).toString(), QStringLiteral("NONE"));
        ports->idle();
    }

    // In each row one part is wrong, and the reason is a word that the error text has to contain,
    // so a refusal for another cause fails the test.
    void badBasePositionSendsNothing_data()
    {
        QTest::addColumn<QStringList>("latitude");  // degrees, minutes, seconds
        QTest::addColumn<QStringList>("longitude");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("reason");
        // An acceptable longitude, shared by the rows that test something else.
        const QStringList lon{"121", "28", "25.324"};
        QTest::newRow("latitude over 90") << QStringList{"95", "0", "0"} << lon << "12.8" << "90";
        // Just past the pole: degrees, minutes and seconds are each in range, and the sum alone is
        // too large.
        QTest::newRow("latitude 90 and a second") << QStringList{"90", "00", "00.001"} << lon << "12.8" << "90";
        QTest::newRow("minutes 60") << QStringList{"31", "60", "0"} << lon << "12.8" << "minutes";
        QTest::newRow("seconds 60") << QStringList{"31", "13", "60.000"} << lon << "12.8" << "seconds";
        QTest::newRow("no degrees") << QStringList{"", "13", "1.0"} << lon << "12.8" << "degrees";
        // The lone point as seconds counts as zero, so 181 degrees is the one thing wrong.
        QTest::newRow("longitude over 180") << QStringList{"31", "13", "1.0"} << QStringList{"181", "0", "."} << "12.8" << "180";
        QTest::newRow("letters in the height") << QStringList{"31", "13", "1.0"} << lon << "12a" << "height";
        QTest::newRow("no height") << QStringList{"31", "13", "1.0"} << lon << "" << "height";
        QTest::newRow("height beyond any base") << QStringList{"31", "13", "1.0"} << lon << "100000.5" << "height";
    }

    void badBasePositionSendsNothing()
    {
        QFETCH(QStringList, latitude);
        QFETCH(QStringList, longitude);
        QFETCH(QString, height);
        QFETCH(QString, reason);
        auto *position = qobject_cast<sino::BasePosition *>(object(*model, QStringLiteral("receiver.sino.parameters.base.position")));
        auto *lat = qobject_cast<sino::Coordinate *>(position->latitude());
        auto *lon = qobject_cast<sino::Coordinate *>(position->longitude());
        lat->setDegrees(latitude.at(0));
        lat->setMinutes(latitude.at(1));
        lat->setSeconds(latitude.at(2));
        lon->setDegrees(longitude.at(0));
        lon->setMinutes(longitude.at(1));
        lon->setSeconds(longitude.at(2));
        position->setHeight(height);
        forgetTraffic();
        // The check is made in the model before anything is sent, which is why the error is
        // counted at once, without waiting for the receiver.
        position->setFixPosition();
        QCOMPARE(errors->count(), 1);
        const QString text = errors->last().at(0).toString();
        QVERIFY2(text.startsWith(QStringLiteral("The base position was not sent")) && text.contains(reason), qPrintable(text));
        // What was typed stays for the operator to mend.
        QCOMPARE(lat->degrees(), latitude.at(0));
        QCOMPARE(position->height(), height);
        // Gives a command sent in spite of the error time to show up in the traffic.
        QTest::qWait(300);
        QVERIFY(!traffic().contains(QStringLiteral("base.position")));
    }

    // Sends a position typed in loose forms and checks both the command and how the fields look
    // after the answer. After that the receiver is told to take its own position.
    void basePositionIsFixedAndReported()
    {
        auto *position = qobject_cast<sino::BasePosition *>(object(*model, QStringLiteral("receiver.sino.parameters.base.position")));
        auto *lat = qobject_cast<sino::Coordinate *>(position->latitude());
        auto *lon = qobject_cast<sino::Coordinate *>(position->longitude());
        lat->setDegrees(QStringLiteral("45"));
        lat->setMinutes(QStringLiteral("5"));
        // 45 + 5 / 60 + 7.5 / 3600 = 45.085416667, and south makes it negative.
        lat->setSeconds(QStringLiteral("7.5"));
        lat->direction()->setIndex(1); // south
        lon->setDegrees(QStringLiteral("7"));
        // Empty minutes and a lone point for seconds both count as zero, so 7 degrees go out as
        // 7.000000000.
        lon->setMinutes(QString());
        lon->setSeconds(QStringLiteral("."));
        lon->direction()->setIndex(0);
        // A decimal comma is taken like a point.
        position->setHeight(QStringLiteral("101,25"));
        QSignalSpy degreesWritten(lat, &sino::Coordinate::degreesChanged);
        position->setFixPosition();
        QTRY_VERIFY_WITH_TIMEOUT(traffic().contains(QStringLiteral("&VAL,base.position,-45.085416667 7.000000000 101.250")), 3000);
        // The receiver's answer is shown in the model's own form.
        QTRY_COMPARE_WITH_TIMEOUT(lat->seconds(), QStringLiteral("07.500"), 3000);
        QCOMPARE(lat->minutes(), QStringLiteral("05"));
        QCOMPARE(lat->direction()->index(), 1);
        QCOMPARE(lon->seconds(), QStringLiteral("00.000"));
        QCOMPARE(position->height(), QStringLiteral("101.250"));
        QCOMPARE(errors->count(), 0);

        // Fix Auto: the receiver takes its own position, which the fields then show.
        forgetTraffic();
        position->setFixAuto();
        QTRY_COMPARE_WITH_TIMEOUT(lat->degrees(), QStringLiteral("31"), 3000);
        QCOMPARE(lat->direction()->index(), 0);
        QCOMPARE(lon->degrees(), QStringLiteral("121"));
        // The receiver's own position moves a little, so the height is compared with a margin of
        // two metres.
        QVERIFY(std::fabs(position->height().toDouble() - 12.8) < 2);
        QTest::qWait(300);
        // Filling the fields from an answer must not count as typing, or every answer would be
        // sent straight back as a new setting.
        QCOMPARE(traffic().count(QStringLiteral("&SET,base.position")), 0); // shown, never written back

        position->setRefAutoSetup(true);
        QTRY_VERIFY_WITH_TIMEOUT(traffic().contains(QStringLiteral("&VAL,base.refauto,1")), 3000);
        QCOMPARE(errors->count(), 0);
    }

    // Two ways in which a view makes the model read the base position again; the same rule has to
    // hold for both.
    void typedBasePositionOutlivesARereadUntilItIsSent_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::newRow("the section opens again") << "receiver.sino.parameters.base";
        QTest::newRow("the page is shown again") << "receiver.sino.parameters";
    }

    void typedBasePositionOutlivesARereadUntilItIsSent()
    {
        QFETCH(QString, shown);
        // Earlier tests changed the base position. A new connection brings back the receiver's
        // start values and empties what was typed.
        QVERIFY(reconnect());
        auto *position = qobject_cast<sino::BasePosition *>(object(*model, QStringLiteral("receiver.sino.parameters.base.position")));
        auto *lat = qobject_cast<sino::Coordinate *>(position->latitude());
        auto *lon = qobject_cast<sino::Coordinate *>(position->longitude());
        const QString start = QStringLiteral("31.230416000 121.473701000 12.800");
        QCOMPARE(readBase(shown), start);
        QCOMPARE(lat->degrees(), QStringLiteral("31"));

        // Some fields are edited and others left alone; of the longitude it is the direction
        // alone. The rule is kept field by field, so the next read may fill the untouched ones and
        // no others.
        lat->setDegrees(QStringLiteral("45"));
        lat->setMinutes(QStringLiteral("30"));
        lat->setSeconds(QStringLiteral("00.000"));
        lon->direction()->setIndex(1); // west
        position->setHeight(QStringLiteral("20.5"));
        // Another page, and back: the receiver's position is read again.
        QCOMPARE(readBase(shown), start);
        QCOMPARE(lat->degrees(), QStringLiteral("45"));
        QCOMPARE(lat->minutes(), QStringLiteral("30"));
        QCOMPARE(lat->seconds(), QStringLiteral("00.000"));
        QCOMPARE(lon->direction()->index(), 1);
        QCOMPARE(position->height(), QStringLiteral("20.5"));
        // What was not edited shows what the receiver holds.
        QCOMPARE(lon->degrees(), QStringLiteral("121"));
        // The seconds of the longitude still follow the receiver although the direction beside
        // them was edited.
        QCOMPARE(lon->seconds(), QStringLiteral("25.324"));

        // "Fix Position" sends what was typed, and the receiver takes it.
        forgetTraffic();
        position->setFixPosition();
        QTRY_VERIFY_WITH_TIMEOUT(traffic().contains(QStringLiteral("&VAL,base.position,")), 3000);
        // The longitude is compared by its first digits alone. Its direction was changed, so it is
        // worked out from the fields, and seconds rounded to a thousandth can differ in the last
        // decimals.
        QVERIFY2(traffic().contains(QStringLiteral("&VAL,base.position,45.500000000 -121.4737")), qPrintable(traffic()));
        QVERIFY2(traffic().contains(QStringLiteral(" 20.500\r\n")), qPrintable(traffic()));

        // "Fix Auto" replaces a typed value with the receiver's own position.
        lat->setDegrees(QStringLiteral("12"));
        // After the send the receiver holds 45.5, and this read reports it while the field keeps
        // the typed 12.
        QCOMPARE(readBase(shown).left(3), QStringLiteral("45."));
        QCOMPARE(lat->degrees(), QStringLiteral("12"));
        position->setFixAuto();
        QTRY_COMPARE_WITH_TIMEOUT(lat->degrees(), QStringLiteral("31"), 3000);
        // West had been typed and then sent; the automatic position brings east back.
        QCOMPARE(lon->direction()->index(), 0);
        QCOMPARE(errors->count(), 0);
        // Typed, not sent: the end of the connection takes it away (the next row connects anew).
        lat->setDegrees(QStringLiteral("12"));
    }

    void aCoordinateLeftAsReportedIsSentAsReported()
    {
        QVERIFY(reconnect());
        auto *position = qobject_cast<sino::BasePosition *>(object(*model, QStringLiteral("receiver.sino.parameters.base.position")));
        auto *lat = qobject_cast<sino::Coordinate *>(position->latitude());
        QCOMPARE(readBase(QStringLiteral("receiver.sino.parameters.base")), QStringLiteral("31.230416000 121.473701000 12.800"));
        QCOMPARE(lat->degrees(), QStringLiteral("31"));
        // 31.230416 is 31°13'49.4976", shown as 49.498. Worked back from the fields it would be
        // 31.230416111, a shift of about a centimetre.
        QCOMPARE(lat->seconds(), QStringLiteral("49.498")); // a thousandth of a second is all the field shows
        // The height is the one thing edited.
        position->setHeight(QStringLiteral("15.25"));
        forgetTraffic();
        position->setFixPosition();
        QTRY_VERIFY_WITH_TIMEOUT(traffic().contains(QStringLiteral("&VAL,base.position,")), 3000);
        // An untouched coordinate goes out with the value the receiver reported, not one rebuilt
        // from the rounded fields, so sending a new height doesn't move the base.
        QVERIFY2(traffic().contains(QStringLiteral("&VAL,base.position,31.230416000 121.473701000 15.250")), qPrintable(traffic()));
        QCOMPARE(errors->count(), 0);
    }

    // The receiver refuses to turn its messages off: they stay on, and a view
    // that hid its "all off" switch on the click learns that they do.
    void aRefusedTurnOffOfAllAnnouncesTheMessagesStillOn()
    {
        QFile file(paths::sourceDir(QStringLiteral("/standin/simulation/data/sino/device.json")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QJsonObject device = QJsonDocument::fromJson(file.readAll()).object();
        // The simulated receiver refuses msg.off when its argument is exactly ALL.
        device.insert(QStringLiteral("refuse"), QJsonObject{{QStringLiteral("msg.off"), QStringLiteral("^ALL$")}});
        // A model and a receiver of its own, so the refusal doesn't reach the connection the other
        // tests share.
        Main own;
        QSignalSpy ownErrors(&own, &Main::error);
        QVERIFY(connectSimulated(own, SimulatedDevices::device(QStringLiteral("SIM-SINO")), Protocol::fromResource(QStringLiteral("sino")),
                                 sinoTree(), device));
        QVERIFY(own.isSino());
        auto *table = qobject_cast<sino::OutputTable *>(object(own, QStringLiteral("receiver.sino.messages.logging")));
        QMetaObject::invokeMethod(object(own, QStringLiteral("receiver.sino.messages")), "update");
        QTRY_VERIFY_WITH_TIMEOUT(table->count() > 0, 3000);
        // Remembered, since the refusal must leave just as many rows.
        const int on = table->count();

        // Watches from before the click. The number of rows doesn't change, yet countChanged has
        // to come, because a view that hid its switch has nothing else here to tell it to look
        // again.
        QSignalSpy counted(table, &DeviceList::countChanged);
        table->turnOffAll();
        QTRY_COMPARE_WITH_TIMEOUT(ownErrors.count(), 1, 3000);
        QVERIFY2(ownErrors.last().at(0).toString().startsWith(QStringLiteral("The receiver did not change its messages")),
                 qPrintable(ownErrors.last().at(0).toString()));
        QTRY_VERIFY_WITH_TIMEOUT(!counted.isEmpty(), 3000);
        QCOMPARE(table->count(), on);
        own.closeCurrentPort();
    }

    // Names are matched exactly, case included. A name that is not found changes nothing: before
    // the first profile the name stays empty, and later the open one stays open with its messages.
    void profilesOpenOnlyTheirNamesAndSendEveryMessage()
    {
        auto *profile = qobject_cast<sino::Profile *>(object(*model, QStringLiteral("receiver.sino.parameters.base.profile")));
        QCOMPARE(profile->fileName(), QString());
        QCOMPARE(profile->count(), 0);
        profile->open(QStringLiteral("RTCM3_BASE")); // not as offered
        QCOMPARE(profile->fileName(), QString());
        profile->open(QStringLiteral("rtcm3_base"));
        QCOMPARE(profile->fileName(), QStringLiteral("rtcm3_base"));
        QCOMPARE(profile->count(), 3);
        // The first role after Qt::UserRole holds the name of the message.
        QCOMPARE(profile->data(profile->index(0), Qt::UserRole + 1).toString(), QStringLiteral("RTCM1005"));
        profile->open(QStringLiteral("no such profile"));
        QCOMPARE(profile->fileName(), QStringLiteral("rtcm3_base"));
        QCOMPARE(profile->count(), 3);

        forgetTraffic();
        profile->send();
        // One answer for each of the profile's three messages.
        QTRY_COMPARE_WITH_TIMEOUT(traffic().count(QStringLiteral("&VAL,msg.on,COM2 ")), 3, 3000);

        // A profile for a port that is off is refused by the receiver, and said so.
        profile->open(QStringLiteral("radio_rtcm3"));
        profile->send();
        // Each message is refused by itself, so three errors come, and the last has to name the
        // port.
        QTRY_COMPARE_WITH_TIMEOUT(errors->count(), 3, 3000);
        QVERIFY(errors->last().at(0).toString().contains(QStringLiteral("COM3")));
    }

    void elevationMaskIsCheckedBeforeItIsSent()
    {
        auto *mask = qobject_cast<Param *>(object(*model, QStringLiteral("receiver.sino.parameters.rawData.elevationMask")));
        forgetTraffic();
        // A mask of 95 is refused as soon as it is set: the error is there when setProperty()
        // returns, and nothing goes out.
        mask->setProperty("value", QStringLiteral("95"));
        QCOMPARE(errors->count(), 1);
        QTest::qWait(200);
        QVERIFY(!traffic().contains(QStringLiteral("raw.elevmask")));
        mask->setProperty("value", QStringLiteral("15"));
        QTRY_VERIFY_WITH_TIMEOUT(traffic().contains(QStringLiteral("&VAL,raw.elevmask,15")), 3000);
    }

    // Stands last because it leaves the model without a connection, which the other tests need.
    // Coordinates, the output table and the measurements all have to be empty afterwards, so that
    // nothing of one receiver is shown for the next.
    void theConnectionsEndClearsWhatTheReceiverReported()
    {
        QSignalSpy disconnected(model.get(), &Main::disconnected);
        model->closeCurrentPort();
        QVERIFY(disconnected.wait(3000));
        auto *position = qobject_cast<sino::BasePosition *>(object(*model, QStringLiteral("receiver.sino.parameters.base.position")));
        QCOMPARE(qobject_cast<sino::Coordinate *>(position->latitude())->degrees(), QString());
        QCOMPARE(qobject_cast<DeviceList *>(object(*model, QStringLiteral("receiver.sino.messages.logging")))->count(), 0);
        QCOMPARE(value(object(*model, QStringLiteral("receiver.sino.meas")), "position.lat"), QString());
    }
};

int main(int argc, char **argv)
{
    // Called before the application and the first model exist.
    isolate();
    QGuiApplication app(argc, argv);
    SinoModelTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sinoModel.moc"

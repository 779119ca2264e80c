// The simulated devices on a fixed clock (what the render tool's --fixed asks
// for): two runs of a device send the same bytes, stamped with the fixed
// instant, and readings that move while they are polled stand still; a
// loopback server shows a number of its own and is reached by it. The
// default clock stays the wall clock and its readings move.
#include "standin_fixture.h"

#include <models/core/Clock.h>
#include <models/core/Loopback.h>
#include <models/gnss/Nmea.h>
#include <models/simulation/SimulatedServer.h>
#include <models/simulation/javad/Recorder.h>
#include <models/simulation/velmar/SimulatedFiles.h>

#include <QRegularExpression>
#include <QTest>
#include <QTimeZone>

using models::SimulatedLink;
namespace Clock = models::Clock;
namespace Sim = models::SimulatedDevices;

namespace {

// Every simulated device starts afresh: its files, its recording and the
// time it was powered on, as in a program just started.
void startAfresh()
{
    models::javad::Recorder::forgetAll();
    models::velmar::SimulatedFiles::resetAll();
    for (const QJsonObject &device : Sim::all())
        models::DeviceStore::powerCycle(device.value(QStringLiteral("family")).toString());
}

// What a device sends from its link's opening (its greeting, and a
// receiver's epoch) through its answers to `commands`, sent one at a time,
// each once the one before is answered. `answers` gets each command's
// answer alone: a live receiver's later epochs may come between them.
void run(const QString &port, const QStringList &commands, QByteArray *all, QList<QByteArray> *answers = nullptr)
{
    SimulatedLink link(Sim::device(port));
    QByteArray sent;
    QList<QByteArray> answered;
    qsizetype emits = 0;
    QObject::connect(&link, &models::Link::received, [&](const QByteArray &bytes) {
        sent += bytes;
        ++emits;
        if (!bytes.startsWith('$'))
            answered.append(bytes);
    });
    link.open();
    // A receiver greets, then sends its first epoch at once; the modem only greets.
    const qsizetype greeting = Sim::device(port).contains(QStringLiteral("sky")) ? 2 : 1;
    QTRY_VERIFY_WITH_TIMEOUT(emits >= greeting, fixture::patienceMs);
    answered.clear();
    for (const QString &command : commands) {
        const qsizetype before = answered.size();
        link.write(command.toLatin1() + "\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(answered.size() > before, fixture::patienceMs);
    }
    link.close();
    *all = sent;
    if (answers)
        *answers = answered;
}

// The fields of the stream's first `name` sentence, its name first ("GNGGA",
// then the time of day as hhmmss.ss, ...).
QByteArrayList fields(const QByteArray &stream, const QByteArray &name)
{
    for (const QByteArray &line : stream.split('\n'))
        if (line.startsWith('$' + name + ','))
            return line.mid(1, line.indexOf('*') - 1).split(',');
    return {};
}

} // namespace

class FixedClockTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Clock::setFixed(false); }

    // The requests of each family whose answers come from the clock or from
    // random numbers, and a reading that moves each time it is read.
    void twoRunsOnAFixedClockSendTheSame_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("moving");
        QTest::addColumn<int>("dated"); // the command whose answer dates files by the clock, or -1
        QTest::newRow("Javad") << "SIM-JAVAD"
                               << QStringList{"%GET,rcv.upTime", "%GET,temp.rcv", "%GET,temp.comm", "%LST,log.files",
                                              "%GET,srv.ntp.req", "time", "position", "satellites"}
                               << "%GET,bt.rssi" << -1;
        QTest::newRow("Sino") << "SIM-SINO" << QStringList{"&GET,base.position", "time", "position", "satellites"}
                              << QString() << -1;
        QTest::newRow("Velmar") << "SIM-VELMAR" << QStringList{"#LST,files", "#GET,rec.current", "time", "position"}
                                << QString() << 0;
        QTest::newRow("VelmarModem") << "SIM-MODEM" << QStringList{"!GET,info.tempRf", "!GET,adc.pwr", "p"}
                                     << "!GET,adc.rssi" << -1;
    }

    void twoRunsOnAFixedClockSendTheSame()
    {
        QFETCH(QString, port);
        QFETCH(QStringList, commands);
        QFETCH(QString, moving);
        QFETCH(int, dated);
        Clock::setFixed(true);
        if (!moving.isEmpty())
            commands << moving << moving;

        QByteArray first, second;
        QList<QByteArray> answers;
        startAfresh();
        run(port, commands, &first, &answers);
        if (QTest::currentTestFailed())
            return;
        // Some wall-clock time has passed, enough to change every live
        // figure: the time of day to a hundredth, a drift, an age.
        startAfresh();
        run(port, commands, &second);
        QCOMPARE(second, first);

        // Read twice, a reading that moves while it is polled stands still.
        if (!moving.isEmpty())
            QCOMPARE(answers.last(), answers.at(answers.size() - 2));
        // The clock's own instant, wherever the device tells the time.
        const QDateTime now = Clock::utc();
        QVERIFY2(first.contains(now.toString(Qt::ISODate).toLatin1()) || !commands.contains("time"), first.constData());
        if (Sim::device(port).contains(QStringLiteral("sky"))) {
            const QByteArrayList rmc = fields(first, "GNRMC");
            QVERIFY(rmc.size() > 9);
            QCOMPARE(rmc.at(1), now.toString(QStringLiteral("hhmmss.zzz")).left(9).toLatin1());
            QCOMPARE(rmc.at(9), now.toString(QStringLiteral("ddMMyy")).toLatin1());
        }
        // Files made up by the clock: recorded in the week before its instant.
        if (dated >= 0) {
            const QString list = QString::fromLatin1(answers.at(dated));
            const QRegularExpression date(QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d"));
            int dates = 0;
            for (const QRegularExpressionMatch &m : date.globalMatch(list)) {
                const QDateTime at = QDateTime::fromString(m.captured(), QStringLiteral("yyyy-MM-dd hh:mm"), QTimeZone::UTC);
                QVERIFY2(at <= now && at >= now.addDays(-7), qPrintable(m.captured()));
                ++dates;
            }
            QVERIFY2(dates > 0, qPrintable(list));
        }
    }

    // Without VELMARGNSS_FIXED_CLOCK (none of the tests sets it) the devices
    // tell the computer's time and their readings move.
    void theDefaultClockIsTheWallClock_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("moving");
        QTest::newRow("Javad") << "SIM-JAVAD" << "%GET,bt.rssi";
        QTest::newRow("Velmar") << "SIM-VELMAR" << QString();
        QTest::newRow("VelmarModem") << "SIM-MODEM" << "!GET,adc.rssi";
    }

    void theDefaultClockIsTheWallClock()
    {
        QFETCH(QString, port);
        QFETCH(QString, moving);
        QVERIFY(!Clock::fixed());
        const bool receiver = Sim::device(port).contains(QStringLiteral("sky"));
        QStringList commands;
        if (receiver)
            commands << QStringLiteral("time");
        if (!moving.isEmpty())
            commands << moving << moving;
        QByteArray all;
        QList<QByteArray> answers;
        startAfresh();
        const QDateTime before = QDateTime::currentDateTimeUtc();
        run(port, commands, &all, &answers);
        if (QTest::currentTestFailed())
            return;
        const QDateTime after = QDateTime::currentDateTimeUtc();

        if (!moving.isEmpty())
            QVERIFY(answers.last() != answers.at(answers.size() - 2));
        if (receiver) {
            const QDateTime told = QDateTime::fromString(QString::fromLatin1(answers.first().trimmed()), Qt::ISODate);
            QVERIFY2(told.isValid(), answers.first().constData());
            QVERIFY2(told >= before.addSecs(-1) && told <= after, answers.first().constData());
            // The epoch's time of day, when it was sent (to the hundredth it is written in).
            const std::optional<models::gnss::Nmea::TimeOfDay> time =
                models::gnss::Nmea::timeOfDay(QString::fromLatin1(fields(all, "GNGGA").value(1)));
            QVERIFY(time);
            const qint64 ms = time->ms;
            const qint64 from = before.time().msecsSinceStartOfDay() - 10, to = after.time().msecsSinceStartOfDay();
            QVERIFY2(from <= to ? ms >= from && ms <= to : ms >= from || ms <= to,
                     qPrintable(QStringLiteral("%1 not within %2..%3").arg(ms).arg(from).arg(to)));
        }
    }

    // A simulated device served on loopback TCP: on a fixed clock it is
    // shown as 5001 and on, the list's order, and a network link to that
    // number on this machine reaches it; on the default clock the number
    // shown is the one it listens on.
    void aLoopbackServerIsReachedByTheNumberItShows_data()
    {
        QTest::addColumn<bool>("fixed");
        QTest::newRow("fixed clock") << true;
        QTest::newRow("default clock") << false;
    }

    void aLoopbackServerIsReachedByTheNumberItShows()
    {
        QFETCH(bool, fixed);
        Clock::setFixed(fixed);
        models::SimulatedServer server;
        const QString port = QStringLiteral("SIM-VELMAR");
        const quint16 shown = server.serve(port);
        QVERIFY(shown != 0);
        if (fixed)
            QCOMPARE(shown, quint16(5001 + Sim::all().indexOf(Sim::device(port))));
        else
            QCOMPARE(models::Loopback::reach(QStringLiteral("127.0.0.1"), shown), shown);
        QCOMPARE(server.ports().value(QStringLiteral("velmar")).toInt(), int(shown));

        models::ConnectionSpec spec;
        spec.kind = models::ConnectionSpec::Network;
        spec.host = QStringLiteral("127.0.0.1");
        spec.port = shown;
        std::unique_ptr<models::Link> link(models::Link::create(spec));
        QByteArray got;
        connect(link.get(), &models::Link::received, this, [&got](const QByteArray &bytes) { got += bytes; });
        link->open();
        QTRY_VERIFY_WITH_TIMEOUT(got.contains(Sim::device(port).value("identity").toString().toLatin1()), fixture::patienceMs);
        link->close();
    }
};

int main(int argc, char **argv)
{
    fixture::isolate();
    QCoreApplication app(argc, argv);
    FixedClockTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fixedClock.moc"

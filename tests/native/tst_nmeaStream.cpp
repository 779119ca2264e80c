// A receiver's NMEA stream is decoded once per line for every reader of it:
// the satellites, the measurements, the distance tool and the scatter plot of
// a family see the same sentences, and each takes those that its rule on
// checksums allows.
#include "standin_fixture.h"

#include <models/engine/Family.h>
#include <models/gnss/NmeaMeasurements.h>
#include <models/gnss/NmeaStream.h>
#include <models/gnss/SatelliteList.h>
#include <models/position/DistToLast.h>
#include <models/position/ScatterPlot.h>

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

using models::Family;
using models::NmeaStream;
namespace Nmea = models::gnss::Nmea;

namespace {

// Every reader of the stream in one tree.
QJsonObject readers()
{
    return QJsonObject{
        {"meas", QJsonObject{{"@type", "nmeaMeas"},
                             {"@live", true},
                             {"lat", QJsonObject{{"value", ""}, {"nmea", "lat"}}},
                             {"inView", QJsonObject{{"value", ""}, {"nmea", "inView"}}}}},
        {"satellites", QJsonObject{{"@type", "satelliteList"}}},
        {"scatter", QJsonObject{{"@type", "scatterPlot"}}},
        {"dist", QJsonObject{{"@type", "distToLast"}}},
    };
}

template<class T>
T *member(Family *family, const char *key)
{
    return qobject_cast<T *>(family->tree()->value(QLatin1String(key)).value<QObject *>());
}

const QByteArray gga = "GNGGA,101500.00,5956.317800,N,03018.847800,E,4,12,0.8,8.350,M,14.2,M,,";
const QByteArray gsv = "GPGSV,1,1,01,12,40,100,30";

// A sentence as a receiver writes it, with its checksum.
QByteArray checked(const QByteArray &body) { return models::Nmea::sentence(body).trimmed(); }
// One whose checksum is off by one.
QByteArray wrong(const QByteArray &body)
{
    QByteArray s = checked(body);
    const int sum = s.right(2).toInt(nullptr, 16);
    return s.chopped(2) + QByteArray::number((sum + 1) % 256, 16).toUpper().rightJustified(2, '0');
}

} // namespace

class NmeaStreamTest : public QObject
{
    Q_OBJECT
    models::Main *main = nullptr;
    Family *family = nullptr;

private slots:
    void initTestCase() { main = new models::Main(this); }

    // A family of its own per test: its readers start with nothing seen.
    void init()
    {
        family = new Family(QStringLiteral("nmea"), readers(), models::Protocol(), main);
        family->begin();
    }

    void cleanup()
    {
        delete family;
        family = nullptr;
    }

    void oneDecodingPerLineForAllReaders()
    {
        const QList<NmeaStream *> streams = family->findChildren<NmeaStream *>();
        QCOMPARE(streams.size(), 1);
        QList<qsizetype> decoded; // sentences per line handed on
        connect(streams.first(), &NmeaStream::lineDecoded, this,
                [&decoded](const Nmea::Line &line) { decoded.append(line.sentences.size()); });
        family->take(checked(gga) + checked(gsv) + "\r\n" + "OK\r\n" + wrong(gsv) + checked(gga) + "\r\n");
        // The line without sentences is handed on too: it shows the stream goes on.
        QCOMPARE(decoded, (QList<qsizetype>{2, 0, 1}));
    }

    void everyReaderTakesWhatItsChecksumRuleAllows_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("position");  // taken by the measurements and both position tools
        QTest::addColumn<QString>("inView"); // the measurements take any sentence decoded
        QTest::addColumn<int>("satellites"); // the sky takes only sentences with their checksum
        QTest::newRow("both with checksums") << checked(gga) + checked(gsv) << true << "1" << 1;
        QTest::newRow("a position without a checksum at the line's end")
            << checked(gsv) + '$' + gga << true << "1" << 1;
        QTest::newRow("satellites without a checksum at the line's end")
            << checked(gga) + '$' + gsv << true << "1" << 0;
        QTest::newRow("a position with a wrong checksum") << checked(gsv) + wrong(gga) << false << "1" << 1;
        QTest::newRow("satellites with a wrong checksum") << wrong(gsv) + checked(gga) << true << "" << 0;
        QTest::newRow("among binary frames")
            << "\xb5\x62\x01\x07" + checked(gga) + "\xd3\x01\x13" + checked(gsv) + "\x01" << true << "1" << 1;
    }

    void everyReaderTakesWhatItsChecksumRuleAllows()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, position);
        QFETCH(QString, inView);
        QFETCH(int, satellites);
        auto *meas = member<models::NmeaMeasurements>(family, "meas");
        auto *list = member<models::SatelliteList>(family, "satellites");
        auto *scatter = member<models::position::ScatterPlot>(family, "scatter");
        auto *dist = member<models::position::DistToLast>(family, "dist");
        QVERIFY(meas && list && scatter && dist);
        list->update();
        scatter->start();

        // A sentence of its own line after it ends the sky's report.
        family->take(line + "\r\n" + checked("GPTXT,01,01,02,END") + "\r\n");

        QCOMPARE(!meas->child(QStringLiteral("lat"))->value(QStringLiteral("value")).toString().isEmpty(), position);
        QCOMPARE(meas->child(QStringLiteral("inView"))->value(QStringLiteral("value")).toString(), inView);
        QCOMPARE(scatter->fixes().size(), size_t(position));
        QSignalSpy errors(main, &models::Main::error);
        dist->autoPos(); // "No position from the receiver yet"
        QCOMPARE(errors.size(), position ? 0 : 1);
        // The list shows the sky at the next turn of the event loop.
        QTest::qWait(50);
        QCOMPARE(list->count(), satellites);
    }
};

int main(int argc, char **argv)
{
    fixture::isolate();
    QGuiApplication app(argc, argv); // the scatter plot's series are Qt Graphs objects
    NmeaStreamTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_nmeaStream.moc"

// The stand-in's reading of a receiver's NMEA 0183 stream: which sentences it
// takes (checksums, noise, binary frames between them), how GSV cycles and GSA
// lists become the sky, and that no input makes it fail.
#include "test_paths.h"

#include <models/gnss/Catalogue.h>
#include <models/gnss/Nmea.h>
#include <models/gnss/Sky.h>
#include <models/simulation/Simulator.h>

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>

using models::gnss::Catalogue;
using models::gnss::Satellite;
using models::gnss::Sky;
namespace Nmea = models::gnss::Nmea;

namespace {

// The systems of the program's own data.
const Catalogue &catalogue()
{
    // Built on the first call and kept until the program ends. The Sky objects in these tests are
    // given its address, so it has to outlive them.
    static const Catalogue systems = [] {
        QFile file(QStringLiteral(":/models/data/collection.json"));
        file.open(QIODevice::ReadOnly);
        const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        // The system list lies four keys deep, under receiver, satellites, systems and systems
        // again. The indexes into this array are what Satellite::system and systemsSeen() hold.
        return Catalogue(root["receiver"]["satellites"]["systems"]["systems"].toArray());
    }();
    return systems;
}

// "$" + body + "*" + checksum, as a receiver writes it.
QString sentence(const QByteArray &body)
{
    // trimmed() takes off the line end, so the last two characters are the checksum digits. The
    // tests that cut or alter a sentence at its end count on that.
    return QString::fromLatin1(models::Nmea::sentence(body)).trimmed();
}

// "GPS 12 el 40 az 100 snr 35,-1 U" per satellite, for readable comparisons.
QStringList describe(const QList<Satellite> &satellites)
{
    QStringList out;
    for (const Satellite &s : satellites) {
        QStringList snr;
        // One number per signal column, with -1 where the satellite has no strength in that
        // column. The count therefore shows the width of the table too.
        for (int v : s.snr)
            snr << QString::number(v);
        out << QStringLiteral("%1 %2 el %3 az %4 snr %5%6")
                   .arg(catalogue().at(s.system).key, s.id)
                   .arg(s.elevation == Satellite::unknown ? QStringLiteral("?") : QString::number(s.elevation))
                   .arg(s.azimuth == Satellite::unknown ? QStringLiteral("?") : QString::number(s.azimuth))
                   .arg(snr.join(u','), s.used ? QStringLiteral(" U") : QString());
    }
    return out;
}

// Feeds lines one by one at one millisecond apart; true when any changed the sky.
bool feed(Sky &sky, const QStringList &lines, qint64 *clock)
{
    bool changed = false;
    // The |= is deliberate: take() must run for each line, and a short-circuiting || would stop
    // feeding after the first change. The clock belongs to the caller, so time keeps rising over
    // several calls and the flush after them.
    for (const QString &line : lines)
        changed |= sky.take(line, ++*clock);
    return changed;
}

QByteArray capture(const QString &name)
{
    // Returns the raw bytes, not text, because the tests decode them in pieces themselves. A
    // missing recording gives an empty array.
    QFile file(paths::testData(QStringLiteral("/captures/")) + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The first tests look at how sentences are found in a line, the others at what Sky makes of them.
// Sky gathers the GSV sentences of a talker into a run and shows them once something ends the run:
// a sentence of another kind or talker, or flush(), which stands for a pause in the stream. That
// is why nearly each test closes its input with one of these.
class NmeaSkyTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyWholeSentencesWithTheirChecksumAreTaken_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("found"); // address and field count of each

        // The two empty fields at the end count as well, which makes 14.
        const QString gga = sentence("GPGGA,081412.000,5541.1956,N,03737.2877,E,1,5,4.87,66.2,M,14.5,M,,");
        QTest::newRow("a sentence") << gga << QStringList{"GPGGA/14"};
        // Only the checksum is meant to be in lower case. The body is covered by the checksum, so
        // its letters are put back as they were; otherwise the sum itself would no longer hold.
        QTest::newRow("lower-case checksum") << gga.toLower().replace(QStringLiteral("$gpgga"), QStringLiteral("$GPGGA"))
                                                    .replace(QStringLiteral(",n,"), QStringLiteral(",N,"))
                                                    .replace(QStringLiteral(",e,"), QStringLiteral(",E,"))
                                                    .replace(QStringLiteral(",m,"), QStringLiteral(",M,"))
                                              << QStringList{"GPGGA/14"};
        QString wrong = gga;
        // Picks a digit that is certain to differ from the right one: 0 turns into 1, anything
        // else into 0.
        wrong[wrong.size() - 1] = wrong.back() == u'0' ? u'1' : u'0';
        QTest::newRow("wrong checksum") << wrong << QStringList{};
        // The text ends before the asterisk. In the default mode a checksum is required, so this
        // is refused, however complete the fields are.
        QTest::newRow("no checksum") << gga.left(gga.indexOf(u'*')) << QStringList{};
        QTest::newRow("cut in the checksum") << gga.left(gga.size() - 1) << QStringList{};
        QTest::newRow("cut in the middle") << gga.left(20) << QStringList{};
        // An asterisk with two digits after it means nothing without a "$" before it.
        QTest::newRow("noise before it") << QStringLiteral("\x01\x02garbage,*12") + gga << QStringList{"GPGGA/14"};
        // The search has to start anew at each "$": two false starts come before the real one, and
        // neither may swallow it.
        QTest::newRow("a stray dollar before it") << QStringLiteral("$\x7f\x03$GP") + gga << QStringList{"GPGGA/14"};
        // The literal is split because "\xb5b" would be read as one longer escape. The lone "$" at
        // the end starts a sentence that never comes.
        QTest::newRow("binary after it") << gga + QStringLiteral("\xb5" "b\x01\x07$") << QStringList{"GPGGA/14"};
        QTest::newRow("two on one line") << gga + gga << QStringList{"GPGGA/14", "GPGGA/14"};
        // The cut sentence runs straight into the next "$", which must end it without costing the
        // whole one that follows.
        QTest::newRow("a cut one, then a whole one") << gga.left(30) + gga << QStringList{"GPGGA/14"};
        // U+FFFD is what UTF-8 decoding leaves in place of bytes it cannot read. Inside a sentence
        // it means that data was damaged there, so the sentence is dropped.
        QTest::newRow("decoding replaced bytes inside") << gga.left(10) + QChar(0xfffd) + gga.mid(10) << QStringList{};
        // The checksum is right and the address ends in GSV, but the leading P marks a maker's own
        // sentence whose fields may mean something else.
        QTest::newRow("proprietary") << sentence("PQGSV,2,1,08,02,20,116,,0,4") << QStringList{};
        QTest::newRow("not an address") << sentence("GPG$V,1,1,00") << QStringList{};
        QTest::newRow("gpsd's JSON") << QStringLiteral("{\"class\":\"VERSION\",\"release\":\"3.23\"}") << QStringList{};
        QTest::newRow("empty") << QString() << QStringList{};
    }

    void onlyWholeSentencesWithTheirChecksumAreTaken()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, found);
        QStringList got;
        for (const Nmea::Sentence &s : Nmea::sentences(line))
            got << s.talker + s.type + u'/' + QString::number(s.fields.size());
        QCOMPARE(got, found);
    }

    void binaryInterleavedCaptureLosesNoSentence()
    {
        // Every sentence whose checksum holds, found in the raw bytes...
        const QByteArray raw = capture(QStringLiteral("ublox-zed-f9r.log"));
        QVERIFY(!raw.isEmpty());
        // The character class leaves out the asterisk but lets "$" through, so a match may begin
        // in binary noise and run over a real start; the loop below drops such matches.
        static const QRegularExpression pattern(QStringLiteral("\\$(G[A-Z][A-Z]{3}),([\\x20-\\x29\\x2b-\\x7e]*)\\*([0-9A-F]{2})"));
        int expected = 0;
        const QString latin = QString::fromLatin1(raw);
        for (auto it = pattern.globalMatch(latin); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QByteArray body = (m.captured(1) + u',' + m.captured(2)).toLatin1();
            if (m.captured(2).contains(u'$'))
                continue; // a dollar inside binary noise, not a sentence start
            // The comparison adds 1 for a checksum that holds and 0 for one that does not.
            expected += models::Nmea::checksum(body) == m.captured(3).toUInt(nullptr, 16);
        }
        // Guards the comparison at the end, which would also succeed if neither side had found
        // anything.
        QVERIFY2(expected > 500, qPrintable(QString::number(expected)));

        // ...is found again in the lines the link hands over, decoded as UTF-8
        // in pieces that cut through sentences and binary frames alike.
        QStringDecoder decoder(QStringDecoder::Utf8);
        // Holds the text after the last line feed until the next piece completes it. The decoder
        // likewise remembers a character cut in two between calls, so it must be one object for
        // the whole stream.
        QString pending;
        int found = 0;
        for (qsizetype at = 0; at < raw.size(); at += 977) {
            pending += decoder.decode(raw.mid(at, 977));
            qsizetype end;
            // Takes out each finished line and leaves the rest. One piece of 977 bytes may finish
            // several lines or none.
            while ((end = pending.indexOf(u'\n')) >= 0) {
                found += int(Nmea::sentences(QStringView(pending).left(end)).size());
                pending.remove(0, end + 1);
            }
        }
        // The stream need not end with a line feed, so what is left over is searched as well.
        found += int(Nmea::sentences(pending).size());
        QCOMPARE(found, expected);
    }

    void aCompleteCycleReplacesItsTalkersSatellites()
    {
        Sky sky(&catalogue(), 6);
        qint64 clock = 0;
        // The GPS cycle is complete after its second sentence, four satellites and one, and comes
        // on show when the GLONASS sentence ends its run. That is the change feed() reports.
        QVERIFY(feed(sky, {sentence("GPGSV,2,1,05,02,10,045,30,05,20,090,,07,30,135,40,09,40,180,41"),
                           sentence("GPGSV,2,2,05,12,50,225,42"),
                           sentence("GLGSV,1,1,02,65,60,270,33,70,70,315,")}, &clock));
        QCOMPARE(describe(sky.satellites()),
                 (QStringList{"GPS 02 el 10 az 45 snr 30,-1,-1,-1,-1,-1", "GPS 05 el 20 az 90 snr -1,-1,-1,-1,-1,-1",
                              "GPS 07 el 30 az 135 snr 40,-1,-1,-1,-1,-1", "GPS 09 el 40 az 180 snr 41,-1,-1,-1,-1,-1",
                              "GPS 12 el 50 az 225 snr 42,-1,-1,-1,-1,-1"}));
        // GLONASS counts once its run is over: here, when the stream pauses.
        QVERIFY(sky.flush(++clock));
        // Five GPS satellites and two GLONASS ones. The second of these has no strength yet is
        // still listed, as it is in view.
        QCOMPARE(sky.satellites().size(), 7);
        QCOMPARE(sky.systemsSeen(), (QSet<int>{catalogue().indexOf(QStringLiteral("GPS")),
                                               catalogue().indexOf(QStringLiteral("GLONASS"))}));

        // The next epoch: 02 left, 15 came; the other talker keeps its own.
        feed(sky, {sentence("GPGSV,2,1,05,05,21,091,25,07,30,136,40,09,41,180,41,12,50,226,42"),
                   sentence("GPGSV,2,2,05,15,05,300,20"), sentence("GNRMC,081412.000,A,,,,,,,,,,A")}, &clock);
        // Number 02 is gone although nothing said so: a complete cycle replaces the talker's whole
        // list instead of updating it. The RMC sentence ended the run.
        QCOMPARE(describe(sky.satellites()).filter(QStringLiteral("GPS")).join(u'|'),
                 QStringLiteral("GPS 05 el 21 az 91 snr 25,-1,-1,-1,-1,-1|GPS 07 el 30 az 136 snr 40,-1,-1,-1,-1,-1|"
                                "GPS 09 el 41 az 180 snr 41,-1,-1,-1,-1,-1|GPS 12 el 50 az 226 snr 42,-1,-1,-1,-1,-1|"
                                "GPS 15 el 5 az 300 snr 20,-1,-1,-1,-1,-1"));
        QCOMPARE(describe(sky.satellites()).filter(QStringLiteral("GLONASS")).size(), 2);
    }

    void aBrokenCycleKeepsWhatWasShown_data()
    {
        QTest::addColumn<QStringList>("next");
        // A cycle of three sentences with 4 + 4 + 1 = 9 satellites. The numbers 01 to 09 differ
        // from the 20 and 21 already on show, so even a partial takeover would be noticed.
        const QString one = sentence("GPGSV,3,1,09,01,10,010,30,02,10,020,30,03,10,030,30,04,10,040,30");
        const QString two = sentence("GPGSV,3,2,09,05,10,050,30,06,10,060,30,07,10,070,30,08,10,080,30");
        const QString three = sentence("GPGSV,3,3,09,09,10,090,30");
        QString badThree = three;
        // The strength changes but the checksum does not, so the reader refuses the sentence and
        // the cycle lacks its end.
        badThree.replace(QStringLiteral("090,30"), QStringLiteral("090,31"));
        // The index jumps from 1 to 3, though the last sentence itself is complete.
        QTest::newRow("a sentence lost") << QStringList{one, three};
        QTest::newRow("a sentence with a wrong checksum") << QStringList{one, two, badThree};
        QTest::newRow("the last sentence cut") << QStringList{one, two, three.left(20)};
        QTest::newRow("out of order") << QStringList{one, three, two};
        QTest::newRow("a sentence twice") << QStringList{one, two, two, three};
        // The index is the expected 2, but a total of 4 instead of 3 says that it belongs to
        // another cycle.
        QTest::newRow("another total midway") << QStringList{one, sentence("GPGSV,4,2,09,05,10,050,30"), three};
        // The checksum is right here and in the next row, so these sentences get past the framing
        // and must be refused for their contents.
        QTest::newRow("a field that is no number") << QStringList{one, two, sentence("GPGSV,3,3,09,09,1x,090,30")};
        // An elevation ends at 90, the zenith. One impossible value discards the cycle as a whole,
        // not just its satellite.
        QTest::newRow("an elevation out of range") << QStringList{one, two, sentence("GPGSV,3,3,09,09,91,090,30")};
        // The ids run 1, 7, 1: the middle sentence belongs to another signal, so neither signal
        // has a complete cycle.
        QTest::newRow("another signal midway")
            << QStringList{sentence("GPGSV,3,1,09,01,10,010,30,02,10,020,30,03,10,030,30,04,10,040,30,1"),
                           sentence("GPGSV,3,2,09,05,10,050,30,06,10,060,30,07,10,070,30,08,10,080,30,7"),
                           sentence("GPGSV,3,3,09,09,10,090,30,1")};
        QTest::newRow("only the start") << QStringList{one};
    }

    void aBrokenCycleKeepsWhatWasShown()
    {
        QFETCH(QStringList, next);
        Sky sky(&catalogue(), 6);
        qint64 clock = 0;
        // The GGA ends the run, so the two satellites are on show before the broken cycle arrives.
        feed(sky, {sentence("GPGSV,1,1,02,20,45,100,40,21,46,200,41"), sentence("GNGGA,,,,,,1,,,,,,,,")}, &clock);
        const QStringList before = describe(sky.satellites());
        QCOMPARE(before.size(), 2);
        // Ends the run of the broken cycle. Without it "nothing changed" might only mean that the
        // cycle was still being gathered.
        next << sentence("GNGGA,,,,,,1,,,,,,,,");
        QVERIFY(!feed(sky, next, &clock));
        // A pause must not bring out what was gathered either.
        QVERIFY(!sky.flush(++clock));
        QCOMPARE(describe(sky.satellites()), before);
    }

    void signalsOfNmea410FillTheirColumns()
    {
        // A dual-band receiver: one cycle per signal; signal 0 lists satellites
        // in view that are not tracked, and has no column.
        Sky sky(&catalogue(), 6);
        qint64 clock = 0;
        // GPS signal 1 goes to the first column and signal 6 to the fourth; Galileo has 7 in the
        // first and 2 in the third; BeiDou's id B goes to the second. The same id can mean
        // different things in different systems, so the column depends on both.
        feed(sky, {sentence("GPGSV,1,1,02,05,40,146,47,25,70,260,46,1"),
                   sentence("GPGSV,1,1,01,25,70,260,50,6"),
                   sentence("GPGSV,1,1,01,31,18,304,,0"),
                   sentence("GAGSV,1,1,02,11,62,045,41,36,61,251,42,7"),
                   sentence("GAGSV,1,1,01,11,62,045,48,2"),
                   sentence("GBGSV,1,1,01,29,76,355,50,B"),
                   sentence("GNGGA,,,,,,1,,,,,,,,")},
             &clock);
        // The cycles of one system merge by satellite: GPS 25 has 46 from one and 50 from the
        // other in a single row. GPS 31 comes from signal 0 alone and is listed without any
        // strength.
        QCOMPARE(describe(sky.satellites()),
                 (QStringList{"GPS 05 el 40 az 146 snr 47,-1,-1,-1,-1,-1", "GPS 25 el 70 az 260 snr 46,-1,-1,50,-1,-1",
                              "GPS 31 el 18 az 304 snr -1,-1,-1,-1,-1,-1", "Galileo 11 el 62 az 45 snr 41,-1,48,-1,-1,-1",
                              "Galileo 36 el 61 az 251 snr 42,-1,-1,-1,-1,-1", "BeiDou 29 el 76 az 355 snr -1,50,-1,-1,-1,-1"}));

        // A table of five columns has no sixth.
        Sky narrow(&catalogue(), 5);
        // The satellite is kept and only its strength is dropped, as the list must not be written
        // beyond its end.
        narrow.take(sentence("GQGSV,1,1,01,194,40,100,33,9"), 1);
        narrow.flush(2);
        QCOMPARE(describe(narrow.satellites()), QStringList{"QZSS 194 el 40 az 100 snr -1,-1,-1,-1,-1"});
    }

    void aCycleIsOneSignalWhicheverOfItsSentencesNameIt_data()
    {
        // Which sentences of the three of an L1 cycle and of the two of an L5
        // cycle carry the signal id; the others end at the last block.
        QTest::addColumn<QList<bool>>("l1");
        QTest::addColumn<QList<bool>>("l5");
        QTest::newRow("every sentence") << QList<bool>{true, true, true} << QList<bool>{true, true};
        // The hardest case: the signal is unknown until the cycle's last sentence, so the
        // strengths cannot be given a column before then. The two cycles also follow each other
        // under one talker, and must not be taken for one.
        QTest::newRow("the last sentence only") << QList<bool>{false, false, true} << QList<bool>{false, true};
        QTest::newRow("the first sentence only") << QList<bool>{true, false, false} << QList<bool>{true, false};
        // A cycle of two has no middle, so its second sentence carries the id here.
        QTest::newRow("the middle sentence only") << QList<bool>{false, true, false} << QList<bool>{false, true};
    }

    void aCycleIsOneSignalWhicheverOfItsSentencesNameIt()
    {
        QFETCH(QList<bool>, l1);
        QFETCH(QList<bool>, l5);
        // Epochs follow each other with nothing in between; the SNR of each
        // epoch is its number, plus 30 on L1 and 40 on L5.
        const auto epoch = [&](int n) {
            const auto gsv = [](const QByteArray &head, const QList<QByteArray> &blocks, bool named, char signal) {
                // A named sentence has one field more than its blocks need: for a single satellite
                // 3 + 4 + 1 = 8 fields instead of 7.
                return sentence(head + ',' + blocks.join(',') + (named ? QByteArray(",") + signal : QByteArray()));
            };
            // For the first epoch that is 31 on L1 and 41 on L5, so a strength tells which epoch
            // and which signal it came from.
            const QByteArray a = QByteArray::number(30 + n), b = QByteArray::number(40 + n);
            return QStringList{
                gsv("GPGSV,3,1,09", {"01,10,010," + a, "02,20,020," + a, "03,30,030," + a, "04,40,040," + a}, l1[0], '1'),
                gsv("GPGSV,3,2,09", {"05,50,050," + a, "06,60,060," + a, "07,70,070," + a, "08,80,080," + a}, l1[1], '1'),
                gsv("GPGSV,3,3,09", {"09,15,090," + a}, l1[2], '1'),
                gsv("GPGSV,2,1,05", {"01,10,010," + b, "03,30,030," + b, "06,60,060," + b, "08,80,080," + b}, l5[0], '7'),
                gsv("GPGSV,2,2,05", {"09,15,090," + b}, l5[1], '7')};
        };
        const auto expected = [](int n) {
            QStringList out;
            for (int id = 1; id <= 9; ++id) {
                // The five satellites in the L5 cycle. The others show -1 in the fifth column: in
                // epoch 1, satellite 3 reads "31,-1,-1,-1,41,-1" and satellite 2
                // "31,-1,-1,-1,-1,-1".
                const bool onL5 = id == 1 || id == 3 || id == 6 || id == 8 || id == 9;
                out << QStringLiteral("GPS 0%1 el %2 az %3 snr %4,-1,-1,-1,%5,-1")
                           .arg(id).arg(id == 9 ? 15 : id * 10).arg(id * 10).arg(30 + n).arg(onL5 ? 40 + n : -1);
            }
            return out;
        };
        Sky sky(&catalogue(), 6);
        qint64 clock = 0;
        feed(sky, epoch(1), &clock);
        // Nothing follows the first epoch yet, so the pause has to end its run.
        sky.flush(++clock);
        QCOMPARE(describe(sky.satellites()), expected(1));
        // Whenever the sky changes it shows one whole epoch, never one signal
        // of it alone.
        for (int n = 2; n <= 3; ++n)
            for (const QString &line : epoch(n))
                if (sky.take(line, ++clock))
                    QCOMPARE(describe(sky.satellites()), expected(n - 1));
        // In the loop an epoch came on show only while the next one was arriving, hence n - 1
        // there. The third has no successor, so the pause brings it out.
        sky.flush(++clock);
        QCOMPARE(describe(sky.satellites()), expected(3));
    }

    void satellitesAreTheirSystemsByTalkerAndNumber_data()
    {
        QTest::addColumn<QString>("gsv");
        QTest::addColumn<QString>("system");
        QTest::newRow("GPS") << "GPGSV,1,1,01,12,40,100,30" << "GPS";
        // Under GP the number tells the system: 44 and 133 are SBAS satellites and 194 is a QZSS
        // one, although the talker is that of GPS.
        QTest::newRow("SBAS under GP") << "GPGSV,1,1,01,44,40,100,30" << "SBAS";
        QTest::newRow("SBAS by PRN under GP") << "GPGSV,1,1,01,133,40,100,30" << "SBAS";
        QTest::newRow("QZSS under GP") << "GPGSV,1,1,01,194,40,100,30" << "QZSS";
        QTest::newRow("GLONASS") << "GLGSV,1,1,01,72,40,100,30" << "GLONASS";
        QTest::newRow("Galileo") << "GAGSV,1,1,01,12,40,100,30" << "Galileo";
        // Under Galileo's own talker the system is settled, so a number outside its usual range
        // does not move the satellite elsewhere.
        QTest::newRow("Galileo numbered out of its range") << "GAGSV,1,1,01,102,40,100,30" << "Galileo";
        QTest::newRow("BeiDou as GB") << "GBGSV,1,1,01,12,40,100,30" << "BeiDou";
        QTest::newRow("BeiDou as BD") << "BDGSV,1,1,01,12,40,100,30" << "BeiDou";
        QTest::newRow("QZSS as GQ") << "GQGSV,1,1,01,02,40,100,30" << "QZSS";
        QTest::newRow("QZSS as QZ") << "QZGSV,1,1,01,02,40,100,30" << "QZSS";
        QTest::newRow("NavIC") << "GIGSV,1,1,01,02,40,100,30" << "NavIC";
        // GN stands for several systems at once, which leaves only the number to go by: 70 is
        // GLONASS, 305 is Galileo.
        QTest::newRow("GN, GLONASS numbers") << "GNGSV,1,1,01,70,40,100,30" << "GLONASS";
        QTest::newRow("GN, Galileo numbers") << "GNGSV,1,1,01,305,40,100,30" << "Galileo";
        // The empty name means that no satellite is expected: a talker that is not known is left
        // out rather than guessed from its number.
        QTest::newRow("an unknown talker") << "XYGSV,1,1,01,12,40,100,30" << "";
    }

    void satellitesAreTheirSystemsByTalkerAndNumber()
    {
        QFETCH(QString, gsv);
        QFETCH(QString, system);
        Sky sky(&catalogue(), 6);
        sky.take(sentence(gsv.toLatin1()), 1);
        sky.flush(2);
        const QList<Satellite> all = sky.satellites();
        // Checked before first() is called below, which needs a list that is not empty.
        QCOMPARE(all.size(), system.isEmpty() ? 0 : 1);
        if (!system.isEmpty())
            QCOMPARE(catalogue().at(all.first().system).key, system);
    }

    void theFixListsSayWhichAreUsed()
    {
        Sky sky(&catalogue(), 6);
        qint64 clock = 0;
        const QStringList view{sentence("GPGSV,1,1,03,03,40,100,30,19,41,101,31,44,30,200,32"),
                               sentence("GLGSV,1,1,02,87,40,100,30,88,41,101,31")};
        // Reads the sky anew at each call and keeps its order, which goes by system: the SBAS
        // satellite comes after GLONASS although the GPS list named it.
        const auto used = [&] {
            QStringList out;
            for (const Satellite &s : sky.satellites())
                if (s.used)
                    out << s.id;
            return out.join(u' ');
        };
        // NMEA 4.10 names the system; SBAS numbers go with the GPS system id.
        feed(sky, QStringList{sentence("GNGSA,A,3,03,44,,,,,,,,,,,1.7,0.8,1.6,1"), sentence("GNGSA,A,3,88,,,,,,,,,,,,1.7,0.8,1.6,2")}
                      + view + QStringList{sentence("GNRMC,,A,,,,,,,,,,A")}, &clock);
        // The lists came before the satellites they name, so they have to be kept until the GSV
        // cycles are complete. 19 and 87 are in view but in no list, and stay unmarked.
        QCOMPARE(used(), QStringLiteral("03 88 44")); // GPS, GLONASS, SBAS
        // Before 4.10 the numbers tell the system; each epoch's lists replace the last.
        QVERIFY(feed(sky, {sentence("GNGSA,A,3,03,19,,,,,,,,,,,2.75,2.56,1.00"), sentence("GNGSA,A,3,87,,,,,,,,,,,,2.75,2.56,1.00"),
                           sentence("GPGGA,081412.000,5541.1956,N,03737.2877,E,1,5,4.87,66.2,M,14.5,M,,")}, &clock));
        // Both lists come from GN without a system id, and 87 is taken as GLONASS by its number.
        // The second list adds to the first within an epoch, while 44 and 88 of the epoch before
        // are gone.
        QCOMPARE(used(), QStringLiteral("03 19 87"));
        // The fix is lost: nothing is used, whatever the last lists said.
        QVERIFY(feed(sky, {sentence("GPGGA,081413.000,,,,,0,0,,,M,,M,,")}, &clock));
        QCOMPARE(used(), QString());
        QVERIFY(feed(sky, {sentence("GNRMC,081414.000,A,5541.1956,N,03737.2877,E,0.5,301.3,260514,,,A")}, &clock));
        // No new list has come since the fix was lost, yet the marks are back: losing the fix
        // hides the lists and does not delete them.
        QCOMPARE(used(), QStringLiteral("03 19 87"));
        // A "no fix" list empties them.
        QVERIFY(feed(sky, {sentence("GPGSA,A,1,,,,,,,,,,,,,,,"), sentence("GNGNS,191434.96,,,,,NNN,,,,,,")}, &clock));
        QCOMPARE(used(), QString());
    }

    void aSystemNoLongerReportedLeaves()
    {
        Sky sky(&catalogue(), 6);
        sky.take(sentence("GLGSV,1,1,01,70,40,100,30"), 0);
        sky.take(sentence("GPGSV,1,1,01,12,40,100,30"), 1);
        sky.flush(2);
        QCOMPARE(sky.satellites().size(), 2);
        // GPS goes on, GLONASS has been silent for longer than a receiver pauses.
        sky.take(sentence("GPGSV,1,1,01,12,41,100,30"), Sky::staleMs + 5);
        // GLONASS was last heard at 0 and is now past the limit, while GPS was heard a millisecond
        // ago. The GGA ends the GPS run, and the change it reports includes the removal.
        QVERIFY(sky.take(sentence("GNGGA,,,,,,1,,,,,,,,"), Sky::staleMs + 6));
        QCOMPARE(describe(sky.satellites()), QStringList{"GPS 12 el 41 az 100 snr 30,-1,-1,-1,-1,-1"});
        // A report of nothing in view empties its talker at once.
        QVERIFY(sky.take(sentence("GPGSV,1,1,00"), Sky::staleMs + 7) | sky.flush(Sky::staleMs + 8));
        // The single | above runs both calls, whichever of them reports the change; with || a
        // change in take() would skip the flush.
        QVERIFY(sky.satellites().isEmpty());
    }

    void noInputMakesItFail()
    {
        // Random bytes, pieces of real captures cut anywhere, and sentences
        // with valid checksums over mangled fields: nothing may crash (the
        // sanitizer run watches for memory errors), and whatever is kept stays
        // within what a sky can be.
        const QList<QByteArray> sources{capture(QStringLiteral("ublox-neo-m9n-nmea.log")),
                                        capture(QStringLiteral("skytraq-PX1172RH_DS.log")),
                                        capture(QStringLiteral("ublox-zed-f9r.log"))};
        // A fixed seed repeats the same inputs in the same order, so a failure can be reproduced.
        QRandomGenerator random(20260314);
        Sky sky(&catalogue(), 6);
        QStringDecoder decoder(QStringDecoder::Utf8);
        QElapsedTimer time;
        time.start();
        qint64 clock = 0;
        int rounds = 0;
        // Ends at 20000 rounds or after three seconds, whichever comes first, so that slow
        // sanitizer builds finish too.
        for (; rounds < 20000 && time.elapsed() < 3000; ++rounds) {
            QByteArray bytes;
            switch (random.bounded(3)) {
            case 0:
                // Up to 299 bytes of any value, including nulls, line feeds and invalid UTF-8.
                bytes.resize(random.bounded(300));
                for (char &c : bytes)
                    c = char(random.bounded(256));
                break;
            case 1: {
                const QByteArray &source = sources.at(random.bounded(int(sources.size())));
                // A piece of up to 399 bytes from anywhere in a recording. mid() shortens it at
                // the end of the data, so the offset needs no care.
                bytes = source.mid(random.bounded(int(source.size())), random.bounded(400));
                break;
            }
            default: {
                // A well-formed frame around fields that are anything.
                QByteArray body = QByteArray("GP") + (random.bounded(2) ? "GSV" : "GSA");
                // From no fields to 24, so sentences too short for their header and ones with more
                // fields than they should have both occur.
                const int fields = random.bounded(25);
                for (int f = 0; f < fields; ++f) {
                    body += ',';
                    // One of four kinds: 0 is a number from -200 to 1199, well beyond valid angles
                    // on both sides; 1 is a single printable character; 2 and 3 leave the field
                    // empty, as is common in real sentences.
                    const int kind = random.bounded(4);
                    if (kind == 0)
                        body += QByteArray::number(random.bounded(-200, 1200));
                    else if (kind == 1)
                        body += QByteArray(1, char(0x21 + random.bounded(0x5e))).replace('*', '!').replace('$', '#');
                }
                // The checksum is computed over the mangled fields, so the frame is accepted and
                // they reach the code that interprets them. Random bytes would hardly ever get
                // that far. This is also why "*" and "$" were replaced: they would break the
                // frame.
                bytes = models::Nmea::sentence(body);
                break;
            }
            }
            // The decoder is shared by the rounds, so a character cut off at the end of one piece
            // carries over into the next, as in a real stream.
            for (const QString &line : QString(decoder.decode(bytes)).split(u'\n'))
                sky.take(line, ++clock);
            // About one round in twenty ends with a pause, so runs are cut off at arbitrary points
            // as well as by other sentences.
            if (random.bounded(20) == 0)
                sky.flush(++clock);
        }
        // If the time ran out almost at once, the checks below would prove little.
        QVERIFY(rounds > 100);
        for (const Satellite &s : sky.satellites()) {
            // The system is used as an index into the catalogue, so a value outside it would be an
            // invalid access for whoever shows the satellite.
            QVERIFY(s.system >= 0 && s.system < catalogue().size());
            QVERIFY(s.elevation == Satellite::unknown || (s.elevation >= -90 && s.elevation <= 90));
            // 360 is excluded: north has the single value 0.
            QVERIFY(s.azimuth == Satellite::unknown || (s.azimuth >= 0 && s.azimuth < 360));
            // The width given to Sky at construction holds for each satellite, whatever signal ids
            // came in, so a reader can index the columns without checking.
            QCOMPARE(s.snr.size(), 6);
        }
    }
};

QTEST_GUILESS_MAIN(NmeaSkyTest)

#include "tst_nmeaSky.moc"

// A file of the device's, read in blocks beside the line protocol: the
// request is the protocol's template, the engine recognises the block's header
// and the refusal from the protocol's data, takes the block's data as it
// comes, and ends each block once, by its data, a refusal, the link's end or
// the one time-out counted from the transfer's last byte.
#include <models/core/Root.h>
#include "wiretap_root.h"
#include <models/engine/Family.h>
#include <models/engine/FileReader.h>

#include <QJsonObject>
#include <QTest>

using namespace models;

namespace {

// The tests' literal requests and replies follow these templates, and their waits are chosen
// around the 300 ms time-out, so a change here must be carried over to them. In the block header
// the name stands last, so a space in it, as in "f 1", disturbs no earlier field.
const QJsonObject protocolData{{"query", "#GET,{key}"},
                               {"set", "#SET,{key},{value}"},
                               {"answer", "#VAL,{key},{value}"},
                               {"refusal", "#ERR,{key},{reason}"},
                               {"fileRead", "#RD {offset}+{length} {name}"},
                               {"fileBlock", "#BLK {offset} {count} {crc} {name}"},
                               {"fileRefusal", "#NO {name}: {reason}"},
                               {"timeoutMs", 300}};

// Keeps copies of what one callback received, so a test can look at the block after the callback
// has returned.
struct Ending
{
    Device::Outcome outcome;
    FileReader::Block block;
    QString reason;
};

// Announces the size and the CRC, in hexadecimal, of the given data without sending it, so a test
// can let other or fewer bytes follow. The name is filled in last: a %1 inside it would otherwise
// be replaced by a later arg().
QByteArray header(const QString &name, qint64 offset, const QByteArray &data)
{
    return QStringLiteral("#BLK %1 %2 %3 %4\r\n")
        .arg(offset)
        .arg(data.size())
        .arg(FileReader::crc32(data.constData(), data.size()), 0, 16)
        .arg(name)
        .toUtf8();
}

} // namespace

class FileReaderTest : public QObject
{
    Q_OBJECT

    Wiretap root;
    Family *family = nullptr;
    // Endings in the order the callbacks ran; its size shows both a missing ending and a doubled
    // one.
    QList<Ending> endings;

    FileReader *reader() { return family->device()->files(); }
    // The result says only whether the request was accepted. How the block ended arrives through
    // the callback, as an entry in endings.
    bool read(const QString &name, qint64 offset, qint64 length)
    {
        return reader()->read(name, offset, length, this,
                              [this](Device::Outcome outcome, const FileReader::Block &block, const QString &reason) {
                                  endings.append({outcome, block, reason});
                              });
    }

private slots:
    // Runs before each test and each data row, giving it a new reader with no block outstanding.
    // The records are cleared after begin(), so whatever starting the family writes is not taken
    // for a file request.
    void init()
    {
        family = new Family(QStringLiteral("files"), QJsonObject(), Protocol(protocolData), &root);
        family->begin();
        root.sent.clear();
        endings.clear();
    }
    void cleanup() { delete family; }

    void theRequestIsTheProtocolsTemplate()
    {
        QVERIFY(read(QStringLiteral("log 1,a"), 65536, 4096));
        QCOMPARE(root.sent, QByteArray("#RD 65536+4096 log 1,a\r\n"));
        // A name that would end the line is never asked for.
        QVERIFY(!read(QStringLiteral("a\r\n#SET,x,1"), 0, 1));
        // The sent bytes accumulate, so finding the first request alone shows that the rejected
        // one wrote nothing.
        QCOMPARE(root.sent, QByteArray("#RD 65536+4096 log 1,a\r\n"));
    }

    void aProtocolWithoutFilesReadsNone()
    {
        // This second family shares root with the one from init(). Its protocol has no fileRead
        // template, so read() must return false and leave root.sent empty.
        Family plain(QStringLiteral("plain"), QJsonObject(), Protocol(QJsonObject{{"query", "#GET,{key}"}}), &root);
        plain.begin();
        QVERIFY(!plain.device()->files()->read(QStringLiteral("a"), 0, 1, this, [](auto, const auto &, const auto &) {}));
        QCOMPARE(root.sent, QByteArray());
    }

    void blocksEndInTheOrderAskedWithTheirData()
    {
        QVERIFY(read(QStringLiteral("f 1"), 0, 6));
        QVERIFY(read(QStringLiteral("f 1"), 6, 3));
        // Only the first six bytes of the seven are used, to match the length asked. The second
        // block begins with a line end right after its header's own, which a reader skipping blank
        // lines would lose.
        const QByteArray first("abc\ndef"), second("\r\ng");
        // The data is not lines: a line end inside it is data.
        family->take(header(QStringLiteral("f 1"), 0, first.left(6)) + first.left(2));
        QCOMPARE(endings.size(), 0);
        // One chunk carries the last four bytes of the first block, the whole second block and an
        // ordinary answer line. The reader has to stop at each announced count, or the next header
        // or the answer would end up in the data.
        family->take(first.mid(2, 4) + header(QStringLiteral("f 1"), 6, second) + second + "#VAL,x,1\r\n");
        QCOMPARE(endings.size(), 2);
        QCOMPARE(endings.at(0).outcome, Device::Done);
        QCOMPARE(endings.at(0).block.name, QStringLiteral("f 1"));
        QCOMPARE(endings.at(0).block.offset, 0);
        QCOMPARE(endings.at(0).block.data, QByteArray("abc\nde"));
        QVERIFY(endings.at(0).block.intact());
        QCOMPARE(endings.at(1).block.offset, 6);
        QCOMPARE(endings.at(1).block.data, second);
        QVERIFY(endings.at(1).block.intact());
    }

    void aBlockEndsOnceByItsOwnEnd_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("intact");
        QTest::newRow("refused") << QByteArray("#NO f: busy, try later\r\n") << int(Device::Refused)
                                 << "busy, try later" << false;
        // The CRC is that of abcd but abce follows. The count is met, so the block still ends as
        // Done, and only intact() tells of the damage.
        QTest::newRow("damaged data") << header("f", 0, "abcd") + "abce" << int(Device::Done) << ""
                                      << false;
        // The count is one more than maxBlock and no data follows. The block must end on the
        // header itself: waiting for the bytes would end it as Silent instead.
        QTest::newRow("header beyond any block")
            << QStringLiteral("#BLK 0 %1 0 f\r\n").arg(FileReader::maxBlock + 1).toUtf8() << int(Device::Done) << ""
            << false;
        QTest::newRow("nothing") << QByteArray() << int(Device::Silent) << "" << false;
    }

    void aBlockEndsOnceByItsOwnEnd()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, outcome);
        QFETCH(QString, reason);
        QFETCH(bool, intact);
        QVERIFY(read(QStringLiteral("f"), 0, 4));
        family->take(reply);
        // The silent row ends only when the timer fires, so the event loop has to run; 2000 ms is
        // a ceiling, not a fixed wait.
        QTRY_COMPARE_WITH_TIMEOUT(endings.size(), 1, 2000);
        QCOMPARE(int(endings.at(0).outcome), outcome);
        QCOMPARE(endings.at(0).reason, reason);
        // The intact column counts for Done alone; a refused or silent block must come with no
        // data.
        if (outcome == Device::Done)
            QCOMPARE(endings.at(0).block.intact(), intact);
        else
            QCOMPARE(endings.at(0).block.data, QByteArray());
        // Waits longer than the 300 ms time-out, so a timer still running after the ending would
        // fire and add a second one.
        QTest::qWait(400);
        QCOMPARE(endings.size(), 1);
    }

    void silenceCountsFromTheTransfersLastByte()
    {
        QVERIFY(read(QStringLiteral("f"), 0, 8));
        // Eight bytes are announced and only three will come, so the block cannot end by its data.
        family->take(header(QStringLiteral("f"), 0, "12345678"));
        // A byte every 150 ms: twice the protocol's time in all, never its time apart.
        for (char c : QByteArray("123")) {
            QTest::qWait(150);
            family->take(QByteArray(1, c));
        }
        // By now at least 450 ms have passed since the header, so a time-out counted from the
        // request or the header would already have ended the block.
        QCOMPARE(endings.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(endings.size(), 1, 2000);
        QCOMPARE(endings.at(0).outcome, Device::Silent);
        // What the block had is given up with it; later data is no block's.
        QCOMPARE(endings.at(0).block.data, QByteArray());
        QVERIFY(!reader()->receiving());
    }

    void theLinksEndEndsEveryBlock()
    {
        QVERIFY(read(QStringLiteral("f"), 0, 4));
        QVERIFY(read(QStringLiteral("f"), 4, 4));
        // Leaves the two blocks in different states: the first has two of its four bytes, the
        // second has been asked for but has no header yet.
        family->take(header(QStringLiteral("f"), 0, "abcd") + "ab");
        family->end();
        // Compared without waiting: both callbacks must have run by the time end() returns.
        QCOMPARE(endings.size(), 2);
        QCOMPARE(endings.at(0).outcome, Device::Ended);
        QCOMPARE(endings.at(1).outcome, Device::Ended);
        QVERIFY(!reader()->receiving());
    }
};

// No window system is needed, yet the core application still supplies the event loop that the
// time-outs and qWait depend on.
QTEST_GUILESS_MAIN(FileReaderTest)
#include "tst_fileReader.moc"

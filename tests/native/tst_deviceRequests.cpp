// The family model's one way of sending a command and awaiting its end: each
// request learns its own answer, refusal, silence or the connection's end,
// once, and a value the line protocol cannot carry never leaves.
#include <models/core/Node.h>
#include <models/engine/Device.h>
#include <models/engine/Family.h>

#include <QJsonObject>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>

using namespace models;

namespace {

struct Ending
{
    int request;
    Device::Outcome outcome;
    QString text;
    bool operator==(const Ending &) const = default;
};

const QJsonObject protocolData{{"query", "#GET,{key}"},   {"set", "#SET,{key},{value}"}, {"answer", "#VAL,{key},{value}"},
                               {"refusal", "#ERR,{key},{reason}"}, {"list", "#LST,{key}"}, {"row", "#ROW,{key},{fields}"},
                               {"end", "#END,{key},{count}"}, {"separators", ","},    {"timeoutMs", 300}};

} // namespace

QT_BEGIN_NAMESPACE
namespace QTest {
template<>
char *toString(const Ending &e)
{
    return qstrdup(QStringLiteral("request %1 ended %2 \"%3\"").arg(e.request).arg(int(e.outcome)).arg(e.text).toUtf8());
}
} // namespace QTest
QT_END_NAMESPACE

class DeviceRequestsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Family> family;
    QList<Ending> endings;
    int sent = 0;

    Device *device() { return family->device(); }
    void line(const QByteArray &text) { family->take(text + "\r\n"); }
    // Sends a command; its ending is recorded under its number (from 1).
    bool command(const QString &key, const QString &value, Device::Options options = {}, QObject *context = nullptr)
    {
        const int number = ++sent;
        return device()->command(key, value, context ? context : this,
                                 [this, number](Device::Outcome outcome, const QString &text) {
                                     endings.append({number, outcome, text});
                                 },
                                 options);
    }

private slots:
    void init()
    {
        family = std::make_unique<Family>(QStringLiteral("test"), QJsonObject(), Protocol(protocolData), nullptr);
        family->begin();
        endings.clear();
        sent = 0;
    }
    void cleanup() { family.reset(); }

    void answersEndTheirOwnRequest()
    {
        QVERIFY(command(QStringLiteral("a.start"), QStringLiteral("1")));
        QVERIFY(command(QStringLiteral("b.stop"), QStringLiteral("2")));
        // Lines that are no answer to a request are left alone.
        line("$GPGGA,1,2,3");
        line("#VAL,c.other,2");
        QCOMPARE(endings, QList<Ending>());
        line("#VAL,b.stop,2");
        QCOMPARE(endings, (QList<Ending>{{2, Device::Done, "2"}}));
        line("#ERR,a.start,busy");
        QCOMPARE(endings, (QList<Ending>{{2, Device::Done, "2"}, {1, Device::Refused, "busy"}}));
        // Each request ends once: a late line finds nothing to end.
        line("#VAL,a.start,1");
        QCOMPARE(endings.size(), 2);
    }

    void requestsOfOneKeyEndInTurn_data()
    {
        QTest::addColumn<Device::Options>("options");
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addColumn<QList<Ending>>("expected");
        QTest::newRow("oldest first") << Device::Options() << QByteArrayList{"#VAL,f.del,b", "#VAL,f.del,a"}
                                      << QList<Ending>{{1, Device::Done, "b"}, {2, Device::Done, "a"}};
        QTest::newRow("by the value named") << Device::Options(Device::MatchValue)
                                            << QByteArrayList{"#VAL,f.del,b", "#VAL,f.del,a"}
                                            << QList<Ending>{{2, Device::Done, "b"}, {1, Device::Done, "a"}};
        QTest::newRow("an unknown value ends the oldest") << Device::Options(Device::MatchValue)
                                                          << QByteArrayList{"#VAL,f.del,x", "#VAL,f.del,b"}
                                                          << QList<Ending>{{1, Device::Done, "x"}, {2, Device::Done, "b"}};
        QTest::newRow("a refusal ends the oldest") << Device::Options(Device::MatchValue)
                                                   << QByteArrayList{"#ERR,f.del,locked", "#VAL,f.del,b"}
                                                   << QList<Ending>{{1, Device::Refused, "locked"}, {2, Device::Done, "b"}};
    }
    void requestsOfOneKeyEndInTurn()
    {
        QFETCH(Device::Options, options);
        QFETCH(QByteArrayList, lines);
        QFETCH(QList<Ending>, expected);
        QVERIFY(command(QStringLiteral("f.del"), QStringLiteral("a"), options));
        QVERIFY(command(QStringLiteral("f.del"), QStringLiteral("b"), options));
        for (const QByteArray &l : std::as_const(lines))
            line(l);
        QCOMPARE(endings, expected);
    }

    void silenceEndsARequestOnce()
    {
        QVERIFY(command(QStringLiteral("r.boot"), QStringLiteral("1")));
        QTRY_VERIFY_WITH_TIMEOUT(!endings.isEmpty(), 20000);
        QCOMPARE(endings, (QList<Ending>{{1, Device::Silent, QString()}}));
        line("#VAL,r.boot,1");
        QCOMPARE(endings.size(), 1);
        // The key is free again: the next request gets the next answer.
        QVERIFY(command(QStringLiteral("r.boot"), QStringLiteral("0")));
        line("#VAL,r.boot,0");
        QCOMPARE(endings.last(), (Ending{2, Device::Done, "0"}));
    }

    // While the program itself is held up (a page built on a slow machine),
    // what the device answered waits unread: that time is not the device's
    // silence, but only for a request already waiting then. The hold-up is
    // the event loop kept from running for `before` ms, then the request,
    // then `after` ms more, well past the protocol's time (300 ms) in all;
    // the device answers `answerAt` ms after the loop runs again, or never
    // (-1). A request made late in the hold-up has its own time from then:
    // an answer at three times that is past its silence.
    void aHeldUpProgramStretchesOnlyTheWaitsItHeldUp_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("answerAt");
        QTest::addColumn<Device::Outcome>("outcome");
        QTest::newRow("asked before it, answered after it") << 0 << 6 * 300 << 10 << Device::Done;
        QTest::newRow("asked before it, the device silent") << 0 << 6 * 300 << -1 << Device::Silent;
        QTest::newRow("asked during it, answered as it ends") << 3 * 300 << 3 * 300 << 10 << Device::Done;
        QTest::newRow("asked during it, answered past its own time") << 3 * 300 << 3 * 300 << 3 * 300 << Device::Silent;
        QTest::newRow("asked as it ends, answered past its own time") << 6 * 300 << 0 << 3 * 300 << Device::Silent;
    }
    void aHeldUpProgramStretchesOnlyTheWaitsItHeldUp()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(int, answerAt);
        QFETCH(Device::Outcome, outcome);
        QThread::msleep(before);
        QVERIFY(command(QStringLiteral("r.boot"), QStringLiteral("1")));
        QThread::msleep(after);
        bool answered = false;
        if (answerAt >= 0)
            QTimer::singleShot(answerAt, Qt::PreciseTimer, this, [this, &answered] {
                line("#VAL,r.boot,1");
                answered = true;
            });
        QTRY_VERIFY_WITH_TIMEOUT(!endings.isEmpty(), 20000);
        // An answer after the silence ends nothing more.
        if (answerAt >= 0)
            QTRY_VERIFY_WITH_TIMEOUT(answered, 20000);
        const QString text = outcome == Device::Done ? QStringLiteral("1") : QString();
        QCOMPARE(endings, (QList<Ending>{{1, outcome, text}}));
    }

    void theConnectionsEndEndsEveryRequest()
    {
        QVERIFY(command(QStringLiteral("a.x"), QStringLiteral("1")));
        QVERIFY(command(QStringLiteral("a.x"), QStringLiteral("2")));
        family->end();
        QCOMPARE(endings, (QList<Ending>{{1, Device::Ended, QString()}, {2, Device::Ended, QString()}}));
        // Nothing goes out without a device.
        QVERIFY(!command(QStringLiteral("a.x"), QStringLiteral("3")));
    }

    void aGoneRequesterHearsNothing()
    {
        auto *requester = new QObject(this);
        QVERIFY(command(QStringLiteral("a.x"), QStringLiteral("1"), {}, requester));
        delete requester;
        line("#VAL,a.x,1");
        QCOMPARE(endings, QList<Ending>());
    }

    void readsEndAsCommandsDo()
    {
        QString got;
        QVERIFY(device()->ask(QStringLiteral("p.pos"), this, [&got](Device::Outcome outcome, const QString &text) {
            got = QString::number(outcome) + u':' + text;
        }));
        line("#VAL,p.pos,1 2 3");
        QCOMPARE(got, QStringLiteral("0:1 2 3"));
    }

    // A page that asks while a parameter's read of the same key is on its way
    // (the satellites' mask beside the tracking mask) hears its own answer.
    void anAskBesideAReadHearsItsOwnAnswer()
    {
        device()->read(QStringLiteral("p.pos"));
        QString got;
        QVERIFY(device()->ask(QStringLiteral("p.pos"), this, [&got](Device::Outcome outcome, const QString &text) {
            got = QString::number(outcome) + u':' + text;
        }));
        line("#VAL,p.pos,1 2 3");
        QCOMPARE(got, QString());
        line("#VAL,p.pos,4 5 6");
        QCOMPARE(got, QStringLiteral("0:4 5 6"));
    }

    // A block of a transfer ends only by its own acknowledgement: one for an
    // earlier block, come after that block's silence, is not the next one's.
    void aLateAcknowledgementEndsNoLaterBlock()
    {
        const auto block = [this](const QString &number) {
            const int request = ++sent;
            return device()->sendBlock(QStringLiteral("fw.block"), number + QStringLiteral(" data"), number, this,
                                       [this, request](Device::Outcome outcome, const QString &text) {
                                           endings.append({request, outcome, text});
                                       });
        };
        QVERIFY(block(QStringLiteral("0")));
        QTRY_VERIFY_WITH_TIMEOUT(!endings.isEmpty(), 20000);
        QVERIFY(block(QStringLiteral("1")));
        line("#VAL,fw.block,0");
        QCOMPARE(endings, (QList<Ending>{{1, Device::Silent, QString()}}));
        line("#VAL,fw.block,1");
        QCOMPARE(endings, (QList<Ending>{{1, Device::Silent, QString()}, {2, Device::Done, "1"}}));
    }

    void valuesTheLineCannotCarryAreNotSent_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<Device::Options>("options");
        QTest::addColumn<bool>("goes");
        QTest::newRow("plain") << "k.v" << "a b" << Device::Options() << true;
        QTest::newRow("carriage return") << "k.v" << "a\rSET,x" << Device::Options() << false;
        QTest::newRow("line feed") << "k.v" << "a\n#SET,x,1" << Device::Options(Device::WholeLine) << false;
        QTest::newRow("line separator") << "k.v" << QString(u"a\u2028b") << Device::Options(Device::WholeLine) << false;
        QTest::newRow("control character") << "k.v" << "a\tb" << Device::Options(Device::WholeLine) << false;
        QTest::newRow("nul") << "k.v" << QString(QChar(0)) << Device::Options() << false;
        QTest::newRow("separator") << "k.v" << "a,b" << Device::Options() << false;
        QTest::newRow("separator to the line's end") << "k.v" << "a,b" << Device::Options(Device::WholeLine) << true;
        QTest::newRow("line end in the key") << "k.v\r\n#SET,x" << "1" << Device::Options() << false;
        QTest::newRow("separator in the key") << "k,v" << "1" << Device::Options() << false;
    }
    void valuesTheLineCannotCarryAreNotSent()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(Device::Options, options);
        QFETCH(bool, goes);
        if (key == QLatin1String("k.v"))
            QCOMPARE(device()->carries(value, options), goes);
        QCOMPARE(command(key, value, options), goes);
        // A request that did not go is not waited for: the key's next answer
        // belongs to the next request.
        QVERIFY(command(QStringLiteral("k.v"), QStringLiteral("next")));
        line("#VAL,k.v,x");
        QCOMPARE(endings, (QList<Ending>{{goes ? 1 : 2, Device::Done, "x"}}));
    }
};

QTEST_MAIN(DeviceRequestsTest)
#include "tst_deviceRequests.moc"

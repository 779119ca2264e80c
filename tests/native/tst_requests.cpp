// What is asked of a device and not yet answered: which request an answer
// ends, which ones silence ends, and that ends found on a line are told only
// once the line has settled.
#include <models/engine/Requests.h>

#include <QDeadlineTimer>
#include <QTest>

using namespace models;

namespace {

struct Told
{
    int request;
    Device::Outcome outcome;
    QString text;
    bool operator==(const Told &) const = default;
};

} // namespace

QT_BEGIN_NAMESPACE
namespace QTest {
template<>
char *toString(const Told &t)
{
    return qstrdup(QStringLiteral("request %1 told %2 \"%3\"").arg(t.request).arg(int(t.outcome)).arg(t.text).toUtf8());
}
} // namespace QTest
QT_END_NAMESPACE

class RequestsTest : public QObject
{
    Q_OBJECT

    QList<Told> told;

    // A request numbered `number` that records how it was told to end.
    Request numbered(int number, Request::Kind kind = Request::Read)
    {
        return {kind, {}, [this, number](Device::Outcome outcome, const QString &text) { told.append({number, outcome, text}); },
                this};
    }
    // The request described as "read", "command VALUE", "command VALUE by value" or "block ANSWER".
    Request described(int number, const QString &description)
    {
        const QStringList words = description.split(u' ');
        Request request = numbered(number, words.first() == QLatin1String("read") ? Request::Read : Request::Command);
        if (words.first() == QLatin1String("command")) {
            request.value = words.at(1);
            request.matchValue = words.size() > 2;
        } else if (words.first() == QLatin1String("block")) {
            request.answer = words.at(1);
        }
        return request;
    }
    // What silence ends first, within a few seconds.
    static QList<std::pair<QString, Request>> firstExpired(Requests &requests)
    {
        QDeadlineTimer deadline(5000);
        QList<std::pair<QString, Request>> expired;
        while ((expired = requests.expired()).isEmpty() && !deadline.hasExpired())
            QTest::qWait(20);
        return expired;
    }

private slots:
    void init() { told.clear(); }

    void anAnswerEndsTheRequestItNames_data()
    {
        QTest::addColumn<QStringList>("waiting");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("ended"); // the request's number from 1; 0 for none
        QTest::addColumn<bool>("late");
        QTest::newRow("nothing asked: the answer is the device's own")
            << QStringList() << "x" << 0 << false;
        QTest::newRow("a block by its acknowledgement, past an older read")
            << QStringList{"read", "block 3"} << "3" << 2 << false;
        QTest::newRow("a block of another acknowledgement ends nothing")
            << QStringList{"block 2"} << "1" << 0 << true;
        QTest::newRow("a value names only a command that asks so")
            << QStringList{"command b", "command b by value"} << "b" << 2 << false;
        QTest::newRow("an unnamed answer passes a block waiting for another")
            << QStringList{"block 5", "read"} << "7" << 2 << false;
    }
    void anAnswerEndsTheRequestItNames()
    {
        QFETCH(QStringList, waiting);
        QFETCH(QString, answer);
        QFETCH(int, ended);
        QFETCH(bool, late);
        Requests requests(60000);
        for (int i = 0; i < waiting.size(); ++i)
            requests.add(QStringLiteral("k"), described(i + 1, waiting.at(i)));
        QCOMPARE(requests.late(QStringLiteral("k"), answer), late);
        if (!late) {
            const std::optional<Request> request = requests.answered(QStringLiteral("k"), answer);
            QCOMPARE(request.has_value(), ended > 0);
            if (request)
                request->tell(Device::Done, answer);
        }
        QCOMPARE(told, (ended ? QList<Told>{{ended, Device::Done, answer}} : QList<Told>()));
        // What the answer did not end still waits.
        QCOMPARE(requests.waiting(QStringLiteral("k")), waiting.size() > (ended ? 1 : 0));
    }

    // Each request has its own time: silence ends the one past it and
    // leaves a later one of the same key, and those of other keys, waiting.
    void silenceEndsOnlyWhatIsPastItsTime()
    {
        Requests requests(1000);
        requests.add(QStringLiteral("k"), numbered(1));
        QTest::qWait(700);
        requests.add(QStringLiteral("k"), numbered(2));
        requests.add(QStringLiteral("m"), numbered(3));
        QList<std::pair<QString, Request>> expired = firstExpired(requests);
        QCOMPARE(expired.size(), 1);
        QCOMPARE(expired.first().first, QStringLiteral("k"));
        expired.first().second.tell(Device::Silent, {});
        QCOMPARE(told, (QList<Told>{{1, Device::Silent, QString()}}));
        QVERIFY(requests.waiting(QStringLiteral("k")));
        QVERIFY(requests.waiting(QStringLiteral("m")));

        // The two were added a moment apart, so a poll may fall between
        // their times: silence ends both, in one poll or in two.
        expired = firstExpired(requests);
        if (expired.size() == 1)
            expired += firstExpired(requests);
        QCOMPARE(expired.size(), 2);
        QVERIFY(!requests.waiting(QStringLiteral("k")));
        QVERIFY(!requests.waiting(QStringLiteral("m")));
    }

    // A request ended by a line is told after everything else that reads the
    // line has seen it, in the order ended, and once.
    void endsFoundOnALineAreToldWhenItSettles()
    {
        Requests requests(60000);
        requests.add(QStringLiteral("a"), numbered(1));
        requests.add(QStringLiteral("b"), numbered(2, Request::Command));
        requests.endLater(*requests.answered(QStringLiteral("b"), QStringLiteral("2")), Device::Done, QStringLiteral("2"));
        requests.endLater(*requests.oldest(QStringLiteral("a")), Device::Refused, QStringLiteral("busy"));
        QCOMPARE(told, QList<Told>());
        requests.settle();
        const QList<Told> expected{{2, Device::Done, "2"}, {1, Device::Refused, "busy"}};
        QCOMPARE(told, expected);
        requests.settle();
        QCOMPARE(told, expected);
    }
};

QTEST_MAIN(RequestsTest)
#include "tst_requests.moc"

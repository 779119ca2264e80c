// What family data can say beyond plain parameters, over a real connection to a
// simulated device: members derived from a sibling, writes that make the model
// read other keys again, commands that are only sent, sections read apart from
// their page, and a simulated device whose values move as it is read.
#include "standin_fixture.h"

#include <models/Main.h>
#include <models/core/Param.h>
#include <models/engine/Family.h>
#include <models/simulation/Simulator.h>

#include <QJsonDocument>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

using namespace models;

namespace {

// In derived members, "in" lists the indexes of the sibling that make them true. Mode starts at
// index 0, so "off" is true and "phrase" false; "wep" is index 1 and makes both false; "wpa" is
// index 2 and makes only "phrase" true.
const char *treeData = R"({
    "@context": "models::Test",
    "page": {
        "title": { "@type": "param", "name": "Title", "key": "p.title", "kind": "text" },
        "section": {
            "@activity": "own",
            "expanded": false,
            "mode": { "@type": "param", "name": "Mode", "key": "s.mode", "kind": "choice", "values": ["Off", "WEP", "WPA"], "codes": ["off", "wep", "wpa"] },
            "off": { "@type": "derived", "from": "mode", "of": "index", "in": [0] },
            "phrase": { "@type": "derived", "from": "mode", "of": "index", "in": [2] },
            "auto": { "@type": "param", "name": "Auto name", "key": "s.auto", "kind": "bool", "refresh": ["s.name"] },
            "name": { "@type": "param", "name": "Name", "key": "s.name", "kind": "text" },
            "restart": { "@type": "param", "name": "Restart", "key": "s.restart", "kind": "bool", "writeOnly": true, "refresh": ["s.state"] },
            "state": { "@type": "param", "name": "State", "key": "s.state", "kind": "text", "poll": 100 },
            "rssi": { "@type": "param", "name": "RSSI", "key": "s.rssi", "kind": "text", "poll": 100 },
            "served": { "@type": "param", "name": "Served", "key": "s.served", "kind": "text", "poll": 100 }
        }
    }
})";

// A read of s.name goes out as "#GET,s.name" and comes back as "#VAL,s.name,Manual". The counting
// helpers below spell out the "#VAL,key," form themselves, so a change to the answer pattern has
// to be made there too.
const char *protocolData = R"({
    "query": "#GET,{key}", "set": "#SET,{key},{value}", "answer": "#VAL,{key},{value}",
    "refusal": "#ERR,{key},{reason}", "list": "#LST,{key}", "row": "#ROW,{key},{fields}",
    "end": "#END,{key},{count}", "separators": ",", "timeoutMs": 2000
})";

// Counters add their step before answering, so s.served starts at 105, not at the stored 100. A
// cycle stands in front of the stored value, so "-50" is never answered. An effect with a list
// gives one entry for each later read, and one with "match" needs the written text to fit.
const char *deviceData = R"({
    "delayMs": 10,
    "store": { "p.title": "Base", "s.mode": "wep", "s.auto": false, "s.name": "Manual", "s.state": "Up",
               "s.rssi": "-50", "s.served": 100 },
    "counters": { "s.served": 5 },
    "cycle": { "s.rssi": ["-51", "-52", "-53"] },
    "effects": {
        "s.auto": { "match": "^1$", "set": { "s.name": "AUTO-7" } },
        "s.restart": { "set": { "s.state": ["Down", "Starting", "Up"] } }
    }
})";

// Text that does not parse gives an empty object and no message, so a typing error in the literals
// above shows up later as missing nodes or a failed connection.
QJsonObject json(const char *text) { return QJsonDocument::fromJson(text).object(); }

// Counts confirmations of writes as well as answers to reads, since both have the same form. One
// read and one confirmed write of a key make 2.
int answersFor(const QSignalSpy &raw, const QString &key)
{
    int n = 0;
    for (const QList<QVariant> &call : raw)
        n += int(call.at(0).toString().count(QStringLiteral("#VAL,%1,").arg(key)));
    return n;
}

// The values a key was answered with, in order.
QStringList answersOf(const QSignalSpy &raw, const QString &key)
{
    // One emission may hold several lines, so each is split at the line ends first. From
    // "#VAL,s.rssi,-51" the entry kept is "-51".
    QStringList out;
    const QString lead = QStringLiteral("#VAL,%1,").arg(key);
    for (const QList<QVariant> &call : raw)
        for (const QString &line : call.at(0).toString().split(QStringLiteral("\r\n")))
            if (line.startsWith(lead))
                out << line.mid(lead.size());
    return out;
}

} // namespace

// Qt Test runs init() before and cleanup() after each test, so every test has its own model and a
// device with fresh data. Expected counts and counter values start from there and do not depend on
// the order of the tests.
class FamilyExtensionsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Main> model;
    // Built without a parent and handed to the model by adopt(), never deleted here. Use it only
    // between init() and cleanup().
    Family *family = nullptr;
    std::unique_ptr<QSignalSpy> raw;

    Node *page() const { return family->tree()->child(QStringLiteral("page")); }
    Node *section() const { return page()->child(QStringLiteral("section")); }
    // Gives null for a name that is absent or is not a param. Derived members such as "off" are
    // therefore read with section()->value(), not through here.
    Param *param(const char *name) const { return qobject_cast<Param *>(section()->child(QLatin1String(name))); }

private slots:
    void init()
    {
        model = std::make_unique<Main>();
        // Attached before the connection is made, so the counts include everything the device says
        // from its first answer.
        raw = std::make_unique<QSignalSpy>(model.get(), &Main::responsedRawData);
        const QJsonObject tree = json(treeData);
        const Protocol protocol(json(protocolData));
        family = new Family(QStringLiteral("velmar"), tree, protocol, nullptr);
        model->adopt(family);
        // The device is built from the same tree and protocol as the family, so both sides agree
        // on keys and patterns. If this check fails, Qt Test skips the test itself but still runs
        // cleanup().
        QVERIFY(fixture::connectSimulated(*model, fixture::testIdentity(QStringLiteral("VELMAR TEST-2")), protocol, tree,
                                          json(deviceData)));
    }

    void cleanup()
    {
        model->closeCurrentPort();
        model.reset();
    }

    // A derived member follows its sibling at once, whoever changes it, and
    // tells its views.
    void derivedMemberFollowsItsSibling()
    {
        QCOMPARE(section()->value("off").toBool(), true); // the data's default: index 0
        QCOMPARE(section()->value("phrase").toBool(), false);
        // Members come from the data, so there is no signal to name at compile time; the notify
        // signal is looked up by property name.
        const QMetaObject *meta = section()->metaObject();
        QSignalSpy phraseChanged(section(), meta->property(meta->indexOfProperty("phrase")).notifySignal());

        section()->update();
        QTRY_COMPARE(param("mode")->value("index").toInt(), 1); // the device's "wep"
        QCOMPARE(section()->value("off").toBool(), false);
        QCOMPARE(section()->value("phrase").toBool(), false);

        // No event loop runs between this and the next check: the derived member has to change
        // inside setProperty(), before the device has confirmed anything. The count is 1 because
        // the step from "off" to "wep" left "phrase" false.
        param("mode")->setProperty("index", 2); // the operator's choice
        QCOMPARE(section()->value("phrase").toBool(), true);
        QCOMPARE(phraseChanged.count(), 1);
        // Entry 0 is the first read's "wep", entry 1 the confirmation of the write. value() gives
        // an empty string while entry 1 is still to come, where at() would assert.
        QTRY_COMPARE(answersOf(*raw, QStringLiteral("s.mode")).value(1), QStringLiteral("wpa"));
        QCOMPARE(section()->value("phrase").toBool(), true);

        model->closeCurrentPort(); // the data's values again
        QTRY_COMPARE(section()->value("off").toBool(), true);
        QCOMPARE(section()->value("phrase").toBool(), false);
    }

    void confirmedWriteReadsWhatItChangedAgain()
    {
        section()->update();
        QTRY_COMPARE(param("name")->value("value").toString(), QStringLiteral("Manual"));
        param("auto")->setProperty("value", true);
        QTRY_COMPARE(param("name")->value("value").toString(), QStringLiteral("AUTO-7"));
        // One answer is the section's first read, "Manual", the other the read set off by the
        // "refresh" of s.auto. The name has no poll, so nothing else can add to the count.
        QCOMPARE(answersFor(*raw, QStringLiteral("s.name")), 2);
    }

    // A command is sent when asked and never read; what it sets off shows in
    // the values read after it, one by one.
    void commandIsOnlySentAndItsEffectsAreReadOneByOne()
    {
        section()->update();
        QTRY_COMPARE(param("state")->value("value").toString(), QStringLiteral("Up"));
        // Three poll periods, time enough for a wrong read of the command to show up as an answer.
        QTest::qWait(300);
        QCOMPARE(answersFor(*raw, QStringLiteral("s.restart")), 0);
        param("restart")->write(true);
        QTRY_COMPARE(answersFor(*raw, QStringLiteral("s.restart")), 1);
        QTRY_COMPARE(param("state")->value("value").toString(), QStringLiteral("Starting"));
        QTRY_COMPARE(param("state")->value("value").toString(), QStringLiteral("Up"));
        // Polling repeats "Up" many times. Only first occurrences stay, so the "Up" that ends the
        // restart folds into the one at the start; the wait just above has already checked it.
        QStringList states = answersOf(*raw, QStringLiteral("s.state"));
        states.removeDuplicates();
        QCOMPARE(states, QStringList({"Up", "Down", "Starting"}));
        QCOMPARE(answersFor(*raw, QStringLiteral("s.restart")), 1);
    }

    // A section with an activity of its own is neither read nor polled while
    // only its page is active.
    void sectionIsReadApartFromItsPage()
    {
        page()->update();
        QTRY_COMPARE(page()->child(QStringLiteral("title"))->value("value").toString(), QStringLiteral("Base"));
        // Four poll periods: a section polled by mistake would have answered by now.
        QTest::qWait(400);
        for (const char *key : {"s.mode", "s.name", "s.state", "s.rssi"})
            QCOMPARE(answersFor(*raw, QLatin1String(key)), 0);
        section()->update();
        QTRY_VERIFY(answersFor(*raw, QStringLiteral("s.rssi")) >= 3); // polled now
        QCOMPARE(answersFor(*raw, QStringLiteral("p.title")), 1);
        section()->idle();
        // Lets an answer already on its way arrive before the count is taken; after that, 400 ms
        // must add nothing.
        QTest::qWait(150);
        const int polled = answersFor(*raw, QStringLiteral("s.rssi"));
        QTest::qWait(400);
        QCOMPARE(answersFor(*raw, QStringLiteral("s.rssi")), polled);
    }

    void simulatedValuesMoveAsTheyAreRead()
    {
        section()->update();
        QTRY_VERIFY(answersOf(*raw, QStringLiteral("s.served")).size() >= 4);
        QTRY_VERIFY(answersOf(*raw, QStringLiteral("s.rssi")).size() >= 4);
        const QStringList served = answersOf(*raw, QStringLiteral("s.served"));
        // The first answer is 100 + 5 = 105, then 110, 115 and 120. A key read once too often or
        // answered without its step would break the row.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(served.at(i).toInt(), 105 + 5 * i);
        QCOMPARE(answersOf(*raw, QStringLiteral("s.rssi")).mid(0, 4), QStringList({"-51", "-52", "-53", "-51"}));
    }
};

// Written out instead of using a Qt Test macro so that isolate() runs before the application and
// any model exist.
int main(int argc, char **argv)
{
    fixture::isolate();
    QGuiApplication app(argc, argv);
    FamilyExtensionsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_familyExtensions.moc"

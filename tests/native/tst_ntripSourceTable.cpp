// The NTRIP source table asked of a caster on this machine: NTRIP 1 and 2
// replies become rows, every failure becomes one error row, a new request
// starts from nothing, and the caster's reply is capped.
#include "ntrip_caster.h"
#include "standin_fixture.h"

#include <models/Main.h>
#include <models/core/ListModel.h>
#include <models/core/Param.h>
#include <models/engine/Family.h>
#include <models/families/javad/NtripSourceTable.h>

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace models;
using models::javad::NtripSourceTable;
using fixture::NtripCaster;

namespace {

// An NTRIP client form as the family data gives it, with a table capped low
// enough for the tests.
const char *formData = R"({
    "form": {
        "casterHostName": { "@type": "param", "name": "Caster Host Name", "key": "n.host", "kind": "text", "maxLength": 64 },
        "ipAddress": { "@type": "param", "name": "Caster IP Address", "key": "n.ip", "kind": "text", "maxLength": 32 },
        "port": { "@type": "param", "name": "Caster Port", "key": "n.port", "kind": "int", "min": 1, "max": 65535, "value": 2101 },
        "mountPoint": { "@type": "param", "name": "Mount Point", "key": "n.mount", "kind": "text", "maxLength": 100 },
        "userName": { "@type": "param", "name": "User Name", "key": "n.user", "kind": "text", "maxLength": 32 },
        "password": { "@type": "param", "name": "Password", "key": "n.pwd", "kind": "text", "maxLength": 32, "secret": true },
        "version": { "@type": "param", "name": "Version", "key": "n.ver", "kind": "choice", "values": ["1.0", "2.0"], "index": 1 },
        "sourceTable": { "@type": "ntripSourceTable", "roles": ["mountPoint", "dataFormat"], "keyRole": "mountPoint",
                         "timeoutMs": 700, "maxBytes": 65536, "maxRows": 50 }
    }
})";

// Each row becomes one text of its two roles, such as "ALPHA/RTCM 3.2", in table order, so a
// single list comparison checks the number of rows, their order and both fields.
QStringList mountPoints(const NtripSourceTable &table)
{
    QStringList out;
    for (int row = 0; row < table.count(); ++row)
        out << table.get(row).value(QStringLiteral("mountPoint")).toString() + u'/'
                   + table.get(row).value(QStringLiteral("dataFormat")).toString();
    return out;
}

// Errors are kept in a ListModel apart from the table's own rows, so a failed request can show
// zero rows and one error at the same time. The tests check both sides for that reason.
QStringList errorTexts(const NtripSourceTable &table)
{
    auto *errors = qobject_cast<ListModel *>(table.errorList());
    QStringList out;
    for (int row = 0; row < errors->count(); ++row)
        out << errors->get(row).value(QStringLiteral("name")).toString();
    return out;
}

} // namespace

// A test points the form at a local caster, asks, then compares rows, errors and the request the
// caster received. The caster is a local of the test, so it has to stay in scope for as long as a
// request to it is expected to be answered.
class NtripSourceTableTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Main> model;
    // Not deleted here: init() hands it to the model through adopt() and sets the pointer anew for
    // the next test.
    Family *family = nullptr;

    Node *form() const { return family->tree()->child(QStringLiteral("form")); }
    NtripSourceTable *table() const
    {
        return qobject_cast<NtripSourceTable *>(form()->value(QStringLiteral("sourceTable")).value<QObject *>());
    }
    // The operator's entry in the form.
    void set(const char *member, const QVariant &value)
    {
        // Goes through the param's property, as an entry in the form does, so the param's own
        // check applies. The failure test uses insert() on the port instead, to get past that
        // check.
        form()->child(QLatin1String(member))->setProperty("value", value);
    }
    // Index 0 is "1.0" and 1 is "2.0". The form starts at 1, so a test that doesn't call this asks
    // in NTRIP 2.
    void chooseVersion(int index) { form()->child(QStringLiteral("version"))->setProperty("index", index); }
    // The host name is emptied so that the IP address alone names the caster. The port is read
    // from the caster, since it is known only at run time.
    void point(const NtripCaster &caster)
    {
        set("casterHostName", QString());
        set("ipAddress", QStringLiteral("127.0.0.1"));
        set("port", QString::number(caster.port()));
    }
    // Asks and waits for the end of the request, which comes exactly once.
    void ask()
    {
        // The spy is attached before update(), because an end reported from inside that call would
        // otherwise be missed.
        QSignalSpy ended(table(), &NtripSourceTable::requestEnded);
        table()->update();
        // Five seconds leave ample room over the form's time-out of 700 ms, so a caster that stays
        // silent still ends the request within the wait.
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 5000);
        // Turns the event loop a little longer, so that a second end signal for the same request
        // would arrive and fail the next comparison.
        QTest::qWait(50);
        QCOMPARE(ended.count(), 1);
        QVERIFY(!table()->busy());
    }

private slots:
    // Qt Test calls this before each test function and again for each data row, so no row sees the
    // form entries or the table of the one before.
    void init()
    {
        model = std::make_unique<Main>();
        family = new Family(QStringLiteral("javad"), QJsonDocument::fromJson(formData).object(), Protocol(), model.get());
        model->adopt(family);
    }

    void cleanup()
    {
        model.reset();
    }

    void tablesOfBothVersionsBecomeRows_data()
    {
        QTest::addColumn<NtripCaster::Answer>("answer");
        QTest::addColumn<int>("version"); // the form's choice: 0 NTRIP 1, 1 NTRIP 2
        QTest::newRow("NTRIP 1") << NtripCaster::Answer::Version1 << 0;
        QTest::newRow("NTRIP 1 in small pieces") << NtripCaster::Answer::Version1Pieces << 0;
        QTest::newRow("NTRIP 1 ended by the caster closing") << NtripCaster::Answer::Version1Closing << 0;
        QTest::newRow("NTRIP 2") << NtripCaster::Answer::Version2 << 1;
        QTest::newRow("NTRIP 2 chunked") << NtripCaster::Answer::Version2Chunked << 1;
        // The request goes out as NTRIP 2 but the reply comes in the older form. The expected rows
        // are the same, so reading the reply must not depend on the version asked for.
        QTest::newRow("NTRIP 1 caster asked in NTRIP 2") << NtripCaster::Answer::Version1 << 1;
    }

    void tablesOfBothVersionsBecomeRows()
    {
        QFETCH(NtripCaster::Answer, answer);
        QFETCH(int, version);
        NtripCaster caster(answer);
        point(caster);
        chooseVersion(version);
        set("userName", QStringLiteral("surveyor"));
        set("password", QStringLiteral("Pa55:word"));
        ask();
        QCOMPARE(mountPoints(*table()), QStringList({"ALPHA/RTCM 3.2", "BRAVO/CMR+", "CHARLIE/RTCM 2.3"}));
        QCOMPARE(errorTexts(*table()), QStringList());

        const QByteArray request = caster.request;
        QVERIFY2(request.startsWith(version ? "GET / HTTP/1.1\r\n" : "GET / HTTP/1.0\r\n"), request.constData());
        // Comparing the two truth values checks both directions: the header is present for version
        // 1 of the form's index and absent for 0.
        QCOMPARE(request.contains("Ntrip-Version: Ntrip/2.0\r\n"), version == 1);
        if (version == 1)
            QVERIFY(request.contains("Host: 127.0.0.1:" + QByteArray::number(caster.port()) + "\r\n"));
        QVERIFY(request.contains("User-Agent: NTRIP "));
        // The password holds a colon on purpose. Basic authentication splits at the first colon,
        // so the name ends there and the rest, "Pa55:word", is the password.
        QVERIFY(request.contains("Authorization: Basic " + QByteArray("surveyor:Pa55:word").toBase64() + "\r\n"));
    }

    void noLoginWithoutAUserName()
    {
        NtripCaster caster;
        point(caster);
        ask();
        QCOMPARE(table()->count(), 3);
        QVERIFY(!caster.request.contains("Authorization"));
    }

    void everyFailureEndsInOneErrorRow_data()
    {
        QTest::addColumn<int>("answer"); // an NtripCaster::Answer, or -1: no caster on the port
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("error");
        // An empty port stands for the port number found at run time; a row gives text only when
        // the port itself is the error.
        const auto row = [](const char *name, int answer, const char *error, const char *host = "127.0.0.1",
                            const char *port = "") {
            QTest::newRow(name) << answer << QString::fromLatin1(host) << QString::fromLatin1(port) << QString::fromUtf8(error);
        };
        row("refused login", int(NtripCaster::Answer::Unauthorized), "The caster refused the user name or password (401 Unauthorized)");
        row("other status", int(NtripCaster::Answer::NotFound), "The caster answered \"HTTP/1.1 404 Not Found\"");
        row("garbage", int(NtripCaster::Answer::Garbage), "The caster's reply is not a source table");
        row("a web page", int(NtripCaster::Answer::Html), "The caster's reply is not a source table");
        // The 0.7 s comes from the form's timeoutMs of 700, and the 64 KB below from its maxBytes
        // of 65536, so changing the form data means changing these texts.
        row("silence", int(NtripCaster::Answer::Silent), "The caster 127.0.0.1 did not answer within 0.7 s");
        row("cut short", int(NtripCaster::Answer::Truncated), "The caster's reply ended before the end of its source table");
        row("larger than the cap", int(NtripCaster::Answer::Endless), "The caster's reply is larger than 64 KB; it was not read");
        row("announced larger than the cap", int(NtripCaster::Answer::Announced), "The caster's reply is larger than 64 KB; it was not read");
        row("refused connection", -1, "The caster 127.0.0.1:%1 refused the connection");
        // The top-level name "invalid" is reserved and never resolves, so the lookup fails on any
        // network.
        row("unknown host", -1, "The caster host caster.invalid is not known", "caster.invalid");
        row("no caster named", -1, "No caster host name or IP address is set", "");
        row("port that is no number", -1, "The caster port \"21o1\" is not a port number", "127.0.0.1", "21o1");
    }

    void everyFailureEndsInOneErrorRow()
    {
        QFETCH(int, answer);
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(QString, error);
        // With -1 the caster is still built, but its port is replaced below, so its answer does
        // not matter.
        NtripCaster caster(answer < 0 ? NtripCaster::Answer::Version2 : NtripCaster::Answer(answer));
        quint16 number = caster.port();
        if (answer < 0) {
            QTcpServer closed; // a port that nothing listens on once it is closed
            closed.listen(QHostAddress::LocalHost);
            // The number is read while the server still listens; the closing brace then destroys
            // the server and frees the port.
            number = closed.serverPort();
        }
        set("casterHostName", host);
        set("ipAddress", QString());
        // The form's own check keeps a port with letters from the model; the
        // table reads what the form holds.
        form()->child(QStringLiteral("port"))->insert(QStringLiteral("value"), port.isEmpty() ? QString::number(number) : port);
        ask();
        QCOMPARE(table()->count(), 0);
        // Only the refused connection has a %1 to fill. Comparing with a list of one also proves
        // that no second error was added.
        QCOMPARE(errorTexts(*table()), QStringList({error.contains(u'%') ? error.arg(number) : error}));
    }

    void aNewRequestStartsEmptyAndReplacesOneStillRunning()
    {
        NtripCaster good;
        point(good);
        ask();
        QCOMPARE(table()->count(), 3);

        NtripCaster silent(NtripCaster::Answer::Silent);
        point(silent);
        // Created after the first ask(), so it counts the ends of the next two requests and not
        // the one already over.
        QSignalSpy ended(table(), &NtripSourceTable::requestEnded);
        table()->update();
        // Checked without a turn of the event loop, so update() itself must empty the table before
        // it returns.
        QCOMPARE(table()->count(), 0); // nothing of the earlier table stays
        QCOMPARE(errorTexts(*table()), QStringList());
        QVERIFY(table()->busy());
        // Waits until the silent caster has been reached, so the next update() replaces a request
        // that is really under way.
        QTRY_COMPARE(silent.connections, 1);

        point(good);
        table()->update();
        // Two requests were started but one end is expected: the replaced request goes without a
        // signal.
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 3000);
        QCOMPARE(table()->count(), 3);
        QTest::qWait(1000); // past the time-out of the dropped request
        QCOMPARE(ended.count(), 1);
        QCOMPARE(errorTexts(*table()), QStringList());
        QCOMPARE(table()->count(), 3);

        // An error of a later request replaces the rows.
        NtripCaster refusing(NtripCaster::Answer::Unauthorized);
        point(refusing);
        ask();
        QCOMPARE(table()->count(), 0);
        QCOMPARE(errorTexts(*table()).size(), 1);
    }

    void rowsBeyondTheCapAreLeftOutAndSaidSo()
    {
        NtripCaster caster;
        caster.records.clear();
        for (int i = 0; i < 80; ++i)
            caster.records << "STR;MP" + QByteArray::number(i) + ";Town;RTCM 3.2;1004(1);2;GPS;NET;RUS;0;0;0;0;x;none;B;N;1;";
        point(caster);
        QSignalSpy messages(model.get(), &Main::message);
        ask();
        QCOMPARE(table()->count(), 50);
        // Rows count from 0, so row 49 is the last of the 50 kept. MP49 there shows that the first
        // records stay, in the caster's order.
        QCOMPARE(table()->get(49).value(QStringLiteral("mountPoint")).toString(), QStringLiteral("MP49"));
        // One message covers all 30 records left out, rather than one for each.
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.first().first().toString(), QStringLiteral("The caster lists more mount points than the 50 shown"));
    }

    // What the caster sends is shown as text: no control characters, no line
    // ends, and no field longer than a row can hold.
    void casterTextIsTakenAsPlainText()
    {
        NtripCaster caster;
        caster.records = {
            "STR;\x1b[31mRED\x07;Town;<b>RTCM</b> 3.2;1004(1);2;GPS;NET;RUS;0;0;0;0;x;none;B;N;1;",
            "STR;" + QByteArray(300, 'L') + ";Town;CMR;0(1);2;GPS;NET;RUS;0;0;0;0;x;none;B;N;1;",
            "STR;;Town;CMR;no mount point;2;GPS;NET;RUS;0;0;0;0;x;none;B;N;1;",
            "STR;SHORT",
            "STR;МОСКВА;Город;RTCM 3.2;1004(1);2;GPS;NET;RUS;0;0;0;0;x;none;B;N;1;",
        };
        point(caster);
        ask();
        // Five records give three rows: the one with an empty mount point and the one that stops
        // after its name are dropped.
        QCOMPARE(table()->count(), 3);
        // Only the escape and bell characters go; "[31m" is printable and stays as text.
        QCOMPARE(table()->get(0).value(QStringLiteral("mountPoint")).toString(), QStringLiteral("[31mRED"));
        QCOMPARE(table()->get(0).value(QStringLiteral("dataFormat")).toString(), QStringLiteral("<b>RTCM</b> 3.2"));
        QCOMPARE(table()->get(1).value(QStringLiteral("mountPoint")).toString(), QString(100, u'L'));
        // The fifth record is row 2, as dropped records leave no gap, and its letters outside
        // ASCII come through whole.
        QCOMPARE(table()->get(2).value(QStringLiteral("mountPoint")).toString(), QStringLiteral("МОСКВА"));
    }

    void theEndOfTheConnectionEmptiesTheTable()
    {
        NtripCaster caster;
        point(caster);
        family->begin();
        ask();
        QCOMPARE(table()->count(), 3);
        NtripCaster silent(NtripCaster::Answer::Silent);
        point(silent);
        table()->update();
        QVERIFY(table()->busy());
        // The checks follow at once, so end() must stop the running request before it returns. A
        // request stopped this way leaves no error row.
        family->end();
        QVERIFY(!table()->busy());
        QCOMPARE(table()->count(), 0);
        QCOMPARE(errorTexts(*table()), QStringList());
    }
};

// The application object is made before the tests run because the sockets and timed waits depend
// on its event loop. The exit code is the result of qExec, which is zero when all tests pass.
int main(int argc, char **argv)
{
    fixture::isolate();
    QGuiApplication app(argc, argv);
    NtripSourceTableTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ntripSourceTable.moc"

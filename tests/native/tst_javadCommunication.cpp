// The Javad communication model over a connection to the simulated Javad
// receiver: every password, PIN and key reaches the receiver (and the caster)
// and nothing else; the simulated caster beside the receiver serves the
// source table; the TCP client reconnects; the access point's pass phrase
// follows its security mode.
#include "ntrip_caster.h"
#include "standin_fixture.h"

#include <Logger.h>
#include <models/Main.h>
#include <models/core/Param.h>
#include <models/engine/Family.h>
#include <models/families/javad/NtripSourceTable.h>
#include <models/link/Logging.h>
#include <settings/AppPath.h>

#include <QFile>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

using namespace models;
using models::javad::NtripSourceTable;

class JavadCommunicationTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Main> model;
    std::unique_ptr<QSignalSpy> raw;

    QObject *at(const QString &path)
    {
        const QString root = QStringLiteral("receiver.javad.params.connectivity");
        return fixture::object(*model, path.isEmpty() ? root : root + u'.' + path);
    }
    QQmlPropertyMap *node(const QString &path) { return qobject_cast<QQmlPropertyMap *>(at(path)); }
    Param *param(const QString &path) { return qobject_cast<Param *>(at(path)); }
    QString traffic() const
    {
        QString all;
        for (const QList<QVariant> &call : std::as_const(*raw))
            all += call.at(0).toString();
        return all;
    }

private slots:
    void init()
    {
        model = std::make_unique<Main>();
        raw = std::make_unique<QSignalSpy>(model.get(), &Main::responsedRawData);
        QVERIFY(fixture::connectPort(*model, QStringLiteral("SIM-JAVAD")));
        QVERIFY(model->isJavad());
    }

    void cleanup()
    {
        model->closeCurrentPort();
        model.reset();
    }

    // Every secret of the communication settings is set while the raw data is
    // logged and debug messages are on, and a source table is asked with the
    // NTRIP password: the receiver and the caster get them, no log or store does.
    void secretsReachTheReceiverAndTheCasterOnly()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        Logger::instance();
        const QtMessageHandler previous = qInstallMessageHandler(logMessageHandler);
        const QString dataLog = settings::AppPath::root(QStringLiteral("raw.log"));
        Logging *logging = model->loggingModel();
        logging->start(QUrl::fromLocalFile(dataLog));
        QTRY_VERIFY_WITH_TIMEOUT(logging->active(), fixture::patienceMs);

        QHash<QString, QString> secrets; // key -> value
        for (Param *p : at(QString())->findChildren<Param *>()) {
            if (!p->isSecret())
                continue;
            const QString value = p->key() == QLatin1String("bt.pin")
                                      ? QStringLiteral("Zq9x")
                                      : QStringLiteral("Sx%1-%2").arg(secrets.size()).arg(p->key().section(u'.', 1)).left(30);
            secrets.insert(p->key(), value);
            p->setProperty("value", value);
            QCOMPARE(p->value(QStringLiteral("value")).toString(), value); // kept in memory
        }
        QCOMPARE(QSet<QString>(secrets.keyBegin(), secrets.keyEnd()),
                 QSet<QString>({"bt.pin", "lan.ddns.pwd", "wlan.ap.psk", "wlan.ap.key1", "wlan.ap.key2", "wlan.ap.key3",
                                "wlan.ap.key4", "srv.tcp.pwd", "cl.rcv.pwd", "cl.ntc.pwd", "cl.nts.pwd", "cl.sis.pwd"}));
        for (auto it = secrets.cbegin(); it != secrets.cend(); ++it)
            QTRY_VERIFY2_WITH_TIMEOUT(traffic().contains(QStringLiteral("%VAL,%1,%2").arg(it.key(), QString(it->size(), u'*'))),
                                      qPrintable(it.key()), fixture::patienceMs);

        fixture::NtripCaster caster;
        param(QStringLiteral("client.ntrip.client.ipAddress"))->setProperty("value", QStringLiteral("127.0.0.1"));
        param(QStringLiteral("client.ntrip.client.port"))->setProperty("value", int(caster.port()));
        param(QStringLiteral("client.ntrip.client.userName"))->setProperty("value", QStringLiteral("surveyor"));
        auto *table = qobject_cast<NtripSourceTable *>(at(QStringLiteral("client.ntrip.client.sourceTable")));
        table->update();
        QTRY_COMPARE_WITH_TIMEOUT(table->count(), 3, fixture::patienceMs);
        QVERIFY(caster.request.contains(
            "Authorization: Basic " + ("surveyor:" + secrets.value(QStringLiteral("cl.ntc.pwd"))).toUtf8().toBase64()));

        QSignalSpy finished(logging, &Logging::finished);
        logging->stop();
        QVERIFY(finished.wait(fixture::patienceMs));
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());

        const QStringList files = {dataLog, settings::AppPath::root(QStringLiteral("log.txt")),
                                   settings::AppPath::root(QStringLiteral("models.ini"))};
        QFile log(files[1]);
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY2(log.readAll().contains("set \"wlan.ap.psk\""), "the writes were logged, by key");
        for (const QString &path : files) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray content = file.readAll();
            for (const QString &secret : std::as_const(secrets)) {
                QVERIFY2(!content.contains(secret.toUtf8()), qPrintable(path + u' ' + secret));
                QVERIFY2(!content.contains(("surveyor:" + secret).toUtf8().toBase64()), qPrintable(path));
            }
        }
        for (const QString &secret : std::as_const(secrets))
            QVERIFY(!traffic().contains(secret));
    }

    // The simulated receiver's NTRIP client points at a caster of its own.
    void simulatedCasterServesTheSourceTable()
    {
        Param *port = param(QStringLiteral("client.ntrip.client.port"));
        const int treeDefault = port->value("value").toInt();
        node(QStringLiteral("client"))->setProperty("expanded", true);
        qobject_cast<Node *>(at(QStringLiteral("client")))->update();
        // The address and the port come in separate answers: asking the caster
        // before the port has come would ask the tree's default port.
        QTRY_COMPARE_WITH_TIMEOUT(param(QStringLiteral("client.ntrip.client.ipAddress"))->value("value").toString(),
                                  QStringLiteral("127.0.0.1"), fixture::patienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(port->value("value").toInt() != treeDefault, fixture::patienceMs);
        QVERIFY(port->value("value").toInt() > 0);
        auto *table = qobject_cast<NtripSourceTable *>(at(QStringLiteral("client.ntrip.client.sourceTable")));
        table->update();
        QTRY_VERIFY_WITH_TIMEOUT(table->count() > 5, fixture::patienceMs);
        QCOMPARE(table->get(0).value(QStringLiteral("mountPoint")).toString(), QStringLiteral("SIM_RTCM3"));
        QCOMPARE(table->get(0).value(QStringLiteral("dataFormat")).toString(), QStringLiteral("RTCM 3.2"));
        model->closeCurrentPort();
        QCOMPARE(table->count(), 0);
    }

    void tcpClientReconnects()
    {
        auto *section = qobject_cast<Node *>(at(QStringLiteral("client")));
        section->update();
        Param *state = param(QStringLiteral("client.tcp.connectionState"));
        QTRY_COMPARE_WITH_TIMEOUT(state->value("value").toString(), QStringLiteral("Connected"), fixture::patienceMs);
        QQmlPropertyMap *mode = node(QStringLiteral("client.tcp.mode"));
        // The mode is read after the state (its key comes later in the section)
        // and may come in a later piece of the link's data.
        QTRY_COMPARE_WITH_TIMEOUT(mode->value(QStringLiteral("off")).toBool(), false, fixture::patienceMs);

        // Every state shown, as it is shown: none is missed however close the
        // answers come.
        QStringList seen{state->value("value").toString()};
        QObject watching; // no longer than `seen`
        connect(state, &Param::changed, &watching, [&] {
            const QString now = state->value("value").toString();
            if (seen.last() != now)
                seen << now;
        });
        QVERIFY(QMetaObject::invokeMethod(mode, "reconnect"));
        QTRY_VERIFY_WITH_TIMEOUT(seen.contains(QStringLiteral("Connecting")), fixture::patienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(seen.last(), QStringLiteral("Connected"), fixture::patienceMs);
        QCOMPARE(seen.mid(seen.indexOf(QStringLiteral("Disconnected"))),
                 QStringList({"Disconnected", "Connecting", "Connected"}));

        // Off: no reconnecting; the device says so.
        param(QStringLiteral("client.tcp.mode.param"))->setProperty("index", 0);
        QCOMPARE(mode->value(QStringLiteral("off")).toBool(), true);
        QTRY_COMPARE_WITH_TIMEOUT(state->value("value").toString(), QStringLiteral("Disconnected"), fixture::patienceMs);
    }

    void passPhraseFollowsTheSecurityMode()
    {
        QObject *point = at(QStringLiteral("wlan.accessPoint"));
        QSignalSpy changed(point, SIGNAL(modePassphraseChanged()));
        QCOMPARE(point->property("modePassphrase").toBool(), false); // the data's default: WEP
        qobject_cast<Node *>(at(QStringLiteral("wlan")))->update();
        QTRY_COMPARE_WITH_TIMEOUT(point->property("modePassphrase").toBool(), true, fixture::patienceMs); // the receiver uses WPA
        QCOMPARE(changed.count(), 1);
        qobject_cast<QQmlPropertyMap *>(point->property("mode").value<QObject *>())->setProperty("index", 0);
        QCOMPARE(point->property("modePassphrase").toBool(), false);
        auto *keys = qobject_cast<QQmlPropertyMap *>(point->property("keys").value<QObject *>());
        QVERIFY(keys && qobject_cast<Param *>(keys->value(QStringLiteral("key4")).value<QObject *>()));
    }
};

int main(int argc, char **argv)
{
    fixture::isolate();
    QGuiApplication app(argc, argv);
    JavadCommunicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_javadCommunication.moc"

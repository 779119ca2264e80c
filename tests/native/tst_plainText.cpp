// Strings from devices and models are shown as the text they are: markup in
// them is not rendered and an image tag in them makes no request.
#include <models/Main.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTest>

namespace {

// Atomic because the QML engine may use network managers from threads of its own, while the test
// reads the counter from the main thread.
QAtomicInt requests;

class CountingManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    // QNetworkAccessManager routes its get, post and other calls through this virtual, so counting
    // here catches them whatever the verb. The request then goes on as usual.
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        requests.ref();
        return QNetworkAccessManager::createRequest(op, request, data);
    }
};

class CountingFactory : public QQmlNetworkAccessManagerFactory
{
public:
    // The engine asks for managers when it needs them; the parent it passes in owns the new one.
    QNetworkAccessManager *create(QObject *parent) override { return new CountingManager(parent); }
};

} // namespace

class PlainTextTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row is a QML type name that replaces %1 in the source below, so its prefix must match
    // one of the import aliases there.
    void deviceStringsShowLiterally_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("text") << "Components.Text";
        QTest::newRow("dialog text") << "ConfirmDialog.Text";
    }

    void deviceStringsShowLiterally()
    {
        QFETCH(QString, type);
        QTcpServer listener; // where the image would be fetched from
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        const QString value = QStringLiteral("<b>x</b><img src=\"http://127.0.0.1:%1/x.png\">").arg(listener.serverPort());

        QQmlEngine engine;
        CountingFactory factory;
        // Set before any component is created, so that managers the engine makes for it come from
        // the factory.
        engine.setNetworkAccessManagerFactory(&factory);
        models::Main model;
        engine.rootContext()->setContextProperty(QStringLiteral("mainModel"), &model);
        engine.rootContext()->setContextProperty(QStringLiteral("deviceText"), value);
        QQmlComponent component(&engine);
        // The plain and letter items take their font from the item under test, which makes the
        // three widths comparable. Plain is the reference: the same string with markup switched
        // off.
        component.setData(QStringLiteral(R"(
import QtQuick
import "qrc:/main/Qml/Components" as Components
import "qrc:/main/Qml/Components/ConfirmDialog" as ConfirmDialog

Item {
    width: 2000; height: 200
    property alias shown: shown
    property alias plain: plain
    property alias letter: letter
    %1 { id: shown; text: deviceText; maximumLineCount: 1; font.pointSize: 12 }
    Text { id: plain; text: deviceText; textFormat: Text.PlainText; font: shown.font }
    Text { id: letter; text: "x"; font: shown.font }
}
)").arg(type).toUtf8(), QUrl(QStringLiteral("qrc:/test/PlainText.qml")));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QQuickWindow window;
        // This sets only the visual parent. The unique_ptr still owns the item.
        qobject_cast<QQuickItem *>(root.get())->setParentItem(window.contentItem());
        window.resize(2000, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        auto *shown = root->property("shown").value<QQuickItem *>();
        auto *plain = root->property("plain").value<QQuickItem *>();
        auto *letter = root->property("letter").value<QQuickItem *>();
        // The tags take room as letters do; rendered, only the "x" would.
        QVERIFY(plain->property("implicitWidth").toReal() > letter->property("implicitWidth").toReal() * 20);
        // Equal widths mean the tags were laid out as letters. Had they been interpreted, the item
        // would be far narrower than the reference.
        QCOMPARE(shown->property("implicitWidth").toReal(), plain->property("implicitWidth").toReal());

        // The counter is global and runs on through both rows, so only its growth is compared. The
        // listener has been open since before the item existed and nothing takes its connections,
        // so one made earlier would still be pending below.
        const int before = requests.loadRelaxed();
        QTest::qWait(300);
        QCOMPARE(requests.loadRelaxed() - before, 0);
        QVERIFY(!listener.hasPendingConnections());
    }
};

QTEST_MAIN(PlainTextTest)
#include "tst_plainText.moc"

// A password typed into a parameter row reaches its param as plain text and
// appears in no log message on the way.
#include <models/Main.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

// Filled by keepMessage while it is installed. The checks at the end compare whole entries for the
// row's diagnostics and search inside entries for the password.
QStringList logged;
QtMessageHandler previousHandler = nullptr;

// Records each message and hands it on, so the normal test output stays complete. previousHandler
// takes the value qInstallMessageHandler returns.
void keepMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    logged << message;
    previousHandler(type, context, message);
}

// The param is a plain JavaScript object. The handlers log just a length and a fixed phrase, so
// the log can prove they ran without repeating the typed text.
const char *const window = R"(
import QtQuick
import "qrc:/main/Qml/Components/TextField" as TextField

Window {
    id: window
    width: 400
    height: 80
    visible: true

    property var login: ({ name: "Password", value: "" })
    property alias row: row

    TextField.Param {
        id: row
        param: window.login
        passwordMode: true
        onCheckValid: text => console.debug("edited, length", text.length)
        onValid: console.debug("password stored")
    }
}
)";

} // namespace

class PasswordFieldTest : public QObject
{
    Q_OBJECT

private slots:
    void passwordReachesTheParamAndNoLogLine()
    {
        // The style is picked when Qt Quick Controls first loads, so it has to be set before the
        // engine creates anything.
        qputenv("QT_QUICK_CONTROLS_STYLE", "Material");
        QQmlEngine engine;
        models::Main model;
        engine.rootContext()->setContextProperty(QStringLiteral("mainModel"), &model);
        QQmlComponent component(&engine);
        component.setData(window, QUrl(QStringLiteral("qrc:/tests/PasswordWindow.qml")));
        previousHandler = qInstallMessageHandler(keepMessage);
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *quickWindow = qobject_cast<QQuickWindow *>(object.get());
        QVERIFY(QTest::qWaitForWindowExposed(quickWindow));

        const QString secret = QStringLiteral("Kx7-pass");
        auto *row = QQmlProperty::read(object.get(), QStringLiteral("row")).value<QQuickItem *>();
        // The input field is found by position, as the second child of the row. Reordering the
        // row's children breaks this lookup.
        QQuickItem *field = row->childItems().at(1);
        field->forceActiveFocus();
        QVERIFY(field->hasActiveFocus());
        for (const QChar character : secret)
            QTest::keyClick(quickWindow, character.toLatin1());
        QTest::keyClick(quickWindow, Qt::Key_Return);
        QTest::qWait(400);
        // Hidden while the handler is still installed, so messages caused by hiding the row are
        // searched too.
        row->setVisible(false);
        qInstallMessageHandler(previousHandler);

        const QVariantMap login = QQmlProperty::read(object.get(), QStringLiteral("login")).toMap();
        QCOMPARE(login.value(QStringLiteral("value")).toString(), secret);
        QCOMPARE(field->property("text").toString(), secret);
        QVERIFY(field->property("displayText").toString() != secret);
        // The handler saw the row's own diagnostics, so it would have seen the password.
        QVERIFY(logged.contains(QStringLiteral("password stored")));
        // The typed text has 8 characters, so "edited, length 8" must occur exactly once; a check
        // running on each key or twice on Return would change the count.
        QCOMPARE(logged.count(QStringLiteral("edited, length %1").arg(secret.size())), 1);
        for (const QString &message : std::as_const(logged))
            QVERIFY2(!message.contains(secret), qPrintable(message));
    }
};

QTEST_MAIN(PasswordFieldTest)
#include "tst_passwordField.moc"

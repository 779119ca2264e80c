// A progress dialog without Cancel, driven by an operation as family pages
// drive it: whatever the device does, the dialog ends and the window is free.
#include "qml_window_fixture.h"

#include <models/Main.h>
#include <models/core/Operation.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The dialog closes only on the operation's ended signal, while failed merely passes its text to
// mainModel. A failure that never led to ended would therefore leave the dialog open.
const char page[] = R"(
import QtQuick
import "qrc:/main/Qml/Components" as Components

Item {
    id: root

    required property QtObject operation
    readonly property Item contentItem: root
    readonly property alias dialog: dialog

    width: 600
    height: 400

    Components.ProgressDialog {
        id: dialog

        title: "Saving the changes"
        count: root.operation.count
        current: root.operation.current
        visibleCancel: false
    }

    Connections {
        target: root.operation

        function onFailed(text) { mainModel.error(text) }
        function onEnded() { dialog.close() }
    }
}
)";

} // namespace

class ProgressOperationTest : public QObject, protected QmlWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(startWindow(this, {600, 400}));
    }

    void theDialogEndsWithTheOperation_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("error");
        QTest::newRow("finished") << "finish" << QString();
        QTest::newRow("failed") << "fail" << "Write error";
        // For "none" the test calls neither finish nor fail, so the operation's own timeout has to
        // end it and supply this text.
        QTest::newRow("silent device") << "none" << "The device stopped answering";
    }

    void theDialogEndsWithTheOperation()
    {
        QFETCH(QString, end);
        QFETCH(QString, error);
        models::Operation operation;
        // Short enough for the silent row to run out well within the 3000 ms allowed below.
        operation.setTimeout(150);
        QQmlComponent component(engine);
        component.setData(page, QUrl(QStringLiteral("qrc:/tests/ProgressPage.qml")));
        // Declared after the operation, so the page and its bindings are destroyed before the
        // object they refer to.
        std::unique_ptr<QObject> object(component.createWithInitialProperties(
            {{QStringLiteral("operation"), QVariant::fromValue<QObject *>(&operation)}}));
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *item = qobject_cast<QQuickItem *>(object.get());
        item->setParentItem(window->contentItem());
        QObject *dialog = item->property("dialog").value<QObject *>();
        QSignalSpy errors(mainModel, &models::Main::error);

        QMetaObject::invokeMethod(dialog, "open");
        // opened turns true once any enter transition is over, so the operation starts with the
        // dialog fully open.
        QTRY_VERIFY(dialog->property("opened").toBool());
        operation.start(4);
        // One step of four done: the bindings must show current 1 and count 4 at once.
        operation.advance();
        QCOMPARE(dialog->property("current").toInt(), 1);
        QCOMPARE(dialog->property("count").toInt(), 4);
        // Pins the height of the dialog with Cancel hidden, so a layout change there has to be
        // repeated here.
        QCOMPARE(dialog->property("height").toReal(), 80.0);
        if (end == QLatin1String("finish"))
            operation.finish();
        else if (end == QLatin1String("fail"))
            operation.fail(error);

        // visible turns false only after any exit transition, so this waits until the dialog has
        // really gone.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->property("visible").toBool(), 3000);
        QStringList texts;
        for (const QList<QVariant> &args : std::as_const(errors))
            texts << args.at(0).toString();
        // Signals with an empty text are left out of the comparison.
        texts.removeAll(QString());
        // The list must match as a whole, so a failure reported twice, or any error after a normal
        // finish, fails the test.
        QCOMPARE(texts, error.isEmpty() ? QStringList() : QStringList{error});
    }
};

QTEST_MAIN(ProgressOperationTest)
#include "tst_progressOperation.moc"

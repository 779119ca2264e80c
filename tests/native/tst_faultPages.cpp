// The faults of a long operation and of a garbage-talking device, seen with
// the documents loaded: the operation's progress dialog shows and closes
// exactly once, the status text is the red error, and the same operation goes
// through after connecting again; a family's pages, shown in turn over a
// device that talks garbage, neither crash nor warn, and still fill.
#include "qml_window_fixture.h"
#include "standin_fixture.h"

#include <models/core/Enums.h>
#include <models/core/DeviceList.h>
#include <models/families/javad/LogDownload.h>
#include <models/families/velmar/FileModels.h>
#include <models/families/velmarModem/ModemFwLoader.h>
#include <models/families/velmarModem/Params.h>
#include <models/simulation/javad/Recorder.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>

using namespace models;

namespace {

// Set from initTestCase() to cleanupTestCase(), null otherwise; capture() then collects nothing
// and just passes messages on. It points at the test's `warnings`, which it does not own.
QStringList *captured = nullptr;
// The handler that was installed before capture(). It is called without a null check, so it must
// hold a real handler whenever messages arrive through capture().
QtMessageHandler previous = nullptr;

// What the documents warn about: the engine's messages name a document.
void capture(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // A message may carry no category; the empty string stands in, so the comparisons below do not
    // read a null pointer.
    const QLatin1StringView category(context.category ? context.category : "");
    // Debug and info messages are dropped. The rest count if their category is qml or js, or if
    // the text names a document with a position: "qrc:/main/Qml/Sino.qml:12: TypeError" counts
    // under another category too, because it holds ".qml:".
    if (captured && type != QtDebugMsg && type != QtInfoMsg
        && (category == QLatin1String("qml") || category == QLatin1String("js") || text.contains(QLatin1String(".qml:"))))
        captured->append(text);
    // Forwarding covers the collected messages as well as the ignored ones, so the usual log still
    // shows them.
    previous(type, context, text);
}

// Builds the "fault" entry of a simulated device: what happens, the pattern of the line that sets
// it off, and which matching line it is. fault("close", "^%FRD,log0309a,", 3) lets two reads of
// that file through and cuts the link on the third.
QJsonObject fault(const QString &then, const QString &after, int count = 1)
{
    return {{"then", then}, {"after", after}, {"count", count}};
}

// An object of that name under `root`: its children, its items, and the
// contents of its popups, which live outside the item tree.
QObject *findNamed(QObject *root, const QString &name, QSet<QObject *> &seen)
{
    // An item is often both a child object and a child item of the same parent, so it can be
    // reached twice. The set keeps the search from repeating work or going round in a circle, and
    // the null test takes care of an unset contentItem.
    if (!root || seen.contains(root))
        return nullptr;
    seen.insert(root);
    if (root->objectName() == name)
        return root;
    // The three kinds of children are gathered first and searched afterwards, depth first. With
    // two objects of one name the first in this order wins: child objects, then child items, then
    // the content item.
    QList<QObject *> next = root->children();
    if (auto *item = qobject_cast<QQuickItem *>(root))
        for (QQuickItem *child : item->childItems())
            next << child;
    // The property is looked up by name, so popups, windows and controls are handled alike without
    // their C++ types.
    if (root->metaObject()->indexOfProperty("contentItem") >= 0)
        next << root->property("contentItem").value<QObject *>();
    for (QObject *child : std::as_const(next))
        if (QObject *found = findNamed(child, name, seen))
            return found;
    return nullptr;
}

// Starts each search with an empty set; a set kept from an earlier search would hide the objects
// already visited then.
QObject *findNamed(QObject *root, const QString &name)
{
    QSet<QObject *> seen;
    return findNamed(root, name, seen);
}

// Every value a dialog's `visible` takes, in order.
class VisibleChanges : public QObject
{
    Q_OBJECT
public:
    explicit VisibleChanges(QObject *dialog) : dialog(dialog)
    {
        // The dialog's type is known only to QML, so its notify signal is found through the meta
        // object. The dialog must have a `visible` property with a notify signal.
        const QMetaProperty visible = dialog->metaObject()->property(dialog->metaObject()->indexOfProperty("visible"));
        // Connecting by QMetaMethod needs changed() to be a declared slot, which is why this
        // helper has Q_OBJECT and a slots section.
        connect(dialog, visible.notifySignal(), this, metaObject()->method(metaObject()->indexOfSlot("changed()")));
    }
    // One show and one close give {true, false}; a dialog that opens a second time gives {true,
    // false, true}, which a count of shows at the end would not tell apart from a late close.
    QList<bool> values;

public slots:
    // Reads the property rather than a signal argument, since a notify signal need not carry the
    // new value.
    void changed() { values << dialog->property("visible").toBool(); }

private:
    // Not owned. The connection ends with the dialog, so changed() is not called for one that has
    // been destroyed.
    QObject *dialog;
};

} // namespace

// One window, engine and main model, taken from the fixture, serve all the rows, so init() and
// cleanup() have to put back what a row leaves: the collected errors and warnings, and the open
// port. QObject must stay the first base, as moc requires.
class FaultPagesTest : public QObject, public QmlWindowFixture
{
    Q_OBJECT

    std::unique_ptr<QSignalSpy> errors;
    // Filled by capture() through `captured`. Both test functions end by requiring it empty, so a
    // single document warning fails the row.
    QStringList warnings;

    // Returns whether the model reported a connection in time. wait() counts emissions made after
    // it is called, so this relies on `connected` coming from the event loop and not from within
    // openLink().
    bool open(const QJsonObject &device)
    {
        QSignalSpy connected(mainModel, &Main::connected);
        // The factory holds its own copy of the description, so it does not depend on how long the
        // caller's object lives.
        mainModel->openLink([device] { return new SimulatedLink(device); }, QStringLiteral("test device"));
        // A deadline, not a measure: a sanitized build on a busy machine
        // builds a family's pages slowly.
        return connected.wait(60000);
    }

    // Looks an object up by its dotted path below the main model. Pointers got this way for a
    // receiver are fetched again after reconnecting, not kept.
    QObject *object(const QString &path) { return fixture::object(*mainModel, path); }
    QQmlPropertyMap *node(const QString &path) { return fixture::node(*mainModel, path); }

    // Empty texts are left out, so an error signal that carries no text does not count as a
    // reported failure: "" and "link lost" give a list of one.
    QStringList errorTexts() const
    {
        QStringList out;
        for (const QList<QVariant> &call : *errors)
            if (const QString text = call.at(0).toString(); !text.isEmpty())
                out << text;
        return out;
    }

    // A document of the program, made with its initial properties in an area
    // of the window.
    std::unique_ptr<QQuickItem> make(const QString &url, const QVariantMap &props, QSize size = {900, 700})
    {
        // The component is made on the stack and may go when this method returns; the created
        // object does not depend on it.
        QQmlComponent component(engine, QUrl(url));
        // Initial properties are in place before the bindings run, so a document's required
        // `model` is set from the start. The root context is the one that initTestCase() gives the
        // name "root".
        std::unique_ptr<QObject> object(component.createWithInitialProperties(props, engine->rootContext()));
        // A document that does not load returns null with its error text printed first; the
        // callers turn the null into a test failure.
        if (!object) {
            qWarning("%s", qPrintable(component.errorString()));
            return {};
        }
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(object.release()));
        // This sets the visual parent only. Ownership stays with the returned pointer, so
        // resetting it removes the document from the window.
        item->setParentItem(window->contentItem());
        // A document that brings its own width keeps it; one without gets the whole size, 900 by
        // 700 unless the caller says otherwise.
        if (item->width() <= 0)
            item->setSize(size);
        return item;
    }

    // Sets the operation up on the connected device (the pending change, the
    // listed files) and loads its document.
    std::unique_ptr<QQuickItem> prepare(const QString &operation, const QString &javadName, QString *dialogName)
    {
        // The dialog's object name goes back through `dialogName`, and a null result means that
        // the device's data did not arrive in time. The upload needs nothing read beforehand, so
        // its document is made at once.
        if (operation == QLatin1String("modemUpload")) {
            *dialogName = QStringLiteral("modemUploadProgress");
            return make(QStringLiteral("qrc:/main/Qml/VelmarModem/Tools/FwLoader/OpenFileButton.qml"),
                        {{QStringLiteral("model"), QVariant::fromValue(object(QStringLiteral("terminalMode.terminal.tools.velmarModem.fwLoader")))}});
        }
        if (operation == QLatin1String("modemSave")) {
            // The device's own value has to arrive before the edit. Then exactly one change is
            // pending, Rover-7 to Rover-8, which is the count that progressDialogs() checks after
            // a refused save.
            QMetaObject::invokeMethod(node(QStringLiteral("receiver.velmarModem")), "update");
            QQmlPropertyMap *destName = node(QStringLiteral("receiver.velmarModem.params.blt.destName"));
            if (!QTest::qWaitFor([destName] { return destName->value(QStringLiteral("value")).toString() == QLatin1String("Rover-7"); }, 20000))
                return {};
            // Written as a property, the way QML writes it; QQmlPropertyMap::insert() would not
            // emit valueChanged, by which the map tells of an edit.
            destName->setProperty("value", QStringLiteral("Rover-8"));
            *dialogName = QStringLiteral("modemSaveProgress");
            auto area = make(QStringLiteral("qrc:/main/Qml/VelmarModem/Changes.qml"),
                             {{QStringLiteral("model"), QVariant::fromValue(object(QStringLiteral("receiver.velmarModem.params.changes")))}});
            return area;
        }
        // The list has to hold something before the button is used; the exact number is not
        // checked here.
        if (operation == QLatin1String("velmarRemoveAll")) {
            QMetaObject::invokeMethod(node(QStringLiteral("receiver.velmar.files")), "update");
            auto *files = qobject_cast<velmar::FileList *>(object(QStringLiteral("receiver.velmar.files.list.files")));
            if (!QTest::qWaitFor([files] { return files->count() > 0; }, 20000))
                return {};
            *dialogName = QStringLiteral("removeAllProgress");
            return make(QStringLiteral("qrc:/main/Qml/Velmar/Files/ListPanel/Toolbar/RemoveAll.qml"),
                        {{QStringLiteral("modelList"), QVariant::fromValue(object(QStringLiteral("receiver.velmar.files.list")))}});
        }
        // Whatever is not named above is the Javad download. It waits for the particular file, not
        // just for a non-empty list, because the selection below goes by name.
        QMetaObject::invokeMethod(node(QStringLiteral("receiver.javad.logfile.list")), "update");
        auto *files = qobject_cast<DeviceList *>(object(QStringLiteral("receiver.javad.logfile.list.files")));
        const auto listed = [files, &javadName] {
            for (int row = 0; row < files->count(); ++row)
                if (files->get(row).value(QStringLiteral("name")).toString() == javadName)
                    return true;
            return false;
        };
        if (!QTest::qWaitFor(listed, 20000))
            return {};
        // The selection must be made before the click in start(), which passes no file name along.
        files->setSelectedName(javadName);
        *dialogName = QStringLiteral("downloadProgress");
        return make(QStringLiteral("qrc:/main/Qml/Javad/Logfiles/ListPanel/Toolbar/Download.qml"),
                    {{QStringLiteral("model"), QVariant::fromValue(object(QStringLiteral("receiver.javad.logfile")))}});
    }

    // Loads the operation's document into `document`, starts the operation as
    // the document does, and requires its progress dialog shown, then closed,
    // exactly once.
    void runWithDialog(const QString &operation, const QString &javadName, const QString &firmware,
                       const QString &folder, std::unique_ptr<QQuickItem> &document)
    {
        // The checking macros return from this method alone, so a caller has to ask
        // QTest::currentTestFailed() before it goes on. The document is handed out by reference
        // because the caller still looks at its popups after the run.
        QString dialogName;
        document = prepare(operation, javadName, &dialogName);
        QVERIFY(document);
        QObject *dialog = findNamed(document.get(), dialogName);
        QVERIFY2(dialog, qPrintable(dialogName));
        // The recorder is attached before the start, or the dialog's first appearance could be
        // missed.
        VisibleChanges shown(dialog);
        // Errors of an earlier run are dropped here, so what errorTexts() gives afterwards belongs
        // to this run. The second, sound run depends on it.
        errors->clear();
        start(operation, document.get(), firmware, folder);
        // Two changes are awaited, then half a second more is left for an unwanted third. Only
        // then is the whole list compared, so a dialog that flickers open again fails the test.
        QTRY_COMPARE_WITH_TIMEOUT(shown.values.size(), 2, 30000);
        QTest::qWait(500);
        QCOMPARE(shown.values, (QList<bool>{true, false}));
    }

    // Starts the operation as its document does.
    void start(const QString &operation, QQuickItem *document, const QString &firmware, const QString &folder)
    {
        if (operation == QLatin1String("modemUpload")) {
            // The file dialog hands the chosen file to the loader.
            QObject *loader = document->property("model").value<QObject *>();
            // Calls the loader by name with the URL a file dialog would give, so no file dialog
            // has to be operated. The argument type must match the method's parameter, QUrl.
            QMetaObject::invokeMethod(loader, "start", Q_ARG(QUrl, QUrl::fromLocalFile(firmware)));
        } else if (operation == QLatin1String("modemSave")) {
            // The button's `clicked` signal is emitted directly, which runs its handlers without
            // depending on where the button lies in the window.
            QObject *save = findNamed(document, QStringLiteral("modemSave"));
            QVERIFY(save);
            QVERIFY(QMetaObject::invokeMethod(save, "clicked"));
        } else if (operation == QLatin1String("velmarRemoveAll")) {
            // The click opens the confirmation, which is waited for before it is answered.
            // Emitting `confirmed` is not a press on the dialog's button, so the dialog is also
            // closed here. Its visibility is not recorded; only the progress dialog's is.
            QVERIFY(QMetaObject::invokeMethod(document, "clicked"));
            QObject *confirm = findNamed(document, QStringLiteral("removeAllConfirm"));
            QVERIFY(confirm);
            QTRY_VERIFY(confirm->property("visible").toBool());
            QVERIFY(QMetaObject::invokeMethod(confirm, "confirmed"));
            QMetaObject::invokeMethod(confirm, "close");
        } else {
            // The folder has to be set before accept(), since accepting is what hands the choice
            // on.
            QVERIFY(QMetaObject::invokeMethod(document, "clicked"));
            QObject *folderDialog = findNamed(document, QStringLiteral("downloadFolder"));
            QVERIFY(folderDialog);
            QTRY_VERIFY(folderDialog->property("visible").toBool());
            folderDialog->setProperty("selectedFolder", QUrl::fromLocalFile(folder));
            QVERIFY(QMetaObject::invokeMethod(folderDialog, "accept"));
        }
    }

private slots:
    void initTestCase()
    {
        // Registered before a document is made, so that documents importing Enums can resolve it.
        // The type cannot be created from QML, only its values read.
        qmlRegisterUncreatableMetaObject(Enums::staticMetaObject, "Enums", 1, 0, "Enums", QStringLiteral("only enums"));
        QVERIFY(startWindow(this, QSize(1400, 900)));
        // The dialogs and pages place themselves in the window's content.
        engine->rootContext()->setContextProperty(QStringLiteral("root"), window);
        // Needs the main model, so it comes after startWindow(). The same spy serves all the rows
        // and is cleared between them.
        errors = std::make_unique<QSignalSpy>(mainModel, &Main::error);
        captured = &warnings;
        // The list is set before the handler goes in. Messages from building the window itself
        // come earlier and are not collected.
        previous = qInstallMessageHandler(capture);
    }

    void cleanupTestCase()
    {
        // The old handler returns first, so that no later message goes through capture() once the
        // test object is on its way out.
        qInstallMessageHandler(previous);
        captured = nullptr;
    }

    void init()
    {
        // Runs before each data row, so a row is judged by its own messages only.
        errors->clear();
        warnings.clear();
    }

    void cleanup()
    {
        // Runs after a failed row too, so the next one starts without a connection. The short wait
        // lets events queued by the close be handled.
        mainModel->closeCurrentPort();
        QTest::qWait(100);
    }

    // --- the progress dialog of a long operation meets a fault ---------------

    void progressDialogs_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("after");   // the line on which the device fails
        QTest::addColumn<int>("count");       // the how-manieth such line
        // Part of the red status text; "list:" and a part: the operation lists
        // what the device did not take in a popup of its own instead.
        QTest::addColumn<QString>("error");
        // Regular expressions for the line on which the fault strikes, with the dot escaped and
        // the start anchored. The semicolon after 5 ends the block number, so "!SET,fw.block,5;"
        // matches and "!SET,fw.block,50;" does not.
        const QString upload = QStringLiteral("^!SET,fw\\.block,5;");
        const QString save = QStringLiteral("^!SET,blt\\.destName,");
        const QString remove = QStringLiteral("^#SET,files\\.remove,");
        const QString read = QStringLiteral("^%FRD,log0309a,");
        // An empty expectation accepts whatever status text comes, as long as there is one.
        QTest::newRow("VelmarModem firmware upload, link cut") << "modemUpload" << "SIM-MODEM" << "close" << upload << 1 << "";
        QTest::newRow("VelmarModem firmware upload, device silent") << "modemUpload" << "SIM-MODEM" << "silent" << upload << 1 << "";
        QTest::newRow("VelmarModem save, link cut") << "modemSave" << "SIM-MODEM" << "close" << save << 1 << "did not confirm";
        QTest::newRow("VelmarModem save, device silent") << "modemSave" << "SIM-MODEM" << "silent" << save << 1 << "list:no answer";
        // The second removal fails, so one file has already gone when the fault strikes; the
        // repeat then has the others to remove.
        QTest::newRow("Velmar Remove All, link cut") << "velmarRemoveAll" << "SIM-VELMAR" << "close" << remove << 2 << "closed the connection";
        QTest::newRow("Velmar Remove All, device silent") << "velmarRemoveAll" << "SIM-VELMAR" << "silent" << remove << 2 << "files were not deleted";
        QTest::newRow("Javad log-file download, link cut") << "javadDownload" << "SIM-JAVAD" << "close" << read << 3 << "log0309a was not downloaded";
        QTest::newRow("Javad log-file download, device silent") << "javadDownload" << "SIM-JAVAD" << "silent" << read << 3 << "log0309a was not downloaded";
    }

    void progressDialogs()
    {
        QFETCH(QString, operation);
        QFETCH(QString, port);
        QFETCH(QString, fault);
        QFETCH(QString, after);
        QFETCH(int, count);
        QFETCH(QString, error);
        const QString javadName = QStringLiteral("log0309a");
        // The recorder's state is shared beyond a single device object, so it is dropped before
        // the row's device is made.
        javad::Recorder::forgetAll();
        QJsonObject device = SimulatedDevices::device(port);
        if (operation == QLatin1String("velmarRemoveAll")) {
            // A receiver of its own, with three files.
            const QString own = QStringLiteral("SIM-VELMAR-P%1-%2").arg(QCoreApplication::applicationPid()).arg(fault);
            // The identity holds the process id and the fault, for example SIM-VELMAR-P4242-close.
            // The two rows, or two test processes, therefore do not remove each other's files,
            // while the repeat within a row meets the same receiver.
            device.insert(QStringLiteral("port"), own);
            device.insert(QStringLiteral("serialNumber"), own);
            device.insert(QStringLiteral("files"), QJsonObject{{QStringLiteral("starting"), 3}});
        }
        // open() creates the file and settles its name; after close() it stays on disk until this
        // object goes, which must be after the second upload. Its 3000 bytes have to be enough to
        // reach the block on which the upload rows fail.
        QTemporaryFile firmware(QDir::tempPath() + QStringLiteral("/modem-XXXXXX.bin"));
        QVERIFY(firmware.open());
        firmware.write(fixture::pattern(3000));
        firmware.close();
        QTemporaryDir folder;

        // The fault goes into a copy; `device` stays sound for the second connection.
        QJsonObject failing = device;
        // The `::` is needed because the local string `fault` hides the function of that name.
        failing.insert(QStringLiteral("fault"), ::fault(fault, after, count));
        QVERIFY(open(failing));
        std::unique_ptr<QQuickItem> document;
        runWithDialog(operation, javadName, firmware.fileName(), folder.path(), document);
        if (QTest::currentTestFailed())
            return;
        if (error.startsWith(QLatin1String("list:"))) {
            // The changes the modem did not take stay pending, their reason listed.
            auto *changes = qobject_cast<velmarModem::Changes *>(object(QStringLiteral("receiver.velmarModem.params.changes")));
            // mid(5) drops the five characters of "list:", so "list:no answer" looks for "no
            // answer" among the listed reasons.
            QVERIFY2(changes->errors().join(u'\n').contains(error.mid(5)), qPrintable(changes->errors().join(u'\n')));
            QCOMPARE(changes->count(), 1);
            auto *ok = qobject_cast<QQuickItem *>(findNamed(document.get(), QStringLiteral("modemErrorsOk")));
            QVERIFY(ok);
            // The popup is open if its button is visible. It is closed through the button, as an
            // operator would.
            QTRY_VERIFY(ok->isVisible());
            QVERIFY(QMetaObject::invokeMethod(ok, "clicked"));
        } else {
            // The red status text: the operation's own failure, or the link's end.
            QTRY_VERIFY_WITH_TIMEOUT(!errorTexts().isEmpty(), 20000);
            if (!error.isEmpty())
                QVERIFY2(errorTexts().join(u'\n').contains(error), qPrintable(errorTexts().join(u'\n')));
        }
        // A failed download leaves no file in the chosen folder.
        if (operation == QLatin1String("javadDownload"))
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());

        // The page set goes with the connection; a sound device, the same operation.
        document.reset();
        // The document went first because its model property points at objects of this connection.
        mainModel->closeCurrentPort();
        QVERIFY(open(device));
        runWithDialog(operation, javadName, firmware.fileName(), folder.path(), document);
        if (QTest::currentTestFailed())
            return;
        // The list was cleared at the start of the second run, so an error here comes from the
        // sound device.
        QVERIFY2(errorTexts().isEmpty(), qPrintable(errorTexts().join(u'\n')));
        if (operation == QLatin1String("modemSave")) {
            QCOMPARE(object(QStringLiteral("receiver.velmarModem.params.changes"))->property("count").toInt(), 0);
        } else if (operation == QLatin1String("velmarRemoveAll")) {
            auto *files = qobject_cast<velmar::FileList *>(object(QStringLiteral("receiver.velmar.files.list.files")));
            QTRY_COMPARE_WITH_TIMEOUT(files->count(), 0, 20000);
        } else if (operation == QLatin1String("javadDownload")) {
            // Exactly one file: the failed first attempt has added none beside it.
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 1);
        }
        // Covers both runs as well as the teardown of the first document.
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    // --- a family's pages over a device that talks garbage -------------------

    void garbagePages_data()
    {
        // Each row names the page set to show, the section to read once more, and a parameter in
        // it whose value is known from the sound device.
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("pageSet");
        QTest::addColumn<QString>("section"); // read again at the end
        QTest::addColumn<QString>("param");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Javad") << "SIM-JAVAD" << "qrc:/main/Qml/Javad.qml" << "receiver.javad.params.survey.positioning"
                               << "receiver.javad.params.survey.positioning.elMask.lockSats" << "5";
        QTest::newRow("Sino") << "SIM-SINO" << "qrc:/main/Qml/Sino.qml" << "receiver.sino" << "receiver.sino.info.model"
                              << "T300-SIM";
        QTest::newRow("Velmar") << "SIM-VELMAR" << "qrc:/main/Qml/Velmar.qml" << "receiver.velmar.params.bluetooth"
                                << "receiver.velmar.params.bluetooth.params.name" << "VR-SIM-03158";
        QTest::newRow("VelmarModem") << "SIM-MODEM" << "qrc:/main/Qml/VelmarModem.qml" << "receiver.velmarModem"
                                     << "receiver.velmarModem.params.blt.destName" << "Rover-7";
    }

    void garbagePages()
    {
        QFETCH(QString, port);
        QFETCH(QString, pageSet);
        QFETCH(QString, section);
        QFETCH(QString, param);
        QFETCH(QString, expected);
        QJsonObject device = SimulatedDevices::device(port);
        // The seed is fixed, not drawn at random for each run.
        device.insert(QStringLiteral("garbage"), QJsonObject{{QStringLiteral("seed"), 13}});
        // Both spies exist before the link opens, so noise and drops during the connection are
        // counted as well.
        QSignalSpy disconnected(mainModel, &Main::disconnected);
        QSignalSpy raw(mainModel, &Main::responsedRawData);
        QVERIFY(open(device));
        QObject *toolbar = object(QStringLiteral("mainToolbar"));
        // Starting from Connect makes the first page of the loop a real change. ReceiverParams
        // comes both first and last, so a page is also shown again after being left.
        toolbar->setProperty("lastActivePage", int(Enums::LastActivePage::Connect));
        std::unique_ptr<QQuickItem> pages = make(pageSet, {}, {1380, 760});
        QVERIFY(pages);
        for (const Enums::LastActivePage page : {Enums::LastActivePage::ReceiverParams, Enums::LastActivePage::Satellites,
                                                 Enums::LastActivePage::Files, Enums::LastActivePage::Tools,
                                                 Enums::LastActivePage::Terminal, Enums::LastActivePage::ReceiverParams}) {
            toolbar->setProperty("lastActivePage", int(page));
            // Six pages at 1.5 seconds each give about nine seconds in which pages are shown while
            // the device talks.
            QTest::qWait(1500);
            QVERIFY(mainModel->isConnected());
        }
        // Without this the test could pass on a device that sent no stray data at all.
        QVERIFY(!raw.isEmpty());
        // The checks in the loop look at single moments; the count also catches a drop followed by
        // a reconnection between two of them.
        QCOMPARE(disconnected.count(), 0);
        // A read of the family still fills with the device's own value.
        QMetaObject::invokeMethod(node(section), "update");
        QTRY_COMPARE_WITH_TIMEOUT(node(param)->value(QStringLiteral("value")).toString(), expected, 20000);
        // Pairs with the "update" above, once the value has been seen.
        QMetaObject::invokeMethod(node(section), "idle");
        toolbar->setProperty("lastActivePage", int(Enums::LastActivePage::Connect));
        // The pages are destroyed before the warnings are checked, so a binding that fails during
        // teardown counts too.
        pages.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }
};

// isolate() comes before the application object and the test, so both are created in the
// surroundings it has set up.
int main(int argc, char **argv)
{
    fixture::isolate();
    QGuiApplication app(argc, argv);
    FaultPagesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faultPages.moc"

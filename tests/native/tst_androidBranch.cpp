// The documents as Android sees them: a build-time copy of the module in which
// Qt.platform.os reads "android", served by an opt-in URL interceptor; the
// shipped documents stay as they are.
#include "AndroidBranch.h"
#include "qml_window_fixture.h"
#include "standin_fixture.h"

#include <models/core/Enums.h>

#include <QDirIterator>
#include <QFile>
#include <QMetaEnum>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTest>

namespace {

// Notes every document and script an engine loads, and changes nothing.
class Recorder : public QQmlAbstractUrlInterceptor
{
public:
    // Addresses stay in the order they were requested, and one requested again is added again, so
    // this list serves for lookups, not for counting documents.
    QStringList loaded;
    QUrl intercept(const QUrl &url, DataType type) override
    {
        // Requests for a qmldir or for the value of a url property are left out. A property that
        // merely names a document would otherwise look like a document that was loaded.
        if (type == QmlFile || type == JavaScriptFile)
            loaded << url.toString();
        return url;
    }
};

} // namespace

// The first test treats the interceptor as a plain function from address and request type to
// address, the second compares the generated files with the resources, and the last two let real
// engines load the documents.
class AndroidBranchTest : public QObject, QmlWindowFixture
{
    Q_OBJECT

    static QString copyOf(const QString &path) { return AndroidBranch::folder() + path; }

private slots:
    void initTestCase()
    {
        // QML type registration is process-wide, so doing it once before the first test covers
        // each engine created below. Uncreatable means that documents can read the enum values but
        // cannot instantiate the type.
        qmlRegisterUncreatableMetaObject(Enums::staticMetaObject, "Enums", 1, 0, "Enums", QStringLiteral("only enums"));
    }

    // Each row gives an address, the kind of request and the address that must come back. Rows
    // that expect their own input are the cases the interceptor has to leave alone.
    void interceptsOnlyTheModulesCode_data()
    {
        using I = QQmlAbstractUrlInterceptor;
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<int>("type");
        QTest::addColumn<QUrl>("expected");
        const QUrl window(QStringLiteral("qrc:/main/Qml/MainWindow.qml"));
        QTest::newRow("document") << window << int(I::QmlFile) << QUrl::fromLocalFile(copyOf(QStringLiteral("/Qml/MainWindow.qml")));
        // The dot segments are resolved before the copy is looked up:
        // Components/Group/../Block.qml has to end at Components/Block.qml in the copy's folder.
        QTest::newRow("document in a folder, not clean")
            << QUrl(QStringLiteral("qrc:/main/Qml/Components/Group/../Block.qml")) << int(I::QmlFile)
            << QUrl::fromLocalFile(copyOf(QStringLiteral("/Qml/Components/Block.qml")));
        QTest::newRow("module qmldir") << QUrl(QStringLiteral("qrc:/main/qmldir")) << int(I::QmldirFile)
                                       << QUrl::fromLocalFile(copyOf(QStringLiteral("/qmldir")));
        // This is the address of the first row with another request type. Only the type decides
        // here, so code that reads or compares a url property still sees the qrc address.
        QTest::newRow("url property keeps its address") << window << int(I::UrlString) << window;
        QTest::newRow("folder without qmldir")
            << QUrl(QStringLiteral("qrc:/main/Qml/Components/qmldir")) << int(I::QmldirFile)
            << QUrl(QStringLiteral("qrc:/main/Qml/Components/qmldir"));
        // With no counterpart in the copy, the request falls back to the address that was asked
        // for and not to a local path that does not exist.
        QTest::newRow("no such document") << QUrl(QStringLiteral("qrc:/main/Qml/Nowhere.qml")) << int(I::QmlFile)
                                          << QUrl(QStringLiteral("qrc:/main/Qml/Nowhere.qml"));
        QTest::newRow("icon") << QUrl(QStringLiteral("qrc:/assets/logo.png")) << int(I::UrlString)
                              << QUrl(QStringLiteral("qrc:/assets/logo.png"));
        // "mainx" begins with "main", so a prefix test that ignored the following slash would
        // wrongly accept this address.
        QTest::newRow("outside the module") << QUrl(QStringLiteral("qrc:/mainx/Qml/MainWindow.qml")) << int(I::QmlFile)
                                            << QUrl(QStringLiteral("qrc:/mainx/Qml/MainWindow.qml"));
        // Once resolved, this path is /etc/x.qml, which lies outside /main. The expected address
        // still has its dots, so a refused url must come back untouched, not even normalised.
        QTest::newRow("escaping the module") << QUrl(QStringLiteral("qrc:/main/../etc/x.qml")) << int(I::QmlFile)
                                             << QUrl(QStringLiteral("qrc:/main/../etc/x.qml"));
        // The path equals that of a module document, but the scheme is file and not qrc, so the
        // path alone must not be enough for a match.
        QTest::newRow("a file") << QUrl::fromLocalFile(QStringLiteral("/main/Qml/MainWindow.qml")) << int(I::QmlFile)
                                << QUrl::fromLocalFile(QStringLiteral("/main/Qml/MainWindow.qml"));
    }

    void interceptsOnlyTheModulesCode()
    {
        QFETCH(QUrl, url);
        QFETCH(int, type);
        QFETCH(QUrl, expected);
        AndroidBranch::Interceptor interceptor;
        QCOMPARE(interceptor.intercept(url, QQmlAbstractUrlInterceptor::DataType(type)), expected);
    }

    // Every shipped document has its current copy, differing only where it asks the platform.
    void copyIsCompleteAndCurrent()
    {
        int documents = 0, asking = 0;
        QDirIterator it(QStringLiteral(":/main/Qml"), {QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Dropping six characters removes ":/main", so ":/main/Qml/MainWindow.qml" becomes
            // "/Qml/MainWindow.qml", the form that copyOf() appends to the folder.
            QFile shipped(path), copy(copyOf(path.mid(6)));
            QVERIFY2(shipped.open(QIODevice::ReadOnly), qPrintable(path));
            QVERIFY2(copy.open(QIODevice::ReadOnly), qPrintable(copy.fileName()));
            QByteArray text = shipped.readAll();
            // This has to be counted before the replacement below, which removes the text being
            // looked for.
            if (text.contains("Qt.platform.os"))
                ++asking;
            // The quotes belong to the replacement, so a test such as Qt.platform.os === "android"
            // becomes "android" === "android". The comparison that follows is byte for byte, so a
            // stale copy or any other edit fails.
            text.replace("Qt.platform.os", "\"android\"");
            QCOMPARE(copy.readAll(), text);
            ++documents;
        }
        // An empty or misplaced resource folder would let the loop pass without comparing
        // anything. These lower bounds make sure that it saw a real set of documents and a real
        // number of replacements.
        QVERIFY(documents > 100);
        QVERIFY(asking > 10);
        QVERIFY(QFile::exists(copyOf(QStringLiteral("/qmldir"))));
    }

    // One document, two engines: only the one with the interceptor sees Android.
    void onlyTheOptedInEngineSeesAndroid()
    {
        QVERIFY(startWindow(this, QSize(400, 300)));
        const QUrl url(QStringLiteral("qrc:/main/Qml/Components/Group/Block.qml"));
        const QVariantMap props{{QStringLiteral("name"), QStringLiteral("n")},
                                {QStringLiteral("source"), QUrl()},
                                {QStringLiteral("props"), QVariantMap()}};
        for (bool android : {false, true}) {
            // A new engine for each pass keeps the document compiled in the first pass, without
            // the interceptor, from being reused in the second.
            QQmlEngine plain;
            plain.rootContext()->setContextProperty(QStringLiteral("mainModel"), mainModel);
            // The interceptor has to be installed before the component is constructed, because
            // construction already starts loading the url.
            if (android)
                QVERIFY(AndroidBranch::install(&plain));
            QQmlComponent component(&plain, url);
            QVERIFY2(component.isReady(), qPrintable(component.errorString()));
            // Declared after the engine and the component, the object is destroyed before both of
            // them.
            std::unique_ptr<QObject> block(component.createWithInitialProperties(props));
            QVERIFY(block);
            QCOMPARE(block->property("android").toBool(), android);
        }
    }

    // The program's window, with every family connected and every page shown,
    // in terminal mode too: nothing of the Android layouts is ever loaded.
    void desktopWindowNeverLoadsTheAndroidDocuments()
    {
        QVERIFY(startWindow(this, QSize(400, 300)));
        Recorder recorder;
        QQmlApplicationEngine app;
        // Added before load(), so that the request for the root document is recorded as well.
        app.addUrlInterceptor(&recorder);
        app.rootContext()->setContextProperty(QStringLiteral("mainModel"), mainModel);
        app.load(QUrl(QStringLiteral("qrc:/main/Qml/MainWindow.qml")));
        // load() returns nothing; a document that fails to load shows only as a missing root
        // object.
        QCOMPARE(app.rootObjects().size(), 1);

        QObject *toolbar = fixture::object(*mainModel, QStringLiteral("mainToolbar"));
        QVERIFY(toolbar);
        const QMetaEnum pages = QMetaEnum::fromType<Enums::LastActivePage>();
        // The flag is the terminal mode for the run. SIM-VELMAR comes twice, first with its normal
        // pages and then with the terminal-only root.
        const QList<QPair<QString, bool>> runs = {{QStringLiteral("SIM-SINO"), false}, {QStringLiteral("SIM-JAVAD"), false},
                                                 {QStringLiteral("SIM-VELMAR"), false}, {QStringLiteral("SIM-MODEM"), false},
                                                 {QStringLiteral("SIM-VELMAR"), true}};
        for (const auto &[port, terminal] : runs) {
            // The mode is changed while nothing is connected, since each pass ends by waiting for
            // the disconnection.
            fixture::setTerminalMode(*mainModel, terminal);
            QVERIFY2(fixture::connectPort(*mainModel, port, 10000), qPrintable(port));
            for (int i = 0; i < pages.keyCount(); ++i) {
                // The enum's values are used, not the index, so they need not be consecutive. Each
                // family is given each page, including pages it may not offer.
                toolbar->setProperty("lastActivePage", pages.value(i));
                // Bindings and loaders that react to the page need the event loop to run before
                // the next page is set.
                QTest::qWait(50);
            }
            QSignalSpy disconnected(mainModel, &models::Main::disconnected);
            mainModel->closeCurrentPort();
            // wait() returns true only for a new emission, so the count is looked at first in case
            // the signal came during the close.
            QVERIFY(disconnected.count() || disconnected.wait(5000));
        }
        fixture::setTerminalMode(*mainModel, false);
        // The recorder saw the page sets and the terminal-only root being loaded.
        for (const QString &view : {"/Sino.qml", "/Javad.qml", "/Velmar.qml", "/VelmarModem.qml", "/TerminalMode.qml"})
            QVERIFY2(recorder.loaded.contains(QStringLiteral("qrc:/main/Qml") + view), qPrintable(view));
        // An idle recorder would pass this check too, which is why the views above must have been
        // found first.
        const QStringList android = recorder.loaded.filter(QStringLiteral("/Android/"));
        QVERIFY2(android.isEmpty(), qPrintable(android.join(u'\n')));
    }
};

QTEST_MAIN(AndroidBranchTest)
#include "tst_androidBranch.moc"

// Renders the program's window (or a gallery document) to a PNG, the way an
// operator would see it: the real start-up, then an optional language, a
// simulated device and a page, then a grab of the window.
#include "AndroidBranch.h"
#include "MainApplication.h"
#include "FirstFrame.h"
#include "ImageDiff.h"
#include "Verdict.h"
#include "Openable.h"
#include "StateWalk.h"

#include <models/Main.h>
#include <models/core/Operation.h>
#include <models/core/Store.h>
#include <models/engine/Device.h>
#include <models/engine/Family.h>
#include <models/link/Link.h>
#include <models/simulation/SimulatedServer.h>
#include <models/simulation/Simulator.h>

#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMetaEnum>
#include <QQmlPropertyMap>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <models/core/Enums.h>

#include <cstdio>
#include <functional>

namespace {

QQuickWindow *mainWindow()
{
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (auto *quick = qobject_cast<QQuickWindow *>(w))
            return quick;
    return nullptr;
}

QObject *mainModel(QQuickWindow *window)
{
    QQmlEngine *engine = qmlEngine(window);
    return engine ? engine->rootContext()->contextProperty(QStringLiteral("mainModel")).value<QObject *>() : nullptr;
}

// Reads a member path such as "collection.language" of the model tree.
QObject *member(QObject *object, const QString &path)
{
    for (const QString &name : path.split(u'.')) {
        if (!object)
            return nullptr;
        object = object->property(name.toUtf8().constData()).value<QObject *>();
    }
    return object;
}

// The source button of the new-connection toolbar (serial port, Bluetooth,
// network) for that Enums::ConnectionSource key, wherever its tab lies.
QQuickItem *sourceButton(QQuickItem *item, int source)
{
    if (!item)
        return nullptr;
    if (openable::sourceButton(item) && item->property("source").toInt() == source)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = sourceButton(child, source))
            return found;
    return nullptr;
}

// Chooses the connection source as an operator does, by its button: the
// button lights up, its page opens and the page that goes says nothing more
// on the status line. The new-connection panel may still be loading. A
// document of the tests' own (--url) may have no such panel: the model's
// source is then set alone.
bool chooseSource(QQuickWindow *window, QObject *model, const char *key, bool programWindow)
{
    const int source = QMetaEnum::fromType<Enums::ConnectionSource>().keyToValue(key);
    QQuickItem *button = sourceButton(window->contentItem(), source);
    for (int waited = 0; !button && waited < (programWindow ? 5000 : 1000); waited += 50) {
        QTest::qWait(50);
        button = sourceButton(window->contentItem(), source);
    }
    if (button)
        return QMetaObject::invokeMethod(button, "clicked");
    if (programWindow) {
        std::fprintf(stderr, "velmar-render: the new-connection panel has no %s button\n", key);
        return false;
    }
    QObject *connection = member(model, QStringLiteral("collection.connection"));
    return connection && connection->setProperty("source", source);
}

// Connects the simulated device of a family ("sino", "javad", "velmar",
// "velmarModem") as an operator would: serial-port source, its port, Connect.
bool connectSimulated(QQuickWindow *window, QObject *model, const QString &family, bool programWindow)
{
    auto *ports = qobject_cast<QQmlPropertyMap *>(member(model, QStringLiteral("collection.connection.port.serialPort.port")));
    if (!ports || !chooseSource(window, model, "SerialPort", programWindow))
        return false;
    const QString port = family == QLatin1String("velmarModem") ? QStringLiteral("SIM-MODEM")
                                                               : QStringLiteral("SIM-") + family.toUpper();
    const int row = int(ports->value(QStringLiteral("values")).toStringList().indexOf(port));
    if (row < 0)
        return false;
    ports->setProperty("index", row);
    QMetaObject::invokeMethod(model, "openNewPort");
    return true;
}

// A recorded stream played back as a device: the family's identity line, then
// the recording without its comment header, quickly and in pieces.
class ReplayLink : public models::Link
{
public:
    ReplayLink(const QString &family, QByteArray recording) : data(std::move(recording))
    {
        while (data.startsWith('#'))
            data.remove(0, data.indexOf('\n') < 0 ? data.size() : data.indexOf('\n') + 1);
        data.prepend(models::Nmea::sentence("GPTXT,01,01,02," + family.toUpper().toLatin1() + " REPLAY"));
    }
    void open() override
    {
        QTimer::singleShot(0, this, [this] {
            emit opened();
            next();
        });
    }
    void write(const QByteArray &) override {}
    void close() override { closed = true; }

private:
    void next()
    {
        if (closed || sent >= data.size())
            return;
        emit received(data.mid(sent, 1024));
        sent += 1024;
        QTimer::singleShot(1, this, [this] { next(); });
    }
    QByteArray data;
    qsizetype sent = 0;
    bool closed = false;
};

// The same over a network link to the simulated device on loopback TCP, as on
// Android, where the connect page offers no serial ports.
bool connectSimulatedOverTcp(QQuickWindow *window, QObject *model, const QString &family, bool programWindow)
{
    auto *network = qobject_cast<QQmlPropertyMap *>(member(model, QStringLiteral("collection.connection.port.network")));
    if (!network || !chooseSource(window, model, "Network", programWindow))
        return false;
    const QString portName = family == QLatin1String("velmarModem") ? QStringLiteral("SIM-MODEM")
                                                                   : QStringLiteral("SIM-") + family.toUpper();
    auto *server = new models::SimulatedServer(model);
    const quint16 port = server->serve(portName);
    if (port == 0)
        return false;
    network->setProperty("host", QStringLiteral("127.0.0.1"));
    network->setProperty("port", QString::number(port));
    QMetaObject::invokeMethod(model, "openNewPort");
    return true;
}

bool connectReplay(QObject *model, const QString &family, const QString &file)
{
    auto *main = qobject_cast<models::Main *>(model);
    QFile capture(file);
    if (!main || !capture.open(QIODevice::ReadOnly))
        return false;
    const QByteArray recording = capture.readAll();
    main->openLink([family, recording] { return new ReplayLink(family, recording); }, QFileInfo(file).fileName());
    return true;
}

// The toolbar page of that name (an Enums::LastActivePage key), -1 if none.
int pageValue(const QString &name)
{
    const QMetaEnum pages = QMetaEnum::fromType<Enums::LastActivePage>();
    return pages.keyToValue(name.toLatin1().constData());
}

// The first visible item of that object name under `item`.
QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

// One step of --action: "click:NAME" clicks the middle of the item named NAME,
// "type:TEXT" types TEXT and presses Return, "key:NAME" presses a key (Up,
// Down, Escape, Return, SelectAll).
bool act(QQuickWindow *window, const QString &action)
{
    const QString kind = action.section(u':', 0, 0);
    const QString arg = action.section(u':', 1);
    if (kind == QLatin1String("click")) {
        QQuickItem *item = findItem(window->contentItem(), arg);
        if (!item)
            return false;
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
        return true;
    }
    if (kind == QLatin1String("type")) {
        for (const QChar c : arg)
            QTest::keyClick(window, c.toLatin1());
        QTest::keyClick(window, Qt::Key_Return);
        return true;
    }
    if (kind == QLatin1String("key")) {
        static const QHash<QString, Qt::Key> keys = {{QStringLiteral("Up"), Qt::Key_Up}, {QStringLiteral("Down"), Qt::Key_Down},
                                                     {QStringLiteral("Escape"), Qt::Key_Escape},
                                                     {QStringLiteral("Return"), Qt::Key_Return}};
        if (arg == QLatin1String("SelectAll")) {
            QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
            return true;
        }
        if (!keys.contains(arg))
            return false;
        QTest::keyClick(window, keys.value(arg));
        return true;
    }
    return false;
}

// A family whose page set is not built yet shows nothing for its pages; a
// page that every page set shares (Satellites, Terminal) is then shown alone
// in the view area, so it can be looked at all the same.
void showCommonPageAlone(QQuickWindow *window, const QString &page)
{
    QObject *view = window->findChild<QObject *>(QStringLiteral("viewLoader"));
    if (!view)
        view = window->contentItem()->findChild<QObject *>(QStringLiteral("viewLoader"));
    if (!view || view->property("item").value<QObject *>())
        return;
    const QUrl url(QStringLiteral("qrc:/main/Qml/%1.qml").arg(page));
    if (!QFile::exists(QLatin1Char(':') + url.path()))
        return;
    std::fprintf(stderr, "velmar-render: this family has no page set yet; showing %s alone\n", qPrintable(url.toString()));
    view->setProperty("source", url);
}

// Another interface font, set before the window's documents load.
void useFonts(const QStringList &files)
{
    QString family;
    for (const QString &file : files) {
        const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file));
        if (families.isEmpty())
            std::fprintf(stderr, "velmar-render: no font in %s\n", qPrintable(file));
        else if (family.isEmpty())
            family = families.first();
    }
    if (family.isEmpty())
        return;
    QFont font = QGuiApplication::font();
    font.setFamilies({family});
    QGuiApplication::setFont(font);
}

// Where every shown item lies and how large it is; `loading` tells whether
// something is still on its way in: a loader or an image loading, a stack
// view between pages, a list or view still moving.
QByteArray layoutOf(QQuickItem *root, bool *loading)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (!item->isVisible())
            return;
        // An item that draws nothing and holds nothing shows nowhere: a
        // list's own highlight, for one, glides after its current row for
        // seconds after the rows moved.
        if (item->flags().testFlag(QQuickItem::ItemHasContents) || !item->childItems().isEmpty()) {
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            const qreal values[] = {box.x(), box.y(), box.width(), box.height(),
                                    item->implicitWidth(), item->implicitHeight(), item->opacity()};
            hash.addData(QByteArrayView(reinterpret_cast<const char *>(values), sizeof values));
        }
        if ((item->inherits("QQuickLoader") || item->inherits("QQuickImageBase")) && item->property("status").toInt() == 2)
            *loading = true; // Loader.Loading, Image.Loading
        if ((item->inherits("QQuickStackView") && item->property("busy").toBool())
            || (item->inherits("QQuickFlickable") && item->property("moving").toBool()))
            *loading = true;
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(root);
    return hash.result();
}

// Whether the connected device has a request of the model's still to answer.
bool deviceWaiting(QObject *model)
{
    const auto *main = qobject_cast<models::Main *>(model);
    const models::Family *family = main ? main->familyModel(main->familyName()) : nullptr;
    return family && family->device() && family->device()->waiting();
}

// Whether an operation of the model tree runs: a transfer that a --call or
// a click started goes on after the step, on the event loop.
bool operationRunning(QObject *model)
{
    if (!model)
        return false;
    const QList<models::Operation *> operations = model->findChildren<models::Operation *>();
    return std::any_of(operations.cbegin(), operations.cend(), [](const models::Operation *o) { return o->running(); });
}

enum class Settling { Still, Moving, Running };

// Waits until the window has settled: for `quietMs` nothing moved, grew or
// shrank, nothing was loading, no request waited for the device and no
// operation ran. What still went on once `deadline` passed first, if
// anything. A loaded machine only makes this take longer.
Settling settle(QQuickWindow *window, QObject *model, int quietMs, const QDeadlineTimer &deadline)
{
    QByteArray last;
    QElapsedTimer still;
    still.start();
    bool running = false;
    while (!deadline.hasExpired()) {
        QTest::qWait(20);
        bool loading = false;
        const QByteArray now = layoutOf(window->contentItem(), &loading);
        running = operationRunning(model);
        if (now != last || loading || running || deviceWaiting(model)) {
            last = now;
            still.restart();
        } else if (still.elapsed() >= quietMs) {
            return Settling::Still;
        }
    }
    return running ? Settling::Running : Settling::Moving;
}

// Compares the image written to `out` with its reference image and tells the
// outcome on standard output: "reference NAME.png: same" or what differs,
// the differences marked in NAME.diff.png.
bool matchesReference(const QImage &image, const QString &out, const QString &referenceFile)
{
    const QFileInfo info(out);
    const QString name = info.fileName();
    const QImage reference(referenceFile);
    QString outcome;
    if (reference.isNull()) {
        outcome = QStringLiteral("no reference image %1").arg(referenceFile);
    } else {
        const imagediff::Result diff = imagediff::compare(reference, image);
        if (!diff.mismatch.isEmpty()) {
            outcome = diff.mismatch;
        } else if (diff.pixels > 0) {
            const QString marked = info.dir().filePath(info.completeBaseName() + QStringLiteral(".diff.png"));
            diff.marked.save(marked);
            outcome = QStringLiteral("%1 pixels differ from %2 within %3x%4+%5+%6, marked in %7")
                          .arg(diff.pixels).arg(referenceFile)
                          .arg(diff.box.width()).arg(diff.box.height()).arg(diff.box.x()).arg(diff.box.y())
                          .arg(marked);
        }
    }
    std::printf("reference %s: %s\n", qPrintable(name), outcome.isEmpty() ? "same" : qPrintable(outcome));
    std::fflush(stdout);
    return outcome.isEmpty();
}

QList<QCommandLineOption> commandLine()
{
    return {
        {QStringLiteral("out"), QStringLiteral("PNG file to write"), QStringLiteral("file")},
        {QStringLiteral("url"), QStringLiteral("window document to load instead of the main window"), QStringLiteral("url")},
        {QStringLiteral("android"), QStringLiteral("the Android phone (412x915) or tablet (1280x800) window (or --size), with the documents as Android sees them, on a screen of exactly the window's size (refused on any other); --connect then goes over loopback TCP"), QStringLiteral("phone|tablet")},
        {QStringLiteral("lang"), QStringLiteral("language index (0 English, 1 Russian)"), QStringLiteral("n")},
        {QStringLiteral("wait"), QStringLiteral("milliseconds to let the device's data gather before the window, once settled, is taken"), QStringLiteral("ms"), QStringLiteral("0")},
        {QStringLiteral("size"), QStringLiteral("window size"), QStringLiteral("WxH")},
        {QStringLiteral("first-frame"), QStringLiteral("print the time to the first frame and the peak memory, then quit")},
        {QStringLiteral("terminal-mode"), QStringLiteral("turn terminal mode on first")},
        {QStringLiteral("connect"), QStringLiteral("connect the simulated device of a family (sino, javad, velmar, velmarModem) as an operator does: the source button of the new-connection panel (serial port; network with --android), the port, Connect"), QStringLiteral("family")},
        {QStringLiteral("replay"), QStringLiteral("with --connect: play a recorded stream back as that family's device instead"), QStringLiteral("file")},
        {QStringLiteral("page"), QStringLiteral("page to show (Connect, Menu, ReceiverParams, Terminal, Satellites, Files, Tools)"), QStringLiteral("name")},
        {QStringLiteral("set"), QStringLiteral("set a member of the model tree below `collection` first, e.g. receiver.sino.parameters.ports.expanded=true (repeatable)"), QStringLiteral("path=value")},
        {QStringLiteral("call"), QStringLiteral("call a method of the model tree with one text argument, e.g. receiver.sino.parameters.base.profile.open=rtcm3_base, or with none when no \"=\" follows (repeatable)"), QStringLiteral("path[=argument]")},
        {QStringLiteral("font"), QStringLiteral("draw the interface with the font of this file (and of the files of its other weights, repeated) in place of the bundled one, to compare fonts"), QStringLiteral("file")},
        {QStringLiteral("check"), QStringLiteral("also report the texts broken mid-word, the texts cut short, the texts something drawn over them hides, those whose letters the edge of a box that clips them cuts and those set closer than a space beside another on one line, and the texts and controls past the window's edge that no view scrolls into sight, on standard output and in a .txt file beside the PNG")},
        {QStringLiteral("walk"), QStringLiteral("check (as --check does) every state an operator reaches from the page as well: each tab; each view scrolled through a viewport at a time, and the views that come into sight as it scrolls; each collapsible section open alone, then all together; every drill-down page, with the views around it scrolled; every dialog, menu or list, opened and closed unanswered; each switch and check box clicked and back, what the click shows walked; each sorting column title clicked each way; on the connect page each source's panel, walked as a page. What can be opened is found in every scrolled position. A fault names its state, a state with a new fault keeps its image as NAME@STEP.png; a text never seen whole and whatever the walk could not reach, open or leave are faults too")},
        {QStringLiteral("action"), QStringLiteral("after the page is shown, in the order given: click:NAME (an item's objectName), type:TEXT (and Return), key:Up|Down|Escape|Return|SelectAll"), QStringLiteral("step")},
        {QStringLiteral("fixed"), QStringLiteral("show the same values at every run, to compare with a reference image: the simulated devices and the device model run on a fixed clock and seed (VELMARGNSS_FIXED_CLOCK), the machine's own serial ports are left out and loopback ports show fixed numbers")},
        {QStringLiteral("reference"), QStringLiteral("compare the image with this reference image (made with --fixed); where a pixel differs by more than a shade, write the image of the differences beside the image as NAME.diff.png and count it a fault"), QStringLiteral("file")},
    };
}

void printHelp(const QList<QCommandLineOption> &options)
{
    std::printf("usage: velmar-render --out FILE [options]\n"
                "exits 0 once the image is written, 4 when it is written but its check (or a\n"
                "step before it) found a fault, 1 when no image was made\n");
    for (const QCommandLineOption &option : options)
        std::printf("  --%s%s\n      %s\n", qPrintable(option.names().constFirst()),
                    option.valueName().isEmpty() ? "" : qPrintable(QStringLiteral(" <") + option.valueName() + u'>'),
                    qPrintable(option.description()));
}

QUrl windowUrl(const QCommandLineParser &parser, const QString &android)
{
    if (parser.isSet(QStringLiteral("url")))
        return QUrl::fromUserInput(parser.value(QStringLiteral("url")), QDir::currentPath());
    return android == QLatin1String("phone")    ? QUrl(QStringLiteral("qrc:/main/Qml/Android/MainWindow.qml"))
           : android == QLatin1String("tablet") ? QUrl(QStringLiteral("qrc:/main/Qml/Android/MainWindow_Tablet.qml"))
                                                : QUrl(QStringLiteral("qrc:/main/Qml/MainWindow.qml"));
}

// The window at the size asked for. On a phone or a tablet the window is the
// screen: its dialogs take the screen's width (Screen.desktopAvailableWidth).
// On a larger screen they would open wider than the window and run off both
// its sides, which no device shows, so such a picture is refused rather than
// drawn. False where it is refused.
bool sizeWindow(QQuickWindow *window, QString size, const QString &android)
{
    if (size.isEmpty() && !android.isEmpty())
        size = android == QLatin1String("phone") ? QStringLiteral("412x915") : QStringLiteral("1280x800");
    if (size.isEmpty())
        return true;
    const QSize wanted(size.section(u'x', 0, 0).toInt(), size.section(u'x', 1, 1).toInt());
    const QSize screen = window->screen() ? window->screen()->size() : QSize();
    if (!android.isEmpty() && screen != wanted) {
        std::fprintf(stderr,
                     "velmar-render: the Android %s window is %dx%d, but the screen is %dx%d; on a phone or a "
                     "tablet the window fills the screen, and its dialogs size themselves to the screen: give it "
                     "a screen of the window's size (xvfb-run -s \"-screen 0 %dx%dx24\", as tools/dev render does)\n",
                     qPrintable(android), wanted.width(), wanted.height(), screen.width(), screen.height(),
                     wanted.width(), wanted.height());
        return false;
    }
    window->resize(wanted);
    return true;
}

// Waits for the window to stand still, and takes it so.
class Settler
{
public:
    // The window is taken once it has stood still this long, counted anew
    // after each step; a page that never settles is taken at the limit.
    static constexpr int quietMs = 400;
    static constexpr int limitMs = 30000;

    Settler(QQuickWindow *window, QObject *model) : window(window), model(model) {}

    // Empty once the window stands still; else what went on past the limit.
    QString settled(int quiet, const QDeadlineTimer &deadline = QDeadlineTimer(limitMs)) const
    {
        switch (settle(window, model, quiet, deadline)) {
        case Settling::Still:
            return {};
        case Settling::Running:
            return QStringLiteral("an operation the model started did not end within %1 ms").arg(limitMs);
        case Settling::Moving:
            break;
        }
        return QStringLiteral("the window did not settle within %1 ms").arg(limitMs);
    }

    // The grab lays out what was still to be laid out: where that moved
    // anything, the window settles again. `fault` tells a window taken
    // still changing.
    QImage grab(int quiet, QString *fault) const
    {
        const QDeadlineTimer deadline(limitMs);
        QImage image;
        for (bool still = false; !still;) {
            *fault = settled(quiet, deadline);
            bool loading = false;
            const QByteArray before = layoutOf(window->contentItem(), &loading);
            image = window->grabWindow();
            still = !fault->isEmpty() || layoutOf(window->contentItem(), &loading) == before;
        }
        return image;
    }

private:
    QQuickWindow *window;
    QObject *model;
};

// What the command line asks of the window before it is taken, in order:
// terminal mode, a device connected, members set, methods called, a page
// shown, steps taken. What the window could not do fails the render, and a
// check names it among its faults.
class Preparation
{
public:
    Preparation(const QCommandLineParser &parser, QQuickWindow *window, QObject *model, const QString &android)
        : parser(parser), window(window), model(model), android(android)
    {
    }

    QStringList faults;

    // False where the device did not connect: nothing is drawn then.
    bool run(const Settler &settler)
    {
        if (parser.isSet(QStringLiteral("terminal-mode")))
            turnTerminalModeOn();
        if (parser.isSet(QStringLiteral("connect")) && model && !connect())
            return false;
        setMembers();
        callMethods();
        showPage();
        for (const QString &step : parser.values(QStringLiteral("action"))) {
            if (const QString fault = settler.settled(Settler::quietMs); !fault.isEmpty())
                fail(fault + QStringLiteral(" before %1").arg(step));
            if (!act(window, step))
                fail(QStringLiteral("could not do %1").arg(step));
        }
        return true;
    }

    void fail(const QString &what)
    {
        std::fprintf(stderr, "velmar-render: %s\n", qPrintable(what));
        faults << what;
    }

private:
    void turnTerminalModeOn()
    {
        auto *mode = qobject_cast<QQmlPropertyMap *>(member(model, QStringLiteral("collection.terminalMode")));
        if (mode)
            mode->insert(QStringLiteral("active"), true);
        else
            fail(QStringLiteral("could not turn terminal mode on: the window has no collection.terminalMode"));
    }

    bool connect()
    {
        const bool programWindow = !parser.isSet(QStringLiteral("url"));
        const QString family = parser.value(QStringLiteral("connect"));
        // A local loop: quitting the application's own would end its windows' rendering.
        QEventLoop waiting;
        QObject::connect(model, SIGNAL(connected()), &waiting, SLOT(quit()));
        QObject::connect(model, SIGNAL(error(QString)), &waiting, SLOT(quit()));
        QTimer::singleShot(15000, &waiting, &QEventLoop::quit);
        bool connected = false;
        const bool opening = parser.isSet(QStringLiteral("replay"))
            ? connectReplay(model, family, parser.value(QStringLiteral("replay")))
            : !android.isEmpty() ? connectSimulatedOverTcp(window, model, family, programWindow)
                                 : connectSimulated(window, model, family, programWindow);
        if (opening) {
            waiting.exec();
            QMetaObject::invokeMethod(model, "isConnected", qReturnArg(connected));
        }
        if (!connected)
            std::fprintf(stderr, "velmar-render: the simulated %s device did not connect\n", qPrintable(family));
        return connected;
    }

    // Model members as an operator would have left them: sections open, a profile chosen.
    void setMembers()
    {
        for (const QString &assignment : parser.values(QStringLiteral("set"))) {
            const QString path = assignment.section(u'=', 0, 0);
            const QString text = assignment.section(u'=', 1);
            QObject *owner = member(model, QStringLiteral("collection.") + path.section(u'.', 0, -2));
            const QVariant value = text == QLatin1String("true") ? QVariant(true)
                                   : text == QLatin1String("false") ? QVariant(false) : QVariant(text);
            if (!owner || !owner->setProperty(path.section(u'.', -1).toUtf8().constData(), value))
                fail(QStringLiteral("could not set %1").arg(path));
        }
    }

    void callMethods()
    {
        for (const QString &call : parser.values(QStringLiteral("call"))) {
            const QString path = call.section(u'=', 0, 0);
            QObject *owner = member(model, QStringLiteral("collection.") + path.section(u'.', 0, -2));
            const QByteArray method = path.section(u'.', -1).toUtf8();
            // Without "=", the method takes nothing (a download started, say).
            const bool called = owner
                && (call.contains(u'=') ? QMetaObject::invokeMethod(owner, method.constData(), Q_ARG(QString, call.section(u'=', 1)))
                                        : QMetaObject::invokeMethod(owner, method.constData()));
            if (!called)
                fail(QStringLiteral("could not call %1").arg(path));
        }
    }

    void showPage()
    {
        if (!parser.isSet(QStringLiteral("page")) || !model)
            return;
        const int page = pageValue(parser.value(QStringLiteral("page")));
        if (page < 0) {
            fail(QStringLiteral("no page %1").arg(parser.value(QStringLiteral("page"))));
            return;
        }
        member(model, QStringLiteral("collection.mainToolbar"))->setProperty("lastActivePage", page);
        if (parser.isSet(QStringLiteral("connect")))
            showCommonPageAlone(window, parser.value(QStringLiteral("page")));
    }

    const QCommandLineParser &parser;
    QQuickWindow *window;
    QObject *model;
    QString android;
};

// The window taken to `out` and, with --check or --walk, checked.
// 0: the image is written and nothing is wrong with it; 1: no image;
// 4: the image is written, but its check or the steps before it found a
// fault (named in NAME.txt with --check or --walk).
int take(const QCommandLineParser &parser, QQuickWindow *window, const Settler &settler, Preparation &preparation)
{
    const QString out = parser.value(QStringLiteral("out"));
    QString unsettled;
    const QImage image = settler.grab(Settler::quietMs, &unsettled);
    if (!unsettled.isEmpty())
        preparation.fail(unsettled);
    QDir().mkpath(QFileInfo(out).absolutePath());
    int result = image.save(out) ? 0 : 1;
    std::fprintf(stderr, "velmar-render: %s %s (%dx%d)\n", result ? "could not write" : "wrote", qPrintable(out),
                 image.width(), image.height());
    if (result == 0 && !preparation.faults.isEmpty())
        result = 4;
    if (result == 0 && parser.isSet(QStringLiteral("reference"))
        && !matchesReference(image, out, parser.value(QStringLiteral("reference"))))
        result = 4;
    if ((!parser.isSet(QStringLiteral("check")) && !parser.isSet(QStringLiteral("walk"))) || result == 1)
        return result;
    const QString opening = QStringLiteral("the page as it opens");
    Verdict verdict;
    for (const QString &fault : std::as_const(preparation.faults))
        verdict.complain(fault, opening);
    verdict.add(textcheck::check(window->contentItem()), opening);
    verdict.measure(window, opening);
    if (parser.isSet(QStringLiteral("walk"))) {
        // A step of the walk changes less than the page's opening, and what
        // waits for the device is told apart (deviceWaiting): a quiet of a
        // few frames tells that its movement, an opening section's, say, is
        // over. The walk settles before it grabs, and names what did not.
        const int quiet = qEnvironmentVariableIntValue("VELMAR_WALK_QUIET_MS") > 0
            ? qEnvironmentVariableIntValue("VELMAR_WALK_QUIET_MS") : 150;
        StateWalk(window, [&] { return settler.settled(quiet); },
                  [&] {
                      QString ignored;
                      return settler.grab(quiet, &ignored);
                  },
                  verdict, out, [](bool on) { models::DeviceStore::hold(on); })
            .run();
    }
    if (!verdict.write(out))
        return 1;
    return verdict.faulty() ? 4 : result;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    const QList<QCommandLineOption> options = commandLine();
    parser.addOptions(options);
    // Before the application: its start-up loads the window.
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        printHelp(options);
        return 0;
    }
    if (!parser.parse(args)) {
        std::fprintf(stderr, "velmar-render: %s\n", qPrintable(parser.errorText()));
        return 2;
    }
    const QString android = parser.value(QStringLiteral("android"));
    if (!android.isEmpty() && android != QLatin1String("phone") && android != QLatin1String("tablet")) {
        std::fprintf(stderr, "velmar-render: --android takes phone or tablet\n");
        return 2;
    }
    if (!parser.isSet(QStringLiteral("out")) && !parser.isSet(QStringLiteral("first-frame"))) {
        std::fprintf(stderr, "velmar-render: --out FILE is required\n");
        return 2;
    }
    // The device model, too, runs as it would on Android (no serial source).
    if (!android.isEmpty())
        qputenv("VELMARGNSS_PLATFORM", "android");
    // Read once, by the device model and the simulation, at their first use.
    if (parser.isSet(QStringLiteral("fixed")))
        qputenv("VELMARGNSS_FIXED_CLOCK", "1");
    const QUrl url = windowUrl(parser, android);
    // Chosen as a returning operator would have it: the window then starts in
    // that language, as on a real start-up.
    if (parser.isSet(QStringLiteral("lang")))
        models::Store::setValue(QStringLiteral("language/index"), parser.value(QStringLiteral("lang")).toInt());
    bool androidServed = true;
    MainApplication app(argc, argv, url, [&](QQmlEngine *engine) {
        useFonts(parser.values(QStringLiteral("font")));
        if (!android.isEmpty())
            androidServed = AndroidBranch::install(engine);
    });
    if (!androidServed)
        return 1;

    QQuickWindow *window = mainWindow();
    if (!window) {
        std::fprintf(stderr, "velmar-render: the window did not load: %s\n", qPrintable(url.toString()));
        return 1;
    }
    if (parser.isSet(QStringLiteral("first-frame"))) {
        bench::reportFirstFrame(window);
        return app.exec();
    }
    if (!sizeWindow(window, parser.value(QStringLiteral("size")), android))
        return 2;

    QObject *model = mainModel(window);
    if (parser.isSet(QStringLiteral("lang")) && model)
        QMetaObject::invokeMethod(member(model, QStringLiteral("collection.language")), "selectLanguage",
                                  Q_ARG(int, parser.value(QStringLiteral("lang")).toInt()));

    const Settler settler(window, model);
    Preparation preparation(parser, window, model, android);
    if (!preparation.run(settler))
        return 3;
    int result = 1;
    QTimer::singleShot(parser.value(QStringLiteral("wait")).toInt(), &app, [&] {
        result = take(parser, window, settler, preparation);
        QCoreApplication::exit(result);
    });
    app.exec();
    return result;
}

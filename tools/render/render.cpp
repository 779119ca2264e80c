// Renders the program's window (or a gallery document) to a PNG, the way an
// operator would see it: the real start-up, then an optional language, a
// simulated device and a page, then a grab of the window.
#include "AndroidBranch.h"
#include "MainApplication.h"
#include "FirstFrame.h"
#include "TextCheck.h"

#include <models/Main.h>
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
#include <QPointer>
#include <QQmlPropertyMap>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <models/core/Enums.h>

#include <cstdio>
#include <algorithm>
#include <functional>
#include <limits>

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
    const QMetaObject *type = item->metaObject();
    const QVariant value = item->property("source");
    if (type->indexOfSignal("showPage()") >= 0 && type->indexOfSignal("clicked()") >= 0
        && value.typeId() == QMetaType::Int && value.toInt() == source)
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
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const qreal values[] = {box.x(), box.y(), box.width(), box.height(),
                                item->implicitWidth(), item->implicitHeight(), item->opacity()};
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(values), sizeof values));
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

// Waits until the window has settled: for `quietMs` nothing moved, grew or
// shrank, nothing was loading and no request waited for the device. False
// once `deadline` passed first. A loaded machine only makes this take longer.
bool settle(QQuickWindow *window, QObject *model, int quietMs, const QDeadlineTimer &deadline)
{
    QByteArray last;
    QElapsedTimer still;
    still.start();
    while (!deadline.hasExpired()) {
        QTest::qWait(20);
        bool loading = false;
        const QByteArray now = layoutOf(window->contentItem(), &loading);
        if (now != last || loading || deviceWaiting(model)) {
            last = now;
            still.restart();
        } else if (still.elapsed() >= quietMs) {
            return true;
        }
    }
    return false;
}

// The texts of the window an operator would read badly, over every state
// the window was checked in: a list in a text file beside the image, each
// fault with the state it was first seen in, and a summary line on standard
// output. A fault seen again in a later state (the same kind, texts and
// items: a row that scrolling moved is the same row) counts once; where one
// state shows it more often than any before, the extra ones count.
class Verdict
{
public:
    // Takes the faults of one state; true where it showed one not seen before
    // that makes render-all fail (a broken, unverified, covered, clipped or
    // crowded text), so that its image is worth keeping.
    bool add(const textcheck::Report &report, const QString &state)
    {
        texts = std::max(texts, report.texts);
        ++states;
        QHash<QString, int> shown;
        bool fresh = false;
        const auto take = [&](const char *kind, const QString &key, const QString &line) {
            const QString id = QLatin1String(kind) + u'\t' + key;
            if (++shown[id] <= most.value(id))
                return;
            most[id] = shown[id];
            lines << Line{QLatin1String(kind), line + QStringLiteral("\tat ") + state};
            ++counts[QLatin1String(kind)];
            fresh = fresh || qstrcmp(kind, "elided") != 0;
        };
        for (const textcheck::Break &broken : report.broken)
            take("broken", broken.shown(), QStringLiteral("broken\t") + broken.shown());
        for (const QString &text : report.elided)
            take("elided", text, QStringLiteral("elided\t") + text);
        for (const QString &text : report.unverified)
            take("unverified", text, QStringLiteral("unverified\t") + text);
        for (const textcheck::Cover &cover : report.covered)
            take("covered", cover.text + u'\t' + cover.by + u'\t' + cover.item,
                 QStringLiteral("covered\t") + cover.text + QStringLiteral("\tunder ") + cover.by + QStringLiteral("\tin ")
                     + cover.item);
        for (const textcheck::Clip &clip : report.clipped)
            take("clipped", clip.text + u'\t' + clip.by + u'\t' + clip.item,
                 QStringLiteral("clipped\t") + clip.text + QStringLiteral("\tby ") + clip.by + QStringLiteral("\tin ")
                     + clip.item);
        for (const textcheck::Crowd &crowd : report.crowded)
            take("crowded", crowd.text + u'\t' + crowd.beside + u'\t' + crowd.item + u'\t' + crowd.besideItem,
                 QStringLiteral("crowded\t") + crowd.text + QStringLiteral("\tbeside ") + crowd.beside + QStringLiteral(", ")
                     + (crowd.gap < 0 ? QStringLiteral("overlapping by %1 px").arg(-crowd.gap, 0, 'f', 1)
                                      : QStringLiteral("%1 px apart").arg(crowd.gap, 0, 'f', 1))
                     + QStringLiteral(" (a space: %1 px)").arg(crowd.space, 0, 'f', 1) + QStringLiteral("\tin ")
                     + crowd.item + QStringLiteral("\tand ") + crowd.besideItem);
        return fresh;
    }

    bool write(const QString &image) const
    {
        const QFileInfo info(image);
        QFile list(info.dir().filePath(info.completeBaseName() + QStringLiteral(".txt")));
        if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            std::fprintf(stderr, "velmar-render: could not write %s\n", qPrintable(list.fileName()));
            return false;
        }
        QTextStream stream(&list);
        // By kind, as a person reads the list; within a kind, as found.
        for (const char *kind : {"broken", "elided", "unverified", "covered", "clipped", "crowded"})
            for (const Line &line : lines)
                if (line.kind == QLatin1String(kind))
                    stream << line.text << '\n';
        const auto count = [this](const char *kind) { return counts.value(QLatin1String(kind)); };
        std::printf("check %s: texts %d broken %d elided %d unverified %d covered %d clipped %d crowded %d states %d\n",
                    qPrintable(info.fileName()), texts, count("broken"), count("elided"), count("unverified"),
                    count("covered"), count("clipped"), count("crowded"), states);
        std::fflush(stdout);
        return true;
    }

private:
    struct Line
    {
        QString kind;
        QString text;
    };
    QList<Line> lines;
    QHash<QString, int> most; // per fault, the most times one state showed it
    QHash<QString, int> counts;
    int texts = 0; // the most texts one state showed
    int states = 0;
};

// The part of an item that the window shows: its box cut by the window and
// by every ancestor that clips; empty where it is hidden.
QRectF shownArea(QQuickItem *item)
{
    if (!item || !item->isVisible() || !item->window())
        return {};
    QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))
        & QRectF(QPointF(0, 0), item->window()->size());
    for (QQuickItem *above = item->parentItem(); above && !area.isEmpty(); above = above->parentItem())
        if (above->clip())
            area &= above->mapRectToScene(above->clipRect());
    return area.width() >= 1 && area.height() >= 1 ? area : QRectF();
}

// The visible items under `root` that `wanted` takes, in the order of the
// item tree.
QList<QQuickItem *> shownItems(QQuickItem *root, const std::function<bool(QQuickItem *)> &wanted)
{
    QList<QQuickItem *> found;
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (!item->isVisible())
            return;
        if (wanted(item) && !shownArea(item).isEmpty())
            found << item;
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    if (root)
        walk(root);
    return found;
}

// What an operator reads on an item: its text, else its first text inside.
QString labelOf(QQuickItem *item)
{
    const QString own = item->property("text").toString().simplified();
    if (!own.isEmpty())
        return own;
    for (QQuickItem *child : item->childItems())
        if (child->isVisible()) {
            const QString inside = labelOf(child);
            if (!inside.isEmpty())
                return inside;
        }
    return {};
}

// A view that holds more than it shows and that an operator can scroll; the
// page views of a swipe view or a tab bar are left to their tabs.
bool scrollable(QQuickItem *item)
{
    if (!item->inherits("QQuickFlickable") || !item->property("interactive").toBool())
        return false;
    QQuickItem *owner = item->parentItem();
    if (owner && owner->inherits("QQuickContainer") && owner->property("contentItem").value<QQuickItem *>() == item)
        return false;
    return item->property("contentHeight").toReal() > item->height() + 1
        || item->property("contentWidth").toReal() > item->width() + 1;
}

// The heading of a collapsible section: an item that tells whether its
// section is `expanded` and that a click anywhere on it toggles.
bool sectionTitle(QQuickItem *item)
{
    const int index = item->metaObject()->indexOfProperty("expanded");
    if (index < 0 || item->metaObject()->property(index).metaType().id() != QMetaType::Bool)
        return false;
    for (QQuickItem *child : item->childItems())
        if (child->inherits("QQuickMouseArea") && child->isEnabled() && child->isVisible()
            && qAbs(child->x()) < 1 && qAbs(child->y()) < 1 && qAbs(child->width() - item->width()) < 1
            && qAbs(child->height() - item->height()) < 1)
            return true;
    return false;
}

QList<QQuickItem *> flickableAncestors(QQuickItem *item)
{
    QList<QQuickItem *> found;
    for (QQuickItem *above = item->parentItem(); above; above = above->parentItem())
        if (above->inherits("QQuickFlickable"))
            found << above;
    return found;
}

// How far a view scrolls along one axis, from its top (or left) end.
struct Axis
{
    const char *position; // contentY or contentX
    qreal start;
    qreal end;
    qreal page;
};

Axis axisOf(QQuickItem *view, bool vertical)
{
    const auto get = [view](const char *name) { return view->property(name).toReal(); };
    if (vertical) {
        const qreal start = get("originY") - get("topMargin");
        return {"contentY", start,
                std::max(start, get("originY") + get("contentHeight") + get("bottomMargin") - view->height()),
                view->height()};
    }
    const qreal start = get("originX") - get("leftMargin");
    return {"contentX", start, std::max(start, get("originX") + get("contentWidth") + get("rightMargin") - view->width()),
            view->width()};
}

// Takes the window through every state an operator reaches from the page as
// shown: each tab of each tab bar, and in each, every view scrolled from its
// top to its end a viewport at a time, and every collapsible section opened
// (and its content scrolled through) and closed again. Each state is checked
// once the window has settled; a state with a fault not seen before keeps
// its image beside the page's, NAME@STEP.png.
class Walk
{
public:
    Walk(QQuickWindow *window, const std::function<QImage()> &grab, Verdict &verdict, const QString &image)
        : window(window), grab(grab), verdict(verdict), image(image)
    {
    }

    void run()
    {
        QElapsedTimer timer;
        timer.start();
        tabs({}, true);
        std::fprintf(stderr, "velmar-render: walked %d states in %lld ms%s\n", step, qint64(timer.elapsed()),
                     step >= maxSteps ? " (stopped at the limit; some states were not looked at)" : "");
    }

private:
    // One walk stays within a few minutes on a loaded machine.
    static constexpr int maxSteps = 240;
    // A view scrolled further than this many viewports is looked at no further.
    static constexpr int maxViewports = 24;

    bool spent() const { return step >= maxSteps; }

    void look()
    {
        if (spent())
            return;
        ++step;
        const QImage shown = grab();
        unsettled = false;
        const QString shot = QFileInfo(image).completeBaseName() + u'@' + QString::number(step) + QStringLiteral(".png");
        QString state = path.join(QStringLiteral(" / "));
        if (state.isEmpty())
            state = QStringLiteral("the page as it opens");
        std::fprintf(stderr, "velmar-render: state %d: %s\n", step, qPrintable(state));
        if (verdict.add(textcheck::check(window->contentItem()), state + QStringLiteral(" [") + shot + u']')
            && !shown.save(QFileInfo(image).dir().filePath(shot)))
            std::fprintf(stderr, "velmar-render: could not write %s\n", qPrintable(shot));
    }

    // Lets what the walk changed without looking settle, before it is used.
    void steady()
    {
        if (unsettled)
            grab();
        unsettled = false;
    }

    void click(QQuickItem *item)
    {
        steady();
        const QRectF area = shownArea(item);
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, area.center().toPoint());
        unsettled = true;
    }

    // Each tab bar in turn, each of its tabs; the tabs of a page a tab shows
    // are walked within that tab.
    void tabs(QList<QPointer<QQuickItem>> walked, bool opening)
    {
        QQuickItem *bar = nullptr;
        for (QQuickItem *found : shownItems(window->contentItem(), [](QQuickItem *i) { return i->inherits("QQuickTabBar"); }))
            if (!walked.contains(found)) {
                bar = found;
                break;
            }
        if (!bar)
            return content(opening);
        walked << bar;
        const QPointer<QQuickItem> guard(bar);
        const int count = bar->property("count").toInt();
        const int current = bar->property("currentIndex").toInt();
        for (int index = 0; index < count && guard && !spent(); ++index) {
            QQuickItem *tab = nullptr;
            QMetaObject::invokeMethod(bar, "itemAt", qReturnArg(tab), index);
            if (!tab)
                continue;
            // A tab the bar has scrolled out of sight is chosen as a swipe would.
            if (shownArea(tab).isEmpty()) {
                bar->setProperty("currentIndex", index);
                unsettled = true;
            } else
                click(tab);
            path << QStringLiteral("tab %1 '%2'").arg(index + 1).arg(labelOf(tab));
            tabs(walked, opening && index == current);
            path.removeLast();
        }
    }

    // The state the tabs left: looked at, its views scrolled through, then
    // each section opened.
    void content(bool alreadyLooked)
    {
        if (!alreadyLooked)
            look();
        const int before = int(sections.size());
        // Sections are found with every other one closed: where one is
        // open, those below it stand elsewhere than they will when it closes.
        noting = true;
        noteSections();
        scrollAll(window->contentItem());
        noting = false;
        for (int i = before; i < sections.size() && !spent(); ++i)
            openSection(i);
        sections.resize(before);
    }

    // Every view under `root` that holds more than it shows, each through.
    void scrollAll(QQuickItem *root)
    {
        QList<QPointer<QQuickItem>> done;
        for (;;) {
            QQuickItem *view = nullptr;
            for (QQuickItem *found : shownItems(root, scrollable))
                if (!done.contains(found)) {
                    view = found;
                    break;
                }
            if (!view || spent())
                return;
            done << view;
            for (const bool vertical : {true, false})
                if (view->property(vertical ? "contentHeight" : "contentWidth").toReal()
                    > (vertical ? view->height() : view->width()) + 1)
                    scroll(view, vertical, [] { return std::numeric_limits<qreal>::max(); });
        }
    }

    // Scrolls a view a viewport at a time (less a fifth, so that a row the
    // edge cut is seen whole in the next) from its top, or from where it
    // stands, to its end or as far as `left` tells, looking at each, then
    // back to where it stood. A list learns its length and where its rows
    // start as it is scrolled: each step is taken from where it stands.
    void scroll(QQuickItem *view, bool vertical, const std::function<qreal()> &left, bool fromHere = false)
    {
        const QPointer<QQuickItem> guard(view);
        const char *position = vertical ? "contentY" : "contentX";
        const QString name = textcheck::describe(view);
        const qreal stood = view->property(position).toReal();
        qreal scrolled = 0;
        if (!fromHere && qAbs(stood - axisOf(view, vertical).start) >= 0.5) {
            view->setProperty(position, axisOf(view, vertical).start);
            path << QStringLiteral("%1 scrolled to its %2").arg(name, vertical ? QStringLiteral("top") : QStringLiteral("left end"));
            look();
            if (noting)
                noteSections();
            path.removeLast();
        }
        for (int viewport = 1; guard && !spent() && viewport < maxViewports; ++viewport) {
            const Axis axis = axisOf(view, vertical);
            const qreal at = view->property(position).toReal();
            const qreal rest = std::min(axis.end - at, left());
            if (rest < 0.5)
                break;
            const qreal by = std::min(rest, std::max<qreal>(1, std::floor(axis.page * 0.8)));
            view->setProperty(position, at + by);
            scrolled += by;
            path << QStringLiteral("%1 scrolled %2 by %3 of %4")
                        .arg(name, vertical ? QStringLiteral("down") : QStringLiteral("across"))
                        .arg(qRound(scrolled))
                        .arg(qRound(scrolled + rest - by));
            look();
            if (noting)
                noteSections();
            path.removeLast();
        }
        if (guard && qAbs(view->property(position).toReal() - stood) >= 0.5) {
            view->setProperty(position, stood);
            unsettled = true;
        }
    }

    // A section is known by its title's text and item, and where it stands
    // in its view; the views it stood in are kept at where they were, to
    // bring it back.
    struct Section
    {
        QString key;
        QString label;
        QList<std::pair<QPointer<QQuickItem>, QPointF>> views; // innermost first
    };
    QList<Section> sections;

    QString keyOf(QQuickItem *title) const
    {
        const QList<QQuickItem *> views = flickableAncestors(title);
        const QPointF at = views.isEmpty() ? title->mapToScene(QPointF())
                                           : title->mapToItem(views.first()->property("contentItem").value<QQuickItem *>(),
                                                              QPointF());
        return QStringLiteral("%1\t%2\t%3,%4").arg(labelOf(title), textcheck::describe(title)).arg(qRound(at.x())).arg(qRound(at.y()));
    }

    void noteSections()
    {
        for (QQuickItem *title : shownItems(window->contentItem(), sectionTitle)) {
            if (title->property("expanded").toBool())
                continue;
            const QString key = keyOf(title);
            if (std::any_of(sections.cbegin(), sections.cend(), [&](const Section &s) { return s.key == key; }))
                continue;
            Section section{key, labelOf(title), {}};
            for (QQuickItem *view : flickableAncestors(title))
                section.views << std::pair{QPointer<QQuickItem>(view),
                                           QPointF(view->property("contentX").toReal(), view->property("contentY").toReal())};
            sections << section;
        }
    }

    // The title of a section, brought into its views' sight: they stand as
    // when it was found, then each scrolls as far as it needs to show it.
    QQuickItem *findSection(const Section &section)
    {
        bool moved = false;
        for (auto view = section.views.crbegin(); view != section.views.crend(); ++view)
            if (view->first && QPointF(view->first->property("contentX").toReal(), view->first->property("contentY").toReal())
                    != view->second) {
                view->first->setProperty("contentX", view->second.x());
                view->first->setProperty("contentY", view->second.y());
                moved = true;
            }
        unsettled = unsettled || moved;
        steady();
        const auto find = [&]() -> QQuickItem * {
            const std::function<QQuickItem *(QQuickItem *)> search = [&](QQuickItem *item) -> QQuickItem * {
                if (!item->isVisible())
                    return nullptr;
                if (sectionTitle(item) && keyOf(item) == section.key)
                    return item;
                for (QQuickItem *child : item->childItems())
                    if (QQuickItem *found = search(child))
                        return found;
                return nullptr;
            };
            return search(window->contentItem());
        };
        QQuickItem *title = find();
        if (!title)
            return nullptr;
        for (QQuickItem *view : flickableAncestors(title)) {
            if (!view->property("interactive").toBool())
                continue;
            const QRectF box = title->mapRectToItem(view, QRectF(0, 0, title->width(), title->height()));
            if (box.top() >= 0 && box.bottom() <= view->height())
                continue;
            const Axis axis = axisOf(view, true);
            view->setProperty("contentY", std::clamp(view->property("contentY").toReal() + box.top(), axis.start, axis.end));
            unsettled = true;
        }
        steady();
        return find();
    }

    void openSection(qsizetype index)
    {
        const Section section = sections.at(index);
        QPointer<QQuickItem> title = findSection(section);
        if (!title || shownArea(title).isEmpty()) {
            std::fprintf(stderr, "velmar-render: the section '%s' could not be brought into sight\n",
                         qPrintable(section.label));
            return;
        }
        click(title);
        path << QStringLiteral("section '%1' open").arg(section.label);
        look();
        // Its content down to its end, as its view scrolls to it; and any
        // view within that holds more than it shows.
        QQuickItem *holder = title ? title->parentItem() : nullptr;
        if (holder) {
            for (QQuickItem *view : flickableAncestors(title)) {
                if (!scrollable(view))
                    continue;
                const QPointer<QQuickItem> section(holder);
                scroll(view, true, [&] {
                    return section ? section->mapRectToItem(view, QRectF(0, 0, section->width(), section->height())).bottom()
                            - view->height()
                                   : 0;
                }, true);
                break;
            }
            scrollAll(holder);
        }
        path.removeLast();
        // Closed again, so that the next section is looked at alone.
        title = findSection(section);
        if (title && title->property("expanded").toBool()) {
            click(title);
            steady();
        }
        if (title && title->property("expanded").toBool())
            std::fprintf(stderr, "velmar-render: the section '%s' did not close\n", qPrintable(section.label));
    }

    QQuickWindow *window;
    std::function<QImage()> grab;
    Verdict &verdict;
    QString image;
    QStringList path;
    int step = 0;
    bool noting = false;
    bool unsettled = false; // changed since the window last settled
};

} // namespace

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    const QList<QCommandLineOption> options{
        {QStringLiteral("out"), QStringLiteral("PNG file to write"), QStringLiteral("file")},
        {QStringLiteral("url"), QStringLiteral("window document to load instead of the main window"), QStringLiteral("url")},
        {QStringLiteral("android"), QStringLiteral("the Android phone (412x915) or tablet (1280x800) window, with the documents as Android sees them; --connect then goes over loopback TCP"), QStringLiteral("phone|tablet")},
        {QStringLiteral("lang"), QStringLiteral("language index (0 English, 1 Russian)"), QStringLiteral("n")},
        {QStringLiteral("wait"), QStringLiteral("milliseconds to let the device's data gather before the window, once settled, is taken"), QStringLiteral("ms"), QStringLiteral("0")},
        {QStringLiteral("size"), QStringLiteral("window size"), QStringLiteral("WxH")},
        {QStringLiteral("first-frame"), QStringLiteral("print the time to the first frame and the peak memory, then quit")},
        {QStringLiteral("terminal-mode"), QStringLiteral("turn terminal mode on first")},
        {QStringLiteral("connect"), QStringLiteral("connect the simulated device of a family (sino, javad, velmar, velmarModem) as an operator does: the source button of the new-connection panel (serial port; network with --android), the port, Connect"), QStringLiteral("family")},
        {QStringLiteral("replay"), QStringLiteral("with --connect: play a recorded stream back as that family's device instead"), QStringLiteral("file")},
        {QStringLiteral("page"), QStringLiteral("page to show (Connect, Menu, ReceiverParams, Terminal, Satellites, Files, Tools)"), QStringLiteral("name")},
        {QStringLiteral("set"), QStringLiteral("set a member of the model tree below `collection` first, e.g. receiver.sino.parameters.ports.expanded=true (repeatable)"), QStringLiteral("path=value")},
        {QStringLiteral("call"), QStringLiteral("call a method of the model tree with one text argument, e.g. receiver.sino.parameters.base.profile.open=rtcm3_base (repeatable)"), QStringLiteral("path=argument")},
        {QStringLiteral("font"), QStringLiteral("draw the interface with the font of this file (and of the files of its other weights, repeated) in place of the bundled one, to compare fonts"), QStringLiteral("file")},
        {QStringLiteral("check"), QStringLiteral("also report the texts broken mid-word, the texts cut short, the texts something drawn over them hides, those whose letters the edge of a box that clips them cuts and those set closer than a space beside another on one line, on standard output and in a .txt file beside the PNG")},
        {QStringLiteral("walk"), QStringLiteral("check (as --check does) every state an operator reaches from the page as well: each tab, each view scrolled through a viewport at a time, each collapsible section open; a fault names its state, and a state with a new fault keeps its image as NAME@STEP.png")},
        {QStringLiteral("action"), QStringLiteral("after the page is shown, in the order given: click:NAME (an item's objectName), type:TEXT (and Return), key:Up|Down|Escape|Return|SelectAll"), QStringLiteral("step")},
    };
    parser.addOptions(options);
    // Before the application: its start-up loads the window.
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        std::printf("usage: velmar-render --out FILE [options]\n");
        for (const QCommandLineOption &option : options)
            std::printf("  --%s%s\n      %s\n", qPrintable(option.names().constFirst()),
                        option.valueName().isEmpty() ? "" : qPrintable(QStringLiteral(" <") + option.valueName() + u'>'),
                        qPrintable(option.description()));
        return 0;
    }
    parser.parse(args);

    const QString android = parser.value(QStringLiteral("android"));
    if (!android.isEmpty() && android != QLatin1String("phone") && android != QLatin1String("tablet")) {
        std::fprintf(stderr, "velmar-render: --android takes phone or tablet\n");
        return 2;
    }
    // The device model, too, runs as it would on Android (no serial source).
    if (!android.isEmpty())
        qputenv("VELMARGNSS_PLATFORM", "android");
    const QUrl url = parser.isSet(QStringLiteral("url"))
        ? QUrl::fromUserInput(parser.value(QStringLiteral("url")), QDir::currentPath())
        : android == QLatin1String("phone")  ? QUrl(QStringLiteral("qrc:/main/Qml/Android/MainWindow.qml"))
        : android == QLatin1String("tablet") ? QUrl(QStringLiteral("qrc:/main/Qml/Android/MainWindow_Tablet.qml"))
                                             : QUrl(QStringLiteral("qrc:/main/Qml/MainWindow.qml"));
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

    QString size = parser.value(QStringLiteral("size"));
    if (size.isEmpty() && !android.isEmpty())
        size = android == QLatin1String("phone") ? QStringLiteral("412x915") : QStringLiteral("1280x800");
    if (!size.isEmpty())
        window->resize(size.section(u'x', 0, 0).toInt(), size.section(u'x', 1, 1).toInt());

    QObject *model = mainModel(window);
    if (parser.isSet(QStringLiteral("lang")) && model)
        QMetaObject::invokeMethod(member(model, QStringLiteral("collection.language")), "selectLanguage",
                                  Q_ARG(int, parser.value(QStringLiteral("lang")).toInt()));

    const QString out = parser.value(QStringLiteral("out"));
    if (out.isEmpty()) {
        std::fprintf(stderr, "velmar-render: --out FILE is required\n");
        return 2;
    }
    if (parser.isSet(QStringLiteral("terminal-mode")) && model)
        if (auto *mode = qobject_cast<QQmlPropertyMap *>(member(model, QStringLiteral("collection.terminalMode"))))
            mode->insert(QStringLiteral("active"), true);
    const auto showPage = [&] {
        if (!parser.isSet(QStringLiteral("page")) || !model)
            return;
        const int page = pageValue(parser.value(QStringLiteral("page")));
        if (page < 0)
            std::fprintf(stderr, "velmar-render: no page %s\n", qPrintable(parser.value(QStringLiteral("page"))));
        else
            member(model, QStringLiteral("collection.mainToolbar"))->setProperty("lastActivePage", page);
    };
    const bool programWindow = !parser.isSet(QStringLiteral("url"));
    if (parser.isSet(QStringLiteral("connect")) && model) {
        // A local loop: quitting the application's own would end its windows' rendering.
        QEventLoop waiting;
        QObject::connect(model, SIGNAL(connected()), &waiting, SLOT(quit()));
        QObject::connect(model, SIGNAL(error(QString)), &waiting, SLOT(quit()));
        QTimer::singleShot(15000, &waiting, &QEventLoop::quit);
        bool connected = false;
        const bool opening = parser.isSet(QStringLiteral("replay"))
            ? connectReplay(model, parser.value(QStringLiteral("connect")), parser.value(QStringLiteral("replay")))
            : !android.isEmpty() ? connectSimulatedOverTcp(window, model, parser.value(QStringLiteral("connect")), programWindow)
                                 : connectSimulated(window, model, parser.value(QStringLiteral("connect")), programWindow);
        if (opening) {
            waiting.exec();
            QMetaObject::invokeMethod(model, "isConnected", qReturnArg(connected));
        }
        if (!connected) {
            std::fprintf(stderr, "velmar-render: the simulated %s device did not connect\n",
                         qPrintable(parser.value(QStringLiteral("connect"))));
            return 3;
        }
    }
    // Model members as an operator would have left them: sections open, a profile chosen.
    for (const QString &assignment : parser.values(QStringLiteral("set"))) {
        const QString path = assignment.section(u'=', 0, 0);
        const QString text = assignment.section(u'=', 1);
        QObject *owner = member(model, QStringLiteral("collection.") + path.section(u'.', 0, -2));
        const QVariant value = text == QLatin1String("true") ? QVariant(true)
                               : text == QLatin1String("false") ? QVariant(false) : QVariant(text);
        if (!owner || !owner->setProperty(path.section(u'.', -1).toUtf8().constData(), value))
            std::fprintf(stderr, "velmar-render: could not set %s\n", qPrintable(path));
    }
    for (const QString &call : parser.values(QStringLiteral("call"))) {
        const QString path = call.section(u'=', 0, 0);
        QObject *owner = member(model, QStringLiteral("collection.") + path.section(u'.', 0, -2));
        if (!owner || !QMetaObject::invokeMethod(owner, path.section(u'.', -1).toUtf8().constData(),
                                                 Q_ARG(QString, call.section(u'=', 1))))
            std::fprintf(stderr, "velmar-render: could not call %s\n", qPrintable(path));
    }
    showPage();
    if (parser.isSet(QStringLiteral("page")) && model && parser.isSet(QStringLiteral("connect")))
        showCommonPageAlone(window, parser.value(QStringLiteral("page")));

    // The window is taken once it has stood still this long, counted anew
    // after each step; a page that never settles is taken at the limit.
    constexpr int quietMs = 400;
    constexpr int settleLimitMs = 30000;
    // A step of the walk changes less than the page's opening, and what
    // waits for the device is told apart (deviceWaiting): a quiet of a few
    // frames tells that its movement, an opening section's, say, is over.
    const int walkQuietMs = qEnvironmentVariableIntValue("VELMAR_WALK_QUIET_MS") > 0
        ? qEnvironmentVariableIntValue("VELMAR_WALK_QUIET_MS") : 150;
    const auto settled = [&](const QDeadlineTimer &deadline, int quiet = -1) {
        if (settle(window, model, quiet < 0 ? quietMs : quiet, deadline))
            return true;
        std::fprintf(stderr, "velmar-render: the window did not settle within %d ms\n", settleLimitMs);
        return false;
    };

    // Each step after the window has settled from the one before.
    for (const QString &step : parser.values(QStringLiteral("action"))) {
        settled(QDeadlineTimer(settleLimitMs));
        if (!act(window, step))
            std::fprintf(stderr, "velmar-render: could not do %s\n", qPrintable(step));
    }

    // The grab lays out what was still to be laid out: where that moved
    // anything, the window settles again.
    const auto grabSettled = [&](int quiet) {
        const QDeadlineTimer deadline(settleLimitMs);
        QImage image;
        for (bool still = false; !still;) {
            const bool waited = settled(deadline, quiet);
            bool loading = false;
            const QByteArray before = layoutOf(window->contentItem(), &loading);
            image = window->grabWindow();
            still = !waited || layoutOf(window->contentItem(), &loading) == before;
        }
        return image;
    };

    int result = 1;
    QTimer::singleShot(parser.value(QStringLiteral("wait")).toInt(), &app, [&] {
        const QImage image = grabSettled(quietMs);
        QDir().mkpath(QFileInfo(out).absolutePath());
        result = image.save(out) ? 0 : 1;
        std::fprintf(stderr, "velmar-render: %s %s (%dx%d)\n", result ? "could not write" : "wrote",
                     qPrintable(out), image.width(), image.height());
        if ((parser.isSet(QStringLiteral("check")) || parser.isSet(QStringLiteral("walk"))) && result == 0) {
            Verdict verdict;
            verdict.add(textcheck::check(window->contentItem()), QStringLiteral("the page as it opens"));
            if (parser.isSet(QStringLiteral("walk")))
                Walk(window, [&] { return grabSettled(walkQuietMs); }, verdict, out).run();
            if (!verdict.write(out))
                result = 1;
        }
        QCoreApplication::exit(result);
    });
    app.exec();
    return result;
}

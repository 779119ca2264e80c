// The main window of the program as an operator starts it, on screens that
// change under it. It opens at its size, and from then on keeps the size and
// place the operator gives it: when the desktop's free area or the window's
// screen changes, it only moves and shrinks as far as it must to lie wholly
// on the free area, and never grows by itself.
//
// Run on an X server (xcb under Xvfb, no window manager, so no frame), whose
// work area the test sets on the root window as a desktop does when a panel
// appears; and on the offscreen platform with three screens side by side
// (tests/native/data/threeScreens.json), between which the window moves and
// which the test turns and takes away as the program runs. Each function
// skips where its platform cannot show what it checks.
#include "MainApplication.h"
#include "ScreenFit.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QQuickWindow>
#include <QRegion>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The offscreen platform sets its screens from a configuration, which its
// native interface reads and changes while the program runs, as a monitor
// plugged, unplugged or turned would. That interface's class is declared only
// among Qt's private headers; its first virtual function of its own, the
// lookup of a function by name, stands here in its place.
class OffscreenNativeInterface : public QObject
{
public:
    virtual void *nativeResourceForIntegration(const QByteArray &resource);
};

// The offscreen platform's function of that name; none elsewhere.
__attribute__((no_sanitize("vptr"))) void *offscreenFunction(const QByteArray &name)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        return nullptr;
    auto *native = reinterpret_cast<OffscreenNativeInterface *>(QGuiApplication::platformNativeInterface());
    return native ? native->nativeResourceForIntegration(name) : nullptr;
}

// The screens of the offscreen platform's configuration as they are now;
// none elsewhere.
QJsonArray offscreenScreens()
{
    const auto read = reinterpret_cast<QJsonObject (*)(void *)>(offscreenFunction("configuration"));
    return read ? read(QGuiApplication::platformNativeInterface()).value(QStringLiteral("screens")).toArray()
                : QJsonArray();
}

bool setOffscreenScreens(const QJsonArray &screens)
{
    const auto read = reinterpret_cast<QJsonObject (*)(void *)>(offscreenFunction("configuration"));
    const auto write = reinterpret_cast<void (*)(const QJsonObject &, void *)>(offscreenFunction("setConfiguration"));
    if (!read || !write)
        return false;
    QJsonObject configuration = read(QGuiApplication::platformNativeInterface());
    configuration.insert(QStringLiteral("screens"), screens);
    write(configuration, QGuiApplication::platformNativeInterface());
    return true;
}

} // namespace

class WindowFitTest : public QObject
{
    Q_OBJECT

    QWindow *window = nullptr;
    QJsonArray screensAtStart;

    static bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

    // What a desktop writes on its root window when a panel appears or goes.
    static bool setWorkArea(const QRect &area)
    {
        const QString value = QStringLiteral("%1, %2, %3, %4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
        return QProcess::execute(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-f"),
                                                           QStringLiteral("_NET_WORKAREA"), QStringLiteral("32c"),
                                                           QStringLiteral("-set"), QStringLiteral("_NET_WORKAREA"), value})
            == 0;
    }

    // The operator's own size and place, as a window manager gives them.
    bool place(const QRect &geometry)
    {
        window->setGeometry(geometry);
        QGuiApplication::sync();
        return QTest::qWaitFor([&] { return window->geometry() == geometry; }, 10000);
    }

    // Where a window manager lets the operator drop the window: the frame
    // goes there, then the platform tells the window the screen it is on now
    // (the offscreen platform leaves that to the window).
    void drop(const QPoint &at, QScreen *screen)
    {
        window->setFramePosition(at);
        window->setScreen(screen);
        QGuiApplication::sync();
    }

    static QScreen *screenNamed(const QString &name)
    {
        for (QScreen *screen : QGuiApplication::screens())
            if (screen->name() == name)
                return screen;
        return nullptr;
    }

    // Lets the program do what it left for later (its window following a
    // new screen, a move it makes then), and the platform tell the window
    // where that put it, before a check of where the window lies: a window
    // that should not move is seen not to, not merely not yet to.
    static bool queuedWorkDone()
    {
        const auto done = std::make_shared<bool>(false);
        QMetaObject::invokeMethod(qApp, [done] { *done = true; }, Qt::QueuedConnection);
        const bool ran = QTest::qWaitFor([done] { return *done; }, 10000);
        QGuiApplication::sync();
        return ran;
    }

    // The configuration's screens with only `name` left, or `name` turned.
    QJsonArray screensOnly(const QString &name) const
    {
        QJsonArray screens;
        for (const QJsonValue &screen : screensAtStart)
            if (screen.toObject().value(QStringLiteral("name")).toString() == name)
                screens.append(screen);
        return screens;
    }
    QJsonArray screensWithTurned(const QString &name) const
    {
        QJsonArray screens;
        for (const QJsonValue &value : screensAtStart) {
            QJsonObject screen = value.toObject();
            if (screen.value(QStringLiteral("name")).toString() == name) {
                const QJsonValue width = screen.value(QStringLiteral("width"));
                screen.insert(QStringLiteral("width"), screen.value(QStringLiteral("height")));
                screen.insert(QStringLiteral("height"), width);
            }
            screens.append(screen);
        }
        return screens;
    }

private slots:
    void initTestCase()
    {
        for (QWindow *w : QGuiApplication::topLevelWindows())
            if (qobject_cast<QQuickWindow *>(w))
                window = w;
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Opened at its size in the middle of the first screen's free area.
        const QRect free = window->screen()->availableGeometry();
        QCOMPARE(window->size(), QSize(1380, 820));
        QVERIFY2((window->frameGeometry().center() - free.center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1 on %2").arg(QDebug::toString(window->frameGeometry()), QDebug::toString(free))));
        screensAtStart = offscreenScreens();
    }

    // The screens as they were, whatever a test did to them.
    void cleanup()
    {
        if (!screensAtStart.isEmpty() && offscreenScreens() != screensAtStart) {
            QVERIFY(setOffscreenScreens(screensAtStart));
            QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens().size(), screensAtStart.size(), 10000);
        }
        if (window->windowStates() != Qt::WindowNoState) {
            window->showNormal();
            QTRY_COMPARE_WITH_TIMEOUT(window->windowStates(), Qt::WindowNoState, 10000);
        }
    }

    void init()
    {
        if (onX11()) {
            const QRect whole = window->screen()->geometry();
            QVERIFY(setWorkArea(whole));
            QTRY_COMPARE_WITH_TIMEOUT(window->screen()->availableGeometry(), whole, 10000);
        }
    }

    // `start`: where the operator put the window; `area`: the work area
    // then; `shown`: where the window lies on it; `restored`: where it lies
    // once the work area is the whole screen again.
    void keepsTheOperatorsSizeAsTheWorkAreaChanges_data()
    {
        QTest::addColumn<QRect>("start");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("shown");
        QTest::addColumn<QRect>("restored");
        const QRect operators(510, 240, 900, 600);
        QTest::newRow("a panel appears below") << operators << QRect(0, 0, 1920, 1040) << operators << operators;
        QTest::newRow("a panel appears over the window") << QRect(510, 10, 900, 600) << QRect(0, 40, 1920, 1040)
                                                         << QRect(510, 40, 900, 600) << QRect(510, 40, 900, 600);
        QTest::newRow("a panel at the right, over the window") << QRect(1000, 240, 900, 600) << QRect(0, 0, 1700, 1080)
                                                               << QRect(800, 240, 900, 600) << QRect(800, 240, 900, 600);
        QTest::newRow("the window at its opening size") << QRect(270, 130, 1380, 820) << QRect(0, 0, 1920, 1040)
                                                        << QRect(270, 130, 1380, 820) << QRect(270, 130, 1380, 820);
        QTest::newRow("a free area smaller than the window") << operators << QRect(100, 100, 800, 500)
                                                             << QRect(100, 100, 800, 500) << QRect(100, 100, 800, 500);
        // The minimum is the free area's then; back on the whole screen it is
        // 640 x 480 again, and the window as large, no larger.
        QTest::newRow("a free area smaller than the minimum") << operators << QRect(0, 0, 600, 400)
                                                              << QRect(0, 0, 600, 400) << QRect(0, 0, 640, 480);
        // No free area at all (the screen is going): nothing changes.
        QTest::newRow("no free area") << operators << QRect(0, 0, 0, 0) << operators << operators;
    }

    void keepsTheOperatorsSizeAsTheWorkAreaChanges()
    {
        if (!onX11())
            QSKIP("the work area is set on an X server");
        QFETCH(QRect, start);
        QFETCH(QRect, area);
        QFETCH(QRect, shown);
        QFETCH(QRect, restored);
        QScreen *screen = window->screen();
        const QRect whole = screen->geometry();
        QVERIFY(place(start));

        QVERIFY(setWorkArea(area));
        const QRect available = whole & area;
        if (!available.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(screen->availableGeometry(), available, 10000);
            QTRY_COMPARE_WITH_TIMEOUT(window->minimumSize(), QSize(640, 480).boundedTo(available.size()), 10000);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(screen->availableGeometry().isEmpty(), 10000);
        }
        QGuiApplication::sync();
        QCOMPARE(window->screen(), screen);
        QCOMPARE(window->geometry(), shown);
        if (!available.isEmpty())
            QVERIFY(available.contains(window->frameGeometry()));

        QVERIFY(setWorkArea(whole));
        QTRY_COMPARE_WITH_TIMEOUT(screen->availableGeometry(), whole, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(window->minimumSize(), QSize(640, 480), 10000);
        QGuiApplication::sync();
        QCOMPARE(window->geometry(), restored);
    }

    // The operator drops the window with its frame's top left corner at `to`
    // and its middle on `screen`. Where all of it lies on what the screens
    // leave free, across two of them too, it stays there at its size;
    // where some of it does not, it lies wholly on that screen's free area,
    // its frame's corner at `at`, its size kept (`size`) or, where the
    // screen is smaller, the whole free area's (no `size`). Dropped back on
    // the first screen, it keeps that size.
    void movingToAnotherScreenOnlyMovesAndShrinks_data()
    {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QSize>("start");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QSize>("size");
        QTest::newRow("a portrait screen with room") << QPoint(2000, 300) << QSize(900, 700) << QStringLiteral("tall")
                                                     << QPoint(2000, 300) << QSize(900, 700);
        QTest::newRow("across two screens") << QPoint(1500, 200) << QSize(900, 700) << QStringLiteral("tall")
                                            << QPoint(1500, 200) << QSize(900, 700);
        QTest::newRow("across two screens, the other one holding its middle")
            << QPoint(1300, 200) << QSize(900, 700) << QStringLiteral("wide") << QPoint(1300, 200) << QSize(900, 700);
        // Above the screens' top edge, part of it lies on no screen: it
        // comes wholly onto the screen its middle is on.
        QTest::newRow("a portrait screen, over its corner") << QPoint(1900, -100) << QSize(900, 700) << QStringLiteral("tall")
                                                            << QPoint(1920, 0) << QSize(900, 700);
        // Below the landscape screen's foot, beside the taller portrait one,
        // no screen lies: the window over that gap, though within the box
        // about all screens, comes wholly onto the screen its middle is on.
        QTest::newRow("a portrait screen, over the gap below its shorter neighbour")
            << QPoint(1500, 1100) << QSize(900, 700) << QStringLiteral("tall") << QPoint(1920, 1100) << QSize(900, 700);
        // The minimum turns with the screen (480 x 640 on a portrait one),
        // and the window, grown to it, still ends on the screen's foot.
        const QMargins frame = window->frameMargins();
        QTest::newRow("a portrait screen, over its foot, the window under its minimum")
            << QPoint(2000, 1400) << QSize(900, 600) << QStringLiteral("tall")
            << QPoint(2000, 1920 - frame.top() - 640 - frame.bottom()) << QSize(900, 640);
        QTest::newRow("a screen smaller than the window") << QPoint(3100, 0) << QSize(1380, 820) << QStringLiteral("small")
                                                          << QPoint(3000, 0) << QSize();
    }

    void movingToAnotherScreenOnlyMovesAndShrinks()
    {
        QScreen *first = screenNamed(QStringLiteral("wide"));
        if (!first)
            QSKIP("the offscreen platform has the three screens");
        QFETCH(QPoint, to);
        QFETCH(QSize, start);
        QFETCH(QString, screen);
        QFETCH(QPoint, at);
        QFETCH(QSize, size);
        QScreen *target = screenNamed(screen);
        QVERIFY(target);
        const QMargins frame = window->frameMargins();
        QVERIFY(place(QRect(QPoint(100, 100) + QPoint(frame.left(), frame.top()), start)));
        QCOMPARE(window->screen(), first);

        drop(to, target);
        QVERIFY(queuedWorkDone());
        const QSize kept = size.isValid() ? size : target->availableGeometry().size().shrunkBy(frame);
        QCOMPARE(window->framePosition(), at);
        QCOMPARE(window->size(), kept);
        QRegion free;
        for (const QScreen *each : QGuiApplication::screens())
            free += each->availableGeometry();
        QVERIFY2(QRegion(window->frameGeometry()).subtracted(free).isEmpty(), qPrintable(QDebug::toString(window->frameGeometry())));

        drop(QPoint(100, 100), first);
        QVERIFY(queuedWorkDone());
        QCOMPARE(window->framePosition(), QPoint(100, 100));
        QCOMPARE(window->size(), kept);
    }

    // The screen under the window taken away (a monitor unplugged), and the
    // one beyond it: the platform puts the window on the one left, where it
    // would lie on no screen, and it comes onto that one's free area at its
    // size, as near to where it was as that allows.
    void aScreenTakenAwayLeavesTheWindowOnTheOneLeft()
    {
        QScreen *first = screenNamed(QStringLiteral("wide"));
        if (!first || screensAtStart.isEmpty())
            QSKIP("the offscreen platform has the three screens and changes them");
        const QMargins frame = window->frameMargins();
        QVERIFY(place(QRect(QPoint(100, 100) + QPoint(frame.left(), frame.top()), QSize(900, 700))));
        drop(QPoint(2000, 300), screenNamed(QStringLiteral("tall")));
        QVERIFY(queuedWorkDone());
        QCOMPARE(window->framePosition(), QPoint(2000, 300));

        QVERIFY(setOffscreenScreens(screensOnly(QStringLiteral("wide"))));
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens(), QList<QScreen *>{first}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(window->screen(), first, 10000);
        const QRect free = first->availableGeometry();
        QTRY_VERIFY2_WITH_TIMEOUT(free.contains(window->frameGeometry()),
                                  qPrintable(QDebug::toString(window->frameGeometry()) + QDebug::toString(free)), 10000);
        QVERIFY(queuedWorkDone());
        QCOMPARE(window->size(), QSize(900, 700));
        QCOMPARE(window->frameGeometry().right(), free.right());
        QCOMPARE(window->framePosition().y(), 300);
    }

    // A maximized window is the window manager's: when its screen turns, the
    // program neither fits nor moves it, and it stays maximized; made normal
    // again, it is where the operator had it. The offscreen platform keeps a
    // maximized window's geometry whatever the program asks of it, so that
    // the program asks nothing is seen in the decision itself, below.
    void aMaximizedWindowStaysSoWhenItsScreenTurns()
    {
        QScreen *first = screenNamed(QStringLiteral("wide"));
        if (!first || screensAtStart.isEmpty())
            QSKIP("the offscreen platform has the three screens and changes them");
        const QRect operators = QRect(QPoint(300, 200) + QPoint(window->frameMargins().left(), window->frameMargins().top()),
                                      QSize(900, 700));
        QVERIFY(place(operators));
        window->showMaximized();
        QTRY_COMPARE_WITH_TIMEOUT(window->windowStates(), Qt::WindowMaximized, 10000);
        QVERIFY(queuedWorkDone());
        const QRect maximized = window->geometry();

        QVERIFY(setOffscreenScreens(screensWithTurned(QStringLiteral("wide"))));
        QTRY_COMPARE_WITH_TIMEOUT(first->geometry(), QRect(0, 0, 1080, 1920), 10000);
        QVERIFY(queuedWorkDone());
        QCOMPARE(window->windowStates(), Qt::WindowMaximized);
        QCOMPARE(window->geometry(), maximized);

        QVERIFY(setOffscreenScreens(screensAtStart));
        QTRY_COMPARE_WITH_TIMEOUT(first->geometry(), QRect(0, 0, 1920, 1080), 10000);
        QVERIFY(queuedWorkDone());
        QCOMPARE(window->windowStates(), Qt::WindowMaximized);
        window->showNormal();
        QTRY_COMPARE_WITH_TIMEOUT(window->windowStates(), Qt::WindowNoState, 10000);
        QVERIFY(queuedWorkDone());
        QCOMPARE(window->geometry(), operators);
    }

    // Where fit() puts a window in `states`, now at `geometry` with `margins`
    // of frame, that is to have `size` on a screen whose free part is
    // `screen`: `placed`, or nowhere (a null rectangle) where it leaves the
    // window alone. A maximized or full-screen window is left alone, which
    // the offscreen platform cannot show above: it keeps such a window's
    // geometry whatever the program asks.
    void fittingPlacesOnlyWhatTheWindowManagerDoesNot_data()
    {
        QTest::addColumn<Qt::WindowStates>("states");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("placed");
        const QRect operators(100, 100, 900, 700);
        const QMargins frame(5, 30, 5, 5);
        const QRect landscape(0, 0, 1920, 1040);
        QTest::newRow("a window in the middle of the free part, its frame too")
            << Qt::WindowStates() << operators << frame << QSize(1380, 820) << landscape << QRect(270, 122, 1380, 820);
        QTest::newRow("a frame larger than the free part, from its top left")
            << Qt::WindowStates() << operators << frame << QSize(1024, 600) << QRect(3000, 0, 1024, 600)
            << QRect(3005, 30, 1024, 600);
        QTest::newRow("no free part: sized where it is")
            << Qt::WindowStates() << operators << frame << QSize(1380, 820) << QRect() << QRect(100, 100, 1380, 820);
        QTest::newRow("a maximized window")
            << Qt::WindowStates(Qt::WindowMaximized) << QRect(0, 0, 1920, 1040) << QMargins() << QSize(1380, 820)
            << landscape << QRect();
        QTest::newRow("a maximized window whose screen turns")
            << Qt::WindowStates(Qt::WindowMaximized) << QRect(0, 0, 1920, 1040) << QMargins() << QSize(820, 1380)
            << QRect(0, 0, 1080, 1880) << QRect();
        QTest::newRow("a maximized window, minimized")
            << (Qt::WindowMaximized | Qt::WindowMinimized) << QRect(0, 0, 1920, 1040) << QMargins() << QSize(1380, 820)
            << landscape << QRect();
        QTest::newRow("a full-screen window")
            << Qt::WindowStates(Qt::WindowFullScreen) << QRect(0, 0, 1920, 1080) << QMargins() << QSize(1380, 820)
            << landscape << QRect();
    }

    void fittingPlacesOnlyWhatTheWindowManagerDoesNot()
    {
        QFETCH(Qt::WindowStates, states);
        QFETCH(QRect, geometry);
        QFETCH(QMargins, margins);
        QFETCH(QSize, size);
        QFETCH(QRect, screen);
        QFETCH(QRect, placed);
        QCOMPARE(ScreenFit::placement(states, geometry, margins, size, screen).value_or(QRect()), placed);
    }
};

int main(int argc, char *argv[])
{
    // A fresh data and settings folder, as on a first start.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    MainApplication app(argc, argv);
    WindowFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowFit.moc"

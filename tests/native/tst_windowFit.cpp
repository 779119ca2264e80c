// The main window of the program as an operator starts it, on screens that
// change under it. It opens at its size, and from then on keeps the size and
// place the operator gives it: when the desktop's free area or the window's
// screen changes, it only moves and shrinks as far as it must to lie wholly
// on the free area, and never grows by itself.
//
// Run on an X server (xcb under Xvfb, no window manager, so no frame), whose
// work area the test sets on the root window as a desktop does when a panel
// appears; and on the offscreen platform with three screens side by side
// (tests/native/data/threeScreens.json), between which the window moves.
// Each function skips where its platform cannot show what it checks.
#include "MainApplication.h"

#include <QProcess>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

class WindowFitTest : public QObject
{
    Q_OBJECT

    QWindow *window = nullptr;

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
    // and its middle on `screen`: it lies wholly on that screen's free area,
    // its frame's corner at `at`, its size kept (`size`) or, where the screen
    // is smaller, the whole free area's (no `size`). Dropped back on the
    // first screen, it keeps that size.
    void movingToAnotherScreenOnlyMovesAndShrinks_data()
    {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QSize>("start");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QSize>("size");
        QTest::newRow("a portrait screen with room") << QPoint(2000, 300) << QSize(900, 700) << QStringLiteral("tall")
                                                     << QPoint(2000, 300) << QSize(900, 700);
        QTest::newRow("a portrait screen, over its corner") << QPoint(1900, -100) << QSize(900, 700) << QStringLiteral("tall")
                                                            << QPoint(1920, 0) << QSize(900, 700);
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
        const QRect free = target->availableGeometry();
        QTRY_VERIFY2_WITH_TIMEOUT(free.contains(window->frameGeometry()),
                                  qPrintable(QDebug::toString(window->frameGeometry()) + QDebug::toString(free)), 10000);
        QCOMPARE(window->framePosition(), at);
        const QSize kept = size.isValid() ? size : free.size().shrunkBy(frame);
        QCOMPARE(window->size(), kept);

        drop(QPoint(100, 100), first);
        QCOMPARE(window->framePosition(), QPoint(100, 100));
        QCOMPARE(window->size(), kept);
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

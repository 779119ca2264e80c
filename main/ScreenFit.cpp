#include "ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QWindow>

namespace {

bool isLandscape(const QScreen *screen)
{
    return screen->geometry().width() > screen->geometry().height();
}

bool isPlacedByTheWindowManager(Qt::WindowStates states)
{
    return states & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

} // namespace

ScreenFit::ScreenFit(QWindow *window) : QObject(window), window(window)
{
    connect(window, &QWindow::screenChanged, this, &ScreenFit::follow);
    // The window may lie across several screens: what any of them leaves
    // free may change whether it lies on the free area.
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &ScreenFit::watch);
    // Checked once the screen is gone and its windows have moved to another.
    connect(qGuiApp, &QGuiApplication::screenRemoved, this,
            [this] { QMetaObject::invokeMethod(this, &ScreenFit::contain, Qt::QueuedConnection); });
    // The frame is known once the platform has made the window, on some
    // platforms only once it is shown and framed.
    window->installEventFilter(this);
    follow(window->screen());
}

ScreenFit *ScreenFit::qmlAttachedProperties(QObject *object)
{
    auto *window = qobject_cast<QWindow *>(object);
    return window ? new ScreenFit(window) : nullptr;
}

void ScreenFit::setPreferredSize(QSize size)
{
    if (size == preferred)
        return;
    preferred = size;
    // Until the window is fitted, it has that size at once: its pages are
    // laid out once, at the size they open with, and not again at fit().
    if (window && !fitted)
        window->resize(fitting());
    emit preferredSizeChanged();
}

QSize ScreenFit::fitting() const
{
    return free.isEmpty() ? preferred : preferred.boundedTo(free.size());
}

void ScreenFit::fit()
{
    if (!window)
        return;
    // Made now, so that the platform can tell the frame before the window is placed.
    window->create();
    update();
    fitted = true;
    const QRect screen = window->screen() ? window->screen()->availableGeometry() : QRect();
    const QMargins margins = window->frameMargins();
    const std::optional<QRect> placed = placement(window->windowStates(), window->geometry(), margins, fitting(), screen);
    if (!placed)
        return;
    window->resize(placed->size());
    // Its frame is placed rather than the window: where the platform does
    // not know the frame yet, the window manager still puts its corner there.
    if (!screen.isEmpty())
        window->setFramePosition(placed->topLeft() - QPoint(margins.left(), margins.top()));
}

std::optional<QRect> ScreenFit::placement(Qt::WindowStates states, const QRect &geometry, const QMargins &margins,
                                       QSize size, const QRect &screen)
{
    if (isPlacedByTheWindowManager(states))
        return std::nullopt;
    if (screen.isEmpty())
        return QRect(geometry.topLeft(), size);
    const QSize outer = size.grownBy(margins);
    return QRect(QPoint(screen.x() + qMax(0, (screen.width() - outer.width()) / 2) + margins.left(),
                        screen.y() + qMax(0, (screen.height() - outer.height()) / 2) + margins.top()),
                 size);
}

bool ScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::PlatformSurface:
    case QEvent::Expose:
    case QEvent::Move:
        if (update())
            contain();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ScreenFit::watch(QScreen *watched)
{
    connect(watched, &QScreen::availableGeometryChanged, this, [this] {
        update();
        contain();
    });
}

void ScreenFit::follow(QScreen *next)
{
    disconnect(turnConnection);
    screen = next;
    if (next) {
        screenLandscape = isLandscape(next);
        turnConnection = connect(next, &QScreen::geometryChanged, this, &ScreenFit::turn);
    }
    update();
    // Once the window's own bindings have followed the screen as well: its
    // minimum size turns with the screen, and the window grows to it.
    QMetaObject::invokeMethod(this, &ScreenFit::contain, Qt::QueuedConnection);
}

void ScreenFit::turn()
{
    if (!screen || isLandscape(screen) == screenLandscape)
        return;
    screenLandscape = !screenLandscape;
    // The preferred size turns with the screen through the window's own
    // bindings, which may hear of the turn only after this.
    if (fitted)
        QMetaObject::invokeMethod(
            this, [this, turned = screen] {
                if (window && turned && window->screen() == turned)
                    fit();
            },
            Qt::QueuedConnection);
}

bool ScreenFit::update()
{
    if (!window || !window->screen())
        return false;
    const QRect area = window->screen()->availableGeometry() - window->frameMargins();
    if (area.isEmpty() || area == free)
        return false;
    free = area;
    emit areaChanged();
    return true;
}

void ScreenFit::contain()
{
    if (!fitted || !window || !window->screen() || isPlacedByTheWindowManager(window->windowStates()))
        return;
    // Where the operator put it, across screens or not, it stays while all
    // of it lies on what the screens leave free.
    QRegion freeOfAll;
    for (const QScreen *each : QGuiApplication::screens())
        freeOfAll += each->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (QRegion(frame).subtracted(freeOfAll).isEmpty())
        return;
    // Read now, not the last area kept: the screen it lies on may be new.
    const QRect area = window->screen()->availableGeometry() - window->frameMargins();
    if (area.isEmpty())
        return;
    const QRect now = window->geometry();
    const QSize size = now.size().boundedTo(area.size());
    const QRect within(QPoint(qBound(area.left(), now.x(), area.x() + area.width() - size.width()),
                              qBound(area.top(), now.y(), area.y() + area.height() - size.height())),
                       size);
    if (within != now)
        window->setGeometry(within);
}

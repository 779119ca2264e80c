#include "ScreenFit.h"

#include <QEvent>
#include <QScreen>
#include <QWindow>

namespace {

bool isLandscape(const QScreen *screen)
{
    return screen->geometry().width() > screen->geometry().height();
}

} // namespace

ScreenFit::ScreenFit(QWindow *window) : QObject(window), window(window)
{
    connect(window, &QWindow::screenChanged, this, &ScreenFit::follow);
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
    window->resize(fitting());
    fitted = true;
    const QRect screen = window->screen() ? window->screen()->availableGeometry() : QRect();
    if (screen.isEmpty())
        return;
    const QSize outer = window->size().grownBy(window->frameMargins());
    window->setFramePosition(QPoint(screen.x() + qMax(0, (screen.width() - outer.width()) / 2),
                                    screen.y() + qMax(0, (screen.height() - outer.height()) / 2)));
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

void ScreenFit::follow(QScreen *next)
{
    disconnect(areaConnection);
    disconnect(turnConnection);
    screen = next;
    if (next) {
        screenLandscape = isLandscape(next);
        areaConnection = connect(next, &QScreen::availableGeometryChanged, this, [this] {
            if (update())
                contain();
        });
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
    if (!fitted || !window || free.isEmpty() || (window->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QRect now = window->geometry();
    const QSize size = now.size().boundedTo(free.size());
    const QRect within(QPoint(qBound(free.left(), now.x(), free.x() + free.width() - size.width()),
                              qBound(free.top(), now.y(), free.y() + free.height() - size.height())),
                       size);
    if (within != now)
        window->setGeometry(within);
}

#include "ScreenFit.h"

#include <QEvent>
#include <QScreen>
#include <QWindow>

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

void ScreenFit::centre()
{
    if (!window || !window->screen())
        return;
    // Made now, so that the platform can tell the frame before the window is placed.
    window->create();
    update();
    const QRect screen = window->screen()->availableGeometry();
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
        update();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ScreenFit::follow(QScreen *screen)
{
    disconnect(screenConnection);
    if (screen)
        screenConnection = connect(screen, &QScreen::availableGeometryChanged, this, &ScreenFit::update);
    update();
}

void ScreenFit::update()
{
    const QRect area = window && window->screen() ? window->screen()->availableGeometry() - window->frameMargins() : QRect();
    if (area == free)
        return;
    free = area;
    emit areaChanged();
}

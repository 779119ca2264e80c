#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QRect>

class QScreen;
class QWindow;

// Where a window may lie on its screen, for a window that opens at its
// preferred size only where its screen leaves room for it. Attached to a
// window: `area` is the part of the window's screen that panels and docks
// leave free (QScreen::availableGeometry), less the window's own frame as
// far as the platform has told it, so a window of that size, frame included,
// fits; `centre()` puts the window's frame in the middle of that part, and
// where the window is larger, at its top left corner, so the title bar and
// both ends of the window stay on the screen.
class ScreenFit : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ScreenFit is attached to a window")
    QML_ATTACHED(ScreenFit)

    Q_PROPERTY(QRect area READ area NOTIFY areaChanged)

public:
    explicit ScreenFit(QWindow *window);

    static ScreenFit *qmlAttachedProperties(QObject *object);

    QRect area() const { return free; }

    Q_INVOKABLE void centre();

signals:
    void areaChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QScreen *screen);
    void update();

    QPointer<QWindow> window;
    QMetaObject::Connection screenConnection;
    QRect free;
};

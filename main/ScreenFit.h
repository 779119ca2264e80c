#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QRect>
#include <QSize>

#include <optional>

class QScreen;
class QWindow;

// Where a window lies on its screen, for a window that opens at its preferred
// size only where its screen leaves room for it, and from then on keeps the
// size and place the operator gives it. Attached to a window:
// - `area` is the part of the window's screen that panels and docks leave
//   free (QScreen::availableGeometry), less the window's own frame as far as
//   the platform has told it, so a window of that size, frame included, fits.
//   While the window has no screen, or its screen leaves nothing free (all
//   outputs gone for a moment), it keeps the last area it had.
// - `fit()` gives the window `preferredSize`, or `area` where that is smaller,
//   and puts its frame in the middle of the free part of the screen.
// - Once fitted, the window stays where the operator puts it, across
//   screens too, while all of its frame lies on the part the screens leave
//   free taken together. Only when some of it no longer does (a screen gone,
//   a panel over it, a smaller screen) does it move and shrink to lie wholly
//   within the free part of its own screen, read at that moment; it never
//   grows by itself. A screen that turns (its longer side changes) fits the
//   window afresh, once the new `preferredSize` is known; moving to another
//   screen never does.
// - A maximized or full-screen window is the window manager's to place:
//   neither fitted nor moved, also when its screen turns.
class ScreenFit : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ScreenFit is attached to a window")
    QML_ATTACHED(ScreenFit)

    Q_PROPERTY(QRect area READ area NOTIFY areaChanged)
    Q_PROPERTY(QSize preferredSize READ preferredSize WRITE setPreferredSize NOTIFY preferredSizeChanged)

public:
    explicit ScreenFit(QWindow *window);

    static ScreenFit *qmlAttachedProperties(QObject *object);

    QRect area() const { return free; }
    QSize preferredSize() const { return preferred; }
    void setPreferredSize(QSize size);

    Q_INVOKABLE void fit();

    // What fit() does to a window in `states`, now at `geometry` with
    // `margins` of frame about it, that is to have `size` on a screen whose
    // free part is `screen`: the geometry it gives the window, its frame in
    // the middle of that free part (from its top left where the frame is
    // larger), or only the size where the screen leaves nothing free. None
    // for a window the window manager places, which fit() leaves alone.
    // Seen from outside the library, which hides all else, for its test.
    Q_DECL_EXPORT static std::optional<QRect> placement(Qt::WindowStates states, const QRect &geometry, const QMargins &margins,
                                       QSize size, const QRect &screen);

signals:
    void areaChanged();
    void preferredSizeChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QScreen *screen);
    void follow(QScreen *screen);
    void turn();
    bool update();
    void contain();
    // The preferred size, or the free area where that is smaller.
    QSize fitting() const;

    QPointer<QWindow> window;
    QPointer<QScreen> screen;
    QMetaObject::Connection turnConnection;
    bool screenLandscape = false;
    bool fitted = false;
    QRect free;
    QSize preferred;
};

#include <models/core/LanguageWatch.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace models {

LanguageWatch *LanguageWatch::instance()
{
    static QPointer<LanguageWatch> watch;
    auto *app = QCoreApplication::instance();
    if (!watch && app) {
        watch = new LanguageWatch(app);
        app->installEventFilter(watch);
    }
    return watch;
}

bool LanguageWatch::eventFilter(QObject *watched, QEvent *event)
{
    // A translator installed or removed sends LanguageChange to the application object.
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
        emit changed();
    return false;
}

} // namespace models

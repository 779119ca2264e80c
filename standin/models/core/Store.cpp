/*
 * Keeps named values in one ini file, opened on first use and shared by the three calls.
 */
#include <models/core/Store.h>

#include <settings/AppPath.h>

#include <QSettings>

namespace models::Store {

namespace {
QSettings &store()
{
    static QSettings settings(settings::AppPath::root(QStringLiteral("models.ini")), QSettings::IniFormat);
    return settings;
}
} // namespace

QVariant value(const QString &key, const QVariant &fallback) { return store().value(key, fallback); }

void setValue(const QString &key, const QVariant &value)
{
    store().setValue(key, value);
    // Written out at once, so the value survives an abrupt end of the program.
    store().sync();
}

void remove(const QString &key)
{
    store().remove(key);
    store().sync();
}

} // namespace models::Store

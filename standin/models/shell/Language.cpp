#include <models/shell/Language.h>
#include <models/core/Store.h>

#include <QCoreApplication>
#include <QLocale>

namespace models {

namespace {
const char *const catalogues[] = {":/i18n/main_en.qm", ":/i18n/main_ru.qm"};
// Sizes, dates and numbers are written as the interface language writes them,
// whatever the system's own locale.
const QLocale locales[] = {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Russian, QLocale::Russia)};
}

Language::Language(QObject *parent) : QAbstractListModel(parent)
{
    selectLanguage(Store::value(QStringLiteral("language/index"), 0).toInt());
}

QStringList Language::list() const
{
    return {QStringLiteral("English"), QStringLiteral("Русский")};
}

void Language::selectLanguage(int index)
{
    if (index < 0 || index >= int(std::size(catalogues)) || index == current)
        return;
    // Before the catalogue: what retranslates on its change (the application's
    // appLanguageChanged among it) formats anew, and reads the new `locale`.
    QLocale::setDefault(locales[index]);
    current = index;
    QCoreApplication::removeTranslator(&translator);
    // English is the source language: its catalogue may well be empty.
    if (translator.load(QLatin1String(catalogues[index])))
        QCoreApplication::installTranslator(&translator);
    else if (index != 0)
        qWarning() << "cannot load the catalogue" << catalogues[index];
    Store::setValue(QStringLiteral("language/index"), index);
    emit indexChanged();
}

QString Language::localeName() const
{
    return current >= 0 ? locales[current].name() : QLocale().name();
}

int Language::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant Language::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count() || role != Qt::UserRole)
        return {};
    return list().at(index.row());
}

QHash<int, QByteArray> Language::roleNames() const
{
    return {{Qt::UserRole, "name"}};
}

} // namespace models

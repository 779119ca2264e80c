#include <models/shell/Language.h>
#include <models/core/Store.h>

#include <QCoreApplication>

namespace models {

namespace {
const char *const catalogues[] = {":/i18n/main_en.qm", ":/i18n/main_ru.qm"};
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
    QCoreApplication::removeTranslator(&translator);
    // English is the source language: its catalogue may well be empty.
    if (translator.load(QLatin1String(catalogues[index])))
        QCoreApplication::installTranslator(&translator);
    else if (index != 0)
        qWarning() << "cannot load the catalogue" << catalogues[index];
    current = index;
    Store::setValue(QStringLiteral("language/index"), index);
    emit indexChanged();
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

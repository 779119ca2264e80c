#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QTranslator>

namespace models {

// The interface language, a list model with the role `name`: choosing a row
// installs the matching catalogue from /i18n/, which makes the application
// retranslate everything shown.
class Language : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList list READ list CONSTANT)
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(int index READ currentIndex NOTIFY indexChanged)
    // The locale of the current language, as Qt.locale() takes it ("ru_RU"):
    // bindings that format sizes, dates or numbers follow it.
    Q_PROPERTY(QString locale READ localeName NOTIFY indexChanged)
public:
    explicit Language(QObject *parent = nullptr);

    QStringList list() const;
    int count() const { return int(list().size()); }
    int currentIndex() const { return current; }
    QString localeName() const;
    Q_INVOKABLE void selectLanguage(int index);
    // Whether the language of that row is the current one.
    Q_INVOKABLE bool languageSelected(int index) const { return index == current; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void indexChanged();

private:
    QTranslator translator;
    int current = -1;
};

} // namespace models

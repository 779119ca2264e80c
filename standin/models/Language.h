#pragma once

#include <QObject>
#include <QStringList>
#include <QTranslator>

namespace models {

// The interface language: installs the matching catalogue from /i18n/, which
// makes the application retranslate everything shown.
class Language : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList list READ list CONSTANT)
    Q_PROPERTY(int index READ index NOTIFY languageSelected)
public:
    explicit Language(QObject *parent = nullptr);

    QStringList list() const;
    int index() const { return current; }
    Q_INVOKABLE void selectLanguage(int index);

signals:
    void languageSelected(int index);

private:
    QTranslator translator;
    int current = -1;
};

} // namespace models

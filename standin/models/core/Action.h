#pragma once

#include <QJsonObject>
#include <QObject>
#include <QStringList>

namespace models {

class Family;

// A device command the interface starts: remove a file, stop a recording
// slot, reset the receiver. It goes out as a set of its key with the value it
// is given and ends with the device's answer, refusal or silence; after an
// answer the members it changes (`reread`: keys of lists and parameters) are
// read again, so the views show the device's new state.
//
// Data: `key`, `reread` (keys), `required` (an empty value is not sent),
// `errorText` (status-line text of a refusal or silence; %1 is the value).
class Action : public QObject
{
    Q_OBJECT
public:
    Action(const QJsonObject &json, QObject *parent, const QString &context);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    QString key() const { return deviceKey; }

    // Sends the command; false when it could not go (no device, a value the
    // protocol cannot carry, an empty value where one is required).
    Q_INVOKABLE bool process(const QString &value = QStringLiteral("1"));

signals:
    void done(const QString &value);
    void failed(const QString &value, const QString &reason);

private:
    void fail(const QString &value, const QString &reason);

    Family *family = nullptr;
    QString deviceKey;
    QStringList reread;
    bool required = false;
    QString errorText;
};

} // namespace models

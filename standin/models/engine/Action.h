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
// Data: `key`, `value` (what process() sends without one; "1"), `reread`
// (keys), `required` (an empty value is not sent), `errorText` (status-line
// text of a refusal, and of a silence unless `timeoutText` gives one; %1 is
// the value), `refusedText` (a refusal's text instead, %1 the device's
// reason), `offlineText` (told when no device is connected), `quiet` (its
// ends are told by its signals only, never on the status line),
// `matchValue` (an answer naming the value ends the request of that value;
// the device may take a key's requests out of order).
//
// A model's fixed commands are data too: `"commands": {name: action data}`
// beside its members; the model's methods run them by name.
class Action : public QObject
{
    Q_OBJECT
public:
    // `family` sends it and hears its end; with none it never goes.
    Action(const QJsonObject &json, QObject *parent, const QString &context, Family *family);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);
    // Builds the commands of `owner`'s data, each an action named as there.
    static void createAll(const QJsonObject &commands, QObject *owner, const QString &context);
    // The command `name` of `owner`'s data, which must have it: for a model
    // that runs its commands, once, as it is made.
    static Action *named(const QObject *owner, const QString &name);

    QString key() const { return deviceKey; }

    // Sends the command; false when it could not go (no device, a value the
    // protocol cannot carry, an empty value where one is required).
    Q_INVOKABLE bool process(const QString &value);
    Q_INVOKABLE bool process() { return process(fixedValue); }

signals:
    void done(const QString &value);
    // Either end short of done: a refusal or a silence.
    void failed(const QString &value, const QString &reason);
    void refused(const QString &value, const QString &reason);
    void silent(const QString &value);

private:
    // Told as `text` where the data has one for this end.
    void fail(const QString &value, const QString &reason, const QString &text = {});

    Family *const family;
    QString deviceKey;
    QStringList reread;
    QString fixedValue;
    bool required = false;
    bool quiet = false;
    bool matchValue = false;
    QString errorText;
    QString refusedText;
    QString timeoutText;
    QString offlineText;
};

} // namespace models

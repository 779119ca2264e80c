#pragma once

#include <QJsonObject>
#include <QObject>

namespace models {
class Node;
}

namespace models::javad {

// A Javad receiver's WLAN access point. Its four keys are the member `keys`,
// a name that a property map (Node) keeps for itself, so the access point is a
// plain object whose members are properties; they are still built from data,
// into a node of their own below it.
class AccessPoint : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *currentSsid READ currentSsid CONSTANT)
    Q_PROPERTY(QObject *rssi READ rssi CONSTANT)
    Q_PROPERTY(QObject *id READ id CONSTANT)
    Q_PROPERTY(QObject *ssid READ ssid CONSTANT)
    Q_PROPERTY(QObject *mode READ mode CONSTANT)
    Q_PROPERTY(bool modePassphrase READ modePassphrase NOTIFY modePassphraseChanged)
    Q_PROPERTY(QObject *passphrase READ passphrase CONSTANT)
    Q_PROPERTY(QObject *keys READ keys CONSTANT)
public:
    AccessPoint(const QJsonObject &json, QObject *parent, const QString &context);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    QObject *currentSsid() const { return member("currentSsid"); }
    QObject *rssi() const { return member("rssi"); }
    QObject *id() const { return member("id"); }
    QObject *ssid() const { return member("ssid"); }
    QObject *mode() const { return member("mode"); }
    bool modePassphrase() const;
    QObject *passphrase() const { return member("passphrase"); }
    QObject *keys() const { return keyNode; }

signals:
    void modePassphraseChanged();

private:
    QObject *member(const char *name) const;

    Node *members;
    QObject *keyNode;
};

} // namespace models::javad

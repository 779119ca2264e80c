#pragma once

#include <QObject>

namespace models {

// The root of the device model (`Main`) as the models below it see it: the
// connection's signals and the little they ask of it. Models that talk to it
// are given it when they are made (Root::of while the tree is built), so the
// layers below the root model never include it.
class Root : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The root model an object is made under, or null (a tree built alone):
    // for the factories, while the tree is built.
    static Root *of(const QObject *object);

    virtual QObject *collection() const = 0;
    virtual bool isConnected() const = 0;
    // Whether the open connection, or the one just closed, is over Bluetooth.
    virtual bool bluetooth() const = 0;
    virtual void reconnectEx(int seconds) = 0;
    // Bytes to the connected device, as they are (the family models' requests).
    virtual void writeRaw(const QByteArray &bytes) = 0;
    // Whether a command typed by the operator names a secret parameter of any
    // family: such a command is not written to disk.
    virtual bool namesSecret(const QString &text) const = 0;
    // The family model of that name (a Family), or null.
    virtual QObject *familyObject(const QString &name) const = 0;

signals:
    void connected();
    void disconnected();
    void error(const QString &text);
    void message(const QString &text);
    // What the device sends, undecoded, for the family models.
    void bytesReceived(const QByteArray &bytes);
    // A family model (a Family) joined, or took the place of the one of its name.
    void familyAdopted(QObject *family);
};

} // namespace models

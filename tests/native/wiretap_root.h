#pragma once

#include <models/core/Root.h>

#include <QByteArray>

// A root model that is always connected and keeps what a family writes to the device.
class Wiretap : public models::Root
{
public:
    QByteArray sent;

    QObject *collection() const override { return nullptr; }
    bool isConnected() const override { return true; }
    bool bluetooth() const override { return false; }
    void reconnectEx(int) override {}
    void writeRaw(const QByteArray &bytes) override { sent += bytes; }
    bool namesSecret(const QString &) const override { return false; }
    QObject *familyObject(const QString &) const override { return nullptr; }
};

#pragma once

#include <models/core/DeviceNode.h>
#include <models/core/Wire.h>
#include <models/position/Position.h>

namespace models {
class Family;
class Param;
}

namespace models::velmar {

// A reference station's coordinate, as the position editor edits it, which
// the receiver can also fill with the position it has now (`autoPos()`).
class Coordinate : public position::Coordinate
{
    Q_OBJECT
public:
    // Its errors go to `family`'s status line.
    Coordinate(const QJsonObject &json, QObject *parent, const QString &context, Family *family = nullptr);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    Q_INVOKABLE void autoPos();

    // "lat;lon;alt" as the receiver writes a position; false if it is none.
    bool setFromWire(const QString &wire);
    QString toWire() const;

signals:
    // The receiver did not tell its position in time.
    void interruptedByTimeout();

private:
    Param *here;
    const Wire form; // how the receiver joins a position's parts
};

// The reference station's position on the receiver: read into `coord` when
// the section is opened, sent from it by `send()`.
class StationPosition : public DeviceNode
{
    Q_OBJECT
public:
    StationPosition(const QJsonObject &json, QObject *parent, const QString &context);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    Q_INVOKABLE void send();

signals:
    void validSendFinished();
    void errorSendFinished();
    void interruptedByTimeout();

private:
    Coordinate *coordinate() const;
};

} // namespace models::velmar

#pragma once

#include <QObject>

// The enumerations the interface compares against (published as `Enums`).
// Scoped, so that QML reaches them as Enums.LastActivePage.Connect (and, as
// before, Enums.Connect).
class Enums
{
    Q_GADGET
public:
    enum class LastActivePage { Connect, Menu, ReceiverParams, Terminal, Satellites, Files, Tools };
    Q_ENUM(LastActivePage)

    enum class ConnectionSource { SerialPort, Bluetooth, Network };
    Q_ENUM(ConnectionSource)
};

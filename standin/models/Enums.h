#pragma once

#include <QObject>

// The enumerations the interface compares against (published as `Enums`).
class Enums
{
    Q_GADGET
public:
    enum LastActivePage { Connect, Menu, ReceiverParams, Terminal, Satellites, Files, Tools };
    Q_ENUM(LastActivePage)

    enum ConnectionSource { SerialPort, Bluetooth, Network };
    Q_ENUM(ConnectionSource)
};

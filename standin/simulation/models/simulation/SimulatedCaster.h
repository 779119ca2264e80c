#pragma once

#include <QStringList>
#include <QTcpServer>

namespace models {

// A small NTRIP caster on a free loopback port, beside a simulated receiver
// whose data names one: it answers every request with its source table, in
// NTRIP 1 form, or in NTRIP 2 form to a request that asks for version 2, so the
// source-table page can be tried without a network.
class SimulatedCaster : public QObject
{
    Q_OBJECT
public:
    SimulatedCaster(const QStringList &records, QObject *parent = nullptr);

    // Its port as shown (2101, NTRIP's own, with a fixed clock: Loopback.h);
    // 0 when no port could be had.
    quint16 port() const { return shownPort; }

private:
    QByteArray reply(const QByteArray &request) const;

    QTcpServer server;
    QByteArray table;
    quint16 shownPort = 0;
};

} // namespace models

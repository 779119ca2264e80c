#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace models::gnss {

using Ranges = QList<std::pair<int, int>>;

// One satellite system as the data describes it: how NMEA 0183 names its
// satellites, and which of its signals make which signal-strength column.
struct System
{
    QString key;     // the section key of the satellite lists, e.g. "GPS"
    QString title;   // the short title over a list section, e.g. "GLO"
    QJsonValue name; // the name in the system filter, a "tr:" text
    QString color;   // text colour, readable on white
    QString image;   // the icon on the sky plot and in the list
    QStringList talkers;             // the talkers that are its own
    int nmeaId = 0;                  // its system id in NMEA 4.10 sentences (0: none)
    Ranges numbers;                  // its satellite numbers under the combined talker GN
    QHash<QString, Ranges> borrowed; // its numbers under another system's talker (SBAS under GP)
    QStringList columns;             // the headings of its signal columns
    QList<QStringList> signalIds;    // the NMEA signal ids shown in each column
};

// The satellite systems a receiver may report, in the order the lists show them.
class Catalogue
{
public:
    Catalogue() = default;
    explicit Catalogue(const QJsonArray &systems);

    int size() const { return int(list.size()); }
    const System &at(int index) const { return list.at(index); }
    int indexOf(const QString &key) const;

    // The system of a satellite number as a talker reports it, -1 when none.
    int systemOf(QStringView talker, int number) const;
    // The system an NMEA 4.10 system id names, -1 when none.
    int systemById(int nmeaId) const;
    // The column of a signal: 0 for a sentence without signal id (NMEA before
    // 4.10), -1 for a signal with no column (among them id 0, "no signal").
    int column(int system, QStringView signalId) const;

private:
    QList<System> list;
};

} // namespace models::gnss

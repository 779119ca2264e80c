#pragma once

#include <models/core/Node.h>

#include <QElapsedTimer>
#include <QHash>
#include <QTimer>

namespace models {

// The measurements of a Sino receiver, read from the NMEA 0183 sentences it
// streams (GGA, RMC, GSA, GST, GSV): position,
// its quality and sigmas, satellites, speed, DOPs and the receiver's clock.
// Each member is a {name, value} node of the data; a value the stream has not
// repeated for a few seconds (its sentence was turned off) is cleared rather
// than shown as if it were current.
class SinoMeas : public Node
{
    Q_OBJECT
public:
    explicit SinoMeas(QObject *parent = nullptr);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    // One line the receiver sent; anything but a whole NMEA sentence with a
    // correct checksum is passed over.
    void take(const QString &line);
    void clear();

private:
    struct Row
    {
        Node *node = nullptr;
        qint64 setAt = -1;
    };
    struct Sky
    {
        double elevation;
        double azimuth;
        qint64 seenAt;
    };

    void bindRows();
    void set(const QString &row, const QString &value);
    void tick();
    void gga(const QStringList &f);
    void rmc(const QStringList &f);
    void gsa(const QString &talker, const QStringList &f);
    void gst(const QStringList &f);
    void gsv(const QString &talker, const QStringList &f);
    void updateDops();
    void updateInView();

    QHash<QString, Row> rows;
    QTimer clock;
    QElapsedTimer elapsed;
    qint64 lastFixAt = -1;
    double reportedPdop = -1;
    qint64 pdopAt = -1;
    qint64 gsaAt = -1;
    // Used satellites by system (from GSA), the sky by system and number (GSV),
    // and the count in view per system and signal.
    QHash<int, QList<int>> used;
    QHash<int, qint64> usedAt;
    QHash<qint64, Sky> sky;
    QHash<QString, std::pair<int, qint64>> inView;
};

} // namespace models

/*
 * Measures from a reference point to each fix the receiver sends and publishes the result for
 * display. Lines from the family's stream go through take(), which has the reader turn them into
 * fixes, remembers the latest and, while the process is active, passes it to measure(). A
 * single-shot timer, restarted by each measured fix, ends the process when the receiver falls
 * silent. DistProcess holds the figures and the active flag, and DistToLast drives it.
 */
#include <models/position/DistToLast.h>
#include <models/position/Geodesic.h>
#include <models/position/Solution.h>
#include <models/position/Position.h>
#include <models/engine/Family.h>
#include <models/gnss/NmeaStream.h>
#include <models/core/Figures.h>
#include <models/core/LanguageWatch.h>

#include <cmath>

namespace models::position {

DistProcess::DistProcess(QObject *parent) : QObject(parent)
{
    // solution() is a text in the current language, so a language change has to make the views
    // read it again.
    if (auto *watch = LanguageWatch::instance())
        connect(watch, &LanguageWatch::changed, this, &DistProcess::resultChanged);
}

// Quality 0, as clear() sets it, means nothing has been measured: the text is then empty instead
// of a dash.
QString DistProcess::azimuth() const
{
    // No direction to a point that is (to the tenth of a millimetre shown) the reference itself.
    if (!azimuthDegrees)
        return quality ? QStringLiteral("—") : QString();
    return figures::decimal(*azimuthDegrees, 4);
}

QString DistProcess::solution() const { return Solution::name(quality); }

void DistProcess::setActive(bool on)
{
    if (active == on)
        return;
    active = on;
    emit activeChanged();
}

void DistProcess::show(double d2, double d3, std::optional<double> azimuth, int q)
{
    distance2d = d2;
    distance3d = d3;
    azimuthDegrees = azimuth;
    quality = q;
    emit resultChanged();
}

void DistProcess::clear() { show(0, 0, std::nullopt, 0); }

DistToLast::DistToLast(const QJsonObject &json, QObject *parent, const QString &context, Family *family)
    : Node(this, parent), reference(new Coordinate(this)), results(new DistProcess(this))
{
    QJsonObject members = json;
    // The timeout only sets the timer below and does not become a member of the node.
    members.remove(QStringLiteral("timeoutS"));
    if (!members.contains(QStringLiteral("expanded")))
        members.insert(QStringLiteral("expanded"), false);
    fill(members, context);
    insert(QStringLiteral("position"), QVariant::fromValue<QObject *>(reference));
    insert(QStringLiteral("process"), QVariant::fromValue<QObject *>(results));

    silence.setSingleShot(true);
    // Seconds to milliseconds: a missing value gives 10 s, so 10000, and 0 is raised to 1. The
    // upper limit of 2e9 still fits an int.
    silence.setInterval(int(std::clamp(json.value(QStringLiteral("timeoutS")).toDouble(10) * 1000, 1.0, 2e9)));
    connect(&silence, &QTimer::timeout, this, [this] {
        emit interruptedByTimeout();
        // The tool stops the process on this signal; without a tool shown, the model does.
        if (results->isActive())
            stopProcess();
    });

    if (family) {
        connect(NmeaStream::of(family), &NmeaStream::lineDecoded, this, &DistToLast::take);
        connect(family, &Family::ended, this, &DistToLast::end);
        connect(this, &DistToLast::error, family, &Family::error);
        connect(reference, &Coordinate::error, family, &Family::error);
    }
}

QObject *DistToLast::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new DistToLast(json, parent, context, Family::of(parent));
}

QVariant DistToLast::updateValue(const QString &key, const QVariant &input)
{
    // The reference and the results are the model's own objects.
    if (key == QLatin1String("position") || key == QLatin1String("process"))
        return value(key);
    return Node::updateValue(key, input);
}

void DistToLast::autoPos()
{
    if (!last) {
        emit error(tr("No position from the receiver yet"));
        return;
    }
    // The height above mean sea level is copied as it is; measure() adds the geoid separation.
    reference->setPosition(last->lat, last->lon, last->height);
}

void DistToLast::startProcess()
{
    results->clear();
    results->setActive(true);
    // A fix of this very moment is shown at once; an old one is not the receiver's last.
    if (last && sinceLast.isValid() && sinceLast.elapsed() < silence.interval())
        measure(*last);
    // Started even without a fix, so a receiver that never reports one also runs into the timeout.
    silence.start();
}

void DistToLast::stopProcess()
{
    silence.stop();
    results->setActive(false);
}

void DistToLast::take(const gnss::Nmea::Line &line)
{
    const auto fix = reader.take(line);
    if (!fix)
        return;
    // Remembered while no process runs too, because autoPos() and startProcess() draw on it.
    last = fix;
    sinceLast.start();
    if (!results->isActive())
        return;
    measure(*fix);
    silence.start();
}

void DistToLast::measure(const Fix &fix)
{
    const double lat = reference->lat()->decimal();
    const double lon = reference->lon()->decimal();
    // The fix's separation serves both ends. With a reference at 100 m, a fix at 103 m and a
    // separation of 45 m, the ellipsoidal heights are 145 m and 148 m, and the difference stays 3
    // m.
    const double separation = fix.geoidSeparation;
    const geodesic::Line line = geodesic::inverse(lat, lon, fix.lat, fix.lon);
    const double straight = geodesic::chord(lat, lon, reference->altitude() + separation, fix.lat, fix.lon,
                                            fix.ellipsoidalHeight());
    std::optional<double> azimuth;
    if (line.distance >= 0.5e-4) {
        // fmod keeps the sign, so an azimuth of -90 stays negative here and becomes 270 below.
        double a = std::fmod(line.azimuth1, 360.0);
        if (a < 0)
            a += 360;
        // 359.99996 would show as 360.0000
        azimuth = a >= 359.99995 ? 0.0 : a;
    }
    results->show(line.distance, straight, azimuth, fix.quality);
}

// Forgets everything learned from this receiver, so that neither its last position nor its RMC
// date carries over to the next connection. Stopping first also halts the timer, so no timeout is
// reported afterwards.
void DistToLast::end()
{
    stopProcess();
    results->clear();
    last.reset();
    sinceLast.invalidate();
    reader.reset();
}

} // namespace models::position

#include <models/families/sino/BasePosition.h>
#include <models/families/sino/Commands.h>
#include <models/families/Family.h>
#include <models/core/Node.h>
#include <models/gnss/Angle.h>

#include <QLocale>
#include <QRegularExpression>
#include <QScopedValueRollback>

#include <cmath>

namespace models {

namespace {

const QString positionKey = QStringLiteral("base.position");
const QString modeKey = QStringLiteral("base.mode");
const QString refAutoKey = QStringLiteral("base.refauto");
constexpr double heightLimit = 100000; // metres either way: beyond any base on Earth

// Digits only, as the fields' masks let them be typed; empty is nothing typed.
std::optional<int> digits(const QString &text)
{
    static const QRegularExpression only(QStringLiteral("^\\d{1,3}$"));
    if (!only.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

std::optional<double> secondsOf(const QString &text)
{
    // The field's mask keeps its point: an untouched field reads ".".
    if (text.isEmpty() || text == QLatin1String("."))
        return 0.0;
    static const QRegularExpression form(QStringLiteral("^\\d{0,2}\\.?\\d{0,3}$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = QLocale::c().toDouble(text.endsWith(u'.') ? text.chopped(1) : text, &ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

} // namespace

SinoCoordinate::SinoCoordinate(Direction::Axis axis, QObject *parent)
    : QObject(parent), hemisphere(new Direction(axis, this))
{
    connect(hemisphere, &Direction::indexChanged, this, [this] {
        if (!showing)
            dirEdited = true;
    });
}

void SinoCoordinate::assign(QString &member, const QString &text, void (SinoCoordinate::*notify)())
{
    if (text == member)
        return;
    member = text;
    emit (this->*notify)();
}

void SinoCoordinate::setDegrees(const QString &text)
{
    if (text != deg && !showing)
        degEdited = true;
    assign(deg, text, &SinoCoordinate::degreesChanged);
}

void SinoCoordinate::setMinutes(const QString &text)
{
    if (text != min && !showing)
        minEdited = true;
    assign(min, text, &SinoCoordinate::minutesChanged);
}

void SinoCoordinate::setSeconds(const QString &text)
{
    if (text != sec && !showing)
        secEdited = true;
    assign(sec, text, &SinoCoordinate::secondsChanged);
}

std::optional<double> SinoCoordinate::decimal(QString *reason) const
{
    // The fields round to a thousandth of a second: a coordinate left as it
    // was reported goes back as the receiver gave it, not moved by that.
    if (reported && !isEdited())
        return reported;
    const bool latitude = hemisphere->axis() == Direction::Latitude;
    const int limit = latitude ? 90 : 180;
    const std::optional<int> d = digits(deg.trimmed());
    const std::optional<int> m = min.trimmed().isEmpty() ? std::optional<int>(0) : digits(min.trimmed());
    const std::optional<double> s = secondsOf(sec.trimmed());
    if (!d) {
        *reason = latitude ? tr("the latitude has no degrees") : tr("the longitude has no degrees");
        return std::nullopt;
    }
    if (!m || *m >= 60) {
        *reason = latitude ? tr("the minutes of the latitude must be from 0 to 59")
                           : tr("the minutes of the longitude must be from 0 to 59");
        return std::nullopt;
    }
    if (!s || *s >= 60) {
        *reason = latitude ? tr("the seconds of the latitude must be less than 60")
                           : tr("the seconds of the longitude must be less than 60");
        return std::nullopt;
    }
    const double value = *d + *m / 60.0 + *s / 3600.0;
    if (value > limit) {
        *reason = latitude ? tr("the latitude must be no more than 90°") : tr("the longitude must be no more than 180°");
        return std::nullopt;
    }
    return hemisphere->isNegative() ? -value : value;
}

void SinoCoordinate::show(double value)
{
    reported = value;
    // Milliseconds of arc, as the seconds field shows them.
    const gnss::Angle::Dms dms = gnss::Angle::split(value, 3);
    const QScopedValueRollback guard(showing, true);
    if (!dirEdited)
        hemisphere->setIndex(value < 0 ? 1 : 0);
    if (!degEdited)
        setDegrees(QString::number(dms.degrees));
    if (!minEdited)
        setMinutes(QStringLiteral("%1").arg(dms.minutes, 2, 10, QLatin1Char('0')));
    if (!secEdited)
        setSeconds(QStringLiteral("%1").arg(dms.seconds, 6, 'f', 3, QLatin1Char('0')));
}

void SinoCoordinate::forgetEdits()
{
    degEdited = minEdited = secEdited = dirEdited = false;
}

void SinoCoordinate::clear()
{
    forgetEdits();
    reported.reset();
    const QScopedValueRollback guard(showing, true);
    setDegrees({});
    setMinutes({});
    setSeconds({});
    hemisphere->setIndex(0);
}

SinoBasePosition::SinoBasePosition(QObject *parent, Family *family)
    : QObject(parent),
      family(family),
      lat(new SinoCoordinate(SinoCoordinate::Direction::Latitude, this)),
      lon(new SinoCoordinate(SinoCoordinate::Direction::Longitude, this))
{
}

QObject *SinoBasePosition::create(const QJsonObject &, QObject *parent, const QString &)
{
    auto *position = new SinoBasePosition(parent, Family::of(parent));
    // Read whenever a view of a model holding it asks to be updated: its section
    // opens, or the page of all the parameters is shown.
    for (QObject *above = parent; above && !qobject_cast<Family *>(above); above = above->parent())
        if (auto *node = qobject_cast<Node *>(above))
            connect(node, &Node::activated, position, &SinoBasePosition::readPosition);
    if (position->family)
        connect(position->family, &Family::ended, position, &SinoBasePosition::clear);
    return position;
}

Device::Reply SinoBasePosition::reply(const QString &key)
{
    return [this, key](Device::Outcome outcome, const QString &text) {
        switch (outcome) {
        case Device::Done:
            if (key == positionKey) {
                showReported(text);
            } else if (key == modeKey) {
                // The receiver has fixed a position of its own, which replaces what was typed.
                forgetEdits();
                readPosition();
            }
            break;
        case Device::Refused:
            // What was typed stays for the operator to mend or send again.
            if (key == positionKey)
                fixing.reset();
            sino::error(family, tr("The receiver refused the base setting: %1").arg(text));
            break;
        case Device::Silent:
            if (key == positionKey)
                fixing.reset();
            sino::error(family, tr("The receiver did not answer the base setting."));
            break;
        case Device::Ended:
            break;
        }
    };
}

void SinoBasePosition::readPosition()
{
    sino::ask(family, this, positionKey, reply(positionKey));
}

void SinoBasePosition::setHeight(const QString &text)
{
    if (text == hgt)
        return;
    hgtEdited = true;
    setShownHeight(text);
}

void SinoBasePosition::setShownHeight(const QString &text)
{
    if (text == hgt)
        return;
    hgt = text;
    emit heightChanged();
}

void SinoBasePosition::forgetEdits()
{
    lat->forgetEdits();
    lon->forgetEdits();
    hgtEdited = false;
}

void SinoBasePosition::setFixPosition()
{
    QString reason;
    const std::optional<double> latitude = lat->decimal(&reason);
    const std::optional<double> longitude = latitude ? lon->decimal(&reason) : std::nullopt;
    std::optional<double> height;
    if (latitude && longitude) {
        QString text = hgt.trimmed();
        if (!text.contains(u'.'))
            text.replace(u',', u'.'); // a decimal comma as the operator's locale writes it
        bool ok = false;
        const double h = QLocale::c().toDouble(text, &ok);
        if (ok && std::isfinite(h) && std::fabs(h) <= heightLimit)
            height = h;
        else
            reason = tr("the height must be a number of metres");
    }
    if (!height) {
        sino::error(family, tr("The base position was not sent: %1.").arg(reason));
        return;
    }
    if (!sino::command(family, this, positionKey,
                       QStringLiteral("%1 %2 %3").arg(*latitude, 0, 'f', 9).arg(*longitude, 0, 'f', 9).arg(*height, 0, 'f', 3),
                       reply(positionKey)))
        return;
    fixing = Sent{*latitude, *longitude, *height};
}

void SinoBasePosition::setFixAuto()
{
    sino::command(family, this, modeKey, QStringLiteral("AUTO"), reply(modeKey));
}

void SinoBasePosition::setRefAutoSetup(bool on)
{
    sino::command(family, this, refAutoKey, on ? QStringLiteral("1") : QStringLiteral("0"), reply(refAutoKey));
}

bool SinoBasePosition::showReported(const QString &text)
{
    const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return false;
    bool okLat = false, okLon = false, okHgt = false;
    const double latitude = QLocale::c().toDouble(parts.at(0), &okLat);
    const double longitude = QLocale::c().toDouble(parts.at(1), &okLon);
    const double height = QLocale::c().toDouble(parts.at(2), &okHgt);
    if (!okLat || !okLon || !okHgt || std::fabs(latitude) > 90 || std::fabs(longitude) > 180 || !std::isfinite(height))
        return false;
    // The receiver took the position sent: the typed values are done with.
    if (fixing && std::fabs(fixing->latitude - latitude) < 1e-9 && std::fabs(fixing->longitude - longitude) < 1e-9
        && std::fabs(fixing->height - height) < 5e-4) {
        fixing.reset();
        forgetEdits();
    }
    lat->show(latitude);
    lon->show(longitude);
    if (!hgtEdited)
        setShownHeight(QString::number(height, 'f', 3));
    return true;
}

void SinoBasePosition::clear()
{
    fixing.reset();
    lat->clear();
    lon->clear();
    hgtEdited = false;
    setShownHeight({});
}

} // namespace models

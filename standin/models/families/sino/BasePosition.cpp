/*
 * Turns a base position typed as texts into a command for the receiver, and what the receiver
 * reports back into the same fields. Typed text passes through the setters, which mark a part as
 * edited; setFixPosition gathers both coordinates and the height, and sends them or shows one
 * reason why not. The answer, like that of a plain read, comes through reply to showReported,
 * which fills the parts not marked. The marks are therefore the shared state: they must be dropped
 * before a report is shown if it is to replace typed text. The end of the connection empties
 * everything.
 */
#include <models/families/sino/BasePosition.h>
#include <models/families/sino/Commands.h>
#include <models/engine/Family.h>
#include <models/core/Node.h>
#include <models/gnss/Angle.h>

#include <QLocale>
#include <QScopedValueRollback>

#include <cmath>

namespace models::sino {

namespace {

const QString positionKey = QStringLiteral("base.position");
const QString modeKey = QStringLiteral("base.mode");
const QString refAutoKey = QStringLiteral("base.refauto");

} // namespace

Coordinate::Coordinate(Direction::Axis axis, const DmsRules &rules, QObject *parent)
    : QObject(parent), hemisphere(new Direction(axis, this, rules.directionContext)), rules(rules)
{
    // A change of hemisphere counts as an edit unless show or clear is making it, which `showing`
    // tells.
    connect(hemisphere, &Direction::indexChanged, this, [this] {
        if (!showing)
            dirEdited = true;
    });
}

// The three text setters share this; `notify` is the signal of the member being changed. Equal
// text ends here without a signal.
void Coordinate::assign(QString &member, const QString &text, void (Coordinate::*notify)())
{
    if (text == member)
        return;
    member = text;
    emit (this->*notify)();
}

void Coordinate::setDegrees(const QString &text)
{
    // The comparison has to come before assign, which makes the two texts equal. Setting the text
    // a field already holds is no edit, so `reported` stays in use.
    if (text != deg && !showing)
        degEdited = true;
    assign(deg, text, &Coordinate::degreesChanged);
}

void Coordinate::setMinutes(const QString &text)
{
    if (text != min && !showing)
        minEdited = true;
    assign(min, text, &Coordinate::minutesChanged);
}

void Coordinate::setSeconds(const QString &text)
{
    if (text != sec && !showing)
        secEdited = true;
    assign(sec, text, &Coordinate::secondsChanged);
}

// Tries the reported value first, then builds one from the texts part by part. `reason` is written
// only when nothing is returned and must not be null, as it is dereferenced unchecked.
std::optional<double> Coordinate::decimal(QString *reason) const
{
    using position::Dms;
    // The fields round to a thousandth of a second: a coordinate left as it
    // was reported goes back as the receiver gave it, not moved by that.
    if (reported && !isEdited())
        return reported;
    const bool latitude = hemisphere->axis() == Direction::Latitude;
    const int limit = latitude ? 90 : 180;
    Dms dms{0, 0, 0, hemisphere->isNegative()};
    // Each later step runs only while no problem has been found, so the reason names the first
    // part that fails, from degrees to seconds.
    Dms::Problem problem = dms.set(Dms::Degree, deg, limit, rules);
    if (problem == Dms::None)
        problem = dms.set(Dms::Minute, min, limit, rules);
    if (problem == Dms::None)
        problem = dms.set(Dms::Second, sec, limit, rules);
    // The limit applies to the coordinate as a whole, so it is checked once the three parts are
    // in.
    if (problem == Dms::None)
        problem = dms.check(limit);
    // Said as the reason of a sentence: nothing is sent until the whole position holds.
    switch (problem) {
    case Dms::None:
        return dms.decimal();
    case Dms::BadDegrees:
        *reason = latitude ? tr("the latitude has no degrees") : tr("the longitude has no degrees");
        break;
    case Dms::BadMinutes:
        *reason = latitude ? tr("the minutes of the latitude must be from 0 to 59")
                           : tr("the minutes of the longitude must be from 0 to 59");
        break;
    case Dms::BadSeconds:
        *reason = latitude ? tr("the seconds of the latitude must be less than 60")
                           : tr("the seconds of the longitude must be less than 60");
        break;
    case Dms::BeyondLimit:
        *reason = latitude ? tr("the latitude must be no more than 90°") : tr("the longitude must be no more than 180°");
        break;
    }
    return std::nullopt;
}

void Coordinate::show(double value)
{
    // Kept even when some parts are edited and do not show it: once the edits are forgotten,
    // decimal returns this latest value.
    reported = value;
    // Seconds to the decimals the seconds field shows.
    const gnss::Angle::Dms dms = gnss::Angle::split(value, rules.decimals);
    // The setters below are the ones the operator's typing uses. While this guard lives they mark
    // nothing as edited, and the old state returns on leaving.
    const QScopedValueRollback guard(showing, true);
    if (!dirEdited)
        hemisphere->setIndex(value < 0 ? 1 : 0);
    if (!degEdited)
        setDegrees(QString::number(dms.degrees));
    if (!minEdited)
        setMinutes(QStringLiteral("%1").arg(dms.minutes, 2, 10, QLatin1Char('0')));
    // The width is two whole digits, the point and the decimals: with 3 decimals it is 6, so 5.25
    // shows as "05.250".
    if (!secEdited)
        setSeconds(QStringLiteral("%1").arg(dms.seconds, rules.decimals + 3, 'f', rules.decimals, QLatin1Char('0')));
}

// Only the marks go; the texts stay until the next report overwrites them.
void Coordinate::forgetEdits()
{
    degEdited = minEdited = secEdited = dirEdited = false;
}

void Coordinate::clear()
{
    forgetEdits();
    reported.reset();
    // Without the guard, emptying the fields would mark them as edited, and the next report would
    // not show in them.
    const QScopedValueRollback guard(showing, true);
    setDegrees({});
    setMinutes({});
    setSeconds({});
    hemisphere->setIndex(0);
}

BasePosition::BasePosition(const position::DmsRules &rules, QObject *parent,
                                   Family *family)
    : QObject(parent),
      family(family),
      form(Wire::of(parent)),
      lat(new Coordinate(Coordinate::Direction::Latitude, rules, this)),
      lon(new Coordinate(Coordinate::Direction::Longitude, rules, this))
{
}

QObject *BasePosition::create(const QJsonObject &json, QObject *parent, const QString &)
{
    auto *position = new BasePosition(
        position::DmsRules::fromJson(json.value(QStringLiteral("dms"))), parent, Family::of(parent));
    // When the data gives no limit, the member's default stays, the largest double, so that a
    // finite height is not refused for its size.
    position->heightLimit = json.value(QStringLiteral("heightLimit")).toDouble(position->heightLimit);
    // Read whenever a view of a model holding it asks to be updated: its section
    // opens, or the page of all the parameters is shown.
    for (QObject *above = parent; above && !qobject_cast<Family *>(above); above = above->parent())
        if (auto *node = qobject_cast<Node *>(above))
            connect(node, &Node::activated, position, &BasePosition::readPosition);
    // Without a family there is no connection to end, and the helpers that send then do nothing.
    if (position->family)
        connect(position->family, &Family::ended, position, &BasePosition::clear);
    return position;
}

// Builds the callbacks for one request. The key decides what an answer means: a position is shown,
// a changed mode leads to a new read, and for the remaining key a good answer needs no action
// here.
Device::Reply BasePosition::reply(const QString &key)
{
    // What was typed stays for the operator to mend or send again.
    const auto unfix = [this, key] {
        // `fixing` belongs to the position key alone; a refused mode or refauto command must not
        // drop a position still waiting for its answer.
        if (key == positionKey)
            fixing.reset();
    };
    return Device::reply(family, {.done =
                                      [this, key](const QString &text) {
                                          if (key == positionKey) {
                                              showReported(text);
                                          } else if (key == modeKey) {
                                              // The receiver has fixed a position of its own, which replaces what was typed.
                                              forgetEdits();
                                              // The edits are forgotten first, so the position
                                              // read now can fill all the fields.
                                              readPosition();
                                          }
                                      },
                                  .refused = [unfix](const QString &) { unfix(); },
                                  .silent = unfix,
                                  .refusedText = tr("The receiver refused the base setting: %1"),
                                  .silentText = tr("The receiver did not answer the base setting.")});
}

void BasePosition::readPosition()
{
    sino::ask(family, this, positionKey, reply(positionKey));
}

void BasePosition::setHeight(const QString &text)
{
    if (text == hgt)
        return;
    // The mark is set here and not in setShownHeight, which reports and clear also use.
    hgtEdited = true;
    setShownHeight(text);
}

void BasePosition::setShownHeight(const QString &text)
{
    if (text == hgt)
        return;
    hgt = text;
    emit heightChanged();
}

void BasePosition::forgetEdits()
{
    lat->forgetEdits();
    lon->forgetEdits();
    hgtEdited = false;
}

void BasePosition::setFixPosition()
{
    QString reason;
    const std::optional<double> latitude = lat->decimal(&reason);
    // The longitude is tried only when the latitude holds, so a reason already found is not
    // overwritten.
    const std::optional<double> longitude = latitude ? lon->decimal(&reason) : std::nullopt;
    std::optional<double> height;
    if (latitude && longitude) {
        // A decimal comma as the operator's locale writes it.
        const std::optional<double> h = position::typedNumber(hgt, true);
        // The limit holds in both directions: with 10000, both -10000 and 10000 pass and 10000.5
        // does not.
        if (h && std::fabs(*h) <= heightLimit)
            height = *h;
        else
            reason = tr("the height must be a number of metres");
    }
    // `height` is set only when all three values hold, so this one test covers the whole position
    // and makes the dereferences below valid.
    if (!height) {
        sino::error(family, tr("The base position was not sent: %1.").arg(reason));
        return;
    }
    if (!sino::command(family, this, positionKey,
                       QStringList{QString::number(*latitude, 'f', 9), QString::number(*longitude, 'f', 9),
                                   QString::number(*height, 'f', 3)},
                       reply(positionKey)))
        return;
    // Remembered only when the command was accepted for sending; showReported compares the next
    // reports with it.
    fixing = Sent{*latitude, *longitude, *height};
}

void BasePosition::setFixAuto()
{
    sino::command(family, this, modeKey, QStringLiteral("AUTO"), reply(modeKey));
}

void BasePosition::setRefAutoSetup(bool on)
{
    sino::command(family, this, refAutoKey, on ? QStringLiteral("1") : QStringLiteral("0"), reply(refAutoKey));
}

bool BasePosition::showReported(const QString &text)
{
    // Empty parts are skipped, so a doubled separator does not shift the three values.
    const QStringList parts = form.split(text, 0, Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return false;
    bool okLat = false, okLon = false, okHgt = false;
    // Read in the C locale, so the decimal point is understood whatever the operator's locale is.
    const double latitude = QLocale::c().toDouble(parts.at(0), &okLat);
    const double longitude = QLocale::c().toDouble(parts.at(1), &okLon);
    const double height = QLocale::c().toDouble(parts.at(2), &okHgt);
    // A text turned down here changes nothing: the fields, the edits and `fixing` stay as they
    // were.
    if (!okLat || !okLon || !okHgt || std::fabs(latitude) > 90 || std::fabs(longitude) > 180 || !std::isfinite(height))
        return false;
    // The receiver took the position sent: the typed values are done with.
    if (fixing && std::fabs(fixing->latitude - latitude) < 1e-9 && std::fabs(fixing->longitude - longitude) < 1e-9
        && std::fabs(fixing->height - height) < 5e-4) {
        // Sending rounds the degrees to 9 decimals, hence the tolerance: 31.1234567894 goes out as
        // 31.123456789 and comes back 4e-10 away, which still matches. The edits must be forgotten
        // before the show calls below, or the fields would keep the typed texts.
        fixing.reset();
        forgetEdits();
    }
    lat->show(latitude);
    lon->show(longitude);
    if (!hgtEdited)
        setShownHeight(QString::number(height, 'f', 3));
    return true;
}

void BasePosition::clear()
{
    // Dropped with the connection, so a report after the next connect is not taken as the answer
    // to an old command.
    fixing.reset();
    lat->clear();
    lon->clear();
    hgtEdited = false;
    setShownHeight({});
}

} // namespace models::sino

#include <models/families/velmarModem/Params.h>
#include <models/core/Param.h>
#include <models/engine/Device.h>
#include <models/engine/Family.h>

#include <QLocale>

namespace models::velmarModem {

namespace {

const QStringList changeRoles = {QStringLiteral("title"), QStringLiteral("initValue"), QStringLiteral("newValue")};

// What the changes list shows of a secret: neither the text nor its length.
const QString masked = QStringLiteral("••••••");

} // namespace

Changes::Changes(QObject *parent) : ListModel(changeRoles, parent) {}

void Changes::attach(Family *family)
{
    owner = family;
    if (!family)
        return;
    connect(family, &Family::ended, this, &Changes::clearAll);
}

int Changes::rowOf(const Param *param) const
{
    for (int i = 0; i < pending.size(); ++i)
        if (pending.at(i).param == param)
            return i;
    return -1;
}

QString Changes::shown(const Param *param, const QVariant &value)
{
    if (param->isSecret())
        return value.toString().isEmpty() ? QString() : masked;
    switch (param->kind()) {
    case Param::Kind::Bool:
        return value.toBool() ? tr("On") : tr("Off");
    case Param::Kind::Choice: {
        const QVariantList aliases = param->value(QStringLiteral("aliases")).toList();
        const QVariantList values = param->value(QStringLiteral("values")).toList();
        const int index = value.toInt();
        if (index >= 0 && index < aliases.size())
            return aliases.at(index).toString();
        return index >= 0 && index < values.size() ? values.at(index).toString() : QString();
    }
    default:
        return value.toString();
    }
}

QVariantMap Changes::rowFor(Param *param, const QString &wire) const
{
    return {{changeRoles[0], param->fieldName()},
            {changeRoles[1], shown(param, param->deviceSide())},
            {changeRoles[2], shown(param, param->fromWire(wire))}};
}

void Changes::record(Param *param, const QString &wire)
{
    const int row = rowOf(param);
    const std::optional<QString> modemWire = param->toWire(param->deviceSide());
    if (modemWire && *modemWire == wire) {
        if (row >= 0) {
            pending.removeAt(row);
            removeRow(row);
        }
        return;
    }
    if (row >= 0) {
        pending[row].wire = wire;
        const QVariantMap shownRow = rowFor(param, wire);
        for (const QString &role : changeRoles)
            setValue(row, role, shownRow.value(role));
        return;
    }
    pending.append({param, wire});
    append(rowFor(param, wire));
}

void Changes::received(Param *param)
{
    if (saving())
        return; // a save settles its rows when it ends
    const int row = rowOf(param);
    if (row < 0)
        return;
    const QString wire = pending.at(row).wire;
    const std::optional<QString> modemWire = param->toWire(param->deviceSide());
    if (modemWire && *modemWire == wire) {
        pending.removeAt(row);
        removeRow(row);
        return;
    }
    // The modem's value changed under a pending edit: the edit stays.
    setValue(row, changeRoles[1], shown(param, param->deviceSide()));
    param->display(param->fromWire(wire));
}

void Changes::clearAll()
{
    const bool wasSaving = saving();
    // A save cut short: what the modem has not confirmed may or may not
    // have been taken, and is reported as such, never as saved.
    QStringList unconfirmed;
    if (wasSaving) {
        if (current)
            unconfirmed.append(currentTitle);
        for (const Pending &next : std::as_const(queue))
            if (next.param)
                unconfirmed.append(next.param->fieldName());
        for (const QString &title : std::as_const(unconfirmed))
            refusals.append(tr("%1: not confirmed, the connection ended").arg(title));
    }
    queue.clear();
    current = nullptr;
    pending.clear();
    setRows({});
    setPosition(0);
    if (wasSaving) {
        emit savingChanged();
        if (!unconfirmed.isEmpty()) {
            emit errorsChanged();
            // The status line outlives the page that shows the list; after
            // the link's own report of its end.
            if (owner)
                QTimer::singleShot(0, owner, [family = owner, text = unconfirmed.join(QStringLiteral(", "))] {
                    if (family)
                        family->error(tr("The connection ended during the save; the modem did not confirm: %1").arg(text));
                });
        }
        emit prgResetOccured();
    }
}

void Changes::save()
{
    if (saving())
        return;
    refusals.clear(); // the popup of the last save has been closed and reset
    setPosition(0);
    queue = pending;
    emit savingChanged();
    sendNext();
}

void Changes::errorsReset()
{
    refusals.clear();
    // No change notification: the page opens its popup on every one.
}

void Changes::sendNext()
{
    while (!queue.isEmpty()) {
        const Pending next = queue.takeFirst();
        if (!next.param)
            continue;
        current = next.param;
        currentTitle = next.param->fieldName();
        // The value goes to the device only: never to a log. It passed the
        // parameter's checks, so only a missing device keeps it back.
        // The connection's end settles the whole save (clearAll).
        if (owner && owner->device()->command(next.param->key(), next.wire, this,
                                              Device::reply(owner, {.done = [this](const QString &) { finishCurrent({}); },
                                                                    .refused = [this](const QString &reason) { finishCurrent(reason); },
                                                                    .silent = [this] { finishCurrent(tr("no answer")); }})))
            return;
        refusals.append(tr("%1: no device is connected").arg(currentTitle));
        setPosition(position + 1);
    }
    current = nullptr;
    // Settle the rows: what the modem took is no longer pending.
    for (int row = int(pending.size()) - 1; row >= 0; --row) {
        Param *param = pending.at(row).param;
        const std::optional<QString> modemWire = param ? param->toWire(param->deviceSide()) : std::nullopt;
        if (!param || (modemWire && *modemWire == pending.at(row).wire)) {
            pending.removeAt(row);
            removeRow(row);
        }
    }
    emit savingChanged();
    if (!refusals.isEmpty())
        emit errorsChanged();
    emit prgResetOccured();
}

void Changes::finishCurrent(const QString &refusal)
{
    if (!current)
        return;
    if (!refusal.isEmpty()) {
        refusals.append(tr("%1: %2").arg(currentTitle, refusal));
        // The modem kept its value: the row stays pending for another try.
    }
    current = nullptr;
    setPosition(position + 1);
    sendNext();
}

void Changes::setPosition(int value)
{
    if (position == value)
        return;
    position = value;
    emit prgPosChanged();
}

Params::Params(const QJsonObject &json, QObject *parent, const QString &context, Family *family)
    : Node(this, parent), family(family), pendingChanges(new Changes(this))
{
    fill(json, context);
    insert(QStringLiteral("changes"), QVariant::fromValue<QObject *>(pendingChanges));
    pendingChanges->attach(family);
    hook(this);
}

QObject *Params::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new Params(json, parent, context, Family::of(parent));
}

void Params::hook(QObject *object)
{
    for (QObject *child : object->children()) {
        if (auto *param = qobject_cast<Param *>(child); param && param->isDeferred()) {
            held.append(param);
            // The parameters beside it that give the band it must lie in (data: `band`).
            const QStringList band = param->value(QStringLiteral("band")).toStringList();
            if (const auto *section = qobject_cast<const Node *>(param->parent()); section && band.size() == 2) {
                const auto member = [section](const QString &name) {
                    return QPointer<const Param>(qobject_cast<const Param *>(section->value(name).value<QObject *>()));
                };
                bands.insert(param, {member(band.at(0)), member(band.at(1))});
            }
            connect(param, &Param::writeRequested, this, [this, param](const QString &wire) { written(param, wire); });
            connect(param, &Param::received, pendingChanges, [this, param] { pendingChanges->received(param); });
        }
        hook(child);
    }
}

double Params::bound(const Param *param)
{
    bool ok = false;
    const double value = param ? param->value(QStringLiteral("value")).toDouble(&ok) : 0;
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

bool Params::withinBounds(Param *param, const QString &wire, QString *text) const
{
    const auto band = bands.constFind(param);
    if (band == bands.cend())
        return true;
    const double lower = bound(band->first), upper = bound(band->second);
    const double frequency = param->fromWire(wire).toDouble();
    if (std::isnan(lower) || std::isnan(upper) || (frequency >= lower && frequency <= upper))
        return true;
    const QLocale c = QLocale::c();
    *text = tr("\"%1\" was not taken: %2 MHz lies outside the modem's band, %3 to %4 MHz.")
                .arg(param->fieldName(), c.toString(frequency), c.toString(lower), c.toString(upper));
    return false;
}

void Params::written(Param *param, const QString &wire)
{
    QString text;
    if (!withinBounds(param, wire, &text)) {
        if (family)
            family->error(text);
        // The property map stores the written value after this returns: put
        // back what was shown before, the pending value or the modem's.
        const QVariant before = param->value(param->member());
        QTimer::singleShot(0, param, [param, before] { param->display(before); });
        return;
    }
    pendingChanges->record(param, wire);
}

void Params::requestConfig()
{
    if (!family || !family->isLive())
        return;
    Device *device = family->device();
    const QList<Node *> nodes = findChildren<Node *>();
    for (const Node *node : nodes) {
        for (const QJsonObject &reading : node->readings())
            device->read(reading.value(QStringLiteral("key")).toString());
        if (const auto *param = qobject_cast<const Param *>(node);
            param && !param->key().isEmpty() && !param->isSecret() && !param->isWriteOnly())
            device->read(param->key());
    }
}

} // namespace models::velmarModem

/*
 * Offers named sets of output messages as a list model and sends the opened set to the receiver.
 * The constructor reads and checks all profiles once, so open() merely swaps the rows shown and
 * send() passes them on unchecked to Messages::turnOn().
 */
#include <models/families/sino/Profile.h>
#include <models/families/sino/Messages.h>
#include <models/engine/Family.h>

#include <QJsonArray>

namespace models::sino {

namespace {
// The order is that of the fields in a JSON row and of the command's parts; data() subtracts
// PortRole, so PeriodRole reads column 3. Change it together with roleCount and roleNames().
enum Role { PortRole = Qt::UserRole, NameRole, TriggerRole, PeriodRole, OffsetRole };
constexpr int roleCount = 5;
} // namespace

Profile::Profile(const QJsonObject &json, QObject *parent, Family *family)
    : QAbstractListModel(parent), family(family)
{
    // Each field goes to the receiver as one part of a message's value.
    const Wire form = family ? family->wire() : Wire::of(parent);
    for (const QJsonValue &entry : json.value(QStringLiteral("profiles")).toArray()) {
        const QJsonObject profile = entry.toObject();
        const QString name = profile.value(QStringLiteral("name")).toString();
        QList<QStringList> rows;
        for (const QJsonValue &row : profile.value(QStringLiteral("messages")).toArray()) {
            QStringList fields;
            // Going through QVariant lets a field be a JSON number: 5 becomes "5", where
            // QJsonValue::toString() would give an empty text.
            for (const QJsonValue &field : row.toArray())
                fields << field.toVariant().toString();
            if (fields.size() == roleCount
                && std::none_of(fields.cbegin(), fields.cend(), [](const QString &f) { return f.isEmpty(); })
                && form.join(fields))
                rows << fields;
            else
                qFatal("Sino profile %s: a message is port, name, trigger, period and offset, each one word", qPrintable(name));
        }
        names << name;
        messages.insert(name, rows);
    }
    // A name that is not among the profiles leaves the model empty.
    open(json.value(QStringLiteral("fileName")).toString());
}

QObject *Profile::create(const QJsonObject &json, QObject *parent, const QString &)
{
    return new Profile(json, parent, Family::of(parent));
}

int Profile::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent, being a row, has no children.
    return parent.isValid() ? 0 : count();
}

QVariant Profile::data(const QModelIndex &index, int role) const
{
    const int column = role - PortRole;
    if (!index.isValid() || index.row() >= count() || column < 0 || column >= roleCount)
        return {};
    return shown.at(index.row()).at(column);
}

QHash<int, QByteArray> Profile::roleNames() const
{
    return {{PortRole, "port"}, {NameRole, "name"}, {TriggerRole, "trigger"}, {PeriodRole, "period"}, {OffsetRole, "offset"}};
}

void Profile::open(const QString &name)
{
    if (!messages.contains(name))
        return;
    // Compared before `shown` is replaced, since count() reads its size.
    const bool countChanges = messages.value(name).size() != shown.size();
    beginResetModel();
    shown = messages.value(name);
    endResetModel();
    if (countChanges)
        emit countChanged();
    // Opening the same name again resets the rows but does not report a new file name.
    if (opened != name) {
        opened = name;
        emit fileNameChanged();
    }
}

void Profile::send()
{
    for (const QStringList &row : std::as_const(shown))
        Messages::turnOn(family, this, row);
}

} // namespace models::sino

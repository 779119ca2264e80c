#include <models/families/javad/ResetSection.h>
#include <models/core/Action.h>

namespace models::javad {

ResetSection::ResetSection(const QJsonObject &json, QObject *parent, const QString &context)
    : Node(this, parent)
{
    QJsonObject members = json;
    members.remove(QStringLiteral("reset"));
    fill(members, context);
    reset = new Action(json.value(QStringLiteral("reset")).toObject(), this, context);
}

QObject *ResetSection::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new ResetSection(json, parent, context);
}

void ResetSection::noClearSettings()
{
    reset->process(QStringLiteral("soft"));
}

} // namespace models::javad

/*
 * Builds a section node from data and, on request, looks up its `noClearSettings` action by name
 * and processes it.
 */
#include <models/families/javad/ResetSection.h>
#include <models/families/Action.h>

namespace models::javad {

QObject *ResetSection::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    auto *section = new ResetSection(parent);
    section->fill(json, context);
    return section;
}

void ResetSection::noClearSettings() { Action::named(this, QStringLiteral("noClearSettings"))->process(); }

} // namespace models::javad

/*
 * Builds a reset section from JSON and runs its three commands through child actions of the same
 * names, passing each action's done signal on to restartStarted.
 */
#include <models/families/ResetSection.h>
#include <models/families/Action.h>

namespace models {

namespace {
const char *const commands[] = {"noClearSettings", "clearSettings", "restart"};
}

QObject *ResetSection::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    auto *section = new ResetSection(parent);
    section->fill(json, context);
    // The children are looked up after fill so that actions it adds are found; a name with no
    // direct child is skipped.
    for (const char *how : commands)
        if (auto *action = section->findChild<Action *>(QLatin1String(how), Qt::FindDirectChildrenOnly))
            connect(action, &Action::done, section, &ResetSection::restartStarted);
    return section;
}

void ResetSection::noClearSettings() { Action::named(this, QStringLiteral("noClearSettings"))->process(); }

void ResetSection::clearSettings() { Action::named(this, QStringLiteral("clearSettings"))->process(); }

void ResetSection::restart() { Action::named(this, QStringLiteral("restart"))->process(); }

} // namespace models

/*
 * Builds a section from JSON, finds its commands by object name among the direct children and
 * links each call to its action; whichever action is done raises restartStarted().
 */
#include <models/engine/ResetSection.h>
#include <models/engine/Action.h>

namespace models {

QObject *ResetSection::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    auto *section = new ResetSection(parent);
    section->fill(json, context);
    const auto find = [section](const char *name) {
        auto *action = section->findChild<Action *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        if (action)
            connect(action, &Action::done, section, &ResetSection::restartStarted);
        return action;
    };
    section->noClear = find("noClearSettings");
    section->clear = find("clearSettings");
    section->restartCommand = find("restart");
    return section;
}

void ResetSection::run(Action *command, const char *name)
{
    // Calling a command that the data does not give ends the program: qFatal() does not return, so
    // process() is not reached with a null pointer.
    if (!command)
        qFatal("model data: no command \"%s\"", name);
    command->process();
}

void ResetSection::noClearSettings() { run(noClear, "noClearSettings"); }

void ResetSection::clearSettings() { run(clear, "clearSettings"); }

void ResetSection::restart() { run(restartCommand, "restart"); }

} // namespace models

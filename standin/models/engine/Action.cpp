/*
 * Runs a named device command and reports how it ended. process() checks that the command can go,
 * hands it to the family's device with a reply built from three handlers, and returns; the
 * handlers run once the device has answered, refused or stayed silent. An answer rereads the
 * listed keys and emits done(), while the other ends meet in fail(), which picks the status-line
 * text and emits failed(). Models build their commands with createAll() and fetch them with
 * named().
 */
#include <models/engine/Action.h>
#include <models/core/Node.h>
#include <models/engine/Device.h>
#include <models/engine/Family.h>

#include <QJsonArray>

namespace models {

Action::Action(const QJsonObject &json, QObject *parent, const QString &context, Family *family)
    : QObject(parent),
      family(family),
      deviceKey(json.value(QStringLiteral("key")).toString()),
      fixedValue(json.value(QStringLiteral("value")).toString(QStringLiteral("1"))),
      required(json.value(QStringLiteral("required")).toBool()),
      quiet(json.value(QStringLiteral("quiet")).toBool()),
      matchValue(json.value(QStringLiteral("matchValue")).toBool())
{
    for (const QJsonValue &key : json.value(QStringLiteral("reread")).toArray())
        reread.append(key.toString());
    const auto text = [&](const char *name) {
        return Node::build(json.value(QLatin1String(name)), this, context).toString();
    };
    errorText = text("errorText");
    refusedText = text("refusedText");
    timeoutText = text("timeoutText");
    offlineText = text("offlineText");
}

void Action::createAll(const QJsonObject &commands, QObject *owner, const QString &context)
{
    // The data's name becomes the object name, which is what named() searches for among the
    // owner's direct children.
    for (auto it = commands.begin(); it != commands.end(); ++it)
        (new Action(it.value().toObject(), owner, context, Family::of(owner)))->setObjectName(it.key());
}

Action *Action::named(const QObject *owner, const QString &name)
{
    Action *action = owner->findChild<Action *>(name, Qt::FindDirectChildrenOnly);
    // A missing command is an error in the model data, so the program ends here instead of
    // returning null to a caller that would use it.
    if (!action)
        qFatal("model data: no command \"%s\"", qPrintable(name));
    return action;
}

QObject *Action::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new Action(json, parent, context, Family::of(parent));
}

bool Action::process(const QString &value)
{
    // On this way out no failed() is emitted: the caller has the false result, and the operator
    // the offline text if there is one.
    if (!family || !family->isLive() || deviceKey.isEmpty()) {
        if (family && !offlineText.isEmpty())
            family->error(offlineText);
        return false;
    }
    if (required && value.isEmpty())
        return false;
    // The handlers keep the value they were started with, so overlapping runs of one action each
    // report their own.
    const Device::Reply ended = Device::reply(family, {.done =
                                                           [this, value](const QString &) {
                                                               // The rereads are requested before done() is
                                                               // emitted, so its listeners may already find them
                                                               // under way.
                                                               for (const QString &key : std::as_const(reread))
                                                                   family->device()->read(key);
                                                               emit done(value);
                                                           },
                                                       .refused =
                                                           [this, value](const QString &text) {
                                                               // A refusal text "Rejected: %1" with the reason
                                                               // "busy" reads "Rejected: busy". Left empty, it lets
                                                               // fail() choose. Listeners hear failed() first, then
                                                               // refused().
                                                               fail(value, text, refusedText.isEmpty() ? QString() : refusedText.arg(text));
                                                               emit refused(value, text);
                                                           },
                                                       .silent =
                                                           [this, value] {
                                                               fail(value, tr("no answer"), timeoutText);
                                                               emit silent(value);
                                                           }});
    // Connected, so only the check of what the line carries keeps it back.
    const bool sent =
        family->device()->command(deviceKey, value, this, ended, matchValue ? Device::MatchValue : Device::Options());
    // Unlike the early returns above, this one does emit failed(), besides returning false.
    if (!sent)
        fail(value, tr("it holds characters the device cannot take"));
    return sent;
}

void Action::fail(const QString &value, const QString &reason, const QString &text)
{
    // The text of this particular end wins, then errorText, then the general sentence. The value
    // is put in only where %1 stands, because arg() on a text without a marker logs a warning.
    if (family && !quiet)
        family->error(!text.isEmpty()             ? text
                      : errorText.isEmpty()        ? tr("The device did not carry out \"%1\": %2.").arg(deviceKey, reason)
                      : errorText.contains(QLatin1String("%1")) ? errorText.arg(value)
                                                                : errorText);
    // Emitted for a quiet action too, since quiet silences the status line alone.
    emit failed(value, reason);
}

} // namespace models

#pragma once

#include <models/core/Node.h>

namespace models {

class Action;

// The reset section of a tools page: a section model whose commands (data)
// restart the device, `noClearSettings` keeping its settings, `clearSettings`
// returning them to the factory state, `restart` where the device has no such
// choice. A family's data gives the commands its device takes. A command goes
// out at once, ahead of whatever the page does next (it may close the port);
// restartStarted() follows once the device has taken it.
class ResetSection : public Node
{
    Q_OBJECT
public:
    explicit ResetSection(QObject *parent) : Node(this, parent) {}
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    Q_INVOKABLE void noClearSettings();
    Q_INVOKABLE void clearSettings();
    Q_INVOKABLE void restart();

signals:
    void restartStarted();

private:
    void run(Action *command, const char *name);

    // Those the family's device takes, from the data; null for the others.
    Action *noClear = nullptr;
    Action *clear = nullptr;
    Action *restartCommand = nullptr;
};

} // namespace models

#pragma once

#include <models/core/Node.h>

namespace models {
class Action;
}

namespace models::javad {

// The reset section of the tools page: a section model whose command resets
// the receiver and keeps its settings. The command goes out at once, ahead of
// whatever the page does next (it closes the port).
class ResetSection : public Node
{
    Q_OBJECT
public:
    ResetSection(const QJsonObject &json, QObject *parent, const QString &context);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    Q_INVOKABLE void noClearSettings();

private:
    Action *reset;
};

} // namespace models::javad

#pragma once

#include <models/core/Node.h>

namespace models::javad {

// The reset section of the tools page: a section model whose command (data)
// resets the receiver and keeps its settings. The command goes out at once,
// ahead of whatever the page does next (it closes the port).
class ResetSection : public Node
{
    Q_OBJECT
public:
    explicit ResetSection(QObject *parent) : Node(this, parent) {}
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    Q_INVOKABLE void noClearSettings();
};

} // namespace models::javad

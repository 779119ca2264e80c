#pragma once

#include <models/core/Node.h>

namespace models {

// A model that a page refreshes each time it is shown and never leaves: its
// update() reads what lies below it once, and it never counts as an active
// view, so nothing below it polls on its account and idle() has nothing to end.
class OnceNode : public Node
{
    Q_OBJECT
public:
    explicit OnceNode(QObject *parent = nullptr) : Node(this, parent) {}
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    Q_INVOKABLE void update() { emit activated(); }
    Q_INVOKABLE void idle() {}
};

} // namespace models

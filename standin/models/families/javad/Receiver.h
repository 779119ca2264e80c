#pragma once

#include <models/core/Node.h>

namespace models {
class Action;
}

namespace models::javad {

// The Javad receiver's model (`receiver.javad`): its tree as data, and the
// reset a page can order. The receiver confirms the reset before it restarts;
// `resetOccured` then tells the page that placed the order, which takes the
// operator back to the connection.
class Receiver : public Node
{
    Q_OBJECT
public:
    Receiver(const QJsonObject &json, QObject *parent, const QString &context);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    Q_INVOKABLE void reset();

signals:
    void resetOccured();

private:
    Action *resetCommand;
};

} // namespace models::javad
